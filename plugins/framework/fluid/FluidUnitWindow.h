#pragma once

#include "plugins/framework/fluid/FluidRange.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The IO-Link chart window of a pressure sensor whose tree shows its pressures (and
// temperatures) in the unit mode an enumeration of the tree picks (FluidUnits). The sensor holds
// bar and Celsius on its step; the tree shows the mode's unit with three decimals, and a settings
// file holds the values as the tree shows them, with the mode read first. The model's pressure
// range comes from the catalogue entry, then from the end of the product ID (index 0x13), which
// must start with the entry's id (four characters at least). The process data is polled.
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
    };

    FluidUnitWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule, const Policy& policy,
                    const Tables& tables);
    ~FluidUnitWindow() override;

    int nUnitMode() const { return m_nUnitMode; }
    const FluidRange& range() const { return m_oRange; }
    // A new unit mode shows the tree in its units at once, online or not.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

protected:
    void vTreeLoaded() override;
    // Texts as their positions in their choices; the values in the file's unit mode (read first).
    // A family adds its chart elements.
    ChartSettingsFile::Profile oSettingsProfile() override;

    // The product ID starts with the catalogue entry's id (four characters at least); its end
    // picks the model's range.
    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    // The poll of the process data.
    IoLinkQueryCycle::Request oNextRequest() override;

    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // A pressure or temperature on the sensor's step, from the tree's value: an edit waiting
    // for the send delay was converted with the tree when the unit mode changed meanwhile.
    void vApplyConversion(QtProperty* property, const QVariant& value) override;
    IoLinkParameters::Outcome eWritePendingChange(QtProperty* property, const QVariant& value) override;
    // A settings file's values are in its own unit mode: the tree shows them as they are.
    void vApplyLoadedRules() override;

    // Pressure or temperature for a parameter of the unit items; false for any other.
    bool bQuantity(const QString& id, FluidUnits::Quantity* quantity) const;
    // A value of the tree in the unit mode shown, rounded to three decimals.
    double dShown(const QString& id) const;
    // The tree's limits (and the plots, vConfigurePlots) for the present range and unit mode.
    void vApplyRange();

private:
    // The tree's pressures and temperatures, shown in `from`, in the present unit mode.
    void vConvertTree(int from);
    // A mode the window has (else nothing changes) becomes the shown one.
    void vTakeUnitMode(int mode);
    bool bKnownMode(int mode) const;

    Tables m_oTables;
    int m_nUnitMode = 0;
    FluidRange m_oRange;
};

} // namespace Core
} // namespace CorvelSensorPlugin
