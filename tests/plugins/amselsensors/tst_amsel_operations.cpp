// The register sensors' requests as bytes: the arity of each letter, every operation's frame
// with its patterns and timing, and the replies read into the window's values.
#include "plugins/amselsensors/protocol/AmselCommand.h"
#include "plugins/amselsensors/protocol/AmselOperations.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/amselsensors/SensorWindow.h"

#include <QtTest>
#include <functional>

using namespace AmselSensorPlugin::Core;

namespace {

using Build = std::function<AmselOperations::Requests(const AmselTraits&)>;

AmselTraits plain()
{
    AmselTraits traits;
    traits.nLineDelay = 100;
    traits.nCharDelay = 50;
    traits.nDelayAD = 70;
    traits.nCycle = 2;
    traits.nGroup = 0x12;
    traits.bThreshold = true;
    return traits;
}

AmselTraits windowMode()
{
    AmselTraits traits = plain();
    traits.bWindowMode = true;
    return traits;
}

AmselTraits ownTeachPath()
{
    AmselTraits traits = plain();
    traits.bTimeTeach = true;
    traits.bOwnTeachPath = true;
    traits.nGroup = 9;
    return traits;
}

// The requests of a frame, each shown with bytes below 0x20 or above 0x7E as "<hh>".
QString shown(const AmselOperations::Requests& requests)
{
    QStringList parts;
    for (const auto& request : requests) {
        QString part;
        for (char byte : request.bytes()) {
            const auto code = static_cast<unsigned char>(byte);
            part += code < 0x20 || code > 0x7E ? QStringLiteral("<%1>").arg(code, 2, 16, QLatin1Char('0'))
                                               : QString(QLatin1Char(byte));
        }
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(AmselTraits)

class TestAmselOperations : public QObject
{
    Q_OBJECT
private slots:
    void arity_data();
    void arity();
    void frames_data();
    void frames();
    void timing_data();
    void timing();
    void patterns();
    void registers_data();
    void registers();
    void delayHighByteKept();
    void teachReply_data();
    void teachReply();
    void teachPercent_data();
    void teachPercent();
    void windowWidth_data();
    void windowWidth();
    void writePauses_data();
    void writePauses();
};

void TestAmselOperations::arity_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("select") << 'P' << QByteArray("4") << QByteArray("/P4");
    QTest::newRow("select wants one") << 'P' << QByteArray() << QByteArray();
    QTest::newRow("store") << 'D' << QByteArray("?") << QByteArray("/D?");
    QTest::newRow("width query") << 'F' << QByteArray("?") << QByteArray("/F?");
    QTest::newRow("read all alone") << 'W' << QByteArray() << QByteArray("/W");
    QTest::newRow("read all takes none") << 'W' << QByteArray("1") << QByteArray();
    QTest::newRow("teach") << 'T' << QByteArray() << QByteArray("/T");
    QTest::newRow("delay off") << 'a' << QByteArray() << QByteArray("/a");
    QTest::newRow("filter stage") << '2' << QByteArray() << QByteArray("/2");
    QTest::newRow("percent query") << '%' << QByteArray("?") << QByteArray("/%?");
    QTest::newRow("percent digits") << '%' << QByteArray("30") << QByteArray("/%30");
    QTest::newRow("percent one digit") << '%' << QByteArray("3") << QByteArray();
    QTest::newRow("unknown letter") << 'Q' << QByteArray() << QByteArray();
}

void TestAmselOperations::arity()
{
    QFETCH(char, letter);
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, request);
    QCOMPARE(AmselCommand::oEncode(letter, argument), request);
}

void TestAmselOperations::frames_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("requests");
    const auto row = [](const char* name, Build build, const char* requests) {
        QTest::newRow(name) << build << QString::fromLatin1(requests);
    };
    using O = AmselOperations;
    row("identify: group, then type", O::oIdentify, "/PA /P@");
    row("read all", O::oReadAll, "/W");
    row("teach", O::oTeach, "/T");
    row("low 200 under high 150", [](const AmselTraits& t) { return O::oWriteThresholdLow(t, 200, 150); },
        "/P1 /D<c5>");
    row("low under high 2", [](const AmselTraits& t) { return O::oWriteThresholdLow(t, 200, 2); }, "/P1 /D0");
    row("high 10 over low 40", [](const AmselTraits& t) { return O::oWriteThresholdHigh(t, 10, 40); }, "/P2 /DY");
    row("high 220 wraps", [](const AmselTraits& t) { return O::oWriteThresholdHigh(t, 220, 30); }, "/P2 /D<0c>");
    row("208 is a NUL byte", [](const AmselTraits& t) { return O::oWriteThresholdHigh(t, 208, 30); },
        "/P2 /D<00>");
    row("delay pair 51/24", [](const AmselTraits& t) { return O::oWriteDelayValue(t, QStringLiteral(" 51 ; 24 ")); },
        "/P4 /S0 /P8 /D3 /P9 /D<18>");
    row("delay without a pair", [](const AmselTraits& t) { return O::oWriteDelayValue(t, QStringLiteral("51")); },
        "");
    row("output mode 0", [](const AmselTraits& t) { return O::oWriteOutputMode(t, 0); }, "/P4 /R2 /R1");
    row("output mode 1", [](const AmselTraits& t) { return O::oWriteOutputMode(t, 1); }, "/P4 /S2 /R1");
    row("output mode 2", [](const AmselTraits& t) { return O::oWriteOutputMode(t, 2); }, "/P4 /R2 /S1");
    row("output mode 3", [](const AmselTraits& t) { return O::oWriteOutputMode(t, 3); }, "/P4 /S2 /S1");
    row("output mode 4 selects only", [](const AmselTraits& t) { return O::oWriteOutputMode(t, 4); }, "/P4");
    row("output type 1", [](const AmselTraits& t) { return O::oWriteOutputType(t, 1); }, "/P3 /S0");
    row("output type 0", [](const AmselTraits& t) { return O::oWriteOutputType(t, 0); }, "/P3 /R0");
    row("delay on", [](const AmselTraits& t) { return O::oWriteDelayEnabled(t, 1); }, "/A");
    row("delay off", [](const AmselTraits& t) { return O::oWriteDelayEnabled(t, 0); }, "/a");
    row("delay mode 0", [](const AmselTraits& t) { return O::oWriteDelayMode(t, 0); }, "/P4 /R6");
    row("filter 1", [](const AmselTraits& t) { return O::oWriteFilter(t, 1); }, "/2");
    row("filter 2 sends nothing", [](const AmselTraits& t) { return O::oWriteFilter(t, 2); }, "");
    row("teach mode 3", [](const AmselTraits& t) { return O::oWriteTeachMode(t, 3); }, "/Y");
    row("window teach mode 2", [](const AmselTraits&) { return O::oWriteTeachMode(windowMode(), 2); }, "/P5 /Dp");
    row("teach percent 7", [](const AmselTraits& t) { return O::oWriteTeachPercent(t, 7); }, "/%? /%07");
    row("teach percent 1", [](const AmselTraits& t) { return O::oWriteTeachPercent(t, 1); }, "/%06 /I /%?");
    row("teach percent 4 sends nothing", [](const AmselTraits& t) { return O::oWriteTeachPercent(t, 4); }, "");
    row("readjustment 60 min", [](const AmselTraits& t) { return O::oWriteReadjustmentTime(t, 2); }, "/PO /Dl");
    row("window width 3", [](const AmselTraits& t) { return O::oWriteWindowWidth(t, 3); }, "/F3");
    row("factory defaults", O::oRestoreDefaults, "/P4 /R2 /P? /D0 /P3 /R0");
    row("factory defaults, own teach path", [](const AmselTraits&) { return O::oRestoreDefaults(ownTeachPath()); },
        "/PO /D? /P4 /R6 /P4 /R2 /R1 /P3 /S0 /P8 /D0 /P9 /D0 /P1 /D6 /P2 /D8 /a");
    row("threshold refresh", O::oRefreshThresholds, "/P1 /P2");
}

void TestAmselOperations::frames()
{
    QFETCH(Build, build);
    QFETCH(QString, requests);
    QCOMPARE(shown(build(plain())), requests);
}

void TestAmselOperations::timing_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<double>("timeout");
    QTest::addColumn<int>("characterDelay");
    using O = AmselOperations;
    // plain(): line delay 100, character delay 50, DelayAD 70.
    QTest::newRow("identify") << Build(O::oIdentify) << 2250.0 << 50;
    QTest::newRow("read all") << Build(O::oReadAll) << 8100.0 << 50;
    QTest::newRow("percent query") << Build(O::oTeachPercentQuery) << 1150.0 << 50;
    QTest::newRow("threshold") << Build([](const AmselTraits& t) { return O::oWriteThresholdLow(t, 9, 99); }) << 250.0
                               << 70;
    QTest::newRow("output mode") << Build([](const AmselTraits& t) { return O::oWriteOutputMode(t, 2); }) << 2250.0
                                 << 70;
    QTest::newRow("output type") << Build([](const AmselTraits& t) { return O::oWriteOutputType(t, 1); }) << 2000.0
                                 << 50;
    QTest::newRow("width read") << Build(O::oReadWindowWidth) << 1500.0 << 450;
    QTest::newRow("teach percent: own length")
        << Build([](const AmselTraits& t) { return O::oWriteTeachPercent(t, 0); }) << 2200.0 << 50;
    QTest::newRow("defaults, own teach path") << Build([](const AmselTraits&) { return O::oRestoreDefaults(ownTeachPath()); })
                                              << 1250.0 << 50;
}

void TestAmselOperations::timing()
{
    QFETCH(Build, build);
    QFETCH(double, timeout);
    QFETCH(int, characterDelay);
    const auto requests = build(plain());
    QVERIFY(!requests.empty());
    for (const auto& request : requests) {
        QCOMPARE(request.dTimeout(), timeout);
        QCOMPARE(request.nCharacterDelay(), characterDelay);
    }
}

void TestAmselOperations::patterns()
{
    const auto identify = AmselOperations::oIdentify(plain());
    QCOMPARE(identify.at(1).pattern(), QStringLiteral("/P3[0-1]:[0-9A-F]{2,2}\\."));
    QCOMPARE(AmselOperations::oWriteThresholdHigh(plain(), 50, 10).at(1).pattern(), QStringLiteral("/D22:(.*)\\."));
    QCOMPARE(AmselOperations::oWriteOutputMode(plain(), 1).at(0).pattern(), QStringLiteral("/(.*)\\."));
    QCOMPARE(AmselOperations::oWriteOutputMode(windowMode(), 1).at(2).pattern(), QStringLiteral("/B24:(.*)\\."));
    QCOMPARE(AmselOperations::oWriteDelayValue(plain(), QStringLiteral("51;24")).at(5).pattern(),
             QStringLiteral("/D29:(.*)\\."));
    AmselTraits special = plain();
    special.bSpecialTeach = true;
    special.bDefaultsEndWithTeach = true;
    QCOMPARE(shown(AmselOperations::oWriteTeachPercent(special, 1)), QStringLiteral("/%30 /I /%?"));
    const auto defaults = AmselOperations::oRestoreDefaults(special);
    QCOMPARE(shown({defaults.back()}), QStringLiteral("/I"));
    QCOMPARE(defaults.back().dTimeout(), 200.0);
}

void TestAmselOperations::registers_data()
{
    QTest::addColumn<AmselTraits>("traits");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    const AmselTraits extended = [] {
        AmselTraits traits = plain();
        traits.bExtendedTeach = true;
        return traits;
    }();
    const AmselTraits noCycle = [] {
        AmselTraits traits = plain();
        traits.nCycle = 0;
        return traits;
    }();
    QTest::newRow("0x24 02: mode 2") << plain() << "/P24:02." << "mode" << 2;
    QTest::newRow("0x24 04: mode 1") << plain() << "/P24:04." << "mode" << 1;
    QTest::newRow("0x24 41: mode 0") << plain() << "/W24:41." << "mode" << 0;
    QTest::newRow("0x24 41: delay mode") << plain() << "/W24:41." << "delayMode" << 1;
    QTest::newRow("0x24 41: delay on") << plain() << "/W24:41." << "delayOn" << 1;
    QTest::newRow("0x23 1D") << plain() << "/W23:1D." << "logic" << 1;
    QTest::newRow("0x23 1C") << plain() << "/W23:1C." << "logic" << 0;
    QTest::newRow("0x23 0B") << plain() << "/W23:0B." << "logic" << 1;
    QTest::newRow("window 0x25 04") << windowMode() << "/W25:04." << "teach" << 1;
    QTest::newRow("extended 0x25 20") << extended << "/W25:20." << "teach" << 2;
    QTest::newRow("extended 0x25 80") << extended << "/W25:80." << "teach" << 1;
    QTest::newRow("delay 0x0064, cycle 2") << plain() << "/W28:00.29:64." << "delay" << 50;
    QTest::newRow("window delay") << windowMode() << "/W28:00.29:64." << "delay" << 23;
    QTest::newRow("cycle 0 counts as 1") << noCycle << "/W28:00.29:64." << "delay" << 100;
    QTest::newRow("lower threshold") << plain() << "/D21:34." << "low" << 0x34;
    QTest::newRow("upper threshold") << plain() << "/W21:10.22:C8." << "high" << 0xC8;
}

void TestAmselOperations::registers()
{
    QFETCH(AmselTraits, traits);
    QFETCH(QString, reply);
    QFETCH(QString, field);
    QFETCH(int, value);
    if (field == QLatin1String("delay") && traits.nCycle == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cycle 0 - taken as 1")));
    AmselRegisterDecoder decoder(traits);
    const AmselRegisterDecoder::Values values = decoder.oDecode(reply);
    const std::map<QString, std::optional<int>> fields{
        {QStringLiteral("mode"), values.oOutputMode},     {QStringLiteral("delayMode"), values.oDelayMode},
        {QStringLiteral("delayOn"), values.oDelayOn},     {QStringLiteral("logic"), values.oOutputLogic},
        {QStringLiteral("teach"), values.oTeachMode},     {QStringLiteral("delay"), values.oDelayMs},
        {QStringLiteral("low"), values.oThresholdLow},    {QStringLiteral("high"), values.oThresholdHigh}};
    QVERIFY(fields.at(field).has_value());
    QCOMPARE(*fields.at(field), value);
}

void TestAmselOperations::delayHighByteKept()
{
    AmselRegisterDecoder decoder(plain());
    QVERIFY(!decoder.oDecode(QStringLiteral("/P28:00.")).oDelayMs);
    QCOMPARE(*decoder.oDecode(QStringLiteral("/P29:64.")).oDelayMs, 50);
    // A reply with register 0x29 alone reuses the high byte seen last.
    QCOMPARE(*decoder.oDecode(QStringLiteral("/D29:C8.")).oDelayMs, 100);
    // Each window reads with its own: a second decoder has none yet.
    AmselRegisterDecoder other(plain());
    QCOMPARE(*other.oDecode(QStringLiteral("/D29:C8.")).oDelayMs, 100);
    QCOMPARE(*decoder.oDecode(QStringLiteral("/W28:01.29:00.")).oDelayMs, 128);
    QCOMPARE(*other.oDecode(QStringLiteral("/D29:10.")).oDelayMs, 8);
    QVERIFY(!decoder.oDecode(QString()).oOutputMode);
}

void TestAmselOperations::teachReply_data()
{
    QTest::addColumn<AmselTraits>("traits");
    QTest::addColumn<QString>("match");
    QTest::addColumn<bool>("taught");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::newRow("plain, q") << plain() << "/Tq12a34." << true << 1 << "22:12" << "21:34";
    QTest::newRow("plain, other") << plain() << "/Tx12a34." << true << 0 << "22:12" << "21:34";
    QTest::newRow("window: no flag") << windowMode() << "/Tq12a34." << true << -1 << "22:12" << "21:34";
    QTest::newRow("short reply fails") << plain() << "/Tq1." << false << -1 << "" << "";
}

void TestAmselOperations::teachReply()
{
    QFETCH(AmselTraits, traits);
    QFETCH(QString, match);
    QFETCH(bool, taught);
    QFETCH(int, flag);
    QFETCH(QString, high);
    QFETCH(QString, low);
    AmselRegisterDecoder decoder(traits);
    AmselRegisterDecoder::Teach teach;
    QCOMPARE(decoder.bTeach(match, &teach), taught);
    QCOMPARE(teach.oFlag.value_or(-1), flag);
    QCOMPARE(teach.oHigh, high);
    QCOMPARE(teach.oLow, low);
    if (taught) {
        const auto values = decoder.oDecode(teach.oHigh + QLatin1Char(' ') + teach.oLow);
        QCOMPARE(*values.oThresholdHigh, 0x12);
        QCOMPARE(*values.oThresholdLow, 0x34);
    }
}

void TestAmselOperations::teachPercent_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("percent");
    QTest::newRow("one digit") << "/%:5." << 5;
    QTest::newRow("two digits") << "xx/%:42." << 42;
    QTest::newRow("none") << "/%:." << -1;
}

void TestAmselOperations::teachPercent()
{
    QFETCH(QString, reply);
    QFETCH(int, percent);
    QCOMPARE(AmselRegisterDecoder::nTeachPercent(reply), percent);
}

void TestAmselOperations::windowWidth_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("index");
    QTest::newRow("narrowest") << "/F:00." << 0;
    QTest::newRow("second") << "/F:04." << 1;
    QTest::newRow("widest, after a store's register") << "/F3:40." << 5;
    QTest::newRow("blanks around it") << "/F: 10. " << 3;
    QTest::newRow("not a width") << "/F:05." << -1;
    QTest::newRow("too short") << "/F:." << -1;
    QTest::newRow("nothing") << "" << -1;
}

void TestAmselOperations::windowWidth()
{
    QFETCH(QString, reply);
    QFETCH(int, index);
    QCOMPARE(AmselRegisterDecoder::nWindowWidth(reply), index);
}

QTEST_GUILESS_MAIN(TestAmselOperations)
void TestAmselOperations::writePauses_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("bulk");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("delay mode") << "delayMode" << false << 300 << 0;
    QTest::newRow("delay value in a bulk write") << "delayValue" << true << 300 << 0;
    QTest::newRow("high threshold edited") << "thresholdHigh" << false << 0 << 0;
    QTest::newRow("high threshold in a bulk write") << "thresholdHigh" << true << 500 << 500;
    QTest::newRow("low threshold in a bulk write") << "thresholdLow" << true << 500 << 0;
    QTest::newRow("filter in a bulk write") << "filter" << true << 0 << 0;
}

void TestAmselOperations::writePauses()
{
    QFETCH(QString, id);
    QFETCH(bool, bulk);
    QFETCH(int, before);
    QFETCH(int, after);
    const AmselSensorPlugin::Core::SensorWindow::WritePauses pauses =
        AmselSensorPlugin::Core::SensorWindow::oWritePauses(id, bulk);
    QCOMPARE(pauses.nBeforeMs, before);
    QCOMPARE(pauses.nAfterMs, after);
}

#include "tst_amsel_operations.moc"
