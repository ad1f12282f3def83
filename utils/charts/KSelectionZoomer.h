#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_plot_zoomer.h>

// Rectangle zoom of a plot with a minimum height and the system's step rules.
class UTILS_EXPORT KSelectionZoomer : public QwtPlotZoomer
{
    Q_OBJECT

public:
    explicit KSelectionZoomer(QWidget* canvas, bool doReplot = true);

    void setEnabled(bool on);
    bool isEnabled() const { return m_bEnabled; }
    void setMinimumRectHeight(double height) { m_dMinimumHeight = height; }
    double minimumRectHeight() const { return m_dMinimumHeight; }
    void setIntegerStep(bool on) { m_bIntegerStep = on; }
    bool integerStep() const { return m_bIntegerStep; }
    void setMaximum(double maximum) { m_dMaximum = maximum; }
    double maximum() const { return m_dMaximum; }

    QwtText trackerTextF(const QPointF& pos) const override;

public slots:
    // Only re-computes the time-axis step; the zoom stack is left alone.
    void zoom(int index) override;
    void zoom(const QRectF& rect) override;

private:
    bool m_bEnabled = true;
    double m_dMinimumHeight = 1.0;
    bool m_bIntegerStep = false;
    double m_dMaximum = 0;
};
