// The value codec of the Ruvel group's plug-ins on its own, without a window: an edit's value to
// the write frame the sensor gets (literal bytes, check octet included), per plug-in, with the
// teach button's number as the user's press or as a write of the whole tree; a read's answer to
// the value the tree shows.
#include "CodecCatalogue.h"
#include "plugins/IoLinkRuvelGroup/RuvelValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries the rows use, at the catalogues' addresses (the other button at one of the test's own).
CodecCatalogue ruvelCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA1"), Kind::Enum, 65, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 64, 6)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 71, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Int, 69, 9)
        .add(QStringLiteral("SwitchingThresholdA2"), Kind::Int, 75, 7)
        .add(QStringLiteral("DynamicReadjustment"), Kind::Bool, 77, 6);
    return catalogue;
}

const RuvelGroupFamily& family(const QString& plugin)
{
    return RuvelGroupFamily::oFor(QLatin1String("IoLink") + plugin + QLatin1String("family"));
}

} // namespace

class TestRuvelGroupValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<bool>("userEdits");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("refusal");

        // Output 2's pin function by the plug-in's codes (four items or five).
        QTest::newRow("Ruvel pin 2 item 2") << "Ruvel" << true << "PinFunctionA2" << QVariant(2)
                                           << "06 49 24 40 00 00 04" << "";
        QTest::newRow("Ruvel pin 2 item 3 of four") << "Ruvel" << true << "PinFunctionA2" << QVariant(3)
                                                   << "06 68 24 40 00 00 06" << "";
        QTest::newRow("Kivra pin 2 item 1") << "Kivra" << true << "PinFunctionA2" << QVariant(1)
                                           << "06 7A 24 40 00 00 02" << "";
        QTest::newRow("Mokra pin 2 item 3 of five") << "Mokra" << true << "PinFunctionA2" << QVariant(3)
                                                   << "06 58 24 40 00 00 05" << "";
        QTest::newRow("Pakso pin 2 item 4 of five") << "Pakso" << true << "PinFunctionA2" << QVariant(4)
                                                   << "06 68 24 40 00 00 06" << "";
        // Output 1's pin function has no table: the item is its code.
        QTest::newRow("Nirvo pin 1 item 2") << "Nirvo" << true << "PinFunctionA1" << QVariant(2)
                                           << "06 6B 24 41 00 00 02" << "";
        // The teach button: 1 when the user pressed it, 0 while the tree is written as a whole.
        QTest::newRow("teach button pressed") << "Ruvel" << true << "TEACHBUTTON1" << QVariant()
                                             << "06 68 24 47 00 00 01" << "";
        QTest::newRow("teach button in a write-all") << "Mokra" << false << "TEACHBUTTON1" << QVariant()
                                                    << "06 79 24 47 00 00 00" << "";
        QTest::newRow("other button") << "Kivra" << true << "DEVICEBUTTON" << QVariant() << "06 62 24 02 00 00 00"
                                      << "";
        // The rest as the kit converts it: all 32 bits of a size-9 value, two bytes, a flag.
        QTest::newRow("size 9, 32 bits") << "Ruvel" << true << "SwitchingThresholdA1" << QVariant(0x12345)
                                         << "09 46 24 45 00 00 00 01 23 45" << "";
        QTest::newRow("size 7") << "Pakso" << true << "SwitchingThresholdA2" << QVariant(300)
                                << "07 4C 24 4B 00 00 01 2C" << "";
        QTest::newRow("flag") << "Kivra" << true << "DynamicReadjustment" << QVariant(true)
                              << "06 6B 24 4D 00 00 01" << "";
        QTest::newRow("fraction refused") << "Ruvel" << true << "SwitchingThresholdA2" << QVariant(2.5) << ""
                                          << "The value 2.5 is not a whole number.";
    }
    void writeFrame()
    {
        QFETCH(QString, plugin);
        QFETCH(bool, userEdits);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = ruvelCatalogue();
        const RuvelValueCodec codec(&catalogue, family(plugin), [userEdits]() { return userEdits; });
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QCOMPARE(error, refusal);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("Ruvel pin 2 code 4") << "Ruvel" << "PinFunctionA2" << QByteArray::fromHex("04") << QVariant(2);
        QTest::newRow("Ruvel pin 2 code 6") << "Ruvel" << "PinFunctionA2" << QByteArray::fromHex("06") << QVariant(3);
        QTest::newRow("Mokra pin 2 code 5") << "Mokra" << "PinFunctionA2" << QByteArray::fromHex("05") << QVariant(3);
        // A code the plug-in's table lacks stands for itself.
        QTest::newRow("Kivra pin 2 code 5") << "Kivra" << "PinFunctionA2" << QByteArray::fromHex("05") << QVariant(5);
        QTest::newRow("Nirvo pin 1 code 3") << "Nirvo" << "PinFunctionA1" << QByteArray::fromHex("03") << QVariant(3);
        QTest::newRow("size 9") << "Ruvel" << "SwitchingThresholdA1" << QByteArray::fromHex("00012345")
                                << QVariant(0x12345);
        QTest::newRow("flag") << "Pakso" << "DynamicReadjustment" << QByteArray::fromHex("01") << QVariant(true);
    }
    void reading()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = ruvelCatalogue();
        const RuvelValueCodec codec(&catalogue, family(plugin), []() { return true; });
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }

    // An answer without value bytes, or the sensor's error, sets nothing.
    void unusableAnswer()
    {
        const CodecCatalogue catalogue = ruvelCatalogue();
        const RuvelValueCodec codec(&catalogue, family(QStringLiteral("Ruvel")), []() { return true; });
        QVariant taken;
        QVERIFY(!catalogue.reading(codec, QStringLiteral("PinFunctionA2"), QByteArray(), &taken));
        IoLinkAnswer::Fetched fetched;
        fetched.eStatus = IoLinkAnswer::Status::DeviceError;
        fetched.nErrorCode = 0x8030;
        fetched.oValue = QByteArray::fromHex("04");
        QVERIFY(!codec.bTakeReading(QStringLiteral("PinFunctionA2"), *catalogue.poAddress(QStringLiteral("PinFunctionA2")),
                                    fetched, &taken));
        QVERIFY(!taken.isValid());
    }
};

QTEST_GUILESS_MAIN(TestRuvelGroupValueCodec)
#include "tst_ruvelgroup_value_codec.moc"
