#include "plugins/IoLinkIrvenfamily/protocol/IrvenValues.h"

#include <QList>
#include <QPair>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

typedef QList<QPair<int, qint64>> Table;  // choice, device number

// The error/warning sources: choice k and the sensor's source number.
const Table ErrorWarnings{{0, 0}, {1, 4}, {2, 5}, {3, 6}, {4, 8}, {5, 17}, {6, 28}, {7, 29}, {8, 31}};
const Table PinFunctionA1{{4, 5}};
const Table PinFunctionA2{{3, 5}, {4, 6}};
const Table PinFunctionA3{{0, 4}, {1, 5}};
const Table OperatingModes{{2, 3}, {3, 4}, {4, 5}, {5, 6}};
const Table SimulatedDistances{{0, 10001}, {1, 10002}, {2, 65536}, {3, 500}};
const Table SimulatedAnalog{{0, 1001}, {1, 0}};

const Table* poTable(const QString& id)
{
    if (id.contains(QLatin1String("ErrorWarning")))
        return &ErrorWarnings;
    if (id == QLatin1String("PinFunctionA1"))
        return &PinFunctionA1;
    if (id == QLatin1String("PinFunctionA2"))
        return &PinFunctionA2;
    if (id == QLatin1String("PinFunctionA3"))
        return &PinFunctionA3;
    if (id == QLatin1String("OperatingMode"))
        return &OperatingModes;
    if (id == QLatin1String("SimulationDistanceValue"))
        return &SimulatedDistances;
    if (id == QLatin1String("SimulationAnalog"))
        return &SimulatedAnalog;
    return nullptr;
}

bool bTeachInMode(const QString& id)
{
    return id.contains(QLatin1String("TeachInMode"));
}

} // namespace

bool IrvenValues::bToWire(const QString& id, int item, qint64* wire)
{
    if (bTeachInMode(id)) {
        *wire = item == 2 ? 3 : item;  // the window mode's number
        return true;
    }
    const Table* table = poTable(id);
    if (!table)
        return false;
    *wire = item;
    for (const auto& entry : *table) {
        if (entry.first == item) {
            *wire = entry.second;
            return true;
        }
    }
    // Choices outside the error/warning and simulation tables have no source of their own.
    if (table == &ErrorWarnings || table == &SimulatedAnalog)
        *wire = 0;
    return true;
}

bool IrvenValues::bToTree(const QString& id, qint64 wire, int* item)
{
    if (bTeachInMode(id)) {
        *item = wire > 2 ? 2 : int(wire);
        return true;
    }
    const Table* table = poTable(id);
    if (!table)
        return false;
    if (table == &ErrorWarnings && wire >= 30) {
        *item = 8;
        return true;
    }
    for (const auto& entry : *table) {
        if (entry.second == wire) {
            *item = entry.first;
            return true;
        }
    }
    // Any other simulated distance is a value; any other analog simulation is one too.
    if (table == &SimulatedDistances)
        *item = 3;
    else if (table == &SimulatedAnalog)
        *item = 1;
    else
        *item = int(wire);
    return true;
}

int IrvenValues::nButtonValue(const QString& id)
{
    if (id == QLatin1String("TEACHBUTTON1") || id == QLatin1String("TEACHBUTTON2")
        || id == QLatin1String("ANALOGTEACHBUTTON1"))
        return 1;
    if (id == QLatin1String("TEACHBUTTON12") || id == QLatin1String("TEACHBUTTON22"))
        return 3;
    if (id == QLatin1String("TEACHBUTTON13") || id == QLatin1String("TEACHBUTTON23")
        || id == QLatin1String("ANALOGTEACHBUTTON2"))
        return 2;
    return 0;
}

int IrvenValues::nParameterizationWord(int stored, bool on)
{
    const int bit = 1 << KeylockBit;
    return ((stored & ~bit) | (on ? bit : 0)) & 0x0F;
}

} // namespace Core
} // namespace CorvelSensorPlugin
