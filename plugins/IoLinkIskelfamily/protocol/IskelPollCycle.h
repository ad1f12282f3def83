#pragma once

#include "plugins/framework/iolink/IoLinkCountdown.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The status poll of an Iskel window: a cycle of 21 polls. In write mode five values are read
// between the cycle frames (Counter1 at step 20, CounterPeriodCounter at 16, OnePulseStatus at
// 12, SensitivityValue at 8, OutputTimeDelayValue at 4), each fetched two steps later; every
// other step, and every step outside write mode, is the cycle frame. Step 21 is the countdown's
// own poll at 0, after which it starts again from 20.
class IskelPollCycle
{
public:
    enum { Start = 35, AfterValueWrite = 25, AfterReadAll = 22, Restart = 20, ProcessDataHidden = 18 };

    // A value the cycle fetches: the step of its fetch, its entry and the length of its answer.
    struct Fetched
    {
        int nStep;
        const char* pcId;
        int nAnswerBytes;
    };

    // The requests by step; the entries go only in write mode (their condition is true then).
    static const QVector<IoLinkCountdown::Entry<bool>>& oSteps();
    // The value fetched at step; null at the other steps.
    static const Fetched* poFetchedAt(int step);
    // The entries the cycle refreshes (a user who selected one of them keeps the tree's value).
    static bool bPolledValue(const QString& id);
    // The value of a fetch answer: the counters' 8 bytes led by 0x07 (bytes 4-7), the pulse
    // status's 5 (its last byte), the two values' 6 (their last two bytes). False for an answer
    // of another form.
    static bool bDecode(const Fetched& fetched, const QByteArray& answer, qint64* value);
};

} // namespace Core
} // namespace CorvelSensorPlugin
