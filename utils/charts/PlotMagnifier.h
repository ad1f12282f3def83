#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_plot_magnifier.h>

namespace Utils {

// Wheel zoom of a timeline's time axis around the mouse, between a minimum and a maximum span.
class UTILS_EXPORT PlotMagnifier : public QwtPlotMagnifier
{
    Q_OBJECT

public:
    explicit PlotMagnifier(QWidget* canvas);

    // Back to the spans around the mouse noted at the first zoom; false when none was noted.
    bool rezetZoom();
    double minLimit() const { return m_dMinSpan; }
    double maxSpan() const { return m_dMaxSpan; }

    // factor above 1: the visible span grows.
    void rescale(double factor) override;

signals:
    void vScaleUpdated();

public slots:
    void vSetMinLimit(double minSpan);
    void vSetMaxLimit(double lower, double upper);

protected:
    void widgetMouseMoveEvent(QMouseEvent* event) override;

private:
    double m_dMouseTime = 0;
    bool m_bMouseSeen = false;
    double m_dLeftResetSpan = 0;
    double m_dRightResetSpan = 0;
    double m_dMinSpan = 0;
    double m_dMaxSpan = 31536000000.0;
    double m_dLowerLimit = 0;
    double m_dUpperLimit = 0;
};

} // namespace Utils
