#include "plugins/amselsensors/protocol/AmselOperations.h"

#include "plugins/amselsensors/protocol/AmselCommand.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace AmselSensorPlugin {
namespace Core {

namespace {

using Operation = AmselOperations::Operation;
using Step = AmselOperations::Step;

enum class Pace { Character, DelayAD, Slow };
// The length factor that stands for the first request's own length.
constexpr int kOwnLength = -1;
// A fixed time-out: neither line delay nor characters counted.
constexpr int kFixed = -2;

// Time-out = (line delay when counted) + base + factor · character delay; the pause between two
// characters is the entry's character delay, its DelayAD or the slow 450 ms of the width read.
struct Timing
{
    Operation eOperation;
    bool bLineDelay;
    int nBaseMs;
    int nFactor;
    Pace ePace;
};

const Timing kTimings[] = {
    {Operation::Identify, true, 2000, 3, Pace::Character},
    {Operation::ReadAll, false, 8000, 2, Pace::Character},
    {Operation::TeachPercentQuery, false, 1000, 3, Pace::Character},
    {Operation::Teach, true, 0, 2, Pace::Character},
    {Operation::ReadWindowWidth, false, 1500, kFixed, Pace::Slow},
    {Operation::WriteWindowWidth, true, 0, kOwnLength, Pace::Character},
    {Operation::WriteOutputType, false, 2000, kFixed, Pace::Character},
    {Operation::WriteOutputMode, true, 2000, 3, Pace::DelayAD},
    {Operation::WriteDelayEnabled, true, 1000, 2, Pace::DelayAD},
    {Operation::WriteDelayMode, true, 0, 3, Pace::Character},
    {Operation::WriteDelayValue, true, 0, 3, Pace::DelayAD},
    {Operation::WriteFilter, true, 0, 2, Pace::DelayAD},
    {Operation::WriteThreshold, true, 0, 3, Pace::DelayAD},
    {Operation::WriteTeachModeWindow, true, 0, 3, Pace::Character},
    {Operation::WriteTeachMode, true, 0, 2, Pace::Character},
    {Operation::WriteTeachPercent, true, 2000, kOwnLength, Pace::Character},
    {Operation::WriteReadjustmentTime, true, 0, 3, Pace::Character},
    {Operation::RestoreOwnTeachPath, true, 1000, 3, Pace::Character},
    {Operation::RestoreDefaults, true, 0, 3, Pace::Character},
    {Operation::RestoreTeachMode, true, 0, 2, Pace::Character},
    {Operation::RefreshThresholds, true, 0, 3, Pace::DelayAD},
};

const Timing& timing(Operation operation)
{
    return *std::find_if(std::begin(kTimings), std::end(kTimings),
                         [operation](const Timing& row) { return row.eOperation == operation; });
}

QByteArray select(int address)
{
    return AmselCommand::oSelect(address);
}

QByteArray letter(char command)
{
    return AmselCommand::oEncode(command);
}

QByteArray bit(bool set, int number)
{
    return AmselCommand::oBit(set, number);
}

// The pattern of a register's selection reply ("/P24:(.*)\.").
QString selected(int address)
{
    return QStringLiteral("/P%1:(.*)\\.").arg(address, 2, 16, QLatin1Char('0')).toUpper();
}

const char kRegisterValue[] = "[0-9A-F]{2,2}\\.";
const char kPercentReply[] = "/%:[0-9]{1,2}\\.";

} // namespace

double AmselOperations::dTimeout(Operation operation, const AmselTraits& traits, int length)
{
    const Timing& row = timing(operation);
    if (row.nFactor == kFixed)
        return double(row.nBaseMs);
    const std::uint32_t factor = std::uint32_t(row.nFactor == kOwnLength ? length : row.nFactor);
    return CorvelSensorPlugin::Core::RegisterRequest::dTimeoutMs(
        row.bLineDelay ? std::uint32_t(traits.nLineDelay) : 0u, std::uint32_t(row.nBaseMs), factor,
        std::uint32_t(traits.nCharDelay));
}

int AmselOperations::nCharacterDelay(Operation operation, const AmselTraits& traits)
{
    switch (timing(operation).ePace) {
    case Pace::DelayAD:
        return traits.nDelayAD;
    case Pace::Slow:
        return 450;
    case Pace::Character:
        break;
    }
    return traits.nCharDelay;
}

AmselOperations::Requests AmselOperations::oRequests(Operation operation, const AmselTraits& traits,
                                                     const std::vector<Step>& steps)
{
    Requests requests;
    if (steps.empty())
        return requests;
    const double timeout = dTimeout(operation, traits, steps.front().oBytes.size());
    const int pace = nCharacterDelay(operation, traits);
    for (const Step& step : steps) {
        requests.emplace_back(step.oBytes, step.oPattern, timeout, pace);
        // A step of a write acts on the register its previous step selected: never after a
        // select that went unanswered (the store would go into the register selected before).
        if (requests.size() > 1 && operation != Operation::Identify)
            requests.back() = requests.back().oAfterAnswer();
    }
    return requests;
}

AmselOperations::Requests AmselOperations::oIdentify(const AmselTraits& traits)
{
    const QString pattern = QStringLiteral("/P3[0-1]:[0-9A-F]{2,2}\\.");
    return oRequests(Operation::Identify, traits, {{select(0x31), pattern}, {select(0x30), pattern}});
}

AmselOperations::Requests AmselOperations::oReadAll(const AmselTraits& traits)
{
    return oRequests(Operation::ReadAll, traits, {{letter('W'), QStringLiteral("/W(.*){1,}\\.")}});
}

AmselOperations::Requests AmselOperations::oTeachPercentQuery(const AmselTraits& traits)
{
    return oRequests(Operation::TeachPercentQuery, traits,
                     {{AmselCommand::oEncode('%', "?"), QString::fromLatin1(kPercentReply)}});
}

AmselOperations::Requests AmselOperations::oTeach(const AmselTraits& traits)
{
    return oRequests(Operation::Teach, traits, {{letter('T'), QStringLiteral("/T(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oReadWindowWidth(const AmselTraits& traits)
{
    return oRequests(Operation::ReadWindowWidth, traits,
                     {{AmselCommand::oEncode('F', "?"), QStringLiteral("(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteWindowWidth(const AmselTraits& traits, int index)
{
    if (index < 0 || index > 9)
        return Requests();
    return oRequests(Operation::WriteWindowWidth, traits,
                     {{AmselCommand::oEncode('F', QByteArray::number(index)), QStringLiteral("/F[0-9]{1,1}:(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteOutputType(const AmselTraits& traits, int value)
{
    return oRequests(Operation::WriteOutputType, traits,
                     {{select(0x23), QStringLiteral("/P23:") + kRegisterValue},
                      {bit(value == 1, 0), QStringLiteral("/[BRS]23:") + kRegisterValue}});
}

AmselOperations::Requests AmselOperations::oWriteOutputMode(const AmselTraits& traits, int mode)
{
    std::vector<Step> steps{
        {select(0x24), traits.bWindowMode ? selected(0x24) : QStringLiteral("/(.*)\\.")}};
    if (mode >= 0 && mode <= 3) {
        // Bit 2 takes bit 0 of the mode, bit 1 takes its bit 1.
        const QString reply = traits.bWindowMode ? QStringLiteral("/B24:(.*)\\.") : QStringLiteral("/[BRS]24:(.*)\\.");
        steps.push_back({bit((mode & 1) != 0, 2), reply});
        steps.push_back({bit((mode & 2) != 0, 1), reply});
    }
    return oRequests(Operation::WriteOutputMode, traits, steps);
}

AmselOperations::Requests AmselOperations::oWriteDelayEnabled(const AmselTraits& traits, int value)
{
    return oRequests(Operation::WriteDelayEnabled, traits,
                     {value != 0 ? Step{letter('A'), QStringLiteral("/A\\.")} : Step{letter('a'), QStringLiteral("/a\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteDelayMode(const AmselTraits& traits, int value)
{
    return oRequests(Operation::WriteDelayMode, traits,
                     {{select(0x24), selected(0x24)}, {bit(value != 0, 6), QStringLiteral("/[BRS]24:(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteDelayValue(const AmselTraits& traits, const QString& codes)
{
    const QStringList pair = codes.split(QLatin1Char(';'));
    bool highOk = false;
    bool lowOk = false;
    const int high = pair.size() == 2 ? pair.at(0).trimmed().toInt(&highOk) : 0;
    const int low = pair.size() == 2 ? pair.at(1).trimmed().toInt(&lowOk) : 0;
    if (!highOk || !lowOk)
        return Requests();
    return oRequests(Operation::WriteDelayValue, traits,
                     {{select(0x24), selected(0x24)},
                      {bit(true, 0), QStringLiteral("/[BS]24:[0-9A-F]{2,2}")},
                      {select(0x28), QStringLiteral("/(.*).")},
                      {AmselCommand::oStoreByte(high), QStringLiteral("/D28:(.*)\\.")},
                      {select(0x29), QStringLiteral("/(.*).")},
                      {AmselCommand::oStoreByte(low), QStringLiteral("/D29:(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteFilter(const AmselTraits& traits, int value)
{
    if (value != 0 && value != 1)
        return Requests();
    const char stage = value == 0 ? '1' : '2';
    return oRequests(Operation::WriteFilter, traits,
                     {{letter(stage), QStringLiteral("/%1(.*)\\.").arg(QLatin1Char(stage))}});
}

int AmselOperations::nLowThreshold(int value, int high, bool allowOverlapping)
{
    if (allowOverlapping)
        return value;
    return std::min(value, (high <= 2 ? 1 : high) - 1);
}

int AmselOperations::nHighThreshold(int value, int low, bool allowOverlapping)
{
    if (allowOverlapping)
        return value;
    return std::max(value, (low <= 2 ? 1 : low) + 1);
}

AmselOperations::Requests AmselOperations::oWriteThresholdLow(const AmselTraits& traits, int value, int high)
{
    const int kept = nLowThreshold(value, high, traits.bAllowOverlapping);
    return oRequests(Operation::WriteThreshold, traits,
                     {{select(0x21), selected(0x21)}, {AmselCommand::oStore(kept), QStringLiteral("/D21:(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteThresholdHigh(const AmselTraits& traits, int value, int low)
{
    const int kept = nHighThreshold(value, low, traits.bAllowOverlapping);
    return oRequests(Operation::WriteThreshold, traits,
                     {{select(0x22), selected(0x22)}, {AmselCommand::oStore(kept), QStringLiteral("/D22:(.*)\\.")}});
}

AmselOperations::Requests AmselOperations::oWriteTeachMode(const AmselTraits& traits, int value)
{
    if (traits.bWindowMode) {
        static const int kStored[] = {0x00, 0x04, 0x40};
        if (value < 0 || value > 2)
            return Requests();
        return oRequests(Operation::WriteTeachModeWindow, traits,
                         {{select(0x25), selected(0x25)},
                          {AmselCommand::oStore(kStored[value]), QStringLiteral("/D25:(.*)\\.")}});
    }
    static const char kLetters[] = {'N', 'I', 'M', 'Y'};
    if (value < 0 || value > 3)
        return Requests();
    const char command = kLetters[value];
    return oRequests(Operation::WriteTeachMode, traits,
                     {{letter(command), QStringLiteral("/%1\\.").arg(QLatin1Char(command))}});
}

AmselOperations::Requests AmselOperations::oWriteTeachPercent(const AmselTraits& traits, int value)
{
    const QString percent = QString::fromLatin1(kPercentReply);
    if (value >= 6 && value <= 99)
        return oRequests(Operation::WriteTeachPercent, traits,
                         {{AmselCommand::oEncode('%', "?"), percent},
                          {AmselCommand::oEncode('%', QByteArray::number(value).rightJustified(2, '0')), percent}});
    if (value == 0)
        return oRequests(Operation::WriteTeachPercent, traits, {{letter('N'), QStringLiteral("/N\\.")}});
    if (value == 2)
        return oRequests(Operation::WriteTeachPercent, traits, {{letter('X'), QStringLiteral("/X\\.")}});
    if (value == 1)
        return oRequests(Operation::WriteTeachPercent, traits,
                         {{AmselCommand::oEncode('%', traits.bSpecialTeach ? "30" : "06"), percent},
                          {letter('I'), QStringLiteral("/I\\.")},
                          {AmselCommand::oEncode('%', "?"), percent}});
    return Requests();
}

AmselOperations::Requests AmselOperations::oWriteReadjustmentTime(const AmselTraits& traits, int value)
{
    // 1, 15 or 60 minutes: "/D1", "/D?", "/Dl".
    static const int kMinutes[] = {0x01, 0x0F, 0x3C};
    if (value < 0 || value > 2)
        return Requests();
    return oRequests(Operation::WriteReadjustmentTime, traits,
                     {{select(0x3F), QStringLiteral("/P3F:") + kRegisterValue},
                      {AmselCommand::oStore(kMinutes[value]), QStringLiteral("/D3F:") + kRegisterValue}});
}

AmselOperations::Requests AmselOperations::oRestoreDefaults(const AmselTraits& traits)
{
    Requests requests;
    if (traits.bOwnTeachPath && traits.bTimeTeach && traits.nGroup == 9) {
        const QString b24 = QStringLiteral("/[BRS]24:(.*)\\.");
        const QString anyP = QStringLiteral("/P2[0-9]{1,1}:(.*)\\.");
        const QString anyD = QStringLiteral("/[DBRS]2[0-9]{1,1}:(.*)\\.");
        requests = oRequests(Operation::RestoreOwnTeachPath, traits,
                             {{select(0x3F), QStringLiteral("/P3F:") + kRegisterValue},
                              {AmselCommand::oStore(0x0F), QStringLiteral("/D3F:") + kRegisterValue},
                              {select(0x24), selected(0x24)},
                              {bit(false, 6), b24},
                              {select(0x24), selected(0x24)},
                              {bit(false, 2), b24},
                              {bit(false, 1), b24},
                              {select(0x23), QStringLiteral("/P2[34]:(.*)\\.")},
                              {bit(true, 0), QStringLiteral("/[BRS]23:") + kRegisterValue},
                              {select(0x28), anyP},
                              {AmselCommand::oStore(0), anyD},
                              {select(0x29), anyP},
                              {AmselCommand::oStore(0), anyD},
                              {select(0x21), anyP},
                              {AmselCommand::oStore(6), anyD},
                              {select(0x22), anyP},
                              {AmselCommand::oStore(8), anyD},
                              {letter('a'), QStringLiteral("/a\\.")}});
    } else {
        const bool set = traits.nDefaultValueType != 0;
        requests = oRequests(Operation::RestoreDefaults, traits,
                             {{select(0x24), selected(0x24)},
                              {bit(false, 2), QStringLiteral("/[BRS]24:(.*)\\.")},
                              {select(0x2F), selected(0x2F)},
                              {AmselCommand::oStore(0), QStringLiteral("/D2F:(.*)\\.")},
                              {select(0x23), QStringLiteral("/P2[34]:(.*)\\.")},
                              {bit(set, 0), set ? QStringLiteral("/[BRS]23:") + kRegisterValue
                                                : QStringLiteral("/[BRS]2[0-9]{1,1}:(.*)\\.")}});
    }
    if (traits.bDefaultsEndWithTeach) {
        const Requests teach = oRequests(Operation::RestoreTeachMode, traits, {{letter('I'), QStringLiteral("/I\\.")}});
        requests.insert(requests.end(), teach.begin(), teach.end());
    }
    return requests;
}

AmselOperations::Requests AmselOperations::oRefreshThresholds(const AmselTraits& traits)
{
    return oRequests(Operation::RefreshThresholds, traits,
                     {{select(0x21), selected(0x21)}, {select(0x22), selected(0x22)}});
}

} // namespace Core
} // namespace AmselSensorPlugin
