#pragma once

#include <QObject>

// Watches the program it was loaded into (as a generic input plug-in named in
// QT_QPA_GENERIC_PLUGINS): when the first top-level window has been exposed and painted, writes
// the monotonic clock (ns) and the window's class name to the file named in
// KALVIO_STARTUP_PROBE_FILE, and on a second line the libraries of the program's folder then
// loaded, and ends the process at once (nothing is saved on the way out).
class StartupProbe : public QObject
{
    Q_OBJECT
public:
    explicit StartupProbe(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vReport(QObject* window);

    bool m_bSeen = false;
};
