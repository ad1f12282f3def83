// The Josta value codec on its own, without a window: an edit's value to the write frame the
// sensor gets (literal bytes, check octet included), laid out by the frame's size, with the tree's
// other entries a triple or the test bytes carry and the parameterisation register's other bits;
// values a size does not take refused; a read's answer to its value.
#include "CodecCatalogue.h"
#include "plugins/IoLinkJostafamily/JostaValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The catalogue's entries the rows use, at its addresses.
CodecCatalogue jostaCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("SensorOperatingMode"), Kind::Enum, 64, 6)
        .add(QStringLiteral("SensorParameterization"), Kind::Enum, 65, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 66, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 67, 6)
        .add(QStringLiteral("ColourTolerance"), Kind::Double, 71, 7)
        .add(QStringLiteral("StatisticsReset"), Kind::Int, 73, 8)
        .add(QStringLiteral("RGBColorRed1"), Kind::Int, 200, 11)
        .add(QStringLiteral("HSLColorSat2"), Kind::Int, 213, 11)
        .add(QStringLiteral("SimulationMeasurementValueG"), Kind::Int, 68, 11)
        .add(QStringLiteral("SimulationDistanceValueRED"), Kind::Enum, 68, 11)
        .add(QStringLiteral("TestA3"), Kind::Enum, 69, 13)
        .add(QStringLiteral("RGBTEACHBUTTON5"), Kind::Button, 80, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("AppSpecificTag"), Kind::Text, 24, 7);
    return catalogue;
}

// The tree's numbers the triples and the test bytes carry besides the edited entry.
QHash<QString, int> treeNumbers()
{
    return {{QStringLiteral("RGBColorRed1"), 1},
            {QStringLiteral("RGBColorGreen1"), 200},
            {QStringLiteral("RGBColorBlue1"), 300},
            {QStringLiteral("HSLColorHue2"), 10},
            {QStringLiteral("HSLColorLight2"), 90},
            {QStringLiteral("SimulationMeasurementValueR"), 100},
            {QStringLiteral("SimulationMeasurementValueG"), 200},
            {QStringLiteral("SimulationMeasurementValueB"), 300},
            {QStringLiteral("SimulationDistanceValueRED"), 1},
            {QStringLiteral("SimulationDistanceValueGREEN"), 1},
            {QStringLiteral("SimulationDistanceValueBLUE"), 0},
            {QStringLiteral("TestA1"), 1}};
}

JostaValueCodec::Context context(int parameterization)
{
    JostaValueCodec::Context made;
    const QHash<QString, int> tree = treeNumbers();
    made.fTreeNumber = [tree](const QString& id) { return tree.value(id, 0); };
    made.fParameterization = [parameterization]() { return parameterization; };
    return made;
}

} // namespace

class TestJostaValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<int>("parameterization");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("refusal");

        // A triple whole: the edited component and the tree's other two, by the id's channel.
        QTest::newRow("RGB colour of channel 1") << "RGBColorRed1" << QVariant(100) << 0
                                                 << "0B 68 24 C8 00 00 00 64 00 C8 01 2C" << "";
        QTest::newRow("HSL colour of channel 2") << "HSLColorSat2" << QVariant(50) << 0
                                                 << "0B 79 24 D5 00 00 00 0A 00 32 00 5A" << "";
        // The simulation triple: a component whose switch is off as FF FF.
        QTest::newRow("simulated value, blue off") << "SimulationMeasurementValueG" << QVariant(500) << 0
                                                   << "0B 64 24 44 00 00 00 64 01 F4 FF FF" << "";
        QTest::newRow("simulation switch edited off") << "SimulationDistanceValueRED" << QVariant(0) << 0
                                                      << "0B 5B 24 44 00 00 FF FF 00 C8 FF FF" << "";
        // The eight test bytes, the pulse choice as 255.
        QTest::newRow("test output pulse") << "TestA3" << QVariant(2) << 0
                                           << "0D 49 24 45 00 00 01 00 FF 00 00 00 00 00" << "";
        // Pin functions by their device values; an item a table lacks is its own.
        QTest::newRow("pin 2 item 3") << "PinFunctionA2" << QVariant(3) << 0 << "06 79 24 42 00 00 05" << "";
        QTest::newRow("pin 2 item 4") << "PinFunctionA2" << QVariant(4) << 0 << "06 49 24 42 00 00 06" << "";
        QTest::newRow("pin 3 item 2") << "PinFunctionA3" << QVariant(2) << 0 << "06 49 24 43 00 00 07" << "";
        QTest::newRow("operating mode") << "SensorOperatingMode" << QVariant(1) << 0 << "06 4A 24 40 00 00 01" << "";
        // The register's shown bit as edited, its other bits as last read or written.
        QTest::newRow("parameterisation on") << "SensorParameterization" << QVariant(1) << 0x0B
                                             << "06 4A 24 41 00 00 0F" << "";
        QTest::newRow("parameterisation off") << "SensorParameterization" << QVariant(0) << 0x0F
                                              << "06 58 24 41 00 00 0B" << "";
        // A teach button by its channel; the other buttons and texts write nothing here.
        QTest::newRow("teach button 5") << "RGBTEACHBUTTON5" << QVariant() << 0 << "06 4C 24 50 00 00 05" << "";
        QTest::newRow("device button") << "DEVICEBUTTON" << QVariant() << 0 << "" << "";
        QTest::newRow("text") << "AppSpecificTag" << QVariant("tag") << 0 << "" << "";
        // Fractions in hundredths; size 8 carries nothing but zeros.
        QTest::newRow("fraction") << "ColourTolerance" << QVariant(2.5) << 0 << "07 7A 24 47 00 00 00 FA" << "";
        QTest::newRow("size 8, zero") << "StatisticsReset" << QVariant(0) << 0 << "08 68 24 49 00 00 00 00 00" << "";
        QTest::newRow("size 8, not zero") << "StatisticsReset" << QVariant(5) << 0 << ""
                                          << "this parameter only takes the value 0";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(int, parameterization);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = jostaCatalogue();
        const JostaValueCodec codec(&catalogue, context(parameterization));
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QCOMPARE(error, refusal);
    }

    // The parameterisation register as written: the register as last read or written, its bit 2
    // replaced by the edited item.
    void parameterizationRegister_data()
    {
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("withOne");
        QTest::addColumn<int>("withZero");
        QTest::newRow("1011") << 11 << 15 << 11;
        QTest::newRow("0100") << 4 << 4 << 0;
    }
    void parameterizationRegister()
    {
        QFETCH(int, reg);
        QFETCH(int, withOne);
        QFETCH(int, withZero);
        const CodecCatalogue catalogue = jostaCatalogue();
        const JostaValueCodec codec(&catalogue, context(reg));
        const QString id = QStringLiteral("SensorParameterization");
        qint64 number = -1;
        QString error;
        QVERIFY(codec.bDeviceNumber(id, 1, &number, &error));
        QCOMPARE(number, qint64(withOne));
        QVERIFY(codec.bDeviceNumber(id, 0, &number, &error));
        QCOMPARE(number, qint64(withZero));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("fraction in hundredths") << "ColourTolerance" << QByteArray::fromHex("FF6A") << QVariant(-1.5);
        QTest::newRow("choice") << "SensorOperatingMode" << QByteArray::fromHex("01") << QVariant(1);
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = jostaCatalogue();
        const JostaValueCodec codec(&catalogue, context(0));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestJostaValueCodec)
#include "tst_josta_value_codec.moc"
