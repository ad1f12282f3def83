#pragma once

#include "plugins/amselsensors/protocol/AmselTraits.h"
#include "plugins/framework/register/RegisterRequest.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace AmselSensorPlugin {
namespace Core {

// The register sensor's operations as request lists: each operation's requests with their answer
// patterns, and one timing row per operation (its time-out and character delay). A list is one
// frame; every request of a frame takes its operation's timing.
class AmselOperations
{
public:
    using Request = CorvelSensorPlugin::Core::RegisterRequest;
    using Requests = std::vector<Request>;

    enum class Operation {
        Identify,
        ReadAll,
        TeachPercentQuery,
        Teach,
        ReadWindowWidth,
        WriteWindowWidth,
        WriteOutputType,
        WriteOutputMode,
        WriteDelayEnabled,
        WriteDelayMode,
        WriteDelayValue,
        WriteFilter,
        WriteThreshold,
        WriteTeachModeWindow,
        WriteTeachMode,
        WriteTeachPercent,
        WriteReadjustmentTime,
        RestoreOwnTeachPath,
        RestoreDefaults,
        RestoreTeachMode,
        RefreshThresholds
    };

    // One step of an operation: the request bytes and the pattern of its answer.
    struct Step
    {
        QByteArray oBytes;
        QString oPattern;
    };

    // The requests of operation with the timing of its row (n: the first step's length).
    static Requests oRequests(Operation operation, const AmselTraits& traits, const std::vector<Step>& steps);
    static double dTimeout(Operation operation, const AmselTraits& traits, int length);
    static int nCharacterDelay(Operation operation, const AmselTraits& traits);

    static Requests oIdentify(const AmselTraits& traits);
    static Requests oReadAll(const AmselTraits& traits);
    static Requests oTeachPercentQuery(const AmselTraits& traits);
    static Requests oTeach(const AmselTraits& traits);
    static Requests oReadWindowWidth(const AmselTraits& traits);
    static Requests oWriteWindowWidth(const AmselTraits& traits, int index);
    static Requests oWriteOutputType(const AmselTraits& traits, int value);
    static Requests oWriteOutputMode(const AmselTraits& traits, int mode);
    static Requests oWriteDelayEnabled(const AmselTraits& traits, int value);
    static Requests oWriteDelayMode(const AmselTraits& traits, int value);
    // codes: the delay's code pair "h;l" (two decimal numbers); empty when it is no pair.
    static Requests oWriteDelayValue(const AmselTraits& traits, const QString& codes);
    static Requests oWriteFilter(const AmselTraits& traits, int value);
    // value: the wanted threshold; other: the other threshold now (kept apart unless the entry
    // allows overlapping).
    static Requests oWriteThresholdLow(const AmselTraits& traits, int value, int high);
    static Requests oWriteThresholdHigh(const AmselTraits& traits, int value, int low);
    static Requests oWriteTeachMode(const AmselTraits& traits, int value);
    static Requests oWriteTeachPercent(const AmselTraits& traits, int value);
    static Requests oWriteReadjustmentTime(const AmselTraits& traits, int value);
    static Requests oRestoreDefaults(const AmselTraits& traits);
    static Requests oRefreshThresholds(const AmselTraits& traits);

    // The thresholds kept one apart: a low one at most high − 1, a high one at least low + 1
    // (another threshold of 2 or less counts as 1).
    static int nLowThreshold(int value, int high, bool allowOverlapping);
    static int nHighThreshold(int value, int low, bool allowOverlapping);
};

} // namespace Core
} // namespace AmselSensorPlugin
