// The Ubrin family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, for each
// variant; and a read's answer to the value the tree shows.
#include "CodecCatalogue.h"
#include "plugins/IoLinkUbrinfamily/UbrinValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries of the Ubrin catalogue the rows use.
CodecCatalogue ubrinCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA2"), Kind::Enum, 73, 6)
        .add(QStringLiteral("OperatingMode"), Kind::Enum, 70, 6)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 88, 6)
        .add(QStringLiteral("TEACHBUTTON14"), Kind::Button, 88, 6)
        .add(QStringLiteral("SwitchingPointA1"), Kind::Int, 80, 7)
        .add(QStringLiteral("TemperatureValueSign"), Kind::Double, 65, 7);
    return catalogue;
}

} // namespace

Q_DECLARE_METATYPE(UbrinVariant::Kind)

class TestUbrinValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<UbrinVariant::Kind>("variant");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");    // empty: refused
        QTest::addColumn<QString>("refusal");  // a word of the reason

        // The choices that differ by variant: the analog model's own codes, the others' items.
        QTest::newRow("pin 2, full") << UbrinVariant::Full << "PinFunctionA2" << QVariant(1) << "06 79 24 49 00 00 01" << "";
        QTest::newRow("pin 2, analog") << UbrinVariant::Analog << "PinFunctionA2" << QVariant(1) << "06 4A 24 49 00 00 07" << "";
        QTest::newRow("mode, analog") << UbrinVariant::Analog << "OperatingMode" << QVariant(2) << "06 7A 24 46 00 00 04" << "";
        QTest::newRow("mode, reduced") << UbrinVariant::Reduced << "OperatingMode" << QVariant(2) << "06 49 24 46 00 00 02" << "";
        // A teach button carries its own number.
        QTest::newRow("teach button 1") << UbrinVariant::Full << "TEACHBUTTON1" << QVariant() << "06 7C 24 58 00 00 01" << "";
        QTest::newRow("teach button 14") << UbrinVariant::Full << "TEACHBUTTON14" << QVariant() << "06 5D 24 58 00 00 03" << "";
        // Fractions travel in hundredths, negative ones as two's complement.
        QTest::newRow("temperature") << UbrinVariant::Full << "TemperatureValueSign" << QVariant(23.5) << "07 4C 24 41 00 00 09 2E"
                                     << "";
        QTest::newRow("negative temperature")
            << UbrinVariant::Full << "TemperatureValueSign" << QVariant(-12.25) << "07 4A 24 41 00 00 FB 37" << "";
        QTest::newRow("temperature between hundredths")
            << UbrinVariant::Full << "TemperatureValueSign" << QVariant(1.005) << "" << "multiple";
        QTest::newRow("switching point") << UbrinVariant::Analog << "SwitchingPointA1" << QVariant(400) << "07 62 24 50 00 00 01 90"
                                         << "";
    }
    void writeFrame()
    {
        QFETCH(UbrinVariant::Kind, variant);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = ubrinCatalogue();
        UbrinValueCodec codec(&catalogue);
        codec.vSetVariant(variant);
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        if (frame.isEmpty())
            QVERIFY2(error.contains(refusal), qPrintable(error));
        else
            QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void reading_data()
    {
        QTest::addColumn<UbrinVariant::Kind>("variant");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("pin 2, full") << UbrinVariant::Full << "PinFunctionA2" << QByteArray::fromHex("07")
                                     << QVariant(7);
        QTest::newRow("pin 2, analog") << UbrinVariant::Analog << "PinFunctionA2" << QByteArray::fromHex("07")
                                       << QVariant(1);
        // A pin 2 the plain mapping calls analog is the analog item too.
        QTest::newRow("pin 2, analog, plain code") << UbrinVariant::Analog << "PinFunctionA2"
                                                   << QByteArray::fromHex("01") << QVariant(1);
        QTest::newRow("mode, analog") << UbrinVariant::Analog << "OperatingMode" << QByteArray::fromHex("04")
                                      << QVariant(2);
        QTest::newRow("temperature") << UbrinVariant::Full << "TemperatureValueSign" << QByteArray::fromHex("FB37")
                                     << QVariant(-12.25);
        QTest::newRow("switching point") << UbrinVariant::Analog << "SwitchingPointA1" << QByteArray::fromHex("0190")
                                         << QVariant(400);
    }
    void reading()
    {
        QFETCH(UbrinVariant::Kind, variant);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = ubrinCatalogue();
        UbrinValueCodec codec(&catalogue);
        codec.vSetVariant(variant);
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestUbrinValueCodec)
#include "tst_ubrin_value_codec.moc"
