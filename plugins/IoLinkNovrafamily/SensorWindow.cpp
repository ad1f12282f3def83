#include "plugins/IoLinkNovrafamily/SensorWindow.h"
#include "NovraWindowParts.h"

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "plugins/IoLinkNovrafamily/NovraColourMarks.h"
#include "plugins/IoLinkNovrafamily/NovraDeviceCommands.h"
#include "plugins/IoLinkNovrafamily/NovraValueCodec.h"
#include "plugins/IoLinkNovrafamily/NovraVisibility.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/colour/ColourWindowDefaults.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int RevisionExtraPolls = 5;
constexpr int BankNameExtraPolls = 10;
constexpr int ShortIdentificationPauseMs = 5;
constexpr int LongIdentificationPauseMs = 50;
constexpr int ShortIdentificationReads = 7;
constexpr int TextUnavailable = 0x8020;
constexpr int IndexUnavailable = 0x8011;

// The identification and configuration read after a connect, in this order.
const char* const kIdentification[] = {
    "FirmwareRevisionReadOnly",          "SensorNumberReadOnly",
    "SerialNumberReadOnly",              "HardwareRevisionReadOnly",
    "ConfigurationModePintReadOnly",     "ConfigurationModeContrastReadOnly",
    "ConfigurationModeColorReadOnly",    "WindowThresholdsREDLowReadOnly",
    "WindowThresholdsREDHighReadOnly",   "WindowThresholdsGREENLowReadOnly",
    "WindowThresholdsGREENHighReadOnly", "WindowThresholdsBLUENLowReadOnly",
    "WindowThresholdsBLUEHighReadOnly",  "WindowThresholdsContrastLowReadOnly",
    "WindowThresholdsContrastHighReadOnly"};

// The texts that tell which sensor is connected.
const char* const kIdentificationTexts[] = {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                                            "HardwareRevisionReadOnly", "VendorNameReadOnly", "ProductNameReadOnly"};

const char* const kBanks[] = {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "No selection"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 0"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 1"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 2"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 3"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 4"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 5"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 6"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 7"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 8"),
                              QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "Bank 9")};
const QString kParameterization = QStringLiteral("SensorParameterization");
const QString kTestMode = QStringLiteral("TestMode");
constexpr int BankRefreshMs = 700;
constexpr int TestModeProgress = 70;
constexpr int RefreshPauseMs = 200;

// Edits after which the visibility follows at once, also offline.
const char* const kVisibilityIds[] = {"SensorOperatingMode", "SSC1TeachMode", "SSC1TeachModeContrast",
                                      "SwitchingPoint", "SwitchingPointContrast", "SelectedChannel",
                                      "SwitchingPointColorRed", "SwitchingPointColorGreen",
                                      "SwitchingPointColorBlue", "TestMode"};

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule = ColourWindowDefaults::oSchedule();
    schedule.nReadPauseMs = 25;
    schedule.nPollPauseMs = 25;
    schedule.nFetchPauseMs = 30;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oNovraPolicy()
{
    Policy policy = ColourWindowDefaults::oPolicy();
    policy.oProgress.nConnectLength = 1300;
    policy.oProgress.nWriteAllLength = 500;
    policy.oProgress.nSettingsFileLength = 240;
    policy.oProgress.nFactoryResetLength = 1350;
    policy.oProgress.nReadActionLength = 1250;
    policy.oBulk.nWritePauseMs = 50;
    int read = 0;
    for (const char* id : kIdentification)
        policy.oConnect.oIdentification.append(
            {QLatin1String(id), read++ < ShortIdentificationReads ? ShortIdentificationPauseMs : LongIdentificationPauseMs});
    // The colour shell's memory-bank selector (retranslated, keeping its choice).
    IoLinkShellVariant& shell = policy.oShell;
    shell.nProgressSteps = 1300;
    for (const char* bank : kBanks)
        shell.oDockSelectorItems << QLatin1String(bank);
    shell.bDockSelectorRetranslated = true;
    policy.oTree.bMarkReadOnlyIntegers = true;
    policy.oTree.bChoiceStrings = true;
    policy.oTree.oFreeTextIds = QStringList{QStringLiteral("AppSpecificTag"), QStringLiteral("FunctionTag"),
                                            QStringLiteral("LocationTag"), QStringLiteral("MemBankName")};
    return policy;
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oNovraPolicy())
    , m_oParameterization(NovraCodec::ParameterizationBit, NovraCodec::ParameterizationWidth)
{
    NovraValueCodec::Context context;
    context.fTreeValue = [this](const QString& id) {
        const PropertyAccess tree(this);
        QtProperty* property = tree.poProperty(id);
        return property ? tree.oValue(property) : QVariant();
    };
    context.fApplyingPcSettings = [this]() { return bApplyingPcSettings(); };
    context.fParameterization = [this]() { return m_oParameterization.nKept(); };
    vSetValueCodec(std::make_unique<NovraValueCodec>(catalogue(), std::move(context)));
    vSetupIoLinkWindow();
    form()->actionPrint_chart_view->setVisible(false);
    // The colour window has no observation dock.
    if (observationDock()) {
        observationDock()->hide();
        observationDock()->toggleViewAction()->setVisible(false);
    }
    m_poColourTool = new ColourToolDock(this, form()->fileToolBar);
    connect(this, &SensorWindow::sampleTaken, this, [this](int red, int green, int blue, int lightness, double timeMs) {
        NovraColourChart::vShowSample(curves(), m_poColourTool, red, green, blue, lightness, timeMs);
    });
    // The colour marks follow the visibility rules; a moved mark is written as a dragged one.
    m_poColourMarks = new NovraColourMarks(this);
    connect(this, &SensorWindow::visibilityUpdated, m_poColourMarks, &NovraColourMarks::vApply);
    connect(m_poColourMarks, &NovraColourMarks::markMoved, this,
            [this](unsigned int plot, double value) { vWriteChartThreshold(plot, 0, value); });
    // Row 12 holds the memory-bank selector; row 4 the state text, in the wide value column.
    vPlaceDockSelector(NovraChartProfile::BankRow);
    if (QTreeWidgetItem* row = poProcessDataItem(NovraChartProfile::StateTextRow)) {
        row->setText(StateTextColumn, QStringLiteral("- / -"));
        row->setText(IoLinkOutputByte::StateColumn, QString());
    }
    connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::vOutputRowClicked);

    const auto timer = [this](bool singleShot, void (SensorWindow::*slot)()) {
        QTimer* made = new QTimer(this);
        made->setSingleShot(singleShot);
        connect(made, &QTimer::timeout, this, slot);
        return made;
    };
    m_poTeachTimer = timer(true, &SensorWindow::slotUpdatingTeachValues);
    m_poDynamicTeachTimer = timer(false, &SensorWindow::slotUpdatingDynamicTeachStart);
    // A close while they run asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    work()->vAddTeachTimer(m_poDynamicTeachTimer);
    m_poBankTimer = timer(true, &SensorWindow::slotUpdatingBankMemValues);
    m_poBankTimer->setInterval(Utils::Platform::Pause::scaled(BankRefreshMs));
    vUpdateParameterVisibility();
}

ChartProfile SensorWindow::oChartProfile() const
{
    ChartProfile profile = NovraChartProfile::oProfile();
    NovraColourChart::vAddCurves(&profile);
    return profile;
}

void SensorWindow::vConfigurePlots()
{
    NovraColourChart::vConfigure(curves());
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    return NovraColourChart::oExportColumns();
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int, double value)
{
    QtProperty* property = NovraColourChart::poDraggedParameter(this, chart);
    if (!property)
        return;  // a mark that stands for no parameter: nothing is sent
    DragScope scope(this);
    vWriteDraggedValue(property, NovraColourChart::nDraggedValue(value));
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral(KALVIO_PLUGIN_NAME);
    profile.oCharts = {NovraColourChart::oChartElement()};
    return profile;
}

// ---------------------------------------------------------------------------------------------
// Connection

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = NovraProcessData::oRequest(m_nPollCount, m_bJumpMode);
    request.bPostSendPause = NovraProcessData::bIsFetch(m_nPollCount);
    m_dRequestTimeMs = double(QDateTime::currentMSecsSinceEpoch());
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    // Any answer is one: what has not the form the countdown expects is dropped, not missed.
    return !answer.isEmpty();
}

bool SensorWindow::bMayQuery() const
{
    return bLiveData() && !bConnectPhase();
}

bool SensorWindow::bIdentifySensor()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString name = IoLinkAnswer::oText(fetched.oValue);
    if (name.size() >= IoLinkProductPrefix::ShortestName)
        m_oProductName = name;
    return IoLinkProductPrefix::bMatches(name, QString::fromStdString(sensor().id()));
}

void SensorWindow::vSensorIdentified()
{
    // Connected: the teach and bank read-backs may run, texts are read.
    vSetReadsStrings(true);
    // The name the identification read is shown as it came.
    if (QtProperty* product = PropertyAccess(this).poProperty(QStringLiteral("ProductNameReadOnly")))
        vSetPropertyValue(product, m_oProductName);
}

void SensorWindow::vWentOffline()
{
    const PropertyAccess tree(this);
    for (const char* id : kIdentificationTexts) {
        if (QtProperty* property = tree.poProperty(QLatin1String(id)))
            vSetPropertyValue(property, QStringLiteral("-"));
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

int SensorWindow::nExtraPolls(const QString& id) const
{
    if (id.contains(QLatin1String("BankName")))
        return BankNameExtraPolls;
    return id.contains(QLatin1String("HardwareRevisionReadOnly")) || id.contains(QLatin1String("FirmwareRevisionReadOnly"))
               ? RevisionExtraPolls
               : 0;
}

bool SensorWindow::bReadByReadAll(const QString& id) const
{
    // The sensor's own texts come with the identification; a record is read once, through its
    // lead; the simulation switches come with the simulated values.
    const PropertyAccess tree(this);
    if (tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Text && !IoLinkServiceFrames::bIsTag(id))
        return false;
    if (NovraCodec::nSimulationSwitch(id) >= 0)
        return false;
    const IoLinkRecordLayout::Record* record = NovraCodec::oRecords().poRecordOf(id);
    return !record || record->oReadLead == id;
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Text) {
        if (!bReadsStrings() && !IoLinkServiceFrames::bIsTag(id))
            return true;  // the sensor's own texts are read with the identification
        // A text the sensor cannot give now is read once more at the end of the read-all.
        if (fetched.eStatus == IoLinkAnswer::Status::DeviceError
            && (fetched.nErrorCode == TextUnavailable || fetched.nErrorCode == IndexUnavailable))
            vQueueRetry(id);
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    }
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);  // keeps the value, says why

    // Packed values and the window thresholds: an answer of another length sets nothing.
    const IoLinkRecordLayout::Record* record = NovraCodec::oRecords().poRecordOf(id);
    const int expected = record ? record->nDataBytes : address.nValueBytes();
    if ((record || id.contains(QLatin1String("WindowThresholds"))) && fetched.oValue.size() != expected) {
        qInfo() << "Reading" << id << "failed: the answer holds" << fetched.oValue.size() << "value bytes, not"
                << expected;
        return false;
    }
    if (record) {
        QMap<QString, QVariant> values;
        if (!IoLinkRecordLayout::bDecode(*record, fetched.oValue, &values))
            return false;
        for (auto value = values.constBegin(); value != values.constEnd(); ++value)
            vTakeSensorValue(value.key(), value.value());
        if (record->oReadLead == NovraCodec::oSimulationValues().first()) {
            const QStringList simulated = NovraCodec::oSimulationValues();
            const QStringList switches = NovraCodec::oSimulationSwitches();
            for (int k = 0; k < switches.size(); ++k)
                vTakeSensorValue(switches.at(k), values.value(simulated.at(k)).toInt() == NovraCodec::OffComponent ? 0 : 1);
        }
        return true;
    }
    if (kind != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    vTakeSensorValue(id, id == kParameterization ? m_oParameterization.nTake(code) : NovraCodec::oCodes().nItem(id, code));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    if (NovraCodec::bKeptFromWriteAll(id))
        return false;
    const IoLinkRecordLayout::Record* record = NovraCodec::oRecords().poRecordOf(id);
    return (!record || record->oWriteLead == id) && IoLinkChartWindow::bWrittenByWriteAll(id);
}

QStringList SensorWindow::oWrittenFirst() const
{
    // The bank first: the values that follow go into it.
    return {kMemoryBanks};
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (id == kParameterization) {
        m_oParameterization.nTake(number);
    } else if (id == kMemoryBanks && poDockSelector()) {
        // The selector shows the bank in use ("No selection" is its first entry).
        poDockSelector()->vSetCurrent(int(number) + 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Follow-ups of reads and writes

void SensorWindow::vBeforeReadAll()
{
    m_poTeachTimer->stop();
    m_poBankTimer->stop();
    m_nPollCount = NovraProcessData::StartCount;
}

void SensorWindow::vAfterReadAll()
{
    vUpdateParameterVisibility();
}

void SensorWindow::vAfterFactoryReset()
{
    m_nPollCount = NovraProcessData::StartCount;
    // A 2-point teach the sensor no longer knows: the next press is its first step again.
    m_oTeach.nTwoPointSteps = 0;
    vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
    vUpdateParameterVisibility();
}

bool SensorWindow::bFollowsVisibility(const QString& id) const
{
    for (const char* follows : kVisibilityIds) {
        if (id == QLatin1String(follows))
            return true;
    }
    return id.contains(QLatin1String("PinFunctionA")) || id.contains(QLatin1String("SimulationDistanceValue"));
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    if (property && bFollowsVisibility(property->propertyId()))
        vUpdateParameterVisibility();
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    for (const auto& change : changes) {
        if (change.first && bFollowsVisibility(change.first->propertyId())) {
            vUpdateParameterVisibility();
            return;
        }
    }
}

bool SensorWindow::bBeforeEdit(QtProperty* property, QVariant*, IoLinkParameters::Outcome* outcome)
{
    // A device-command button runs its command (NovraDeviceCommands); while the tree of the PC
    // is applied it runs nothing and sends nothing (its address takes commands only).
    if (!property || !NovraDeviceCommands::bCommand(property->propertyId(), nullptr))
        return true;
    bool done = false;
    if (bApplyingPcSettings()) {
        *outcome = IoLinkParameters::Outcome::NotWritable;
        return false;
    }
    NovraDeviceCommands::bRun(*this, property, &done);
    *outcome = done ? IoLinkParameters::Outcome::Written : IoLinkParameters::Outcome::Refused;
    return false;
}

void SensorWindow::vAfterEdit(QtProperty* property, const QVariant& value, IoLinkParameters::Outcome outcome)
{
    const bool single = !bApplyingPcSettings();
    if (outcome != IoLinkParameters::Outcome::Written || !isOnline())
        return;
    const QString id = property->propertyId();
    if (NovraCodec::nTeachCode(id) >= 0) {
        // Written with code 0 while the tree of the PC is applied: no teach step, no timer.
        if (single)
            vTeachButtonPressed(property);
        return;
    }
    static const QStringList teachValues{
        QStringLiteral("SwitchingPointColorRed"), QStringLiteral("SwitchingPointColorGreen"),
        QStringLiteral("SwitchingPointColorBlue"), QStringLiteral("WindowSizeColorRed"),
        QStringLiteral("WindowSizeColorGreen"), QStringLiteral("WindowSizeColorBlue"),
        QStringLiteral("WindowSizeContrast"), QStringLiteral("SwitchingPointContrast"),
        QStringLiteral("SelectedLightIntensityContrast"), QStringLiteral("SelectedLightIntensityColor"), kOperatingMode};
    if (single && teachValues.contains(id))
        vStartTeachTimer(1200, property);
    if (id == kMemoryBanks)
        vStartBankTimer(property);
    if (single && (id == QLatin1String("SSC1TeachMode") || id == QLatin1String("SSC1TeachModeContrast")))
        vStartTeachTimer(1400, property);
    if (single && id == kTestMode && value.toInt() > 0)
        vStartBankTimer(property);
    if (bFollowsVisibility(id))
        vUpdateParameterVisibility();
}

// ---------------------------------------------------------------------------------------------
// Memory banks and test mode

void SensorWindow::slotUpdatingBankMemValues()
{
    QtProperty* pending = m_poBankProperty;
    if (!pending || !bReadBackAllowed())
        return;
    DeviceSession::PollPause paused(poSession());
    vBeginReadBack();
    const QString id = pending->propertyId();
    if (id == kMemoryBanks) {
        bIdentifySensor();
        Utils::Platform::Pause::sleep(RefreshPauseMs);
        bReadParameter(QStringLiteral("MemBankName"), false);
        vShowProgress(oPolicy().oProgress.nReadActionLength);
        bReadAllParameters();
    } else if (id == kTestMode) {
        vShowProgress(TestModeProgress);
        bIdentifySensor();
        Utils::Platform::Pause::sleep(RefreshPauseMs);
        bReadParameter(NovraCodec::oSimulationValues().first(), false);
        // The switches start off; the fatal error keeps its state. Nothing of this is written.
        const PropertyAccess tree(this);
        for (const QString& simulation : NovraVisibility::oTestSwitches()) {
            QtProperty* property = tree.poProperty(simulation);
            if (property && simulation != QLatin1String("SimulationFatalError"))
                vSetPropertyValue(property, 0);
        }
    }
    vEndReadBack();
}

// ---------------------------------------------------------------------------------------------
// Visibility

void SensorWindow::vUpdateParameterVisibility()
{
    const PropertyAccess tree(this);
    m_oVisibility = NovraVisibility::oCompute([this](const QString& id) { return nTreeValue(id); },
                                              [&tree](const QString& id) { return tree.poProperty(id) != nullptr; });
    m_bJumpMode = m_oVisibility.bJumpMode;
    for (auto entry = m_oVisibility.oShown.constBegin(); entry != m_oVisibility.oShown.constEnd(); ++entry)
        vSetPropertyVisible(entry.key(), entry.value());
    emit visibilityUpdated(m_oVisibility);
}

} // namespace Core
} // namespace CorvelSensorPlugin
