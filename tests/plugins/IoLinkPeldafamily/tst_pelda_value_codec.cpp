// The Pelda family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, for either
// kind of model and with the last measured distance; and a read's answer to the value the tree
// shows.
#include "CodecCatalogue.h"
#include "plugins/IoLinkPeldafamily/PeldaValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries of the Pelda catalogue the rows use.
CodecCatalogue peldaCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA1"), Kind::Enum, 64, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 65, 6)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 79, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 97, 7)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Int, 66, 7);
    return catalogue;
}

} // namespace

class TestPeldaValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<bool>("customFields");
        QTest::addColumn<int>("lastDistance");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");    // empty: refused
        QTest::addColumn<QString>("refusal");  // the reason

        // The pin functions' items in the device's codes: two codes are free after the teach
        // input; the custom-fields models number output 2 apart and leave output 1 as it is.
        QTest::newRow("pin 1 teach input") << false << 0 << "PinFunctionA1" << QVariant(1) << "06 4A 24 40 00 00 01" << "";
        QTest::newRow("pin 1 off") << false << 0 << "PinFunctionA1" << QVariant(3) << "06 49 24 40 00 00 04" << "";
        QTest::newRow("pin 2 warning") << false << 0 << "PinFunctionA2" << QVariant(2) << "06 6B 24 41 00 00 02" << "";
        QTest::newRow("custom pin 2 teach input") << true << 0 << "PinFunctionA2" << QVariant(1) << "06 6B 24 41 00 00 02" << "";
        QTest::newRow("custom pin 2 switching") << true << 0 << "PinFunctionA2" << QVariant(0) << "06 5B 24 41 00 00 01" << "";
        QTest::newRow("custom pin 1 off") << true << 0 << "PinFunctionA1" << QVariant(3) << "06 6B 24 40 00 00 03" << "";
        // The simulated distance: off is 0xFFFF, the last distance the one measured last.
        QTest::newRow("simulation off") << false << 420 << "SimulationDistanceValue" << QVariant(0) << "07 6E 24 61 00 00 FF FF" << "";
        QTest::newRow("simulation last distance")
            << false << 420 << "SimulationDistanceValue" << QVariant(1) << "07 61 24 61 00 00 01 A4" << "";
        // A teach button starts the teach-in with 1; a device button is a command of its own.
        QTest::newRow("teach button") << false << 0 << "TEACHBUTTON1" << QVariant() << "06 4A 24 4F 00 00 01" << "";
        QTest::newRow("device button") << false << 0 << "DEVICEBUTTON" << QVariant() << ""
                                       << "a button carries no value";
        QTest::newRow("threshold") << false << 0 << "SwitchingThresholdA1" << QVariant(300) << "07 7F 24 42 00 00 01 2C" << "";
    }
    void writeFrame()
    {
        QFETCH(bool, customFields);
        QFETCH(int, lastDistance);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = peldaCatalogue();
        PeldaValueCodec codec(&catalogue);
        codec.vSetCustomFields(customFields);
        codec.vSetLastDistance(lastDistance);
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QCOMPARE(error, refusal);
    }

    void reading_data()
    {
        QTest::addColumn<bool>("customFields");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("pin 1 code 4") << false << "PinFunctionA1" << QByteArray::fromHex("04") << QVariant(3);
        QTest::newRow("pin 2 code 6") << false << "PinFunctionA2" << QByteArray::fromHex("06") << QVariant(4);
        QTest::newRow("pin 1 teach input") << false << "PinFunctionA1" << QByteArray::fromHex("01") << QVariant(1);
        QTest::newRow("custom pin 2 code 1") << true << "PinFunctionA2" << QByteArray::fromHex("01") << QVariant(0);
        QTest::newRow("custom pin 2 code 6") << true << "PinFunctionA2" << QByteArray::fromHex("06") << QVariant(3);
        QTest::newRow("custom pin 1 code 4") << true << "PinFunctionA1" << QByteArray::fromHex("04") << QVariant(4);
        QTest::newRow("simulation off") << false << "SimulationDistanceValue" << QByteArray::fromHex("FFFF")
                                        << QVariant(0);
        QTest::newRow("simulation at a distance") << false << "SimulationDistanceValue" << QByteArray::fromHex("01A4")
                                                  << QVariant(1);
        QTest::newRow("threshold") << false << "SwitchingThresholdA1" << QByteArray::fromHex("012C") << QVariant(300);
    }
    void reading()
    {
        QFETCH(bool, customFields);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = peldaCatalogue();
        PeldaValueCodec codec(&catalogue);
        codec.vSetCustomFields(customFields);
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestPeldaValueCodec)
#include "tst_pelda_value_codec.moc"
