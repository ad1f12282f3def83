// What the device session's source files share: a write's result as a step of a bulk run.
#pragma once

#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionBulkRun.h"

namespace CorvelSensorPlugin {
namespace Core {
namespace {

// A write's result as one step of a bulk run: a device (or window) gone ends the run, a write not
// done counts as failed.
inline SessionBulkRun::Step eBulkStep(DeviceSession::Written written)
{
    switch (written) {
    case DeviceSession::Written::Done:
        return SessionBulkRun::Step::Done;
    case DeviceSession::Written::Gone:
    case DeviceSession::Written::Closed:
        return SessionBulkRun::Step::Gone;
    case DeviceSession::Written::Refused:
    case DeviceSession::Written::Unanswered:
        break;
    }
    return SessionBulkRun::Step::Failed;
}

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
