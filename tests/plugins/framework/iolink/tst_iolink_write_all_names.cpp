// The entries a write of the whole tree leaves out by their ids.
#include "plugins/framework/iolink/IoLinkWriteAllNames.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkWriteAllNames;

class TestIoLinkWriteAllNames : public QObject
{
    Q_OBJECT

private slots:
    void leftOut_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("device's own value") << "TestE2ReadOnly" << true;
        QTest::newRow("input function") << "InputMode2" << true;
        QTest::newRow("teach button") << "TEACHBUTTON1" << true;
        QTest::newRow("threshold") << "SwitchingThresholdA1" << false;
        // The laser power's "readOnly" is written as the device keeps it: case counts.
        QTest::newRow("lower-case read-only") << "LaserPowerreadOnly" << false;
        QTest::newRow("pin function") << "PinFunctionA1" << false;
    }
    void leftOut()
    {
        QFETCH(QString, id);
        QTEST(IoLinkWriteAllNames::bLeftOut(id), "leftOut");
    }
};

QTEST_MAIN(TestIoLinkWriteAllNames)
#include "tst_iolink_write_all_names.moc"
