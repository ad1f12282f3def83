#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// How some Delvo2 enumerations travel between the tree (item index) and the device (value):
// the error/warning selections (the event's bit number in the status words; the list differs
// for the models with an analog output), the device language, the simulated distance and the
// teach lock, which keeps the other bits of the word last read; the pin function of pin 3, the
// jump mode of the teach-in modes and the jump directions.
class Delvo2Encodings
{
public:
    // Whether an enumeration of id travels with an encoding of its own.
    static bool bEncoded(const QString& id);
    // The device value of the item index of enumeration id; lastTeachLock: the teach-lock word
    // last read. Ids without an encoding keep the index.
    static int nToDevice(const QString& id, int index, bool analogModel, int lastTeachLock = 0);
    // The item index of a device value of enumeration id.
    static int nFromDevice(const QString& id, int value, bool analogModel);

    // "ErrorWarning1" to "ErrorWarning4"; analogModel: models "617" and "618".
    static int nErrorWarningToDevice(int index, bool analogModel);
    static int nErrorWarningFromDevice(int value, bool analogModel);
    static bool bAnalogModel(const QString& modelCode);

    static int nLanguageToDevice(int index) { return index == 2 ? 5 : index; }
    static int nLanguageFromDevice(int value) { return value == 5 ? 2 : value; }

    enum { SimulationOff = 65536, SimulationDistance = 500 };
    static int nSimulationToDevice(int index) { return index == 0 ? SimulationOff : SimulationDistance; }
    static int nSimulationFromDevice(int value) { return value == SimulationOff ? 0 : 1; }

    // The last word read, modulo 16, with bit 2 set for any index but 0.
    static int nTeachLockToDevice(int index, int lastWord) { return ((lastWord % 16) & ~4) | (index != 0 ? 4 : 0); }
    static int nTeachLockFromDevice(int word) { return (word >> 2) & 1; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
