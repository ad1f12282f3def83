#pragma once

#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The device numbers of the Kelba, Lumma and Marvo sensors where they differ from what the tree
// shows: the choices whose stored number is not their position (pin functions, operating modes,
// teach-in modes, error/warning sources, distance simulations), the numbers the teach buttons
// write and Lumma's teach-lock word. Every write table has its read table, so that a value read
// and written back stays the value the sensor held.
class KelbaGroupValues
{
public:
    enum class Kind { Kelba, Lumma, Marvo };
    enum { TeachLockBit = 2 };

    // The kind of a plug-in name ("IoLinkLummafamily", ...); Kelba for any other.
    static Kind eKind(const QString& pluginName);

    // The device number of choice `item` of id; false for an id without a table (the item is
    // written as it is).
    static bool bToWire(Kind kind, const QString& id, int item, qint64* wire);
    // The choice the device number of id stands for; false for an id without a table.
    static bool bToTree(Kind kind, const QString& id, qint64 wire, int* item);
    // Whether id is a button that writes a number of its own (teach points, Lumma's and Marvo's
    // crash-counter reset), and the number: a teach point outside a single change writes 0.
    static bool bButtonValue(Kind kind, const QString& id, bool singleChange, qint64* wire);

    // The simulated distance in millimetres that a distance simulation written as `item` shows:
    // Kelba the model's range end (maxRange), Lumma 1200, Marvo 1900 for choice 2 and 500 for
    // choice 3; false where the simulated distance stays as it is.
    static bool bSimulatedDistance(Kind kind, int item, double maxRange, double* millimetres);

    // Lumma's teach lock: the word last read with bit 2 set to the choice, no bit above the
    // low four. Only the choices 0 and 1 fit; false for any other.
    static bool bTeachLockWord(int stored, int item, qint64* wire);
    static int nTeachLockItem(qint64 word) { return int((word >> TeachLockBit) & 1); }
    static bool bTeachLock(Kind kind, const QString& id)
    {
        return kind == Kind::Lumma && id == QLatin1String("TeachLoked");
    }
};

} // namespace Core
} // namespace CorvelSensorPlugin
