// The kit's value codec on its own: the one fraction scale a family gives it applies to its
// fractional parameters only, in the frames and in the readings; without one, fractions are
// whole numbers of the declared kind. A register that shows one bit is written as the sensor
// holds it with only that bit edited.
#include "CodecCatalogue.h"
#include "NoFamilyEntryPoints.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("ValueCodec")

namespace {

using Kind = PropertyAccess::Kind;

CodecCatalogue kitCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("Offset"), Kind::Double, 80, 7).add(QStringLiteral("Delay"), Kind::Int, 122, 7);
    return catalogue;
}

// A family's codec as its rules see the kit's.
class FamilyCodec : public IoLinkValueCodec
{
public:
    using IoLinkValueCodec::nRegisterWithBit;
};

} // namespace

class TestIoLinkValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void fractionScale_data()
    {
        QTest::addColumn<double>("fractionScale");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("frame");    // empty: refused
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("reading");

        QTest::newRow("hundredths, fraction") << 0.01 << "Offset" << QVariant(1.25) << 0.01
                                              << "07 46 24 50 00 00 00 7D" << QByteArray::fromHex("FF38")
                                              << QVariant(-2.0);
        QTest::newRow("hundredths, between") << 0.01 << "Offset" << QVariant(0.125) << 0.01 << ""
                                             << QByteArray::fromHex("007D") << QVariant(1.25);
        // A whole number keeps its own kind: no scale.
        QTest::newRow("hundredths, whole number") << 0.01 << "Delay" << QVariant(10) << 0.0
                                                  << "07 6B 24 7A 00 00 00 0A" << QByteArray::fromHex("000A")
                                                  << QVariant(10);
        // Without a scale a fractional parameter has none declared: not written.
        QTest::newRow("no scale, fraction") << 0.0 << "Offset" << QVariant(125.0) << 0.0 << ""
                                            << QByteArray::fromHex("007D") << QVariant(125.0);
    }
    void fractionScale()
    {
        QFETCH(double, fractionScale);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(double, scale);
        QFETCH(QString, frame);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, reading);
        const CodecCatalogue catalogue = kitCatalogue();
        const IoLinkValueCodec codec(&catalogue, fractionScale);
        QCOMPARE(codec.dScale(id), scale);
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QCOMPARE(error.isEmpty(), !frame.isEmpty());
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, reading);
    }

    void registerWithBit_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("item");
        QTest::addColumn<qint64>("number");
        QTest::newRow("set, the others kept") << qint64(0x0B) << 2 << 4 << 1 << qint64(0x0F);
        QTest::newRow("cleared, the others kept") << qint64(0x0F) << 2 << 4 << 0 << qint64(0x0B);
        QTest::newRow("bits above the width dropped") << qint64(0x1B) << 2 << 4 << 1 << qint64(0x0F);
        QTest::newRow("a whole byte kept") << qint64(0xFB) << 2 << 8 << 1 << qint64(0xFF);
        QTest::newRow("nothing held") << qint64(0) << 2 << 4 << 1 << qint64(0x04);
        QTest::newRow("any other item sets it") << qint64(0x80) << 0 << 8 << 3 << qint64(0x81);
    }
    void registerWithBit()
    {
        QFETCH(qint64, held);
        QFETCH(int, bit);
        QFETCH(int, width);
        QFETCH(int, item);
        QFETCH(qint64, number);
        QCOMPARE(FamilyCodec::nRegisterWithBit(held, bit, width, item), number);
    }
};

QTEST_GUILESS_MAIN(TestIoLinkValueCodec)
#include "tst_iolink_value_codec.moc"
