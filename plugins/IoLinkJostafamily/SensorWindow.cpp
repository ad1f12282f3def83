#include "plugins/IoLinkJostafamily/SensorWindow.h"

#include "plugins/IoLinkJostafamily/JostaChartProfile.h"
#include "plugins/IoLinkJostafamily/protocol/JostaCodec.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorCatalogue.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "propertybrowser/QtProperty.h"

#include <QDebug>
#include <QAction>
#include <QDockWidget>
#include <QSettings>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int RevisionExtraPolls = 5;
constexpr int IdentificationPauseMs = 5;

// The texts that tell which sensor is connected.
const char* const kIdentificationTexts[] = {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                                            "HardwareRevisionReadOnly", "VendorNameReadOnly"};

const char* const kDockChannels[] = {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC1"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC2"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC3"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC4"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC5"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC6"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC7"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC8")};

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 10;
    schedule.nPollCount = 2;
    schedule.nPollPauseMs = 15;
    schedule.nFetchPauseMs = 45;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    schedule.nFetchLeadBase = 5;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oJostaPolicy()
{
    Policy policy;
    policy.nQueryIntervalMs = 35;
    policy.nQueryMisses = 2;
    policy.nConnectAttempts = 5;
    policy.nIdentifyAttempts = 10;
    policy.nDefaultBaudRate = 2;  // 115200 Bd
    policy.dConnectCheckTimeoutMs = 1000.0;
    policy.nConnectProgressLength = 1000;
    policy.nFactoryResetProgressLength = 1050;
    policy.bCompactProgress = true;
    for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                           "HardwareRevisionReadOnly"})
        policy.oIdentification.append({QLatin1String(id), IdentificationPauseMs});
    // The colour shell: progress steps, live data left off after "PC -> Sensor", the channel
    // selector kept as it is across language changes.
    IoLinkShellVariant& shell = policy.oShell;
    shell.nProgressSteps = 1000;
    shell.nPcToSensorProgressSteps = 900;
    shell.bLiveDataAfterPcToSensor = false;
    shell.bPresentationHidesCharts = false;
    shell.bObservationDock = false;
    for (const char* channel : kDockChannels)
        shell.oDockSelectorItems << QLatin1String(channel);
    shell.bDockSelectorRetranslated = false;
    return policy;
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oJostaPolicy())
{
    m_oTreePolicy.nDoubleDecimals = 3;
    m_oTreePolicy.oSkippedIds = QStringList{QStringLiteral("CrashCounter")};
    m_oTreePolicy.bMarkReadOnlyEnumerators = true;
    vSetupIoLinkWindow();
    m_poUi->actionPrint_chart_view->setVisible(false);
    // The colour window has no observation dock.
    if (m_poObservationDock) {
        m_poObservationDock->hide();
        m_poObservationDock->toggleViewAction()->setVisible(false);
    }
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
    return JostaChartProfile::oProfile();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral(KALVIO_PLUGIN_NAME);
    return profile;
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (property && property->propertyId() == QLatin1String("SensorRestart")) {
        vRestoreFactorySettings();
        return;
    }
    IoLinkChartWindow::prepareForDelayChange(property, value);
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
    if (name.size() < IoLinkProductPrefix::ShortestName)
        return false;
    m_oProductName = name;
    return IoLinkProductPrefix::bMatches(name, QString::fromStdString(sensor().id()));
}

void SensorWindow::vWentOffline()
{
    const PropertyAccess tree(this);
    for (const char* id : kIdentificationTexts) {
        if (QtProperty* property = tree.poProperty(QLatin1String(id)))
            vSetPropertyValue(property, QStringLiteral("-"));
    }
}

void SensorWindow::vDockSelectorChosen(int index)
{
    m_nChannel = index + 1;
}

// ---------------------------------------------------------------------------------------------
// Parameters

double SensorWindow::dScale(const QString&) const
{
    return JostaCodec::DoubleScale;
}

int SensorWindow::nExtraPolls(const QString& id) const
{
    return id.contains(QLatin1String("HardwareRevisionReadOnly")) || id.contains(QLatin1String("FirmwareRevisionReadOnly"))
               ? RevisionExtraPolls
               : 0;
}

bool SensorWindow::bReadByReadAll(const QString& id) const
{
    // The sensor's own texts come with the identification; one read fills every entry of its
    // parameter.
    const PropertyAccess tree(this);
    if (tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Text && !IoLinkServiceFrames::bIsTag(id))
        return false;
    return JostaCodec::oLead(id) == id;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return JostaCodec::oLead(id) == id && IoLinkChartWindow::bWrittenByWriteAll(id);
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
    if (kind == PropertyAccess::Kind::Text && !m_bReadStrings && !IoLinkServiceFrames::bIsTag(id))
        return true;  // the sensor's own texts are read with the identification
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);  // keeps the value, says why

    const QStringList triple = JostaCodec::oTriple(id);
    if (!triple.isEmpty() || JostaCodec::bSimulation(id)) {
        QVector<int> words;
        if (!JostaCodec::bWords(fetched.oValue, &words)) {
            qInfo() << "Reading" << id << "failed: the answer holds no three values";
            return false;
        }
        const QStringList ids = JostaCodec::oTriple(JostaCodec::oLead(id));
        for (int k = 0; k < ids.size(); ++k)
            vTake(ids.at(k), words.at(k));
        if (JostaCodec::bSimulation(id)) {
            const QStringList switches = JostaCodec::oSimulationSwitches();
            for (int k = 0; k < switches.size(); ++k)
                vTake(switches.at(k), words.at(k) == JostaCodec::OffComponent ? 0 : 1);
        }
        return true;
    }
    if (JostaCodec::bTestOutput(id)) {
        QVector<int> items;
        if (!JostaCodec::bTestItems(fetched.oValue, &items)) {
            qInfo() << "Reading" << id << "failed: the answer holds no eight test outputs";
            return false;
        }
        const QStringList outputs = JostaCodec::oTestOutputs();
        for (int k = 0; k < outputs.size(); ++k)
            vTake(outputs.at(k), items.at(k));
        return true;
    }
    if (kind != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);

    const int value = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    int item = JostaCodec::nItemFromDevice(id, value);
    if (id == QLatin1String("SensorParameterization")) {
        m_nParameterization = value;
        item = JostaCodec::nParameterizationBit(value);
    } else if (id == QLatin1String("SensorOperatingMode")) {
        m_nColorMode = value;
    }
    vTake(id, item);
    return true;
}

int SensorWindow::nTreeValue(const QString& id, QtProperty* edited, const QVariant& value) const
{
    if (edited && edited->propertyId() == id)
        return value.toInt();
    return PropertyAccess(this).nValue(id, 0);
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (JostaCodec::bSimulation(id)) {
        // A component the simulation leaves alone is sent as 0xFFFF.
        const QStringList values = JostaCodec::oTriple(JostaCodec::oLead(id));
        const QStringList switches = JostaCodec::oSimulationSwitches();
        QVector<int> words;
        for (int k = 0; k < values.size(); ++k)
            words << (nTreeValue(switches.at(k), property, value) != 0 ? nTreeValue(values.at(k), property, value)
                                                                          : int(JostaCodec::OffComponent));
        *number = JostaCodec::nTriple(words);
        return true;
    }
    const QStringList triple = JostaCodec::oTriple(id);
    if (!triple.isEmpty()) {
        QVector<int> words;
        for (const QString& component : triple)
            words << nTreeValue(component, property, value);
        *number = JostaCodec::nTriple(words);
        return true;
    }
    if (JostaCodec::bTestOutput(id)) {
        QVector<int> items;
        for (const QString& output : JostaCodec::oTestOutputs())
            items << nTreeValue(output, property, value);
        *number = JostaCodec::nTestBytes(items);
        return true;
    }
    switch (kind) {
    case PropertyAccess::Kind::Enum:
        if (id == QLatin1String("SensorParameterization"))
            *number = JostaCodec::nWithParameterizationBit(m_nParameterization, value.toInt());
        else
            *number = JostaCodec::nDeviceFromItem(id, value.toInt());
        return true;
    case PropertyAccess::Kind::Button:
        // A teach button sends its channel; other buttons run their command elsewhere.
        if (id.contains(QLatin1String("TEACHBUTTON")) && id.back().isDigit()) {
            *number = id.back().digitValue();
            return true;
        }
        return false;
    case PropertyAccess::Kind::Text:
        return false;  // a text has no number to write; the tags go their own way
    default:
        return IoLinkChartWindow::bDeviceNumber(property, value, number, error);
    }
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (id == QLatin1String("SensorParameterization"))
        m_nParameterization = int(number);
    else if (id == QLatin1String("SensorOperatingMode"))
        m_nColorMode = int(number);
}

std::string SensorWindow::oWriteFrame(QtProperty*, const IoLinkFrame::Address& address, qint64 number,
                                      QString* error)
{
    return JostaCodec::oWriteFrame(address, number, error);
}

} // namespace Core
} // namespace CorvelSensorPlugin
