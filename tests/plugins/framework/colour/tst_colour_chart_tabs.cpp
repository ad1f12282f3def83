// The two chart pages of the colour windows: the hidden tabs, the page shown, the lines placed
// from a channel's colour and window sizes (clamped to their ranges), dragged lines reported by
// chart, plot and line, the samples of both pages, and their texts taken back (a broken text
// refused, an empty one taken).
#include "plugins/framework/colour/ColourChartTabs.h"

#include "utils/charts/PlotMarker.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/variants/GenericChartColor.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

using CorvelSensorPlugin::Core::ColourChartTabs;

namespace {

ColourChartTabs::Spec hslSpec()
{
    ColourChartTabs::Spec spec;
    const QColor grey(127, 127, 127);
    spec.secondPlots = {{"Hue ", 362.0, QColor(Qt::darkGray), QColor(Qt::darkGray), 2},
                        {"Saturation ", 1025.0, grey, grey, 2},
                        {"Lightness ", 1025.0, grey, grey, 2}};
    return spec;
}

ColourChartTabs::Spec lightnessSpec()
{
    ColourChartTabs::Spec spec;
    spec.secondPageTitle = QStringLiteral("L");
    spec.secondPlots = {{"Lightness", 1025.0, Qt::gray, Qt::gray, 2}};
    return spec;
}

} // namespace

class tst_colour_chart_tabs : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndTitles_data()
    {
        QTest::addColumn<bool>("hsl");
        QTest::addColumn<int>("plots");
        QTest::addColumn<QString>("secondTitle");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("RGB and HSL") << true << 3 << "HSL" << QStringList{"RGB", "Hue ", "Saturation ", "Lightness "};
        QTest::newRow("RGB and lightness") << false << 1 << "L" << QStringList{"RGB", "Lightness"};
    }
    void pagesAndTitles()
    {
        QFETCH(bool, hsl);
        QFETCH(int, plots);
        QFETCH(QString, secondTitle);
        QFETCH(QStringList, titles);
        ColourChartTabs tabs(hsl ? hslSpec() : lightnessSpec());
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.tabText(0), QStringLiteral("RGB"));
        QCOMPARE(tabs.tabText(1), secondTitle);
        QVERIFY(tabs.styleSheet().contains(QLatin1String("width: 0px; height: 0px;")));
        QVERIFY(tabs.documentMode());
        QCOMPARE(tabs.currentIndex(), int(ColourChartTabs::RgbPage));
        QCOMPARE(tabs.nSecondPlots(), plots);
        QCOMPARE(tabs.secondChart()->count(), plots);
        QVERIFY(tabs.secondLines(plots - 1));
        QVERIFY(!tabs.secondLines(plots));
        QCOMPARE(tabs.untranslatedTitles(), titles);
        QCOMPARE(tabs.rgbChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 1025.0);
        QCOMPARE(tabs.secondChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), hsl ? 362.0 : 1025.0);
        QCOMPARE(tabs.secondChart()->poPlot(0)->objectName(), QStringLiteral("0"));
        tabs.vSetTitles({QStringLiteral("RGB"), QStringLiteral("Farbton ")});
        QCOMPARE(tabs.secondChart()->poPlot(0)->title().text(), QStringLiteral("Farbton "));

        tabs.vShowPage(ColourChartTabs::SecondPage);
        QCOMPARE(tabs.currentIndex(), int(ColourChartTabs::SecondPage));
        tabs.vShowPage(7);
        QCOMPARE(tabs.currentIndex(), int(ColourChartTabs::SecondPage));
        tabs.vShowPage(ColourChartTabs::RgbPage);
        QCOMPARE(tabs.currentIndex(), int(ColourChartTabs::RgbPage));
    }

    // RGB lines: the colour, its upper edge (at most 1023) and its lower edge (at least 0).
    void rgbLinesFromTheChannel_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QList<int>>("values");  // value, high, low
        QTest::addColumn<QList<int>>("lines");   // colour, upper, lower line
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("red at the top") << 0 << QList<int>{1000, 100, 30} << QList<int>{0, 4, 5}
                                        << QList<double>{1000, 1023, 970};
        QTest::newRow("green inside") << 1 << QList<int>{500, 20, 40} << QList<int>{1, 6, 7}
                                      << QList<double>{500, 520, 460};
        QTest::newRow("blue at the bottom") << 2 << QList<int>{40, 5, 60} << QList<int>{2, 8, 9}
                                            << QList<double>{40, 45, 0};
    }
    void rgbLinesFromTheChannel()
    {
        QFETCH(int, colour);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, lines);
        QFETCH(QList<double>, expected);
        ColourChartTabs tabs(hslSpec());
        tabs.vSetRgbLinesMovable(true);
        tabs.vPlaceRgbLines(colour, values.at(0), values.at(1), values.at(2));
        for (int k = 0; k < lines.size(); ++k)
            QCOMPARE(tabs.rgbLines()->poColorMark(lines.at(k))->value(), expected.at(k));
        // A colour beyond the three leaves every line alone.
        tabs.vPlaceRgbLines(3, 7, 7, 7);
        QCOMPARE(tabs.rgbLines()->poColorMark(3)->value() == 7.0, false);
    }

    // Lines of the second page: middle the value, lower at least 0, upper at most the plot's top.
    void secondLinesFromTheChannel_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<QList<int>>("values");  // value, high, low, top
        QTest::addColumn<QList<double>>("expected");  // middle, lower, upper
        QTest::newRow("hue at its top") << 0 << QList<int>{300, 100, 10, 360} << QList<double>{300, 290, 360};
        QTest::newRow("lightness at zero") << 2 << QList<int>{0, 20, 5, 1023} << QList<double>{0, 0, 20};
        QTest::newRow("saturation inside") << 1 << QList<int>{600, 30, 50, 1023} << QList<double>{600, 550, 630};
    }
    void secondLinesFromTheChannel()
    {
        QFETCH(int, plot);
        QFETCH(QList<int>, values);
        QFETCH(QList<double>, expected);
        ColourChartTabs tabs(hslSpec());
        tabs.vPlaceSecondLines(plot, values.at(0), values.at(1), values.at(2), values.at(3));
        Utils::ThresholdWindowWidgetGeneric* lines = tabs.secondLines(plot);
        QCOMPARE(lines->getMiddleMark(), expected.at(0));
        QCOMPARE(lines->getLowerMark(), expected.at(1));
        QCOMPARE(lines->getUpperMark(), expected.at(2));
        tabs.vPlaceSecondLines(9, 1, 1, 1, 1);  // no such plot: nothing happens
    }

    // A released line is reported by its page, plot and line id.
    void draggedLinesAreReported()
    {
        ColourChartTabs tabs(hslSpec());
        QSignalSpy rgb(&tabs, &ColourChartTabs::rgbLineDragged);
        QSignalSpy second(&tabs, &ColourChartTabs::secondLineDragged);
        emit tabs.rgbLines()->emitValueChanged(5, 412.5);
        emit tabs.secondLines(2)->emitValueChanged(1, 99.0);
        QCOMPARE(rgb.size(), 1);
        QCOMPARE(rgb.first().at(0).toUInt(), 5u);
        QCOMPARE(rgb.first().at(1).toDouble(), 412.5);
        QCOMPARE(second.size(), 1);
        QCOMPARE(second.first().at(0).toInt(), 2);
        QCOMPARE(second.first().at(1).toUInt(), 1u);
        QCOMPARE(second.first().at(2).toDouble(), 99.0);
    }

    // Samples of both pages go out as text and come back in another window's charts.
    void samplesRoundTripAsText()
    {
        ColourChartTabs source(hslSpec());
        const double start = 1.7e12;
        for (int k = 0; k < 3; ++k) {
            source.vAppendRgb({10.0 + k, 500.0, 1023.0}, start + 40 * k);
            source.vAppendSecond({120.0, 300.0 + k, 700.0}, start + 40 * k);
        }
        QCOMPARE(source.poRgbCurve(0)->size(), 3);
        QCOMPARE(source.poSecondSeries(1)->size(), 3);
        QVERIFY(!source.poRgbCurve(3));
        QVERIFY(source.rgbChart()->isEnabled());

        ColourChartTabs target(hslSpec());
        QVERIFY(ColourChartTabs::bRgbTextReadable(source.rgbText()));
        QVERIFY(target.bTakeRgbText(source.rgbText()));
        QVERIFY(target.bTakeSecondText(source.secondText()));
        QCOMPARE(target.poRgbCurve(2)->size(), 3);
        QCOMPARE(target.poRgbCurve(0)->pyData()[2], 12.0);
        QCOMPARE(target.poSecondSeries(1)->size(), 3);
        QCOMPARE(target.poSecondSeries(1)->pyData()[1], 301.0);
        QCOMPARE(target.poSecondSeries(2)->pyData()[0], 700.0);
        target.vClear();
        QCOMPARE(target.poRgbCurve(0)->size(), 0);
        QCOMPARE(target.poSecondSeries(0)->size(), 0);
    }

    void chartTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rgb");
        QTest::addColumn<bool>("second");
        QTest::newRow("empty") << "" << true << true;
        QTest::newRow("rgb record") << "1700000000000:10:20:30:;40:11:21:31:;" << true << false;
        QTest::newRow("three plots") << "1700000000000:10:20:30;40:11:21:31;" << false << true;
        QTest::newRow("words") << "hello;world" << false << false;
        QTest::newRow("short record") << "1700000000000:10;" << false << false;
    }
    void chartTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, rgb);
        QFETCH(bool, second);
        ColourChartTabs tabs(hslSpec());
        tabs.vAppendRgb({1.0, 2.0, 3.0}, 1.7e12);
        QCOMPARE(ColourChartTabs::bRgbTextReadable(text.toStdString()), rgb);
        QCOMPARE(tabs.bSecondTextReadable(text.toStdString()), second);
        // A text that cannot be read leaves the samples shown.
        QCOMPARE(tabs.bTakeRgbText(text.toStdString()), rgb);
        QCOMPARE(tabs.poRgbCurve(0)->size() == 1, !rgb);
    }
};

QTEST_MAIN(tst_colour_chart_tabs)
#include "tst_colour_chart_tabs.moc"
