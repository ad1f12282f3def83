// The main window's languages, settings, style sheets, help and dialogs.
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

// ---- languages, settings, style sheets, help and dialogs -------------------------------------

void MainWindow::vCreateLanguageMenu()
{
    m_poLanguages = new LanguageMenu(m_poUi->menuSettings, this);
    m_poLanguages->vCreate(ProgramFolder::oTranslationsFolder());
    connect(m_poLanguages->poGroup(), &QActionGroup::triggered, this, &MainWindow::menuLanguageChanged,
            Qt::UniqueConnection);
}

void MainWindow::menuLanguageChanged(QAction* action)
{
    m_poLanguages->bLoadLanguage(LanguageMenu::oCodeOfAction(action));
    vRetranslateActions();
}

void MainWindow::vReadSettings()
{
    Private* d = m_poPrivate;
    d->poTabbedAction->setChecked(WindowSettings::bSavedTabbed());
    WindowSettings::vRestorePlacement(this);
    m_poLanguages->bLoadLanguage(WindowSettings::oSavedLanguage());
    vViewTabbedWindowsMode();
    d->poPresentationAction->setChecked(WindowSettings::bSavedPresentationMode());
    vPresentationMode();
}

void MainWindow::vWriteSettings()
{
    WindowSettings::vSave(this, m_poPrivate->poTabbedAction->isChecked(), m_poLanguages->oCurrentLanguage(),
                          m_poPrivate->poPresentationAction->isChecked());
}

// The device tree dock gives way to the device windows; the flag reaches the plug-ins twice: as
// the process-wide setting they read and as vUpdate on every registered instance.
void MainWindow::vPresentationMode()
{
    const bool on = m_poPrivate->poPresentationAction->isChecked();
    m_poDeviceTreeDock->setVisible(!on);
    m_poDetectedDock->show();
    Morlix::Globals::vSetPresentationMode(on);
    if (!m_poPrivate->bClosed)
        manager()->vUpdatePlugins(QVariant(on));
}

void MainWindow::vLoadStyleSheet()
{
    vLoadStyle(StyleSheetLoader::oAskStyleFile(this));
}

void MainWindow::vLoadStyle(QString fileName)
{
    StyleSheetLoader::vApply(fileName);
}

// The manual of the current language (else the English one) in the desktop's PDF viewer. When
// nothing can show it, the user learns where the file is, to open it some other way.
void MainWindow::vShowHelpIndex()
{
    const QString path = ManualLocator::oManualPath(m_poLanguages->oCurrentLanguage());
    switch (m_poPrivate->poManualOpener->eOpen(path)) {
    case Utils::Platform::DocumentOpener::Result::Started:
    case Utils::Platform::DocumentOpener::Result::Busy:
        return;
    case Utils::Platform::DocumentOpener::Result::Missing: {
        // Every file looked for, the language's own first.
        QStringList files;
        for (const QString& file : ManualLocator::oManualsLookedFor(m_poLanguages->oCurrentLanguage()))
            files << QDir::toNativeSeparators(file);
        Utils::Prompt::warning(this, tr("Operating instructions"),
                               tr("The operating instructions were not found:\n%1").arg(files.join(QLatin1Char('\n'))));
        return;
    }
    case Utils::Platform::DocumentOpener::Result::NoOpener:
        vReportManualNotShown(path);
        return;
    }
}

void MainWindow::vReportManualViewerFailed(const QString& path)
{
    Utils::Prompt::warning(this, tr("Operating instructions"),
                           tr("The program that showed the operating instructions ended with an error. The "
                              "operating instructions are in the file:\n%1")
                               .arg(QDir::toNativeSeparators(path)));
}

void MainWindow::vReportManualNotShown(const QString& path)
{
    Utils::Prompt::warning(this, tr("Operating instructions"),
                           tr("No program to show PDF documents was found. The operating instructions are in the "
                              "file:\n%1")
                               .arg(QDir::toNativeSeparators(path)));
}

// The opener forgets its own process when it ends.
void MainWindow::processClosed(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode);
    Q_UNUSED(exitStatus);
}

void MainWindow::vShowPluginManagerWindow()
{
    PluginSystem::PluginManagerGui dialog(plugins(), this);
    dialog.exec();
}

void MainWindow::vShowAboutDialog()
{
    AboutDialog dialog(this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.exec();
}

void MainWindow::vViewActiveWindows()
{
    WindowManager dialog(m_poMdiArea);
    dialog.exec();
}

void MainWindow::vInteractiveHelp()
{
}

void MainWindow::vShowHelpContents()
{
}

void MainWindow::toggleLogWindow()
{
}

void MainWindow::closeLogWindow()
{
}

} // namespace AppCore
