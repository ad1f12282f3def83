#pragma once

#include "plugins/framework/session/DeviceSession.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkProgressDialog;

// The "updating..." pop-up that covers the time the curtain needs after a read, a write or a
// restart: a bar of a given number of 9 ms steps that measures nothing of the device. The bar
// keeps to the clock: a step the program comes to late is made up at once, so a busy program
// does not stretch the time it covers. The status query waits while it is shown and resumes when
// it ends. A sequence of requests that runs longer than the bar holds it full until the sequence
// has ended; its Cancel button then asks the sequence to stop, and otherwise ends the pop-up at
// once.
class BrenaProgress : public QObject
{
    Q_OBJECT
public:
    enum { StepMs = 9 };

    // session: its polls are paused while the pop-up is shown.
    BrenaProgress(QWidget* window, DeviceSession* session);
    ~BrenaProgress() override;

    // Shows the pop-up with an empty bar of maximum steps (a running one starts again).
    void vStart(int maximum);
    // A sequence of requests starts or ends; the pop-up does not end while one runs.
    void vHold();
    void vRelease();
    // Ends the pop-up at once (a sequence still running is not stopped by it).
    void vStop();
    bool bShown() const;
    // The pop-up's text in the current language.
    void vRetranslate();
    bool bCancelled() const;
    int nValue() const;
    int nMaximum() const;
    IoLinkProgressDialog* poDialog() const { return m_poDialog; }

signals:
    // The pop-up has ended and the status query goes on.
    void finished();

private:
    void vStep();

    QWidget* m_poWindow;
    DeviceSession* m_poSession;
    IoLinkProgressDialog* m_poDialog;
    QTimer m_oTimer;
    std::unique_ptr<DeviceSession::PollPause> m_poPause;
    int m_nHolds = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
