#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupValues.h"

#include <QList>
#include <QPair>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

typedef KelbaGroupValues::Kind Kind;
enum { Unchanged = -1 };

// One choice's numbers: the write pairs (choice, device number) with the number of any other
// choice, and the read pairs (device number, choice) with the choice of any other number.
struct Table
{
    QList<QPair<int, qint64>> oWrite;
    qint64 nWriteOther;
    QList<QPair<qint64, int>> oRead;
    int nReadOther;
};

const Table ErrorWarnings{{{0, 0}, {1, 4}, {2, 5}, {3, 6}, {4, 8}, {5, 17}, {6, 28}, {7, 29}, {8, 31}},
                          0,
                          {{0, 0}, {4, 1}, {5, 2}, {6, 3}, {8, 4}, {17, 5}, {28, 6}, {29, 7}, {31, 8}},
                          Unchanged};
// The simulation's "off" is 0 on the wire, and a read of 0 shows it.
const Table SimulatedDistance{{{0, 0}}, 500, {{0, 0}, {0x10000, 0}, {500, 1}}, 1};
const Table MarvoSimulatedDistance{{{0, 10001}, {1, 10002}, {2, 0}, {3, 500}},
                                   0,
                                   {{0x10000, 2}, {10001, 0}, {10002, 1}, {0, 2}},
                                   3};

// Kelba: pin 3's choices 0 and 3 both store 10, which reads back as 3.
const Table KelbaPin1{{{2, 5}}, Unchanged, {{5, 2}}, Unchanged};
const Table KelbaPin2{{{2, 5}, {3, 6}}, Unchanged, {{5, 2}, {6, 3}}, Unchanged};
const Table KelbaPin3{{{0, 10}, {1, 4}, {2, 5}, {3, 10}}, Unchanged, {{10, 3}, {4, 1}, {5, 2}}, Unchanged};
const Table KelbaModes{{{1, 4}, {2, 5}}, Unchanged, {{4, 1}, {5, 2}}, Unchanged};

const Table LummaPin3{{{0, 3}, {1, 4}, {2, 5}}, Unchanged, {{3, 0}, {4, 1}, {5, 2}}, Unchanged};
const Table LummaModes{{{3, 4}, {4, 5}}, Unchanged, {{4, 3}, {5, 4}}, Unchanged};

// Marvo: pin 2 reads through the inverse of its write, so a value read and written back stays.
const Table MarvoPin2{{{0, 3}, {1, 4}, {2, 5}, {3, 10}}, Unchanged, {{3, 0}, {4, 1}, {5, 2}, {10, 3}}, Unchanged};
const Table MarvoPin3{{{2, 5}}, Unchanged, {{3, 0}, {4, 1}, {5, 2}}, Unchanged};
const Table MarvoModes{{{2, 3}, {3, 4}, {4, 5}, {5, 6}}, Unchanged, {{3, 2}, {4, 3}, {5, 4}, {6, 5}}, Unchanged};

const Table* poTable(Kind kind, const QString& id)
{
    if (id.contains(QLatin1String("ErrorWarning")))
        return &ErrorWarnings;
    if (id == QLatin1String("SimulationDistanceValue"))
        return kind == Kind::Marvo ? &MarvoSimulatedDistance : &SimulatedDistance;
    const bool pin1 = id == QLatin1String("PinFunctionA1");
    const bool pin2 = id == QLatin1String("PinFunctionA2");
    const bool pin3 = id == QLatin1String("PinFunctionA3");
    const bool modes = id == QLatin1String("OperatingMode");
    switch (kind) {
    case Kind::Kelba:
        return pin1 ? &KelbaPin1 : pin2 ? &KelbaPin2 : pin3 ? &KelbaPin3 : modes ? &KelbaModes : nullptr;
    case Kind::Lumma:
        return pin3 ? &LummaPin3 : modes ? &LummaModes : nullptr;
    case Kind::Marvo:
        return pin2 ? &MarvoPin2 : pin3 ? &MarvoPin3 : modes ? &MarvoModes : nullptr;
    }
    return nullptr;
}

bool bTeachInMode(const QString& id)
{
    return id.contains(QLatin1String("TeachInMode"));
}

} // namespace

KelbaGroupValues::Kind KelbaGroupValues::eKind(const QString& pluginName)
{
    if (pluginName == QLatin1String("IoLinkLummafamily"))
        return Kind::Lumma;
    if (pluginName == QLatin1String("IoLinkMarvofamily"))
        return Kind::Marvo;
    return Kind::Kelba;
}

bool KelbaGroupValues::bToWire(Kind kind, const QString& id, int item, qint64* wire)
{
    if (bTeachInMode(id)) {
        *wire = item == 2 ? 3 : item;  // the window mode's number
        return true;
    }
    const Table* table = poTable(kind, id);
    if (!table)
        return false;
    *wire = table->nWriteOther == Unchanged ? item : table->nWriteOther;
    for (const auto& entry : table->oWrite) {
        if (entry.first == item)
            *wire = entry.second;
    }
    return true;
}

bool KelbaGroupValues::bToTree(Kind kind, const QString& id, qint64 wire, int* item)
{
    if (bTeachInMode(id)) {
        *item = wire > 2 ? 2 : int(wire);
        return true;
    }
    const Table* table = poTable(kind, id);
    if (!table)
        return false;
    *item = table->nReadOther == Unchanged ? int(wire) : table->nReadOther;
    for (const auto& entry : table->oRead) {
        if (entry.first == wire)
            *item = entry.second;
    }
    return true;
}

bool KelbaGroupValues::bButtonValue(Kind kind, const QString& id, bool singleChange, qint64* wire)
{
    static const QList<QPair<QString, int>> TeachPoints{
        {"TEACHBUTTON1", 1}, {"TEACHBUTTON2", 1}, {"TEACHBUTTON12", 3}, {"TEACHBUTTON22", 3},
        {"TEACHBUTTON13", 2}, {"TEACHBUTTON23", 2}, {"ANALOGTEACHBUTTON1", 1}, {"ANALOGTEACHBUTTON2", 2}};
    if (kind != Kind::Kelba && id == QLatin1String("RESETBUTTON")) {
        *wire = 0;  // the crash counter, cleared
        return true;
    }
    for (const auto& point : TeachPoints) {
        if (point.first != id || (kind != Kind::Kelba && id.startsWith(QLatin1String("ANALOG"))))
            continue;
        *wire = singleChange ? point.second : 0;
        return true;
    }
    return false;
}

bool KelbaGroupValues::bSimulatedDistance(Kind kind, int item, double maxRange, double* millimetres)
{
    switch (kind) {
    case Kind::Kelba:
        *millimetres = maxRange;
        return true;
    case Kind::Lumma:
        *millimetres = 1200.0;
        return true;
    case Kind::Marvo:
        if (item != 2 && item != 3)
            return false;
        *millimetres = item == 2 ? 1900.0 : 500.0;
        return true;
    }
    return false;
}

bool KelbaGroupValues::bTeachLockWord(int stored, int item, qint64* wire)
{
    if (item != 0 && item != 1)
        return false;
    const int bit = 1 << TeachLockBit;
    *wire = ((stored & ~bit) | (item ? bit : 0)) & 0x0F;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
