#pragma once

#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"

#include <QPen>

namespace Utils {

// The threshold window with two further middle marks (indexes 2 and 3) that keep their own
// noise bands and are never re-bounded.
class UTILS_EXPORT ThresholdWindowWidgetGeneric : public ThresholdWindowWidget
{
    Q_OBJECT

public:
    ThresholdWindowWidgetGeneric(QwtPlot* plot, int componentIndex);
    ~ThresholdWindowWidgetGeneric() override;

    void setMiddleMark(const double& value);
    double getMiddleMark() const { return dValue(MiddleMark); }
    void setMiddleMark1(const double& value);
    void setReadOnly(bool readOnly) override;
    void setReadOnlyUpperLower(bool readOnly);
    void vSetMiddleThresholdPen(QPen pen);
    void showMiddleMark(bool show);
    void vSetVisibleMiddle(bool show);
    void showMiddleMark1(bool show);
    bool isMiddleMarkVisible() const;
    bool isMiddleMark1Visible() const;
    void enableMiddleMark(bool enable);
    void enableMiddleMark1(bool enable);
    void setNoise(const int& noise, const int& upperNoise, bool);
    void setNoiseMiddleMark(const int& noise, bool above);
    // Second flag: both middle bands above; third: the upper band below; else the upper and
    // lower bands outward (or inward).
    void setNoiseOrientation(bool outward, bool middleAbove, bool upperBelow) override;
    // As setNoiseOrientation, except that the second flag puts the upper and lower bands above.
    void setNoiseOrientationUltraSonic(bool outward, bool bothAbove, bool upperBelow);

public slots:
    void PlotScrollMagnified(double factor) override;

protected:
    ThresholdWindowWidgetGeneric(QwtPlot* plot, int componentIndex, MarkKind kind);

    static QPen oMiddlePen();
    void vReplaceExtraMarks(bool onlyVisible) override;

    int m_noise = 0;

private:
    void vInitMiddleMarks();
};

} // namespace Utils
