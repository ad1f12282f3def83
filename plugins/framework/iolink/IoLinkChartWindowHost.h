#pragma once

#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Pause.h"

#include <QAction>

namespace CorvelSensorPlugin {
namespace Core {

// The generic part of a family's window host (Interface derives from IoLinkWindowHost) over the
// kit's chart window; the family's host adds its own operations.
template <class Interface>
class IoLinkChartWindowHost : public Interface
{
public:
    explicit IoLinkChartWindowHost(IoLinkChartWindow* window)
        : m_poWindow(window)
    {
    }

    bool bConnected() const override { return m_poWindow->isOnline(); }
    bool bLiveData() const override { return m_poWindow->bLiveData(); }
    QString oCurrentPropertyId() const override
    {
        const QtProperty* property = m_poWindow->data()->poCurrentProperty;
        return property ? property->propertyId() : QString();
    }
    void vSetLiveDisplay(bool on) override
    {
        m_poWindow->form()->actionEnable_live_data->setChecked(on);
        m_poWindow->enableStatusChecking(on);
    }
    void vStopQueryTimer() override { m_poWindow->vStopQuery(); }
    void vSetTreeHandling(bool on) override { m_poWindow->enableTreeDataHandling(on); }
    void vShowProgress(int length) override { m_poWindow->vShowProgress(length); }
    void vSendFrame(const std::string& frame) override { m_poWindow->bSendFrame(frame, false); }
    bool bReadParameter(const QString& id) override { return m_poWindow->bReadParameter(id, false); }
    void vPause(int ms) override { Utils::Platform::Pause::sleep(ms); }

private:
    IoLinkChartWindow* m_poWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin
