// The Selva family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, with the
// measured value, the parameterization byte and the teach step from the window's context at each
// write; and a read's answer to the value the tree shows.
#include "CodecCatalogue.h"
#include "plugins/IoLinkSelvafamily/SelvaValueCodec.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaEncodings.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// Entries of the Selva catalogue, at their addresses.
CodecCatalogue selvaCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("SSC1TeachMode"), Kind::Enum, 58, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 74, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 97, 7)
        .add(QStringLiteral("SimulationTestA1"), Kind::Enum, 99, 6)
        .add(QStringLiteral("SensorParameterization"), Kind::Enum, 61, 6)
        .add(QStringLiteral("TEACHBUTTON3"), Kind::Button, 64, 6)
        .add(QStringLiteral("SimulationMeasurementValue"), Kind::Double, 98, 7)
        .add(QStringLiteral("SwitchingPoint"), Kind::Int, 60, 7)
        .add(QStringLiteral("DynamicTeachDuration"), Kind::Int, 66, 7);
    return catalogue;
}

const int LastValue = 700;
// The parameterization byte the sensor gave last: its entry's bit 2 clear, the others its own.
const qint64 ReadParameterization = 0xF3;

// What the window holds at a write: the parameterization byte (read or not) and the teach step.
struct WindowState
{
    IoLinkValueBit oParameterization{SelvaEncodings::ParameterizationBit, SelvaEncodings::ParameterizationWidth};
    bool bParameterizationRead = false;
    int nButtonValue = -1;

    SelvaValueCodec::Context context()
    {
        SelvaValueCodec::Context context;
        context.fLastValue = []() { return LastValue; };
        context.fParameterizationRead = [this]() { return bParameterizationRead; };
        context.fParameterization = [this]() { return oParameterization.nKept(); };
        context.fButtonValue = [this]() { return nButtonValue; };
        context.fName = [](const QString& id) {
            return id == QLatin1String("SensorParameterization") ? QStringLiteral("Keys locked") : id;
        };
        return context;
    }
};

} // namespace

class TestSelvaValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<bool>("read");        // the parameterization byte was read
        QTest::addColumn<int>("buttonValue");  // the teach step being written; -1 none
        QTest::addColumn<QString>("frame");    // empty: not written
        QTest::addColumn<QString>("refusal");  // the reason, or a word of it; empty: nothing to write

        // Choices store their position, but for the pin function's and the simulations' codes.
        QTest::newRow("teach mode") << "SSC1TeachMode" << QVariant(2) << true << -1 << "06 51 24 3A 00 00 02" << "";
        QTest::newRow("pin function off") << "PinFunctionA2" << QVariant(2) << true << -1 << "06 4A 24 4A 00 00 04"
                                          << "";
        QTest::newRow("pin function not used") << "PinFunctionA2" << QVariant(4) << true << -1
                                               << "06 6B 24 4A 00 00 06" << "";
        QTest::newRow("simulated value live") << "SimulationDistanceValue" << QVariant(0) << true << -1
                                              << "07 6E 24 61 00 00 FF FF" << "";
        QTest::newRow("simulated value fixed at the last shown") << "SimulationDistanceValue" << QVariant(1) << true
                                                                 << -1 << "07 67 24 61 00 00 02 BC" << "";
        QTest::newRow("simulated output live") << "SimulationTestA1" << QVariant(2) << true << -1
                                               << "06 4F 24 63 00 00 FF" << "";
        QTest::newRow("simulated output on") << "SimulationTestA1" << QVariant(1) << true << -1
                                             << "06 5E 24 63 00 00 01" << "";
        // The parameterization's bit with the sensor's other bits, known once they were read.
        QTest::newRow("keys locked") << "SensorParameterization" << QVariant(1) << true << -1
                                     << "06 70 24 3D 00 00 F7" << "";
        QTest::newRow("keys free") << "SensorParameterization" << QVariant(0) << true << -1
                                   << "06 62 24 3D 00 00 F3" << "";
        QTest::newRow("keys before their read") << "SensorParameterization" << QVariant(1) << false << -1 << ""
                                                << "Keys locked was not read from the sensor; it is not written.";
        // A teach button carries its teach step's value; without a step nothing is written.
        QTest::newRow("teach step") << "TEACHBUTTON3" << QVariant() << true << 2 << "06 7A 24 40 00 00 02" << "";
        QTest::newRow("teach without a step") << "TEACHBUTTON3" << QVariant() << true << -1 << "" << "";
        // The fixed simulated value in whole units; numbers as they are.
        QTest::newRow("fixed simulated value") << "SimulationMeasurementValue" << QVariant(512.0) << true << -1
                                               << "07 7F 24 62 00 00 02 00" << "";
        QTest::newRow("fixed value between units") << "SimulationMeasurementValue" << QVariant(512.5) << true << -1
                                                   << "" << "multiple";
        QTest::newRow("switching point") << "SwitchingPoint" << QVariant(1023) << true << -1
                                         << "07 73 24 3C 00 00 03 FF" << "";
        QTest::newRow("duration beyond its bytes") << "DynamicTeachDuration" << QVariant(70000) << true << -1 << ""
                                                   << "fit";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(bool, read);
        QFETCH(int, buttonValue);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = selvaCatalogue();
        WindowState window;
        window.oParameterization.nTake(ReadParameterization);
        window.bParameterizationRead = read;
        window.nButtonValue = buttonValue;
        const SelvaValueCodec codec(&catalogue, window.context());
        const QString mismatch = catalogue.frameMismatch(codec, id, typed, frame, refusal);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The teach step is the one of the moment of the write: set before it, gone after it.
    void teachStepOfTheWrite()
    {
        const CodecCatalogue catalogue = selvaCatalogue();
        WindowState window;
        const SelvaValueCodec codec(&catalogue, window.context());
        const IoLinkFrame::Address& address = *catalogue.poAddress(QStringLiteral("TEACHBUTTON3"));
        QString error;
        window.nButtonValue = 1;
        IoLinkValueCodec::Encoded encoded = codec.oWriteFrame(QStringLiteral("TEACHBUTTON3"), QVariant(), address, &error);
        QCOMPARE(QString::fromLatin1(QByteArray::fromStdString(encoded.oFrame).toHex(' ')).toUpper(),
                 QStringLiteral("06 4A 24 40 00 00 01"));
        QVERIFY(encoded.bNumbered);
        QCOMPARE(encoded.nNumber, qint64(1));
        window.nButtonValue = -1;
        encoded = codec.oWriteFrame(QStringLiteral("TEACHBUTTON3"), QVariant(), address, &error);
        QVERIFY(encoded.oFrame.empty());
        QVERIFY(error.isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("fixed simulated value") << "SimulationMeasurementValue" << QByteArray::fromHex("0200")
                                               << QVariant(512.0);
        QTest::newRow("switching point") << "SwitchingPoint" << QByteArray::fromHex("03FF") << QVariant(1023);
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = selvaCatalogue();
        WindowState window;
        const SelvaValueCodec codec(&catalogue, window.context());
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestSelvaValueCodec)
#include "tst_selva_value_codec.moc"
