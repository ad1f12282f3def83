#pragma once

#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <QString>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the values of a fluid family (pressure, temperature, flow) go to the sensor and come
// back. Its pressures and temperatures (the unit items) travel as the sensor's signed steps of
// bar and Celsius in their value bytes (FluidDeviceValue), converted from and to the unit mode
// the tree shows; a choice goes by its device code where the family has a code table; the unit
// mode's own choice is read as the number the sensor gives; every other value is the kit's, with
// the family's fraction scale. What it needs of the window (the unit mode shown, a model's own
// pressure step) it asks through a read-only context.
class FluidValueCodec : public IoLinkValueCodec
{
public:
    struct Tables
    {
        const FluidTreeUnits::Items* poItems = nullptr;  // the pressures and temperatures
        // Choices whose device code is another number than the item; null: every choice is the
        // kit's (by its item).
        const IoLinkCodeMap* poCodes = nullptr;
        QString oUnitId;                                 // the enumeration of the unit mode
        double dFractionScale = 0.0;                     // other fractional values (0: none)
    };
    struct Context
    {
        std::function<int()> fUnitMode;         // the unit mode the tree shows
        // The sensor's step of a pressure in bar (a model counting in steps of its own); none,
        // or 0: the usual step.
        std::function<double()> fPressureStep;
    };

    FluidValueCodec(const Catalogue* catalogue, const Tables& tables, const Context& context);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // A pressure or temperature is shown on the sensor's step, as it goes out.
    QVariant oShownValue(const QString& id, const QVariant& value) const override;
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

    // Pressure or temperature for an id of the unit items; false for any other.
    bool bQuantity(const QString& id, FluidUnits::Quantity* quantity) const;
    // The sensor's step of a quantity (0: the usual one, FluidDeviceValue).
    double dStep(FluidUnits::Quantity quantity) const;

private:
    int nUnitMode() const { return m_oContext.fUnitMode ? m_oContext.fUnitMode() : FluidUnits::BaseMode; }

    Tables m_oTables;
    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin
