#pragma once

#include "morlix/CommunicationInterface.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class QWidget;

namespace Utils {
class ProgressBarUi;
}

namespace CorvelSensorPlugin {
namespace Core {

class SessionWork;

// The requests of a window on its channel, each waited for in a nested loop (the busy waiter
// shown when asked for): a window's own sends and those of a protocol's transport go through
// here, so every wait is known in one place. A wait ended before its answer (the user's Escape,
// vEndWaits at a close) counts as cancelled: its frame's results are dropped and the work is
// cancelled. The sender belongs to its window (Qt parent): while a wait runs the window is busy
// (nActive) and is not deleted; after each send the window's fAfterSend runs (a close waiting
// for the window to be idle).
class ChannelSender : public QObject
{
public:
    // window: the waiter's parent and the sender's; channel: the channel of the moment (null: none);
    // afterSend: called after each send that still has its sender (may delete the window later).
    ChannelSender(QWidget* window, SessionWork* work, std::function<Morlix::CommunicationInterface*()> channel,
                  std::function<void()> afterSend);

    // frame handed to the channel and waited for; its answers and results in frame after the wait
    // (none when it was ended or there is no channel).
    void vSend(Morlix::CommunicationInterface::DataFrame* frame, bool showUi);
    // One frame whose answer is not looked at, waited for 2 s: true when it was answered without
    // "ERROR".
    bool bSendFrame(const std::string& request, bool showUi);
    // One frame; its answer (matching expectedAnswer), empty when none came within timeoutMs.
    QByteArray oSendFrameAndRead(const std::string& request, const std::string& expectedAnswer, double timeoutMs,
                                 bool showUi);

    // Sends under way now (nested waits on the stack).
    int nActive() const { return m_nActive; }
    // Every wait running now is given up; the waits return.
    void vEndWaits();

private:
    struct PendingWait
    {
        QPointer<Utils::ProgressBarUi> poWaiter;
        unsigned int nIdentifier;
    };

    QWidget* m_poWindow;
    SessionWork* m_poWork;
    std::function<Morlix::CommunicationInterface*()> m_fChannel;
    std::function<void()> m_fAfterSend;
    QList<PendingWait> m_oPendingWaits;
    int m_nActive = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
