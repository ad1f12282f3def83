#pragma once

#include <QString>

namespace AmselSensorPlugin {
namespace Core {

// What the register conversation needs to know of a catalogue entry: its port timing (ms) and
// the switches that change requests and the reading of replies.
struct AmselTraits
{
    int nLineDelay = 0;
    int nCharDelay = 0;
    // The character delay of the requests that change the output (DelayAD).
    int nDelayAD = 0;
    // The unit of the response delay registers: 1/cycle ms.
    int nCycle = 1;
    int nGroup = 0;
    int nDefaultValueType = 0;
    QString oName;
    bool bWindowMode = false;        // IsWM
    bool bThreshold = false;
    bool bFilter = false;
    bool bExtendedTeach = false;
    bool bTimeTeach = false;         // timeTeachSensor
    bool bAllowOverlapping = false;
    bool bSpecialTeach = false;      // specialTeachSensor
    // The models whose delay count stands for five times as many milliseconds.
    bool bDelayTimesFive = false;
    // The model whose factory defaults end with its own teach mode ("/I").
    bool bDefaultsEndWithTeach = false;
    // The model with its own teach path (18 factory-default requests, the threshold refresh).
    bool bOwnTeachPath = false;
};

} // namespace Core
} // namespace AmselSensorPlugin
