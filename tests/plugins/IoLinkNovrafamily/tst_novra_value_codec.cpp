// The Novra value codec on its own, without a window: an edit's value to the write frame the
// sensor gets (literal bytes, check octet included), with the tree's other entries a packed
// record carries, the parameterisation register's other bits, and the teach buttons while the
// PC's values are applied; frame sizes without a layout refused; a read's answer to its value.
#include "CodecCatalogue.h"
#include "plugins/IoLinkNovrafamily/NovraValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The catalogue's entries the rows use, at its addresses (two misfits at the test's own).
CodecCatalogue novraCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA1"), Kind::Enum, 110, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 111, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 112, 6)
        .add(QStringLiteral("SSC1TeachModeContrast"), Kind::Enum, 75, 6)
        .add(QStringLiteral("MemoryBanks"), Kind::Enum, 120, 6)
        .add(QStringLiteral("SensorParameterization"), Kind::Enum, 65, 6)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 140, 6)
        .add(QStringLiteral("TEACHBUTTON3"), Kind::Button, 140, 6)
        .add(QStringLiteral("TEACHBUTTONCOLOR1"), Kind::Button, 140, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("BrightnessCorrection"), Kind::Double, 76, 7)
        .add(QStringLiteral("AppSpecificTag"), Kind::Text, 24, 7)
        .add(QStringLiteral("WindowSizeColorRed"), Kind::Int, 101, 8)
        .add(QStringLiteral("SwitchingPointColorRed"), Kind::Int, 100, 11)
        .add(QStringLiteral("SimulationMeasurementValueR"), Kind::Int, 131, 13)
        .add(QStringLiteral("SimulationDistanceValueGREEN"), Kind::Enum, 131, 13)
        .add(QStringLiteral("SwitchingPointColorGreen"), Kind::Int, 102, 9)
        .add(QStringLiteral("EightByteValue"), Kind::Int, 150, 8);
    return catalogue;
}

// The tree's values the records carry besides the edited entry.
QVariantMap treeValues()
{
    return {{QStringLiteral("WindowSizeColorGreen"), 20},
            {QStringLiteral("WindowSizeColorBlue"), 30},
            {QStringLiteral("SwitchingPointColorRed"), 7},
            {QStringLiteral("SwitchingPointColorGreen"), 500},
            {QStringLiteral("SwitchingPointColorBlue"), 3},
            {QStringLiteral("SimulationMeasurementValueR"), 100},
            {QStringLiteral("SimulationMeasurementValueG"), 200},
            {QStringLiteral("SimulationMeasurementValueB"), 300},
            {QStringLiteral("SimulationMeasurementValueL"), 400},
            {QStringLiteral("SimulationDistanceValueRED"), 1},
            {QStringLiteral("SimulationDistanceValueGREEN"), 0},
            {QStringLiteral("SimulationDistanceValueBLUE"), 1},
            {QStringLiteral("SimulationDistanceValueLIGHT"), 1}};
}

NovraValueCodec::Context context(const QVariantMap& tree, bool applyingPc, qint64 parameterization)
{
    NovraValueCodec::Context made;
    made.fTreeValue = [tree](const QString& id) { return tree.value(id); };
    made.fApplyingPcSettings = [applyingPc]() { return applyingPc; };
    made.fParameterization = [parameterization]() { return parameterization; };
    return made;
}

} // namespace

class TestNovraValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<bool>("applyingPc");
        QTest::addColumn<qint64>("parameterization");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("refusal");

        // Choices by their device codes; an item a table lacks is its own code.
        QTest::newRow("pin 1 item 3") << "PinFunctionA1" << QVariant(3) << false << qint64(0) << "06 6D 24 6E 00 00 05" << "";
        QTest::newRow("pin 1 item 1") << "PinFunctionA1" << QVariant(1) << false << qint64(0) << "06 7F 24 6E 00 00 01" << "";
        QTest::newRow("pin 2 item 2") << "PinFunctionA2" << QVariant(2) << false << qint64(0) << "06 7C 24 6F 00 00 05" << "";
        QTest::newRow("pin 3 item 1") << "PinFunctionA3" << QVariant(1) << false << qint64(0) << "06 49 24 70 00 00 07" << "";
        QTest::newRow("contrast teach mode") << "SSC1TeachModeContrast" << QVariant(1) << false << qint64(0)
                                             << "06 79 24 4B 00 00 03" << "";
        QTest::newRow("memory bank") << "MemoryBanks" << QVariant(2) << false << qint64(0) << "06 68 24 78 00 00 02" << "";
        // The register's bit 2 as edited, its other bits as last read or written (those above
        // its four dropped).
        QTest::newRow("parameterisation off, bits kept") << "SensorParameterization" << QVariant(0) << false
                                                         << qint64(0x0B) << "06 58 24 41 00 00 0B" << "";
        QTest::newRow("parameterisation on, bits kept") << "SensorParameterization" << QVariant(1) << false
                                                        << qint64(0x1B) << "06 4A 24 41 00 00 0F" << "";
        QTest::newRow("parameterisation on, none kept") << "SensorParameterization" << QVariant(1) << false
                                                        << qint64(0) << "06 58 24 41 00 00 04" << "";
        // A teach button by its command; 0 while the PC's values are applied; other buttons
        // write nothing here.
        QTest::newRow("teach button 1") << "TEACHBUTTON1" << QVariant() << false << qint64(0) << "06 6B 24 8C 00 00 03" << "";
        QTest::newRow("teach button 3") << "TEACHBUTTON3" << QVariant() << false << qint64(0) << "06 7A 24 8C 00 00 02" << "";
        QTest::newRow("colour teach") << "TEACHBUTTONCOLOR1" << QVariant() << false << qint64(0) << "06 4A 24 8C 00 00 01" << "";
        QTest::newRow("teach while the PC's values go") << "TEACHBUTTON1" << QVariant() << true << qint64(0)
                                                        << "06 5B 24 8C 00 00 00" << "";
        QTest::newRow("device button") << "DEVICEBUTTON" << QVariant() << false << qint64(0) << "" << "";
        QTest::newRow("text") << "AppSpecificTag" << QVariant("tag") << false << qint64(0) << "" << "";
        // Fractions in hundredths, two's complement.
        QTest::newRow("fraction") << "BrightnessCorrection" << QVariant(-1.5) << false << qint64(0)
                                  << "07 54 24 4C 00 00 FF 6A" << "";
        QTest::newRow("fraction finer than hundredths") << "BrightnessCorrection" << QVariant(0.005) << false
                                                        << qint64(0) << ""
                                                        << "The value 0.005 is not a multiple of 0.01 and cannot be written exactly.";
        // The records whole: the edited entry and the tree's others, a simulated component whose
        // switch is off as FF FF.
        QTest::newRow("window sizes") << "WindowSizeColorRed" << QVariant(10) << false << qint64(0)
                                      << "08 7C 24 65 00 00 0A 14 1E" << "";
        QTest::newRow("switching-point colours") << "SwitchingPointColorRed" << QVariant(1000) << false << qint64(0)
                                                 << "0B 58 24 64 00 00 03 E8 01 F4 00 03" << "";
        QTest::newRow("simulated values, green off") << "SimulationMeasurementValueR" << QVariant(100) << false
                                                     << qint64(0) << "0D 5D 24 83 00 00 00 64 FF FF 01 2C 01 90" << "";
        QTest::newRow("simulation switch edited on") << "SimulationDistanceValueGREEN" << QVariant(1) << false
                                                     << qint64(0) << "0D 4F 24 83 00 00 00 64 00 C8 01 2C 01 90" << "";
        // Frame sizes without a layout.
        QTest::newRow("record of another size") << "SwitchingPointColorGreen" << QVariant(5) << false << qint64(0)
                                                << "" << "its frame size 9 has no value layout";
        QTest::newRow("number of size 8") << "EightByteValue" << QVariant(5) << false << qint64(0) << ""
                                          << "its frame size 8 has no value layout";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(bool, applyingPc);
        QFETCH(qint64, parameterization);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = novraCatalogue();
        const NovraValueCodec codec(&catalogue, context(treeValues(), applyingPc, parameterization));
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QCOMPARE(error, refusal);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("fraction in hundredths") << "BrightnessCorrection" << QByteArray::fromHex("FF6A") << QVariant(-1.5);
        QTest::newRow("number") << "EightByteValue" << QByteArray::fromHex("000102") << QVariant(0x102);
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = novraCatalogue();
        const NovraValueCodec codec(&catalogue, context(treeValues(), false, 0));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestNovraValueCodec)
#include "tst_novra_value_codec.moc"
