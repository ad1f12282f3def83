// The temperature sensors' status poll: the requests on the wire, the temperature and the output
// bits of the replies, the LED rule.
#include "TamsaStatus.h"

#include "plugins/framework/ascii/AsciiFrame.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestTamsaStatus : public QObject
{
    Q_OBJECT
private slots:
    void requests();
    void temperature_data();
    void temperature();
    void outputState_data();
    void outputState();
    void leds_data();
    void leds();
};

void TestTamsaStatus::requests()
{
    QCOMPARE(QString::fromStdString(TamsaStatus::oStatusRequest().frame()), QStringLiteral("/020D0e0C."));
    QCOMPARE(QString::fromStdString(TamsaStatus::oOutputStateRequest().frame()), QStringLiteral("/010WD0D."));
    QCOMPARE(TamsaStatus::nOutputStateEvery, 5);
}

void TestTamsaStatus::temperature_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<double>("value");
    QTest::newRow("measured") << "/090D0253:02456F." << true << true << 25.3;
    QTest::newRow("the other") << "/090D0253:02456F." << false << true << 24.5;
    QTest::newRow("freezing") << "/090D0000:0000xx." << true << true << 0.0;
    QTest::newRow("letters") << "/090D0ABC:0000xx." << true << false << 0.0;
    QTest::newRow("wrong checksum") << "/090D0253:024500." << true << false << 0.0;
    QTest::newRow("no reply") << "" << true << false << 0.0;
}

void TestTamsaStatus::temperature()
{
    QFETCH(QString, reply);
    QFETCH(bool, measured);
    QFETCH(bool, sample);
    QFETCH(double, value);
    const AsciiRequest request = TamsaStatus::oStatusRequest();
    std::string text = reply.toStdString();
    // A reply written with "xx" gets its checksum.
    if (reply.endsWith(QLatin1String("xx.")))
        text = AsciiFrame::oEncode(reply.mid(3, reply.size() - 6).toStdString());
    const std::optional<double> temperature =
        TamsaStatus::oTemperature(AsciiAnswer::oFrom(text, request.pattern()), measured);
    QCOMPARE(temperature.has_value(), sample);
    if (sample)
        QCOMPARE(*temperature, value);
}

void TestTamsaStatus::outputState_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("bits");
    QTest::newRow("output 1") << "/030WD010E." << 1;
    QTest::newRow("both") << QString::fromStdString(AsciiFrame::oEncode("0WD03")) << 3;
    QTest::newRow("wrong checksum") << "/030WD0100." << 0;
}

void TestTamsaStatus::outputState()
{
    QFETCH(QString, reply);
    const AsciiRequest request = TamsaStatus::oOutputStateRequest();
    QTEST(TamsaStatus::nOutputState(AsciiAnswer::oFrom(reply.toStdString(), request.pattern())), "bits");
}

void TestTamsaStatus::leds_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("type1");
    QTest::addColumn<int>("type2");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("led1");
    QTest::addColumn<bool>("led2");
    QTest::newRow("output 1 set, output 2 inverted") << true << 0 << 1 << 1 << true << true;
    QTest::newRow("both set, plain types") << true << 0 << 0 << 3 << true << true;
    QTest::newRow("both set, both inverted") << true << 1 << 1 << 3 << false << false;
    QTest::newRow("output 2 set") << true << 0 << 0 << 2 << false << true;
    QTest::newRow("not connected") << false << 1 << 1 << 0 << false << false;
}

void TestTamsaStatus::leds()
{
    QFETCH(bool, connected);
    QFETCH(int, type1);
    QFETCH(int, type2);
    QFETCH(int, bits);
    const TamsaStatus::Leds leds = TamsaStatus::oLeds(connected, type1, type2, bits);
    QTEST(leds.bOutput1, "led1");
    QTEST(leds.bOutput2, "led2");
}

QTEST_GUILESS_MAIN(TestTamsaStatus)
#include "tst_tamsa_status.moc"
