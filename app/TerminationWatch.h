#pragma once

#include <QObject>

class QSocketNotifier;

namespace AppCore {

// Turns the system's request to end the program (SIGTERM, as a logout sends it) into a signal on
// the GUI thread, so that the program ends as a confirmed close ends it: its windows closed, their
// files let go, its settings saved. One lives in a process; it restores the default handling of
// the signal when it goes.
class TerminationWatch : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatch(QObject* parent = nullptr);
    ~TerminationWatch() override;

signals:
    void requested();

private:
    static void vOnSignal(int number);
    void vTake();

    QSocketNotifier* m_poNotifier = nullptr;
};

} // namespace AppCore
