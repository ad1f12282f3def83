// The main window's commands that it forwards: settings files, recent files, the sensor search
// and its results.
#include "app/MainWindow.h"
#include "app/MainWindowParts.h"
#include "app/MainWindowPrivate.h"

#include "app/AboutDialog.h"
#include "app/LanguageMenu.h"
#include "app/MainWindowUi.h"
#include "app/ManualLocator.h"
#include "app/ProgramFolder.h"
#include "app/RecentsManager.h"
#include "app/Settings.h"
#include "app/StartScreen.h"
#include "app/StyleSheetLoader.h"
#include "app/WindowManager.h"
#include "app/WindowSettings.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "app/pluginsystem/PluginManagerGui.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "utils/BusyInputGuard.h"
#include "utils/TSingleton.h"
#include "utils/platform/DocumentOpener.h"
#include "utils/platform/Fonts.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegExp>
#include <QScreen>
#include <QScrollArea>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QShortcut>
#include <QSignalMapper>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AppCore {

namespace {

// The value of an attribute `name="value"` of a settings file, matched case-insensitively and
// minimally; empty when absent.
QString oSettingsAttribute(const QString& text, const QString& name)
{
    QRegExp pattern(QStringLiteral("(") + name + QStringLiteral(")=(\"(.*)\")"), Qt::CaseInsensitive);
    pattern.setMinimal(true);
    if (pattern.indexIn(text) < 0)
        return QString();
    return pattern.cap(3);
}

} // namespace

// ---- forwarded commands ----------------------------------------------------------------------

bool MainWindow::vOpenSensorSettings()
{
    QObject* origin = sender();
    auto* action = qobject_cast<QAction*>(origin);
    qDebug() << "Open Recent File: " << (action ? action->text() : QString());

    // A recent-file entry is known by the action that the recents manager made for it; it opens
    // its file without asking. Every other sender (the Open action, the start screen) asks.
    QString path = recents()->oPathOfAction(origin);
    if (path.isEmpty()) {
        path = Utils::Prompt::getOpenFileName(this, tr("Open"), QString(), tr("Sensor Settings (*.wts)"));
        if (path.isEmpty())
            return false;
    }
    // A FIFO, a device or a folder is no settings file, and no recent file either.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        vRefuseIrregularFile(path);
        return false;
    }
    recents()->vAddRecent(path);
    vRebuildRecentMenus();
    vOpenSettingsFile(path);
    return true;
}

void MainWindow::vRebuildRecentMenus()
{
    vFillStartScreenOpen();
    vFillRecentFileMenu();
}

// The start screen's Open button: the form's Open action, then one action per recent file.
void MainWindow::vFillStartScreenOpen()
{
    if (m_poPrivate->poStartScreen)
        m_poPrivate->poStartScreen->setToolButtonActions(QStringLiteral("Open"), QList<QAction*>()
                                                                                    << m_poUi->actionOpen
                                                                                    << recents()->oRecentActions(this));
}

// The File menu's part from the recent files to its end: Exit and the separator before it come
// off, then everything after the last separator; the new recent-file actions, a separator and
// Exit go back on. While the menu is first built there is no Exit yet.
void MainWindow::vFillRecentFileMenu()
{
    QMenu* menu = m_poUi->menuFile;
    QAction* exit = m_poPrivate->poExitAction;
    auto removeLast = [menu] {
        QAction* last = menu->actions().last();
        menu->removeAction(last);
        if (last->isSeparator() && last->parent() == menu)
            delete last;
    };
    if (exit && menu->actions().contains(exit)) {
        menu->removeAction(exit);
        if (!menu->actions().isEmpty() && menu->actions().last()->isSeparator())
            removeLast();
    }
    while (!menu->actions().isEmpty() && !menu->actions().last()->isSeparator())
        removeLast();
    menu->addActions(recents()->oRecentActions(this));
    if (exit) {
        menu->addSeparator();
        menu->addAction(exit);
    }
}

void MainWindow::vRefuseIrregularFile(const QString& path)
{
    Utils::Prompt::warning(this, tr("Opening file..."),
                           tr("\"%1\" is not a regular file and cannot be opened as a settings file.")
                               .arg(QDir::toNativeSeparators(path)));
}

void MainWindow::vOpenSettingsFile(const QString& path)
{
    // Only a regular file is read: opening or reading a FIFO or a device would hold up the
    // window until some other program writes to it. A file that has gone opens nothing.
    const QFileInfo info(path);
    if (!info.exists())
        return;
    if (!info.isFile()) {
        vRefuseIrregularFile(path);
        return;
    }
    // Opened without waiting and checked again, in case the name was replaced meanwhile.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        vRefuseIrregularFile(path);
        return;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QString pluginId = oSettingsAttribute(text, QStringLiteral("pluginid"));
    const QString sensorId = oSettingsAttribute(text, QStringLiteral("sensorid"));
    if (pluginId.isEmpty() || sensorId.isEmpty()) {
        Utils::Prompt::information(this, tr("Opening file..."), tr("The selected file is corrupted and cannot be loaded"));
        return;
    }
    Morlix::SensorBasic sensor;
    sensor.setName(sensorId.toLatin1().toStdString());
    Morlix::PluginInterface* instance = plugins()->poCreateInstance(pluginId, sensor);
    if (!instance)
        return;
    manager()->vRegisterPlugin(instance);
    file.close();
    instance->vActionOpen(path);
}

void MainWindow::vExporData()
{
    auto* window = qobject_cast<Morlix::MdiSubWindow*>(m_poMdiArea->activeSubWindow());
    if (window && window->poInterface())
        window->poInterface()->vActionExport(QString());
}

void MainWindow::vSubWindowActivated(QMdiSubWindow* window)
{
    m_poUi->actionExport_Graphic_Data->setEnabled(qobject_cast<Morlix::MdiSubWindow*>(window) != nullptr);
    if (!m_poPrivate->poTabbedAction->isChecked())
        return;
    for (QMdiSubWindow* sub : m_poMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* pluginWindow = qobject_cast<Morlix::MdiSubWindow*>(sub);
        if (pluginWindow && pluginWindow->poInterface())
            pluginWindow->poInterface()->setWindowActive(sub->isActiveWindow());
    }
}

void MainWindow::vStartSensorSearch()
{
    if (m_poPrivate->bClosed)
        return;
    const int ports = manager()->oAvailablePorts().size();
    manager()->poPortInventory()->vRescan();
    vRefreshIoLinkMasters();
    manager()->vClearAllList();
    m_poDetectedDock->vPrepareSearch(ports);
    m_poDetectedDock->poUi()->pushButtonConnectAll->setEnabled(false);
    m_poDetectedDock->poUi()->pushButtonDeleteAll->setEnabled(false);
    m_poDetectedDock->vUpdateSensorList();
}

void MainWindow::vStopSearch()
{
    if (m_poPrivate->bClosed)
        return;
    manager()->vStopSensorScan();
    manager()->vSetSearching(false);
    m_poDetectedDock->vUpdateButtons();
    manager()->vReportUnknownIoLinkSensors();
}

void MainWindow::vConnectToAll()
{
    if (m_poPrivate->bClosed)
        return;
    manager()->vConnectDirectToSesnsor(true, QString(), QString());
}

void MainWindow::vClearAll()
{
    if (Utils::Prompt::information(this, tr("Detected Devices"), tr("Are you sure you want to clear the sensors list ?"),
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_poDetectedDock->poUi()->treeWidget->clear();
    if (!m_poPrivate->bClosed)
        manager()->vClearAllList();
    m_poDetectedDock->poUi()->pushButtonConnectAll->setEnabled(false);
    m_poDetectedDock->poUi()->pushButtonDeleteAll->setEnabled(false);
}

void MainWindow::setConnectAllButtonState()
{
    m_poDetectedDock->vUpdateButtons();
}

void MainWindow::updateDiscoveredSensorsList()
{
    m_poDetectedDock->vUpdateSensorList();
}

void MainWindow::displayMessageBox()
{
    Utils::Prompt::information(this, tr("Changing settings"),
                               tr("The settings will be active only after manually restarting the sensor, and make a new scan"));
}

void MainWindow::visibilityChanged(bool visible)
{
    if (visible)
        QTimer::singleShot(1000, this, &MainWindow::startAuto);
}

void MainWindow::startAuto()
{
    m_poDetectedDock->vResetAutoSearch();
    m_poDetectedDock->poUi()->connectionType->setCurrentIndex(0);
    vStartSensorSearch();
}

void MainWindow::vSlotUpdateSensorsSearched(QMap<QString, QString> sensors)
{
    QString text;
    if (!sensors.isEmpty()) {
        if (sensors.first().contains(QLatin1String("VARNHOLT")))
            text = tr("The connected Varnholt Sensor is not included in Kalvio yet. Please contact our Support-Team.");
        else
            text = tr("An unknown IO-Link device was detected that is not supported by Kalvio.");
    }
    Utils::Prompt::message(this, QMessageBox::Information, tr("Detected IO-Link Sensor"), text, QMessageBox::Ok);
}

} // namespace AppCore
