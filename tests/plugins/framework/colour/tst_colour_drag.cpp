// A dragged line of a colour chart as the chosen channel's parameter and value: colours clamped,
// window sizes from the colour, sizes beyond their limit or below zero leaving the parameter.
#include "plugins/framework/colour/ColourDrag.h"

#include <QHash>
#include <QtTest>

using CorvelSensorPlugin::Core::ColourDrag;

class tst_colour_drag : public QObject
{
    Q_OBJECT

private slots:
    void mapsTheLine_data()
    {
        QTest::addColumn<bool>("hsl");
        QTest::addColumn<int>("plot");
        QTest::addColumn<uint>("line");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("id");  // empty: nothing changes
        QTest::addColumn<int>("result");
        QTest::newRow("red clamped") << false << 0 << 0u << 1100.4 << 2 << "RGBColorRed2" << 1023;
        QTest::newRow("green below 0") << false << 0 << 1u << -3.0 << 1 << "RGBColorGreen1" << 0;
        QTest::newRow("half rounds up") << false << 0 << 2u << 40.5 << 1 << "RGBColorBlue1" << 41;
        QTest::newRow("blue lower edge negative") << false << 0 << 9u << 60.0 << 3 << "" << 0;
        QTest::newRow("blue lower edge") << false << 0 << 9u << 10.0 << 3 << "RGBWindowSizeLowBlue3" << 30;
        QTest::newRow("red upper edge") << false << 0 << 4u << 1000.0 << 3 << "RGBWindowSizeHighRed3" << 700;
        QTest::newRow("line 3 is none") << false << 0 << 3u << 10.0 << 3 << "" << 0;
        QTest::newRow("another plot") << false << 1 << 0u << 10.0 << 3 << "" << 0;
        QTest::newRow("hue upper beyond 360") << true << 0 << 1u << 700.0 << 1 << "" << 0;
        QTest::newRow("hue upper") << true << 0 << 1u << 350.0 << 1 << "HSLWindowSizeHighHue1" << 50;
        QTest::newRow("hue clamped") << true << 0 << 2u << 400.0 << 1 << "HSLColorHue1" << 360;
        QTest::newRow("saturation upper limit 360") << true << 1 << 1u << 900.0 << 1 << "" << 0;
        QTest::newRow("lightness lower") << true << 2 << 0u << 100.0 << 4 << "HSLWindowSizeLowLight4" << 400;
        QTest::newRow("lightness colour") << true << 2 << 2u << 1100.0 << 4 << "HSLColorLight4" << 1023;
    }
    void mapsTheLine()
    {
        QFETCH(bool, hsl);
        QFETCH(int, plot);
        QFETCH(uint, line);
        QFETCH(double, value);
        QFETCH(int, channel);
        QFETCH(QString, id);
        QFETCH(int, result);
        const QHash<QString, int> tree{{"RGBColorBlue3", 40}, {"RGBColorRed3", 300}, {"HSLColorHue1", 300},
                                       {"HSLColorSat1", 500}, {"HSLColorLight4", 500}};
        const auto values = [&](const QString& key) { return tree.value(key, 0); };
        const ColourDrag::Change change = hsl ? ColourDrag::oHsl(plot, line, value, channel, values)
                                              : ColourDrag::oRgb(plot, line, value, channel, values);
        QCOMPARE(change.oId, id);
        if (!id.isEmpty())
            QCOMPARE(change.nValue, result);
    }
};

QTEST_APPLESS_MAIN(tst_colour_drag)
#include "tst_colour_drag.moc"
