#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include "plugins/framework/SensorWindowBase.h"
#include "utils/platform/Pause.h"

#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkQueryCycle::Suspension::Suspension(IoLinkQueryCycle* cycle)
    : m_poCycle(cycle)
{
    ++m_poCycle->m_nSuspended;
}

IoLinkQueryCycle::Suspension::~Suspension()
{
    // A query already in the channel's queue finishes before the transaction's frames, which
    // queue behind it; none is started until the last transaction ends.
    if (--m_poCycle->m_nSuspended == 0)
        m_poCycle->vStart();
}

IoLinkQueryCycle::IoLinkQueryCycle(SensorWindowBase* window, Host* host, int intervalMs, int misses)
    : QObject(window)
    , m_poWindow(window)
    , m_poHost(host)
    , m_poTimer(new QTimer(this))
    , m_nMisses(misses)
    , m_nMissesLeft(misses)
{
    m_poTimer->setSingleShot(true);
    m_poTimer->setInterval(Utils::Platform::Pause::scaled(intervalMs));
    connect(m_poTimer, &QTimer::timeout, this, &IoLinkQueryCycle::vQuery);
}

IoLinkQueryCycle::~IoLinkQueryCycle()
{
    vRelease();
}

void IoLinkQueryCycle::vRelease()
{
    // A query still in the channel's queue is written into by the channel: its frame lives on
    // until the channel reports it. The report may already have come (and wait, lost, in the
    // window's event queue): then the frame goes at once. The channel reports from its own
    // thread at any moment: the frame's new keeper listens before the note of the report is
    // given up, so a report between the two is heard by one of them (whichever deletes first).
    disconnect(m_oConnection);
    Morlix::CommunicationInterface* channel = m_poChannel.data();
    if (!m_poFrame || !channel) {
        disconnect(m_oFinishedConnection);
        m_poFrame.reset();
        return;
    }
    auto frame = std::make_shared<std::atomic<Morlix::CommunicationInterface::DataFrame*>>(m_poFrame.release());
    const unsigned int id = m_nIdentifier;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        channel, &Morlix::CommunicationInterface::emitFinished, channel,
        [frame, id, connection](unsigned int done) {
            if (done != id)
                return;
            delete frame->exchange(nullptr);
            QObject::disconnect(*connection);
        },
        Qt::DirectConnection);
    disconnect(m_oFinishedConnection);
    if (m_poFinished->load() == id) {
        delete frame->exchange(nullptr);
        disconnect(*connection);
    }
}

void IoLinkQueryCycle::vStart()
{
    if (m_poWindow->poChannel() && m_poWindow->isOnline() && m_nIdentifier == 0 && m_nSuspended == 0)
        m_poTimer->start();
}

void IoLinkQueryCycle::vStop()
{
    m_poTimer->stop();
}

void IoLinkQueryCycle::vDetach()
{
    m_poTimer->stop();
    disconnect(m_poTimer, &QTimer::timeout, this, &IoLinkQueryCycle::vQuery);
}

bool IoLinkQueryCycle::bTimerActive() const
{
    return m_poTimer->isActive();
}

void IoLinkQueryCycle::vQuery()
{
    Morlix::CommunicationInterface* channel = m_poWindow->poChannel();
    // Only a connected sensor is polled, one request at a time, and only when the family allows.
    if (!channel || !m_poWindow->isOnline() || m_nIdentifier != 0 || m_nSuspended > 0 || !m_poHost->bMayQuery())
        return;
    const Request request = m_poHost->oNextRequest();
    if (request.nWaitBeforeMs > 0)
        Utils::Platform::Pause::sleep(request.nWaitBeforeMs);
    m_poFrame.reset(new Morlix::CommunicationInterface::DataFrame(1));
    Morlix::CommunicationInterface::DataSequence& step = m_poFrame->front();
    step.oRequest = request.oFrame;
    step.oExpectedAnswer = request.oExpectedAnswer;
    step.dTimeout = request.dTimeoutMs;
    step.nCharDelay = request.nCharDelay;
    step.nPostSendPause = request.bPostSendPause ? 1 : 0;
    // Connected before the frame is handed over (a fast answer is never missed). The finish is
    // also noted where the channel reports it, for a window closed before it hears of it.
    m_oConnection = connect(channel, &Morlix::CommunicationInterface::emitFinished, this, &IoLinkQueryCycle::vFinished);
    m_poFinished->store(0);
    const std::shared_ptr<std::atomic<unsigned int>> finished = m_poFinished;
    m_oFinishedConnection = connect(
        channel, &Morlix::CommunicationInterface::emitFinished, channel,
        [finished](unsigned int done) { finished->store(done); }, Qt::DirectConnection);
    const int id = channel->appendDataFrame(m_poFrame.get());
    if (id <= 0) {
        disconnect(m_oFinishedConnection);
        disconnect(m_oConnection);
        m_poFrame.reset();
        return;
    }
    m_poChannel = channel;
    m_nIdentifier = unsigned(id);
}

void IoLinkQueryCycle::vFinished(unsigned int identifier)
{
    if (identifier != m_nIdentifier || !m_poFrame)
        return;
    disconnect(m_oConnection);
    disconnect(m_oFinishedConnection);
    const Morlix::CommunicationInterface::DataSequence step = m_poFrame->front();
    m_poFrame.reset();
    m_nIdentifier = 0;

    // An answer that does not fit the request is a missed one, never a reading.
    const QByteArray received(step.oAnswer.data(), int(step.oAnswer.size()));
    if (step.nResult != 1 || !m_poHost->bAnswerFits(received)) {
        if (m_nMissesLeft > 0) {
            --m_nMissesLeft;
            vStart();
            return;
        }
        m_nMissesLeft = m_nMisses;
        m_poHost->vQueryLost();
        return;
    }
    // An answered poll refills the allowance of misses.
    m_nMissesLeft = m_nMisses;
    m_poHost->vTakeAnswer(received);
    vStart();
}

} // namespace Core
} // namespace CorvelSensorPlugin
