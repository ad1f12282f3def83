#include "utils/charts/KPlotMagnifierBase.h"

KPlotMagnifierBase::KPlotMagnifierBase(QWidget* canvas)
    : QwtPlotMagnifier(canvas)
{
}

void KPlotMagnifierBase::setEnabled(bool on)
{
    m_bEnabled = on;
    QwtPlotMagnifier::setEnabled(on);
}

bool KPlotMagnifierBase::bRefused(double span, double maxSpan, double factor) const
{
    return (span <= m_dMinimumZoomLevel && factor < 1) || (span >= maxSpan && factor > 1);
}
