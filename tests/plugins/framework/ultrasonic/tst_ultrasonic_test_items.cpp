// The test and simulation entries of the ultrasonic windows: which show in which state.
#include "plugins/framework/ultrasonic/UltrasonicTestItems.h"

#include <QtTest>

using CorvelSensorPlugin::Core::UltrasonicTestItems;

class TestUltrasonicTestItems : public QObject
{
    Q_OBJECT

private slots:
    void visibility_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("shown");
        QTest::newRow("test output off") << false << true << true << true << "TestA1" << false;
        QTest::newRow("test output on") << true << false << false << false << "TestA2" << true;
        QTest::newRow("warning simulation") << true << false << false << false << "SimulationWarning" << true;
        QTest::newRow("contamination range") << true << false << false << false << "SimulatioContaminationRange" << true;
        QTest::newRow("analog voltage without analog output") << true << false << true << true << "SimulaionAnalogVoltage" << false;
        QTest::newRow("analog current with analog output") << true << true << false << false << "SimulaionAnalogCurrent" << true;
        QTest::newRow("analog output off in normal mode") << false << true << true << true << "SimulationAnalogOutput" << false;
        QTest::newRow("acceleration without the sensor") << true << true << false << true << "SimulationAccelerationSensor" << false;
        QTest::newRow("acceleration with the sensor") << true << false << true << false << "SimulationAccelerationSensor" << true;
        QTest::newRow("distance simulation switch") << true << false << false << false << "SimulationDistanceValue" << true;
        QTest::newRow("simulated distance while off") << true << true << true << false << "SimulationMeasurementValue" << false;
        QTest::newRow("simulated distance while on") << true << false << false << true << "SimulationMeasurementValue" << true;
        QTest::newRow("simulated distance in normal mode") << false << false << false << true << "SimulationMeasurementValue" << false;
    }
    void visibility()
    {
        QFETCH(bool, test);
        QFETCH(bool, analog);
        QFETCH(bool, acceleration);
        QFETCH(bool, simulation);
        QFETCH(QString, id);
        QFETCH(bool, shown);
        UltrasonicTestItems::State state;
        state.bTestMode = test;
        state.bAnalogOutput = analog;
        state.bAccelerationSensor = acceleration;
        state.bDistanceSimulation = simulation;
        const QList<QPair<QString, bool>> visibility = UltrasonicTestItems::oVisibility(state);
        int found = 0;
        for (const auto& entry : visibility) {
            if (entry.first == id) {
                ++found;
                QCOMPARE(entry.second, shown);
            }
        }
        QCOMPARE(found, 1);
    }
    void everyEntryOnce()
    {
        const QList<QPair<QString, bool>> visibility = UltrasonicTestItems::oVisibility({});
        QSet<QString> ids;
        for (const auto& entry : visibility) {
            QVERIFY(!entry.second);
            ids.insert(entry.first);
        }
        QCOMPARE(ids.size(), visibility.size());
        QCOMPARE(ids.size(), 18);
    }
};

QTEST_MAIN(TestUltrasonicTestItems)
#include "tst_ultrasonic_test_items.moc"
