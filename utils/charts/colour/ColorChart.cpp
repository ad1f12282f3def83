#include "utils/charts/colour/ColorChart.h"

#include "utils/charts/ChartHistory.h"
#include "utils/charts/SampleNumber.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/Plot.h"
#include "utils/charts/TimelinePager.h"
#include "utils/charts/ValueMarker.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <cstdint>

#include <qwt_plot_canvas.h>
#include <qwt_plot_directpainter.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

namespace Utils {
namespace Charts {

namespace {

// All colour charts together redraw incrementally at most once every 20 ms.
double s_dLastRedraw = 0;

double dNow()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

// Signed base-16 text of a value truncated toward zero: lower-case digits, no prefix.
std::string oHex(double value)
{
    const qint64 n = qint64(value);
    std::uint64_t magnitude = n < 0 ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n);
    char digits[20];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[magnitude % 16];
        magnitude /= 16;
    } while (magnitude != 0);
    std::string text;
    if (n < 0)
        text += '-';
    while (count > 0)
        text += digits[--count];
    return text;
}

qint64 nParseHex(const QByteArray& field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok, 16);
    return ok ? value : 0;
}

// The value that a series held at a time: its last sample at or before it. A channel drops a
// sample that repeats its previous time and value, so looking up by time keeps the channels of
// one record together. The cursor walks forward over times that only grow.
double dValueAt(const ValueOverTime& series, double time, int& cursor)
{
    const int n = series.size();
    if (n == 0)
        return 0;
    const double* x = series.pxData();
    while (cursor + 1 < n && x[cursor + 1] <= time)
        ++cursor;
    return series.pyData()[cursor];
}

} // namespace

class ColorChartPrivate
{
public:
    std::array<Plot*, 3> m_plots{};
    std::array<std::unique_ptr<CurveFactory>, 3> m_factories;
    ChartTimeLine* m_poTimeLine = nullptr;
    std::array<ValueOverTime, 3> m_series;
    std::array<ValueMarker*, 3> m_markers{};
    std::array<CustomCurve*, 3> m_curves{};
    std::array<CustomCurve*, 3> m_overviewCurves{};
    bool m_bPlotting = true;
    bool m_bFollow = false;
    double m_dLeft = 0;
    double m_dRight = 0;
    int m_nFirstIndex = 0;
    bool m_bFilling = true;
    bool m_bChartEnabled = false;
    qint64 m_nSpan = 0;
    std::unique_ptr<TimelinePager> m_poPager;

    ValueOverTime& red() { return m_series[0]; }
    QwtPlot& overview() { return m_poTimeLine->poPlot(); }
    double dOverviewLower() { return overview().axisScaleDiv(QwtPlot::xBottom).lowerBound(); }
    double dOverviewUpper() { return overview().axisScaleDiv(QwtPlot::xBottom).upperBound(); }
    double dOverviewSpan() { return dOverviewUpper() - dOverviewLower(); }
    void vPaintFromLast() { m_nFirstIndex = qMax(red().size() - 1, 0); }
    std::array<CustomCurve*, 6> allCurves() const
    {
        return {m_curves[0], m_curves[1], m_curves[2], m_overviewCurves[0], m_overviewCurves[1], m_overviewCurves[2]};
    }
};

ColorChart::ColorChart(QWidget* parent)
    : QWidget(parent)
    , d(new ColorChartPrivate)
{
    for (int i = 0; i < 3; ++i) {
        d->m_plots[size_t(i)] = new Plot(this, false);
        d->m_plots[size_t(i)]->setMinimumHeight(190);
        d->m_plots[size_t(i)]->setMaximumHeight(200);
        d->m_factories[size_t(i)].reset(new CurveFactory(d->m_plots[size_t(i)]));
        d->m_markers[size_t(i)] = new ValueMarker(d->m_plots[size_t(i)]);
    }
    d->m_poTimeLine = new ChartTimeLine(this);

    QVBoxLayout* layout = new QVBoxLayout(this);
    for (Plot* plot : d->m_plots)
        layout->addWidget(plot->embedZoomToolBar());
    layout->addWidget(d->m_poTimeLine, 1);

    for (ValueOverTime& series : d->m_series)
        series.vClear();
    d->m_poTimeLine->vEnableFirst(false);
    d->m_poTimeLine->vEnablePrev(false);
    for (Plot* plot : d->m_plots)
        plot->setAutoReplot(false);

    static const QColor colours[] = {QColor(188, 0, 0), QColor(0, 188, 0), QColor(0, 0, 188)};
    for (int i = 0; i < 3; ++i) {
        QPen pen(d->m_bFilling ? colours[i] : QColor(Qt::black), 1);
        pen.setCosmetic(true);
        pen.setJoinStyle(Qt::RoundJoin);
        QColor fill = colours[i];
        fill.setAlpha(20);
        ValueOverTime* series = &d->m_series[size_t(i)];
        d->m_curves[size_t(i)] = d->m_factories[size_t(i)]->poAttachData(series);
        d->m_overviewCurves[size_t(i)] = d->m_poTimeLine->poCurveFactory()->poAttachData(series);
        for (CustomCurve* curve : {d->m_curves[size_t(i)], d->m_overviewCurves[size_t(i)]}) {
            if (!curve)
                continue;
            curve->setPen(pen);
            if (d->m_bFilling)
                curve->setBrush(QBrush(fill, Qt::SolidPattern));
        }
    }

    TimelinePager::Hooks hooks;
    hooks.source = [this] { return &d->red(); };
    hooks.apply = [this](double left, double right) { timeLineRangeUpdated(left, right); };
    hooks.setPlotting = [this](bool on) { d->m_bPlotting = on; };
    hooks.resetDrawn = [this] { d->vPaintFromLast(); };
    // Without red samples the navigation does nothing but keep its buttons off.
    TimelinePager::Options options;
    options.idleWhenEmpty = true;
    d->m_poPager.reset(new TimelinePager(d->m_poTimeLine, hooks, options));
    connect(d->m_poTimeLine, &ChartTimeLine::vRangeChanged, this, &ColorChart::timeLineRangeUpdated);
    connect(d->m_poTimeLine, &ChartTimeLine::vScaleUpdated, this, &ColorChart::timeLineScaleUpdated);
    connect(d->m_poTimeLine, &ChartTimeLine::vActionNext, this, &ColorChart::actionNext);
    connect(d->m_poTimeLine, &ChartTimeLine::vActionPrev, this, &ColorChart::actionPrev);
    connect(d->m_poTimeLine, &ChartTimeLine::vActionFirst, this, &ColorChart::actionFirst);
    connect(d->m_poTimeLine, &ChartTimeLine::vActionLast, this, &ColorChart::actionLast);
    connect(d->m_poTimeLine, &ChartTimeLine::jumpToPlottingArea, this, &ColorChart::jumpToPlottingArea);
    connect(&d->red(), &ValueOverTime::vDataUpdated, this, &ColorChart::dataUpdated);

    d->m_poPager->vApplySelection();

    m_poResizeTimer = new QTimer(this);
    m_poResizeTimer->setInterval(500);
    m_poResizeTimer->setSingleShot(true);
    connect(m_poResizeTimer, &QTimer::timeout, this, &ColorChart::sendDelayValue);
    m_bResizing = false;
    for (Plot* plot : d->m_plots) {
        connect(plot, &Plot::axisChanged, this, &ColorChart::axisChanged);
        connect(plot, &Plot::zoomRectangle, this, &ColorChart::zoomRectangleSet);
        plot->setStyleSheet(QStringLiteral("QwtPlotCanvas {background-color: white;} "));
    }
}

ColorChart::~ColorChart()
{
    // The series go before the plots' curves: the curves let go of the arrays first.
    disconnect(&d->red(), nullptr, this, nullptr);
    for (ValueOverTime& series : d->m_series)
        series.vClear();
}

ChartTimeLine* ColorChart::poTimeLine() const
{
    return d->m_poTimeLine;
}

QwtPlot* ColorChart::poRedPlot() const
{
    return d->m_plots[0];
}

QwtPlot* ColorChart::poGreenPlot() const
{
    return d->m_plots[1];
}

QwtPlot* ColorChart::poBluePlot() const
{
    return d->m_plots[2];
}

const ValueOverTime* ColorChart::redData() const
{
    return &d->m_series[0];
}

const ValueOverTime* ColorChart::greenData() const
{
    return &d->m_series[1];
}

const ValueOverTime* ColorChart::blueData() const
{
    return &d->m_series[2];
}

void ColorChart::clear()
{
    for (ValueOverTime& series : d->m_series)
        series.vClear();
    d->m_poTimeLine->vEnableFirst(false);
    d->m_poTimeLine->vEnablePrev(false);
}

void ColorChart::setPlotTitle(QwtPlot* plot, const std::string& title)
{
    if (!plot)
        return;
    QwtText text(QString::fromStdString(title));
    QFont font = text.font();
    font.setPixelSize(12);
    text.setFont(font);
    plot->setTitle(text);
}

void ColorChart::ChangeChartStyleSheet(QString styleSheet)
{
    for (Plot* plot : d->m_plots)
        plot->setStyleSheet(styleSheet);
}

void ColorChart::setFilling(bool filling)
{
    d->m_bFilling = filling;
    for (CustomCurve* curve : d->allCurves()) {
        if (!curve)
            continue;
        curve->setPen(QPen(Qt::black));
        curve->setBrush(Qt::NoBrush);
    }
}

void ColorChart::enablePlotting(bool enabled)
{
    d->m_bPlotting = enabled;
    if (enabled)
        resetView();
}

bool ColorChart::isPlottingEnabled() const
{
    return d->m_bPlotting;
}

void ColorChart::zoomRectangleSet()
{
    d->m_poPager->vApplySelection();
}

void ColorChart::setScale(const int& chart, const double& low, const double& high)
{
    if (chart < 0 || chart > 2)
        return;
    d->m_plots[size_t(chart)]->setAxisScale(QwtPlot::yLeft, low, high);
    d->m_plots[size_t(chart)]->replot();
}

void ColorChart::setAutoYAxisScale(const int& chart, bool enabled)
{
    if (chart < 0 || chart > 2)
        return;
    d->m_plots[size_t(chart)]->setAxisAutoScale(QwtPlot::yLeft, enabled);
}

void ColorChart::setRangeScale(const double& left, const double& right)
{
    d->m_poTimeLine->vUpdateXAxisScale(left, right);
}

void ColorChart::setRangeSelectorMargins(const double& left, const double& right)
{
    d->m_poTimeLine->vSetRange(left, right, true);
}

void ColorChart::setTimelineScale(const double& low, const double& high)
{
    d->m_poTimeLine->vSetYAxisScale(low, high);
}

void ColorChart::vAppendData(const double& red, const double& green, const double& blue)
{
    const double lastRed = d->red().size() > 0 ? d->red().oLast().x() : 0.0;
    const double now = dNow();
    if (!d->m_bChartEnabled)
        setEnabled(true);
    d->m_series[1].vAppend(green, now);
    d->m_series[2].vAppend(blue, now);
    d->m_series[0].vAppend(red, now);
    // The live history is bounded like every chart's; the three series are cut alike.
    int dropped = 0;
    for (ValueOverTime& series : d->m_series)
        dropped = qMax(dropped, ChartHistory::nTrim(series));
    d->m_nFirstIndex = qMax(0, d->m_nFirstIndex - dropped);
    if (d->red().size() <= 1) {
        const double span = d->dOverviewSpan();
        d->m_poTimeLine->vUpdateXAxisScale(now - 10, now - 10 + span);
    }
    const double values[] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        d->m_markers[size_t(i)]->vSetValue(values[i], 0);
    if (lastRed != 0 && now - lastRed > 10000)
        jumpToPlottingArea();
}

void ColorChart::dataUpdated()
{
    if (!d->m_bPlotting)
        return;
    const double now = dNow();
    ValueOverTime& red = d->red();
    if (red.size() <= 1) {
        d->m_poTimeLine->vUpdateXAxisScale(now, now + 60000);
        d->vPaintFromLast();
        s_dLastRedraw = now;
        return;
    }
    const double upper = d->dOverviewUpper();
    const double span = d->dOverviewSpan();
    const double last = red.oLast().x();
    if (d->m_bFollow && last > d->m_dRight) {
        const double width = d->m_dRight - d->m_dLeft;
        if (last + width > upper) {
            d->m_poTimeLine->vUpdateXAxisScale(last, last + span);
            d->vPaintFromLast();
        }
        d->m_poTimeLine->vSetRange(last, last + width, true);
        d->m_poTimeLine->redraw();
    }
    if (last > upper) {
        if (!d->m_bFollow) {
            d->m_bPlotting = false;
            d->m_poTimeLine->vEnableNext(true);
            return;
        }
        d->m_poTimeLine->vUpdateXAxisScale(upper, upper + span);
        d->vPaintFromLast();
        s_dLastRedraw = now;
        d->m_poTimeLine->vEnablePrev(true);
        return;
    }
    if (now - s_dLastRedraw <= 20 || m_bResizing)
        return;
    vIncrementalDraw(now);
}

void ColorChart::vIncrementalDraw(double now)
{
    QwtPlotDirectPainter painter;
    painter.setAttribute(QwtPlotDirectPainter::FullRepaint, true);
    for (CustomCurve* curve : d->m_overviewCurves)
        if (curve)
            painter.drawSeries(curve, d->m_nFirstIndex, -1);
    d->overview().replot();
    for (int i = 0; i < 3; ++i) {
        const ValueOverTime& series = d->m_series[size_t(i)];
        if (series.size() == 0 || !d->m_curves[size_t(i)])
            continue;
        const double newest = series.oLast().x();
        const QwtScaleDiv& axis = d->m_plots[size_t(i)]->axisScaleDiv(QwtPlot::xBottom);
        if (newest > axis.lowerBound() && newest < axis.upperBound()) {
            painter.drawSeries(d->m_curves[size_t(i)], d->m_nFirstIndex, -1);
            d->m_plots[size_t(i)]->replot();
        }
    }
    d->vPaintFromLast();
    s_dLastRedraw = now;
}

void ColorChart::timeLineRangeUpdated(const double& left, const double& right)
{
    d->m_bFollow = d->m_poPager->bFollows(right);
    std::array<QRectF, 3> kept;
    for (int i = 0; i < 3; ++i)
        kept[size_t(i)] = d->m_plots[size_t(i)]->zoomReset(left);
    for (Plot* plot : d->m_plots)
        plot->vShowTimeRange(left, right);
    const qint64 span = qint64(right - left);
    if (span == d->m_nSpan)
        for (int i = 0; i < 3; ++i)
            if (!kept[size_t(i)].isEmpty())
                d->m_plots[size_t(i)]->zoomToRect(kept[size_t(i)]);
    d->m_nSpan = span;
    d->m_dLeft = left;
    d->m_dRight = right;
}

void ColorChart::timeLineScaleUpdated()
{
    d->m_poPager->vUpdateButtons();
}

void ColorChart::actionNext()
{
    d->m_poPager->vNext();
}

void ColorChart::actionPrev()
{
    d->m_poPager->vPrev();
}

void ColorChart::actionFirst()
{
    d->m_poPager->vFirst();
}

void ColorChart::actionLast()
{
    d->m_poPager->vLast();
}

void ColorChart::jumpToPlottingArea()
{
    d->m_poPager->vJumpToNewest();
}

void ColorChart::resetView()
{
    d->m_poPager->vResetTo(dNow(), d->m_dRight - d->m_dLeft);
    d->m_poTimeLine->redraw();
}

void ColorChart::axisChanged()
{
    // A chart that holds samples keeps its view, however few they are: only an empty chart starts
    // again at the present.
    if (!d->m_poPager->bEmpty()) {
        const double left = d->m_dLeft;
        const double right = d->m_dRight;
        timeLineRangeUpdated(left, right + 1);
        timeLineRangeUpdated(left, right);
        return;
    }
    const double now = dNow();
    d->m_poTimeLine->vUpdateXAxisScale(now, now + 60000);
    d->vPaintFromLast();
}

void ColorChart::setEnabled(bool enabled)
{
    d->m_poTimeLine->setEnabled(enabled);
    for (Plot* plot : d->m_plots)
        plot->setEnabled(enabled);
    d->m_bChartEnabled = enabled;
}

void ColorChart::sendDelayValue()
{
    m_bResizing = false;
}

void ColorChart::resizeEvent(QResizeEvent* event)
{
    m_bResizing = true;
    m_poResizeTimer->start();
    event->accept();
}

std::string ColorChart::dataToString() const
{
    const ValueOverTime& red = d->m_series[0];
    const int n = red.size();
    std::string text;
    if (n == 0)
        return text;
    const double* times = red.pxData();
    const double* reds = red.pyData();
    if (!SampleNumber::bWritable(times[0]))
        return text;
    const qint64 t0 = qint64(times[0]);
    int greenCursor = 0;
    int blueCursor = 0;
    for (int i = 0; i < n; ++i) {
        // The form has no "no value": a sample that is no usable number leaves its record out.
        const double green = dValueAt(d->m_series[1], times[i], greenCursor);
        const double blue = dValueAt(d->m_series[2], times[i], blueCursor);
        if (!SampleNumber::bWritable(times[i]) || !SampleNumber::bWritable(reds[i])
            || !SampleNumber::bWritable(green) || !SampleNumber::bWritable(blue))
            continue;
        text += i == 0 ? oHex(double(t0)) : oHex(times[i] - double(t0));
        text += ':';
        text += oHex(reds[i]);
        text += ':';
        text += oHex(green);
        text += ':';
        text += oHex(blue);
        text += ';';
    }
    return text;
}

void ColorChart::appendData(const std::string& text)
{
    if (!d->m_bChartEnabled)
        setEnabled(true);
    std::array<ValueOverTime, 3> loaded;
    const QList<QByteArray> parts = QByteArray::fromStdString(text).split(';');
    qint64 t0 = 0;
    for (int p = 0; p < parts.size(); ++p) {
        const QList<QByteArray> fields = parts[p].split(':');
        if (fields.size() != 4)
            continue;
        const qint64 stamp = nParseHex(fields[0]);
        if (p == 0)
            t0 = stamp;
        const double time = double(p == 0 ? t0 : t0 + stamp);
        for (int c = 0; c < 3; ++c)
            loaded[size_t(c)].vAppend(double(nParseHex(fields[c + 1])), time);
    }
    if (loaded[0].size() == 0)
        return;
    for (ValueOverTime& series : loaded)
        ChartHistory::nTrim(series);
    d->m_series[1] = loaded[1];
    d->m_series[2] = loaded[2];
    d->m_series[0] = loaded[0];
    d->m_poTimeLine->setSelectorRange(d->red().oFirst().x(), d->red().oLast().x(), true);
}

} // namespace Charts
} // namespace Utils
