#pragma once

#include "morlix/CommunicationInterface.h"

#include <QObject>
#include <functional>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

// One request of a view's poll cycle handed to a connection's channel without waiting: the frame
// is appended, and its answer is handed back on this object's thread once the channel reports the
// frame finished (emitFinished with its identifier). One request at a time. A request let go
// before its report (the window closing, the cycle moving on) is never handed back; its frame
// lives on until the channel is done with it.
class SessionFrameRequest : public QObject
{
    Q_OBJECT
public:
    using Frame = Morlix::CommunicationInterface::DataFrame;

    explicit SessionFrameRequest(QObject* parent = nullptr);
    // A request still in the channel's queue is let go (see vRelease()).
    ~SessionFrameRequest() override;

    // Hands frame to channel; done runs with the worked frame once the channel reported it.
    // False when one is in flight already, or the channel did not take it (done never runs then).
    bool bSend(Morlix::CommunicationInterface* channel, std::unique_ptr<Frame> frame,
               std::function<void(const Frame& frame)> done);
    bool bInFlight() const { return m_nIdentifier != 0; }
    // The request in flight let go: its answer is not handed back.
    void vRelease();

private:
    struct InFlight;

    void vFinished(unsigned int identifier);

    unsigned int m_nIdentifier = 0;
    // The request in flight, shared with its listener in the channel's thread.
    std::shared_ptr<InFlight> m_poInFlight;
    std::function<void(const Frame&)> m_fDone;
};

} // namespace Core
} // namespace CorvelSensorPlugin
