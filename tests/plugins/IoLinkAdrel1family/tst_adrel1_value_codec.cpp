// The Adrel1 family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, with the
// emitting power of the sensor's firmware, the signal measured last and the
// sensor-parameterization word read last. The entries have the Adrel1 catalogue's addresses where
// it has them.
#include "CodecWriteRow.h"
#include "plugins/IoLinkAdrel1family/Adrel1ValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

CodecCatalogue adrel1Catalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA2"), Kind::Enum, 1101, 6)
        .add(QStringLiteral("EmittingPowerNew"), Kind::Enum, 1001, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 1401, 7)
        .add(QStringLiteral("SimulationContamination"), Kind::Enum, 1409, 6)
        .add(QStringLiteral("SensorParameterization"), Kind::Enum, 1004, 6)
        .add(QStringLiteral("TEACHBUTTON13"), Kind::Button, 1213, 6)
        .add(QStringLiteral("SCC2TEACHBUTTONSIGNALJUMP"), Kind::Button, 1320, 6)
        .add(QStringLiteral("ANALOGTEACHBUTTON1"), Kind::Button, 1250, 6)
        .add(QStringLiteral("TESTBUTTON"), Kind::Button, 1251, 6)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 1201, 7)
        .add(QStringLiteral("Filter"), Kind::Int, 1252, 8);
    return catalogue;
}

struct Window
{
    bool bNewEmittingPower = true;
    int nSignal = 0;
    IoLinkValueBit oParameterization{2, 4};
};

Adrel1ValueCodec codec(const CodecCatalogue& catalogue, const Window* window)
{
    UltrasonicValueCodec::Context context;
    context.fTreeUnit = []() { return 0; };
    context.fDistance = [](const QString&) { return false; };
    context.fSingleChange = []() { return true; };
    Adrel1ValueCodec::State state;
    state.fNewEmittingPower = [window]() { return window->bNewEmittingPower; };
    state.fSignalValue = [window]() { return window->nSignal; };
    state.poParameterization = &window->oParameterization;
    return Adrel1ValueCodec(&catalogue, context, state);
}

} // namespace

class TestAdrel1ValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<bool>("newPower");    // the firmware has the newer emitting power
        QTest::addColumn<int>("signal");       // the signal measured last
        QTest::addColumn<int>("word");         // the sensor-parameterization word read last
        addCodecWriteColumns();

        QTest::newRow("pin 2 item 3") << true << 0 << 0 << "PinFunctionA2" << QVariant(3) << "06 7A 24 4D 04 00 04"
                                      << qint64(4) << "";
        QTest::newRow("pin 2 item 5") << true << 0 << 0 << "PinFunctionA2" << QVariant(5) << "06 5B 24 4D 04 00 06"
                                      << qint64(6) << "";
        QTest::newRow("pin 2 item 2") << true << 0 << 0 << "PinFunctionA2" << QVariant(2) << "06 49 24 4D 04 00 02"
                                      << qint64(2) << "";
        QTest::newRow("newer emitting power") << true << 0 << 0 << "EmittingPowerNew" << QVariant(2)
                                              << "06 75 24 E9 03 00 02" << qint64(2) << "";
        QTest::newRow("newer emitting power, older firmware") << false << 0 << 0 << "EmittingPowerNew" << QVariant(2)
                                                              << "06 54 24 E9 03 00 00" << qint64(0) << "";
        // The simulated distance: off 0xFFFF, on the signal measured last.
        QTest::newRow("simulated distance off") << true << 812 << 0 << "SimulationDistanceValue" << QVariant(0)
                                                << "07 5B 24 79 05 00 FF FF" << qint64(0xFFFF) << "";
        QTest::newRow("simulated distance on") << true << 812 << 0 << "SimulationDistanceValue" << QVariant(1)
                                               << "07 7F 24 79 05 00 03 2C" << qint64(812) << "";
        QTest::newRow("simulated distance item 2") << true << 812 << 0 << "SimulationDistanceValue" << QVariant(2)
                                                   << "07 7A 24 79 05 00 00 02" << qint64(2) << "";
        QTest::newRow("simulation third choice") << true << 0 << 0 << "SimulationContamination" << QVariant(2)
                                                 << "06 79 24 81 05 00 FF" << qint64(255) << "";
        QTest::newRow("simulation first choice") << true << 0 << 0 << "SimulationContamination" << QVariant(1)
                                                 << "06 68 24 81 05 00 01" << qint64(1) << "";
        // The choice is bit 2 of the word read last; the other bits go back as read.
        QTest::newRow("parameterization on") << true << 0 << 0x0B << "SensorParameterization" << QVariant(1)
                                             << "06 57 24 EC 03 00 0F" << qint64(0x0F) << "";
        QTest::newRow("parameterization off") << true << 0 << 0x0F << "SensorParameterization" << QVariant(0)
                                              << "06 45 24 EC 03 00 0B" << qint64(0x0B) << "";
        // A teach button writes its command value; a button without one 0.
        QTest::newRow("teach window far") << true << 0 << 0 << "TEACHBUTTON13" << QVariant() << "06 58 24 BD 04 00 03"
                                          << qint64(3) << "";
        QTest::newRow("signal-jump teach 2") << true << 0 << 0 << "SCC2TEACHBUTTONSIGNALJUMP" << QVariant()
                                             << "06 67 24 28 05 00 02" << qint64(2) << "";
        QTest::newRow("analog teach 1") << true << 0 << 0 << "ANALOGTEACHBUTTON1" << QVariant()
                                        << "06 76 24 E2 04 00 04" << qint64(4) << "";
        QTest::newRow("other button") << true << 0 << 0 << "TESTBUTTON" << QVariant() << "06 75 24 E3 04 00 00"
                                      << qint64(0) << "";
        // Other values are the ultrasonic kit's.
        QTest::newRow("threshold rounded") << true << 0 << 0 << "SwitchingThresholdA1" << QVariant(1234.6)
                                           << "07 5E 24 B1 04 00 04 D3" << qint64(1235) << "";
        QTest::newRow("three value bytes refused") << true << 0 << 0 << "Filter" << QVariant(1) << "" << qint64(0)
                                                   << "8";
    }
    void writeFrame()
    {
        QFETCH(bool, newPower);
        QFETCH(int, signal);
        QFETCH(int, word);
        const CodecCatalogue catalogue = adrel1Catalogue();
        Window window;
        window.bNewEmittingPower = newPower;
        window.nSignal = signal;
        window.oParameterization.nTake(word);
        const Adrel1ValueCodec codec = ::codec(catalogue, &window);
        compareCodecWrite(catalogue, codec);
    }
};

QTEST_GUILESS_MAIN(TestAdrel1ValueCodec)
#include "tst_adrel1_value_codec.moc"
