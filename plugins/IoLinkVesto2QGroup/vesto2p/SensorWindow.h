#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidUnitWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2P sensor window: the fluid unit window with one pressure plot and four process-data
// rows. The tree shows the pressures in the unit "TemperatureSettings" picks (bar, psi, MPa,
// kPa). Built, the switching points take half and a quarter of the model's upper range end and
// the analogue points its ends. Connected, it checks the product ID (index 0x13), takes the
// model's range from its end and polls the process data every 65 ms.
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
        WatchdogIdentifications = 10
    };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    // The outputs as the chart and the tree show them now.
    const FluidOutputRules::Plan& outputPlan() const { return m_oPlan; }
    // The analogue output's signal for a pressure shown (V or mA); false when output 2 gives no
    // analogue signal or its points are equal.
    bool bAnalogueValue(double pressure, double* signal) const;

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;
    // The switching and analogue points from the catalogue entry's range.
    void vTreeLoaded() override;
    // Its settings files: the pressure plot ("chartdata"), texts as their positions, the
    // pressures in the file's unit.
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
    // The plan's marks, right axis and analogue point names on the chart.
    void vShowOutputsOnChart();

    bool m_bOutput2Switching = true;
    FluidOutputRules::Plan m_oPlan;
};

} // namespace Core
} // namespace CorvelSensorPlugin
