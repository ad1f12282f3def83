#include "plugins/framework/fluid/FluidValueCodec.h"

#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

namespace CorvelSensorPlugin {
namespace Core {

FluidValueCodec::FluidValueCodec(const Catalogue* catalogue, const Tables& tables, const Context& context)
    : IoLinkValueCodec(catalogue, tables.dFractionScale)
    , m_oTables(tables)
    , m_oContext(context)
{
}

bool FluidValueCodec::bQuantity(const QString& id, FluidUnits::Quantity* quantity) const
{
    if (!m_oTables.poItems)
        return false;
    if (m_oTables.poItems->oPressureIds.contains(id)) {
        *quantity = FluidUnits::Pressure;
        return true;
    }
    if (m_oTables.poItems->oTemperatureIds.contains(id)) {
        *quantity = FluidUnits::Temperature;
        return true;
    }
    return false;
}

double FluidValueCodec::dStep(FluidUnits::Quantity quantity) const
{
    return quantity == FluidUnits::Pressure && m_oContext.fPressureStep ? m_oContext.fPressureStep() : 0.0;
}

bool FluidValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    FluidUnits::Quantity quantity;
    if (bQuantity(id, &quantity)) {
        // Two value bytes for an id without a complete address.
        const IoLinkFrame::Address* address = catalogue().poAddress(id);
        const int bytes = address ? address->nValueBytes() : 2;
        return FluidDeviceValue::bToDevice(quantity, nUnitMode(), value.toDouble(), bytes, number, error,
                                           dStep(quantity));
    }
    if (!IoLinkValueCodec::bDeviceNumber(id, value, number, error))
        return false;
    if (m_oTables.poCodes && catalogue().eKind(id) == PropertyAccess::Kind::Enum)
        *number = m_oTables.poCodes->nCode(id, value.toInt());
    return true;
}

QVariant FluidValueCodec::oShownValue(const QString& id, const QVariant& value) const
{
    FluidUnits::Quantity quantity;
    if (!bQuantity(id, &quantity))
        return QVariant();
    return FluidDeviceValue::dAsSent(quantity, nUnitMode(), value.toDouble(), dStep(quantity));
}

bool FluidValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const int width = qMax(1, address.nValueBytes());
    FluidUnits::Quantity quantity;
    if (bQuantity(id, &quantity)) {
        const double base = FluidDeviceValue::dFromDevice(quantity, IoLinkAnswer::nNumber(fetched.oValue, width, true),
                                                          dStep(quantity));
        *value = FluidUnits::dFromBase(quantity, nUnitMode(), base);
        return true;
    }
    // With a code table every choice goes by its code; without one only the unit mode is read as
    // the sensor's number, the other values are the kit's.
    const bool coded = m_oTables.poCodes ? catalogue().eKind(id) == PropertyAccess::Kind::Enum : id == m_oTables.oUnitId;
    if (!coded)
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const int number = int(IoLinkAnswer::nNumber(fetched.oValue, width, false));
    *value = m_oTables.poCodes ? m_oTables.poCodes->nItem(id, number) : number;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
