#pragma once

#include <QMainWindow>
#include <QMap>
#include <QProcess>
#include <QString>

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace AppCore {

namespace DeviceManagerSystem {
class DeviceDetectedGui;
class DeviceManagerGui;
}

class LanguageMenu;
class MainWindowUi;
class StartScreen;

// The program's only top-level window: an MDI area hosting one sub-window per opened sensor,
// the device tree and detected-devices docks, the menus and the status bar with the IO-Link
// master selector.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `pluginFolder` is the folder whose tree is searched for plug-ins; empty means the
    // program's own folder.
    explicit MainWindow(QWidget* parent = nullptr, const QString& pluginFolder = QString());
    ~MainWindow() override;

    QMdiArea* mdiArea() const;
    MainWindowUi* poUi() const;
    DeviceManagerSystem::DeviceManagerGui* poDeviceTreeDock() const;
    DeviceManagerSystem::DeviceDetectedGui* poDetectedDock() const;
    QComboBox* poMasterSelector() const;
    QLabel* poMasterIndicator() const;
    // True while the indicator shows the green picture.
    bool bMasterReachable() const;
    LanguageMenu* poLanguages() const;
    StartScreen* poStartScreen() const;
    // The window menu's checkable actions: tabbed view and presentation mode.
    QAction* poTabbedAction() const;
    QAction* poPresentationAction() const;

public slots:
    // The system asks the program to end (SIGTERM): it closes as a confirmed close does, without
    // the question whether to close.
    void vEndAsAsked();
    void vInteractiveHelp();
    void vLoadStyleSheet();
    void vLoadStyle(QString fileName);
    void vShowHelpIndex();
    void vShowHelpContents();
    void vViewTabbedWindowsMode();
    void vShowPluginManagerWindow();
    void toggleLogWindow();
    void vShowAboutDialog();
    void vViewActiveWindows();
    bool vOpenSensorSettings();
    void vExporData();
    void vSubWindowActivated(QMdiSubWindow* window);
    void tileWindows();
    void cascadeWindows();
    void setActiveWindow(QWidget* window);
    void updateMenus();
    void updateWindowMenu();
    void vPresentationMode();
    void vFocusChanged(QWidget* poOld, QWidget* poNow);
    void vShowStartScreen(QMdiSubWindow* window);
    void closeLogWindow();
    void menuLanguageChanged(QAction* action);
    void processClosed(int exitCode, QProcess::ExitStatus exitStatus);
    void vStartSensorSearch();
    void vStopSearch();
    void vConnectToAll();
    void vClearAll();
    void setConnectAllButtonState();
    void updateDiscoveredSensorsList();
    void connectDeviceClickedSlot();
    void displayMessageBox();
    void visibilityChanged(bool visible);
    void startAuto();
    void vSlotUpdateSensorsSearched(QMap<QString, QString> sensors);
    void vSlotComboIoLinkChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;

    // Whether a device window still closes (it stops its work first).
    bool bClosesPending() const;
    // The program's close again once no device window still closes.
    void vCloseWhenWindowsGone();

    void vCreateDocksAndMenus();
    void vCreateWindowActions();
    void vCreateLanguageMenu();
    void vReadSettings();
    void vWriteSettings();
    void vRetranslateActions();
    void vSetupStatusBar();
    void vRefreshIoLinkMasters();
    void vRefreshIoLinkIndicator();
    void vTestMasterPort(int index);
    void vRebuildRecentMenus();
    void vFillRecentFileMenu();
    void vFillStartScreenOpen();
    void vOpenSettingsFile(const QString& path);
    void vRetranslateDockToggles();
    // Qt gives a tab's close button its tool tip once, when the tab is made: the close buttons
    // of the tab bars in the window say it again in the current language.
    void vRetranslateTabCloseButtons();
    void vRefuseIrregularFile(const QString& path);
    void vReportManualNotShown(const QString& path);
    void vReportManualViewerFailed(const QString& path);
    void vFitMdiAreaToWindows();

    MainWindowUi* m_poUi;
    QMdiArea* m_poMdiArea;
    Private* m_poPrivate;
    DeviceManagerSystem::DeviceManagerGui* m_poDeviceTreeDock;
    DeviceManagerSystem::DeviceDetectedGui* m_poDetectedDock;
    // The language menu with the current language and the translators (children of the window).
    LanguageMenu* m_poLanguages;
};

} // namespace AppCore
