#include "utils/charts/variants/GenericChartNoTime.h"

#include "utils/charts/SampleNumber.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLineIndependent.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueMarker.h"

#include <QDebug>
#include <QMainWindow>

#include <qwt_scale_div.h>
#include <qwt_text.h>

namespace Utils {
namespace Charts {

GenericChartNoTime::GenericChartNoTime(int count, QWidget* parent, QMainWindow* dockHost, bool valueMarker)
    : ChartVariantBase(parent, dockHost, new ChartTimeLineIndependent(nullptr))
{
    for (int i = 0; i < count; ++i) {
        Plot* plot = poNewPlot(dockHost ? 170 : 100, 200);
        m_oPlotMarks << 0;
        m_oCurveFactories << new CurveFactory(plot);
        m_oData << new ValueOverTime;
        if (valueMarker)
            m_oExtraValueMarkers << new ValueMarker(plot);
        m_oValueMarkers << new ValueMarker(plot);
    }
    m_bDockFixedSize = true;
    if (dockHost) {
        m_poTimeLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        dockHost->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
        dockHost->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    }
    vInitMembers();
    m_bResizeDelay = false;
    m_bChartUpdate = true;
    m_dLastPaintTime = dNow();
}

GenericChartNoTime::~GenericChartNoTime() = default;

void GenericChartNoTime::vInitMembers()
{
    clear();
    vAddExtraCurveLines(3, 0);
    for (int i = 0; i < m_oPlots.size(); ++i) {
        m_oPlots.at(i)->setAutoReplot(false);
        CustomCurve* curve = m_oCurveFactories.at(i)->poAttachData(m_oData.at(i));
        if (!curve)
            continue;
        QPen pen(m_bFilling ? QColor(188, 0, 0) : QColor(Qt::black), 1);
        pen.setCosmetic(true);
        pen.setJoinStyle(Qt::RoundJoin);
        curve->setPen(pen);
        if (m_bFilling)
            curve->setBrush(QBrush(QColor(188, 0, 0, 20)));
        curve->setBaseline(-35000);
    }
    vConnectTimeLine();
    if (!m_oCustomData.isEmpty())
        connect(m_oCustomData.first(), &ValueOverTime::vDataUpdated, this, &GenericChartNoTime::dataUpdated);
    axisChanged();
}

const ValueOverTime* GenericChartNoTime::poTimeSource() const
{
    return m_oCustomData.isEmpty() ? nullptr : m_oCustomData.first();
}

void GenericChartNoTime::vResetDrawnCounts()
{
    for (int i = 0; i < m_oDrawnCounts.size() && i < m_oData.size(); ++i)
        m_oDrawnCounts[i] = qMax(0, m_oData.at(i)->size() - 1);
}

void GenericChartNoTime::vBoxSetValue(int plot, double value, double second)
{
    if (plot < 0 || plot >= m_oValueMarkers.size())
        return;
    m_oValueMarkers.at(plot)->vSetValue(value, second);
    m_oValueMarkers.at(plot)->update();
}

void GenericChartNoTime::vBoxSetPrecision(int plot, int decimals)
{
    if (plot >= 0 && plot < m_oValueMarkers.size())
        m_oValueMarkers.at(plot)->vSetValuePrecision(decimals);
}

void GenericChartNoTime::vBoxSetVisible(int plot, bool visible)
{
    if (plot >= 0 && plot < m_oValueMarkers.size())
        m_oValueMarkers.at(plot)->vSetVisible(visible);
}

void GenericChartNoTime::vBoxSetLabel(int plot, const QString& text)
{
    if (plot >= 0 && plot < m_oValueMarkers.size())
        m_oValueMarkers.at(plot)->translateElements(text);
}

void GenericChartNoTime::vBoxesRelayout()
{
    for (ValueMarker* box : m_oValueMarkers)
        box->labelUpdate();
    for (ValueMarker* box : m_oExtraValueMarkers)
        box->labelUpdate();
}

void GenericChartNoTime::vAfterAxisChanged()
{
    if (checkIndependentPlot(0))
        emit IndependentPlotResize(0);
}

ValueMarker* GenericChartNoTime::poValueMarker(int plot) const
{
    return plot >= 0 && plot < m_oValueMarkers.size() ? m_oValueMarkers.at(plot) : nullptr;
}

void GenericChartNoTime::setRightMarkerVisible(const int& plot, bool on)
{
    if (plot < 0 || plot >= m_oExtraValueMarkers.size())
        return;
    m_oExtraValueMarkers.at(plot)->vSetCustom(on);
    m_oExtraValueMarkers.at(plot)->vSetTIFFCustom(!on);
}

void GenericChartNoTime::vSetMarkerRightVisible(const int& plot, bool visible)
{
    if (plot >= 0 && plot < m_oExtraValueMarkers.size())
        m_oExtraValueMarkers.at(plot)->vSetVisible(visible);
}

void GenericChartNoTime::vSetValueMarkerCustomText(QString text)
{
    if (!m_oValueMarkers.isEmpty())
        m_oValueMarkers.first()->vSetMarkerText(text);
}

double GenericChartNoTime::currentValue(int plot) const
{
    const ValueMarker* box = poValueMarker(plot);
    return box ? box->s64Value() : 0;
}

double GenericChartNoTime::currentSecondValue(int plot) const
{
    const ValueMarker* box = poValueMarker(plot);
    return box ? box->getSecondValue() : 0;
}

void GenericChartNoTime::setPlotTitle(const int& plot, const std::string& title, const std::string& unit)
{
    if (!validPlot(plot))
        return;
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(QFont::Normal);
    QwtText text(QString::fromStdString(title));
    text.setFont(font);
    text.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
    m_oPlots.at(plot)->setTitle(text);
    if (!unit.empty()) {
        QwtText axis(QString::fromStdString(unit));
        axis.setFont(font);
        axis.setRenderFlags(Qt::AlignRight | Qt::AlignVCenter);
        m_oPlots.at(plot)->setAxisTitle(QwtPlot::xBottom, axis);
    }
}

void GenericChartNoTime::setPlotColor(const int& plot, const QColor& penColor, bool filling, const QColor& brushColor,
                                      const int& plotWidth)
{
    if (!validPlot(plot))
        return;
    m_bFilling = filling;
    if (CustomCurve* curve = m_oCurveFactories.at(plot)->poCurve(m_oData.at(plot))) {
        curve->setPen(QPen(penColor, plotWidth));
        curve->setBrush(filling ? QBrush(brushColor, Qt::SolidPattern) : QBrush(brushColor, Qt::NoBrush));
    }
}

void GenericChartNoTime::vSetZoomToInt(const int& plot, bool on)
{
    if (validPlot(plot))
        m_oPlots.at(plot)->vZoomWithIntVal(on);
}

void GenericChartNoTime::zoomCenterRightSlotEvent(double value, int)
{
    if (!validPlot(m_nRightAxisPlot))
        return;
    if (m_nRightAxisPlot < m_oExtraValueMarkers.size())
        value = m_oExtraValueMarkers.at(m_nRightAxisPlot)->getSecondValue();
    m_oPlots.at(m_nRightAxisPlot)->setSecondValue(value);
}

void GenericChartNoTime::zoomCenterSlotEvent(double&)
{
}

void GenericChartNoTime::jumpToPlottingArea()
{
}

void GenericChartNoTime::vAddExtraCurveLines(int count, int index)
{
    if (!validPlot(index))
        return;
    for (int i = 0; i < count; ++i) {
        m_oCurveFactories << new CurveFactory(m_oPlots.at(index));
        m_oCustomData << new ValueOverTime;
    }
    QColor colour(255, 100, 100, 225);
    for (ValueOverTime* line : m_oCustomData) {
        CustomCurve* curve = m_poTimeLine->poCurveFactory()->poAttachData(line);
        if (curve)
            curve->setPen(QPen(QBrush(colour), 2));
    }
}

void GenericChartNoTime::vSetExtraCurveLinePen(bool)
{
    // The extra lines are drawn by the strip's own factory; the plots have none to restyle.
}

void GenericChartNoTime::vAppendData(int plot, const double& data, bool update, const double& data1, bool,
                                     const double& dataExtra)
{
    if (!validPlot(plot))
        return;
    setEnabled(true);
    if (update && dataExtra > -1) {
        const double now = dNow();
        if (m_oCustomData.size() > 1) {
            m_oCustomData.at(1)->vAppend(data, now);
        }
        if (m_oCustomData.size() > 2)
            m_oCustomData.at(2)->vAppend(0, now);
        // Line 0 drives the drawing, so it takes its sample last.
        if (!m_oCustomData.isEmpty())
            m_oCustomData.at(0)->vAppend(dataExtra, now - 100);
    }
    if (data1 == -65000)
        vBoxSetValue(plot, data, 0);
    else
        vSetCurrentValue(plot, data, data1);
}

void GenericChartNoTime::plotToZero(int plot, int value)
{
    vAppendData(plot, value, true, -65000, false, -1);
}

void GenericChartNoTime::vAppendDataList(int plot, QList<double> oValues)
{
    if (!validPlot(plot))
        return;
    setEnabled(true);
    const double now = dNow();
    const int n = qMin(oValues.size(), m_oCustomData.size());
    for (int i = n - 1; i >= 0; --i)
        m_oCustomData.at(i)->vAppend(oValues.at(i), i == 0 ? now - 100 : now);
}

void GenericChartNoTime::vAppendDataNoTime(int plot, const double& data, const double& x)
{
    if (!validPlot(plot))
        return;
    vAppendAtX(m_oData.at(plot), data, x);
    vBoxSetValue(plot, data, 0);
}

void GenericChartNoTime::vSetCurrentValue(const int& plot, const double& value)
{
    if (validPlot(plot))
        vBoxSetValue(plot, value, 0);
}

void GenericChartNoTime::vSetCurrentValue(const int& plot, const double& value, const double& second)
{
    if (validPlot(plot))
        vBoxSetValue(plot, value, second);
}

void GenericChartNoTime::dataUpdated()
{
    // The memory bound holds also while drawing is switched off.
    for (int i = 0; i < m_oData.size(); ++i) {
        if (m_oData.at(i)->size() <= maximumHistory)
            continue;
        m_oData.at(i)->vEraseFirstValues(historyCut);
        m_oDrawnCounts[i] = qMax(0.0, m_oDrawnCounts.at(i) - historyCut);
    }
    // The strip's own lines are held to the same limit by their own length, so they stay
    // aligned with the signals.
    for (ValueOverTime* line : m_oCustomData)
        if (line->size() > maximumHistory)
            line->vEraseFirstValues(historyCut);
    if (!m_bFollowLive)
        return;

    const double now = dNow();
    const ValueOverTime* source = poTimeSource();
    if (!source || source->size() <= 1) {
        vSetTimelineX(now, now + 60000);
        vResetDrawnCounts();
        m_dLastPaintTime = now;
        return;
    }
    const QwtScaleDiv div = m_poTimeLine->poPlot().axisScaleDiv(QwtPlot::xBottom);
    const double u = div.upperBound();
    const double w = div.range();
    const double t = m_poPager->dNewest();
    if (m_bLiveView && t > m_dRangeRight) {
        qDebug() << m_dRangeRight << t;
        const double right = t + (m_dRangeRight - m_dRangeLeft);
        if (u < right) {
            vSetTimelineX(t, t + w);
            vResetDrawnCounts();
        }
        m_poTimeLine->vSetRange(t, right, true);
        m_poTimeLine->poPlot().replot();
        m_poTimeLine->update();
    }
    if (t > u) {
        if (m_bLiveView) {
            vSetTimelineX(u, u + w);
            vResetDrawnCounts();
            m_dLastPaintTime = now;
            m_poTimeLine->vEnablePrev(true);
        } else {
            m_bFollowLive = false;
            m_poTimeLine->vEnableNext(true);
        }
        return;
    }
    if (now - m_dLastPaintTime > 20 && !m_bResizeDelay) {
        vDrawHistory();
        m_dLastPaintTime = now;
    }
}

void GenericChartNoTime::vDrawHistory()
{
    const int from = m_oDrawnCounts.isEmpty() ? 0 : int(m_oDrawnCounts.first());
    for (ValueOverTime* line : m_oCustomData) {
        CustomCurve* curve = m_poTimeLine->poCurveFactory()->poCurve(line);
        if (curve && line->size() > 0)
            vDrawSeries(curve, qMin(from, line->size() - 1), line->size() - 1);
    }
}

void GenericChartNoTime::clear()
{
    for (int i = 0; i < m_oData.size(); ++i) {
        m_oData.at(i)->vClear();
        m_oDrawnCounts[i] = 0;
        if (m_oPlots.at(i)->checkIndependentPlot())
            m_oPlots.at(i)->replot();
    }
    qDebug() << "extra lines" << m_oCustomData.size();
    for (ValueOverTime* line : m_oCustomData)
        line->vClear();
    m_poTimeLine->zoomResetButtonClicked();
    m_poTimeLine->vEnableFirst(false);
    m_poTimeLine->vEnablePrev(false);
}

void GenericChartNoTime::clear(const int& plot)
{
    if (!validPlot(plot))
        return;
    m_oData.at(plot)->vClear();
    m_oDrawnCounts[plot] = 0;
    if (!m_oPlotMarks.isEmpty())
        m_oPlotMarks[0] = 0;
}

void GenericChartNoTime::vSetData(const int& plot, const ValueOverTime& data)
{
    if (!validPlot(plot))
        return;
    vLoadSeries(plot, data);
}

bool GenericChartNoTime::appendData(const std::string& text)
{
    setEnabled(true);
    const int n = m_oPlots.size();
    QList<ValueOverTime*> series;
    for (int i = 0; i < n; ++i)
        series << new ValueOverTime;
    const QStringList records = QString::fromStdString(text).split(QLatin1Char(';'), Qt::KeepEmptyParts);
    double base = 0;
    bool first = true;
    for (const QString& record : records) {
        const QStringList fields = record.split(QLatin1Char(':'));
        if (fields.size() != n + 1) {
            first = false;
            continue;
        }
        const double f0 = double(fields.at(0).toLongLong(nullptr, 16));
        if (!SampleNumber::bWritable(f0))
            continue;
        double x = f0;
        if (first)
            base = f0;
        else
            x = base + f0;
        first = false;
        for (int i = 0; i < n; ++i)
            vAppendAtX(series.at(i), SampleNumber::dRead(double(fields.at(i + 1).toLongLong(nullptr, 16)), noValue), x);
    }
    const bool read = n > 0 && series.first()->size() > 0;
    if (read) {
        for (int i = 0; i < n; ++i)
            *m_oData.at(i) = *series.at(i);
        m_poTimeLine->setSelectorRange(m_oData.first()->oFirst().x(), m_oData.first()->oLast().x(), true);
    }
    qDeleteAll(series);
    return read;
}

bool GenericChartNoTime::setDataFromString(const std::string& data, char separator)
{
    return bReadAndLoad(data, separator, m_oPlots.size(), true, true, false);
}

bool GenericChartNoTime::setDataFromStringCurves(const std::string& data, char separator, const int& nrCurves)
{
    return bReadAndLoad(data, separator, nrCurves, false, true, true);
}

std::string GenericChartNoTime::dataToStringCurves() const
{
    std::string out;
    if (m_oData.isEmpty() || m_oData.first()->size() == 0)
        return out;
    const ValueOverTime* first = m_oData.first();
    if (!SampleNumber::bWritable(first->pxData()[0]))
        return out;
    const qint64 x0 = qint64(first->pxData()[0]);
    for (int k = 0; k < first->size(); ++k) {
        if (!SampleNumber::bWritable(first->pxData()[k]))
            continue;
        out += std::to_string(k == 0 ? x0 : qint64(first->pxData()[k] - double(x0)));
        for (int i = 0; i < m_oData.size(); ++i) {
            const ValueOverTime* series = m_oData.at(i);
            const ValueOverTime* custom = i < m_oCustomData.size() ? m_oCustomData.at(i) : nullptr;
            out += ':';
            out += std::to_string(SampleNumber::nWhole(k < series->size() ? series->pyData()[k] : noValue, noValue));
            out += ':';
            out += std::to_string(
                SampleNumber::nWhole(custom && k < custom->size() ? custom->pyData()[k] : noValue, noValue));
        }
        out += ';';
    }
    return out;
}

void GenericChartNoTime::UpdateLayout()
{
    if (m_poMainWindow)
        updateLayoutUsingDockableItems();
    else
        vBuildScrollLayout(false);
}

void GenericChartNoTime::updateLayoutUsingDockableItems()
{
    vBuildDockLayout(m_oPlots.size() - 1);
}

} // namespace Charts
} // namespace Utils
