#include "plugins/IoLinkEskarfamily/EskarWindowCommands.h"

#include "plugins/IoLinkEskarfamily/EskarWindowHost.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

void EskarWindowCommands::vRestoreFactorySettings()
{
    if (!m_poHost->bConnected())
        return;
    if (!m_poHost->bConfirm(QCoreApplication::translate("SensorWindow", "Restore factory defaults"),
                            QCoreApplication::translate("SensorWindow",
                                                        "All settings will be restored to factory defaults, continue ?")))
        return;

    m_poHost->vSetLiveDisplay(false);
    m_poHost->vStopQueryTimer();
    m_poHost->vSetQuerySelector(EskarQuerySchedule::InitialSelector);
    m_poHost->vSetTreeHandling(false);
    m_poHost->vSetLiveData(false);
    m_poHost->vSetReadStrings(false);

    m_poHost->bFactoryReset();

    m_poHost->vSetApplyDependencies(true);
    m_poHost->vUpdateOutputs();
    m_poHost->vSetReadStrings(true);
    m_poHost->vSetLiveData(true);

    m_poHost->vSetLiveDisplay(true);
    m_poHost->vSetTreeHandling(true);
    m_poHost->vUpdateObjectInfoCharts();
    m_poHost->vStartQueryTimer();
}

void EskarWindowCommands::vPrepareClose()
{
    m_poHost->vSetLiveDisplay(false);
    m_poHost->vDetachQueryTimers();
    m_poHost->vDisconnect();
    m_poHost->vSetLiveDisplay(false);
    m_poHost->vSetShowProgress(false);
}

} // namespace Core
} // namespace CorvelSensorPlugin
