#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Enumeration entries whose device code is not their item: the second output's pin function
// (code 3 is not used), the simulation entries (item 2, normal operation, is 0xFF) and the
// simulated distance (off is "no value", 0xFF or 0xFFFF; item 1 is the last measured signal).
class Adrel2ItemCodes
{
public:
    // Whether id's items have codes of their own.
    static bool bCoded(const QString& id);
    // The code the device stores for item; valueBytes: the entry's value bytes.
    static qint64 nToDevice(const QString& id, int item, int lastSignal, int valueBytes);
    // The item of a code read from the device; -1 when no item has it.
    static int nToItem(const QString& id, qint64 code, int items);
};

} // namespace Core
} // namespace CorvelSensorPlugin
