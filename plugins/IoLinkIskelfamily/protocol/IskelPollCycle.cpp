#include "plugins/IoLinkIskelfamily/protocol/IskelPollCycle.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int CounterLead = 0x07;

const IskelPollCycle::Fetched fetchedValues[] = {
    {18, "Counter1", 8},      {14, "CounterPeriodCounter", 8}, {10, "OnePulseStatus", 5},
    {6, "SensitivityValue", 6}, {2, "OutputTimeDelayValue", 6},
};

} // namespace

const QVector<IoLinkCountdown::Entry<bool>>& IskelPollCycle::oSteps()
{
    using Frame = IoLinkCountdown::Frame;
    static const QVector<IoLinkCountdown::Entry<bool>> steps{
        {true, {20, 0, Frame::Read, 0x0500, 0, 0}}, {true, {18, 0, Frame::Fetch, 0, 0, 0}},
        {true, {16, 0, Frame::Read, 0x0503, 0, 0}}, {true, {14, 0, Frame::Fetch, 0, 0, 0}},
        {true, {12, 0, Frame::Read, 0x0506, 0, 0}}, {true, {10, 0, Frame::Fetch, 0, 0, 0}},
        {true, {8, 0, Frame::Read, 0x0270, 0, 0}},  {true, {6, 0, Frame::Fetch, 0, 0, 0}},
        {true, {4, 0, Frame::Read, 0x0271, 0, 0}},  {true, {2, 0, Frame::Fetch, 0, 0, 0}},
    };
    return steps;
}

const IskelPollCycle::Fetched* IskelPollCycle::poFetchedAt(int step)
{
    for (const Fetched& fetched : fetchedValues) {
        if (fetched.nStep == step)
            return &fetched;
    }
    return nullptr;
}

bool IskelPollCycle::bPolledValue(const QString& id)
{
    for (const Fetched& fetched : fetchedValues) {
        if (id == QLatin1String(fetched.pcId))
            return true;
    }
    return false;
}

bool IskelPollCycle::bDecode(const Fetched& fetched, const QByteArray& answer, qint64* value)
{
    if (answer.size() != fetched.nAnswerBytes)
        return false;
    const auto byte = [&answer](int k) { return qint64(quint8(answer.at(k))); };
    switch (fetched.nAnswerBytes) {
    case 8:
        if (byte(0) != CounterLead)
            return false;
        *value = (byte(4) << 24) | (byte(5) << 16) | (byte(6) << 8) | byte(7);
        return true;
    case 5:
        *value = byte(4);
        return true;
    default:
        *value = (byte(answer.size() - 2) << 8) | byte(answer.size() - 1);
        return true;
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
