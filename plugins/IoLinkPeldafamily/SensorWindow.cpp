#include "SensorWindow.h"

#include "plugins/IoLinkPeldafamily/PeldaValueCodec.h"

#include "plugins/IoLinkPeldafamily/protocol/PeldaModels.h"
#include "plugins/IoLinkPeldafamily/protocol/PeldaOutputRules.h"
#include "plugins/IoLinkPeldafamily/protocol/PeldaProcessData.h"

#include "morlix/Globals.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkSerialConnect.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkParameterDownload.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <cmath>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const int SimulationThresholdMaximum = 1022;
const int NpnItem = 2;
const int DistancePlot = 0;
// The group item of the "Master to Device" rows (ChartSensorWindow).
const int OutputGroupItem = 2;
// The pin function whose write moves the output's threshold (a teach input).
const int TeachInputCode = 4;

// The rows 10 and 11 of the output byte: the laser's bit is set while it is not ticked.
const IoLinkOutputByte& outputRows()
{
    static const IoLinkOutputByte outputs({{0, true}, {1, false}});
    return outputs;
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oWindowPolicy())
{
    // The group is known before the tree is built: it chooses item lists and limits there.
    m_bSimulationGroup = PeldaModels::bSimulationGroup(QString::fromStdString(sensor.name()));
    auto codec = std::make_unique<PeldaValueCodec>(catalogue());
    m_poCodec = codec.get();
    vSetValueCodec(std::move(codec));
    vSetupIoLinkWindow(Ui_SensorWindow::Layout::Shared);
    if (chart())
        chart()->setTimelineScale(0.0, m_bSimulationGroup ? 1022.0 : 513.0);
    vShowInitialRows();
    vApplyModelOptions();
    vUpdateOutputDependencies();
    connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::vProcessDataClicked);
    if (m_poSwitchingMark)
        connect(m_poSwitchingMark, &Utils::ThresholdWindowWidget::emitValueChanged, this,
                &SensorWindow::vSwitchingMarkMoved);
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    // A read: 20 ms before each of its two polls, 110 ms before its fetch.
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = 20;
    schedule.nFetchPauseMs = 110;
    // The sensor tells its product ID at 0x13; the window compares it with the catalogue's id.
    schedule.nIdentityIndex = 0x13;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oWindowPolicy()
{
    Policy policy;
    policy.oTiming.nQueryIntervalMs = QueryIntervalMs;
    policy.oConnect = IoLinkSerialConnect::oConnect(90, 200);
    // "Sensor -> PC" reads the identification rows with every other parameter; only "PC -> Sensor"
    // reads them on their own.
    policy.oConnect.bIdentificationAfterRead = false;
    policy.oBulk.nRetryPauseMs = 15;
    policy.oProgress.nConnectLength = ProgressDefault;
    policy.oProgress.nReadActionLength = ProgressDefault;
    policy.oProgress.nWriteAllLength = ProgressWriteAll;
    policy.oProgress.nSettingsFileLength = ProgressSettingsFile;
    policy.oProgress.nFactoryResetLength = ProgressFactoryReset;
    policy.oProgress.bCompact = true;
    policy.bSavesWindowState = true;
    // Its chart is printed from the chart tool bar (the shared form leaves that button hidden).
    policy.oShell.bPrintChartView = true;
    policy.oTeach.nReadBackMs = TeachReadBackMs;
    policy.oTeach.oRules = {{QStringLiteral("TEACHBUTTON1"), false, {QStringLiteral("SwitchingThresholdA1")}},
                            {QStringLiteral("TEACHBUTTON2"), false, {QStringLiteral("SwitchingThresholdA2")}},
                            {QStringLiteral("Test"), true, {QStringLiteral("TestE2ReadOnly")}}};
    return policy;
}

// ---------------------------------------------------------------------------------------------
// Chart, docks and tree

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile::RowRule distance = ChartProfile::oRule("n", ChartProfile::RowKind::Value);
    distance.unit = QStringLiteral("mm ");
    ChartProfile::RowRule laser = ChartProfile::oRule("1", ChartProfile::RowKind::Output, PeldaProcessData::FirstMasterRow);
    laser.checked = true;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Diagramm", false}};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.rowRules = {distance, ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg"), laser,
                        ChartProfile::oRule("1", ChartProfile::RowKind::Output)};
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    chart()->setScale(DistancePlot, 0.0, m_bSimulationGroup ? 1022.0 : 512.0);
    chart()->setAllowNegativeValues(DistancePlot, false);
    chart()->setPlotColor(DistancePlot, QColor(0, 0, 188, 255), false, QColor(0, 0, 188, 20), 1);
    // The switching point alone: the middle mark, no window.
    m_poSwitchingMark = poSwitchingPointMarks(DistancePlot);
    if (m_poSwitchingMark)
        m_poSwitchingMark->setMiddleMark(120.0);
}

bool SensorWindow::bUsesSecondItems(const QString& id) const
{
    const QString model = QString::fromStdString(sensor().name());
    if (id.contains(QLatin1String("PinFunctionA")))
        return PeldaModels::bFamilyModel(model);
    if (id.contains(QLatin1String("PNPNPN")))
        return PeldaModels::bSimulationGroup(model);
    return false;
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    IoLinkChartWindow::vTreeNodeBuilt(property, node, type);
    const QString id = property->propertyId();
    if (type == QLatin1String("enumerator") && bUsesSecondItems(id))
        vUseItemList(property, node, "items1");
    if (type == QLatin1String("int") && id == QLatin1String("SwitchingThresholdA1")
        && PeldaModels::bSimulationGroup(QString::fromStdString(sensor().name())))
        poIntManager()->setMaximum(property, SimulationThresholdMaximum);
}

void SensorWindow::vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type)
{
    if (type == QLatin1String("enumerator") && bUsesSecondItems(property->propertyId()))
        vUseItemList(property, node, "items1");
}

void SensorWindow::vShowInitialRows()
{
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    IoLinkStatusRows::bShow(rowAt, PeldaProcessData::oStatusTable(), 0);
    IoLinkStatusRows::bShow(rowAt, {PeldaProcessData::oOutput2(false)}, 0);
    IoLinkStatusRows::vShowRow(poProcessDataItem(PeldaProcessData::StorageRow), "OK", ":/newPrefix/icons/save_ok.svg");
    IoLinkStatusRows::vShowSummary(poProcessDataItem(PeldaProcessData::FaultRow), false);
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    vShowInitialRows();
    // The simulation models show output 1 only.
    if (m_bSimulationGroup && outputCombo())
        outputCombo()->setCurrentIndex(0);
}

void SensorWindow::vApplyModelOptions()
{
    m_bNpn = false;
    const Tree& entry = sensor().tree();
    // Rows are looked up with a bounds check: a catalogue with fewer categories lacks them.
    if (QTreeWidgetItem* laser = poProcessDataItem(PeldaProcessData::LaserRow))
        laser->setHidden(entry.get<std::string>("laserTreeGui", std::string()) == "false");
    m_bCustomFields = entry.get<std::string>("customFields", std::string()) == "true";
    m_poCodec->vSetCustomFields(m_bCustomFields);
    m_bNpn = entry.get<std::string>("isNPN", std::string()) == "true";
    PropertyAccess access(this);
    if (m_bNpn) {
        for (const char* id : {"PNPNPN1", "PNPNPN2"}) {
            if (QtProperty* property = access.poProperty(QLatin1String(id)))
                vSetPropertyValueQuietly(property, NpnItem);
        }
    }
    const QStringList simulationOnly{"AppTag", "DEVICERESET", "DeviceSimulation", "PotidReadOnlyA1"};
    const QStringList othersOnly{"DeviceTest", "DistanceUpdate", "LaserPowerreadOnly"};
    for (const QString& id : simulationOnly)
        vSetPropertyVisible(id, m_bSimulationGroup);
    for (const QString& id : othersOnly)
        vSetPropertyVisible(id, !m_bSimulationGroup);
    if (QTreeWidgetItem* row = poProcessDataItem(PeldaProcessData::StorageRow))
        row->setHidden(m_bSimulationGroup);
    if (QTreeWidgetItem* row = poProcessDataItem(PeldaProcessData::Output2Row))
        row->setHidden(m_bSimulationGroup);
    if (poGroupItem(OutputGroupItem))
        poGroupItem(OutputGroupItem)->setHidden(!m_bSimulationGroup);
    if (outputCombo()) {
        if (m_bSimulationGroup)
            outputCombo()->setCurrentIndex(0);
        outputCombo()->setEnabled(!m_bSimulationGroup);
    }
}

// ---------------------------------------------------------------------------------------------
// Identification and the query

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString productId = IoLinkAnswer::oText(fetched.oValue);
    return productId.size() >= 3 && productId == QString::fromStdString(sensor().id());
}

void SensorWindow::vSensorIdentified()
{
    m_oCountdown.vSetSelector(CycleRestart);
    m_bPotentiometerFetched = false;
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    static const IoLinkCountdown::Step read{PotentiometerRead, 0, IoLinkCountdown::Frame::Read, PotentiometerIndex, 0, 0};
    static const IoLinkCountdown::Step fetch{PotentiometerFetch, 0, IoLinkCountdown::Frame::Fetch, 0, 0, 0};
    const int selector = m_oCountdown.nSelector();
    m_bPotentiometerFetched = m_bSimulationGroup && selector == PotentiometerFetch;
    const IoLinkCountdown::Step* step = nullptr;
    if (m_bSimulationGroup && selector == PotentiometerRead)
        step = &read;
    else if (m_bPotentiometerFetched)
        step = &fetch;
    return m_oCountdown.oNext(step, CycleRestart);
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    // Process data may answer any request of the cycle.
    return answer.size() == PeldaProcessData::AnswerBytes || m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    if (answer.size() == PeldaProcessData::AnswerBytes) {
        vShowProcessData(answer);
        return;
    }
    if (m_bPotentiometerFetched) {
        const int value = PeldaProcessData::nPotentiometer(answer);
        if (value >= 0)
            vShowPotentiometer(value);
    }
}

void SensorWindow::vShowProcessData(const QByteArray& answer)
{
    const PeldaProcessData::Reading reading = PeldaProcessData::oDecode(answer);
    if (reading.bNoDevice) {
        vSensorLost(tr("The sensor did not respond, please make sure it is properly connected to the selected port "
                       "and try again"));
        return;
    }
    m_nLastDistance = reading.nDistance;
    m_poCodec->vSetLastDistance(m_nLastDistance);
    if (!isOnline())
        return;
    if (reading.nDistance < PeldaProcessData::NoMeasurement) {
        if (bLiveData())
            chart()->vAppendData(DistancePlot, reading.nDistance, true, -65000.0, false, -1.0, 0.0);
        if (QTreeWidgetItem* row = poProcessDataItem(PeldaProcessData::DistanceRow))
            row->setText(2, oIndentText(QString::number(reading.nDistance)));
    }
    const auto rowAt = [this](int row) { return poProcessDataItem(row); };
    const bool fault = IoLinkStatusRows::bShow(rowAt, PeldaProcessData::oStatusTable(), reading.nStatus);
    IoLinkStatusRows::bShow(rowAt, {PeldaProcessData::oOutput2(m_bCustomFields)}, reading.nStatus);
    IoLinkStatusRows::vShowSummary(poProcessDataItem(PeldaProcessData::FaultRow), fault);
    // An output whose pin is no switching output shows no state.
    if (!m_bOutput1Live)
        IoLinkStatusRows::vShowRow(poProcessDataItem(PeldaProcessData::Output1Row), " ", ":/newPrefix/icons/led_state_1_1.svg");
    if (!m_bOutput2Live || m_bCustomFields)
        IoLinkStatusRows::vShowRow(poProcessDataItem(PeldaProcessData::Output2Row), " ", ":/newPrefix/icons/led_state_1_2.svg");
}

void SensorWindow::vShowPotentiometer(int value)
{
    PropertyAccess access(this);
    if (QtProperty* potentiometer = access.poProperty(QStringLiteral("PotidReadOnlyA1")))
        vTakeSensorValue(potentiometer->propertyId(), value);
    if (access.nValue(access.poProperty(QStringLiteral("SOURCESWITCHING"))) == 0 && m_poSwitchingMark) {
        m_poSwitchingMark->setMiddleMark(value);
        m_poSwitchingMark->setReadOnly(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Settings files

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral("IoLinkPeldafamily");
    profile.oCharts = {{QStringLiteral("chartdata"), DistancePlot}};
    profile.fSaved = SettingsFileFilter::fWithoutSensorTexts(this);
    return profile;
}

// ---------------------------------------------------------------------------------------------
// The output rules

void SensorWindow::vUpdateOutputDependencies(const QString&)
{
    PropertyAccess tree(this);
    const auto value = [&tree](const char* id) { return tree.nValue(QLatin1String(id), 0); };
    PeldaOutputRules::Inputs in;
    in.nPin1 = value("PinFunctionA1");
    in.nPin2 = value("PinFunctionA2");
    in.nSource = tree.nValue(QStringLiteral("SOURCESWITCHING"), 1);
    in.nSimulationMode = value("SimulationMode");
    in.nSimulationDistance = value("SimulationDistanceValue");
    in.bHasSimulationDistance = tree.poProperty(QStringLiteral("SimulationDistanceValue")) != nullptr;
    in.nTestMode = value("TestMode");
    in.nThreshold1 = value("SwitchingThresholdA1");
    in.nThreshold2 = value("SwitchingThresholdA2");
    in.nPotentiometer = value("PotidReadOnlyA1");
    in.nOutput = outputCombo() ? outputCombo()->currentIndex() : 0;
    in.bCustomFields = m_bCustomFields;
    in.bSimulationGroup = m_bSimulationGroup;
    in.bReadMode = form()->actionRead->isChecked();
    in.nLastDistance = m_nLastDistance;
    const PeldaOutputRules::Outcome out = PeldaOutputRules::oApply(in);

    TreeHandlingGuard guard(this);
    if (out.nPin1 != in.nPin1)
        vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("PinFunctionA1")), out.nPin1);
    if (out.nPin2 != in.nPin2)
        vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("PinFunctionA2")), out.nPin2);
    if (out.nMeasurement >= 0)
        vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("SimulationMeasurementValue")), out.nMeasurement);
    for (auto it = out.oVisible.constBegin(); it != out.oVisible.constEnd(); ++it) {
        if (tree.poProperty(it.key()))
            vSetPropertyVisible(it.key(), it.value());
    }
    for (auto it = out.oEnabled.constBegin(); it != out.oEnabled.constEnd(); ++it) {
        if (QtProperty* property = tree.poProperty(it.key()))
            property->setEnabled(it.value());
    }
    m_bOutput1Live = out.bOutput1Live;
    m_bOutput2Live = out.bOutput2Live;
    if (out.bBlankOutput2Row)
        IoLinkStatusRows::vShowRow(poProcessDataItem(PeldaProcessData::Output2Row), " ", ":/newPrefix/icons/led_state_1_2.svg");
    if (m_poSwitchingMark) {
        m_poSwitchingMark->showMiddleMark(out.oMark.bShown);
        if (out.oMark.bShown)
            m_poSwitchingMark->setMiddleMark(out.oMark.dValue);
        // Where no rule decides, the mark is dragged while the window is connected.
        const PeldaOutputRules::Mark::ReadOnly readOnly = out.oMark.eReadOnly;
        vSetThresholdsReadOnly(readOnly == PeldaOutputRules::Mark::ReadOnly::Keep
                                   ? !isOnline()
                                   : readOnly == PeldaOutputRules::Mark::ReadOnly::Yes);
    }
}

void SensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (m_poSwitchingMark)
        m_poSwitchingMark->setReadOnly(readOnly);
}

void SensorWindow::vEnableAfterTransfer()
{
    vEnableEditableProperties();
    vUpdateOutputDependencies();
    if (QtProperty* laserPower = PropertyAccess(this).poProperty(QStringLiteral("LaserPowerreadOnly")))
        laserPower->setEnabled(false);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    IoLinkChartWindow::slotCurrentOutputChanged(index);
    vUpdateOutputDependencies();
}

void SensorWindow::vApplyWriteRules(QtProperty*)
{
    if (bApplyDependencies())
        vUpdateOutputDependencies();
}

// ---------------------------------------------------------------------------------------------
// Writes and reads

bool SensorWindow::bReadByReadAll(const QString& id) const
{
    // The test entries belong to the other models, the simulation and the tags to the simulation models.
    if (id.contains(QLatin1String("Test")))
        return !m_bSimulationGroup;
    if (id.contains(QLatin1String("Simulation")) || id.contains(QLatin1String("Tag")))
        return m_bSimulationGroup;
    return true;
}

int SensorWindow::nReadAllPauseMs(const QString& id) const
{
    // The sensor needs longer before a tag, less before the test and simulation entries.
    if (id.contains(QLatin1String("Tag")))
        return 25;
    if (id.contains(QLatin1String("Test")) || id.contains(QLatin1String("Simulation")))
        return 5;
    return 15;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    for (const char* part : {"ReadOnly", "InputMode", "BUTTON"}) {
        if (id.contains(QLatin1String(part)))
            return false;
    }
    // Only what read-all reads goes back: the other models' tags are never read, so the sensor's
    // own tags stay as they are.
    if (!bReadByReadAll(id))
        return false;
    return IoLinkChartWindow::bWrittenByWriteAll(id);
}

void SensorWindow::vBeforeDeviceWrite(QtProperty* property)
{
    // The simulated contamination is taken inside a block parameterization only.
    if (property->propertyId() == QLatin1String("SimulationContamination")) {
        IoLinkExchange exchange = oExchange();
        IoLinkParameterDownload::oOpen(exchange, transport(), IoLinkParameterDownload::Bracket());
    }
}

void SensorWindow::vAfterDeviceWrite(QtProperty* property)
{
    if (property->propertyId() == QLatin1String("SimulationContamination")) {
        IoLinkExchange exchange = oExchange();
        IoLinkParameterDownload::oEnd(exchange, transport(), IoLinkParameterDownload::Bracket());
    }
}

bool SensorWindow::bTakesPendingChanges(const Changes& changes)
{
    using System = IoLinkServiceFrames::SystemCommand;
    for (const auto& change : changes) {
        System command = System::DeviceReset;
        if (PropertyAccess(this).eKind(change.first) != PropertyAccess::Kind::Button
            || !IoLinkDeviceCommand::bButtonCommand(change.first->propertyId(), &command))
            continue;
        IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
        if (command != System::BackToBox) {
            // The resets: the sensor is ready half a second after the polls.
            pacing.nClosingPauseMs = 500;
        }
        bRunDeviceCommand(command, pacing, ProgressDeviceCommand);
        return true;
    }
    return false;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    if (!bApplyDependencies())
        return;
    const QString id = property->propertyId();
    // A teach input moves the output's threshold; the simulation mode its measurement.
    if (bIsPinFunction(id) && number == TeachInputCode) {
        vIdentifyForReadBack();
        vReadBack(QStringLiteral("SwitchingThresholdA") + id.right(1));
    }
    else if (id == QLatin1String("SimulationMode"))
        vReadBack(QStringLiteral("SimulationMeasurementValue"));
}

void SensorWindow::vAfterFactoryReset()
{
    if (!isOnline())
        return;
    Utils::Platform::Pause::sleep(FactoryResetReadPauseMs);
    bReadParameter(QStringLiteral("DistanceUpdate"), false);
}

void SensorWindow::vBeforeTaughtValues(const QString& startedBy)
{
    // The test memory is read back alone.
    if (!startedBy.contains(QLatin1String("Test")))
        vIdentifyForReadBack();
}

void SensorWindow::vIdentifyForReadBack()
{
    vShowProgress(ProgressTeachReadBack);
    Utils::Platform::Pause::sleep(ReadBackPauseMs);
    bIdentifySensor();
}

void SensorWindow::vAfterPendingWrites(const Changes& changes)
{
    // The output combo shows the output of the entry written last (the simulation models: output 1).
    if (!changes.isEmpty() && !m_bSimulationGroup)
        vShowEditedOutput(changes.last().first->propertyId());
}

void SensorWindow::vReadBack(const QString& id)
{
    Utils::Platform::Pause::sleep(ReadBackPauseMs);
    bReadParameter(id, false);
    Utils::Platform::Pause::sleep(ReadBackPauseMs);
}

// ---------------------------------------------------------------------------------------------
// The outputs to the sensor and the chart's switching point

void SensorWindow::vProcessDataClicked(QTreeWidgetItem* item, int column)
{
    if (!IoLinkOutputByte::bIsOutputRow(item))
        return;
    if (item->data(IoLinkOutputByte::CheckColumn, IoLinkOutputByte::RowRole).toInt() != PeldaProcessData::AllRow) {
        vTakeOutputClick(outputRows(), item, column, PeldaProcessData::FirstMasterRow);
        // The rows without a bit say what their check box shows.
        for (int row = PeldaProcessData::FirstMasterRow + outputRows().nOutputs(); row < PeldaProcessData::AllRow; ++row) {
            if (QTreeWidgetItem* other = poProcessDataItem(row))
                other->setText(IoLinkOutputByte::StateColumn,
                               other->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked ? tr("On") : tr("Off"));
        }
        return;
    }
    if (column != IoLinkOutputByte::CheckColumn)
        return;
    // All outputs on: every row ticked; off: the laser stays on, the others go off.
    const bool all = item->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked;
    TreeHandlingGuard quiet(this);
    for (int row = PeldaProcessData::FirstMasterRow; row <= PeldaProcessData::AllRow; ++row) {
        QTreeWidgetItem* output = poProcessDataItem(row);
        if (!output)
            continue;
        const bool on = all || row == PeldaProcessData::FirstMasterRow;
        output->setCheckState(IoLinkOutputByte::CheckColumn, on ? Qt::Checked : Qt::Unchecked);
        output->setText(IoLinkOutputByte::StateColumn, on ? tr("On") : tr("Off"));
    }
    if (isOnline())
        vSendCheckStateFrames(all ? int(AllOutputsByte) : 0);
}

void SensorWindow::vSwitchingMarkMoved(unsigned int marker, double value)
{
    if (marker != Utils::ThresholdWindowWidget::MiddleMark)
        return;
    const int output = (outputCombo() ? outputCombo()->currentIndex() : 0) + 1;
    QtProperty* threshold = PropertyAccess(this).poProperty(QStringLiteral("SwitchingThresholdA") + QString::number(output));
    if (!threshold)
        return;
    DragScope drag(this);
    vWriteDraggedValue(threshold, std::floor(value + 0.5));
}

} // namespace Core
} // namespace CorvelSensorPlugin
