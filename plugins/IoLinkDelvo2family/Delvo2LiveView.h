#pragma once

#include "Delvo2ObjectAnswer.h"
#include "Delvo2ProcessData.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class ChartSensorWindow;

// Shows decoded Delvo2 answers in a chart window: the measured values in the rows 0 to 2 of the
// process-data dock and in their plots, the status bits in rows 3 to 10 (an icon and "On" or
// "Off"), the objects in rows 16 to 23 of the observation dock and as lines of the signal plot.
// A special code shows its text in the row and on the plot's value marker.
class Delvo2LiveView
{
public:
    enum { DistanceRow = 0, FirstStatusRow = 3, StatusBits = 8, FirstObjectRow = 16, ObjectRows = 8, NoValueSample = 9999999 };

    explicit Delvo2LiveView(ChartSensorWindow& window);

    void vShowSample(const Delvo2ProcessData::Sample& sample, const QString& unitText, const QString& speedUnit);
    void vShowObjects(const Delvo2ObjectAnswer& objects, const QString& unitText);
    // No object information: the signal plot's lines at zero, the object rows empty and grey.
    void vClearObjects();

    // The icon file a status bit shows for its state.
    static QString oStatusIcon(int bit, bool on);

private:
    int nPlot(Delvo2ProcessData::Field field) const;
    ChartSensorWindow& m_oWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin
