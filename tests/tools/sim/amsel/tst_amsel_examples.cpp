// The register protocol held to its own examples. Every request the register sensors are spoken
// to with, exactly as it goes out, is sent to the simulated sensor on its real pseudo-terminal; its
// answer must contain the request's answer pattern and, where the reply form names the bytes (the
// register and its value as the device file holds them), be exactly that reply. The example
// replies and frames are then read by the family's decoders into the values they stand for.
#include "RawTerminal.h"
#include "SimProcess.h"
#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/probe/AmselProbe.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"
#include "plugins/framework/register/RegisterReply.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using AmselSensorPlugin::Core::AmselProbe;
using AmselSensorPlugin::Core::AmselRegisterDecoder;
using AmselSensorPlugin::Core::AmselStreamDecoder;
using AmselSensorPlugin::Core::AmselTraits;
using CorvelSensorPlugin::Core::RegisterReply;

namespace {

// A generous limit for an answer that comes: a busy machine may be slow, never this slow.
constexpr int kAnswerMs = 10000;

struct Rig
{
    SimProcess sim;
    RawTerminal terminal;

    bool bStart(const QString& device)
    {
        return sim.bStart(QStringLiteral("kalvio-sim-amsel"),
                          {QStringLiteral("--rate"), QStringLiteral("115200"), QStringLiteral("--device"),
                           SimProcess::oDeviceFile(device)})
            && terminal.bOpen(sim.oFirstLine());
    }
};

// A request of one letter and one argument byte (a store of a value above "9").
QByteArray withByte(const char* head, int byte)
{
    return QByteArray(head) + char(byte & 0xFF);
}

AmselTraits traits(int cycle = 2)
{
    AmselTraits traits;
    traits.nCycle = cycle;
    traits.bThreshold = true;
    return traits;
}

} // namespace

class TestAmselExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requests_data();
    void requests();
    void streamedFrames_data();
    void streamedFrames();
    void registerReplies_data();
    void registerReplies();
    void delayHighByteKept();
    void teachReply();
    void teachPercentage_data();
    void teachPercentage();
    void windowWidth_data();
    void windowWidth();
    void identification_data();
    void identification();
    void probePaths_data();
    void probePaths();
    void chartFrames_data();
    void chartFrames();
    void bufferOfASwitchingFrame();
};

void TestAmselExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-amsel"))).isExecutable(), "simulator not built");
}

void TestAmselExamples::requests_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArrayList>("before");  // sent first, each answered
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("answer");  // the whole reply; empty: the pattern alone is checked
    const QString plain = QStringLiteral("amsel-plain.json");
    const QString window = QStringLiteral("amsel-window.json");
    const QString own = QStringLiteral("amsel-ownteach.json");
    const QByteArrayList none;

    // A register is selected by the character of its number + 0x10 and answered with its value.
    QTest::newRow("identification: /PA reads the group (0x31)")
        << plain << none << QByteArray("/PA") << "/P3[0-1]:[0-9A-F]{2,2}\\." << QByteArray("/P31:12.");
    QTest::newRow("identification: /P@ reads the type (0x30)")
        << plain << none << QByteArray("/P@") << "/P3[0-1]:[0-9A-F]{2,2}\\." << QByteArray("/P30:03.");
    QTest::newRow("/P1 selects 0x21, the lower threshold")
        << plain << none << QByteArray("/P1") << "/P21:(.*)\\." << QByteArray("/P21:20.");
    QTest::newRow("/P2 selects 0x22, the upper threshold")
        << plain << none << QByteArray("/P2") << "/P22:(.*)\\." << QByteArray("/P22:C0.");
    QTest::newRow("/P3 selects 0x23, the output logic")
        << plain << none << QByteArray("/P3") << "/P23:[0-9A-F]{2,2}\\." << QByteArray("/P23:1C.");
    QTest::newRow("/P3 in the factory defaults") << plain << none << QByteArray("/P3") << "/P2[34]:(.*)\\."
                                                 << QByteArray("/P23:1C.");
    QTest::newRow("/P4 selects 0x24, output and delay")
        << plain << none << QByteArray("/P4") << "/P24:(.*)\\." << QByteArray("/P24:02.");
    QTest::newRow("/P4 of the output mode, plain sensor") << plain << none << QByteArray("/P4") << "/(.*)\\."
                                                          << QByteArray("/P24:02.");
    QTest::newRow("/P5 selects 0x25, the teach mode")
        << window << none << QByteArray("/P5") << "/P25:(.*)\\." << QByteArray("/P25:40.");
    QTest::newRow("/P8 selects 0x28, the delay's high byte")
        << plain << none << QByteArray("/P8") << "/(.*)." << QByteArray("/P28:00.");
    QTest::newRow("/P8 in the factory defaults") << own << none << QByteArray("/P8") << "/P2[0-9]{1,1}:(.*)\\."
                                                 << QByteArray("/P28:00.");
    QTest::newRow("/P9 selects 0x29, the delay's low byte")
        << plain << none << QByteArray("/P9") << "/(.*)." << QByteArray("/P29:64.");
    QTest::newRow("/P? selects 0x2F") << plain << none << QByteArray("/P?") << "/P2F:(.*)\\." << QByteArray("/P2F:00.");
    QTest::newRow("/PO selects 0x3F, the readjustment time")
        << plain << none << QByteArray("/PO") << "/P3F:[0-9A-F]{2,2}\\." << QByteArray("/P3F:0F.");

    // Bits of the selected register, answered with B, R or S, the register and its new value.
    QTest::newRow("/S0 sets the output logic") << plain << QByteArrayList{"/P3"} << QByteArray("/S0")
                                               << "/[BRS]23:[0-9A-F]{2,2}\\." << QByteArray("/B23:1D.");
    QTest::newRow("/R0 clears the output logic") << plain << QByteArrayList{"/P3", "/S0"} << QByteArray("/R0")
                                                 << "/[BRS]23:[0-9A-F]{2,2}\\." << QByteArray("/B23:1C.");
    QTest::newRow("/R0 of the factory defaults") << plain << QByteArrayList{"/P3"} << QByteArray("/R0")
                                                 << "/[BRS]2[0-9]{1,1}:(.*)\\." << QByteArray("/B23:1C.");
    QTest::newRow("output mode 0: /R2") << plain << QByteArrayList{"/P4"} << QByteArray("/R2") << "/[BRS]24:(.*)\\."
                                        << QByteArray("/B24:02.");
    QTest::newRow("output mode 0: /R1") << plain << QByteArrayList{"/P4"} << QByteArray("/R1") << "/[BRS]24:(.*)\\."
                                        << QByteArray("/B24:00.");
    QTest::newRow("output mode 1: /S2") << plain << QByteArrayList{"/P4"} << QByteArray("/S2") << "/[BRS]24:(.*)\\."
                                        << QByteArray("/B24:06.");
    QTest::newRow("output mode, window sensor: /S1") << window << QByteArrayList{"/P4"} << QByteArray("/S1")
                                                     << "/B24:(.*)\\." << QByteArray("/B24:02.");
    QTest::newRow("delay mode off: /R6") << plain << QByteArrayList{"/P4"} << QByteArray("/R6") << "/[BRS]24:(.*)\\."
                                         << QByteArray("/B24:02.");
    QTest::newRow("delay mode on: /S6") << plain << QByteArrayList{"/P4"} << QByteArray("/S6") << "/[BRS]24:(.*)\\."
                                        << QByteArray("/B24:42.");
    QTest::newRow("delay value: /S0 switches the delay on") << plain << QByteArrayList{"/P4"} << QByteArray("/S0")
                                                            << "/[BS]24:[0-9A-F]{2,2}" << QByteArray("/B24:03.");

    // Stores: the argument's code minus 0x30, modulo 256.
    QTest::newRow("delay 51;24: /D3 stores 0x03 in 0x28") << plain << QByteArrayList{"/P8"} << QByteArray("/D3")
                                                         << "/D28:(.*)\\." << QByteArray("/D28:03.");
    QTest::newRow("delay 51;24: the byte 24 stores 0xE8 in 0x29")
        << plain << QByteArrayList{"/P9"} << withByte("/D", 24) << "/D29:(.*)\\." << QByteArray("/D29:E8.");
    QTest::newRow("lower threshold 149 under an upper of 150")
        << plain << QByteArrayList{"/P1"} << withByte("/D", 149 + 0x30) << "/D21:(.*)\\." << QByteArray("/D21:95.");
    QTest::newRow("lower threshold under an upper of 2: the byte 0x30")
        << plain << QByteArrayList{"/P1"} << withByte("/D", 0x30) << "/D21:(.*)\\." << QByteArray("/D21:00.");
    QTest::newRow("upper threshold 41 over a lower of 40")
        << plain << QByteArrayList{"/P2"} << withByte("/D", 41 + 0x30) << "/D22:(.*)\\." << QByteArray("/D22:29.");
    QTest::newRow("upper threshold 220: the byte 0x0C")
        << plain << QByteArrayList{"/P2"} << withByte("/D", 0x0C) << "/D22:(.*)\\." << QByteArray("/D22:DC.");
    QTest::newRow("/D0 stores 0x00") << plain << QByteArrayList{"/P?"} << QByteArray("/D0") << "/D2F:(.*)\\."
                                     << QByteArray("/D2F:00.");
    QTest::newRow("/D4 stores 0x04") << window << QByteArrayList{"/P5"} << QByteArray("/D4") << "/D25:(.*)\\."
                                     << QByteArray("/D25:04.");
    QTest::newRow("/D? stores 0x0F") << plain << QByteArrayList{"/PO"} << QByteArray("/D?")
                                     << "/D3F:[0-9A-F]{2,2}\\." << QByteArray("/D3F:0F.");
    QTest::newRow("/Dl stores 0x3C") << plain << QByteArrayList{"/PO"} << QByteArray("/Dl")
                                     << "/D3F:[0-9A-F]{2,2}\\." << QByteArray("/D3F:3C.");
    QTest::newRow("/Dp stores 0x40") << window << QByteArrayList{"/P5"} << QByteArray("/Dp") << "/D25:(.*)\\."
                                     << QByteArray("/D25:40.");
    QTest::newRow("/D1: readjustment 1 minute") << plain << QByteArrayList{"/PO"} << QByteArray("/D1")
                                                << "/D3F:[0-9A-F]{2,2}\\." << QByteArray("/D3F:01.");
    QTest::newRow("/D0: teach mode 0 of a window sensor") << window << QByteArrayList{"/P5"} << QByteArray("/D0")
                                                          << "/D25:(.*)\\." << QByteArray("/D25:00.");
    QTest::newRow("factory defaults of the own teach path: /D6")
        << own << QByteArrayList{"/P1"} << QByteArray("/D6") << "/[DBRS]2[0-9]{1,1}:(.*)\\." << QByteArray("/D21:06.");
    QTest::newRow("factory defaults of the own teach path: /D8")
        << own << QByteArrayList{"/P2"} << QByteArray("/D8") << "/[DBRS]2[0-9]{1,1}:(.*)\\." << QByteArray("/D22:08.");

    // Commands without a register.
    QTest::newRow("/W reads every register") << plain << none << QByteArray("/W") << "/W(.*){1,}\\." << QByteArray();
    QTest::newRow("/T teaches") << plain << none << QByteArray("/T") << "/T(.*)\\." << QByteArray("/TqB4a28.");
    QTest::newRow("/A switches the delay on") << plain << none << QByteArray("/A") << "/A\\." << QByteArray("/A.");
    QTest::newRow("/a switches the delay off") << plain << none << QByteArray("/a") << "/a\\." << QByteArray("/a.");
    QTest::newRow("/1 first filter stage") << plain << none << QByteArray("/1") << "/1(.*)\\." << QByteArray("/1.");
    QTest::newRow("/2 second filter stage") << plain << none << QByteArray("/2") << "/2(.*)\\." << QByteArray("/2.");
    QTest::newRow("/N teach mode 0") << plain << none << QByteArray("/N") << "/N\\." << QByteArray("/N.");
    QTest::newRow("/I teach mode 1") << plain << none << QByteArray("/I") << "/I\\." << QByteArray("/I.");
    QTest::newRow("/M teach mode 2") << plain << none << QByteArray("/M") << "/M\\." << QByteArray("/M.");
    QTest::newRow("/Y teach mode 3") << plain << none << QByteArray("/Y") << "/Y\\." << QByteArray("/Y.");
    QTest::newRow("/X teach percentage 2") << plain << none << QByteArray("/X") << "/X\\." << QByteArray("/X.");
    QTest::newRow("/%? reads the teach percentage") << plain << none << QByteArray("/%?") << "/%:[0-9]{1,2}\\."
                                                    << QByteArray("/%:30.");
    QTest::newRow("/%07 writes 7 per cent") << plain << none << QByteArray("/%07") << "/%:[0-9]{1,2}\\."
                                            << QByteArray("/%:07.");
    QTest::newRow("/%06: teach percentage 1") << plain << none << QByteArray("/%06") << "/%:[0-9]{1,2}\\."
                                              << QByteArray("/%:06.");
    QTest::newRow("/%30: teach percentage 1 of a special sensor") << plain << none << QByteArray("/%30")
                                                                  << "/%:[0-9]{1,2}\\." << QByteArray("/%:30.");
    QTest::newRow("/F? reads the window width") << window << none << QByteArray("/F?") << "(.*)\\." << QByteArray();
    QTest::newRow("/F3 writes the window width") << window << none << QByteArray("/F3") << "/F[0-9]{1,1}:(.*)\\."
                                                 << QByteArray();
}

void TestAmselExamples::requests()
{
    QFETCH(QString, device);
    QFETCH(QByteArrayList, before);
    QFETCH(QByteArray, request);
    QFETCH(QString, pattern);
    QFETCH(QByteArray, answer);
    Rig rig;
    QVERIFY(rig.bStart(device));
    for (const QByteArray& first : before)
        QVERIFY(!rig.terminal.oExchange(first, kAnswerMs).isEmpty());
    const QByteArray got = rig.terminal.oExchange(request, kAnswerMs);
    const QRegularExpression expression(pattern);
    QVERIFY(expression.isValid());
    QVERIFY2(expression.match(QString::fromLatin1(got)).hasMatch(), got.constData());
    if (!answer.isEmpty())
        QCOMPARE(got, answer);
}

void TestAmselExamples::streamedFrames_data()
{
    QTest::addColumn<QByteArray>("mode");  // register 0x24: bits 1 and 2 give the output mode
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("mode 1: a switching frame") << QByteArray("04") << QByteArray("/S1.");
    QTest::newRow("mode 2: an analogue frame") << QByteArray("02") << QByteArray("\r7F\n");
    QTest::newRow("mode 3: signal and output") << QByteArray("06") << QByteArray("\r7F01\n");
}

void TestAmselExamples::streamedFrames()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, frame);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("amsel-plain.json")));
    rig.sim.vWrite("set 24 " + mode);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 24 ")));
    rig.sim.vWrite("stream 50");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD stream 50 OK")));
    // What the chart query collects: the frames the sensor sends by itself.
    const QByteArray got = rig.terminal.oExchange(QByteArray(), kAnswerMs);
    QVERIFY2(QRegularExpression(QStringLiteral("(\r[0-9A-F]{2,4}\n)|(/S[01].)")).match(QString::fromLatin1(got)).hasMatch(),
             got.toHex().constData());
    QVERIFY2(got.startsWith(frame), got.toHex().constData());
}

void TestAmselExamples::registerReplies_data()
{
    QTest::addColumn<bool>("windowMode");
    QTest::addColumn<bool>("extendedTeach");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("0x24 value 02: output mode 2") << false << false << "/P24:02." << "mode" << 2;
    QTest::newRow("0x24 value 04: output mode 1") << false << false << "/P24:04." << "mode" << 1;
    QTest::newRow("0x24 value 41: output mode 0") << false << false << "/P24:41." << "mode" << 0;
    QTest::newRow("0x24 value 41: delay mode on") << false << false << "/P24:41." << "delayMode" << 1;
    QTest::newRow("0x24 value 41: delay on") << false << false << "/P24:41." << "delayOn" << 1;
    QTest::newRow("0x23 digits 1D: logic 1") << false << false << "/P23:1D." << "logic" << 1;
    QTest::newRow("0x23 digits 1C: logic 0") << false << false << "/P23:1C." << "logic" << 0;
    QTest::newRow("0x23 digits 0B: logic 1") << false << false << "/B23:0B." << "logic" << 1;
    QTest::newRow("window sensor, 0x25 digits 04: teach 1") << true << false << "/D25:04." << "teach" << 1;
    QTest::newRow("extended teach, 0x25 value 0x20: teach 2") << false << true << "/P25:20." << "teach" << 2;
    QTest::newRow("extended teach, 0x25 value 0x80: teach 1") << false << true << "/P25:80." << "teach" << 1;
    QTest::newRow("0x21 value 0x34: lower threshold") << false << false << "/D21:34." << "low" << 0x34;
    QTest::newRow("0x22 value 0x12: upper threshold") << false << false << "/D22:12." << "high" << 0x12;
}

void TestAmselExamples::registerReplies()
{
    QFETCH(bool, windowMode);
    QFETCH(bool, extendedTeach);
    QFETCH(QString, reply);
    QFETCH(QString, field);
    QFETCH(int, value);
    AmselTraits entry = traits();
    entry.bWindowMode = windowMode;
    entry.bExtendedTeach = extendedTeach;
    AmselRegisterDecoder decoder(entry);
    const AmselRegisterDecoder::Values values = decoder.oDecode(reply);
    const std::optional<int> got = field == QLatin1String("mode")        ? values.oOutputMode
                                   : field == QLatin1String("delayMode") ? values.oDelayMode
                                   : field == QLatin1String("delayOn")   ? values.oDelayOn
                                   : field == QLatin1String("logic")     ? values.oOutputLogic
                                   : field == QLatin1String("teach")     ? values.oTeachMode
                                   : field == QLatin1String("low")       ? values.oThresholdLow
                                                                         : values.oThresholdHigh;
    QVERIFY(got.has_value());
    QCOMPARE(*got, value);
}

void TestAmselExamples::delayHighByteKept()
{
    // Cycle 2: 0x28 with 0x00, then 0x29 with 0x64 give 50 ms; 0x29 alone at 0xC8 then 100 ms.
    AmselRegisterDecoder decoder(traits(2));
    QVERIFY(!decoder.oDecode(QStringLiteral("/D28:00.")).oDelayMs.has_value());
    QCOMPARE(decoder.oDecode(QStringLiteral("/D29:64.")).oDelayMs, std::optional<int>(50));
    QCOMPARE(decoder.oDecode(QStringLiteral("/D29:C8.")).oDelayMs, std::optional<int>(100));
    // The delay 51;24 stored as 0x03 and 0xE8: the count 1000.
    AmselRegisterDecoder whole(traits(1));
    whole.oDecode(QStringLiteral("/D28:03."));
    QCOMPARE(whole.oDecode(QStringLiteral("/D29:E8.")).oDelayMs, std::optional<int>(1000));
}

void TestAmselExamples::teachReply()
{
    // The six characters q, 1, 2, a, 3, 4: teach flag 1, 0x22 holds 0x12 and 0x21 holds 0x34.
    AmselRegisterDecoder decoder(traits());
    AmselRegisterDecoder::Teach teach;
    QVERIFY(decoder.bTeach(QStringLiteral("/Tq12a34."), &teach));
    QCOMPARE(teach.oFlag, std::optional<int>(1));
    QCOMPARE(teach.oHigh, QStringLiteral("22:12"));
    QCOMPARE(teach.oLow, QStringLiteral("21:34"));
    QCOMPARE(decoder.oDecode(teach.oHigh).oThresholdHigh, std::optional<int>(0x12));
    QCOMPARE(decoder.oDecode(teach.oLow).oThresholdLow, std::optional<int>(0x34));
}

void TestAmselExamples::teachPercentage_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("percent");
    QTest::newRow("one digit: 5") << "/%:5." << 5;
    QTest::newRow("two digits: 42") << "/%:42." << 42;
}

void TestAmselExamples::teachPercentage()
{
    QFETCH(QString, reply);
    QFETCH(int, percent);
    QCOMPARE(AmselRegisterDecoder::nTeachPercent(reply), percent);
}

void TestAmselExamples::windowWidth_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("index");
    QTest::newRow("00.") << "/F:00." << 0;
    QTest::newRow("04.") << "/F:04." << 1;
    QTest::newRow("08.") << "/F:08." << 2;
    QTest::newRow("10.") << "/F:10." << 3;
    QTest::newRow("20.") << "/F:20." << 4;
    QTest::newRow("40.") << "/F:40." << 5;
}

void TestAmselExamples::windowWidth()
{
    QFETCH(QString, reply);
    QFETCH(int, index);
    QCOMPARE(AmselRegisterDecoder::nWindowWidth(reply), index);
}

void TestAmselExamples::identification_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::newRow("group 0x12: 18") << "/P31:12." << 0x31 << 18;
    QTest::newRow("type 0x05") << "/P30:05." << 0x30 << 5;
}

void TestAmselExamples::identification()
{
    QFETCH(QString, reply);
    QFETCH(int, address);
    QFETCH(int, value);
    // Two hex digits before the full stop, as the identification reads them.
    const QRegularExpressionMatch digits = QRegularExpression(QStringLiteral("[0-9A-F]{2,2}(?=\\.)")).match(reply);
    QVERIFY(digits.hasMatch());
    QCOMPARE(digits.captured().toInt(nullptr, 16), value);
    QCOMPARE(RegisterReply::nValue(reply, address), value);
}

void TestAmselExamples::probePaths_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("found");  // "group|type" of the description, "null" for none
    QTest::addColumn<QStringList>("requests");
    // The sensor's first reply decides the path: up to 10 characters are read at the ":", a
    // longer one asks for every register by "/W" and reads the type and the group at 4 and 6
    // places after its "/". The plain device's registers begin 21:20 22:C0, so "/W21:2022:C0..."
    // gives the type ":2" (no hex digit: 0) and the group 02; this path does not check the group.
    QTest::newRow("a reply of 8 characters: the ':' path, group 0x12 and type 3")
        << QStringList{} << "18|3" << QStringList{"RX /PA @9600 IN 3", "RX /P@ @9600 IN 3"};
    QTest::newRow("a reply of exactly 10 characters takes the ':' path")
        << QStringList{"--group-reply", "/P31:1234."} << "18|3" << QStringList{"RX /PA @9600 IN 3", "RX /P@ @9600 IN 3"};
    QTest::newRow("a reply of 11 characters takes the '/W' path: type and group from the '/W' reply")
        << QStringList{"--group-reply", "/P31:12345."} << "2|0" << QStringList{"RX /PA @9600 IN 3", "RX /W @9600 IN 2"};
    QTest::newRow("the ':' path with a group of 00 finds nothing")
        << QStringList{"--group-reply", "/P31:00."} << "null" << QStringList{"RX /PA @9600 IN 3"};
}

void TestAmselExamples::probePaths()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, found);
    QFETCH(QStringList, requests);
    SimProcess sim;
    QVERIFY(sim.bStart(QStringLiteral("kalvio-sim-amsel"),
                       QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("amsel-plain.json"))}
                           + knobs));
    AppCore::Communication::SerialPortDevice port;
    Morlix::PortSettings settings;
    settings.oPortName = sim.oFirstLine();
    port.vSetPortSettings(settings);
    const std::unique_ptr<Morlix::SensorBasic> record(AmselProbe::poScanRegisterSensor(&port));
    const QString fields = record ? QStringLiteral("%1|%2").arg(record->group()).arg(record->type().empty() ? -1 : record->type().front())
                                  : QStringLiteral("null");
    QCOMPARE(fields, found);
    if (record)
        QCOMPARE(QString::fromStdString(record->customDescription()), QString::fromLatin1(AmselProbe::RegisterDescription));
    QTRY_COMPARE_WITH_TIMEOUT(sim.oLines(QStringLiteral("RX /")), requests, kAnswerMs);
    sim.vWrite("quit");
}

void TestAmselExamples::chartFrames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("liveData");
    QTest::addColumn<int>("chart");  // -1: no chart value
    QTest::addColumn<int>("led");    // -1: the LED unchanged
    QTest::newRow("mode 2: 7F gives 127, no LED") << "\r7F\n" << 2 << true << 127 << -1;
    QTest::newRow("mode 3: 7F01 gives 127, LED on") << "\r7F01\n" << 3 << true << 127 << 1;
    QTest::newRow("mode 3: 7F00 gives 127, LED off") << "\r7F00\n" << 3 << true << 127 << 0;
    QTest::newRow("mode 3 without live data: only the LED") << "\r7F01\n" << 3 << false << -1 << 1;
    QTest::newRow("mode 1: /S1 switches the LED on") << "/S1." << 1 << true << -1 << 1;
    QTest::newRow("mode 1: /S0 switches it off") << "/S0." << 1 << true << -1 << 0;
    QTest::newRow("mode 1: an analogue frame, its second digit") << "\r71\n" << 1 << true << -1 << 1;
    QTest::newRow("mode 1: an analogue frame whose second digit is a letter") << "\r7F\n" << 1 << true << -1 << 0;
    QTest::newRow("mode 0: nothing") << "\r7F01\n" << 0 << true << -1 << -1;
}

void TestAmselExamples::chartFrames()
{
    QFETCH(QString, answer);
    QFETCH(int, mode);
    QFETCH(bool, liveData);
    QFETCH(int, chart);
    QFETCH(int, led);
    QVERIFY(QRegularExpression(AmselStreamDecoder::oFramePattern()).match(answer).hasMatch());
    const AmselStreamDecoder::Sample sample = AmselStreamDecoder::oQueryAnswer(answer, mode, liveData);
    QCOMPARE(sample.oChart.has_value(), chart >= 0);
    if (chart >= 0)
        QCOMPARE(*sample.oChart, double(chart));
    QCOMPARE(sample.oLed.has_value(), led >= 0);
    if (led >= 0)
        QCOMPARE(*sample.oLed, led == 1);
}

void TestAmselExamples::bufferOfASwitchingFrame()
{
    // The frame pattern takes the switching frame first. Read as a number it would be the chart
    // value 0, a signal the sensor never sent (a stroke down to 0 at the start of a stream after a
    // mode change): the program takes a switching frame for what it carries, the output's state,
    // and charts nothing.
    QString buffer = QStringLiteral("/S1.");
    const AmselStreamDecoder::Parsed parsed = AmselStreamDecoder::oParseBuffer(&buffer, false);
    QVERIFY(parsed.oChart.isEmpty());
    QCOMPARE(parsed.oLeds, QList<bool>{true});
    QVERIFY(buffer.isEmpty());
}

QTEST_GUILESS_MAIN(TestAmselExamples)
#include "tst_amsel_examples.moc"
