#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// The work of a sensor window that closing the window would cut short: a connect, a bulk
// sequence (read all, write all, a settings file), a record's retries, a teach-in. While work
// runs, a close of the window asks the user whether to stop it:
//   - "No" keeps the window; the work goes on.
//   - "Yes" asks the work to stop at its next step (bStopRequested; work begun meanwhile stops at
//     its first); once no work runs any more and its stack has unwound, the hook fCloseDue tells
//     the window to close (as its sub-window's close button does), and that close goes on (what
//     the window does on closing runs as usual).
// Work on the stack is marked by a Scope; work that runs on timers (a teach-in waiting for the
// sensor to finish before its values are read back) is a teach timer running, or what the
// window's hooks tell; it stops at once when the user says so (the read-back is not made).
// The window owns it (it needs nothing else of the window: bulk sequences use it alone).
class WindowWork
{
    Q_DECLARE_TR_FUNCTIONS(WindowWork)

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
    };

    // Marks one piece of work on the stack, named for the question ("Reading the parameters").
    class Scope
    {
    public:
        Scope(WindowWork* work, const QString& what);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WindowWork* m_poWork;
        QPointer<QWidget> m_poWindow;  // the work goes with its window
    };

    explicit WindowWork(QWidget* window);

    void vSetHooks(Hooks hooks) { m_oHooks = std::move(hooks); }
    // A timer that runs while a teach-in waits for the sensor ("The teach-in").
    void vAddTeachTimer(QTimer* timer);
    // Work on the stack is running.
    bool bRunning() const { return !m_oRunning.isEmpty(); }
    // The user chose to stop the running work to close the window: each step of work ends it.
    bool bStopRequested() const { return m_bClosing; }
    // A close reached the window: true when it may close now (no work, or the timed work was
    // stopped); false when the user kept the window or the window closes once its work has ended.
    bool bMayClose();

    static QString oConnecting() { return tr("Connecting to the sensor"); }
    static QString oReading() { return tr("Reading the parameters"); }
    static QString oWriting() { return tr("Writing the parameters"); }
    static QString oTeaching() { return tr("The teach-in"); }

private:
    void vEnd();
    QString oTimedWork() const;

    QWidget* m_poWindow;
    Hooks m_oHooks;
    QList<QPointer<QTimer>> m_oTeachTimers;
    QStringList m_oRunning;
    bool m_bClosing = false;
    bool m_bCloseQueued = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
