#pragma once

#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

// The countdown of a family's process-data query: most cycles send the poll; a selector counts
// down from its start value and, at the values of the family's schedule table, the request of
// that step goes instead (a parameter read, the fetch of its answer, a one-byte write). At 0
// the poll goes and the selector restarts from the value the family names. A write, a drag or a
// teach sets the selector back to the start (the countdown restarts).
class IoLinkCountdown
{
public:
    enum class Frame { Read, Fetch, Write };

    // One entry of a family's schedule table.
    struct Step
    {
        int nSelector;
        int nWaitBeforeMs;  // a prescribed pause before sending
        Frame eFrame;
        int nIndex;
        int nSubIndex;
        int nValue;  // of a one-byte write
    };

    // A step of a table whose steps go only while a condition of the family holds (eNeeds names
    // it, in the family's own terms).
    template <typename Need>
    struct Entry
    {
        Need eNeeds;
        Step oStep;
    };

    explicit IoLinkCountdown(int start)
        : m_nSelector(start)
    {
    }

    int nSelector() const { return m_nSelector; }
    void vSetSelector(int value) { m_nSelector = value; }

    // The next request: at a selector below 1 the poll (the selector then restarts from
    // restart); otherwise the request of step (null: the poll) with the channel's pause after
    // sending, and the selector counts down.
    IoLinkQueryCycle::Request oNext(const Step* step, int restart);
    // The next request by a family's table of entries: the step at the current selector goes
    // when bOn(its eNeeds) holds, the poll otherwise (and where the table has no step).
    template <typename Table, typename On>
    IoLinkQueryCycle::Request oNextOf(const Table& table, On bOn, int restart)
    {
        for (const auto& entry : table) {
            if (entry.oStep.nSelector == m_nSelector)
                return oNext(bOn(entry.eNeeds) ? &entry.oStep : nullptr, restart);
        }
        return oNext(nullptr, restart);
    }
    // The answer has the form of a master's answer to the request built last (its command,
    // check octet and length, with the family's fetch lead).
    bool bAnswerFits(const QByteArray& answer, int leadBase) const;

private:
    int m_nSelector;
    int m_nCommand = 0;  // the master command of the request built last
};

} // namespace Core
} // namespace CorvelSensorPlugin
