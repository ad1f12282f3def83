#pragma once

class QAction;
class QFrame;
class QMainWindow;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace CorvelSensorPlugin {
namespace Brena {

// The light-curtain window's own form: 17 actions, the central frame, five tool bars (file,
// sensor operations, connection, teach-in, parametrization) and the status bar. Texts are in the
// "SensorWindow" context. It lives in the family's namespace so that it never meets the shared
// chart form of the same name in one plug-in.
class Ui_SensorWindow
{
public:
    QAction* actionSave_Settings = nullptr;
    QAction* actionOpen_Settings = nullptr;
    QAction* actionSettings = nullptr;
    QAction* actionSupported_sensors = nullptr;
    QAction* actionDefaultSettings = nullptr;
    QAction* actionExportChartData = nullptr;
    QAction* actionEnable_live_data = nullptr;
    QAction* actionClear_History = nullptr;
    QAction* actionPrint_chart_view = nullptr;
    QAction* actionExport_chart_view = nullptr;
    QAction* actionRead = nullptr;
    QAction* actionWritePermanent = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionWriting = nullptr;
    QAction* actionRead_Thresholds = nullptr;
    QAction* actionCance_SaveRestart = nullptr;
    QAction* action_CancelRestart = nullptr;
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QToolBar* fileToolBar = nullptr;
    QToolBar* sensorOperationsToolbar = nullptr;
    QStatusBar* statusBar = nullptr;
    QToolBar* connectionToolBar = nullptr;
    QToolBar* teachInToolBar = nullptr;
    QToolBar* parametrizationToolBar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

} // namespace Brena
} // namespace CorvelSensorPlugin
