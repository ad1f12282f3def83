#include "plugins/IoLinkBrenafamily/Ui_SensorWindow.h"

#include "plugins/framework/SensorFormStyle.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace CorvelSensorPlugin {
namespace Brena {

namespace {

using Core::SensorFormStyle;

// The light-curtain form's tool box: no frame of its own, tabs sized like the combo boxes.
const char* const kToolBoxStyle =
    "#toolBox {\n border: 0px solid transparent;\n}\n"
    "#toolBox::tab {\n min-width: 6em;\n}\n";

QString text(const char* source)
{
    return QCoreApplication::translate("SensorWindow", source);
}

} // namespace

void Ui_SensorWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("SensorWindow"));
    window->setEnabled(true);
    window->resize(915, 625);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setWindowOpacity(1.0);
    window->setStyleSheet(SensorFormStyle::oStyleSheet() + QString::fromLatin1(kToolBoxStyle));
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setDocumentMode(false);
    window->setDockNestingEnabled(false);

    actionSave_Settings = SensorFormStyle::poAction(window, "actionSave_Settings", ":/newPrefix/icons/file_save.svg");
    actionOpen_Settings = SensorFormStyle::poAction(window, "actionOpen_Settings", ":/newPrefix/icons/file_open.svg");
    actionOpen_Settings->setCheckable(false);
    actionSettings = SensorFormStyle::poAction(window, "actionSettings", ":/newPrefix/icons/varnholt-tool-configure.svg");
    actionSettings->setMenuRole(QAction::TextHeuristicRole);
    actionSupported_sensors = SensorFormStyle::poAction(window, "actionSupported_sensors", ":/newPrefix/icons/libary.svg");
    actionDefaultSettings = SensorFormStyle::poAction(window, "actionDefaultSettings", ":/newPrefix/icons/Reset_new-01.svg");
    actionExportChartData =
        SensorFormStyle::poAction(window, "actionExportChartData", ":/newPrefix/icons/recorder_play-right_white.svg");
    actionExportChartData->setEnabled(false);
    actionExportChartData->setVisible(false);
    actionEnable_live_data =
        SensorFormStyle::poAction(window, "actionEnable_live_data", ":/newPrefix/icons/recorder_play.svg");
    actionEnable_live_data->setCheckable(true);
    actionEnable_live_data->setEnabled(false);
    actionEnable_live_data->setVisible(false);
    actionClear_History = SensorFormStyle::poAction(window, "actionClear_History", ":/newPrefix/icons/Verlauf_Loeschen.svg");
    actionClear_History->setVisible(false);
    actionPrint_chart_view = SensorFormStyle::poAction(window, "actionPrint_chart_view", ":/newPrefix/icons/file_print.svg");
    actionPrint_chart_view->setEnabled(false);
    actionPrint_chart_view->setVisible(false);
    actionExport_chart_view = SensorFormStyle::poAction(window, "actionExport_chart_view", ":/newPrefix/icons/Export.svg");
    actionExport_chart_view->setVisible(false);
    actionRead = SensorFormStyle::poAction(window, "actionRead", ":/newPrefix/icons/Reading_new-01.svg");
    actionRead->setCheckable(false);
    actionRead->setChecked(false);
    actionRead->setIconVisibleInMenu(true);
    actionWritePermanent = SensorFormStyle::poAction(window, "actionWritePermanent", ":/newPrefix/icons/schreiben.svg");
    actionWritePermanent->setCheckable(true);
    actionWritePermanent->setChecked(false);
    actionWritePermanent->setEnabled(false);
    actionWritePermanent->setVisible(false);
    actionPrint = new QAction(window);
    actionPrint->setObjectName(QStringLiteral("actionPrint"));
    actionPrint->setIcon(actionPrint_chart_view->icon());
    actionPrint->setEnabled(false);
    actionPrint->setVisible(false);
    actionWriting = SensorFormStyle::poAction(window, "actionWriting", ":/newPrefix/icons/arrow_left.svg");
    actionWriting->setCheckable(true);
    actionWriting->setChecked(true);
    actionWriting->setEnabled(false);
    actionWriting->setVisible(false);
    actionRead_Thresholds = SensorFormStyle::poAction(window, "actionRead_Thresholds", ":/newPrefix/icons/TESK.jpg");
    actionRead_Thresholds->setEnabled(false);
    actionRead_Thresholds->setVisible(false);
    actionCance_SaveRestart =
        SensorFormStyle::poAction(window, "actionCance_SaveRestart", ":/newPrefix/icons/Save_and_Restart_new-01.svg");
    action_CancelRestart =
        SensorFormStyle::poAction(window, "action_CancelRestart", ":/newPrefix/icons/Cancel_and_Restart_new_01.svg");

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    frame = new QFrame(centralwidget);
    frame->setObjectName(QStringLiteral("frame"));
    QSizePolicy framePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    framePolicy.setHeightForWidth(frame->sizePolicy().hasHeightForWidth());
    frame->setSizePolicy(framePolicy);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(frame);
    window->setCentralWidget(centralwidget);

    fileToolBar = SensorFormStyle::poToolBar(window, "fileToolBar");
    fileToolBar->setEnabled(true);
    fileToolBar->setAutoFillBackground(false);
    fileToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    fileToolBar->setIconSize(QSize(25, 25));
    fileToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sensorOperationsToolbar = SensorFormStyle::poToolBar(window, "sensorOperationsToolbar");
    sensorOperationsToolbar->setEnabled(true);
    sensorOperationsToolbar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
    connectionToolBar = SensorFormStyle::poToolBar(window, "connectionToolBar");
    connectionToolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    teachInToolBar = SensorFormStyle::poToolBar(window, "teachInToolBar");
    parametrizationToolBar = SensorFormStyle::poToolBar(window, "parametrizationToolBar");
    parametrizationToolBar->setEnabled(false);
    parametrizationToolBar->setIconSize(QSize(28, 28));

    fileToolBar->addAction(actionOpen_Settings);
    fileToolBar->addAction(actionSave_Settings);
    fileToolBar->addSeparator();
    fileToolBar->addAction(actionExportChartData);
    sensorOperationsToolbar->addAction(actionDefaultSettings);
    sensorOperationsToolbar->addSeparator();
    sensorOperationsToolbar->addAction(actionRead);
    sensorOperationsToolbar->addAction(actionEnable_live_data);
    sensorOperationsToolbar->addAction(actionWritePermanent);
    sensorOperationsToolbar->addAction(actionWriting);
    parametrizationToolBar->addAction(actionCance_SaveRestart);
    parametrizationToolBar->addAction(action_CancelRestart);

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_SensorWindow::retranslateUi(QMainWindow*)
{
    actionSave_Settings->setText(text("Save Settings"));
    actionSave_Settings->setStatusTip(text("Save sensor settings to file"));
    actionOpen_Settings->setText(text("Open Settings"));
    actionOpen_Settings->setStatusTip(text("Open a saved sensor from file"));
    actionSettings->setText(text("Settings"));
    actionSupported_sensors->setText(text("Supported sensors"));
    actionDefaultSettings->setText(text("DefaultSettings"));
    actionDefaultSettings->setToolTip(text("Reset to default settings"));
    actionDefaultSettings->setStatusTip(text("Restore sensor's default settings"));
    actionExportChartData->setText(text("Export Chart Data"));
    actionExportChartData->setStatusTip(text("Export chart data to file"));
    actionEnable_live_data->setText(text("Enable live data"));
    actionEnable_live_data->setToolTip(text("Enable live data"));
    actionClear_History->setText(text("Clear History"));
    actionClear_History->setToolTip(text("Clear chart history"));
    actionPrint_chart_view->setText(text("Print chart view"));
    actionPrint_chart_view->setToolTip(text("Print current chart view"));
    actionExport_chart_view->setText(text("Export chart view"));
    actionExport_chart_view->setToolTip(text("Export current chart view"));
    actionRead->setText(text("Output 1"));
    actionRead->setToolTip(text("read"));
    actionWritePermanent->setText(QString());
    actionWritePermanent->setToolTip(text("write "));
    actionPrint->setText(text("Print"));
    actionPrint->setToolTip(text("print"));
    actionWriting->setText(text("Switch to Fyrn"));
    actionWriting->setIconText(text("writings"));
    actionWriting->setToolTip(text("Write temporarily"));
    actionRead_Thresholds->setText(text("Read Thresholds"));
    // "&&": a single "&" would mark a shortcut letter, and the button would read "Save _Restart".
    actionCance_SaveRestart->setText(text("Save && Restart"));
    actionCance_SaveRestart->setIconText(text("Save && Restart"));
    actionCance_SaveRestart->setToolTip(text("Save & Restart"));
    action_CancelRestart->setText(text("Cancel && Restart"));
    action_CancelRestart->setIconText(text("Cancel && Restart"));
    action_CancelRestart->setToolTip(text("Cancel & Restart"));
    fileToolBar->setWindowTitle(text("File Tool Bar"));
    sensorOperationsToolbar->setWindowTitle(text("Sensor Operations Tool Bar"));
    connectionToolBar->setWindowTitle(text("toolBar"));
    teachInToolBar->setWindowTitle(text("toolBar"));
    parametrizationToolBar->setWindowTitle(text("toolBar"));
    fileToolBar->setStatusTip(QString());
}

} // namespace Brena
} // namespace CorvelSensorPlugin
