#include "plugins/IoLinkGarbo1family/protocol/Garbo1RawValue.h"
#include "plugins/framework/ultrasonic/UltrasonicChoices.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The maker's model list: the two models of each fixed group, and the analog models without a
// choice of output kind.
const char* const Group1[] = {"35A", "35B"};
const char* const Group2[] = {"600", "60A"};
const char* const AnalogSubtraction[] = {"35B", "60A"};

template <size_t N>
bool listed(const char* const (&codes)[N], const QString& code)
{
    for (const char* listedCode : codes) {
        if (code == QLatin1String(listedCode))
            return true;
    }
    return false;
}

// Error/warning choices 7 to 15 on the wire, per model group; choices 0 to 6 are their own raw
// values, later ones write 0.
const qint64 WarningRaw[3][9] = {
    {8, 17, 18, 19, 20, 21, 28, 29, 31},
    {8, 17, 18, 19, 20, 28, 29, 30, 31},
    {8, 17, 18, 19, 20, 28, 29, 31, 0},
};
constexpr int FirstMappedWarning = 7;
constexpr int LastMappedWarning = 15;

// Raw values of the third pin function's choices.
const qint64 PinFunction3Raw[] = {3, 4, 5, 10};
constexpr qint64 CrashDetectionRaw = 10;

bool isWarning(const QString& id)
{
    return id.startsWith(QLatin1String("ErrorWarning"));
}

} // namespace

int Garbo1RawValue::nModelGroup(const QString& modelCode)
{
    if (listed(Group1, modelCode))
        return 1;
    return listed(Group2, modelCode) ? 2 : 3;
}

bool Garbo1RawValue::bAnalogSubtraction(const QString& modelCode)
{
    return listed(AnalogSubtraction, modelCode);
}

QList<int> Garbo1RawValue::oErrorWarningRemovals(const QString& modelCode)
{
    return UltrasonicChoices::oErrorWarningRemovals(nModelGroup(modelCode));
}

qint64 Garbo1RawValue::nItemToDevice(const QString& id, int item, const QString& modelCode)
{
    if (id == QLatin1String("PinFunctionA1"))
        return item == 6 ? CrashDetectionRaw : item;
    if (id == QLatin1String("PinFunctionA2"))
        return item == 7 ? CrashDetectionRaw : item;
    if (id == QLatin1String("PinFunctionA3"))
        return item >= 0 && item < 4 ? PinFunction3Raw[item] : item;
    if (id == QLatin1String("SimulationDistanceValue"))
        return item != 0 ? SimulationOn : SimulationOff;
    if (isWarning(id)) {
        if (item < FirstMappedWarning)
            return item;
        if (item > LastMappedWarning)
            return 0;
        return WarningRaw[nModelGroup(modelCode) - 1][item - FirstMappedWarning];
    }
    return item;
}

int Garbo1RawValue::nItemFromDevice(const QString& id, qint64 raw, const QString& modelCode)
{
    if (id == QLatin1String("PinFunctionA1"))
        return raw == CrashDetectionRaw ? 6 : int(raw);
    if (id == QLatin1String("PinFunctionA2"))
        return raw == CrashDetectionRaw ? 7 : int(raw);
    if (id == QLatin1String("PinFunctionA3")) {
        for (int item = 0; item < 4; ++item) {
            if (PinFunction3Raw[item] == raw)
                return item;
        }
        return int(raw);
    }
    if (id == QLatin1String("SimulationDistanceValue"))
        return raw == SimulationOn ? 1 : 0;  // the off value, or anything else: no simulation
    if (isWarning(id)) {
        if (raw < FirstMappedWarning)
            return int(raw);
        const int group = nModelGroup(modelCode);
        // Group 3 shows its two highest raw values as one choice.
        if (group == 3 && raw == 30)
            return 14;
        for (int item = FirstMappedWarning; item <= LastMappedWarning; ++item) {
            if (WarningRaw[group - 1][item - FirstMappedWarning] == raw)
                return item;
        }
        return int(raw);
    }
    return int(raw);
}

qint64 Garbo1RawValue::nTeachLockWord(qint64 lastWord, int choice)
{
    return (lastWord & 0x0B) | (choice != 0 ? 0x04 : 0x00);
}

} // namespace Core
} // namespace CorvelSensorPlugin
