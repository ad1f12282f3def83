// The Josta tree's rules as a table: what the pin functions, the light intensity, the test mode
// and the simulation switches show; the channel groups of each colour space; the simulation
// limit; the test values a test-mode write puts back; which ids carry a channel digit.
#include "plugins/IoLinkJostafamily/JostaRules.h"

#include <QHash>
#include <QtTest>

using CorvelSensorPlugin::Core::JostaRules;

using Values = QHash<QString, int>;
Q_DECLARE_METATYPE(Values)

class tst_josta_rules : public QObject
{
    Q_OBJECT

private slots:
    void visibility_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("defaults") << Values{}
                                  << QStringList{"Output1Settings", "Output2Settings", "Output3Settings", "InputMode3"}
                                  << QStringList{"MasterEmittingPowerNewCustm", "SCCTest", "TestA1", "TestA8",
                                                 "SimulationPowerFault", "SimulationMeasurementValueR"};
        QTest::newRow("pin 2 a teach input") << Values{{"PinFunctionA2", 3}} << QStringList{"Output1Settings"}
                                             << QStringList{"Output2Settings"};
        QTest::newRow("pin 2 an output") << Values{{"PinFunctionA2", 2}} << QStringList{"Output2Settings"}
                                         << QStringList{};
        QTest::newRow("pin 4 item 1") << Values{{"PinFunctionA3", 1}} << QStringList{"Output2Settings"}
                                      << QStringList{"Output3Settings", "InputMode3"};
        QTest::newRow("custom light") << Values{{"SelectedLightIntensity", 3}}
                                      << QStringList{"MasterEmittingPowerNewCustm"} << QStringList{};
        QTest::newRow("test mode") << Values{{"TestMode", 1}}
                                   << QStringList{"SimulationDistanceValueRED", "SimulationDistanceValueGREEN",
                                                  "SimulationDistanceValueBLUE", "SCCTest", "TestA1", "SignalTest",
                                                  "SimulationContamination", "SimulationFatalError",
                                                  "SimulationTemperatureError", "SimulationTemperatureWarningHigh",
                                                  "SimulationTemperatureWarningLow", "SimulationUndervoltage",
                                                  "SimulationShortCircuit", "SimulationPowerFault"}
                                   << QStringList{"SimulationMeasurementValueR", "SimulationMeasurementValueG"};
        QTest::newRow("green simulated") << Values{{"TestMode", 1}, {"SimulationDistanceValueGREEN", 1}}
                                         << QStringList{"SimulationMeasurementValueG"}
                                         << QStringList{"SimulationMeasurementValueR", "SimulationMeasurementValueB"};
    }
    void visibility()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        const JostaRules::Visibility visibility = JostaRules::oVisibility([&](const QString& id) { return values.value(id); });
        QHash<QString, bool> table;
        for (const auto& entry : visibility) {
            QVERIFY2(!table.contains(entry.first), qPrintable(entry.first));
            table.insert(entry.first, entry.second);
        }
        for (const QString& id : shown)
            QVERIFY2(table.value(id, false), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(table.contains(id) && !table.value(id), qPrintable(id));
    }

    void channelsAndLimits()
    {
        QCOMPARE(JostaRules::oChannelGroups(0).first(), QStringLiteral("RGBSCC1"));
        QCOMPARE(JostaRules::oChannelGroups(1).last(), QStringLiteral("HSLSCC8"));
        QCOMPARE(JostaRules::oChannelGroups(0).size(), 8);
        QCOMPARE(JostaRules::nSimulationTop(0), 1023);
        QCOMPARE(JostaRules::nSimulationTop(1), 360);
        QCOMPARE(JostaRules::oSimulationValues(),
                 (QStringList{"SimulationMeasurementValueR", "SimulationMeasurementValueG", "SimulationMeasurementValueB"}));
    }

    void testValueReset()
    {
        QHash<QString, int> reset;
        for (const auto& entry : JostaRules::oTestValueReset())
            reset.insert(entry.first, entry.second);
        QCOMPARE(reset.size(), 3 + 8 + 8);
        QCOMPARE(reset.value("SimulationDistanceValueBLUE", -1), 0);
        QCOMPARE(reset.value("TestA8", -1), 2);
        QCOMPARE(reset.value("SimulationPowerFault", -1), 2);
    }

    void channelDigits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("rgbWindow");
        QTest::addColumn<bool>("visibility");
        QTest::newRow("low blue 4") << "RGBWindowSizeLowBlue4" << 4 << true << false;
        QTest::newRow("hue 8") << "HSLColorHue8" << 8 << false << false;
        QTest::newRow("hsl window") << "HSLWindowSizeHighLight2" << 2 << false << false;
        QTest::newRow("test output") << "TestA3" << 0 << false << false;
        QTest::newRow("pin 2") << "PinFunctionA2" << 0 << false << true;
        QTest::newRow("switch") << "SimulationDistanceValueRED" << 0 << false << true;
        QTest::newRow("test mode") << "TestMode" << 0 << false << true;
        QTest::newRow("colour space") << "SensorOperatingMode" << 0 << false << false;
    }
    void channelDigits()
    {
        QFETCH(QString, id);
        QFETCH(int, channel);
        QFETCH(bool, rgbWindow);
        QFETCH(bool, visibility);
        QCOMPARE(JostaRules::nChannelOf(id), channel);
        QCOMPARE(JostaRules::bRgbWindowSize(id), rgbWindow);
        QCOMPARE(JostaRules::bChangesVisibility(id), visibility);
    }
};

QTEST_MAIN(tst_josta_rules)
#include "tst_josta_rules.moc"
