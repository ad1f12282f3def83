#include "SensorWindow.h"
#include "plugins/IoLinkAdrel2family/Adrel2ValueCodec.h"
#include "Adrel2WindowParts.h"

#include "SubUnitLineDelegate.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2ItemCodes.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkOutput2Settings.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/GenericChartMultiBase.h"
#include "utils/platform/Prompt.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "plugins/framework/chartwindow/DockTreeWidth.h"
#include "plugins/framework/chartwindow/GroupRowColours.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QTimer>
#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <boost/property_tree/ptree.hpp>

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy adrel2Policy()
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = 85;
    policy.oProgress.nConnectLength = 750;
    policy.oProgress.nWriteAllLength = 750;
    policy.oProgress.bCompact = true;
    policy.oShell.bClearChartOnRead = true;
    policy.oShell.nProgressSteps = 750;
    // The catalogue's choice strings keep their choice across a language change; a node that
    // lacks what the builder needs is left out with a log line rather than half built.
    policy.oTree.bSkipIncompleteNodes = true;
    policy.oTree.bChoiceStrings = true;
    // The catalogue's numbers show whole units; they are written rounded, and so a typed decimal
    // is rounded as the tree shows it.
    policy.oTree.nDoubleDecimals = 0;
    policy.oTree.bRoundTypedDecimals = true;
    return policy;
}

IoLinkSchedule adrel2Schedule()
{
    IoLinkSchedule schedule;  // the kit's pauses, but for the fetch's
    schedule.nFetchPauseMs = 70;
    return schedule;
}

constexpr int SubUnitDockWidth = 370;
// The teach mode whose threshold the coupled unit's row shows.
constexpr int CoupledThresholdTeachMode = 3;
// After a teach: the read-back of the master's and a sub unit's values.
constexpr int MasterTeachReadBackMs = 2600;
constexpr int CoupledTeachReadBackMs = 4700;
// A settings file of a cascade master names it so, whatever the window's sensor.
const char* const MasterSensorId = "Adrel2-Master";
const char* const SubUnitNames[Adrel2ProcessData::SubUnits] = {
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 1"),  QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 2"),
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 3"),  QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 4"),
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 5"),  QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 6"),
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 7"),  QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 8"),
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 9"),  QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 10"),
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 11"), QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 12"),
    QT_TRANSLATE_NOOP("SensorWindow", "Sub Unit 13")};

QTreeWidgetItem* groupItem(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    QFont font(QStringLiteral("Segoe UI"), 11);
    font.setWeight(QFont::Light);
    GroupRowColours::vApply(item, 4);
    item->setFont(0, font);
    item->setTextAlignment(0, Qt::AlignHCenter);
    item->setExpanded(true);
    return item;
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, adrel2Schedule(), adrel2Policy())
{
    // The values' numbers are Adrel2ValueCodec's, with the signal, the firmware and the
    // parameterization's other bits as the window holds them at the write.
    Adrel2ValueCodec::Context context;
    context.fLastSignal = [this]() { return m_nLastSignal; };
    context.fNewEmittingPower = [this]() { return m_bNewEmittingPower; };
    context.fParameterization = [this]() { return m_oParameterization.nKept(); };
    vSetValueCodec(std::make_unique<Adrel2ValueCodec>(catalogue(), std::move(context)));
    vSetupIoLinkWindow();
    // Its chart is not printed: the form's print button is not shown.
    form()->actionPrint_chart_view->setVisible(false);
    vCreateSubUnitDock();
    m_poDynamicTeachTimer = new QTimer(this);
    m_poDynamicTeachTimer->setSingleShot(true);
    connect(m_poDynamicTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingDynamicTeachStart);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poDynamicTeachTimer);
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(StaticMasterTeachReadBackMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    // Everything the sensor reports has its row in the two process-data docks.
    observationDock()->hide();
    observationDock()->toggleViewAction()->setVisible(false);
    setMinimumSize(850, 500);
    vShowSubUnit(0);
    // The window opens with its tree, as the other windows of the kit do; the program's
    // presentation mode applies when the program switches it (vSensorUpdate).
    vSetPresentationMode(false);
    for (int row : {5, 6})
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(true);
    vUpdateOutputDependencies();
    for (const char* id : {"CascadeSettings", "CoupledSettings", "GeneralDeviceSettings", "MasterEmittingPower",
                           "OutputStrategy"})
        vSetPropertyVisible(QLatin1String(id), false);
}

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("signal"), "Diagram", true}};
    profile.layoutRows = {1};
    // The master's signal and its two thresholds, then the 13 sub units' signals, hidden until
    // a sub unit is chosen; every sample says which are drawn.
    profile.curves = ChartProfile::oSignalCurves(0);
    for (int k = 1; k <= Adrel2ProcessData::SubUnits; ++k)
        profile.curves.append({0, HiddenCurve, HiddenCurve, false, 1});
    profile.curveList = true;
    // "n" measured values, "0" states of the device, "1" the two bits of the master; the sub
    // units' rows ("s") live in the sub-unit dock.
    ChartProfile::RowRule firstOutput = ChartProfile::oRule("1", ChartProfile::RowKind::Output, 7);
    firstOutput.checked = true;
    profile.rowRules = {ChartProfile::oRule("n", ChartProfile::RowKind::Value),
                        ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg"), firstOutput,
                        ChartProfile::oRule("1", ChartProfile::RowKind::Output)};
    return profile;
}

void SensorWindow::vSetPresentationMode(bool on)
{
    IoLinkChartWindow::vSetPresentationMode(on);
    // Everything the sensor reports has its row in the two process-data docks.
    observationDock()->hide();
}

void SensorWindow::vConfigurePlots()
{
    curves()->vUseSignalLook(0, 10004.0);
}

void SensorWindow::vSetSubUnitCurve(int k, const QColor& colour)
{
    curves()->chart()->setPlotColor(0, nSubUnitCurve(k), colour, false, colour, 1);
}

QColor SensorWindow::oSubUnitCurveColour(int k) const
{
    QTreeWidgetItem* row = poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(k));
    if (!row || row->checkState(0) != Qt::Checked)
        return HiddenCurve;
    return row->background(1).color();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), 0}};
    if (m_bCascadeMaster)
        profile.oSensorId = QLatin1String(MasterSensorId);
    profile.oOtherSensorIds = QStringList{QString::fromLatin1(MasterSensorId)};
    // Texts the device reports are not kept.
    profile.fSaved = SettingsFileFilter::fWithoutSensorTexts(this);
    profile.fRootAttributes = [this]() {
        return QVector<QPair<QString, QString>>{{QStringLiteral("FW"), m_bNewEmittingPower ? QStringLiteral("1") : QStringLiteral("0")}};
    };
    profile.oReadRootAttributes = QStringList{QStringLiteral("FW"), QStringLiteral("sensorid")};
    // Called only for a file that was taken.
    profile.fTakeRootAttributes = [this](const QHash<QString, QString>& attributes) {
        const QString firmware = attributes.value(QStringLiteral("FW"));
        if (!firmware.isEmpty())
            m_bNewEmittingPower = firmware != QLatin1String("0");
        // Offline, a master's file shows the cascade it was saved from.
        if (!isOnline() && attributes.value(QStringLiteral("sensorid")) == QLatin1String(MasterSensorId))
            m_oProductName = QLatin1String(MasterSensorId);
    };
    return profile;
}

// ---------------------------------------------------------------------------------------------
// Sub-unit dock

void SensorWindow::vCreateSubUnitDock()
{
    m_poSubUnitDock = new QDockWidget(this);
    m_poSubUnitDock->setObjectName(QStringLiteral("ProcesSensors"));
    m_poSubUnitDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_poSubUnitDock->setStyleSheet(QStringLiteral("QWidget {border: 1px solid lightgray;}"));
    m_poSubUnitDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Connection_image_new-01.svg")));
    form()->fileToolBar->addAction(m_poSubUnitDock->toggleViewAction());
    m_poSubUnitDock->setMinimumSize(SubUnitDockWidth, 370);
    auto* content = new QWidget(m_poSubUnitDock);
    auto* layout = new QGridLayout(content);
    layout->setContentsMargins(0, 0, 1, 0);
    m_poSubUnitTree = new QTreeWidget(content);
    m_poSubUnitTree->setColumnCount(4);
    m_poSubUnitTree->setHeaderHidden(true);
    m_poSubUnitTree->setAlternatingRowColors(true);
    m_poSubUnitTree->setIconSize(QSize(32, 32));
    m_poSubUnitTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_poSubUnitTree->setItemDelegate(new SubUnitLineDelegate(m_poSubUnitTree));
    for (int section = 0; section < 3; ++section)
        m_poSubUnitTree->header()->setSectionResizeMode(section, QHeaderView::ResizeToContents);
    m_poSubUnitTree->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_poSubUnitTree->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_poSubUnitTree->setColumnWidth(1, 25);
    layout->addWidget(m_poSubUnitTree, 0, 0, 1, 4);
    m_poSubUnitDock->setWidget(content);

    m_poSubMeasurement = groupItem(m_poSubUnitTree, nullptr);
    m_poSubDeviceToMaster = groupItem(m_poSubUnitTree, nullptr);
    for (int k = 1; k <= Adrel2ProcessData::SubUnits; ++k) {
        QTreeWidgetItem* unit = groupItem(m_poSubUnitTree, m_poSubDeviceToMaster);
        unit->setHidden(true);
        unit->setExpanded(false);
        m_oSubUnitItems.append(unit);
    }

    // The catalogue gives 50 categories; the sub units' rows are made here, at their positions.
    while (processDataItems().size() < Rows)
        processDataItems().append(nullptr);
    for (int k = 1; k <= Adrel2ProcessData::SubUnits; ++k) {
        const int row = Adrel2ProcessData::nSubUnitSignalRow(k);
        auto* item = new QTreeWidgetItem(m_poSubMeasurement);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setToolTip(0, tr("Hide signal"));
        item->setToolTip(1, tr("Change line color on graphic"));
        item->setBackground(1, QColor(Qt::blue));
        item->setText(2, QStringLiteral("0"));
        // Room for the check box and the line colour cell (its fixed column), the values as wide
        // as they are; the outputs' rows below have room for their lamps.
        item->setSizeHint(1, QSize(25, 30));
        item->setData(0, 98, row);
        item->setData(1, 97, row);
        item->setHidden(true);
        processDataItems()[row] = item;
        for (int output = 1; output <= 2; ++output) {
            auto* state = new QTreeWidgetItem(m_oSubUnitItems.at(k - 1));
            state->setIcon(2, QIcon(QString::fromLatin1(":/newPrefix/icons/led_state_1_%1.svg").arg(output)));
            state->setSizeHint(2, QSize(36, 36));
            processDataItems()[Adrel2ProcessData::nSubUnitOutputRow(k, output)] = state;
        }
    }
    const QStringList ids = categoryMap().keys();
    for (int row = 9; row < 48; ++row) {
        QTreeWidgetItem* item = processDataItems().at(row);
        if (row < oCategoryList().size())
            item->setText(0, oCategoryList().at(row));
        if (row < ids.size())
            item->setStatusTip(0, ids.at(row));
    }
    addDockWidget(Qt::RightDockWidgetArea, m_poSubUnitDock);
    m_poSubUnitDock->hide();
    m_poSubUnitDock->toggleViewAction()->setVisible(false);
    connect(m_poSubUnitTree, &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckStateSignals);
    vRetranslateDocks();
}

QTreeWidgetItem* SensorWindow::poSubUnitItem(int k) const
{
    return k >= 1 && k <= m_oSubUnitItems.size() ? m_oSubUnitItems.at(k - 1) : nullptr;
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (!m_poSubUnitDock)
        return;
    m_poSubUnitDock->setWindowTitle(tr("Process Data Sub Unit Sensors"));
    m_poSubMeasurement->setText(0, tr("Measurement Value"));
    m_poSubDeviceToMaster->setText(0, tr("Device to Master") + QString(19, QLatin1Char(' ')));
    for (int k = 1; k <= m_oSubUnitItems.size(); ++k)
        m_oSubUnitItems.at(k - 1)->setText(0, tr(SubUnitNames[k - 1]));
    stateTexts().vRetranslate({m_poSubDeviceToMaster}, 3);
    DockTreeWidth::vFit(m_poSubUnitDock, m_poSubUnitTree, SubUnitDockWidth);
    for (int row = 9; row < 48; ++row)
        if (row < oCategoryList().size())
            processDataItems().at(row)->setText(0, oCategoryList().at(row));
}

void SensorWindow::vShowSubUnit(int k)
{
    for (int unit = 1; unit <= Adrel2ProcessData::SubUnits; ++unit) {
        poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(unit))->setCheckState(0, Qt::Unchecked);
        poSubUnitItem(unit)->setExpanded(false);
        vSetSubUnitCurve(unit, HiddenCurve);
    }
    m_nSelectedSubUnit = k >= 1 && k <= Adrel2ProcessData::SubUnits ? k : 0;
    if (m_nSelectedSubUnit == 0)
        return;
    poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(m_nSelectedSubUnit))->setCheckState(0, Qt::Checked);
    poSubUnitItem(m_nSelectedSubUnit)->setExpanded(true);
    vSetSubUnitCurve(m_nSelectedSubUnit, oSubUnitCurveColour(m_nSelectedSubUnit));
    curves()->chart()->jumpToPlottingArea();
}

void SensorWindow::updateCheckStateSignals(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column == 1) {
        // The line colour of a shown curve, chosen by the user; a cancelled choice changes nothing.
        const int row = item->data(1, SubUnitLineDelegate::RowRole).toInt();
        if (row <= 0 || item->checkState(0) != Qt::Checked)
            return;
        const QColor colour = Utils::Prompt::getColour(this, QStringLiteral("Kalvio2"), item->background(1).color());
        if (!colour.isValid())
            return;
        item->setBackground(1, colour);
        vSetSubUnitCurve(row - 8, colour);
        curves()->chart()->jumpToPlottingArea();
        return;
    }
    if (column != 0 || item->data(0, 98).toInt() <= 0)
        return;
    // The clicked sub unit is the selected one; its box says whether its curve and outputs show.
    const int k = item->data(0, 98).toInt() - 8;
    vSetSubUnitCurve(k, oSubUnitCurveColour(k));
    curves()->chart()->jumpToPlottingArea();
    if (k > 0)
        m_nSelectedSubUnit = k;
    if (QTreeWidgetItem* unit = poSubUnitItem(k))
        unit->setExpanded(item->checkState(0) == Qt::Checked);
}

// ---------------------------------------------------------------------------------------------
// Cascade

void SensorWindow::vUpdateCascadeSettings()
{
    m_bCascadeMaster = false;
    vSetPropertyVisible(QStringLiteral("CascadeSettings"), false);
    m_poSubUnitDock->hide();
    m_poSubUnitDock->toggleViewAction()->setVisible(false);
    if (!m_oProductName.contains(QLatin1String("Ma")))
        return;
    m_bCascadeMaster = true;
    vSetPropertyVisible(QStringLiteral("CascadeSettings"), true);
    m_poSubUnitDock->show();
    m_poSubUnitDock->toggleViewAction()->setVisible(true);
    if (QtProperty* members = poFindSubProperty(poRootProperty(), "NunberOfConnectedReadOnly"))
        m_nCascadeMembers = poIntManager()->value(members);
    if (Adrel2ProcessData::bUsableMembers(m_nCascadeMembers)) {
        for (int k = 1; k < m_nCascadeMembers; ++k) {
            poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(k))->setHidden(false);
            poSubUnitItem(k)->setHidden(false);
        }
    }
    for (int output : {1, 2})
        if (QTreeWidgetItem* item = poProcessDataItem(output))
            item->setHidden(!bCoupledThresholdRowShown(output));
    vShowSubUnit(0);
    for (int row : {5, 6})
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(false);
    vLimitCascadeSelected();
}

bool SensorWindow::bCoupledThresholdRowShown(int output) const
{
    QtProperty* selected = poFindSubProperty(poRootProperty(), "CascadeSelected");
    if (!selected || poEnumManager()->value(selected) <= 0)
        return false;
    const std::string id = "CoupledTeachInMode" + std::to_string(output);
    QtProperty* mode = poFindSubProperty(poRootProperty(), id);
    return mode && poEnumManager()->value(mode) == CoupledThresholdTeachMode;
}

void SensorWindow::vAdjustEnumeratorNames(QtProperty* property, QStringList& names)
{
    if (property != poFindSubProperty(poRootProperty(), "CascadeSelected"))
        return;
    // The document's full list in the new language; the cascade's members are offered.
    m_oCascadeNames = names;
    names = names.mid(0, qMax(1, m_nCascadeMembers));
}

void SensorWindow::vLimitCascadeSelected()
{
    QtProperty* selected = poFindSubProperty(poRootProperty(), "CascadeSelected");
    if (!selected)
        return;
    QtEnumPropertyManager* manager = poEnumManager();
    if (m_oCascadeNames.isEmpty())
        m_oCascadeNames = manager->enumNames(selected);
    TreeHandlingGuard quiet(this);
    const int index = manager->value(selected);
    manager->setEnumNames(selected, m_oCascadeNames.mid(0, qMax(1, m_nCascadeMembers)));
    manager->setValue(selected, index);
}

// ---------------------------------------------------------------------------------------------
// Identification

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString name = IoLinkAnswer::oText(fetched.oValue);
    const bool matches = Adrel2Identity::bMatches(name, QString::fromStdString(sensor().id()));
    m_bCascadeMaster = false;
    m_oProductName = name;
    if (Adrel2Identity::bCascadeMaster(name)) {
        m_bCascadeMaster = true;
        vSetPropertyVisible(QStringLiteral("InstallationAssist"), false);
        vSetPropertyVisible(QStringLiteral("GeneralDeviceSettings"), true);
    }
    return matches;
}

void SensorWindow::vSensorIdentified()
{
    vApplySensorRanges();
    vApplyEmittingPowerOptions();
    if (m_bCascadeMaster) {
        bReadParameter(QStringLiteral("NunberOfConnectedReadOnly"), false);
        bReadParameter(QStringLiteral("CascadeSelected"), false);
    }
    vUpdateCascadeSettings();
}

void SensorWindow::vApplySensorRanges()
{
    for (int row : {5, 6})
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(true);
    const QString code = Adrel2Identity::oSensorCode(m_oProductName);
    if (code.isEmpty())
        return;
    const auto sensors = sensor().tree().get_child_optional("sensors");
    if (!sensors)
        return;
    for (const auto& child : *sensors) {
        if (QString::fromStdString(child.second.get<std::string>("ID3", "")) != code)
            continue;
        auto number = [&child](const char* key) {
            return QString::fromStdString(child.second.get<std::string>(key, "0")).toInt();
        };
        m_oSensorCode = code;
        m_nMaxRange = number("maxRange");
        m_nMinRange = number("minRange");
        m_nObjMaxRange = number("objMaxRange");
        m_nObjMinRange = number("objMinRange");
    }
}

void SensorWindow::vApplyRules()
{
    const bool now = m_bNewEmittingPower;
    for (const char* id : {"MasterEmittingPowerNew", "MasterEmittingPowerNewCustm", "DisplayOrientation",
                           "CoupledEmittingPowerNew", "CoupledEmittingPowerNewCustm"})
        vSetPropertyVisible(QLatin1String(id), now);
    for (const char* id : {"MasterEmittingPower", "CoupledEmittingPower"})
        vSetPropertyVisible(QLatin1String(id), !now);
    if (QtProperty* members = poFindSubProperty(poRootProperty(), "NunberOfConnectedReadOnly"))
        m_nCascadeMembers = poIntManager()->value(members);
    vUpdateCascadeSettings();
    vUpdateOutputDependencies();
}

void SensorWindow::vApplyEmittingPowerOptions()
{
    IoLinkFrame::Address address;
    address.nIndex = 0x0017;
    address.nSubIndex = 0;
    const IoLinkAnswer::Fetched fetched = oExchange().oRead(address, false);
    m_bNewEmittingPower = true;
    if (!fetched.bOk())
        return;
    const Adrel2Identity::Firmware firmware = Adrel2Identity::eFirmware(IoLinkAnswer::oText(fetched.oValue));
    if (firmware == Adrel2Identity::Firmware::Unknown)
        return;
    m_bNewEmittingPower = firmware == Adrel2Identity::Firmware::New;
    const bool now = m_bNewEmittingPower;
    vSetPropertyVisible(QStringLiteral("MasterEmittingPowerNew"), now);
    vSetPropertyVisible(QStringLiteral("DisplayOrientation"), now);
    vSetPropertyVisible(QStringLiteral("MasterEmittingPower"), !now);
    vSetPropertyVisible(QStringLiteral("CoupledEmittingPowerNew"), now);
    vSetPropertyVisible(QStringLiteral("CoupledEmittingPower"), !now);
    if (!now) {
        vSetPropertyVisible(QStringLiteral("MasterEmittingPowerNewCustm"), false);
        vSetPropertyVisible(QStringLiteral("CoupledEmittingPowerNewCustm"), false);
    }
}

void SensorWindow::vWentOffline()
{
    // Offline the sub units report nothing: their signals and outputs start over, no curve shown.
    for (int k = 1; k <= Adrel2ProcessData::SubUnits; ++k) {
        poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(k))->setText(2, QStringLiteral("0"));
        vShowState({Adrel2ProcessData::nSubUnitOutputRow(k, 1), Adrel2ProcessData::RowKind::Output1, false});
        vShowState({Adrel2ProcessData::nSubUnitOutputRow(k, 2), Adrel2ProcessData::RowKind::Output2, false});
    }
    vShowSubUnit(0);
    m_bCascadeMaster = false;
    m_nCascadeMembers = 1;
    m_nSelectedSubUnit = 0;
    m_nLastSignal = m_nLastThreshold1 = m_nLastThreshold2 = 0;
    m_nDynamicThreshold1 = m_nDynamicThreshold2 = -1;
    m_oCycle.vRestart();
}

// ---------------------------------------------------------------------------------------------
// Polling and process data

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    m_oModes.bCascadeMaster = m_bCascadeMaster;
    m_oModes.nSelectedSubUnit = m_nSelectedSubUnit;
    IoLinkQueryCycle::Request request;
    request.oFrame = m_oCycle.oNextFrame(m_oModes);
    request.bPostSendPause = true;
    ++m_nPollsSent;
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return answer.size() >= 3 && IoLinkFrame::nChecksum(quint8(answer.at(2)), answer.constData() + 3, answer.size() - 3)
                                     == (quint8(answer.at(1)) & 0x3F);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    ++m_nPollsAnswered;
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
    const QString hex = QString::fromLatin1(answer.toHex());
    int phase = 0;
    switch (m_oCycle.eClassify(answer.size(), &phase)) {
    case Adrel2PollCycle::Answer::ProcessData:
        vDecodeProcessData(hex);
        break;
    case Adrel2PollCycle::Answer::DynamicThreshold: {
        int value = 0;
        if (Adrel2PollCycle::bDynamicThreshold(hex, &value)) {
            if (phase == 1 && m_oModes.bSsc1Dynamic)
                m_nDynamicThreshold1 = value;
            if (phase == 2 && m_oModes.bSsc2Dynamic)
                m_nDynamicThreshold2 = value;
        }
        break;
    }
    case Adrel2PollCycle::Answer::SignalJump: {
        qint32 value = 0;
        const bool shown = (phase == 1 && m_oModes.bSsc1Jump) || (phase == 2 && m_oModes.bSsc2Jump);
        if (shown && Adrel2PollCycle::bSignalJump(hex, &value)) {
            const char* id = phase == 1 ? "SSC1MaximumRecordedSignalJumpReadOnly" : "SSC2MaximumRecordedSignalJumpReadOnly";
            if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
                vSetPropertyValue(property, double(value));
        }
        break;
    }
    case Adrel2PollCycle::Answer::Ignored:
        break;
    }
    m_oCycle.vAdvance();
}

Adrel2ProcessData::Sample SensorWindow::oSample(const Adrel2ProcessData& data) const
{
    Adrel2ProcessData::Sample sample;
    const bool cascade = data.bCascade();
    // A cascade of an unusable size gives the three fixed curves only, never an empty sample.
    sample.oValues << data.nWord(0) << (cascade ? m_nDynamicThreshold1 : data.nWord(1))
                   << (cascade ? m_nDynamicThreshold2 : data.nWord(2));
    sample.oStates << 2 << 2 << 2;
    sample.oColours << QColor(Qt::blue) << QColor(Qt::red) << QColor(Qt::red);
    if (cascade && Adrel2ProcessData::bUsableMembers(m_nCascadeMembers)) {
        for (int k = 1; k < m_nCascadeMembers; ++k) {
            QTreeWidgetItem* row = poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(k));
            sample.oValues << data.nWord(k);
            sample.oStates << int(row->checkState(0));
            sample.oColours << row->background(1).color();
        }
    }
    return sample;
}

void SensorWindow::vShowState(const Adrel2ProcessData::StateRow& state)
{
    QTreeWidgetItem* item = poProcessDataItem(state.nRow);
    if (!item)
        return;
    static const char* const On[3] = {":/newPrefix/icons/!_galben_cerc_negru.svg", ":/newPrefix/icons/led_state_2_1.svg",
                                      ":/newPrefix/icons/led_state_2_2.svg"};
    static const char* const Off[3] = {":/newPrefix/icons/led_state_F_2.svg", ":/newPrefix/icons/led_state_1_1.svg",
                                       ":/newPrefix/icons/led_state_1_2.svg"};
    const int kind = int(state.eKind);
    ItemIcon::vSet(item, 2, QString::fromLatin1(state.bOn ? On[kind] : Off[kind]));
    item->setText(3, state.bOn ? tr("On") : tr("Off"));
}

void SensorWindow::vDecodeProcessData(const QString& hex)
{
    const Adrel2ProcessData data(hex, m_bCascadeMaster);
    if (!bLiveData() || !isOnline())
        return;
    auto setText = [this](int row, int column, int value) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setText(column, QString::number(value));
    };
    setText(0, 3, data.nWord(0));
    if (data.bCascade()) {
        for (int k = 1; k <= Adrel2ProcessData::SubUnits; ++k)
            setText(Adrel2ProcessData::nSubUnitSignalRow(k), 2, data.nWord(k));
        if (m_nDynamicThreshold1 >= 0)
            setText(1, 3, m_nDynamicThreshold1);
        if (m_nDynamicThreshold2 >= 0)
            setText(2, 3, m_nDynamicThreshold2);
    } else {
        setText(1, 3, data.nWord(1));
        setText(2, 3, data.nWord(2));
        m_nLastThreshold1 = data.nWord(1);
        m_nLastThreshold2 = data.nWord(2);
    }
    m_nLastSignal = data.nWord(0);
    m_oLastSample = oSample(data);
    curves()->vAppend(0, m_oLastSample.oValues, -1.0, m_oLastSample.oStates, m_oLastSample.oColours);
    for (const Adrel2ProcessData::StateRow& row : data.oStateRows())
        vShowState(row);
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    QList<ChartProfile::ExportColumn> columns{
        {tr("Signal"), 0}, {QStringLiteral("SSC1"), 1}, {QStringLiteral("SSC2"), 2}};
    if (m_bCascadeMaster && Adrel2ProcessData::bUsableMembers(m_nCascadeMembers))
        for (int k = 1; k < m_nCascadeMembers; ++k)
            columns.append({tr(SubUnitNames[k - 1]), nSubUnitCurve(k)});
    return columns;
}

QStringList SensorWindow::oExportColumnNames() const
{
    QStringList columns{tr("Time")};
    for (const ChartProfile::ExportColumn& column : oExportColumns())
        columns << column.heading;
    return columns;
}

// ---------------------------------------------------------------------------------------------
// Teach

void SensorWindow::vStartDynamicTeach(const QString& button)
{
    // The selected unit's settings, whichever unit's button it was.
    const QString prefix = Adrel2UnitRules::oPrefix(nCascadeSelected());
    const int output = Adrel2UnitRules::nOutput(button);
    const QString n = QString::number(output);
    const PropertyAccess tree(this);
    const int seconds = qMax(1, tree.nValue(prefix + QLatin1String("SSC") + n + QLatin1String("DynamicTeachDuration"), 1));
    {
        TreeHandlingGuard quiet(this);
        tree.vSetItem(prefix + QLatin1String("SCC") + n + QLatin1String("TeachStatusReadOnly"), 1);
        if (outputCombo())
            outputCombo()->setCurrentIndex(output - 1);
    }
    m_oTeachButton = button;
    m_poTeachTimer->stop();
    m_poDynamicTeachTimer->start(Utils::Platform::Pause::scaled(seconds * 1000));
    vSetDynamicTeachState(false, button);
}

void SensorWindow::vEndDynamicTeach(const QString& button)
{
    m_poDynamicTeachTimer->stop();
    m_oTeachButton = button;
    vSetDynamicTeachState(true, button);
    m_poTeachTimer->start(Utils::Platform::Pause::scaled(
        Adrel2UnitRules::eUnit(button) == Adrel2UnitRules::Unit::Master ? MasterTeachReadBackMs : CoupledTeachReadBackMs));
}

void SensorWindow::slotUpdatingDynamicTeachStart()
{
    m_poDynamicTeachTimer->stop();
    vSetDynamicTeachState(true, m_oTeachButton);
}

void SensorWindow::vSetDynamicTeachState(bool enable, const QString& button)
{
    const PropertyAccess tree(this);
    const QString prefix = Adrel2UnitRules::oPrefix(nCascadeSelected());
    for (const QString& id : Adrel2UnitRules::oDynamicTeachEntries(prefix, Adrel2UnitRules::nOutput(button)))
        tree.vEnable(id, enable);
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(0))
        marks->setReadOnly(!enable);
}

void SensorWindow::slotUpdatingTeachValues()
{
    if (!isOnline() || m_oTeachButton.isEmpty())
        return;
    DeviceSession::PollPause paused(poSession());
    TreeHandlingGuard quiet(this);
    const QString prefix = Adrel2UnitRules::oPrefix(nCascadeSelected());
    const int output = Adrel2UnitRules::nOutput(m_oTeachButton);
    if (output > 0) {
        const QString n = QString::number(output);
        if (outputCombo())
            outputCombo()->setCurrentIndex(output - 1);
        for (const QString& id : {prefix + QLatin1String("SwitchingThresholdA") + n, prefix + QLatin1String("HysteresisA") + n,
                                  prefix + QLatin1String("SCC") + n + QLatin1String("TeachStatusReadOnly")})
            bReadUnitEntry(id);
    }
    vDisableDeviceValues();
}

} // namespace Core
} // namespace CorvelSensorPlugin
