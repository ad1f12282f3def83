#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The work of a device session that closing its window would cut short: a connect, a bulk
// sequence (read all, write all, a settings file), a record's retries, a teach-in. While work
// runs, a close of the window asks the user whether to stop it (through the hook fAskStop, which
// the window answers with its prompt):
//   - "No" keeps the window; the work goes on.
//   - "Yes" asks the work to stop at its next step (bStopRequested; work begun meanwhile stops at
//     its first); once no work runs any more and its stack has unwound, the hook fCloseDue tells
//     the window to close (as its sub-window's close button does), and that close goes on (what
//     the window does on closing runs as usual).
// Work on the stack is marked by a Scope; work that runs on timers (a teach-in waiting for the
// sensor to finish before its values are read back) is a teach timer running, or what the
// window's hooks tell; it stops at once when the user says so (the read-back is not made).
// The window owns it; it lives and dies with its owner (a QObject, no widget needed).
class SessionWork
{
    Q_DECLARE_TR_FUNCTIONS(SessionWork)

public:
    struct Hooks
    {
        // The name of the timed work running (for the question), empty when none runs.
        std::function<QString()> fTimedWork;
        // Stops the timed work.
        std::function<void()> fStopTimedWork;
        // The outermost work on the stack has ended.
        std::function<void()> fEnded;
        // The user chose to close the window while work ran, and no work runs now.
        std::function<void()> fCloseDue;
        // Asks the user the question; true when the answer is "Yes" (the default is "No").
        // Empty: nobody is asked; the work stops at its next step and the close follows its end.
        std::function<bool(const QString& question)> fAskStop;
    };

    // Marks one piece of work on the stack, named for the question ("Reading the parameters").
    class Scope
    {
    public:
        Scope(SessionWork* work, const QString& what);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SessionWork* m_poWork;
        QPointer<QObject> m_poOwner;  // the work goes with its owner
    };

    explicit SessionWork(QObject* owner);

    void vSetHooks(Hooks hooks) { m_oHooks = std::move(hooks); }
    // A timer that runs while a teach-in waits for the sensor ("The teach-in").
    void vAddTeachTimer(QTimer* timer);
    // Work on the stack is running.
    bool bRunning() const { return !m_oRunning.isEmpty(); }
    // The name of the outermost work that ran last (kept once it has ended; empty before any).
    QString oLastWork() const { return m_oLastWork; }
    // The user chose to stop the running work to close the window: each step of work ends it.
    bool bStopRequested() const { return m_bClosing; }
    // The user ended the wait for one of the work's requests (the busy pop-up's Escape): the
    // work stops at its next step as cancelled (told as a cancel). Until the work has ended.
    void vCancel();
    bool bCancelRequested() const { return m_bCancelled; }
    // The user ended the work, one of its waits or all of it to close the window: what was left
    // unanswered then tells nothing of the sensor.
    bool bEndedByUser() const { return m_bClosing || m_bCancelled; }
    // A close reached the window: true when it may close now (no work, or the timed work was
    // stopped); false when the user kept the window or the window closes once its work has ended.
    bool bMayClose();
    // The program is being ended by the system: a close stops the running work without asking
    // anybody (as "Yes" does).
    void vStopWithoutAsking() { m_bNobodyAsked = true; }

    static QString oConnecting() { return tr("Connecting to the sensor"); }
    static QString oReading() { return tr("Reading the parameters"); }
    static QString oWriting() { return tr("Writing the parameters"); }
    static QString oTeaching() { return tr("The teach-in"); }
    // "Reading the parameters has not finished yet. Stop it and close the window?"
    static QString oStopQuestion(const QString& work);

private:
    void vEnd();
    QString oTimedWork() const;

    QObject* m_poOwner;
    Hooks m_oHooks;
    QList<QPointer<QTimer>> m_oTeachTimers;
    QStringList m_oRunning;
    QString m_oLastWork;
    bool m_bClosing = false;
    bool m_bCancelled = false;
    bool m_bCloseQueued = false;
    bool m_bNobodyAsked = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
