#include "plugins/IoLinkNovrafamily/SensorWindow.h"

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "plugins/IoLinkNovrafamily/NovraColourMarks.h"
#include "plugins/IoLinkNovrafamily/NovraDeviceCommands.h"
#include "plugins/IoLinkNovrafamily/NovraVisibility.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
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

const QString kMemoryBanks = QStringLiteral("MemoryBanks");
const QString kParameterization = QStringLiteral("SensorParameterization");
const QString kTestMode = QStringLiteral("TestMode");
const QString kOperatingMode = QStringLiteral("SensorOperatingMode");
const QString kTwoPointButton = QStringLiteral("TEACHBUTTON3");
const char* const kStepOne = "Teach Step: Do Step 1";
const char* const kStepTwo = "Teach Step: Do Step 2";

constexpr int ChartPauseAfterTeach = 20;
constexpr int StateTextColumn = 2;
constexpr int BankRefreshMs = 700;
constexpr int ReadBackProgress = 150;
constexpr int TestModeProgress = 70;
constexpr int RefreshPauseMs = 200;

// Rows 9, 10 and 11 of the dock: bit 0 (set while not ticked), bits 1 and 2.
const IoLinkOutputByte& outputRows()
{
    static const IoLinkOutputByte outputs({{0, true}, {1, false}, {2, false}});
    return outputs;
}

const char* const kStatusOn = ":/newPrefix/icons/!_galben_cerc_negru.svg";
const char* const kStatusOff = ":/newPrefix/icons/led_state_F_2.svg";
const char* const kSwitchingOn = ":/newPrefix/icons/led_state_2_1.svg";
const char* const kSwitchingOff = ":/newPrefix/icons/led_state_1_1.svg";
const char* const kTeachInputOn = ":/newPrefix/icons/Check_box_galben_Negru_mare.svg";
const char* const kTeachInputOff = ":/newPrefix/icons/circle_grey.svg";

// Edits after which the visibility follows at once, also offline.
const char* const kVisibilityIds[] = {"SensorOperatingMode", "SSC1TeachMode", "SSC1TeachModeContrast",
                                      "SwitchingPoint", "SwitchingPointContrast", "SelectedChannel",
                                      "SwitchingPointColorRed", "SwitchingPointColorGreen",
                                      "SwitchingPointColorBlue", "TestMode"};

// Teach groups: the entries a running teach locks.
const char* const kDynamicGroup[] = {"SensorOperatingMode", "SSC1TeachValues", "SSC1TeachMode", "DynamicTeachDuration",
                                     "DynamicTeachStrategy"};
const char* const kTwoPointGroup[] = {"SensorOperatingMode", "SSC1TeachValues", "SSC1TeachMode"};

// Which read-back a teach-button property asks for.
enum TeachGroup { NoGroup = -1, PrintGroup = 0, ContrastGroup = 1, ColourGroup = 2 };
struct GroupOf
{
    const char* id;
    int group;
};
const GroupOf kGroups[] = {
    {"SSC1TeachModeContrast", ContrastGroup},     {"TEACHBUTTONCONTRAST1", ContrastGroup},
    {"DUPLICATTEACHBUTTONJUMPPRINT", ContrastGroup}, {"TEACHBUTTONJUMPPRINT", ContrastGroup},
    {"WindowSizeContrast", ContrastGroup},        {"SwitchingPointContrast", ContrastGroup},
    {"SelectedLightIntensityContrast", ContrastGroup},
    {"TEACHBUTTONCOLOR1", ColourGroup},           {"SwitchingPointColorRed", ColourGroup},
    {"SwitchingPointColorGreen", ColourGroup},    {"SwitchingPointColorBlue", ColourGroup},
    {"WindowSizeColorRed", ColourGroup},          {"WindowSizeColorGreen", ColourGroup},
    {"WindowSizeColorBlue", ColourGroup},         {"SelectedLightIntensityColor", ColourGroup},
    {"TEACHBUTTON3", PrintGroup},
    // Later rules of the same id win: the print-mark jump button reads the print group.
    {"TEACHBUTTON2", PrintGroup},                 {"TEACHBUTTONJUMPPRINT", PrintGroup},
    {"SSC1TeachMode", PrintGroup}};

// Read-backs per group.
const char* const kPrintJumpReads[] = {"SelectedChannelPrintJump", "SignalJumpPrintMin", "SignalJumpPrintDirection",
                                       "SignalJumpPrintOffset", "SignalJumpPrintImpulse",
                                       "PrintMaximumRecordedSignalJumpReadOnly"};
const char* const kPrintReads[] = {"SwitchingPoint",  "DynamicTeachDuration", "DynamicTeachStrategy",
                                   "SelectedLightIntensity", "SelectedChannel", "MarkType",
                                   "SensitivityID",   "SwitchingPoint"};
const char* const kContrastReads[] = {"SelectedLightIntensityContrast", "ConfigurationModeContrastReadOnly",
                                      "SwitchingPointContrast"};
const char* const kContrastWindow[] = {"WindowThresholdsContrastHighReadOnly", "WindowThresholdsContrastLowReadOnly"};
const char* const kContrastJumpReads[] = {"SelectedLightIntensityContrastJump", "SignalContrastJumpMin",
                                          "SignalContrastJumpDirection", "SignalContrastJumpOffset",
                                          "SignalContrastJumpImpulse",
                                          "DUPLICATContrastMaximumRecordedSignalJumpReadOnly"};
const char* const kColourRecords[] = {"WindowSizeColorRed", "SwitchingPointColorRed"};
const char* const kColourWindows[] = {"WindowThresholdsREDLowReadOnly",   "WindowThresholdsREDHighReadOnly",
                                      "WindowThresholdsBLUENLowReadOnly", "WindowThresholdsBLUEHighReadOnly",
                                      "WindowThresholdsGREENLowReadOnly", "WindowThresholdsGREENHighReadOnly"};

template <size_t N>
constexpr int count(const char* const (&)[N])
{
    return int(N);
}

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
    policy.oBulk.nReadPauseMs = 5;
    policy.oBulk.nWritePauseMs = 50;
    policy.oBulk.nRetryPauseMs = 7;
    policy.oWrite.nTagPauseMs = 120;
    policy.oWrite.nTagPreparePauseMs = 50;
    policy.oWrite.nTagPollPauseMs = 100;
    policy.oWrite.nCheckStatePauseMs = 100;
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
    return policy;
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oNovraPolicy())
    , m_oParameterization(NovraCodec::ParameterizationBit, NovraCodec::ParameterizationWidth)
{
    m_oTreePolicy.nDoubleDecimals = 3;
    m_oTreePolicy.oSkippedIds = QStringList{QStringLiteral("CrashCounter")};
    m_oTreePolicy.bMarkReadOnlyEnumerators = true;
    m_oTreePolicy.bMarkReadOnlyIntegers = true;
    m_oTreePolicy.bChoiceStrings = true;
    m_oTreePolicy.oFreeTextIds = QStringList{QStringLiteral("AppSpecificTag"), QStringLiteral("FunctionTag"),
                                             QStringLiteral("LocationTag"), QStringLiteral("MemBankName")};
    vSetupIoLinkWindow();
    m_poUi->actionPrint_chart_view->setVisible(false);
    // The colour window has no observation dock.
    if (m_poObservationDock) {
        m_poObservationDock->hide();
        m_poObservationDock->toggleViewAction()->setVisible(false);
    }
    m_poColourTool = new ColourToolDock(this, m_poUi->fileToolBar);
    connect(this, &SensorWindow::sampleTaken, this, [this](int red, int green, int blue, int lightness, double timeMs) {
        NovraColourChart::vShowSample(m_poCurves.get(), m_poColourTool, red, green, blue, lightness, timeMs);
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
    connect(m_poProcessDataTree, &QTreeWidget::itemClicked, this, &SensorWindow::vOutputRowClicked);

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
    NovraColourChart::vConfigure(m_poCurves.get());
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
    return m_bLiveData && !bConnectPhase();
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
    m_bReadStrings = true;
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

double SensorWindow::dScale(const QString&) const
{
    return NovraCodec::DoubleScale;
}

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
        if (!m_bReadStrings && !IoLinkServiceFrames::bIsTag(id))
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

QVariant SensorWindow::oTreeValue(const QString& id, QtProperty* edited, const QVariant& value) const
{
    if (edited && edited->propertyId() == id)
        return value;
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    return property ? tree.oValue(property) : QVariant();
}

bool SensorWindow::bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error)
{
    const IoLinkRecordLayout::Record* record = NovraCodec::poWrittenRecord(property->propertyId());
    if (!record)
        return false;
    const IoLinkFrame::Address* address = poAddress(property->propertyId());
    if (!address || !NovraCodec::bRecordFits(*record, *address, error))
        return true;  // refused: data stays empty
    const QStringList simulated = NovraCodec::oSimulationValues();
    const QStringList switches = NovraCodec::oSimulationSwitches();
    // A simulated component whose switch is off goes as 0xFFFF.
    IoLinkRecordLayout::bEncode(
        *record,
        [&](const QString& id) {
            const int k = simulated.indexOf(id);
            if (k >= 0 && oTreeValue(switches.at(k), property, value).toInt() == 0)
                return QVariant(int(NovraCodec::OffComponent));
            return oTreeValue(id, property, value);
        },
        data, error);
    return true;
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    switch (PropertyAccess(this).eKind(property)) {
    case PropertyAccess::Kind::Enum:
        *number = id == kParameterization ? m_oParameterization.nDeviceValue(value.toInt())
                                          : NovraCodec::oCodes().nCode(id, value.toInt());
        return true;
    case PropertyAccess::Kind::Button: {
        // A teach button sends its command; other buttons run their command elsewhere. While the
        // tree of the PC is applied, a button sends 0: no teach starts.
        const int code = NovraCodec::nTeachCode(id);
        if (code < 0)
            return false;
        *number = bApplyingPcSettings() ? 0 : code;
        return true;
    }
    case PropertyAccess::Kind::Text:
        return false;  // a text has no number to write; the tags go their own way
    default:
        return IoLinkChartWindow::bDeviceNumber(property, value, number, error);
    }
}

std::string SensorWindow::oWriteFrame(QtProperty* property, const QVariant& value,
                                      const IoLinkFrame::Address& address, QString* error)
{
    return oRecordOrNumberFrame(property, value, address, error,
                                [this](QtProperty* edited, const QVariant& edit, QByteArray* data, QString* why) {
                                    return bDeviceRecord(edited, edit, data, why);
                                },
                                &NovraCodec::oWriteFrame);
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
// Process data

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    m_poUi->chartToolbar->setEnabled(true);
    const bool fetch = NovraProcessData::bIsFetch(m_nPollCount);
    NovraProcessData::Sample sample;
    if (fetch)
        vTakeTeachStatus(answer);
    else if (isOnline() && NovraProcessData::bDecode(answer, &sample))
        vShowSample(sample, m_dRequestTimeMs);
    m_nPollCount = NovraProcessData::nNext(m_nPollCount);
}

void SensorWindow::vTakeTeachStatus(const QByteArray& answer)
{
    const PropertyAccess tree(this);
    int value = 0;
    if (NovraProcessData::bTeachStatus(answer, &value)) {
        if (QtProperty* status = tree.poProperty(QStringLiteral("TeachStatusReadOnly")))
            vSetPropertyValue(status, value);
    } else if (m_bJumpMode && NovraProcessData::bSignalJump(answer, &value)) {
        for (const char* id : {"PrintMaximumRecordedSignalJumpReadOnly", "DUPLICATContrastMaximumRecordedSignalJumpReadOnly"}) {
            if (QtProperty* jump = tree.poProperty(QLatin1String(id)))
                vSetPropertyValue(jump, value);
        }
    }
}

void SensorWindow::vShowSample(const NovraProcessData::Sample& sample, double timeMs)
{
    m_oSample = sample;
    const int state = IoLinkOutputByte::StateColumn;
    for (int k = 0; k < 4; ++k) {
        if (QTreeWidgetItem* row = poProcessDataItem(NovraChartProfile::RedRow + k))
            row->setText(2, QStringLiteral("  ") + QString::number(sample.anColour[k]));
    }
    const QString text = NovraProcessData::oStateText(sample.nStateCode());
    QTreeWidgetItem* textRow = poProcessDataItem(NovraChartProfile::StateTextRow);
    if (textRow && !text.isEmpty())
        textRow->setText(StateTextColumn, text);
    const auto show = [&](int position, bool on, const char* onIcon, const char* offIcon) {
        if (QTreeWidgetItem* row = poProcessDataItem(position)) {
            row->setIcon(2, QIcon(QLatin1String(on ? onIcon : offIcon)));
            row->setText(state, on ? tr("On") : tr("Off"));
        }
    };
    show(NovraChartProfile::ErrorRow, sample.bBit(1), kStatusOn, kStatusOff);
    show(NovraChartProfile::SwitchingRow, sample.bBit(0), kSwitchingOn, kSwitchingOff);
    show(NovraChartProfile::WarningRow, sample.bBit(2), kStatusOn, kStatusOff);
    show(NovraChartProfile::TeachInputRow, sample.bBit(NovraProcessData::TeachInputBit), kTeachInputOn, kTeachInputOff);

    vTwoPointFollowUp();
    if (m_oTeach.nChartPause > 0)
        --m_oTeach.nChartPause;
    if (!m_bStatusChecking || m_oTeach.nChartPause > 0 || m_oTeach.bDynamicRunning)
        return;
    emit sampleTaken(sample.anColour[0], sample.anColour[1], sample.anColour[2], sample.anColour[3], timeMs);
}

void SensorWindow::vTwoPointFollowUp()
{
    // The teach input dropped while a 2-point teach waited for it.
    TeachState& teach = m_oTeach;
    if (teach.nChartPause != 0 || !teach.bTwoPointPending || m_oSample.bBit(NovraProcessData::TeachInputBit))
        return;
    if (!teach.bStepOneArmed) {
        teach.bTwoPointPending = false;
        vResetTeachStep();
    } else if (teach.nLastPrintClick == 1) {
        teach.bTwoPointPending = false;
        vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
        teach.nTwoPointSteps = 0;
    } else if (teach.nLastPrintClick == 2) {
        teach.bTwoPointPending = false;
        vResetTeachStep();
    }
}

void SensorWindow::vResetTeachStep()
{
    QtProperty* button = PropertyAccess(this).poProperty(kTwoPointButton);
    if (!button)
        return;
    vSetTreeDataHandling(false);
    vSetButtonCaption("TEACHBUTTON3", QLatin1String(kStepOne));
    vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
    m_oTeach.nTwoPointSteps = 0;
    if (m_oTeach.bTeachActive)
        vStartTeachTimer(2000, button);
    vSetTreeDataHandling(true);
}

int SensorWindow::nOutputValue() const
{
    const QVector<QTreeWidgetItem*> rows{poProcessDataItem(NovraChartProfile::FirstOutputRow),
                                         poProcessDataItem(NovraChartProfile::FirstOutputRow + 1),
                                         poProcessDataItem(NovraChartProfile::TeachOutputRow)};
    const int bank = poDockSelector() ? qMax(0, poDockSelector()->nCurrent()) : 0;
    return outputRows().nFromRows(rows) | (bank & 0x0F) << 4;
}

void SensorWindow::vOutputRowClicked(QTreeWidgetItem* item, int)
{
    if (!IoLinkOutputByte::bIsOutputRow(item))
        return;
    vSetTreeDataHandling(false);
    const int value = nOutputValue();
    QTreeWidgetItem* teach = poProcessDataItem(NovraChartProfile::TeachOutputRow);
    const bool teaching = teach && teach->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked;
    if (!teaching)
        m_oTeach.bTeachActive = false;
    if (isOnline()) {
        vSendCheckStateFrames(value);
        if (teaching)
            vDockTeachStep();
    }
    vSetTreeDataHandling(true);
}

void SensorWindow::vDockTeachStep()
{
    TeachState& teach = m_oTeach;
    teach.bTeachActive = true;
    const PropertyAccess tree(this);
    QtProperty* mode = tree.poProperty(kOperatingMode);
    if (mode && nTreeValue(kOperatingMode) != 0) {
        vStartTeachTimer(3000, mode);
        return;
    }
    const bool input = m_oSample.bBit(NovraProcessData::TeachInputBit);
    const int teachMode = nTreeValue(QStringLiteral("SSC1TeachMode"));
    if (teachMode == 0) {
        teach.nLastPrintClick = ++teach.nPrintClicks;
        if (teach.nPrintClicks == 1) {
            teach.nChartPause = ChartPauseAfterTeach;
            if (++teach.nTwoPointSteps == 1) {
                teach.bStepOneArmed = true;
                teach.bTwoPointPending = true;
                vSetTeachGroupEnabled(true, QStringLiteral("2PointPrint"));
            }
        } else if (teach.nPrintClicks == 2 && input) {
            vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
            vStartTeachTimer(2000, mode);
            teach.nPrintClicks = 0;
            teach.bTwoPointPending = false;
            teach.bStepOneArmed = false;
            teach.nTwoPointSteps = 0;
        } else if (teach.nPrintClicks == 2) {
            teach.nTwoPointSteps = 1;
            teach.bTwoPointPending = true;
            vSetTeachGroupEnabled(true, QStringLiteral("2PointPrint"));
            teach.bStepOneArmed = true;
            teach.nPrintClicks = 1;
        }
    } else if (teachMode == 1) {
        ++teach.nDynamicClicks;
        if (teach.nDynamicClicks == 1 || (teach.nDynamicClicks == 2 && !input)) {
            vStartDynamicTeach();
            teach.nDynamicClicks = 1;
        } else if (teach.nDynamicClicks == 2) {
            teach.bDynamicRunning = false;
            m_poDynamicTeachTimer->stop();
            teach.nChartPause = ChartPauseAfterTeach;
            vStartTeachTimer(2000, mode);
            vSetTeachGroupEnabled(true, QStringLiteral("DynamicPrint"));
            teach.nDynamicClicks = 0;
        }
    }
}

void SensorWindow::vDockSelectorChosen(int index)
{
    if (!isOnline())
        return;
    vSendCheckStateFrames(nOutputValue());
    if (index >= 0)
        vStartBankTimer(PropertyAccess(this).poProperty(kMemoryBanks));
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (m_poColourTool)
        m_poColourTool->vRetranslate();
    // The state texts of the rows follow with the next sample.
    if (QTreeWidgetItem* row = poProcessDataItem(NovraChartProfile::StateTextRow)) {
        const QString text = NovraProcessData::oStateText(m_oSample.nStateCode());
        row->setText(StateTextColumn, isOnline() && !text.isEmpty() ? text : QStringLiteral("- / -"));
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

IoLinkParameters::Outcome SensorWindow::eWritePendingChange(QtProperty* property, const QVariant& value)
{
    // A device-command button runs its command (NovraDeviceCommands); while the tree of the PC
    // is applied it runs nothing and sends nothing (its address takes commands only).
    const bool single = !bApplyingPcSettings();
    if (property && NovraDeviceCommands::bCommand(property->propertyId(), nullptr)) {
        bool done = false;
        if (!single)
            return IoLinkParameters::Outcome::NotWritable;
        NovraDeviceCommands::bRun(*this, property, &done);
        return done ? IoLinkParameters::Outcome::Written : IoLinkParameters::Outcome::Refused;
    }
    const IoLinkParameters::Outcome outcome = IoLinkChartWindow::eWritePendingChange(property, value);
    if (outcome != IoLinkParameters::Outcome::Written || !isOnline())
        return outcome;
    const QString id = property->propertyId();
    if (NovraCodec::nTeachCode(id) >= 0) {
        // Written with code 0 while the tree of the PC is applied: no teach step, no timer.
        if (single)
            vTeachButtonPressed(property);
        return outcome;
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
    return outcome;
}

// ---------------------------------------------------------------------------------------------
// Teach

int SensorWindow::nTreeValue(const QString& id) const
{
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    return property ? tree.oValue(property).toInt() : 0;
}

void SensorWindow::vSetButtonCaption(const char* id, const QString& caption)
{
    if (QtProperty* button = PropertyAccess(this).poProperty(QLatin1String(id)))
        data()->poButtonManager->setValue(button, caption);
}

void SensorWindow::vStartTeachTimer(int ms, QtProperty* property)
{
    m_poTeachButton = property;
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(ms));
    m_poTeachTimer->start();
}

void SensorWindow::vStartBankTimer(QtProperty* property)
{
    if (!property)
        return;
    m_poBankProperty = property;
    m_poBankTimer->start();
}

void SensorWindow::vStartDynamicTeach()
{
    m_poDynamicTeachTimer->setSingleShot(true);
    m_poDynamicTeachTimer->setInterval(
        Utils::Platform::Pause::scaled(nTreeValue(QStringLiteral("DynamicTeachDuration")) * 1000));
    m_poDynamicTeachTimer->start();
    m_oTeach.bDynamicRunning = true;
    vSetTeachGroupEnabled(false, QStringLiteral("DynamicPrint"));
}

void SensorWindow::vTeachButtonPressed(QtProperty* button)
{
    const QString id = button->propertyId();
    TeachState& teach = m_oTeach;
    vSetTreeDataHandling(false);
    if (id == QLatin1String("TEACHBUTTONCOLOR1") || id == QLatin1String("TEACHBUTTONCONTRAST1"))
        vStartTeachTimer(1500, button);
    if (id == QLatin1String("TEACHBUTTON1")) {
        vStartDynamicTeach();
        m_poTeachButton = button;
    } else if (id == QLatin1String("TEACHBUTTON2")) {
        teach.bDynamicRunning = false;
        m_poDynamicTeachTimer->stop();
        teach.nChartPause = ChartPauseAfterTeach;
        vStartTeachTimer(3000, button);
        vSetTeachGroupEnabled(true, QStringLiteral("DynamicPrint"));
    } else if (id == kTwoPointButton) {
        teach.nChartPause = ChartPauseAfterTeach;
        m_poTeachButton = button;
        if (++teach.nTwoPointSteps == 1) {
            vSetButtonCaption("TEACHBUTTON3", QLatin1String(kStepTwo));
            teach.bTwoPointPending = true;
            vSetTeachGroupEnabled(true, QStringLiteral("2PointPrint"));
        } else {
            vSetButtonCaption("TEACHBUTTON3", QLatin1String(kStepOne));
            vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
            vStartTeachTimer(3000, button);
            teach.bTwoPointPending = false;
            teach.nTwoPointSteps = 0;
        }
    }
    if (id == QLatin1String("DUPLICATTEACHBUTTONJUMPPRINT") || id == QLatin1String("TEACHBUTTONCONTRAST1")
        || id == QLatin1String("TEACHBUTTONJUMPPRINT"))
        vStartTeachTimer(2000, button);
    vSetTreeDataHandling(true);
}

void SensorWindow::vSetTeachGroupEnabled(bool enabled, const QString& group)
{
    const bool dynamic = group == QLatin1String("DynamicPrint");
    if (!dynamic && group != QLatin1String("2PointPrint"))
        return;
    vSetTreeDataHandling(false);
    const PropertyAccess tree(this);
    const auto apply = [&](const char* const* ids, int n, bool on) {
        for (int k = 0; k < n; ++k) {
            if (QtProperty* property = tree.poProperty(QLatin1String(ids[k])))
                property->setEnabled(on);
        }
    };
    if (dynamic)
        apply(kDynamicGroup, count(kDynamicGroup), enabled);
    else
        apply(kTwoPointGroup, count(kTwoPointGroup), !enabled);
    vSetTreeDataHandling(true);
}

void SensorWindow::slotUpdatingDynamicTeachStart()
{
    m_oTeach.bDynamicRunning = false;
    m_poDynamicTeachTimer->stop();
    vSetTeachGroupEnabled(true, QStringLiteral("DynamicPrint"));
}

void SensorWindow::vReadBack(const char* const* ids, int n, int pauseMs, int tries)
{
    for (int k = 0; k < n && isOnline(); ++k) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (tries > 1)
                Utils::Platform::Pause::sleep(pauseMs);
            if (bReadParameter(QLatin1String(ids[k]), false))
                break;
        }
        if (tries == 1)
            Utils::Platform::Pause::sleep(pauseMs);
    }
}

void SensorWindow::slotUpdatingTeachValues()
{
    QtProperty* button = m_poTeachButton;
    if (!button || !bReadBackAllowed())
        return;
    DeviceSession::PollPause paused(poSession());
    vBeginReadBack();
    const QString id = button->propertyId();
    int group = NoGroup;
    for (const GroupOf& rule : kGroups) {
        if (id == QLatin1String(rule.id))
            group = rule.group;
    }
    if (id == kOperatingMode) {
        bIdentifySensor();
        group = nTreeValue(kOperatingMode);
    }
    if (group != NoGroup)
        vShowProgress(ReadBackProgress);
    switch (group) {
    case PrintGroup:
        Utils::Platform::Pause::sleep(50);
        if (nTreeValue(QStringLiteral("SSC1TeachMode")) == 2) {
            vReadBack(kPrintJumpReads, count(kPrintJumpReads), 50, 1);
        } else {
            vReadBack(kPrintReads, count(kPrintReads), 50, 1);
            bReadParameter(QStringLiteral("ConfigurationModePintReadOnly"), false);
        }
        break;
    case ContrastGroup:
        if (nTreeValue(QStringLiteral("SSC1TeachModeContrast")) != 0) {
            Utils::Platform::Pause::sleep(35);
            vReadBack(kContrastReads, count(kContrastReads), 35, 1);
            bReadParameter(QStringLiteral("WindowSizeContrast"), false);
            vReadBack(kContrastWindow, count(kContrastWindow), 15, 5);
        } else {
            Utils::Platform::Pause::sleep(50);
            vReadBack(kContrastJumpReads, count(kContrastJumpReads), 50, 1);
        }
        break;
    case ColourGroup:
        Utils::Platform::Pause::sleep(35);
        bReadParameter(QStringLiteral("ConfigurationModeColorReadOnly"), false);
        Utils::Platform::Pause::sleep(35);
        bReadParameter(QStringLiteral("SelectedLightIntensityColor"), false);
        vReadBack(kColourRecords, count(kColourRecords), 35, 5);
        vReadBack(kColourWindows, count(kColourWindows), 15, 5);
        break;
    default:
        break;
    }
    Utils::Platform::Pause::sleep(50);
    bReadParameter(QStringLiteral("TeachStatusReadOnly"), false);
    vEndReadBack();
}

bool SensorWindow::bReadBackAllowed() const
{
    // Not while the tree is read or written whole (texts are then left alone), nor while
    // connecting: the read-back would run inside that sequence.
    return isOnline() && !bConnectPhase() && m_bReadStrings && !bApplyingPcSettings();
}

void SensorWindow::vBeginReadBack()
{
    vSetTreeDataHandling(false);
    m_poUi->actionEnable_live_data->setChecked(false);
    enableStatusChecking(false);
}

void SensorWindow::vEndReadBack()
{
    vSetTreeDataHandling(true);
    if (!isOnline())
        return;
    m_poUi->actionEnable_live_data->setChecked(true);
    enableStatusChecking(true);
    m_poBankTimer->stop();
    m_poTeachTimer->stop();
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
        vShowProgress(m_oPolicy.oProgress.nReadActionLength);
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
