#include "CastoRawValue.h"

#include "plugins/framework/iolink/IoLinkErrorOutputs.h"

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

enum class Variants { Both, Full, Reduced };

// One remap of an enumeration: the item and the device's code, on the variants named.
struct Remap
{
    const char* pcId;
    Variants eVariants;
    int nItem;
    qint64 nCode;
};

// Items written with another code. Reads map the codes back (first match); some codes of a
// write are never read back as the same item.
const Remap kWrites[] = {
    {"PinFunctionA1", Variants::Full, 5, 7},    {"PinFunctionA1", Variants::Full, 6, 8},
    {"PinFunctionA2", Variants::Reduced, 0, 1}, {"PinFunctionA2", Variants::Reduced, 1, 2},
    {"PinFunctionA2", Variants::Reduced, 2, 3}, {"PinFunctionA2", Variants::Reduced, 3, 4},
    {"PinFunctionA2", Variants::Reduced, 4, 6}, {"PinFunctionA2", Variants::Full, 5, 7},
    {"PinFunctionA2", Variants::Full, 6, 8},    {"PinFunctionA3", Variants::Reduced, 0, 3},
    {"PinFunctionA3", Variants::Reduced, 1, 4}, {"PinFunctionA3", Variants::Reduced, 2, 4},
    {"PinFunctionA3", Variants::Full, 0, 8},    {"PinFunctionA3", Variants::Full, 1, 4},
    {"PinFunctionA3", Variants::Full, 2, 5},    {"PinFunctionA3", Variants::Full, 3, 8},
};
const Remap kReads[] = {
    {"PinFunctionA1", Variants::Full, 5, 7},    {"PinFunctionA1", Variants::Full, 6, 8},
    {"PinFunctionA2", Variants::Reduced, 0, 1}, {"PinFunctionA2", Variants::Reduced, 1, 2},
    {"PinFunctionA2", Variants::Reduced, 2, 3}, {"PinFunctionA2", Variants::Reduced, 3, 4},
    {"PinFunctionA2", Variants::Reduced, 4, 6}, {"PinFunctionA2", Variants::Full, 5, 7},
    {"PinFunctionA2", Variants::Full, 6, 8},    {"PinFunctionA3", Variants::Both, 0, 3},
    {"PinFunctionA3", Variants::Both, 1, 4},    {"PinFunctionA3", Variants::Both, 2, 5},
    {"PinFunctionA3", Variants::Full, 3, 8},
};

const quint32 kSimulationCodes[] = {0x7FFFFFFFu, 0x80000008u, 0x7FFFFFF8u, 0x7FFFFFFCu};

bool applies(Variants variants, bool reduced)
{
    return variants == Variants::Both || (variants == Variants::Reduced) == reduced;
}

bool containsAny(const QString& id, const char* const* words)
{
    for (; *words; ++words) {
        if (id.contains(QLatin1String(*words)))
            return true;
    }
    return false;
}

} // namespace

qint64 CastoRawValue::nItemToDevice(const QString& id, int item, bool reduced)
{
    if (IoLinkErrorOutputs::bIsErrorOutput(id))
        return IoLinkErrorOutputs::nCode(item);
    if (id == QLatin1String("SimulationDistanceValue"))
        return item >= 0 && item < 4 ? qint64(kSimulationCodes[item]) : item;
    if (id.contains(QLatin1String("LanguageDevice")))
        return 0;
    for (const Remap& remap : kWrites) {
        if (id == QLatin1String(remap.pcId) && applies(remap.eVariants, reduced) && remap.nItem == item)
            return remap.nCode;
    }
    return item;
}

int CastoRawValue::nItemFromDevice(const QString& id, qint64 code, bool reduced)
{
    if (IoLinkErrorOutputs::bIsErrorOutput(id))
        return IoLinkErrorOutputs::nItem(code);
    if (id == QLatin1String("SimulationDistanceValue"))
        return nSimulationItem(quint32(code));
    if (id == QLatin1String("TeachLoked"))
        return nTeachLockItem(code);
    for (const Remap& remap : kReads) {
        if (id == QLatin1String(remap.pcId) && applies(remap.eVariants, reduced) && remap.nCode == code)
            return remap.nItem;
    }
    return int(code);
}

int CastoRawValue::nSimulationItem(quint32 code)
{
    for (int item = 1; item < 4; ++item) {
        if (kSimulationCodes[item] == code)
            return item;
    }
    return 0;
}

qint64 CastoRawValue::nTeachLockWord(qint64 word, bool locked)
{
    return (word & 0xB) | (locked ? 0x4 : 0x0);
}

bool CastoRawValue::bNoLimitSwitch(const QString& id, bool* maximum)
{
    const bool max = id.endsWith(QLatin1String("JumpHeightMaxNoLimit"));
    if (!max && !id.endsWith(QLatin1String("JumpHeightMinNoLimit")))
        return false;
    if (maximum)
        *maximum = max;
    return true;
}

qint64 CastoRawValue::nButtonValue(const QString& id)
{
    static const char* const ones[] = {"TEACHBUTTON1", "TEACHBUTTON2", "ANALOGTEACHBUTTON1", "TEACHREFERENCEBUTTON",
                                       "DesiredBUTTON", "CounterdBUTTON"};
    static const char* const twos[] = {"TEACHBUTTON13", "TEACHBUTTON22", "ANALOGTEACHBUTTON2"};
    static const char* const threes[] = {"TEACHBUTTON14", "TEACHBUTTON23", "ANALOGTEACHBUTTON3"};
    for (const char* name : ones) {
        if (id == QLatin1String(name))
            return 1;
    }
    for (const char* name : twos) {
        if (id == QLatin1String(name))
            return 2;
    }
    for (const char* name : threes) {
        if (id == QLatin1String(name))
            return 3;
    }
    return 0;
}

bool CastoRawValue::bIsTeachButton(const QString& id)
{
    static const char* const words[] = {"TEACHBUTTON", "TEACHREFERENCEBUTTON", "DesiredBUTTON", nullptr};
    return containsAny(id, words);
}

double CastoRawValue::dScale(const QString& id, bool reduced)
{
    if (id.contains(QLatin1String("DetectionRange")) || id.contains(QLatin1String("Delay")))
        return 1.0;
    if (id.contains(QLatin1String("SimulaionAnalogCurrent")))
        return 0.1;
    if (id.contains(QLatin1String("SimulaionAnalog")))
        return 1.0;
    if (reduced && !bMissingOnReduced(id))
        return 1.0;
    return 0.001;
}

bool CastoRawValue::bKeepsFraction(const QString& id, quint64 raw, bool reduced)
{
    constexpr quint64 NotSet = 0xFFFF;
    if (id.contains(QLatin1String("Coupled")) || raw == NotSet)
        return true;
    if (!reduced || id.contains(QLatin1String("Delay")))
        return false;
    return !id.contains(QLatin1String("HysteresisA")) && !id.contains(QLatin1String("ThresholdA"));
}

int CastoRawValue::nReadDecimals(const QString& id, quint64 raw, bool reduced)
{
    constexpr quint64 NotSet = 0xFFFF;
    if (id.contains(QLatin1String("Coupled")) || id.contains(QLatin1String("Delay")))
        return -1;
    if (reduced)
        return id.contains(QLatin1String("HysteresisA")) || id.contains(QLatin1String("ThresholdA")) ? 0 : -1;
    if (raw == NotSet)
        return -1;
    return id.contains(QLatin1String("SimulaionAnalogCurrent")) ? 1 : 3;
}

int CastoRawValue::nExtraPolls(const QString& id)
{
    int polls = 0;
    for (const char* word : {"Tag", "HardwareRevisionReadOnly", "FirmwareRevisionReadOnly"}) {
        if (id.contains(QLatin1String(word)))
            polls += 2;
    }
    if (id == QLatin1String("CounterThreshold"))
        polls += 3;
    return polls;
}

double CastoRawValue::dDesiredValue(double value, double minimum, double maximum)
{
    const double whole = std::trunc(value);
    if (whole > 0.0 && whole < minimum)
        return std::trunc(minimum);
    if (whole != 0.0 && whole > maximum)
        return std::trunc(maximum);
    return whole;
}

bool CastoRawValue::bMissingOnReduced(const QString& id)
{
    static const char* const words[] = {"Jump",       "Counter",    "Cycle",
                                         "Intensity",  "DistanceWindow", "MesurementUnit",
                                         "DetectionRangeFar", "DetectionRangeNear", "ObjectInfo",
                                         "CaptureMode", "Desired",   "Offset",
                                         "DisplayRotate", "DisplayMode", "SimulaionAnalogCurrent",
                                         "SimulaionCounter", nullptr};
    return containsAny(id, words);
}

} // namespace Core
} // namespace CorvelSensorPlugin
