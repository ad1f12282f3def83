#include "plugins/framework/fluid/FluidUnitWindow.h"

#include "plugins/framework/catalogue/ParameterAddress.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

FluidUnitWindow::FluidUnitWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule,
                                 const Policy& policy, const Tables& tables)
    : IoLinkChartWindow(sensor, schedule, policy)
    , m_oTables(tables)
{
    m_oTreePolicy.nDoubleDecimals = 3;
    m_oRange.bTakeEntry(this->sensor().tree());
}

FluidUnitWindow::~FluidUnitWindow() = default;

bool FluidUnitWindow::bQuantity(const QString& id, FluidUnits::Quantity* quantity) const
{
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

void FluidUnitWindow::vTreeLoaded()
{
    IoLinkChartWindow::vTreeLoaded();
    // The model's range limits the pressures once the tree is built.
    vApplyRange();
}

void FluidUnitWindow::vApplyRange()
{
    vConvertTree(m_nUnitMode);
}

void FluidUnitWindow::vConvertTree(int from)
{
    const PropertyAccess tree(this);
    const FluidTreeUnits::Items& items = *m_oTables.poItems;
    FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(items, FluidTreeUnits::oValues(tree, items), from,
                                                          m_nUnitMode, m_oRange.dMinimum, m_oRange.dMaximum));
    if (m_poChart)
        vConfigurePlots();
}

bool FluidUnitWindow::bKnownMode(int mode) const
{
    return FluidUnits::bValidMode(mode) && mode < m_oTables.nModes;
}

void FluidUnitWindow::vTakeUnitMode(int mode)
{
    if (!bKnownMode(mode) || mode == m_nUnitMode)
        return;
    const int previous = m_nUnitMode;
    m_nUnitMode = mode;
    vConvertTree(previous);
}

double FluidUnitWindow::dShown(const QString& id) const
{
    return PropertyAccess(this).dValue(id);
}

ChartSettingsFile::Profile FluidUnitWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    ChartSettingsFile::vKeepTextPositions(profile, this);
    profile.oUnitEntry = m_oTables.oUnitId;
    profile.fUnitLimits = [this](QtProperty* property, const QVariant& mode, double* minimum, double* maximum) {
        return bKnownMode(mode.toInt())
               && FluidTreeUnits::bLimits(*m_oTables.poItems, property->propertyId(), mode.toInt(), m_oRange.dMinimum,
                                       m_oRange.dMaximum, minimum, maximum);
    };
    profile.fUnitTaken = [this](const QVariant& mode) { vTakeUnitMode(mode.toInt()); };
    return profile;
}

void FluidUnitWindow::vApplyLoadedRules()
{
    // A settings file holds its values in its own unit mode: the tree shows them as they are.
    const int mode = PropertyAccess(this).nValue(m_oTables.oUnitId, m_nUnitMode);
    if (bKnownMode(mode))
        m_nUnitMode = mode;
    vApplyRange();
    vApplyRules();
}

void FluidUnitWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // A new unit mode shows the tree in its units at once, online or not; an unknown mode
    // leaves the values as they are.
    if (property && property->propertyId() == m_oTables.oUnitId)
        vTakeUnitMode(value.toInt());
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

void FluidUnitWindow::vApplyConversion(QtProperty* property, const QVariant& value)
{
    Q_UNUSED(value)
    FluidUnits::Quantity quantity;
    if (!bQuantity(property->propertyId(), &quantity))
        return;
    // The tree shows the value on the sensor's step, as it goes out; a refused write reads the
    // sensor's value back over it.
    vSetPropertyValue(property, FluidDeviceValue::dAsSent(quantity, m_nUnitMode, dShown(property->propertyId())));
}

IoLinkParameters::Outcome FluidUnitWindow::eWritePendingChange(QtProperty* property, const QVariant& value)
{
    FluidUnits::Quantity quantity;
    if (!bQuantity(property->propertyId(), &quantity))
        return IoLinkChartWindow::eWritePendingChange(property, value);
    // An edit made before a change of the unit mode is in the tree's present unit by now.
    return IoLinkChartWindow::eWritePendingChange(property, dShown(property->propertyId()));
}

bool FluidUnitWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    FluidUnits::Quantity quantity;
    if (bQuantity(id, &quantity)) {
        int bytes = 2;
        IoLinkFrame::Address parsed;
        if (ParameterAddress::bParse(addressMap().value(id), &parsed))
            bytes = parsed.nValueBytes();
        return FluidDeviceValue::bToDevice(quantity, m_nUnitMode, value.toDouble(), bytes, number, error);
    }
    if (!IoLinkChartWindow::bDeviceNumber(property, value, number, error))
        return false;
    if (PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Enum)
        *number = m_oTables.poCodes->nCode(id, value.toInt());
    return true;
}

bool FluidUnitWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched)
{
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const QString id = property->propertyId();
    const int width = qMax(1, address.nValueBytes());
    FluidUnits::Quantity quantity;
    if (bQuantity(id, &quantity)) {
        const double base = FluidDeviceValue::dFromDevice(quantity, IoLinkAnswer::nNumber(fetched.oValue, width, true));
        const double shown = FluidUnits::dFromBase(quantity, m_nUnitMode, base);
        vSetPropertyValue(property, shown);
        m_oParameters.vAccept(id, shown);
        return true;
    }
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const int item = m_oTables.poCodes->nItem(id, int(IoLinkAnswer::nNumber(fetched.oValue, width, false)));
    vSetPropertyValue(property, item);
    // The values read before the unit mode are shown in the sensor's units of the new mode.
    if (id == m_oTables.oUnitId)
        vTakeUnitMode(item);
    m_oParameters.vAccept(id, item);
    return true;
}

bool FluidUnitWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString productId = IoLinkAnswer::oText(fetched.oValue);
    if (productId.size() < IoLinkProductPrefix::Characters
        || !IoLinkProductPrefix::bMatches(productId, QString::fromStdString(sensor().id())))
        return false;
    m_oRange.bTakeIdentity(sensor().tree(), productId, IoLinkProductPrefix::Characters);
    return true;
}

void FluidUnitWindow::vSensorIdentified()
{
    vApplyRange();
}

IoLinkQueryCycle::Request FluidUnitWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

} // namespace Core
} // namespace CorvelSensorPlugin
