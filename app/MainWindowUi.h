#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;

namespace AppCore {

// The form of the main window: its actions, menus, central widget and status bar.
class MainWindowUi
{
public:
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

    QAction* actionContents = nullptr;
    QAction* actionIndex = nullptr;
    QAction* actionInteractive_Help_Window = nullptr;
    QAction* actionChange_Style_Sheet = nullptr;
    QAction* action_3 = nullptr;
    QAction* actionSensor_Module_Manager = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionView_Active_Widows = nullptr;
    QAction* actionArrange_Cascade_Windows = nullptr;
    QAction* actionTile_Windows = nullptr;
    QAction* actionLog_Window = nullptr;
    QAction* actionExport_Graphic_Data = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionLanguage = nullptr;
    QAction* actionOptions = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionStartup_Screen = nullptr;
    QAction* actionClose = nullptr;
    QAction* actionClose_All = nullptr;
    QAction* actionTabbed = nullptr;
    QAction* actionTile = nullptr;
    QAction* actionCascade = nullptr;
    QAction* actionLanguage_2 = nullptr;
    QAction* actionManual = nullptr;
    QAction* actionAutomaticSensorDetection = nullptr;
    QAction* actionStopSearching = nullptr;
    QAction* actionConnectToAll = nullptr;

    QWidget* centralwidget = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuSettings = nullptr;
    QMenu* windowMenu = nullptr;
    QMenu* menuHelp = nullptr;
    QStatusBar* statusbar = nullptr;
};

} // namespace AppCore
