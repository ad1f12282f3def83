// Casto's window: its edits, their conversions, ranges and the rules that follow them.
#include "SensorWindow.h"
#include "CastoWindowParts.h"

#include "plugins/IoLinkCastofamily/CastoChartProfile.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/IoLinkAnalogPoints.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkErrorOutputs.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkSignalCurve.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/ShownNumber.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cmath>

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int TeachRequestReadBackMs = 1500;
constexpr int TeachPauseMs = 50;
constexpr int ReadBackPauseMs = 150;
constexpr int FirstErrorOutputRow = 8;  // the rows of the four error and warning outputs
constexpr double SimulatedCurrentMaximum = 21.1;  // mA

// Write-all leaves out the sensor's own values, the flags of the status masks (their words are
// written), the buttons, the simulation and test entries and the jump-height switches.
const char* const kNotWrittenByWriteAll[] = {
    "ReadOnly", "InputMode", "RESETBUTTON", "LaserClass", "TEACHBUTTON", "DesiredBUTTON", "TEACHREFERENCEBUTTON",
    "JumpHeightMinNoLimit", "CounterdBUTTON", "JumpHeightMaxNoLimit", "BOOL", "BUTTON", "Test", "Simulation",
    "Bluetooth"};

// What a teach button's read-back reads: the taught threshold, its jump heights, window and
// switch point, and the threshold once more.
QStringList taughtIds(const QString& button)
{
    if (button == QLatin1String("TEACHBUTTON1") || button == QLatin1String("TEACHBUTTON2")) {
        const QString output = button.right(1);
        const QString threshold = QStringLiteral("SwitchingThresholdA") + output;
        QStringList ids{threshold};
        for (const char* suffix : {"JumpHeightMax", "JumpHeightMin", "DistanceWindow", "IntensitySwitchPoint",
                                   "JumpHeightMaxNoLimit", "JumpHeightMinNoLimit"})
            ids << QStringLiteral("SSC") + output + QLatin1String(suffix);
        return ids << threshold;
    }
    if (button == QLatin1String("DesiredBUTTON"))
        return {QStringLiteral("DesiredValue"), QStringLiteral("Offset")};
    if (button == QLatin1String("ANALOGTEACHBUTTON1"))
        return {QStringLiteral("analog0V")};
    if (button == QLatin1String("ANALOGTEACHBUTTON2"))
        return {QStringLiteral("analog10V")};
    if (button == QLatin1String("ANALOGTEACHBUTTON3"))
        return {QStringLiteral("analog5V")};
    if (button == QLatin1String("SensorMode"))
        return {QStringLiteral("SensorModeEffectiveReadOnly")};
    return {};
}

// The outputs to the sensor, rows 12 to 15: the laser switches off through bit 0, the two teach
// requests set bits 3 and 4, the hold bit 7.
const IoLinkOutputByte& outputRows()
{
    static const IoLinkOutputByte outputs({{0, true}, {3, false}, {4, false}, {7, false}});
    return outputs;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Edits

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    // The detection window stays open: near below far, else the edit goes back.
    if (id == QLatin1String("DetectionRangeNear") && value.toDouble() >= m_dDetectionFar) {
        vSetPropertyValue(property, m_dDetectionNear);
        return true;
    }
    if (id == QLatin1String("DetectionRangeFar") && value.toDouble() <= m_dDetectionNear) {
        vSetPropertyValue(property, m_dDetectionFar);
        return true;
    }
    if (id.startsWith(QLatin1String("DetectionRange")))
        vKeepDetectionWindow();
    // A status flag is a bit of its mask's word: the word is written.
    const IoLinkStatusWords::Word mask = IoLinkStatusWords::eWordOf(id);
    if (mask != IoLinkStatusWords::Word::None && id != IoLinkStatusWords::oWordParameter(mask)) {
        const PropertyAccess tree(this);
        if (QtProperty* word = tree.poProperty(IoLinkStatusWords::oWordParameter(mask)))
            prepareForDelayChange(word, tree.oValue(word));
        return true;
    }
    IoLinkServiceFrames::SystemCommand command = IoLinkServiceFrames::SystemCommand::DeviceReset;
    if (IoLinkDeviceCommand::bButtonCommand(id, &command)) {
        if (isOnline())
            bRunCommand(command);
        return true;
    }
    return false;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (!IoLinkChartWindow::bWrittenByWriteAll(id))
        return false;
    if (!bHasParameter(id))
        return false;
    // The tags go through the tag path; no other entry with a skip word is written.
    if (IoLinkServiceFrames::bIsTag(id))
        return true;
    for (const char* word : kNotWrittenByWriteAll) {
        if (id.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (id == QLatin1String("TeachLoked"))
        m_nTeachLockWord = number;
    if (id.contains(QLatin1String("DetectionRange")))
        vKeepDetectionWindow();
    if (CastoRawValue::bIsTeachButton(id) && bApplyDependencies())
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(TeachReadBackMs));
}

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    if (!IoLinkOutputByte::bIsOutputRow(item) || column != IoLinkOutputByte::CheckColumn)
        return;
    vTakeOutputClick(outputRows(), item, column, CastoChartProfile::LaserRow);
    // A teach request makes the sensor teach its output: the taught values are read back, the
    // chart shows that output.
    for (int output : {1, 2}) {
        QTreeWidgetItem* request = poProcessDataItem(output == 1 ? CastoChartProfile::TeachRequest1Row
                                                                 : CastoChartProfile::TeachRequest2Row);
        if (!request || request->checkState(IoLinkOutputByte::CheckColumn) != Qt::Checked)
            continue;
        vSetCurrentProperty(PropertyAccess(this).poProperty(QStringLiteral("TEACHBUTTON%1").arg(output)));
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(TeachRequestReadBackMs));
        if (outputCombo())
            outputCombo()->setCurrentIndex(output - 1);
    }
}

bool SensorWindow::bHasParameter(const QString& id) const
{
    return !(m_oVariant.bReduced && CastoRawValue::bMissingOnReduced(id));
}

void SensorWindow::vAfterReadAll()
{
    // The editing limits of the thresholds follow the variant's range table.
    if (m_oVariant.bHasLimits) {
        const CastoVariant::Limits& limits = m_oVariant.oLimits;
        QVector<IoLinkParameterLimit> table;
        for (const char* output : {"1", "2"}) {
            const QString n = QLatin1String(output);
            const QString ssc = QStringLiteral("SSC") + n;
            table += {{QStringLiteral("HysteresisA") + n, limits.dHysteresisMin, limits.dHysteresisMax, false},
                      {QStringLiteral("LowerThresholdA") + n, limits.dThresholdMin, limits.dThresholdMax, false},
                      {QStringLiteral("UpperThresholdA") + n, limits.dThresholdMin, limits.dThresholdMax, false},
                      {QStringLiteral("SwitchingThresholdA") + n, m_oVariant.dMinRange, m_oVariant.dMaxRange, false},
                      {ssc + QLatin1String("JumpHeightMax"), limits.dJumpHeightMin, limits.dThresholdMax, false},
                      {ssc + QLatin1String("JumpHeightMin"), limits.dJumpHeightMin, limits.dThresholdMax, false},
                      {ssc + QLatin1String("DistanceWindow"), limits.dThresholdMin, 10.0, false},
                      {ssc + QLatin1String("IntensitySwitchPoint"), 1.0, 1000000.0, true}};
        }
        table.append({QStringLiteral("DesiredValue"), 0.0, m_oVariant.dMaxRange, false});
        vSetLimits(table);
    }
    vApplyRules();
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    // Outside read mode the process-data view follows the measurement unit at once.
    if (!form()->actionRead->isChecked() && !m_oVariant.bReduced) {
        for (const auto& change : changes) {
            if (change.first->propertyId() == QLatin1String("MesurementUnit"))
                m_nMeasurementUnit = change.second.toInt();
        }
    }
    vApplyOutputRules();
}

void SensorWindow::vApplyRules()
{
    vKeepDetectionWindow();
    vFollowModes();
    vApplyOutputRules();
    if (m_oVariant.bAnalog)
        vUpdateAnalogPoints();
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    vKeepDetectionWindow();
    vFollowModes();
    vApplyOutputRules();
    // The analogue teach points follow the teach mode and the points themselves.
    if (property && m_oVariant.bAnalog && bApplyDependencies()
        && property->propertyId().contains(QLatin1String("analog")))
        vUpdateAnalogPoints();
}

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                    const IoLinkValueCodec::Encoded& encoded)
{
    // The desired value and a detection range outside the measuring range show as they go out.
    IoLinkChartWindow::vApplyConversion(property, value, encoded);
    const QString id = property->propertyId();
    bool maximum = false;
    if (IoLinkErrorOutputs::bIsErrorOutput(id)) {
        vShowErrorOutputToolTip(property, value.toInt());
    } else if (id == QLatin1String("PinFunctionA2")) {
        chart()->jumpToPlottingArea();
    } else if (CastoRawValue::bNoLimitSwitch(id, &maximum)) {
        if (value.toInt() != 0 && m_oVariant.bHasLimits)
            vTakeJumpHeightLimit(id.left(id.indexOf(QLatin1String("NoLimit"))), maximum);
    }
}

bool SensorWindow::bBeforeSendingEdits(const Changes& changes)
{
    // The chart shows the output of the edited entry (the error outputs belong to neither).
    QtProperty* edited = poCurrentProperty();
    if (edited && bApplyDependencies() && !bBulkRunning())
        vShowEditedOutput(edited->propertyId());
    return IoLinkChartWindow::bBeforeSendingEdits(changes);
}

void SensorWindow::vTakeJumpHeightLimit(const QString& id, bool maximum)
{
    // A limited jump height starts at the variant's limit, which is also its bound.
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    if (!property || tree.eKind(property) != PropertyAccess::Kind::Double)
        return;
    QtDoublePropertyManager* doubles = poDoubleManager();
    const double limit = maximum ? m_oVariant.oLimits.dThresholdMax : m_oVariant.oLimits.dJumpHeightMin;
    TreeHandlingGuard guard(this);
    if (maximum)
        doubles->setMaximum(property, limit);
    else
        doubles->setMinimum(property, limit);
    doubles->setValue(property, limit);
}

void SensorWindow::vShowErrorOutputToolTip(QtProperty* property, int item)
{
    const int row = IoLinkErrorOutputs::nToolTipRow(property->propertyId(), FirstErrorOutputRow);
    QTreeWidgetItem* rowItem = row < 0 ? nullptr : poProcessDataItem(row);
    const PropertyAccess tree(this);
    if (!rowItem || tree.eKind(property) != PropertyAccess::Kind::Enum)
        return;
    const QStringList names = poEnumManager()->enumNames(property);
    if (item >= 0 && item < names.size())
        rowItem->setToolTip(0, names.at(item));
}

void SensorWindow::vUpdateAnalogPoints()
{
    const PropertyAccess tree(this);
    TreeHandlingGuard guard(this);
    const IoLinkAnalogPoints::Plan plan = IoLinkAnalogPoints::oPlan(
        IoLinkAnalogPoints::oInput(tree, false, m_oVariant.dMinRange, m_oVariant.dMaxRange));
    chart()->setScale(CastoChartProfile::DistancePlot, plan.dScaleFrom, plan.dScaleTo);
    IoLinkAnalogPoints::vApply(tree, plan);
}

void SensorWindow::vApplyOutputRules()
{
    const PropertyAccess tree(this);
    CastoOutputRules::Context context;
    context.bAnalog = m_oVariant.bAnalog;
    context.bAnalogCurrent = m_oVariant.bAnalogCurrent;
    context.bReduced = m_oVariant.bReduced;
    const auto visibility =
        CastoOutputRules::oVisibility([&tree](const QString& id) { return tree.nValue(id, -1); }, context);
    for (const auto& entry : visibility)
        vSetPropertyVisible(entry.first, entry.second);
    // The simulated measurement lies in the measuring range, the simulated current up to 21.1 mA.
    {
        TreeHandlingGuard guard(this);
        tree.vSetDoubleRange(QStringLiteral("SimulationMeasurementValue"), m_oVariant.dMinRange, m_oVariant.dMaxRange);
        tree.vSetDoubleRange(QStringLiteral("SimulaionAnalogCurrent"), 0.0, SimulatedCurrentMaximum);
    }
    vDrawChartMarks();
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    IoLinkChartWindow::slotCurrentOutputChanged(index);
    vDrawChartMarks();
}

int SensorWindow::nShownOutput() const
{
    return (outputCombo() ? qMax(0, outputCombo()->currentIndex()) : 0) + 1;
}

void SensorWindow::vDrawChartMarks()
{
    const PropertyAccess tree(this);
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(CastoChartProfile::DistancePlot)) {
        ChartMarks::vHideAll(marks);
        const int output = nShownOutput();
        const auto id = [output](const char* name) { return QLatin1String(name) + QString::number(output); };
        const double threshold = tree.dValue(id("SwitchingThresholdA"), 0.0);
        const int noise = int(tree.dValue(id("HysteresisA"), 0.0));  // cut toward zero
        const int mode = tree.nValue(id("TeachInMode"), 0);
        if (mode <= 2) {
            marks->showMiddleMark(true);
            marks->setMiddleMark(threshold);
            if (!m_oVariant.bReduced)
                marks->setNoiseMiddleMark(noise, true);
        }
        if (mode == 2) {
            // The lower and upper thresholds are distances from the whole switching threshold.
            const int whole = int(threshold);
            const double lower = std::fabs(whole - tree.dValue(id("LowerThresholdA"), 0.0));
            const double upper = whole + tree.dValue(id("UpperThresholdA"), 0.0);
            vShowWindowMarks(marks, lower, upper);
            if (!m_oVariant.bReduced) {
                marks->setNoise(noise, -1, false);
                marks->setNoiseOrientation(true, false, false);
                marks->setNoiseMiddleMark(0, true);
            }
        }
        // An output that is no switching output has no switching point.
        if (output == 2 && tree.nValue(QStringLiteral("PinFunctionA2"), 0) >= 5)
            marks->showMiddleMark(false);
        // In read mode the marks are only shown.
        marks->setReadOnly(form()->actionRead->isChecked());
    }
    // A far limit beyond the measuring range means no far limit.
    QtProperty* far = tree.poProperty(QStringLiteral("DetectionRangeFar"));
    if (far && tree.dValue(QStringLiteral("DetectionRangeFar")) > m_oVariant.dMaxRange
        && tree.dValue(QStringLiteral("DetectionRangeFar")) != NoFarLimit)
        vSetPropertyValue(far, NoFarLimit);
    if (Utils::ThresholdWindowWidgetUniversal* window = poThresholdWidget(CastoChartProfile::CurvePlot)) {
        window->setLeftMark(0, tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0));
        window->setRightMark(0, tree.dValue(QStringLiteral("DetectionRangeFar"), NoFarLimit));
    }
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const bool thresholdMark = chart == CastoChartProfile::DistancePlot && index <= 2;
    const bool windowMark = chart == CastoChartProfile::CurvePlot && (index == 4 || index == 5);
    if (!thresholdMark && !windowMark)
        return;
    DragScope drag(this);
    const PropertyAccess tree(this);
    QString id;
    double written = value;
    if (windowMark) {
        // A near limit at or beyond the far one (or the reverse) goes back and is not written.
        Utils::ThresholdWindowWidgetUniversal* window = poThresholdWidget(CastoChartProfile::CurvePlot);
        const bool nearMark = index == 4;
        id = nearMark ? QStringLiteral("DetectionRangeNear") : QStringLiteral("DetectionRangeFar");
        const double other = std::trunc(tree.dValue(nearMark ? QStringLiteral("DetectionRangeFar")
                                                              : QStringLiteral("DetectionRangeNear"),
                                                     nearMark ? NoFarLimit : 0.0));
        const bool refused = nearMark ? value >= other : value <= other;
        if (refused)
            written = nearMark ? m_dDetectionNear : m_dDetectionFar;
        if (window)
            nearMark ? window->setLeftMark(0, written) : window->setRightMark(0, written);
        if (refused) {
            if (QtProperty* property = tree.poProperty(id))
                vSetPropertyValue(property, written);
            return;
        }
    } else {
        const int output = nShownOutput();
        static const char* const kThresholds[3] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
        id = QLatin1String(kThresholds[index]) + QString::number(output);
        const double v = qBound(m_oVariant.dMinRange, value, m_oVariant.dMaxRange);
        const double whole = std::trunc(tree.dValue(QStringLiteral("SwitchingThresholdA") + QString::number(output), 0.0));
        written = index == 2 ? v : std::fabs(v - whole);
        vPlaceDraggedMark(CastoChartProfile::DistancePlot, output, index, v);
    }
    if (QtProperty* property = tree.poProperty(id))
        vWriteDraggedValue(property, written);
    if (windowMark)
        vKeepDetectionWindow();
}

void SensorWindow::vApplyOutputItemLists()
{
    QtEnumPropertyManager* enums = poEnumManager();
    const PropertyAccess tree(this);
    TreeHandlingGuard guard(this);
    for (const QString& id : CastoItemLists::oEntries()) {
        QtProperty* property = tree.poProperty(id);
        if (!property || tree.eKind(property) != PropertyAccess::Kind::Enum)
            continue;
        QStringList items = enums->enumNames(property);
        int index = enums->value(property);
        if (!CastoItemLists::bApply(id, m_oVariant.bReduced, &items, &index))
            continue;
        enums->setEnumNames(property, items);
        enums->setValue(property, index);
    }
}

void SensorWindow::changeEvent(QEvent* event)
{
    IoLinkChartWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        vApplyOutputItemLists();
        // The error outputs' tool tips in the new language.
        const PropertyAccess tree(this);
        for (int output = 1; output <= 4; ++output) {
            if (QtProperty* property = tree.poProperty(QStringLiteral("ErrorWarning%1").arg(output)))
                vShowErrorOutputToolTip(property, tree.nValue(property));
        }
    }
}

void SensorWindow::vKeepDetectionWindow()
{
    const PropertyAccess tree(this);
    m_dDetectionNear = tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0);
    m_dDetectionFar = tree.dValue(QStringLiteral("DetectionRangeFar"), NoFarLimit);
}

void SensorWindow::vReadTaughtValues()
{
    // A read-all running meanwhile reads the taught values itself.
    if (!isOnline() || bBulkRunning())
        return;
    // The read-back follows the entry edited last: the teach button, or what was edited since.
    const QtProperty* current = poCurrentProperty();
    const QString edited = current ? current->propertyId() : QString();
    DeviceSession::PollPause paused(poSession());
    bSendFrame(IoLinkExchange::oFetchFrame(), false);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(TeachPauseMs);
    vReadBack(taughtIds(edited));
    vFollowModes();
    if (edited.startsWith(QLatin1String("ANALOGTEACHBUTTON")))
        vUpdateAnalogPoints();
    vApplyOutputRules();
}

void SensorWindow::vReadBack(const QStringList& ids)
{
    TreeHandlingGuard quiet(this);
    for (const QString& id : ids) {
        if (!poAddress(id) || !poChannel())
            continue;
        Utils::Platform::Pause::sleep(ReadBackPauseMs);
        bReadParameter(id, false);
    }
}

bool SensorWindow::bRunCommand(IoLinkServiceFrames::SystemCommand system)
{
    return bRunDeviceCommand(system, IoLinkDeviceCommand::oPacing(system), 1080);
}

} // namespace Core
} // namespace CorvelSensorPlugin
