#pragma once

#include <QList>

class QAction;
class QLabel;
class Ui_SensorWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The centre of an IO-Link chart window without plots (a sensor with counters and states only):
// the device's picture stands where the chart would be, and what only a chart needs (the chart
// tool bar, the live-data switch, the chart's export) is out of sight. The live data itself still
// runs behind its hidden switch, so the query cycle keeps the process-data dock up to date.
class IoLinkPictureCentre
{
public:
    // The actions a window without a chart does not offer.
    static QList<QAction*> oChartActions(const Ui_SensorWindow& ui);
    // The picture gives way to the docks: the centre takes the room they leave, the picture
    // centred in it (cut at its edges rather than narrowing a dock).
    static void vFitPicture(QLabel* picture);
    // Those actions and the chart tool bar hidden.
    static void vHideChartActions(Ui_SensorWindow* ui);
};

} // namespace Core
} // namespace CorvelSensorPlugin
