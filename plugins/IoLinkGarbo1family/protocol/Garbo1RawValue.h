#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The Garbo1 sensor's raw values of the tree's choices: the pin functions' crash-detection entry
// (raw 10), the third pin function's input modes, the teach lock bit, the distance simulation
// switch and the error/warning outputs, whose raw values depend on the model group of the
// connected model. Choices not named here are written and read as they are.
class Garbo1RawValue
{
public:
    // Model groups of the error/warning lists: 1 and 2 are fixed model codes, 3 every other.
    static int nModelGroup(const QString& modelCode);
    // Analog models that offer no choice of the analog output's kind.
    static bool bAnalogSubtraction(const QString& modelCode);
    // The error/warning choices a model does not offer, by position (UltrasonicChoices).
    static QList<int> oErrorWarningRemovals(const QString& modelCode);

    static qint64 nItemToDevice(const QString& id, int item, const QString& modelCode);
    static int nItemFromDevice(const QString& id, qint64 raw, const QString& modelCode);

    // The teach-lock word: the low four bits of the word read last with bit 2 the lock choice.
    static qint64 nTeachLockWord(qint64 lastWord, int choice);
    static int nTeachLockChoice(qint64 word) { return int((word >> 2) & 1); }

    // The raw values of the distance simulation: on, and off (no simulated distance).
    enum { SimulationOn = 500, SimulationOff = 65536 };
    // The far end of the detection range written when the range is open to the far side.
    enum { OpenFarEnd = 30000 };
};

} // namespace Core
} // namespace CorvelSensorPlugin
