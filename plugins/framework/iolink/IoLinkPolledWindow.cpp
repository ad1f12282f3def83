#include "plugins/framework/iolink/IoLinkPolledWindow.h"

#include "plugins/framework/iolink/IoLinkChannelTransport.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/ConnectionStatus.h"

#include <QStatusBar>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkPolledWindow::IoLinkPolledWindow(const Morlix::SensorBasic& sensor, const QString& pluginName)
    : SensorWindowBase(sensor, nullptr, pluginName)
{
}

bool IoLinkPolledWindow::bCheckConnection()
{
    return IoLinkChannelTransport::bCheckConnection(this);
}

IoLinkPolledWindow::~IoLinkPolledWindow()
{
    // A poll still in the channel's queue is handed over while the window is whole.
    delete m_poQueryCycle;
}

void IoLinkPolledWindow::vCreateQueryCycle(DeviceSession* session, std::function<QString()> lostText,
                                           std::function<bool()> lost)
{
    delete m_poQueryCycle;
    m_poQueryCycle = new IoLinkQueryCycle(this, this, session, std::move(lostText), std::move(lost));
}

void IoLinkPolledWindow::vAddConnectionStatus()
{
    if (!m_poConnectionStatus)
        m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
}

void IoLinkPolledWindow::closeEvent(QCloseEvent* event)
{
    if (m_poQueryCycle)
        m_poQueryCycle->vDetach();
    vWindowClosing();
    SensorWindowBase::closeEvent(event);
}

} // namespace Core
} // namespace CorvelSensorPlugin
