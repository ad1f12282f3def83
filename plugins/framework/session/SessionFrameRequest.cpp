#include "plugins/framework/session/SessionFrameRequest.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A request in flight, shared by its owner (its thread) and its one listener to the channel's
// report (the channel's thread, connected before the frame is handed over, so it hears every
// report). The frame is written into by the channel until its report: whichever comes second,
// the report or the owner letting go, frees it, and both decide under one lock. The listener is
// the request's only connection: on the report it lets go of the channel and tells the owner in
// the owner's own thread, while the owner still waits for it.
struct SessionFrameRequest::InFlight
{
    std::mutex oMutex;
    std::unique_ptr<Frame> poFrame;
    unsigned int nIdentifier = 0;              // 0 until the channel has handed it out
    std::vector<unsigned int> oReportedEarly;  // reports heard before that
    bool bReported = false;
    // The owner waiting for the report; null once it has let go.
    SessionFrameRequest* poOwner = nullptr;
    QMetaObject::Connection oListener;

    // The listener: the channel reports a frame finished.
    void vReported(unsigned int done)
    {
        std::unique_ptr<Frame> freed;
        std::lock_guard<std::mutex> lock(oMutex);
        if (bReported)
            return;
        if (nIdentifier == 0) {
            // Reported before appendDataFrame returned: which frame is ours is not known yet.
            oReportedEarly.push_back(done);
            return;
        }
        if (done != nIdentifier)
            return;
        vEnd();
        if (!poOwner)
            freed = std::move(poFrame);
    }

    // The channel handed out the frame's identifier.
    void vIdentified(unsigned int identifier)
    {
        std::lock_guard<std::mutex> lock(oMutex);
        nIdentifier = identifier;
        const bool reported = std::find(oReportedEarly.begin(), oReportedEarly.end(), identifier) != oReportedEarly.end();
        oReportedEarly.clear();
        if (reported)
            vEnd();
    }

    // Called with the lock held: the channel is done with the frame. Nobody listens any more
    // once the owner hears of it, and the owner, still there (it lets go under the same lock,
    // and an owner that goes takes the calls posted to it along), hears of it in its own thread.
    void vEnd()
    {
        bReported = true;
        QObject::disconnect(oListener);
        if (SessionFrameRequest* owner = poOwner) {
            const unsigned int done = nIdentifier;
            QMetaObject::invokeMethod(owner, [owner, done]() { owner->vFinished(done); }, Qt::QueuedConnection);
        }
    }

    // The owner lets go: the frame, when the channel is done with it, else nothing (the listener
    // frees it when the report comes).
    std::unique_ptr<Frame> poRelease()
    {
        std::lock_guard<std::mutex> lock(oMutex);
        poOwner = nullptr;
        std::unique_ptr<Frame> frame;
        if (bReported)
            frame = std::move(poFrame);
        return frame;
    }
};

SessionFrameRequest::SessionFrameRequest(QObject* parent)
    : QObject(parent)
{
}

SessionFrameRequest::~SessionFrameRequest()
{
    vRelease();
}

void SessionFrameRequest::vRelease()
{
    // A request still in the channel's queue is written into by the channel: its frame lives on
    // with its listener until the channel reports it. A report already made (perhaps waiting,
    // unheard, in this thread's event queue) frees it at once.
    const std::shared_ptr<InFlight> inFlight = std::move(m_poInFlight);
    m_nIdentifier = 0;
    m_fDone = nullptr;
    if (inFlight)
        inFlight->poRelease();
}

bool SessionFrameRequest::bSend(Morlix::CommunicationInterface* channel, std::unique_ptr<Frame> frame,
                                std::function<void(const Frame&)> done)
{
    if (!channel || !frame || m_nIdentifier != 0)
        return false;
    auto inFlight = std::make_shared<InFlight>();
    inFlight->poFrame = std::move(frame);
    // The listener is connected before the frame is handed over (a fast answer is never
    // missed); this object hears of the report in its own thread (queued even from a channel
    // that reports before appendDataFrame returns).
    inFlight->poOwner = this;
    inFlight->oListener = connect(
        channel, &Morlix::CommunicationInterface::emitFinished, channel,
        [inFlight](unsigned int reported) { inFlight->vReported(reported); }, Qt::DirectConnection);
    const int id = channel->appendDataFrame(inFlight->poFrame.get());
    if (id <= 0) {
        // Not taken: the channel never writes into it.
        disconnect(inFlight->oListener);
        return false;
    }
    m_poInFlight = inFlight;
    m_nIdentifier = unsigned(id);
    m_fDone = std::move(done);
    inFlight->vIdentified(unsigned(id));
    return true;
}

void SessionFrameRequest::vFinished(unsigned int identifier)
{
    if (identifier != m_nIdentifier || !m_poInFlight)
        return;
    const std::shared_ptr<InFlight> inFlight = std::move(m_poInFlight);
    const std::function<void(const Frame&)> done = std::move(m_fDone);
    m_fDone = nullptr;
    m_nIdentifier = 0;
    // The channel reported the frame: it is done with it. What done does may take this object
    // along (its window going offline): nothing of it is touched after.
    const std::unique_ptr<Frame> worked = inFlight->poRelease();
    if (worked && done)
        done(*worked);
}

} // namespace Core
} // namespace CorvelSensorPlugin
