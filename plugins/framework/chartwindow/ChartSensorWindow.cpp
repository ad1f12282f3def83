#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/chartwindow/ChartSensorWindowParts.h"

#include "plugins/framework/chartwindow/ChartGiveWay.h"

#include "utils/ComboEntriesWhole.h"
#include "plugins/framework/chartwindow/DockTreeHeader.h"
#include "plugins/framework/chartwindow/DockTreeWidth.h"
#include "plugins/framework/chartwindow/GroupRowColours.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "morlix/Globals.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/StateOfDeviceMyDelegate.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/ChartTextForm.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiBase.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kBlinkMs = 700;

QWidget* spacer(QWidget* parent, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(width, height);
    return label;
}

} // namespace

ChartSensorWindow::ChartSensorWindow(const Morlix::SensorBasic& sensor, const QString& pluginName)
    : SensorWindowBase(sensor, nullptr, pluginName)
    , m_poUi(new Ui_SensorWindow)
    , m_poCatalogue(new Tree)
{
    bReadXmlDocument(oCataloguePath(pluginName), *m_poCatalogue);
}

void ChartSensorWindow::vSetForm(std::unique_ptr<Ui_SensorWindow> form)
{
    m_poUi = std::move(form);
}

ChartSensorWindow::~ChartSensorWindow()
{
    // The threshold widgets observe marks on the chart's plots: they go first, then the chart,
    // then the dock trees that paint with the state delegate.
    qDeleteAll(m_oThresholdWidgets);
    m_oThresholdWidgets.clear();
    m_poLastThresholdWidget = nullptr;
    delete m_poChart;
    m_poChart = nullptr;
    m_poCurves.reset();
    delete m_poProcessDataDock;
    delete m_poObservationDock;
    m_poProcessDataDock = m_poObservationDock = nullptr;
}

Utils::ThresholdWindowWidgetUniversal* ChartSensorWindow::poThresholdWidget(int index) const
{
    return index >= 0 && index < m_oThresholdWidgets.size() ? m_oThresholdWidgets.at(index) : nullptr;
}

Utils::ThresholdWindowWidgetUniversal* ChartSensorWindow::poSwitchingPointMarks(int plot)
{
    Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(plot);
    if (!marks)
        return nullptr;
    constexpr double kParked = 1999900.0;
    marks->allowOverlapping(true);
    marks->setWindowSizeVisible(false);
    marks->vSetRestrictionFactor(5);
    marks->setUpperMark(kParked);
    marks->setLowerMark(kParked);
    marks->showLowerMark(false);
    marks->showUpperMark(false);
    for (int extra : {Utils::ThresholdWindowWidget::LeftMark, Utils::ThresholdWindowWidget::RightMark}) {
        if (Utils::PlotMarkerBase* mark = marks->poMark(extra))
            mark->hide();
    }
    marks->setReadOnly(true);
    return marks;
}

bool ChartSensorWindow::bLoadSettingsFile(ChartSettingsFile& file, QString fileName,
                                          const std::function<void()>& applyRules, bool* complete)
{
    // Edits still waiting for the send delay would overwrite the loaded values.
    const SettingsLoadFlow::Result result = SettingsLoadFlow(this, &file, [this] {
        poSendDelayTimer()->stop();
        oTakePendingChanges();
    }).oRun(fileName, [&](bool chartFilled) {
        if (chartFilled)
            m_poUi->chartToolbar->setEnabled(true);
        applyRules();
    });
    *complete = result.bComplete;
    return result.bWriteBack;
}

std::string ChartSensorWindow::oSettingsChartText(int plot) const
{
    if (m_poCurves)
        return m_poCurves->text();
    return m_poChart ? m_poChart->dataToString(plot) : std::string();
}

bool ChartSensorWindow::bSettingsChartReadable(const std::string& samples) const
{
    if (m_poCurves)
        return m_poCurves->bReadable(samples);
    Utils::Charts::ChartTextForm::Records records;
    return Utils::Charts::ChartTextForm::bReadAbsolute(samples, SettingsFileChart::kSampleSeparator, records);
}

bool ChartSensorWindow::bTakeSettingsChartTexts(const std::vector<std::pair<int, std::string>>& texts)
{
    if (!m_poChart && !m_poCurves)
        return false;
    if (m_poChart)
        m_poChart->clear();
    for (const auto& samples : texts) {
        if (m_poCurves)
            m_poCurves->vTakeText(samples.second);
        else
            m_poChart->setDataFromString(samples.first, samples.second, SettingsFileChart::kSampleSeparator);
    }
    return true;
}

void ChartSensorWindow::vPlaceDraggedMark(int plot, int output, int mark, double value)
{
    Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(plot);
    Utils::ThresholdMultiManager* manager = thresholdManager();
    const unsigned int managed = unsigned(output - 1);
    if (mark == 0) {
        if (manager)
            manager->setLow(managed, 0, value);
        if (marks)
            marks->setLowerMark(value);
    } else if (mark == 1) {
        if (manager)
            manager->setHigh(managed, 0, value);
        if (marks)
            marks->setUpperMark(value);
    } else {
        if (manager)
            manager->setMiddle(managed, 0, value);
        if (marks)
            marks->setMiddleMark(value);
    }
}

void ChartSensorWindow::vShowWindowMarks(Utils::ThresholdWindowWidget* marks, double lower, double upper)
{
    marks->showLowerMark(true);
    marks->showUpperMark(true);
    if (lower >= marks->getUpperMark()) {
        marks->setUpperMark(upper);
        marks->setLowerMark(lower);
    } else {
        marks->setLowerMark(lower);
        marks->setUpperMark(upper);
    }
}

QTreeWidgetItem* ChartSensorWindow::poProcessDataItem(int position) const
{
    return position >= 0 && position < m_oProcessDataItems.size() ? m_oProcessDataItems.at(position) : nullptr;
}

void ChartSensorWindow::vHideCategoryItem(int position)
{
    if (QTreeWidgetItem* item = poProcessDataItem(position))
        item->setHidden(true);
}

ChartProfile ChartSensorWindow::oChartProfile() const
{
    return ChartProfile::oDefault();
}

void ChartSensorWindow::vSetupChartWindow()
{
    const SensorWindowData* d = data();
    m_oProfile = oChartProfile();
    m_poUi->setupUi(this);
    if (m_poUi->actionPDF)
        m_poUi->actionPDF->setVisible(bHasCalibrationProtocol());
    m_poStateDelegate.reset(new StateOfDeviceMyDelegate);
    m_poUi->sensorOperationsToolbar->addWidget(spacer(this, 10, 0));

    d->poPropertyDock->setWindowTitle(tr("Property tree"));
    d->poPropertyDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    d->poPropertyDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));

    vSetupCharts();
    vSetChartTitles();

    // Property managers, editors and the parameter tree of the catalogue.
    vInitialiseWindow();

    m_poBlinkTimer = new QTimer(this);
    m_poBlinkTimer->setSingleShot(true);
    m_poBlinkTimer->setInterval(Utils::Platform::Pause::scaled(kBlinkMs));
    connect(m_poBlinkTimer, &QTimer::timeout, this, QOverload<>::of(&ChartSensorWindow::signalWriteModeIcon));
    connect(m_poUi->actionExport_chart_view, &QAction::triggered, this, &ChartSensorWindow::vExportChartData);
    connect(m_poUi->actionClear_History, &QAction::triggered, this, &ChartSensorWindow::vClearHistory);

    vCreateObservationDock();
    vCreateProcessDataDock();
    // As narrow as its docks and the chart giving way between them need, no narrower (a fixed
    // minimum wider than that would push the window past the room beside the detected-devices
    // dock, a narrower one would lay the docks over each other).
    setMinimumHeight(600);

    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    statusBar()->addPermanentWidget(new QLabel(this));

    if (m_poChart)
        m_poChart->setEnabled(false);
    // Sensor operations need a connected sensor.
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    if (d->poPropertyBrowser)
        connect(d->poPropertyBrowser, &QtTreePropertyBrowser::currentItemChanged, this,
                &ChartSensorWindow::itemSelected);
    for (const QString& id : d->oHiddenIds)
        vSetPropertyVisible(id, false);
    // The window is set up: from here on the user's edits reach the handlers.
    enableTreeDataHandling(true);
}

void ChartSensorWindow::vSetupCharts()
{
    const SensorWindowData* d = data();
    if (m_oProfile.fileToolBarActions && !m_oProfile.outputChoiceOnOutputsBar && m_poUi->outuptsComboToolBar)
        m_poUi->outuptsComboToolBar->hide();
    if (m_oProfile.outputChoice)
        vCreateOutputCombo();
    if (m_oProfile.fileToolBarActions) {
        // The write-all form holds them in its file tool bar already, where it keeps them.
        if (m_poUi->layout() != Ui_SensorWindow::Layout::WriteAll) {
            m_poUi->fileToolBar->addWidget(spacer(this, 5, 12));
            m_poUi->fileToolBar->addAction(m_poUi->actionOpen_Settings);
            m_poUi->fileToolBar->addAction(m_poUi->actionSave_Settings);
        }
        m_poUi->fileToolBar->addAction(d->poPropertyDock->toggleViewAction());
    }

    QWidget* ownCharts = poCreateOwnCharts();
    if (ownCharts) {
        setCentralWidget(ownCharts);
    } else if (m_oProfile.curves.isEmpty()) {
        vSetupPlotChart();
    } else {
        m_poCurves.reset(new MultiCurveChart(this, m_oProfile));
        setCentralWidget(m_poCurves->area());
    }
    vAddChartDockActions(m_oProfile.dockIcons);

    // A family's own charts carry their own marks.
    const int plots = ownCharts ? 0 : qMax(1, m_oProfile.plots.size());
    for (int k = 0; k < plots; ++k) {
        auto* widget = new Utils::ThresholdWindowWidgetUniversal(poChartPlot(k), k);
        m_oThresholdWidgets.append(widget);
        m_poLastThresholdWidget = widget;
        widget->allowOverlapping(!m_oProfile.marksCrossByCatalogue
                                 || sensor().tree().get<bool>("chartsettings.thresholdsoverlaping", false));
        connect(widget, &Utils::ThresholdWindowWidget::emitValueChanged, this,
                &ChartSensorWindow::chartThresholdChanged);
        widget->setWindowSizeVisible(false);
        widget->setReadOnly(false);
        if (m_oProfile.redRangeMarks) {
            widget->vSetThresholdPen(4, QPen(QColor(169, 0, 0), 2.0));
            widget->vSetThresholdPen(5, QPen(QColor(169, 0, 0), 2.0));
        }
    }

    // One threshold per output from the start, so that the first write finds its threshold.
    m_poThresholdManager.reset(new Utils::ThresholdMultiManager(1));
    m_poThresholdManager->setOutputs(2);
    vConfigurePlots();
}

void ChartSensorWindow::vSetupPlotChart()
{
    // The chart's plot docks live in the window itself, or in a main window of their own inside
    // a scroll area.
    QMainWindow* host = m_oProfile.chartDocksInWindow ? static_cast<QMainWindow*>(this) : new QMainWindow;
    const int plots = qMax(1, m_oProfile.plots.size());
    m_poChart = new Utils::Charts::GenericChart(plots, this, host, m_oProfile.rightValueBoxes, m_oProfile.centralFirst);
    m_poChart->setObjectName(QStringLiteral("chart"));
    // Its plots live in the host's docks; the chart itself shows nothing. Shown, its empty widget
    // would lie over the window's tool bars at the top left and take their clicks.
    m_poChart->hide();

    if (!m_oProfile.chartDocksInWindow) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("chartArea"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(host);
        setCentralWidget(scroll);
    }

    if (m_oProfile.layoutRows.isEmpty()) {
        for (int k = 0; k < plots; ++k)
            m_poChart->AddLayoutRow(1);
    }
    for (int columns : m_oProfile.layoutRows)
        m_poChart->AddLayoutRow(columns);
    m_poChart->UpdateLayout();
    for (int k = 0; k < plots; ++k) {
        m_poChart->setPlotObjectName(k, m_oProfile.valueMarksOnEveryPlot ? QStringLiteral("0") : QString::number(k));
        // The family shows a right value box where its plot carries a second value.
        m_poChart->vSetMarkerRightVisible(k, false);
        vApplyPlotLook(k, m_oProfile.plots.value(k));
    }
    // The chart's plots and timeline give way; the window's other docks keep their widths.
    ChartGiveWay::vApply(m_poChart, host);
}

void ChartSensorWindow::vApplyPlotLook(int plot, const ChartProfile::PlotSpec& look)
{
    if (look.decimals >= 0)
        m_poChart->setCurrentValuePrecision(plot, look.decimals);
    if (look.pen.isValid())
        m_poChart->setPlotColor(plot, look.pen, false, look.brush, 1);
    if (look.minPanOffset >= 0)
        m_poChart->setMinPanOffset(plot, look.minPanOffset);
    if (look.maxPanOffset >= 0)
        m_poChart->setMaxPanOffset(plot, look.maxPanOffset);
}

QwtPlot* ChartSensorWindow::poChartPlot(int plot) const
{
    if (m_poCurves)
        return m_poCurves->chart()->poPlot(plot);
    return m_poChart ? m_poChart->poPlot(plot) : nullptr;
}

QDockWidget* ChartSensorWindow::poChartDock(int dock) const
{
    if (m_poCurves)
        return m_poCurves->chart()->getDockChartItem(dock);
    return m_poChart ? m_poChart->getDockChartItem(dock) : nullptr;
}

void ChartSensorWindow::vClearChart()
{
    if (m_poCurves)
        m_poCurves->chart()->clear();
    if (m_poChart)
        m_poChart->clear();
    vClearOwnCharts();
}

void ChartSensorWindow::vJumpToPlottingArea()
{
    if (m_poCurves)
        m_poCurves->chart()->jumpToPlottingArea();
    if (m_poChart)
        m_poChart->jumpToPlottingArea();
    vJumpOwnCharts();
}

void ChartSensorWindow::vSetChartTitles()
{
    for (int k = 0; k < m_oProfile.plots.size(); ++k) {
        const ChartProfile::PlotSpec& plot = m_oProfile.plots.at(k);
        if (!plot.title || !*plot.title)
            continue;
        const std::string title = tr(plot.title).toStdString();
        if (m_poCurves)
            m_poCurves->chart()->setPlotTitle(k, title, true, std::string(), plot.boldTitle);
        if (m_poChart)
            m_poChart->setPlotTitle(k, title, true, std::string(), plot.boldTitle);
    }
    if (m_poCurves)
        m_poCurves->chart()->translateDockTitleBarTexts();
    if (m_poChart)
        m_poChart->translateDockTitleBarTexts();
}

void ChartSensorWindow::vCreateOutputCombo()
{
    if (m_poOutputCombo)
        return;
    m_poOutputCombo = new QComboBox(this);
    m_poOutputCombo->setObjectName(QStringLiteral("outputSelection"));
    Utils::ComboEntriesWhole::vApply(m_poOutputCombo);
    for (int k = 1; k <= 2; ++k)
        m_poOutputCombo->addItem(tr("Output") + QLatin1Char(' ') + QString::number(k));
    m_poOutputCombo->setCurrentIndex(0);
    connect(m_poOutputCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ChartSensorWindow::slotCurrentOutputChanged);
    (m_oProfile.outputChoiceOnOutputsBar ? m_poUi->outuptsComboToolBar : m_poUi->fileToolBar)->addWidget(m_poOutputCombo);
}

void ChartSensorWindow::vAddChartDockActions(const QStringList& names)
{
    m_oChartDockIcons = names;
    for (int i = 0; i < names.size(); ++i) {
        m_poUi->fileToolBar->addWidget(spacer(this, 2, 12));
        QDockWidget* dock = poChartDock(i);
        if (!dock || !m_oProfile.dockToggleActions)
            continue;
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/icons/%1.svg").arg(names.at(i)), QSize(12, 12), QIcon::Normal, QIcon::Off);
        dock->toggleViewAction()->setIcon(icon);
        m_poUi->fileToolBar->addAction(dock->toggleViewAction());
    }
}

void ChartSensorWindow::vSetPresentationMode(bool on)
{
    data()->poPropertyDock->setVisible(!on);
    m_poObservationDock->setVisible(!on && m_oProfile.observationDock);
    m_apoGroupItems[MeasurementGroup]->setExpanded(true);
    m_apoGroupItems[ObservationGroup]->setExpanded(true);
    for (int i = 0; i < m_oChartDockIcons.size(); ++i) {
        if (QDockWidget* dock = poChartDock(i))
            dock->setVisible(!on);
    }
    m_apoGroupItems[DeviceToMasterGroup]->setExpanded(!on);
    m_apoGroupItems[MasterToDeviceGroup]->setExpanded(!on);
}

void ChartSensorWindow::vSensorUpdate(QVariant on)
{
    vSetPresentationMode(on.toBool());
}

void ChartSensorWindow::vSetObservationGroupsExpanded(bool expanded)
{
    if (m_apoGroupItems[DeviceToMasterGroup]) {
        m_apoGroupItems[DeviceToMasterGroup]->setExpanded(expanded);
        m_apoGroupItems[MasterToDeviceGroup]->setExpanded(expanded);
    }
}

void ChartSensorWindow::updateChart()
{
    if (m_bConnected)
        m_poUi->chartToolbar->setEnabled(true);
}

void ChartSensorWindow::vExportChartData()
{
    QList<const Utils::ValueOverTime*> series;
    QList<QString> headers = QList<QString>() << tr("Time");
    for (const ChartProfile::ExportColumn& column : oExportColumns()) {
        const Utils::ValueOverTime* samples = poExportSamples(column);
        if (!samples)
            continue;
        series << samples;
        headers << column.heading;
    }
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setPrecision(nExportPrecision());
    dialog.setModal(true);
    dialog.exec();
}

const Utils::ValueOverTime* ChartSensorWindow::poExportSamples(const ChartProfile::ExportColumn& column) const
{
    // With curves the columns name curves of the chart, otherwise its plots.
    if (m_poCurves)
        return m_poCurves->poCurve(column.plot);
    if (m_poChart && column.plot >= 0 && column.plot < m_poChart->count())
        return m_poChart->getData(column.plot);
    return nullptr;
}

QList<ChartProfile::ExportColumn> ChartSensorWindow::oExportColumns() const
{
    return {{tr("Signal"), m_oProfile.nCentralPlot()}};
}

void ChartSensorWindow::vClearHistory()
{
    const QMessageBox::StandardButton answer =
        Utils::Prompt::message(this, QMessageBox::Warning, tr("Clear chart history"),
                               tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    vClearChart();
    m_poUi->chartToolbar->setEnabled(false);
    vHistoryCleared();
}

void ChartSensorWindow::vExposureTimeWindow(bool on)
{
    m_bExposureTimeWindow = on;
}

void ChartSensorWindow::itemSelected(QtBrowserItem* item)
{
    const SensorWindowData* d = data();
    m_poSelectedProperty = item ? item->property() : nullptr;
    if (!m_poSelectedProperty || !m_poUi->actionRead->isChecked()
        || m_poSelectedProperty->propertyId() == QLatin1String("root"))
        return;
    d->poPropertyBrowser->setStyleSheet(QStringLiteral(
        " QTreeView {selection-color: black; selection-background-color: transparent; show-decoration-selected: 0;}"));
    m_poSelectedProperty->setEnabled(false);
    signalWriteModeIcon(true);
    m_poBlinkTimer->start();
}

void ChartSensorWindow::signalWriteModeIcon(bool signalIcon)
{
    m_poUi->actionRead->setIcon(QIcon(signalIcon ? QStringLiteral(":/newPrefix/icons/lesen_aktiv.svg")
                                                 : QStringLiteral(":/newPrefix/icons/lesen.svg")));
}

void ChartSensorWindow::signalWriteModeIcon()
{
    signalWriteModeIcon(false);
}

void ChartSensorWindow::chartThresholdChanged(unsigned int index, double value)
{
    m_bSpecialCode = true;
    const int chart = m_oThresholdWidgets.indexOf(qobject_cast<Utils::ThresholdWindowWidgetUniversal*>(sender()));
    // The family decides which marks of which chart stand for a parameter.
    if (chart < 0)
        return;
    vWriteChartThreshold(unsigned(chart), index, value);
}

void ChartSensorWindow::vWriteChartThreshold(unsigned int, unsigned int, double)
{
}

void ChartSensorWindow::vEnableEditableProperties()
{
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        if (property->statusTip() != QLatin1String("readOnly"))
            property->setEnabled(true);
    }
}

void ChartSensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (Utils::ThresholdWindowWidgetUniversal* widget = poThresholdWidget(0))
        widget->setReadOnly(readOnly);
}

void ChartSensorWindow::slotCurrentOutputChanged(int)
{
}

void ChartSensorWindow::resetIndependentPlotSlot(int)
{
}

void ChartSensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    // Whole numbers are device values unless the catalogue calls them writable.
    if (type == QLatin1String("int") && node.get<std::string>("readonly", "true") == "true")
        property->setStatusTip(QStringLiteral("readOnly"));
}

void ChartSensorWindow::changeEvent(QEvent* event)
{
    SensorWindowBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_poProcessDataDock) {
        m_poUi->retranslateUi(this);
        vRetranslateDocks();
    }
}

void ChartSensorWindow::resizeEvent(QResizeEvent*)
{
    if (m_poChart)
        m_poChart->UpdateMinimumHeights(height());
    if (m_poCurves)
        m_poCurves->chart()->UpdateMinimumHeights(height());
}

} // namespace Core
} // namespace CorvelSensorPlugin
