// The family's status replies as the poll reads them: the digital value above the chart
// minimum, the output status number, the analogue value from its low and high points.
#include "KemoReads.h"
#include "KemoStatus.h"
#include "KemoWrites.h"

#include "plugins/framework/ascii/AsciiFrame.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestKemoStatus : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void digital_data();
    void digital();
    void leds_data();
    void leds();
    void analog_data();
    void analog();
    void reads_data();
    void reads();
    void writes_data();
    void writes();
    void laserConfirmed_data();
    void laserConfirmed();
};

namespace {

AsciiAnswer oAnswer(const AsciiRequest& request, const QString& text)
{
    return AsciiAnswer::oFrom(text.toStdString(), request.pattern());
}

} // namespace

void TestKemoStatus::requests_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("frame");
    QTest::newRow("value") << 0 << "/020D0e0C.";
    QTest::newRow("output state") << 1 << "/020WQ328.";
    QTest::newRow("analogue value") << 2 << "/020D0059.";
}

void TestKemoStatus::requests()
{
    QFETCH(int, which);
    QFETCH(QString, frame);
    const AsciiRequest request = which == 0   ? KemoStatus::oDigitalRequest()
                                 : which == 1 ? KemoStatus::oLedRequest()
                                              : KemoStatus::oAnalogRequest();
    QCOMPARE(QString::fromStdString(request.frame()), frame);
    // Character delay 2 ms, line delay 50 ms: 70 ms for the ten characters, raised to the
    // exchange's floor of 100 ms; with a line delay of 200 ms, 220 ms.
    QCOMPARE(request.dTimeoutMs(2, 50), 100.0);
    QCOMPARE(request.dTimeoutMs(2, 200), 220.0);
}

void TestKemoStatus::digital_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("chartMin");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<double>("value");
    QTest::newRow("hundredths") << "/050D012346A." << 10.0 << true << 22.34;
    QTest::newRow("h letters") << "/050Dhhhhh36." << 10.0 << true << 10.0;
    QTest::newRow("hex letters") << QString::fromStdString(AsciiFrame::oEncode("0D01A34")) << 0.0 << true << 0.0;
    QTest::newRow("wrong checksum") << "/050D012346B." << 10.0 << false << 0.0;
    QTest::newRow("cut short") << "/050D01234" << 10.0 << false << 0.0;
}

void TestKemoStatus::digital()
{
    QFETCH(QString, reply);
    QFETCH(double, chartMin);
    QFETCH(bool, sample);
    QFETCH(double, value);
    const std::optional<double> got = KemoStatus::oDigitalSample(oAnswer(KemoStatus::oDigitalRequest(), reply), chartMin);
    QCOMPARE(bool(got), sample);
    if (sample)
        QVERIFY(qAbs(*got - value) < 1e-9);
}

void TestKemoStatus::leds_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("status");
    QTest::newRow("25") << "/040WQ2502A." << 25;
    QTest::newRow("no digits") << "/040WQA105D." << 0;
    QTest::newRow("wrong checksum") << "/040WQ2502B." << 0;
}

void TestKemoStatus::leds()
{
    QFETCH(QString, reply);
    QFETCH(int, status);
    QCOMPARE(KemoStatus::nLedStatus(oAnswer(KemoStatus::oLedRequest(), reply)), status);
}

void TestKemoStatus::analog_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<double>("value");
    QTest::newRow("rising") << "0D00+012345mm" << 100.0 << 500.0 << true << 112.345;
    QTest::newRow("falling") << "0D00+012345mm" << 500.0 << 100.0 << true << 487.655;
    QTest::newRow("below the low point") << "0D00-001000mm" << 100.0 << 500.0 << true << 99.0;
    QTest::newRow("above the range") << "0D00+hhhhhhmm" << 100.0 << 500.0 << true << 1000.0;
    QTest::newRow("below the range") << "0D00+llllllmm" << 100.0 << 500.0 << true << 0.0;
    QTest::newRow("wrong checksum") << "" << 100.0 << 500.0 << false << 0.0;
}

void TestKemoStatus::analog()
{
    QFETCH(QString, payload);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, sample);
    QFETCH(double, value);
    QString reply = QString::fromStdString(AsciiFrame::oEncode(payload.toStdString()));
    if (payload.isEmpty()) {
        reply = QString::fromStdString(AsciiFrame::oEncode("0D00+012345mm"));
        reply[reply.size() - 2] = reply.at(reply.size() - 2) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    }
    const std::optional<double> got =
        KemoStatus::oAnalogSample(oAnswer(KemoStatus::oAnalogRequest(), reply), low, high, 0.0, 1000.0);
    QCOMPARE(bool(got), sample);
    if (sample)
        QVERIFY(qAbs(*got - value) < 1e-9);
}

void TestKemoStatus::reads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("reply");  // a payload, framed here
    QTest::addColumn<QString>("id");     // empty: the reply gives nothing
    QTest::addColumn<QVariant>("value");
    QTest::newRow("type") << "2type" << "/020WA239." << "0WA21" << "2type" << QVariant(1);
    QTest::newRow("delay") << "delay3" << "/020WZ323." << "0WZ3035" << "1delayOn" << QVariant(35);
    QTest::newRow("delay of no output") << "delay3" << "/020WZ323." << "0WZ0035" << "" << QVariant();
    QTest::newRow("operate outputs") << "operateOutputs" << "/020WO336." << "0WO2" << "operateOutputs" << QVariant(1);
    // The exposure time as the sensor counts it, a whole number.
    QTest::newRow("exposure") << "exposerTime" << "/020WM334." << "0WM02000" << "exposerTime" << QVariant(2000);
    QTest::newRow("switching type") << "1switchingType" << "/020WT12F." << "0WT16" << "@teach1" << QVariant(6);
    QTest::newRow("window width") << "1windowwidth" << QString::fromStdString(AsciiFrame::oEncode("0WC5")) << "0WC501999"
                                  << "1windowwidth" << QVariant(20.0);
    QTest::newRow("filter function") << "filterFunction" << "/020WF33F." << "0WF30002" << "filterFunction" << QVariant(2);
    QTest::newRow("low point") << "low" << QString::fromStdString(AsciiFrame::oEncode("0Wb3")) << "0Wb100000mm" << "@low"
                               << QVariant(100.0);
    QTest::newRow("operate sensor") << "operatesensor" << QString::fromStdString(AsciiFrame::oEncode("0Wrc")) << "0Wrc2"
                                    << "operatesensor" << QVariant(1);
    QTest::newRow("optimisation") << "optimizeExposureTime" << QString::fromStdString(AsciiFrame::oEncode("0WCm"))
                                  << "0WCmS" << "optimizeExposureTime" << QVariant(2);
    QTest::newRow("optimisation unknown") << "optimizeExposureTime" << QString::fromStdString(AsciiFrame::oEncode("0WCm"))
                                          << "0WCmX" << "" << QVariant();
}

void TestKemoStatus::reads()
{
    QFETCH(QString, name);
    QFETCH(QString, frame);
    QFETCH(QString, reply);
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    const KemoReads::Row row = KemoReads::oRow(name, 0.0);
    QCOMPARE(QString::fromStdString(row.oRequest.frame()), frame);
    const AsciiAnswer answer = oAnswer(row.oRequest, QString::fromStdString(AsciiFrame::oEncode(reply.toStdString())));
    QVERIFY(answer.bValid());
    const KemoReads::Values values = row.fApply(answer);
    if (id.isEmpty()) {
        QVERIFY(values.isEmpty());
        return;
    }
    QCOMPARE(values.first().first, id);
    QCOMPARE(values.first().second, value);
}

void TestKemoStatus::writes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("chartMin");
    QTest::addColumn<QString>("frame");  // empty: refused, nothing sent
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("hysteresis") << "1hysteresis" << QVariant(6) << 0.0 << "/060H10000656."
                                << QString::fromStdString(AsciiFrame::oEncode("0MH1"));
    QTest::newRow("point above the minimum") << "1switchingOn" << QVariant(10.01) << 10.0 << "/060S1000014A."
                                             << "/(.*).";
    QTest::newRow("point finer than the unit") << "1switchingOn" << QVariant(10.0125) << 10.0 << "" << "";
    QTest::newRow("point beyond five digits") << "1switchingOn" << QVariant(1000.0) << 0.0 << "" << "";
    QTest::newRow("window width") << "1windowwidth" << QVariant(0.0) << 0.0 << "/070S70000007C."
                                  << QString::fromStdString(AsciiFrame::oEncode("0MS7"));
    QTest::newRow("delay off") << "2delayOff" << QVariant(5) << 0.0 << QString::fromStdString(AsciiFrame::oEncode("0Z205"))
                               << QString::fromStdString(AsciiFrame::oEncode("0MZ205"));
    QTest::newRow("operate outputs") << "operateOutputs" << QVariant(1) << 0.0
                                     << QString::fromStdString(AsciiFrame::oEncode("0O02"))
                                     << QString::fromStdString(AsciiFrame::oEncode("0MO2"));
    QTest::newRow("low point") << "0v" << QVariant(12.5) << 0.0 << QString::fromStdString(AsciiFrame::oEncode("0pb01250"))
                               << QString::fromStdString(AsciiFrame::oEncode("0Mpb01250"));
    QTest::newRow("optimisation") << "optimizeExposureTime" << QVariant(1) << 0.0
                                  << QString::fromStdString(AsciiFrame::oEncode("0eCL")) << "/030MeCL3B\\.";
    QTest::newRow("third optimisation") << "optimizeExposureTime" << QVariant(2) << 0.0
                                        << QString::fromStdString(AsciiFrame::oEncode("0eCS")) << "/030MeCS24\\.";
    QTest::newRow("exposure time") << "exposerTime" << QVariant(2000) << 0.0
                                   << QString::fromStdString(AsciiFrame::oEncode("0cr02000"))
                                   << "/[0-9A-F]{2,2}0Mc0[0-9A-F]{6,6}\\.";
    QTest::newRow("exposure time beyond four digits") << "exposerTime" << QVariant(10000) << 0.0 << "" << "";
    QTest::newRow("filter function") << "filterFunction" << QVariant(3) << 0.0
                                     << QString::fromStdString(AsciiFrame::oEncode("0FS03"))
                                     << QString::fromStdString(AsciiFrame::oEncode("0MF03"));
    // The laser mode confirmed by a frame that names it: as the other writes are confirmed, or
    // by the request's echo.
    QTest::newRow("laser on") << "operateLaser" << QVariant(1) << 0.0 << "/020L0H29."
                              << "/(030ML0|020L0)H[0-9A-F]{2,2}\\.";
    QTest::newRow("window width beyond its register") << "1windowwidth" << QVariant(100.0) << 0.0 << "" << "";
    QTest::newRow("baud rate 9600") << "baudrate" << QVariant(0) << 0.0 << "/030?BR201."
                                    << "/[0-9A-F]{3,3}Ade[0-9]{1,1}[0-9A-Z]{2,2}\\.";
    QTest::newRow("baud rate 115200") << "baudrate" << QVariant(4) << 0.0
                                      << QString::fromStdString(AsciiFrame::oEncode("0?BR6"))
                                      << "/[0-9A-F]{3,3}Ade[0-9]{1,1}[0-9A-Z]{2,2}\\.";
}

void TestKemoStatus::writes()
{
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(double, chartMin);
    QFETCH(QString, frame);
    QFETCH(QString, confirmation);
    const KemoWrites::Write write = KemoWrites::oWrite(id, value, chartMin);
    QCOMPARE(QString::fromStdString(write.oRequest.frame()), frame);
    QCOMPARE(QString::fromStdString(write.oRequest.pattern()), confirmation);
    QCOMPARE(write.oProblem.isEmpty(), !frame.isEmpty());
    QVERIFY(!write.bNone());
}

// The laser mode's write is confirmed by a whole frame that names the mode written, in either
// form; any other reply leaves it unconfirmed.
void TestKemoStatus::laserConfirmed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reply");  // a payload, framed here
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("as the other writes") << 1 << "0ML0H" << true;
    QTest::newRow("the request's echo") << 1 << "0L0H" << true;
    QTest::newRow("off, as the other writes") << 0 << "0ML0L" << true;
    QTest::newRow("another mode named") << 1 << "0ML0L" << false;
    QTest::newRow("another mode echoed") << 1 << "0L0L" << false;
    QTest::newRow("without the output digit") << 1 << "0MLH" << false;
    QTest::newRow("a refusal") << 1 << "0E" << false;
}

void TestKemoStatus::laserConfirmed()
{
    QFETCH(int, mode);
    QFETCH(QString, reply);
    QFETCH(bool, confirmed);
    const KemoWrites::Write write = KemoWrites::oWrite(QStringLiteral("operateLaser"), mode, 0.0);
    const AsciiAnswer answer = oAnswer(write.oRequest, QString::fromStdString(AsciiFrame::oEncode(reply.toStdString())));
    QCOMPARE(answer.bMatched(), confirmed);
}

QTEST_GUILESS_MAIN(TestKemoStatus)
#include "tst_kemo_status.moc"
