#pragma once

#include <QObject>

class QAction;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The write-mode action's blink that asks the user to choose read or write mode: the ringed icon
// at once, the plain one after 700 ms, ringed again at 1200 ms and plain for good at 1900 ms.
class TornaWriteModeBlink : public QObject
{
    Q_OBJECT
public:
    static const char* const kPlainIcon;
    static const char* const kRingedIcon;

    explicit TornaWriteModeBlink(QAction* action, QObject* parent = nullptr);

    void vStart();
    // The plain icon, the blink stopped.
    void vStop();
    bool bRinged() const { return m_bRinged; }

private:
    void vShow(bool ringed);

    QAction* m_poAction;
    QTimer* m_poOn;
    QTimer* m_poOff;
    bool m_bRinged = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
