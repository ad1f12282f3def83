#pragma once

#include "utils/UtilsGlobal.h"

#include <QPointer>

class QObject;
class QString;
class QwtPlot;

namespace Utils {

class CustomWidget;

// What every threshold window widget keeps beside its marks: the plot, the two shaded zones
// and the switches a sensor window sets.
class UTILS_EXPORT ThresholdWindowCommon
{
public:
    void setWindowSizeVisible(bool visible);
    bool getWindowSizeVisible() const;
    void vSetCustomThreshold(bool on);
    bool bGtCustomThresholds() const;
    int getComponentIndex() const;
    bool overlapping() const;
    void setMinDifference(const double& difference);
    CustomWidget* poUpperZone() const;
    CustomWidget* poLowerZone() const;

protected:
    ThresholdWindowCommon(QwtPlot* plot, int componentIndex);
    ~ThresholdWindowCommon();

    // Traces the missing plot; true when there is one.
    bool bHasPlot(const QString& owner) const;
    // Connects the plot's pan, zoom and magnifier signals (and its zoom reset when asked) to the
    // receiver's slots of the same names.
    void vFollowPlot(QObject* receiver, bool withNoiseReset);
    // Creates the upper, then the lower zone on the plot's canvas.
    void vCreateZones();
    void vHideZones();
    void vShowZones(bool visible);
    // Moves the lower zone out of view while the left axis stays below 50000.
    void vParkLowerZone();

    bool m_windowSizeVisible = true;
    bool m_customThreshold = false;
    bool m_overlapping = false;
    QwtPlot* m_plot = nullptr;
    QPointer<CustomWidget> m_upperZone;
    QPointer<CustomWidget> m_lowerZone;
    double m_minDifference = 1.0;
    int m_componentIndex = 0;
};

} // namespace Utils
