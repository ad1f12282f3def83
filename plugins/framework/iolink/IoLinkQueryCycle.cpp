#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/platform/Pause.h"

#include <QPointer>

namespace CorvelSensorPlugin {
namespace Core {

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
    // A query still in the channel's queue is written into by the channel: its frame lives on
    // until the channel reports it.
    m_oRequest.vRelease();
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
    if (!channel || !m_poWindow->isOnline() || m_oRequest.bInFlight() || paused || !m_poHost->bMayQuery())
        return false;
    Request request = m_poHost->oNextRequest();
    std::unique_ptr<Morlix::CommunicationInterface::DataFrame> frame(new Morlix::CommunicationInterface::DataFrame(1));
    Morlix::CommunicationInterface::DataSequence& step = frame->front();
    step.oRequest = std::move(request.oFrame);
    step.oExpectedAnswer = std::move(request.oExpectedAnswer);
    step.dTimeout = request.dTimeoutMs;
    step.nCharDelay = request.nCharDelay;
    step.nPostSendPause = request.bPostSendPause ? 1 : 0;
    // The prescribed pause before the request is the channel's to wait, on its own thread: the
    // window keeps answering meanwhile, and the request counts as in flight from now on, so that
    // nothing else of the window's slips in ahead of it.
    step.nPauseBeforeMs = Utils::Platform::Pause::scaled(request.nWaitBeforeMs);
    return m_oRequest.bSend(channel, std::move(frame),
                            [this](const Morlix::CommunicationInterface::DataFrame& worked) { vTakeFrame(worked); });
}

void IoLinkQueryCycle::vTakeFrame(const Morlix::CommunicationInterface::DataFrame& frame)
{
    const Morlix::CommunicationInterface::DataSequence& step = frame.front();
    // The user went offline while the request was on its way: its answer is neither shown nor
    // counted, and times nothing.
    if (!m_poWindow->isOnline())
        return;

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
