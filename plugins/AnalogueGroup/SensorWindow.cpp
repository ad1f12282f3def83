#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/SettingsFileChart.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SerialSensorWindow(sensor, nullptr)
    , m_oFamily(AnalogueFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName())))
{
    // Teach and potentiometer buttons ("action"); their caption defaults to "action".
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bButtonNodes = true;
    tree.oActionCaptionDefault = QStringLiteral("action");
    vSetTreePolicy(tree);
    vSetFirmwareTitlePrefix(QStringLiteral(" - fw: "));
    vCreateForm();

    // The family's poll interval; two misses in a row are allowed, the third checks the
    // connection. A confirmed factory reset waits for the sensor's restart, then reads everything
    // again.
    SessionSetup setup = oSessionSetup(m_oFamily.nPollIntervalMs, 2, m_oFamily.nRestartWaitMs);
    setup.oCommands.fIdentity = [this](const AsciiAnswer& answer) { return eIdentity(answer); };
    setup.oCommands.oOwnVersionRequest = AnalogueRequests::oVersion(m_oFamily);
    // Silent at every rate, the sensor gets the version query twice in one frame.
    setup.oCommands.bFinalDoubleRequest = true;
    setup.oCommands.fPoll = [this]() { return oStatusPoll(); };
    setup.oHooks.fTakeLiveData = [this](const QVariant& status) { vShowStatus(status); };
    vStartSession(oExchangePort(), std::move(setup));
    vConnectThrough(m_poSession, [this]() { readAllProperties(); });
    connect(m_poDefaultSettings, &QAction::triggered, m_poSession, [this]() {
        DeviceSession::PollPause paused(m_poSession);
        m_poSession->bFactoryReset();
    });
    connect(m_poReadThresholds, &QAction::triggered, this, &SensorWindow::refreshThresholds);
    connect(m_poClearHistory, &QAction::triggered, this, &SensorWindow::vClearHistory);
    connect(m_poSaveSettings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poOpenSettings, &QAction::triggered, this, &SensorWindow::vLoadSettings);
    connect(m_poLiveData, &QAction::toggled, this, &SensorWindow::slotLiveDataToggled);
    poSendDelayTimer()->setInterval(Utils::Platform::Pause::scaled(30));
    m_poDelayTimer = new QTimer(this);
    m_poDelayTimer->setSingleShot(true);
    m_poDelayTimer->setInterval(Utils::Platform::Pause::scaled(600));
    connect(m_poDelayTimer, &QTimer::timeout, this, [this]() {
        if (!m_bConnected)
            return;
        DeviceSession::PollPause paused(m_poSession);
        vWriteDeferred();
    });
    connect(m_poChart, &Utils::SimpleTimeChart::vOnMarkerChanged, this, &SensorWindow::slotOnMarkerChanged);

    vSetupFamilyWindow();
    setMinimumSize(820, 500);
}

SensorWindow::~SensorWindow() = default;

// ---------------------------------------------------------------------------------------------
// Connection

bool SensorWindow::bConnectSensor()
{
    m_bConnected = false;
    Utils::Platform::Pause::sleep(m_oFamily.nIdentifyPauseMs);
    return bIdentifySensor(*m_poExchange);
}

SessionExchange::Identity SensorWindow::eIdentity(const AsciiAnswer& answer)
{
    return eMatchIdentity(answer, &m_nFirmware);
}

AsciiRequest SensorWindow::oFactoryResetRequest() const
{
    // The sensor takes its time to confirm.
    return AsciiRequest::oFramed("0R", "/(.*)\\.", 3000);
}

// Live data from the start, whatever kind of sensor it is.
bool SensorWindow::bReadAllFromSensor()
{
    return bFinishConnect([this]() { return bAfterConnect(); }, true);
}

bool SensorWindow::bAfterAutoConnect()
{
    return bFinishConnect([this]() { return bAfterConnect(); }, false);
}

bool SensorWindow::bWriteAllToSensor()
{
    return bFinishConnect([this]() { return bAfterConnect(true); }, true);
}

void SensorWindow::writeAllProperties()
{
    m_bDeferWrites = false;
    if (bWriteEverySetting([this](const QString& id, const QVariant& value) { vHandleChange(id, value); }))
        m_bDeferWrites = true;
}

bool SensorWindow::bAfterConnect(bool writing)
{
    QPointer<SensorWindow> self(this);
    m_bConnected = true;
    vShowConnectedTitle(true, m_nFirmware);
    if (writing) {
        writeAllProperties();
        if (!self)
            return false;
        if (!m_bConnected || !isOnline())
            return false;
    }
    const bool read = readAllProperties();
    if (!self)
        return false;
    if (!read) {
        vGiveUpUnreadSensor();
        return false;
    }
    if (!m_bConnected || !isOnline())
        return false;
    m_poConnectionStatus->setConnected(true);
    m_poOperationsBar->setEnabled(true);
    return true;
}

void SensorWindow::vShowSensorOperations()
{
    m_poOperationsBar->setEnabled(m_bConnected);
}

void SensorWindow::vShowOffline()
{
    m_nFirmware = 0;
    if (m_poOutput1)
        m_poOutput1->setEnabled(false);
    vShowSerialOffline();
}

// ---------------------------------------------------------------------------------------------
// Parameters

bool SensorWindow::readAllProperties()
{
    QPointer<SensorWindow> self(this);
    DeviceSession::PollPause paused(m_poSession);
    const bool read = refreshThresholds();
    if (!self)
        return false;
    if (read && m_oFamily.bMarkersFollowReadOnly)
        m_poChart->vSetMarkersMoveable(!sensor().thresholdsReadOnly());
    return read;
}

bool SensorWindow::refreshThresholds()
{
    QPointer<SensorWindow> self(this);
    Utils::Platform::Pause::sleep(m_oFamily.nReadPauseMs);
    const AsciiAnswer answer = m_poExchange->oExchange(AnalogueRequests::oParameterRead());
    if (!self)
        return false;
    AnalogueRequests::Parameters parameters;
    // Unanswered, or too short to hold the family's fields: nothing changes.
    if (!AnalogueRequests::bParametersOf(m_oFamily, answer, &parameters))
        return false;
    m_oParameters = parameters;
    vShowParameters();
    return true;
}

void SensorWindow::vShowParameters()
{
    vSetTreeValue("1type", m_oParameters.nType);
    vSetTreeValue("1delayOn", m_oParameters.nDelayOn);
    vSetTreeValue("1delayOff", m_oParameters.nDelayOff);
    vSetTreeValue("1threshold", m_oParameters.nThreshold);
    // The teach that is done shows "Teached", every other "Teach-In".
    for (const auto& button : m_oFamily.oTeachButtons) {
        if (QtProperty* property = poFindSubProperty(poRootProperty(), button.first)) {
            const bool done = button.second.first == m_oParameters.nType && button.second.second == m_oParameters.nTeachMode;
            poButtonManager()->setValue(property, done ? tr("Teached") : tr("Teach-In"));
        }
    }
    m_poChart->vSetOnMarker(m_oParameters.nThreshold);
}

void SensorWindow::vSetTreeValue(const char* id, int value)
{
    if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
        vSetPropertyValueQuietly(property, value);
}

void SensorWindow::sendDelayValue()
{
    bWritePendingChanges([this](const QString& id, const QVariant& value) { vHandleChange(id, value); });
}

void SensorWindow::vHandleChange(const QString& id, const QVariant& value)
{
    QPointer<SensorWindow> self(this);
    Utils::Platform::Pause::sleep(150);
    const bool deferred = id == QLatin1String("1delayOn") || id == QLatin1String("1delayOff")
                          || id == QLatin1String("1threshold");
    // A delay or threshold still waiting goes out first: another edit does not replace it.
    if (m_poDelayTimer->isActive() && m_oDeferredId != id) {
        m_poDelayTimer->stop();
        vWriteDeferred();
        if (!self || !m_bConnected)
            return;
    }
    if (deferred && m_bDeferWrites) {
        m_oDeferredId = id;
        m_nDeferredValue = value.toInt();
        m_poDelayTimer->start();
        return;
    }
    // What the sensor takes: the teach and potentiometer buttons, the output type, the delays
    // and the threshold.
    if (AnalogueRequests::nTeachMode(m_oFamily, id) < 0 && id != QLatin1String("1type") && !deferred)
        return;
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool sent = false;
        bApplyChange(id, value.toInt(), &sent);
        if (!self)
            return;
        // Confirmed: its read-back may still have failed, but the edit is not sent again.
        if (sent)
            return;
        const bool there = m_poExchange->bCheckConnection();
        if (!self)
            return;
        if (!there) {
            m_poSession->vGoOffline(DeviceSession::oLostText());
            return;
        }
    }
}

bool SensorWindow::bApplyChange(const QString& id, int value, bool* sent)
{
    const int mode = AnalogueRequests::nTeachMode(m_oFamily, id);
    if (mode >= 0)
        *sent = bTeach(mode);
    else if (id == QLatin1String("1threshold"))
        *sent = bWriteThreshold(value);
    else
        *sent = bWriteParameterBlock(id, value);
    // While everything is written, nothing is read back in between.
    return *sent && (!m_bDeferWrites || refreshThresholds());
}

void SensorWindow::vWriteDeferred()
{
    const QString id = m_oDeferredId;
    m_oDeferredId.clear();
    if (id.isEmpty() || !m_bConnected)
        return;
    QPointer<SensorWindow> self(this);
    Utils::Platform::Pause::sleep(100);
    // The last edit of the property (a read-back meanwhile may have shown the sensor's value).
    const int value = m_nDeferredValue;
    const bool written = id == QLatin1String("1threshold") ? bWriteThreshold(value) : bWriteParameterBlock(id, value);
    if (self && written)
        refreshThresholds();
}

bool SensorWindow::bWriteParameterBlock(const QString& id, int value)
{
    Utils::Platform::Pause::sleep(m_oFamily.nBlockPauseMs);
    if (id == QLatin1String("1type"))
        m_oParameters.nType = value;
    else if (id == QLatin1String("1delayOn"))
        m_oParameters.nDelayOn = value;
    else if (id == QLatin1String("1delayOff"))
        m_oParameters.nDelayOff = value;
    const AsciiRequest request = AnalogueRequests::oParameterBlock(m_oFamily, m_oParameters, m_nFirmware);
    QPointer<SensorWindow> self(this);
    for (int attempt = 0; attempt < m_oFamily.nBlockTries; ++attempt) {
        const bool answered = m_poExchange->oExchange(request).bMatched();
        if (!self)
            return false;
        if (answered)
            return true;
    }
    return false;
}

bool SensorWindow::bWriteThreshold(int value)
{
    Utils::Platform::Pause::sleep(m_oFamily.nThresholdPauseMs);
    QPointer<SensorWindow> self(this);
    const bool answered = m_poExchange->oExchange(AnalogueRequests::oThresholdWrite(m_oFamily, value)).bMatched();
    if (!self)
        return false;
    // The threshold is the sensor's only once it answered.
    if (answered)
        m_oParameters.nThreshold = value;
    return answered;
}

void SensorWindow::slotOnMarkerChanged(const double& value)
{
    if (!m_bConnected || int(value) == m_oParameters.nThreshold)
        return;
    QPointer<SensorWindow> self(this);
    DeviceSession::PollPause paused(m_poSession);
    const bool resting = m_oFamily.nMarkerPauseMs > 0;
    if (resting)
        Utils::Platform::Pause::sleep(m_oFamily.nMarkerPauseMs);
    if (bWriteThreshold(int(value)) && self) {
        if (resting)
            Utils::Platform::Pause::sleep(m_oFamily.nMarkerPauseMs);
        refreshThresholds();
    }
    if (!self)
        return;
    if (resting)
        Utils::Platform::Pause::sleep(m_oFamily.nMarkerPauseMs);
}

bool SensorWindow::bTeach(int mode)
{
    Utils::Platform::Pause::sleep(150);
    return m_poExchange->oExchange(AnalogueRequests::oTeach(m_oFamily, mode)).bMatched();
}

// ---------------------------------------------------------------------------------------------
// Settings files

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = SerialSensorWindow::oSettingsProfile();
    profile.oPluginId = m_oFamily.oPluginName;
    profile.oCharts = {{QStringLiteral("chartdata"), 0}};
    profile.fChartText = [this](const ChartSettingsFile::ChartElement&) {
        std::string samples;
        m_poChart->dataToString(samples, SettingsFileChart::kSampleSeparator);
        return samples;
    };
    profile.fChartReadable = [](const ChartSettingsFile::ChartElement&, const std::string&) { return true; };
    profile.fTakeChartText = [this](const ChartSettingsFile::ChartElement&, const std::string& samples) {
        m_poChart->clear();
        m_poChart->setDataFromString(samples, SettingsFileChart::kSampleSeparator);
    };
    return profile;
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    SettingsSteps steps;
    // A delay or threshold waiting for its deferral goes with the other edits.
    steps.fDropEdits = [this] {
        m_poDelayTimer->stop();
        m_oDeferredId.clear();
    };
    steps.fApplied = [this](bool chartFilled) {
        if (chartFilled)
            m_poChartBar->setEnabled(true);
    };
    steps.fConnected = [this] { return m_bConnected; };
    // A connected sensor takes the file's values, then shows what it holds.
    steps.fWriteBack = [this] {
        QPointer<SensorWindow> self(this);
        writeAllProperties();
        if (!self || !m_bConnected)
            return false;
        readAllProperties();
        return self && m_bConnected;
    };
    return bOpenSettingsFile(fileName, steps);
}

// ---------------------------------------------------------------------------------------------
// Status poll

SessionExchange::Reply SensorWindow::oStatusPoll()
{
    SessionExchange::Reply reply;
    // The poll runs beside the user's work: no busy waiter.
    const AsciiAnswer answer = oExchangeQuietly(*m_poExchange, AnalogueRequests::oStatus(m_oFamily));
    if (!answer.bMatched())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    int value = 0;
    int state = 0;
    // An answer whose frame check fails shows nothing.
    if (AnalogueRequests::bStatusOf(m_oFamily, answer, &value, &state))
        reply.oValue = QVariantList{value, state};
    return reply;
}

void SensorWindow::vShowStatus(const QVariant& status)
{
    const QVariantList fields = status.toList();
    if (fields.size() != 2)
        return;
    m_poChartBar->setEnabled(true);
    if (m_poLiveData->isChecked())
        m_poChart->vAppend(fields.at(0).toDouble());
    m_poOutput1->setEnabled(AnalogueRequests::bLampOn(m_oFamily, fields.at(1).toInt()));
}

void SensorWindow::slotLiveDataToggled(bool on)
{
    // Paused, the session times no poll until its last pause ends.
    if (!m_bConnected)
        return;
    m_poSession->vSetLiveData(on);
}

// ---------------------------------------------------------------------------------------------
// Form and chart

void SensorWindow::vCreateForm()
{
    vCreateSerialForm(QSize(654, 575), true, "connect_sensor_pc.svg", true);
    m_poSupportedSensors = poFormAction("actionSupported_sensors", "libary.svg");
    m_poOutput1 = poFormAction("actionOutput_1", "led_state_2_1.svg");
    m_poOutput1->setEnabled(false);
    m_poOutput1->setIconVisibleInMenu(true);
    m_poOutput2 = poFormAction("actionOutput_2", "led_state_2_2.svg");
    m_poOutput2->setEnabled(false);
    m_poOutput2->setVisible(false);
    m_poOutput3 = poFormAction("actionOutput_3", "color-yellow.svg");
    m_poOutput3->setEnabled(false);
    m_poSwitchView = poFormAction("actionSwitch_to_Fyrn", "varnholt-tool-load-reference-image.svg");
    m_poSwitchView->setCheckable(true);
    m_poSwitchView->setVisible(false);
    m_poReadThresholds = poFormAction("actionRead_Thresholds", "varnholt-tool-measure-point-line.svg");
    m_poReadThresholds->setEnabled(false);
    m_poReadThresholds->setVisible(false);
    for (QAction* action : {m_poReadThresholds, m_poOutput1, m_poOutput2, m_poSwitchView})
        m_poOperationsBar->addAction(action);
    m_poOperationsBar->setEnabled(false);
    m_poFileBar->addAction(poPropertyDock()->toggleViewAction());
    vCreateChart();
    vCreateStatusBar(false);
    vRetranslateForm();
}

void SensorWindow::vCreateChart()
{
    auto* frame = findChild<QFrame*>(QStringLiteral("frame"));
    m_poChart = new Utils::SimpleTimeChart(frame);
    m_poChart->setObjectName(QStringLiteral("chart"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_poChart);
    m_poChart->setCurrendValuePrecision(0);
    if (m_oFamily.bNonNegativeMarker)
        m_poChart->vSetNonNengativeValuesMarkers(true);
    m_poChart->vSetYScale(double(sensor().chartRangeMin()), double(sensor().chartRangeMax()));
    // The switch-on marker in the family's range, at its start; no switch-off marker.
    m_poChart->setOnMarkerRange(m_oFamily.dMarkerLow, m_oFamily.dMarkerHigh);
    m_poChart->setMarkerEnabled(0, false);
    m_poChart->vSetOnMarker(m_oFamily.dMarkerStart);
    if (m_oFamily.bTimelineScale)
        m_poChart->setTimelineScale(0, double(sensor().chartRangeMax()));
}

void SensorWindow::vRetranslateForm()
{
    vRetranslateSerialForm();
    m_poSupportedSensors->setText(oFormText("Supported sensors"));
    m_poOutput1->setText(oFormText("Output 1"));
    m_poOutput1->setToolTip(oFormText("Output 1 led"));
    m_poOutput2->setText(oFormText("Output 2"));
    m_poOutput2->setToolTip(oFormText("Output 2 led"));
    m_poOutput3->setText(oFormText("Output 3"));
    m_poOutput3->setToolTip(oFormText("Output 3 led"));
    m_poSwitchView->setText(oFormText("Switch to Fyrn"));
    m_poReadThresholds->setText(oFormText("Read Thresholds"));
    QDockWidget* dock = poPropertyDock();
    dock->toggleViewAction()->setToolTip(dock->windowTitle());
}

void SensorWindow::updateChart()
{
    if (m_bConnected)
        m_poChartBar->setEnabled(true);
}

void SensorWindow::vExportDocument()
{
    QList<const Utils::ValueOverTime*> series{m_poChart->poData()};
    const QList<QString> headers{tr("Time"), tr("Signal")};
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.exec();
}

void SensorWindow::vClearHistory()
{
    if (Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_poChart->clear();
    m_poChartBar->setEnabled(false);
}

} // namespace Core
} // namespace CorvelSensorPlugin
