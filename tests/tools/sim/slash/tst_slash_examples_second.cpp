// The serial sensors of the second framework build that speak the slash-framed protocol (the
// switching and analogue sensors with two outputs, the temperature sensors, the colour sensors
// with three outputs): their requests against the simulator, their decoders on the examples.
#include "tst_slash_examples.h"

#include "FyrnCommands.h"
#include "KemoReads.h"
#include "KemoStatus.h"
#include "KemoWrites.h"
#include "TamsaCommands.h"
#include "TamsaStatus.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiFrame.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using CorvelSensorPlugin::Core::AsciiAnswer;
using CorvelSensorPlugin::Core::AsciiFrame;
using CorvelSensorPlugin::Core::FyrnCommands;
using CorvelSensorPlugin::Core::KemoReads;
using CorvelSensorPlugin::Core::KemoStatus;
using CorvelSensorPlugin::Core::KemoWrites;
using CorvelSensorPlugin::Core::TamsaCommands;
using CorvelSensorPlugin::Core::TamsaStatus;

namespace {

QString echo(const char* payload)
{
    return QRegularExpression::escape(QString::fromStdString(AsciiFrame::oEncode(payload)));
}

bool bMatches(const std::string& pattern, const std::string& text)
{
    return QRegularExpression(QString::fromStdString(pattern)).match(QString::fromStdString(text)).hasMatch();
}

} // namespace

namespace SlashExamples {

void vAddKemoRows()
{
    const QString digital = QStringLiteral("kemo-digital.json");
    const QString analog = QStringLiteral("kemo-analog.json");
    const QByteArrayList none;
    // Polling.
    vAddExchange("Kemo: digital status /020D0e0C.", digital, none, "/020D0e0C.", "/[0-9A-F]{2,2}0D[0-9A-Fhl]{5,5}");
    vAddExchange("Kemo: output state /020WQ328.", digital, none, "/020WQ328.", "/[0-9A-F]{2,2}0WQ[0-9A-F]{5,5}\\.");
    vAddExchange("Kemo: analog value /020D0059.", analog, none, "/020D0059.",
                 "/[0-9A-F]{2,2}0D00[+-]{1,1}[0-9A-Fhl]{6,6}[a-z]{2,2}[0-9A-F]{2,2}\\.");
    // Reads.
    vAddExchange("Kemo: 0WC5, window width of output 1", digital, none, framed("0WC5"), "/[0-9A-F]{2,2}0WC[0-9A-F]{8,8}\\.");
    vAddExchange("Kemo: 0WV1, hysteresis, sent as /020WV12D.", digital, none, "/020WV12D.", "/[0-9A-F]{2,2}0WV[0-9A-F]{7,7}\\.");
    vAddExchange("Kemo: 0WZ1, delay", digital, none, framed("0WZ1"), "/[0-9A-F]{2,2}0WZ[0-4]{2,2}[0-9A-F]{4,4}\\.");
    vAddExchange("Kemo: 0WZ4, delay", digital, none, framed("0WZ4"), "/[0-9A-F]{2,2}0WZ[0-4]{2,2}[0-9A-F]{4,4}\\.");
    vAddExchange("Kemo: 0WM3, exposure time", digital, none, framed("0WM3"), "/[0-9A-F]{2,2}0WM0[0-9A-F]{6,6}\\.");
    vAddExchange("Kemo: 0WA1, output type", digital, none, framed("0WA1"), "/[0-9A-F]{2,2}0WA[12]{1,1}[01]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Kemo: 0WO3, output operation", digital, none, framed("0WO3"), "/[0-9A-F]{2,2}0WO[0-9A-F]{3,3}\\.");
    vAddExchange("Kemo: 0WT1, switching type", digital, none, framed("0WT1"), "/[0-9A-F]{2,2}0WT1[0-9A-F]{3,3}\\.");
    vAddExchange("Kemo: filter function, the fixed frame /020WF33F.", digital, none, "/020WF33F.", "/(.*).");
    vAddExchange("Kemo: 0WC2, switching point of output 2", digital, none, framed("0WC2"), "/[0-9A-F]{2,2}0WC2[0-9A-F]{7,7}\\.");
    vAddExchange("Kemo: 0W, analog output and filter", analog, none, framed("0W"), "/[0-9A-F]{2,2}0W[0-9A-Za-z]{7,7}\\.");
    vAddExchange("Kemo: 0Wrc, sensor operation", analog, none, framed("0Wrc"), "/[0-9 A-F]{2,2}0Wrc[1-2]{1,1}[0-9A-Z]{2,2}\\.");
    vAddExchange("Kemo: 0Wb3, analog low point", analog, none, framed("0Wb3"),
                 "/[0-9A-F]{2,2}0Wb[0-9]{6,6}[a-z]{2,2}[0-9A-Z]{2,2}\\.");
    vAddExchange("Kemo: 0We3, analog high point", analog, none, framed("0We3"),
                 "/[0-9A-F]{2,2}0We[0-9]{6,6}[a-z]{2,2}[0-9A-Z]{2,2}\\.");
    vAddExchange("Kemo: 0WCm, exposure optimisation", analog, none, framed("0WCm"), "/[0-9A-F]{2,2}0WCm[A-Z]{1,1}[0-9A-Z]{2,2}\\.");
    // Writes.
    vAddExchange("Kemo: register 7 = 1000 sent as /070S70010007D., confirmed /020MS734.", digital, none, "/070S70010007D.",
                 "/020MS734\\.", "/020MS734.");
    vAddExchange("Kemo: teach 1, 3 sent as /020T134B., confirmed /030MT1307.", digital, none, "/020T134B.", "/030MT1307\\.",
                 "/030MT1307.");
    vAddExchange("Kemo: delay 1, on, 5 sent as /030Y10571., confirmed /040MY1053B.", digital, none, "/030Y10571.",
                 "/040MY1053B\\.", "/040MY1053B.");
    vAddExchange("Kemo: delay 2, off, 12 as 0Z212", digital, none, framed("0Z212"), echo("0MZ212"));
    vAddExchange("Kemo: output operation 2 sent as /020O0250., confirmed /020MO22D.", digital, none, "/020O0250.",
                 "/020MO22D\\.", "/020MO22D.");
    vAddExchange("Kemo: hysteresis of output 1", digital, none, framed("0H100123"), echo("0MH1"));
    vAddExchange("Kemo: the hysteresis read back", digital, {framed("0H100123")}, framed("0WV1"),
                 "/[0-9A-F]{2,2}0WV[0-9A-F]{7,7}\\.", framed("0WV10123"));
    vAddExchange("Kemo: output type 1 of output 1", digital, none, framed("0A11"), echo("0MA11"));
    vAddExchange("Kemo: switching point of output 1", digital, none, framed("0S102500"), "/(.*).");
    vAddExchange("Kemo: exposure time 2000 as 0cr02000", digital, none, framed("0cr02000"), "/[0-9A-F]{2,2}0Mc0[0-9A-F]{6,6}\\.");
    vAddExchange("Kemo: filter 3 as 0FS03", analog, none, framed("0FS03"), echo("0MF03"));
    vAddExchange("Kemo: sensor operation", analog, none, framed("0er2"), "/[0-9 A-F]{2,2}0Mer[1-2]{1,1}[0-9A-Z]{2,2}\\.");
    vAddExchange("Kemo: exposure optimisation D, confirmed /030MeCD33.", analog, none, framed("0eCD"), "/030MeCD33\\.",
                 "/030MeCD33.");
    vAddExchange("Kemo: exposure optimisation L, confirmed /030MeCL3B.", analog, none, framed("0eCL"), "/030MeCL3B\\.",
                 "/030MeCL3B.");
    vAddExchange("Kemo: exposure optimisation S, confirmed /030MeCS24.", analog, none, framed("0eCS"), "/030MeCS24\\.",
                 "/030MeCS24.");
    vAddExchange("Kemo: analog output 1", analog, none, framed("0Q01"), echo("0MQ01"));
    vAddExchange("Kemo: analog low point", analog, none, framed("0pb01000"), echo("0Mpb01000"));
    vAddExchange("Kemo: analog high point", analog, none, framed("0pe09000"), echo("0Mpe09000"));
    vAddExchange("Kemo: baud rate 9600 sent as /030?BR201.", analog, none, "/030?BR201.",
                 "/[0-9A-F]{3,3}Ade[0-9]{1,1}[0-9A-Z]{2,2}\\.");
    vAddExchange("Kemo: factory reset 0R", digital, none, framed("0R"), "/(.*)\\.");
    // The laser mode's confirmation: the pattern "020L0[LDH]{1,1}\." leaves no room for the
    // checksum digits, so no framed reply matches it. The program takes a framed reply naming
    // the mode just written, in the shape of the other writes ("0ML0H") or as the echo.
    vAddExchange("Kemo: laser mode H confirmed by a framed reply naming it", digital, none, framed("0L0H"),
                 "/0[23]0M?L0H[0-9A-F]{2,2}\\.");
    // The window centre is read without + 1 and must be written as read: a centre read and
    // written back leaves the register as it was.
    vAddExchange("Kemo: a window centre written as read reads back unchanged", digital, {framed("0S550000")}, framed("0WC3"),
                 "/[0-9A-F]{2,2}0WC3[0-9A-F]{7,7}\\.", framed("0WC350000"));
}

void vAddTamsaRows()
{
    const QString tamsa = QStringLiteral("tamsa-temperature.json");
    const QByteArrayList none;
    vAddExchange("Tamsa: status /020D0e0C.", tamsa, none, "/020D0e0C.", "/[0-9A-F]{2,2}0D0[0-9A-Z]{3,3}:[0-9A-Z]{6,6}\\.");
    vAddExchange("Tamsa: output state /010WD0D.", tamsa, none, "/010WD0D.", "/030WD[0-9A-F]{4,4}\\.");
    vAddExchange("Tamsa: 0WT, pin function", tamsa, none, framed("0WT"), "/[0-9A-F]{2,2}0WT0[0-9A-F]{3,3}\\.");
    vAddExchange("Tamsa: 0WU, unit", tamsa, none, framed("0WU"), "/[0-9A-F]{2,2}0WU[0-9A-F]{3,3}\\.");
    vAddExchange("Tamsa: 0WC1, switching point", tamsa, none, framed("0WC1"), "/[0-9A-F]{3,3}WC(.*)\\.");
    vAddExchange("Tamsa: 0WA2, output type", tamsa, none, framed("0WA2"), "/[0-9A-F]{2,2}0WA[0-9A-F]{4,4}\\.");
    vAddExchange("Tamsa: 0WO1, output operation", tamsa, none, framed("0WO1"), "/[0-9A-F]{2,2}0WO[0-9A-F]{4,4}\\.");
    vAddExchange("Tamsa: 0WQ, analogue output", tamsa, none, framed("0WQ"), "/[0-9A-F]{2,2}0WQ[0-9A-F]{3,3}\\.");
    vAddExchange("Tamsa: 0Wb, analogue low point", tamsa, none, framed("0Wb"), "/[0-9A-F]{2,2}0Wb[-]{0,1}[0-9A-F]{5,6}\\.");
    vAddExchange("Tamsa: 0We, analogue high point", tamsa, none, framed("0We"), "/[0-9A-F]{2,2}0We[-]{0,1}[0-9A-F]{5,6}\\.");
    vAddExchange("Tamsa: 0Wm, emissivity", tamsa, none, framed("0Wm"), "/(.*)\\.");
    vAddExchange("Tamsa: 0WF, time", tamsa, none, framed("0WF"), "/(.*)\\.");
    vAddExchange("Tamsa: 0WL, laser mode", tamsa, none, framed("0WL"), "/[0-9A-F]{2,2}0WL[0-9A-F]{3,3}\\.");
    vAddExchange("Tamsa: pin function 1", tamsa, none, framed("0T01"), "/030MT0[0-9A-F]{3,3}\\.");
    vAddExchange("Tamsa: unit 1 sent as /010U17A., accepted /020MU134.", tamsa, none, "/010U17A.", "/020MU[0-9A-F]{3,3}\\.",
                 "/020MU134.");
    vAddExchange("Tamsa: unit 0 sent as /010U07B.", tamsa, none, "/010U07B.", "/020MU[0-9A-F]{3,3}\\.");
    vAddExchange("Tamsa: 25.0 for output 1 sent as /050S102507F., accepted /020MS132.", tamsa, none, "/050S102507F.",
                 "/020MS[0-9a-f]{3,3}\\.", "/020MS132.");
    vAddExchange("Tamsa: output 2's switching point confirmed /020MS231.", tamsa, none, framed("0S20250"),
                 "/020MS[0-9a-f]{3,3}\\.", "/020MS231.");
    vAddExchange("Tamsa: output type", tamsa, none, framed("0A11"), "/030MA[0-9A-F]{4,4}\\.");
    vAddExchange("Tamsa: output operation", tamsa, none, framed("0O21"), "/030MO[0-9A-F]{4,4}\\.");
    vAddExchange("Tamsa: analogue output kind", tamsa, none, framed("0Q01"), "/030MQ[0-9A-F]{4,4}\\.");
    vAddExchange("Tamsa: -5.0 as the low point, /050pb-05010.", tamsa, none, "/050pb-05010.", "/(.*).");
    vAddExchange("Tamsa: 0.95 as the emissivity, /030e09545., accepted /040Me0950F.", tamsa, none, "/030e09545.",
                 "/040Me[0-9A-F]{5,5}\\.", "/040Me0950F.");
    vAddExchange("Tamsa: time 1", tamsa, none, framed("0F1"), "/(.*)\\.");
    vAddExchange("Tamsa: laser mode 1 sent as /020L0150., the same text back", tamsa, none, "/020L0150.",
                 "/020L0[0-9A-F]{3,3}\\.", "/020L0150.");
    vAddExchange("Tamsa: factory reset /000R4D.", tamsa, none, "/000R4D.", "/(.*)\\.");
    vAddExchange("Tamsa: 115200 baud sent as /030?BR605.", tamsa, none, "/030?BR605.",
                 "/[0-9A-F]{3,3}Ade[0-9]{1,1}[0-9A-Z]{2,2}\\.");
}

void vAddFyrnRows()
{
    const QString fyrn = QStringLiteral("fyrn-colour.json");
    const QByteArrayList none;
    // The status answer: "0D" and 16 digits (the payload table and the example 0D, 03FF, 0200,
    // 0100, 01, 00), then its checksum: 18 digits after "0D", which the program follows.
    vAddExchange("Fyrn: 0D00, status: 18 digits after 0D as the payload table and the example hold", fyrn, none,
                 framed("0D00"), "/[0-9A-F]{2,2}0D[0-9A-F]{18,18}\\.");
    vAddExchange("Fyrn: factory reset, three frames", fyrn, none, framed("0R"), "/(.*)\\./(.*)\\./(.*)\\.");
    vAddExchange("Fyrn: 0s, threshold block", fyrn, none, framed("0s"), "/[0-9A-F]{2,2}0s[0-9A-F]{1,}\\.");
    vAddExchange("Fyrn: window width 0f0005", fyrn, none, framed("0f0005"), "/[0-9A-F]{2,2}0Mf[0-3]{2,2}[0-9A-F]{2,2}\\.");
    vAddExchange("Fyrn: teach 0T03", fyrn, none, framed("0T03"), "/[0-9A-F]{2,2}0[MX]{1,1}[TN]{1,1}[0-5]{2,2}[0-9A-F]{2,2}\\.");
    vAddExchange("Fyrn: post-teach 0N03", fyrn, none, framed("0N03"), "/[0-9A-F]{2,2}0[MX]{1,1}[TN]{1,1}[0-5]{2,2}[0-9A-F]{2,2}\\.");
    vAddExchange("Fyrn: output enable 0B0206", fyrn, none, framed("0B0206"), "/[0-9A-F]{2,2}0MB0[1-2]{1,1}[0-9A-F]{2,2}\\.");
    vAddExchange("Fyrn: output enable 0B010F", fyrn, none, framed("0B010F"), "/[0-9A-F]{2,2}0MB0[1-2]{1,1}[0-9A-F]{2,2}\\.");
    // Window widths: five two-character fields and two more (the example 0W010203040500), then
    // the checksum: 14 digits after "0W", which the program follows.
    vAddExchange("Fyrn: 0W, window widths: 14 digits after 0W as the example holds", fyrn, none, framed("0W"),
                 "/[0-9A-F]{2,2}0W[0-9A-F]{14,14}\\.");
    vAddExchange("Fyrn: 0WC1, thresholds", fyrn, none, framed("0WC1"), "/[0-9A-F]{2,2}0WC1[0-9A-F]{7,7}\\.");
    vAddExchange("Fyrn: 0WD2, thresholds", fyrn, none, framed("0WD2"), "/[0-9A-F]{2,2}0WD2[0-9A-F]{7,7}\\.");
    vAddExchange("Fyrn: 0d, output configuration", fyrn, none, framed("0d"), "/(.*)\\.");
    vAddExchange("Fyrn: configuration switch 0J01", fyrn, none, framed("0J01"), echo("0M0J01"));
    vAddExchange("Fyrn: prepare the output read 0O0l10000", fyrn, none, framed("0O0l10000"), echo("0M0O0l10000"));
    vAddExchange("Fyrn: output function 0p01", fyrn, none, framed("0p01"), "0M0p0[0-9A-F]{8,8}.");
    vAddExchange("Fyrn: on value 0A0102", fyrn, none, framed("0A0102"), "/[0-9A-F]{2,2}0MA0[0-9]{1,1}[0-9A-F]{2,2}\\.");
}

} // namespace SlashExamples

void TestSlashExamples::kemoRequests_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("confirmation");  // a reply the request's pattern must take
    QTest::addColumn<QString>("pending");
    QTest::newRow("delay 1, on, 5") << "1delayOn" << QVariant(5) << "/030Y10571." << "/040MY1053B." << QString();
    QTest::newRow("delay 2, off, 12: 0Z212") << "2delayOff" << QVariant(12) << QString::fromStdString(AsciiFrame::oEncode("0Z212"))
                                             << QString::fromStdString(AsciiFrame::oEncode("0MZ212")) << QString();
    QTest::newRow("output operation 2") << "operateOutputs" << QVariant(1) << "/020O0250." << "/020MO22D." << QString();
    QTest::newRow("baud rate 9600") << "baudrate" << QVariant(0) << "/030?BR201."
                                    << QString::fromStdString(AsciiFrame::oEncode("0Ade2")) << QString();
    QTest::newRow("exposure optimisation L") << "optimizeExposureTime" << QVariant(1) << "/020eCL77."
                                             << "/030MeCL3B." << QString();
    QTest::newRow("exposure time 2000 as 0cr02000") << "exposerTime" << QVariant(2000)
                                                    << QString::fromStdString(AsciiFrame::oEncode("0cr02000"))
                                                    << QString::fromStdString(AsciiFrame::oEncode("0Mc02000"))
                                                    << QString();
    QTest::newRow("laser H confirmed in the shape of the other writes")
        << "operateLaser" << QVariant(1) << QString::fromStdString(AsciiFrame::oEncode("0L0H"))
        << QString::fromStdString(AsciiFrame::oEncode("0ML0H"))
        << QString();
    QTest::newRow("laser H confirmed as the echo") << "operateLaser" << QVariant(1)
                                                   << QString::fromStdString(AsciiFrame::oEncode("0L0H"))
                                                   << QString::fromStdString(AsciiFrame::oEncode("0L0H")) << QString();
}

void TestSlashExamples::kemoRequests()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, frame);
    QFETCH(QString, confirmation);
    QFETCH(QString, pending);
    const KemoWrites::Write write = KemoWrites::oWrite(id, value, 0.0);
    const bool asExample = write.oRequest.bValid() && QString::fromStdString(write.oRequest.frame()) == frame
                           && bMatches(write.oRequest.pattern(), confirmation.toStdString());
    if (!pending.isEmpty())
        QEXPECT_FAIL("", qPrintable(pending), Abort);
    QVERIFY2(asExample, qPrintable(QStringLiteral("%1 %2").arg(QString::fromStdString(write.oRequest.frame()),
                                                               QString::fromStdString(write.oRequest.pattern()))));
}

void TestSlashExamples::kemoAnswers()
{
    // Register 7 = 1000: /070S70010007D., confirmed by /020MS734.
    const KemoWrites::Write reg = KemoWrites::oRegister(7, 1000);
    QCOMPARE(QString::fromStdString(reg.oRequest.frame()), QStringLiteral("/070S70010007D."));
    QVERIFY(bMatches(reg.oRequest.pattern(), "/020MS734."));
    // Digital status, chart minimum 10: /050D012346A. adds 22.34, /050Dhhhhh36. adds 10.
    const auto digital = [](const char* frame) {
        return KemoStatus::oDigitalSample(AsciiAnswer::oFrom(frame, KemoStatus::oDigitalRequest().pattern()), 10.0);
    };
    QCOMPARE(digital("/050D012346A."), std::optional<double>(22.34));
    QCOMPARE(digital("/050Dhhhhh36."), std::optional<double>(10.0));
    // Output state: /040WQ2502A. gives 25, /040WQA105D. gives 0, a reply with a wrong checksum 0.
    const auto leds = [](const char* frame) {
        return KemoStatus::nLedStatus(AsciiAnswer::oFrom(frame, KemoStatus::oLedRequest().pattern()));
    };
    QCOMPARE(leds("/040WQ2502A."), 25);
    QCOMPARE(leds("/040WQA105D."), 0);
    QCOMPARE(leds("/040WQ2502B."), 0);
    // Analogue: L = 100, H = 500: /0B0D00+012345mm03. adds 112.345; L = 500, H = 100: 487.655;
    // /0B0D00-001000mm05. with L = 100, H = 500: 99.
    const auto analog = [](const char* frame, double low, double high) {
        const auto value = KemoStatus::oAnalogSample(AsciiAnswer::oFrom(frame, KemoStatus::oAnalogRequest().pattern()), low,
                                                     high, 0.0, 1000.0);
        return value ? qRound64(*value * 1000) : -1;
    };
    QCOMPARE(analog("/0B0D00+012345mm03.", 100, 500), 112345);
    QCOMPARE(analog("/0B0D00+012345mm03.", 500, 100), 487655);
    QCOMPARE(analog("/0B0D00-001000mm05.", 100, 500), 99000);
    // The hysteresis reply payload 0WV10123 sets "1hysteresis" to 123.
    const KemoReads::Row hysteresis = KemoReads::oRow(QStringLiteral("1hysteresis"), 0.0);
    QCOMPARE(QString::fromStdString(hysteresis.oRequest.frame()), QStringLiteral("/020WV12D."));
    const KemoReads::Values read = hysteresis.fApply(
        AsciiAnswer::oFrom(AsciiFrame::oEncode("0WV10123"), hysteresis.oRequest.pattern()));
    QCOMPARE(read.value(0).second.toInt(), 123);
    // The filter function read is the fixed frame /020WF33F.; 0WF30003 gives 3.
    const KemoReads::Row filter = KemoReads::oRow(QStringLiteral("filterFunction"), 0.0);
    QCOMPARE(QString::fromStdString(filter.oRequest.frame()), QStringLiteral("/020WF33F."));
    QCOMPARE(filter.fApply(AsciiAnswer::oFrom(AsciiFrame::oEncode("0WF30003"), filter.oRequest.pattern())).value(0).second.toInt(), 3);
    // The exposure time: the number of payload characters 4 to 7, 0WM02000 gives 2000.
    const KemoReads::Row exposure = KemoReads::oRow(QStringLiteral("exposerTime"), 0.0);
    const KemoReads::Values time = exposure.fApply(AsciiAnswer::oFrom(AsciiFrame::oEncode("0WM02000"), exposure.oRequest.pattern()));
    // The kinds the tree gives them: "filterFunction" an int, "filter" an enumerator of numbers,
    // "optimizeExposureTime" an enumerator of D, L and S.
    QFile catalogue(QStringLiteral(KEMO_CATALOGUE_FILE));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(catalogue.readAll());
    const auto kind = [&xml](const char* id) {
        const QRegularExpression property(QStringLiteral("<type>([a-z]+)</type><id>%1</id>").arg(QLatin1String(id)));
        QStringList kinds;
        for (auto it = property.globalMatch(xml); it.hasNext();)
            kinds << it.next().captured(1);
        return kinds;
    };
    const auto only = [&kind](const char* id, const char* wanted) {
        const QStringList kinds = kind(id);
        return !kinds.isEmpty() && kinds.count(QLatin1String(wanted)) == kinds.size();
    };
    const bool kinds = only("filterFunction", "int") && only("filter", "enumerator")
                       && only("optimizeExposureTime", "enumerator");
    QCOMPARE(time.value(0).second.toDouble(), 2000.0);
    QVERIFY(kinds);
}

void TestSlashExamples::tamsaRequests_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("frame");
    QTest::newRow("unit 1") << QString::fromStdString(TamsaCommands::oWriteUnit(1).frame()) << "/010U17A.";
    QTest::newRow("unit 0") << QString::fromStdString(TamsaCommands::oWriteUnit(0).frame()) << "/010U07B.";
    QTest::newRow("25.0 for output 1") << QString::fromStdString(TamsaCommands::oWriteSwitchingPoint(1, 25.0).frame())
                                       << "/050S102507F.";
    QTest::newRow("-5.0 as the low point") << QString::fromStdString(TamsaCommands::oWriteSpanEnd(false, -5.0).frame())
                                           << "/050pb-05010.";
    QTest::newRow("5.0 as the low point: 0pb0050") << QString::fromStdString(TamsaCommands::oWriteSpanEnd(false, 5.0).frame())
                                                   << QString::fromStdString(AsciiFrame::oEncode("0pb0050"));
    QTest::newRow("0.5 as the low point: 0pb0005") << QString::fromStdString(TamsaCommands::oWriteSpanEnd(false, 0.5).frame())
                                                   << QString::fromStdString(AsciiFrame::oEncode("0pb0005"));
    QTest::newRow("emissivity 0.95") << QString::fromStdString(TamsaCommands::oWriteEmissivity(0.95).frame()) << "/030e09545.";
    QTest::newRow("laser mode 1") << QString::fromStdString(TamsaCommands::oWriteLaserMode(1).frame()) << "/020L0150.";
    QTest::newRow("115200 baud") << QString::fromStdString(TamsaCommands::oWriteBaudRate(4).frame()) << "/030?BR605.";
}

void TestSlashExamples::tamsaRequests()
{
    QFETCH(QString, built);
    QFETCH(QString, frame);
    QCOMPARE(built, frame);
}

void TestSlashExamples::tamsaAnswers()
{
    // The confirmations the writes take.
    QVERIFY(bMatches(TamsaCommands::oWriteUnit(1).pattern(), "/020MU134."));
    QVERIFY(bMatches(TamsaCommands::oWriteSwitchingPoint(1, 25.0).pattern(), "/020MS132."));
    QVERIFY(bMatches(TamsaCommands::oWriteSwitchingPoint(2, 25.0).pattern(), "/020MS231."));
    QVERIFY(bMatches(TamsaCommands::oWriteEmissivity(0.95).pattern(), "/040Me0950F."));
    QVERIFY(bMatches(TamsaCommands::oWriteLaserMode(1).pattern(), "/020L0150."));
    // "/020WU12E." read as it arrives: the character at position 6 is the unit 1.
    QCOMPARE(TamsaCommands::oUnit(AsciiAnswer::oFrom("/020WU12E.", TamsaCommands::oReadUnit().pattern())), std::optional<int>(1));
    // The status and output-state requests.
    QCOMPARE(QString::fromStdString(TamsaStatus::oStatusRequest().frame()), QStringLiteral("/020D0e0C."));
    QCOMPARE(QString::fromStdString(TamsaStatus::oOutputStateRequest().frame()), QStringLiteral("/010WD0D."));
}

void TestSlashExamples::fyrnAnswers()
{
    // A status payload of 0D, 03FF, 0200, 0100, 01 and 00: (1023, 512, 256), colour (255, 128, 64),
    // only the bit of output 1.
    const std::optional<FyrnCommands::Status> status = FyrnCommands::oDecodeStatus("0D03FF020001000100");
    QVERIFY(status.has_value());
    QCOMPARE(status->nRed, 1023);
    QCOMPARE(status->nGreen, 512);
    QCOMPARE(status->nBlue, 256);
    QCOMPARE(FyrnCommands::nColourComponent(status->nRed), 255);
    QCOMPARE(FyrnCommands::nColourComponent(status->nGreen), 128);
    QCOMPARE(FyrnCommands::nColourComponent(status->nBlue), 64);
    QCOMPARE(status->nOutputBits, 1);
    // The window widths 0W010203040500: 1, 2, 3, 4, 5.
    const auto widths = FyrnCommands::oDecodeWindowWidths("0W010203040500");
    QVERIFY(widths.has_value());
    QVERIFY((*widths == std::array<int, 5>{{1, 2, 3, 4, 5}}));
    // Out3Enabled on: 0B0206 to an older device, 0B0207 to a newer; Out2Enabled off: 0B010F.
    QCOMPARE(FyrnCommands::oOutputEnable(2, true, false).frame(), AsciiFrame::oEncode("0B0206"));
    QCOMPARE(FyrnCommands::oOutputEnable(2, true, true).frame(), AsciiFrame::oEncode("0B0207"));
    QCOMPARE(FyrnCommands::oOutputEnable(1, false, false).frame(), AsciiFrame::oEncode("0B010F"));
    QCOMPARE(FyrnCommands::oOutputEnable(1, false, true).frame(), AsciiFrame::oEncode("0B010F"));
    // TeachOut2NC sends 0T03, TeachOut3PostTeach 0N03, Out1WindowWidth 5 the payload 0f0005.
    const auto edit = [](const char* id, int value) {
        const auto found = FyrnCommands::oEdit(QString::fromLatin1(id));
        return found ? FyrnCommands::oEditRequest(*found, value, false).frame() : std::string();
    };
    QCOMPARE(edit("TeachOut2NC", 0), AsciiFrame::oEncode("0T03"));
    QCOMPARE(edit("TeachOut3PostTeach", 0), AsciiFrame::oEncode("0N03"));
    QCOMPARE(edit("Out1WindowWidth", 5), AsciiFrame::oEncode("0f0005"));
}
