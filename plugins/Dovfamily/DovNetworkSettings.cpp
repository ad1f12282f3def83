#include "DovNetworkSettings.h"

#include "DovCommand.h"
#include "DovNetwork.h"
#include "NetworkSettingsDialog.h"
#include "DovTreeReader.h"
#include "SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

DovNetworkSettings::DovNetworkSettings(SensorWindow* window)
    : m_poWindow(window)
    , m_poRestartTimer(new QTimer(window))
{
    m_poRestartTimer->setSingleShot(true);
    m_poRestartTimer->setInterval(Utils::Platform::Pause::scaled(kRestartMs));
    QObject::connect(m_poRestartTimer, &QTimer::timeout, window, [window]() {
        // The sensor restarted: connect again to the address in the window's field.
        window->vAutoConnect(window->ipEdit()->text());
    });
}

DovNetworkSettings::~DovNetworkSettings() = default;

void DovNetworkSettings::vOpen()
{
    if (!m_poWindow->isSensorConnected())
        return;
    const QString address = m_poWindow->ipEdit()->text();
    QString netmask = QStringLiteral("255.255.255.0");
    QString gateway;
    const bool tesk = m_poWindow->eModel() == DovModel::Tesk;
    if (tesk) {
        const QString keptGateway = m_poWindow->treeReader()->oReadText(QStringLiteral("gateway"));
        const QString keptNetmask = m_poWindow->treeReader()->oReadText(QStringLiteral("network mask"));
        gateway = keptGateway.isEmpty() ? oReadGateway() : keptGateway;
        const QString read = keptNetmask.isEmpty() ? oReadNetmask() : keptNetmask;
        if (!read.isEmpty())
            netmask = read;
    }
    QPointer<NetworkSettingsDialog> dialog = new NetworkSettingsDialog(m_poWindow);
    dialog->vSetExtended(tesk);
    dialog->vSetRestartOffered(tesk && m_poWindow->identity().bExtendedNetwork());
    dialog->vSetValues(address, netmask, gateway);
    QPointer<SensorWindow> self(m_poWindow);
    const int result = dialog->exec();
    if (!self || !dialog)
        return;
    if (result == QDialog::Accepted)
        bApply(address, netmask, gateway, dialog->getIpAddress(), dialog->getNetmask(), dialog->getGateway(),
               dialog->restartWanted());
    delete dialog.data();
}

bool DovNetworkSettings::bApply(const QString& oldAddress, const QString& oldNetmask, const QString& oldGateway,
                                const QString& address, const QString& netmask, const QString& gateway, bool restart)
{
    const bool addressChanged = address != oldAddress;
    const bool netmaskChanged = netmask != oldNetmask;
    const bool gatewayChanged = gateway != oldGateway;
    const QString title = QObject::tr("Changing settings");
    if (addressChanged || netmaskChanged || gatewayChanged) {
        // Checked again here: nothing goes out unless all three can be used together.
        const bool tesk = m_poWindow->eModel() == DovModel::Tesk;
        const QString refusal = tesk ? DovNetwork::oRefusal(address, netmask, gateway)
                                     : DovNetwork::oRefusal(address, QStringLiteral("255.255.255.255"),
                                                            QStringLiteral("0.0.0.0"));
        if (!refusal.isEmpty()) {
            Utils::Prompt::critical(m_poWindow, title, refusal);
            return false;
        }
    }
    bool ran = false;
    bool outcome = true;
    bool addressSent = false;
    if (addressChanged) {
        ran = true;
        addressSent = bWriteIpAddress(address);
        outcome = outcome && addressSent;
    }
    if (netmaskChanged) {
        ran = true;
        outcome = bWriteNetmask(netmask) && outcome;
    }
    if (gatewayChanged) {
        ran = true;
        outcome = bWriteGateway(gateway) && outcome;
    }
    if (addressSent)
        m_poWindow->ipEdit()->setText(address);
    if (ran) {
        if (!outcome) {
            Utils::Prompt::critical(m_poWindow, title, QObject::tr("The settings change failed"));
        } else if (!m_poWindow->identity().bExtendedNetwork()) {
            Utils::Prompt::information(m_poWindow, title,
                                       QObject::tr("The settings will be active only after manually restarting "
                                                   "the sensor"));
        }
    }
    if (restart)
        vRebootSensor();
    return outcome;
}

bool DovNetworkSettings::bWriteIpAddress(const QString& address)
{
    if (!DovNetwork::bIsCompleteAddress(address))
        return false;
    if (m_poWindow->eModel() == DovModel::Tolk) {
        const QByteArray packet = DovNetwork::oTolkPacket(address);
        if (packet.isEmpty())
            return false;
        return m_poWindow->bSendCommand(packet.toStdString(), std::string());
    }
    return m_poWindow->bSendCommand(DovCommand::oRequest("get /ip_addr=" + address.toStdString(), true),
                                    std::string());
}

bool DovNetworkSettings::bWriteNetmask(const QString& netmask)
{
    if (!DovNetwork::bIsNetmask(netmask))
        return false;
    return m_poWindow->bSendCommand(DovCommand::oRequest("get /netmask_addr=" + netmask.toStdString(), true),
                                    std::string());
}

bool DovNetworkSettings::bWriteGateway(const QString& gateway)
{
    if (!DovNetwork::bIsCompleteAddress(gateway))
        return false;
    return m_poWindow->bSendCommand(DovCommand::oRequest("get /gateway_addr=" + gateway.toStdString(), true),
                                    std::string());
}

QString DovNetworkSettings::oReadAddressText(const std::string& request, const QString& pattern)
{
    std::string answer;
    std::string text;
    if (!m_poWindow->bSendCommand(request, pattern.toStdString(), &answer) ||
        !DovCommand::bAnswerValue(answer, pattern, 15, &text))
        return QString();
    const QString value = QString::fromLatin1(text.c_str()).trimmed();
    // Only an address counts; anything else from the network is dropped.
    return DovNetwork::bIsCompleteAddress(value) ? value : QString();
}

QString DovNetworkSettings::oReadNetmask()
{
    return oReadAddressText("get_net_mask ", QStringLiteral("OK:net_mask=(.*)"));
}

QString DovNetworkSettings::oReadGateway()
{
    return oReadAddressText("get_gateway ", QStringLiteral("OK:gateway_addr=(.*)"));
}

void DovNetworkSettings::vRebootSensor()
{
    TreeHandlingGuard quiet(m_poWindow);
    if (!m_poWindow->poChannel())
        return;
    m_poWindow->liveDataAction()->setChecked(false);
    m_poWindow->poChannel()->setContinousMeasureState(false);
    m_poWindow->bStopMeasurement();
    if (m_poWindow->bSendCommand(DovCommand::oRequest("set_do_reboot"), std::string()))
        m_poRestartTimer->start();
}

} // namespace Core
} // namespace CorvelSensorPlugin
