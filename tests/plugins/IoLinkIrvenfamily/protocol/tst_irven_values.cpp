// The Irven sensor's wire values of its choices, buttons and words, both ways, and its models:
// outputs, built-in ranges and the model code of an identification text.
#include "plugins/IoLinkIrvenfamily/protocol/IrvenModels.h"
#include "plugins/IoLinkIrvenfamily/protocol/IrvenValues.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IrvenModels;
using CorvelSensorPlugin::Core::IrvenValues;

class tst_irven_values : public QObject
{
    Q_OBJECT

private slots:
    void toWire_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<qint64>("wire");
        QTest::newRow("teach window mode") << "TeachInMode1" << 2 << qint64(3);
        QTest::newRow("teach switching point") << "TeachInMode2" << 1 << qint64(1);
        QTest::newRow("error source 0") << "ErrorWarning1" << 0 << qint64(0);
        QTest::newRow("error source 1") << "ErrorWarning2" << 1 << qint64(4);
        QTest::newRow("error source 5") << "ErrorWarning2" << 5 << qint64(17);
        QTest::newRow("error source 8") << "ErrorWarning4" << 8 << qint64(31);
        QTest::newRow("error source beyond") << "ErrorWarning3" << 9 << qint64(0);
        QTest::newRow("pin 1 off") << "PinFunctionA1" << 4 << qint64(5);
        QTest::newRow("pin 1 pnp") << "PinFunctionA1" << 0 << qint64(0);
        QTest::newRow("pin 2 input") << "PinFunctionA2" << 3 << qint64(5);
        QTest::newRow("pin 2 off") << "PinFunctionA2" << 4 << qint64(6);
        QTest::newRow("pin 3 teach") << "PinFunctionA3" << 0 << qint64(4);
        QTest::newRow("pin 3 sync") << "PinFunctionA3" << 1 << qint64(5);
        QTest::newRow("mode 1") << "OperatingMode" << 1 << qint64(1);
        QTest::newRow("mode 2") << "OperatingMode" << 2 << qint64(3);
        QTest::newRow("multiplex devices") << "OperatingMode" << 4 << qint64(5);
        QTest::newRow("multiplex address") << "OperatingMode" << 5 << qint64(6);
        QTest::newRow("simulated no data") << "SimulationDistanceValue" << 0 << qint64(10001);
        QTest::newRow("simulated too close") << "SimulationDistanceValue" << 2 << qint64(65536);
        QTest::newRow("simulated value") << "SimulationDistanceValue" << 3 << qint64(500);
        QTest::newRow("analog simulation off") << "SimulationAnalog" << 0 << qint64(1001);
        QTest::newRow("analog simulation on") << "SimulationAnalog" << 1 << qint64(0);
        QTest::newRow("analog simulation other") << "SimulationAnalog" << 2 << qint64(0);
    }
    void toWire()
    {
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(qint64, wire);
        qint64 written = -1;
        QVERIFY(IrvenValues::bToWire(id, item, &written));
        QCOMPARE(written, wire);
    }

    void toTree_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("wire");
        QTest::addColumn<int>("item");
        QTest::newRow("teach above 2") << "TeachInMode1" << qint64(3) << 2;
        QTest::newRow("teach 1") << "TeachInMode2" << qint64(1) << 1;
        QTest::newRow("error 4") << "ErrorWarning1" << qint64(4) << 1;
        QTest::newRow("error 17") << "ErrorWarning2" << qint64(17) << 5;
        QTest::newRow("error 31") << "ErrorWarning2" << qint64(31) << 8;
        QTest::newRow("error 30 and up") << "ErrorWarning3" << qint64(40) << 8;
        QTest::newRow("error unknown") << "ErrorWarning4" << qint64(2) << 2;
        QTest::newRow("pin 1") << "PinFunctionA1" << qint64(5) << 4;
        QTest::newRow("pin 2 input") << "PinFunctionA2" << qint64(5) << 3;
        QTest::newRow("pin 2 off") << "PinFunctionA2" << qint64(6) << 4;
        QTest::newRow("pin 3") << "PinFunctionA3" << qint64(5) << 1;
        QTest::newRow("mode 6") << "OperatingMode" << qint64(6) << 5;
        QTest::newRow("mode 3") << "OperatingMode" << qint64(3) << 2;
        QTest::newRow("mode 0") << "OperatingMode" << qint64(0) << 0;
        QTest::newRow("simulated 10002") << "SimulationDistanceValue" << qint64(10002) << 1;
        QTest::newRow("simulated 65536") << "SimulationDistanceValue" << qint64(65536) << 2;
        QTest::newRow("simulated distance") << "SimulationDistanceValue" << qint64(1234) << 3;
        QTest::newRow("analog 1001") << "SimulationAnalog" << qint64(1001) << 0;
        QTest::newRow("analog other") << "SimulationAnalog" << qint64(7) << 1;
    }
    void toTree()
    {
        QFETCH(QString, id);
        QFETCH(qint64, wire);
        QFETCH(int, item);
        int read = -1;
        QVERIFY(IrvenValues::bToTree(id, wire, &read));
        QCOMPARE(read, item);
    }

    // Choices without a table are written and read as they are.
    void plainChoices()
    {
        qint64 wire = 0;
        int item = 0;
        QVERIFY(!IrvenValues::bToWire(QStringLiteral("SonicCone"), 2, &wire));
        QVERIFY(!IrvenValues::bToTree(QStringLiteral("MesurementUnit"), 3, &item));
    }

    void buttonsAndWords()
    {
        QCOMPARE(IrvenValues::nButtonValue(QStringLiteral("TEACHBUTTON1")), 1);
        QCOMPARE(IrvenValues::nButtonValue(QStringLiteral("TEACHBUTTON22")), 3);
        QCOMPARE(IrvenValues::nButtonValue(QStringLiteral("TEACHBUTTON13")), 2);
        QCOMPARE(IrvenValues::nButtonValue(QStringLiteral("ANALOGTEACHBUTTON1")), 1);
        QCOMPARE(IrvenValues::nButtonValue(QStringLiteral("ANALOGTEACHBUTTON2")), 2);
        QCOMPARE(IrvenValues::nButtonValue(QStringLiteral("DEVICEBUTTON")), 0);
        // The keylock is bit 2; the low four bits stay, the others go.
        QCOMPARE(IrvenValues::nParameterizationWord(0x03, true), 0x07);
        QCOMPARE(IrvenValues::nParameterizationWord(0xF7, false), 0x03);
        QVERIFY(IrvenValues::bKeylock(0x04));
        QVERIFY(!IrvenValues::bKeylock(0x0B));
        QCOMPARE(IrvenValues::nSigned(60), 60);
        QCOMPARE(IrvenValues::nSigned(226), -30);
    }

    void models_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("maxRange");  // built in; 0: none
        QTest::newRow("volts") << "IRN-35U" << "35U" << int(IrvenModels::Output::Voltage) << 1200;
        QTest::newRow("milliamperes") << "IRN-12I" << "12I" << int(IrvenModels::Output::Current) << 600;
        QTest::newRow("two outputs") << "IRN-12P" << "12P" << int(IrvenModels::Output::TwoOutputs) << 600;
        QTest::newRow("special code") << "IRN-35I/K00" << "35I" << int(IrvenModels::Output::Current) << 1200;
        QTest::newRow("unknown") << "IRN-77Q" << "77Q" << int(IrvenModels::Output::Other) << 0;
        QTest::newRow("too short") << "IRN" << "" << int(IrvenModels::Output::Other) << 0;
    }
    void models()
    {
        QFETCH(QString, identity);
        QFETCH(QString, code);
        QFETCH(int, output);
        QFETCH(int, maxRange);
        QCOMPARE(IrvenModels::oModelCode(identity), code);
        QCOMPARE(int(IrvenModels::eOutput(code)), output);
        IrvenModels::Ranges ranges;
        QCOMPARE(IrvenModels::bBuiltIn(code, &ranges), maxRange > 0);
        if (maxRange > 0)
            QCOMPARE(ranges.nMaxRange, maxRange);
    }
};

QTEST_MAIN(tst_irven_values)
#include "tst_irven_values.moc"
