// The Obrel family's value codec on its own, without a window: an edit's value to the write frame
// the sensor gets (literal bytes, check octet included) or the reason it is refused, and a read's
// answer to the value the tree shows, or none.
#include "CodecCatalogue.h"
#include "plugins/IoLinkObrelfamily/ObrelValueCodec.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Kind = PropertyAccess::Kind;

// Entries of the Obrel catalogue (the buttons and the text at addresses of the test's own).
CodecCatalogue obrelCatalogue()
{
    CodecCatalogue catalogue;
    catalogue.add(QStringLiteral("zeroOffset"), Kind::Double, 80, 7)
        .add(QStringLiteral("1delayOn"), Kind::Int, 122, 7)
        .add(QStringLiteral("TEACHBUTTON3"), Kind::Button, 200, 6)
        .add(QStringLiteral("TEACHBUTTON2"), Kind::Button, 201, 6)
        .add(QStringLiteral("ProductText"), Kind::Text, 202, 37);
    return catalogue;
}

} // namespace

class TestObrelValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void writeFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("frame");    // empty: refused
        QTest::addColumn<QString>("refusal");  // the reason, or a word of it

        // Fractions travel in hundredths, negative ones as two's complement.
        QTest::newRow("offset") << "zeroOffset" << QVariant(1.25) << "07 46 24 50 00 00 00 7D" << "";
        QTest::newRow("negative offset") << "zeroOffset" << QVariant(-0.5) << "07 6E 24 50 00 00 FF CE" << "";
        QTest::newRow("offset between hundredths") << "zeroOffset" << QVariant(0.125) << "" << "multiple";
        // The sensor takes delays of 0, 1 and 10 on.
        QTest::newRow("delay 1") << "1delayOn" << QVariant(1) << "07 79 24 7A 00 00 00 01" << "";
        QTest::newRow("delay 10") << "1delayOn" << QVariant(10) << "07 6B 24 7A 00 00 00 0A" << "";
        QTest::newRow("delay 5") << "1delayOn" << QVariant(5) << ""
                                 << "The sensor takes 0, 1 or 10 and more; 2 to 9 cannot be set.";
        // The third teach button carries 2, the others 1.
        QTest::newRow("teach button 3") << "TEACHBUTTON3" << QVariant() << "06 70 24 C8 00 00 02" << "";
        QTest::newRow("teach button 2") << "TEACHBUTTON2" << QVariant() << "06 51 24 C9 00 00 01" << "";
    }
    void writeFrame()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, typed);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        const CodecCatalogue catalogue = obrelCatalogue();
        const ObrelValueCodec codec(&catalogue);
        QString error;
        QCOMPARE(catalogue.frame(codec, id, typed, &error), frame);
        if (frame.isEmpty())
            QVERIFY2(error.contains(refusal), qPrintable(error));
        else
            QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("value");  // invalid: not usable, the tree keeps its value

        QTest::newRow("offset") << "zeroOffset" << QByteArray::fromHex("FF38") << QVariant(-2.0);
        QTest::newRow("text") << "ProductText" << QByteArray("OBR 12") << QVariant(QStringLiteral("OBR 12"));
        // An error code in place of a text.
        QTest::newRow("text not ready") << "ProductText" << QByteArray::fromHex("1601") << QVariant();
        QTest::newRow("text service error") << "ProductText" << QByteArray::fromHex("008020") << QVariant();
    }
    void reading()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, value);
        const CodecCatalogue catalogue = obrelCatalogue();
        const ObrelValueCodec codec(&catalogue);
        QVariant taken;
        QCOMPARE(catalogue.reading(codec, id, answer, &taken), value.isValid());
        if (value.isValid())
            QCOMPARE(taken, value);
    }
};

QTEST_GUILESS_MAIN(TestObrelValueCodec)
#include "tst_obrel_value_codec.moc"
