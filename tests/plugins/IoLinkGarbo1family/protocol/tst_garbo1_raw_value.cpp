// The Garbo1 raw values of the tree's choices: pin functions, error/warning outputs per model
// group, the teach lock bit and the distance simulation, both ways.
#include "plugins/IoLinkGarbo1family/protocol/Garbo1RawValue.h"

#include <QtTest>

using CorvelSensorPlugin::Core::Garbo1RawValue;

class tst_garbo1_raw_value : public QObject
{
    Q_OBJECT
private slots:
    void choices_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("pin 1 crash") << "PinFunctionA1" << "350" << 6 << qint64(10);
        QTest::newRow("pin 1 plain") << "PinFunctionA1" << "350" << 2 << qint64(2);
        QTest::newRow("pin 2 crash") << "PinFunctionA2" << "350" << 7 << qint64(10);
        QTest::newRow("pin 3 teach") << "PinFunctionA3" << "350" << 0 << qint64(3);
        QTest::newRow("pin 3 sync") << "PinFunctionA3" << "350" << 1 << qint64(4);
        QTest::newRow("pin 3 off") << "PinFunctionA3" << "350" << 2 << qint64(5);
        QTest::newRow("pin 3 crash") << "PinFunctionA3" << "350" << 3 << qint64(10);
        QTest::newRow("warning low choices") << "ErrorWarning1" << "350" << 6 << qint64(6);
        QTest::newRow("warning 7") << "ErrorWarning1" << "600" << 7 << qint64(8);
        QTest::newRow("warning 11") << "ErrorWarning3" << "35A" << 11 << qint64(20);
        QTest::newRow("warning 14 group 1") << "ErrorWarning2" << "35A" << 14 << qint64(29);
        QTest::newRow("warning 14 group 2") << "ErrorWarning2" << "600" << 14 << qint64(30);
        QTest::newRow("warning 14 group 3") << "ErrorWarning2" << "350" << 14 << qint64(31);
        QTest::newRow("warning 12 group 1") << "ErrorWarning4" << "35B" << 12 << qint64(21);
        QTest::newRow("warning 12 group 2") << "ErrorWarning4" << "60A" << 12 << qint64(28);
        QTest::newRow("warning 15 group 1") << "ErrorWarning1" << "35A" << 15 << qint64(31);
        QTest::newRow("simulation on") << "SimulationDistanceValue" << "350" << 1 << qint64(500);
        QTest::newRow("other enumeration") << "Filter" << "350" << 2 << qint64(2);
    }
    void choices()
    {
        QFETCH(QString, id);
        QFETCH(QString, model);
        QFETCH(int, item);
        QFETCH(qint64, raw);
        QCOMPARE(Garbo1RawValue::nItemToDevice(id, item, model), raw);
        QCOMPARE(Garbo1RawValue::nItemFromDevice(id, raw, model), item);
    }

    void oneWayValues()
    {
        // Written only: choice 15 of group 3 and choices above 15 write 0; the simulation's off.
        QCOMPARE(Garbo1RawValue::nItemToDevice("ErrorWarning1", 15, "350"), qint64(0));
        QCOMPARE(Garbo1RawValue::nItemToDevice("ErrorWarning1", 16, "35A"), qint64(0));
        QCOMPARE(Garbo1RawValue::nItemToDevice("SimulationDistanceValue", 0, "350"), qint64(65536));
        // Read only: group 3 shows raw 30 as choice 14; off and unknown simulation values as off.
        QCOMPARE(Garbo1RawValue::nItemFromDevice("ErrorWarning1", 30, "350"), 14);
        QCOMPARE(Garbo1RawValue::nItemFromDevice("SimulationDistanceValue", 0, "350"), 0);
        QCOMPARE(Garbo1RawValue::nItemFromDevice("SimulationDistanceValue", 65536, "350"), 0);
    }

    void groups()
    {
        QCOMPARE(Garbo1RawValue::nModelGroup("35A"), 1);
        QCOMPARE(Garbo1RawValue::nModelGroup("60A"), 2);
        QCOMPARE(Garbo1RawValue::nModelGroup("350"), 3);
        QCOMPARE(Garbo1RawValue::oErrorWarningRemovals("35A"), (QList<int>{15}));
        QCOMPARE(Garbo1RawValue::oErrorWarningRemovals("600"), (QList<int>{12}));
        QCOMPARE(Garbo1RawValue::oErrorWarningRemovals("350"), (QList<int>{12, 14}));
        QVERIFY(Garbo1RawValue::bAnalogSubtraction("35B"));
        QVERIFY(!Garbo1RawValue::bAnalogSubtraction("35A"));
    }

    void teachLock()
    {
        // Bit 2 is the lock; the other low bits stay, higher bits are not written.
        QCOMPARE(Garbo1RawValue::nTeachLockWord(0x03, 1), qint64(0x07));
        QCOMPARE(Garbo1RawValue::nTeachLockWord(0xF7, 0), qint64(0x03));
        QCOMPARE(Garbo1RawValue::nTeachLockChoice(0x07), 1);
        QCOMPARE(Garbo1RawValue::nTeachLockChoice(0x0B), 0);
    }
};

QTEST_MAIN(tst_garbo1_raw_value)
#include "tst_garbo1_raw_value.moc"
