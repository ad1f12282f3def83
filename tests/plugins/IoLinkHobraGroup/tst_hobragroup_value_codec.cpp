// The value codec of the Hobra group's plug-ins on its own, without a window: an edit's value to
// the write frame the sensor gets (literal bytes, check octet included) or none, per plug-in and
// with or without the custom fields; a read's answer to the value the tree shows; and the teach
// lock's write keeping the other bits its read found.
#include "CodecCatalogue.h"
#include "plugins/IoLinkHobraGroup/HobraValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries the rows use (addresses of the test's own), one of a size the master cannot write.
CodecCatalogue hobraCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("PinFunctionA1"), Kind::Enum, 64, 6)
        .add(QStringLiteral("PinFunctionA2"), Kind::Enum, 65, 6)
        .add(QStringLiteral("TeachLoked"), Kind::Enum, 12, 6)
        .add(QStringLiteral("TEACHBUTTON1"), Kind::Button, 79, 6)
        .add(QStringLiteral("DEVICEBUTTON"), Kind::Button, 2, 6)
        .add(QStringLiteral("SwitchingThresholdA1"), Kind::Double, 66, 7)
        .add(QStringLiteral("OperatingHours"), Kind::Int, 90, 9);
    return catalogue;
}

const HobraGroupFamily& family(const QString& plugin)
{
    return HobraGroupFamily::oFor(QLatin1String("IoLink") + plugin + QLatin1String("family"));
}

} // namespace

class TestHobraGroupValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<bool>("customFields");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");  // empty: not written

        QTest::newRow("Hobra pin 1 item 3") << "Hobra" << false << "PinFunctionA1" << QVariant(3) << "06 49 24 40 00 00 04";
        QTest::newRow("Hobra pin 2 item 4") << "Hobra" << false << "PinFunctionA2" << QVariant(4) << "06 79 24 41 00 00 06";
        QTest::newRow("Nessa custom pin 2 item 0") << "Nessa" << true << "PinFunctionA2" << QVariant(0) << "06 5B 24 41 00 00 01";
        QTest::newRow("Nessa custom pin 1 item 3") << "Nessa" << true << "PinFunctionA1" << QVariant(3) << "06 6B 24 40 00 00 03";
        QTest::newRow("Nessa pin 1 item 3") << "Nessa" << false << "PinFunctionA1" << QVariant(3) << "06 49 24 40 00 00 04";
        QTest::newRow("Mehlo pin 2 item 5") << "Mehlo" << false << "PinFunctionA2" << QVariant(5) << "06 79 24 41 00 00 06";
        QTest::newRow("Mehlo pin 1 item 3") << "Mehlo" << false << "PinFunctionA1" << QVariant(3) << "06 6B 24 40 00 00 03";
        // Hobra's teach lock is bit 2; Nessa's the item itself.
        QTest::newRow("Hobra teach lock on") << "Hobra" << false << "TeachLoked" << QVariant(1) << "06 61 24 0C 00 00 04";
        QTest::newRow("Nessa teach lock on") << "Nessa" << false << "TeachLoked" << QVariant(1) << "06 62 24 0C 00 00 01";
        QTest::newRow("teach button") << "Hobra" << false << "TEACHBUTTON1" << QVariant() << "06 4A 24 4F 00 00 01";
        QTest::newRow("device button") << "Hobra" << false << "DEVICEBUTTON" << QVariant() << "";
        QTest::newRow("threshold in hundredths") << "Mehlo" << false << "SwitchingThresholdA1" << QVariant(12.5)
                                                 << "07 5D 24 42 00 00 04 E2";
        QTest::newRow("four value bytes") << "Hobra" << false << "OperatingHours" << QVariant(7) << "";
    }
    void writeFrame()
    {
        QFETCH(QString, plugin);
        QFETCH(bool, customFields);
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        const CodecCatalogue catalogue = hobraCatalogue();
        HobraValueCodec codec(&catalogue, family(plugin));
        codec.vSetCustomFields(customFields);
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<bool>("customFields");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("Hobra pin 1 code 6") << "Hobra" << false << "PinFunctionA1" << QByteArray::fromHex("06")
                                            << QVariant(4);
        QTest::newRow("Nessa custom pin 2 code 5") << "Nessa" << true << "PinFunctionA2" << QByteArray::fromHex("05")
                                                   << QVariant(2);
        QTest::newRow("Mehlo pin 2 code 5") << "Mehlo" << false << "PinFunctionA2" << QByteArray::fromHex("05")
                                            << QVariant(4);
        QTest::newRow("Hobra teach lock bit set") << "Hobra" << false << "TeachLoked" << QByteArray::fromHex("05")
                                                  << QVariant(1);
        QTest::newRow("Hobra teach lock bit clear") << "Hobra" << false << "TeachLoked" << QByteArray::fromHex("0B")
                                                    << QVariant(0);
        QTest::newRow("Nessa teach lock") << "Nessa" << false << "TeachLoked" << QByteArray::fromHex("01")
                                          << QVariant(1);
        QTest::newRow("threshold") << "Hobra" << false << "SwitchingThresholdA1" << QByteArray::fromHex("04E2")
                                   << QVariant(12.5);
    }
    void reading()
    {
        QFETCH(QString, plugin);
        QFETCH(bool, customFields);
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = hobraCatalogue();
        HobraValueCodec codec(&catalogue, family(plugin));
        codec.vSetCustomFields(customFields);
        QVariant taken;
        QVERIFY(catalogue.reading(codec, id, answer, &taken));
        QCOMPARE(taken, value);
    }

    // The teach lock's write carries the device's other bits as its read gave them.
    void teachLockKeepsTheOtherBits()
    {
        const CodecCatalogue catalogue = hobraCatalogue();
        HobraValueCodec codec(&catalogue, family(QStringLiteral("Hobra")));
        QVariant taken;
        QVERIFY(catalogue.reading(codec, QStringLiteral("TeachLoked"), QByteArray::fromHex("0B"), &taken));
        QCOMPARE(taken, QVariant(0));
        QString error;
        QCOMPARE(catalogue.frame(codec, QStringLiteral("TeachLoked"), 1, &error), QStringLiteral("06 73 24 0C 00 00 0F"));
        QCOMPARE(catalogue.frame(codec, QStringLiteral("TeachLoked"), 0, &error), QStringLiteral("06 61 24 0C 00 00 0B"));
    }
};

QTEST_GUILESS_MAIN(TestHobraGroupValueCodec)
#include "tst_hobragroup_value_codec.moc"
