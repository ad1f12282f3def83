#pragma once

#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/recordwindow/RecordLayout.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

// The two timed re-reads of a record sensor's index 1 that keep the tree in step with the device:
// the update after a write or teach (switching point, threshold percentage, last teach result)
// and the periodic refresh of the switching point. Gives their frames, how often the fetch is
// repeated, and what of a fetched answer a family takes over.
class RecordParameterReread
{
public:
    enum class Kind { PropsUpdate, Threshold };

    // What one answer gives; -1: not taken over (the family does not, or the answer lacks it).
    struct Values
    {
        int nSwitchingPoint = -1;
        int nThresholdItem = -1;   // position in the threshold percentage's item list
        int nLastTeachFailed = -1; // 1 failed, 0 successful
    };

    // The frames before the fetch: the update 02 52 25, a poll, the read of index 1 and six polls
    // with 20 ms after each; the refresh the read and two polls with 90 ms before and after each.
    static IoLinkMasterSequences::Sequence oSequence(Kind kind);
    // Further fetches when an answer is too short (at most five) and the pause before each.
    static int nFurtherFetches() { return 5; }
    static int nFetchPauseMs(Kind kind) { return kind == Kind::Threshold ? 150 : 0; }
    // Whether an answer is complete enough to stop fetching (more than 15 bytes).
    static bool bComplete(const QByteArray& answer) { return answer.size() > 15; }

    // What of the fetched answer the family's layout takes over. Only an answer of the record
    // (starting 0x13) counts, and only octets it holds: byte 6 when it is the switching point;
    // the update also the threshold item and the teach result at their bits of byte 4, when the
    // layout has them.
    static Values oDecode(const QByteArray& answer, const RecordLayout& layout, Kind kind);
};

} // namespace Core
} // namespace CorvelSensorPlugin
