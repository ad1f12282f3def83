// The Irven family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or none, in a single change or a bulk
// transfer, in the unit the tree shows and with the sensor-parameterization word read last.
#include "CodecWriteRow.h"
#include "plugins/IoLinkIrvenfamily/IrvenValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries the rows use (addresses of the test's own), one of a size the sensor does not take.
CodecCatalogue irvenCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("TEACHBUTTON12"), Kind::Button, 4620, 6)
        .add(QStringLiteral("ANALOGTEACHBUTTON2"), Kind::Button, 4621, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("TeachInMode1"), Kind::Enum, 4622, 6)
        .add(QStringLiteral("ErrorWarning1"), Kind::Enum, 4630, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 4609, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 4880, 9)
        .add(QStringLiteral("SimulationAnalog"), Kind::Enum, 4881, 7)
        .add(QStringLiteral("SensorParameterization"), Kind::Enum, 4693, 6)
        .add(QStringLiteral("TemperatureValueSign"), Kind::Int, 4869, 6)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 4615, 7)
        .add(QStringLiteral("MesurementUnit"), Kind::Enum, 4700, 6)
        .add(QStringLiteral("Filter"), Kind::Int, 4867, 8);
    return catalogue;
}

struct Window
{
    bool bSingle = true;
    int nUnit = 0;
    int nParameterization = 0;
};

IrvenValueCodec codec(const CodecCatalogue& catalogue, const Window* window)
{
    UltrasonicValueCodec::Context context;
    context.fTreeUnit = [window]() { return window->nUnit; };
    context.fDistance = [](const QString& id) { return id == QLatin1String("SwitchingThresholdA1"); };
    context.fSingleChange = [window]() { return window->bSingle; };
    return IrvenValueCodec(&catalogue, context, [window]() { return window->nParameterization; });
}

} // namespace

class TestIrvenValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<bool>("single");      // a change of its own (not write-all)
        QTest::addColumn<int>("unit");         // the unit the tree shows: 0 mm, 1 inch
        QTest::addColumn<int>("word");         // the sensor-parameterization word read last
        addCodecWriteColumns();

        // A teach button teaches in a change of its own only; a device button writes nothing.
        QTest::newRow("window teach single") << true << 0 << 0 << "TEACHBUTTON12" << QVariant()
                                             << "06 76 24 0C 12 00 03" << qint64(3) << "";
        QTest::newRow("window teach in bulk") << false << 0 << 0 << "TEACHBUTTON12" << QVariant()
                                              << "06 46 24 0C 12 00 00" << qint64(0) << "";
        QTest::newRow("analog teach") << true << 0 << 0 << "ANALOGTEACHBUTTON2" << QVariant() << "06 76 24 0D 12 00 02"
                                      << qint64(2) << "";
        QTest::newRow("device button") << true << 0 << 0 << "DEVICEBUTTON" << QVariant() << "" << qint64(0) << "";
        // Choices with a table go as their device numbers.
        QTest::newRow("window teach mode") << true << 0 << 0 << "TeachInMode1" << QVariant(2)
                                           << "06 57 24 0E 12 00 03" << qint64(3) << "";
        QTest::newRow("error/warning source") << true << 0 << 0 << "ErrorWarning1" << QVariant(5)
                                              << "06 54 24 16 12 00 11" << qint64(17) << "";
        QTest::newRow("error/warning beyond the table") << true << 0 << 0 << "ErrorWarning1" << QVariant(9)
                                                        << "06 51 24 16 12 00 00" << qint64(0) << "";
        QTest::newRow("pin 2 item 4") << true << 0 << 0 << "PinFunctionA2" << QVariant(4) << "06 54 24 01 12 00 06"
                                      << qint64(6) << "";
        QTest::newRow("simulated distance off") << true << 0 << 0 << "SimulationDistanceValue" << QVariant(2)
                                                << "09 62 24 10 13 00 00 01 00 00" << qint64(65536) << "";
        QTest::newRow("analog simulation off") << true << 0 << 0 << "SimulationAnalog" << QVariant(0)
                                               << "07 75 24 11 13 00 03 E9" << qint64(1001) << "";
        QTest::newRow("choice without a table") << true << 0 << 0 << "MesurementUnit" << QVariant(1)
                                                << "06 5B 24 5C 12 00 01" << qint64(1) << "";
        // The keylock is bit 2 of the word read last; its low other bits go back as read.
        QTest::newRow("keylock on") << true << 0 << 0x0B << "SensorParameterization" << QVariant(1)
                                    << "06 79 24 55 12 00 0F" << qint64(0x0F) << "";
        QTest::newRow("keylock off") << true << 0 << 0xFF << "SensorParameterization" << QVariant(0)
                                     << "06 6B 24 55 12 00 0B" << qint64(0x0B) << "";
        // A temperature below zero counts down from 256.
        QTest::newRow("temperature below zero") << true << 0 << 0 << "TemperatureValueSign" << QVariant(-5)
                                                << "06 76 24 05 13 00 FB" << qint64(251) << "";
        QTest::newRow("temperature above zero") << true << 0 << 0 << "TemperatureValueSign" << QVariant(20)
                                                << "06 62 24 05 13 00 14" << qint64(20) << "";
        // Distances are the ultrasonic kit's: whole millimetres.
        QTest::newRow("threshold in mm") << true << 0 << 0 << "SwitchingThresholdA1" << QVariant(1234.6)
                                         << "07 52 24 07 12 00 04 D3" << qint64(1235) << "";
        QTest::newRow("threshold in inch") << true << 1 << 0 << "SwitchingThresholdA1" << QVariant(10.0)
                                           << "07 45 24 07 12 00 00 FE" << qint64(254) << "";
        QTest::newRow("three value bytes refused") << true << 0 << 0 << "Filter" << QVariant(1) << "" << qint64(0)
                                                   << "8";
    }
    void writeFrame()
    {
        QFETCH(bool, single);
        QFETCH(int, unit);
        QFETCH(int, word);
        const CodecCatalogue catalogue = irvenCatalogue();
        Window window;
        window.bSingle = single;
        window.nUnit = unit;
        window.nParameterization = word;
        const IrvenValueCodec codec = ::codec(catalogue, &window);
        compareCodecWrite(catalogue, codec);
    }
};

QTEST_GUILESS_MAIN(TestIrvenValueCodec)
#include "tst_irven_value_codec.moc"
