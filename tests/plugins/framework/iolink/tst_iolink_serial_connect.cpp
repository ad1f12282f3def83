// The serial master's connect as the chart families take it: checks, rate, identifications and
// the identification texts with their pauses.
#include "plugins/framework/iolink/IoLinkSerialConnect.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestIoLinkSerialConnect : public QObject
{
    Q_OBJECT

private slots:
    void connectSteps_data()
    {
        QTest::addColumn<int>("textPause");
        QTest::addColumn<int>("hardwarePause");
        QTest::newRow("180 / 200") << 180 << 200;
        QTest::newRow("90 / 200") << 90 << 200;
    }
    void connectSteps()
    {
        QFETCH(int, textPause);
        QFETCH(int, hardwarePause);
        const IoLinkChartWindow::Policy::Connect connect = IoLinkSerialConnect::oConnect(textPause, hardwarePause);
        QCOMPARE(connect.oCheck.nAttempts, 5);
        QCOMPARE(connect.oCheck.nDefaultBaudRate, 2);
        QCOMPARE(connect.oCheck.dTimeoutMs, 1000.0);
        QCOMPARE(connect.nIdentifyAttempts, 10);
        const QList<QPair<QString, int>> texts{{"FirmwareRevisionReadOnly", textPause},
                                               {"SensorNumberReadOnly", textPause},
                                               {"SerialNumberReadOnly", textPause},
                                               {"HardwareRevisionReadOnly", hardwarePause}};
        QCOMPARE(connect.oIdentification, texts);
        // The rest as every connect has it unless the family says otherwise.
        QVERIFY(connect.bOffersPcToSensor);
        QVERIFY(connect.bIdentificationAfterRead);
        QVERIFY(!connect.bRereadFailedIdentification);
    }
};

QTEST_APPLESS_MAIN(TestIoLinkSerialConnect)
#include "tst_iolink_serial_connect.moc"
