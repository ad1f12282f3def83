// The Adrel2 family's value codec on its own, without a window: an edit's value to the write frame
// the master gets (literal bytes, check octet included) or the reason it is refused, with the
// signal last shown, the master's firmware and the parameterization's other bits from the
// window's context at each write; and a read's answer to the value the tree shows.
#include "CodecCatalogue.h"
#include "plugins/IoLinkAdrel2family/Adrel2ValueCodec.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// Entries of the Adrel2 catalogue, at their addresses.
CodecCatalogue adrel2Catalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("MasterTEACHBUTTON1"), Kind::Button, 4205, 6)
        .add(QStringLiteral("MasterTEACHBUTTON12"), Kind::Button, 4205, 6)
        .add(QStringLiteral("CoupledTEACHBUTTON13"), Kind::Button, 4305, 6)
        .add(QStringLiteral("CoupledRESETBUTTON"), Kind::Button, 4142, 6)
        .add(QStringLiteral("SensorParameterization"), Kind::Enum, 4160, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 4405, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 4411, 7)
        .add(QStringLiteral("SimulationTestA1"), Kind::Enum, 4413, 6)
        .add(QStringLiteral("SimulationMeasurementValue"), Kind::Double, 4412, 7)
        .add(QStringLiteral("MasterEmittingPowerNew"), Kind::Enum, 4147, 6)
        .add(QStringLiteral("MasterEmittingPowerNewCustm"), Kind::Int, 4148, 6)
        .add(QStringLiteral("CascadeSelected"), Kind::Enum, 4142, 6);
    return catalogue;
}

const int LastSignal = 1234;
// The parameterization value the device gave last: bits 0, 1 and 3 set, the entry's bit 2 clear.
const qint64 ReadParameterization = 0x0B;

} // namespace

class TestAdrel2ValueCodec : public QObject
{
    Q_OBJECT

    // The codec with a context of the signal last shown, the firmware as given and the
    // parameterization as read.
    static Adrel2ValueCodec::Context context(bool newFirmware, IoLinkValueBit* parameterization)
    {
        Adrel2ValueCodec::Context context;
        context.fLastSignal = []() { return LastSignal; };
        context.fNewEmittingPower = [newFirmware]() { return newFirmware; };
        context.fParameterization = [parameterization]() { return parameterization->nKept(); };
        return context;
    }

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<bool>("newFirmware");
        QTest::addColumn<QString>("frame");    // empty: not written
        QTest::addColumn<QString>("refusal");  // a word of the reason; empty: nothing to write

        // A teach carries 1, a dynamic teach's start 2 and its stop 3; a button without a code
        // writes nothing.
        QTest::newRow("static teach") << "MasterTEACHBUTTON1" << QVariant() << true << "06 5B 24 6D 10 00 01" << "";
        QTest::newRow("dynamic start") << "MasterTEACHBUTTON12" << QVariant() << true << "06 6B 24 6D 10 00 02" << "";
        QTest::newRow("dynamic stop") << "CoupledTEACHBUTTON13" << QVariant() << true << "06 52 24 D1 10 00 03" << "";
        QTest::newRow("button without a code") << "CoupledRESETBUTTON" << QVariant() << true << "" << "";
        // One bit of the device's value, the others as read.
        QTest::newRow("parameterization on") << "SensorParameterization" << QVariant(1) << true
                                             << "06 4F 24 40 10 00 0F" << "";
        QTest::newRow("parameterization off") << "SensorParameterization" << QVariant(0) << true
                                              << "06 5D 24 40 10 00 0B" << "";
        // The pin function skips code 3; the simulations' own codes.
        QTest::newRow("pin function input") << "PinFunctionA2" << QVariant(3) << true << "06 67 24 35 11 00 04" << "";
        QTest::newRow("pin function pulse") << "PinFunctionA2" << QVariant(2) << true << "06 54 24 35 11 00 02" << "";
        QTest::newRow("simulated distance off") << "SimulationDistanceValue" << QVariant(0) << true
                                                << "07 64 24 3B 11 00 FF FF" << "";
        QTest::newRow("simulated measured value") << "SimulationDistanceValue" << QVariant(1) << true
                                                  << "07 73 24 3B 11 00 04 D2" << "";
        QTest::newRow("simulated far") << "SimulationDistanceValue" << QVariant(3) << true
                                       << "07 54 24 3B 11 00 00 03" << "";
        QTest::newRow("simulation normal operation") << "SimulationTestA1" << QVariant(2) << true
                                                     << "06 57 24 3D 11 00 FF" << "";
        // An emitting power the old firmware does not know goes out as the first item.
        QTest::newRow("emitting power, new firmware") << "MasterEmittingPowerNew" << QVariant(3) << true
                                                      << "06 67 24 33 10 00 03" << "";
        QTest::newRow("emitting power, old firmware") << "MasterEmittingPowerNew" << QVariant(3) << false
                                                      << "06 57 24 33 10 00 00" << "";
        // The simulated measured value in whole millimetres; the rest the kit's way.
        QTest::newRow("simulated value") << "SimulationMeasurementValue" << QVariant(250.0) << true
                                         << "07 45 24 3C 11 00 00 FA" << "";
        QTest::newRow("simulated value between millimetres") << "SimulationMeasurementValue" << QVariant(250.5)
                                                             << true << "" << "multiple";
        QTest::newRow("custom power") << "MasterEmittingPowerNewCustm" << QVariant(100) << true
                                      << "06 5B 24 34 10 00 64" << "";
        QTest::newRow("custom power beyond its byte") << "MasterEmittingPowerNewCustm" << QVariant(300) << true << ""
                                                      << "fit";
        QTest::newRow("selected unit") << "CascadeSelected" << QVariant(5) << true << "06 61 24 2E 10 00 05" << "";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(bool, newFirmware);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = adrel2Catalogue();
        IoLinkValueBit parameterization(2, 4);
        parameterization.nTake(ReadParameterization);
        const Adrel2ValueCodec codec(&catalogue, context(newFirmware, &parameterization));
        const QString mismatch = catalogue.frameMismatch(codec, id, typed, frame, refusal);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The parameterization's other bits are the ones read last when the value is written.
    void parameterizationAsReadLast()
    {
        const CodecCatalogue catalogue = adrel2Catalogue();
        IoLinkValueBit parameterization(2, 4);
        const Adrel2ValueCodec codec(&catalogue, context(true, &parameterization));
        QString error;
        const QString id = QStringLiteral("SensorParameterization");
        QCOMPARE(catalogue.frame(codec, id, 1, &error), QStringLiteral("06 5D 24 40 10 00 04"));
        parameterization.nTake(ReadParameterization);
        QCOMPARE(catalogue.frame(codec, id, 1, &error), QStringLiteral("06 4F 24 40 10 00 0F"));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("simulated value") << "SimulationMeasurementValue" << QByteArray::fromHex("00FA") << QVariant(250.0);
        QTest::newRow("custom power") << "MasterEmittingPowerNewCustm" << QByteArray::fromHex("64") << QVariant(100);
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = adrel2Catalogue();
        IoLinkValueBit parameterization(2, 4);
        const Adrel2ValueCodec codec(&catalogue, context(true, &parameterization));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestAdrel2ValueCodec)
#include "tst_adrel2_value_codec.moc"
