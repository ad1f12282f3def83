#include "plugins/framework/serial/SerialSensorWindow.h"

#include "morlix/Globals.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "utils/platform/Prompt.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <boost/property_tree/exceptions.hpp>

namespace CorvelSensorPlugin {
namespace Core {

SerialSensorWindow::SerialSensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent)
    : SensorWindowBase(sensor, parent)
    , m_oSensorName(QString::fromStdString(sensor.name()))
{
    setObjectName(QStringLiteral("SensorWindow"));
}

SerialSensorWindow::~SerialSensorWindow()
{
    WindowStateFile::bSave(this, oStateFilePath());
}

SerialSensorWindow* SerialSensorWindow::poCreate(const Morlix::SensorBasic& sensor)
{
    auto* window = new SerialSensorWindow(sensor);
    window->vSetupSerialWindow();
    return window;
}

QString SerialSensorWindow::oStateFilePath()
{
    return WindowStateFile::oFamilyPath(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

void SerialSensorWindow::vSetupSerialWindow()
{
    vInitialiseWindow();
    WindowStateFile::vRestore(this, oStateFilePath());
    setMinimumSize(800, 800);
    if (Morlix::Globals::getPresentationMode())
        vSensorUpdate(true);
}

QString SerialSensorWindow::oWindowTitle() const
{
    QString title = QString::fromStdString(sensor().name());
    if (m_bShowConnected)
        title += QStringLiteral(" fw: %1").arg(m_nFirmware);
    title += QStringLiteral(" (") + data()->poPortCombo->currentText();
    Morlix::CommunicationInterface* channel = poChannel();
    if (m_bShowConnected && channel && channel->poPortSettings())
        title += QStringLiteral(" - Baud %1").arg(channel->poPortSettings()->nBaudRate);
    return title + QLatin1Char(')');
}

void SerialSensorWindow::vShowConnectedTitle(bool show, int firmware)
{
    m_bShowConnected = show;
    m_nFirmware = firmware;
    updateWindowTitle();
}

QString SerialSensorWindow::oConnectingTitle()
{
    return tr("Connecting to sensor...");
}

bool SerialSensorWindow::bIdentifySensor(AsciiSessionExchange& exchange)
{
    if (!poChannel())
        return false;
    const SessionExchange::Identity identity = exchange.eIdentify();
    if (identity == SessionExchange::Identity::Unanswered) {
        Utils::Prompt::critical(this, oConnectingTitle(),
                                tr("The sensor did not respond, please make sure it is properly connected to the "
                                   "selected port and try again"),
                                QMessageBox::Ok);
        return false;
    }
    if (identity == SessionExchange::Identity::Other) {
        Utils::Prompt::warning(this, oConnectingTitle(),
                               tr("The connected sensor does not match currently selected sensor, please try again "
                                  "with the proper sensor"),
                               QMessageBox::Ok);
        return false;
    }
    return true;
}

void SerialSensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    const std::vector<int> rates = sensor().baudRates();
    if (rates.empty()) {
        qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\" lists no baud rate: %2 Bd is used.")
                                    .arg(m_oSensorName)
                                    .arg(settings.nBaudRate);
        return;
    }
    settings.nBaudRate = rates.front();
}

const SensorWindowBase::Tree* SerialSensorWindow::poTreeGuiNodes()
{
    try {
        return &sensor().propertyTreeGui();
    } catch (const boost::property_tree::ptree_bad_path& error) {
        if (!m_bTreeMissingLogged) {
            m_bTreeMissingLogged = true;
            qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\": no parameter tree (%2).")
                                        .arg(m_oSensorName, QString::fromUtf8(error.what()));
        }
        return nullptr;
    }
}

void SerialSensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && data()->poPortCombo->count() > 0)
        data()->poPortCombo->setItemText(0, SensorWindowBase::tr("Offline"));
    SensorWindowBase::changeEvent(event);
}

} // namespace Core
} // namespace CorvelSensorPlugin
