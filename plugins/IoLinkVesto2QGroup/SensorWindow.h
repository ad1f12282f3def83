#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidRange.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2Q sensor window: the kit's IO-Link chart window with a pressure and a temperature
// plot and five process-data rows. The sensor holds bar and Celsius; the tree shows its values in
// the unit mode "TemperatureSettings" picks, with three decimals. Connected, it checks that the
// product ID (index 0x13) starts with the catalogue entry's id, takes the model's pressure range
// from the product ID's end and polls the process data every 65 ms.
class SensorWindow : public IoLinkChartWindow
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

    int nUnitMode() const { return m_nUnitMode; }
    // A new unit mode shows the tree in its units at once, online or not.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    const FluidRange& range() const { return m_oRange; }
    // The outputs as the chart and the tree show them now.
    const FluidOutputRules::Plan& outputPlan() const { return m_oPlan; }
    // The analogue output's signal for a value of plot (V or mA); false when the plot shows no
    // analogue output or its points are equal.
    bool bAnalogueValue(int plot, double value, double* signal) const;

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;
    void vTreeLoaded() override;
    // Both plots are printed, pressure first; the export holds both, the pressure as "Signal".
    QList<QwtPlot*> oPrintedPlots() const override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    // Its settings files: both plots ("chartdata", "chartdata1"), texts as their positions, the
    // values in the file's unit mode.
    ChartSettingsFile::Profile oSettingsProfile() override;

    // The product ID starts with the catalogue entry's id (four characters at least).
    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    // The poll of the process data, every 65 ms.
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // A pressure or temperature on the sensor's step, from the tree's value: an edit waiting
    // for the send delay was converted with the tree when the unit mode changed meanwhile.
    void vApplyConversion(QtProperty* property, const QVariant& value) override;
    IoLinkParameters::Outcome eWritePendingChange(QtProperty* property, const QVariant& value) override;
    // The outputs' items follow the pin functions after reads, writes and edits.
    void vApplyRules() override;
    void vApplyLoadedRules() override;
    void vAfterReadAll() override { vApplyRules(); }
    void vApplyWriteRules(QtProperty*) override { vApplyRules(); }
    void vApplyOfflineEditRules(QtProperty*) override { vApplyRules(); }
    // The output choice picks whose switching points the marks show.
    void slotCurrentOutputChanged(int index) override;
    // A dragged switching point into its entry (three decimals) and written at once.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

private:
    // The pressure plot's scale and the tree's limits for the present range and unit mode.
    void vApplyRange();
    double dShown(QtProperty* property) const;
    // The tree's pressures and temperatures, shown in `from`, in the present unit mode.
    void vConvertTree(int from);
    // The plan's marks, right axes and analogue point names on the chart.
    void vShowOutputsOnChart();

    int m_nUnitMode = 0;
    FluidRange m_oRange;
    bool m_bOutput2Switching = true;
    FluidOutputRules::Plan m_oPlan;
};

} // namespace Core
} // namespace CorvelSensorPlugin
