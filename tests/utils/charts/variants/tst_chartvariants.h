// The chart variants: the simple time chart, the profile chart with its history strip and the
// multi-curve charts, driven offscreen: samples, gap markers, text forms, paging, the history
// cut and the dock layouts in a host main window.

#pragma once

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

namespace TstChartVariantsSupport {

inline double now()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

inline ValueOverTime series(const QList<QPointF>& points)
{
    ValueOverTime s;
    for (const QPointF& p : points)
        s.vAppend(p.y(), p.x());
    return s;
}

inline QList<QPointF> points(const ValueOverTime* s)
{
    QList<QPointF> out;
    for (int i = 0; s && i < s->size(); ++i)
        out << QPointF(s->pxData()[i], s->pyData()[i]);
    return out;
}

inline QList<double> values(const ValueOverTime* s)
{
    QList<double> out;
    for (int i = 0; s && i < s->size(); ++i)
        out << s->pyData()[i];
    return out;
}

// A long history: one sample per second over `seconds`, ending `endAgo` ms before now.
inline ValueOverTime history(int seconds, double endAgo = 0)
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

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline QwtPlotCurve* curveTitled(QwtPlot* plot, const QString& title)
{
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == title)
            return static_cast<QwtPlotCurve*>(item);
    return nullptr;
}

// Every series curve on the plot (a curve of more than two points: marker lines have two)
// draws exactly `expected` points, neither stale nor freed ones.
inline void verifySeriesCurvesDraw(QwtPlot& plot, int expected)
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
inline void verifyUsableText(const std::string& text)
{
    const QString t = QString::fromStdString(text).toLower();
    for (const char* bad : {"nan", "inf", "9223372036854775808", "8000000000000000", "e+"})
        QVERIFY2(!t.contains(QLatin1String(bad)), qPrintable(t));
}

inline void verifyUsableSeries(const ValueOverTime* s)
{
    QVERIFY(s);
    for (int i = 0; i < s->size(); ++i) {
        QVERIFY2(std::isfinite(s->pxData()[i]) && std::fabs(s->pxData()[i]) < 1e15, qPrintable(QString::number(i)));
        QVERIFY2(std::isfinite(s->pyData()[i]) && std::fabs(s->pyData()[i]) < 1e15,
                 qPrintable(QString::number(s->pyData()[i])));
    }
}

} // namespace

using namespace TstChartVariantsSupport;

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
