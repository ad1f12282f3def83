// The value codec of the Pirko group's plug-ins on its own, without a window: an edit's value to
// the write frame the sensor gets (literal bytes, check octet included), per plug-in; a read's
// answer to the value the tree shows; and the teach lock's write keeping the other bits its read
// found.
#include "CodecCatalogue.h"
#include "plugins/IoLinkPirkoGroup/PirkoValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries the rows use (the buttons and the threshold at addresses of the test's own).
CodecCatalogue pirkoCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA2"), Kind::Enum, 66, 6)
        .add(QStringLiteral("OperatingMode"), Kind::Enum, 70, 6)
        .add(QStringLiteral("TeachLoked"), Kind::Enum, 75, 6)
        .add(QStringLiteral("TEACHBUTTON2"), Kind::Button, 98, 6)
        .add(QStringLiteral("TEACHBUTTON13"), Kind::Button, 99, 6)
        .add(QStringLiteral("TEACHBUTTON23"), Kind::Button, 100, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("SwitchingPoint1"), Kind::Double, 80, 7);
    return catalogue;
}

const PirkoGroupFamily& family(const QString& plugin)
{
    return PirkoGroupFamily::oFor(QLatin1String("IoLink") + plugin + QLatin1String("family"));
}

} // namespace

class TestPirkoGroupValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");

        // Choices by the plug-in's codes; one the plug-in does not code is its item.
        QTest::newRow("Pirko pin 2 item 5") << "Pirko" << "PinFunctionA2" << QVariant(5) << "06 49 24 42 00 00 06";
        QTest::newRow("Pirko pin 2 item 2") << "Pirko" << "PinFunctionA2" << QVariant(2) << "06 5B 24 42 00 00 02";
        QTest::newRow("Urdon mode item 1") << "Urdon" << "OperatingMode" << QVariant(1) << "06 58 24 46 00 00 03";
        QTest::newRow("Pirko mode item 1") << "Pirko" << "OperatingMode" << QVariant(1) << "06 79 24 46 00 00 01";
        // Before any read the lock's other bits are clear.
        QTest::newRow("teach lock on") << "Tervik" << "TeachLoked" << QVariant(1) << "06 5B 24 4B 00 00 04";
        QTest::newRow("teach button 2") << "Pirko" << "TEACHBUTTON2" << QVariant() << "06 4F 24 62 00 00 01";
        QTest::newRow("teach button 13") << "Urdon" << "TEACHBUTTON13" << QVariant() << "06 6E 24 63 00 00 02";
        QTest::newRow("teach button 23") << "Urdon" << "TEACHBUTTON23" << QVariant() << "06 5D 24 64 00 00 03";
        QTest::newRow("device button") << "Pirko" << "DEVICEBUTTON" << QVariant() << "06 62 24 02 00 00 00";
        QTest::newRow("switching point in hundredths") << "Tervik" << "SwitchingPoint1" << QVariant(-1.5) << "07 70 24 50 00 00 FF 6A";
    }
    void writeFrame()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        const CodecCatalogue catalogue = pirkoCatalogue();
        const PirkoValueCodec codec(&catalogue, family(plugin));
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("Pirko pin 2 code 6") << "Pirko" << "PinFunctionA2" << QByteArray::fromHex("06") << QVariant(5);
        QTest::newRow("Urdon mode code 3") << "Urdon" << "OperatingMode" << QByteArray::fromHex("03") << QVariant(1);
        QTest::newRow("Pirko mode code 3") << "Pirko" << "OperatingMode" << QByteArray::fromHex("03") << QVariant(3);
        QTest::newRow("teach lock bit set") << "Pirko" << "TeachLoked" << QByteArray::fromHex("0D") << QVariant(1);
        QTest::newRow("teach lock bit clear") << "Pirko" << "TeachLoked" << QByteArray::fromHex("0A") << QVariant(0);
        QTest::newRow("switching point") << "Pirko" << "SwitchingPoint1" << QByteArray::fromHex("FF6A")
                                         << QVariant(-1.5);
    }
    void reading()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = pirkoCatalogue();
        const PirkoValueCodec codec(&catalogue, family(plugin));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }

    // The teach lock's write carries the device's other bits as its read gave them.
    void teachLockKeepsTheOtherBits()
    {
        const CodecCatalogue catalogue = pirkoCatalogue();
        const PirkoValueCodec codec(&catalogue, family(QStringLiteral("Pirko")));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, QStringLiteral("TeachLoked"), QByteArray::fromHex("0A"), &taken));
        QString error;
        QCOMPARE(catalogue.frame(codec, QStringLiteral("TeachLoked"), 1, &error), QStringLiteral("06 58 24 4B 00 00 0E"));
        QCOMPARE(catalogue.frame(codec, QStringLiteral("TeachLoked"), 0, &error), QStringLiteral("06 4A 24 4B 00 00 0A"));
    }
};

QTEST_GUILESS_MAIN(TestPirkoGroupValueCodec)
#include "tst_pirkogroup_value_codec.moc"
