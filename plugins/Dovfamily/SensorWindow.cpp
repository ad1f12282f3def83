#include "SensorWindow.h"

#include "DovChart.h"
#include "DovCommand.h"
#include "DovDispatcher.h"
#include "DovTreeWriter.h"
#include "DovLaserEntries.h"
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
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowData.h"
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
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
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
const qint64 kWatchdogClearMs = 10000;
const int kReadAllDelayMs = 500;
const int kOverlayStepMs = 10;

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
    m_poSessionExchange.reset(new DovSessionExchange(
        [this]() { return bSensorAnswers(); },
        [this]() { return bSendCommand(DovCommand::oRequest("get /activate_default"), std::string()); },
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
    policy.oWrite.nSendDelayMs = DovDispatcher::kSettingsDelayMs;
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
        vShowOverlay(true, 90);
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
        vShowOverlay(false);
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
    data()->poPortCombo->hide();
    enableTreeDataHandling(true);

    QDockWidget* dock = data()->poPropertyDock;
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
    connect(m_poDispatcher, &DovDispatcher::pendingApplied, this, [this]() { m_bTolkFirstPacket = true; });
    setDefaultTreeValues();
    m_poNetworkSettings = std::make_unique<DovNetworkSettings>(this);
    connect(m_poNetworkButton, &QPushButton::clicked, this, [this]() { m_poNetworkSettings->vOpen(); });
    m_poSettingsFile = std::make_unique<DovSettingsFile>(this);
    m_poSaveAction = new QAction(icon("file_save.svg"), QString(), this);
    m_poSaveAction->setObjectName(QStringLiteral("actionSave"));
    connect(m_poSaveAction, &QAction::triggered, this, [this]() { m_poSettingsFile->bSave(); });
    m_poOpenAction = new QAction(icon("file_open.svg"), QString(), this);
    m_poOpenAction->setObjectName(QStringLiteral("actionOpen"));
    connect(m_poOpenAction, &QAction::triggered, this, [this]() { bOpenSettings(QString()); });
    m_poFileBar->insertActions(m_poFileBar->actions().value(0), {m_poOpenAction, m_poSaveAction});
    m_poRestoreAction = new QAction(icon("Reset.svg"), QString(), this);
    m_poRestoreAction->setObjectName(QStringLiteral("actionRestore_factory_defaults"));
    connect(m_poRestoreAction, &QAction::triggered, this, [this]() { m_poSettingsFile->bRestoreFactorySettings(); });
    m_poOperationsBar->addAction(m_poRestoreAction);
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
    m_poWatchdog = new QTimer(this);
    m_poWatchdog->setSingleShot(true);
    m_poWatchdog->setInterval(Utils::Platform::Pause::scaled(kStreamWatchdogMs));
    connect(m_poWatchdog, &QTimer::timeout, this, &SensorWindow::vStreamWatchdogExpired);
    m_nWatchdogStamp = QDateTime::currentMSecsSinceEpoch();
    connect(m_poLiveDataAction, &QAction::toggled, this, [this](bool on) {
        m_poLive->vSetLive(on);
        if (m_bConnected)
            enableStatusChecking(on);
    });
    connect(m_poChart.get(), &DovChart::intensityTimelineChanged, this, [this](int mode) {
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
            connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &SensorWindow::vTolkMarkDragged);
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
    m_poWatchdog->stop();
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

    // The busy overlay: a small box with a progress bar while the window reads or connects.
    m_poOverlay = new QDialog(this, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_poOverlay->setObjectName(QStringLiteral("DataFrameSenderUi"));
    m_poOverlay->setWindowOpacity(0.75);
    m_poOverlay->setFixedSize(270, 60);
    auto* layout = new QGridLayout(m_poOverlay);
    m_poOverlayLabel = new QLabel(m_poOverlay);
    m_poOverlayLabel->setObjectName(QStringLiteral("label"));
    m_poOverlayLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_poOverlayLabel->font();
    bold.setBold(true);
    m_poOverlayLabel->setFont(bold);
    m_poProgressBar = new QProgressBar(m_poOverlay);
    m_poProgressBar->setTextVisible(false);
    m_poProgressBar->setFixedSize(270 - 22, 20);
    m_poProgressBar->setStyleSheet(QStringLiteral("QProgressBar::chunk{background-color: #00619E;margin: 0.8px}"));
    layout->addWidget(m_poOverlayLabel, 0, 0);
    layout->addWidget(m_poProgressBar, 1, 0);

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
    m_poReadAction->setText(tr("read"));
    m_poConnectButton->setText(connectionStatus() && connectionStatus()->isConnected() ? tr("Disconnect")
                                                                                          : tr("Connect"));
    m_poNetworkButton->setText(tr("Network settings"));
    m_poOverlayLabel->setText(tr("updating..."));
    if (m_poSaveAction) {
        m_poSaveAction->setText(tr("Save settings"));
        m_poOpenAction->setText(tr("Open settings"));
        m_poRestoreAction->setText(tr("Restore factory defaults"));
    }
    // The dock made by the window's base keeps the base's words.
    data()->poPropertyDock->setWindowTitle(SensorWindowBase::tr("Property tree"));
}

void SensorWindow::vShowOverlay(bool show, int steps)
{
    if (!show) {
        m_poOverlay->hide();
        m_bShowRequestWaiter = true;
        return;
    }
    m_bShowRequestWaiter = false;
    m_poProgressBar->setRange(0, steps);
    m_poProgressBar->setValue(0);
    m_poOverlay->show();
    QTimer::singleShot(0, this, &SensorWindow::vStepOverlay);
}

void SensorWindow::vStepOverlay()
{
    if (!m_poOverlay->isVisible())
        return;
    if (m_poProgressBar->value() < m_poProgressBar->maximum()) {
        m_poProgressBar->setValue(m_poProgressBar->value() + 1);
        QTimer::singleShot(Utils::Platform::Pause::scaled(kOverlayStepMs), this, &SensorWindow::vStepOverlay);
        return;
    }
    vShowOverlay(false);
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
// Parameter tree of the catalogue entry

void SensorWindow::vLoadEntryTree()
{
    SensorWindowData* d = data();
    d->poRootProperty = d->poGroupManager->addProperty(windowTitle());
    d->poRootProperty->setPropertyId(QStringLiteral("root"));
    if (const auto description = sensor().tree().get_child_optional("propertytreegui")) {
        enableTreeDataHandling(false);
        for (const auto& child : *description) {
            if (child.first != "<xmlattr>" && child.first != "<xmlcomment>")
                vBuildTreeGui(child.second, d->poRootProperty, true);
        }
        enableTreeDataHandling(true);
    }
    d->poPropertyBrowser->addProperty(d->poRootProperty);
    d->poPropertyBrowser->setRootIsDecorated(true);
    d->poPropertyBrowser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    d->poPropertyBrowser->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
    d->poPropertyBrowser->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    d->poPropertyDock->setWidget(d->poPropertyBrowser);
    vFitPropertyDock();
    addDockWidget(Qt::LeftDockWidgetArea, d->poPropertyDock);
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    const QString id = QString::fromStdString(oText(node, "id"));
    if (type == QLatin1String("double") && id.contains(QLatin1String("NEW"))) {
        data()->poDoubleManager->setDecimals(property, 3);
        data()->poDoubleManager->setSingleStep(property, 0.25);
    } else if (type == QLatin1String("string")) {
        if (auto* manager = qobject_cast<QtStringPropertyManager*>(property->propertyManager()))
            manager->setValue(property, QStringLiteral("-"));
    }
}

void SensorWindow::vBuildLaserPowerEntries(int count)
{
    m_nLaserSteps = count;
    vBuildLaserEntries();
}

void SensorWindow::vBuildLaserEntries(int entry)
{
    PropertyAccess tree(this);
    QtProperty* laser = tree.poProperty(QStringLiteral("Laser"));
    const QStringList names = DovLaserEntries::oNames(m_nLaserSteps);
    if (!laser || names.isEmpty())
        return;
    TreeHandlingGuard quiet(this);
    m_oLaserEntries = DovLaserEntries::oEntries(m_nLaserSteps);
    if (entry < 0)
        entry = tree.nValue(laser, 0);
    data()->poEnumManager->setEnumNames(laser, names);
    tree.vSetValue(laser, qBound(0, entry, names.size() - 1));
}

bool SensorWindow::bWriteLaserPower(int tenthsMilliwatt)
{
    PropertyAccess tree(this);
    const bool on = tenthsMilliwatt != 0;
    if (m_oHardwareVariant == QLatin1String("1")) {
        const int exposure = tree.nValue(QStringLiteral("MaxExposureTime"), -1);
        if (exposure >= 0 && exposure <= 4)
            bWriteRegulator(on ? 1 : 0);
        else if (exposure >= 5 && exposure <= 9)
            bWriteRegulator(on ? 3 : 2);
    } else if (tree.bHas(QStringLiteral("MeasuringRateRuno"))) {
        const int rate = tree.nValue(QStringLiteral("MeasuringRateRuno"), 0);
        bWriteRegulator(rate == 0 ? (tenthsMilliwatt > 0 ? 1 : 0) : (tenthsMilliwatt > 0 ? 3 : 2));
    }
    return bSendCommand(DovCommand::oRequest("get /laser=", tenthsMilliwatt), std::string());
}

bool SensorWindow::bReadMaxExposureTime()
{
    if (m_oHardwareVariant != QLatin1String("1"))
        return true;
    TreeHandlingGuard quiet(this);
    nGetMeasuringFrequency();
    const int regulator = nGetRegulator();
    PropertyAccess tree(this);
    if (regulator == 0 || regulator == 2)
        tree.vSetItem(QStringLiteral("Laser"), 0);
    int shutter = -1;
    if (regulator == 0 || regulator == 1)
        shutter = nGetMaxShutter();
    else if (regulator == 2 || regulator == 3)
        shutter = nGetShutter();
    const int entry = DovMeasurementSettings::nMaxExposureEntry(regulator, shutter, shutter);
    if (entry >= 0)
        tree.vSetItem(QStringLiteral("MaxExposureTime"), entry);
    return true;
}

void SensorWindow::setDefaultTreeValues()
{
    static const char* const kInformation[] = {
        "ProductName",        "SerialNumber",     "SoftwareVersion", "Temperature",    "ProductVersion",
        "MacAddress",         "Hardware",         "HardwareVersion", "Firmware",       "ProductVersionRuna",
        "SerialNumberRuna",   "MacAddressRuna",   "HardwareRuna",    "FirmwareRuna"};
    TreeHandlingGuard quiet(this);
    PropertyAccess tree(this);
    for (const char* id : kInformation) {
        QtProperty* item = tree.poProperty(QLatin1String(id));
        if (item && tree.eKind(item) == PropertyAccess::Kind::Text)
            tree.vSetValue(item, QStringLiteral("-"));
    }
}

void SensorWindow::outputLEDTriggered(int output)
{
    if (QComboBox* outputs = m_poChart->outputCombo())
        outputs->setCurrentIndex(output - 1);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (m_eModel == DovModel::Tesk)
        m_poTreeWriter->vUpdateMarks(index + 1);
}

int SensorWindow::distanceTimelineMode() const
{
    QComboBox* distance = m_poChart->distanceTimelineCombo();
    return distance ? distance->currentIndex() : 0;
}

void SensorWindow::vResetEncoderChart()
{
    m_poLive->vResetEncoderChart();
}

void SensorWindow::vSetPropertyVisible(QString id, bool visible)
{
    SensorWindowData* d = data();
    QtProperty* property = poFindSubProperty(d->poRootProperty, id.toLatin1().toStdString());
    if (!property || !d->poPropertyBrowser)
        return;
    if (property->propertyManager() == d->poGroupManager) {
        if (visible)
            m_oHiddenGroups.remove(property);
        else
            m_oHiddenGroups.insert(property);
    }
    SensorWindowBase::vSetPropertyVisible(id, visible);
    for (QtBrowserItem* item : d->poPropertyBrowser->topLevelItems())
        vUpdateGroupVisibility(item);
}

void SensorWindow::vUpdateGroupVisibility(QtBrowserItem* item)
{
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
    for (QtBrowserItem* child : item->children()) {
        if (child->children().isEmpty())
            continue;
        vUpdateGroupVisibility(child);
        if (child->property()->propertyManager() != data()->poGroupManager)
            continue;
        bool holdsShown = false;
        for (QtBrowserItem* grandChild : child->children())
            holdsShown = holdsShown || browser->isItemVisible(grandChild);
        browser->setItemVisible(child, holdsShown && !m_oHiddenGroups.contains(child->property()));
    }
}

void SensorWindow::vRetranslateEntryTree()
{
    const auto description = sensor().tree().get_child_optional("propertytreegui");
    if (!description)
        return;
    const int laser = PropertyAccess(this).nValue(QStringLiteral("Laser"), 0);
    enableTreeDataHandling(false);
    for (const auto& child : *description)
        vRetranslateTreeGui(child.second);
    enableTreeDataHandling(true);
    // The retranslated tree has the catalogue's laser entries again: those of the sensor come
    // back, with the entry it had.
    vBuildLaserEntries(laser);
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poChart) {
        data()->oLanguage = Morlix::Globals::getLanguage();
        if (data()->oLanguage.empty())
            data()->oLanguage = "en";
        vRetranslateForm();
        m_poChart->vRetranslate();
        vRetranslateEntryTree();
        // Numbers are written with the language's decimal separator.
        PropertyAccess(this).vRefreshNumberTexts();
    }
    QMainWindow::changeEvent(event);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    const bool presentation = on.toBool();
    data()->poPropertyDock->setVisible(!presentation);
    m_poChart->vSetDocksVisible(!presentation);
}

void SensorWindow::vUpdateTreeFromHead(const DovHead& head)
{
    if (m_eModel == DovModel::Tolk)
        return;
    using M = DovMeasurementSettings;
    PropertyAccess tree(this);
    TreeHandlingGuard quiet(this);
    // Enumerations take the entry, whole-number items the value itself.
    const auto setNumber = [&tree](const QString& id, int value) {
        QtProperty* property = tree.poProperty(id);
        if (tree.eKind(property) == PropertyAccess::Kind::Int)
            tree.vSetValue(property, value);
        else
            tree.vSetItem(id, value);
    };
    if (m_eModel == DovModel::Dov) {
        const auto setText = [&tree](const QString& id, const QString& text) {
            if (QtProperty* property = tree.poProperty(id))
                tree.vSetValue(property, text);
        };
        setText(QStringLiteral("Firmware"), head.oFirmware);
        setText(QStringLiteral("ProductName"), head.oProduct);
        setText(QStringLiteral("SerialNumber"), head.oSerial);
        setText(QStringLiteral("Temperature"), QStringLiteral("%1 \u00b0C").arg(head.nTemperature));
    }
    const int laser = M::nLaserEntryFromHead(head.nLaserPower);
    if (laser >= 0)
        setNumber(QStringLiteral("Laser"), laser);
    if (m_eModel == DovModel::Dov) {
        const int frequency = M::nFrequencyEntryFromHead(head.nMeasuringRate);
        if (frequency >= 0)
            setNumber(QStringLiteral("Frequency"), frequency);
    }
    if (head.nAlgorithm <= 6)
        setNumber(m_eModel == DovModel::Dov ? QStringLiteral("Algorithm") : QStringLiteral("EvaluationMethod"),
                      head.nAlgorithm);
    const int regulator = M::nRegulatorEntryFromHead(head.nRegulator, tree.nValue(QStringLiteral("Laser")));
    if (regulator >= 0)
        setNumber(QStringLiteral("Regulator"), regulator);
}

void SensorWindow::enableManualSensorConfig(bool enable)
{
    PropertyAccess tree(this);
    QStringList ids;
    if (m_eModel == DovModel::Dov)
        ids = QStringList{QStringLiteral("Laser"), QStringLiteral("Frequency"), QStringLiteral("Algorithm")};
    else if (m_eModel == DovModel::Tesk)
        ids = QStringList{QStringLiteral("Laser"),
               m_oHardwareVariant == QLatin1String("1") ? QStringLiteral("MeasuringRateRuna")
                                                        : QStringLiteral("MeasuringRateRuno"),
               QStringLiteral("EvaluationMethod")};
    for (const QString& id : ids)
        tree.vEnable(id, enable);
}

void SensorWindow::vWindowActivated(bool active)
{
    // Back in front with live data on: the charts show the newest values.
    if (active && m_poLiveDataAction->isChecked())
        m_poChart->chart()->jumpToPlottingArea();
}

void SensorWindow::vWindowClosing()
{
    if (m_poReadAllTimer)
        m_poReadAllTimer->stop();
    // A poll in flight ends without a successor (the session's polls have ended).
    m_bStatusChecking = false;
    m_poWatchdog->stop();
}

void SensorWindow::vUpdateTitle()
{
    const QString name = m_oProductName.isEmpty() ? QString::fromStdString(sensor().name()) : m_oProductName;
    const QString title = name + QStringLiteral(" (") + m_poIpEdit->text() + QLatin1Char(')');
    setWindowTitle(title);
    if (data()->poRootProperty)
        data()->poRootProperty->setPropertyName(title);
    statusBar()->showMessage(title);
}

// ---------------------------------------------------------------------------------------------
// Requests

double SensorWindow::dTimeoutFor(std::size_t requestLength, double allowanceMs) const
{
    return DovCommand::dTimeout(sensor().characterDelay(), sensor().lineDelay(), requestLength, allowanceMs);
}

bool SensorWindow::bSendCommand(const std::string& request, const std::string& expectedAnswer, std::string* answer)
{
    // A reader takes only its own answer: the stream pauses while it waits.
    const bool reader = !expectedAnswer.empty();
    if (reader)
        vPauseStream(true);
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& step = frame.front();
    step.oRequest = request;
    step.oExpectedAnswer = expectedAnswer;
    step.dTimeout = dTimeoutFor(request.size(), DovCommand::kAnswerAllowanceMs);
    step.nCharDelay = sensor().characterDelay();
    step.nPostSendPause = 0;
    QPointer<SensorWindow> self(this);
    sendDataFrame(&frame, m_bShowRequestWaiter);
    if (reader)
        m_bCommandUnanswered = step.nResult != 1;
    if (answer)
        *answer = step.oAnswer;
    if (reader && self)
        vPauseStream(false);
    return step.nResult == 1;
}

bool SensorWindow::bStreaming() const
{
    Morlix::CommunicationInterface* channel = poChannel();
    return m_bConnected && m_bStatusChecking && channel && channel->getContinousMeasureState() &&
           m_poChart->acquisitionMode() == DovChart::Continuous;
}

void SensorWindow::vPauseStream(bool pause)
{
    if (pause) {
        if (m_nStreamPauses++ > 0 || !bStreaming())
            return;
        m_bStreamPaused = true;
        m_poWatchdog->stop();
        poChannel()->setContinousMeasureState(false);
        bStopMeasurement();
        return;
    }
    if (m_nStreamPauses == 0 || --m_nStreamPauses > 0 || !m_bStreamPaused)
        return;
    m_bStreamPaused = false;
    if (m_bConnected && m_bStatusChecking && poChannel() && m_poChart->acquisitionMode() == DovChart::Continuous)
        vStartStream();
}

void SensorWindow::vStartStream()
{
    // A new stream: nothing buffered from the one before belongs to it.
    m_poLive->vResetStream();
    bSendCommand(DovCommand::oRequest("get /ext_measure_start", true), std::string());
    if (Morlix::CommunicationInterface* channel = poChannel())
        channel->setContinousMeasureState(true);
    vArmWatchdog();
}

void SensorWindow::vArmWatchdog()
{
    m_oSilence.start();
    m_poWatchdog->start(Utils::Platform::Pause::scaled(kStreamWatchdogMs));
}

bool SensorWindow::bRead(const DovReader& reader)
{
    using C = DovReader::Conversion;
    // Readers of their own: the user I/Os (their tree rules and limits) and the maximum
    // exposure time (three numbers).
    if (reader.eConversion == C::UserIo) {
        int output = 0;
        DovUserIo::Setting setting = DovUserIo::Setting::OutputMode;
        return DovUserIo::bParseItem(reader.oItem, &output, &setting) &&
               m_poTreeWriter->bReadUserIo(setting, output);
    }
    if (reader.eConversion == C::MaxExposureTime)
        return bReadMaxExposureTime();
    if (reader.oRequest.empty())
        return false;
    PropertyAccess tree(this);
    QtProperty* item = reader.oItem.isEmpty() ? nullptr : tree.poProperty(reader.oItem);
    std::string answer;
    // The tree's value handlers are back as they were on every way out.
    TreeHandlingGuard quiet(this);
    const bool answered = bSendCommand(reader.oRequest, reader.oPattern.toStdString(), &answer);
    std::string text;
    if (!answered || !DovCommand::bAnswerValue(answer, reader.oPattern, reader.nChars, &text))
        return false;
    if (text.empty())
        return true;
    const int integer = DovCommand::nInteger(text);
    switch (reader.eConversion) {
    case C::Integer:
        if (item)
            tree.vSetValue(item, integer);
        break;
    case C::Number:
        if (item)
            tree.vSetValue(item, DovCommand::dNumber(text));
        break;
    case C::Text:
        if (item)
            tree.vSetValue(item, DovCommand::oText(text));
        else
            m_oReadTexts.insert(reader.oName, DovCommand::oText(text));
        break;
    case C::CalcMode:
        if (item && integer >= 2 && integer <= 5)
            tree.vSetValue(item, integer - 2);
        break;
    case C::OlderCalcMode:
        if (item && integer >= 2 && integer <= 6)
            tree.vSetValue(item, integer <= 3 ? 0 : 1);
        break;
    case C::DigitalOffset:
    case C::AnalogOffset:
        if (item) {
            data()->poDoubleManager->setMaximum(item, m_dRangeSpan * 0.45);
            data()->poDoubleManager->setDecimals(item, 3);
            tree.vSetValue(item, DovCommand::dNumber(text) * m_dRangeSpan / 65535.0);
            if (reader.eConversion == C::AnalogOffset)
                data()->poDoubleManager->setSingleStep(item, 0.5);
        }
        break;
    case C::AnalogMode:
        if (integer == 1)
            tree.vSetItem(reader.oItem, 0);
        else if (integer == 8 || integer == 11)
            tree.vSetItem(reader.oItem, 1);
        break;
    case C::Regulator:
        if (integer == 0 || integer == 1)
            tree.vSetItem(QStringLiteral("MeasuringRateRuno"), 0);
        if (integer == 0 || integer == 2)
            tree.vSetItem(QStringLiteral("Laser"), 0);
        break;
    case C::LaserPower: {
        const QString power = DovLaserEntries::oPowerText(DovCommand::dNumber(text) * 0.1);
        if (m_oLaserEntries.contains(power))
            tree.vSetItem(reader.oItem, m_oLaserEntries.value(power));
        break;
    }
    case C::AverageFilter:
        if (item)
            tree.vSetValue(item, integer);
        tree.vShow(reader.oItem, integer > 1);
        tree.vSetItem(reader.oItem2, integer > 1 ? 0 : 1);
        break;
    case C::RegulatorModes:
        if (integer >= 0 && integer <= 3) {
            tree.vSetItem(reader.oItem, (integer & 2) ? 0 : 1);
            tree.vSetItem(reader.oItem2, (integer & 1) ? 0 : 1);
            tree.vShow(QStringLiteral("FixedLaserPowerNEW"), tree.nValue(reader.oItem2) == 0);
        }
        break;
    case C::RateEntry: {
        const int entry = m_oHardwareVariant == QLatin1String("1")
                              ? DovRateTable::nVariantOneEntry(integer)
                              : DovRateTable::nOtherEntry(QString::fromLatin1(text.c_str()).trimmed());
        if (item && entry >= 0)
            tree.vSetValue(item, entry);
        break;
    }
    case C::LaserEntries:
        vBuildLaserPowerEntries(integer);
        break;
    case C::UserIo:
    case C::MaxExposureTime:
    case C::Ignored:
        break;
    }
    return true;
}

void SensorWindow::vReadSequence(const QList<DovReader>& readers)
{
    const DeviceSession::PollPause noPolls(poSession());
    QPointer<SensorWindow> self(this);
    vPauseStream(true);
    // A bulk sequence of the session, the window's work while it runs: a close asks whether to
    // stop it at the next read; a reader and the probe after it both unanswered mean the sensor
    // is gone.
    QStringList steps;
    for (int i = 0; i < readers.size(); ++i)
        steps << QString::number(i);
    DeviceSession* session = poSession();
    const SessionBulkRun::Outcome outcome =
        session->oRunSteps(SessionBulkRun::Kind::Read, steps, [&](const QString& step) {
            if (!self || !poChannel())
                return SessionBulkRun::Step::Gone;
            m_bCommandUnanswered = false;
            if (bRead(readers.at(step.toInt())))
                return SessionBulkRun::Step::Done;
            return m_bCommandUnanswered ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
        });
    if (!self)
        return;
    // The one report of the sequence's end: a lost sensor goes offline with one message (a session
    // already offline, or still looking for its sensor, says nothing more); a read stopped by a
    // close is not told.
    session->bReport(SessionBulkRun::Kind::Read, outcome);
    if (!self)
        return;
    vPauseStream(false);
}

int SensorWindow::nReadNumber(const std::string& request, const QString& pattern)
{
    if (m_oHardwareVariant != QLatin1String("1"))
        return -1;
    std::string answer;
    std::string text;
    if (!bSendCommand(request, pattern.toStdString(), &answer) || !DovCommand::bAnswerValue(answer, pattern, 15, &text))
        return 0;
    return DovCommand::nInteger(text);
}

int SensorWindow::nGetRegulator()
{
    return nReadNumber("get_regulator", QStringLiteral("OK:regulator=(.*)"));
}

int SensorWindow::nGetMeasuringFrequency()
{
    return nReadNumber("get_meas_freq", QStringLiteral("OK:meas_freq=(.*)"));
}

int SensorWindow::nGetShutter()
{
    return nReadNumber("get_shutter", QStringLiteral("OK:get_shutter=(.*)"));
}

int SensorWindow::nGetMaxShutter()
{
    return nReadNumber("get_max_shutter", QStringLiteral("OK:get_max_shutter=(.*)"));
}

bool SensorWindow::bWriteRegulator(int value)
{
    return bSendCommand(DovCommand::oRequest("get /regulator=", value, true), std::string());
}

bool SensorWindow::bSetRegulator(int value)
{
    return bSendCommand(DovCommand::oRequest("set_regulator=", value), std::string());
}

bool SensorWindow::bSetMeasuringFrequency(int hertz)
{
    return bSendCommand(DovCommand::oRequest("set_meas_freq=", hertz, true), std::string());
}

bool SensorWindow::bWriteAndReadBack(const std::string& literal, double value, const DovReader& readBack)
{
    if (!bSendCommand(DovCommand::oRequest(literal, value), std::string()))
        return false;
    bRead(readBack);
    return true;
}

bool SensorWindow::bSetMaxShutter(double value)
{
    return bWriteAndReadBack("set_max_shutter=", value,
                             {QStringLiteral("maximum shutter"), "get_max_shutter",
                              QStringLiteral("OK:get_max_shutter=(.*)"), 15, DovReader::Conversion::Number,
                              QStringLiteral("MaxShutterNEW"), QString()});
}

bool SensorWindow::bSetShutter(double value)
{
    return bWriteAndReadBack("set_shutter=", value,
                             {QStringLiteral("shutter"), "get_shutter", QStringLiteral("OK:get_shutter=(.*)"), 15,
                              DovReader::Conversion::Number, QStringLiteral("FixedShutterNEW"), QString()});
}

bool SensorWindow::bSetLaserPower(double value)
{
    return bWriteAndReadBack("set_laser_power=", value,
                             {QStringLiteral("laser power"), "get_laser_power", QStringLiteral("OK:laser_power=(.*)"),
                              15, DovReader::Conversion::Number, QStringLiteral("FixedLaserPowerNEW"), QString()});
}

bool SensorWindow::bStopMeasurement()
{
    return bSendCommand(DovCommand::oRequest("get /measure_stop", true), std::string());
}

bool SensorWindow::bWriteEncoderShift(int shift)
{
    return bSendCommand(DovCommand::oRequest("get /enc_right_shift=", shift, true), std::string());
}

bool SensorWindow::bWriteTolkLimit(const QString& id, int value)
{
    const bool low = id == QLatin1String("MinValue");
    const bool sent = bSendCommand(
        DovCommand::oTolkValue(low ? 0x27 : 0x26, DovCommand::nTolkRaw(value, m_poChart->tolkScale())), std::string());
    // While the status is polled its answers move the marks; otherwise the written limit does.
    if (!m_bStatusChecking) {
        if (low)
            m_poChart->vSetLowLimit(m_poChart->nSelectedOutput(), value);
        else
            m_poChart->vSetHighLimit(m_poChart->nSelectedOutput(), value);
    }
    return sent;
}

bool SensorWindow::bWriteTolkRate(int entry)
{
    const int rate = DovCommand::nTolkRateByte(entry);
    if (rate < 0)
        return true;
    return bSendCommand(DovCommand::oTolkRate(rate), std::string());
}

// ---------------------------------------------------------------------------------------------
// Connection

QString SensorWindow::oAddressFromPortInfo(const QString& portInfo)
{
    const int equals = portInfo.indexOf(QLatin1Char('='));
    const int semicolon = portInfo.indexOf(QLatin1Char(';'));
    if (equals >= 0 && semicolon > equals)
        return portInfo.mid(equals + 1, semicolon - equals - 1);
    if (equals >= 0)
        return portInfo.mid(equals + 1);
    if (semicolon >= 0)
        return portInfo.left(semicolon);
    return portInfo;
}

bool SensorWindow::bIsIpv4(const QString& address)
{
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // Only the dotted form of four decimal numbers counts ("10.1" or "0x7f.1" are refused).
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        if (!ok || part.isEmpty() || part.size() > 3 || number < 0 || number > 255)
            return false;
    }
    return true;
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    const std::vector<int> bauds = CatalogueNumbers::baudRates(sensor());
    if (!bauds.empty())
        settings.nBaudRate = bauds.front();
    settings.nConnectionType = 1;  // the network channel, also where the window runs without its interface
    settings.oIpAddress = settings.oPortName.toStdString();
    settings.nTcpPort = kTcpPort;
}

void SensorWindow::vSetupChannel()
{
    // A new connection: nothing buffered of an earlier one belongs to its stream.
    m_poLive->vResetStream();
    const QString address = m_poIpEdit->text();
    emit vComPortSelected(address);
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return;
    Morlix::PortSettings settings = *channel->poPortSettings();
    settings.oPortName = address;
    settings.oIpAddress = address.toStdString();
    settings.nTcpPort = kTcpPort;
    channel->vSetPortSettings(settings);
    channel->bOpenConnection();
    vConnectStream();
}

void SensorWindow::vConnectStream()
{
    disconnect(m_oStreamConnection);
    if (Morlix::CommunicationInterface* channel = poChannel())
        m_oStreamConnection = connect(channel, &Morlix::CommunicationInterface::emitReceivedDataNoQuery, this,
                                      &SensorWindow::vStreamReceived);
}

bool SensorWindow::bConnectToSensor()
{
    for (int attempt = 0; attempt < 2 && !work()->bStopRequested(); ++attempt) {
        vSetupChannel();
        if (bProbeOnce())
            return true;
    }
    return false;
}

bool SensorWindow::bProbeOnce()
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return false;
    Morlix::PortSettings settings = *channel->poPortSettings();
    const std::vector<int> bauds = CatalogueNumbers::baudRates(sensor());
    if (!bauds.empty())
        settings.nBaudRate = bauds.front();
    channel->vSetPortSettings(settings);

    std::string answer;
    if (!bSendProbe(&answer))
        return false;
    switch (m_eModel) {
    case DovModel::Tesk: {
        const QByteArray packet(answer.data(), int(answer.size()));
        if (!DovPacket::bIsMeasurement(packet))
            return false;
        vIdentifyTesk(packet);
        return true;
    }
    case DovModel::Tolk:
        // The probe expects no answer: only the status read shows that a sensor is there.
        if (!bReadTolkStatus())
            return false;
        break;
    case DovModel::Dov:
        break;
    }
    vUpdateTitle();
    return true;
}

bool SensorWindow::bSendProbe(std::string* answer)
{
    if (!poChannel())
        return false;
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& probe = frame.front();
    probe.nCharDelay = sensor().characterDelay();
    probe.nPostSendPause = 0;
    switch (m_eModel) {
    case DovModel::Tesk:
        probe.oRequest = "get /peak ";
        probe.oExpectedAnswer = DovPollCycle::kTeskPeakPattern;
        probe.dTimeout = kTeskProbeTimeoutMs;
        break;
    case DovModel::Tolk:
        probe.oRequest = std::string("\x14\x02", 2);
        probe.dTimeout = dTimeoutFor(2, DovCommand::kAnswerAllowanceMs);
        break;
    case DovModel::Dov:
        probe.oExpectedAnswer = DovPollCycle::kDovPeakPattern;
        probe.dTimeout = dTimeoutFor(0, DovCommand::kAnswerAllowanceMs);
        break;
    }
    QPointer<SensorWindow> self(this);
    sendDataFrame(&frame, m_bShowRequestWaiter);
    if (!self || probe.nResult != 1)
        return false;
    *answer = probe.oAnswer;
    return true;
}

bool SensorWindow::bSensorAnswers()
{
    std::string answer;
    if (!bSendProbe(&answer))
        return false;
    switch (m_eModel) {
    case DovModel::Tesk:
        return DovPacket::bIsMeasurement(QByteArray(answer.data(), int(answer.size())));
    case DovModel::Tolk:
        return bReadTolkStatus();
    case DovModel::Dov:
        break;
    }
    return true;
}

bool SensorWindow::bReadTolkStatus()
{
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& status = frame.front();
    status.oRequest = std::string(1, '\x1D');
    status.oExpectedAnswer = DovPollCycle::kTolkStatusPattern;
    status.dTimeout = dTimeoutFor(0, 0.0);
    status.nCharDelay = sensor().characterDelay();
    status.nPostSendPause = 0;
    m_bTolkFirstPacket = true;
    sendDataFrame(&frame, m_bShowRequestWaiter);
    const QByteArray packet(status.oAnswer.data(), int(status.oAnswer.size()));
    return status.nResult == 1 && DovPacket::bIsTolkStatus(packet);
}

void SensorWindow::vIdentifyTesk(const QByteArray& packet)
{
    PropertyAccess tree(this);
    const QString firmware = DovPacket::oFirmware(packet);
    enableTreeDataHandling(false);
    if (QtProperty* item = tree.poProperty(QStringLiteral("Firmware")))
        tree.vSetValue(item, firmware);
    enableTreeDataHandling(true);
    m_oProductName = DovPacket::oProduct(packet);
    const QString variant = DovPacket::oVariant(m_oProductName);
    if (!variant.isEmpty())
        m_oHardwareVariant = variant;
    DovPacket::bParseFirmware(firmware, &m_nFirmwareMajor, &m_nFirmwareMinor, &m_nFirmwarePatch);
    if (const quint16 span = DovPacket::nWord(packet, 68))
        m_dRangeSpan = span;
    m_dRangeStart = DovPacket::nWord(packet, 66);

    const QStringList newGroups = {QStringLiteral("EthernetOutNEW"), QStringLiteral("TimingExposureSettingsNEW"),
                                   QStringLiteral("DeviceSettingsNEW")};
    tree.vShow(newGroups, false);
    m_bExtendedNetwork = false;
    if (m_oHardwareVariant != QLatin1String("1")) {
        tree.vShow({QStringLiteral("DeviceSettings"), QStringLiteral("MeasuringRateRuno")}, true);
        tree.vShow({QStringLiteral("MeasuringRateRuna"), QStringLiteral("MaxExposureTime")}, false);
        tree.vShow(QStringLiteral("ProtectiveDisc"), m_nFirmwareMinor >= 50);
    } else if (m_nFirmwareMajor < 5 || m_nFirmwareMinor < 3) {
        tree.vShow({QStringLiteral("DeviceSettings"), QStringLiteral("ProtectiveDisc"),
                    QStringLiteral("MaxExposureTime"), QStringLiteral("MeasuringRateRuna")},
                   true);
        tree.vShow(QStringLiteral("MeasuringRateRuno"), false);
    } else {
        m_bExtendedNetwork = true;
        tree.vShow(newGroups, true);
    }
    vUpdateTitle();
    bStopMeasurement();
    if (!m_bPcToSensor) {
        vReadSequence(DovReaders::oReadAll(m_oHardwareVariant, m_bExtendedNetwork));
        m_poChart->chart()->updateChart(true);
        m_poTreeWriter->vUpdateMarks(1);
    }
    if (m_poChart->acquisitionMode() == DovChart::PeakLine)
        m_poChart->vChangeIntensityTimeline(1);
}

void SensorWindow::vSetConnectedState()
{
    m_bConnected = true;
    m_nUndecodedRestarts = 0;
    vSetOnline(true);
    vUpdateTitle();
    connectionStatus()->setConnected(true);
    m_poConnectButton->setText(tr("Disconnect"));
    m_poConnectButton->setEnabled(true);
    m_poReadAction->setEnabled(true);
    m_poChartBar->setEnabled(true);
    m_poNetworkButton->setEnabled(true);
    m_poChart->chart()->setEnabled(true);
    {
        const QSignalBlocker quiet(m_poLiveDataAction);
        m_poLiveDataAction->setChecked(true);
    }
    m_bShowRequestWaiter = false;
    m_poLive->vSetLive(true);
    m_poLive->vStartConnection();
    m_bTolkFirstPacket = true;
    m_nWatchdogRestarts = 0;
    m_bWatchdogArmed = false;
    enableStatusChecking(true);
}

void SensorWindow::vDisconnectSensor()
{
    enableStatusChecking(false);
    m_poNetworkButton->setEnabled(false);
    if (poChannel())
        bStopMeasurement();
    m_bConnected = false;
    m_poSession->vDisconnect();
    if (m_poDispatcher)
        m_poDispatcher->vDropPending();
    setDefaultTreeValues();
    connectionStatus()->setConnected(false);
    {
        const QSignalBlocker quiet(m_poLiveDataAction);
        m_poLiveDataAction->setChecked(false);
    }
    vDisconnect();
    // Offline the window names its catalogue sensor again, not the product last connected.
    m_oProductName.clear();
    vUpdateTitle();
    m_poConnectButton->setText(tr("Connect"));
    m_poChart->chart()->updateChart(false);
    m_poReadAction->setEnabled(false);
    m_poChartBar->setEnabled(false);
    m_bShowRequestWaiter = false;
    if (Morlix::CommunicationInterface* channel = poChannel())
        channel->vCloseConnection();
}

void SensorWindow::actionConnectSensor()
{
    if (connectionStatus()->isConnected()) {
        m_poOperationsBar->setEnabled(false);
        m_poConnectButton->setEnabled(true);
        vDisconnectSensor();
        return;
    }
    const QString address = m_poIpEdit->text().trimmed();
    if (!bIsIpv4(address)) {
        Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                tr("\"%1\" is not an IPv4 address. Please enter the sensor's address as four "
                                   "numbers separated by dots, for example 192.168.0.225.")
                                    .arg(address));
        return;
    }
    m_poIpEdit->setText(address);
    m_poConnectButton->setEnabled(false);
    QPointer<SensorWindow> self(this);
    bConnectThroughSession(false);
    if (!self)
        return;
    m_poConnectButton->setEnabled(true);
    m_bPcToSensor = false;
}

SessionView::Direction SensorWindow::eChooseDirection()
{
    QPointer<SensorWindow> self(this);
    const int direction = nAskConnectionDirection();
    if (!self || (direction != 1 && direction != 2))
        return SessionView::Direction::Cancelled;
    if (direction == 1)
        return SessionView::Direction::SensorToPc;
    const bool overwrite = Utils::Prompt::information(this, tr("Kalvio"),
                                                      tr("Sensor settings will be overwritten with the ones from PC"),
                                                      QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    return self && overwrite ? SessionView::Direction::PcToSensor : SessionView::Direction::Cancelled;
}

bool SensorWindow::bConnectThroughSession(bool automatic)
{
    QPointer<SensorWindow> self(this);
    m_bAutoConnecting = automatic;
    m_bDeviceFound = false;
    // The user's connect asks for the direction; the automatic one reads.
    if (automatic)
        m_poSession->bAutoConnect();
    else
        m_poSession->bConnect();
    return self && m_bDeviceFound;
}

void SensorWindow::vAfterConnect()
{
    QPointer<SensorWindow> self(this);
    QSettings state(oStatePath(), QSettings::IniFormat);
    state.setValue(oDefaultAddressKey(), m_poIpEdit->text());
    if (!m_bPcToSensor)
        return;
    const QStringList failed = m_poTreeWriter->oWriteAll();
    // A write-all stopped by a close has been told by the session.
    if (self && !failed.isEmpty() && !work()->bStopRequested())
        Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                tr("These settings could not be written to the sensor: %1")
                                    .arg(failed.join(QLatin1String(", "))));
    // The sensor's own identity is read, not written.
    if (self)
        vReadSequence(DovReaders::oDeviceInformation());
}

void SensorWindow::vAfterAutoConnect()
{
    QPointer<SensorWindow> self(this);
    vReadSequence(DovReaders::oReadUserIoAfterAutoConnect());
    if (self)
        m_poTreeWriter->vUpdateMarks(m_poChart->nSelectedOutput());
}

void SensorWindow::vAutoConnect(QString portInfo)
{
    const QString address = oAddressFromPortInfo(portInfo);
    if (!bIsIpv4(address)) {
        qWarning() << "Automatic connection refused: no IPv4 address in" << portInfo;
        Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                tr("The sensor found reported no usable IPv4 address (\"%1\").").arg(address));
        return;
    }
    m_bPcToSensor = false;
    vDisconnectSensor();
    m_poIpEdit->setText(address);
    emit vComPortSelected(address);
    bConnectThroughSession(true);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    m_poChart->chart()->updateChart(false);
    const bool read = m_poSettingsFile->bOpen(fileName);
    m_poChart->chart()->updateChart(true);
    return read;
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    m_poDispatcher->vPropertyChanged(property, value);
}

void SensorWindow::refreshAllProp()
{
    if (!m_bConnected)
        return;
    m_poReadAllTimer->start();
    vShowOverlay(true, m_poChart->acquisitionMode() == DovChart::PeakLine ? 150 : 100);
}

void SensorWindow::refreshDataTimer()
{
    if (!m_bConnected)
        return;
    vReadSequence(DovReaders::oReadAll(m_oHardwareVariant, m_bExtendedNetwork));
    m_bShowRequestWaiter = false;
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
        m_poWatchdog->stop();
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
        vStartStream();
    } else {
        channel->setContinousMeasureState(false);
        m_poWatchdog->stop();
    }
    queryCycle()->vStart();
}

bool SensorWindow::bOlderFirmware() const
{
    return m_nFirmwareMinor < 49 && m_oHardwareVariant != QLatin1String("1");
}

bool SensorWindow::bMayQuery() const
{
    if (!m_bStatusChecking || !m_bConnected)
        return false;
    // While streaming only older "TESK" firmware is asked for its user I/Os.
    return m_poChart->acquisitionMode() == DovChart::PeakLine || (m_eModel == DovModel::Tesk && bOlderFirmware());
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    const bool peakMode = m_poChart->acquisitionMode() == DovChart::PeakLine;
    m_oPollRequest = m_oPollCycle.oNext(m_eModel, peakMode, bOlderFirmware());
    if (m_oPollRequest.oPattern.empty())  // a "TESK" stream between two user-I/O polls
        m_oPollRequest = m_oPollCycle.oNext(m_eModel, peakMode, bOlderFirmware());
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
    if (m_poLive->bTakePacket(answer) && m_eModel == DovModel::Tolk && m_bTolkFirstPacket)
        vTakeTolkLimits(answer);
    const int samples = m_poChart->chart()->getData(0) ? m_poChart->chart()->getData(0)->size() : 0;
    if (samples == 1 || samples == 2)
        m_poChart->chart()->jumpToPlottingArea();
    if (m_bConnected)
        m_poChartBar->setEnabled(true);
}

void SensorWindow::vTakeTolkLimits(const QByteArray& packet)
{
    DovTolkStatus status;
    if (!DovMeasurement::bReadTolkStatus(packet, &status))
        return;
    m_bTolkFirstPacket = false;
    const float scale = float(m_poChart->tolkScale());
    const int maximum = qRound(DovMeasurement::fScaled(status.nMaxValueRaw, scale));
    const int minimum = qRound(DovMeasurement::fScaled(status.nMinValueRaw, scale));
    {
        TreeHandlingGuard quiet(this);
        PropertyAccess tree(this);
        auto set = [&tree](const char* id, int value) {
            if (QtProperty* item = tree.poProperty(QLatin1String(id)))
                tree.vSetValue(item, value);
        };
        set("BeginRange", status.nBeginRange / 100);
        set("EndRange", status.nEndRange / 100);
        set("MinValue", minimum);
        set("MaxValue", maximum);
        set("MinIntensity", status.nMinIntensity);
        set("MaxIntensity", status.nMaxIntensity);
    }
    const int output = m_poChart->nSelectedOutput();
    m_poChart->vSetHighLimit(output, maximum);
    m_poChart->vSetLowLimit(output, minimum);
}

void SensorWindow::vTolkMarkDragged(unsigned int mark, double value)
{
    // The item goes to the sensor through the dispatcher, as the user's change would.
    QtProperty* item = PropertyAccess(this).poProperty(mark == 1 ? QStringLiteral("MaxValue")
                                                                 : QStringLiteral("MinValue"));
    if (item)
        PropertyAccess(this).vSetValue(item, int(value));
    const int output = m_poChart->nSelectedOutput();
    if (mark == 1)
        m_poChart->vSetHighLimit(output, value);
    else
        m_poChart->vSetLowLimit(output, value);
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
    m_poWatchdog->stop();
    m_bWatchdogArmed = false;
    vDisconnectSensor();
    m_poOperationsBar->setEnabled(false);
    m_poConnectButton->setEnabled(true);
}

bool SensorWindow::bFactoryReset()
{
    return poSession()->bFactoryResetConfirmed();
}

DeviceSession* SensorWindow::poSession() const
{
    return m_poSession;
}

bool SensorWindow::bQueryPaused() const
{
    return m_poSession->bPollsPaused();
}

void SensorWindow::vStreamReceived(const QByteArray& data, double timeValue)
{
    if (!m_bStatusChecking || m_poChart->acquisitionMode() != DovChart::Continuous)
        return;
    // Packets still on their way after the stream was stopped for a read are the stopped
    // stream's: they neither feed the charts nor re-arm the watchdog, which would restart the
    // stream in the middle of the read.
    if (m_bStreamPaused)
        return;
    if (m_poLive->nTakeStream(data, timeValue) > 0) {
        m_nUndecodedRestarts = 0;
        vArmWatchdog();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - m_nWatchdogStamp > kWatchdogClearMs) {
            m_nWatchdogRestarts = 0;
            m_nWatchdogStamp = now;
        }
        if (m_nFirmwareMinor >= 49 || m_oHardwareVariant == QLatin1String("1"))
            vShowOutputStates(m_poLive->nOutputStates());
        if (m_bConnected)
            m_poChartBar->setEnabled(true);
    }
    if (m_poLive->bStreamLost())
        vRestartStream();
}

void SensorWindow::vRestartStream()
{
    // A stream that brings nothing but undecodable bytes, restart after restart, is given up.
    if (++m_nUndecodedRestarts > kWatchdogRestarts) {
        m_nUndecodedRestarts = 0;
        vGiveUp(tr("The sensor's measurement stream could not be read, not even after %1 restarts. "
                   "Please make sure that the address belongs to the sensor and that it is properly connected.")
                    .arg(kWatchdogRestarts));
        return;
    }
    enableStatusChecking(false);
    Utils::Platform::Pause::sleep(10);
    enableStatusChecking(true);
}

void SensorWindow::vShowOutputStates(int states)
{
    m_poOutputLamps->vShow(states);
}

void SensorWindow::vStreamWatchdogExpired()
{
    if (m_nWatchdogRestarts < kWatchdogRestarts && m_bConnected) {
        QPointer<SensorWindow> self(this);
        ++m_nWatchdogRestarts;
        if (m_nWatchdogRestarts >= kWatchdogRestarts - 1)
            m_bWatchdogArmed = true;
        // A restart is a new stream: what is buffered of the old one is dropped.
        m_poLive->vResetStream();
        bStopMeasurement();
        if (self && m_poChart->acquisitionMode() == DovChart::Continuous)
            bSendCommand(DovCommand::oRequest("get /ext_measure_start", true), std::string());
        // The expiries keep their times since the stream fell silent, however long the
        // requests took.
        if (self && m_bConnected) {
            const qint64 due = qint64(m_nWatchdogRestarts + 1) * Utils::Platform::Pause::scaled(kStreamWatchdogMs);
            m_poWatchdog->start(int(qMax<qint64>(0, due - m_oSilence.elapsed())));
        }
        return;
    }
    if (m_bWatchdogArmed)
        vGiveUp();
}

} // namespace Core
} // namespace CorvelSensorPlugin
