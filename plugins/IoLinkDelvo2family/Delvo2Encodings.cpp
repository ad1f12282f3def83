#include "Delvo2Encodings.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Device values of the items 7 to 16.
const int AnalogValues[] = {8, 17, 18, 19, 20, 21, 22, 28, 29, 31};
const int OtherValues[] = {8, 17, 18, 19, 20, 22, 28, 29, 31, 0};
enum { FirstMapped = 7, Items = 17 };
// Pin 3's items are the pin functions 3 (input), 4 (teach input) and 5 (off) of the outputs.
enum { PinThreeOffset = 3 };
// The distance-jump item of a teach-in mode travels as 5.
enum { JumpItem = 3, JumpValue = 5 };

} // namespace

bool Delvo2Encodings::bEncoded(const QString& id)
{
    return id == QLatin1String("PinFunctionA3") || id == QLatin1String("TeachInMode1")
           || id == QLatin1String("TeachInMode2") || id == QLatin1String("SSC1JumpDirection")
           || id == QLatin1String("SSC2JumpDirection") || id.startsWith(QLatin1String("ErrorWarning"))
           || id == QLatin1String("LanguageDevice") || id == QLatin1String("SimulationDistanceValue")
           || id == QLatin1String("TeachLoked");
}

int Delvo2Encodings::nToDevice(const QString& id, int index, bool analogModel, int lastTeachLock)
{
    if (id == QLatin1String("PinFunctionA3"))
        return index >= 0 && index <= 2 ? index + PinThreeOffset : index;
    if (id == QLatin1String("TeachInMode1") || id == QLatin1String("TeachInMode2"))
        return index == JumpItem ? JumpValue : index;
    if (id == QLatin1String("SSC1JumpDirection") || id == QLatin1String("SSC2JumpDirection"))
        return index + 1;
    if (id.startsWith(QLatin1String("ErrorWarning")))
        return nErrorWarningToDevice(index, analogModel);
    if (id == QLatin1String("LanguageDevice"))
        return nLanguageToDevice(index);
    if (id == QLatin1String("SimulationDistanceValue"))
        return nSimulationToDevice(index);
    if (id == QLatin1String("TeachLoked"))
        return nTeachLockToDevice(index, lastTeachLock);
    return index;
}

int Delvo2Encodings::nFromDevice(const QString& id, int value, bool analogModel)
{
    if (id == QLatin1String("PinFunctionA3"))
        return value >= PinThreeOffset && value <= PinThreeOffset + 2 ? value - PinThreeOffset : value;
    if (id == QLatin1String("TeachInMode1") || id == QLatin1String("TeachInMode2"))
        return value == JumpValue ? JumpItem : value;
    if (id == QLatin1String("SSC1JumpDirection") || id == QLatin1String("SSC2JumpDirection"))
        return value - 1;
    if (id.startsWith(QLatin1String("ErrorWarning")))
        return nErrorWarningFromDevice(value, analogModel);
    if (id == QLatin1String("LanguageDevice"))
        return nLanguageFromDevice(value);
    if (id == QLatin1String("SimulationDistanceValue"))
        return nSimulationFromDevice(value);
    if (id == QLatin1String("TeachLoked"))
        return nTeachLockFromDevice(value);
    return value;
}

bool Delvo2Encodings::bAnalogModel(const QString& modelCode)
{
    return modelCode == QLatin1String("617") || modelCode == QLatin1String("618");
}

int Delvo2Encodings::nErrorWarningToDevice(int index, bool analogModel)
{
    if (index >= 0 && index < FirstMapped)
        return index;
    if (index < 0 || index >= Items)
        return 0;
    return (analogModel ? AnalogValues : OtherValues)[index - FirstMapped];
}

int Delvo2Encodings::nErrorWarningFromDevice(int value, bool analogModel)
{
    if (value >= 0 && value < FirstMapped + 1)
        return value;
    const int* values = analogModel ? AnalogValues : OtherValues;
    const int count = analogModel ? 10 : 9;
    for (int i = 0; i < count; ++i) {
        if (values[i] == value)
            return FirstMapped + i;
    }
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin
