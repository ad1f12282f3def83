#include "plugins/framework/session/SessionBulkReport.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

SessionBulkReport::SessionBulkReport(Reactions reactions)
    : m_oReactions(std::move(reactions))
{
}

bool SessionBulkReport::bTake(SessionBulkRun::Kind kind, const SessionBulkRun::Outcome& outcome) const
{
    switch (outcome.eEnd) {
    case SessionBulkRun::End::Lost:
        if (m_oReactions.fLost)
            m_oReactions.fLost(SessionBulkRun::oLostText(kind, outcome));
        break;
    case SessionBulkRun::End::Cancelled:
        if (m_oReactions.fCancelled && SessionBulkRun::bTellsCancel(kind, outcome))
            m_oReactions.fCancelled(SessionBulkRun::oCancelledText(kind, outcome));
        break;
    case SessionBulkRun::End::Completed:
    case SessionBulkRun::End::Aborted:
        break;
    }
    return outcome.bCompleted();
}

} // namespace Core
} // namespace CorvelSensorPlugin
