#include "plugins/IoLinkPeldafamily/PeldaValueCodec.h"

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"
#include "plugins/framework/iolink/IoLinkSimulatedDistance.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The pin functions' device codes: the custom-fields models number output 2's items apart, the
// others keep two codes free after the teach input.
const IoLinkCodeMap& pinCodes(bool customFields)
{
    static const IoLinkCodeMap custom{{QStringLiteral("PinFunctionA2"), {{1, 0}, {2, 1}, {5, 2}, {6, 3}}}};
    static const IoLinkCodeMap others{{QStringLiteral("PinFunctionA1"), {{4, 3}, {6, 4}}},
                                      {QStringLiteral("PinFunctionA2"), {{4, 3}, {6, 4}}}};
    return customFields ? custom : others;
}

} // namespace

bool PeldaValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        // A teach button starts the teach-in with 1; the device buttons are commands of their own.
        if (id != QLatin1String("TEACHBUTTON1") && id != QLatin1String("TEACHBUTTON2")) {
            if (error)
                *error = QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow",
                                                     "a button carries no value");
            return false;
        }
        *number = 1;
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && IoLinkChartWindow::bIsPinFunction(id)) {
        *number = pinCodes(m_bCustomFields).nCode(id, value.toInt());
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && id == QLatin1String("SimulationDistanceValue")) {
        *number = IoLinkSimulatedDistance::nCode(value.toInt(), m_nLastDistance);
        return true;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

bool PeldaValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    const bool distance =
        id == QLatin1String("SimulationDistanceValue") && catalogue().eKind(id) == PropertyAccess::Kind::Enum;
    const bool pin = IoLinkChartWindow::bIsPinFunction(id);
    if ((!pin && !distance) || !fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    *value = distance ? IoLinkSimulatedDistance::nItem(code) : pinCodes(m_bCustomFields).nItem(id, code);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
