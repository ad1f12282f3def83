// Delvo2's window: the reads and writes of its parameters, one by one and in bulk, with the
// read-backs and follow-ups of its edits.
#include "SensorWindow.h"

#include "Delvo2Encodings.h"
#include "Delvo2ObjectAnswer.h"
#include "Delvo2OutputByte.h"
#include "Delvo2OutputRules.h"
#include "Delvo2Teach.h"
#include "Delvo2UnitRanges.h"
#include "Delvo2Units.h"

#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate1.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/iolink/IoLinkTextFrame.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QIcon>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const double MinimumAnalogLimit = 50.0;
const int ReadBackStartPauseMs = 250;
const int ReadBackPollPauseMs = 50;
const int ReadBackPauseMs = 150;

bool bNeverRead(const QString& id)
{
    return id.contains(QLatin1String("BUTTON")) || id.contains(QLatin1String("BOOL"));
}

bool bNeverWrittenInBulk(const QString& id)
{
    return id.contains(QLatin1String("ReadOnly")) || id.contains(QLatin1String("InputMode"))
           || id.contains(QLatin1String("RESETBUTTON")) || id.contains(QLatin1String("TEACHBUTTON"));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reading and writing

bool SensorWindow::bHasParameter(const QString& id) const
{
    return !bNeverRead(id);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess access(this);
    const PropertyAccess::Kind kind = access.eKind(property);
    const IoLinkStatusWords::Word word = IoLinkStatusWords::eWordOf(id);
    const bool encoded = kind == PropertyAccess::Kind::Enum && Delvo2Encodings::bEncoded(id);
    const bool statusWord = kind == PropertyAccess::Kind::Bool && word != IoLinkStatusWords::Word::None;
    const bool unit = id == QLatin1String("MesurementUnit");
    if (!encoded && !statusWord && !unit) {
        const bool read = IoLinkChartWindow::bTakeReading(property, address, fetched);
        // A read of the object information restarts the status count at 20.
        if (read && id == QLatin1String("ObjectInfo"))
            m_oStatusCycle.vSetStep(Delvo2StatusCycle::EditStart);
        return read;
    }
    // A status word, the unit or an enumeration with its own encoding: the device value decoded.
    if (fetched.eStatus == IoLinkAnswer::Status::DeviceError)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(fetched.nErrorCode);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;
    const qint64 raw = IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false);
    if (statusWord) {
        // Unsigned: bit 31 does not touch the flags.
        parameters().vTakeStatusWord(word, quint32(raw));
        return true;
    }
    const int value = int(raw);
    // A unit the window does not know is no usable answer: the unit stays, the read fails.
    if (unit && (value < 0 || value > Delvo2Units::LastUnit)) {
        qInfo() << "Reading" << id << "gave the unknown unit" << value;
        return false;
    }
    if (id == QLatin1String("TeachLoked"))
        m_nTeachLockWord = value;
    const int index = Delvo2Encodings::nFromDevice(id, value, Delvo2Encodings::bAnalogModel(m_oModelCode));
    vSetPropertyValue(property, index);
    parameters().vAccept(id, index);
    vShowErrorWarningTip(id, index);
    return true;
}

bool SensorWindow::bCountedByReadAll(const QString& id) const
{
    return !bNeverRead(id) && PropertyAccess(this).bHas(id);
}

void SensorWindow::vAfterReadAll()
{
    // The model from the product name once it is known.
    if (m_oProductName.size() < Delvo2Model::MinimumNameLength)
        bIdentifySensor();
    vApplyModelSettings();
    vShowUnit(nMeasurementUnit());
    vUpdateOutputDependencies();
    if (m_bAnalogOutput) {
        // Analog limits below the smallest distance, or crossed, are read once more.
        PropertyAccess access(this);
        const double zeroVolt = access.dValue(QStringLiteral("analog0V"));
        const double tenVolt = access.dValue(QStringLiteral("analog10V"));
        if (tenVolt < MinimumAnalogLimit || tenVolt < zeroVolt)
            bReadParameter(QStringLiteral("analog10V"), false);
        if (zeroVolt < MinimumAnalogLimit)
            bReadParameter(QStringLiteral("analog0V"), false);
    }
    if (outputCombo())
        outputCombo()->setCurrentIndex(0);
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    // Device values (marked "readOnly" in the tree) and status-word bits are never sent.
    QtProperty* property = PropertyAccess(this).poProperty(id);
    return property && !bNeverWrittenInBulk(id) && !bNeverRead(id) && parameters().bWritable(id)
           && property->statusTip() != QLatin1String("readOnly")
           && (id != QLatin1String("Bluetooth") || m_bBluetooth);
}

void SensorWindow::vAfterWriteAll()
{
    bReadParameter(QStringLiteral("MesurementUnit"), false);
    signalWriteModeIcon(false);
}

void SensorWindow::vBeforePendingWrites(const Changes& changes)
{
    if (changes.isEmpty())
        return;
    for (const auto& change : changes) {
        // Switching the simulated distance on or off starts it at 500 mm.
        if (change.first->propertyId() == QLatin1String("SimulationDistanceValue")) {
            const bool ownChange = m_bOwnChange;
            m_bOwnChange = true;
            PropertyAccess(this).vSetDouble(QStringLiteral("SimulationMeasurementValue"),
                                            Delvo2Units::bInches(m_nShownUnit)
                                                ? Delvo2Units::dConvert(Delvo2Encodings::SimulationDistance, false)
                                                : double(Delvo2Encodings::SimulationDistance));
            m_bOwnChange = ownChange;
        }
    }
    const QString lastId = changes.last().first->propertyId();
    for (const char* part : {"PinFunctionA", "ThresholdA", "HysteresisA", "DetectionRange", "analog", "TeachInMode",
                             "TestMode", "SimulationDistanceValue"}) {
        if (lastId.contains(QLatin1String(part))) {
            vUpdateOutputDependencies();
            break;
        }
    }
    if (m_bAnalogOutput && lastId.contains(QLatin1String("analog")))
        vUpdateAnalogScale();
    vShowEditedOutput(lastId);
}

bool SensorWindow::bTakesPendingChanges(const Changes& changes)
{
    // A device button runs its command; the command reads everything again itself.
    PropertyAccess access(this);
    for (const auto& change : changes) {
        const QString id = change.first->propertyId();
        if (access.eKind(change.first) == PropertyAccess::Kind::Button
            && IoLinkDeviceCommand::bButtonCommand(id, nullptr)) {
            vSendSystemCommand(id);
            return true;
        }
    }
    return false;
}

bool SensorWindow::bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome)
{
    if (!isOnline()) {
        *outcome = IoLinkParameters::Outcome::NotWritable;
        return false;
    }
    if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Text)
        return true;
    *outcome = eWriteTag(property, value->toString());
    return false;
}

void SensorWindow::vAfterEdit(QtProperty* property, const QVariant& value, IoLinkParameters::Outcome written)
{
    const QString id = property->propertyId();
    if (written == IoLinkParameters::Outcome::Written && Delvo2Teach::bIsTeachButton(id)) {
        m_oTeachButton = id;
        m_poTeachTimer->start();
    }
    // A teach input on an output: the sensor may have moved that output's thresholds.
    if (written == IoLinkParameters::Outcome::Written && value.toInt() == Delvo2Teach::TeachInput
        && (id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA2"))) {
        vReadBackThresholds(Delvo2Teach::oReadBackIds(QStringLiteral("TEACHBUTTON") + id.right(1)));
        vUpdateOutputDependencies();
    }
}

void SensorWindow::vAfterPendingWrites(const Changes& changes)
{
    if (!changes.isEmpty())
        m_oStatusCycle.vRestartAfterWrite(changes.last().first->propertyId().toStdString(),
                                          changes.last().second.toInt());
}

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                    const IoLinkValueCodec::Encoded& encoded)
{
    // Only a value that goes to the sensor: online, to a writable address.
    const QString id = property->propertyId();
    const IoLinkFrame::Address* address = poAddress(id);
    if (!isOnline() || !address || address->bReadOnly)
        return;
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Enum && Delvo2Encodings::bEncoded(id)) {
        vShowErrorWarningTip(id, value.toInt());
        return;
    }
    // A distance in whole millimetres the codec took (a fraction is refused, its frame empty).
    if (kind != PropertyAccess::Kind::Double || !Delvo2UnitRanges::bIsDistance(id) || Delvo2Units::bInches(m_nShownUnit)
        || !encoded.bNumbered || encoded.oFrame.empty())
        return;
    // A value the sensor gets raised or held (the number of its frame) is shown so in millimetres;
    // the far end's "no limit" stays what the user entered.
    const qint64 millimetres = qRound64(value.toDouble());
    const qint64 held = encoded.nNumber;
    const bool noLimit = id == QLatin1String("DetectionRangeFar") && held > millimetres;
    if (!noLimit && held != millimetres)
        vSetPropertyValue(property, double(held));
}

void SensorWindow::vShowErrorWarningTip(const QString& id, int index)
{
    // "ErrorWarning1" to "ErrorWarning4" name their event on the process-data rows 7 to 10.
    if (!id.startsWith(QLatin1String("ErrorWarning")))
        return;
    const int row = FirstErrorWarningRow + id.right(1).toInt() - 1;
    QtProperty* property = PropertyAccess(this).poProperty(id);
    QTreeWidgetItem* item = poProcessDataItem(row);
    if (!property || !item || row < FirstErrorWarningRow)
        return;
    const QStringList items = poEnumManager()->enumNames(property);
    if (index >= 0 && index < items.size())
        item->setToolTip(0, items.at(index));
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!m_bOwnChange)
        IoLinkChartWindow::prepareForDelayChange(property, value);
}

void SensorWindow::vShowUnit(int unit)
{
    const bool inches = Delvo2Units::bInches(unit);
    const bool convert = inches != Delvo2Units::bInches(m_nShownUnit);
    m_nShownUnit = unit;
    const bool converting = m_bOwnChange;
    m_bOwnChange = true;
    PropertyAccess access(this);
    QtDoublePropertyManager* manager = poDoubleManager();
    // Only the distances' handler is taken off: toggling all of the tree's handlers here would
    // drop the edit of the unit whose change is being reported.
    const bool handled = disconnect(manager, &QtDoublePropertyManager::valueChanged, this,
                                    &SensorWindowBase::doubleValueChanged);
    for (const QString& id : Delvo2UnitRanges::distanceIds()) {
        QtProperty* property = access.poProperty(id);
        if (access.eKind(property) != PropertyAccess::Kind::Double)
            continue;
        double value = manager->value(property);
        if (convert)
            value = Delvo2Units::dConvert(value, !inches);
        const Delvo2UnitRanges::Limits limits = Delvo2UnitRanges::oLimits(id, m_oRanges, inches);
        manager->setDecimals(property, inches ? 3 : 0);
        manager->setRange(property, limits.dMinimum, limits.dMaximum);
        manager->setValue(property, value);
        property->setPropertyName(Delvo2Units::oCaption(property->propertyName(), inches));
    }
    if (handled)
        connect(manager, &QtDoublePropertyManager::valueChanged, this, &SensorWindowBase::doubleValueChanged);
    m_bOwnChange = converting;

    if (chart()) {
        const double objMax = m_oRanges.nObjMaxRange;
        chart()->setScale(DistancePlot, 0.0,
                            inches ? qRound(Delvo2Units::dConvert(objMax, false)) : m_oRanges.nMaxRange + 5.0);
        const double signalMax = inches ? qRound(Delvo2Units::dConvert(m_oRanges.nMaxRange, false)) : objMax;
        chart()->setPlotAxisScale(SignalPlot, 0.0, signalMax, Delvo2Model::dSignalAxisStep(signalMax));
        vSetChartTitles();
    }
    if (m_bAnalogOutput)
        vUpdateAnalogScale();
    vUpdateUnitViews();
}

void SensorWindow::vUpdateUnitViews()
{
    if (!chart())
        return;
    const int unit = nMeasurementUnit();
    const struct
    {
        int row;
        int dock;
        bool shown;
    } views[] = {{SpeedRow, SpeedPlot, unit == 2 || unit == 3}, {IntensityRow, IntensityPlot, unit == 3}};
    for (const auto& view : views) {
        if (QTreeWidgetItem* row = poProcessDataItem(view.row)) {
            row->setHidden(!view.shown);
            row->setText(2, view.shown ? QStringLiteral("0") : QString());
        }
        if (QDockWidget* dock = chart()->getDockChartItem(view.dock)) {
            dock->setVisible(view.shown);
            dock->toggleViewAction()->setVisible(view.shown);
        }
    }
    actionDock();
}

void SensorWindow::vUpdateObjectInfoView()
{
    const int info = nObjectInfo();
    if (info != 0 && info != 1)
        return;
    if (info == 0)
        m_oLiveView.vClearObjects();
    if (!m_oObjectDocks.bTake(info))
        return;
    if (observationDock())
        observationDock()->setVisible(info == 1);
    if (QDockWidget* signal = chart() ? chart()->getDockChartItem(SignalPlot) : nullptr)
        signal->setVisible(info == 1);
    actionDock();
}

void SensorWindow::vSetPresentationMode(bool on)
{
    IoLinkChartWindow::vSetPresentationMode(on);
    if (!on) {
        // Leaving presentation mode showed every dock: the object information lays them out again.
        m_oObjectDocks.vForget();
        vUpdateUnitViews();
        vUpdateObjectInfoView();
    }
}

void SensorWindow::vUpdateOutputDependencies()
{
    PropertyAccess access(this);
    QtProperty* first = access.poProperty(QStringLiteral("PinFunctionA1"));
    QtProperty* second = access.poProperty(QStringLiteral("PinFunctionA2"));
    if (!first || !second)
        return;
    const Delvo2Teach::Pins pins = Delvo2Teach::oExclusivePins(access.nValue(first), access.nValue(second));
    const bool ownChange = m_bOwnChange;
    m_bOwnChange = true;
    access.vSetValue(first, pins.nFirst);
    access.vSetValue(second, pins.nSecond);
    m_bOwnChange = ownChange;
    first->setEnabled(pins.bFirstEditable);
    second->setEnabled(pins.bSecondEditable);

    Delvo2OutputRules::State state;
    const auto output = [&access](int n) {
        Delvo2OutputRules::Output values;
        values.nPinFunction = access.nValue(QStringLiteral("PinFunctionA%1").arg(n), 0);
        values.nTeachInMode = access.nValue(QStringLiteral("TeachInMode%1").arg(n), 0);
        values.dSwitching = access.dValue(QStringLiteral("SwitchingThresholdA%1").arg(n));
        values.dLower = access.dValue(QStringLiteral("LowerThresholdA%1").arg(n));
        values.dUpper = access.dValue(QStringLiteral("UpperThresholdA%1").arg(n));
        values.dHysteresis = access.dValue(QStringLiteral("HysteresisA%1").arg(n));
        return values;
    };
    state.first = output(1);
    state.second = output(2);
    state.nPinFunction3 = access.nValue(QStringLiteral("PinFunctionA3"), 0);
    state.bAnalogOutput = m_bAnalogOutput;
    state.nSelected = outputCombo() ? qMax(0, outputCombo()->currentIndex()) : 0;
    state.nTestMode = access.nValue(QStringLiteral("TestMode"), 0);
    state.nSimulationDistance = access.nValue(QStringLiteral("SimulationDistanceValue"), 0);
    const QMap<QString, bool> shown = Delvo2OutputRules::oVisibility(state);
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it)
        vSetPropertyVisible(it.key(), it.value());

    if (m_poGenericThreshold) {
        Utils::ThresholdWindowWidgetGeneric* marks = m_poGenericThreshold;
        const Delvo2OutputRules::Marks drawn = Delvo2OutputRules::oMarks(state);
        marks->showLowerMark(false);
        marks->showUpperMark(false);
        marks->showMiddleMark(false);
        marks->showMiddleMark1(false);
        if (drawn.bMiddle) {
            marks->showMiddleMark(true);
            marks->setMiddleMark(drawn.dMiddle);
            marks->setNoiseMiddleMark(drawn.nMiddleNoise, true);
        }
        if (drawn.bWindow) {
            vShowWindowMarks(marks, drawn.dLower, drawn.dUpper);
            marks->setNoise(drawn.nNoise, -1, false);
            marks->setNoiseOrientation(true, false, false);
        }
    }
    vApplyMarksReadOnly();
    vApplyDetectionRange();
}

void SensorWindow::vApplyDetectionRange()
{
    PropertyAccess access(this);
    QtProperty* far = access.poProperty(QStringLiteral("DetectionRangeFar"));
    if (!far)
        return;
    const double limit = m_oRanges.nObjMaxRange == Delvo2Model::ShortObjMaxRange ? Delvo2Model::ShortObjMaxRange
                                                                                 : Delvo2Model::LongObjMaxRange;
    if (access.dValue(QStringLiteral("DetectionRangeFar")) > limit) {
        const bool ownChange = m_bOwnChange;
        m_bOwnChange = true;
        access.vSetValue(far, limit);
        m_bOwnChange = ownChange;
    }
    if (Utils::ThresholdWindowWidgetUniversal* signal = thresholdWidgets().value(SignalPlot)) {
        signal->setLeftMark(0, access.dValue(QStringLiteral("DetectionRangeNear")));
        signal->setRightMark(0, access.dValue(QStringLiteral("DetectionRangeFar")));
    }
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateOutputDependencies();
}

void SensorWindow::slotUpdatingTeachValues()
{
    const QString button = m_oTeachButton;
    m_oTeachButton.clear();
    if (button.isEmpty() || !isOnline() || bConnectPhase())
        return;
    const bool live = form()->actionEnable_live_data->isChecked();
    vSetLiveData(false);
    vReadBackThresholds(Delvo2Teach::oReadBackIds(button));
    vUpdateOutputDependencies();
    if (isOnline())
        vSetLiveData(live);
}

void SensorWindow::vReadBackThresholds(const QStringList& ids)
{
    DeviceSession::PollPause paused(poSession());
    PropertyAccess access(this);
    // The switching window of an output: the master is fetched and polled first, and the sensor
    // gets its pause between the reads.
    const bool thresholds = !ids.isEmpty() && ids.first().startsWith(QLatin1String("SwitchingThresholdA"));
    if (thresholds) {
        vShowProgress(ProgressReadBack);
        Utils::Platform::Pause::sleep(ReadBackStartPauseMs);
        transport().bSendFrame(IoLinkExchange::oFetchFrame(), false);
        transport().bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(ReadBackPollPauseMs);
    }
    for (const QString& id : ids) {
        if (!access.bHas(id) || !isOnline())
            continue;
        if (thresholds)
            Utils::Platform::Pause::sleep(ReadBackPauseMs);
        bReadParameter(id, false);
    }
    // The taught window takes the limits of the unit shown.
    if (!thresholds || m_nShownUnit < 0 || m_nShownUnit > Delvo2Units::LastUnit)
        return;
    const bool inches = Delvo2Units::bInches(m_nShownUnit);
    const bool ownChange = m_bOwnChange;
    m_bOwnChange = true;
    for (const QString& id : ids) {
        if (access.eKind(access.poProperty(id)) != PropertyAccess::Kind::Double)
            continue;
        const Delvo2UnitRanges::Limits limits = Delvo2UnitRanges::oTeachLimits(id, m_oRanges, inches);
        poDoubleManager()->setRange(access.poProperty(id), limits.dMinimum, limits.dMaximum);
    }
    m_bOwnChange = ownChange;
}

void SensorWindow::vUpdateAnalogScale()
{
    PropertyAccess access(this);
    if (chart() && access.bHas(QStringLiteral("analog0V")) && access.bHas(QStringLiteral("analog10V")))
        chart()->setScale(DistancePlot, access.dValue(QStringLiteral("analog0V")),
                            access.dValue(QStringLiteral("analog10V")));
}

void SensorWindow::vStateChanged(int state)
{
    QtProperty* property = selectedProperty();
    if (!property || PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Bool)
        return;
    // Through the manager with the value handling on: the edit is queued, then sent at once.
    poBoolManager()->setValue(property, state != 0, QString(), QString());
    sendDelayValue();
}

void SensorWindow::vAfterReadAction()
{
    vApplyMarksReadOnly();
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        if (property->statusTip() != QLatin1String("readOnly"))
            property->setEnabled(true);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
