#pragma once

#include "plugins/framework/session/SessionBulkRun.h"

#include <QString>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How a family window ends a bulk sequence (read all, write all, a settings file): a lost sensor
// is told what was not done and the window goes offline; a cancelled sequence is told what was not
// done (what was written stays written). A completed or aborted one says nothing.
class SessionBulkReport
{
public:
    struct Reactions
    {
        // Tells text and takes the window offline.
        std::function<void(const QString&)> fLost;
        // Tells text.
        std::function<void(const QString&)> fCancelled;
    };

    explicit SessionBulkReport(Reactions reactions);

    // Reacts to the end of a sequence of kind; true when it completed.
    bool bTake(SessionBulkRun::Kind kind, const SessionBulkRun::Outcome& outcome) const;

private:
    Reactions m_oReactions;
};

} // namespace Core
} // namespace CorvelSensorPlugin
