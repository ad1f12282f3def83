#include "SensorWindow.h"

#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const char kStyleSheet[] =
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em;\n"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
    "              stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3); }\n"
    "QComboBox:on { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #D3D3D3,\n"
    "              stop: 0.4 #D8D8D8, stop: 0.5 #DDDDDD, stop: 1.0 #E1E1E1); }\n"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 15px; }\n"
    "QComboBox::down-arrow { image: url(:/icons/icons/arrow_down.png); }\n"
    "QComboBox QAbstractItemView { border: 2px solid darkgray; selection-background-color: lightgray; }\n"
    "QToolBox#toolBox::tab { font: bold; color: #4FA600; min-height: 26px; }\n";

// The form's texts: translated in the form's own context.
QString form(const char* text)
{
    return QCoreApplication::translate("SensorWindow", text);
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SerialSensorWindow(sensor, nullptr)
{
    // The catalogue's nodes borrow texts and items by id, items carry device values, and
    // buttons start device actions.
    m_oTreePolicy.bLinkedNodes = true;
    m_oTreePolicy.bRealInts = true;
    m_oTreePolicy.bButtonNodes = true;
    vCreateForm();
    vSetupSerialWindow();
    setWindowFlags(Qt::Widget);
    // Offline: no sensor operations, no chart, no temperature, no colour tool.
    m_poColourDock->hide();
    m_poColourDock->setEnabled(false);
    m_poOperationsBar->setEnabled(false);
    m_poTemperatureBar->setEnabled(false);
    if (QtTreePropertyBrowser* browser = data()->poPropertyBrowser)
        browser->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
}

SensorWindow::~SensorWindow() = default;

QAction* SensorWindow::poAction(const char* name, const char* icon)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(icon)));
    return action;
}

QToolBar* SensorWindow::poToolBar(const char* name, Qt::ToolBarAreas areas)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QLatin1String(name));
    bar->setAllowedAreas(areas);
    bar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void SensorWindow::vCreateForm()
{
    resize(510, 361);
    setContextMenuPolicy(Qt::NoContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setDocumentMode(false);
    setDockNestingEnabled(false);
    setStyleSheet(QLatin1String(kStyleSheet));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    setCentralWidget(central);

    m_poOpenSettings = poAction("actionOpen_Settings", "file_open.svg");
    m_poSaveSettings = poAction("actionSave_Settings", "file_save.svg");
    m_poExportChartData = poAction("actionExportChartData", "Export.svg");
    m_poExportChartData->setEnabled(false);
    m_poExportChartData->setVisible(false);
    m_poSettings = poAction("actionSettings", "varnholt-tool-configure.svg");
    m_poTemperature = poAction("actionTemperature", "temperature_ok.svg");
    m_poDefaultSettings = poAction("actionDefaultSettings", "Reset.svg");
    m_poLiveData = poAction("actionEnable_live_data", "recorder_play.svg");
    m_poLiveData->setCheckable(true);
    m_poClearHistory = poAction("actionClear_History", "Verlauf_Loeschen.svg");
    m_poPrintChart = poAction("actionPrint_chart_view", "file_print.svg");
    m_poPrintChart->setVisible(false);
    m_poExportChart = poAction("actionExport_chart_view", "Export.svg");

    m_poFileBar = poToolBar("fileToolBar", Qt::AllToolBarAreas);
    m_poFileBar->setAutoFillBackground(false);
    m_poFileBar->setIconSize(QSize(25, 25));
    m_poFileBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_poFileBar->addAction(m_poOpenSettings);
    m_poFileBar->addAction(m_poSaveSettings);
    m_poFileBar->addSeparator();
    m_poFileBar->addAction(m_poExportChartData);
    m_poOperationsBar = poToolBar("sensorOperationsToolbar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_poOperationsBar->addAction(m_poDefaultSettings);
    m_poOperationsBar->addAction(m_poLiveData);
    m_poOperationsBar->addSeparator();
    m_poChartBar = poToolBar("chartToolbar", Qt::AllToolBarAreas);
    m_poChartBar->setEnabled(false);
    m_poChartBar->addAction(m_poClearHistory);
    m_poChartBar->addAction(m_poPrintChart);
    m_poChartBar->addAction(m_poExportChart);
    m_poConnectionBar = poToolBar("connectionToolBar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBarBreak(Qt::TopToolBarArea);
    m_poTemperatureBar = poToolBar("temperatureToolbar", Qt::AllToolBarAreas);
    m_poTemperatureBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_poTemperatureBar->addAction(m_poTemperature);

    connect(m_poExportChartData, &QAction::triggered, this, &SensorWindow::vExportChartData);
    connect(m_poPrintChart, &QAction::triggered, this, &SensorWindow::vPrintDocument);

    QDockWidget* dock = data()->poPropertyDock;
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));
    m_poColourDock = new ColourToolDock(this, m_poFileBar, true);

    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    statusBar()->addPermanentWidget(new QLabel(this));
    vRetranslate();
}

void SensorWindow::vRetranslate()
{
    m_poOpenSettings->setText(form("Open Settings"));
    m_poOpenSettings->setStatusTip(form("Open a saved sensor from file"));
    m_poSaveSettings->setText(form("Save Settings"));
    m_poSaveSettings->setStatusTip(form("Save sensor settings to file"));
    m_poExportChartData->setText(form("Export Chart Data"));
    m_poExportChartData->setStatusTip(form("Export chart data to file"));
    m_poSettings->setText(form("Settings"));
    m_poTemperature->setToolTip(form("Led temperature"));
    m_poDefaultSettings->setText(form("DefaultSettings"));
    m_poDefaultSettings->setToolTip(form("Restore sensor's default settings"));
    m_poDefaultSettings->setStatusTip(form("Restore sensor's default settings"));
    m_poLiveData->setText(form("Enable live data"));
    m_poLiveData->setToolTip(form("Enable live data"));
    m_poClearHistory->setText(form("Clear History"));
    m_poClearHistory->setToolTip(form("Clear chart history"));
    m_poPrintChart->setText(form("Print chart view"));
    m_poPrintChart->setToolTip(form("Print current chart view"));
    m_poExportChart->setText(form("Export chart view"));
    m_poExportChart->setToolTip(form("Export current chart view"));
    m_poFileBar->setWindowTitle(form("File Tool Bar"));
    m_poOperationsBar->setWindowTitle(form("Sensor Operations Tool Bar"));
    m_poChartBar->setWindowTitle(form("toolBar"));
    m_poConnectionBar->setWindowTitle(form("toolBar"));
    m_poTemperatureBar->setWindowTitle(form("toolBar"));
    m_poColourDock->vRetranslate();
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poFileBar)
        vRetranslate();
    SerialSensorWindow::changeEvent(event);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SerialSensorWindow::vSensorUpdate(on);
    if (m_poColourDock)
        m_poColourDock->setVisible(!on.toBool());
}

void SensorWindow::vOpenManual()
{
}

void SensorWindow::updateChart()
{
    m_poChartBar->setEnabled(true);
}

void SensorWindow::vSetData(const Utils::ValueOverTime&)
{
    m_poChartBar->setEnabled(true);
}

void SensorWindow::vExportChartData()
{
}

void SensorWindow::vPrintDocument()
{
}

} // namespace Core
} // namespace CorvelSensorPlugin
