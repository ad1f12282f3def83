#pragma once

#include "utils/charts/PlotMarkerBase.h"

namespace Utils {

// A horizontal line at a value of the left axis, dragged up and down; reports the value when
// the drag ends.
class UTILS_EXPORT PlotMarker : public PlotMarkerBase
{
    Q_OBJECT

public:
    PlotMarker(QwtPlot* plot, Mode mode);
    ~PlotMarker() override;

    void setUpperValue(double value, QString text);
    void setLowerValue(double value, QString text);
    void setUpperBound(const double& bound);
    void setLowerBound(const double& bound);
    double upper() const;
    double lower() const;
    void setRange(const double& lower, const double& upper);

signals:
    void valueChanged(double value);

protected:
    void vLayout(const QSize& size) override;
    void vDrag(QMouseEvent* event) override;
    void vEmitReleased() override;
};

} // namespace Utils
