// A colour sensor's process-data sample: the last eight bytes of an answer of the expected
// length, the swatch colour in both colour spaces and the RGB chart's values.
#include "plugins/framework/colour/ColourSample.h"

#include <QtTest>

using CorvelSensorPlugin::Core::ColourSample;

class tst_colour_sample : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("words");  // three values, then the status word
        QTest::newRow("twelve bytes, last eight used")
            << QByteArray::fromHex("0A0B0C0D0010 01FF 03FF 0400") << 12 << true << QList<int>{16, 511, 1023, 0x0400};
        QTest::newRow("one byte short") << QByteArray::fromHex("0A0B0C0010 01FF 03FF 0400") << 12 << false
                                        << QList<int>{7, 7, 7, 7};
        QTest::newRow("one byte long") << QByteArray::fromHex("000A0B0C0D0010 01FF 03FF 0400") << 12 << false
                                       << QList<int>{7, 7, 7, 7};
        QTest::newRow("empty") << QByteArray() << 12 << false << QList<int>{7, 7, 7, 7};
    }
    void decodes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, bytes);
        QFETCH(bool, ok);
        QFETCH(QList<int>, words);
        ColourSample sample;
        sample.anValues[0] = sample.anValues[1] = sample.anValues[2] = sample.nStatus = 7;
        QCOMPARE(ColourSample::bDecode(answer, bytes, &sample), ok);
        QCOMPARE((QList<int>{sample.anValues[0], sample.anValues[1], sample.anValues[2], sample.nStatus}), words);
    }

    void swatchAndCurves_data()
    {
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QColor>("swatch");
        QTest::addColumn<QList<double>>("curves");
        QTest::newRow("rgb: 10 bits to 8") << QList<int>{1023, 512, 3, 0} << QColor(255, 128, 0)
                                           << QList<double>{1023, 512, 3};
        QTest::newRow("hsl: red, full saturation, half lightness")
            << QList<int>{0, 1023, 512, 0x0400} << QColor::fromHsl(0, 255, 128) << QList<double>{1020, 4, 4};
        QTest::newRow("hsl: hue 360 is hue 0") << QList<int>{360, 1023, 512, 0x0400} << QColor::fromHsl(0, 255, 128)
                                               << QList<double>{1020, 4, 4};
        QTest::newRow("hsl: grey") << QList<int>{120, 0, 1023, 0x0400} << QColor(255, 255, 255)
                                   << QList<double>{1020, 1020, 1020};
    }
    void swatchAndCurves()
    {
        QFETCH(QList<int>, words);
        QFETCH(QColor, swatch);
        QFETCH(QList<double>, curves);
        ColourSample sample;
        for (int k = 0; k < 3; ++k)
            sample.anValues[k] = words.at(k);
        sample.nStatus = words.at(3);
        QVERIFY(sample.oSwatch().isValid());
        QCOMPARE(sample.oSwatch().rgba(), swatch.rgba());
        QCOMPARE(sample.oRgbCurves(), curves);
    }
};

QTEST_APPLESS_MAIN(tst_colour_sample)
#include "tst_colour_sample.moc"
