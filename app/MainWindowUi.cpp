#include "app/MainWindowUi.h"

#include "app/MenuIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

namespace AppCore {

namespace {

QString tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("MainWindow", text, comment);
}

QAction* oAction(QMainWindow* window, const char* name, const char* icon = nullptr)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    return action;
}

// An action shown only in the menus: its icon is read when its menu first opens.
QAction* oMenuAction(QMainWindow* window, const char* name, const char* icon)
{
    QAction* action = oAction(window, name);
    MenuIcons::vSetOnFirstShow(action, QString::fromLatin1(icon));
    return action;
}

} // namespace

void MainWindowUi::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(664, 612);
    // The logo drawn as a scalable picture; the .ico stays in the resources for older callers.
    window->setWindowIcon(QIcon(QStringLiteral(":/newPrefix/icons/Kalvio.svg")));
    window->setDocumentMode(false);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);

    actionContents = oAction(window, "actionContents");
    actionContents->setEnabled(false);
    actionContents->setVisible(false);
    actionIndex = oAction(window, "actionIndex");
    actionIndex->setVisible(false);
    actionInteractive_Help_Window = oAction(window, "actionInteractive_Help_Window");
    actionInteractive_Help_Window->setCheckable(true);
    actionInteractive_Help_Window->setVisible(false);
    actionChange_Style_Sheet = oMenuAction(window, "actionChange_Style_Sheet", ":/icons/messagebox-warning.svg");
    actionChange_Style_Sheet->setEnabled(false);
    actionChange_Style_Sheet->setVisible(false);
    actionChange_Style_Sheet->setIconVisibleInMenu(false);
    action_3 = oAction(window, "action_3");
    action_3->setCheckable(true);
    actionSensor_Module_Manager = oMenuAction(window, "actionSensor_Module_Manager", ":/newPrefix/icons/error_output_ok.svg");
    actionSensor_Module_Manager->setVisible(false);
    actionAbout = oAction(window, "actionAbout");
    actionAbout->setIcon(window->windowIcon());
    actionView_Active_Widows = oMenuAction(window, "actionView_Active_Widows", ":/icons/libary.svg");
    actionView_Active_Widows->setVisible(false);
    actionArrange_Cascade_Windows = oAction(window, "actionArrange_Cascade_Windows");
    actionArrange_Cascade_Windows->setVisible(false);
    actionTile_Windows = oAction(window, "actionTile_Windows");
    actionTile_Windows->setVisible(false);
    actionLog_Window = oMenuAction(window, "actionLog_Window", ":/newPrefix/icons/tool-scale-linear.svg");
    actionLog_Window->setCheckable(true);
    actionLog_Window->setShortcutContext(Qt::ApplicationShortcut);
    actionExport_Graphic_Data = oAction(window, "actionExport_Graphic_Data");
    actionExport_Graphic_Data->setEnabled(false);
    actionOpen = oAction(window, "actionOpen", ":/newPrefix/icons/file_open.svg");
    actionLanguage = oAction(window, "actionLanguage");
    actionLanguage->setEnabled(false);
    actionLanguage->setVisible(false);
    actionOptions = oAction(window, "actionOptions");
    actionOptions->setEnabled(false);
    actionExit = oMenuAction(window, "actionExit", ":/newPrefix/icons/system_exit.svg");
    actionExit->setShortcutContext(Qt::ApplicationShortcut);
    actionExit->setMenuRole(QAction::QuitRole);
    actionStartup_Screen =
        oMenuAction(window, "actionStartup_Screen", ":/newPrefix/icons/varnholt-tool-configure-communication.svg");
    actionClose = oAction(window, "actionClose");
    actionClose_All = oAction(window, "actionClose_All");
    actionTabbed = oAction(window, "actionTabbed");
    actionTabbed->setCheckable(true);
    actionTile = oAction(window, "actionTile");
    actionCascade = oAction(window, "actionCascade");
    actionLanguage_2 = oAction(window, "actionLanguage_2");
    actionManual = oMenuAction(window, "actionManual", ":/newPrefix/icons/libary.svg");
    actionAutomaticSensorDetection = oAction(window, "actionAutomaticSensorDetection");
    actionAutomaticSensorDetection->setVisible(false);
    actionStopSearching = oAction(window, "actionStopSearching");
    actionStopSearching->setVisible(false);
    actionConnectToAll = oAction(window, "actionConnectToAll");
    actionConnectToAll->setVisible(false);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuFile = new QMenu(menubar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuSettings = new QMenu(menubar);
    menuSettings->setObjectName(QStringLiteral("menuSettings"));
    windowMenu = new QMenu(menubar);
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    menuHelp = new QMenu(menubar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menubar);

    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuSettings->menuAction());
    menubar->addAction(windowMenu->menuAction());
    menubar->addAction(menuHelp->menuAction());
    menuFile->addAction(actionOpen);
    windowMenu->addAction(actionChange_Style_Sheet);
    windowMenu->addAction(actionSensor_Module_Manager);
    windowMenu->addAction(actionView_Active_Widows);
    windowMenu->addAction(actionArrange_Cascade_Windows);
    windowMenu->addAction(actionTile_Windows);
    menuHelp->addAction(actionContents);
    menuHelp->addAction(actionIndex);
    menuHelp->addAction(actionInteractive_Help_Window);
    menuHelp->addAction(actionManual);
    menuHelp->addAction(actionAbout);
    menuHelp->addAction(actionAutomaticSensorDetection);
    menuHelp->addAction(actionStopSearching);
    menuHelp->addAction(actionConnectToAll);

    retranslateUi(window);
}

void MainWindowUi::retranslateUi(QMainWindow* window)
{
    Q_UNUSED(window);
    actionContents->setText(tr("Contents"));
    actionIndex->setText(tr("Index"));
    actionInteractive_Help_Window->setText(tr("Context Sensitive Help"));
    actionChange_Style_Sheet->setText(tr("Load Style Sheet"));
    action_3->setText(tr("View as Tabbed"));
    actionSensor_Module_Manager->setText(tr("Sensor Module Manager"));
    actionAbout->setText(tr("About"));
    actionView_Active_Widows->setText(tr("Window Manager"));
    actionArrange_Cascade_Windows->setText(tr("Cascade Windows"));
    actionTile_Windows->setText(tr("Tile Windows"));
    actionLog_Window->setText(tr("Log Window"));
    actionExport_Graphic_Data->setText(tr("Export Chart Data"));
    actionExport_Graphic_Data->setStatusTip(tr("Export chart data to file"));
    actionOpen->setText(tr("Open"));
    actionOpen->setStatusTip(tr("Open a saved sensor"));
    actionLanguage->setText(tr("Language"));
    actionOptions->setText(tr("Options"));
    actionExit->setText(tr("Exit"));
    actionExit->setShortcut(QKeySequence(tr("Ctrl+X", "Exits the applications")));
    actionStartup_Screen->setText(tr("Startup Screen"));
    actionClose->setText(tr("Close"));
    actionClose_All->setText(tr("Close All"));
    actionTabbed->setText(tr("Tabbed"));
    actionTile->setText(tr("Tile"));
    actionCascade->setText(tr("Cascade"));
    actionLanguage_2->setText(tr("Language"));
    actionManual->setText(tr("Operating instructions"));
    actionAutomaticSensorDetection->setText(tr("SearchSensors"));
    actionStopSearching->setText(tr("StopSearching"));
    actionConnectToAll->setText(tr("ConnectToAll"));
    menuFile->setTitle(tr("File"));
    menuSettings->setTitle(tr("Language"));
    windowMenu->setTitle(tr("Window"));
    menuHelp->setTitle(tr("Help"));
}

} // namespace AppCore
