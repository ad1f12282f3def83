#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The teach buttons of the ultrasonic windows and the read-back that follows them. A written
// teach button (or the crash counter's reset) starts one timer; when it runs out, the sensor has
// taught itself and the window reads back what the button changed: the taught output's
// switching, upper and lower thresholds, an analog end point or the crash counter. The delay is
// one of the window's fixed timers and honours the test time scale.
class UltrasonicTeach : public QObject
{
    Q_OBJECT
public:
    enum { ReadBackDelayMs = 4500, ReadBackPauseMs = 150 };

    explicit UltrasonicTeach(QObject* parent);

    // The value a button writes: the teach point of its output (1 to 3), 1 or 2 for the analog
    // end points; 0 for any other button (the crash counter's reset among them).
    static int nButtonValue(const QString& id);
    // Whether writing id starts the read-back timer.
    static bool bStartsReadBack(const QString& id);
    // What the read-back after button reads, in this order; empty for teach points that change
    // nothing the tree shows.
    static QStringList oReadBackIds(const QString& button);
    // Whether the read-back of button brings thresholds (whose limits follow the unit).
    static bool bReadsThresholds(const QString& button);

    // How long the sensor takes to teach itself (unscaled; ReadBackDelayMs unless a family says).
    void vSetDelay(int ms);
    int nDelayMs() const { return m_nDelayMs; }

    // Starts (or restarts) the timer for button when it is one that starts it; true then.
    bool bStart(const QString& button);
    // Starts (or restarts) the timer after a write of id, whatever id is: a family whose sensor
    // needs the teach time after other writes too.
    void vStartAfter(const QString& id);
    void vStop();
    bool bPending() const;
    // The timer of the wait before the read-back.
    QTimer* poTimer() const { return m_poTimer; }
    const QString& oButton() const { return m_oButton; }

signals:
    // The delay after button ran out.
    void readBackDue(const QString& button);

private:
    QTimer* m_poTimer = nullptr;
    QString m_oButton;
    int m_nDelayMs = ReadBackDelayMs;
};

} // namespace Core
} // namespace CorvelSensorPlugin
