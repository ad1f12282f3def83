#include "SensorWindow.h"

#include "plugins/IoLinkRuvelGroup/protocol/RuvelOutputRules.h"
#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/ConfigFolder.h"

#include <QAction>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int ValuePlot = 0;
const double TimelineTo = 255.0;

const RuvelGroupFamily& pluginFamily()
{
    return RuvelGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

bool isPinFunction(const QString& id)
{
    return id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA2");
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy(pluginFamily()))
    , m_oFamily(pluginFamily())
{
    m_poUi.reset(new Ui_SensorWindow(Ui_SensorWindow::Layout::Shared));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    if (m_oFamily.bRestoresLayout)
        WindowStateFile::vRestore(this, Utils::Platform::ConfigFolder::oFile(m_oFamily.oPluginName + QStringLiteral(".ini"),
                                                                             oProgramFolder()));
    if (m_poChart)
        m_poChart->setTimelineScale(0.0, TimelineTo);
    vShowInitialRows();
    bApplySensorConfiguration(QString::fromStdString(sensor.name()));
    if (m_oFamily.bHidesDisplayMode)
        vSetPropertyVisible(QStringLiteral("DispMode"), false);
    vApplyModelRules();
    vUpdateOutputDependencies();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    // A read: 50 ms, three polls 30 ms apart, the fetch.
    schedule.nReadPauseMs = 50;
    schedule.nPollCount = 3;
    schedule.nPollPauseMs = 30;
    schedule.nFetchPauseMs = 30;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    schedule.nIdentityIndex = 0x12;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy(const RuvelGroupFamily& family)
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nQueryMisses = QueryMisses;
    policy.oConnect.oCheck.nAttempts = ConnectionChecks;
    policy.oConnect.nIdentifyAttempts = Resyncs;
    policy.oConnect.oCheck.nDefaultBaudRate = 2;
    policy.oConnect.oCheck.dTimeoutMs = 1000.0;
    policy.oConnect.oIdentification = {{QStringLiteral("SensorNumberReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("SerialNumberReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("HardwareRevisionReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("FirmwareRevisionReadOnly"), IdentificationPauseMs}};
    // The read of every parameter takes the identification texts in too.
    policy.oConnect.bIdentificationAfterRead = false;
    policy.oBulk.nReadPauseMs = family.nReadAllPauseMs;
    policy.oBulk.nWritePauseMs = family.nWriteAllPauseMs;
    policy.oBulk.nRetryPauseMs = 25;
    policy.oProgress.nConnectLength = ProgressDefault;
    policy.oProgress.nReadActionLength = ProgressDefault;
    policy.oProgress.nWriteAllLength = ProgressDefault;
    policy.oProgress.nSettingsFileLength = ProgressSettingsFile;
    policy.oProgress.nFactoryResetLength = ProgressFactoryReset;
    policy.oProgress.bCompact = true;
    policy.oTiming.oResetLeadCommands = family.oResetLeadCommands;
    policy.bSavesWindowState = true;
    policy.oTeach.nReadBackMs = family.nTeachReadBackMs;
    policy.oTeach.oRules = {{QStringLiteral("TEACHBUTTON1"), false, {QStringLiteral("SwitchingThresholdA1")}}};
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and model rules

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("value"), "Measured value", false}};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.rowRules = {ChartProfile::oRule("n", ChartProfile::RowKind::Value),
                        ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg")};
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    m_poChart->setScale(ValuePlot, 0.0, TimelineTo);
    m_poChart->setAllowNegativeValues(ValuePlot, false);
    m_poChart->setPlotColor(ValuePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    for (Utils::ThresholdWindowWidgetUniversal* widget : m_oThresholdWidgets)
        widget->setReadOnly(true);
}

void SensorWindow::vShowInitialRows()
{
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, RuvelProcessData::oStatusTable(), 0);
    for (int row : {int(RuvelProcessData::ValueRow), int(RuvelProcessData::ThresholdRow)}) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setText(2, QStringLiteral(" 0"));
    }
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows();
}

void SensorWindow::vApplyModelRules()
{
    const RecordModelVisibility::Effects effects =
        RecordModelVisibility::oApply(QString::fromStdString(sensor().name()), m_oFamily.oModelRules);
    m_bPinFunctionA2Fixed = effects.oMarks.contains(QLatin1String(RuvelGroupFamily::kPinA2Fixed));
    if (m_oFamily.bRulesAsEdits) {
        // The changes reach the value handlers like the user's edits.
        RecordModelVisibility::vApplyToTree(effects, PropertyAccess(this));
        return;
    }
    TreeHandlingGuard quiet(this);
    enableTreeDataHandling(false);
    RecordModelVisibility::vApplyToTree(effects, PropertyAccess(this));
}

void SensorWindow::vUpdateOutputDependencies()
{
    const PropertyAccess tree(this);
    RuvelOutputRules::Values values;
    values.eVariant = m_oFamily.eOutputRules;
    values.nPinFunction1 = tree.nValue(QStringLiteral("PinFunctionA1"), 0);
    values.nPinFunction2 = tree.nValue(QStringLiteral("PinFunctionA2"), 0);
    values.bFixed = m_oFamily.eOutputRules == RuvelOutputRules::Variant::Kivra
                        ? QString::fromStdString(sensor().name()).contains(QLatin1String(RuvelGroupFamily::kRuvelLine))
                        : m_bPinFunctionA2Fixed;
    values.nTestMode = tree.nValue(QStringLiteral("TestMode"), 0);
    const RuvelOutputRules::Plan plan = RuvelOutputRules::oPlan(values);

    // What the rules set is the window's doing: nothing of it is written.
    TreeHandlingGuard quiet(this);
    enableTreeDataHandling(false);
    if (tree.bHas(QStringLiteral("PinFunctionA1")))
        tree.vSetItem(QStringLiteral("PinFunctionA1"), plan.nPinFunction1);
    if (tree.bHas(QStringLiteral("PinFunctionA2")))
        tree.vSetItem(QStringLiteral("PinFunctionA2"), plan.nPinFunction2);
    tree.vEnable(QStringLiteral("PinFunctionA1"), plan.bPin1Enabled);
    tree.vEnable(QStringLiteral("PinFunctionA2"), plan.bPin2Enabled);
    m_bOutput1Led = plan.bOutput1Led;
    for (const auto& shown : plan.oVisibility)
        tree.vShow(shown.first, shown.second);
    for (const QString& id : RuvelOutputRules::oTestIds())
        tree.vEnable(id, plan.bTestsEnabled);
    tree.vEnable(QStringLiteral("TestE2ReadOnly"), false);
    if (!m_oThresholdWidgets.isEmpty()) {
        // The switching threshold of output 1 as the chart's middle mark, unless it readjusts itself.
        Utils::ThresholdWindowWidgetUniversal* marks = m_oThresholdWidgets.first();
        const bool readjusting = tree.nValue(QStringLiteral("DynamicReadjustment"), 0) != 0;
        marks->showMiddleMark(!readjusting);
        if (!readjusting)
            marks->setMiddleMark(tree.nValue(QStringLiteral("SwitchingThresholdA1"), 0));
        marks->setReadOnly(m_poUi->actionRead->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------
// Identification and the query

bool SensorWindow::bIdentifySensor()
{
    return bProductNameIsId();
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return answer.size() == RuvelProcessData::AnswerBytes;
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const RuvelProcessData::Reading reading = RuvelProcessData::oDecode(answer);
    if (!reading.bValid || !isOnline())
        return;
    m_nLastValue = reading.nValue;
    if (m_bLiveData)
        m_poChart->vAppendData(ValuePlot, reading.nValue, true, -65000.0, false, -1.0, -1.0);
    if (QTreeWidgetItem* row = poProcessDataItem(RuvelProcessData::ValueRow))
        row->setText(2, QStringLiteral("  ") + QString::number(reading.nValue));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, RuvelProcessData::oStatusTable(), quint8(reading.nBits));
}

// ---------------------------------------------------------------------------------------------
// Values

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    if (isPinFunction(id) && PropertyAccess(this).eKind(property) == PropertyAccess::Kind::Enum) {
        *number = m_oFamily.oPinCodes.nCode(id, value.toInt());
        return true;
    }
    return IoLinkChartWindow::bDeviceNumber(property, value, number, error);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    if (isPinFunction(id) && fetched.bOk() && !fetched.oValue.isEmpty()) {
        const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
        const bool fixed = m_bPinFunctionA2Fixed && id == QLatin1String("PinFunctionA2");
        vTakeSensorValue(id, fixed ? 2 : m_oFamily.oPinCodes.nItem(id, code));
        return true;
    }
    const bool taken = IoLinkChartWindow::bTakeReading(property, address, fetched);
    if (m_oFamily.bRereadsRevisions && id.contains(QLatin1String("RevisionReadOnly"))) {
        // A revision that came without its "Version" or short of 8 bytes is read again at the end.
        const QByteArray text = QByteArray(fetched.oValue).replace('\0', QByteArray());
        if (!taken || !IoLinkAnswer::oText(fetched.oValue).contains(QLatin1String("Version")) || text.size() < 8)
            vQueueRetry(id);
    }
    return taken;
}

} // namespace Core
} // namespace CorvelSensorPlugin
