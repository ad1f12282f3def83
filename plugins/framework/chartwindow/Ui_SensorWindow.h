#pragma once

class QAction;
class QFrame;
class QMainWindow;
class QSize;
class QString;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The form of the chart-capable sensor window: its actions, tool bars, status bar and a
// placeholder central widget (replaced by the charts). Texts are in the "SensorWindow" context.
// Two layouts: the chart window's own (with the calibration-protocol action) and the shared
// layout that most chart families compile unchanged (fifteen actions, the write-mode actions on
// the sensor tool bar, "Read Thresholds" on the chart tool bar). A member the chosen layout does
// not have stays null. A third layout serves a window without charts that is parametrized in a
// session of its own (the light curtain): the shared actions with its pictures, tool bars for the
// teach-in and for ending the parametrization, and no chart or output tool bar. The record layout
// serves the windows whose parameters form one record: the fifteen actions, temporary writing
// selected, the write modes on the sensor tool bar, no output tool bar; its plain variant, for a
// window without a chart, hides the live-data, history and chart-view actions. The write-all
// layout is the record layout for a chart window whose one write button, "actionWriting", is
// checked from the start and is its write mode (an edit goes to the sensor while it is checked, a
// click writes every parameter); "actionWritePermanent" stays hidden.
class Ui_SensorWindow
{
public:
    // SharedInfo: the shared layout whose chart tool bar carries the info action ("infoSensor",
    // actionRead_Thresholds) that opens the sensor's product page instead of reading thresholds.
    enum class Layout { Chart, Shared, SharedInfo, Curtain, Record, RecordPlain, WriteAll };

    explicit Ui_SensorWindow(Layout layout = Layout::Chart)
        : m_eLayout(layout)
    {
    }

    Layout layout() const { return m_eLayout; }
    // The action whose check state is the window's write mode: "actionWriting" in the write-all
    // layout, "actionWritePermanent" in the others.
    QAction* writeModeAction() const { return m_eLayout == Layout::WriteAll ? actionWriting : actionWritePermanent; }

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
    QAction* actionPDF = nullptr;
    QAction* actionWriting = nullptr;
    QAction* actionRead_Thresholds = nullptr;
    QAction* actionCance_SaveRestart = nullptr;  // Curtain only
    QAction* action_CancelRestart = nullptr;     // Curtain only
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QToolBar* fileToolBar = nullptr;
    QToolBar* sensorOperationsToolbar = nullptr;
    QStatusBar* statusBar = nullptr;
    QToolBar* chartToolbar = nullptr;
    QToolBar* connectionToolBar = nullptr;
    QToolBar* outuptsComboToolBar = nullptr;
    QToolBar* teachInToolBar = nullptr;          // Curtain only
    QToolBar* parametrizationToolBar = nullptr;  // Curtain only

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    void vSetupShared(QMainWindow* window);
    void vSetupCurtain(QMainWindow* window);
    void vSetupRecord(QMainWindow* window);
    // The window's properties common to the layouts, with its size and style sheet.
    void vSetupWindow(QMainWindow* window, const QSize& size, const QString& styleSheet);
    // The fifteen actions of the shared layout.
    void vCreateSharedActions(QMainWindow* window);
    // The file and sensor tool bars and the status bar, in the form's order.
    void vSetupFileBars(QMainWindow* window);
    // The central widget, the (still empty) tool bars and the status bar, in the form's order.
    void vSetupBars(QMainWindow* window);
    // The chart tool bar (disabled) and the connection tool bar, in the form's order.
    void vSetupChartBars(QMainWindow* window);
    // "Read" (checkable, unchecked) and "write" (checkable, checked), both layouts alike.
    void vCreateReadWriteActions(QMainWindow* window);
    void vSetupCentralWidget(QMainWindow* window);

    Layout m_eLayout;
};
