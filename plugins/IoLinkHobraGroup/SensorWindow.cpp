#include "SensorWindow.h"

#include "plugins/IoLinkHobraGroup/HobraValueCodec.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/iolink/IoLinkWriteAllNames.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QTreeWidgetItem>

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int ValuePlot = 0;
const double TimelineTo = 256.0;
// The row of the laser in Nessa's and Mehlo's category list.
const int LaserRow = 9;
const int MiddleMark = 2;
const char* const TeachLock = "TeachLoked";
// The pin-function code of an output whose threshold the device takes itself.
const int TaughtByDevice = 4;

const HobraGroupFamily& pluginFamily()
{
    return HobraGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy(pluginFamily()))
    , m_oFamily(pluginFamily())
{
    auto codec = std::make_unique<HobraValueCodec>(catalogue(), m_oFamily);
    m_poCodec = codec.get();
    vSetValueCodec(std::move(codec));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    vRestoreWindowState();
    if (chart())
        chart()->setTimelineScale(0.0, TimelineTo);
    vShowInitialRows();
    if (m_oFamily.bSensorListOptions) {
        vApplySensorListEntry();
        vUpdateOutputDependencies();
    } else {
        vUpdateOutputDependencies();
        bApplySensorConfiguration(QString::fromStdString(sensor.name()));
    }
    vApplyModelValues();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    return IoLinkSerialConnect::oSchedule();
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy(const HobraGroupFamily& family)
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oTiming.nWatchdogMs = WatchdogMs;
    policy.oConnect.oIdentification = {{QStringLiteral("SensorNumberReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("SerialNumberReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("HardwareRevisionReadOnly"), IdentificationPauseMs},
                                       {QStringLiteral("FirmwareRevisionReadOnly"), IdentificationPauseMs}};
    // "PC -> Sensor" writes the tree straight away.
    policy.oConnect.bIdentificationBeforePcToSensor = false;
    policy.oBulk.nReadPauseMs = 130;
    policy.oBulk.nWritePauseMs = 400;
    // A settings file opened while connected goes to the sensor after the question.
    policy.oBulk.bOpenSettingsConnected = true;
    policy.oProgress.nConnectLength = family.nConnectProgress;
    policy.oProgress.nReadActionLength = family.nConnectProgress;
    policy.oProgress.nWriteAllLength = family.nWriteAllProgress;
    policy.oProgress.nSettingsFileLength = family.nSettingsFileProgress;
    policy.oProgress.nFactoryResetLength = family.nFactoryResetProgress;
    policy.oProgress.bCompact = true;
    policy.bSavesWindowState = true;
    policy.oTeach.nReadBackMs = family.nTeachReadBackMs;
    policy.oTeach.oRules = {{QStringLiteral("TEACHBUTTON1"), false, {QStringLiteral("SwitchingThresholdA1")}},
                            {QStringLiteral("TEACHBUTTON2"), false, {QStringLiteral("SwitchingThresholdA2")}},
                            {QStringLiteral("Test"), true, {QStringLiteral("TestE2ReadOnly")}}};
    if (family.nSourceReadBackMs > 0)
        policy.oTeach.oRules.append({QStringLiteral("SOURCESWITCHING"), false, {QStringLiteral("SwitchingThresholdA1")},
                                     family.nSourceReadBackMs});
    // Its chart is printed from the chart tool bar (the shared form leaves that button hidden).
    policy.oShell.bPrintChartView = true;
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and the catalogue's options

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oMeasuredValue();
    profile.ownCategoryTips = true;
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    chart()->setScale(ValuePlot, 0.0, m_oFamily.eLayout == HobraProcessData::Layout::Nessa ? 4000.0 : TimelineTo);
    chart()->setAllowNegativeValues(ValuePlot, false);
    chart()->setPlotColor(ValuePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    for (Utils::ThresholdWindowWidgetUniversal* widget : thresholdWidgets()) {
        widget->setReadOnly(true);
        widget->setUpperMark(1999900.0);
        widget->setLowerMark(1999900.0);
        widget->setMiddleMark(120.0);
        widget->showLowerMark(false);
        widget->showUpperMark(false);
    }
}

bool SensorWindow::bUsesSecondItems(const QString& id) const
{
    return id == QLatin1String("PinFunctionA2")
           && m_oFamily.oSecondItemModels.contains(QString::fromStdString(sensor().name()));
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    IoLinkChartWindow::vTreeNodeBuilt(property, node, type);
    vTreeNodeRetranslated(property, node, type);
}

void SensorWindow::vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type)
{
    if (type == QLatin1String("enumerator") && bUsesSecondItems(property->propertyId()))
        vUseItemList(property, node, "items1");
}

void SensorWindow::vShowInitialRows()
{
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, HobraProcessData::oOutputTable(), 0);
    IoLinkStatusRows::bShow(rowAt, HobraProcessData::oWarningTable(HobraProcessData::Layout::Hobra), 0);
    IoLinkStatusRows::vShowSummary(poProcessDataItem(HobraProcessData::WarningRow), false);
    if (QTreeWidgetItem* item = poProcessDataItem(HobraProcessData::ValueRow))
        item->setText(2, QStringLiteral(" 0"));
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows();
}

void SensorWindow::vApplySensorListEntry()
{
    const Tree& entry = sensor().tree();
    const std::string laser = entry.get<std::string>("laserTreeGui", std::string());
    if (QTreeWidgetItem* row = poProcessDataItem(LaserRow))
        row->setHidden(laser == "false");
    if (m_oFamily.bReadsCustomFields && entry.get<std::string>("customFields", std::string()) == "true")
        m_bCustomFields = true;
    m_poCodec->vSetCustomFields(m_bCustomFields);
}

void SensorWindow::vApplyModelValues()
{
    const QString model = QString::fromStdString(sensor().name());
    const bool pushPull = m_oFamily.oPushPullModels.contains(model);
    const bool teachMode = !m_oFamily.oTeachModeModel.isEmpty() && model == m_oFamily.oTeachModeModel;
    if (!pushPull && !teachMode)
        return;
    // The model's own values: neither the rules nor the sensor see them.
    TreeHandlingGuard quiet(this);
    const PropertyAccess tree(this);
    for (const char* id : {"PNPNPN1", "PNPNPN2"}) {
        if (pushPull && tree.bHas(QLatin1String(id)))
            tree.vSetItem(QLatin1String(id), 2);
    }
    if (teachMode && tree.bHas(QStringLiteral("TeachInMode1")))
        tree.vSetItem(QStringLiteral("TeachInMode1"), 1);
}

void SensorWindow::vEnableAfterTransfer()
{
    vEnableEditableProperties();
    if (m_oFamily.eRules == HobraOutputRules::Variant::Hobra)
        PropertyAccess(this).vEnable(QStringLiteral("LaserPowerreadOnly"), false);
    vUpdateOutputDependencies();
}

void SensorWindow::vUpdateOutputDependencies()
{
    const PropertyAccess tree(this);
    HobraOutputRules::Values values;
    values.eVariant = m_oFamily.eRules;
    values.bCustomFields = m_bCustomFields;
    values.nPinFunction1 = tree.nValue(QStringLiteral("PinFunctionA1"), 0);
    values.nPinFunction2 = tree.nValue(QStringLiteral("PinFunctionA2"), 0);
    values.nSourceSwitching = tree.nValue(QStringLiteral("SOURCESWITCHING"), 0);
    values.nTestMode = tree.nValue(QStringLiteral("TestMode"), 0);
    values.nSelectedOutput = outputCombo() ? outputCombo()->currentIndex() : 0;
    const HobraOutputRules::Plan plan = HobraOutputRules::oPlan(values);

    // What the rules set is the window's doing: nothing of it is written.
    TreeHandlingGuard quiet(this);
    if (tree.bHas(QStringLiteral("PinFunctionA1")))
        tree.vSetItem(QStringLiteral("PinFunctionA1"), plan.nPinFunction1);
    if (tree.bHas(QStringLiteral("PinFunctionA2")))
        tree.vSetItem(QStringLiteral("PinFunctionA2"), plan.nPinFunction2);
    tree.vEnable(QStringLiteral("PinFunctionA1"), plan.bPin1Enabled);
    tree.vEnable(QStringLiteral("PinFunctionA2"), plan.bPin2Enabled);
    m_bOutput1Switching = plan.bOutput1Switching;
    m_bOutput2Switching = plan.bOutput2Switching;
    m_bMarksLocked = plan.bMarksLockedBySource;
    for (const auto& shown : plan.oVisibility)
        tree.vShow(shown.first, shown.second);
    for (const auto& enabled : plan.oEnabled)
        tree.vEnable(enabled.first, enabled.second);
    if (thresholdWidgets().isEmpty())
        return;
    Utils::ThresholdWindowWidgetUniversal* marks = thresholdWidgets().first();
    marks->showMiddleMark(!plan.oMarkThreshold.isEmpty());
    if (!plan.oMarkThreshold.isEmpty())
        marks->setMiddleMark(tree.nValue(plan.oMarkThreshold, 0));
    marks->setReadOnly(form()->actionRead->isChecked() || plan.bMarksLockedBySource || !isOnline());
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = m_oFamily.oPluginName;
    profile.oCharts = {{QStringLiteral("chartdata"), ValuePlot}};
    return profile;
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
    if (HobraProcessData::bFits(m_oFamily.eLayout, answer.size()))
        return true;
    qWarning() << m_oFamily.oPluginName << "process data of" << answer.size() << "bytes refused:" << answer.toHex(' ');
    return false;
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    const HobraProcessData::Reading reading = HobraProcessData::oDecode(m_oFamily.eLayout, answer);
    if (!reading.bValid || !isOnline() || !bLiveData())
        return;
    vShowProcessData(reading.nValue, reading.nStatus);
}

void SensorWindow::vShowProcessData(int value, quint8 status)
{
    m_nLastValue = value;
    chart()->vAppendData(ValuePlot, value, true, -65000.0, false, -1.0, -1.0);
    if (QTreeWidgetItem* row = poProcessDataItem(HobraProcessData::ValueRow))
        row->setText(2, oIndentText(QString::number(value)));
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    const bool warning = IoLinkStatusRows::bShow(rowAt, HobraProcessData::oWarningTable(m_oFamily.eLayout), status);
    IoLinkStatusRows::vShowSummary(poProcessDataItem(HobraProcessData::WarningRow), warning);
    IoLinkStatusRows::bShow(rowAt, HobraProcessData::oOutputTable(), status);
    // An output that does not switch shows no state, its LED dark.
    if (!m_bOutput1Switching)
        IoLinkStatusRows::vShowRow(poProcessDataItem(HobraProcessData::Output1Row), " ", ":/newPrefix/icons/led_state_1_1.svg");
    if (!m_bOutput2Switching)
        IoLinkStatusRows::vShowRow(poProcessDataItem(HobraProcessData::Output2Row), " ", ":/newPrefix/icons/led_state_1_2.svg");
}

// ---------------------------------------------------------------------------------------------
// Values

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return !IoLinkWriteAllNames::bLeftOut(id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (!bIsPinFunction(id) || number != TaughtByDevice || !bApplyDependencies())
        return;
    bReadParameter(id.endsWith(QLatin1Char('2')) ? QStringLiteral("SwitchingThresholdA2")
                                                 : QStringLiteral("SwitchingThresholdA1"),
                   false);
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    if (chart != 0 || index != MiddleMark)
        return;
    const int output = (outputCombo() ? outputCombo()->currentIndex() : 0) + 1;
    QtProperty* threshold = PropertyAccess(this).poProperty(QStringLiteral("SwitchingThresholdA") + QString::number(output));
    if (!threshold)
        return;
    const double rounded = std::floor(value + 0.5);
    vPlaceDraggedMark(ValuePlot, output, MiddleMark, rounded);
    DragScope drag(this);
    vWriteDraggedValue(threshold, rounded);
}

} // namespace Core
} // namespace CorvelSensorPlugin
