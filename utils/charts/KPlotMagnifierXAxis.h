#pragma once

#include "utils/charts/KPlotMagnifierBase.h"

// Time-axis wheel zoom of a plot within a minimum span and a maximum range; emits nothing.
class UTILS_EXPORT KPlotMagnifierXAxis : public KPlotMagnifierBase
{
    Q_OBJECT

public:
    explicit KPlotMagnifierXAxis(QWidget* canvas);

    void setMaxXRange(double value) { m_dMaxXRange = value; }
    void setMinXRange(double value) { m_dMinXRange = value; }
    double getMaxXRange() const { return m_dMaxXRange; }
    double getMinXRange() const { return m_dMinXRange; }

    void rescale(double factor) override;

private:
    double m_dMaxXRange = 0;
    double m_dMinXRange = 0;
};
