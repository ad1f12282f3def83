// Adrel2's window: the master's and the sub units' parameters, their reads, writes and copies.
#include "SensorWindow.h"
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

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QColor DynamicThresholdCurve(255, 75, 75, 255);
// The progress of a switch between master and sub unit.
constexpr int UnitSwitchProgress = 610;
// A pause between two reads of a re-read.
constexpr int RereadPauseMs = 5;
// Between the frames of the poll sequence around a write of CascadeSelected.
constexpr int PollSequencePauseMs = 30;
// Before the reads of a sub unit's identity.
constexpr int CoupledIdentityPausesMs[4] = {180, 180, 180, 200};
const char* const CoupledIdentity[4] = {"CoupledFirmwareRevisionReadOnly", "CoupledSensorNumberReadOnly",
                                        "CoupledSerialNumberReadOnly", "CoupledHardwareRevisionReadOnly"};
constexpr int StaticCoupledTeachReadBackMs = 4500;
// The device buttons' progress; the restore of the sub units' (or the master's) defaults.
constexpr int DeviceCommandProgress = 1080;
constexpr int CoupledRestoreProgress = 450;
constexpr int MasterRestoreProgress = 650;
// Between the frames of that restore, and before its read-back.
constexpr int RestorePauseMs = 30;
constexpr int RestoreReadBackPauseMs = 100;
const char* const CoupledResetButton = "CoupledRESETBUTTON";
// A sub unit's dynamic switching thresholds of outputs 1 and 2.
const char* const CoupledDynamicThresholds[2] = {"CoupledDynamicSwitchingThresholdA1ReadOnly",
                                                 "CoupledDynamicSwitchingThresholdA2ReadOnly"};
// The entry of one bit of the device's parameterization value (four bits).
const char* const SensorParameterization = "SensorParameterization";
// Where the switching mark may be dragged to.
constexpr int MinimumSwitchingThreshold = 50;
constexpr int MaximumSwitchingThreshold = 9999;

} // namespace

// ---------------------------------------------------------------------------------------------
// Master and sub units

int SensorWindow::nCascadeSelected() const
{
    return qMax(0, PropertyAccess(this).nValue(QStringLiteral("CascadeSelected"), 0));
}

Adrel2UnitRules::Cascade SensorWindow::oCascade() const
{
    Adrel2UnitRules::Cascade cascade;
    cascade.bMaster = m_bCascadeMaster;
    cascade.nSelected = nCascadeSelected();
    cascade.bNewEmittingPower = m_bNewEmittingPower;
    return cascade;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return IoLinkChartWindow::bWrittenByWriteAll(id) && Adrel2UnitRules::bWrittenByWriteAll(id, oCascade());
}

bool SensorWindow::bReadByReadAll(const QString& id) const
{
    // The second output's settings come last, on their own (vAfterReadAll).
    if (IoLinkOutput2Settings::oIds().contains(id))
        return false;
    // CascadeSelected sorts before the units' entries: they follow the selection just read.
    return Adrel2UnitRules::bOfSelectedUnit(id, oCascade());
}

void SensorWindow::vAfterReadAll()
{
    vReadOutput2Settings();
    vUpdateCascadeSettings();
    // The chart shows the sub unit the sensor has selected.
    if (m_bCascadeMaster)
        vShowSubUnit(nCascadeSelected());
    vUpdateOutputDependencies();
    vDisableDeviceValues();
}

void SensorWindow::vUpdateOutputDependencies()
{
    TreeHandlingGuard quiet(this);
    const PropertyAccess tree(this);
    Adrel2OutputRules::Tree view;
    view.item = [&tree](const QString& id) {
        QtProperty* property = tree.poProperty(id);
        return property && tree.eKind(property) == PropertyAccess::Kind::Enum ? tree.nValue(property, -1) : -1;
    };
    view.value = [&tree](const QString& id) {
        QtProperty* property = tree.poProperty(id);
        if (!property)
            return 0.0;
        return tree.eKind(property) == PropertyAccess::Kind::Double ? tree.dValue(id) : double(tree.nValue(property, 0));
    };
    Adrel2OutputRules::State state;
    state.bCascadeMaster = m_bCascadeMaster;
    state.bNewEmittingPower = m_bNewEmittingPower;
    state.nShownOutput = outputCombo() && outputCombo()->currentIndex() == 1 ? 2 : 1;
    m_oDependencies = Adrel2OutputRules::oEvaluate(view, state);
    const Adrel2OutputRules::Result& result = m_oDependencies;
    for (const auto& decision : result.oVisibility)
        vSetPropertyVisible(decision.first, decision.second);
    if (result.nThresholdRows >= 0)
        for (int row : {1, 2})
            if (QTreeWidgetItem* item = poProcessDataItem(row))
                item->setHidden(result.nThresholdRows == 0);
    for (int output : {1, 2}) {
        if (result.abDynamic[output - 1])
            if (QTreeWidgetItem* item = poProcessDataItem(output))
                item->setHidden(false);
        const QColor colour = result.abCurve[output - 1] ? DynamicThresholdCurve : HiddenCurve;
        curves()->chart()->setPlotColor(0, output, colour, false, colour, 1);
    }
    m_oModes.bSsc1Jump = result.abJump[0];
    m_oModes.bSsc2Jump = result.abJump[1];
    m_oModes.bSsc1Dynamic = result.abDynamic[0];
    m_oModes.bSsc2Dynamic = result.abDynamic[1];
    curves()->chart()->jumpToPlottingArea();
    if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(0)) {
        const Adrel2OutputRules::Marks& m = result.oMarks;
        marks->showMiddleMark(m.bMiddle);
        if (m.bMiddle)
            marks->setMiddleMark(m.dMiddle);
        if (m.bLower && m.bUpper)
            vShowWindowMarks(marks, m.dLower, m.dUpper);
        marks->showLowerMark(m.bLower);
        marks->showUpperMark(m.bUpper);
    }
    if (!result.bStopped && result.bHasTestMode) {
        vSetTestMode(result.bTestMode);
        if (Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(0))
            marks->setReadOnly(form()->actionRead->isChecked());
    }
}

void SensorWindow::vSetTestMode(bool on)
{
    const PropertyAccess tree(this);
    TreeHandlingGuard quiet(this);
    const int distance = tree.nValue(QStringLiteral("SimulationDistanceValue"), -1);
    for (const auto& decision : Adrel2OutputRules::oTestModeVisibility(on, m_bCascadeMaster, distance))
        vSetPropertyVisible(decision.first, decision.second);
    if (on && distance == 1 && m_nLastSignal != 0)
        tree.vSetDouble(QStringLiteral("SimulationMeasurementValue"), m_nLastSignal);
    if (!on)
        for (const QString& id : Adrel2OutputRules::oTestModeResets(m_bCascadeMaster))
            tree.vSetItem(id, 2);
}

void SensorWindow::vDisableDeviceValues()
{
    const PropertyAccess tree(this);
    for (const QString& id : Adrel2UnitRules::oReadOnlyEntries())
        tree.vEnable(id, false);
}

void SensorWindow::vAfterFactoryReset()
{
    vUpdateOutputDependencies();
    vDisableDeviceValues();
}

bool SensorWindow::bBeforeSendingEdits(const Changes& changes)
{
    // Buttons set the output they teach themselves; the simulated value belongs to neither.
    QtProperty* edited = poCurrentProperty();
    if (edited && bApplyDependencies() && !bBulkRunning()) {
        const QString id = edited->propertyId();
        if (!id.contains(QLatin1String("BUTTON")) && !id.contains(QLatin1String("SimulationMeasurementValue")))
            vShowEditedOutput(id);
    }
    return IoLinkChartWindow::bBeforeSendingEdits(changes);
}

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant&)
{
    const QString id = property->propertyId();
    IoLinkServiceFrames::SystemCommand command = IoLinkServiceFrames::SystemCommand::DeviceReset;
    if (IoLinkDeviceCommand::bButtonCommand(id, &command)) {
        if (isOnline() && !isLoading())
            bRunDeviceCommand(command, IoLinkDeviceCommand::oPacing(command), DeviceCommandProgress);
        return true;
    }
    if (id == QLatin1String(CoupledResetButton)) {
        if (isOnline() && !isLoading())
            vRestoreCoupledDefaults();
        return true;
    }
    return false;
}

void SensorWindow::vRestoreCoupledDefaults()
{
    if (!isOnline() || !bConfirmFactoryRestore())
        return;
    const IoLinkFrame::Address* address = poAddress(QLatin1String(CoupledResetButton));
    if (!address)
        return;
    vShowProgress(nCascadeSelected() > 0 ? CoupledRestoreProgress : MasterRestoreProgress);
    IoLinkExchange::Written written;
    {
        DeviceSession::PollPause paused(poSession());
        TreeHandlingGuard guard(this);
        IoLinkExchange exchange = oExchange();
        written = exchange.oWrite(IoLinkFrame::oWriteParameter(*address, 1));
        Utils::Platform::Pause::sleep(RestorePauseMs);
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(RestoreReadBackPauseMs);
        // Whatever the answer, the tree shows what the unit holds now.
        vReadSelectedSensorParameters(true);
        vUpdateOutputDependencies();
        vDisableDeviceValues();
    }
    if (!written.bDone)
        Utils::Prompt::warning(this, windowTitle(), IoLinkDeviceCommand::oProblemText(written));
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    if (id == QLatin1String(SensorParameterization) && fetched.bOk() && !fetched.oValue.isEmpty()) {
        // The entry is one bit of the device's value; the others go back as they were read.
        vSetPropertyValue(property,
                          m_oParameterization.nTake(IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false)));
        return true;
    }
    if (tree.eKind(property) != PropertyAccess::Kind::Enum || !Adrel2ItemCodes::bCoded(id) || !fetched.bOk()
        || fetched.oValue.isEmpty()) {
        const bool taken = IoLinkChartWindow::bTakeReading(property, address, fetched);
        // A sub unit's dynamic switching threshold read from the device is the one the chart and
        // the threshold rows show until the poll cycle reads a newer one.
        if (taken && id == QLatin1String(CoupledDynamicThresholds[0]))
            m_nDynamicThreshold1 = int(tree.dValue(id));
        else if (taken && id == QLatin1String(CoupledDynamicThresholds[1]))
            m_nDynamicThreshold2 = int(tree.dValue(id));
        return taken;
    }
    const qint64 code = IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false);
    const int item = Adrel2ItemCodes::nToItem(id, code, poEnumManager()->enumNames(property).size());
    if (item < 0)
        return false;  // a code no item has: the entry keeps its value
    vSetPropertyValue(property, item);
    if (id == QLatin1String("SimulationDistanceValue") && m_nLastSignal != 0)
        tree.vSetDouble(QStringLiteral("SimulationMeasurementValue"), m_nLastSignal);
    return true;
}

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                    const IoLinkValueCodec::Encoded& encoded)
{
    IoLinkChartWindow::vApplyConversion(property, value, encoded);
    const QString id = property->propertyId();
    if ((id == QLatin1String("MasterEmittingPowerNew") || id == QLatin1String("CoupledEmittingPowerNew"))
        && m_bNewEmittingPower)
        vSetPropertyVisible(id + QLatin1String("Custm"), value.toInt() == 3);
    // The master takes a new selection only between its sequence of polls.
    if (id == QLatin1String("CascadeSelected") && isOnline() && form()->actionWritePermanent->isChecked()
        && !form()->actionRead->isChecked())
        vSendPollSequence(true);
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (id == QLatin1String("CascadeSelected")) {
        // A refused selection was read back: the tree then holds the unit the device kept.
        if (PropertyAccess(this).nValue(property, -1) != number)
            return;
        vSendPollSequence(false);
        if (bApplyDependencies())
            vSwitchUnit(int(number));
        return;
    }
    if (!bApplyDependencies())
        return;
    switch (Adrel2UnitRules::eTeach(id)) {
    case Adrel2UnitRules::Teach::Static:
        m_oTeachButton = id;
        m_poTeachTimer->start(Utils::Platform::Pause::scaled(
            Adrel2UnitRules::eUnit(id) == Adrel2UnitRules::Unit::Master ? StaticMasterTeachReadBackMs
                                                                        : StaticCoupledTeachReadBackMs));
        break;
    case Adrel2UnitRules::Teach::DynamicStart:
        vStartDynamicTeach(id);
        break;
    case Adrel2UnitRules::Teach::DynamicStop:
        vEndDynamicTeach(id);
        break;
    case Adrel2UnitRules::Teach::None:
        break;
    }
}

void SensorWindow::vSendPollSequence(bool before)
{
    const std::string poll = IoLinkExchange::oPollFrame();
    const std::string result = IoLinkFrame::oBuild(0x25);
    const std::string fetch = IoLinkExchange::oFetchFrame();
    const std::vector<std::string> frames =
        before ? std::vector<std::string>{poll, poll, poll, poll, poll, result, poll}
               : std::vector<std::string>{poll, poll, result, poll, poll, result, poll, fetch};
    for (const std::string& frame : frames) {
        bSendFrame(frame, false);
        Utils::Platform::Pause::sleep(PollSequencePauseMs);
    }
}

void SensorWindow::vSwitchUnit(int selected)
{
    vShowProgress(UnitSwitchProgress);
    TreeHandlingGuard quiet(this);
    bReadParameter(QStringLiteral("SelectedTypeReadOnly"), false);
    vReadSelectedSensorParameters(true);
    vUpdateOutputDependencies();
    vDisableDeviceValues();
    if (m_bCascadeMaster)
        vShowSubUnit(selected);
}

bool SensorWindow::bReadUnitEntry(const QString& id)
{
    Utils::Platform::Pause::sleep(RereadPauseMs);
    return bReadParameter(id, false);
}

void SensorWindow::vReadSelectedSensorParameters(bool selectedOnly)
{
    m_poTeachTimer->stop();
    const int selected = nCascadeSelected();
    const Adrel2UnitRules::Unit unit = m_bCascadeMaster && selected > 0 ? Adrel2UnitRules::Unit::Coupled
                                                                        : Adrel2UnitRules::Unit::Master;
    const QStringList ids = addressMap().keys();
    if (!selectedOnly)
        for (const QString& id : ids)
            if (Adrel2UnitRules::eUnit(id) == Adrel2UnitRules::Unit::General && !id.contains(QLatin1String("BUTTON")))
                bReadUnitEntry(id);
    for (const QString& id : ids)
        if (Adrel2UnitRules::eUnit(id) == unit && !id.contains(QLatin1String("BUTTON")))
            bReadUnitEntry(id);
    if (unit == Adrel2UnitRules::Unit::Coupled)
        vReadCoupledIdentification();
    if (!selectedOnly)
        vUpdateCascadeSettings();
}

void SensorWindow::vReadCoupledIdentification()
{
    const ReadStringsScope texts(this);
    for (int k = 0; k < 4; ++k) {
        Utils::Platform::Pause::sleep(CoupledIdentityPausesMs[k]);
        bReadParameter(QLatin1String(CoupledIdentity[k]), false);
    }
}

void SensorWindow::vReadOutput2Settings()
{
    IoLinkOutput2Settings::oRead([this](const QString& id) { return bReadParameter(id, false); });
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    if (chart != 0 || index > 2)
        return;
    DragScope drag(this);
    const PropertyAccess tree(this);
    const int output = outputCombo() ? outputCombo()->currentIndex() + 1 : 1;
    const QString prefix = Adrel2UnitRules::oPrefix(nCascadeSelected());
    const QString n = QString::number(output);
    const QString switching = prefix + QLatin1String("SwitchingThresholdA") + n;
    const int dragged = qMin(qRound(value), MaximumSwitchingThreshold);
    // The switching mark is the threshold itself; the window's marks are distances from it.
    int placed = qMax(dragged, MinimumSwitchingThreshold);
    QString id = switching;
    int written = placed;
    if (index != 2) {
        placed = qMax(dragged, 0);
        id = prefix + QLatin1String(index == 1 ? "UpperThresholdA" : "LowerThresholdA") + n;
        written = qAbs(placed - tree.nValue(switching, 0));
    }
    vPlaceDraggedMark(0, output, int(index), placed);
    if (QtProperty* property = tree.poProperty(id))
        vWriteDraggedValue(property, written);
}

} // namespace Core
} // namespace CorvelSensorPlugin
