#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

#include <QColor>
#include <QList>
#include <string>

class QWidget;

namespace Utils {
class ValueOverTime;
namespace Charts {
class GenericChartMultiBase;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// The live chart of a family whose plots carry several curves (the chart library's multi-curve
// chart, or with the profile's curveList its curve-list chart), made from the family's chart
// profile: its plots (named "0", "1", ...) in the profile's layout rows inside a frameless scroll
// area, in the colours of the profile's curves. The chart window makes the scroll area its
// central widget and puts its threshold marks on the plots.
class MultiCurveChart
{
public:
    MultiCurveChart(QWidget* window, const ChartProfile& profile);
    ~MultiCurveChart();
    MultiCurveChart(const MultiCurveChart&) = delete;
    MultiCurveChart& operator=(const MultiCurveChart&) = delete;

    Utils::Charts::GenericChartMultiBase* chart() const { return m_poChart; }
    QWidget* area() const { return m_poArea; }
    // Whether each sample says which curves are drawn and in which colour.
    bool bCurveList() const { return m_oProfile.curveList; }

    // The profile's colours of plot's curves, in curve order.
    void vApplyCurveColours(int plot);
    // The look of a whole-number signal on plot: one decimal in the value box, an axis from 0 to
    // maximum without negative values, the zoom under the mouse, a ten-second timeline, no
    // signal text.
    void vUseSignalLook(int plot, double maximum);
    // One sample of each of plot's curves (in curve order) at timeMs since the epoch (below 1:
    // now). A curve list also takes for each curve whether it is drawn (shown) and its colour.
    void vAppend(int plot, const QList<double>& values, double timeMs = -1.0, const QList<int>& shown = {},
                 const QList<QColor>& colours = {});
    // The samples of curve (the chart's numbering); null beyond its curves.
    const Utils::ValueOverTime* poCurve(int curve) const;

    // The chart text of every curve, whether a text can be taken (an empty one holds no sample
    // and can), and taking one in place of the samples there are.
    std::string text() const;
    bool bReadable(const std::string& text) const;
    void vTakeText(const std::string& text);

private:
    ChartProfile m_oProfile;
    QWidget* m_poArea = nullptr;
    Utils::Charts::GenericChartMultiBase* m_poChart = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
