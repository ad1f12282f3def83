#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_plot_panner.h>

// Vertical panning of a plot within a value range of the left axis.
class UTILS_EXPORT KPlotPanner : public QwtPlotPanner
{
    Q_OBJECT

public:
    explicit KPlotPanner(QWidget* canvas);

    void setMinimum(double minimum) { m_dMinimum = minimum; }
    void setMaximum(double maximum) { m_dMaximum = maximum; }
    double minimum() const { return m_dMinimum; }
    double maximum() const { return m_dMaximum; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_bEnabled; }

public slots:
    void moveCanvas(int dx, int dy) override;

private:
    double m_dMinimum = 0;
    double m_dMaximum = 0;
    bool m_bEnabled = true;
};
