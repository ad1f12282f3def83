#include "plugins/IoLinkAdrel1family/Adrel1ValueCodec.h"

#include <QHash>

namespace CorvelSensorPlugin {
namespace Core {

qint64 Adrel1ValueCodec::nTeachValue(const QString& id)
{
    static const QHash<QString, int> values{{"TEACHBUTTON1", 1},  {"TEACHBUTTON2", 1},  {"TEACHBUTTON12", 2},
                                            {"TEACHBUTTON22", 2}, {"TEACHBUTTON13", 3}, {"TEACHBUTTON23", 3},
                                            {"ANALOGTEACHBUTTON1", 4}, {"ANALOGTEACHBUTTON2", 5},
                                            {"SCC1TEACHBUTTONSIGNALJUMP", 1}, {"SCC2TEACHBUTTONSIGNALJUMP", 2}};
    return values.value(id, 0);
}

Adrel1ValueCodec::Adrel1ValueCodec(const Catalogue* catalogue, Context context, State state)
    : UltrasonicValueCodec(catalogue, std::move(context))
    , m_oState(std::move(state))
{
}

bool Adrel1ValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    switch (catalogue().eKind(id)) {
    case PropertyAccess::Kind::Button:
        *number = nTeachValue(id);
        return true;
    case PropertyAccess::Kind::Enum: {
        const int item = value.toInt();
        if (id == QLatin1String("PinFunctionA2"))
            *number = item >= 3 && item <= 5 ? item + 1 : item;
        else if (id == QLatin1String("EmittingPowerNew"))
            *number = m_oState.fNewEmittingPower && m_oState.fNewEmittingPower() ? item : 0;
        else if (id == QLatin1String("SimulationDistanceValue"))
            *number = item == 0 ? 0xFFFF : (item == 1 ? (m_oState.fSignalValue ? m_oState.fSignalValue() : 0) : item);
        else if (id.contains(QLatin1String("Simulation")))
            *number = item == 2 ? 255 : item;
        else if (id == QLatin1String("SensorParameterization"))
            *number = m_oState.poParameterization ? m_oState.poParameterization->nDeviceValue(item)
                                                  : IoLinkValueBit(2, 4).nDeviceValue(item);
        else
            *number = item;
        return true;
    }
    default:
        return UltrasonicValueCodec::bDeviceNumber(id, value, number, error);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
