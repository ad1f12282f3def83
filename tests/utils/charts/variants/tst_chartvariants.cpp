// The chart variants: the simple time chart, the profile chart with its history strip and the
// multi-curve charts, driven offscreen: samples, gap markers, text forms, paging, the history
// cut and the dock layouts in a host main window.
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLineBase.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/ValueMarkerColor.h"
#include "utils/charts/variants/GenericChartColor.h"
#include "utils/charts/variants/GenericChartMulti.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "utils/charts/variants/GenericChartNoTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <memory>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

using Utils::ValueOverTime;
using Utils::Charts::GenericChartColor;
using Utils::Charts::GenericChartMulti;
using Utils::Charts::GenericChartMultiBase;
using Utils::Charts::GenericChartMultiList;
using Utils::Charts::GenericChartNoTime;

namespace {

double now()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

ValueOverTime series(const QList<QPointF>& points)
{
    ValueOverTime s;
    for (const QPointF& p : points)
        s.vAppend(p.y(), p.x());
    return s;
}

QList<QPointF> points(const ValueOverTime* s)
{
    QList<QPointF> out;
    for (int i = 0; s && i < s->size(); ++i)
        out << QPointF(s->pxData()[i], s->pyData()[i]);
    return out;
}

QList<double> values(const ValueOverTime* s)
{
    QList<double> out;
    for (int i = 0; s && i < s->size(); ++i)
        out << s->pyData()[i];
    return out;
}

// A long history: one sample per second over `seconds`, ending `endAgo` ms before now.
ValueOverTime history(int seconds, double endAgo = 0)
{
    ValueOverTime s;
    const double end = now() - endAgo;
    for (int i = seconds; i >= 0; --i)
        s.vAppend(100 + i % 7, end - i * 1000.0);
    return s;
}

template <typename W>
void showFixed(W* widget, QSize size = QSize(900, 600))
{
    widget->resize(size);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QwtPlotCurve* curveTitled(QwtPlot* plot, const QString& title)
{
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == title)
            return static_cast<QwtPlotCurve*>(item);
    return nullptr;
}

// Every series curve on the plot (a curve of more than two points: marker lines have two)
// draws exactly `expected` points, neither stale nor freed ones.
void verifySeriesCurvesDraw(QwtPlot& plot, int expected)
{
    int curves = 0;
    for (QwtPlotItem* item : plot.itemList(QwtPlotItem::Rtti_PlotCurve)) {
        const auto* curve = static_cast<QwtPlotCurve*>(item);
        if (curve->dataSize() <= 2)
            continue;
        ++curves;
        QCOMPARE(int(curve->dataSize()), expected);
    }
    QVERIFY(curves > 0);
}

// Neither a cast of a number that is none (the smallest 64-bit integer, also in base 16) nor the
// number itself may appear in a text form.
void verifyUsableText(const std::string& text)
{
    const QString t = QString::fromStdString(text).toLower();
    for (const char* bad : {"nan", "inf", "9223372036854775808", "8000000000000000", "e+"})
        QVERIFY2(!t.contains(QLatin1String(bad)), qPrintable(t));
}

void verifyUsableSeries(const ValueOverTime* s)
{
    QVERIFY(s);
    for (int i = 0; i < s->size(); ++i) {
        QVERIFY2(std::isfinite(s->pxData()[i]) && std::fabs(s->pxData()[i]) < 1e15, qPrintable(QString::number(i)));
        QVERIFY2(std::isfinite(s->pyData()[i]) && std::fabs(s->pyData()[i]) < 1e15,
                 qPrintable(QString::number(s->pyData()[i])));
    }
}

} // namespace

class tst_ChartVariants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Simple time chart
    void simpleFirstSampleEnables();
    void simpleGapInsertsBreakPoints();
    void simpleTextFormRoundTrip();
    void simpleReaderRejectsEmptyText();
    void simpleMarkerDragEmits();
    void simpleMarkerVisibility();
    void simpleEmptyLoadRestoresCursor();
    void simpleHistoryViewKeepsPlace();
    void simpleLiveSamplesDrawnAsAWholeDrawing();
    void simpleHistoryIsBounded();

    // Chart without time axis
    void noTimeHexRecords();
    void noTimeReadersAndWrongRecords();
    void noTimeGenericRoundTrip();
    void noTimeZeroXStaysZero();
    void noTimeLoadsTheNamedPlot();
    void noTimeValueBoxAndHistory();
    void noTimeHistoryCut();
    void noTimePlottingOffFreezesStrip();
    void noTimeIndicesOutOfRange();
    void noTimeDockLayout();

    // Multi-curve charts
    void multiTextFormExample();
    void multiWriterTruncates_data();
    void multiWriterTruncates();
    void multiWriterNoValueForShortCurves();
    void multiReadersSkipShortRecords();
    void multiGenericReaderFieldCount();
    void multiGapMarkers();
    void multiNoValueAndValueBox();
    void multiSecondPlotCurve();
    void multiZoomCentre();
    void multiHistoryCut();
    void multiPagingAndLast();
    void colourNamesAndGaps();
    void colourFourValueForm();
    void listSamplesAndForm();
    void multiDockLayouts();
    void multiOnePlotBoundsChecks();

    // Text forms of every variant
    void textFormsHoldOnlyUsableNumbers_data();
    void textFormsHoldOnlyUsableNumbers();
    void textReadersDropUnusableNumbers_data();
    void textReadersDropUnusableNumbers();
};

void tst_ChartVariants::initTestCase()
{
    // Numbers in the text forms must not follow the user's locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German));
}

// ---- simple time chart ----------------------------------------------------------------------

void tst_ChartVariants::simpleFirstSampleEnables()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    QVERIFY(!chart.isChartEnabled());
    chart.vAppend(42, 3);
    QVERIFY(chart.isChartEnabled());
    QCOMPARE(chart.poData()->size(), 1);
    QCOMPARE(chart.currentValue(), 42.0);
    QCOMPARE(chart.currentSecondValue(), 3.0);
    chart.vAppend(43);
    QCOMPARE(chart.currentSecondValue(), -1.0);
    // The plot's window holds the newest sample.
    const QwtScaleDiv div = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(div.lowerBound() <= chart.poData()->oLast().x() && chart.poData()->oLast().x() <= div.upperBound());
}

void tst_ChartVariants::simpleGapInsertsBreakPoints()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    const double last = now() - 10500;
    chart.vSetData(series({{last - 1000, 50}, {last, 60}}));
    const double before = now();
    chart.vAppend(70);
    const QList<QPointF> p = points(chart.poData());
    QCOMPARE(p.size(), 5);
    QCOMPARE(p.at(2), QPointF(last + 1, -1000));
    QCOMPARE(p.at(3).y(), -1000.0);
    QCOMPARE(p.at(3).x(), p.at(4).x() - 1);
    QVERIFY(p.at(4).x() >= before);
    QCOMPARE(p.at(4).y(), 70.0);
}

void tst_ChartVariants::simpleTextFormRoundTrip()
{
    Utils::SimpleTimeChart chart(nullptr);
    chart.vSetData(series({{1700000000000.4, 12.6}, {1700000001000.0, -3.2}}));
    std::string text = "keep|";
    QVERIFY(chart.dataToString(text, ';'));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("keep|1700000000000;13;1700000001000;-3;"));

    Utils::SimpleTimeChart other(nullptr);
    QVERIFY(other.setDataFromString(text.substr(5), ';'));
    QCOMPARE(points(other.poData()),
             (QList<QPointF>{{1700000000000.0, 13}, {1700000001000.0, -3}}));
    std::string again;
    QVERIFY(other.dataToString(again, ';'));
    QCOMPARE(again, text.substr(5));
}

void tst_ChartVariants::simpleReaderRejectsEmptyText()
{
    Utils::SimpleTimeChart chart(nullptr);
    chart.vSetData(series({{1000000, 1}}));
    QVERIFY(!chart.setDataFromString("", ';'));
    QVERIFY(!chart.setDataFromString("5;", ';'));
    QCOMPARE(chart.poData()->size(), 1);
    std::string out;
    Utils::SimpleTimeChart empty(nullptr);
    QVERIFY(!empty.dataToString(out, ';'));
    QVERIFY(out.empty());
}

void tst_ChartVariants::simpleMarkerDragEmits()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vSetMarkersMoveable(true);
    chart.vSetOnMarker(100);
    chart.vSetOffMarker(50);
    QVERIFY(chart.poOnMarker()->isVisible());
    QSignalSpy onSpy(&chart, &Utils::SimpleTimeChart::vOnMarkerChanged);
    QSignalSpy offSpy(&chart, &Utils::SimpleTimeChart::vOffMarkerChanged);

    QWidget* on = chart.poOnMarker();
    const QPoint grip(on->width() / 2, on->height() / 2);
    sendMouse(on, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(on, QEvent::MouseMove, grip + QPoint(0, -40), Qt::LeftButton);
    sendMouse(on, QEvent::MouseButtonRelease, grip + QPoint(0, -40), Qt::NoButton);
    QCOMPARE(onSpy.count(), 1);
    QCOMPARE(offSpy.count(), 0);
    QCOMPARE(onSpy.at(0).at(0).toDouble(), chart.onMarker());
    QVERIFY(chart.onMarker() > 100);

    QWidget* off = chart.poOffMarker();
    const QPoint offGrip(off->width() / 2, off->height() / 2);
    sendMouse(off, QEvent::MouseButtonPress, offGrip, Qt::LeftButton);
    sendMouse(off, QEvent::MouseMove, offGrip + QPoint(0, 30), Qt::LeftButton);
    sendMouse(off, QEvent::MouseButtonRelease, offGrip + QPoint(0, 30), Qt::NoButton);
    QCOMPARE(offSpy.count(), 1);
    QCOMPARE(offSpy.at(0).at(0).toDouble(), chart.offMarker());
    QVERIFY(chart.offMarker() < 50);
}

void tst_ChartVariants::simpleMarkerVisibility()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vSetOnMarker(100);
    chart.vSetOffMarker(50);
    chart.setMarkerEnabled(1, false);
    QVERIFY(!chart.poOnMarker()->isVisible());
    QVERIFY(chart.poOffMarker()->isVisible());
    chart.setMarkerEnabled(0, false);
    QVERIFY(!chart.poOffMarker()->isVisible());
    chart.vSetOnMarker(120);
    QVERIFY(chart.poOnMarker()->isVisible());
}

void tst_ChartVariants::simpleEmptyLoadRestoresCursor()
{
    Utils::SimpleTimeChart chart(nullptr);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    chart.vSetData(ValueOverTime());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(chart.poData()->size(), 0);
}

// A long history handed over or grown live is cut like the generic chart's: past 900,000 samples
// the oldest go in steps of 225,000, and the curves draw what is left.
void tst_ChartVariants::simpleHistoryIsBounded()
{
    Utils::SimpleTimeChart chart(nullptr);
    const double start = now() - 2000000;
    ValueOverTime big;
    for (int i = 0; i < 1000000; ++i)
        big.vAppend(i % 100, start + i);
    chart.vSetData(big);
    QCOMPARE(chart.poData()->size(), 1000000 - 225000);
    QCOMPARE(chart.poData()->oFirst().x(), start + 225000);

    ValueOverTime full;
    for (int i = 0; i < 900000; ++i)
        full.vAppend(i % 100, now() - 900000 + i);
    chart.vSetData(full);
    QCOMPARE(chart.poData()->size(), 900000);
    chart.vAppend(5, 0);
    QCOMPARE(chart.poData()->size(), 900001 - 225000);
    QCOMPARE(chart.poData()->oLast().y(), 5.0);
    verifySeriesCurvesDraw(*chart.poPlot(), chart.poData()->size());
    QVERIFY(chart.drawnCount() <= chart.poData()->size());
}

// Live samples are drawn piece by piece onto the plot's picture: what the plot shows in the
// end is what drawing it whole shows, but for the shading of the pieces' joins.
void tst_ChartVariants::simpleLiveSamplesDrawnAsAWholeDrawing()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vAppend(40);
    for (int i = 1; i <= 40; ++i) {
        // The samples come at a poll's pace; every value differs from the one before.
        QTest::qWait(25);
        chart.vAppend(40 + 30 * std::sin(i / 4.0));
    }
    QwtPlotCanvas* canvas = qobject_cast<QwtPlotCanvas*>(chart.poPlot()->canvas());
    QVERIFY(canvas);
    QTRY_VERIFY(chart.drawnCount() >= chart.poData()->size() - 1);
    QApplication::processEvents();
    const QImage pieces = canvas->grab().toImage();
    chart.poPlot()->replot();
    const QImage whole = canvas->grab().toImage();
    QCOMPARE(pieces.size(), whole.size());
    // Pieces drawn one after the other shade the anti-aliased edges where they meet a little
    // otherwise than one stroke does: a few pixels of the curve, by a few shades.
    int differing = 0;
    int most = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = pieces.pixel(x, y);
            const QRgb b = whole.pixel(x, y);
            const int shades =
                qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
            differing += shades > 0 ? 1 : 0;
            most = qMax(most, shades);
        }
    }
    QVERIFY2(differing * 1000 <= whole.width() * whole.height() && most <= 96,
             qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(most)));
}

void tst_ChartVariants::simpleHistoryViewKeepsPlace()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vSetData(history(600));
    chart.jumpToPlottingArea();
    QVERIFY(chart.isFollowingLive());

    Utils::ChartTimeLineBase* timeLine = static_cast<Utils::ChartTimeLineBase*>(chart.poTimeLineWidget());
    emit timeLine->vActionPrev();
    QVERIFY(!chart.isFollowingLive());
    const QwtScaleDiv before = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    const int size = chart.poData()->size();
    chart.vAppend(55);
    QCOMPARE(chart.poData()->size(), size + 1);
    const QwtScaleDiv after = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(after.lowerBound(), before.lowerBound());
    QCOMPARE(after.upperBound(), before.upperBound());

    emit timeLine->vActionLast();
    QVERIFY(chart.isFollowingLive());
    QVERIFY(chart.drawnCount() >= 0);
    const double t = chart.poData()->oLast().x();
    const QwtScaleDiv live = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(live.lowerBound() <= t && t <= live.upperBound());
}

// ---- chart without time axis ----------------------------------------------------------------

void tst_ChartVariants::noTimeHexRecords()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    QVERIFY(chart.appendData("0:10;1:11;2:12"));
    const QList<QPointF> p = points(chart.getData(0));
    QCOMPARE(p.size(), 3);
    QCOMPARE(qint64(p.at(0).x()), qint64(0));
    QVERIFY(p.at(0).x() < 1);
    QCOMPARE(p.at(0).y(), 16.0);
    QCOMPARE(p.at(1), QPointF(1, 17));
    QCOMPARE(p.at(2), QPointF(2, 18));

    // A record of the wrong size is skipped.
    GenericChartNoTime two(2, nullptr, nullptr, false);
    QVERIFY(two.appendData("a:1:2;b:3;c:5:6;"));
    QCOMPARE(points(two.getData(0)), (QList<QPointF>{{10, 1}, {22, 5}}));
    QCOMPARE(values(two.getData(1)), (QList<double>{2, 6}));
    QVERIFY(!two.appendData("1:2;"));
    QCOMPARE(two.getData(0)->size(), 2);
}

void tst_ChartVariants::noTimeReadersAndWrongRecords()
{
    GenericChartNoTime chart(2, nullptr, nullptr, false);
    QVERIFY(chart.setDataFromString("100:1:2;5:3:4;", ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{100, 1}, {105, 3}}));
    QCOMPARE(points(chart.getData(1)), (QList<QPointF>{{100, 2}, {105, 4}}));
    // Any other field count rejects the whole text and changes nothing.
    QVERIFY(!chart.setDataFromString("200:1:2;5:3;", ';'));
    QCOMPARE(chart.getData(0)->size(), 2);
    QCOMPARE(chart.getData(0)->oFirst().x(), 100.0);
    QVERIFY(!chart.setDataFromString("", ';'));

    GenericChartNoTime curves(2, nullptr, nullptr, false);
    QVERIFY(curves.setDataFromStringCurves("10:1:2:3;1:4:5:6;", ';', 3));
    QCOMPARE(points(curves.getData(0)), (QList<QPointF>{{10, 1}, {11, 4}}));
    QCOMPARE(curves.getData(1)->size(), 0);
    QVERIFY(!curves.setDataFromStringCurves("7;", ';', 3));
}

void tst_ChartVariants::noTimeGenericRoundTrip()
{
    GenericChartNoTime chart(2, nullptr, nullptr, false);
    chart.vSetData(0, series({{1000.9, 5.7}, {1010.2, -6.9}}));
    chart.vSetData(1, series({{1000.9, 7}}));
    const std::string text = chart.dataToString();
    // The second plot is one sample short: "no value" rather than a read past its end.
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1000:5:7;10:-6:-10000;"));
    GenericChartNoTime other(2, nullptr, nullptr, false);
    QVERIFY(other.setDataFromString(text, ';'));
    QCOMPARE(points(other.getData(0)), (QList<QPointF>{{1000, 5}, {1010, -6}}));
    QCOMPARE(other.dataToString(), text);
}

void tst_ChartVariants::noTimeZeroXStaysZero()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    chart.vAppendDataNoTime(0, 5, 0);
    chart.vAppendDataNoTime(0, 6, 3);
    QVERIFY(chart.getData(0)->oFirst().x() < 1);
    QCOMPARE(chart.currentValue(0), 6.0);
    QVERIFY(chart.setDataFromString("0:9;1:8;", ';'));
    QVERIFY(chart.getData(0)->oFirst().x() < 1);
    QCOMPARE(chart.getData(0)->oLast().x(), 1.0);
    QCOMPARE(QString::fromStdString(chart.dataToString()), QStringLiteral("0:9;1:8;"));
}

void tst_ChartVariants::noTimeLoadsTheNamedPlot()
{
    GenericChartNoTime chart(2, nullptr, nullptr, false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    chart.vSetData(1, series({{3, 30}, {4, 40}}));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(chart.getData(0)->size(), 0);
    QCOMPARE(values(chart.getData(1)), (QList<double>{30, 40}));
    chart.vSetData(2, series({{3, 30}}));
    QCOMPARE(chart.getData(0)->size(), 0);
}

void tst_ChartVariants::noTimeValueBoxAndHistory()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    showFixed(&chart);
    chart.vAppendData(0, 12, true, -65000, false, -1);
    QCOMPARE(chart.currentValue(0), 12.0);
    QCOMPARE(chart.currentSecondValue(0), 0.0);
    QCOMPARE(chart.getDataCustomCurve(0)->size(), 0);
    chart.vAppendData(0, 13, true, 4, false, -1);
    QCOMPARE(chart.currentSecondValue(0), 4.0);

    const double before = now();
    chart.vAppendData(0, 14, true, -65000, false, 0);
    QCOMPARE(chart.nExtraLineCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.getDataCustomCurve(i)->size(), 1);
    QCOMPARE(chart.getDataCustomCurve(1)->oLast().y(), 14.0);
    QCOMPARE(chart.getDataCustomCurve(2)->oLast().y(), 0.0);
    QCOMPARE(chart.getDataCustomCurve(0)->oLast().x(), chart.getDataCustomCurve(1)->oLast().x() - 100);
    QVERIFY(chart.getDataCustomCurve(1)->oLast().x() >= before);

    chart.vAppendDataList(0, {1, 2, 3, 4});
    QCOMPARE(chart.getDataCustomCurve(0)->oLast(), QPointF(chart.getDataCustomCurve(1)->oLast().x() - 100, 1));
    QCOMPARE(chart.getDataCustomCurve(1)->oLast().y(), 2.0);
    QCOMPARE(chart.getDataCustomCurve(2)->oLast().y(), 3.0);
    chart.vAppendDataList(3, {7, 8, 9});
    QCOMPARE(chart.getDataCustomCurve(0)->size(), 2);
}

void tst_ChartVariants::noTimeHistoryCut()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    showFixed(&chart);
    ValueOverTime big;
    for (int i = 0; i <= Utils::Charts::ChartVariantBase::maximumHistory; ++i)
        big.vAppend(i % 100, i + 1);
    chart.vSetData(0, big);
    chart.vAppendDataList(0, {1, 2, 3});
    chart.vAppendDataList(0, {1, 2, 3});
    QCOMPARE(chart.getData(0)->size(), 900001 - 225000);
    QCOMPARE(chart.getData(0)->oFirst().x(), 225001.0);
    verifySeriesCurvesDraw(*chart.poChartPlot(0), chart.getData(0)->size());
    QVERIFY(chart.drawnCount(0) >= 0);
}

void tst_ChartVariants::noTimePlottingOffFreezesStrip()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    showFixed(&chart);
    chart.vAppendDataList(0, {1, 2, 3});
    chart.vAppendDataList(0, {2, 3, 4});
    chart.enablePlotting(false);
    QVERIFY(!chart.isPlottingEnabled());
    const QwtScaleDiv before = chart.poTimeLine()->poPlot().axisScaleDiv(QwtPlot::xBottom);
    for (int i = 0; i < 5; ++i)
        chart.vAppendDataList(0, {double(i), 1, 1});
    const QwtScaleDiv after = chart.poTimeLine()->poPlot().axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(after.lowerBound(), before.lowerBound());
    QCOMPARE(after.upperBound(), before.upperBound());
    QCOMPARE(chart.getDataCustomCurve(0)->size(), 7);
    chart.enablePlotting(true);
    QVERIFY(chart.isPlottingEnabled());
}

void tst_ChartVariants::noTimeIndicesOutOfRange()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    chart.vAppendData(4, 1);
    chart.vAppendData(-1, 1);
    chart.vAppendDataNoTime(2, 1, 1);
    chart.clear(5);
    chart.vSetData(-1, series({{1, 1}}));
    QVERIFY(!chart.setDataFromString(3, "1:2;", ';'));
    QVERIFY(!chart.getData(1));
    QVERIFY(!chart.poPlot(1));
    QVERIFY(!chart.getDockChartItem(0));
    QVERIFY(!chart.isDockVisible(3));
    QCOMPARE(chart.plotTitle(2), QString());
    QVERIFY(!chart.addTimelineComboboxToChart(3, {"a"}));
    chart.UpdateMinimumHeights(500);
    QCOMPARE(chart.getData(0)->size(), 0);
}

void tst_ChartVariants::noTimeDockLayout()
{
    QMainWindow host;
    host.resize(1000, 800);
    GenericChartNoTime chart(2, nullptr, &host, false);
    chart.setPlotTitle(0, "Signal", "mm");
    chart.AddLayoutRow(2);
    chart.UpdateLayout();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(chart.nDockCount(), 1);
    QCOMPARE(chart.getDockChartItem(0)->objectName(), QStringLiteral("DockGraphNo0"));
    QCOMPARE(chart.getDockChartItem(0)->windowTitle(), QStringLiteral("Signal"));
    QVERIFY(host.centralWidget()->isAncestorOf(chart.poPlot(1)));
    QVERIFY(chart.isDockVisible(0));
    chart.setDockVisible(0, false);
    QVERIFY(!chart.isDockVisible(0));
    QComboBox* combo = chart.addTimelineComboboxToChart(0, {"x", "y"});
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
}

// ---- multi-curve charts ---------------------------------------------------------------------

void tst_ChartVariants::multiTextFormExample()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    const std::string example = "5000:10:20:30:;1000:11:21:31:;";
    QVERIFY(chart.setDataFromStringRGB(example, ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{5000, 10}, {6000, 11}}));
    QCOMPARE(points(chart.getData(2)), (QList<QPointF>{{5000, 30}, {6000, 31}}));
    QCOMPARE(values(chart.getData(3)), (QList<double>{0, 0}));
    QCOMPARE(chart.dataToStringCurves(), example);
}

void tst_ChartVariants::multiWriterTruncates_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction of a second") << 1000.7 << 11.0 << "1000:11:21:31:;";
    QTest::newRow("offset below a second") << 999.9 << 11.0 << "999:11:21:31:;";
    QTest::newRow("negative value") << 2000.0 << -10000.9 << "2000:-10000:21:31:;";
}

void tst_ChartVariants::multiWriterTruncates()
{
    QFETCH(double, offset);
    QFETCH(double, value);
    QFETCH(QString, text);
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    const double t0 = 1700000000000;
    chart.vAppendDataMultipleCurves(0, {10, 20, 30, 40}, true, t0);
    chart.vAppendDataMultipleCurves(0, {value, 21, 31, 41}, true, t0 + offset);
    QCOMPARE(QString::fromStdString(chart.dataToStringCurves()), QStringLiteral("1700000000000:10:20:30:;") + text);
}

void tst_ChartVariants::multiWriterNoValueForShortCurves()
{
    GenericChartColor chart(1, nullptr, nullptr, false, false, 4);
    chart.vSetData(0, series({{5000, 1}, {6000, 2}}));
    QCOMPARE(QString::fromStdString(chart.dataToStringCurves()),
             QStringLiteral("5000:1:-10000:-10000:-10000;1000:2:-10000:-10000:-10000;"));
    QCOMPARE(QString::fromStdString(chart.dataToStringCurvesRGB()),
             QStringLiteral("5000:1:-10000:-10000:;1000:2:-10000:-10000:;"));
    GenericChartColor empty(1, nullptr, nullptr, false, false, 4);
    QVERIFY(empty.dataToStringCurves().empty());
}

void tst_ChartVariants::multiReadersSkipShortRecords()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    QVERIFY(!chart.setDataFromStringRGB("", ';'));
    QVERIFY(!chart.setDataFromStringRGB("5000:10:20;", ';'));
    QCOMPARE(chart.getData(0)->size(), 0);
    QVERIFY(chart.setDataFromStringRGB("5000:10:20;5000:1:2:3:4;10:5:6:7:8;", ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{5000, 1}, {5010, 5}}));
    QCOMPARE(values(chart.getData(3)), (QList<double>{4, 8}));

    GenericChartMulti curves(1, nullptr, nullptr, false, false);
    QVERIFY(curves.setDataFromStringCurves("100:1:2;5:3:4;", ';', 2));
    QCOMPARE(points(curves.getData(0)), (QList<QPointF>{{100, 1}, {105, 3}}));
    QCOMPARE(curves.getData(1)->size(), 0);
    QVERIFY(!curves.setDataFromStringCurves(";;", ';', 2));
}

void tst_ChartVariants::multiGenericReaderFieldCount()
{
    GenericChartMulti chart(2, nullptr, nullptr, false, false);
    QVERIFY(chart.setDataFromString("100:1:2;7;5:3:4;", ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{100, 1}, {105, 3}}));
    QCOMPARE(values(chart.getData(1)), (QList<double>{2, 4}));
    GenericChartMulti other(2, nullptr, nullptr, false, false);
    QVERIFY(!other.setDataFromString("100:1:2;5:3:4:5;", ';'));
    QCOMPARE(other.getData(0)->size(), 0);
}

void tst_ChartVariants::multiGapMarkers()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    const double t = 1700000000000;
    chart.vAppendDataMultipleCurves(0, {1, 2, 3}, true, t);
    chart.vAppendDataMultipleCurves(0, {1, 2, 3}, true, t + 10000);
    QCOMPARE(chart.getData(0)->size(), 2);
    chart.vAppendDataMultipleCurves(0, {4, 5, 6}, true, t + 20001);
    QCOMPARE(points(chart.getData(1)),
             (QList<QPointF>{{t, 2}, {t + 10000, 2}, {t + 10001, -1000}, {t + 20000, -1000}, {t + 20001, 5}}));
    QCOMPARE(points(chart.getData(3)), (QList<QPointF>{{t + 10001, -1000}, {t + 20000, -1000}}));

    // One value at a time: a time of 0 or 1 is now.
    GenericChartMulti single(1, nullptr, nullptr, false, false);
    const double before = now();
    single.vAppendDataRealTime(0, 7, 1);
    QVERIFY(single.getData(0)->oLast().x() >= before);
}

void tst_ChartVariants::multiNoValueAndValueBox()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    chart.vAppendDataMultipleCurves(0, {5, 6, 7}, false, 1700000000000);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.getData(i)->oLast(), QPointF(1700000000000, -10000));
    QCOMPARE(chart.getData(3)->size(), 0);
    QCOMPARE(chart.poValueMarker(0)->s64Value(), 5.0);
    chart.vAppendDataMultipleCurves(0, {1, 2, 3, 4}, true, 1700000000100);
    QCOMPARE(chart.getData(3)->oLast().y(), 4.0);
}

void tst_ChartVariants::multiSecondPlotCurve()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    QCOMPARE(chart.nCurveCount(), 4);
    chart.poValueMarker(1)->vSetMarkerText(QStringLiteral("kept"));
    chart.vAppendData(1, 77, true, -65000, false, -1, 0);
    QCOMPARE(chart.getData(3)->oLast().y(), 77.0);
    QCOMPARE(chart.poValueMarker(1)->s64Value(), 77.0);
    QCOMPARE(chart.poValueMarker(1)->getSecondValue(), 0.0);
    QCOMPARE(chart.getData(1)->size(), 0);
}

void tst_ChartVariants::multiZoomCentre()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    chart.vAppendDataMultipleCurves(0, {10, 11, 13}, true, 1700000000000);
    chart.vAppendData(1, 42, true, -65000, false, -1, 1700000000000);
    double value = -1;
    emit chart.poChartPlot(0)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 11.0);
    emit chart.poChartPlot(1)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 42.0);
    chart.vAppendDataMultipleCurves(0, {200000, 200000, 200000}, true, 1700000000100);
    emit chart.poChartPlot(0)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 512.0);
    emit chart.poChartPlot(0)->getMouseCoordinate(QPoint(3, 90));
    emit chart.poChartPlot(0)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 90.0);
}

namespace {
enum TextForm { SimpleForm, MultiPlotsForm, MultiCurvesForm, ListForm, NoTimeForm };
}

void tst_ChartVariants::textFormsHoldOnlyUsableNumbers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("written"); // separators in the text
    QTest::newRow("simple chart") << int(SimpleForm) << 4; // two pairs
    QTest::newRow("multi-curve chart, one record per plot") << int(MultiPlotsForm) << 5;
    QTest::newRow("multi-curve chart, curves") << int(MultiCurvesForm) << 5;
    QTest::newRow("list chart") << int(ListForm) << 5;
    QTest::newRow("profile chart") << int(NoTimeForm) << 5;
}

// NaN, infinities and values beyond every exact whole number are left out or written as the
// form's "no value"; a reader of the text gets only usable numbers.
void tst_ChartVariants::textFormsHoldOnlyUsableNumbers()
{
    QFETCH(int, form);
    QFETCH(int, written);
    const double t = 1700000000000;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ValueOverTime s = series({{t, 5}, {t + 1000, nan}, {t + 2000, 1e300}, {t + 3000, -inf}, {t + 4000, 7}});
    std::string text;
    switch (form) {
    case SimpleForm: {
        Utils::SimpleTimeChart chart(nullptr);
        chart.vSetData(s);
        QVERIFY(chart.dataToString(text, ';'));
        Utils::SimpleTimeChart other(nullptr);
        QVERIFY(other.setDataFromString(text, ';'));
        verifyUsableSeries(other.poData());
        break;
    }
    case MultiPlotsForm:
    case MultiCurvesForm: {
        GenericChartMulti chart(1, nullptr, nullptr, false, false);
        chart.vSetData(0, s);
        text = form == MultiPlotsForm ? chart.dataToString() : chart.dataToStringCurves();
        GenericChartMulti other(1, nullptr, nullptr, false, false);
        QVERIFY(form == MultiPlotsForm ? other.setDataFromString(text, ';') : other.setDataFromStringRGB(text, ';'));
        verifyUsableSeries(other.getData(0));
        QCOMPARE(values(other.getData(0)), (QList<double>{5, -10000, -10000, -10000, 7}));
        break;
    }
    case ListForm: {
        GenericChartMultiList chart(1, nullptr, nullptr, false, false);
        chart.vSetData(0, s);
        text = chart.dataToStringCurves();
        break;
    }
    case NoTimeForm: {
        GenericChartNoTime chart(1, nullptr, nullptr, false);
        chart.vSetData(0, s);
        text = chart.dataToStringCurves();
        break;
    }
    }
    verifyUsableText(text);
    QCOMPARE(int(std::count(text.begin(), text.end(), ';')), written);
}

void tst_ChartVariants::textReadersDropUnusableNumbers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("simple chart") << int(SimpleForm) << "1000;nan;2000;inf;3000;5;nan;6;1e300;7;4000;-1e300;";
    QTest::newRow("multi-curve plots") << int(MultiPlotsForm) << "1000:nan;nan:5;1000:inf;2000:-1e300;3000:4;";
    QTest::newRow("multi-curve curves") << int(MultiCurvesForm) << "1000:nan:inf:1e300:;inf:1:2:3:;2000:4:5:6:;";
}

void tst_ChartVariants::textReadersDropUnusableNumbers()
{
    QFETCH(int, form);
    QFETCH(QString, text);
    const std::string data = text.toStdString();
    if (form == SimpleForm) {
        Utils::SimpleTimeChart chart(nullptr);
        QVERIFY(chart.setDataFromString(data, ';'));
        verifyUsableSeries(chart.poData());
        QCOMPARE(chart.poData()->size(), 1);
        return;
    }
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    QVERIFY(form == MultiPlotsForm ? chart.setDataFromString(data, ';') : chart.setDataFromStringRGB(data, ';'));
    for (int i = 0; i < 3; ++i)
        verifyUsableSeries(chart.getData(i));
    QVERIFY(chart.getData(0)->size() > 0);
}

void tst_ChartVariants::multiHistoryCut()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    ValueOverTime big;
    for (int i = 0; i < Utils::Charts::ChartVariantBase::maximumHistory; ++i)
        big.vAppend(1, 1000.0 + i);
    chart.vSetData(0, big);
    QCOMPARE(chart.getData(0)->size(), 900000);
    big.vAppend(2, 5000000);
    chart.vSetData(0, big);
    QCOMPARE(chart.getData(0)->size(), 900001 - 225000);
    verifySeriesCurvesDraw(*chart.poChartPlot(0), chart.getData(0)->size());
    verifySeriesCurvesDraw(chart.poTimeLine()->poPlot(), chart.getData(0)->size());
    QVERIFY(chart.drawnCount(0) >= 0);
}

void tst_ChartVariants::multiPagingAndLast()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    chart.AddLayoutRow(1);
    chart.UpdateLayout();
    showFixed(&chart);
    chart.vSetData(0, history(600));
    chart.jumpToPlottingArea();
    QVERIFY(chart.isPlottingEnabled());
    const double last = chart.getData(0)->oLast().x();
    QVERIFY(chart.nGetChartTimeLeftLimits() <= last && last <= chart.nGetChartTimeRightLimits());

    emit chart.poTimeLine()->vActionPrev();
    QVERIFY(!chart.isPlottingEnabled());
    QVERIFY(chart.nGetChartTimeRightLimits() < last);
    emit chart.poTimeLine()->vActionFirst();
    QVERIFY(chart.nGetChartTimeLeftLimits() <= chart.getData(0)->oFirst().x() + 1);
    emit chart.poTimeLine()->vActionLast();
    QVERIFY(chart.isPlottingEnabled());
    QVERIFY(chart.nGetChartTimeLeftLimits() <= last && last <= chart.nGetChartTimeRightLimits());
    QVERIFY(chart.drawnCount(0) >= 0);
}

void tst_ChartVariants::colourNamesAndGaps()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    chart.setPlotColor(0, 1, Qt::green, false, Qt::green, 2);
    QVERIFY(curveTitled(chart.poPlot(0), QStringLiteral("Green")));
    chart.setPlotColor(1, 3, QColor(1, 2, 3), true, Qt::gray, 2);
    const QwtPlotItemList items = chart.poPlot(1)->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(items.size(), 1);
    QCOMPARE(static_cast<QwtPlotCurve*>(items.first())->pen().color(), QColor(1, 2, 3));

    const double t = 1700000000000;
    GenericChartColor only(1, nullptr, nullptr, false, false, 4);
    only.vAppendDataMultipleCurvesRGBOnly(0, {1, 2, 3}, true, t);
    only.vAppendDataMultipleCurvesRGBOnly(0, {1, 2, 3}, true, t + 60000);
    QCOMPARE(values(only.getData(0)), (QList<double>{1, 1}));
    GenericChartColor rgb(1, nullptr, nullptr, false, false, 4);
    rgb.vAppendDataMultipleCurvesRGB(0, {1, 2, 3}, true, t);
    rgb.vAppendDataMultipleCurvesRGB(0, {1, 2, 3}, true, t + 60000);
    QCOMPARE(values(rgb.getData(2)), (QList<double>{3, -1000, -1000, 3}));
    QCOMPARE(rgb.getData(3)->size(), 0);
    // The colour box lists the channels.
    QVERIFY(rgb.poValueMarker(0)->oDisplayText().startsWith(QStringLiteral("R: ")));
}

void tst_ChartVariants::colourFourValueForm()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    const std::string text = "5000:10:20:30:40;1000:11:21:31:41;";
    QVERIFY(chart.setDataFromStringRGB(text, ';'));
    QCOMPARE(points(chart.getData(3)), (QList<QPointF>{{5000, 40}, {6000, 41}}));
    QCOMPARE(chart.dataToStringCurves(), text);
    QCOMPARE(chart.dataToStringCurvesRGB(), std::string("5000:10:20:30:;1000:11:21:31:;"));
}

void tst_ChartVariants::listSamplesAndForm()
{
    GenericChartMultiList chart(1, nullptr, nullptr, false, false);
    QCOMPARE(chart.nCurveCount(), 17);
    const double t = 1700000000000;
    chart.vAppendDataMultipleCurves(0, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {Qt::red, Qt::green, Qt::blue, Qt::black, Qt::gray},
                                    true, t);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(chart.getData(i)->oLast(), QPointF(t, i + 1));
    QCOMPARE(chart.getData(5)->size(), 0);
    chart.vAppendDataMultipleCurves(0, {9, 9}, {1, 1}, {Qt::red, Qt::green}, false, t + 60000);
    QCOMPARE(values(chart.getData(1)), (QList<double>{2, -10000}));
    QCOMPARE(chart.getData(2)->size(), 1);

    GenericChartMultiList gaps(1, nullptr, nullptr, false, false);
    // Curve 1 (a sub-unit without samples) stays empty.
    gaps.vAppendDataNoTime(2, 3, t);
    gaps.vAppendDataNoTime(2, 4, t + 1000);
    gaps.vAppendDataNoTime(0, 1, t);
    gaps.vAppendDataNoTime(0, 2, t + 1000);
    const std::string text = gaps.dataToStringCurves();
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1700000000000:1:3;1000:2:4;"));
    GenericChartMultiList back(1, nullptr, nullptr, false, false);
    QVERIFY(back.setDataFromStringRGB(text, ';'));
    QCOMPARE(values(back.getData(1)), (QList<double>{3, 4}));
    QCOMPARE(back.getData(2)->size(), 0);
    // A record with more values than curves touches no curve beyond the chart.
    QString wide = QStringLiteral("100");
    for (int i = 0; i < 20; ++i)
        wide += QStringLiteral(":%1").arg(i);
    GenericChartMultiList many(1, nullptr, nullptr, false, false);
    QVERIFY(many.setDataFromStringRGB(wide.toStdString() + ";", ';'));
    QCOMPARE(many.getData(16)->oLast().y(), 16.0);
    QVERIFY(many.setDataFromStringMultiLines("5000:1:2:3:4;", ';', 3));
    QCOMPARE(many.getData(3)->oLast().y(), 4.0);
}

void tst_ChartVariants::multiDockLayouts()
{
    {
        QMainWindow host;
        host.resize(1000, 1000);
        GenericChartMulti chart(3, nullptr, &host, false, true);
        chart.setPlotTitle(1, "Second", false, "", true);
        chart.AddLayoutRow(1);
        chart.AddLayoutRow(2);
        chart.poTimeLine()->setFixedHeight(120);
        chart.UpdateLayout();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(host.centralWidget()->isAncestorOf(chart.poPlot(0)));
        QCOMPARE(chart.nDockCount(), 2);
        QCOMPARE(chart.getDockChartItem(0)->objectName(), QStringLiteral("DockGraphNo1"));
        QCOMPARE(chart.getDockChartItem(1)->objectName(), QStringLiteral("DockGraphNo2"));
        QCOMPARE(chart.getDockChartItem(0)->windowTitle(), QStringLiteral("Second"));
        chart.UpdateMinimumHeights(1000);
        QCOMPARE(chart.getDockChartItem(0)->minimumHeight(), 400);
        QCOMPARE(chart.getDockChartItem(1)->minimumHeight(), 400);
        QCOMPARE(chart.getDockChartItem(1)->minimumWidth(), 224);
        QVERIFY(!chart.getDockChartItem(2));
        chart.setFixedDock(0);
        QCOMPARE(chart.getDockChartItem(0)->features(), QDockWidget::NoDockWidgetFeatures);
        chart.setPlotTitle(1, "Renamed", false, "", true);
        chart.translateDockTitleBarTexts();
        QCOMPARE(chart.getDockChartItem(0)->windowTitle(), QStringLiteral("Renamed"));
    }
    {
        QMainWindow host;
        GenericChartMultiList chart(1, nullptr, &host, false, false);
        chart.AddLayoutRow(1);
        chart.UpdateLayout();
        QVERIFY(host.centralWidget()->isAncestorOf(chart.poPlot(0)));
        QVERIFY(!chart.getDockChartItem(0));
    }
    {
        // Without layout rows the dock heights still come out whole.
        QMainWindow host;
        GenericChartMulti chart(2, nullptr, &host, false, false);
        chart.UpdateLayout();
        QCOMPARE(chart.nDockCount(), 1);
        chart.UpdateMinimumHeights(600);
    }
}

void tst_ChartVariants::multiOnePlotBoundsChecks()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    chart.AddLayoutRow(1);
    chart.AddLayoutRow(3);
    chart.UpdateLayout();
    showFixed(&chart);
    chart.addZoomBarX(0);
    chart.addZoomBarX(4);
    const QwtScaleDiv before = chart.poPlot(0)->axisScaleDiv(QwtPlot::xBottom);
    chart.zoomPlusxButtonClicked();
    chart.zoomMinusXButtonClicked();
    chart.zoomResetxButtonClicked();
    QVERIFY(chart.poZoomInXButton());
    Q_UNUSED(before);
    chart.vAppendData(1, 5);
    chart.vAppendData(0, 5, true, -65000, false, 7, 1700000000000);
    chart.vAppendDataMultipleCurves(0, {1, 2, 3, 4, 5, 6}, true, 1700000000000);
    QCOMPARE(chart.getData(3)->oLast().y(), 4.0);
    chart.vAppendDataMultipleCurves(0, {}, true, 1700000000000);
    chart.setPlotColor(0, 9, Qt::red, true, Qt::red, 1);
    chart.vHideCurve(0, 3, false);
    chart.vHideCurve(0, 3, true);
    chart.vHideCurve(0, 11, true);
    chart.vSetData(3, series({{1, 1}}));
    chart.vHideSignalText(4, true);
    chart.vCreateRectangles(0, 3);
    chart.vCreateRectangles(2, 3);
    QCOMPARE(chart.nGetLinesSize(), 3);
    chart.vUpdateXLines(0, {1, 2, 3, 4}, {5});
    chart.vSetXLinesPen(7, Qt::red);
    chart.vClearXLines();
    QCOMPARE(chart.nGetLinesSize(), 0);
    chart.setLayoutRowVisible(5, false);
    chart.clear(3);
    chart.clear();
    QCOMPARE(chart.getData(0)->size(), 0);
    QVERIFY(!chart.getData(4));
}

QTEST_MAIN(tst_ChartVariants)
#include "tst_chartvariants.moc"
