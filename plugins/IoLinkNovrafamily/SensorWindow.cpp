#include "plugins/IoLinkNovrafamily/SensorWindow.h"

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "plugins/IoLinkNovrafamily/NovraDeviceCommands.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorCatalogue.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/colour/ColourWindowDefaults.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QDebug>
#include <QDockWidget>
#include <QSettings>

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
    policy.nConnectProgressLength = 1300;
    policy.nWriteAllProgressLength = 500;
    policy.nSettingsFileProgressLength = 240;
    policy.nFactoryResetProgressLength = 1350;
    policy.nReadActionProgressLength = 1250;
    policy.nReadAllPauseMs = 5;
    policy.nWriteAllPauseMs = 50;
    policy.nRetryPauseMs = 7;
    policy.nTagPauseMs = 120;
    policy.nTagPreparePauseMs = 50;
    policy.nTagPollPauseMs = 100;
    policy.nCheckStatePauseMs = 100;
    int read = 0;
    for (const char* id : kIdentification)
        policy.oIdentification.append(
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
}

SensorWindow::~SensorWindow()
{
    // The window's geometry and tool-bar layout; nothing reads them back. A program folder the
    // user cannot write to leaves them unsaved, without a word.
    QSettings settings(oProgramFolder() + QStringLiteral("/" KALVIO_PLUGIN_NAME ".ini"), QSettings::IniFormat);
    if (settings.isWritable()) {
        settings.setValue(QStringLiteral("SensorWindow/geometry"), saveGeometry());
        settings.setValue(QStringLiteral("SensorWindow/state"), saveState(0));
    }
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

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (m_poColourTool)
        m_poColourTool->vRetranslate();
}

IoLinkParameters::Outcome SensorWindow::eWritePendingChange(QtProperty* property, const QVariant& value)
{
    bool done = false;
    if (NovraDeviceCommands::bRun(*this, property, &done))
        return done ? IoLinkParameters::Outcome::Written : IoLinkParameters::Outcome::Refused;
    return IoLinkChartWindow::eWritePendingChange(property, value);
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
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, IoLinkFrame::Prepare);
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

void SensorWindow::vTake(const QString& id, const QVariant& value)
{
    if (QtProperty* property = PropertyAccess(this).poProperty(id)) {
        vSetPropertyValue(property, value);
        m_oParameters.vAccept(id, value);
    }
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
            vTake(value.key(), value.value());
        if (record->oReadLead == NovraCodec::oSimulationValues().first()) {
            const QStringList simulated = NovraCodec::oSimulationValues();
            const QStringList switches = NovraCodec::oSimulationSwitches();
            for (int k = 0; k < switches.size(); ++k)
                vTake(switches.at(k), values.value(simulated.at(k)).toInt() == NovraCodec::OffComponent ? 0 : 1);
        }
        return true;
    }
    if (kind != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    vTake(id, id == kParameterization ? m_oParameterization.nTake(code) : NovraCodec::oCodes().nItem(id, code));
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
        // A teach button sends its command; other buttons run their command elsewhere.
        const int code = NovraCodec::nTeachCode(id);
        if (code < 0)
            return false;
        *number = code;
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
    QByteArray record;
    if (bDeviceRecord(property, value, &record, error))
        return oRecordFrame(address, record);
    return oNumberFrame(property, value, address, error, &NovraCodec::oWriteFrame);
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

} // namespace Core
} // namespace CorvelSensorPlugin
