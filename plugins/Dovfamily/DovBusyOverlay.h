#pragma once

#include <QObject>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// The busy overlay of a window: a small box over it with a progress bar while a read-all, a
// connection or a reboot runs, one step every 10 ms, hidden after its last. While it is up no
// request shows a waiter of its own; once it has gone each does, until the window takes the
// waiters off again (connected, disconnected, a read-all done). The window owns it (its Qt
// parent, as of the box).
class DovBusyOverlay : public QObject
{
    Q_OBJECT
public:
    explicit DovBusyOverlay(QWidget* window);

    // Shows the box with an empty bar of `steps` steps; hides it.
    void vShow(int steps);
    void vHide();
    // Whether each request shows its own busy waiter.
    bool bShowsRequestWaiter() const { return m_bShowRequestWaiter; }
    void vHideRequestWaiters() { m_bShowRequestWaiter = false; }
    // The box's text in the present language.
    void vRetranslate();

private:
    void vStep();

    QDialog* m_poBox = nullptr;
    QProgressBar* m_poProgressBar = nullptr;
    QLabel* m_poLabel = nullptr;
    bool m_bShowRequestWaiter = true;
};

} // namespace Core
} // namespace CorvelSensorPlugin
