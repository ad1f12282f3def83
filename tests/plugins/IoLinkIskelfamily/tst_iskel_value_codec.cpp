// The Iskel family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, and a read's
// answer to the value the tree shows. The catalogue is a small table of the family's entries.
#include "CodecCatalogue.h"
#include "plugins/IoLinkIskelfamily/IskelValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// The entries of the Iskel catalogue the rows use, and a fractional one (whole numbers of the
// device's units) and one of a size the sensor does not take.
CodecCatalogue iskelCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("DeviceAccessLock"), Kind::Enum, 12, 6)
        .add(QStringLiteral("SensitivityValue"), Kind::Int, 624, 6)
        .add(QStringLiteral("OutputTimeDelayValue"), Kind::Int, 625, 7)
        .add(QStringLiteral("Period"), Kind::Double, 700, 7)
        .add(QStringLiteral("OddSize"), Kind::Int, 625, 8);
    return catalogue;
}

} // namespace

class TestIskelValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");    // empty: refused
        QTest::addColumn<qint64>("number");    // the number the frame carries
        QTest::addColumn<QString>("refusal");  // a word of the reason

        // The lock's items go in the device's codes, the other way round for 1 and 2.
        QTest::newRow("lock unlocked") << "DeviceAccessLock" << QVariant(0) << "06 73 24 0C 00 00 00" << qint64(0) << "";
        QTest::newRow("lock data storage") << "DeviceAccessLock" << QVariant(1) << "06 52 24 0C 00 00 02" << qint64(2)
                                           << "";
        QTest::newRow("lock parameters") << "DeviceAccessLock" << QVariant(2) << "06 62 24 0C 00 00 01" << qint64(1)
                                         << "";
        QTest::newRow("sensitivity, one byte") << "SensitivityValue" << QVariant(128) << "06 62 24 70 02 00 80"
                                               << qint64(128) << "";
        QTest::newRow("delay, two bytes") << "OutputTimeDelayValue" << QVariant(2) << "07 7A 24 71 02 00 00 02"
                                          << qint64(2) << "";
        QTest::newRow("delay, largest") << "OutputTimeDelayValue" << QVariant(65535) << "07 5B 24 71 02 00 FF FF"
                                        << qint64(65535) << "";
        // A fraction is a whole number of the device's units (scale 1), never rounded.
        QTest::newRow("period, whole") << "Period" << QVariant(3.0) << "07 7A 24 BC 02 00 00 03" << qint64(3) << "";
        QTest::newRow("period, fraction") << "Period" << QVariant(2.5) << "" << qint64(0) << "multiple";
        QTest::newRow("sensitivity too large") << "SensitivityValue" << QVariant(300) << "" << qint64(300) << "fit";
        QTest::newRow("size the sensor lacks") << "OddSize" << QVariant(2) << "" << qint64(0) << "8";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(qint64, number);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = iskelCatalogue();
        const IskelValueCodec codec(&catalogue);
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        if (frame.isEmpty()) {
            QVERIFY2(error.contains(refusal), qPrintable(error));
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The frame says which number it carried: the window's rules after the write get it.
        const IoLinkValueCodec::Encoded encoded = codec.oWriteFrame(id, typed, *catalogue.poAddress(id), &error);
        QVERIFY(encoded.bNumbered);
        QCOMPARE(encoded.nNumber, number);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");  // invalid: not usable

        QTest::newRow("lock code 2") << "DeviceAccessLock" << QByteArray::fromHex("02") << QVariant(1);
        QTest::newRow("lock code 1") << "DeviceAccessLock" << QByteArray::fromHex("01") << QVariant(2);
        QTest::newRow("delay") << "OutputTimeDelayValue" << QByteArray::fromHex("01F4") << QVariant(500);
        QTest::newRow("period") << "Period" << QByteArray::fromHex("0007") << QVariant(7.0);
        QTest::newRow("no bytes") << "DeviceAccessLock" << QByteArray() << QVariant();
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = iskelCatalogue();
        const IskelValueCodec codec(&catalogue);
        QVariant taken;
        QCOMPARE(catalogue.reading(codec, id, answer, &taken), value.isValid());
        if (value.isValid())
            QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestIskelValueCodec)
#include "tst_iskel_value_codec.moc"
