#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include "plugins/framework/SensorFormStyle.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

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

} // namespace

void Ui_SensorWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("SensorWindow"));
    window->setEnabled(true);
    window->resize(850, 625);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setWindowOpacity(1.0);
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setDocumentMode(false);
    window->setDockNestingEnabled(false);
    window->setStyleSheet(CorvelSensorPlugin::Core::SensorFormStyle::oStyleSheet());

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
    actionRead = action(window, "actionRead", ":/newPrefix/icons/lesen.svg");
    actionRead->setCheckable(true);
    actionRead->setChecked(false);
    actionRead->setIconVisibleInMenu(true);
    actionWritePermanent = action(window, "actionWritePermanent", ":/newPrefix/icons/schreiben.svg");
    actionWritePermanent->setCheckable(true);
    actionWritePermanent->setChecked(true);
    actionPrint = action(window, "actionPrint", ":/newPrefix/icons/file_print.svg");
    actionPrint->setEnabled(false);
    actionPrint->setVisible(false);
    actionPDF = action(window, "actionPDF", ":/newPrefix/icons/pdf_print_4.2.svg");
    actionPDF->setCheckable(false);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    frame = new QFrame(centralwidget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(frame);
    window->setCentralWidget(centralwidget);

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
    chartToolbar = toolBar(window, "chartToolbar");
    chartToolbar->setEnabled(false);
    connectionToolBar = toolBar(window, "connectionToolBar");
    connectionToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    outuptsComboToolBar = new QToolBar(window);
    outuptsComboToolBar->setObjectName(QStringLiteral("outuptsComboToolBar"));
    window->addToolBar(Qt::TopToolBarArea, outuptsComboToolBar);

    fileToolBar->addAction(actionOpen_Settings);
    fileToolBar->addAction(actionSave_Settings);
    fileToolBar->addSeparator();
    fileToolBar->addAction(actionExportChartData);
    sensorOperationsToolbar->addAction(actionPDF);
    sensorOperationsToolbar->addAction(actionDefaultSettings);
    sensorOperationsToolbar->addAction(actionEnable_live_data);
    sensorOperationsToolbar->addSeparator();
    sensorOperationsToolbar->addAction(actionRead);
    sensorOperationsToolbar->addAction(actionWritePermanent);
    chartToolbar->addAction(actionClear_History);
    chartToolbar->addAction(actionPrint_chart_view);
    chartToolbar->addAction(actionExport_chart_view);
    chartToolbar->addAction(actionPrint);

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
    actionDefaultSettings->setToolTip(tr("Restore sensor's default settings"));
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
    actionPDF->setText(tr("Switch to Fyrn"));
    actionPDF->setIconText(tr("writings"));
    actionPDF->setToolTip(tr("Calibration protocol"));
    fileToolBar->setWindowTitle(tr("File Tool Bar"));
    fileToolBar->setStatusTip(QString());
    sensorOperationsToolbar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    chartToolbar->setWindowTitle(tr("toolBar"));
    connectionToolBar->setWindowTitle(tr("toolBar"));
    outuptsComboToolBar->setWindowTitle(tr("toolBar"));
}
