#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_plot_magnifier.h>

// What the plot's two axis magnifiers share: a minimum zoom level, an own enabled state and
// the zoom signals.
class UTILS_EXPORT KPlotMagnifierBase : public QwtPlotMagnifier
{
    Q_OBJECT

public:
    explicit KPlotMagnifierBase(QWidget* canvas);

    // Stores level + 1.
    void SetMinimumZoomLevel(double level) { m_dMinimumZoomLevel = level + 1; }
    double minimumZoomLevel() const { return m_dMinimumZoomLevel; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_bEnabled; }
    void doLineUpdate() { emit plotZoomedReset(); }

signals:
    void PlotScrollMagnified(double factor);
    void PlotZoomed();
    void plotZoomedReset();

protected:
    // Whether a rescale by the factor is refused for a span and a maximum span.
    bool bRefused(double span, double maxSpan, double factor) const;

    double m_dMinimumZoomLevel = 5;
    bool m_bEnabled = true;
};
