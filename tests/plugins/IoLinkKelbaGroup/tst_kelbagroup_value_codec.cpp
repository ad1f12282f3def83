// The value codec of the Kelba, Lumma and Marvo plug-ins on its own, without a window: an edit's
// value to the write frame the sensor gets (literal bytes, check octet included) or the reason it
// is refused, per plug-in, in a single change or a bulk transfer, in the unit the tree shows and
// with the teach-lock word the window read last.
#include "CodecWriteRow.h"
#include "plugins/IoLinkKelbaGroup/KelbaGroupValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries the rows use (addresses of the test's own, the crash counter and its reset as the
// Lumma catalogue has them).
CodecCatalogue kelbaCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA1"), Kind::Enum, 64, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 65, 6)
        .add(QStringLiteral("PinFunctionA3"), Kind::Enum, 66, 6)
        .add(QStringLiteral("OperatingMode"), Kind::Enum, 70, 6)
        .add(QStringLiteral("TeachInMode1"), Kind::Enum, 71, 6)
        .add(QStringLiteral("ErrorWarning1"), Kind::Enum, 72, 6)
        .add(QStringLiteral("SimulationDistanceValue"), Kind::Enum, 73, 7)
        .add(QStringLiteral("TeachLoked"), Kind::Enum, 74, 6)
        .add(QStringLiteral("TEACHBUTTON12"), Kind::Button, 68, 6)
        .add(QStringLiteral("ANALOGTEACHBUTTON2"), Kind::Button, 69, 6)
        .add(QStringLiteral("CrashCounter"), Kind::Int, 124, 7)
        .add(QStringLiteral("RESETBUTTON"), Kind::Button, 125, 7)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 80, 7);
    return catalogue;
}

struct Window
{
    bool bSingle = true;
    int nUnit = 0;
    int nTeachLockWord = 0;
};

KelbaGroupValueCodec codec(const CodecCatalogue& catalogue, const QString& plugin, const Window* window)
{
    UltrasonicValueCodec::Context context;
    context.fTreeUnit = [window]() { return window->nUnit; };
    context.fDistance = [](const QString& id) { return id == QLatin1String("SwitchingThresholdA1"); };
    context.fSingleChange = [window]() { return window->bSingle; };
    return KelbaGroupValueCodec(&catalogue, context,
                                KelbaGroupValues::eKind(QLatin1String("IoLink") + plugin + QLatin1String("family")),
                                [window]() { return window->nTeachLockWord; });
}

} // namespace

class TestKelbaGroupValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<bool>("single");      // a change of its own (not write-all)
        QTest::addColumn<int>("unit");         // the unit the tree shows: 0 mm, 1 inch
        QTest::addColumn<int>("lockWord");     // the teach-lock word read last
        addCodecWriteColumns();

        QTest::newRow("Kelba pin 1 item 2") << "Kelba" << true << 0 << 0 << "PinFunctionA1" << QVariant(2)
                                            << "06 58 24 40 00 00 05" << qint64(5) << "";
        QTest::newRow("Lumma pin 3 item 0") << "Lumma" << true << 0 << 0 << "PinFunctionA3" << QVariant(0)
                                            << "06 4A 24 42 00 00 03" << qint64(3) << "";
        QTest::newRow("Marvo pin 2 item 3") << "Marvo" << true << 0 << 0 << "PinFunctionA2" << QVariant(3)
                                            << "06 49 24 41 00 00 0A" << qint64(10) << "";
        QTest::newRow("Marvo mode 5") << "Marvo" << true << 0 << 0 << "OperatingMode" << QVariant(5)
                                      << "06 5B 24 46 00 00 06" << qint64(6) << "";
        QTest::newRow("window teach mode") << "Lumma" << true << 0 << 0 << "TeachInMode1" << QVariant(2)
                                           << "06 49 24 47 00 00 03" << qint64(3) << "";
        QTest::newRow("error/warning source") << "Kelba" << true << 0 << 0 << "ErrorWarning1" << QVariant(5)
                                              << "06 7C 24 48 00 00 11" << qint64(17) << "";
        QTest::newRow("Lumma simulation on") << "Lumma" << true << 0 << 0 << "SimulationDistanceValue" << QVariant(1)
                                             << "07 6B 24 49 00 00 01 F4" << qint64(500) << "";
        QTest::newRow("Marvo simulation item 2") << "Marvo" << true << 0 << 0 << "SimulationDistanceValue"
                                                 << QVariant(2) << "07 68 24 49 00 00 00 00" << qint64(0) << "";
        // A teach point teaches in a change of its own only.
        QTest::newRow("teach point single") << "Marvo" << true << 0 << 0 << "TEACHBUTTON12" << QVariant()
                                            << "06 79 24 44 00 00 03" << qint64(3) << "";
        QTest::newRow("teach point in bulk") << "Marvo" << false << 0 << 0 << "TEACHBUTTON12" << QVariant()
                                             << "06 49 24 44 00 00 00" << qint64(0) << "";
        QTest::newRow("Kelba analog teach") << "Kelba" << true << 0 << 0 << "ANALOGTEACHBUTTON2" << QVariant()
                                            << "06 79 24 45 00 00 02" << qint64(2) << "";
        QTest::newRow("Kelba analog teach in bulk") << "Kelba" << false << 0 << 0 << "ANALOGTEACHBUTTON2" << QVariant()
                                                    << "06 58 24 45 00 00 00" << qint64(0) << "";
        // Lumma's analog teach points are the kit's, whatever the change.
        QTest::newRow("Lumma analog teach in bulk") << "Lumma" << false << 0 << 0 << "ANALOGTEACHBUTTON2" << QVariant()
                                                    << "06 79 24 45 00 00 02" << qint64(2) << "";
        // Lumma's and Marvo's reset clears the crash counter at the counter's index.
        QTest::newRow("Lumma reset") << "Lumma" << true << 0 << 0 << "RESETBUTTON" << QVariant()
                                     << "07 5B 24 7C 00 00 00 00" << qint64(0) << "";
        QTest::newRow("Marvo reset") << "Marvo" << false << 0 << 0 << "RESETBUTTON" << QVariant()
                                     << "07 5B 24 7C 00 00 00 00" << qint64(0) << "";
        QTest::newRow("Kelba reset at its own index") << "Kelba" << true << 0 << 0 << "RESETBUTTON" << QVariant()
                                                      << "07 4A 24 7D 00 00 00 00" << qint64(0) << "";
        // Lumma's teach lock is bit 2 of the word read last; the other bits go back as read.
        QTest::newRow("Lumma teach lock on") << "Lumma" << true << 0 << 0x0B << "TeachLoked" << QVariant(1)
                                             << "06 58 24 4A 00 00 0F" << qint64(0x0F) << "";
        QTest::newRow("Lumma teach lock off") << "Lumma" << true << 0 << 0x0F << "TeachLoked" << QVariant(0)
                                              << "06 4A 24 4A 00 00 0B" << qint64(0x0B) << "";
        QTest::newRow("Lumma teach lock, no such item") << "Lumma" << true << 0 << 0 << "TeachLoked" << QVariant(2)
                                                        << "" << qint64(0) << "off";
        QTest::newRow("Kelba teach lock as it is") << "Kelba" << true << 0 << 0x0B << "TeachLoked" << QVariant(1)
                                                   << "06 49 24 4A 00 00 01" << qint64(1) << "";
        QTest::newRow("distance in inch") << "Lumma" << true << 1 << 0 << "SwitchingThresholdA1" << QVariant(10.0)
                                          << "07 5E 24 50 00 00 00 FE" << qint64(254) << "";
    }
    void writeFrame()
    {
        QFETCH(QString, plugin);
        QFETCH(bool, single);
        QFETCH(int, unit);
        QFETCH(int, lockWord);
        const CodecCatalogue catalogue = kelbaCatalogue();
        Window window;
        window.bSingle = single;
        window.nUnit = unit;
        window.nTeachLockWord = lockWord;
        const KelbaGroupValueCodec codec = ::codec(catalogue, plugin, &window);
        compareCodecWrite(catalogue, codec);
    }
};

QTEST_GUILESS_MAIN(TestKelbaGroupValueCodec)
#include "tst_kelbagroup_value_codec.moc"
