#include "SensorWindow.h"
#include "Adrel1WindowParts.h"
#include "plugins/IoLinkAdrel1family/Adrel1ValueCodec.h"

#include "plugins/IoLinkAdrel1family/protocol/Adrel1Firmware.h"
#include "plugins/IoLinkAdrel1family/protocol/Adrel1ProductPage.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiBase.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/platform/WebAddress.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QEvent>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int TeachPauseMs = 50;
constexpr int ReadBackPauseMs = 150;
constexpr int FirmwareIndex = 0x17;
constexpr qint64 DoubtfulValue = 32;

const char* const ReadOnlyStatusIds[] = {"SCC1TeachStatusReadOnly", "SCC2TeachStatusReadOnly",
                                         "SSC1MaximumRecordedSignalJumpReadOnly",
                                         "SSC2MaximumRecordedSignalJumpReadOnly"};

IoLinkChartWindow::Policy adrel1Policy()
{
    IoLinkChartWindow::Policy policy;
    policy.oTiming.nQueryIntervalMs = 85;
    policy.oProgress.nConnectLength = SensorWindow::ProgressSteps;
    policy.oProgress.nWriteAllLength = 460;
    policy.oBulk.nWritePauseMs = 80;
    policy.oProgress.nFactoryResetLength = SensorWindow::ProgressSteps;
    policy.oShell.nProgressSteps = SensorWindow::ProgressSteps;
    policy.oConnect.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), 100},
                              {QStringLiteral("SerialNumberReadOnly"), 100},
                              {QStringLiteral("SensorNumberReadOnly"), 100}};
    // Signal values are whole numbers.
    policy.oTree.nDoubleDecimals = 0;
    policy.oTree.bSkipIncompleteNodes = true;
    policy.oTree.bChoiceStrings = true;
    return policy;
}

IoLinkSchedule adrel1Schedule()
{
    IoLinkSchedule schedule;  // the kit's pauses, but for the fetch's
    schedule.nFetchPauseMs = 90;
    return schedule;
}

UltrasonicWindow::Traits adrel1Traits()
{
    UltrasonicWindow::Traits traits;
    // The first character as the catalogue id's, the fifth a "1".
    traits.oIdentityPositions = {0};
    traits.oIdentityCharacters = {qMakePair(4, QChar('1'))};
    // One output row: its bit 0 is set while the row is not ticked.
    traits.oOutputs = {{0, true}};
    traits.nFirstOutputRow = SensorWindow::FirstOutputRow;
    return traits;
}

// The output (1 or 2) a teach button of the dynamic teach belongs to; 0 for any other id.
int dynamicTeachOutput(const QString& id)
{
    if (id == QLatin1String("TEACHBUTTON12") || id == QLatin1String("TEACHBUTTON13"))
        return 1;
    if (id == QLatin1String("TEACHBUTTON22") || id == QLatin1String("TEACHBUTTON23"))
        return 2;
    return 0;
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : UltrasonicWindow(sensor, adrel1Schedule(), adrel1Policy(), adrel1Traits())
{
    vSetupIoLinkWindow();
    vSetupUltrasonicWindow();
    Adrel1ValueCodec::State state;
    state.fNewEmittingPower = [this]() { return m_bNewEmittingPower; };
    state.fSignalValue = [this]() { return m_nSignalValue; };
    state.poParameterization = &m_oParameterization;
    vSetValueCodec(std::make_unique<Adrel1ValueCodec>(catalogue(), oCodecContext(), std::move(state)));
    Ui_SensorWindow* ui = form();

    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    m_poDynamicTeachTimer = new QTimer(this);
    m_poDynamicTeachTimer->setSingleShot(true);
    connect(m_poDynamicTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingDynamicTeachStart);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poDynamicTeachTimer);

    m_poInfoAction = new QAction(QIcon(QStringLiteral(":/newPrefix/icons/Help_new-01.svg")), QString(), this);
    m_poInfoAction->setObjectName(QStringLiteral("actionInfoSensor"));
    ui->chartToolbar->addAction(m_poInfoAction);
    connect(m_poInfoAction, &QAction::triggered, this, &SensorWindow::vReadInfoSensor);
    ui->actionPrint_chart_view->setVisible(false);

    // The signal-jump values of the outputs are drawn as the light red curves.
    for (int row : {Ssc1Row, Ssc2Row}) {
        if (QTreeWidgetItem* item = poProcessDataItem(row)) {
            item->setIcon(1, QIcon(QStringLiteral(":/newPrefix/icons/RedLine.png")));
            item->setSizeHint(1, QSize(40, 40));
        }
    }
    if (QTreeWidgetItem* signal = poProcessDataItem(SignalRow))
        signal->setIcon(1, QIcon(QStringLiteral(":/newPrefix/icons/statistics.svg")));

    for (const char* id : {"EmittingPower", "EmittingPowerNewCustm", "SSC1CycleOffset", "SSC2CycleOffset", "AnalogMode"})
        vSetPropertyVisible(QLatin1String(id), false);
    vRetranslateInfo();
    // The window has the process-data dock only.
    if (observationDock()) {
        observationDock()->toggleViewAction()->setVisible(false);
        observationDock()->hide();
    }
    vUpdateParameterDependencies();
}

void SensorWindow::vSetPresentationMode(bool on)
{
    UltrasonicWindow::vSetPresentationMode(on);
    if (observationDock())
        observationDock()->hide();
}

SensorWindow::~SensorWindow()
{
    m_poTeachTimer->stop();
    m_poDynamicTeachTimer->stop();
}

ChartProfile SensorWindow::oChartProfile() const
{
    using Kind = ChartProfile::RowKind;
    const auto status = &ChartProfile::oStatusRule;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("signal"), "Diagram", false}};
    profile.layoutRows = {1};
    // Rows 0-2 the signal and the signal-jump values, 3-6 the status bits, 7 on the outputs.
    ChartProfile::RowRule value = ChartProfile::oRule("n", Kind::Value);
    value.unit = QString();
    ChartProfile::RowRule firstOutput = ChartProfile::oRule("1", Kind::Output, FirstOutputRow);
    firstOutput.checked = true;
    profile.rowRules = {value,
                        status(FirstStatusRow, ":/newPrefix/icons/led_state_F_2.svg"),
                        status(FirstStatusRow + 1, ":/newPrefix/icons/led_state_F_2.svg"),
                        status(FirstStatusRow + 2, ":/newPrefix/icons/led_state_1_1.svg"),
                        status(FirstStatusRow + 3, ":/newPrefix/icons/led_state_1_2.svg"),
                        firstOutput,
                        ChartProfile::oRule("1", Kind::Output)};
    // Curve 0 the signal, curves 1 and 2 the signal-jump values of outputs 1 and 2.
    profile.curves = ChartProfile::oSignalCurves(0);
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    Utils::Charts::GenericChartMultiBase* chart = curves()->chart();
    curves()->vUseSignalLook(0, 10004.0);
    connect(chart, &Utils::Charts::GenericChartMultiBase::vZoomRectangle, this,
            [this](int) { vUpdateParameterDependencies(); });
    poThresholdWidget(0)->vSetRestrictionFactor(5);
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    return {{tr("Signal"), 0}, {QStringLiteral("SSC1"), 1}, {QStringLiteral("SSC2"), 2}};
}

void SensorWindow::changeEvent(QEvent* event)
{
    UltrasonicWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    vRetranslateInfo();
    // The status rows say "Off" until the next process data; an output row keeps showing its tick.
    for (int row = FirstStatusRow; row <= FirstOutputRow + 1; ++row) {
        QTreeWidgetItem* item = poProcessDataItem(row);
        if (!item)
            continue;
        const bool on = IoLinkOutputByte::bIsOutputRow(item)
                        && item->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked;
        item->setText(IoLinkOutputByte::StateColumn, on ? tr("On") : tr("Off"));
    }
}

void SensorWindow::vRetranslateInfo()
{
    if (!m_poInfoAction)
        return;
    m_poInfoAction->setText(tr("infoSensor"));
    m_poInfoAction->setToolTip(tr("Info"));
}

void SensorWindow::vWindowActivated(bool active)
{
    if (active && form()->actionEnable_live_data->isChecked())
        curves()->chart()->jumpToPlottingArea();
}

// ---------------------------------------------------------------------------------------------
// Info, export, history

void SensorWindow::vReadInfoSensor()
{
    Utils::Platform::WebAddress::bOpenOrTell(this, Adrel1ProductPage::oUrl(m_oSensorNumber));
}

// ---------------------------------------------------------------------------------------------
// Status polling

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = m_oCycle.oFrame(m_bSsc1Active, m_bSsc2Active);
    request.bPostSendPause = m_oCycle.bFetch(m_bSsc1Active, m_bSsc2Active);
    request.dTimeoutMs = 2000.0;
    m_nLastCommand = quint8(request.oFrame.at(2));
    m_dRequestTime = double(QDateTime::currentMSecsSinceEpoch());
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, m_nLastCommand);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
    switch (m_oCycle.eClassify(answer)) {
    case Adrel1PollCycle::Answer::ProcessData:
        vShowProcessData(answer);
        break;
    case Adrel1PollCycle::Answer::Jump1:
        vShowJump(answer, 1);
        break;
    case Adrel1PollCycle::Answer::Jump2:
        vShowJump(answer, 2);
        break;
    case Adrel1PollCycle::Answer::Ignored:
        break;
    }
    m_oCycle.vAdvance();
}

void SensorWindow::vShowProcessData(const QByteArray& answer)
{
    Adrel1PollCycle::ProcessData values;
    if (!Adrel1PollCycle::bDecode(answer, &values) || !bStatusChecking() || !isOnline())
        return;
    const int shown[3] = {values.nSignal, values.nSsc1, values.nSsc2};
    for (int row = SignalRow; row <= Ssc2Row; ++row) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setText(2, QString::number(shown[row]));
    }
    m_nSignalValue = values.nSignal;
    curves()->vAppend(0, {double(values.nSignal), double(values.nSsc1), double(values.nSsc2)}, m_dRequestTime);
    // Bits 3 and 2 are the warnings of rows 3 and 4; bits 0 and 1 the outputs of rows 5 and 6.
    const int rows[4] = {FirstStatusRow + 2, FirstStatusRow + 3, FirstStatusRow + 1, FirstStatusRow};
    IoLinkStatusRows::vShow([this, rows](int bit) { return bit < 4 ? poProcessDataItem(rows[bit]) : nullptr; }, 0,
                            quint8(values.nStatus & 0x0F));
}

void SensorWindow::vShowJump(const QByteArray& answer, int output)
{
    qint32 jump = 0;
    if (!Adrel1PollCycle::bDecodeJump(answer, &jump) || !(output == 1 ? m_bSsc1Active : m_bSsc2Active))
        return;
    if (QtProperty* property = PropertyAccess(this).poProperty(numbered("SSC%1MaximumRecordedSignalJumpReadOnly", output)))
        vSetPropertyValue(property, double(jump));
}

// ---------------------------------------------------------------------------------------------
// Connection

void SensorWindow::vSensorIdentified()
{
    vApplySensorRanges();
    vCheckEmittingPowerSupport();
    // The marks move only where the catalogue entry allows it.
    poThresholdWidget(0)->setReadOnly(!bThresholdsReadOnly(sensor()));
}

void SensorWindow::vApplySensorRanges()
{
    const QString answer = oIdentityAnswer();
    if (answer.size() < 7)
        return;
    const auto models = sensor().tree().get_child_optional("sensors");
    if (!models)
        return;
    const std::string key = answer.right(3).toStdString();
    for (const auto& model : *models) {
        if (model.second.get<std::string>("ID3", std::string()) != key)
            continue;
        if (model.second.get<std::string>("isAnalog", std::string()) == "1") {
            vSetPropertyVisible(QStringLiteral("AnalogMode"), true);
            vSetPropertyVisible(QStringLiteral("PinFunctionA2"), false);
            vSetPropertyVisible(QStringLiteral("Output2Settings"), false);
            m_bAnalogOutput = true;
        }
        return;
    }
}

void SensorWindow::vCheckEmittingPowerSupport()
{
    DeviceSession::PollPause paused(poSession());
    IoLinkFrame::Address address;
    address.nIndex = FirmwareIndex;
    address.nSize = 6;
    const IoLinkAnswer::Fetched fetched = oExchange().oRead(address, false);
    if (fetched.bOk())
        vApplyFirmware(IoLinkAnswer::oText(fetched.oValue));
}

void SensorWindow::vApplyFirmware(const QString& revision)
{
    // A revision without a version leaves the entries as they are.
    const Adrel1Firmware::EmittingPower power = Adrel1Firmware::eEmittingPower(revision);
    if (power == Adrel1Firmware::EmittingPower::Unknown)
        return;
    m_bNewEmittingPower = power == Adrel1Firmware::EmittingPower::Newer;
    vShowEmittingPowerRows();
}

void SensorWindow::vShowEmittingPowerRows()
{
    vSetPropertyVisible(QStringLiteral("EmittingPowerNew"), m_bNewEmittingPower);
    vSetPropertyVisible(QStringLiteral("DisplayOrientation"), m_bNewEmittingPower);
    vSetPropertyVisible(QStringLiteral("EmittingPower"), !m_bNewEmittingPower);
    vSetPropertyVisible(QStringLiteral("EmittingPowerNewCustm"),
                        m_bNewEmittingPower && PropertyAccess(this).nValue(QStringLiteral("EmittingPowerNew"), 0) == 3);
}

void SensorWindow::vWentOffline()
{
    m_poTeachTimer->stop();
    m_poDynamicTeachTimer->stop();
    poThresholdWidget(0)->setReadOnly(true);
}

void SensorWindow::vAfterFactoryReset()
{
    vUpdateParameterDependencies();
}

void SensorWindow::vSettingsLoaded()
{
    curves()->chart()->jumpToPlottingArea();
    UltrasonicWindow::vSettingsLoaded();
}

// ---------------------------------------------------------------------------------------------
// Reads and writes

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    if (tree.eKind(property) == PropertyAccess::Kind::Double && fetched.bOk()
        && IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false) == 0xFFFF)
        return true;  // the sensor's "no value": the entry keeps its value
    if (tree.eKind(property) == PropertyAccess::Kind::Double && fetched.bOk()
        && IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false) == DoubtfulValue) {
        // The sensor may answer 32 while it is busy: the value is shown and read once more.
        const bool taken = UltrasonicWindow::bTakeReading(property, address, fetched);
        vQueueRetry(id);
        return taken;
    }
    if (tree.eKind(property) != PropertyAccess::Kind::Enum || !fetched.bOk() || fetched.oValue.isEmpty()) {
        const bool taken = UltrasonicWindow::bTakeReading(property, address, fetched);
        if (taken && id == QLatin1String("SensorNumberReadOnly"))
            m_oSensorNumber = tree.oValue(property).toString();
        return taken;
    }
    const qint64 raw = IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false);
    qint64 item = raw;
    if (id == QLatin1String("PinFunctionA2") && raw >= 4 && raw <= 6) {
        item = raw - 1;
    } else if (id == QLatin1String("SimulationDistanceValue")) {
        item = raw == 0xFFFF ? 0 : 1;
        if (item == 1 && m_nSignalValue != 0)
            tree.vSetDouble(QStringLiteral("SimulationMeasurementValue"), m_nSignalValue);
    } else if (id.contains(QLatin1String("Simulation")) && raw == 255) {
        item = 2;
    } else if (id == QLatin1String("SensorParameterization")) {
        item = m_oParameterization.nTake(raw);
    }
    vSetPropertyValue(property, int(item));
    parameters().vAccept(id, int(item));
    return true;
}

bool SensorWindow::bRefuseEdit(QtProperty* property, const QVariant&)
{
    const QString id = property->propertyId();
    IoLinkServiceFrames::SystemCommand command = IoLinkServiceFrames::SystemCommand::DeviceReset;
    if (!IoLinkDeviceCommand::bButtonCommand(id, &command))
        return false;
    if (isOnline())
        vRunDeviceCommand(id);
    return true;
}

void SensorWindow::vRunDeviceCommand(const QString& id)
{
    IoLinkServiceFrames::SystemCommand command = IoLinkServiceFrames::SystemCommand::DeviceReset;
    IoLinkDeviceCommand::bButtonCommand(id, &command);
    bRunDeviceCommand(command, IoLinkDeviceCommand::oPacing(command), 1080);
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (!UltrasonicWindow::bWrittenByWriteAll(id))
        return false;
    static const QStringList newerOnly{"SSC1JumpTimeOffset", "SSC2JumpTimeOffset", "EmittingPowerNewCustm",
                                       "DisplayOrientation"};
    static const QStringList olderOnly{"SSC1CycleOffset", "SSC2CycleOffset"};
    return !(m_bNewEmittingPower ? olderOnly : newerOnly).contains(id);
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64)
{
    const QString id = property->propertyId();
    if (!bApplyDependencies())
        return;  // a write-all or a loaded file: no follow-ups per value
    const int dynamic = dynamicTeachOutput(id);
    if (dynamic && (id.endsWith(QLatin1Char('2')))) {
        // Dynamic teach started: the output's entries stay locked for its duration.
        m_oTeachButton = id;
        const int seconds = PropertyAccess(this).nValue(numbered("SSC%1DynamicTeachDuration", dynamic), 0);
        PropertyAccess(this).vSetItem(numbered("SCC%1TeachStatusReadOnly", dynamic), 1);
        outputCombo()->setCurrentIndex(dynamic - 1);
        m_poTeachTimer->stop();
        m_poDynamicTeachTimer->setInterval(Utils::Platform::Pause::scaled(seconds * 1000));
        m_poDynamicTeachTimer->start();
        vSetDynamicTeachLocked(id, true);
    } else if (dynamic) {
        // Dynamic teach stopped by the user: unlocked, the result read back a little later.
        m_oTeachButton = id;
        m_poDynamicTeachTimer->stop();
        m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(DynamicStopTeachMs));
        m_poTeachTimer->start();
        vSetDynamicTeachLocked(id, false);
    } else if (id == QLatin1String("TEACHBUTTON1") || id == QLatin1String("TEACHBUTTON2")
               || id.startsWith(QLatin1String("ANALOGTEACHBUTTON"))) {
        m_oTeachButton = id;
        m_poTeachTimer->start();
    } else if (id == QLatin1String("PinFunctionA2") || id.contains(QLatin1String("ThresholdA"))) {
        m_oTeachButton = id;
        m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(ThresholdTeachMs));
        m_poTeachTimer->start();
    }
    if (id == QLatin1String("TestMode"))
        vShowTestItems(PropertyAccess(this).nValue(id, 0) != 0);
    if (id.contains(QLatin1String("analog")) && m_bAnalogOutput)
        vApplyAnalogScale();
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    UltrasonicWindow::vApplyKeptEditRules(changes);
    vUpdateParameterDependencies();
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    UltrasonicWindow::vApplyOfflineEditRules(property);
    vUpdateParameterDependencies();
}

void SensorWindow::vAfterReadAll()
{
    UltrasonicWindow::vAfterReadAll();
    vUpdateParameterDependencies();
    if (m_bAnalogOutput)
        vApplyAnalogScale();
}

void SensorWindow::vApplyRules()
{
    UltrasonicWindow::vApplyRules();
    vShowEmittingPowerRows();
    if (m_bFileAnalog) {
        vSetPropertyVisible(QStringLiteral("AnalogMode"), true);
        vSetPropertyVisible(QStringLiteral("PinFunctionA2"), false);
        vSetPropertyVisible(QStringLiteral("Output2Settings"), false);
        vApplyAnalogScale();
    }
    vUpdateParameterDependencies();
}

// ---------------------------------------------------------------------------------------------
// Teach

void SensorWindow::slotUpdatingTeachValues()
{
    const QString id = m_oTeachButton;
    if (!isOnline() || id.isEmpty() || !bLiveData())
        return;
    m_oCycle.vSetStep(Adrel1PollCycle::AfterTeach);
    {
        DeviceSession::PollPause paused(poSession());
        TreeHandlingGuard quiet(this);
        bSendFrame(IoLinkExchange::oFetchFrame(), false);
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(TeachPauseMs);
        for (int output : {1, 2}) {
            const QStringList ids{numbered("TEACHBUTTON%1", output), numbered("TEACHBUTTON%13", output),
                                  numbered("SwitchingThresholdA%1", output), numbered("LowerThresholdA%1", output),
                                  numbered("UpperThresholdA%1", output)};
            if (ids.contains(id)) {
                vUpdateTeachThresholds(numbered("SwitchingThresholdA%1", output));
                break;
            }
        }
        if (id == QLatin1String("PinFunctionA2"))
            vReadBack({"OnDelay2", "OffDelay2", "NONCA2", "NPNPNP2", "Impulse2"});
        if (id == QLatin1String("ANALOGTEACHBUTTON1"))
            vUpdateTeachThresholds(QStringLiteral("analog0V"));
        if (id == QLatin1String("ANALOGTEACHBUTTON2"))
            vUpdateTeachThresholds(QStringLiteral("analog10V"));
        m_poTeachTimer->stop();
        m_oTeachButton.clear();
        vUpdateParameterDependencies();
    }
}

void SensorWindow::vUpdateTeachThresholds(const QString& id)
{
    QStringList ids;
    if (id.contains(QLatin1String("analog"))) {
        ids << id;
    } else {
        const int output = id.contains(QLatin1String("A2")) ? 2 : 1;
        outputCombo()->setCurrentIndex(output - 1);
        ids << numbered("SwitchingThresholdA%1", output) << numbered("UpperThresholdA%1", output)
            << numbered("LowerThresholdA%1", output) << numbered("SCC%1TeachStatusReadOnly", output);
    }
    vReadBack(ids);
    if (m_bFileAnalog || m_bAnalogOutput)
        vApplyAnalogScale();
}

void SensorWindow::vReadBack(const QStringList& ids)
{
    QStringList failed;
    for (const QString& id : ids) {
        Utils::Platform::Pause::sleep(ReadBackPauseMs);
        if (!bReadParameter(id, false) && !bLastReadMissed())
            failed.prepend(id);
    }
    // An error answer gets one more read, the last first.
    for (const QString& id : failed)
        bReadParameter(id, false);
}

void SensorWindow::slotUpdatingDynamicTeachStart()
{
    const int output = dynamicTeachOutput(m_oTeachButton);
    if (!output)
        return;
    m_poDynamicTeachTimer->stop();
    PropertyAccess(this).vSetItem(numbered("SCC%1TeachStatusReadOnly", output), 2);
    vSetDynamicTeachLocked(m_oTeachButton, false);
    m_oTeachButton.clear();
}

void SensorWindow::vSetDynamicTeachLocked(const QString& button, bool locked)
{
    const int output = dynamicTeachOutput(button);
    const PropertyAccess tree(this);
    TreeHandlingGuard quiet(this);
    if (output) {
        for (const char* id : {"TeachInMode%1", "SSC%1DynamicTeachDuration", "SwitchingThresholdA%1", "HysteresisA%1",
                               "TEACHBUTTON%12"})
            tree.vEnable(numbered(id, output), !locked);
    }
    poThresholdWidget(0)->setReadOnly(locked);
}

void SensorWindow::vApplyAnalogScale()
{
    const PropertyAccess tree(this);
    curves()->chart()->setScale(0, tree.dValue(QStringLiteral("analog0V")), tree.dValue(QStringLiteral("analog10V")));
    vUpdateParameterDependencies();
}

} // namespace Core
} // namespace CorvelSensorPlugin
