#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidUnitWindow.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2Q sensor window: the fluid unit window with a pressure and a temperature plot and
// five process-data rows. The tree shows its values in the unit mode "TemperatureSettings" picks
// (eight modes). Connected, it checks the product ID (index 0x13), takes the model's pressure
// range from its end and polls the process data every 65 ms.
class SensorWindow : public FluidUnitWindow
{
    Q_OBJECT
public:
    enum {
        QueryIntervalMs = 65,
        QueryMisses = 2,
        ConnectionChecks = 5,
        IdentifyAttempts = 10,
        WatchdogMs = 19000,
        WatchdogIdentifications = 11
    };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    // The outputs as the chart and the tree show them now.
    const FluidOutputRules::Plan& outputPlan() const { return m_oPlan; }
    // The analogue output's signal for a value of plot (V or mA); false when the plot shows no
    // analogue output or its points are equal.
    bool bAnalogueValue(int plot, double value, double* signal) const;

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;
    // Both plots are printed, pressure first; the export holds both, the pressure as "Signal".
    QList<QwtPlot*> oPrintedPlots() const override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    // Its settings files: both plots ("chartdata", "chartdata1"), texts as their positions, the
    // values in the file's unit mode.
    ChartSettingsFile::Profile oSettingsProfile() override;

    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    // The outputs' items follow the pin functions after reads, writes and edits.
    void vApplyRules() override;
    void vAfterReadAll() override { vApplyRules(); }
    void vApplyWriteRules(QtProperty*) override { vApplyRules(); }
    void vApplyOfflineEditRules(QtProperty*) override { vApplyRules(); }
    // The output choice picks whose switching points the marks show.
    void slotCurrentOutputChanged(int index) override;
    // A dragged switching point into its entry (three decimals) and written at once.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

private:
    // The plan's marks, right axes and analogue point names on the chart.
    void vShowOutputsOnChart();

    bool m_bOutput2Switching = true;
    FluidOutputRules::Plan m_oPlan;
};

} // namespace Core
} // namespace CorvelSensorPlugin
