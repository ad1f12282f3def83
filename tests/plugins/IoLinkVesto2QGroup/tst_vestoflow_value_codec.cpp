// The Vesto flow and temperature sensors' value codec on its own, without a window: the fluid
// codec with the family's tables. Temperatures go out as 0.01 Celsius from the unit the tree
// shows (Celsius or Fahrenheit), refused beyond their two value bytes; flows, choices and the
// temperature unit are the kit's whole numbers (no device codes). Literal write frames (check
// octet included) at the catalogue's addresses, and the values reads give.
#include "CodecCatalogue.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoRules.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

CodecCatalogue vestoCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("ThresholdsTemp1A1"), Kind::Double, 80, 7)
        .add(QStringLiteral("analogTemp10V"), Kind::Double, 89, 7)
        .add(QStringLiteral("ThresholdsFlow1A1"), Kind::Int, 82, 7)
        .add(QStringLiteral("TemperatureSettings"), Kind::Enum, 64, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 67, 6);
    return catalogue;
}

// The codec as the window sets it up, in the temperature unit of the row (0 Celsius, 1 Fahrenheit).
std::unique_ptr<FluidValueCodec> codecIn(const CodecCatalogue* catalogue, int temperatureUnit)
{
    FluidValueCodec::Context context;
    context.fUnitMode = [temperatureUnit]() { return VestoRules::nUnitMode(temperatureUnit); };
    return std::make_unique<FluidValueCodec>(catalogue, VestoRules::oCodecTables(), context);
}

} // namespace

class TestVestoflowValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");  // empty: refused

        QTest::newRow("60 C") << 0 << "ThresholdsTemp1A1" << QVariant(60.0) << "07 51 24 50 00 00 17 70";
        QTest::newRow("212 F") << 1 << "ThresholdsTemp1A1" << QVariant(212.0) << "07 5D 24 50 00 00 27 10";
        QTest::newRow("-40 F") << 1 << "ThresholdsTemp1A1" << QVariant(-40.0) << "07 73 24 50 00 00 F0 60";
        QTest::newRow("analogue end 150 C") << 0 << "analogTemp10V" << QVariant(150.0) << "07 51 24 59 00 00 3A 98";
        QTest::newRow("400 C beyond two bytes") << 0 << "ThresholdsTemp1A1" << QVariant(400.0) << "";
        QTest::newRow("flow 200 cm/s") << 1 << "ThresholdsFlow1A1" << QVariant(200) << "07 7C 24 52 00 00 00 C8";
        QTest::newRow("unit Fahrenheit") << 0 << "TemperatureSettings" << QVariant(1) << "06 4A 24 40 00 00 01";
        QTest::newRow("output 2 analogue flow") << 0 << "PinFunctionA2" << QVariant(3) << "06 5B 24 43 00 00 03";
    }
    void writeFrame()
    {
        QFETCH(int, unit);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        const CodecCatalogue catalogue = vestoCatalogue();
        const std::unique_ptr<FluidValueCodec> codec = codecIn(&catalogue, unit);
        QString error;
        QCOMPARE(catalogue.frame(*codec, id, typed, &error), frame);
        QCOMPARE(error.isEmpty(), !frame.isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("100 C") << 0 << "ThresholdsTemp1A1" << QByteArray::fromHex("2710") << QVariant(100.0);
        QTest::newRow("100 C in F") << 1 << "ThresholdsTemp1A1" << QByteArray::fromHex("2710") << QVariant(212.0);
        QTest::newRow("-40 C in F") << 1 << "ThresholdsTemp1A1" << QByteArray::fromHex("F060") << QVariant(-40.0);
        QTest::newRow("flow") << 0 << "ThresholdsFlow1A1" << QByteArray::fromHex("00C8") << QVariant(200);
        QTest::newRow("unit Fahrenheit") << 0 << "TemperatureSettings" << QByteArray::fromHex("01") << QVariant(1);
        QTest::newRow("output 2") << 0 << "PinFunctionA2" << QByteArray::fromHex("03") << QVariant(3);
    }
    void reading()
    {
        QFETCH(int, unit);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = vestoCatalogue();
        const std::unique_ptr<FluidValueCodec> codec = codecIn(&catalogue, unit);
        QVariant taken;
        QVERIFY(catalogue.reading(*codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestVestoflowValueCodec)
#include "tst_vestoflow_value_codec.moc"
