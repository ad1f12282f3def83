#pragma once

#include "utils/charts/KPlotMagnifierBase.h"

// Value-axis wheel zoom of a plot within a minimum span and a maximum range.
class UTILS_EXPORT KPlotMagnifier : public KPlotMagnifierBase
{
    Q_OBJECT

public:
    explicit KPlotMagnifier(QWidget* canvas);

    void setMaxYRange(double value) { m_dMaxYRange = value; }
    void setMinYRange(double value) { m_dMinYRange = value; }
    void setMaxYRightRange(double value) { m_dMaxYRightRange = value; }
    void setMinYRightRange(double value) { m_dMinYRightRange = value; }
    double getMaxYRange() const { return m_dMaxYRange; }
    double getMinYRange() const { return m_dMinYRange; }
    double getMaxYRightRange() const { return m_dMaxYRightRange; }
    double getMinYRightRange() const { return m_dMinYRightRange; }

    void rescale(double factor) override;

private:
    double m_dMaxYRange = 0;
    double m_dMinYRange = 0;
    double m_dMinYRightRange = 0;
    double m_dMaxYRightRange = 0;
};
