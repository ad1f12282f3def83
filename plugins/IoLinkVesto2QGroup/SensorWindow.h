#pragma once

#include "plugins/framework/fluid/FluidUnitWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2Q sensor window: the fluid unit window with a pressure and a temperature plot and
// five process-data rows. The tree shows its values in the unit mode "TemperatureSettings" picks
// (eight modes). Connected, it checks the product ID (index 0x13), takes the model's pressure
// range from its end and polls the process data every 65 ms; the product ID is checked again up
// to eleven times.
class SensorWindow : public FluidUnitWindow
{
    Q_OBJECT
public:
    // Steps of the progress panel (10 ms each): a connect "Sensor -> PC", the tool bar's Read, a
    // connect "PC -> Sensor" with its read-back.
    enum { ProgressConnect = 350, ProgressReadAll = 430, ProgressPcToSensor = 470 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    // The fluid windows' policy, with this window's panels and pauses; the poll goes on with
    // the live data off.
    static Policy oWindowPolicy();

protected:
    ChartProfile oChartProfile() const override;
    // The switching points at half and a quarter of the entry's range's upper end, the analogue
    // points at its ends (each where the sensor's field holds it).
    void vTreeLoaded() override;
    // After the factory reset's read of every parameter: the filter once more.
    void vAfterFactoryReset() override;
    // Both plots are printed, pressure first; the export holds both, the pressure as "Signal".
    QList<QwtPlot*> oPrintedPlots() const override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    // Its settings files: both plots ("chartdata", "chartdata1"), texts as their positions, the
    // values in the file's unit mode.
    ChartSettingsFile::Profile oSettingsProfile() override;

    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

};

} // namespace Core
} // namespace CorvelSensorPlugin
