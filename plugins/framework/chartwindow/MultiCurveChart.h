#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

#include <QList>
#include <string>

class QMainWindow;
class QWidget;

namespace Utils {
class ThresholdWindowWidgetGeneric;
class ValueOverTime;
namespace Charts {
class GenericChartMulti;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// The live chart of a family whose plots carry several curves each (the chart library's
// multi-curve chart), made from the family's chart profile: its plots (named "0", "1", ...) in
// the profile's layout rows inside a frameless scroll area, the colours of the profile's curves,
// and one generic threshold widget per plot. The window makes the scroll area its central widget.
class MultiCurveChart
{
public:
    MultiCurveChart(QWidget* window, const ChartProfile& profile);
    // The threshold widgets go before the chart whose plots they observe.
    ~MultiCurveChart();
    MultiCurveChart(const MultiCurveChart&) = delete;
    MultiCurveChart& operator=(const MultiCurveChart&) = delete;

    Utils::Charts::GenericChartMulti* chart() const { return m_poChart; }
    QWidget* area() const { return m_poArea; }
    Utils::ThresholdWindowWidgetGeneric* poMarks(int plot) const;

    // The profile's colours of plot's curves, in curve order.
    void vApplyCurveColours(int plot);
    // One sample of each of plot's curves (in curve order) at timeMs since the epoch.
    void vAppend(int plot, const QList<double>& values, double timeMs);
    // The samples of curve (the chart's numbering); null beyond its curves.
    const Utils::ValueOverTime* poCurve(int curve) const;

    // The chart text of every curve, and reading one back (false: the text holds no sample).
    std::string text() const;
    static bool bReadable(const std::string& text);
    void vTakeText(const std::string& text);

private:
    ChartProfile m_oProfile;
    QWidget* m_poArea = nullptr;
    Utils::Charts::GenericChartMulti* m_poChart = nullptr;
    QList<Utils::ThresholdWindowWidgetGeneric*> m_oMarks;
};

} // namespace Core
} // namespace CorvelSensorPlugin
