// The Pelda output rules on their own: the pin functions that exclude each other, the output
// rows that follow their bits, the switching point's mark (threshold or potentiometer) and the
// entries a pin function uses.
#include "plugins/IoLinkPeldafamily/protocol/PeldaOutputRules.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Rules = PeldaOutputRules;
using ReadOnly = PeldaOutputRules::Mark::ReadOnly;

Q_DECLARE_METATYPE(ReadOnly)

class TestPeldaOutputRules : public QObject
{
    Q_OBJECT

private slots:
    void pinFunctionsExcludeEachOther_data()
    {
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("outPin1");
        QTest::addColumn<int>("outPin2");
        QTest::addColumn<bool>("pin1Enabled");
        QTest::addColumn<bool>("pin2Enabled");
        QTest::newRow("both switching") << 0 << 0 << 0 << 0 << true << true;
        QTest::newRow("output 1 warning: output 2 off") << 3 << 2 << 3 << 0 << true << false;
        QTest::newRow("output 2 beyond 2: output 1 switching") << 1 << 3 << 0 << 3 << false << true;
        // The second rule sees output 2 already at 0.
        QTest::newRow("both at once") << 3 << 4 << 3 << 0 << true << false;
    }
    void pinFunctionsExcludeEachOther()
    {
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        Rules::Inputs in;
        in.nPin1 = pin1;
        in.nPin2 = pin2;
        const Rules::Outcome out = Rules::oApply(in);
        QTEST(out.nPin1, "outPin1");
        QTEST(out.nPin2, "outPin2");
        QTEST(out.oEnabled.value("PinFunctionA1"), "pin1Enabled");
        QTEST(out.oEnabled.value("PinFunctionA2"), "pin2Enabled");
    }

    // An output whose pin is no switching output shows no state; the simulation models' output 1
    // always does; the custom-fields models' output 2 row is blank.
    void liveOutputRows_data()
    {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<bool>("live1");
        QTest::addColumn<bool>("live2");
        QTest::addColumn<bool>("blank2");
        QTest::newRow("switching outputs") << false << false << 0 << 0 << true << true << false;
        QTest::newRow("teach inputs") << false << false << 1 << 1 << false << false << false;
        QTest::newRow("simulation output 1") << true << false << 2 << 0 << true << true << false;
        QTest::newRow("custom fields") << false << true << 0 << 0 << true << true << true;
    }
    void liveOutputRows()
    {
        Rules::Inputs in;
        QFETCH(bool, simulation);
        QFETCH(bool, custom);
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        in.bSimulationGroup = simulation;
        in.bCustomFields = custom;
        in.nPin1 = pin1;
        in.nPin2 = pin2;
        const Rules::Outcome out = Rules::oApply(in);
        QTEST(out.bOutput1Live, "live1");
        QTEST(out.bOutput2Live, "live2");
        QTEST(out.bBlankOutput2Row, "blank2");
    }

    // The mark shows the selected output's threshold while its pin switches; the potentiometer's
    // value, fixed, on custom-fields simulation models whose source it is.
    void switchingMark_data()
    {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<bool>("readMode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<ReadOnly>("readOnly");
        QTest::newRow("output 1") << false << false << 1 << 0 << 0 << false << true << 120.0 << ReadOnly::Keep;
        QTest::newRow("output 1, read mode") << false << false << 1 << 0 << 0 << true << true << 120.0 << ReadOnly::Yes;
        QTest::newRow("output 2") << false << false << 1 << 1 << 0 << false << true << 200.0 << ReadOnly::No;
        QTest::newRow("output 2 off") << false << false << 1 << 1 << 4 << false << false << 0.0 << ReadOnly::Keep;
        QTest::newRow("potentiometer") << true << true << 0 << 0 << 0 << false << true << 333.0 << ReadOnly::Yes;
        QTest::newRow("IO-Link source") << true << true << 1 << 0 << 0 << false << true << 120.0 << ReadOnly::No;
    }
    void switchingMark()
    {
        QFETCH(bool, simulation);
        QFETCH(bool, custom);
        QFETCH(int, source);
        QFETCH(int, output);
        QFETCH(int, pin2);
        QFETCH(bool, readMode);
        Rules::Inputs in;
        in.bSimulationGroup = simulation;
        in.bCustomFields = custom;
        in.nSource = source;
        in.nOutput = output;
        in.nPin2 = pin2;
        in.bReadMode = readMode;
        in.nThreshold1 = 120;
        in.nThreshold2 = 200;
        in.nPotentiometer = 333;
        const Rules::Outcome out = Rules::oApply(in);
        QTEST(out.oMark.bShown, "shown");
        if (out.oMark.bShown)
            QTEST(out.oMark.dValue, "value");
        QTEST(out.oMark.eReadOnly, "readOnly");
        if (custom)
            QCOMPARE(out.oEnabled.value("SwitchingThresholdA1"), source != 0);
    }

    // The entries each pin function of output 1 uses.
    void output1Entries_data()
    {
        QTest::addColumn<int>("pin1");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("switching") << 0 << QStringList{"SwitchingThresholdA1", "TEACHBUTTON1", "NONCA1", "Output1Settings"}
                                   << QStringList{"InputMode1"};
        QTest::newRow("teach input") << 1 << QStringList{"NONCA1", "OnDelay1"} << QStringList{"SwitchingThresholdA1", "TEACHBUTTON1"};
        QTest::newRow("warning") << 3 << QStringList{"InputMode1"} << QStringList{"SwitchingThresholdA1", "NONCA1"};
        QTest::newRow("off") << 4 << QStringList() << QStringList{"Output1Settings"};
    }
    void output1Entries()
    {
        QFETCH(int, pin1);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Rules::Inputs in;
        in.nPin1 = pin1;
        const Rules::Outcome out = Rules::oApply(in);
        for (const QString& id : shown)
            QVERIFY2(out.oVisible.value(id, false), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!out.oVisible.value(id, true), qPrintable(id));
    }

    // The simulation's entries while its mode is on; the test's entries usable while on.
    void simulationAndTest()
    {
        Rules::Inputs in;
        in.bSimulationGroup = true;
        in.bHasSimulationDistance = true;
        in.nSimulationMode = 1;
        in.nSimulationDistance = 1;
        in.nLastDistance = 287;
        Rules::Outcome out = Rules::oApply(in);
        QVERIFY(out.oVisible.value("SimulationContamination"));
        QVERIFY(out.oVisible.value("SimulationMeasurementValue"));
        QCOMPARE(out.nMeasurement, 287);
        in.nSimulationMode = 0;
        out = Rules::oApply(in);
        QVERIFY(!out.oVisible.value("SimulationContamination", true));
        QVERIFY(!out.oVisible.value("SimulationMeasurementValue", true));
        QCOMPARE(out.nMeasurement, -1);

        Rules::Inputs others;
        out = Rules::oApply(others);
        QVERIFY(!out.oEnabled.value("TestA1", true));
        QVERIFY(!out.oEnabled.value("TestE2ReadOnly", true));
        others.nTestMode = 1;
        out = Rules::oApply(others);
        QVERIFY(out.oEnabled.value("TestA1"));
        QVERIFY(!out.oEnabled.value("TestE2ReadOnly", true));
    }
};

QTEST_MAIN(TestPeldaOutputRules)
#include "tst_pelda_output_rules.moc"
