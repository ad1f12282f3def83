#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidRange.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "plugins/framework/fluid/FluidValueCodec.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The IO-Link chart window of a pressure sensor whose tree shows its pressures (and
// temperatures) in the unit mode an enumeration of the tree picks (FluidUnits). The sensor holds
// bar and Celsius on its step; the tree shows the mode's unit with three decimals, and a settings
// file holds the values as the tree shows them, with the mode read first. The model's pressure
// range comes from the catalogue entry, then from the end of the product ID (index 0x13), which
// must start with the entry's id (four characters at least). The process data is polled. Its
// values convert in the fluid value codec (FluidValueCodec), told the unit mode and the range's
// pressure step.
// Each plot shows one quantity in the mode's unit, with the outputs' marks and the analogue
// output's axis by the family's output rules (FluidChartOutputs); the output choice stands on
// the outputs bar while two outputs switch on one plot.
class FluidUnitWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    struct Tables
    {
        const FluidTreeUnits::Items* poItems = nullptr;  // the pressures and temperatures
        const IoLinkCodeMap* poCodes = nullptr;          // choices whose device code is another number
        QString oUnitId;                                 // the enumeration of the unit mode
        int nModes = FluidUnits::Modes;                  // its modes: 0 .. nModes - 1
        const FluidOutputRules* poOutputs = nullptr;     // the outputs by pin function
        QVector<FluidUnits::Quantity> oPlots;            // the quantity of each plot
        int nOutput2Row = 1;                             // output 2's process-data row
        // Counts per bar of a model that counts its pressures in steps of its own (the
        // catalogue's "decVal" and the variant's "floatVal" replace it); 0: the usual step.
        double dPressureDivisor = 0.0;
        // The scale of the fractional values other than pressures and temperatures (0: none).
        double dFractionScale = 0.0;
    };

    // The shared timing of these sensors: reads 50 ms after the request, two polls 70 ms apart,
    // writes after 100 ms; the product ID at 0x13.
    static IoLinkSchedule oFluidSchedule();
    // Polled every 65 ms (two misses), five connection checks, ten identifications; the product
    // ID checked again every 19 s, `watchdogIdentifications` times.
    static Policy oFluidPolicy(int watchdogIdentifications);
    // The fluid policy of the windows that keep their layout (written on closing), read every
    // parameter back after "PC -> Sensor", show the small panel of so many steps for a connect,
    // the tool bar's Read and "PC -> Sensor", and pause 120 ms before each read of every parameter.
    static Policy oPanelledFluidPolicy(int watchdogIdentifications, int connectSteps, int readSteps,
                                       int pcToSensorSteps);

    // pluginName: see SensorWindowBase.
    FluidUnitWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule, const Policy& policy,
                    const Tables& tables, const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    ~FluidUnitWindow() override;

    int nUnitMode() const { return m_nUnitMode; }
    const FluidRange& range() const { return m_oRange; }
    // A new unit mode shows the tree in its units at once, online or not.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // The outputs as the chart and the tree show them now.
    const FluidOutputRules::Plan& outputPlan() const { return m_oPlan; }
    bool bOutput2Switching() const { return m_bOutput2Switching; }
    // The analogue output's signal for a value of plot (V or mA); false when the plot shows no
    // analogue output or its points are equal.
    bool bAnalogueValue(int plot, double value, double* signal) const;

protected:
    void vTreeLoaded() override;
    // The plots' scales and titles in the mode's unit, then the outputs on them.
    void vConfigurePlots() override;
    void vRetranslateDocks() override;
    // The outputs' items follow the pin functions after reads, writes and edits.
    void vApplyRules() override;
    void vAfterReadAll() override { vApplyRules(); }
    void vApplyWriteRules(QtProperty*) override { vApplyRules(); }
    void vApplyOfflineEditRules(QtProperty*) override { vApplyRules(); }
    // The output choice picks whose switching points the marks show.
    void slotCurrentOutputChanged(int index) override;
    // A dragged switching point into its entry (three decimals) and written at once.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    // A poll's answer of `shortest` bytes at least.
    bool bPollAnswerFits(const QByteArray& answer, int shortest) const;
    // Texts as their positions in their choices; the values in the file's unit mode (read first).
    // A family adds its chart elements.
    ChartSettingsFile::Profile oSettingsProfile() override;

    // The product ID starts with the catalogue entry's id (four characters at least); its end
    // picks the model's range.
    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    // The poll of the process data.
    IoLinkQueryCycle::Request oNextRequest() override;

    // A read of the unit mode shows the values read before it in the sensor's units of the new
    // mode; every value is the codec's.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // An edit made before a change of the unit mode goes out in the tree's present unit (the
    // codec shows it on the sensor's step as it goes out).
    bool bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome) override;
    // A settings file's values are in its own unit mode: the tree shows them as they are.
    void vApplyLoadedRules() override;

    // The sensor's step of a quantity (0: the usual one, FluidDeviceValue).
    double dStep(FluidUnits::Quantity quantity) const;
    // Pressure or temperature for a parameter of the unit items; false for any other.
    bool bQuantity(const QString& id, FluidUnits::Quantity* quantity) const;
    // A value of the tree in the unit mode shown, rounded to three decimals.
    double dShown(const QString& id) const;
    // The tree's limits (and the plots, vConfigurePlots) for the present range and unit mode;
    // with a divisor, the pressures' decimals of its step.
    void vApplyRange();
    // The switching points of both outputs at parts of the range's upper end (point 1 at
    // firstShare, point 2 at secondShare) and the analogue points at the range's ends, in bar,
    // without a write (a window does this as it is built).
    void vPlacePressurePoints(double firstShare, double secondShare);

private:
    // The plan's marks, right axes and analogue point names on the chart.
    void vShowOutputsOnChart();
    QString oQuantityCaption(int plot) const;
    // The tree's pressures and temperatures, shown in `from`, in the present unit mode.
    void vConvertTree(int from);
    // A mode the window has (else nothing changes) becomes the shown one.
    void vTakeUnitMode(int mode);
    bool bKnownMode(int mode) const;

    Tables m_oTables;
    // The window's value codec (owned by the session's exchange).
    FluidValueCodec* m_poCodec = nullptr;
    int m_nUnitMode = 0;
    FluidRange m_oRange;
    bool m_bOutput2Switching = true;
    FluidOutputRules::Plan m_oPlan;
};

} // namespace Core
} // namespace CorvelSensorPlugin
