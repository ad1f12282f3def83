// The temperature sensors' status poll: the requests on the wire, the temperature and the output
// bits of the replies, the LED rule.
#include "TamsaCommands.h"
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
    void tenths_data();
    void tenths();
    void conversion_data();
    void conversion();
    void commands_data();
    void commands();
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

// Temperatures on the line: tenths of a degree Celsius in four characters.
void TestTamsaStatus::tenths_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QString>("text");
    QTest::newRow("25") << 25.0 << "0250";
    QTest::newRow("5") << 5.0 << "0050";
    QTest::newRow("half a degree") << 0.5 << "0005";
    QTest::newRow("350") << 350.0 << "3500";
    QTest::newRow("662") << 662.0 << "6620";
    QTest::newRow("rounded to a tenth") << 24.96 << "0250";
    QTest::newRow("-5") << -5.0 << "-050";
    QTest::newRow("-0.5") << -0.5 << "-005";
    QTest::newRow("-25") << -25.0 << "-250";
}

void TestTamsaStatus::tenths()
{
    QFETCH(double, celsius);
    QTEST(QString::fromStdString(TamsaCommands::oTenthsText(celsius)), "text");
}

void TestTamsaStatus::conversion_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("fahrenheit");
    QTest::newRow("25") << 25.0 << 77.0;
    QTest::newRow("freezing") << 0.0 << 32.0;
    QTest::newRow("-25") << -25.0 << -13.0;
    QTest::newRow("350") << 350.0 << 662.0;
    QTest::newRow("rounded") << 21.3 << 70.3;
}

void TestTamsaStatus::conversion()
{
    QFETCH(double, celsius);
    QFETCH(double, fahrenheit);
    QCOMPARE(TamsaCommands::dToFahrenheit(celsius), fahrenheit);
    QCOMPARE(TamsaCommands::dToCelsius(fahrenheit), celsius);
}

// The frames on the wire and the limits of each unit.
void TestTamsaStatus::commands_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unit to °F") << QString::fromStdString(TamsaCommands::oWriteUnit(1).frame()) << "/010U17A.";
    QTest::newRow("unit to °C") << QString::fromStdString(TamsaCommands::oWriteUnit(0).frame()) << "/010U07B.";
    QTest::newRow("switching point 25") << QString::fromStdString(TamsaCommands::oWriteSwitchingPoint(1, 25.0).frame())
                                        << "/050S102507F.";
    QTest::newRow("read switching point 2") << QString::fromStdString(TamsaCommands::oReadSwitchingPoint(2).frame())
                                            << QString::fromStdString(AsciiFrame::oEncode("0WC2"));
    QTest::newRow("output type") << QString::fromStdString(TamsaCommands::oWriteOutputType(2, 1).frame())
                                 << QString::fromStdString(AsciiFrame::oEncode("0A21"));
    QTest::newRow("limits in °C") << QStringLiteral("%1 %2").arg(TamsaCommands::oLimits(0).dLow).arg(TamsaCommands::oLimits(0).dHigh)
                                  << "-25 350";
    QTest::newRow("limits in °F") << QStringLiteral("%1 %2").arg(TamsaCommands::oLimits(1).dLow).arg(TamsaCommands::oLimits(1).dHigh)
                                  << "-13 662";
}

void TestTamsaStatus::commands()
{
    QFETCH(QString, frame);
    QTEST(frame, "expected");
}

QTEST_GUILESS_MAIN(TestTamsaStatus)
#include "tst_tamsa_status.moc"
