#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The status indicators of the colour window's sensor-operations tool bar: one LED per output
// (clicking one chooses its output) and the signal strength. It holds what each shows; the
// window owns it and hands it the status cycle's bits.
class FennoIndicators : public QObject
{
    Q_OBJECT
public:
    // The three LEDs and the signal strength, added to bar (their actions the window's).
    FennoIndicators(SensorWindow* window, QToolBar* bar);
    ~FennoIndicators() override;

    // What an output's LED shows (output 1 to 3): 0 deactivated, 1 off, 2 on.
    int nLedState(int output) const { return m_oLedStates.value(output - 1, 0); }
    // The signal-strength indicator: its icon (0 too high, 1 OK, 2 no signal, 3 too low).
    int nSignalIcon() const { return m_nSignalIcon; }
    // The signal strength's words for the icon `shown` (0 too high, 1 OK, 2 no signal, 3 too low).
    static QString oSignalText(int shown);

    // The output LEDs from the status bits (bit 0 output 1); Normal Closed outputs show the
    // inverse while connected; a deactivated output keeps its icon.
    void updateLeds(int bits);
    void changeLedStatus(int output, int state);
    void updateSignalStrenght(int error, int state);
    // Texts and tool tips in the language set now.
    void vRetranslate();

private:
    SensorWindow& m_oWindow;
    QList<QAction*> m_oLedActions;
    QAction* m_poSignalAction = nullptr;
    QList<QIcon> m_oLedIcons;
    QList<QIcon> m_oSignalIcons;
    QList<int> m_oLedStates{0, 0, 0};
    int m_nSignalIcon = 3;
};

} // namespace Core
} // namespace CorvelSensorPlugin
