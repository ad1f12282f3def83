#pragma once

#include <QObject>

class QAction;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto window's lamps on its sensor-operations tool bar: "Output 1" and "Output 2" are
// enabled while their output is switched, "Output 3" shows the flow strength (flow too low or
// steady) on the flow model and is hidden on the others. All three are disabled until the process
// data tell; output 2's lamp is shown only while output 2 switches.
class VestoOutputLamps : public QObject
{
    Q_OBJECT
public:
    VestoOutputLamps(QToolBar* bar, bool flowStrength, QObject* parent);

    // The bits of a process-data word: bit 0 output 1, bit 1 output 2, bit 2 flow too low.
    void vShow(quint8 bits);
    void vShowOutput2(bool switching);
    void vRetranslate();
    // The lamp of output 1, 2 or 3 (the flow strength).
    QAction* poLamp(int output) const;

private:
    QAction* m_apoLamps[3] = {nullptr, nullptr, nullptr};
};

} // namespace Core
} // namespace CorvelSensorPlugin
