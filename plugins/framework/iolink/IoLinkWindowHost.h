#pragma once

#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// What a family's sequences (teach read-backs and the like) do to an IO-Link chart window: its
// live display and query cycle, its value handlers, its requests and pauses. A family's own
// interface adds what only its window has; IoLinkChartWindowHost implements this part over the
// kit's window, a test double records it.
class IoLinkWindowHost
{
public:
    virtual ~IoLinkWindowHost() = default;

    virtual bool bConnected() const = 0;
    virtual bool bLiveData() const = 0;
    // The id of the property the send delay wrote last; empty when there is none.
    virtual QString oCurrentPropertyId() const = 0;

    // The live display: the live-data action and status checking, both on or both off; in
    // either case the query timer is started when a channel exists.
    virtual void vSetLiveDisplay(bool on) = 0;
    virtual void vStopQueryTimer() = 0;
    // The tree's value handlers, switched as a teach runs: off for its read-back, on at its end
    // whatever they were before (the switches are steps of the teach, not a scope of one function).
    virtual void vSetTreeHandling(bool on) = 0;
    // Shows the progress dialog for a transfer of the given length (10 ms steps).
    virtual void vShowProgress(int length) = 0;

    // One frame without busy waiter; its answer is not evaluated.
    virtual void vSendFrame(const std::string& frame) = 0;
    // One parameter into its property; false (the property keeping its value) without answer.
    virtual bool bReadParameter(const QString& id) = 0;
    // A fixed pause between requests (scaled in tests).
    virtual void vPause(int ms) = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
