#include "SensorWindow.h"

#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QAction>
#include <QDateTime>
#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy adrel2Policy()
{
    IoLinkChartWindow::Policy policy;
    policy.nQueryIntervalMs = 85;
    policy.nQueryMisses = 2;
    policy.nConnectProgressLength = 750;
    policy.nWriteAllProgressLength = 750;
    return policy;
}

IoLinkSchedule adrel2Schedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 20;
    schedule.nFetchPauseMs = 70;
    return schedule;
}

const QColor GroupColour(0, 97, 158, 250);
const QColor HiddenCurve(0, 188, 0, 0);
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
    for (int column = 0; column < 4; ++column)
        item->setBackground(column, GroupColour);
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
    // The catalogue's choice strings keep their choice across a language change; a node that
    // lacks what the builder needs is left out with a log line rather than half built.
    m_oTreePolicy.bSkipIncompleteNodes = true;
    m_oTreePolicy.bChoiceStrings = true;
    vSetupIoLinkWindow();
    vCreateSubUnitDock();
    // Everything the sensor reports has its row in the two process-data docks.
    m_poObservationDock->hide();
    m_poObservationDock->toggleViewAction()->setVisible(false);
    setMinimumSize(850, 500);
    m_poChart->setScale(0, 0.0, 10004.0);
    m_poChart->setAllowNegativeValues(0, false);
    for (int row : {5, 6})
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(true);
    for (const char* id : {"CascadeSettings", "CoupledSettings", "GeneralDeviceSettings", "MasterEmittingPower",
                           "OutputStrategy"})
        vSetPropertyVisible(QLatin1String(id), false);
}

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("signal"), "Diagram", true}};
    profile.layoutRows = {1};
    // "n" measured values, "0" states of the device, "1" the two bits of the master; the sub
    // units' rows ("s") live in the sub-unit dock.
    ChartProfile::RowRule firstOutput = ChartProfile::oRule("1", ChartProfile::RowKind::Output, 7);
    firstOutput.checked = true;
    profile.rowRules = {ChartProfile::oRule("n", ChartProfile::RowKind::Value),
                        ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg"), firstOutput,
                        ChartProfile::oRule("1", ChartProfile::RowKind::Output)};
    return profile;
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral(KALVIO_PLUGIN_NAME);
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
    m_poUi->fileToolBar->addAction(m_poSubUnitDock->toggleViewAction());
    m_poSubUnitDock->setMinimumSize(370, 370);
    auto* content = new QWidget(m_poSubUnitDock);
    auto* layout = new QGridLayout(content);
    layout->setContentsMargins(0, 0, 1, 0);
    m_poSubUnitTree = new QTreeWidget(content);
    m_poSubUnitTree->setColumnCount(4);
    m_poSubUnitTree->setHeaderHidden(true);
    m_poSubUnitTree->setAlternatingRowColors(true);
    m_poSubUnitTree->setIconSize(QSize(32, 32));
    m_poSubUnitTree->setSelectionMode(QAbstractItemView::NoSelection);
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
    while (m_oProcessDataItems.size() < Rows)
        m_oProcessDataItems.append(nullptr);
    for (int k = 1; k <= Adrel2ProcessData::SubUnits; ++k) {
        const int row = Adrel2ProcessData::nSubUnitSignalRow(k);
        auto* item = new QTreeWidgetItem(m_poSubMeasurement);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setBackground(1, QColor(Qt::blue));
        item->setText(2, QStringLiteral("0"));
        item->setData(0, 98, row);
        item->setData(1, 97, row);
        item->setHidden(true);
        m_oProcessDataItems[row] = item;
        for (int output = 1; output <= 2; ++output) {
            auto* state = new QTreeWidgetItem(m_oSubUnitItems.at(k - 1));
            state->setIcon(2, QIcon(QString::fromLatin1(":/newPrefix/icons/led_state_1_%1.svg").arg(output)));
            m_oProcessDataItems[Adrel2ProcessData::nSubUnitOutputRow(k, output)] = state;
        }
    }
    const QStringList ids = categoryMap().keys();
    for (int row = 9; row < 48; ++row) {
        QTreeWidgetItem* item = m_oProcessDataItems.at(row);
        if (row < data()->oCategoryList.size())
            item->setText(0, data()->oCategoryList.at(row));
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
    for (int row = 9; row < 48; ++row)
        if (row < data()->oCategoryList.size())
            m_oProcessDataItems.at(row)->setText(0, data()->oCategoryList.at(row));
}

void SensorWindow::vShowSubUnit(int k)
{
    for (int unit = 1; unit <= Adrel2ProcessData::SubUnits; ++unit) {
        poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(unit))->setCheckState(0, Qt::Unchecked);
        poSubUnitItem(unit)->setExpanded(false);
    }
    m_nSelectedSubUnit = k >= 1 && k <= Adrel2ProcessData::SubUnits ? k : 0;
    if (m_nSelectedSubUnit == 0)
        return;
    poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(m_nSelectedSubUnit))->setCheckState(0, Qt::Checked);
    poSubUnitItem(m_nSelectedSubUnit)->setExpanded(true);
}

void SensorWindow::updateCheckStateSignals(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0 || item->data(0, 98).toInt() <= 0)
        return;
    // The clicked sub unit is the selected one; its box says whether its curve and outputs show.
    const int k = item->data(0, 98).toInt() - 8;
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
    if (QtProperty* members = poFindSubProperty(data()->poRootProperty, "NunberOfConnectedReadOnly"))
        m_nCascadeMembers = data()->poIntManager->value(members);
    if (Adrel2ProcessData::bUsableMembers(m_nCascadeMembers)) {
        for (int k = 1; k < m_nCascadeMembers; ++k) {
            poProcessDataItem(Adrel2ProcessData::nSubUnitSignalRow(k))->setHidden(false);
            poSubUnitItem(k)->setHidden(false);
        }
    }
    for (int row : {1, 2})
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(true);
    vShowSubUnit(0);
    for (int row : {5, 6})
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(false);
    vLimitCascadeSelected();
}

void SensorWindow::vAdjustEnumeratorNames(QtProperty* property, QStringList& names)
{
    if (property != poFindSubProperty(data()->poRootProperty, "CascadeSelected"))
        return;
    // The document's full list in the new language; the cascade's members are offered.
    m_oCascadeNames = names;
    names = names.mid(0, qMax(1, m_nCascadeMembers));
}

void SensorWindow::vLimitCascadeSelected()
{
    QtProperty* selected = poFindSubProperty(data()->poRootProperty, "CascadeSelected");
    if (!selected)
        return;
    QtEnumPropertyManager* manager = data()->poEnumManager;
    if (m_oCascadeNames.isEmpty())
        m_oCascadeNames = manager->enumNames(selected);
    enableTreeDataHandling(false);
    const int index = manager->value(selected);
    manager->setEnumNames(selected, m_oCascadeNames.mid(0, qMax(1, m_nCascadeMembers)));
    manager->setValue(selected, index);
    enableTreeDataHandling(true);
}

// ---------------------------------------------------------------------------------------------
// Identification

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    QByteArray text = fetched.oValue;
    text.replace('\0', QByteArray());
    const QString name = QString::fromLatin1(text);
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

void SensorWindow::vApplyEmittingPowerOptions()
{
    IoLinkFrame::Address address;
    address.nIndex = 0x0017;
    address.nSubIndex = 0;
    const IoLinkAnswer::Fetched fetched = oExchange().oRead(address, false);
    m_bNewEmittingPower = true;
    if (!fetched.bOk())
        return;
    QByteArray text = fetched.oValue;
    text.replace('\0', QByteArray());
    const Adrel2Identity::Firmware firmware = Adrel2Identity::eFirmware(QString::fromLatin1(text));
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
    if (!m_poUi->chartToolbar->isEnabled())
        m_poUi->chartToolbar->setEnabled(true);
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
            if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id))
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
    item->setIcon(2, QIcon(QString::fromLatin1(state.bOn ? On[kind] : Off[kind])));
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
    m_poChart->vAppendData(0, m_oLastSample.oValues.at(0), true, m_oLastSample.oValues.at(1));
    for (const Adrel2ProcessData::StateRow& row : data.oStateRows())
        vShowState(row);
}

QStringList SensorWindow::oExportColumnNames() const
{
    QStringList columns{tr("Time"), tr("Signal"), QStringLiteral("SSC1"), QStringLiteral("SSC2")};
    if (m_bCascadeMaster && Adrel2ProcessData::bUsableMembers(m_nCascadeMembers))
        for (int k = 1; k < m_nCascadeMembers; ++k)
            columns << tr(SubUnitNames[k - 1]);
    return columns;
}

} // namespace Core
} // namespace CorvelSensorPlugin
