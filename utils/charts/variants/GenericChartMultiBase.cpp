#include "utils/charts/variants/GenericChartMultiBase.h"

#include "utils/charts/SampleNumber.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/KPlotMagnifierXAxis.h"
#include "utils/charts/Plot.h"
#include "utils/charts/RangeSelector.h"
#include "utils/charts/ValueMarkerColor.h"
#include "utils/charts/ValueMarkerMultiList.h"
#include "utils/charts/ZoomButtons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <cmath>

namespace Utils {
namespace Charts {

namespace {

std::string oWhole(double value)
{
    return std::to_string(SampleNumber::nWhole(value, qint64(GenericChartMultiBase::noValue)));
}

} // namespace

GenericChartMultiBase::GenericChartMultiBase(int plots, QWidget* parent, QMainWindow* dockHost, bool centralWidget,
                                             int firstPlotCurves, int drawnFirstPlot, bool listBoxes)
    : ChartVariantBase(parent, dockHost, new ChartTimeLine(nullptr))
    , m_nFirstPlotCurves(qMax(0, firstPlotCurves))
    , m_nDrawnFirstPlot(drawnFirstPlot)
    , m_bCentralWidget(centralWidget)
{
    m_bLiveView = false;
    for (int p = 0; p < plots; ++p) {
        Plot* plot = poNewPlot(dockHost ? 170 : 100, dockHost ? 100 : 460);
        const int curves = p == 0 ? m_nFirstPlotCurves : 1;
        for (int c = 0; c < curves; ++c) {
            m_oCurveFactories << new CurveFactory(plot);
            m_oData << new ValueOverTime;
        }
        m_oValueMarkers << (listBoxes ? new ValueMarkerMultiList(plot) : new ValueMarkerColor(plot));
        connect(plot, &Plot::getMouseCoordinate, this, &GenericChartMultiBase::slotGetMouseCoordinate);
        connect(plot, QOverload<double&>::of(&Plot::zoomCenterSignalEvent), this,
                &GenericChartMultiBase::zoomCenterSlotEvent);
        connect(plot, QOverload<double, int>::of(&Plot::zoomCenterRightSignalEvent), this,
                &GenericChartMultiBase::zoomCenterRightSlotEvent);
    }
    m_bDockFixedSize = false;
    if (dockHost) {
        m_poTimeLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        dockHost->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
        dockHost->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
        dockHost->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
        dockHost->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    }
    vInitMembers();
    m_bResizeDelay = false;
    m_bChartUpdate = true;
}

GenericChartMultiBase::~GenericChartMultiBase() = default;

void GenericChartMultiBase::vInitMembers()
{
    const int curves = m_oData.size();
    for (int a = 0; a < m_oPlots.size(); ++a) {
        m_oPlots.at(a)->setAutoReplot(false);
        QPen pen(m_bFilling ? QColor(188, 0, 0) : QColor(Qt::black), 1);
        pen.setCosmetic(true);
        pen.setJoinStyle(Qt::RoundJoin);
        const QBrush brush(QColor(188, 0, 0, 20), Qt::SolidPattern);
        // Plot 0 draws its curves but the chart's very last one; every further plot draws its own.
        QList<int> attach;
        if (a == 0) {
            for (int i = 0; i < qMin(m_nFirstPlotCurves, curves - 1); ++i)
                attach << i;
        } else if (m_nFirstPlotCurves + a - 1 < curves) {
            attach << m_nFirstPlotCurves + a - 1;
        }
        for (int i : attach) {
            if (CustomCurve* curve = m_oCurveFactories.at(i)->poAttachData(m_oData.at(i))) {
                curve->setPen(pen);
                if (a > 0 && m_bFilling)
                    curve->setBrush(brush);
            }
            if (CustomCurve* curve = m_poTimeLine->poCurveFactory()->poAttachData(m_oData.at(i))) {
                curve->setPen(pen);
                if (a > 0 && m_bFilling)
                    curve->setBrush(brush);
                curve->setBaseline(-35000);
            }
        }
    }
    vConnectTimeLine();
    if (!m_oData.isEmpty())
        connect(m_oData.first(), &ValueOverTime::vDataUpdated, this, &GenericChartMultiBase::dataUpdated);
    axisChanged();
}

const ValueOverTime* GenericChartMultiBase::poTimeSource() const
{
    return m_oData.isEmpty() ? nullptr : m_oData.first();
}

int GenericChartMultiBase::nDrawEntry(int curve) const
{
    // Curves of the first plot draw from entry 0, later curves from entry 1 when it exists.
    const int entry = curve < m_nDrawnFirstPlot ? 0 : 1;
    return qMin(entry, m_oDrawnCounts.size() - 1);
}

void GenericChartMultiBase::vResetDrawnCounts()
{
    for (int p = 0; p < m_oDrawnCounts.size(); ++p) {
        const int curve = p == 0 ? 0 : m_nFirstPlotCurves + p - 1;
        m_oDrawnCounts[p] = validCurve(curve) ? qMax(0, m_oData.at(curve)->size() - 1) : 0;
    }
    m_dExtraDrawn = m_oCustomData.isEmpty() ? 0 : qMax(0, m_oCustomData.first()->size() - 1);
}

ValueMarkerColor* GenericChartMultiBase::poValueMarker(int plot) const
{
    return plot >= 0 && plot < m_oValueMarkers.size() ? m_oValueMarkers.at(plot) : nullptr;
}

void GenericChartMultiBase::vBoxSetValue(int plot, double value, double second)
{
    if (ValueMarkerColor* box = poValueMarker(plot)) {
        box->vSetValue(value, second);
        box->update();
    }
}

void GenericChartMultiBase::vBoxSetPrecision(int plot, int decimals)
{
    if (ValueMarkerColor* box = poValueMarker(plot))
        box->vSetValuePrecision(decimals);
}

void GenericChartMultiBase::vBoxSetVisible(int plot, bool visible)
{
    if (ValueMarkerColor* box = poValueMarker(plot))
        box->vSetVisible(visible);
}

void GenericChartMultiBase::vBoxSetLabel(int plot, const QString& text)
{
    if (ValueMarkerColor* box = poValueMarker(plot))
        box->translateElements(text);
}

void GenericChartMultiBase::vBoxesRelayout()
{
    for (ValueMarkerColor* box : m_oValueMarkers)
        box->labelUpdate();
}

void GenericChartMultiBase::vHideSignalText(int plot, bool hide)
{
    if (ValueMarkerColor* box = poValueMarker(plot))
        box->vHideSignal(hide);
}

void GenericChartMultiBase::vSetCurrentValue(const int& plot, const double& value)
{
    if (validPlot(plot))
        vBoxSetValue(plot, value, 0);
}

void GenericChartMultiBase::vSetCurrentValue(const int&, const double&, const double&)
{
    // The family has no secondary value boxes.
}

void GenericChartMultiBase::vSetValueMarkerCustomText(QString text)
{
    if (ValueMarkerColor* box = poValueMarker(0))
        box->vSetMarkerText(text);
}

void GenericChartMultiBase::setPlotTitle(const int& plot, const std::string& title, bool small,
                                         const std::string& axisTitle, bool weighted)
{
    if (!validPlot(plot))
        return;
    QFont font(QStringLiteral("Segoe UI"));
    if (weighted) {
        font.setPointSize(small ? 10 : 12);
        font.setWeight(small ? 75 : 50);
    } else {
        font.setPixelSize(16);
        font.setWeight(50);
    }
    QwtText text(QString::fromStdString(title));
    text.setFont(font);
    m_oPlots.at(plot)->setTitle(text);
    if (!axisTitle.empty()) {
        QFont axisFont(QStringLiteral("Segoe UI"));
        axisFont.setPixelSize(16);
        axisFont.setWeight(50);
        QwtText axis(QString::fromStdString(axisTitle));
        axis.setFont(axisFont);
        m_oPlots.at(plot)->setAxisTitle(QwtPlot::xBottom, axis);
    }
}

void GenericChartMultiBase::setZoomUnderMouse(const int& plot, bool on)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->vSetZoomUnderMouse(on);
}

// ---- samples --------------------------------------------------------------------------------

void GenericChartMultiBase::vAppendOne(int plot, int target, const double& data, bool update, const double& data1,
                                       const double& dataExtra, double timeValue)
{
    if (!validPlot(plot))
        return;
    setEnabled(true);
    const double last = validCurve(plot) && m_oData.at(plot)->size() > 0 ? m_oData.at(plot)->oLast().x() : 0;
    const double t = timeValue > 1 ? timeValue : dNow();
    ValueOverTime* extra = dataExtra > -1 && !m_oCustomData.isEmpty() ? m_oCustomData.first() : nullptr;
    if (t - last > gapMs && last != 0) {
        if (validCurve(plot)) {
            m_oData.at(plot)->vAppend(gapValue, last + 1);
            m_oData.at(plot)->vAppend(gapValue, t - 1);
        }
        if (extra) {
            extra->vAppend(gapValue, last + 1);
            extra->vAppend(gapValue, t - 1);
        }
    }
    if (validCurve(target))
        m_oData.at(target)->vAppend(update ? data : noValue, t);
    if (extra)
        extra->vAppend(update ? dataExtra : noValue, t);
    if (data1 == -65000) {
        vBoxSetValue(plot, data, 0);
    } else {
        vSetCurrentValue(plot, data, data1);
        vBoxSetValue(plot, data, data1);
    }
    if (t - last > 1500)
        jumpToPlottingArea();
}

void GenericChartMultiBase::vAppendData(int plot, const double& data, bool update, const double& data1, bool,
                                        const double& dataExtra, double timeValue)
{
    // The single curve of the second plot in the layout of three curves in plot 0.
    vAppendOne(plot, 3, data, update, data1, dataExtra, timeValue);
}

void GenericChartMultiBase::vAppendDataRealTime(int plot, const double& data, double timeValue, bool update,
                                                const double& data1, bool, const double& dataExtra)
{
    vAppendOne(plot, plot, data, update, data1, dataExtra, timeValue);
}

void GenericChartMultiBase::vAppendDataNoTime(int plot, const double& data, const double& x)
{
    if (!validCurve(plot))
        return;
    vAppendAtX(m_oData.at(plot), data, x);
    vBoxSetValue(plot, data, x);
}

void GenericChartMultiBase::plotToZero(int plot, int value)
{
    vAppendData(plot, value, true, -65000, false, -1, -1);
}

void GenericChartMultiBase::vAppendSampleList(int plot, const QList<double>& values, bool update, double timeValue,
                                              GapMode gap, bool listBox)
{
    if (!validPlot(plot) || values.isEmpty())
        return;
    setEnabled(true);
    // Values beyond the chart's curves are dropped.
    const int n = qMin(values.size(), m_oData.size());
    const double last = validCurve(plot) && m_oData.at(plot)->size() > 0 ? m_oData.at(plot)->oLast().x() : 0;
    const double t = timeValue > 1 ? timeValue : dNow();
    if (gap != GapNone && t - last > gapMs && last != 0) {
        if (gap == GapCurve3AndList && validCurve(3)) {
            m_oData.at(3)->vAppend(gapValue, last + 1);
            m_oData.at(3)->vAppend(gapValue, t - 1);
        }
        for (int i = 0; i < n; ++i) {
            m_oData.at(i)->vAppend(gapValue, last + 1);
            m_oData.at(i)->vAppend(gapValue, t - 1);
        }
    }
    for (int i = 0; i < n; ++i)
        m_oData.at(i)->vAppend(update ? values.at(i) : noValue, t);
    if (ValueMarkerColor* box = poValueMarker(plot)) {
        if (listBox)
            box->vSetValueColor(values, ValueMarkerBase::oSignalLabel());
        else
            box->vSetValue(values.first(), 0);
        box->update();
    }
    if (t - last > 1500)
        jumpToPlottingArea();
}

void GenericChartMultiBase::vCutHistory()
{
    // Checked on every update, so that throttled drawing never lets a curve grow past the bound.
    for (int i = 0; i < m_oData.size(); ++i) {
        if (m_oData.at(i)->size() <= maximumHistory)
            continue;
        m_oData.at(i)->vEraseFirstValues(historyCut);
        const int entry = nDrawEntry(i);
        if (entry >= 0)
            m_oDrawnCounts[entry] = qMax(0.0, m_oDrawnCounts.at(entry) - historyCut);
    }
    // The extra line is cut by its own length: cutting it with every signal would shift it
    // against the signals.
    if (!m_oCustomData.isEmpty() && m_oCustomData.first()->size() > maximumHistory) {
        m_oCustomData.first()->vEraseFirstValues(historyCut);
        m_dExtraDrawn = qMax(0.0, m_dExtraDrawn - historyCut);
    }
}

void GenericChartMultiBase::dataUpdated()
{
    // The memory bound holds also while the user looks at older data.
    vCutHistory();
    if (!m_bFollowLive)
        return;
    const double now = dNow();
    const ValueOverTime* first = poTimeSource();
    if (!first || first->size() <= 1) {
        vSetTimelineX(now, now + 60000);
        vResetDrawnCounts();
        m_dLastPaintTime = now;
        return;
    }
    const QwtScaleDiv div = m_poTimeLine->poPlot().axisScaleDiv(QwtPlot::xBottom);
    const double u = div.upperBound();
    const double r = div.range();
    const double b = first->oLast().x();
    if (m_bLiveView && m_dRangeRight < b) {
        const double w = m_dRangeRight - m_dRangeLeft;
        if (b + w > u) {
            vSetTimelineX(b, b + r);
            vResetDrawnCounts();
        }
        m_poTimeLine->vSetRange(b, b + w, true);
        m_poTimeLine->poPlot().replot();
        m_poTimeLine->update();
    }
    if (u < b) {
        if (m_bLiveView) {
            vSetTimelineX(u, u + r);
            vResetDrawnCounts();
            m_dLastPaintTime = now;
            m_poTimeLine->vEnablePrev(true);
        } else {
            m_bFollowLive = false;
            m_poTimeLine->vEnableNext(true);
        }
        return;
    }
    if (now - m_dLastPaintTime <= 20 || m_bResizeDelay)
        return;
    const int from0 = m_oDrawnCounts.isEmpty() ? 0 : int(m_oDrawnCounts.first());
    for (ValueOverTime* series : m_oData)
        if (series->size() > 0)
            vDrawSeries(m_poTimeLine->poCurveFactory()->poCurve(series), qMin(from0, series->size() - 1),
                        series->size() - 1);
    if (m_nFullReplots < 10) {
        m_poTimeLine->poPlot().replot();
        ++m_nFullReplots;
    }
    const QwtScaleDiv plotDiv = m_oPlots.first()->axisScaleDiv(QwtPlot::xBottom);
    for (int i = 0; i < m_oData.size(); ++i) {
        ValueOverTime* series = m_oData.at(i);
        if (series->size() == 0)
            continue;
        const double lastTime = series->oLast().x();
        if (lastTime <= plotDiv.lowerBound() || lastTime >= plotDiv.upperBound())
            continue;
        const int entry = nDrawEntry(i);
        const int from = entry >= 0 ? int(m_oDrawnCounts.at(entry)) : 0;
        vDrawSeries(m_oCurveFactories.at(i)->poCurve(series), qMin(from, series->size() - 1), series->size() - 1);
        const int plot = i < m_nDrawnFirstPlot ? 0 : 1;
        if (m_bDoReplot && validPlot(plot))
            m_oPlots.at(plot)->replot();
    }
    m_dLastPaintTime = now;
}

void GenericChartMultiBase::jumpToPlottingArea()
{
    m_poPager->vJumpToNewest();
    m_nFullReplots = 0;
}

void GenericChartMultiBase::zoomRectangleSet()
{
    ChartVariantBase::zoomRectangleSet();
    emit vZoomRectangle(0);
}

void GenericChartMultiBase::zoomCenterRightSlotEvent(double value, int)
{
    if (validPlot(m_nRightAxisPlot))
        m_oPlots.at(m_nRightAxisPlot)->setSecondValue(value);
}

void GenericChartMultiBase::zoomCenterSlotEvent(double& value)
{
    const int index = nPlotIndexOf(sender());
    if (index == 0) {
        if (m_nLastMouseY != 0) {
            value = m_nLastMouseY;
            return;
        }
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            if (validCurve(i) && m_oData.at(i)->size() > 0)
                sum += m_oData.at(i)->oLast().y();
        value = dCentreFromMean(std::trunc(sum / 3));
    } else if (index == 1) {
        value = validCurve(3) && m_oData.at(3)->size() > 0 ? m_oData.at(3)->oLast().y() : 0;
    }
}

void GenericChartMultiBase::slotGetMouseCoordinate(QPoint point)
{
    m_nLastMouseY = point.y();
    m_bMouseSeen = true;
}

// ---- curves ---------------------------------------------------------------------------------

QString GenericChartMultiBase::oCurveName(int curve) const
{
    switch (curve) {
    case 0:
        return tr("Red");
    case 1:
        return tr("Green");
    case 2:
        return tr("Blue");
    default:
        return QString();
    }
}

void GenericChartMultiBase::setPlotColor(const int& plot, const int& curveID, const QColor& penColor, bool filling,
                                         const QColor& brushColor, const int& plotWidth)
{
    if (!validPlot(plot) || !validCurve(curveID))
        return;
    m_bFilling = filling;
    const QPen pen(penColor, plotWidth);
    const QBrush brush(brushColor, filling ? Qt::SolidPattern : Qt::NoBrush);
    if (CustomCurve* curve = m_oCurveFactories.at(curveID)->poCurve(m_oData.at(curveID))) {
        curve->setPen(pen);
        curve->setBrush(brush);
        const QString name = bNameCurves() ? oCurveName(curveID) : QString();
        if (!name.isEmpty())
            curve->setTitle(name);
    }
    if (CustomCurve* curve = m_poTimeLine->poCurveFactory()->poCurve(m_oData.at(curveID))) {
        curve->setPen(pen);
        curve->setBrush(brush);
    }
}

void GenericChartMultiBase::vHideCurve(const int&, const int& curveID, const bool& visible)
{
    if (!validCurve(curveID))
        return;
    CustomCurve* curve = m_oCurveFactories.at(curveID)->poCurve(m_oData.at(curveID));
    CustomCurve* overview = m_poTimeLine->poCurveFactory()->poCurve(m_oData.at(curveID));
    if (!visible) {
        if (curve)
            curve->detach();
        if (overview)
            overview->detach();
    } else {
        if (curve && !m_oPlots.isEmpty())
            curve->attach(m_oPlots.first());
        if (overview)
            overview->attach(&m_poTimeLine->poPlot());
    }
}

void GenericChartMultiBase::checked(const QVariant&, bool on, int index)
{
    if (!validCurve(index))
        return;
    CustomCurve* curve = m_oCurveFactories.at(index)->poCurve(m_oData.at(index));
    if (!curve)
        return;
    curve->setItemAttribute(QwtPlotItem::Legend, true);
    curve->setPen(QPen(on ? QColor(Qt::red) : QColor(Qt::white), on ? 2 : 0));
    curve->setVisible(on);
}

void GenericChartMultiBase::vAddExtraCurveLines(int count, int plot)
{
    if (!validPlot(plot))
        return;
    for (int i = 0; i < count; ++i) {
        CurveFactory* factory = new CurveFactory(m_oPlots.at(plot));
        ValueOverTime* series = new ValueOverTime;
        m_oCurveFactories << factory;
        m_oCustomData << series;
        if (CustomCurve* curve = factory->poAttachData(series))
            curve->setPen(QPen(QBrush(QColor(255, 175, 175)), 3));
    }
}

void GenericChartMultiBase::vSetExtraCurveLinePen(bool bTransparent)
{
    if (m_oCustomData.isEmpty() || m_oCurveFactories.size() <= m_oData.size())
        return;
    if (CustomCurve* curve = m_oCurveFactories.at(m_oData.size())->poCurve(m_oCustomData.first()))
        curve->setPen(QPen(QBrush(QColor(255, 175, 175, bTransparent ? 0 : 220)), 3));
}

void GenericChartMultiBase::vSetData(const int& curve, const ValueOverTime& series)
{
    if (!validPlot(curve))
        return;
    vLoadSeries(curve, series);
}

void GenericChartMultiBase::clear()
{
    for (ValueOverTime* series : m_oData) {
        series->vClear();
        if (!m_oDrawnCounts.isEmpty())
            m_oDrawnCounts[0] = 0;
    }
    if (!m_oPlots.isEmpty())
        m_oPlots.first()->replot();
    jumpToPlottingArea();
    if (bResetZoomOnClear())
        m_poTimeLine->zoomResetButtonClicked();
    m_poTimeLine->vEnableFirst(false);
    m_poTimeLine->vEnablePrev(false);
    jumpToPlottingArea();
}

void GenericChartMultiBase::clear(const int& plot)
{
    if (!validPlot(plot) || !validCurve(plot))
        return;
    m_oData.at(plot)->vClear();
    m_oDrawnCounts[plot] = 0;
    m_dExtraDrawn = 0;
}

// ---- layout and the x zoom bar --------------------------------------------------------------

void GenericChartMultiBase::UpdateLayout()
{
    if (m_poMainWindow)
        updateLayoutUsingDockableItems();
    else
        vBuildScrollLayout(m_bLabelsVisible);
}

void GenericChartMultiBase::updateLayoutUsingDockableItems()
{
    if (m_bCentralWidget)
        vSetCentralWidget();
    else
        vBuildDockLayout(m_oPlots.size() - 1);
}

void GenericChartMultiBase::vSetCentralWidget()
{
    vBuildDockLayout(0);
}

void GenericChartMultiBase::addZoomBarX(const int& plot, bool)
{
    if (!validPlot(plot))
        return;
    QWidget* bar = new QWidget(this);
    bar->setStyleSheet(QStringLiteral("QWidget {border: 0px margin: 0px; padding:0px;}"));
    QHBoxLayout* layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_poZoomInX = ZoomButtons::poAdd(layout, "zoomInButton", ":/newPrefix/icons/Zoom_in_new-01.svg", tr("Zoom In"));
    QPushButton* reset = ZoomButtons::poAdd(layout, "zoomResetButton",
                                            ":/newPrefix/icons/Zoom_reset_Ver.svg", tr("Reset Zoom"));
    QPushButton* out = ZoomButtons::poAdd(layout, "zoomOutButton",
                                          ":/newPrefix/icons/Zoom_out_new-01.svg", tr("Zoom Out"));
    // As large as its three buttons.
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (QVBoxLayout* header = m_oPlotLayouts.at(plot))
        header->insertWidget(0, bar, 0, Qt::AlignRight);
    connect(m_poZoomInX, &QPushButton::clicked, this, &GenericChartMultiBase::zoomPlusxButtonClicked);
    connect(out, &QPushButton::clicked, this, &GenericChartMultiBase::zoomMinusXButtonClicked);
    connect(reset, &QPushButton::clicked, this, &GenericChartMultiBase::zoomResetxButtonClicked);
    m_nZoomBarPlot = plot;
}

int GenericChartMultiBase::nZoomPlot() const
{
    // The bar acts on the second plot; a chart without one zooms the plot that carries the bar.
    if (validPlot(1))
        return 1;
    return validPlot(m_nZoomBarPlot) ? m_nZoomBarPlot : -1;
}

void GenericChartMultiBase::zoomPlusxButtonClicked()
{
    const int plot = nZoomPlot();
    if (plot >= 0)
        m_oPlots.at(plot)->zoomPlusXButtonClicked();
}

void GenericChartMultiBase::zoomMinusXButtonClicked()
{
    const int plot = nZoomPlot();
    if (plot >= 0)
        m_oPlots.at(plot)->zoomMinusXButtonClicked();
}

void GenericChartMultiBase::zoomResetxButtonClicked()
{
    const int plot = nZoomPlot();
    if (plot >= 0)
        m_oPlots.at(plot)->zoomResetXButtonClicked();
}

void GenericChartMultiBase::vSetXDefaultRange(int plot, double min, double max)
{
    if (validPlot(plot) && m_oPlots.at(plot)->xMagnifier())
        m_oPlots.at(plot)->vSetXAxis(min, max);
}

void GenericChartMultiBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poZoomInX)
        ZoomButtons::vRetranslate(m_poZoomInX->parentWidget(), staticMetaObject.className());
    QWidget::changeEvent(event);
}

// ---- text forms -----------------------------------------------------------------------------

std::string GenericChartMultiBase::dataToStringCurves() const
{
    return m_oData.size() > 4 ? oWriteCurves(m_oData.size(), false) : oWriteFourCurves(false);
}

std::string GenericChartMultiBase::oWriteFourCurves(bool withCurve3) const
{
    // The three-value form keeps an empty fourth field.
    return oWriteCurves(withCurve3 ? 4 : 3, !withCurve3);
}

std::string GenericChartMultiBase::oWriteCurves(int values, bool emptyLast) const
{
    std::string out;
    const int curves = m_oData.size();
    if (curves <= 3 || m_oData.first()->size() == 0)
        return out;
    const ValueOverTime* first = m_oData.first();
    if (!SampleNumber::bWritable(first->pxData()[0]))
        return out;
    const double t0 = double(qint64(first->pxData()[0]));
    // One record per sample of the first curve: its time, then each curve's value.
    for (int j = 0; j < first->size(); ++j) {
        const double time = first->pxData()[j];
        if (!SampleNumber::bWritable(time))
            continue;
        out += j == 0 ? oWhole(t0) : oWhole(time - t0);
        for (int c = 0; c < values && c < curves; ++c) {
            out += ':';
            const ValueOverTime* series = m_oData.at(c);
            // A curve with fewer samples writes "no value" instead of reading past its end.
            out += oWhole(j < series->size() ? series->pyData()[j] : noValue);
        }
        if (emptyLast)
            out += ':';
        out += ';';
    }
    return out;
}

bool GenericChartMultiBase::bReadCurveRecords(const std::string& data, char separator, int minFields, int maxCurves)
{
    const QStringList parts = QString::fromStdString(data).split(QLatin1Char(separator), Qt::KeepEmptyParts);
    bool haveBase = false;
    double t0 = 0;
    int read = 0;
    for (const QString& part : parts) {
        const QStringList fields = part.split(QLatin1Char(':'));
        if (fields.size() < qMax(2, minFields))
            continue;
        const double f0 = fields.at(0).toDouble();
        if (!SampleNumber::bWritable(f0))
            continue;
        double time = f0;
        if (!haveBase) {
            t0 = f0;
            haveBase = true;
        } else {
            time = t0 + f0;
        }
        const int n = qMin(qMin(fields.size() - 1, maxCurves), m_oData.size());
        for (int i = 0; i < n; ++i)
            m_oData.at(i)->vAppend(SampleNumber::dRead(fields.at(i + 1).toDouble(), noValue), time);
        ++read;
    }
    if (read > 0)
        setEnabled(true);
    return read > 0;
}

bool GenericChartMultiBase::setDataFromStringRGB(const std::string& data, char separator)
{
    // A text of more than four curves fills every curve it holds.
    return bReadCurveRecords(data, separator, 5, qMax(4, int(m_oData.size())));
}

bool GenericChartMultiBase::setDataFromStringCurves(const std::string& data, char separator, const int& nrCurves)
{
    return bReadAndLoad(data, separator, nrCurves, false, false, true);
}

bool GenericChartMultiBase::setDataFromString(const std::string& data, char separator)
{
    return bReadAndLoad(data, separator, m_oPlots.size(), true, false, false);
}

} // namespace Charts
} // namespace Utils
