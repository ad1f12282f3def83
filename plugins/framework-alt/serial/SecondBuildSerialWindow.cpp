#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowFlagGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionFrameRequest.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ConnectionStatus.h"
#include "utils/ProgressBarUi.h"
#include "utils/charts/Plot.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDebug>
#include <QDockWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kStyleSheet[] =
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em;\n"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
    "              stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3); }\n"
    "QComboBox:on { padding-top: 3px; padding-left: 4px;\n"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #D3D3D3,\n"
    "              stop: 0.4 #D8D8D8, stop: 0.5 #DDDDDD, stop: 1.0 #E1E1E1); }\n"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 15px;\n"
    "  border-left-width: 1px; border-left-color: darkgray; border-left-style: solid; }\n"
    "QComboBox::down-arrow { image: url(:/icons/icons/arrow_down.png); }\n"
    "QComboBox::down-arrow:on { top: 1px; left: 1px; }\n"
    "QComboBox QAbstractItemView { border: 2px solid darkgray; selection-background-color: lightgray; }\n"
    "QToolBox#toolBox::tab { font: bold; color: #4FA600; min-height: 26px; border: none;\n"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 1.0 #D3D3D3); }\n";

// The send delay of a typed or spun value, and the short delay of every other edit.
constexpr int kSendDelayMs = 600;
constexpr int kSettingsDelayMs = 10;

} // namespace

SecondBuildSerialWindow::SecondBuildSerialWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SerialSensorWindow(sensor, nullptr)
    , m_bDigital(SecondBuildEntry::bIsDigital(this->sensor()))
    , m_poThresholdData(std::make_unique<Utils::ThresholdDataManager>())
{
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bWholeNumberBools = true;
    tree.oActionCaptionDefault = QStringLiteral("action");
    vSetTreePolicy(tree);
}

SecondBuildSerialWindow::~SecondBuildSerialWindow()
{
    // The marks live on the chart's plot: they go first.
    m_poThresholdWindow.reset();
}

void SecondBuildSerialWindow::vSetupSecondBuildWindow()
{
    AsciiSessionExchange::Port port =
        oExchangePort([this](Morlix::CommunicationInterface::DataFrame* frame) { vSendSessionFrame(frame); });
    // The second build's families ask at their own rates (a number of attempts at one rate),
    // wherever the window was opened from.
    port.oBaudRates = oIdentificationRates();
    port.fBaudRates = nullptr;
    port.fEnded = [this]() { return bWorkEnded(); };
    // The next poll the family's interval after an answer (20 ms by default); the family's
    // misses in a row are allowed (two by default), the next one checks the connection; a lost
    // sensor gives the port up too, as "Offline" chosen in the port list does; a reset the sensor
    // did not confirm is not read back, a confirmed one at once.
    SessionSetup setup = oSessionSetup(nPollIntervalMs(), nPollMissesAllowed(), 0);
    AsciiSessionExchange::Commands& commands = setup.oCommands;
    commands.fIdentity = [this](const AsciiAnswer& answer) { return eIdentity(answer); };
    // Identified by the version request only (a binary find is the Folvarr exchange's).
    commands.fOtherIdentification = nullptr;
    // The family's pattern: its object exists by now.
    commands.oVersionPattern = oVersionPattern();
    commands.nVersionExtraMs = nVersionWaitMs();
    commands.fPoll = [this]() { return oPollBesideTheUser(); };
    commands.fCommand = [this](SessionExchange::Command command, AsciiRequest* request) {
        return bCommandRequest(command, request);
    };
    WindowSessionView::Hooks& hooks = setup.oHooks;
    // A value the session reads back (after a write that was not done) is shown, not edited again.
    hooks.fSetValue = [this](const QString& id, const QVariant& value) {
        if (QtProperty* property = PropertyAccess(this).poProperty(id); property && value.isValid())
            vSetPropertyValueQuietly(property, value);
    };
    hooks.fTakeLiveData = [this](const QVariant& sample) {
        if (sample.type() == QVariant::Double)
            vAppendSample(sample.toDouble());
    };
    hooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    // The session's live data shown on the ▶ action (a connect ends with it on); its toggle
    // goes on as the user's click does.
    hooks.fSetLiveDisplay = [this](bool on) {
        if (auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data")))
            liveData->setChecked(on);
    };
    // A write not confirmed is sent twice more, each time after an answered connection check.
    setup.oPolicy.oWrite.nRetries = 2;
    vAdaptPolicy(&setup.oPolicy);
    vStartSession(std::move(port), std::move(setup), poFamilyExchange());
    vConnectThrough(m_poSession, [this]() { vAfterFactoryReset(); });
    if (bPollsWithoutWaiting()) {
        // The session paces the polls (its interval after each answer, not while other work runs
        // or a request is awaited); the window only hands them over and takes their answers.
        m_poPollRequest = new SessionFrameRequest(this);
        DeviceSession::ViewPolls polls;
        polls.fRequest = [this]() { return bSendPoll(); };
        polls.fInFlight = [this]() { return m_poPollRequest->bInFlight() || m_bPollAnswerHeld; };
        m_poSession->vSetViewPolls(std::move(polls));
    }
    // A value the sensor did not take is read back the family's way; it is in the tree then.
    m_poSession->vSetReadHook([this](const QString& id) {
        SessionExchange::Reply reply;
        if (bReadBackValue(id))
            reply.eResult = SessionExchange::Result::Done;
        return reply;
    });

    vCreateForm();
    vCreateChart();
    vSetupFamilyWindow();
    setMinimumSize(820, 500);
    QDockWidget* dock = data()->poPropertyDock;
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));
    dock->toggleViewAction()->setToolTip(dock->windowTitle());
    m_poFileBar->addAction(dock->toggleViewAction());
    vShowOffline();
}

QToolBar* SecondBuildSerialWindow::poToolBar(const char* name, Qt::ToolBarAreas areas)
{
    QToolBar* bar = poFormToolBar(name, areas);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    return bar;
}

void SecondBuildSerialWindow::vCreateForm()
{
    resize(654, 575);
    setContextMenuPolicy(Qt::NoContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setDocumentMode(false);
    setDockNestingEnabled(false);
    setStyleSheet(QLatin1String(kStyleSheet));

    QAction* save = poFormAction("actionSave_Settings", "file_save.svg");
    QAction* open = poFormAction("actionOpen_Settings", "file_open.svg");
    QAction* settings = poFormAction("actionSettings", "varnholt-tool-configure.svg");
    settings->setMenuRole(QAction::TextHeuristicRole);
    poFormAction("actionSupported_sensors", "libary.svg");
    QAction* defaults = poFormAction("actionDefaultSettings", "Reset.svg");
    QAction* exportData = poFormAction("actionExportChartData", "connect_sensor_pc.svg");
    exportData->setEnabled(false);
    exportData->setVisible(false);
    QAction* liveData = poFormAction("actionEnable_live_data", "recorder_play.svg");
    liveData->setCheckable(true);
    QAction* clear = poFormAction("actionClear_History", "Verlauf_Loeschen.svg");
    QAction* print = poFormAction("actionPrint_chart_view", "file_print.svg");
    print->setVisible(false);
    QAction* exportView = poFormAction("actionExport_chart_view", "Export.svg");
    QAction* output1 = poFormAction("actionOutput_1", "led_state_2_1.svg");
    output1->setEnabled(false);
    output1->setIconVisibleInMenu(true);
    QAction* output2 = poFormAction("actionOutput_2", "led_state_2_2.svg");
    output2->setEnabled(false);
    QAction* output3 = poFormAction("actionOutput_3", "color-yellow.svg");
    output3->setEnabled(false);
    QAction* fyrn = poFormAction("actionSwitch_to_Fyrn", "varnholt-tool-load-reference-image.svg");
    fyrn->setCheckable(true);
    fyrn->setVisible(false);
    QAction* readThresholds = poFormAction("actionRead_Thresholds", "varnholt-tool-measure-point-line.svg");
    readThresholds->setEnabled(false);
    readThresholds->setVisible(false);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_poFrame = new QFrame(central);
    m_poFrame->setObjectName(QStringLiteral("frame"));
    m_poFrame->setFrameShape(QFrame::StyledPanel);
    m_poFrame->setFrameShadow(QFrame::Raised);
    grid->addWidget(m_poFrame, 0, 0);
    setCentralWidget(central);

    m_poFileBar = poToolBar("fileToolBar", Qt::AllToolBarAreas);
    m_poFileBar->setAutoFillBackground(false);
    m_poFileBar->setIconSize(QSize(25, 25));
    m_poFileBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_poFileBar->addAction(open);
    m_poFileBar->addAction(save);
    m_poFileBar->addSeparator();
    m_poFileBar->addAction(exportData);
    m_poOperationsBar = poToolBar("sensorOperationsToolbar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    for (QAction* action : {defaults, liveData, readThresholds, output1, output2, fyrn})
        m_poOperationsBar->addAction(action);
    const bool threeOutputs = nOutputs() > 2;
    if (threeOutputs)
        m_poOperationsBar->addAction(output3);
    m_poChartBar = poToolBar("chartToolbar", Qt::AllToolBarAreas);
    m_poChartBar->setEnabled(false);
    for (QAction* action : {clear, print, exportView})
        m_poChartBar->addAction(action);
    m_poConnectionBar = poToolBar("connectionToolBar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    statusBar()->setObjectName(QStringLiteral("statusBar"));

    const QStringList outputs = oOutputChoices();
    if (!outputs.isEmpty()) {
        m_poOutputCombo = new QComboBox(this);
        m_poOutputCombo->setObjectName(QStringLiteral("outputSelection"));
        m_poOutputCombo->addItems(outputs);
        m_poOperationsBar->addWidget(m_poOutputCombo);
    }
    output1->setVisible(m_bDigital);
    output2->setVisible(m_bDigital);
    if (threeOutputs)
        output3->setVisible(m_bDigital);

    connect(exportData, &QAction::triggered, this, &SecondBuildSerialWindow::vExportChartData);
    connect(print, &QAction::triggered, this, &SecondBuildSerialWindow::vPrintDocument);
    connect(clear, &QAction::triggered, this, &SecondBuildSerialWindow::vClearHistory);
    connect(exportView, &QAction::triggered, this, &SecondBuildSerialWindow::vExportDocument);
    // The factory reset asks first; only a family with a reset command offers it.
    connect(defaults, &QAction::triggered, this, [this]() {
        AsciiRequest request;
        if (m_poSession && m_bConnected && bCommandRequest(SessionExchange::Command::FactoryReset, &request))
            m_poSession->bFactoryReset();
    });
    connect(save, &QAction::triggered, this, &SecondBuildSerialWindow::vSaveSettings);
    connect(open, &QAction::triggered, this, [this]() { bOpenSettings(QString()); });
    connect(liveData, &QAction::toggled, this, [this](bool on) {
        if (m_poSession)
            m_poSession->vSetLiveData(on && m_bConnected);
        vLiveDataToggled(on && m_bConnected);
    });
    connect(output1, &QAction::triggered, this, &SecondBuildSerialWindow::outputLEDTriggered1);
    connect(output2, &QAction::triggered, this, &SecondBuildSerialWindow::outputLEDTriggered2);
    if (threeOutputs)
        connect(output3, &QAction::triggered, this, &SecondBuildSerialWindow::outputLEDTriggered3);

    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus, 0);
    statusBar()->addPermanentWidget(new QLabel(this), 0);
    vRetranslateForm();
}

void SecondBuildSerialWindow::vCreateChart()
{
    auto* layout = new QVBoxLayout(m_poFrame);
    m_poChartWidget = poCreateChart(m_poFrame);
    m_poChartWidget->setObjectName(QStringLiteral("chart"));
    layout->addWidget(m_poChartWidget);
    if (!m_bDigital)
        return;
    const Sensor& entry = sensor();
    m_poThresholdWindow = std::make_unique<Utils::ThresholdWindowWidget>(poChartPlot(), -1);
    m_poThresholdWindow->allowOverlapping(SecondBuildEntry::bThresholdsOverlapping(entry));
    m_poThresholdWindow->setReadOnly(SecondBuildEntry::bThresholdsReadOnly(entry));
    vSetThresholdMarks(m_poThresholdWindow.get());
}

QWidget* SecondBuildSerialWindow::poCreateChart(QWidget* parent)
{
    const Sensor& entry = sensor();
    m_poChart = new Utils::SimpleTimeChart(parent);
    m_poChart->setCurrendValuePrecision(2);
    m_poChart->setAllowNegativeValues(true);
    m_poChart->vSetYScale(entry.chartRangeMin() - 2, entry.chartRangeMax() + 2);
    m_poThresholdData->setOutputs(2);
    if (!m_bDigital) {
        // The on marker starts at the value at 0 V, the off marker at the value at 10 V.
        m_poChart->setOnMarkerRange(entry.chartRangeMin(), entry.chartRangeMax());
        m_poChart->setOffMarkerRange(entry.chartRangeMin(), entry.chartRangeMax());
        m_poChart->vSetOnMarker(double(entry.chartRangeMin()));
        m_poChart->vSetOffMarker(double(entry.chartRangeMax()));
    }
    return m_poChart;
}

QwtPlot* SecondBuildSerialWindow::poChartPlot() const
{
    return m_poChart ? m_poChart->poPlot() : nullptr;
}

void SecondBuildSerialWindow::vPlotSample(double value)
{
    if (m_poChart)
        m_poChart->vAppend(value, dSampleSecondValue(value));
}

void SecondBuildSerialWindow::vClearChart()
{
    if (m_poChart)
        m_poChart->clear();
}

bool SecondBuildSerialWindow::bChartFromText(const std::string& text)
{
    return m_poChart && m_poChart->setDataFromString(text, ';');
}

const Utils::ValueOverTime* SecondBuildSerialWindow::poChartData() const
{
    return m_poChart ? m_poChart->poData() : nullptr;
}

void SecondBuildSerialWindow::vRetranslateForm()
{
    const auto set = [this](const char* name, const char* text, const char* toolTip, const char* statusTip) {
        auto* action = findChild<QAction*>(QLatin1String(name));
        action->setText(oFormText(text));
        if (toolTip)
            action->setToolTip(oFormText(toolTip));
        if (statusTip)
            action->setStatusTip(oFormText(statusTip));
    };
    set("actionSave_Settings", "Save Settings", nullptr, "Save sensor settings to file");
    set("actionOpen_Settings", "Open Settings", nullptr, "Open a saved sensor from file");
    set("actionSettings", "Settings", nullptr, nullptr);
    set("actionSupported_sensors", "Supported sensors", nullptr, nullptr);
    set("actionDefaultSettings", "DefaultSettings", "Restore sensor's default settings",
        "Restore sensor's default settings");
    set("actionExportChartData", "Export Chart Data", nullptr, "Export chart data to file");
    set("actionEnable_live_data", "Enable live data", "Enable live data", nullptr);
    set("actionClear_History", "Clear History", "Clear chart history", nullptr);
    set("actionPrint_chart_view", "Print chart view", "Print current chart view", nullptr);
    set("actionExport_chart_view", "Export chart view", "Export current chart view", nullptr);
    set("actionOutput_1", "Output 1", "Output 1 led", nullptr);
    set("actionOutput_2", "Output 2", "Output 2 led", nullptr);
    set("actionOutput_3", "Output 3", "Output 3 led", nullptr);
    set("actionSwitch_to_Fyrn", "Switch to Fyrn", nullptr, nullptr);
    set("actionRead_Thresholds", "Read Thresholds", nullptr, nullptr);
    m_poFileBar->setWindowTitle(oFormText("File Tool Bar"));
    m_poFileBar->setStatusTip(QString());
    m_poOperationsBar->setWindowTitle(oFormText("Sensor Operations Tool Bar"));
    m_poChartBar->setWindowTitle(oFormText("toolBar"));
    m_poConnectionBar->setWindowTitle(oFormText("toolBar"));
    if (m_poOutputCombo) {
        const int index = m_poOutputCombo->currentIndex();
        const bool blocked = m_poOutputCombo->blockSignals(true);
        const QStringList outputs = oOutputChoices();
        for (int i = 0; i < outputs.size() && i < m_poOutputCombo->count(); ++i)
            m_poOutputCombo->setItemText(i, outputs.at(i));
        m_poOutputCombo->setCurrentIndex(index);
        m_poOutputCombo->blockSignals(blocked);
    }
}

void SecondBuildSerialWindow::changeEvent(QEvent* event)
{
    SerialSensorWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_poFileBar)
        return;
    QDockWidget* dock = data()->poPropertyDock;
    dock->toggleViewAction()->setToolTip(dock->windowTitle());
    updateWindowTitle();
}

void SecondBuildSerialWindow::closeEvent(QCloseEvent* event)
{
    if (data()->poPortCombo->currentIndex() > 0) {
        vDisconnect();
        vShowOffline();
        vSetPreviousPortIndex(data()->poPortCombo->currentIndex());
    }
    SerialSensorWindow::closeEvent(event);
}

const SensorWindowBase::Tree* SecondBuildSerialWindow::poTreeGuiNodes()
{
    if (sensor().name().empty()) {
        if (!m_bMissingLogged) {
            m_bMissingLogged = true;
            qWarning().noquote() << QStringLiteral("The catalogue has no model \"%1\": the window has no parameters.")
                                        .arg(oSensorName());
        }
        return nullptr;
    }
    return &SecondBuildEntry::oTreeGuiOrEntry(sensor());
}

QString SecondBuildSerialWindow::oWindowTitle() const
{
    QString title = QString::fromStdString(sensor().name());
    const QString firmware = oTitleFirmware();
    if (m_bShowBaud && !firmware.isEmpty())
        title += QStringLiteral(" fw: %1").arg(firmware);
    title += QStringLiteral(" (") + data()->poPortCombo->currentText();
    Morlix::CommunicationInterface* channel = poChannel();
    if (m_bShowBaud && channel && channel->poPortSettings())
        title += QStringLiteral(" - Baud %1").arg(channel->poPortSettings()->nBaudRate);
    return title + QLatin1Char(')');
}

QStringList SecondBuildSerialWindow::oOutputChoices() const
{
    if (!m_bDigital)
        return QStringList();
    QStringList outputs{tr("Output 1"), tr("Output 2")};
    if (nOutputs() > 2)
        outputs << tr("Output 3");
    return outputs;
}

int SecondBuildSerialWindow::nEditDelayMs() const
{
    return kSettingsDelayMs;
}

void SecondBuildSerialWindow::updateChart()
{
    if (m_bConnected)
        m_poChartBar->setEnabled(true);
}

void SecondBuildSerialWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!property || !m_bConnected)
        return;
    SerialSensorWindow::prepareForDelayChange(property, value);
    poSendDelayTimer()->start(
        Utils::Platform::Pause::scaled(bDeferredEdit(property->propertyId()) ? kSendDelayMs : nEditDelayMs()));
}

void SecondBuildSerialWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    if (!m_poSession || !m_bConnected)
        return;
    for (const QPair<QtProperty*, QVariant>& change : changes)
        m_poSession->vEdit(change.first->propertyId(), change.second);
    m_poSession->vSendPending();
}

SessionExchange::Reply SecondBuildSerialWindow::oPollOnce()
{
    return SessionExchange::Reply();
}

SessionExchange::Reply SecondBuildSerialWindow::oPollBesideTheUser()
{
    const WindowFlagGuard polling(this, &m_bPolling);
    return oPollOnce();
}

bool SecondBuildSerialWindow::bSendPoll()
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel || m_poPollRequest->bInFlight() || m_bPollAnswerHeld)
        return false;
    const AsciiRequest request = oPollRequest();
    if (!request.bValid())
        return false;
    auto frame = std::make_unique<Morlix::CommunicationInterface::DataFrame>();
    frame->push_back(m_poExchange->oSequence(request));
    return m_poPollRequest->bSend(channel, std::move(frame),
                                  [this, request](const Morlix::CommunicationInterface::DataFrame& worked) {
                                      vPollWorked(AsciiSessionExchange::oAnswerOf(worked.front(), request));
                                  });
}

void SecondBuildSerialWindow::vPollWorked(const AsciiAnswer& answer)
{
    if (Utils::ProgressBarUi::bAnyWaiting()) {
        m_bPollAnswerHeld = true;
        Utils::ProgressBarUi::vAfterWaits(this, [this, answer]() {
            m_bPollAnswerHeld = false;
            vPollWorked(answer);
        });
        return;
    }
    // An answer of a connection given up meanwhile is no sign of the sensor: it is dropped.
    if (!m_poSession || !m_poSession->bOnline())
        return;
    // A missed poll's connection check shows no busy window, as a poll's own requests do not.
    const WindowFlagGuard polling(this, &m_bPolling);
    m_poSession->vTakePollReply(oTakePollAnswer(answer));
}

void SecondBuildSerialWindow::vSendSessionFrame(Morlix::CommunicationInterface::DataFrame* frame)
{
    sendDataFrame(frame, !m_bPolling);
}

bool SecondBuildSerialWindow::bWriteTreeValues(const QStringList& ids)
{
    // A value the sensor did not take is told with its reason and read back.
    return m_poSession->bWriteValues(ids, [this](const QString& id) { return WindowSessionView::oTreeValue(this, id); });
}

bool SecondBuildSerialWindow::bReadBackValue(const QString& id)
{
    const SessionExchange::Reply reply = m_poExchange->oRead(id);
    if (reply.bDone())
        vSetTreeValue(id, reply.oValue);
    return reply.bDone();
}

void SecondBuildSerialWindow::vAppendSample(double value)
{
    vPlotSample(value);
    m_poChartBar->setEnabled(true);
}

void SecondBuildSerialWindow::vSetTreeValue(const QString& id, const QVariant& value)
{
    if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
        vSetPropertyValueQuietly(property, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
