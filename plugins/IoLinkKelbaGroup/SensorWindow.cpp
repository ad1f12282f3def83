#include "SensorWindow.h"

#include "plugins/IoLinkKelbaGroup/KelbaGroupValueCodec.h"
#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupUnitLimits.h"
#include "plugins/IoLinkKelbaGroup/settings/KelbaGroupSettings.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/ultrasonic/UltrasonicChartProfile.h"
#include "plugins/framework/ultrasonic/UltrasonicChoices.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"
#include "plugins/framework/ultrasonic/UltrasonicTeach.h"
#include "plugins/framework/ultrasonic/UltrasonicTestItems.h"
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const IdentificationIds[] = {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                                         "HardwareRevisionReadOnly", "OperatingHoursReadOnly"};
const char* const ErrorWarningIds[] = {"ErrorWarning1", "ErrorWarning2", "ErrorWarning3", "ErrorWarning4"};
// The entries of Kelba's analog output, shown for a model that has one.
const char* const AnalogIds[] = {"AnalogMode", "analog0V", "analog10V", "ANALOGTEACHBUTTON1", "ANALOGTEACHBUTTON2"};
const QString Unit = QStringLiteral("MesurementUnit");
const QString SimulatedDistance = QStringLiteral("SimulationMeasurementValue");
// The lower, upper and switching thresholds of both outputs: the switching range limits them.
const char* const ThresholdIds[] = {"LowerThresholdA1", "UpperThresholdA1", "SwitchingThresholdA1",
                                    "LowerThresholdA2", "UpperThresholdA2", "SwitchingThresholdA2"};
// The countdown's value while the one answer of a cycle that is not shown comes in.
constexpr int UnshownAnswerCountdown = 1;
// Lumma's progress steps after a unit change, which the teach time follows.
constexpr int LummaUnitProgressLength = 230;
// Lumma's and Marvo's bounds of a taught switching point, in millimetres and (the lower) in inches.
constexpr double TaughtMinimum = 100.0;
constexpr double TaughtMaximum = 1200.0;
constexpr double TaughtInchMinimum = 4.0 * 25.4;  // 4 inches
constexpr int DistancePlot = 0;
// Row 14, the last output row, switches all outputs: ticked, every row ticks and the byte is
// 0xFE; unticked, only the first row stays ticked and the byte is 0.
constexpr int AllOutputsRow = UltrasonicWindow::kFirstOutputRow + 4;
constexpr int AllOutputsByte = 0xFE;
// The chart's range selector after a change of unit emptied the chart.
constexpr int UnitChangeRangeSelectorWidth = 350;

const KelbaGroupFamily& family()
{
    return KelbaGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

IoLinkSchedule groupSchedule()
{
    IoLinkSchedule schedule;
    schedule.nFetchPauseMs = 70;  // the poll's 20 ms, then 50 ms before the fetch
    return schedule;
}

IoLinkChartWindow::Policy groupPolicy(const KelbaGroupFamily& family)
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = 85;
    policy.oProgress.nConnectLength = family.nReadAllProgress;
    policy.oProgress.nWriteAllLength = 460;
    policy.oProgress.nFactoryResetLength = family.nFactoryResetProgress;
    policy.oBulk.nReadPauseMs = family.nReadAllPauseMs;
    policy.oBulk.nWritePauseMs = 80;
    policy.oProgress.bCompact = true;
    policy.oShell.nProgressSteps = family.nConnectProgress;
    policy.oShell.bPresentationHidesCharts = false;
    policy.oShell.bObservationDock = false;
    for (int k = 0; k < family.oIdentificationPauses.size() && k < int(std::size(IdentificationIds)); ++k)
        policy.oConnect.oIdentification.append(
            {QLatin1String(IdentificationIds[k]), family.oIdentificationPauses.at(k)});
    policy.oTree.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
    policy.oTree.bSkipIncompleteNodes = true;
    policy.oTree.bChoiceStrings = true;
    // Numbers of the catalogue show whole units; the unit rules give the thresholds their decimals.
    policy.oTree.nDoubleDecimals = 0;
    return policy;
}

UltrasonicWindow::Traits groupTraits(const KelbaGroupFamily& family)
{
    UltrasonicWindow::Traits traits;
    traits.oIdentityPositions = {0};
    // Row 10 sets bit 0 while not ticked; rows 11 to 14 set bits 1, 3, 4 and 7.
    traits.oOutputs = {{0, true}, {family.bRow11Bit ? 1 : -1, false}, {3, false}, {4, false}, {7, false}};
    // The thresholds and the hysteresis show whole millimetres or inches with two decimals.
    traits.oUnitDecimalIds = QStringList(std::begin(ThresholdIds), std::end(ThresholdIds))
                             << QStringLiteral("HysteresisA1") << QStringLiteral("HysteresisA2");
    traits.oDistanceIds = traits.oUnitDecimalIds;
    traits.oDistanceIds << SimulatedDistance;
    if (family.bOutputVariants)
        traits.oDistanceIds << QStringLiteral("analog0V") << QStringLiteral("analog10V");
    traits.bWindowEndsAbsolute = true;
    traits.nMinModelNameLength = family.nMinModelNameLength;
    traits.nUnknownMinRange = family.nUnknownMinRange;
    traits.nUnknownMaxRange = family.nUnknownMaxRange;
    traits.bExactCodes = family.bExactCodes;
    return traits;
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : UltrasonicWindow(sensor, KelbaGroupWindowRules::oSchedule(groupSchedule(), family().oPluginName),
                       groupPolicy(family()), groupTraits(family()))
    , m_oFamily(family())
{
    vSetupIoLinkWindow();
    vSetupUltrasonicWindow();
    vSetValueCodec(std::make_unique<KelbaGroupValueCodec>(catalogue(), oCodecContext(), m_oRules.eKind(),
                                                          [this]() { return m_oRules.nTeachLockWord(); }));
    vKeepProcessDataDockOnly();
    form()->actionPrint_chart_view->setVisible(!m_oFamily.bHidePrintAction);
    poTeach()->vSetDelay(m_oFamily.nTeachTimeMs);
    // The ranges until a model is identified.
    for (const char* id : ThresholdIds)
        vSetMillimetreLimits(QLatin1String(id), m_oFamily.nUnknownMinRange, m_oFamily.nUnknownMaxRange);
    vSetMillimetreLimits(SimulatedDistance, 0.0, m_oFamily.nUnknownMaxRange);
    if (!m_oFamily.bOutputVariants) {
        for (const char* id : {"HysteresisA1", "HysteresisA2"})
            vSetMillimetreLimits(QLatin1String(id), 0.0, m_oFamily.nMaxHysteresis);
    }
    for (const QString& id : m_oFamily.oHiddenIds)
        vSetPropertyVisible(id, false);
    connect(form()->actionRead, &QAction::toggled, this, [this]() { m_oRules.vFollowReadAction(); });
}

ChartProfile SensorWindow::oChartProfile() const
{
    return UltrasonicChartProfile::oDistanceOnly(kFirstOutputRow);
}

void SensorWindow::vRetranslateDocks()
{
    UltrasonicWindow::vRetranslateDocks();
    m_oRules.vShowErrorWarningTips();
}

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    if (item && item == poProcessDataItem(AllOutputsRow) && column == IoLinkOutputByte::CheckColumn) {
        vSwitchAllOutputs(item->checkState(column) == Qt::Checked);
        return;
    }
    // A row without an output bit keeps its state text.
    QTreeWidgetItem* unused = m_oFamily.bRow11Bit ? nullptr : poProcessDataItem(kFirstOutputRow + 1);
    const QString text = unused ? unused->text(IoLinkOutputByte::StateColumn) : QString();
    UltrasonicWindow::updateCheckState(item, column);
    if (unused)
        unused->setText(IoLinkOutputByte::StateColumn, text);
}

void SensorWindow::vSwitchAllOutputs(bool on)
{
    TreeHandlingGuard quiet(this);
    for (int row = kFirstOutputRow; row <= AllOutputsRow; ++row) {
        QTreeWidgetItem* item = poProcessDataItem(row);
        if (!item)
            continue;
        const bool ticked = on || row == kFirstOutputRow;
        item->setCheckState(IoLinkOutputByte::CheckColumn, ticked ? Qt::Checked : Qt::Unchecked);
        item->setText(IoLinkOutputByte::StateColumn, ticked ? tr("On") : tr("Off"));
    }
    if (isOnline())
        vSendCheckStateFrames(on ? AllOutputsByte : 0);
}

bool SensorWindow::bIdentifySensor()
{
    if (!UltrasonicWindow::bIdentifySensor())
        return false;
    return !(m_oFamily.bRefusesEnding4 && oIdentityAnswer().endsWith(QLatin1Char('4')));
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    UltrasonicWindow::vTreeNodeBuilt(property, node, type);
    const auto readonly = node.get_optional<std::string>("readonly");
    if (type == QLatin1String("int") && (!readonly || *readonly == "true"))
        property->setStatusTip(QStringLiteral("readOnly"));
}

int SensorWindow::nModelKey(const char* key, int fallback) const
{
    const auto models = sensor().tree().get_child_optional("sensors");
    if (!models || !oModel().bFound)
        return fallback;
    const std::string code = oModel().oCode.toStdString();
    for (const auto& child : *models) {
        if (child.second.get<std::string>("ID3", std::string()) == code)
            return child.second.get<int>(key, fallback);
    }
    return fallback;
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    return KelbaGroupSettings::oProfile(this, m_oFamily.oPluginName, DistancePlot);
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

UltrasonicWindow::AnswerKind SensorWindow::eAnswerKind(const QByteArray& answer) const
{
    return answer.size() == UltrasonicProcessData::AnswerBytes ? AnswerKind::ProcessData : AnswerKind::None;
}

QList<QPair<QString, QPair<double, double>>> SensorWindow::oModelLimits(const UltrasonicModel& model) const
{
    QList<QPair<QString, QPair<double, double>>> limits;
    const QPair<double, double> range{double(model.nMinRange), double(model.nMaxRange)};
    for (const char* id : ThresholdIds)
        limits.append({QLatin1String(id), range});
    limits.append({SimulatedDistance, {0.0, double(model.nMaxRange)}});
    // The analog end points lie within the model's range.
    if (model.bAnalogOutput)
        limits << qMakePair(QStringLiteral("analog0V"), range) << qMakePair(QStringLiteral("analog10V"), range);
    for (const char* output : {"1", "2"}) {
        const int maximum = nModelKey("maxHystRange", 0);
        if (m_oFamily.bOutputVariants && maximum > 0)
            limits.append({QStringLiteral("HysteresisA") + QLatin1String(output),
                           {double(nModelKey("minHystRange", 0)), double(maximum)}});
    }
    return limits;
}

void SensorWindow::vApplyModelEntries(const UltrasonicModel& model)
{
    if (m_oFamily.bOutputVariants) {
        // The analog variant's output takes the place of the second switching output.
        m_bSecondOutput = !model.bAnalogOutput;
        for (const char* id : {"PinFunctionA2", "Output2Settings", "SSC2Settings"})
            vSetPropertyVisible(QLatin1String(id), m_bSecondOutput);
        for (const char* id : AnalogIds)
            vSetPropertyVisible(QLatin1String(id), model.bAnalogOutput);
        if (outputCombo())
            outputCombo()->setEnabled(m_bSecondOutput);
    }
    QStringList warnings;
    for (const char* id : ErrorWarningIds)
        warnings << QLatin1String(id);
    vTrimChoices(warnings, UltrasonicChoices::oErrorWarningRemovals(nModelKey("errorWarningGroup", 0)));
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    QVariant choice;
    if (m_oRules.bTreeValue(property, address, fetched, &choice)) {
        vSetPropertyValue(property, choice);
        parameters().vAccept(property->propertyId(), choice);
        m_oRules.vAfterRead(property, m_bSecondOutput);
        return true;
    }
    if (m_oFamily.bTagNotReadyText && property->propertyId() == QLatin1String("AppSpecificTag") && fetched.bOk()) {
        QByteArray text = fetched.oValue;
        text.replace('\0', QByteArray());
        if (text == QByteArray("\x16\x01", 2)) {
            vQueueRetry(property->propertyId());
            return false;
        }
    }
    return UltrasonicWindow::bTakeReading(property, address, fetched);
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (!m_bSecondOutput && id.contains(QLatin1Char('2')))
        return false;
    return UltrasonicWindow::bWrittenByWriteAll(id);
}

bool SensorWindow::bBeforeSendingEdits(const Changes& changes)
{
    QtProperty* edited = poCurrentProperty();
    if (edited && isOnline() && bApplyDependencies() && !edited->propertyId().contains(QLatin1String("BUTTON")))
        vShowEditedOutput(edited->propertyId());
    return UltrasonicWindow::bBeforeSendingEdits(changes);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    if (m_oCountdown.nSelector() != UnshownAnswerCountdown) {
        UltrasonicWindow::vTakeAnswer(answer);
        return;
    }
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
}

void SensorWindow::vBeforeDeviceWrite(QtProperty* property)
{
    m_nUnitBeforeWrite = nTreeUnit();
    m_oRules.vBeforeDeviceWrite(property);
}

void SensorWindow::vApplyOwnWriteRules(QtProperty* property)
{
    if (!property || !bApplyDependencies())
        return;
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    double millimetres = 0.0;
    QtProperty* simulated = tree.poProperty(SimulatedDistance);
    if (id == QLatin1String(UltrasonicTestItems::DistanceSimulation) && simulated
        && KelbaGroupValues::bSimulatedDistance(m_oRules.eKind(), tree.nValue(id, 0), dMaxRange(), &millimetres)) {
        vSetPropertyValue(simulated,
                          UltrasonicUnits::dConvert(millimetres, UltrasonicUnits::Millimetres, nTreeUnit()));
    }
    if (id == Unit)
        vClearChartAfterUnitChange(m_nUnitBeforeWrite);
    if (id == Unit && m_oRules.eKind() == KelbaGroupValues::Kind::Lumma && nTreeUnit() != m_nUnitBeforeWrite
        && isOnline()) {
        vShowProgress(LummaUnitProgressLength);
        poTeach()->vStartAfter(id);
    }
}

void SensorWindow::vReadTaughtValues(const QString& button)
{
    const int output = button.contains(QLatin1String("TEACHBUTTON1")) ? 1
                       : button.contains(QLatin1String("TEACHBUTTON2")) ? 2
                                                                         : 0;
    if (output == 0) {
        UltrasonicWindow::vReadTaughtValues(button);
        return;
    }
    if (!isOnline())
        return;
    const QString n = QString::number(output);
    const QString switching = QStringLiteral("SwitchingThresholdA") + n;
    QStringList ids;
    const bool kelba = m_oRules.eKind() == KelbaGroupValues::Kind::Kelba;
    // An analog model has no second switching output: its analog 10 V point alone comes back.
    const bool thresholds = output == 1 || m_bSecondOutput;
    if (thresholds) {
        if (outputCombo())
            outputCombo()->setCurrentIndex(output - 1);
        ids << switching;
        if (kelba)
            ids << switching;  // the sensor settles on its taught point: read twice
        ids << QStringLiteral("UpperThresholdA") + n << QStringLiteral("LowerThresholdA") + n;
    }
    if (button == QLatin1String("ANALOGTEACHBUTTON1"))
        ids << QStringLiteral("analog0V");
    else if (button == QLatin1String("ANALOGTEACHBUTTON2"))
        ids << QStringLiteral("analog10V");
    if (!kelba && thresholds) {
        const bool inch = nTreeUnit() == UltrasonicUnits::Inches;
        vSetMillimetreLimits(switching, inch ? TaughtInchMinimum : TaughtMinimum,
                             inch ? dMaxRange() : TaughtMaximum);
    }
    vReadBack(ids, thresholds);
}

QPair<double, double> SensorWindow::oShownLimits(const QString& id, const QPair<double, double>& millimetres, int unit,
                                                bool converted) const
{
    return KelbaGroupUnitLimits::oShown(m_oRules.eKind(), id, millimetres, unit, converted);
}

double SensorWindow::dConvertedValue(const QString& id, double value, int unit) const
{
    return KelbaGroupUnitLimits::bAnalogPoint(id) ? KelbaGroupUnitLimits::dConvertedAnalogPoint(value, unit) : value;
}

QPair<double, double> SensorWindow::oDistanceScale(int unit, bool converted) const
{
    return KelbaGroupUnitLimits::oChartScales(m_oRules.eKind(), unit, converted, dMaxRange()).oSignal;
}

QPair<double, double> SensorWindow::oTimelineScale(int unit, bool converted) const
{
    return KelbaGroupUnitLimits::oChartScales(m_oRules.eKind(), unit, converted, dMaxRange()).oTimeline;
}

void SensorWindow::vAfterFactoryReset()
{
    UltrasonicWindow::vAfterFactoryReset();
    KelbaGroupUnitLimits::ChartScales scales;
    if (!chart() || nTreeUnit() != UltrasonicUnits::Millimetres
        || !KelbaGroupUnitLimits::bFactoryScales(m_oRules.eKind(), &scales))
        return;
    chart()->setScale(DistancePlot, scales.oSignal.first, scales.oSignal.second);
    chart()->setTimelineScale(scales.oTimeline.first, scales.oTimeline.second);
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    const int before = nTreeUnit();
    UltrasonicWindow::vApplyOfflineEditRules(property);
    vClearChartAfterUnitChange(before);
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    const int before = nTreeUnit();
    UltrasonicWindow::vApplyKeptEditRules(changes);
    vClearChartAfterUnitChange(before);
}

void SensorWindow::vClearChartAfterUnitChange(int before)
{
    if (nTreeUnit() == before || !bApplyDependencies() || !chart())
        return;
    vClearChart();
    chart()->vSetWidthRangeSelector(UnitChangeRangeSelectorWidth);
}

QStringList SensorWindow::oWrittenLast() const
{
    return {Unit};
}

} // namespace Core
} // namespace CorvelSensorPlugin
