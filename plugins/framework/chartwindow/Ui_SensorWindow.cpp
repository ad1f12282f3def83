#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include "plugins/framework/widgets/SensorFormStyle.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

QAction* action(QMainWindow* window, const char* name, const char* icon)
{
    return CorvelSensorPlugin::Core::SensorFormStyle::poAction(window, name, icon);
}

QToolBar* toolBar(QMainWindow* window, const char* name)
{
    return CorvelSensorPlugin::Core::SensorFormStyle::poToolBar(window, name);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("SensorWindow", text);
}

void setIcon(QAction* action, const char* icon)
{
    QIcon image;
    image.addFile(QString::fromLatin1(icon), QSize(), QIcon::Normal, QIcon::Off);
    action->setIcon(image);
}

// The entries of a tool bar in order; a null entry is a separator.
void fill(QToolBar* bar, std::initializer_list<QAction*> entries)
{
    for (QAction* entry : entries) {
        if (entry)
            bar->addAction(entry);
        else
            bar->addSeparator();
    }
}

// A button's text (also under its icon) and its tool tip.
void setTexts(QAction* action, const QString& text, const QString& toolTip)
{
    action->setText(text);
    action->setIconText(text);
    action->setToolTip(toolTip);
}

// The curtain layout's tool box: no frame of its own, tabs sized like the combo boxes.
const char* const kCurtainToolBoxStyle =
    "#toolBox {\n border: 0px solid transparent;\n}\n"
    "#toolBox::tab {\n min-width: 6em;\n}\n";

} // namespace

void Ui_SensorWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("SensorWindow"));
    if (m_eLayout == Layout::Shared || m_eLayout == Layout::SharedInfo) {
        vSetupShared(window);
        return;
    }
    if (m_eLayout == Layout::Curtain) {
        vSetupCurtain(window);
        return;
    }
    if (m_eLayout == Layout::Record || m_eLayout == Layout::RecordPlain || m_eLayout == Layout::WriteAll) {
        vSetupRecord(window);
        return;
    }
    vSetupWindow(window, QSize(850, 625), CorvelSensorPlugin::Core::SensorFormStyle::oStyleSheet());

    actionSave_Settings = action(window, "actionSave_Settings", ":/newPrefix/icons/file_save.svg");
    actionOpen_Settings = action(window, "actionOpen_Settings", ":/newPrefix/icons/file_open.svg");
    actionOpen_Settings->setCheckable(false);
    actionSettings = action(window, "actionSettings", ":/newPrefix/icons/varnholt-tool-configure.svg");
    actionSupported_sensors = action(window, "actionSupported_sensors", ":/newPrefix/icons/libary.svg");
    actionDefaultSettings = action(window, "actionDefaultSettings", ":/newPrefix/icons/Reset.svg");
    actionExportChartData =
        action(window, "actionExportChartData", ":/newPrefix/icons/varnholt-tool-shape-circle-three.svg");
    actionExportChartData->setEnabled(false);
    actionExportChartData->setVisible(false);
    actionEnable_live_data = action(window, "actionEnable_live_data", ":/newPrefix/icons/recorder_play.svg");
    actionEnable_live_data->setCheckable(true);
    actionClear_History = action(window, "actionClear_History", ":/newPrefix/icons/Verlauf_Loeschen.svg");
    actionPrint_chart_view = action(window, "actionPrint_chart_view", ":/newPrefix/icons/file_print.svg");
    actionExport_chart_view = action(window, "actionExport_chart_view", ":/newPrefix/icons/Export.svg");
    vCreateReadWriteActions(window);
    actionPrint = action(window, "actionPrint", ":/newPrefix/icons/file_print.svg");
    actionPrint->setEnabled(false);
    actionPrint->setVisible(false);
    actionPDF = action(window, "actionPDF", ":/newPrefix/icons/pdf_print_4.2.svg");
    actionPDF->setCheckable(false);

    vSetupBars(window);

    fill(fileToolBar, {actionOpen_Settings, actionSave_Settings, nullptr, actionExportChartData});
    fill(sensorOperationsToolbar,
         {actionPDF, actionDefaultSettings, actionEnable_live_data, nullptr, actionRead, actionWritePermanent});
    fill(chartToolbar, {actionClear_History, actionPrint_chart_view, actionExport_chart_view, actionPrint});

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_SensorWindow::retranslateUi(QMainWindow*)
{
    actionSave_Settings->setText(tr("Save Settings"));
    actionSave_Settings->setStatusTip(tr("Save sensor settings to file"));
    actionOpen_Settings->setText(tr("Open Settings"));
    actionOpen_Settings->setStatusTip(tr("Open a saved sensor from file"));
    actionSettings->setText(tr("Settings"));
    actionSupported_sensors->setText(tr("Supported sensors"));
    actionDefaultSettings->setText(tr("DefaultSettings"));
    actionDefaultSettings->setToolTip(m_eLayout == Layout::Curtain ? tr("Reset to default settings")
                                                                   : tr("Restore sensor's default settings"));
    actionDefaultSettings->setStatusTip(tr("Restore sensor's default settings"));
    actionExportChartData->setText(tr("Export Chart Data"));
    actionExportChartData->setStatusTip(tr("Export chart data to file"));
    actionEnable_live_data->setText(tr("Enable live data"));
    actionEnable_live_data->setToolTip(tr("Enable live data"));
    actionClear_History->setText(tr("Clear History"));
    actionClear_History->setToolTip(tr("Clear chart history"));
    actionPrint_chart_view->setText(tr("Print chart view"));
    actionPrint_chart_view->setToolTip(tr("Print current chart view"));
    actionExport_chart_view->setText(tr("Export chart view"));
    actionExport_chart_view->setToolTip(tr("Export current chart view"));
    actionRead->setText(tr("Output 1"));
    actionRead->setToolTip(tr("read"));
    actionWritePermanent->setText(QString());
    actionWritePermanent->setToolTip(tr("write "));
    actionPrint->setText(tr("Print"));
    actionPrint->setToolTip(tr("print"));
    if (actionPDF) {
        actionPDF->setText(tr("Switch to Fyrn"));
        actionPDF->setIconText(tr("writings"));
        actionPDF->setToolTip(tr("Calibration protocol"));
    }
    if (actionWriting && m_eLayout == Layout::WriteAll) {
        setTexts(actionWriting, tr("Switch to Fyrn"), tr("write "));
    } else if (actionWriting) {
        actionWriting->setText(tr("Switch to Fyrn"));
        actionWriting->setIconText(tr("writings"));
        actionWriting->setToolTip(tr("Write temporarily"));
    }
    if (actionRead_Thresholds && m_eLayout == Layout::SharedInfo) {
        actionRead_Thresholds->setText(tr("infoSensor"));
        actionRead_Thresholds->setToolTip(tr("Info"));
    } else if (actionRead_Thresholds) {
        actionRead_Thresholds->setText(tr("Read Thresholds"));
    }
    if (actionCance_SaveRestart) {
        // "&&": a single "&" would mark a shortcut letter, and the button would read "Save _Restart".
        setTexts(actionCance_SaveRestart, tr("Save && Restart"), tr("Save & Restart"));
        setTexts(action_CancelRestart, tr("Cancel && Restart"), tr("Cancel & Restart"));
    }
    fileToolBar->setWindowTitle(tr("File Tool Bar"));
    fileToolBar->setStatusTip(QString());
    sensorOperationsToolbar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    connectionToolBar->setWindowTitle(tr("toolBar"));
    for (QToolBar* bar : {chartToolbar, outuptsComboToolBar, teachInToolBar, parametrizationToolBar}) {
        if (bar)
            bar->setWindowTitle(tr("toolBar"));
    }
}

void Ui_SensorWindow::vCreateReadWriteActions(QMainWindow* window)
{
    actionRead = action(window, "actionRead", ":/newPrefix/icons/lesen.svg");
    actionRead->setCheckable(true);
    actionRead->setChecked(false);
    actionRead->setIconVisibleInMenu(true);
    actionWritePermanent = action(window, "actionWritePermanent", ":/newPrefix/icons/schreiben.svg");
    actionWritePermanent->setCheckable(true);
    actionWritePermanent->setChecked(true);
}

void Ui_SensorWindow::vSetupBars(QMainWindow* window)
{
    vSetupCentralWidget(window);
    vSetupFileBars(window);
    vSetupChartBars(window);
    outuptsComboToolBar = new QToolBar(window);
    outuptsComboToolBar->setObjectName(QStringLiteral("outuptsComboToolBar"));
    window->addToolBar(Qt::TopToolBarArea, outuptsComboToolBar);
}

void Ui_SensorWindow::vSetupChartBars(QMainWindow* window)
{
    chartToolbar = toolBar(window, "chartToolbar");
    chartToolbar->setEnabled(false);
    connectionToolBar = toolBar(window, "connectionToolBar");
    connectionToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
}

void Ui_SensorWindow::vSetupFileBars(QMainWindow* window)
{
    fileToolBar = toolBar(window, "fileToolBar");
    fileToolBar->setAutoFillBackground(false);
    fileToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    fileToolBar->setIconSize(QSize(25, 25));
    fileToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sensorOperationsToolbar = toolBar(window, "sensorOperationsToolbar");
    sensorOperationsToolbar->setEnabled(true);
    sensorOperationsToolbar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
}

void Ui_SensorWindow::vSetupCentralWidget(QMainWindow* window)
{
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    frame = new QFrame(centralwidget);
    frame->setObjectName(QStringLiteral("frame"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(frame->sizePolicy().hasHeightForWidth());
    frame->setSizePolicy(policy);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(frame);
    window->setCentralWidget(centralwidget);
}

void Ui_SensorWindow::vSetupWindow(QMainWindow* window, const QSize& size, const QString& styleSheet)
{
    window->setEnabled(true);
    window->resize(size);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setWindowOpacity(1.0);
    window->setStyleSheet(styleSheet);
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setDocumentMode(false);
    window->setDockNestingEnabled(false);
}

void Ui_SensorWindow::vSetupShared(QMainWindow* window)
{
    vSetupWindow(window, QSize(952, 625), CorvelSensorPlugin::Core::SensorFormStyle::oSharedStyleSheet());
    vCreateSharedActions(window);
    if (m_eLayout == Layout::SharedInfo) {
        // The program has no picture of its own for the info page: its "About" picture stands in.
        setIcon(actionRead_Thresholds, ":/newPrefix/icons/About.svg");
        actionRead_Thresholds->setEnabled(true);
        actionRead_Thresholds->setVisible(true);
    }
    vSetupBars(window);

    fill(fileToolBar, {nullptr, actionExportChartData});
    fill(sensorOperationsToolbar, {actionDefaultSettings, actionEnable_live_data, nullptr, actionRead,
                                   actionWritePermanent, actionWriting});
    fill(chartToolbar, {actionRead_Thresholds, actionClear_History, actionPrint_chart_view, actionExport_chart_view,
                        actionPrint});

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_SensorWindow::vCreateSharedActions(QMainWindow* window)
{
    actionSave_Settings = action(window, "actionSave_Settings", ":/newPrefix/icons/file_save.svg");
    actionOpen_Settings = action(window, "actionOpen_Settings", ":/newPrefix/icons/file_open.svg");
    actionSettings = action(window, "actionSettings", ":/newPrefix/icons/varnholt-tool-configure.svg");
    actionSettings->setMenuRole(QAction::TextHeuristicRole);
    actionSupported_sensors = action(window, "actionSupported_sensors", ":/newPrefix/icons/libary.svg");
    actionDefaultSettings = action(window, "actionDefaultSettings", ":/newPrefix/icons/Reset.svg");
    actionExportChartData = action(window, "actionExportChartData", ":/newPrefix/icons/connect_sensor_pc.svg");
    actionExportChartData->setEnabled(false);
    actionExportChartData->setVisible(false);
    actionEnable_live_data = action(window, "actionEnable_live_data", ":/newPrefix/icons/recorder_play.svg");
    actionEnable_live_data->setCheckable(true);
    actionClear_History = action(window, "actionClear_History", ":/newPrefix/icons/Verlauf_Loeschen.svg");
    actionPrint_chart_view = action(window, "actionPrint_chart_view", ":/newPrefix/icons/file_print.svg");
    actionPrint_chart_view->setEnabled(false);
    actionPrint_chart_view->setVisible(false);
    actionExport_chart_view = action(window, "actionExport_chart_view", ":/newPrefix/icons/Export.svg");
    vCreateReadWriteActions(window);
    actionPrint = new QAction(window);
    actionPrint->setObjectName(QStringLiteral("actionPrint"));
    actionPrint->setEnabled(false);
    actionPrint->setIcon(actionPrint_chart_view->icon());
    actionPrint->setVisible(false);
    actionWriting = action(window, "actionWriting", ":/newPrefix/icons/temporaer_schreiben.svg");
    actionWriting->setCheckable(true);
    actionWriting->setChecked(true);
    actionWriting->setEnabled(false);
    actionWriting->setVisible(false);
    actionRead_Thresholds = action(window, "actionRead_Thresholds", ":/newPrefix/icons/TESK.jpg");
    actionRead_Thresholds->setEnabled(false);
    actionRead_Thresholds->setVisible(false);
}

void Ui_SensorWindow::vSetupCurtain(QMainWindow* window)
{
    vSetupWindow(window, QSize(915, 625),
                 CorvelSensorPlugin::Core::SensorFormStyle::oStyleSheet() + QString::fromLatin1(kCurtainToolBoxStyle));
    vCreateSharedActions(window);
    // The curtain's own pictures; reading is a command, live data and the write modes are not offered.
    setIcon(actionDefaultSettings, ":/newPrefix/icons/Reset_new-01.svg");
    setIcon(actionExportChartData, ":/newPrefix/icons/recorder_play-right_white.svg");
    setIcon(actionRead, ":/newPrefix/icons/Reading_new-01.svg");
    setIcon(actionWriting, ":/newPrefix/icons/arrow_left.svg");
    actionRead->setCheckable(false);
    actionEnable_live_data->setEnabled(false);
    actionEnable_live_data->setVisible(false);
    actionClear_History->setVisible(false);
    actionExport_chart_view->setVisible(false);
    actionWritePermanent->setChecked(false);
    actionWritePermanent->setEnabled(false);
    actionWritePermanent->setVisible(false);
    actionCance_SaveRestart = action(window, "actionCance_SaveRestart", ":/newPrefix/icons/Save_and_Restart_new-01.svg");
    action_CancelRestart = action(window, "action_CancelRestart", ":/newPrefix/icons/Cancel_and_Restart_new_01.svg");

    vSetupCentralWidget(window);
    vSetupFileBars(window);
    connectionToolBar = toolBar(window, "connectionToolBar");
    connectionToolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    teachInToolBar = toolBar(window, "teachInToolBar");
    parametrizationToolBar = toolBar(window, "parametrizationToolBar");
    parametrizationToolBar->setEnabled(false);
    parametrizationToolBar->setIconSize(QSize(28, 28));

    fill(fileToolBar, {actionOpen_Settings, actionSave_Settings, nullptr, actionExportChartData});
    fill(sensorOperationsToolbar,
         {actionDefaultSettings, nullptr, actionRead, actionEnable_live_data, actionWritePermanent, actionWriting});
    fill(parametrizationToolBar, {actionCance_SaveRestart, action_CancelRestart});

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_SensorWindow::vSetupRecord(QMainWindow* window)
{
    vSetupWindow(window, QSize(648, 625), CorvelSensorPlugin::Core::SensorFormStyle::oSharedStyleSheet());
    vCreateSharedActions(window);
    actionOpen_Settings->setCheckable(false);
    actionPrint_chart_view->setEnabled(true);
    actionPrint_chart_view->setVisible(true);
    actionWritePermanent->setChecked(false);
    actionWriting->setEnabled(true);
    actionWriting->setVisible(true);
    const bool writeAll = m_eLayout == Layout::WriteAll;
    if (writeAll) {
        actionWritePermanent->setEnabled(false);
        actionWritePermanent->setVisible(false);
        setIcon(actionWriting, ":/newPrefix/icons/schreiben.svg");
    }
    if (m_eLayout == Layout::RecordPlain) {
        actionEnable_live_data->setEnabled(false);
        actionEnable_live_data->setVisible(false);
        actionClear_History->setVisible(false);
        actionPrint_chart_view->setEnabled(false);
        actionPrint_chart_view->setVisible(false);
        actionExport_chart_view->setVisible(false);
    }
    setIcon(actionExportChartData, writeAll ? ":/newPrefix/icons/capac.png" : ":/newPrefix/icons/temperature_high2_mare.svg");

    vSetupCentralWidget(window);
    vSetupFileBars(window);
    vSetupChartBars(window);

    fill(fileToolBar, {actionOpen_Settings, actionSave_Settings, nullptr, actionExportChartData});
    if (writeAll)
        fill(sensorOperationsToolbar, {actionDefaultSettings, actionEnable_live_data, nullptr, actionRead,
                                       actionWritePermanent, actionWriting});
    else
        fill(sensorOperationsToolbar, {actionDefaultSettings, actionEnable_live_data, nullptr, actionRead, actionWriting,
                                       actionWritePermanent});
    fill(chartToolbar, {actionRead_Thresholds, actionClear_History, actionPrint_chart_view, actionExport_chart_view,
                        actionPrint});

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}
