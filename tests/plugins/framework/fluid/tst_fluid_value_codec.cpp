// The fluid value codec on its own, without a window: pressures and temperatures from the unit
// mode shown to the sensor's steps in their value bytes (the usual step or a model's own), refused
// where the bytes cannot hold them; choices by their device codes, or by their items without a
// code table; the unit mode read as the sensor's number; other fractions with the family's scale.
// Each row names the literal write frame (check octet included) or the refusal, and the value a
// read's answer gives.
#include "CodecCatalogue.h"
#include "plugins/framework/fluid/FluidValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

const FluidTreeUnits::Items& items()
{
    static const FluidTreeUnits::Items items{{"Upper1", "Lower1"}, {"Temp1"}, -40.0, 125.0};
    return items;
}

// Output 2's analogue function is code 4 on the sensor, the unit modes 4-7 codes 32-35.
const IoLinkCodeMap& codes()
{
    static const IoLinkCodeMap codes{{"PinFunctionA2", {{4, 1}}}, {"Units", {{32, 4}, {33, 5}, {34, 6}, {35, 7}}}};
    return codes;
}

CodecCatalogue fluidCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("Upper1"), Kind::Double, 60, 7)
        .add(QStringLiteral("Lower1"), Kind::Double, 61, 9)
        .add(QStringLiteral("Temp1"), Kind::Double, 80, 7)
        .add(QStringLiteral("Units"), Kind::Enum, 65, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 42, 6)
        .add(QStringLiteral("Damping"), Kind::Double, 90, 7)
        .add(QStringLiteral("Delay"), Kind::Int, 91, 7);
    return catalogue;
}

// The codec as a window sets it up: the unit mode and the pressure step the row gives.
struct Codec
{
    Codec(const CodecCatalogue& catalogue, bool coded, int mode, double step, double fractions)
        : m_nMode(mode)
        , m_dStep(step)
    {
        FluidValueCodec::Context context;
        context.fUnitMode = [this]() { return m_nMode; };
        context.fPressureStep = [this]() { return m_dStep; };
        m_poCodec = std::make_unique<FluidValueCodec>(
            &catalogue, FluidValueCodec::Tables{&items(), coded ? &codes() : nullptr, QStringLiteral("Units"), fractions},
            context);
    }
    int m_nMode;
    double m_dStep;
    std::unique_ptr<FluidValueCodec> m_poCodec;
};

} // namespace

class tst_fluid_value_codec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<bool>("coded");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("step");  // the pressure step; 0: the usual 0.0001 bar
        QTest::addColumn<double>("fractions");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");  // empty: refused

        QTest::newRow("1.23 bar") << true << 0 << 0.0 << 0.0 << "Upper1" << QVariant(1.23) << "07 43 24 3C 00 00 30 0C";
        QTest::newRow("14.504 psi is 1 bar") << true << 1 << 0.0 << 0.0 << "Upper1" << QVariant(14.504)
                                             << "07 51 24 3C 00 00 27 10";
        QTest::newRow("-0.1 MPa") << true << 2 << 0.0 << 0.0 << "Upper1" << QVariant(-0.1) << "07 45 24 3C 00 00 D8 F0";
        QTest::newRow("3.2768 bar beyond two bytes") << true << 0 << 0.0 << 0.0 << "Upper1" << QVariant(3.2768) << "";
        QTest::newRow("5 bar in four bytes") << true << 0 << 0.0 << 0.0 << "Lower1" << QVariant(5.0)
                                             << "09 5E 24 3D 00 00 00 00 C3 50";
        QTest::newRow("1.5 bar in thousandths") << true << 0 << 0.001 << 0.0 << "Upper1" << QVariant(1.5)
                                                << "07 54 24 3C 00 00 05 DC";
        QTest::newRow("2.5 psi in thousandths") << true << 1 << 0.001 << 0.0 << "Upper1" << QVariant(2.5)
                                                << "07 7F 24 3C 00 00 00 AC";
        // A temperature keeps its 0.01 Celsius whatever the pressure step.
        QTest::newRow("212 F") << true << 4 << 0.001 << 0.0 << "Temp1" << QVariant(212.0) << "07 5D 24 50 00 00 27 10";
        QTest::newRow("-40 F") << false << 4 << 0.0 << 0.0 << "Temp1" << QVariant(-40.0) << "07 73 24 50 00 00 F0 60";
        QTest::newRow("analogue output 2 by its code") << true << 0 << 0.0 << 0.0 << "PinFunctionA2" << QVariant(1)
                                                       << "06 76 24 2A 00 00 04";
        QTest::newRow("analogue output 2 without codes") << false << 0 << 0.0 << 0.0 << "PinFunctionA2" << QVariant(1)
                                                         << "06 75 24 2A 00 00 01";
        QTest::newRow("unit mode psi, F by its code") << true << 0 << 0.0 << 0.0 << "Units" << QVariant(5)
                                                      << "06 7F 24 41 00 00 21";
        QTest::newRow("damping in hundredths") << true << 0 << 0.0 << 0.01 << "Damping" << QVariant(0.25)
                                               << "07 6B 24 5A 00 00 00 19";
        QTest::newRow("damping without a scale") << true << 0 << 0.0 << 0.0 << "Damping" << QVariant(0.25) << "";
        QTest::newRow("a whole number") << true << 0 << 0.0 << 0.01 << "Delay" << QVariant(300)
                                        << "07 58 24 5B 00 00 01 2C";
    }
    void writeFrame()
    {
        QFETCH(bool, coded);
        QFETCH(int, mode);
        QFETCH(double, step);
        QFETCH(double, fractions);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        const CodecCatalogue catalogue = fluidCatalogue();
        const Codec codec(catalogue, coded, mode, step, fractions);
        QString error;
        QCOMPARE(catalogue.frame(*codec.m_poCodec, id, typed, &error), frame);
        // A refusal says why.
        QCOMPARE(error.isEmpty(), !frame.isEmpty());
    }

    // What the tree shows of an edit once it is on its way (oEncode, beside the write frame): a
    // pressure or temperature on the sensor's step in the unit mode shown, also where the frame
    // refuses it; any other value as typed (none).
    void shownValue_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("bar on its step") << 0 << 0.0 << "Upper1" << QVariant(1.23) << QVariant(1.23);
        QTest::newRow("bar finer than the step") << 0 << 0.0 << "Upper1" << QVariant(1.23456) << QVariant(1.235);
        QTest::newRow("psi on the step in bar") << 1 << 0.001 << "Upper1" << QVariant(2.5) << QVariant(2.495);
        QTest::newRow("F on its step") << 4 << 0.0 << "Temp1" << QVariant(212.004) << QVariant(212.0);
        QTest::newRow("damping") << 0 << 0.0 << "Damping" << QVariant(0.25) << QVariant();
    }
    void shownValue()
    {
        QFETCH(int, mode);
        QFETCH(double, step);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QVariant, shown);
        const CodecCatalogue catalogue = fluidCatalogue();
        const Codec codec(catalogue, true, mode, step, 0.01);
        QString error;
        const IoLinkValueCodec::Encoded encoded =
            codec.m_poCodec->oEncode(id, typed, *catalogue.poAddress(id), &error);
        QCOMPARE(encoded.oShown, shown);
        QCOMPARE(encoded.oFrame, codec.m_poCodec->oWriteFrame(id, typed, *catalogue.poAddress(id), &error).oFrame);
    }

    void reading_data()
    {
        QTest::addColumn<bool>("coded");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("1 bar") << true << 0 << 0.0 << "Upper1" << QByteArray::fromHex("2710") << QVariant(1.0);
        QTest::newRow("1 bar in psi") << true << 1 << 0.0 << "Upper1" << QByteArray::fromHex("2710") << QVariant(14.504);
        QTest::newRow("-1 bar in psi") << true << 1 << 0.0 << "Upper1" << QByteArray::fromHex("D8F0")
                                       << QVariant(-14.504);
        QTest::newRow("1.5 bar in thousandths") << true << 0 << 0.001 << "Upper1" << QByteArray::fromHex("05DC")
                                                << QVariant(1.5);
        QTest::newRow("100 C in F") << false << 4 << 0.0 << "Temp1" << QByteArray::fromHex("2710") << QVariant(212.0);
        QTest::newRow("analogue output 2 by its code") << true << 0 << 0.0 << "PinFunctionA2" << QByteArray::fromHex("04")
                                                       << QVariant(1);
        QTest::newRow("a choice without codes") << false << 0 << 0.0 << "PinFunctionA2" << QByteArray::fromHex("04")
                                                << QVariant(4);
        QTest::newRow("unit mode code 33") << true << 0 << 0.0 << "Units" << QByteArray::fromHex("21") << QVariant(5);
        QTest::newRow("unit mode without codes") << false << 0 << 0.0 << "Units" << QByteArray::fromHex("01")
                                                 << QVariant(1);
        QTest::newRow("a whole number") << true << 0 << 0.0 << "Delay" << QByteArray::fromHex("012C") << QVariant(300);
    }
    void reading()
    {
        QFETCH(bool, coded);
        QFETCH(int, mode);
        QFETCH(double, step);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = fluidCatalogue();
        const Codec codec(catalogue, coded, mode, step, 0.01);
        QVariant taken;
        QVERIFY(catalogue.reading(*codec.m_poCodec, id, answer, &taken));
        QCOMPARE(taken, value);
    }

    // The unit mode and the step are asked at each conversion: a window's later change counts.
    void followsTheWindowsUnitMode()
    {
        const CodecCatalogue catalogue = fluidCatalogue();
        Codec codec(catalogue, true, 0, 0.0, 0.0);
        QString error;
        QCOMPARE(catalogue.frame(*codec.m_poCodec, QStringLiteral("Upper1"), 1.0, &error),
                 QStringLiteral("07 51 24 3C 00 00 27 10"));
        codec.m_nMode = 1;
        codec.m_dStep = 0.001;
        QCOMPARE(catalogue.frame(*codec.m_poCodec, QStringLiteral("Upper1"), 14.504, &error),
                 QStringLiteral("07 45 24 3C 00 00 03 E8"));
    }
};

QTEST_GUILESS_MAIN(tst_fluid_value_codec)
#include "tst_fluid_value_codec.moc"
