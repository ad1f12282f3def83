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
    void replies_data();
    void replies();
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
    QTest::newRow("pin function analogue") << QString::fromStdString(TamsaCommands::oWritePinFunction(1).frame())
                                           << QString::fromStdString(AsciiFrame::oEncode("0T01"));
    QTest::newRow("output drive") << QString::fromStdString(TamsaCommands::oWriteOperateOutputs(2, 1).frame())
                                  << QString::fromStdString(AsciiFrame::oEncode("0O21"));
    QTest::newRow("analogue kind") << QString::fromStdString(TamsaCommands::oWriteAnalogOutput(1).frame())
                                   << QString::fromStdString(AsciiFrame::oEncode("0Q01"));
    QTest::newRow("span start -5") << QString::fromStdString(TamsaCommands::oWriteSpanEnd(false, -5.0).frame())
                                   << "/050pb-05010.";
    QTest::newRow("span end 0.5") << QString::fromStdString(TamsaCommands::oWriteSpanEnd(true, 0.5).frame())
                                  << QString::fromStdString(AsciiFrame::oEncode("0pe0005"));
    QTest::newRow("emissivity 0.95") << QString::fromStdString(TamsaCommands::oWriteEmissivity(0.95).frame())
                                     << "/030e09545.";
    QTest::newRow("emissivity 1") << QString::fromStdString(TamsaCommands::oWriteEmissivity(1.0).frame())
                                  << QString::fromStdString(AsciiFrame::oEncode("0e100"));
    QTest::newRow("time") << QString::fromStdString(TamsaCommands::oWriteTime(2).frame())
                          << QString::fromStdString(AsciiFrame::oEncode("0F2"));
    QTest::newRow("laser on") << QString::fromStdString(TamsaCommands::oWriteLaserMode(1).frame()) << "/020L0150.";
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

// What the replies of the reads set: the payload of a checked reply (or one written in full, with
// a wrong checksum) read by the matching request.
void TestTamsaStatus::replies_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");
    QTest::newRow("pin function") << "pin" << "0WT01" << true << 1.0;
    QTest::newRow("pin function, reply ends early") << "pin" << "0WT0" << false << 0.0;
    QTest::newRow("pin function, wrong checksum") << "pin" << "/030WT0100." << false << 0.0;
    QTest::newRow("output drive") << "drive" << "0WO21" << true << 1.0;
    QTest::newRow("analogue kind") << "kind" << "0WQ1" << true << 1.0;
    QTest::newRow("span start below zero") << "low" << "0Wb-250" << true << -25.0;
    QTest::newRow("span end beyond 662") << "high" << "0We7000" << true << 662.0;
    QTest::newRow("span end no number") << "high" << "0We1A00" << true << 0.0;
    QTest::newRow("emissivity") << "emissivity" << "0Wm095" << true << 0.95;
    QTest::newRow("time") << "time" << "0WF3" << true << 3.0;
    QTest::newRow("laser") << "laser" << "0WL1" << true << 1.0;
}

void TestTamsaStatus::replies()
{
    QFETCH(QString, read);
    QFETCH(QString, reply);
    QFETCH(bool, taken);
    QFETCH(double, value);
    const std::string text = reply.startsWith(QLatin1Char('/')) ? reply.toStdString()
                                                                  : AsciiFrame::oEncode(reply.toStdString());
    const auto answer = [&text](const AsciiRequest& request) { return AsciiAnswer::oFrom(text, request.pattern()); };
    std::optional<double> got;
    const auto take = [&got](auto decoded) {
        if (decoded)
            got = double(*decoded);
    };
    if (read == QLatin1String("pin"))
        take(TamsaCommands::oPinFunction(answer(TamsaCommands::oReadPinFunction())));
    else if (read == QLatin1String("drive"))
        take(TamsaCommands::oOperateOutputs(answer(TamsaCommands::oReadOperateOutputs(2))));
    else if (read == QLatin1String("kind"))
        take(TamsaCommands::oAnalogOutput(answer(TamsaCommands::oReadAnalogOutput())));
    else if (read == QLatin1String("low") || read == QLatin1String("high"))
        take(TamsaCommands::oSpanEnd(answer(TamsaCommands::oReadSpanEnd(read == QLatin1String("high")))));
    else if (read == QLatin1String("emissivity"))
        take(TamsaCommands::oEmissivity(answer(TamsaCommands::oReadEmissivity())));
    else if (read == QLatin1String("time"))
        take(TamsaCommands::oTime(answer(TamsaCommands::oReadTime())));
    else
        take(TamsaCommands::oLaserMode(answer(TamsaCommands::oReadLaserMode())));
    QCOMPARE(got.has_value(), taken);
    if (taken)
        QVERIFY2(qAbs(*got - value) < 1e-9, qPrintable(QString::number(*got)));
}

QTEST_GUILESS_MAIN(TestTamsaStatus)
#include "tst_tamsa_status.moc"
