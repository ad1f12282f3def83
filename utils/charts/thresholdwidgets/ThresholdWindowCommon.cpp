#include "utils/charts/thresholdwidgets/ThresholdWindowCommon.h"

#include "utils/charts/thresholdwidgets/CustomWidget.h"

#include <QDebug>

#include <qwt_plot.h>

namespace Utils {

ThresholdWindowCommon::ThresholdWindowCommon(QwtPlot* plot, int componentIndex)
    : m_plot(plot)
    , m_componentIndex(componentIndex)
{
}

ThresholdWindowCommon::~ThresholdWindowCommon()
{
    delete m_upperZone.data();
    delete m_lowerZone.data();
}

bool ThresholdWindowCommon::bHasPlot(const QString& owner) const
{
    if (!m_plot)
        qDebug().noquote() << owner + QStringLiteral(" canvas is NULL !!!");
    return m_plot != nullptr;
}

void ThresholdWindowCommon::vFollowPlot(QObject* receiver, bool withNoiseReset)
{
    QObject::connect(m_plot, SIGNAL(plotPanned(int, int)), receiver, SLOT(plotPanned(int, int)));
    QObject::connect(m_plot, SIGNAL(plotZoomed(const QRectF&)), receiver, SLOT(plotZoomed(const QRectF&)));
    QObject::connect(m_plot, SIGNAL(PlotScrollMagnified(double)), receiver, SLOT(PlotScrollMagnified(double)));
    if (withNoiseReset)
        QObject::connect(m_plot, SIGNAL(zommResetForNoiseLine()), receiver, SLOT(resetNoiseLineWidth()));
}

void ThresholdWindowCommon::vCreateZones()
{
    m_upperZone = new CustomWidget(m_plot);
    m_lowerZone = new CustomWidget(m_plot);
}

void ThresholdWindowCommon::vHideZones()
{
    vShowZones(false);
}

void ThresholdWindowCommon::vShowZones(bool visible)
{
    if (m_upperZone)
        m_upperZone->setVisible(visible);
    if (m_lowerZone)
        m_lowerZone->setVisible(visible);
}

void ThresholdWindowCommon::vParkLowerZone()
{
    if (m_lowerZone)
        m_lowerZone->setValueRange(50000, 50001);
}

void ThresholdWindowCommon::setWindowSizeVisible(bool visible)
{
    m_windowSizeVisible = visible;
}

bool ThresholdWindowCommon::getWindowSizeVisible() const
{
    return m_windowSizeVisible;
}

void ThresholdWindowCommon::vSetCustomThreshold(bool on)
{
    m_customThreshold = on;
}

bool ThresholdWindowCommon::bGtCustomThresholds() const
{
    return m_customThreshold;
}

int ThresholdWindowCommon::getComponentIndex() const
{
    return m_componentIndex;
}

bool ThresholdWindowCommon::overlapping() const
{
    return m_overlapping;
}

void ThresholdWindowCommon::setMinDifference(const double& difference)
{
    m_minDifference = difference;
}

CustomWidget* ThresholdWindowCommon::poUpperZone() const
{
    return m_upperZone.data();
}

CustomWidget* ThresholdWindowCommon::poLowerZone() const
{
    return m_lowerZone.data();
}

} // namespace Utils
