#include "plugins/framework/chartwindow/ChartSensorWindow.h"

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
const int kCheckPositionRole = 99;

enum GroupItem { MeasurementGroup = 0, DeviceToMasterGroup = 1, MasterToDeviceGroup = 2, ObservationGroup = 3 };

// The untranslated caption of a group of the process-data dock.
const char* groupText(const ChartProfile& profile, int group)
{
    switch (group) {
    case MeasurementGroup:
        return profile.valueGroup;
    case DeviceToMasterGroup:
        return profile.statusGroup;
    case MasterToDeviceGroup:
        return profile.outputGroup;
    default:
        return profile.observationGroup;
    }
}
constexpr int kDockMinimumWidth = 370;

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
        data()->poSendDelayTimer->stop();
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
    SensorWindowData* d = data();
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
    vSetTreeDataHandling(true);
}

void ChartSensorWindow::vSetupCharts()
{
    SensorWindowData* d = data();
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
        m_poChart->setPlotObjectName(k, QString::number(k));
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

QTreeWidget* ChartSensorWindow::poCreateDockTree(QDockWidget* dock, const QString& title, const QString& objectName,
                                                 const QString& icon)
{
    dock->setWindowTitle(title);
    dock->setObjectName(objectName);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setStyleSheet(QStringLiteral("QWidget {border: 1px solid lightgray;}"));
    dock->toggleViewAction()->setIcon(QIcon(icon));
    m_poUi->fileToolBar->addAction(dock->toggleViewAction());

    auto* content = new QWidget(dock);
    auto* layout = new QGridLayout(content);
    layout->setContentsMargins(0, 0, 1, 0);
    auto* tree = new QTreeWidget(content);
    // Values of the same size coming in do not make the sections measure every row again.
    tree->setHeader(new DockTreeHeader(tree));
    tree->setObjectName(objectName + QStringLiteral("Tree"));
    tree->setItemDelegate(m_poStateDelegate.get());
    tree->setAlternatingRowColors(true);
    tree->setColumnCount(4);
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(32, 32));
    tree->setFrameShadow(QFrame::Plain);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setItemsExpandable(true);
    for (int section = 0; section < 3; ++section)
        tree->header()->setSectionResizeMode(section, QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    // The last column stretches by its own mode: a stretched last section would never get
    // narrower than its first width and push the rows sideways.
    tree->header()->setStretchLastSection(false);
    // The dock is as wide as its rows (vFitDocksToRows): no sideways scrolling.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(tree, 0, 0, 1, 4);
    dock->setWidget(content);
    dock->setMinimumWidth(kDockMinimumWidth);
    return tree;
}

void ChartSensorWindow::vCreateObservationDock()
{
    m_poObservationDock = new QDockWidget;
    m_poObservationTree =
        poCreateDockTree(m_poObservationDock, tr("Observation"), QStringLiteral("observation"),
                         QStringLiteral(":/newPrefix/icons/Connection_image_new-01.svg"));
    m_poObservationDock->setMinimumHeight(60);
    connect(m_poObservationDock->toggleViewAction(), &QAction::toggled, this, &ChartSensorWindow::vExposureTimeWindow);
}

void ChartSensorWindow::vCreateProcessDataDock()
{
    SensorWindowData* d = data();
    m_poProcessDataDock = new QDockWidget;
    m_poProcessDataTree = poCreateDockTree(m_poProcessDataDock, tr(" Process data"), QStringLiteral("processdata"),
                                           QStringLiteral(":/newPrefix/icons/Sensorenliste.svg"));
    // A row's new text may need more room than the dock has: it is fitted again once the changes
    // of this pass are in.
    auto* refit = new QTimer(this);
    refit->setSingleShot(true);
    refit->setInterval(0);
    connect(refit, &QTimer::timeout, this, &ChartSensorWindow::vFitDocksToRows);
    connect(m_poProcessDataTree, &QTreeWidget::itemChanged, refit, QOverload<>::of(&QTimer::start));

    const int creationOrder[4] = {MeasurementGroup, ObservationGroup, DeviceToMasterGroup, MasterToDeviceGroup};
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(25);
    for (int group : creationOrder) {
        QTreeWidget* tree = group == ObservationGroup ? m_poObservationTree : m_poProcessDataTree;
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, tr(groupText(m_oProfile, group)));
        GroupRowColours::vApply(item, 4);
        item->setFont(0, font);
        item->setTextAlignment(0, Qt::AlignHCenter);
        item->setExpanded(true);
        m_apoGroupItems[group] = item;
    }

    d->oCategoryList.clear();
    m_oProcessDataItems.clear();
    QStringList ownIds;
    if (const auto categories = catalogue().get_child_optional("document.guiCategory.default")) {
        int position = 0;
        for (const auto& child : *categories) {
            if (child.first == "<xmlattr>" || child.first == "<xmlcomment>")
                continue;
            vAddGuiCategory(child.second, position);
            const std::string visible = child.second.get<std::string>("visible", "true");
            const QString id = QString::fromStdString(child.second.get<std::string>("id", ""));
            ownIds.append(id);
            QTreeWidgetItem* item = nullptr;
            if (const ChartProfile::RowRule* rule = m_oProfile.poRule(id, position))
                item = poCreateProcessDataRow(*rule, position);
            else
                qDebug() << "Process-data category without a row rule" << id << "skipped";
            if (item && m_oProfile.ungroupedRows && item->treeWidget() == m_poProcessDataTree) {
                item->parent()->removeChild(item);
                m_poProcessDataTree->addTopLevelItem(item);
            }
            if (item)
                item->setHidden(visible != "true");
            // A skipped row keeps its position so that later rows stay where the layout says.
            m_oProcessDataItems.append(item);
            ++position;
        }
    }
    // A group the catalogue gives no row is no header over nothing.
    for (int group : {MeasurementGroup, DeviceToMasterGroup, MasterToDeviceGroup})
        m_apoGroupItems[group]->setHidden(m_apoGroupItems[group]->childCount() == 0);
    const QStringList ids = m_oProfile.ownCategoryTips ? ownIds : categoryMap().keys();
    for (int i = 0; i < d->oCategoryList.size(); ++i) {
        QTreeWidgetItem* item = poProcessDataItem(i);
        if (!item)
            continue;
        item->setText(0, d->oCategoryList.at(i));
        if (i < ids.size())
            item->setStatusTip(0, ids.at(i));
    }

    addDockWidget(Qt::RightDockWidgetArea, m_poProcessDataDock);
    addDockWidget(Qt::RightDockWidgetArea, m_poObservationDock);
    m_poObservationDock->widget()->setMaximumHeight(150);
    if (!m_oProfile.observationDock) {
        m_poObservationDock->hide();
        m_poObservationDock->toggleViewAction()->setVisible(false);
    }
    if (!m_oProfile.processDataDock) {
        m_poProcessDataDock->hide();
        m_poProcessDataDock->toggleViewAction()->setVisible(false);
    }
    vFitDocksToRows();
}

void ChartSensorWindow::vFitDocksToRows()
{
    DockTreeWidth::vFit(m_poProcessDataDock, m_poProcessDataTree, kDockMinimumWidth);
    DockTreeWidth::vFit(m_poObservationDock, m_poObservationTree, kDockMinimumWidth);
}

QTreeWidgetItem* ChartSensorWindow::poCreateProcessDataRow(const ChartProfile::RowRule& rule, int position)
{
    QTreeWidgetItem* item = nullptr;
    switch (rule.kind) {
    case ChartProfile::RowKind::Status:
        item = new QTreeWidgetItem(m_apoGroupItems[DeviceToMasterGroup]);
        item->setText(3, tr("Off"));
        if (!rule.icon.isEmpty())
            item->setIcon(2, QIcon(rule.icon));
        item->setSizeHint(2, QSize(36, 36));
        break;
    case ChartProfile::RowKind::Output:
        item = new QTreeWidgetItem(m_apoGroupItems[MasterToDeviceGroup]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setSizeHint(2, QSize(36, 36));
        item->setCheckState(2, rule.checked ? Qt::Checked : Qt::Unchecked);
        item->setText(3, rule.checked ? tr("On") : tr("Off"));
        item->setData(2, kCheckPositionRole, position);
        break;
    case ChartProfile::RowKind::Setting:
        item = new QTreeWidgetItem(m_apoGroupItems[MasterToDeviceGroup]);
        item->setSizeHint(2, rule.size.isValid() ? rule.size : QSize(36, 36));
        item->setText(2, rule.value);
        item->setText(3, rule.unit);
        break;
    case ChartProfile::RowKind::Value:
        item = new QTreeWidgetItem(m_apoGroupItems[rule.observation ? ObservationGroup : MeasurementGroup]);
        item->setSizeHint(2, QSize(85, 40));
        // The value's place shows 0 until the first reading; a value in the last column has no unit.
        if (rule.valueColumn != 3)
            item->setText(3, rule.unit);
        item->setText(rule.valueColumn, QStringLiteral(" 0 "));
        break;
    }
    return item;
}

void ChartSensorWindow::vRetranslateDocks()
{
    SensorWindowData* d = data();
    vSetChartTitles();
    m_poProcessDataDock->setWindowTitle(tr("Process data"));
    m_poObservationDock->setWindowTitle(tr(" Observation"));
    for (int group : {MeasurementGroup, DeviceToMasterGroup, MasterToDeviceGroup, ObservationGroup})
        m_apoGroupItems[group]->setText(0, tr(groupText(m_oProfile, group)));
    QTreeWidgetItem* outputs = m_apoGroupItems[MasterToDeviceGroup];
    // Only the ticked output rows tell a state; setting rows keep their unit.
    for (int i = 0; i < outputs->childCount(); ++i) {
        if (outputs->child(i)->data(2, Qt::CheckStateRole).isValid())
            outputs->child(i)->setText(3, outputs->child(i)->checkState(2) == Qt::Checked ? tr("On") : tr("Off"));
    }
    m_oStateTexts.vRetranslate({m_oProfile.ungroupedRows ? m_poProcessDataTree->invisibleRootItem()
                                                         : m_apoGroupItems[DeviceToMasterGroup]},
                               3);
    // The row captions of the catalogue in the new language.
    for (int i = 0; i < d->oCategoryList.size(); ++i) {
        if (QTreeWidgetItem* item = poProcessDataItem(i))
            item->setText(0, d->oCategoryList.at(i));
    }
    // Longer texts of the new language widen the docks (the captions among them).
    vFitDocksToRows();

    QComboBox* ports = d->poPortCombo;
    const int portIndex = ports->currentIndex();
    const bool portsBlocked = ports->blockSignals(true);
    ports->removeItem(0);
    ports->insertItem(0, tr("Offline"));
    ports->setCurrentIndex(portIndex);
    ports->blockSignals(portsBlocked);

    if (m_poOutputCombo) {
        const int outputIndex = m_poOutputCombo->currentIndex();
        const bool blocked = m_poOutputCombo->blockSignals(true);
        m_poOutputCombo->clear();
        m_poOutputCombo->insertItem(0, tr("Output") + QStringLiteral(" 1"));
        m_poOutputCombo->insertItem(1, tr("Output") + QStringLiteral(" 2"));
        m_poOutputCombo->setCurrentIndex(outputIndex);
        m_poOutputCombo->blockSignals(blocked);
    }
    updateWindowTitle();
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

void ChartSensorWindow::vSetTreeDataHandling(bool on)
{
    // The framework connects without a uniqueness check: remove first, so that a second "on"
    // never doubles the connections.
    enableTreeDataHandling(false);
    if (on)
        enableTreeDataHandling(true);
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
    SensorWindowData* d = data();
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
