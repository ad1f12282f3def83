#pragma once

#include "plugins/framework/fluid/FluidUnitWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2P sensor window: the fluid unit window with one pressure plot and four process-data
// rows. The tree shows the pressures in the unit "TemperatureSettings" picks (bar, psi, MPa,
// kPa). Built, the switching points take half and a quarter of the model's upper range end and
// the analogue points its ends. Connected, it checks the product ID (index 0x13), takes the
// model's range from its end and polls the process data every 65 ms; the product ID is checked
// again up to ten times. Its dock and tool-bar layout is restored from the window-state file
// that closing the window writes.
class SensorWindow : public FluidUnitWindow
{
    Q_OBJECT
public:
    // Steps of the progress panel (10 ms each): a connect "Sensor -> PC", the tool bar's Read, a
    // connect "PC -> Sensor" with its read-back.
    enum { ProgressConnect = 350, ProgressReadAll = 430, ProgressPcToSensor = 430 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

protected:
    static Policy oWindowPolicy();
    ChartProfile oChartProfile() const override;
    // The switching and analogue points from the catalogue entry's range.
    void vTreeLoaded() override;
    // Its settings files: the pressure plot ("chartdata"), texts as their positions, the
    // pressures in the file's unit.
    ChartSettingsFile::Profile oSettingsProfile() override;

    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
