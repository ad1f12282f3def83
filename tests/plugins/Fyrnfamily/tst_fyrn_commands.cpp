// The colour sensors' requests as they go out, the edits of the tree that write them, and the
// decoding of the answers' payloads (thresholds, output configuration, window widths, output
// functions), short payloads included.
#include "FyrnCommands.h"

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiFrame.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(std::string)

namespace {

QString frameOf(const AsciiRequest& request)
{
    return QString::fromStdString(request.frame());
}

QString encoded(const QString& payload)
{
    return QString::fromStdString(AsciiFrame::oEncode(payload.toStdString()));
}

// A threshold block of three outputs whose field f of output n holds 100n + f.
std::string thresholdPayload()
{
    std::string payload = "0s";
    for (int output = 1; output <= 3; ++output) {
        for (int field = 0; field < 13; ++field)
            payload += QStringLiteral("%1").arg(100 * output + field, 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return payload;
}

} // namespace

class TestFyrnCommands : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void edits_data();
    void edits();
    void thresholds();
    void outputConfiguration_data();
    void outputConfiguration();
    void windowWidths_data();
    void windowWidths();
    void outputFunction();
    void status_data();
    void status();
};

void TestFyrnCommands::requests_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("extraMs");
    QTest::newRow("status") << frameOf(FyrnCommands::oStatus()) << "0D00" << 0;
    QTest::newRow("threshold block") << frameOf(FyrnCommands::oThresholdBlock()) << "0s" << 0;
    QTest::newRow("window width") << frameOf(FyrnCommands::oWindowWidth(0, 5)) << "0f0005" << 0;
    QTest::newRow("teach 1 NO") << frameOf(FyrnCommands::oTeach(1, 0)) << "0T00" << 5000;
    QTest::newRow("teach 2 NC") << frameOf(FyrnCommands::oTeach(2, 1)) << "0T03" << 5000;
    QTest::newRow("teach 3 NC") << frameOf(FyrnCommands::oTeach(3, 1)) << "0T05" << 5000;
    QTest::newRow("teach 3 again") << frameOf(FyrnCommands::oTeach(3, 2)) << "0N03" << 5000;
    QTest::newRow("output 3 on, older") << frameOf(FyrnCommands::oOutputEnable(2, true, false)) << "0B0206" << 0;
    QTest::newRow("output 3 on, newer") << frameOf(FyrnCommands::oOutputEnable(2, true, true)) << "0B0207" << 0;
    QTest::newRow("output 3 off, older") << frameOf(FyrnCommands::oOutputEnable(2, false, false)) << "0B020E" << 0;
    QTest::newRow("output 2 off, older") << frameOf(FyrnCommands::oOutputEnable(1, false, false)) << "0B010F" << 0;
    QTest::newRow("output 2 off, newer") << frameOf(FyrnCommands::oOutputEnable(1, false, true)) << "0B010F" << 0;
    QTest::newRow("output 1, older: no letter") << frameOf(FyrnCommands::oOutputEnable(0, true, false)) << "0B000" << 0;
    QTest::newRow("window widths") << frameOf(FyrnCommands::oWindowWidths()) << "0W" << 0;
    QTest::newRow("output configuration") << frameOf(FyrnCommands::oOutputConfiguration()) << "0d" << 0;
    QTest::newRow("switch off") << frameOf(FyrnCommands::oConfigurationSwitch(false)) << "0J00" << 0;
    QTest::newRow("switch on") << frameOf(FyrnCommands::oConfigurationSwitch(true)) << "0J01" << 0;
    QTest::newRow("prepare read") << frameOf(FyrnCommands::oPrepareOutputRead(2)) << "0O0l20000" << 0;
    QTest::newRow("function read") << frameOf(FyrnCommands::oOutputFunctionRead(3)) << "0p03" << 0;
    QTest::newRow("function write") << frameOf(FyrnCommands::oOutputFunctionWrite(1, 4)) << "0p014xxxx" << 0;
    QTest::newRow("analog status") << frameOf(FyrnCommands::oAnalogStatus()) << "0D00" << 0;
    QTest::newRow("thresholds 1 D") << frameOf(FyrnCommands::oReadThresholds(1, 0)) << "0WD1" << 0;
    QTest::newRow("thresholds 2 C") << frameOf(FyrnCommands::oReadThresholds(2, 1)) << "0WC2" << 0;
    QTest::newRow("saturation thresholds")
        << frameOf(FyrnCommands::oWriteSaturationThresholds("0123456789ABCDEF")) << "0O0aS0123456789ABCDEF" << 0;
}

void TestFyrnCommands::requests()
{
    QFETCH(QString, frame);
    QFETCH(QString, payload);
    QCOMPARE(frame, encoded(payload));
}

// The answers the sensor gives match their request's pattern; others do not.
void TestFyrnCommands::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("status") << "0D03FF020001000100" << FyrnCommands::oStatus().pattern() << true;
    QTest::newRow("status too short") << "0D03FF02000100" << FyrnCommands::oStatus().pattern() << false;
    QTest::newRow("window widths") << "0W010203040500" << FyrnCommands::oWindowWidths().pattern() << true;
    QTest::newRow("window width written") << "0Mf02" << FyrnCommands::oWindowWidth(2, 5).pattern() << true;
    QTest::newRow("teach") << "0MT03" << FyrnCommands::oTeach(2, 1).pattern() << true;
    QTest::newRow("teach again") << "0MN03" << FyrnCommands::oTeach(3, 2).pattern() << true;
    QTest::newRow("teach refused") << "0MT07" << FyrnCommands::oTeach(2, 1).pattern() << false;
    QTest::newRow("enable") << "0MB02" << FyrnCommands::oOutputEnable(2, true, false).pattern() << true;
    QTest::newRow("switch echoed") << "0M0J00" << FyrnCommands::oConfigurationSwitch(false).pattern() << true;
    QTest::newRow("function") << "0M0p0210100" << FyrnCommands::oOutputFunctionRead(2).pattern() << true;
    QTest::newRow("analog status") << "0D00+0012A7hl" << FyrnCommands::oAnalogStatus().pattern() << true;
    QTest::newRow("analog status, high") << "0D00-hhhhhhab" << FyrnCommands::oAnalogStatus().pattern() << true;
    QTest::newRow("digital status is no analog one") << "0D03FF020001000100" << FyrnCommands::oAnalogStatus().pattern()
                                                     << false;
    QTest::newRow("thresholds read") << "0WC200000" << FyrnCommands::oReadThresholds(2, 1).pattern() << true;
    QTest::newRow("thresholds of another output") << "0WC100000" << FyrnCommands::oReadThresholds(2, 1).pattern()
                                                  << false;
    QTest::newRow("saturation echoed") << "0M0O0aS0123456789ABCDEF"
                                       << FyrnCommands::oWriteSaturationThresholds("0123456789ABCDEF").pattern() << true;
}

void TestFyrnCommands::answers()
{
    QFETCH(QString, answer);
    QFETCH(std::string, pattern);
    QTEST(AsciiAnswer::oFrom(encoded(answer).toStdString(), pattern).bMatched(), "matches");
}

// The dispatcher's rows: what each id writes with its value; ids on no row write nothing.
void TestFyrnCommands::edits_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("newGeneration");
    QTest::addColumn<QString>("payload");  // empty: no row
    QTest::addColumn<int>("output");       // whose thresholds are read again (0: none)
    QTest::newRow("width 1") << "Out1WindowWidth" << 5 << false << "0f0005" << 1;
    QTest::newRow("width 3") << "Out3WindowWidth" << 12 << false << "0f0212" << 3;
    QTest::newRow("output 3 on, older") << "Out3Enabled" << 1 << false << "0B0206" << 0;
    QTest::newRow("output 3 on, newer") << "Out3Enabled" << 1 << true << "0B0207" << 0;
    QTest::newRow("output 2 off") << "Out2Enabled" << 0 << false << "0B010F" << 0;
    QTest::newRow("teach 1 NO") << "TeachOut1NO" << 0 << false << "0T00" << 1;
    QTest::newRow("teach 2 NC") << "TeachOut2NC" << 0 << false << "0T03" << 2;
    QTest::newRow("teach 3 again") << "TeachOut3PostTeach" << 0 << false << "0N03" << 3;
    QTest::newRow("on value") << "ON" << 4 << false << "0A0104" << 0;
    QTest::newRow("off value") << "OFF" << 10 << false << "0A0010" << 0;
    QTest::newRow("no row") << "1windowWidth" << 3 << false << "" << 0;
}

void TestFyrnCommands::edits()
{
    QFETCH(QString, id);
    QFETCH(int, value);
    QFETCH(bool, newGeneration);
    QFETCH(QString, payload);
    QFETCH(int, output);
    const std::optional<FyrnCommands::Edit> edit = FyrnCommands::oEdit(id);
    QCOMPARE(bool(edit), !payload.isEmpty());
    if (!edit)
        return;
    QCOMPARE(frameOf(FyrnCommands::oEditRequest(*edit, value, newGeneration)), encoded(payload));
    QCOMPARE(edit->bReadsThresholds() ? edit->nOutput() : 0, output);
}

// Per output the components 0, 4 and 5 from the fields 1-3, 5-7 and 9-11 of its block: high
// from the second, low from the third, noise the first less the second.
void TestFyrnCommands::thresholds()
{
    const std::string payload = thresholdPayload();
    QCOMPARE(payload.size(), std::size_t(158));
    const std::optional<FyrnCommands::ThresholdBlock> block = FyrnCommands::oDecodeThresholds(payload);
    QVERIFY(block);
    for (int output = 1; output <= 3; ++output) {
        for (int c = 0; c < 3; ++c) {
            const FyrnCommands::Threshold& threshold = (*block)[std::size_t(output - 1)][std::size_t(c)];
            QCOMPARE(threshold.nHigh, 100 * output + 4 * c + 2);
            QCOMPARE(threshold.nLow, 100 * output + 4 * c + 3);
            QCOMPARE(threshold.nNoise, -1);
        }
    }
    QVERIFY(FyrnCommands::oDecodeThresholds(payload.substr(0, 154)));
    QVERIFY(!FyrnCommands::oDecodeThresholds(payload.substr(0, 153)));
}

// The codes of the outputs from position 142: the lowest bit of a decimal code is normally
// closed, a hexadecimal code of 8 to 15 switches the output off; a code of no hexadecimal digit
// leaves the choice as it is; below 146 characters nothing is decoded.
void TestFyrnCommands::outputConfiguration_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("closed");  // per output: 1 normally closed
    QTest::addColumn<int>("out2");        // -1: left as it is
    QTest::addColumn<int>("out3");
    QTest::newRow("plain") << "000109" << "011" << 1 << 0;
    QTest::newRow("hexadecimal codes") << "030A0F" << "100" << 0 << 0;
    QTest::newRow("one character for output 3") << "01017" << "111" << 1 << 1;
    QTest::newRow("no code for output 3") << "0008" << "000" << 0 << -1;
    QTest::newRow("no hexadecimal code") << "00zz0G" << "000" << -1 << -1;
    QTest::newRow("too short") << "000" << "" << -1 << -1;
}

void TestFyrnCommands::outputConfiguration()
{
    QFETCH(QString, codes);
    QFETCH(QString, closed);
    QFETCH(int, out2);
    QFETCH(int, out3);
    const std::string payload = "0d" + std::string(140, '0') + codes.toStdString();
    const std::optional<FyrnCommands::OutputConfiguration> configuration =
        FyrnCommands::oDecodeOutputConfiguration(payload);
    QCOMPARE(bool(configuration), !closed.isEmpty());
    if (!configuration)
        return;
    QString flags;
    for (bool flag : configuration->abNormallyClosed)
        flags += flag ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(flags, closed);
    QCOMPARE(configuration->oOut2Enabled.value_or(-1), out2);
    QCOMPARE(configuration->oOut3Enabled.value_or(-1), out3);
}

void TestFyrnCommands::windowWidths_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QList<int>>("values");  // empty: not decoded
    QTest::newRow("five fields") << "0W010203040500" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("digits as far as they go") << "0W1A0BC2040500" << QList<int>{1, 0, 0, 4, 5};
    QTest::newRow("only to the last field") << "0W0102030405" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("too short") << "0W010203040" << QList<int>{};
}

void TestFyrnCommands::windowWidths()
{
    QFETCH(QString, payload);
    QFETCH(QList<int>, values);
    const std::optional<std::array<int, 5>> decoded = FyrnCommands::oDecodeWindowWidths(payload.toStdString());
    QCOMPARE(bool(decoded), !values.isEmpty());
    if (decoded)
        QCOMPARE(QList<int>(decoded->begin(), decoded->end()), values);
}

void TestFyrnCommands::outputFunction()
{
    const std::optional<FyrnCommands::OutputFunction> function = FyrnCommands::oDecodeOutputFunction("0M0p023010000");
    QVERIFY(function);
    QCOMPARE(function->nFunction, 3);
    QCOMPARE(function->nNormallyClosed, 1);
    QCOMPARE(FyrnCommands::oDecodeOutputFunction("0M0p02A0x0000")->nNormallyClosed, 0);
    QVERIFY(!FyrnCommands::oDecodeOutputFunction("0M0p0230"));
}

// The status answer's values and output bits; a colour component is a quarter of a value,
// within 0 to 255.
void TestFyrnCommands::status_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QList<int>>("values");  // red, green, blue, bits; empty: not decoded
    QTest::addColumn<QList<int>>("colour");
    QTest::newRow("plain") << "0D03FF020001000100" << QList<int>{1023, 512, 256, 1} << QList<int>{255, 128, 64};
    QTest::newRow("beyond 255") << "0DFFFF000300000700" << QList<int>{65535, 3, 0, 7} << QList<int>{255, 0, 0};
    QTest::newRow("to the bits only") << "0D0004000800100" << QList<int>{} << QList<int>{};
    QTest::newRow("no hexadecimal value") << "0D03FG020001000100" << QList<int>{} << QList<int>{};
}

void TestFyrnCommands::status()
{
    QFETCH(QString, payload);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, colour);
    const std::optional<FyrnCommands::Status> status = FyrnCommands::oDecodeStatus(payload.toStdString());
    QCOMPARE(bool(status), !values.isEmpty());
    if (!status)
        return;
    QCOMPARE((QList<int>{status->nRed, status->nGreen, status->nBlue, status->nOutputBits}), values);
    QCOMPARE((QList<int>{FyrnCommands::nColourComponent(status->nRed), FyrnCommands::nColourComponent(status->nGreen),
                         FyrnCommands::nColourComponent(status->nBlue)}),
             colour);
}

QTEST_MAIN(TestFyrnCommands)
#include "tst_fyrn_commands.moc"
