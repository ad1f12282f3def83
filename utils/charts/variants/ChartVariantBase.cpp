#include "utils/charts/variants/ChartVariantBase.h"

#include "utils/ComboEntriesWhole.h"
#include "utils/charts/SampleNumber.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLineBase.h"
#include "utils/charts/KPlotMagnifier.h"
#include "utils/charts/KPlotPanner.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotRowLayout.h"
#include "utils/charts/RangeSelector.h"
#include "utils/charts/TimeScaleDraw.h"
#include "utils/charts/TimelinePager.h"

#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_seriesitem.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <cmath>
#include <limits>

namespace Utils {
namespace Charts {

namespace {

const char* const canvasStyle = "QwtPlotCanvas {background-color: white;} ";

} // namespace

ChartVariantBase::ChartVariantBase(QWidget* parent, QMainWindow* dockHost, ChartTimeLineBase* timeLine)
    : QWidget(parent)
    , m_poTimeLine(timeLine)
    , m_poMainWindow(dockHost)
{
    if (m_poMainWindow)
        m_poMainWindow->setDockNestingEnabled(false);
    m_oDelayTimer.setInterval(500);
    m_oDelayTimer.setSingleShot(true);
    connect(&m_oDelayTimer, &QTimer::timeout, this, &ChartVariantBase::sendDelayValue);
    TimelinePager::Hooks hooks;
    hooks.source = [this] { return poTimeSource(); };
    hooks.apply = [this](double left, double right) { timeLineRangeUpdated(left, right); };
    hooks.setPlotting = [this](bool on) { m_bFollowLive = on; };
    hooks.resetDrawn = [this] { vResetDrawnCounts(); };
    m_poPager.reset(new TimelinePager(m_poTimeLine, hooks));
}

ChartVariantBase::~ChartVariantBase()
{
    // The x lines belong to their plots.
    m_oXLines.clear();
    qDeleteAll(m_oCurveFactories);
    m_oCurveFactories.clear();
    // Plots and the timeline may live in docks of a host that is gone already.
    QList<QPointer<QWidget>> widgets;
    for (Plot* plot : m_oPlots)
        widgets << QPointer<QWidget>(plot);
    widgets << QPointer<QWidget>(m_poTimeLine);
    for (const QPointer<QWidget>& widget : widgets)
        delete widget.data();
    qDeleteAll(m_oData);
    qDeleteAll(m_oCustomData);
}

double ChartVariantBase::dNow()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

void ChartVariantBase::vAppendAtX(ValueOverTime* series, double value, double x)
{
    // The series reads a time of 0 as "now"; on a position axis 0 is a real x, so it is kept
    // as the smallest positive double, which every conversion to whole numbers writes as 0.
    series->vAppend(value, x == 0 ? std::numeric_limits<double>::denorm_min() : x);
}

Plot* ChartVariantBase::poNewPlot(int minimumHeight, int minimumWidth)
{
    Plot* plot = new Plot(this, false);
    plot->setStyleSheet(QString::fromLatin1(canvasStyle));
    plot->setMinimumHeight(minimumHeight);
    plot->setMinimumWidth(minimumWidth);
    if (QwtScaleWidget* axis = plot->axisWidget(QwtPlot::yLeft)) {
        axis->setMargin(0);
        axis->setSpacing(0);
    }
    plot->setMinimumWidth(200);
    m_oPlots << plot;
    m_oDrawnCounts << 0;
    m_oPlotLayouts << nullptr;
    m_oTimelineCombos << nullptr;
    m_oHiddenWidgets << nullptr;
    m_oStatusIcons << nullptr;
    m_oCustomLabels << nullptr;
    m_oStatusLabels << nullptr;

    connect(plot, &Plot::axisChanged, this, &ChartVariantBase::axisChanged);
    connect(plot, &Plot::zoomRectangle, this, &ChartVariantBase::zoomRectangleSet);
    connect(plot, QOverload<int>::of(&Plot::SignalsetBaselineTo), this, &ChartVariantBase::setBaselineTo);
    connect(plot, &Plot::changeXSignal, this, &ChartVariantBase::SetXTimeline);
    connect(plot, &Plot::plotUltraZoomed, this, &ChartVariantBase::slotUltraZoom);
    connect(plot, &Plot::IndependentPlotDoubleClick, this, &ChartVariantBase::IndependentPlotDoubleClickSlot);
    connect(plot, &Plot::zommResetForNoiseLine, this, &ChartVariantBase::vSlotZommResetForNoiseLine);
    return plot;
}

QwtPlot* ChartVariantBase::poPlot(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot) : nullptr;
}

Plot* ChartVariantBase::poChartPlot(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot) : nullptr;
}

const ValueOverTime* ChartVariantBase::getData(const int& curve) const
{
    return validCurve(curve) ? m_oData.at(curve) : nullptr;
}

const ValueOverTime* ChartVariantBase::getDataCustomCurve(const int& curve) const
{
    return curve >= 0 && curve < m_oCustomData.size() ? m_oCustomData.at(curve) : nullptr;
}

int ChartVariantBase::nPlotIndexOf(QObject* sender) const
{
    for (int i = 0; i < m_oPlots.size(); ++i)
        if (m_oPlots.at(i) == sender)
            return i;
    return -1;
}

double ChartVariantBase::getLastXAxisValue(const int& plot) const
{
    return validCurve(plot) && m_oData.at(plot)->size() > 0 ? m_oData.at(plot)->oLast().x() : 0;
}

double ChartVariantBase::plotLowerBound(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->axisScaleDiv(QwtPlot::xBottom).lowerBound() : 0;
}

double ChartVariantBase::plotUpperBound(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->axisScaleDiv(QwtPlot::xBottom).upperBound() : 0;
}

int ChartVariantBase::plotWidth(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->width() : 0;
}

double ChartVariantBase::getYLeftMax(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->axisScaleDiv(QwtPlot::yLeft).upperBound() : 0;
}

double ChartVariantBase::getYRightMax(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->axisScaleDiv(QwtPlot::yRight).upperBound() : 0;
}

double ChartVariantBase::getYRightMin(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->axisScaleDiv(QwtPlot::yRight).lowerBound() : 0;
}

bool ChartVariantBase::isRightAxisEnabled(const int& plot) const
{
    return validPlot(plot) && m_oPlots.at(plot)->axisEnabled(QwtPlot::yRight);
}

QString ChartVariantBase::plotTitle(const int& plot) const
{
    return validPlot(plot) ? m_oPlots.at(plot)->title().text() : QString();
}

void ChartVariantBase::setScale(const int& plot, const double& low, const double& high)
{
    if (!validPlot(plot))
        return;
    Plot* p = m_oPlots.at(plot);
    p->setAxisScale(QwtPlot::yLeft, low, high, 0);
    if (p->yMagnifier()) {
        p->yMagnifier()->setMinYRange(low);
        p->yMagnifier()->setMaxYRange(high);
    }
    p->setZoomBase();
    p->replot();
}

void ChartVariantBase::vSetYScale(const int& plot, const double& min, const double& max)
{
    if (!validPlot(plot))
        return;
    setScale(plot, min, max);
    m_poTimeLine->vSetYAxisScale(min, max);
    m_poTimeLine->poPlot().replot();
}

void ChartVariantBase::setTimelineScale(const double& low, const double& high)
{
    m_poTimeLine->updateYscaleRange(true);
    m_poTimeLine->vSetYAxisScale(low, high);
    m_poTimeLine->poPlot().replot();
}

void ChartVariantBase::setRangeScale(const double& left, const double& right)
{
    m_poTimeLine->vUpdateXAxisScale(left, right);
}

void ChartVariantBase::setRangeSelectorMargins(const double& left, const double& right)
{
    m_poTimeLine->vSetRange(left, right, true);
}

void ChartVariantBase::setPlotAxisScale(const int& plot, double min, double max, double step)
{
    if (!validPlot(plot))
        return;
    m_oPlots.at(plot)->setAxisScale(QwtPlot::xBottom, min, max, step);
    m_oPlots.at(plot)->setZoomBase();
    m_oPlots.at(plot)->replot();
}

void ChartVariantBase::setPlotFont(const int& plot, const QFont& font)
{
    if (!validPlot(plot))
        return;
    m_oPlots.at(plot)->setAxisFont(QwtPlot::yLeft, font);
    m_oPlots.at(plot)->setAxisFont(QwtPlot::xBottom, font);
}

void ChartVariantBase::setPlotStyleSheet(const int& plot, const QString& styleSheet)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->setStyleSheet(m_oPlots.at(plot)->styleSheet() + styleSheet);
}

void ChartVariantBase::setIndependentPlot(const int& plot, bool on)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->setIndependentPlot(on);
}

bool ChartVariantBase::checkIndependentPlot(const int& plot) const
{
    return validPlot(plot) && m_oPlots.at(plot)->checkIndependentPlot();
}

void ChartVariantBase::setAllowNegativeValues(const int& plot, bool on)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->setEnableNegativeValues(on);
}

void ChartVariantBase::setMaxPanOffset(const int& plot, const int& offset)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->setPanMaxOffset(offset);
}

void ChartVariantBase::setMinPanOffset(const int& plot, const int& offset)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->setPanMinOffset(offset);
}

void ChartVariantBase::setMinimumZoomLevel(const int& plot, double level)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->setMinimumZoomLevel(level);
}

void ChartVariantBase::enableXAxisDisplayValue(const int& plot, bool on)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->enableXAxisDisplayValue(on);
}

void ChartVariantBase::replotChart(const int& plot)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->replot();
}

void ChartVariantBase::doUpdate()
{
    for (Plot* plot : m_oPlots)
        plot->setZoomBase();
}

void ChartVariantBase::vEnableYRightAxis(const int& plot, bool on)
{
    if (!validPlot(plot))
        return;
    m_oPlots.at(plot)->enableRightAxis(on);
    m_nRightAxisPlot = plot;
}

void ChartVariantBase::setYRightAxisScale(const int& plot, double min, double max, double step)
{
    if (!validPlot(plot))
        return;
    m_oPlots.at(plot)->setAxisScale(QwtPlot::yRight, min, max, step);
    m_oPlots.at(plot)->setZoomBase();
}

void ChartVariantBase::vResetZooming()
{
    for (Plot* plot : m_oPlots)
        plot->zoomResetButtonClicked();
}

void ChartVariantBase::vResetTimelineZoom()
{
    m_poTimeLine->zoomResetButtonClicked();
}

void ChartVariantBase::vSetWidthRangeSelector(int width)
{
    m_poTimeLine->vSetNewWithRangeSelector(width);
}

void ChartVariantBase::vDoReplot(bool on)
{
    m_poTimeLine->vTimelineUpdate(on);
    m_bDoReplot = on;
}

void ChartVariantBase::vHideCurveFromTimeLine(int curve)
{
    if (!validCurve(curve))
        return;
    if (CustomCurve* c = m_poTimeLine->poCurveFactory()->poCurve(m_oData.at(curve))) {
        c->setPen(QPen(Qt::white, 0));
        c->setVisible(false);
    }
}

void ChartVariantBase::setFilling(bool on)
{
    m_bFilling = on;
    for (int i = 0; i < m_oData.size() && i < m_oCurveFactories.size(); ++i) {
        for (CustomCurve* curve : {m_oCurveFactories.at(i)->poCurve(m_oData.at(i)),
                                   m_poTimeLine->poCurveFactory()->poCurve(m_oData.at(i))}) {
            if (!curve)
                continue;
            curve->setPen(QPen(Qt::black));
            curve->setBrush(Qt::NoBrush);
        }
    }
}

void ChartVariantBase::vSetXMax(const int& plot, double max)
{
    if (!validPlot(plot))
        return;
    m_oPlots.at(plot)->setAxisScale(QwtPlot::xBottom, 0, max);
    m_oPlots.at(plot)->setZoomBase();
}

void ChartVariantBase::vClearXLines()
{
    for (QwtPlotCurve* line : m_oXLines) {
        line->detach();
        delete line;
    }
    m_oXLines.clear();
}

void ChartVariantBase::vCreateRectangles(int plot, int count)
{
    if (!validPlot(plot))
        return;
    for (int i = 0; i < count; ++i) {
        QwtPlotCurve* line = new QwtPlotCurve;
        line->setPen(QPen(Qt::darkGray, 4));
        line->attach(m_oPlots.at(plot));
        m_oXLines << line;
    }
}

void ChartVariantBase::vUpdateXLines(int plot, QList<double> x, QList<double> y)
{
    const int n = qMin(m_oXLines.size(), qMin(x.size(), y.size()));
    for (int i = 0; i < n; ++i)
        m_oXLines.at(i)->setSamples(QVector<QPointF>{QPointF(x.at(i), 0), QPointF(x.at(i), y.at(i))});
    replotChart(plot);
}

void ChartVariantBase::vSetXLinesPen(int index, QColor colour)
{
    for (int i = 0; i < m_oXLines.size(); ++i)
        m_oXLines.at(i)->setPen(i == index ? QPen(colour, 4) : QPen(Qt::gray, 3));
}

void ChartVariantBase::setCurrentValuePrecision(const int& plot, const int& decimals)
{
    if (validPlot(plot))
        vBoxSetPrecision(plot, decimals);
}

void ChartVariantBase::setValueMarkerVisible(const int& plot, bool visible)
{
    if (validPlot(plot))
        vBoxSetVisible(plot, visible);
}

void ChartVariantBase::translateChartLabels(const int& plot, QString text)
{
    if (validPlot(plot))
        vBoxSetLabel(plot, text);
}

void ChartVariantBase::setEnabled(bool on)
{
    if (on == m_bEnabled)
        return;
    m_poTimeLine->setEnabled(on);
    for (Plot* plot : m_oPlots)
        plot->setEnabled(on);
    m_bEnabled = on;
}

void ChartVariantBase::enablePlotting(bool on)
{
    m_bFollowLive = on;
    if (on)
        resetView();
}

// ---- header widgets -------------------------------------------------------------------------

void ChartVariantBase::vSetTimelineX(double left, double right)
{
    m_poTimeLine->vUpdateXAxisScale(left, right);
}

void ChartVariantBase::vConnectTimeLine()
{
    connect(m_poTimeLine, &ChartTimeLineBase::vRangeChanged, this, &ChartVariantBase::timeLineRangeUpdated);
    connect(m_poTimeLine, &ChartTimeLineBase::vScaleUpdated, this, &ChartVariantBase::timeLineScaleUpdated);
    connect(m_poTimeLine, &ChartTimeLineBase::vActionNext, this, &ChartVariantBase::actionNext);
    connect(m_poTimeLine, &ChartTimeLineBase::vActionPrev, this, &ChartVariantBase::actionPrev);
    connect(m_poTimeLine, &ChartTimeLineBase::vActionFirst, this, &ChartVariantBase::actionFirst);
    connect(m_poTimeLine, &ChartTimeLineBase::vActionLast, this, &ChartVariantBase::actionLast);
    connect(m_poTimeLine, &ChartTimeLineBase::jumpToPlottingArea, this, &ChartVariantBase::jumpToPlottingArea);
}

void ChartVariantBase::vDrawSeries(QwtPlotSeriesItem* item, int from, int to)
{
    if (!item || to < 0)
        return;
    QwtPlotDirectPainter painter;
    painter.setAttribute(QwtPlotDirectPainter::FullRepaint, true);
    painter.drawSeries(item, qMax(0, from), to);
}

void ChartVariantBase::timeLineRangeUpdated(const double& left, const double& right)
{
    m_bLiveView = m_poPager->bFollows(right);
    const int width = int(right - left);
    for (Plot* plot : m_oPlots) {
        if (plot->checkIndependentPlot())
            continue;
        const QRectF r = plot->zoomReset(left);
        plot->vShowTimeRange(left, right);
        if (m_nRangeWidth == 0)
            m_nRangeWidth = width;
        if (r.x() != 0 && (width == m_nRangeWidth || !plot->getZoomResetClick()))
            plot->zoomToRect(r);
    }
    m_nRangeWidth = width;
    m_dRangeLeft = left;
    m_dRangeRight = right;
}

void ChartVariantBase::timeLineScaleUpdated()
{
    m_poPager->vUpdateButtons();
}

void ChartVariantBase::actionNext()
{
    m_poPager->vNext();
}

void ChartVariantBase::actionPrev()
{
    m_poPager->vPrev();
}

void ChartVariantBase::actionFirst()
{
    m_poPager->vFirst();
}

void ChartVariantBase::actionLast()
{
    m_poPager->vLast();
}

void ChartVariantBase::zoomRectangleSet()
{
    m_poPager->vApplySelection();
}

void ChartVariantBase::resetView()
{
    m_poPager->vResetTo(dNow(), m_dRangeRight - m_dRangeLeft);
    m_poTimeLine->poPlot().replot();
    m_poTimeLine->update();
    m_poTimeLine->poRangeSelector()->update();
}

void ChartVariantBase::slotUltraZoom()
{
    if (m_bLiveView)
        resetView();
}

void ChartVariantBase::SetXTimeline(const QRectF& rect)
{
    const int index = nPlotIndexOf(sender());
    if (index >= 0 && m_oPlots.at(index)->checkIndependentPlot()) {
        emit independentPlotZoomed(index);
        return;
    }
    m_poPager->vSelect(rect.x(), rect.x() + rect.width());
    m_poPager->vDisableButtonsWhenEmpty();
}

void ChartVariantBase::axisChanged()
{
    // A chart that holds samples keeps its view, however few they are (a settings file may hold
    // one): only an empty chart starts again at the present.
    if (m_poPager->bEmpty()) {
        const double now = dNow();
        vSetTimelineX(now, now + 60000);
        vResetDrawnCounts();
        m_dLastPaintTime = now;
    } else {
        timeLineRangeUpdated(m_dRangeLeft, m_dRangeRight + 1);
        timeLineRangeUpdated(m_dRangeLeft, m_dRangeRight);
    }
    vAfterAxisChanged();
}

void ChartVariantBase::setBaselineTo(int)
{
    for (int i = 0; i < m_oPlots.size(); ++i) {
        Plot* plot = m_oPlots.at(i);
        if (!plot->axisEnabled(QwtPlot::yRight) || !validCurve(i) || i >= m_oCurveFactories.size())
            continue;
        const QwtScaleDiv& div = plot->axisScaleDiv(QwtPlot::yLeft);
        if (CustomCurve* curve = m_oCurveFactories.at(i)->poCurve(m_oData.at(i)))
            curve->setBaseline(div.lowerBound() > div.upperBound() ? 1500 : -1500);
        plot->replot();
    }
}

void ChartVariantBase::IndependentPlotDoubleClickSlot()
{
    const int index = nPlotIndexOf(sender());
    if (index >= 0)
        emit IndependentPlotDoubleClick(index);
}

void ChartVariantBase::vSlotZommResetForNoiseLine()
{
    emit vSignalZommResetForNoiseLine();
}

void ChartVariantBase::sendDelayValue()
{
    m_bResizeDelay = false;
}

void ChartVariantBase::resizeEvent(QResizeEvent* event)
{
    vBoxesRelayout();
    m_bResizeDelay = true;
    m_oDelayTimer.start();
    event->accept();
}

void ChartVariantBase::vLoadSeries(int curve, const ValueOverTime& series)
{
    if (!validCurve(curve))
        return;
    if (series.size() > 0) {
        *m_oData.at(curve) = series;
        setEnabled(true);
        const double last = m_oData.at(curve)->oLast().x();
        const double first = m_oData.at(curve)->oFirst().x();
        vSetTimelineX(last - 60000, last);
        m_poTimeLine->poPlot().replot();
        if (last > 0 && last - first > 60000)
            m_poTimeLine->vEnablePrev(true);
    }
    // Callers set a wait cursor before loading.
    QGuiApplication::restoreOverrideCursor();
}

void ChartVariantBase::vSetMyData(const int& plot, const ValueOverTime& series)
{
    if (!validPlot(plot))
        return;
    if (validCurve(plot) && series.size() > 0) {
        *m_oData.at(plot) = series;
        m_oPlots.at(plot)->replot();
    }
    QGuiApplication::restoreOverrideCursor();
}

// ---- text forms -----------------------------------------------------------------------------

std::string ChartVariantBase::dataToString() const
{
    std::string out;
    if (m_oData.isEmpty() || m_oData.first()->size() == 0)
        return out;
    const ValueOverTime* first = m_oData.first();
    if (!SampleNumber::bWritable(first->pxData()[0]))
        return out;
    const qint64 t0 = qint64(first->pxData()[0]);
    const int plots = qMin(m_oPlots.size(), m_oData.size());
    for (int j = 0; j < first->size(); ++j) {
        // A record without a usable time is left out; a value that is no number is "no value".
        if (!SampleNumber::bWritable(first->pxData()[j]))
            continue;
        const qint64 time = j == 0 ? t0 : qint64(first->pxData()[j] - double(t0));
        out += std::to_string(time);
        for (int i = 0; i < plots; ++i) {
            const ValueOverTime* series = m_oData.at(i);
            // A curve shorter than the first writes "no value".
            const qint64 value = SampleNumber::nWhole(j < series->size() ? series->pyData()[j] : noValue, noValue);
            out += ':';
            out += std::to_string(value);
        }
        out += ';';
    }
    return out;
}

std::string ChartVariantBase::dataToString(const int& curve) const
{
    std::string out;
    if (!validCurve(curve))
        return out;
    const ValueOverTime* series = m_oData.at(curve);
    for (int j = 0; j < series->size(); ++j) {
        if (!SampleNumber::bWritable(series->pxData()[j]))
            continue;
        out += QString::number(series->pxData()[j], 'f', 3).toStdString();
        out += ':';
        out += QString::number(SampleNumber::dRead(series->pyData()[j], noValue), 'f', 3).toStdString();
        out += ';';
    }
    return out;
}

bool ChartVariantBase::setDataFromString(const int& plot, const std::string& text, char separator)
{
    if (!validPlot(plot))
        return false;
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(separator), Qt::KeepEmptyParts);
    ValueOverTime series;
    for (const QString& part : parts) {
        const QStringList fields = part.split(QLatin1Char(':'));
        if (fields.size() == 1)
            continue;
        if (fields.size() != 2)
            return false;
        const double time = fields.at(0).toDouble();
        if (SampleNumber::bWritable(time))
            series.vAppend(SampleNumber::dRead(fields.at(1).toDouble(), noValue), time);
    }
    if (series.size() == 0)
        return false;
    vSetMyData(plot, series);
    return true;
}

bool ChartVariantBase::bReadAndLoad(const std::string& text, char separator, int nSeries, bool checkCount,
                                    bool baseRepeatsAtBase, bool onlyFirst)
{
    QList<ValueOverTime*> series;
    for (int i = 0; i < qMax(1, nSeries); ++i)
        series << new ValueOverTime;
    const bool read = bReadRecords(text, separator, series.size(), checkCount, baseRepeatsAtBase, series);
    if (read)
        for (int k = 0; k < (onlyFirst ? 1 : series.size()); ++k)
            if (validPlot(k))
                vLoadSeries(k, *series.at(k));
    qDeleteAll(series);
    return read;
}

bool ChartVariantBase::bReadRecords(const std::string& text, char separator, int nSeries, bool checkCount,
                                    bool baseRepeatsAtBase, QList<ValueOverTime*>& out)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(separator), Qt::KeepEmptyParts);
    bool haveBase = false;
    double base = 0;
    int read = 0;
    for (const QString& part : parts) {
        const QStringList fields = part.split(QLatin1Char(':'));
        if (fields.size() < 2)
            continue;
        if (checkCount && fields.size() != nSeries + 1)
            return false;
        const double f0 = fields.at(0).toDouble();
        if (!SampleNumber::bWritable(f0))
            continue;
        double x = 0;
        if (!haveBase) {
            base = f0;
            haveBase = true;
            x = base;
        } else {
            x = baseRepeatsAtBase && f0 == base ? base : base + f0;
        }
        const int n = qMin(nSeries, fields.size() - 1);
        for (int i = 0; i < n && i < out.size(); ++i)
            vAppendAtX(out.at(i), SampleNumber::dRead(fields.at(i + 1).toDouble(), noValue), x);
        ++read;
    }
    return read > 0;
}

} // namespace Charts
} // namespace Utils
