#pragma once

#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The live data's query cycle as an IO-Link family sees it. A family overrides here:
//  - oNextRequest, bAnswerFits, vTakeAnswer (it must): what the next process-data query asks,
//    whether an answer has the form of the request built last, and what the answer shows; the
//    cycle calls them each time the session's poll timer lets a query go out;
//  - vRestartQueryCountdown: after a confirmed write, a chart drag and the factory-settings
//    action, for a family whose cycle counts its queries down (default: nothing);
//  - vRestartQueryCountdownAfterTag: after a tag write (default: vRestartQueryCountdown());
//  - oQueryLostText: what the user is told when the queries went unanswered and the session takes
//    the window offline (the kit's window gives the default text).
// Whether a query may go out and whether its answer is shown (bMayQuery, bShowsAnswers) the kit's
// window answers from its status checking, connect phase and live data.
class IoLinkQueryCycleHooks : public IoLinkQueryCycle::Host
{
public:
    ~IoLinkQueryCycleHooks() override;

    // A write, a drag or a tag edit restarts the query countdown of the family's cycle.
    virtual void vRestartQueryCountdown();
    // A tag write's own countdown start; by default that of any other write.
    virtual void vRestartQueryCountdownAfterTag();
    // What the user is told when the queries went unanswered.
    virtual QString oQueryLostText() const = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
