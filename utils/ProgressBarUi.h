#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>

#include <functional>

class QWidget;

namespace Utils {

struct ProgressBarUiPrivate;

// Busy waiter: blocks the caller, with the GUI thread's events running, until the channel reports
// that one request identifier has finished. One waiter serves one wait.
//
// Connect the channel's emitFinished(unsigned int) to exit(unsigned int) before the request is
// appended, then call exec() with its identifier. A finish reported before exec() (also inside
// appendDataFrame itself) ends the wait at once.
//
// With its window, the "Updating..." pop-up shows while it waits and keeps the user's input from
// the program's window (BusyInputGuard), except the ways to close a window. The user may end the
// wait: Escape, or the pop-up's own close. A wait can also end without its finish through
// cancel() or when the application quits. bFinished() tells which: a wait that ended without its
// finish leaves the request to the channel, and its answer counts for nothing.
class UTILS_EXPORT ProgressBarUi : public QObject
{
    Q_OBJECT
public:
    explicit ProgressBarUi(QWidget* parent);
    ~ProgressBarUi() override;

    void setShowUi(bool showUi);
    // Whether the pop-up keeps the user's input from the program's window (with the window only).
    void setModal(bool modal);

    // True when the last wait ended because its finish came.
    bool bFinished() const;
    // True while any waiter of the program waits for its finish (in the event loop it runs).
    static bool bAnyWaiting();
    // Runs run once no waiter waits any more (queued, in the order asked; not if context is gone).
    static void vAfterWaits(QObject* context, std::function<void()> run);

    bool event(QEvent* event) override;

public slots:
    // With the window: QDialog::Accepted when the finish came, else 0; without it 0.
    int exec(int identifier);
    void exit(unsigned int identifier);
    // Ends the running wait without its finish.
    void cancel();

private:
    void vEndWait();

    ProgressBarUiPrivate* d;
};

} // namespace Utils
