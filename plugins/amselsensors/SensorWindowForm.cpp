#include "plugins/amselsensors/SensorWindowForm.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace AmselSensorPlugin {
namespace Core {

namespace {

QAction* action(QMainWindow* window, const char* name, const char* icon)
{
    auto* made = new QAction(window);
    made->setObjectName(QLatin1String(name));
    made->setIcon(QIcon(QLatin1String(icon)));
    return made;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setEnabled(false);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    return button;
}

const char kSplitterStyle[] =
    "QSplitter::handle { image: url(icons/splitter.png); }"
    "QSplitter::handle:horizontal { width: 2px; }"
    "QSplitter::handle:vertical { height: 3px; }"
    "QSplitter::handle:pressed { image: url(icons/splitter_pressed.png); }";

const char kTreeFrameStyle[] =
    "QTreeView { show-decoration-selected: 1; }"
    "QTreeView::item { border: 1px solid #d9d9d9; border-top-color: transparent; border-bottom-color: transparent; }"
    "QTreeView::item:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7effd, stop: 1 #cbdaf1);"
    " border: 1px solid #bfcde4; }"
    "QTreeView::item:selected { border: 1px solid #567dbc; }"
    "QTreeView::item:selected:active { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }"
    "QTreeView::item:selected:!active { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6b9be8, stop: 1 #577fbf); }";

const char kComboStyle[] =
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em;"
    " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD, stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3); }"
    "QComboBox:on { padding-top: 3px; padding-left: 4px;"
    " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #D3D3D3, stop: 0.4 #D8D8D8, stop: 0.5 #DDDDDD, stop: 1.0 #E1E1E1); }"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 15px;"
    " border-left-width: 1px; border-left-color: darkgray; border-left-style: solid; }"
    "QComboBox::down-arrow { image: url(:/icons/icons/arrow_down.png); }"
    "QComboBox QAbstractItemView { border: 2px solid darkgray; selection-background-color: lightgray; }";

} // namespace

void SensorWindowForm::vSetup(QMainWindow* window, QComboBox* combo)
{
    window->resize(750, 480);
    window->setMinimumSize(750, 480);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setDocumentMode(false);
    window->setDockNestingEnabled(false);

    poSaveSettings = action(window, "actionSave_Settings", ":/newPrefix/icons/file_save.svg");
    poOpenSettings = action(window, "actionOpen_Settings", ":/newPrefix/icons/file_open.svg");
    poOutputLedAction = action(window, "actionLabelOutputLed", ":/newPrefix/icons/led_state_2_1.svg");
    poPinOut = action(window, "actionPinOut", ":/newPrefix/icons/LD.jpg");
    poPrintDocument = action(window, "actionPrintDocument", ":/newPrefix/icons/file_print.svg");
    poPrintDocument->setMenuRole(QAction::TextHeuristicRole);
    poClearHistory = action(window, "actionClearHistoryButton", ":/newPrefix/icons/Verlauf_Loeschen.svg");
    poExportChartView = action(window, "actionExportChartView", ":/newPrefix/icons/pdf_print_4.2.svg");
    poReadAll = action(window, "actionReadAll", ":/freeIcons/icons/freeIcons/qgn_prop_log_gprs_received.svg");
    poDefaultSettings = action(window, "actionDefaultSettings", ":/newPrefix/icons/Reset.svg");
    poExportChartData = action(window, "actionExportChartData", ":/newPrefix/icons/Export.svg");
    poEnableLiveData = action(window, "actionEnable_live_data", ":/newPrefix/icons/recorder_play.svg");
    poEnableLiveData->setCheckable(true);

    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    poSplitter = new QSplitter(Qt::Horizontal, central);
    poSplitter->setObjectName(QStringLiteral("splitter"));
    poSplitter->setChildrenCollapsible(false);
    poSplitter->setStyleSheet(QLatin1String(kSplitterStyle));
    grid->addWidget(poSplitter, 0, 0);

    poTreeFrame = new QFrame(poSplitter);
    poTreeFrame->setObjectName(QStringLiteral("WidgetTreeFrame"));
    poTreeFrame->setFrameShape(QFrame::Box);
    poTreeFrame->setFrameShadow(QFrame::Sunken);
    poTreeFrame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    poTreeFrame->setStyleSheet(QLatin1String(kTreeFrameStyle));
    auto* treeGrid = new QGridLayout(poTreeFrame);
    treeGrid->setObjectName(QStringLiteral("gridLayout_2"));
    treeGrid->setSizeConstraint(QLayout::SetMinimumSize);

    poSensorSpace = new QFrame(poSplitter);
    poSensorSpace->setObjectName(QStringLiteral("sensorSpace"));
    poSensorSpace->setFrameShape(QFrame::Box);
    poSensorSpace->setFrameShadow(QFrame::Sunken);
    QSizePolicy spacePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    spacePolicy.setHorizontalStretch(1);
    poSensorSpace->setSizePolicy(spacePolicy);
    auto* spaceGrid = new QGridLayout(poSensorSpace);
    spaceGrid->setObjectName(QStringLiteral("gridLayout"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    poTeachButton = toolButton(poSensorSpace, "teachButton", QIcon(QStringLiteral(":/newPrefix/icons/Teach-In.svg")));
    poClearHistoryButton = toolButton(poSensorSpace, "clearHistoryButton", poClearHistory->icon());
    poPrintButton = toolButton(poSensorSpace, "printDocument", poPrintDocument->icon());
    poExportViewButton = toolButton(poSensorSpace, "exportChartView",
                                    QIcon(QStringLiteral(":/newPrefix/icons/varnholt-tool-copy-region.svg")));
    poOutputLed = new QLabel(poSensorSpace);
    poOutputLed->setObjectName(QStringLiteral("labelOutputLed"));
    poOutputLed->setEnabled(false);
    poOutputLed->setFixedSize(30, 30);
    poOutputLed->setFrameShape(QFrame::NoFrame);
    poOutputLed->setPixmap(QPixmap(QStringLiteral(":/newPrefix/icons/led_state_2_1.svg")));
    poOutputLed->setScaledContents(true);
    poOutputLed->setAlignment(Qt::AlignCenter);
    poOutputLed->setTextInteractionFlags(Qt::NoTextInteraction);
    poConnectionLabel = new QLabel(poSensorSpace);
    poConnectionLabel->setObjectName(QStringLiteral("label"));
    poConnectionBox = combo;
    combo->setParent(poSensorSpace);
    combo->setObjectName(QStringLiteral("ConnectionControlBox"));
    combo->setMinimumWidth(101);
    combo->setStyleSheet(QLatin1String(kComboStyle));
    for (QWidget* widget : {static_cast<QWidget*>(poTeachButton), static_cast<QWidget*>(poClearHistoryButton),
                            static_cast<QWidget*>(poPrintButton), static_cast<QWidget*>(poExportViewButton),
                            static_cast<QWidget*>(poOutputLed)})
        row->addWidget(widget);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(poConnectionLabel);
    row->addWidget(combo);
    spaceGrid->addLayout(row, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSizeConstraint(QLayout::SetMinimumSize);
    poChartFrame = new QFrame(poSensorSpace);
    poChartFrame->setObjectName(QStringLiteral("ChartFrame"));
    poChartFrame->setFrameShape(QFrame::Panel);
    poChartFrame->setFrameShadow(QFrame::Sunken);
    poChartFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    poChartFrame->setMinimumSize(20, 20);
    column->addWidget(poChartFrame);
    spaceGrid->addLayout(column, 1, 0);
    window->setCentralWidget(central);

    poFileToolBar = new QToolBar(window);
    poFileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    poFileToolBar->setFloatable(false);
    poFileToolBar->setAutoFillBackground(false);
    poFileToolBar->setIconSize(QSize(25, 25));
    poFileToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->addToolBar(Qt::TopToolBarArea, poFileToolBar);
    poFileToolBar->addAction(poOpenSettings);
    poFileToolBar->addAction(poSaveSettings);
    poFileToolBar->addSeparator();
    poFileToolBar->addAction(poClearHistory);
    poFileToolBar->addAction(poExportChartData);
    poFileToolBar->addAction(poExportChartView);
    poFileToolBar->addAction(poPrintDocument);

    poOperationsToolBar = new QToolBar(window);
    poOperationsToolBar->setObjectName(QStringLiteral("sensorOperationsToolbar"));
    poOperationsToolBar->setFloatable(false);
    window->addToolBar(Qt::TopToolBarArea, poOperationsToolBar);
    poOperationsToolBar->addAction(poDefaultSettings);
    poOperationsToolBar->addAction(poEnableLiveData);
    // Read every setting again, as the other sensor windows offer it.
    poOperationsToolBar->addAction(poReadAll);
    poOperationsToolBar->addSeparator();
    poOperationsToolBar->addAction(poOutputLedAction);

    auto* status = new QStatusBar(window);
    status->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(status);
    vRetranslate();
}

void SensorWindowForm::vRetranslate()
{
    poSaveSettings->setText(tr("Save Settings"));
    poSaveSettings->setStatusTip(tr("Save sensor settings to file"));
    poOpenSettings->setText(tr("Open Settings"));
    poOpenSettings->setStatusTip(tr("Open a saved sensor from file"));
    poOutputLedAction->setText(tr("Data Sheet"));
    poOutputLedAction->setIconText(tr("Output LED"));
    poOutputLedAction->setToolTip(tr("Output LED"));
    poPinOut->setText(tr("Pinout"));
    poPrintDocument->setToolTip(tr("Print current view"));
    poClearHistory->setText(tr("Clear history"));
    poExportChartView->setText(tr("Export current view to file"));
    poExportChartView->setToolTip(tr("PDF export"));
    poReadAll->setText(tr("ReadAll"));
    poReadAll->setToolTip(tr("Reall all settings form sensor"));
    poDefaultSettings->setText(tr("DefaultSettings"));
    poDefaultSettings->setToolTip(tr("Restore sensor's default settings"));
    poDefaultSettings->setStatusTip(tr("Restore sensor's default settings"));
    poExportChartData->setText(tr("Export Chart Data"));
    poExportChartData->setStatusTip(tr("Export chart data to file"));
    poEnableLiveData->setText(tr("Enable live data"));
    poEnableLiveData->setToolTip(tr("Enable live data"));
    poTeachButton->setToolTip(tr("Teach the sensor"));
    poTeachButton->setStatusTip(tr("Teach"));
    poClearHistoryButton->setToolTip(tr("Clear history"));
    poClearHistoryButton->setStatusTip(tr("Clear History"));
    poPrintButton->setToolTip(tr("Print current view"));
    poPrintButton->setText(QStringLiteral("..."));
    poExportViewButton->setToolTip(tr("Export current view"));
    poExportViewButton->setText(QStringLiteral("..."));
    poOutputLed->setToolTip(tr("Output LED"));
    poConnectionLabel->setText(tr("Connection :"));
    poConnectionBox->setToolTip(tr("Connect or disconnet from sensor"));
    poFileToolBar->setWindowTitle(tr("File Tool Bar"));
    poOperationsToolBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
}

} // namespace Core
} // namespace AmselSensorPlugin
