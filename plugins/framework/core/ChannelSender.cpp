#include "plugins/framework/core/ChannelSender.h"

#include "plugins/framework/core/HandedFrame.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/ProgressBarUi.h"

#include <QApplication>
#include <QWidget>

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

ChannelSender::ChannelSender(QWidget* window, SessionWork* work,
                             std::function<Morlix::CommunicationInterface*()> channel, std::function<void()> afterSend)
    : QObject(window)
    , m_poWindow(window)
    , m_poWork(work)
    , m_fChannel(std::move(channel))
    , m_fAfterSend(std::move(afterSend))
{
}

void ChannelSender::vSend(Morlix::CommunicationInterface::DataFrame* frame, bool showUi)
{
    QPointer<Morlix::CommunicationInterface> channel = m_fChannel();
    if (!channel || !frame)
        return;
    // The user chose to stop the work and close the window: nothing more goes out for it.
    if (m_poWork->bStopRequested()) {
        HandedFrame::vDropResults(frame);
        return;
    }

    QPointer<ChannelSender> self(this);
    // The waiter lives on this stack frame: it outlives the wait even when the window goes.
    Utils::ProgressBarUi waiter(m_poWindow);
    waiter.setModal(showUi);
    waiter.setShowUi(showUi);

    // The channel works on a frame of its own that lives until the channel is done with it: a
    // wait ended before the finish (the user's Escape, a stop to close) leaves it to the channel.
    HandedFrame handed(channel.data(), *frame);
    // The finish ends the wait in the call that keeps the channel's copy (one queued call for an
    // answer from the channel's thread). It is set before the frame is handed over, so a fast
    // answer cannot end before anybody listens.
    QPointer<Utils::ProgressBarUi> guard(&waiter);
    handed.vWhileWaiting([guard](unsigned int finished) {
        if (guard)
            guard->exit(finished);
    });
    const int identifier = channel->appendDataFrame(handed.poFrame());
    if (identifier < 0)
        return;
    handed.vSetIdentifier(unsigned(identifier));
    // A channel deleted while the frame is pending never finishes it: end the wait then.
    const unsigned int id = unsigned(identifier);
    const QMetaObject::Connection destroyed = connect(channel.data(), &QObject::destroyed, &waiter, [guard, id]() {
        if (guard)
            guard->exit(id);
    });

    m_oPendingWaits.append(PendingWait{guard, id});
    ++m_nActive;
    if (showUi)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    waiter.exec(identifier);
    if (showUi)
        QApplication::restoreOverrideCursor();
    disconnect(destroyed);
    // An ended wait: the request counts as cancelled, whatever answer comes for it.
    if (waiter.bFinished())
        handed.vTakeResults(frame);
    else
        HandedFrame::vDropResults(frame);

    if (!self)
        return;
    --m_nActive;
    for (int i = 0; i < m_oPendingWaits.size(); ++i) {
        if (m_oPendingWaits.at(i).poWaiter == guard) {
            m_oPendingWaits.removeAt(i);
            break;
        }
    }
    if (!waiter.bFinished())
        m_poWork->vCancel();
    if (m_fAfterSend)
        m_fAfterSend();
}

void ChannelSender::vEndWaits()
{
    for (const PendingWait& wait : m_oPendingWaits) {
        if (wait.poWaiter)
            wait.poWaiter->cancel();
    }
}

bool ChannelSender::bSendFrame(const std::string& request, bool showUi)
{
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& step = frame.front();
    step.oRequest = request;
    step.oExpectedAnswer = ".*";
    step.dTimeout = 2000.0;
    step.nCharDelay = 0;
    step.nPostSendPause = 0;
    vSend(&frame, showUi);
    return step.nResult == 1 && step.oAnswer.find("ERROR") == std::string::npos;
}

QByteArray ChannelSender::oSendFrameAndRead(const std::string& request, const std::string& expectedAnswer,
                                            double timeoutMs, bool showUi)
{
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& step = frame.front();
    step.oRequest = request;
    step.oExpectedAnswer = expectedAnswer;
    step.dTimeout = timeoutMs;
    step.nCharDelay = 0;
    step.nPostSendPause = 0;
    vSend(&frame, showUi);
    if (step.nResult != 1)
        return QByteArray();
    return QByteArray(step.oAnswer.data(), int(step.oAnswer.size()));
}

} // namespace Core
} // namespace CorvelSensorPlugin
