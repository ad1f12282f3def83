#pragma once

#include "plugins/framework/core/SensorWindowBase.h"

class QDockWidget;

namespace CorvelSensorPlugin {
namespace Core {

// The roller sensor's window: the parameter tree of its catalogue entry and the dock with the
// sensor's connection diagram, which presentation mode hides.
class SensorWindow : public SensorWindowBase
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    QDockWidget* wiringDock() const { return m_poWiringDock; }

    // Presentation mode (true) hides the connection diagram; the parameter tree stays.
    void vSensorUpdate(QVariant on) override;
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

protected:
    void changeEvent(QEvent* event) override;
    const Tree* poTreeGuiNodes() override;

private:
    void vRetranslate();

    QDockWidget* m_poWiringDock = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
