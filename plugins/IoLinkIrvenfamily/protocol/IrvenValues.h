#pragma once

#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The Irven sensor's wire values where they differ from what the tree shows: the choices whose
// device numbers are not their item numbers (teach-in modes, error/warning sources, pin
// functions, operating modes, simulations), the values the teach buttons write, the keylock bit
// of the sensor-parameterization word and the signed temperature byte.
class IrvenValues
{
public:
    enum { KeylockBit = 2, SignedLimit = 60 };
    // A decimal the sensor answers with this number has no reading yet.
    static constexpr qint64 NoReading = 0x10000;

    // The device number of choice `item` of id; false for an id without a table (the item is
    // then written as it is).
    static bool bToWire(const QString& id, int item, qint64* wire);
    // The choice the device number of id stands for; false for an id without a table.
    static bool bToTree(const QString& id, qint64 wire, int* item);
    // The value a teach button writes; 0 for a button that writes nothing of its own (device
    // buttons) or any other id.
    static int nButtonValue(const QString& id);
    // The sensor-parameterization word with its keylock bit set to on (the low four bits kept).
    static int nParameterizationWord(int stored, bool on);
    static bool bKeylock(int word) { return (word >> KeylockBit) & 1; }
    // A temperature byte as the sensor sends it: above 60 it counts down from 256.
    static int nSigned(qint64 wire) { return wire > SignedLimit ? int(wire) - 256 : int(wire); }
};

} // namespace Core
} // namespace CorvelSensorPlugin
