#include "app/MainWindow.h"
#include "app/MainWindowParts.h"
#include "app/MainWindowPrivate.h"

#include "app/AboutDialog.h"
#include "app/LanguageMenu.h"
#include "app/MainWindowUi.h"
#include "app/ManualLocator.h"
#include "app/MenuIcons.h"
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
#include "app/devicemanager/ProtocolScanner.h"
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

// The program's compiled-in pictures (app/resources/icons.qrc) sit in the static program library;
// nothing would pull them into the executable without this.
static void vInitProgramResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace AppCore {

namespace {

const char* const kRedPicture = ":/newPrefix/icons/color-red.svg";
const char* const kGreenPicture = ":/newPrefix/icons/color-green.svg";
const int kMdiAreaMinimumWidth = 800;
const int kMdiAreaMinimumHeight = 520;
// Set on a sub-window once it was fitted into the area the user sees.
const char* const kFittedProperty = "kalvioFittedToArea";
// The part of the area a sub-window was fitted to, and the size the program last gave it.
const char* const kRoomProperty = "kalvioRoomInArea";
const char* const kGivenProperty = "kalvioGivenSize";
// How often a program close waiting for its device windows looks again.
const int kCloseCheckMs = 20;

} // namespace

MainWindow::MainWindow(QWidget* parent, const QString& pluginFolder)
    : QMainWindow(parent)
    , m_poUi(new MainWindowUi())
    , m_poMdiArea(new QMdiArea(this))
    , m_poPrivate(new Private())
    , m_poDeviceTreeDock(nullptr)
    , m_poDetectedDock(nullptr)
    , m_poLanguages(nullptr)
{
    // The program's own resources first: a plug-in's come after them.
    vInitProgramResources();
    // The plug-ins load while the window is built; the device tree, which needs them, waits.
    Morlix::PluginManager* pluginManager = plugins();
    pluginManager->vSetMessageHandler([](QMessageBox::Icon icon, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons) {
        return Utils::Prompt::message(nullptr, icon, title, text, buttons);
    });
    pluginManager->vSetPluginsSpace(m_poMdiArea);
    const QString folder = pluginFolder.isEmpty() ? QCoreApplication::applicationDirPath() : pluginFolder;
    pluginManager->vLoadPluginsAhead(QStringList() << QDir(folder).canonicalPath());
    // The program's font before any widget of the window measures text: the docks and trees made
    // next lay out once, in the font they show, instead of again when the font changes.
    QApplication::setFont(Utils::Platform::Fonts::font(QStringLiteral("Segoe UI"), 10));
    // On a screen of more pixels than points the icons are drawn from as many pixels as the
    // screen has for them (the SVG icons at any size), not scaled up from the size in points.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    m_poDeviceTreeDock = new DeviceManagerSystem::DeviceManagerGui(this);
    m_poDetectedDock = new DeviceManagerSystem::DeviceDetectedGui(this);
    manager();
    recents()->vLoadRecents();

    m_poPrivate->poWindowMapper = new QSignalMapper(this);
    m_poPrivate->poManualOpener = new Utils::Platform::DocumentOpener(this);
    connect(m_poPrivate->poManualOpener, &Utils::Platform::DocumentOpener::notShown, this,
            &MainWindow::vReportManualNotShown);
    connect(m_poPrivate->poManualOpener, &Utils::Platform::DocumentOpener::viewerFailed, this,
            &MainWindow::vReportManualViewerFailed);
    connect(m_poPrivate->poWindowMapper, &QSignalMapper::mappedWidget, this, &MainWindow::setActiveWindow);

    setMinimumSize(1000, 600);
    // Room for the start screen beside a dock; more scrolls.
    m_poMdiArea->setMinimumSize(kMdiAreaMinimumWidth, kMdiAreaMinimumHeight);
    auto* scroll = new QScrollArea();
    scroll->setFrameStyle(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_poMdiArea);

    m_poUi->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setCentralWidget(scroll);
    // The size at the first start (a saved placement replaces it): the start screen whole, with
    // the detected-devices dock beside it, on the screen the window opens on.
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    resize(qMin(1280, available.width()), qMin(900, available.height()));
    Morlix::Globals::setLanguage("en");

    m_poPrivate->poMasterSelector = new QComboBox();
    m_poPrivate->poMasterLabel = new QLabel();
    m_poPrivate->poMasterIndicator = new QLabel();
    connect(m_poPrivate->poMasterSelector, QOverload<int>::of(&QComboBox::activated), this,
            &MainWindow::vSlotComboIoLinkChanged);
    vSetupStatusBar();

    vCreateDocksAndMenus();

    connect(qApp, &QApplication::focusChanged, this, &MainWindow::vFocusChanged);
    MainWindowUi* ui = m_poUi;
    connect(ui->actionContents, &QAction::triggered, this, &MainWindow::vShowHelpContents);
    connect(ui->actionInteractive_Help_Window, &QAction::triggered, this, &MainWindow::vInteractiveHelp);
    connect(ui->actionChange_Style_Sheet, &QAction::triggered, this, &MainWindow::vLoadStyleSheet);
    connect(ui->actionSensor_Module_Manager, &QAction::triggered, this, &MainWindow::vShowPluginManagerWindow);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::vShowAboutDialog);
    connect(ui->actionView_Active_Widows, &QAction::triggered, this, &MainWindow::vViewActiveWindows);
    connect(ui->actionArrange_Cascade_Windows, &QAction::triggered, m_poMdiArea, &QMdiArea::cascadeSubWindows);
    connect(ui->actionTile_Windows, &QAction::triggered, m_poMdiArea, &QMdiArea::tileSubWindows);
    connect(ui->actionLog_Window, &QAction::triggered, this, &MainWindow::toggleLogWindow);
    connect(ui->actionExport_Graphic_Data, &QAction::triggered, this, &MainWindow::vExporData);
    connect(ui->actionOpen, &QAction::triggered, this, &MainWindow::vOpenSensorSettings);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::close);
    connect(ui->actionTabbed, &QAction::triggered, this, &MainWindow::vViewTabbedWindowsMode);
    connect(ui->actionManual, &QAction::triggered, this, &MainWindow::vShowHelpIndex);
    connect(ui->actionAutomaticSensorDetection, &QAction::triggered, this, &MainWindow::vStartSensorSearch);
    connect(ui->actionStopSearching, &QAction::triggered, this, &MainWindow::vStopSearch);
    connect(ui->actionConnectToAll, &QAction::triggered, this, &MainWindow::vConnectToAll);

    using DeviceManagerSystem::DeviceDetectedGui;
    connect(m_poDetectedDock, &DeviceDetectedGui::vStartSearch, this, &MainWindow::vStartSensorSearch);
    connect(m_poDetectedDock, &DeviceDetectedGui::vStopSearch, this, &MainWindow::vStopSearch);
    connect(m_poDetectedDock, &DeviceDetectedGui::vConnectAll, this, &MainWindow::vConnectToAll);
    connect(m_poDetectedDock, &DeviceDetectedGui::showMessageBox, this, &MainWindow::displayMessageBox);
    connect(m_poDetectedDock, &DeviceDetectedGui::vClearAll, this, &MainWindow::vClearAll);
    connect(manager(), &DeviceManagerSystem::DeviceManager::updateDiscoveredSensors, this,
            &MainWindow::updateDiscoveredSensorsList, Qt::DirectConnection);
    connect(manager(), &DeviceManagerSystem::DeviceManager::vUpdateSensorsSearched, this,
            &MainWindow::vSlotUpdateSensorsSearched, Qt::DirectConnection);
    connect(m_poMdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::vSubWindowActivated);
    connect(m_poMdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::vFitMdiAreaToWindows);
    // The port inventory publishes its first pass after this window exists: the master selector
    // follows every published change, not only the start of a search.
    connect(manager(), &DeviceManagerSystem::DeviceManager::vComportListUpdated, this,
            &MainWindow::vRefreshIoLinkMasters);
    // A window that connects on the master's port, or lets it go, shows at once in the indicator.
    connect(manager(), &DeviceManagerSystem::DeviceManager::vPortsInUseChanged, this,
            &MainWindow::vRefreshIoLinkIndicator);

    auto* version = new QLabel(QStringLiteral("  Kalvio2  2.29.0"));
    version->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(version, 1);

    m_poPrivate->poLogShortcut = new QShortcut(QKeySequence(QStringLiteral("alt+l")), this);
    m_poPrivate->poLogShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_poPrivate->poLogShortcut, &QShortcut::activated, this, &MainWindow::toggleLogWindow);

    // The device tree needs every plug-in's catalogue, which load and are read on threads of
    // their own: it is built last, once the rest of the window is, so that waits least for them.
    m_poDeviceTreeDock->vBuildTree();
    m_poDetectedDock->vUpdateButtons();
    m_poDeviceTreeDock->poUi()->SensorFamily->setFocus();
    vRefreshIoLinkMasters();
}

MainWindow::~MainWindow()
{
    // Nothing may reach this window's slots while its parts go (a focus change or a sub-window
    // activation during the teardown would find them half deleted).
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(m_poMdiArea, nullptr, this, nullptr);
    for (QMdiSubWindow* window : m_poMdiArea->subWindowList())
        window->removeEventFilter(this);
    if (TSingleton<DeviceManagerSystem::DeviceManager>::exists())
        disconnect(manager(), nullptr, this, nullptr);
    delete m_poPrivate->poMasterSelector;
    delete m_poPrivate->poMasterLabel;
    delete m_poPrivate->poMasterIndicator;
    delete m_poDeviceTreeDock;
    delete m_poDetectedDock;
    // No probe may still run a plug-in's code, nor look up the plug-in list, once the plug-ins go.
    if (TSingleton<DeviceManagerSystem::DeviceManager>::exists())
        manager()->vEndProbes();
    DeviceManagerSystem::ProtocolScanner::vEndReleasedProbes();
    TSingleton<Morlix::PluginManager>::deleteInstance();
    delete m_poPrivate->poLogShortcut;
    delete m_poPrivate->poStartScreen;
    m_poPrivate->poStartScreen = nullptr;
    delete m_poPrivate;
    m_poPrivate = nullptr;
    delete m_poUi;
    m_poUi = nullptr;
    // The translators are children of the window and go with it; the language menu too.
}

QMdiArea* MainWindow::mdiArea() const
{
    return m_poMdiArea;
}

MainWindowUi* MainWindow::poUi() const
{
    return m_poUi;
}

DeviceManagerSystem::DeviceManagerGui* MainWindow::poDeviceTreeDock() const
{
    return m_poDeviceTreeDock;
}

DeviceManagerSystem::DeviceDetectedGui* MainWindow::poDetectedDock() const
{
    return m_poDetectedDock;
}

QComboBox* MainWindow::poMasterSelector() const
{
    return m_poPrivate->poMasterSelector;
}

QLabel* MainWindow::poMasterIndicator() const
{
    return m_poPrivate->poMasterIndicator;
}

bool MainWindow::bMasterReachable() const
{
    return m_poPrivate->bMasterReachable;
}

LanguageMenu* MainWindow::poLanguages() const
{
    return m_poLanguages;
}

StartScreen* MainWindow::poStartScreen() const
{
    return m_poPrivate->poStartScreen;
}

QAction* MainWindow::poTabbedAction() const
{
    return m_poPrivate->poTabbedAction;
}

QAction* MainWindow::poPresentationAction() const
{
    return m_poPrivate->poPresentationAction;
}

// ---- construction helpers --------------------------------------------------------------------

void MainWindow::vCreateDocksAndMenus()
{
    setWindowTitle(QCoreApplication::applicationName());

    QAction* treeToggle = m_poDeviceTreeDock->toggleViewAction();
    MenuIcons::vSetOnFirstShow(treeToggle, QStringLiteral(":/newPrefix/icons/Sensorenliste.svg"));
    treeToggle->setObjectName(QStringLiteral("actionDeviceManager"));
    treeToggle->setText(tr("Connect to Device"));
    m_poDeviceTreeDock->hide();
    m_poUi->menuFile->addAction(treeToggle);
    addDockWidget(Qt::LeftDockWidgetArea, m_poDeviceTreeDock);

    QAction* detectedToggle = m_poDetectedDock->toggleViewAction();
    MenuIcons::vSetOnFirstShow(detectedToggle, QStringLiteral(":/newPrefix/icons/connect_yes.svg"));
    detectedToggle->setObjectName(QStringLiteral("actionDeviceDetected"));
    detectedToggle->setText(tr("Detect Devices"));
    m_poDetectedDock->hide();
    m_poUi->menuFile->addAction(detectedToggle);
    addDockWidget(Qt::LeftDockWidgetArea, m_poDetectedDock);

    // A dock sets its window title on a language change, and a dock's title becomes its toggle
    // action's text: the menu texts are set again after every title change.
    connect(m_poDeviceTreeDock, &QWidget::windowTitleChanged, this, &MainWindow::vRetranslateDockToggles);
    connect(m_poDetectedDock, &QWidget::windowTitleChanged, this, &MainWindow::vRetranslateDockToggles);

    m_poUi->menuFile->addSeparator();
    vFillRecentFileMenu();

    m_poMdiArea->setBackground(QBrush(QColor(162, 173, 183)));
    connect(m_poMdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::vShowStartScreen);

    Private* d = m_poPrivate;
    if (!d->poStartScreen) {
        d->poStartScreen = new StartScreen(m_poMdiArea);
        connect(d->poStartScreen, &StartScreen::connectDeviceClickedSignal, this,
                &MainWindow::connectDeviceClickedSlot);
    } else {
        d->poStartScreen->setParent(m_poMdiArea);
    }

    d->poExitAction = new QAction(tr("Exit"), this);
    MenuIcons::vSetOnFirstShow(d->poExitAction, QStringLiteral(":/newPrefix/icons/system_exit.svg"));
    d->poExitAction->setObjectName(QStringLiteral("Exit"));
    m_poUi->menuFile->addSeparator();
    m_poUi->menuFile->addAction(d->poExitAction);
    connect(d->poExitAction, &QAction::triggered, this, &MainWindow::close);
    // Ending the program stays the user's while a window waits for its device: the close asks,
    // and each window then asks whether to stop its work.
    for (QAction* action : {d->poExitAction, m_poUi->actionExit})
        action->setProperty(Utils::BusyInputGuard::closesWindowsProperty(), true);

    vFillStartScreenOpen();
    auto* grid = new QGridLayout(m_poMdiArea);
    grid->addWidget(d->poStartScreen);

    vShowStartScreen(nullptr);
    vCreateWindowActions();
    updateMenus();
    updateWindowMenu();
    connect(m_poMdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenus);
    connect(m_poUi->windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
    // After the window menu's own update: the icons go to the actions it then holds.
    for (QMenu* menu : {m_poUi->menuFile, m_poUi->windowMenu, m_poUi->menuHelp})
        MenuIcons::vWatch(menu);

    vCreateLanguageMenu();
    vReadSettings();
}

void MainWindow::vCreateWindowActions()
{
    Private* d = m_poPrivate;
    auto make = [this](const QString& text, const QString& tip) {
        auto* action = new QAction(text, this);
        action->setStatusTip(tip);
        return action;
    };
    d->poCloseAction = make(tr("Cl&ose"), tr("Close the active window"));
    connect(d->poCloseAction, &QAction::triggered, m_poMdiArea, &QMdiArea::closeActiveSubWindow);
    d->poCloseAllAction = make(tr("Close &All"), tr("Close all the windows"));
    connect(d->poCloseAllAction, &QAction::triggered, m_poMdiArea, &QMdiArea::closeAllSubWindows);
    // Closing stays the user's while a window waits for its device.
    for (QAction* action : {d->poCloseAction, d->poCloseAllAction})
        action->setProperty(Utils::BusyInputGuard::closesWindowsProperty(), true);
    d->poTabbedAction = make(tr("Ta&bbed"), tr("Tabb the windows"));
    d->poTabbedAction->setCheckable(true);
    connect(d->poTabbedAction, &QAction::triggered, this, &MainWindow::vViewTabbedWindowsMode);
    d->poTileAction = make(tr("&Tile"), tr("Tile the windows"));
    connect(d->poTileAction, &QAction::triggered, this, &MainWindow::tileWindows);
    d->poCascadeAction = make(tr("&Cascade"), tr("Cascade the windows"));
    connect(d->poCascadeAction, &QAction::triggered, this, &MainWindow::cascadeWindows);
    d->poPresentationAction = make(tr("&Presentation Mode"), tr("Presentation Mode"));
    d->poPresentationAction->setCheckable(true);
    m_poUi->windowMenu->addAction(d->poPresentationAction);
    connect(d->poPresentationAction, &QAction::triggered, this, &MainWindow::vPresentationMode);
    d->poNextAction = make(tr("Ne&xt"), tr("Move the focus to the next window"));
    d->poNextAction->setShortcuts(QKeySequence::NextChild);
    connect(d->poNextAction, &QAction::triggered, m_poMdiArea, &QMdiArea::activateNextSubWindow);
    d->poPreviousAction = make(tr("Pre&vious"), tr("Move the focus to the previous window"));
    d->poPreviousAction->setShortcuts(QKeySequence::PreviousChild);
    connect(d->poPreviousAction, &QAction::triggered, m_poMdiArea, &QMdiArea::activatePreviousSubWindow);
    d->poSeparatorAction = new QAction(this);
    d->poSeparatorAction->setSeparator(true);
}

void MainWindow::vRetranslateDockToggles()
{
    m_poDeviceTreeDock->toggleViewAction()->setText(tr("Connect to Device"));
    m_poDetectedDock->toggleViewAction()->setText(tr("Detect Devices"));
}

void MainWindow::vRetranslateActions()
{
    Private* d = m_poPrivate;
    vRetranslateDockToggles();
    d->poCloseAction->setText(tr("Cl&ose"));
    d->poCloseAction->setStatusTip(tr("Close the active window"));
    d->poCloseAllAction->setText(tr("Close &All"));
    d->poCloseAllAction->setStatusTip(tr("Close all the windows"));
    d->poTabbedAction->setText(tr("Ta&bbed"));
    d->poTabbedAction->setStatusTip(tr("Tabb the windows"));
    d->poTileAction->setText(tr("&Tile"));
    d->poTileAction->setStatusTip(tr("Tile the windows"));
    d->poCascadeAction->setText(tr("&Cascade"));
    d->poCascadeAction->setStatusTip(tr("Cascade the windows"));
    d->poPresentationAction->setText(tr("&Presentation Mode"));
    d->poPresentationAction->setStatusTip(tr("Presentation Mode"));
    d->poNextAction->setText(tr("Ne&xt"));
    d->poNextAction->setStatusTip(tr("Move the focus to the next window"));
    d->poPreviousAction->setText(tr("Pre&vious"));
    d->poPreviousAction->setStatusTip(tr("Move the focus to the previous window"));
    d->poExitAction->setText(tr("Exit"));
}

void MainWindow::vSetupStatusBar()
{
    Private* d = m_poPrivate;
    d->poMasterIndicator->setFixedSize(24, 24);
    d->poMasterIndicator->setPixmap(QPixmap(QString::fromLatin1(kRedPicture)));
    d->poMasterIndicator->setScaledContents(true);
    d->poMasterIndicator->setAlignment(Qt::AlignRight);
    // The selector grows with the longest port name, so a path such as /dev/pts/12 is read whole.
    d->poMasterSelector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    d->poMasterSelector->setMinimumContentsLength(12);
    statusBar()->insertPermanentWidget(0, d->poMasterIndicator);
    statusBar()->insertPermanentWidget(0, d->poMasterSelector);
    d->poMasterLabel->setText(QStringLiteral("  IO-Link Master  "));
    d->poMasterLabel->setStyleSheet(QStringLiteral("border: 1px solid grey"));
    d->poMasterLabel->setScaledContents(true);
    statusBar()->insertPermanentWidget(0, d->poMasterLabel);
}

void MainWindow::vRefreshIoLinkMasters()
{
    Private* d = m_poPrivate;
    const QMap<QString, QSerialPortInfo> masters = manager()->oFtdiPorts();
    const int current = d->poMasterSelector->currentIndex();
    d->poMasterSelector->clear();
    QList<QSerialPortInfo> ports;
    QStringList names;
    for (auto it = masters.constBegin(); it != masters.constEnd(); ++it) {
        d->poMasterSelector->addItem(it.key());
        ports << it.value();
        names << it.key();
    }
    if (current >= 0)
        d->poMasterSelector->setCurrentIndex(current);
    d->oMasterPorts = ports;
    d->oMasterPortNames = names;
    vRefreshIoLinkIndicator();
}

void MainWindow::vRefreshIoLinkIndicator()
{
    Private* d = m_poPrivate;
    if (d->oMasterPorts.isEmpty() || d->bClosed) {
        d->bMasterReachable = false;
        d->poMasterIndicator->setPixmap(QPixmap(QString::fromLatin1(kRedPicture)));
        return;
    }
    vTestMasterPort(qMax(0, d->poMasterSelector->currentIndex()));
}

void MainWindow::vSlotComboIoLinkChanged(int index)
{
    if (index < 0 || m_poPrivate->oMasterPorts.isEmpty())
        return;
    vTestMasterPort(index);
}

// Opens the master's port and closes it at once: green when it opens, red when not. The open
// does not wait for the device, so the window is not held up. A port that a connection holds
// is red and never opened: a second open would change the line settings under the connection.
void MainWindow::vTestMasterPort(int index)
{
    Private* d = m_poPrivate;
    bool opened = false;
    if (index < d->oMasterPortNames.size() && !manager()->bPortInUse(d->oMasterPortNames.at(index))) {
        QSerialPort port;
        port.setPortName(d->oMasterPortNames.at(index));
        opened = port.open(QIODevice::ReadWrite);
        if (opened)
            port.close();
    }
    d->bMasterReachable = opened;
    d->poMasterIndicator->setPixmap(QPixmap(QString::fromLatin1(opened ? kGreenPicture : kRedPicture)));
}

// ---- window menu -----------------------------------------------------------------------------

void MainWindow::updateMenus()
{
    Private* d = m_poPrivate;
    const bool active = m_poMdiArea->activeSubWindow() != nullptr;
    for (QAction* action : {d->poCloseAction, d->poCloseAllAction, d->poTabbedAction, d->poTileAction,
                            d->poCascadeAction, d->poNextAction, d->poPreviousAction, d->poSeparatorAction})
        action->setEnabled(active);
    d->poPresentationAction->setEnabled(true);
}

void MainWindow::updateWindowMenu()
{
    Private* d = m_poPrivate;
    QMenu* menu = m_poUi->windowMenu;
    menu->clear();
    menu->addAction(d->poCloseAction);
    menu->addAction(d->poCloseAllAction);
    menu->addSeparator();
    menu->addAction(d->poTabbedAction);
    menu->addAction(d->poTileAction);
    menu->addAction(d->poCascadeAction);
    menu->addAction(d->poPresentationAction);
    menu->addSeparator();
    menu->addAction(d->poNextAction);
    menu->addAction(d->poPreviousAction);
    menu->addAction(d->poSeparatorAction);

    const QList<QMdiSubWindow*> windows = m_poMdiArea->subWindowList(QMdiArea::CreationOrder);
    d->poSeparatorAction->setVisible(!windows.isEmpty());
    for (QMdiSubWindow* window : windows) {
        QAction* action = menu->addAction(window->windowTitle());
        action->setCheckable(true);
        action->setChecked(window == m_poMdiArea->activeSubWindow());
        connect(action, &QAction::triggered, d->poWindowMapper, QOverload<>::of(&QSignalMapper::map));
        d->poWindowMapper->setMapping(action, window);
    }
}

void MainWindow::setActiveWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
        m_poMdiArea->setActiveSubWindow(sub);
}

void MainWindow::tileWindows()
{
    m_poPrivate->poTabbedAction->setChecked(false);
    vViewTabbedWindowsMode();
    const QRect geometry = this->geometry();
    m_poMdiArea->tileSubWindows();
    setGeometry(geometry);
}

void MainWindow::cascadeWindows()
{
    m_poPrivate->poTabbedAction->setChecked(false);
    vViewTabbedWindowsMode();
    m_poMdiArea->cascadeSubWindows();
}

void MainWindow::vViewTabbedWindowsMode()
{
    if (m_poPrivate->poTabbedAction->isChecked()) {
        m_poMdiArea->setViewMode(QMdiArea::TabbedView);
        m_poMdiArea->setTabsMovable(true);
        m_poMdiArea->setTabsClosable(true);
    } else {
        m_poMdiArea->setViewMode(QMdiArea::SubWindowView);
    }
}

void MainWindow::vFocusChanged(QWidget* poOld, QWidget* poNow)
{
    Q_UNUSED(poOld);
    Q_UNUSED(poNow);
    if (!m_poPrivate->bFirstFocus)
        return;
    m_poPrivate->bFirstFocus = false;
    vRetranslateActions();
}

// The area of the device windows is never smaller than the largest window's own minimum: where
// the main window is too small for it, the area scrolls (its scroll area) rather than cutting
// off the window's right part (its process data, say).
void MainWindow::vFitMdiAreaToWindows()
{
    QSize needed(kMdiAreaMinimumWidth, kMdiAreaMinimumHeight);
    const QSize around = m_poMdiArea->size() - m_poMdiArea->viewport()->size();
    // What the user sees of the area: the viewport of the scroll area around it.
    auto* scroll = qobject_cast<QScrollArea*>(centralWidget());
    const QSize seen = (scroll ? scroll->viewport()->size() : m_poMdiArea->size()) - around;
    for (QMdiSubWindow* window : m_poMdiArea->subWindowList()) {
        // A window is never narrower than its layout needs (its docks and chart side by side),
        // whatever smaller minimum the window itself names: narrower, the docks would lie over
        // each other.
        QSize minimum = window->minimumSizeHint();
        if (QWidget* content = window->widget())
            minimum = minimum.expandedTo(content->minimumSizeHint().expandedTo(content->minimumSize())
                                         + (window->size() - content->size()));
        const bool placed = !window->isMaximized() && !window->isMinimized();
        const bool first = !window->property(kFittedProperty).toBool();
        // Still at the size the program gave it (the user has not resized it since).
        const bool given = first || window->size() == window->property(kGivenProperty).toSize();
        if (placed && window->minimumSize() != minimum)
            window->setMinimumSize(minimum);
        // A window new to the area fits the part of it the user sees, as far as its minimum
        // allows: its docks share that room (more scrolls). A minimum that grew for a while (a
        // language change on the way) and shrinks again gives that room back.
        if (placed && given) {
            if (first) {
                window->setProperty(kFittedProperty, true);
                window->setProperty(kRoomProperty, window->size().boundedTo(seen));
            }
            const QSize fitted = window->property(kRoomProperty).toSize().expandedTo(minimum);
            if (fitted != window->size())
                window->resize(fitted);
            window->setProperty(kGivenProperty, window->size());
            if (first) {
                const QPoint inside(qMax(0, qMin(window->x(), seen.width() - window->width())),
                                    qMax(0, qMin(window->y(), seen.height() - window->height())));
                if (inside != window->pos())
                    window->move(inside);
            }
        }
        // A window's minimum may grow later (another language): it says so with a layout request.
        window->installEventFilter(this);
        needed = needed.expandedTo(minimum + around);
    }
    if (m_poMdiArea->minimumSize() != needed)
        m_poMdiArea->setMinimumSize(needed);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && qobject_cast<QMdiSubWindow*>(watched))
        QMetaObject::invokeMethod(this, &MainWindow::vFitMdiAreaToWindows, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::vShowStartScreen(QMdiSubWindow* window)
{
    Q_UNUSED(window);
    if (!m_poPrivate->poStartScreen)
        return;
    m_poPrivate->poStartScreen->setVisible(m_poMdiArea->subWindowList().isEmpty());
}

void MainWindow::connectDeviceClickedSlot()
{
    const bool show = !m_poDeviceTreeDock->isVisible();
    m_poDeviceTreeDock->setVisible(show);
    m_poDetectedDock->setVisible(show);
}

// ---- closing ---------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_poPrivate->bCloseConfirmed
        && Utils::Prompt::question(this, tr("About to close"), tr("Are you sure do you want to close ?"),
                                   QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    m_poPrivate->bCloseConfirmed = false;
    vWriteSettings();
    m_poDetectedDock->vHaltSearch();
    if (TSingleton<DeviceManagerSystem::DeviceManager>::exists())
        manager()->vExitPlugins(m_poPrivate->bEndAsked ? QStringLiteral("ended") : QStringLiteral("options"));
    // A device window whose work runs closes once it has stopped its work (the user chose to
    // stop it): the program goes only then, never while a wait of that work is still running.
    if (bClosesPending()) {
        event->ignore();
        vCloseWhenWindowsGone();
        return;
    }
    if (TSingleton<DeviceManagerSystem::DeviceManager>::exists())
        TSingleton<DeviceManagerSystem::DeviceManager>::deleteInstance();
    m_poPrivate->bClosed = true;
    TSingleton<Settings>::deleteInstance();
    plugins()->bShutDown();
    QMainWindow::closeEvent(event);
}

void MainWindow::vEndAsAsked()
{
    m_poPrivate->bEndAsked = true;
    m_poPrivate->bCloseConfirmed = true;
    close();
}

bool MainWindow::bClosesPending() const
{
    const QList<QMdiSubWindow*> windows = m_poMdiArea->subWindowList();
    return std::any_of(windows.begin(), windows.end(), [](const QMdiSubWindow* sub) {
        return sub->widget() && sub->widget()->property(Morlix::MdiSubWindow::closePendingProperty()).toBool();
    });
}

void MainWindow::vCloseWhenWindowsGone()
{
    QTimer::singleShot(kCloseCheckMs, this, [this]() {
        if (bClosesPending()) {
            vCloseWhenWindowsGone();
            return;
        }
        m_poPrivate->bCloseConfirmed = true;
        close();
    });
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && m_poLanguages)
        m_poLanguages->bLoadLanguage(LanguageMenu::oSystemLanguage());
    else if (event->type() == QEvent::LanguageChange && m_poUi) {
        m_poUi->retranslateUi(this);
        vRetranslateTabCloseButtons();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::vRetranslateTabCloseButtons()
{
    for (QTabBar* bar : findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
                QWidget* button = bar->tabButton(i, side);
                if (button && button->inherits("CloseButton"))
                    button->setToolTip(QCoreApplication::translate("CloseButton", "Close Tab"));
            }
        }
    }
}

} // namespace AppCore
