#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/platform/Pause.h"

#include <QPointer>

#include <algorithm>
#include <mutex>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// A request in flight, shared by the cycle (GUI thread) and its one listener to the channel's
// report (the channel's thread, connected before the frame is handed over, so it hears every
// report). The frame is written into by the channel until its report: whichever comes second,
// the report or the cycle letting go, frees it, and both decide under one lock. The listener is
// the request's only connection: on the report it lets go of the channel and tells the cycle in
// the cycle's own thread, while the cycle still waits for it.
struct IoLinkQueryCycle::InFlight
{
    typedef Morlix::CommunicationInterface::DataFrame DataFrame;

    std::mutex oMutex;
    std::unique_ptr<DataFrame> poFrame;
    unsigned int nIdentifier = 0;                // 0 until the channel has handed it out
    std::vector<unsigned int> oReportedEarly;    // reports heard before that
    bool bReported = false;
    // The cycle waiting for the report; null once it has let go.
    IoLinkQueryCycle* poCycle = nullptr;
    QMetaObject::Connection oListener;

    // The listener: the channel reports a frame finished.
    void vReported(unsigned int done)
    {
        std::unique_ptr<DataFrame> freed;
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
        if (!poCycle)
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
    // once the cycle hears of it, and the cycle, still there (it lets go under the same lock,
    // and a cycle that goes takes the calls posted to it along), hears of it in its own thread.
    void vEnd()
    {
        bReported = true;
        QObject::disconnect(oListener);
        if (IoLinkQueryCycle* cycle = poCycle) {
            const unsigned int done = nIdentifier;
            QMetaObject::invokeMethod(cycle, [cycle, done]() { cycle->vFinished(done); }, Qt::QueuedConnection);
        }
    }

    // The cycle lets go: the frame, when the channel is done with it, else nothing (the listener
    // frees it when the report comes).
    std::unique_ptr<DataFrame> poRelease()
    {
        std::lock_guard<std::mutex> lock(oMutex);
        poCycle = nullptr;
        std::unique_ptr<DataFrame> frame;
        if (bReported)
            frame = std::move(poFrame);
        return frame;
    }
};

IoLinkQueryCycle::IoLinkQueryCycle(SensorWindowBase* window, Host* host, DeviceSession* session,
                                   std::function<QString()> lostText, std::function<bool()> lost)
    : QObject(window)
    , m_poWindow(window)
    , m_poHost(host)
    , m_poSession(session)
    , m_fLostText(std::move(lostText))
{
    DeviceSession::ViewPolls polls;
    polls.fRequest = [this]() { return bQuery(); };
    polls.fInFlight = [this]() { return bInFlight(); };
    polls.fLost = std::move(lost);
    session->vSetViewPolls(std::move(polls));
}

IoLinkQueryCycle::~IoLinkQueryCycle()
{
    if (m_poSession)
        m_poSession->vSetViewPolls(DeviceSession::ViewPolls());
    vRelease();
}

void IoLinkQueryCycle::vRelease()
{
    // A query still in the channel's queue is written into by the channel: its frame lives on
    // with its listener until the channel reports it. A report already made (perhaps waiting,
    // unheard, in the window's event queue) frees it at once.
    const std::shared_ptr<InFlight> inFlight = std::move(m_poInFlight);
    m_nIdentifier = 0;
    if (inFlight)
        inFlight->poRelease();
}

void IoLinkQueryCycle::vStart()
{
    if (m_poSession && m_poWindow->poChannel() && m_poWindow->isOnline())
        m_poSession->vTimePoll();
}

void IoLinkQueryCycle::vStop()
{
    if (m_poSession)
        m_poSession->vStopPollTimer();
}

void IoLinkQueryCycle::vDetach()
{
    if (m_poSession)
        m_poSession->vEndPolls();
}

bool IoLinkQueryCycle::bTimerActive() const
{
    return m_poSession && m_poSession->bPollTimed();
}

void IoLinkQueryCycle::vQuery()
{
    bQuery();
}

bool IoLinkQueryCycle::bQuery()
{
    Morlix::CommunicationInterface* channel = m_poWindow->poChannel();
    // Only a connected sensor is polled, one request at a time, and only when the family allows.
    const bool paused = m_poSession && m_poSession->bPollsPaused();
    if (!channel || !m_poWindow->isOnline() || m_nIdentifier != 0 || paused || !m_poHost->bMayQuery())
        return false;
    Request request = m_poHost->oNextRequest();
    auto inFlight = std::make_shared<InFlight>();
    inFlight->poFrame.reset(new Morlix::CommunicationInterface::DataFrame(1));
    Morlix::CommunicationInterface::DataSequence& step = inFlight->poFrame->front();
    step.oRequest = std::move(request.oFrame);
    step.oExpectedAnswer = std::move(request.oExpectedAnswer);
    step.dTimeout = request.dTimeoutMs;
    step.nCharDelay = request.nCharDelay;
    step.nPostSendPause = request.bPostSendPause ? 1 : 0;
    // The prescribed pause before the request is the channel's to wait, on its own thread: the
    // window keeps answering meanwhile, and the request counts as in flight from now on, so that
    // nothing else of the window's slips in ahead of it.
    step.nPauseBeforeMs = Utils::Platform::Pause::scaled(request.nWaitBeforeMs);
    // The listener is connected before the frame is handed over (a fast answer is never
    // missed); the cycle hears of the report in its own thread (queued even from a channel that
    // reports before appendDataFrame returns).
    inFlight->poCycle = this;
    inFlight->oListener = connect(
        channel, &Morlix::CommunicationInterface::emitFinished, channel,
        [inFlight](unsigned int done) { inFlight->vReported(done); }, Qt::DirectConnection);
    const int id = channel->appendDataFrame(inFlight->poFrame.get());
    if (id <= 0) {
        // Not taken: the channel never writes into it.
        disconnect(inFlight->oListener);
        return false;
    }
    m_poInFlight = inFlight;
    m_nIdentifier = unsigned(id);
    inFlight->vIdentified(unsigned(id));
    return true;
}

void IoLinkQueryCycle::vFinished(unsigned int identifier)
{
    if (identifier != m_nIdentifier || !m_poInFlight)
        return;
    const std::shared_ptr<InFlight> inFlight = std::move(m_poInFlight);
    m_nIdentifier = 0;
    // The channel reported the frame: it is done with it.
    const std::unique_ptr<Morlix::CommunicationInterface::DataFrame> frame = inFlight->poRelease();
    if (!frame)
        return;
    const Morlix::CommunicationInterface::DataSequence& step = frame->front();

    // An answer that does not fit the request is a missed one, never a reading.
    const QByteArray received(step.oAnswer.data(), int(step.oAnswer.size()));
    if (step.nResult != 1 || !m_poHost->bAnswerFits(received)) {
        if (!m_poSession)
            return;
        // The session may go offline here, and its window with it.
        const QPointer<IoLinkQueryCycle> self(this);
        const bool there = m_poSession->bPollMissed(m_fLostText ? m_fLostText() : QString());
        if (self && there)
            vStart();
        return;
    }
    // An answered poll refills the allowance of misses.
    if (m_poSession)
        m_poSession->vPollAnswered();
    if (m_poHost->bShowsAnswers())
        m_poHost->vTakeAnswer(received);
    vStart();
}

} // namespace Core
} // namespace CorvelSensorPlugin
