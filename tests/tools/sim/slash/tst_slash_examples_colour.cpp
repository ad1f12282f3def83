// The colour sensors, the catalogue-described colour sensors, the switching sensors and the
// analogue sensors: their requests against the simulator, and their decoders on the examples.
#include "tst_slash_examples.h"

#include "AnalogueFamily.h"
#include "AnalogueRequests.h"
#include "FennoCommands.h"
#include "SwitchRequests.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiFrame.h"

#include <QtTest>

using CorvelSensorPlugin::Core::AnalogueFamily;
using CorvelSensorPlugin::Core::AnalogueRequests;
using CorvelSensorPlugin::Core::AsciiAnswer;
using CorvelSensorPlugin::Core::AsciiFrame;
using CorvelSensorPlugin::Core::FennoCommands;
using CorvelSensorPlugin::Core::SwitchRequests;

namespace SlashExamples {

void vAddFennoRows()
{
    const QString fenno = QStringLiteral("fenno-colour.json");
    const QByteArrayList none;
    vAddExchange("Fenno: 0E0, expert menu", fenno, none, framed("0E0"), "/040M0E0[01][0-9A-F]{2,2}.");
    vAddExchange("Fenno: 0E01 written, echoed", fenno, none, framed("0E01"), QString::fromStdString(AsciiFrame::oEncode("0M0E01")));
    vAddExchange("Fenno: 0p01, pin configuration", fenno, none, framed("0p01"), "0M0p0[0-9A-F]{8,8}.");
    vAddExchange("Fenno: 0p01 with five fields written", fenno, none, framed("0p0120100"), "0M0p0[0-9A-F]{8,8}.");
    vAddExchange("Fenno: 0O0j1, ON delay", fenno, none, framed("0O0j1"), "/090M0O0j[0-9]{1,1}[0-9A-F]{6,6}.");
    vAddExchange("Fenno: 0O0k1, OFF delay", fenno, none, framed("0O0k1"), "/090M0O0k[0-9]{1,1}[0-9A-F]{6,6}.");
    vAddExchange("Fenno: ON delay 200 of output 1 sent as /070O0j100C847., echoed", fenno, none, "/070O0j100C847.",
                 "/090M0O0j100C834\\.", "/090M0O0j100C834.");
    vAddExchange("Fenno: the ON delay 200 read back as /090M0O0j100C834.", fenno, {"/070O0j100C847."}, framed("0O0j1"),
                 "/090M0O0j[0-9]{1,1}[0-9A-F]{6,6}.", "/090M0O0j100C834.");
    vAddExchange("Fenno: 0O0l1, impulse length", fenno, none, framed("0O0l1"), "/090M0O0l[1-9]{1,1}[0-9A-F]{6,6}\\.");
    vAddExchange("Fenno: 0L0, sender light", fenno, none, framed("0L0"), "/040M0L0[0-9]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Fenno: sender light written as the fixed frame /020L00qq.", fenno, none, "/020L00qq.",
                 "/[0-9]{2,2}0M0L0[0-9A-Z]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Fenno: 0M0, operation mode", fenno, none, framed("0M0"), "/040M0M0[0-2]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Fenno: operation mode code 2 written as /020M02qq.", fenno, none, "/020M02qq.",
                 "/[0-9]{2,2}0M0M0[0-9A-Z]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Fenno: code 2 read back", fenno, {"/020M02qq."}, framed("0M0"), "/040M0M0[0-2]{1,1}[0-9A-F]{2,2}\\.",
                 framed("0M0M02"));
    vAddExchange("Fenno: 0F0, filter", fenno, none, framed("0F0"), "/040M0F0[0-9A-C]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Fenno: 0F0C written, echoed", fenno, none, framed("0F0C"), QString::fromStdString(AsciiFrame::oEncode("0M0F0C")));
    vAddExchange("Fenno: 0O0c1, hue window size", fenno, none, framed("0O0c1"),
                 "/090M0O0[bcde]{1,1}[1-9]{1,1}[0-9A-F]{6,6}\\.");
    vAddExchange("Fenno: 0O0e2, lightness window size", fenno, none, framed("0O0e2"),
                 "/090M0O0[bcde]{1,1}[1-9]{1,1}[0-9A-F]{6,6}\\.");
    vAddExchange("Fenno: 0O0c1R, red window size", fenno, none, framed("0O0c1R"), "/0A0M0O0c[1-9]{1,1}[0-9A-Z]{7,7}\\.");
    vAddExchange("Fenno: 0O0a1R, threshold pair", fenno, none, framed("0O0a1R"), "/[0-9A-F]{2,2}0M0O0a1R[0-9A-F]{18,18}\\.");
    vAddExchange("Fenno: 0O0a1S with a pair written, echoed", fenno, none, framed("0O0a1S00C8006400C80064"),
                 QString::fromStdString(AsciiFrame::oEncode("0M0O0a1S00C8006400C80064")));
    vAddExchange("Fenno: 0O0a10, window teach, echoed", fenno, none, framed("0O0a10"),
                 QString::fromStdString(AsciiFrame::oEncode("0M0O0a10")));
    vAddExchange("Fenno: 0O0A10, assignment teach", fenno, none, framed("0O0A10"),
                 "/[0-9A-F]{2,2}0M0O0A[0-9]{1,1}0[0-9A-F]{2,2}.");
    vAddExchange("Fenno: 0O0A1G, assignment value", fenno, none, framed("0O0A1G"), "/[0-9A-F]{2,2}0M0O0A[0-9A-Za-z]{8,8}\\.");
    vAddExchange("Fenno: 0O0A1G00A0 written", fenno, none, framed("0O0A1G00A0"), "/[0-9A-F]{2,2}0M0O0A[0-9A-Za-z]{8,8}\\.");
    vAddExchange("Fenno: factory reset, the fixed frame /000Rqq.", fenno, none, "/000Rqq.", "/(.*)\\.");
    vAddExchange("Fenno: 0J00, Fyrn mode off, echoed", fenno, none, framed("0J00"), QString::fromStdString(AsciiFrame::oEncode("0M0J00")));
    vAddExchange("Fenno: 0D0p, HSL colour values", fenno, none, framed("0D0p"), "/[0-9A-F]{2,2}0M0D0p[0-9A-F]{17,17}\\.");
    vAddExchange("Fenno: 0D0s, red, green, blue", fenno, none, framed("0D0s"), "/0A0M0D0s[0-9A-F]{8,8}\\.");
    vAddExchange("Fenno: 0W, output states and signal", fenno, none, framed("0W"), "/[0-9A-F]{2,2}0M0W[0-9A-F]{10,10}.");
    vAddExchange("Fenno: 0D00, Fyrn-mode colour", fenno, none, framed("0D00"), "/[0-9A-F]{2,2}0D[0-9A-F]{16,16}\\.");
}

void vAddHestaRows()
{
    const QString hesta = QStringLiteral("hesta-colour.json");
    vAddExchange("Hesta: 0M0, the sensor mode", hesta, {}, framed("0M0"), "/(.*)\\.");
    vAddExchange("Hesta: 0R, factory reset", hesta, {}, framed("0R"), "/(.*)\\.");
    // A described read: Level7's read.command 4R{#2} gives 4R07, its read.expect in the frame's
    // pattern (slash, length digits, the expect, checksum digits, full stop); the answer payload
    // 4R0701F4 holds 500.
    vAddExchange("Hesta: Level7 read as 4R07, answered 4R0701F4", hesta, {}, framed("4R07"),
                 "/[0-9A-F]{2}4R[0-9A-F]{2}([0-9A-F]{4})[0-9A-F]{2}\\.", framed("4R0701F4"));
    // The window sizes of output 1: each answer carries "0M" and the request's letters and value.
    vAddExchange("Hesta: 0O0b1 + 0078, the plain window size", hesta, {}, framed("0O0b10078"),
                 "/[0-9A-F]{2}0M0O0b[0-9A-F]{1,2}([0-9A-F]{4})[0-9A-F]{2}\\.");
    vAddExchange("Hesta: 0O0c1 + 0082, the hue window size", hesta, {}, framed("0O0c10082"),
                 "/[0-9A-F]{2}0M0O0c[0-9A-F]{1}[0-9A-F]{4}[0-9A-F]{2}\\.");
    vAddExchange("Hesta: 0O0c1 + 0514 after a TEACHOK", hesta, {}, framed("0O0c10514"),
                 "/[0-9A-F]{2}0M0O0c[0-9A-F]{1,2}([0-9A-F]{4})[0-9A-F]{2}\\.");
    vAddExchange("Hesta: 0O0c1 + 003C after a TEACHNOK", hesta, {}, framed("0O0c1003C"),
                 "/[0-9A-F]{2}0M0O0c[0-9A-F]{1,2}([0-9A-F]{4})[0-9A-F]{2}\\.");
    vAddExchange("Hesta: 0O0c1R0082, the hue window size of the red channel", hesta, {}, framed("0O0c1R0082"),
                 "/[0-9A-F]{2}0M0O0c[0-9A-F]{1}[A-Z]{1}[0-9A-F]{4}[0-9A-F]{2}\\.");
    vAddExchange("Hesta: 0O0e1 + 0082, the second saturation and lightness size", hesta, {}, framed("0O0e10082"),
                 "/[0-9A-F]{2}0M0O0[de]{1,1}[0-9A-F]{1}[0-9A-F]{4}[0-9A-F]{2}\\.");
    vAddExchange("Hesta: 0O0d1 + 0082, the first saturation and lightness size", hesta, {}, framed("0O0d10082"),
                 "/[0-9A-F]{2}0M0O0[de]{1,1}[0-9A-F]{1}[0-9A-F]{4}[0-9A-F]{2}\\.");
    vAddExchange("Hesta: the version query /000V49.", hesta, {}, "/000V49.", "/070V[0-9A-Z]{2}:[0-9A-F]{6,6}\\.");
}

void vAddSwitchRows()
{
    const QString ambo = QStringLiteral("ambo-switch.json");
    const QString wessa = QStringLiteral("wessa-switch.json");
    const QByteArrayList none;
    // The status answer "0D" + 16 digits (the payload table, the example /100D02A000000000010028.)
    // is followed by its checksum: 18 digits after "0D". The pattern's count of 16 does not fit
    // the table and the example; the program follows them.
    vAddExchange("Ambo: 0D00, status: 18 digits after 0D as the table and the example hold", ambo, none, framed("0D00"),
                 "/[0-9A-F]{2,2}0D[0-9A-F]{18,18}\\.", "/100D02A000000000010028.");
    vAddExchange("Wessa: 0D00, status: 18 digits after 0D", wessa, none, framed("0D00"), "/[0-9A-F]{2,2}0D[0-9A-F]{18,18}\\.");
    // Ambo's parameter set: 18 payload digits after "0g" and the checksum (the example
    // /120g012C00C8020102030072.); the pattern's 18 counts the payload only.
    vAddExchange("Ambo: 0g, parameter set: 20 digits after 0g as the example holds", ambo, none, framed("0g"),
                 "/[0-9A-F]{2,2}0g[0-9A-F]{20,20}\\.", "/120g012C00C8020102030072.");
    vAddExchange("Wessa: 0g, parameter set: 18 digits in both of its reads", wessa, none, framed("0g"),
                 "/[0-9A-F]{2,2}0g[0-9A-F]{18,18}\\.");
    vAddExchange("Ambo: TeachDynamicStart sends /020T024B., answered /030MT0207.", ambo, none, "/020T024B.",
                 "/[0-9A-F]{2,2}0[M6]{1,1}T[01a][0-7][0-9A-F]{2,2}\\.", "/030MT0207.");
    vAddExchange("Wessa: 0T01, teach", wessa, none, framed("0T01"), "/[0-9A-F]{2,2}0[M6]{1,1}T[01a][0-7][0-9A-F]{2,2}\\.");
    vAddExchange("Ambo: factory reset /000R4D., any frame", ambo, none, "/000R4D.", "/(.*)\\.");
    vAddExchange("Ambo: 0O02, output operation", ambo, none, framed("0O02"), "/030MO[0-9A-F]{4,4}\\.");
    vAddExchange("Ambo: 0A0102, on value", ambo, none, framed("0A0102"), "/[0-9A-F]{2,2}0MA0[0-9]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Wessa: 0A0003, off value", wessa, none, framed("0A0003"), "/[0-9A-F]{2,2}0MA0[0-9]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Ambo: 0W, switching functions", ambo, none, framed("0W"), "/[0-9A-F]{2,2}0W[0-9A-F]{12,12}\\.");
    vAddExchange("Ambo: 0G, thresholds written", ambo, none, framed("0G012C00C80201020300"), "/(.*)\\.");
}

void vAddAnalogueRows()
{
    const QString orvan = QStringLiteral("orvan-analogue.json");
    const QString hulmo = QStringLiteral("hulmo-analogue.json");
    const QString hyvra = QStringLiteral("hyvra-analogue.json");
    const QByteArrayList none;
    vAddExchange("Orvan: status /000D5B.", orvan, none, "/000D5B.", "(.*)/[0-9A-F]{2,2}0D[0-9A-F]{14,14}\\.",
                 "/0C0D0FA0000005002A.");
    vAddExchange("Hulmo: status /000D5B.", hulmo, none, "/000D5B.", "(.*)/[0-9A-F]{2,2}0D[0-9A-F]{8,8}\\.", "/060D7F00012D.");
    vAddExchange("Hyvra: status /020D0059.", hyvra, none, "/020D0059.", "(.*)/[0-9A-F]{2,2}0D[0-9A-F]{14,14}\\.");
    vAddExchange("Orvan: factory reset /000R4D.", orvan, none, "/000R4D.", "/(.*)\\.");
    vAddExchange("Hulmo: factory reset /000R4D.", hulmo, none, "/000R4D.", "/(.*)\\.");
    vAddExchange("Hyvra: factory reset /000R4D.", hyvra, none, "/000R4D.", "/(.*)\\.");
    vAddExchange("Orvan: teach mode 0, /020T0049.", orvan, none, "/020T0049.", "(.*)/[0-9A-Z]{2,2}0MT[0-9A-Z]{10,10}\\.");
    vAddExchange("Orvan: teachminimalnc, /020T034A.", orvan, none, "/020T034A.", "(.*)/[0-9A-Z]{2,2}0MT[0-9A-Z]{10,10}\\.");
    vAddExchange("Hulmo: 2teachForeground, /020T034A.", hulmo, none, "/020T034A.", "(.*)/[0-9A-Z]{2,2}0MT[0-9A-Z]{8,8}\\.");
    vAddExchange("Hyvra: the potentiometer step 0T13", hyvra, none, framed("0T13"), "(.*)/[0-9A-Z]{2,2}0MT[0-9A-Z]{10,10}\\.");
    vAddExchange("Orvan: 0g, the parameters", orvan, none, framed("0g"), "/(.*)\\.");
    vAddExchange("Orvan: 0G, the parameter block", orvan, none, framed("0G01F4010200000000000000000000"),
                 "(.*)/010MG[0-9A-Z]{2,2}\\.");
    vAddExchange("Hulmo: 0G, the parameter block", hulmo, none, framed("0G80031400"), "(.*)/010MG[0-9A-Z]{2,2}\\.");
    vAddExchange("Orvan: 0S, the threshold in four digits", orvan, none, framed("0S01F4"), "(.*)/010MS[0-9A-Z]{2,2}\\.");
    vAddExchange("Hulmo: 0S, the threshold in two digits", hulmo, none, framed("0S80"), "(.*)\\.");
    vAddExchange("Hyvra: 0S, the threshold in four digits", hyvra, none, framed("0S03E8"), "(.*)/010MS[0-9A-Z]{2,2}\\.");
}

} // namespace SlashExamples

void TestSlashExamples::fennoAnswers()
{
    // The ON delay answer /090M0O0j100C834.: characters 7-10 hexadecimal, 200.
    const AsciiAnswer delay = AsciiAnswer::oFrom("/090M0O0j100C834.", FennoCommands::oReadSwitchingDelay(true, '1').pattern());
    QVERIFY(delay.bValid());
    QCOMPARE(FennoCommands::nHexAt(delay.payload(), 7, 4), 200);
    // Writing 200 to the ON delay of output 1 sends /070O0j100C847. and awaits the read answer's text.
    QString problem;
    const auto write = FennoCommands::oWriteSwitchingDelay(true, '1', 200, &problem);
    QCOMPARE(QString::fromStdString(write.frame()), QStringLiteral("/070O0j100C847."));
    QVERIFY(QRegularExpression(QString::fromStdString(write.pattern())).match(QStringLiteral("/090M0O0j100C834.")).hasMatch());
    // The expert-menu read is the 9-character /010E06B.; with 5 ms and 100 ms it waits 145 ms.
    QCOMPARE(QString::fromStdString(FennoCommands::oReadExpertMenu().frame()), QStringLiteral("/010E06B."));
    QCOMPARE(FennoCommands::oReadExpertMenu().dTimeoutMs(5, 100), 145.0);
    // From firmware code 19 on, "Detection RGB" is the code 2, sent as the fixed frame /020M02qq.
    QCOMPARE(FennoCommands::nModeCode(0, 19), 2);
    QCOMPARE(QString::fromStdString(FennoCommands::oWriteOperationMode(2).frame()), QStringLiteral("/020M02qq."));
    QCOMPARE(FennoCommands::nModeItem(2, 19), 0);
    // The reset frame holds "qq" where its checksum would be "4D".
    QCOMPARE(AsciiFrame::oEncode("0R"), std::string("/000R4D."));
    // The firmware code: characters 2 and 3 of the version payload.
    const AsciiAnswer version = AsciiAnswer::oFrom("/070V13:0C1F" + AsciiFrame::oChecksum("/070V13:0C1F") + ".", "/(.*)\\.");
    QCOMPARE(FennoCommands::nFirmwareCode(version), 0x13);
}

void TestSlashExamples::switchAnswers()
{
    // Ambo's parameter set 0g012C00C80201020300 (frame /120g012C00C8020102030072.).
    const AsciiAnswer set = AsciiAnswer::oFrom("/120g012C00C8020102030072.", SwitchRequests::oParameterSetRead(20).pattern());
    QVERIFY(set.bValid());
    SwitchRequests::ParameterSet fields;
    QVERIFY(SwitchRequests::bParameterSetOf(set.payload(), &fields));
    QCOMPARE(std::stoi(fields.field(SwitchRequests::ParameterSet::ThresholdOn), nullptr, 16), 300);
    QCOMPARE(std::stoi(fields.field(SwitchRequests::ParameterSet::ThresholdOff), nullptr, 16), 200);
    QCOMPARE(fields.field(SwitchRequests::ParameterSet::TeachState), std::string("02"));
    QCOMPARE(fields.field(SwitchRequests::ParameterSet::Off), std::string("01"));
    QCOMPARE(fields.field(SwitchRequests::ParameterSet::On), std::string("02"));
    QCOMPARE(fields.field(SwitchRequests::ParameterSet::OutputMode), std::string("03"));
    // The status answer /100D02A000000000010028.: value 02A0, output status byte 01.
    const AsciiAnswer status = AsciiAnswer::oFrom("/100D02A000000000010028.", SwitchRequests::oStatus().pattern());
    QVERIFY(status.bValid());
    int value = 0;
    int outputs = 0;
    QVERIFY(SwitchRequests::bStatusOf(status.payload(), &value, &outputs));
    QCOMPARE(value, 0x02A0);
    QCOMPARE(outputs & 1, 1);
    // The teach request of TeachDynamicStart, its answer 0MT02; Wessa's 0MT13 is the teach error.
    QCOMPARE(QString::fromStdString(SwitchRequests::oTeach(2).frame()), QStringLiteral("/020T024B."));
    QVERIFY(QRegularExpression(QString::fromStdString(SwitchRequests::oTeach(2).pattern())).match(QStringLiteral("/030MT0207.")).hasMatch());
    QVERIFY(SwitchRequests::bTeachTooClose("0MT13"));
    QVERIFY(!SwitchRequests::bTeachTooClose("0MT03"));
    // The switching functions: OFF at payload characters 8-9, ON at 10-11.
    int off = -1;
    int on = -1;
    QVERIFY(SwitchRequests::bOnOffOf("0W0000000102", &off, &on));
    QCOMPARE(off, 1);
    QCOMPARE(on, 2);
}

void TestSlashExamples::analogueAnswers_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("lamp");
    const auto orvan = [](const char* state) {
        const std::string body = std::string("/0C0D0FA00000") + state + "00";
        return QByteArray::fromStdString(body + AsciiFrame::oChecksum(body) + ".");
    };
    QTest::newRow("Orvan /0C0D0FA0000005002A.: 4000, state 5, lamp on") << "Orvanfamily" << QByteArray("/0C0D0FA0000005002A.")
                                                                         << 4000 << 5 << true;
    QTest::newRow("Orvan, state 03: lamp on") << "Orvanfamily" << orvan("03") << 4000 << 3 << true;
    QTest::newRow("Orvan, state 02: lamp off") << "Orvanfamily" << orvan("02") << 4000 << 2 << false;
    QTest::newRow("Orvan, state 0A: no decimal number, no lamp") << "Orvanfamily" << orvan("0A") << 4000 << 0 << false;
    QTest::newRow("Hulmo /060D7F00012D.: 127, state 1, lamp on") << "Hulmofamily" << QByteArray("/060D7F00012D.") << 127 << 1
                                                                 << true;
    QTest::newRow("Hyvra, state 1: lamp on") << "Hyvrafamily" << orvan("01") << 4000 << 1 << true;
    QTest::newRow("bytes in front without a /") << "Orvanfamily" << QByteArray("xx\r\n/0C0D0FA0000005002A.") << 4000 << 5
                                                << true;
}

void TestSlashExamples::analogueAnswers()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, answer);
    QFETCH(int, value);
    QFETCH(int, state);
    QFETCH(bool, lamp);
    const AnalogueFamily& record = AnalogueFamily::oFor(family);
    const AsciiAnswer read = AsciiAnswer::oFrom(answer.toStdString(), AnalogueRequests::oStatus(record).pattern());
    QVERIFY(read.bMatched());
    int gotValue = -1;
    int gotState = -1;
    QVERIFY(AnalogueRequests::bStatusOf(record, read, &gotValue, &gotState));
    QCOMPARE(gotValue, value);
    QCOMPARE(gotState, state);
    QCOMPARE(AnalogueRequests::bLampOn(record, gotState), lamp);
}
