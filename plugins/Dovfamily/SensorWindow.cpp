#include "SensorWindow.h"

#include "DovBusyOverlay.h"
#include "DovChart.h"
#include "DovCommand.h"
#include "DovDispatcher.h"
#include "DovTreeReader.h"
#include "DovTreeWriter.h"
#include "DovLaserEntries.h"
#include "DovLaserPower.h"
#include "DovMeasurementSettings.h"
#include "DovMeasurement.h"
#include "DovUserIo.h"
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovOutputLamps.h"
#include "DovNetworkSettings.h"
#include "DovSettingsFile.h"
#include "DovPacket.h"
#include "DovRateTable.h"
#include "DovSessionExchange.h"
#include "DovStreamWatch.h"
#include "DovTolkLimits.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const char kDefaultAddress[] = "192.168.0.225";
const int kReadAllDelayMs = 500;

QIcon icon(const char* name)
{
    return QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(name));
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkPolledWindow(sensor)
    , m_eModel(eDovModel(sensor.name()))
{
    setObjectName(QStringLiteral("SensorWindow"));
    m_poTreeReader = std::make_unique<DovTreeReader>(this);
    m_poLaserPower = std::make_unique<DovLaserPower>(this);
    m_poSessionExchange.reset(new DovSessionExchange(
        [this]() { return bSensorAnswers(); },
        [this]() { return bSendFactoryReset(); },
        [this]() { return bConnectToSensor(); }));
    WindowSessionView::Hooks view;
    view.fChooseDirection = [this]() { return eChooseDirection(); };
    view.fShowOnline = [this](bool online) {
        // Connected, the status poll runs while the live data is on (bMayQuery).
        if (online)
            m_poSession->vSetLiveData(true);
        else
            vShowGivenUp();
    };
    view.fConnectionTitle = []() { return tr("Connecting to sensor"); };
    m_poSessionView.reset(new WindowSessionView(this, std::move(view)));
    SessionPolicy policy;
    policy.oTiming.nResetReadPauseMs = 0;  // the sensor restarts; the reconnect waits for it
    policy.oTiming.nPollIntervalMs = kPeakPollMs;
    policy.oTiming.nPollMisses = kPollMisses;
    // The connect's probe makes its two attempts itself, and identifies the sensor as it answers.
    policy.oConnect.nAttempts = 1;
    policy.oConnect.nIdentifyAttempts = 1;
    m_poSession = new DeviceSession(m_poSessionExchange.get(), m_poSessionView.get(), work(), policy, this);
    // The session connects: the user's connect starts afresh, the window's probe (its reads
    // included) finds the sensor under the busy overlay, a sensor not found is told in the window's
    // words, and what follows a connect is its transfer.
    DeviceSession::ViewSteps steps;
    steps.fOpen = [this](SessionView::Direction direction) {
        if (!m_bAutoConnecting) {
            // PC -> Sensor: the tree's values are written instead of read.
            m_bPcToSensor = direction == SessionView::Direction::PcToSensor;
            vDisconnectSensor();
        }
        return true;
    };
    steps.fFind = [this]() {
        QPointer<SensorWindow> self(this);
        m_poOverlay->vShow(90);
        const bool found = m_poSession->bFindDevice();
        if (!self)
            return false;
        if (found) {
            vSetConnectedState();
            m_bDeviceFound = true;
        }
        m_poOperationsBar->setEnabled(m_bConnected);
        m_poConnectButton->setEnabled(true);
        return found;
    };
    steps.fNotFound = [this](bool, bool stopped) {
        m_poOverlay->vHide();
        vDisconnectSensor();
        // The user stopped the connect to close the window: nothing to tell.
        if (!stopped)
            Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                    tr("The sensor did not respond, please make sure it is properly connected."));
    };
    steps.fTransfer = [this](SessionView::Direction) {
        if (m_bAutoConnecting)
            vAfterAutoConnect();
        else
            vAfterConnect();
    };
    // A factory reset restarts the sensor: the reconnect after it reads every value
    // (DovSettingsFile), nothing is read before.
    steps.fReadAll = []() {};
    m_poSession->vSetViewSteps(std::move(steps));
    vCreateForm();
    vCreatePropertyEditors();
    poPortCombo()->hide();
    enableTreeDataHandling(true);

    QDockWidget* dock = poPropertyDock();
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->toggleViewAction()->setIcon(icon("Menuebaum.svg"));
    m_poFileBar->addAction(dock->toggleViewAction());

    m_poChart = std::make_unique<DovChart>(m_eModel, nInteger(this->sensor().tree(), "chartsettings.range.min"), this,
                                           m_poFileBar, m_poOperationsBar);
    connect(m_poChart.get(), &DovChart::dockToggled, this, [this]() {
        int visible = 0;
        for (int i = 0; i < 3; ++i) {
            QDockWidget* chartDock = m_poChart->chart()->getDockChartItem(i);
            if (chartDock && chartDock->toggleViewAction()->isChecked())
                ++visible;
        }
        if (visible > 0)
            m_poChart->chart()->UpdateMinimumHeightsCustomDocks(height(), width(), visible, 180);
    });

    connect(m_poChart.get(), &DovChart::continuousStopWanted, this, [this]() {
        if (Morlix::CommunicationInterface* channel = poChannel()) {
            channel->setContinousMeasureState(false);
            bStopMeasurement();
        }
    });

    vLoadEntryTree();
    m_poTreeWriter = std::make_unique<DovTreeWriter>(this);
    m_poDispatcher = m_poTreeWriter->poCreateDispatcher();
    // An applied change may have moved the "Tolk" limits: the next status shows them again.
    m_poTolkLimits = new DovTolkLimits(this);
    connect(m_poDispatcher, &DovDispatcher::pendingApplied, m_poTolkLimits, &DovTolkLimits::vWantStatus);
    setDefaultTreeValues();
    m_poNetworkSettings = std::make_unique<DovNetworkSettings>(this);
    connect(m_poNetworkButton, &QPushButton::clicked, this, [this]() { m_poNetworkSettings->vOpen(); });
    m_poSettingsFile = std::make_unique<DovSettingsFile>(this);
    m_poSaveAction = new QAction(icon("file_save.svg"), QString(), this);
    m_poSaveAction->setObjectName(QStringLiteral("actionSave_Settings"));
    connect(m_poSaveAction, &QAction::triggered, this, [this]() { m_poSettingsFile->bSave(); });
    m_poOpenAction = new QAction(icon("file_open.svg"), QString(), this);
    m_poOpenAction->setObjectName(QStringLiteral("actionOpen_Settings"));
    connect(m_poOpenAction, &QAction::triggered, this, [this]() { bOpenSettings(QString()); });
    m_poFileBar->insertActions(m_poFileBar->actions().value(0), {m_poOpenAction, m_poSaveAction});
    m_poRestoreAction = new QAction(icon("Reset.svg"), QString(), this);
    m_poRestoreAction->setObjectName(QStringLiteral("actionDefaultSettings"));
    connect(m_poRestoreAction, &QAction::triggered, this, [this]() { m_poSettingsFile->bRestoreFactorySettings(); });
    m_poOperationsBar->insertAction(m_poLiveDataAction, m_poRestoreAction);
    // Only the TESK sensor takes the factory reset.
    m_poRestoreAction->setVisible(m_eModel == DovModel::Tesk);
    vRetranslateForm();
    vAddConnectionStatus();
    statusBar()->addPermanentWidget(new QLabel(this));

    m_poChart->chart()->setEnabled(false);
    PropertyAccess tree(this);
    tree.vShow({QStringLiteral("Regulator"), QStringLiteral("EncoderShift"), QStringLiteral("EncoderStep"),
                QStringLiteral("EncoderReset"), QStringLiteral("EncoderInverter"), QStringLiteral("DigitalOffset"),
                QStringLiteral("MeasurmentType"), QStringLiteral("IntensityTimelineMode"),
                QStringLiteral("DistanceTimelineMode")},
               false);
    vLogFileOpen();
    m_poLive = std::make_unique<DovLiveData>(m_eModel, m_poChart->chart(), m_poLog.get());
    QStringList products;
    for (const std::string& name : this->sensor().productNames())
        products << QString::fromStdString(name);
    m_poLive->vSetProductNames(products);
    m_poLive->vSetTolkScale(m_poChart->tolkScale());
    m_poLive->vSetIntensityProfile(m_poChart->intensityTimelineMode() == 1);
    vCreateQueryCycle(m_poSession, []() { return oLostText(); }, [this]() { return bFindLostSensor(); });
    m_poStream = new DovStreamWatch(this);
    connect(m_poStream, &DovStreamWatch::packetsTaken, this, &SensorWindow::vShowStreamPackets);
    connect(m_poStream, &DovStreamWatch::lost, this, &SensorWindow::vGiveUp);
    connect(m_poLiveDataAction, &QAction::toggled, this, [this](bool on) {
        m_poLive->vSetLive(on);
        if (m_bConnected)
            enableStatusChecking(on);
    });
    connect(m_poChart.get(), &DovChart::intensityTimelineChanged, this, [this](int mode) {
        // The series are exported in the peak mode only.
        m_poExportAction->setVisible(mode == 1);
        m_poLive->vSetIntensityProfile(mode == 1);
        vWriteLogHeader();
    });
    connect(m_poChart.get(), &DovChart::acquisitionChanged, this, [this]() {
        if (m_bConnected && m_bStatusChecking) {
            enableStatusChecking(false);
            enableStatusChecking(m_poLiveDataAction->isChecked());
        }
    });
    connect(m_poChart.get(), &DovChart::dockToggled, this, [this]() {
        for (int plot = 0; plot < 3; ++plot) {
            QDockWidget* chartDock = m_poChart->chart()->getDockChartItem(plot);
            m_poLive->vSetPlotShown(plot, !chartDock || chartDock->toggleViewAction()->isChecked());
        }
    });
    for (int i = 0; i < m_oOutputActions.size(); ++i)
        connect(m_oOutputActions.at(i), &QAction::triggered, this, [this, i]() { outputLEDTriggered(i + 1); });
    if (QComboBox* outputs = m_poChart->outputCombo())
        connect(outputs, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SensorWindow::slotCurrentOutputChanged);
    if (Utils::ThresholdWindowWidget* marks = m_poChart->thresholdWidget()) {
        if (m_eModel == DovModel::Tesk)
            connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this, [this](unsigned int mark, double value) {
                m_poTreeWriter->bMarkDragged(m_poChart->nSelectedOutput(), int(mark), value);
            });
        else if (m_eModel == DovModel::Tolk)
            connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, m_poTolkLimits,
                    &DovTolkLimits::vMarkDragged);
    }
    connect(m_poChart.get(), &DovChart::distanceTimelineChanged, this, [this](int mode, bool settled) {
        m_poLive->encoder().vSetMode(DovEncoderAxis::Mode(qBound(0, mode, 2)));
        if (settled)
            vWriteLogHeader();
    });
    tree.vShow({QStringLiteral("ProtectiveDisc"), QStringLiteral("MaxExposureTime")}, true);
    tree.vShow({QStringLiteral("MeasuringRateRuno"), QStringLiteral("DeviceSettings")}, false);

    Core::WindowStateFile::vRestore(this, oStatePath());
    vUpdateTitle();
    vSensorUpdate(Morlix::Globals::getPresentationMode());
}

SensorWindow::~SensorWindow()
{
    Core::WindowStateFile::bSave(this, oStatePath());
    if (m_poReadAllTimer)
        m_poReadAllTimer->stop();
    queryCycle()->vDetach();
    m_poStream->vStop();
    m_poLive.reset();
    vLogFileRemove();
    m_poChart.reset();
}

QString SensorWindow::oStatePath()
{
    return Core::WindowStateFile::oFamilyPath(QStringLiteral(KALVIO_PLUGIN_NAME));
}

QString SensorWindow::oDefaultAddressKey()
{
    return QStringLiteral("SensorWindow/default_ip");
}

// ---------------------------------------------------------------------------------------------
// Form

void SensorWindow::vCreateForm()
{
    resize(831, 558);
    setContextMenuPolicy(Qt::NoContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setDockNestingEnabled(false);

    auto makeBar = [this](const char* name) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QLatin1String(name));
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    m_poFileBar = makeBar("fileToolBar");
    m_poFileBar->setIconSize(QSize(25, 25));
    m_poOperationsBar = makeBar("sensorOperationsToolbar");
    m_poChartBar = makeBar("chartToolbar");
    // The address field and its buttons get a line of their own, so the chart toggles and the
    // output selector never push them into the overflow menu.
    addToolBarBreak(Qt::TopToolBarArea);
    m_poConnectionBar = makeBar("connectionToolBar");

    m_poLiveDataAction = new QAction(icon("recorder_play.svg"), QString(), this);
    m_poLiveDataAction->setObjectName(QStringLiteral("actionEnable_live_data"));
    m_poLiveDataAction->setCheckable(true);
    m_poOperationsBar->addAction(m_poLiveDataAction);
    for (int i = 1; i <= 4; ++i) {
        auto* output = new QAction(icon(QStringLiteral("led_state_2_%1.svg").arg(i).toLatin1().constData()),
                                   QString(), this);
        output->setObjectName(QStringLiteral("actionOutput_%1").arg(i));
        output->setEnabled(false);
        // The two-output sensor has no LEDs for outputs 3 and 4.
        output->setVisible(m_eModel != DovModel::Tolk || i <= 2);
        m_oOutputActions << output;
        m_poOperationsBar->addAction(output);
    }
    m_poOutputLamps = new DovOutputLamps(m_oOutputActions, this);
    m_poOperationsBar->setEnabled(false);

    m_poClearAction = new QAction(icon("Verlauf_Loeschen.svg"), QString(), this);
    m_poClearAction->setObjectName(QStringLiteral("actionClear_History"));
    connect(m_poClearAction, &QAction::triggered, this, &SensorWindow::vClearHistory);
    m_poChartBar->addAction(m_poClearAction);
    // The window has nothing to print: the action stays out of sight.
    auto* print = new QAction(icon("file_print.svg"), QString(), this);
    print->setObjectName(QStringLiteral("actionPrint_chart_view"));
    print->setEnabled(false);
    print->setVisible(false);
    m_poChartBar->addAction(print);
    m_poExportAction = new QAction(icon("Export.svg"), QString(), this);
    m_poExportAction->setObjectName(QStringLiteral("actionExport_chart_view"));
    connect(m_poExportAction, &QAction::triggered, this, &SensorWindow::vExportChartData);
    m_poChartBar->addAction(m_poExportAction);
    m_poReadAction = new QAction(icon("lesen.svg"), QString(), this);
    m_poReadAction->setObjectName(QStringLiteral("actionRead"));
    m_poReadAction->setEnabled(false);
    m_poChartBar->addAction(m_poReadAction);
    m_poChartBar->setEnabled(false);
    connect(m_poReadAction, &QAction::triggered, this, &SensorWindow::refreshAllProp);

    const QSettings state(oStatePath(), QSettings::IniFormat);
    m_poIpEdit = new QLineEdit(m_poConnectionBar);
    m_poIpEdit->setObjectName(QStringLiteral("ipAddress"));
    m_poIpEdit->setFixedWidth(110);
    m_poIpEdit->setText(state.value(oDefaultAddressKey(), QLatin1String(kDefaultAddress)).toString());
    m_poConnectButton = new QPushButton(m_poConnectionBar);
    m_poConnectButton->setObjectName(QStringLiteral("connectButton"));
    connect(m_poIpEdit, &QLineEdit::returnPressed, m_poConnectButton, &QPushButton::click);
    auto* gap = new QLabel(m_poConnectionBar);
    gap->setFixedWidth(10);
    m_poNetworkButton = new QPushButton(m_poConnectionBar);
    m_poNetworkButton->setObjectName(QStringLiteral("networkButton"));
    m_poNetworkButton->setEnabled(false);
    m_poConnectionBar->addWidget(m_poIpEdit);
    m_poConnectionBar->addWidget(m_poConnectButton);
    m_poConnectionBar->addWidget(gap);
    m_poConnectionBar->addWidget(m_poNetworkButton);
    connect(m_poConnectButton, &QPushButton::clicked, this, [this]() { actionConnectSensor(); });

    m_poOverlay = new DovBusyOverlay(this);

    m_poReadAllTimer = new QTimer(this);
    m_poReadAllTimer->setSingleShot(true);
    m_poReadAllTimer->setInterval(Utils::Platform::Pause::scaled(kReadAllDelayMs));
    connect(m_poReadAllTimer, &QTimer::timeout, this, &SensorWindow::refreshDataTimer);
    setMinimumSize(850, 500);
}

void SensorWindow::vRetranslateForm()
{
    m_poFileBar->setWindowTitle(tr("File Tool Bar"));
    m_poOperationsBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    m_poChartBar->setWindowTitle(tr("toolBar"));
    m_poConnectionBar->setWindowTitle(tr("toolBar"));
    m_poLiveDataAction->setText(tr("Enable live data"));
    for (int i = 0; i < m_oOutputActions.size(); ++i) {
        m_oOutputActions.at(i)->setText(tr("Output %1").arg(i + 1));
        m_oOutputActions.at(i)->setToolTip(tr("Output %1 led").arg(i + 1));
    }
    m_poClearAction->setText(tr("Clear History"));
    m_poClearAction->setToolTip(tr("Clear chart history"));
    m_poExportAction->setText(tr("Export chart view"));
    m_poExportAction->setToolTip(tr("Export current chart view"));
    m_poReadAction->setText(tr("read"));
    m_poConnectButton->setText(connectionStatus() && connectionStatus()->isConnected() ? tr("Disconnect")
                                                                                          : tr("Connect"));
    m_poNetworkButton->setText(tr("Network settings"));
    m_poOverlay->vRetranslate();
    if (m_poSaveAction) {
        m_poSaveAction->setText(tr("Save settings"));
        m_poOpenAction->setText(tr("Open settings"));
        m_poRestoreAction->setText(tr("Restore factory defaults"));
    }
    // The dock made by the window's base keeps the base's words.
    poPropertyDock()->setWindowTitle(SensorWindowBase::tr("Property tree"));
}

void SensorWindow::vClearHistory()
{
    const QMessageBox::StandardButton answer =
        Utils::Prompt::message(this, QMessageBox::Warning, tr("Clear chart history"),
                               tr("Do you really want to clear chart history ?"), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_poChart->chart()->clear();
    if (m_poLog)
        m_poLog->vTruncate();
    m_poChartBar->setEnabled(false);
}

void SensorWindow::vExportChartData()
{
    if (m_poChart->acquisitionMode() != DovChart::PeakLine)
        return;
    Utils::Charts::GenericChart* chart = m_poChart->chart();
    QList<const Utils::ValueOverTime*> series;
    QList<QString> headers{tr("Time")};
    for (int plot = 0; plot < chart->count(); ++plot) {
        series << chart->getData(plot);
        headers << chart->getChartName(plot);
    }
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setPrecision(3);
    dialog.setModal(true);
    dialog.exec();
}

void SensorWindow::vLogFileOpen()
{
    m_poLog = std::make_unique<DovLog>();
    if (!m_poLog->bIsOpen())
        qWarning().noquote() << m_poLog->oError();
    vWriteLogHeader();
}

void SensorWindow::vWriteLogHeader()
{
    if (!m_poLog)
        return;
    // The columns are the charts as they are now; lines already logged keep the header above them.
    QStringList titles;
    for (int plot = 0; plot < m_poChart->chart()->count(); ++plot)
        titles << m_poChart->chart()->plotTitle(plot);
    m_poLog->vSetColumns(titles, distanceTimelineMode() != 0);
    m_poLog->vWriteHeader();
}

void SensorWindow::vLogFileRemove()
{
    // The window's own log file goes with it; other windows' logs stay.
    m_poLog.reset();
}

QString SensorWindow::oLogFileName() const
{
    return m_poLog ? m_poLog->oFileName() : QString();
}

// ---------------------------------------------------------------------------------------------
// Live data: the status poll and the continuous stream

void SensorWindow::enableStatusChecking(bool on)
{
    m_bStatusChecking = on;
    m_poLive->vResetStream();
    Morlix::CommunicationInterface* channel = poChannel();
    if (!on) {
        queryCycle()->vStop();
        m_poStream->vStop();
        if (channel && channel->getContinousMeasureState()) {
            channel->setContinousMeasureState(false);
            bStopMeasurement();
        }
        m_poOutputLamps->vShowNow(-1);
        return;
    }
    if (!channel)
        return;
    m_oPollCycle.vReset();
    if (m_poChart->acquisitionMode() == DovChart::Continuous) {
        QPointer<SensorWindow> self(this);
        m_poStream->vStart();
        // The start's wait may have given the sensor up: then nothing polls it again.
        if (!self || !m_bStatusChecking)
            return;
    } else {
        channel->setContinousMeasureState(false);
        m_poStream->vStop();
    }
    queryCycle()->vStart();
}

bool SensorWindow::bMayQuery() const
{
    if (!m_bStatusChecking || !m_bConnected || m_bSensorRestarting)
        return false;
    // While streaming only older "TESK" firmware is asked for its user I/Os.
    return m_poChart->acquisitionMode() == DovChart::PeakLine || (m_eModel == DovModel::Tesk && m_oIdentity.bOlderFirmware());
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    const bool peakMode = m_poChart->acquisitionMode() == DovChart::PeakLine;
    m_oPollRequest = m_oPollCycle.oNext(m_eModel, peakMode, m_oIdentity.bOlderFirmware());
    if (m_oPollRequest.oPattern.empty())  // a "TESK" stream between two user-I/O polls
        m_oPollRequest = m_oPollCycle.oNext(m_eModel, peakMode, m_oIdentity.bOlderFirmware());
    IoLinkQueryCycle::Request request;
    request.oFrame = m_oPollRequest.oRequest;
    request.oExpectedAnswer = m_oPollRequest.oPattern;
    request.nCharDelay = sensor().characterDelay();
    request.dTimeoutMs = m_oPollRequest.nUserIo > 0 || m_eModel == DovModel::Tolk
                             ? dTimeoutFor(request.oFrame.size(), DovCommand::kAnswerAllowanceMs)
                             : kTeskProbeTimeoutMs;
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    if (m_oPollRequest.nUserIo > 0)
        return answer.contains("OK:usr_io");
    return answer.size() > 24;
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    if (m_oPollRequest.nUserIo > 0) {
        const int io = m_oPollRequest.nUserIo;
        const int entry = PropertyAccess(this).nValue(QStringLiteral("A%1PinFunction").arg(io), 0);
        const int pinFunction = DovReaders::oPinFunctionCodes(io).value(entry, 0);
        const int lit = DovPollCycle::nUserIoLit(answer, io, pinFunction);
        if (lit >= 0 && io <= m_oOutputActions.size())
            m_oOutputActions.at(io - 1)->setEnabled(lit == 1);
        return;
    }
    if (m_poLive->bTakePacket(answer) && m_eModel == DovModel::Tolk)
        m_poTolkLimits->vTakeStatus(answer);
    const int samples = m_poChart->chart()->getData(0) ? m_poChart->chart()->getData(0)->size() : 0;
    if (samples == 1 || samples == 2)
        m_poChart->chart()->jumpToPlottingArea();
    if (m_bConnected)
        m_poChartBar->setEnabled(true);
}

bool SensorWindow::bFindLostSensor()
{
    QPointer<SensorWindow> self(this);
    // A TESK's probe reads all again: a sensor lost during that read has gone offline already.
    return bConnectToSensor() && self && m_bConnected;
}

QString SensorWindow::oLostText()
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

void SensorWindow::vGiveUp(const QString& why)
{
    // One offline transition, one message.
    poSession()->vGoOffline(why.isEmpty() ? oLostText() : why);
}

void SensorWindow::vShowGivenUp()
{
    m_poStream->vGivenUp();
    vDisconnectSensor();
    m_poOperationsBar->setEnabled(false);
    m_poConnectButton->setEnabled(true);
}

bool SensorWindow::bFactoryReset()
{
    return poSession()->bFactoryResetConfirmed();
}

bool SensorWindow::bSendFactoryReset()
{
    // Set before the request goes out: what would be sent while it waits for its end comes after it.
    m_bSensorRestarting = true;
    const bool sent = bExchange(DovCommand::oRequest("get /activate_default"), std::string(), nullptr);
    // A reset that did not go out restarts nothing.
    if (!sent)
        m_bSensorRestarting = false;
    return sent;
}

DeviceSession* SensorWindow::poSession() const
{
    return m_poSession;
}

bool SensorWindow::bQueryPaused() const
{
    return m_poSession->bPollsPaused();
}

void SensorWindow::vShowStreamPackets()
{
    if (!m_oIdentity.bOlderFirmware())
        m_poOutputLamps->vShow(m_poLive->nOutputStates());
    if (m_bConnected)
        m_poChartBar->setEnabled(true);
}

} // namespace Core
} // namespace CorvelSensorPlugin
