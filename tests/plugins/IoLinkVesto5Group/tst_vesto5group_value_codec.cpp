// The Vesto5Q and Vesto5P windows' value codec on its own, without a window: the fluid codec
// with each plug-in's tables. Pressures go out in the sensors' steps of 1/1000 bar from the unit
// mode shown, temperatures in 0.01 Celsius; the unit modes 4-7, the locked data storage and the
// Vesto5P's output 2 functions by their device codes; the damping in hundredths. Literal write
// frames (check octet included) at the catalogues' addresses, and the values reads give.
#include "CodecCatalogue.h"
#include "plugins/IoLinkVesto5Group/protocol/Vesto5Family.h"
#include "plugins/framework/fluid/FluidValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

CodecCatalogue vesto5Catalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("ThresholdsPressure1A1"), Kind::Double, 60, 7)
        .add(QStringLiteral("ThresholdsTemp1A1"), Kind::Double, 62, 7)
        .add(QStringLiteral("TemperatureSettings"), Kind::Enum, 65, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 67, 6)
        .add(QStringLiteral("DampingTime"), Kind::Double, 77, 7)
        .add(QStringLiteral("DataStorageLock"), Kind::Enum, 12, 6);
    return catalogue;
}

// The codec as the plug-in's window sets it up, in the row's unit mode, counting the default
// 1000 steps per bar.
std::unique_ptr<FluidValueCodec> codecOf(const QString& plugin, const CodecCatalogue* catalogue, int mode)
{
    const Vesto5Family& family = Vesto5Family::oFor(QLatin1String("IoLink") + plugin + QLatin1String("family"));
    FluidValueCodec::Context context;
    context.fUnitMode = [mode]() { return mode; };
    context.fPressureStep = []() { return 1.0 / Vesto5Family::dDefaultDivisor; };
    return std::make_unique<FluidValueCodec>(
        catalogue,
        FluidValueCodec::Tables{family.poUnitItems, family.poCodes, QStringLiteral("TemperatureSettings"),
                                Vesto5Family::dFractionScale},
        context);
}

} // namespace

class TestVesto5GroupValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");  // empty: refused

        QTest::newRow("Vesto5Q 1.5 bar") << "Vesto5Q" << 0 << "ThresholdsPressure1A1" << QVariant(1.5)
                                         << "07 54 24 3C 00 00 05 DC";
        QTest::newRow("Vesto5P 2.5 psi") << "Vesto5P" << 1 << "ThresholdsPressure1A1" << QVariant(2.5)
                                         << "07 7F 24 3C 00 00 00 AC";
        QTest::newRow("Vesto5Q 40 bar beyond two bytes") << "Vesto5Q" << 0 << "ThresholdsPressure1A1" << QVariant(40.0)
                                                         << "";
        QTest::newRow("Vesto5Q 68 F") << "Vesto5Q" << 5 << "ThresholdsTemp1A1" << QVariant(68.0)
                                      << "07 64 24 3E 00 00 07 D0";
        QTest::newRow("Vesto5Q unit mode psi, F") << "Vesto5Q" << 0 << "TemperatureSettings" << QVariant(5)
                                                  << "06 7F 24 41 00 00 21";
        QTest::newRow("Vesto5P unit mode psi") << "Vesto5P" << 0 << "TemperatureSettings" << QVariant(1)
                                               << "06 5B 24 41 00 00 01";
        QTest::newRow("Vesto5P output 2 function 1") << "Vesto5P" << 0 << "PinFunctionA2" << QVariant(1)
                                                     << "06 5B 24 43 00 00 03";
        QTest::newRow("Vesto5Q output 2 function 1") << "Vesto5Q" << 0 << "PinFunctionA2" << QVariant(1)
                                                     << "06 7A 24 43 00 00 01";
        QTest::newRow("Vesto5Q data storage locked") << "Vesto5Q" << 0 << "DataStorageLock" << QVariant(1)
                                                     << "06 52 24 0C 00 00 02";
        QTest::newRow("Vesto5P damping 0.25") << "Vesto5P" << 0 << "DampingTime" << QVariant(0.25)
                                              << "07 5D 24 4D 00 00 00 19";
        QTest::newRow("Vesto5Q damping finer than hundredths") << "Vesto5Q" << 0 << "DampingTime" << QVariant(0.255)
                                                               << "";
    }
    void writeFrame()
    {
        QFETCH(QString, plugin);
        QFETCH(int, mode);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        const CodecCatalogue catalogue = vesto5Catalogue();
        const std::unique_ptr<FluidValueCodec> codec = codecOf(plugin, &catalogue, mode);
        QString error;
        QCOMPARE(catalogue.frame(*codec, id, typed, &error), frame);
        QCOMPARE(error.isEmpty(), !frame.isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("Vesto5Q 2 bar") << "Vesto5Q" << 0 << "ThresholdsPressure1A1" << QByteArray::fromHex("07D0")
                                       << QVariant(2.0);
        QTest::newRow("Vesto5Q 2 bar in psi") << "Vesto5Q" << 5 << "ThresholdsPressure1A1"
                                              << QByteArray::fromHex("07D0") << QVariant(29.008);
        QTest::newRow("Vesto5Q 20 C in F") << "Vesto5Q" << 5 << "ThresholdsTemp1A1" << QByteArray::fromHex("07D0")
                                           << QVariant(68.0);
        QTest::newRow("Vesto5Q unit code 33") << "Vesto5Q" << 0 << "TemperatureSettings" << QByteArray::fromHex("21")
                                              << QVariant(5);
        QTest::newRow("Vesto5P output 2 code 4") << "Vesto5P" << 0 << "PinFunctionA2" << QByteArray::fromHex("04")
                                                 << QVariant(2);
        QTest::newRow("Vesto5P damping") << "Vesto5P" << 0 << "DampingTime" << QByteArray::fromHex("0019")
                                         << QVariant(0.25);
    }
    void reading()
    {
        QFETCH(QString, plugin);
        QFETCH(int, mode);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = vesto5Catalogue();
        const std::unique_ptr<FluidValueCodec> codec = codecOf(plugin, &catalogue, mode);
        QVariant taken;
        QVERIFY(catalogue.reading(*codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestVesto5GroupValueCodec)
#include "tst_vesto5group_value_codec.moc"
