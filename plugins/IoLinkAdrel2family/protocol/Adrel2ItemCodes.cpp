#include "protocol/Adrel2ItemCodes.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int NormalOperationItem = 2;
constexpr qint64 NormalOperationCode = 0xFF;
constexpr int MeasuredValueItem = 1;
// Items from here on of the pin function skip the unused code 3.
constexpr int FirstShiftedPinItem = 3;
} // namespace

bool Adrel2ItemCodes::bCoded(const QString& id)
{
    return id == QLatin1String("PinFunctionA2") || id.contains(QLatin1String("Simulation"));
}

qint64 Adrel2ItemCodes::nToDevice(const QString& id, int item, int lastSignal, int valueBytes)
{
    if (id == QLatin1String("PinFunctionA2"))
        return item >= FirstShiftedPinItem ? item + 1 : item;
    if (id == QLatin1String("SimulationDistanceValue")) {
        if (item == 0)
            return valueBytes >= 2 ? 0xFFFF : 0xFF;
        return item == MeasuredValueItem ? lastSignal : item;
    }
    if (id.contains(QLatin1String("Simulation")) && item == NormalOperationItem)
        return NormalOperationCode;
    return item;
}

int Adrel2ItemCodes::nToItem(const QString& id, qint64 code, int items)
{
    qint64 item = code;
    if (id == QLatin1String("PinFunctionA2")) {
        if (code == FirstShiftedPinItem)
            return -1;
        item = code > FirstShiftedPinItem ? code - 1 : code;
    } else if (id == QLatin1String("SimulationDistanceValue")) {
        // The device reports a distance, not an item: a simulation runs on the measured value.
        item = MeasuredValueItem;
    } else if (id.contains(QLatin1String("Simulation")) && code == NormalOperationCode) {
        item = NormalOperationItem;
    }
    return item >= 0 && item < items ? int(item) : -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin
