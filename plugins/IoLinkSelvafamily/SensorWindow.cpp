#include "SensorWindow.h"

#include "plugins/IoLinkSelvafamily/SelvaValueCodec.h"

#include "plugins/IoLinkSelvafamily/protocol/SelvaEncodings.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaProcessData.h"
#include "plugins/IoLinkSelvafamily/protocol/SelvaTreeRules.h"

#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkOutput2Settings.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/WebAddress.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QCoreApplication>
#include <QAction>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>

#include <cmath>
#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

using System = IoLinkServiceFrames::SystemCommand;

const int IdentificationPauseMs = 180;
const int HardwareRevisionPauseMs = 200;
const int RevisionExtraPolls = 5;
const int ReadBackPauseMs = 50;
const int PinFunctionPauseMs = 150;
const double ValueScaleMaximum = 1024.0;
const double SwitchingPointMaximum = 1023.0;
const int SwitchingPointReadBackMs = 1700;
const int PinFunctionReadBackMs = 1050;
const int InputPinFunctionCode = 4;

// The teach status, the configuration mode and the recorded signal jump: the device's values,
// never written; disabled after every bulk transfer.
const QStringList& statusItems()
{
    static const QStringList ids{QStringLiteral("SCC1TeachStatusReadOnly"), QStringLiteral("ConfigurationModePintReadOnly"),
                                 QStringLiteral("PrintMaximumRecordedSignalJumpReadOnly")};
    return ids;
}

bool isTeachButton(const QString& id)
{
    return id.startsWith(QLatin1String("TEACHBUTTON"));
}

// The switches of the process data: row 5 the emitter (bit 0 set while it is switched off),
// row 6 the teach input (bit 1).
const IoLinkOutputByte& outputs()
{
    static const IoLinkOutputByte byte({{0, true}, {1, false}});
    return byte;
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
    , m_oParameterization(SelvaEncodings::ParameterizationBit, SelvaEncodings::ParameterizationWidth)
{
    // The values' numbers are SelvaValueCodec's, with the measured value, the parameterization's
    // other bits and the teach step as the window holds them at the write.
    SelvaValueCodec::Context context;
    context.fLastValue = [this]() { return m_nLastValue; };
    context.fParameterizationRead = [this]() { return m_bParameterizationRead; };
    context.fParameterization = [this]() { return m_oParameterization.nKept(); };
    context.fButtonValue = [this]() { return m_nButtonValue; };
    context.fName = [this](const QString& id) { return oName(id); };
    vSetValueCodec(std::make_unique<SelvaValueCodec>(catalogue(), std::move(context)));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::SharedInfo);
    if (chart())
        chart()->setTimelineScale(0.0, ValueScaleMaximum + 1.0);
    form()->actionPrint_chart_view->setVisible(false);
    connect(form()->actionRead_Thresholds, &QAction::triggered, this, &SensorWindow::vReadInfoSensor);
    // Without a product page in the catalogue there is nothing to show.
    form()->actionRead_Thresholds->setEnabled(oProductPage().isValid());
    if (processDataTree())
        connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);

    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::vReadTeachValues);
    m_poDynamicTeachTimer = new QTimer(this);
    m_poDynamicTeachTimer->setSingleShot(true);
    connect(m_poDynamicTeachTimer, &QTimer::timeout, this, [this]() { vApplyTeachEffects(m_oTeach.oDynamicTimeout()); });
    m_poSwitchingPointTimer = new QTimer(this);
    m_poSwitchingPointTimer->setSingleShot(true);
    connect(m_poSwitchingPointTimer, &QTimer::timeout, this, &SensorWindow::vReadSwitchingPoint);

    vShowInitialRows();
    for (const QString& id : SelvaTreeRules::oNeverShown())
        vSetPropertyVisible(id, false);
    vUpdateOutputDependencies();
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    // A read: the request, 20 ms, one poll, 20 + 70 ms, the fetch.
    schedule.nFetchPauseMs = 90;
    schedule.nIdentityFetchPauseMs = 60;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oConnect = IoLinkSerialConnect::oConnect(IdentificationPauseMs, HardwareRevisionPauseMs);
    policy.oBulk.nWritePauseMs = 80;
    policy.oBulk.nRetryPauseMs = 5;
    policy.oProgress.nConnectLength = ProgressConnect;
    policy.oProgress.nReadActionLength = ProgressReadAll;
    policy.oProgress.nWriteAllLength = ProgressWriteAll;
    policy.oProgress.nFactoryResetLength = ProgressFactoryReset;
    policy.oProgress.bCompact = true;
    policy.oShell.nProgressSteps = ProgressConnect;
    // Presentation mode hides the property dock only; the chart stays.
    policy.oShell.bPresentationHidesCharts = false;
    policy.oTree.nDoubleDecimals = 0;
    policy.oTree.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
    policy.oTree.bMarkReadOnlyIntegers = true;
    policy.oTree.oFreeTextIds =
        QStringList{QStringLiteral("AppSpecificTag"), QStringLiteral("FunctionTag"), QStringLiteral("LocationTag")};
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and the info page

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile::RowRule emitter = ChartProfile::oRule("1", ChartProfile::RowKind::Output, SelvaProcessData::EmitterRow);
    emitter.checked = true;
    ChartProfile::RowRule value = ChartProfile::oRule("n", ChartProfile::RowKind::Value);
    value.valueColumn = 3;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("value"), "Diagram", true}};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.rowRules = {value,
                        ChartProfile::oStatusRule(1, ":/newPrefix/icons/circle_grey.svg"),
                        ChartProfile::oStatusRule(4, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg"),
                        emitter,
                        ChartProfile::oRule("1", ChartProfile::RowKind::Output)};
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    chart()->setCurrentValuePrecision(ValuePlot, 0);
    chart()->setScale(ValuePlot, 0.0, ValueScaleMaximum);
    chart()->setAllowNegativeValues(ValuePlot, false);
    chart()->setPlotColor(ValuePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    chart()->setMinPanOffset(ValuePlot, 160);
    chart()->setMaxPanOffset(ValuePlot, 350);
    chart()->vHideSignalText(ValuePlot, true);
    // The switching point: the middle mark alone, dragged to write it.
    m_poSwitchingMark = poSwitchingPointMarks(ValuePlot);
    if (m_poSwitchingMark)
        connect(m_poSwitchingMark, &Utils::ThresholdWindowWidgetGeneric::emitValueChanged, this,
                &SensorWindow::vSwitchingPointDragged);
}

void SensorWindow::vShowInitialRows()
{
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, SelvaProcessData::oStatusTable(), 0);
    if (QTreeWidgetItem* value = poProcessDataItem(SelvaProcessData::ValueRow)) {
        value->setText(3, QStringLiteral(" 0"));
        value->setIcon(1, QIcon(QStringLiteral(":/newPrefix/icons/statistics.svg")));
    }
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows();
}

QUrl SensorWindow::oProductPage() const
{
    const QString prefix = QString::fromStdString(sensor().tree().get<std::string>("productPage", std::string()));
    return Utils::Platform::WebAddress::oPage(prefix, m_oSensorNumber);
}

void SensorWindow::vReadInfoSensor()
{
    Utils::Platform::WebAddress::bOpenOrTell(this, oProductPage());
}

// ---------------------------------------------------------------------------------------------
// Identification and the query

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString name = IoLinkAnswer::oText(fetched.oValue);
    const QString id = QString::fromStdString(sensor().id());
    if (name.size() < 3 || id.isEmpty())
        return false;
    m_oIdentification = name;
    // The sensor is told by the first character of its product name.
    return name.at(0) == id.at(0);
}

void SensorWindow::vSensorIdentified()
{
    m_oCycle.vRestart(SelvaStatusCycle::AfterConnect);
    m_bParameterizationRead = false;
}

void SensorWindow::vWentOffline()
{
    m_bParameterizationRead = false;
    m_bUnderPinFunctionPanel = false;
    m_poTeachTimer->stop();
    m_poSwitchingPointTimer->stop();
    if (m_poSwitchingMark)
        m_poSwitchingMark->setReadOnly(true);
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    return m_oCycle.oNext();
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oCycle.bFits(answer, oExchangeSchedule().nFetchLeadBase);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    form()->chartToolbar->setEnabled(true);
    switch (m_oCycle.eClassify(answer)) {
    case SelvaStatusCycle::Answer::ProcessData:
        vShowProcessData(answer);
        break;
    case SelvaStatusCycle::Answer::TeachStatus:
        vShowTeachStatus(answer);
        break;
    case SelvaStatusCycle::Answer::SignalJump:
        vShowSignalJump(answer);
        break;
    case SelvaStatusCycle::Answer::ConfigurationMode:
        vShowConfigurationMode(answer);
        break;
    case SelvaStatusCycle::Answer::None:
        break;
    }
}

void SensorWindow::vShowProcessData(const QByteArray& answer)
{
    const SelvaProcessData::Reading reading = SelvaProcessData::oDecode(answer);
    if (!reading.bValid || !isOnline() || !bStatusChecking())
        return;
    m_nLastValue = reading.nValue;
    if (QTreeWidgetItem* row = poProcessDataItem(SelvaProcessData::ValueRow))
        row->setText(3, QString::number(reading.nValue));
    if (bLiveData() && chart())
        chart()->vAppendData(ValuePlot, reading.nValue, true, -65000.0, false, -1.0, -1.0);
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, SelvaProcessData::oStatusTable(), reading.nStatus);
    m_bOutputState = reading.bSwitched();
    vApplyTeachEffects(m_oTeach.oProcessData(m_bOutputState));
}

void SensorWindow::vShowTeachStatus(const QByteArray& answer)
{
    // The device's value: shown, never written back.
    vTakeSensorValue(QStringLiteral("SCC1TeachStatusReadOnly"), int(quint8(answer.at(answer.size() - 1))));
}

void SensorWindow::vShowSignalJump(const QByteArray& answer)
{
    const int jump = int(IoLinkAnswer::nNumber(answer, 2, false));
    vTakeSensorValue(QStringLiteral("PrintMaximumRecordedSignalJumpReadOnly"), jump);
    vTakeSensorValue(QStringLiteral("DUPLICATContrastMaximumRecordedSignalJumpReadOnly"), jump);
}

void SensorWindow::vShowConfigurationMode(const QByteArray& answer)
{
    if (!PropertyAccess(this).bHas(QStringLiteral("ConfigurationModePintReadOnly")))
        return;
    const int mode = quint8(answer.at(answer.size() - 1));
    vTakeSensorValue(QStringLiteral("ConfigurationModePintReadOnly"), mode);
    vSetPropertyVisible(QStringLiteral("SensitivityID"), mode == 0);
}

// ---------------------------------------------------------------------------------------------
// Reading and writing values

int SensorWindow::nExtraPolls(const QString& id) const
{
    return id.contains(QLatin1String("HardwareRevisionReadOnly")) || id.contains(QLatin1String("FirmwareRevisionReadOnly"))
               ? RevisionExtraPolls
               : 0;
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess access(this);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    if (id == QLatin1String("SensorNumberReadOnly"))
        m_oSensorNumber = IoLinkAnswer::oText(fetched.oValue).trimmed();
    if (access.eKind(property) != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    if (SelvaEncodings::bParameterization(id)) {
        const int item = m_oParameterization.nTake(code);
        m_bParameterizationRead = true;
        if (!m_bKeepParameterizationItem)
            vTakeSensorValue(id, item);
        return true;
    }
    if (statusItems().contains(id)) {
        // The status values: their last byte.
        vTakeSensorValue(id, code & 0xFF);
        if (id == QLatin1String("ConfigurationModePintReadOnly"))
            vSetPropertyVisible(QStringLiteral("SensitivityID"), (code & 0xFF) == 0);
        return true;
    }
    vTakeSensorValue(id, SelvaEncodings::nItem(id, code));
    if (id == QLatin1String("SimulationDistanceValue") && code != SelvaEncodings::LiveSimulation && m_nLastValue != 0)
        vTakeSensorValue(QStringLiteral("SimulationMeasurementValue"), double(m_nLastValue));
    return true;
}

bool SensorWindow::bBeforeEdit(QtProperty* property, QVariant*, IoLinkParameters::Outcome* outcome)
{
    const QString id = property->propertyId();
    if (!isTeachButton(id))
        return true;
    const SelvaTeach::Effects effects =
        m_oTeach.oButton(id, PropertyAccess(this).nValue(QStringLiteral("DynamicTeachDuration"), 1));
    vApplyTeachEffects(effects);
    if (effects.nValue < 0) {
        *outcome = IoLinkParameters::Outcome::NotWritable;
        return false;
    }
    m_nButtonValue = effects.nValue;
    return true;
}

void SensorWindow::vAfterEdit(QtProperty* property, const QVariant&, IoLinkParameters::Outcome)
{
    if (isTeachButton(property->propertyId()))
        m_nButtonValue = -1;
}

void SensorWindow::vBeforeDeviceWrite(QtProperty* property)
{
    // The byte's other bits go back as the device holds them: read once per connection first.
    if (!SelvaEncodings::bParameterization(property->propertyId()) || m_bParameterizationRead)
        return;
    m_bKeepParameterizationItem = true;
    bReadParameter(property->propertyId(), false);
    m_bKeepParameterizationItem = false;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (SelvaEncodings::bParameterization(id))
        m_oParameterization.nTake(number);
    if (!bApplyDependencies())
        return;
    if (id == QLatin1String("PinFunctionA2")) {
        m_oTeachReadBackId = id;
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(PinFunctionReadBackMs));
        if (number == InputPinFunctionCode)
            vReadAfterPinFunction(id);
    } else if (id == QLatin1String("PinFunctionA1") && number == InputPinFunctionCode) {
        vReadAfterPinFunction(id);
    } else if (id.contains(QLatin1String("SensitivityID"))) {
        m_poSwitchingPointTimer->start(Utils::Platform::Pause::scaled(SwitchingPointReadBackMs));
    } else if (isTeachButton(id)) {
        m_oTeachReadBackId = id;
    }
}

void SensorWindow::vAfterPendingWrites(const Changes& changes)
{
    for (const auto& change : changes) {
        const QString id = change.first->propertyId();
        vMatchLightIntensity(id);
        if (id.contains(QLatin1String("SwitchingPoint")) || id.contains(QLatin1String("SSC1TeachMode"))
            || id == QLatin1String("PinFunctionA2") || id == QLatin1String("TestMode")
            || id == QLatin1String("SimulationDistanceValue"))
            vUpdateOutputDependencies();
    }
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    vUpdateOutputDependencies();
    vMatchLightIntensity(property->propertyId());
}

void SensorWindow::vMatchLightIntensity(const QString& changedId)
{
    const QString first = QStringLiteral("SelectedLightIntensity");
    const QString second = QStringLiteral("SelectedLightIntensity1");
    if (changedId != first && changedId != second)
        return;
    const PropertyAccess access(this);
    const QString other = changedId == first ? second : first;
    if (QtProperty* property = access.poProperty(other))
        vSetPropertyValueQuietly(property, access.nValue(changedId, 0));
}

void SensorWindow::vSwitchingPointDragged(unsigned int mark, double value)
{
    // The middle mark (2) is the switching point.
    if (mark != 2 || !isOnline())
        return;
    QtProperty* property = PropertyAccess(this).poProperty(QStringLiteral("SwitchingPoint"));
    if (!property)
        return;
    const double limited = qBound(0.0, std::floor(value + 0.5), SwitchingPointMaximum);
    DragScope drag(this);
    vWriteDraggedValue(property, limited);
    if (thresholdManager())
        thresholdManager()->setMiddle(1, 0, limited);
    vUpdateOutputDependencies();
}

// ---------------------------------------------------------------------------------------------
// The rules of the tree

void SensorWindow::vApplyVisibility(const QVector<QPair<QString, bool>>& rules)
{
    for (const auto& rule : rules)
        vSetPropertyVisible(rule.first, rule.second);
}

void SensorWindow::vUpdateOutputDependencies()
{
    TreeHandlingGuard guard(this);
    const PropertyAccess access(this);
    const int teachMode = access.nValue(QStringLiteral("SSC1TeachMode"), 0);
    m_oCycle.vSetPrintJumpMode(teachMode == SelvaTreeRules::SignalJump);
    vApplyVisibility(SelvaTreeRules::oTeachEntries(teachMode));
    if (m_poSwitchingMark) {
        const bool marked = teachMode == SelvaTreeRules::TwoPoint || teachMode == SelvaTreeRules::Dynamic;
        m_poSwitchingMark->showMiddleMark(marked);
        if (marked)
            m_poSwitchingMark->setMiddleMark(access.nValue(QStringLiteral("SwitchingPoint"), 0));
    }
    if (QtProperty* status = access.poProperty(QStringLiteral("SCC1TeachStatusReadOnly"))) {
        if (teachMode == SelvaTreeRules::TwoPoint || teachMode == SelvaTreeRules::Dynamic) {
            const int item = access.nValue(status, 0);
            poEnumManager()->setEnumNames(status, SelvaTreeRules::oTeachStatusNames(teachMode));
            if (SelvaTreeRules::bKeepsTeachStatus(teachMode, item))
                poEnumManager()->setValue(status, item);
        }
    }
    vApplyVisibility(SelvaTreeRules::oOutput2Entries(access.nValue(QStringLiteral("PinFunctionA2"), 0)));
    if (access.bHas(QStringLiteral("TestMode")))
        vShowSimulationItems(access.nValue(QStringLiteral("TestMode"), 0) != 0);
    if (m_poSwitchingMark)
        m_poSwitchingMark->setReadOnly(form()->actionRead->isChecked() || !isOnline());
}

void SensorWindow::vShowSimulationItems(bool show)
{
    const PropertyAccess access(this);
    if (!access.bHas(QStringLiteral("SimulationDistanceValue")))
        return;
    const bool fixed = access.nValue(QStringLiteral("SimulationDistanceValue"), 0) == 1;
    vApplyVisibility(SelvaTreeRules::oSimulationEntries(show, fixed));
    if (show && fixed && m_nLastValue != 0) {
        if (QtProperty* value = access.poProperty(QStringLiteral("SimulationMeasurementValue")))
            vSetPropertyValueQuietly(value, double(m_nLastValue));
    }
    if (show)
        vJumpToPlottingArea();
}

// ---------------------------------------------------------------------------------------------
// Bulk transfers

void SensorWindow::vBeforeReadAll()
{
    m_poTeachTimer->stop();
    m_bUnderPinFunctionPanel = false;
    m_oCycle.vRestart(SelvaStatusCycle::AfterConnect);
}

void SensorWindow::vAfterReadAll()
{
    vUpdateOutputDependencies();
    vDisableStatusItems();
}

void SensorWindow::vAfterReadAction()
{
    IoLinkOutput2Settings::oRead([this](const QString& id) { return bReadParameter(id, false); });
    vUpdateOutputDependencies();
    vDisableStatusItems();
}

void SensorWindow::vAfterWriteAll()
{
    vUpdateOutputDependencies();
    vDisableStatusItems();
}

void SensorWindow::vAfterFactoryReset()
{
    m_oCycle.vRestart(SelvaStatusCycle::AfterConnect);
    vUpdateOutputDependencies();
    vDisableStatusItems();
}

void SensorWindow::vDisableStatusItems()
{
    const PropertyAccess access(this);
    for (const QString& id : statusItems()) {
        if (QtProperty* property = access.poProperty(id))
            property->setEnabled(false);
    }
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    // The buttons write nothing then: neither a command nor a teach starts.
    if (id.contains(QLatin1String("BUTTON")) || id.contains(QLatin1String("InputMode"))
        || id == QLatin1String("SSC1CycleOffset") || statusItems().contains(id))
        return false;
    return IoLinkChartWindow::bWrittenByWriteAll(id);
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = IoLinkChartWindow::oSettingsProfile();
    profile.oCharts = {{QStringLiteral("chartdata"), ValuePlot}};
    profile.fRootAttributes = []() { return QVector<QPair<QString, QString>>{{QStringLiteral("FW"), QStringLiteral("true")}}; };
    // The device's values are never taken from a file.
    profile.fTaken = [](QtProperty* property) { return !statusItems().contains(property->propertyId()); };
    return profile;
}

// ---------------------------------------------------------------------------------------------
// Buttons, teach and the process data's switches

bool SensorWindow::bRunButtonCommand(const QString& id)
{
    System command = System::DeviceReset;
    if (!IoLinkDeviceCommand::bButtonCommand(id, &command))
        return false;
    IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
    if (command == System::DeviceReset || command == System::ApplicationReset) {
        pacing.nPauseBeforeMs = 500;
        pacing.bClosing = true;
        pacing.nClosingPauseMs = 500;
    } else if (command == System::BackToBox) {
        pacing.bClosing = true;
        pacing.nClosingPauseMs = 500;
    }
    bRunDeviceCommand(command, pacing, ProgressDeviceCommand);
    return true;
}

bool SensorWindow::bTakesPendingChanges(const Changes& changes)
{
    for (const auto& change : changes) {
        if (PropertyAccess(this).eKind(change.first) == PropertyAccess::Kind::Button
            && !isTeachButton(change.first->propertyId()))
            return bRunButtonCommand(change.first->propertyId());
    }
    return false;
}

void SensorWindow::vSetButtonCaption(const QString& id, const QString& caption)
{
    if (QtProperty* button = PropertyAccess(this).poProperty(id))
        poButtonManager()->setValue(button, caption);
}

void SensorWindow::vLockTeachItems(const QStringList& ids, bool enabled, bool markReadOnly)
{
    TreeHandlingGuard guard(this);
    const PropertyAccess access(this);
    for (const QString& id : ids) {
        if (QtProperty* property = access.poProperty(id))
            property->setEnabled(enabled);
    }
    if (m_poSwitchingMark)
        m_poSwitchingMark->setReadOnly(markReadOnly);
}

void SensorWindow::vApplyTeachEffects(const SelvaTeach::Effects& effects)
{
    using Lock = SelvaTeach::Lock;
    switch (effects.eLock) {
    case Lock::TwoPointLocked:
        vLockTeachItems(SelvaTreeRules::oTwoPointTeachItems(), false, false);
        break;
    case Lock::TwoPointFreed:
        vLockTeachItems(SelvaTreeRules::oTwoPointTeachItems(), true, true);
        break;
    case Lock::DynamicRunning:
        vLockTeachItems(SelvaTreeRules::oDynamicTeachItems(), false, true);
        break;
    case Lock::DynamicDone:
        vLockTeachItems(SelvaTreeRules::oDynamicTeachItems(), true, false);
        break;
    case Lock::None:
        break;
    }
    if (!effects.oCaption.isEmpty())
        vSetButtonCaption(QStringLiteral("TEACHBUTTON3"),
                          QCoreApplication::translate("SelvaTeach", effects.oCaption.toLatin1().constData()));
    if (effects.nDynamicTimerMs > 0)
        m_poDynamicTeachTimer->start(Utils::Platform::Pause::scaled(effects.nDynamicTimerMs));
    else if (effects.nDynamicTimerMs < 0)
        m_poDynamicTeachTimer->stop();
    if (effects.bPendingButton)
        m_oTeachReadBackId = QStringLiteral("TEACHBUTTON3");
    if (effects.nReadBackMs > 0)
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(effects.nReadBackMs));
}

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    if (!IoLinkOutputByte::bIsOutputRow(item) || column != IoLinkOutputByte::CheckColumn)
        return;
    QTreeWidgetItem* teachInput = poProcessDataItem(SelvaProcessData::TeachInputRow);
    if (item == teachInput && item->checkState(IoLinkOutputByte::CheckColumn) != Qt::Checked)
        m_oTeach.vTeachInputOff();
    vTakeOutputClick(outputs(), item, column, SelvaProcessData::EmitterRow);
    if (item == teachInput && item->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked && isOnline()) {
        const PropertyAccess access(this);
        vApplyTeachEffects(m_oTeach.oTeachInput(access.nValue(QStringLiteral("SSC1TeachMode"), 0), m_bOutputState,
                                                access.nValue(QStringLiteral("DynamicTeachDuration"), 1)));
    }
}

void SensorWindow::vReadTeachValues()
{
    // Another sequence's panel holds the read-back off; the pin function's own panel does not.
    const bool underPinFunctionPanel = std::exchange(m_bUnderPinFunctionPanel, false);
    if (!isOnline() || (bProgressShown() && !underPinFunctionPanel))
        return;
    m_oCycle.vRestart(SelvaStatusCycle::AfterTeach);
    DeviceSession::PollPause paused(poSession());
    TreeHandlingGuard guard(this);
    vShowProgress(ProgressTeachValues);
    const PropertyAccess access(this);
    QStringList ids;
    switch (access.nValue(QStringLiteral("SSC1TeachMode"), -1)) {
    case SelvaTreeRules::TwoPoint:
        ids = QStringList{"SensitivityID", "SwitchingPoint", "SelectedLightIntensity", "MarkType"};
        break;
    case SelvaTreeRules::Dynamic:
        ids = QStringList{"DynamicTeachDuration", "SwitchingPoint", "SelectedLightIntensity", "MarkType", "SensitivityID",
                          "DynamicTeachStrategy"};
        break;
    case SelvaTreeRules::SignalJump:
        ids = QStringList{"SignalJumpPrintMin", "SignalJumpPrintDirection", "SignalJumpPrintOffset",
                          "SignalJumpPrintImpulse", "PrintMaximumRecordedSignalJumpReadOnly"};
        break;
    default:
        break;
    }
    if (!ids.isEmpty())
        ids << QStringLiteral("SelectedLightIntensity1");
    for (const QString& id : ids) {
        Utils::Platform::Pause::sleep(ReadBackPauseMs);
        bReadParameter(id, false);
    }
    if (m_oTeachReadBackId == QLatin1String("PinFunctionA2"))
        IoLinkOutput2Settings::oRead([this](const QString& id) { return bReadParameter(id, false); });
    Utils::Platform::Pause::sleep(ReadBackPauseMs);
    bReadParameter(QStringLiteral("SCC1TeachStatusReadOnly"), false);
    m_oTeachReadBackId.clear();
    vUpdateOutputDependencies();
}

void SensorWindow::vReadSwitchingPoint()
{
    if (!isOnline() || bProgressShown())
        return;
    m_oCycle.vRestart(SelvaStatusCycle::AfterTeach);
    DeviceSession::PollPause paused(poSession());
    vShowProgress(ProgressSwitchingPoint);
    Utils::Platform::Pause::sleep(ReadBackPauseMs);
    bReadParameter(QStringLiteral("SwitchingPoint"), false);
    vUpdateOutputDependencies();
}

void SensorWindow::vReadAfterPinFunction(const QString& id)
{
    DeviceSession::PollPause paused(poSession());
    vShowProgress(ProgressPinFunction);
    m_bUnderPinFunctionPanel = m_poTeachTimer->isActive();
    if (id.contains(QLatin1String("A1"))) {
        Utils::Platform::Pause::sleep(PinFunctionPauseMs);
        bReadParameter(QStringLiteral("SwitchingPoint"), false);
        Utils::Platform::Pause::sleep(PinFunctionPauseMs);
        bReadParameter(QStringLiteral("SCC1TeachStatusReadOnly"), false);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
