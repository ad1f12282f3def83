#include "plugins/framework/iolink/IoLinkBulkReport.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkBulkReport::IoLinkBulkReport(Reactions reactions)
    : m_oReactions(std::move(reactions))
{
}

bool IoLinkBulkReport::bTake(IoLinkBulkRun::Kind kind, const IoLinkBulkRun::Outcome& outcome) const
{
    switch (outcome.eEnd) {
    case IoLinkBulkRun::End::Lost:
        if (m_oReactions.fLost)
            m_oReactions.fLost(IoLinkBulkRun::oLostText(kind, outcome));
        break;
    case IoLinkBulkRun::End::Cancelled:
        if (m_oReactions.fCancelled && IoLinkBulkRun::bTellsCancel(kind, outcome))
            m_oReactions.fCancelled(IoLinkBulkRun::oCancelledText(kind, outcome));
        break;
    case IoLinkBulkRun::End::Completed:
    case IoLinkBulkRun::End::Aborted:
        break;
    }
    return outcome.bCompleted();
}

} // namespace Core
} // namespace CorvelSensorPlugin
