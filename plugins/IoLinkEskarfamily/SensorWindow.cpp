#include "SensorWindow.h"
#include "plugins/IoLinkEskarfamily/EskarChartProfile.h"
#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/IoLinkEskarfamily/EskarSimulationSettings.h"
#include "plugins/IoLinkEskarfamily/EskarTeach.h"
#include "plugins/IoLinkEskarfamily/EskarThresholdUnits.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/IoLinkEskarfamily/EskarWindowCommands.h"
#include "plugins/IoLinkEskarfamily/EskarWindowHost.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorInterface.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/DeviationPlot.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Fonts.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <atomic>
#include <QDebug>
#include <QDockWidget>
#include <QIcon>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <boost/property_tree/ptree.hpp>
#include <cmath>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Measuring range of the calibration plot, by the first character of the model code.
struct CalibrationRange
{
    const char* range;
    double xFrom, xTo, xStep;
    double y;      // y axis from -y to +y (um)
    double limit;  // limit lines at +-limit (um)
    double segment1From, segment1To, segment2From, segment2To, labelAt;
    const char* label;  // limit text without sign; empty: the labels keep their initial texts
    const char* tolerance;
};

const CalibrationRange kCalibrationRanges[] = {
    {"30 ... 80 mm", 30, 80, 10, 400, 40, 30, 31, 36, 80, 33, "40", "40"},
    {"40 ... 240 mm", 40, 240, 40, 1200, 200, 40, 45, 67, 240, 55, "200", "200"},
    {"50 ... 350 mm", 50, 350, 50, 1750, 300, 50, 58, 90, 350, 73, "300", "300"},
    {"60 ... 660 mm", 60, 660, 60, 3300, 900, 60, 70, 130, 660, 100, "900", "900"},
    {"150 ... 1000 mm", 150, 1050, 150, 5250, 900, 150, 170, 255, 1050, 212, "900", "900"},
    {"", 0, 0, 0, 2, 0.05, 0, 5, 5, 0, 0, "", ""},
};

const CalibrationRange& calibrationRange(const QString& code)
{
    const int last = int(sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0])) - 1;
    if (code.size() != 3)
        return kCalibrationRanges[last];
    const int row = code.at(0).unicode() - '0';
    return row >= 0 && row < last ? kCalibrationRanges[row] : kCalibrationRanges[last];
}

constexpr int QueryIntervalMs = 55;
constexpr int QueryRetries = 2;
constexpr int ConnectAttempts = 5;
constexpr int IdentifyAttempts = 10;
constexpr int ReadAllPauseMs = 5;
constexpr int ReadAllLeadPauseMs = 200;  // before the toolbar's read of all parameters
constexpr double AnswerTimeoutMs = 2000.0;
constexpr double ConnectCheckTimeoutMs = 1000.0;
constexpr int DefaultBaudRate = 2;  // the third entry of the baud-rate table: 115200
constexpr int DefaultProgressLength = 1000;
constexpr int ConnectProgressLength = 1400;
constexpr int WriteAllProgressLength = 760;
constexpr int SettingsFileProgressLength = 280;
constexpr int RetryPauseMs = 7;

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : ChartSensorWindow(sensor)
    , m_oTransport(this, [this]() { return m_bShowProgress; })
    , m_oParameters(this, this)
{
    vSetupChartWindow();
    Utils::Charts::GenericChart* chart = m_poChart;

    chart->setTimelineScale(2.0, 1050.0);
    connect(chart, &Utils::Charts::GenericChart::vSignalZommResetForNoiseLine, this,
            &SensorWindow::vZommResetForNoiseLine);
    Utils::ThresholdWindowWidgetUniversal* distance = poThresholdWidget(0);
    distance->setUpperMark(150.0);
    distance->setLowerMark(100.0);
    distance->setMiddleMark(120.0);
    connect(chart, &Utils::Charts::GenericChart::IndependentPlotDoubleClick, this,
            &SensorWindow::resetIndependentPlotSlot);

    chart->setScale(1, -1.0, 127.0);
    chart->setIndependentPlot(1, true);
    chart->setValueMarkerVisible(1, false);
    chart->enableXAxisDisplayValue(1, true);
    chart->setPlotAxisScale(1, 0.0, m_dMaximumRange, 100.0);
    QColor fill(0, 0, 188);
    fill.setAlpha(20);
    chart->setPlotColor(1, QColor(0, 0, 188), false, fill, 1);

    vUpdateOutputDependencies(QString());
    Utils::ThresholdWindowWidgetUniversal* signal = poThresholdWidget(1);
    signal->setLeftMark(0, 0.0);
    signal->setRightMark(0, 10001.0);

    vSetPropertyVisible(QStringLiteral("AnalogMode"), false);
    vSetPropertyVisible(QStringLiteral("AnalogSubt"), false);
    vSetPropertyVisible(QStringLiteral("MeasuringDataChannel"), false);
    vSetPresentationMode(Morlix::Globals::getPresentationMode());

    chart->vHideSignalText(0, true);
    data()->poCurrentProperty = nullptr;
    chart->vHideCurveFromTimeLine(1);
    vSetCoupledRanges();
    connect(m_poUi->actionPrint_chart_view, &QAction::triggered, this, &SensorWindow::vPrintDocument);
    connect(m_poUi->actionPDF, &QAction::triggered, this, &SensorWindow::refreshPDF);
    vUpdateCalibrationAction();

    m_poQueryCycle = new IoLinkQueryCycle(this, this, QueryIntervalMs, QueryRetries);
    connect(m_poUi->actionEnable_live_data, &QAction::triggered, this, &SensorWindow::actionEnableLiveData);
    connect(m_poUi->actionRead, &QAction::triggered, this, &SensorWindow::vReadAllFromToolbar);
    vSetupTeachAndCommands();
    vSetupSettingsFiles();
    vSetupProgressAndOutputByte();
    vSetupWriteActions();
}

SensorWindow::~SensorWindow()
{
    // The cycle's frame in flight is handed to the channel while this window is still whole.
    delete m_poQueryCycle;
}

// ---------------------------------------------------------------------------------------------
// Requests

bool SensorWindow::bSendFrame(const std::string& frame, bool showUi)
{
    return m_oTransport.bSendFrame(frame, showUi);
}

IoLinkExchange SensorWindow::oExchange()
{
    return IoLinkExchange(&m_oTransport, EskarQuerySchedule::oExchangeSchedule());
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

void SensorWindow::vWarnNoMatch()
{
    Utils::Prompt::warning(this, tr("Connecting to sensor..."),
                           tr("The connected sensor does not match currently selected sensor, please try again "
                              "with the proper sensor"));
}

bool SensorWindow::bConnectSensor()
{
    vShowDataFrameSenderUi(true);
    const bool connected = bConnectToSensor();
    if (!connected)
        vShowDataFrameSenderUi(false);
    return connected;
}

bool SensorWindow::bConnectToSensor()
{
    QPointer<Morlix::CommunicationInterface> channel = poChannel();
    if (!channel)
        return false;
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    // Every attempt starts the master's port at its default rate.
    Morlix::PortSettings settings = *channel->poPortSettings();
    bool answered = false;
    for (int attempt = 0; attempt < ConnectAttempts && !answered; ++attempt) {
        if (!channel)
            return false;
        settings.vSetBaudrateDefault(DefaultBaudRate);
        channel->vSetPortSettings(settings);
        Morlix::CommunicationInterface::DataFrame frame(1);
        Morlix::CommunicationInterface::DataSequence& step = frame.front();
        step.oRequest = IoLinkExchange::oConnectionCheckFrame();
        step.oExpectedAnswer = ".*";
        step.dTimeout = ConnectCheckTimeoutMs;
        sendDataFrame(&frame, m_bShowProgress);
        answered = step.nResult == 1;
    }
    if (!answered) {
        vShowDataFrameSenderUi(false);
        vWarnNoMatch();
        vSetOnline(false);
        return false;
    }
    m_oExpectedIdentifier = QString::fromStdString(sensor().id());
    bool identified = false;
    for (int attempt = 0; attempt < IdentifyAttempts && !identified && poChannel(); ++attempt)
        identified = bIdentifySensor();
    if (!identified) {
        vShowDataFrameSenderUi(false);
        vWarnNoMatch();
        vSetOnline(false);
        return false;
    }
    vApplySensorRanges();
    vSetThresholdsReadOnly(!sensor().tree().get<bool>("chartsettings.thresholdsreadonly", false));
    m_poUi->actionOpen_Settings->setEnabled(false);
    vReadCalibrationTable();
    return true;
}

bool SensorWindow::bIdentifySensor()
{
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    const double timeout = double(IoLinkExchange::oFetchFrame().size()) * sensor().characterDelay()
                           + sensor().lineDelay() + AnswerTimeoutMs;
    const IoLinkAnswer::Fetched fetched = oExchange().oReadProductName(timeout);
    QString name;
    if (!fetched.bOk() || !EskarDecoder::bProductName(fetched.oValue, &name))
        return false;
    m_oProductName = name;
    return EskarDecoder::bIdentityMatches(name, m_oExpectedIdentifier);
}

void SensorWindow::vReadCalibrationTable()
{
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    IoLinkExchange exchange = oExchange();
    qint64 values[4] = {0, 0, 0, 0};
    for (int v = 0; v < 4; ++v) {
        // A value without answer counts as 0.
        const IoLinkAnswer::Fetched fetched =
            exchange.oRead({EskarFrames::CalibrationIndex + v, 0, 0}, m_bShowProgress);
        if (fetched.bOk())
            values[v] = EskarDecoder::nCalibrationValue(fetched.oValue, v);
    }
    m_oCalibrationTable =
        EskarDecoder::oCalibrationTable(quint64(values[0]), qint32(values[1]), values[2], qint32(values[3]));
}

void SensorWindow::vApplySensorRanges()
{
    QVector<EskarModelOptions::RangeEntry> sensors;
    if (const auto list = sensor().tree().get_child_optional("sensors")) {
        for (const auto& child : *list) {
            sensors.append({QString::fromStdString(child.second.get<std::string>("ID3", std::string())),
                            QString::fromStdString(child.second.get<std::string>("maxRange", std::string())),
                            QString::fromStdString(child.second.get<std::string>("minRange", std::string()))});
        }
    }
    bool recognised = false;
    m_oOptions = EskarModelOptions::oApplied(m_oProductName, sensors, m_oOptions, &recognised);
    if (!recognised)
        return;
    for (const auto& step : m_oOptions.oVisibility)
        vSetPropertyVisible(step.first, step.second);
    m_oModelCode = m_oOptions.oModelCode;
    m_dMaximumRange = m_oOptions.dMaximumRange;
    m_dMinimumRange = m_oOptions.dMinimumRange;
    // The calibration page waits for the linearity record, which the query reads once.
    m_poUi->actionPDF->setEnabled(false);
    if (m_oOptions.nPdfAction >= 0)
        m_poUi->actionPDF->setVisible(m_oOptions.nPdfAction == 1);
    if (m_oOptions.bWordList)
        m_oSchedule.vSetLinearityRequest(true);
    m_poChart->setScale(0, 0.0, m_dMaximumRange);
    m_poChart->vSetXMax(1, m_dMaximumRange);
    m_poChart->vSetXDefaultRange(1, 0.0, m_dMaximumRange);
    vSetCoupledRanges();
    if (m_oOptions.bBluetoothEntry0) {
        // Shown as off; set in the tree only, nothing is sent for it.
        if (QtProperty* bluetooth = poFindSubProperty(data()->poRootProperty, "Bluetooth")) {
            const bool loading = data()->bLoading;
            data()->bLoading = true;
            data()->poEnumManager->setValue(bluetooth, 0);
            data()->bLoading = loading;
        }
    }
}

void SensorWindow::vUpdateThresholdUnits()
{
    for (const QString& id : EskarThresholdUnits::oIds()) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
            property->setPropertyName(EskarThresholdUnits::oRenamed(property->propertyName(), QStringLiteral(" (mm)")));
    }
}

void SensorWindow::changeEvent(QEvent* event)
{
    ChartSensorWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        vUpdateThresholdUnits();
}

void SensorWindow::vGoOffline()
{
    m_poQueryCycle->vStop();
    vSetThresholdsReadOnly(true);
    m_oLinearity.clear();
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    m_poUi->actionOpen_Settings->setEnabled(true);
    m_bStatusChecking = false;
    m_poUi->actionEnable_live_data->setChecked(false);
    m_bReadStrings = true;
    vDisconnect();
    m_poConnectionStatus->setConnected(false);
    updateWindowTitle();
}

void SensorWindow::vSensorLost(const QString& text)
{
    if (!isOnline())
        return;  // one offline transition, one message
    data()->poPortCombo->setCurrentIndex(0);
    data()->nPreviousPortIndex = 0;
    m_bRestartLiveData = false;
    vShowDataFrameSenderUi(false);
    vGoOffline();
    Utils::Prompt::warning(this, tr("Connecting to sensor"), text);
}

void SensorWindow::vStartLiveData()
{
    m_bLiveData = true;
    m_bStatusChecking = true;
    m_poUi->actionEnable_live_data->setChecked(true);
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    m_poConnectionStatus->setConnected(true);
    m_poQueryCycle->vStart();
}

void SensorWindow::vAutoConnect(QString port)
{
    m_oSchedule.vSetObjectInfo(0);
    // The live data starts when the progress dialog closes, with the live-data action checked.
    m_bCheckLiveData = true;
    m_bAutoConnecting = true;
    ChartSensorWindow::vAutoConnect(port);
    if (isOnline()) {
        bReadAllFromSensor();
    } else {
        m_bCheckLiveData = false;
        vShowDataFrameSenderUi(false);
        vGoOffline();
    }
    m_bAutoConnecting = false;
}

bool SensorWindow::bReadAllFromSensor()
{
    // Connected "Sensor -> PC": the polls start late in the progress dialog's run (see
    // vUpdateProgressBar).
    if (!m_bAutoConnecting)
        vSetProgressLength(ConnectProgressLength);
    m_bRestartLiveData = true;
    if (!bReadAllParameters())
        return false;  // the sensor was lost: the window is offline
    vReadIdentification();
    vStartLiveData();
    return true;
}

void SensorWindow::vReadIdentification()
{
    // The device's identification texts, each read after its pause.
    static const struct
    {
        const char* pcId;
        int nPauseMs;
    } kTexts[] = {{"FirmwareRevisionReadOnly", 120},
                  {"SensorNumberReadOnly", 120},
                  {"SerialNumberReadOnly", 120},
                  {"HardwareRevisionReadOnly", 200}};
    vSetTreeDataHandling(false);
    const bool readStrings = m_bReadStrings;
    m_bReadStrings = true;
    for (const auto& text : kTexts) {
        Utils::Platform::Pause::sleep(text.nPauseMs);
        bReadParameter(QLatin1String(text.pcId), false);
    }
    m_bReadStrings = readStrings;
    vSetTreeDataHandling(true);
}

bool SensorWindow::bWriteAllToSensor()
{
    vReadIdentification();
    m_bApplyDependencies = false;
    writeAllSettings();
    if (!isOnline()) {
        m_bApplyDependencies = true;
        return false;  // the sensor was lost while the tree was written: the window is offline
    }
    if (Utils::ThresholdWindowWidgetUniversal* signal = poThresholdWidget(1))
        signal->setReadOnly(false);
    slotCurrentOutputChanged(0);
    if (m_oOptions.bAnalogOutput)
        vUpdateAnalogPoints();
    vStartLiveData();
    m_bApplyDependencies = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Parameters

bool SensorWindow::bReadParameter(const QString& id, bool showUi)
{
    m_bLastReadMissed = false;
    SensorWindowData* d = data();
    QtProperty* property = poFindSubProperty(d->poRootProperty, id.toStdString());
    const IoLinkFrame::Address* address = poAddress(id);
    if (!property || !address)
        return false;  // never read without a complete address
    EskarReadRule::Kind kind;
    switch (PropertyAccess(this).eKind(property)) {
    case PropertyAccess::Kind::Bool:
        kind = EskarReadRule::Kind::Bool;
        break;
    case PropertyAccess::Kind::Int:
        kind = EskarReadRule::Kind::Int;
        break;
    case PropertyAccess::Kind::Double:
        kind = EskarReadRule::Kind::Double;
        break;
    case PropertyAccess::Kind::Text:
        kind = EskarReadRule::Kind::String;
        break;
    case PropertyAccess::Kind::Enum:
        kind = EskarReadRule::Kind::Enum;
        break;
    default:
        return true;  // a button: nothing to read
    }

    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    const IoLinkAnswer::Fetched fetched = oExchange().oRead(*address, showUi);
    m_bLastReadMissed = fetched.eStatus == IoLinkAnswer::Status::Missed;
    const EskarReadRule::Reading reading =
        EskarReadRule::oDecode(kind, id, *address, fetched, m_dMaximumRange, m_bReadStrings);
    if (reading.nErrorCode != 0)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(reading.nErrorCode);
    if (reading.bRetry && !m_oRetryList.contains(id))
        m_oRetryList.append(id);
    if (!reading.bOk)
        return false;  // no usable answer: the property keeps its value
    if (reading.bKeep)
        return true;

    if (kind == EskarReadRule::Kind::Double && reading.nDecimals >= 0) {
        vSetTreeDataHandling(false);
        d->poDoubleManager->setDecimals(property, reading.nDecimals);
    }
    vSetPropertyValue(property, reading.oValue);
    m_oParameters.vAccept(id, reading.oValue);
    if (reading.nTeachLockBits >= 0)
        m_nTeachLockBits = reading.nTeachLockBits;

    if (reading.nShowDependent >= 0)
        vSetPropertyVisible(EskarReadRule::oDependentProperty(id), reading.nShowDependent == 1);
    if (reading.nObjectInfo >= 0) {
        m_oSchedule.vApplyObjectInfo(reading.nObjectInfo);
        vUpdateObjectInfoCharts();
    }
    if (reading.nErrorWarningRow >= 0)
        vShowErrorWarningToolTip(property);
    if (reading.nIdentification == 1)
        m_oSensorNumber = reading.oValue.toString();
    else if (reading.nIdentification == 2)
        m_oSerialNumber = reading.oValue.toString();
    return true;
}

bool SensorWindow::bReadAllParameters()
{
    BulkScope bulk(this);
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    const bool readStrings = m_bReadStrings;
    m_bReadStrings = false;
    vSetCoupledRanges();
    const IoLinkBulkRun::Outcome outcome = oBulkRun().oRun(addressMap().keys(), [this](const QString& id) {
        Utils::Platform::Pause::sleep(ReadAllPauseMs);
        if (bReadParameter(id, false))
            return IoLinkBulkRun::Step::Done;
        return m_bLastReadMissed ? IoLinkBulkRun::Step::Unanswered : IoLinkBulkRun::Step::Failed;
    });
    if (outcome.eEnd == IoLinkBulkRun::End::Lost || outcome.eEnd == IoLinkBulkRun::End::Aborted) {
        m_bReadStrings = readStrings;
        m_oRetryList.clear();
        if (outcome.eEnd == IoLinkBulkRun::End::Lost)
            vSensorLost(IoLinkBulkRun::oLostText(IoLinkBulkRun::Kind::Read, outcome));
        return false;
    }
    // A cancelled read skips its retries; the model's limits still apply.
    const QStringList retries = outcome.bCompleted() ? m_oRetryList : QStringList();
    m_oRetryList.clear();
    for (int i = retries.size() - 1; i >= 0 && poChannel(); --i) {
        bReadParameter(retries.at(i), false);
        Utils::Platform::Pause::sleep(RetryPauseMs);
    }
    m_oRetryList.clear();
    if (m_dMaximumRange == 1010.0 && poChannel()) {
        bIdentifySensor();
        vApplySensorRanges();
        m_poChart->vSetXMax(1, m_dMaximumRange);
    }

    SensorWindowData* d = data();
    vSetTreeDataHandling(false);
    for (const EskarModelOptions::Limit& limit : EskarModelOptions::oEditingLimits(m_oOptions)) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, limit.oId.toStdString());
        if (!property)
            continue;
        if (limit.bInt)
            d->poIntManager->setRange(property, int(limit.dMinimum), int(limit.dMaximum));
        else
            d->poDoubleManager->setRange(property, limit.dMinimum, limit.dMaximum);
    }
    vSetTreeDataHandling(true);
    vUpdateOutputDependencies(QString());
    if (m_oOptions.bAnalogOutput)
        vUpdateAnalogPoints();
    if (EskarModelOptions::bHidesBluetooth(m_oSensorNumber))
        vSetPropertyVisible(QStringLiteral("Bluetooth"), false);
    m_bReadStrings = readStrings;
    if (outcome.eEnd == IoLinkBulkRun::End::Cancelled)
        vReportCancelled(IoLinkBulkRun::oCancelledText(IoLinkBulkRun::Kind::Read, outcome));
    return true;
}

IoLinkBulkRun SensorWindow::oBulkRun()
{
    IoLinkBulkRun::Hooks hooks;
    hooks.fCheckConnection = [this]() { return !isOnline() || oExchange().bCheckConnection(); };
    hooks.fCancelled = [this]() { return m_poProgressDialog && m_poProgressDialog->bCancelled(); };
    hooks.fGoOn = [this]() { return poChannel() != nullptr; };
    return IoLinkBulkRun(hooks);
}

void SensorWindow::vReportCancelled(const QString& text)
{
    vShowDataFrameSenderUi(false);
    Utils::Prompt::information(this, windowTitle(), text);
}

// ---------------------------------------------------------------------------------------------
// Process-data query

void SensorWindow::queryChartData()
{
    m_poQueryCycle->vQuery();
}

bool SensorWindow::bMayQuery() const
{
    // Only while the live data is on; not during the connect phase: the progress dialog restarts
    // the cycle when it ends.
    return m_bLiveData && m_bStatusChecking && !m_bRestartLiveData;
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    const EskarQuerySchedule::Request next = m_oSchedule.oNextRequest();
    IoLinkQueryCycle::Request request;
    request.oFrame = next.oFrame;
    request.nWaitBeforeMs = next.nWaitBeforeMs;
    request.bPostSendPause = next.bPostSendPause;
    return request;
}

void SensorWindow::vQueryLost()
{
    vSensorLost(tr("The sensor did not respond, please make sure it is properly connected."));
}

void SensorWindow::enableStatusChecking(bool on)
{
    m_bStatusChecking = on;
    m_poQueryCycle->vStart();
}

void SensorWindow::actionEnableLiveData()
{
    enableStatusChecking(m_poUi->actionEnable_live_data->isChecked());
}

void SensorWindow::vReadAllFromToolbar()
{
    // The read action reads; it is no mode. The live data pauses during the read; afterwards the
    // window is in write mode, so that the next edits go to the sensor at once.
    m_poUi->actionRead->setChecked(false);
    if (isOnline()) {
        m_poUi->actionEnable_live_data->setChecked(false);
        enableStatusChecking(false);
        vSetTreeDataHandling(false);
        Utils::Platform::Pause::sleep(ReadAllLeadPauseMs);
        m_poUi->actionWritePermanent->setChecked(false);
        vShowProgress(DefaultProgressLength);
        if (bReadAllParameters()) {
            m_poUi->actionEnable_live_data->setChecked(true);
            m_poUi->actionWritePermanent->setChecked(true);
            enableStatusChecking(true);
        }
        vSetTreeDataHandling(true);
    }
    vUpdateOutputDependencies(QString());
}

void SensorWindow::vTakeAnswer(const QByteArray& received)
{
    if (!m_poUi->chartToolbar->isEnabled())
        m_poUi->chartToolbar->setEnabled(true);
    const EskarQuerySchedule::Answer answer = m_oSchedule.oTakeAnswer(received);
    if (answer.bProcessData)
        vShowProcessData(answer.oHex);
    if (answer.bExposureTime)
        vShowExposureTime(answer.oHex);
    for (short value : answer.oLinearity)
        m_oLinearity.push_back(value);
    if (answer.bLinearityDone)
        vUpdateCalibrationAction();
    if (answer.bProfileReady)
        vShowSignalProfile(answer.oProfile);
}

void SensorWindow::vShowProcessData(const QString& hex)
{
    EskarDecoder::ProcessData process;
    if (!m_bStatusChecking || !isOnline() || !EskarDecoder::bDecodeProcessData(hex, &process))
        return;
    QTreeWidgetItem* distance = poProcessDataItem(EskarChartProfile::DistanceRow);
    const QString distanceText = tr("Distance");
    if (process.eKind != EskarDecoder::Distance::Value) {
        if (!m_bSpecialCode) {
            m_poChart->vAppendData(EskarChartProfile::DistancePlot, process.dDistance, true, -65000.0, false, -1.0,
                                   -1.0);
            QString marker;
            switch (process.eKind) {
            case EskarDecoder::Distance::NoData:
                marker = QStringLiteral("No data");
                if (distance) {
                    distance->setText(3, marker);
                    distance->setText(2, QString());
                }
                break;
            case EskarDecoder::Distance::TooClose:
                marker = QStringLiteral("Obj. too close");
                if (distance) {
                    distance->setText(0, distanceText + QStringLiteral("     Object too close"));
                    distance->setText(2, QString());
                }
                break;
            default:
                marker = QStringLiteral("Obj. too far");
                if (distance) {
                    distance->setText(0, distanceText + QStringLiteral("     Object too far"));
                    distance->setText(2, QString());
                }
                break;
            }
            m_poChart->vSetValueMarkerCustomText(marker);
            m_bSpecialCode = true;
            m_poChart->doUpdate();
        }
    } else {
        m_poChart->vSetValueMarkerCustomText(QString());
        m_poChart->vAppendData(EskarChartProfile::DistancePlot, process.dDistance, true, -65000.0, false, -1.0, -1.0);
        if (distance) {
            distance->setText(0, distanceText);
            distance->setText(2, QString::number(process.dDistance, 'f', 3));
            distance->setText(3, QStringLiteral(" mm"));
        }
        m_bSpecialCode = false;
    }

    // Status bits 7 ... 0 on the rows 9 ... 2.
    for (int bit = 7; bit >= 0; --bit) {
        QTreeWidgetItem* item = poProcessDataItem(EskarChartProfile::FirstStatusRow + bit);
        if (!item)
            continue;
        const bool on = (process.nStatus >> bit) & 1;
        const char* icon;
        if (bit >= 2)
            icon = on ? ":/newPrefix/icons/!_galben_cerc_negru.svg" : ":/newPrefix/icons/led_state_F_2.svg";
        else if (bit == 1)
            icon = on ? ":/newPrefix/icons/led_state_2_2.svg" : ":/newPrefix/icons/led_state_1_2.svg";
        else
            icon = on ? ":/newPrefix/icons/led_state_2_1.svg" : ":/newPrefix/icons/led_state_1_1.svg";
        item->setData(2, Qt::DecorationRole,
                      QPixmap(QLatin1String(icon)).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        item->setData(2, Qt::UserRole + 1, QLatin1String(icon));
        item->setText(3, on ? tr("On") : tr("Off"));
    }
}

void SensorWindow::vShowExposureTime(const QString& hex)
{
    double value = 0.0;
    QTreeWidgetItem* item = poProcessDataItem(EskarChartProfile::ExposureRow);
    if (item && EskarDecoder::bDecodeExposureTime(hex, &value))
        item->setText(2, QString::number(value, 'f', 3));
}

void SensorWindow::vShowSignalProfile(const QString& hex)
{
    const PropertyAccess tree(this);
    const double near = tree.dValue(QStringLiteral("DetectionRangeNear"), 0.0);
    const double far = tree.dValue(QStringLiteral("DetectionRangeFar"), EskarOutputRules::NoFarLimit);
    const QVector<QPointF> points = EskarDecoder::oSignalProfile(hex, m_oCalibrationTable, near, far, m_dMaximumRange);
    if (points.isEmpty())
        return;  // incomplete table or short profile: dropped
    Utils::ValueOverTime profile;
    for (const QPointF& point : points)
        profile.vAppend(point.y(), point.x());
    m_poChart->vSetMyData(EskarChartProfile::SignalPlot, profile);
}

ChartProfile SensorWindow::oChartProfile() const
{
    return EskarChartProfile::oProfile();
}

void SensorWindow::vConfigurePlots()
{
    Utils::Charts::GenericChart* chart = m_poChart;
    chart->setCurrentValuePrecision(EskarChartProfile::DistancePlot, 3);
    chart->setScale(EskarChartProfile::DistancePlot, 0.0, 10005.0);
    chart->setAllowNegativeValues(EskarChartProfile::DistancePlot, false);
    chart->setPlotColor(EskarChartProfile::DistancePlot, QColor(0, 0, 188), false, QColor(), 1);
    chart->setScale(EskarChartProfile::SignalPlot, 0.0, 0.0);
    chart->setMinPanOffset(EskarChartProfile::DistancePlot, 160);
    chart->setMaxPanOffset(EskarChartProfile::DistancePlot, 350);
    poThresholdWidget(EskarChartProfile::DistancePlot)->vSetRestrictionFactor(5);
    chart->addZoomBarX(EskarChartProfile::SignalPlot, true);
    chart->vSetXDefaultRange(EskarChartProfile::SignalPlot, 0.0, 1000.0);
}

void SensorWindow::vTreeLoaded()
{
    // The device knows micrometres and mil besides its first unit.
    SensorWindowData* d = data();
    QtProperty* unit = poFindSubProperty(d->poRootProperty, "MesurementUnit");
    if (!unit)
        return;
    QStringList names = d->poEnumManager->enumNames(unit);
    if (names.size() <= 1)
        return;
    names.removeFirst();
    names.removeLast();
    names << QString(QChar(0x00B5)) + QStringLiteral("m") << QStringLiteral("Mil");
    d->poEnumManager->setEnumNames(unit, names);
}

void SensorWindow::vSetCoupledRanges()
{
    SensorWindowData* d = data();
    struct Range
    {
        const char* id;
        double minimum;
        double maximum;
    };
    const Range ranges[] = {
        {"Offset", -2147483.647, 2147483.647},
        {"SensorOffsetCoupled", -2147483.647, 2147483.647},
        {"SSC1SwitchPointCoupled", -2147483.647, 2147483.647},
        {"SSC2SwitchPointCoupled", -2147483.647, 2147483.647},
        {"SensorDistanceCoupled", 0.0, 4294967.295},
        {"ReferenceThicknessCoupled", 0.0, 4294967.295},
        {"ToleranceRangeCoupled", 1.0, double(int(m_dMaximumRange - m_dMinimumRange))},
    };
    vSetTreeDataHandling(false);
    for (const Range& range : ranges) {
        if (QtProperty* property = poFindSubProperty(d->poRootProperty, range.id))
            d->poDoubleManager->setRange(property, range.minimum, range.maximum);
    }
    vSetTreeDataHandling(true);
}

void SensorWindow::vUpdateCalibrationAction()
{
    // The protocol needs the measuring range of a known model and the sensor's linearity record.
    m_poUi->actionPDF->setEnabled(!m_oModelCode.isEmpty() && m_oLinearity.size() >= 3);
}

void SensorWindow::vSetThresholdsReadOnly(bool readOnly)
{
    if (Utils::ThresholdWindowWidgetUniversal* widget = poThresholdWidget(0))
        widget->setReadOnly(readOnly);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // The sensor's own values (the crash counter, ...) are never written back.
    const IoLinkFrame::Address* address = property ? poAddress(property->propertyId()) : nullptr;
    if (address && address->bReadOnly)
        return;
    if (bRefuseCrossedRange(property, value))
        return;
    ChartSensorWindow::prepareForDelayChange(property, value);
    if (property && !isOnline() && !data()->bLoading)
        vApplyOfflineEditRules(property);
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    data()->poSendDelayTimer->stop();
    // During the connect phase, and outside write mode, edits stay in the tree only.
    if (m_bRestartLiveData || !isOnline() || m_poUi->actionRead->isChecked()
        || !m_poUi->actionWritePermanent->isChecked()) {
        if (!m_bRestartLiveData) {
            // Outside write mode the write action flashes; offline the conversion still runs.
            if (m_poUi->actionRead->isChecked() || !m_poUi->actionWritePermanent->isChecked())
                signalWriteModeIcon(true);
            else
                for (const auto& change : changes)
                    vApplyConversion(change.first, change.second);
            vApplyKeptEditRules(changes);
        }
        return;
    }
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    for (const auto& change : changes) {
        eWriteParameter(change.first, change.second);
        vApplyWriteRules(change.first);
        if (!poChannel())
            return;
    }
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString*)
{
    const EskarWriteConversion::Result result =
        EskarWriteConversion::oConvert(eWriteKind(property), property->propertyId(), value, oWriteContext());
    *number = result.nValue;
    return result.bSend;
}

IoLinkParameters::Outcome SensorWindow::eWriteParameter(QtProperty* property, const QVariant& value)
{
    vApplyConversion(property, value);
    if (!isOnline())
        return IoLinkParameters::Outcome::NotWritable;
    IoLinkExchange exchange = oExchange();
    const IoLinkParameters::Outcome outcome = m_oParameters.eWrite(exchange, property, value);
    if (outcome == IoLinkParameters::Outcome::NotWritable || outcome == IoLinkParameters::Outcome::Unanswered)
        return outcome;
    // A write (an edit or a dragged mark) restarts the query countdown.
    m_oSchedule.vSetSelector(EskarQuerySchedule::InitialSelector);
    qint64 number = 0;
    bDeviceNumber(property, value, &number, nullptr);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    vTeachFollowUp(property->propertyId(), number);
    return outcome;
}

void SensorWindow::resetIndependentPlotSlot(int chart)
{
    if (chart != 1)
        return;
    m_poChart->setPlotAxisScale(1, 0.0, m_dMaximumRange, m_dMaximumRange < 350.0 ? 50.0 : 100.0);
}

void SensorWindow::vZommResetForNoiseLine()
{
    if (!m_bRestartLiveData)
        slotCurrentOutputChanged(0);
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    // Distance chart: lower (0), upper (1) and middle (2) marks of the selected output; Signal
    // chart: the detection range's left (4) and right (5) marks. Nothing else stands for a parameter.
    const bool distanceMark = chart == 0 && index <= 2;
    const bool rangeMark = chart == 1 && (index == 4 || index == 5);
    if (!distanceMark && !rangeMark)
        return;
    // The query rests while the mark is processed; afterwards the live data is on, whatever it
    // was before the drag.
    struct LiveDataAfterDrag
    {
        SensorWindow* poWindow;
        ~LiveDataAfterDrag()
        {
            SensorWindow* window = poWindow;
            if (window->isOnline())
                QTimer::singleShot(0, window, [window]() {
                    if (window->isOnline())
                        window->vStartLiveData();
                });
        }
    } liveDataAfterDrag{this};
    SensorWindowData* d = data();
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    const int output = (m_poOutputCombo ? m_poOutputCombo->currentIndex() : 0) + 1;
    std::string id;
    double written = value;
    if (distanceMark) {
        static const char* const kThresholds[3] = {"LowerThresholdA", "UpperThresholdA", "SwitchingThresholdA"};
        QtProperty* switching = poFindSubProperty(d->poRootProperty, "SwitchingThresholdA" + std::to_string(output));
        if (!switching)
            return;
        const double v = qBound(m_dMinimumRange, value, m_dMaximumRange);
        // The lower and upper thresholds are distances from the switching threshold.
        const double s = std::trunc(d->poDoubleManager->value(switching));
        written = index == 2 ? v : std::fabs(v - s);
        Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(0);
        Utils::ThresholdMultiManager* manager = thresholdManager();
        const unsigned int managed = unsigned(output - 1);
        if (index == 0) {
            if (manager)
                manager->setLow(managed, 0, v);
            if (marks)
                marks->setLowerMark(v);
        } else if (index == 1) {
            if (manager)
                manager->setHigh(managed, 0, v);
            if (marks)
                marks->setUpperMark(v);
        } else {
            if (marks)
                marks->setMiddleMark(v);
            if (manager)
                manager->setMiddle(managed, 0, v);
        }
        id = kThresholds[index] + std::to_string(output);
    } else {
        // A near limit at or beyond the far one (or the reverse) is put back and not written.
        Utils::ThresholdWindowWidgetUniversal* marks = poThresholdWidget(1);
        QtProperty* nearLimit = poFindSubProperty(d->poRootProperty, "DetectionRangeNear");
        QtProperty* farLimit = poFindSubProperty(d->poRootProperty, "DetectionRangeFar");
        bool rejected = false;
        if (index == 4) {
            if (farLimit && value >= std::trunc(d->poDoubleManager->value(farLimit))) {
                written = m_oDetectionRange.dNear;
                rejected = true;
            }
            if (marks)
                marks->setLeftMark(0, written);
            id = "DetectionRangeNear";
        } else {
            if (nearLimit && value <= std::trunc(d->poDoubleManager->value(nearLimit))) {
                written = m_oDetectionRange.dFar;
                rejected = true;
            }
            if (marks)
                marks->setRightMark(0, written);
            id = "DetectionRangeFar";
        }
        if (rejected) {
            if (QtProperty* property = poFindSubProperty(d->poRootProperty, id)) {
                vSetTreeDataHandling(false);
                d->poDoubleManager->setValue(property, written);
                vSetTreeDataHandling(true);
            }
            return;
        }
        (index == 4 ? m_oDetectionRange.dNear : m_oDetectionRange.dFar) = written;
    }
    QtProperty* property = poFindSubProperty(d->poRootProperty, id);
    if (!property)
        return;
    vSetTreeDataHandling(false);
    d->poDoubleManager->setValue(property, written);
    vSetTreeDataHandling(true);
    prepareForDelayChange(property, d->poDoubleManager->value(property));
    // A dragged mark is written at once, not after the send delay.
    if (isOnline())
        sendDelayValue();
}

void SensorWindow::refreshPDF()
{
    vPrintDocument();
}

void SensorWindow::vPrintDocument()
{
    const CalibrationRange& row = calibrationRange(m_oModelCode);
    const bool lastRow = &row == &kCalibrationRanges[sizeof(kCalibrationRanges) / sizeof(kCalibrationRanges[0]) - 1];
    Utils::Charts::DeviationPlot plot;

    // Deviation over the working range.
    QVector<QPointF> points;
    if (m_oLinearity.size() >= 3) {
        double start = m_oLinearity[0];
        const double end = m_oLinearity[1];
        const double step = m_oLinearity[2];
        if (start < 0)
            start = lastRow ? 1.0 : row.xFrom + 1.0;
        if (start != 0 && start < end && step >= 1) {
            size_t value = 3;
            for (double x = start; x < end && value < m_oLinearity.size(); x += step, ++value)
                points << QPointF(x, m_oLinearity[value]);
        }
    }
    plot.vSetDeviation(points, QPen(QColor(150, 112, 149), 1.0, Qt::SolidLine));

    const QPen limitPen(QColor(148, 99, 95), 2.0, Qt::DotLine);
    for (double limit : {row.limit, -row.limit}) {
        plot.vAddLimitLine(row.segment1From, row.segment1To, limit, limitPen);
        plot.vAddLimitLine(row.segment2From, row.segment2To, limit, limitPen);
    }
    const QString unit = QString(QChar(0x00B5)) + QLatin1Char('m');
    const QString plus = *row.label ? QStringLiteral("+") + QLatin1String(row.label) + unit : QStringLiteral(" +40um");
    const QString minus = *row.label ? QStringLiteral("-") + QLatin1String(row.label) + unit : QStringLiteral(" -40um");
    plot.vAddLabel(row.labelAt, row.limit, plus, limitPen.color());
    plot.vAddLabel(row.labelAt, -row.limit, minus, limitPen.color());

    const QString family = Utils::Platform::Fonts::family(QStringLiteral("Microsoft Sans Serif"));
    Utils::Charts::DeviationPlot::Axes axes;
    axes.xTitle = QStringLiteral("Working Range [mm]");
    axes.yTitle = QStringLiteral("Linearity Deviation [") + unit + QLatin1Char(']');
    axes.titleFont = QFont(family, 9);
    axes.yLabelFont = QFont(family, 9);
    axes.xLabelFont = QFont(family, 8);
    axes.xFrom = row.xFrom;
    axes.xTo = row.xTo;
    axes.xStep = row.xStep;
    axes.yRange = row.y;
    plot.vSetAxes(axes);
    plot.replot();

    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(0);
    Utils::PlotDocument document(&plot);
    document.vExportPdfCalibration(image, QLatin1String(row.range), QLatin1String(row.tolerance), m_oSerialNumber,
                                   m_oSensorNumber);
}

// == Output and pin-function rules, simulation settings ==

namespace {

EskarOutputRules::Model rulesModel(const EskarModelOptions::Options& options, double minimum, double maximum)
{
    EskarOutputRules::Model model;
    model.bAnalogOutput = options.bAnalogOutput;
    model.bAnalogSimulation = options.bAnalogSimulation;
    model.bAnalogTeach = options.bAnalogTeach;
    model.dMinimumRange = minimum;
    model.dMaximumRange = maximum;
    return model;
}

constexpr int FirstErrorWarningRow = 6;

} // namespace

void SensorWindow::vUpdateOutputDependencies(const QString&)
{
    EskarOutputRules(this).vUpdateOutputDependencies(rulesModel(m_oOptions, m_dMinimumRange, m_dMaximumRange),
                                                     &m_oDetectionRange);
}

void SensorWindow::vUpdateSensorModeCoupling()
{
    EskarOutputRules(this).vUpdateSensorModeCoupling();
}

void SensorWindow::vApplyDetectionRange()
{
    EskarOutputRules(this).vApplyDetectionRange(m_dMaximumRange, &m_oDetectionRange);
}

void SensorWindow::vUpdateSimulationSettings(bool testMode)
{
    EskarSimulationSettings(this).vUpdate(testMode, rulesModel(m_oOptions, m_dMinimumRange, m_dMaximumRange));
}

void SensorWindow::vUpdateObjectInfoCharts()
{
    m_oSchedule.vClearProfile();
    Utils::ValueOverTime empty;
    empty.vAppend(0.0, 0.0);
    m_poChart->vSetMyData(1, empty);
    const int mode = m_oSchedule.nObjectInfo();
    if (mode != 0 && mode != 1)
        return;
    for (int i = 0; i < m_oChartDockIcons.size(); ++i) {
        if (QDockWidget* dock = m_poChart->getDockChartItem(i))
            dock->setVisible(mode == 1);
    }
}

void SensorWindow::vSetItemToolTip(int row, const QString& text)
{
    if (QTreeWidgetItem* item = poProcessDataItem(row))
        item->setToolTip(0, text);
}

void SensorWindow::vShowErrorWarningToolTip(QtProperty* property)
{
    static const QStringList ids{"ErrorWarning1", "ErrorWarning2", "ErrorWarning3", "ErrorWarning4"};
    const SensorWindowData* d = data();
    const int row = ids.indexOf(property->propertyId());
    if (row < 0 || property->propertyManager() != d->poEnumManager)
        return;
    const QStringList names = d->poEnumManager->enumNames(property);
    const int item = d->poEnumManager->value(property);
    if (item >= 0 && item < names.size())
        vSetItemToolTip(FirstErrorWarningRow + row, names.at(item));
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    vUpdateOutputDependencies(QString());
}

void SensorWindow::vFollowEditedOutput(const QString& id)
{
    if (m_bApplyDependencies && m_poOutputCombo && !id.contains(QLatin1String("ErrorWarning")))
        m_poOutputCombo->setCurrentIndex(id.contains(QLatin1Char('2')) ? 1 : 0);
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    // The rules end with the value handlers connected. An edit arrives with them disconnected
    // (the value slots) or connected (chart drags): they are left as they were.
    const bool connected = disconnect(data()->poEnumManager, &QtEnumPropertyManager::valueChanged, this,
                                      &SensorWindowBase::enumValueChanged);
    vUpdateOutputDependencies(property->propertyId());
    if (!connected)
        vSetTreeDataHandling(false);
}

void SensorWindow::vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes)
{
    if (changes.isEmpty())
        return;
    const bool readMode = m_poUi->actionRead->isChecked();
    if (!readMode && m_poUi->actionWritePermanent->isChecked()) {
        // Offline in write mode: every edit has its follow-ups, nothing is sent.
        for (const auto& change : changes)
            vApplyWriteRules(change.first);
        return;
    }
    const QString id = changes.last().first->propertyId();
    vFollowEditedOutput(id);
    if (readMode)
        m_bApplyDependencies = true;
    vUpdateOutputDependencies(id);
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    if (!property)
        return;
    const SensorWindowData* d = data();
    const QString id = property->propertyId();
    const QtAbstractPropertyManager* manager = property->propertyManager();
    const int item = PropertyAccess(this).nValue(property);
    vFollowEditedOutput(id);

    bool update = false;
    if (manager == d->poDoubleManager) {
        if (id.contains(QLatin1String("DetectionRange")) && m_oSchedule.nObjectInfo() == 1)
            vUpdateObjectInfoCharts();
        static const QStringList dependent{"HysteresisA", "ThresholdA", "DetectionRange", "analog"};
        for (const QString& part : dependent)
            update = update || (m_bApplyDependencies && id.contains(part));
    } else if (item >= 0) {
        static const QRegularExpression noLimit(QStringLiteral("^(SSC[12]JumpHeight(Min|Max))NoLimit$"));
        static const QRegularExpression hysteresisMode(QStringLiteral("^HysteresisMode([12])$"));
        const QRegularExpressionMatch limit = noLimit.match(id);
        const QRegularExpressionMatch hysteresis = hysteresisMode.match(id);
        if (limit.hasMatch()) {
            vSetPropertyVisible(limit.captured(1), item != 0);
        } else if (hysteresis.hasMatch()) {
            vSetPropertyVisible(QStringLiteral("HysteresisA") + hysteresis.captured(1), item > 0);
        } else if (id == QLatin1String("SimulationDistanceValue") || id == QLatin1String("TestMode")) {
            if (m_bApplyDependencies) {
                vSetTreeDataHandling(false);
                vUpdateSimulationSettings(id == QLatin1String("TestMode") ? item != 0 : true);
                vSetTreeDataHandling(true);
            }
        } else if (id == QLatin1String("SensorMode")) {
            vUpdateSensorModeCoupling();
        } else if (id == QLatin1String("PinFunctionA2")) {
            m_poChart->jumpToPlottingArea();
            update = m_bApplyDependencies;
        } else if (id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA3")
                   || id.contains(QLatin1String("TeachInMode"))) {
            update = m_bApplyDependencies;
        } else if (id == QLatin1String("ObjectInfo")) {
            m_oSchedule.vApplyObjectInfo(item);
            vUpdateObjectInfoCharts();
        } else if (id.contains(QLatin1String("ErrorWarning"))) {
            vShowErrorWarningToolTip(property);
            update = m_bApplyDependencies;
        }
    }
    if (update)
        vUpdateOutputDependencies(id);
    // The analogue teach points follow the teach mode and the points themselves.
    if (m_bApplyDependencies && m_oOptions.bAnalogOutput && id.contains(QLatin1String("analog")))
        vUpdateAnalogPoints();
    if (id.contains(QLatin1String("SwitchPointCoupled"))) {
        vUpdateOutputDependencies(QString());
        // Each change of the combo runs the rules for the output it shows.
        if (m_poOutputCombo) {
            const int shown = m_poOutputCombo->currentIndex();
            m_poOutputCombo->setCurrentIndex(shown == 0 ? 1 : 0);
            m_poOutputCombo->setCurrentIndex(shown);
        }
    }
}

void SensorWindow::vUpdateAnalogPoints()
{
    const PropertyAccess tree(this);
    const QStringList teachPoints{"AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON3",
                                  "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"};
    vSetTreeDataHandling(false);
    const auto scaleFromPoints = [&]() {
        m_poChart->setScale(0, tree.dValue(QStringLiteral("analog0V")), tree.dValue(QStringLiteral("analog10V")));
    };
    if (m_oOptions.bAnalogTeach) {
        tree.vShow(teachPoints, true);
        scaleFromPoints();
        for (const char* id : {"analog0V", "analog10V", "analog5V"})
            tree.vSetDoubleRange(QLatin1String(id), m_dMinimumRange, m_dMaximumRange);
        tree.vSetDoubleRange(QStringLiteral("analog0VTolerance"), 1.0, m_dMaximumRange);
    } else {
        tree.vShow(teachPoints, false);
        if (tree.nValue(QStringLiteral("analogTeachMode"), 0) != 0) {
            tree.vShow(QStringList{"AnalogPointsTolerance", "ANALOGTEACHBUTTON3"}, true);
            m_poChart->setScale(0, m_dMinimumRange, m_dMaximumRange);
            tree.vSetDoubleRange(QStringLiteral("analog0VTolerance"), 1.0, m_dMaximumRange);
            tree.vSetDoubleRange(QStringLiteral("analog5V"), m_dMinimumRange, m_dMaximumRange);
        } else {
            tree.vShow(QStringList{"AnalogPointsDistance", "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"}, true);
            scaleFromPoints();
            for (const char* id : {"analog0V", "analog10V"})
                tree.vSetDoubleRange(QLatin1String(id), m_dMinimumRange, m_dMaximumRange);
        }
    }
    vSetTreeDataHandling(true);
}

// == Write-all, factory reset, tags and check states ==

namespace {
constexpr int WriteAllPauseMs = 20;
constexpr int TagPauseMs = 120;
constexpr int TagPreparePauseMs = 50;
constexpr int TagPollPauseMs = 100;
constexpr int CheckStatePauseMs = 100;
constexpr int ResetPollPauseMs = 70;
constexpr int ResetReadPauseMs = 100;
} // namespace

void SensorWindow::vSetupWriteActions()
{
    connect(m_poUi->actionWritePermanent, &QAction::triggered, this, &SensorWindow::vWriteAllSettings);
}

void SensorWindow::signalWriteModeIcon(bool signalIcon)
{
    m_oWriteModeIcon = signalIcon ? QStringLiteral(":/icons/icons/schreiben2cerc.svg")
                                  : QStringLiteral(":/icons/icons/schreiben.svg");
    m_poUi->actionWritePermanent->setIcon(QIcon(m_oWriteModeIcon));
    if (signalIcon)
        m_poBlinkTimer->start();
}

EskarWriteConversion::Kind SensorWindow::eWriteKind(const QtProperty* property) const
{
    switch (PropertyAccess(this).eKind(property)) {
    case PropertyAccess::Kind::Bool:
        return EskarWriteConversion::Kind::Bool;
    case PropertyAccess::Kind::Int:
        return EskarWriteConversion::Kind::Int;
    case PropertyAccess::Kind::Double:
        return EskarWriteConversion::Kind::Double;
    case PropertyAccess::Kind::Enum:
        return EskarWriteConversion::Kind::Enum;
    case PropertyAccess::Kind::Button:
        return EskarWriteConversion::Kind::Button;
    default:
        // Texts: nothing to write as a number.
        return EskarWriteConversion::Kind::String;
    }
}

EskarWriteConversion::Context SensorWindow::oWriteContext() const
{
    EskarWriteConversion::Context context;
    context.dMeasuringMinimum = m_dMinimumRange;
    context.dMeasuringMaximum = m_dMaximumRange;
    context.dJumpMinimum = m_oOptions.dJumpMinimum;
    context.dJumpMaximum = m_oOptions.dJumpMaximum;
    context.nTeachLockBits = m_nTeachLockBits;
    context.bAnalogOutput = m_oOptions.bAnalogOutput;
    return context;
}

void SensorWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    vSetTreeDataHandling(false);
    PropertyAccess(this).vSetValue(property, value);
    vSetTreeDataHandling(true);
}

void SensorWindow::vApplyConversion(QtProperty* property, const QVariant& value)
{
    const EskarWriteConversion::Result result =
        EskarWriteConversion::oConvert(eWriteKind(property), property->propertyId(), value, oWriteContext());
    if (!result.bShow && result.nLimit == 0 && result.oDependent.isEmpty())
        return;
    SensorWindowData* d = data();
    vSetTreeDataHandling(false);
    if (result.nLimit < 0)
        d->poDoubleManager->setMinimum(property, result.dLimit);
    else if (result.nLimit > 0)
        d->poDoubleManager->setMaximum(property, result.dLimit);
    if (result.bShow)
        d->poDoubleManager->setValue(property, result.dShown);
    if (result.nDependentVisible >= 0)
        vSetPropertyVisible(result.oDependent, result.nDependentVisible == 1);
    QtProperty* dependent = result.nDependentLimit != 0
                                ? poFindSubProperty(d->poRootProperty, result.oDependent.toStdString())
                                : nullptr;
    if (dependent && result.nDependentLimit < 0)
        d->poDoubleManager->setMinimum(dependent, result.dDependentLimit);
    else if (dependent)
        d->poDoubleManager->setMaximum(dependent, result.dDependentLimit);
    if (dependent)
        d->poDoubleManager->setValue(dependent, result.dDependentLimit);
    vSetTreeDataHandling(true);
}

bool SensorWindow::bRefuseCrossedRange(QtProperty* property, const QVariant& value)
{
    if (!property)
        return false;
    const QString id = property->propertyId();
    double accepted = 0.0;
    if (id == QLatin1String("DetectionRangeNear") && value.toDouble() >= m_oDetectionRange.dFar)
        accepted = m_oDetectionRange.dNear;
    else if (id == QLatin1String("DetectionRangeFar") && value.toDouble() <= m_oDetectionRange.dNear)
        accepted = m_oDetectionRange.dFar;
    else
        return false;
    vSetPropertyValue(property, accepted);
    return true;
}

void SensorWindow::vReportWriteProblem(const QString& text)
{
    if (m_bCollectWriteProblems)
        m_oWriteProblems << text;
    else
        Utils::Prompt::warning(this, windowTitle(), text);
}

void SensorWindow::writeAllSettings()
{
    static const char* const skipped[] = {"ReadOnly",    "InputMode",     "RESETBUTTON",
                                          "LaserClass",  "TEACHBUTTON",   "DesiredBUTTON",
                                          "TEACHREFERENCEBUTTON", "JumpHeightMinNoLimit", "JumpHeightMaxNoLimit"};
    SensorWindowData* d = data();
    d->oCurrentValue = -1;
    d->poSendDelayTimer->stop();
    oTakePendingChanges();
    if (m_poUi->actionRead->isChecked())
        m_poUi->actionRead->setChecked(false);
    if (!m_poUi->actionWritePermanent->isChecked())
        m_poUi->actionWritePermanent->setChecked(true);

    const bool online = isOnline();
    BulkScope bulk(this);
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    const bool collecting = m_bCollectWriteProblems;
    m_bCollectWriteProblems = true;
    QStringList ids;
    for (const QString& id : addressMap().keys()) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, id.toStdString());
        // Never the sensor's own values, never a parameter without a complete address.
        bool skip = !property || !m_oParameters.bWritable(id);
        for (const char* part : skipped)
            skip = skip || id.contains(QLatin1String(part));
        if (skip)
            continue;
        const EskarWriteConversion::Kind kind = eWriteKind(property);
        // Texts other than the tags and buttons carry no value to write.
        if ((kind == EskarWriteConversion::Kind::String && !IoLinkServiceFrames::bIsTag(id))
            || kind == EskarWriteConversion::Kind::Button
            || (id == QLatin1String("Bluetooth") && !m_oOptions.bBluetooth))
            continue;
        ids << id;
    }
    // Offline the values only go through their conversions, all of them.
    const IoLinkBulkRun run = online ? oBulkRun() : IoLinkBulkRun(IoLinkBulkRun::Hooks());
    const IoLinkBulkRun::Outcome outcome = run.oRun(ids, [&](const QString& id) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, id.toStdString());
        IoLinkParameters::Outcome written;
        if (eWriteKind(property) == EskarWriteConversion::Kind::String) {
            written = eWriteTag(property, PropertyAccess(this).oValue(property).toString());
        } else {
            d->poCurrentProperty = property;
            d->oCurrentValue = PropertyAccess(this).oValue(property);
            written = eWriteParameter(property, d->oCurrentValue);
            if (online)
                Utils::Platform::Pause::sleep(WriteAllPauseMs);
        }
        if (written == IoLinkParameters::Outcome::Written)
            return IoLinkBulkRun::Step::Done;
        return written == IoLinkParameters::Outcome::Unanswered ? IoLinkBulkRun::Step::Unanswered
                                                                 : IoLinkBulkRun::Step::Failed;
    });
    m_bCollectWriteProblems = collecting;
    if (outcome.eEnd == IoLinkBulkRun::End::Lost) {
        // One message: what was not written, and that the window is offline.
        m_oWriteProblems.clear();
        vSensorLost(IoLinkBulkRun::oLostText(IoLinkBulkRun::Kind::Write, outcome));
        return;
    }
    if (outcome.eEnd == IoLinkBulkRun::End::Cancelled)
        vReportCancelled(IoLinkBulkRun::oCancelledText(IoLinkBulkRun::Kind::Write, outcome));
    if (!collecting && !m_oWriteProblems.isEmpty()) {
        const QString problems = m_oWriteProblems.join(QLatin1Char('\n'));
        m_oWriteProblems.clear();
        Utils::Prompt::warning(this, windowTitle(), tr("Not every parameter was written:") + QLatin1Char('\n') + problems);
    }
}

void SensorWindow::vWriteAllSettings(bool checked)
{
    if (!checked)
        return;
    vShowProgress(WriteAllProgressLength);
    QAction* live = m_poUi->actionEnable_live_data;
    const bool liveData = live->isChecked();
    live->setChecked(false);
    enableStatusChecking(false);
    vSetTreeDataHandling(false);
    m_bApplyDependencies = false;
    writeAllSettings();
    m_bApplyDependencies = true;
    live->setChecked(liveData);
    enableStatusChecking(liveData);
    vUpdateOutputDependencies(QString());
    vSetTreeDataHandling(true);
}

bool SensorWindow::bFactoryReset()
{
    if (!isOnline())
        return false;
    vSetTreeDataHandling(false);
    vShowProgress(DefaultProgressLength);
    bool done = false;
    int code = 0;
    {
        IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
        const IoLinkExchange::Written written = oExchange().oWrite(IoLinkServiceFrames::oFactoryResetFrame());
        done = written.bDone;
        code = written.nCode;
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(ResetPollPauseMs);
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(ResetReadPauseMs);
        // Whatever the answer, the tree shows what the sensor holds now.
        bReadAllParameters();
    }
    m_poUi->actionEnable_live_data->setChecked(true);
    vSetTreeDataHandling(true);
    if (!done)
        Utils::Prompt::warning(this, windowTitle(),
                               code < 0 ? tr("The sensor did not confirm the factory reset.")
                                        : tr("The sensor refused the factory reset (error %1).")
                                              .arg(IoLinkAnswer::oErrorText(code)));
    return done;
}

void SensorWindow::textEdited(QString text)
{
    SensorWindowBase::textEdited(text);
    m_bTextEdited = true;
}

void SensorWindow::vTextEditFinished()
{
    if (!m_bTextEdited)
        return;
    m_bTextEdited = false;
    if (m_poSelectedProperty)
        bWriteTag(m_poSelectedProperty, data()->oEditedText);
}

bool SensorWindow::bWriteTag(QtProperty* tag, const QString& text)
{
    return eWriteTag(tag, text) == IoLinkParameters::Outcome::Written;
}

IoLinkParameters::Outcome SensorWindow::eWriteTag(QtProperty* tag, const QString& text)
{
    const QString id = tag->propertyId();
    QString error;
    const std::string frame = IoLinkServiceFrames::oTagFrame(id, text, &error);
    if (frame.empty() && IoLinkServiceFrames::bIsTag(id)) {
        // Never cut: the tag keeps its text.
        vReportWriteProblem(tr("\"%1\" was not written: %2").arg(tag->propertyName(), error));
        return IoLinkParameters::Outcome::Refused;
    }
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    Utils::Platform::Pause::sleep(TagPauseMs);
    vSetPropertyValue(tag, text);
    if (frame.empty() || !isOnline() || m_bRestartLiveData)
        return IoLinkParameters::Outcome::NotWritable;  // offline the text is written with the next write-all
    bSendFrame(IoLinkServiceFrames::oTagPrepareFrame(), false);
    Utils::Platform::Pause::sleep(TagPreparePauseMs);
    const IoLinkExchange::Written written = oExchange().oWrite(frame);
    m_oSchedule.vSetSelector(EskarQuerySchedule::InitialSelector);
    Utils::Platform::Pause::sleep(TagPollPauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(TagPreparePauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    if (!written.bDone) {
        m_oParameters.vReadBackRefused(tag, IoLinkParameters::oRefusalText(tag->propertyName(), written.nCode),
                                       written.nCode >= 0 || oExchange().bCheckConnection());
        return written.nCode < 0 ? IoLinkParameters::Outcome::Unanswered : IoLinkParameters::Outcome::Refused;
    }
    m_oParameters.vAccept(id, text);
    return IoLinkParameters::Outcome::Written;
}

void SensorWindow::vSendCheckStateFrames(int value)
{
    if (!isOnline())
        return;
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    if (!IoLinkOutputByte::bSend(&m_oTransport, EskarQuerySchedule::oExchangeSchedule(), value, CheckStatePauseMs))
        Utils::Prompt::warning(this, windowTitle(), tr("The sensor did not take the new output state."));
}

// == Teach read-back and window commands ==

class SensorWindow::CommandHost : public EskarWindowHost
{
public:
    explicit CommandHost(SensorWindow* window)
        : w(window)
    {
    }

    bool bConnected() const override { return w->isOnline(); }
    bool bLiveData() const override { return w->m_bLiveData; }
    QString oCurrentPropertyId() const override
    {
        const QtProperty* property = w->data()->poCurrentProperty;
        return property ? property->propertyId() : QString();
    }
    void vSetLiveDisplay(bool on) override
    {
        w->m_poUi->actionEnable_live_data->setChecked(on);
        w->enableStatusChecking(on);
    }
    void vSetLiveData(bool on) override { w->m_bLiveData = on; }
    void vStartQueryTimer() override
    {
        // A query in flight restarts the timer itself when it is answered.
        w->m_poQueryCycle->vStart();
    }
    void vStopQueryTimer() override { w->m_poQueryCycle->vStop(); }
    void vSetQuerySelector(int value) override { w->m_oSchedule.vSetSelector(value); }
    void vSetTreeHandling(bool on) override { w->vSetTreeDataHandling(on); }
    void vSetReadStrings(bool on) override { w->m_bReadStrings = on; }
    void vSetApplyDependencies(bool on) override { w->vSetApplyDependencies(on); }
    void vSetShowProgress(bool on) override { w->m_bShowProgress = on; }
    void vShowProgress(int length) override
    {
        w->vShowProgress(length);
    }
    void vStopTeachTimer() override { w->m_poTeachTimer->stop(); }
    void vSendFrame(const std::string& frame) override { w->bSendFrame(frame, false); }
    bool bReadParameter(const QString& id) override { return w->bReadParameter(id, false); }
    void vPause(int ms) override { Utils::Platform::Pause::sleep(ms); }
    bool bConfirm(const QString& title, const QString& text) override
    {
        return Utils::Prompt::warning(w, title, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    void vUpdateOutputs() override { w->slotCurrentOutputChanged(0); }
    void vUpdateAnalogPoints() override { w->vUpdateAnalogPoints(); }
    void vUpdateObjectInfoCharts() override { w->vUpdateObjectInfoCharts(); }
    bool bFactoryReset() override { return w->bFactoryReset(); }
    void vDetachQueryTimers() override
    {
        w->m_poQueryCycle->vDetach();
    }
    void vDisconnect() override { w->vGoOffline(); }

private:
    SensorWindow* w;
};

void SensorWindow::vSetupTeachAndCommands()
{
    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(EskarTeach::TeachDelayMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);
    connect(m_poUi->actionDefaultSettings, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
}

void SensorWindow::vTeachFollowUp(const QString& id, qint64 number)
{
    // A write-all (dependencies off) starts no teach.
    if (!bApplyDependencies())
        return;
    switch (EskarTeach::eAfterWrite(id, number)) {
    case EskarTeach::FollowUp::StartTeachTimer:
        m_poTeachTimer->start();
        break;
    case EskarTeach::FollowUp::ReadOutput: {
        vReadTeachedOutput(id);
        CommandHost host(this);
        host.vSetLiveDisplay(true);  // the read-back paused it; the write ends with it on
        break;
    }
    case EskarTeach::FollowUp::None:
        break;
    }
}

void SensorWindow::slotUpdatingTeachValues()
{
    CommandHost host(this);
    EskarTeach(&host).vUpdateTeachValues();
}

void SensorWindow::vReadTeachedOutput(const QString& switchingThresholdId)
{
    CommandHost host(this);
    EskarTeach(&host).vReadTeachedOutput(switchingThresholdId);
}

void SensorWindow::vReadTeachedReference()
{
    CommandHost host(this);
    EskarTeach(&host).vReadTeachedReference();
}

void SensorWindow::vRestoreFactorySettings()
{
    CommandHost host(this);
    EskarWindowCommands(&host).vRestoreFactorySettings();
}

void SensorWindow::vSetCompleteName(QString str)
{
    data()->oCompleteName = str;
}

void SensorWindow::closeEvent(QCloseEvent* event)
{
    CommandHost host(this);
    EskarWindowCommands(&host).vPrepareClose();
    ChartSensorWindow::closeEvent(event);  // announces vAboutToClose, then closes
}

// == Settings files ==

void SensorWindow::vSetupSettingsFiles()
{
    connect(m_poUi->actionSave_Settings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poUi->actionOpen_Settings, &QAction::triggered, this, &SensorWindow::vLoadSettings);
}

void SensorWindow::vSaveSettings()
{
    ChartSettingsFile(this, oSettingsProfile()).bSave();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral("IoLinkEskarfamily");
    profile.oCharts = {{QStringLiteral("chartdata"), 0}};  // the Distance samples
    // Neither the laser class nor the sensor's own texts go into a file.
    profile.fSaved = [this](QtProperty* property) {
        const QString id = property->propertyId();
        const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
        return !(kind == PropertyAccess::Kind::Bool && id.contains(QLatin1String("LaserClass")))
               && !(kind == PropertyAccess::Kind::Text && id.contains(QLatin1String("ReadOnly")));
    };
    return profile;
}

bool SensorWindow::bOpenSettings()
{
    return bOpenSettings(QString());
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    ChartSettingsFile file(this, oSettingsProfile());
    if (fileName.isEmpty())
        fileName = file.askOpenFileName();
    if (fileName.isEmpty())
        return false;
    if (isOnline()
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project"),
                                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    const ChartSettingsFile::Outcome outcome = file.eRead(fileName);
    if (outcome == ChartSettingsFile::Outcome::Refused)
        return false;
    // A connected tree shows what the sensor holds: a file that loads only in part changes neither.
    const bool connected = isOnline();
    if (outcome == ChartSettingsFile::Outcome::Partial) {
        file.vReportPartial(connected);
        if (connected)
            return false;
    }
    // Edits still waiting for the send delay would overwrite the loaded values.
    data()->poSendDelayTimer->stop();
    oTakePendingChanges();
    vSetTreeDataHandling(false);
    if (file.bApply())
        m_poUi->chartToolbar->setEnabled(true);
    vUpdateOutputDependencies(QString());
    vSetTreeDataHandling(true);
    if (connected && isOnline())
        vWriteLoadedSettings();
    return outcome == ChartSettingsFile::Outcome::Complete;
}

void SensorWindow::vWriteLoadedSettings()
{
    vShowProgress(SettingsFileProgressLength);
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    vSetTreeDataHandling(false);
    enableStatusChecking(true);
    // The file's values are written as they are: no dependent updates between them.
    const bool applyDependencies = m_bApplyDependencies;
    m_bApplyDependencies = false;
    writeAllSettings();
    m_bApplyDependencies = applyDependencies;
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    vSetTreeDataHandling(true);
}

void SensorWindow::vLoadSettings()
{
    bOpenSettings(QString());
    m_poChart->jumpToPlottingArea();
    if (isOnline())
        bIdentifySensor();
}

// == Progress dialog and process-data output byte ==

namespace {
constexpr int ProgressStepMs = 10;
constexpr int LiveDataRestartStep = 1002;  // reached only by the connect's dialog
} // namespace

void SensorWindow::vSetupProgressAndOutputByte()
{
    connect(m_poProcessDataTree, &QTreeWidget::itemClicked, this, &SensorWindow::updateCheckState);
    // One timer for the progress steps, restarted after each step.
    m_poProgressTimer = new QTimer(this);
    m_poProgressTimer->setSingleShot(true);
    m_poProgressTimer->setInterval(Utils::Platform::Pause::scaled(ProgressStepMs));
    connect(m_poProgressTimer, &QTimer::timeout, this, &SensorWindow::vUpdateProgressBar);
}

void SensorWindow::vShowDataFrameSenderUi(bool show)
{
    if (!show) {
        vEndProgress();
        return;
    }
    m_bShowProgress = false;
    if (!m_poProgressDialog)
        m_poProgressDialog = new IoLinkProgressDialog(this, tr("updating..."));
    m_poProgressDialog->vStart(m_nProgressLength);
    // One chain of steps at a time: a dialog shown again starts its bar over.
    if (!m_bProgressStepping) {
        m_bProgressStepping = true;
        QTimer::singleShot(0, this, &SensorWindow::vUpdateProgressBar);
    }
}

void SensorWindow::vShowProgress(int length)
{
    vSetProgressLength(length);
    vShowDataFrameSenderUi(true);
}

void SensorWindow::vSetProgressLength(int length)
{
    m_nProgressLength = length;
    if (m_poProgressDialog && m_poProgressDialog->isVisible())
        m_poProgressDialog->vSetMaximum(length);
}

bool SensorWindow::bProgressShown() const
{
    return m_poProgressDialog && m_poProgressDialog->isVisible();
}

void SensorWindow::vEndProgress()
{
    m_nProgressLength = DefaultProgressLength;
    if (m_poProgressDialog)
        m_poProgressDialog->hide();
    m_bShowProgress = true;
}

void SensorWindow::vUpdateProgressBar()
{
    IoLinkProgressDialog* dialog = m_poProgressDialog;
    const int value = dialog ? dialog->nValue() : 0;
    if (dialog && value < dialog->nMaximum()) {
        if (value == LiveDataRestartStep && m_bRestartLiveData)
            vRestartLiveData();
        dialog->vSetValue(value + 1);
        m_poProgressTimer->start();
        return;
    }
    m_bProgressStepping = false;
    // A full bar while a bulk sequence still runs: the dialog (and its Cancel) stays to its end.
    if (m_nBulkRuns > 0) {
        m_bProgressEndPending = true;
        return;
    }
    vFinishProgress();
}

void SensorWindow::vFinishProgress()
{
    m_bProgressEndPending = false;
    vEndProgress();
    if (m_bRestartLiveData)
        vRestartLiveData();
}

SensorWindow::BulkScope::BulkScope(SensorWindow* window)
    : m_poWindow(window)
{
    ++m_poWindow->m_nBulkRuns;
}

SensorWindow::BulkScope::~BulkScope()
{
    if (--m_poWindow->m_nBulkRuns == 0 && m_poWindow->m_bProgressEndPending)
        m_poWindow->vFinishProgress();
}

void SensorWindow::vRestartLiveData()
{
    // The automatic connect leaves the live-data action to this point.
    QAction* live = m_poUi->actionEnable_live_data;
    if (m_bCheckLiveData)
        live->setChecked(true);
    m_bRestartLiveData = false;
    data()->nPreviousPortIndex = data()->poPortCombo->currentIndex();
    enableStatusChecking(live->isChecked());
    if (isOnline())
        m_poUi->chartToolbar->setEnabled(true);
}

void SensorWindow::updateCheckState(QTreeWidgetItem* item, int column)
{
    // The laser row switches the laser off through its bit; the other rows set bits 1, 3 and 4.
    static const IoLinkOutputByte kOutputs({{0, true}, {1, false}, {3, false}, {4, false}});
    // Only the output rows act, and only their check boxes change anything.
    if (!IoLinkOutputByte::bIsOutputRow(item) || column != IoLinkOutputByte::CheckColumn)
        return;
    vSetTreeDataHandling(false);
    QVector<QTreeWidgetItem*> rows;
    for (int row = kFirstOutputRow; row < kFirstOutputRow + kOutputs.nOutputs(); ++row)
        rows.append(poProcessDataItem(row));
    const int value = kOutputs.nFromRows(rows);
    if (isOnline())
        vSendCheckStateFrames(value);
    vSetTreeDataHandling(true);
}

} // namespace Core
} // namespace CorvelSensorPlugin
