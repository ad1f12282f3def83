#pragma once

#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"

namespace Utils {

// The generic threshold window with markers that follow their plot's direction, plus a left
// and a right mark (indexes 4 and 5) whose bands turn away from each other.
class UTILS_EXPORT ThresholdWindowWidgetUniversal : public ThresholdWindowWidgetGeneric
{
    Q_OBJECT

public:
    ThresholdWindowWidgetUniversal(QwtPlot* plot, int componentIndex);
    ~ThresholdWindowWidgetUniversal() override;

    void setLeftMark(int, const double& value);
    void setRightMark(int, const double& value);
    void vSetThresholdPen(int, QPen pen);

protected:
    void vOrientExtraMarks() override;
};

} // namespace Utils
