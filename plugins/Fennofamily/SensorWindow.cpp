#include "SensorWindow.h"

#include "FennoCatalogue.h"
#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoIndicators.h"
#include "FennoThresholdWindows.h"
#include "FennoTreeTable.h"
#include "FennoWindowParts.h"
#include "HSLManager.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/ConfigFolder.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/csvexport/ExportDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

using namespace FennoWindowParts;

namespace {

// Choices and buttons go out this long after the edit; numbers wait for the session's send delay.
constexpr int kChoiceDelayMs = 10;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SerialSensorWindow(sensor, nullptr)
{
    // This family's catalogue has a form of its own.
    vSetSensor(FennoCatalogue::oReadSensor(sensor.name()));
    vSetLanguage(SensorWindowBase::sensor().language());
    // One state file for every window of the family.
    vSetStateFilePath(statePath());
    // A sensor that tells no firmware code shows none in the title.
    vSetFirmwareTitleOnlyWhenKnown(true);

    SessionSetup setup;
    setup.oCommands = FennoCommands::oRegisterTable([this]() { return m_nFirmwareCode; });
    setup.oCommands.fIdentity = [this](const AsciiAnswer& answer) {
        m_nFirmwareCode = FennoCommands::nFirmwareCode(answer);
        if (m_poAdvancedBar)
            m_poAdvancedBar->setVisible(m_nFirmwareCode < 19);
        if (m_nFirmwareCode < 19 && m_poCharts)
            m_poCharts->vUseOlderFirmwareLook();
        vSetModeItems();
        return eMatchIdentity(answer, nullptr);
    };
    setup.oCommands.fPoll = [this]() {
        SessionExchange::Reply reply;
        reply.eResult = bPollStatus() ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
        return reply;
    };
    setup.oHooks.fSetValue = [this](const QString& id, const QVariant& value) { vSetEntryValue(id.toInt(), value); };
    setup.oHooks.fShowOnline = [this](bool online) {
        if (!online) {
            poPortCombo()->setCurrentIndex(0);
            vShowOffline();
        }
    };
    setup.oHooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    setup.oHooks.fCloseProgress = [this]() {
        if (m_poProgress)
            m_poProgress->hide();
    };
    setup.oHooks.fCancelled = [this]() { return bProgressShown() && m_poProgress->bCancelled(); };
    setup.oPolicy.oConnect.nReadProgressLength = 0;
    setup.oPolicy.oConnect.nWriteProgressLength = 0;
    setup.oPolicy.oWrite.nSendDelayMs = 500;
    // A change the sensor did not confirm is sent again after each answered connection check,
    // three times in all.
    setup.oPolicy.oWrite.nRetries = 2;
    // A status cycle every 20 ms; the third miss in a row checks the connection.
    setup.oPolicy.oTiming.nPollIntervalMs = 20;
    setup.oPolicy.oTiming.bCheckWhenMissed = true;
    // A reset sensor starts again: everything is read once it is back.
    setup.oPolicy.oTiming.nResetReadPauseMs = 22000;
    // While the write-all progress is shown, a request waits without a busy window of its own,
    // which would keep the user from the progress' Cancel; the status polls run beside the
    // user's work and show none either.
    vStartSession(oExchangePort([this](Morlix::CommunicationInterface::DataFrame* frame) {
                      sendDataFrame(frame, !bProgressShown() && !m_bPolling);
                  }),
                  std::move(setup));
    vConnectThrough(m_poSession, [this]() { vReadAfterFactoryReset(); });
    m_poSession->vSetWriteHook(
        [this](const QString& id, const QVariant& value) { return applyPropertyChange(id.toInt(), value); });

    vCreateForm();
    vInitialiseWindow();
    poSendDelayTimer()->setInterval(Utils::Platform::Pause::scaled(kChoiceDelayMs));
    vBuildPropertyTree();

    QSettings state(statePath(), QSettings::IniFormat);
    const int expert = state.value(objectName() + QStringLiteral("/expert_graphs"), QStringLiteral("0")).toInt();
    m_poAdvancedMode->setChecked(expert != 0);
    enableExpertGraphsStateChanged(expert);
    restoreState(state.value(objectName() + QStringLiteral("/state")).toByteArray());
    m_poAdvancedBar->hide();
    vShowOffline();
    // Opened while the program is in presentation mode: no tree or colour-tool dock.
    if (Morlix::Globals::getPresentationMode())
        vSensorUpdate(true);
}

SensorWindow::~SensorWindow() = default;

Utils::ThresholdDataManager* SensorWindow::thresholds() const
{
    return m_poThresholdWindows->model();
}

void SensorWindow::vCreateForm()
{
    SerialForm form;
    form.oSize = QSize(772, 494);
    form.pcOperationsBar = "sensorOperationsToolbar1";
    form.bScrolling = true;
    form.bSupportedSensors = true;
    vCreateSerialForm(form);

    QGridLayout* grid = poFormGrid();
    m_poChartSelector = new QTabWidget(grid->parentWidget());
    m_poChartSelector->setObjectName(QStringLiteral("chartSelector"));
    m_poChartSelector->setUsesScrollButtons(false);
    m_poChartSelector->setDocumentMode(true);
    m_poChartSelector->setMinimumWidth(470);
    auto* hsl = new QWidget(m_poChartSelector);
    hsl->setObjectName(QStringLiteral("hslSimpleTab"));
    auto* rgb = new QWidget(m_poChartSelector);
    rgb->setObjectName(QStringLiteral("rgbTab"));
    m_poChartSelector->addTab(hsl, QString());
    m_poSimpleHslPage = hsl;
    m_poChartSelector->addTab(rgb, QString());
    m_poChartSelector->setTabEnabled(kHslTab, false);
    m_poChartSelector->setTabEnabled(kRgbTab, true);
    m_poChartSelector->setCurrentIndex(kRgbTab);
    grid->addWidget(m_poChartSelector, 0, 0);
    m_poCharts = new FennoColourCharts(m_poChartSelector);
    m_poThresholdWindows = new FennoThresholdWindows(this);
    connect(m_poCharts, &FennoColourCharts::thresholdDragged, this, [this](int component, unsigned int mark, double value) {
        if (component >= Utils::ThresholdsData::Red)
            m_poThresholdWindows->vRgbMarkMoved(component - Utils::ThresholdsData::Red, mark, value);
        else
            m_poThresholdWindows->vHslMarkMoved(component, mark, value);
    });
    m_poAdvancedBar = poFormToolBar("advancedToolbar", Qt::AllToolBarAreas);
    // The one tool bar of the form that may float.
    m_poAdvancedBar->setFloatable(true);

    // The form's export of the chart view goes to vExportDocument.
    connect(m_poOpenSettings, &QAction::triggered, this, &SensorWindow::vLoadSettings);
    connect(m_poSaveSettings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poDefaultSettings, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    connect(m_poClearHistory, &QAction::triggered, this, &SensorWindow::vClearHistory);
    connect(m_poLiveData, &QAction::triggered, this, [this](bool on) {
        if (m_bConnected)
            m_poSession->vSetLiveData(on);
    });
    // Kept out of sight: the thresholds are read again after every change that moves them.
    QAction* readThresholds = poFormAction("actionRead_Thresholds", "module-calibration.svg");
    readThresholds->setEnabled(false);
    readThresholds->setVisible(false);
    m_poOperationsBar->addAction(readThresholds);
    connect(readThresholds, &QAction::triggered, this, &SensorWindow::refreshThresholds);
    // The output LEDs and the signal strength.
    m_poIndicators = new FennoIndicators(this, m_poOperationsBar);
    m_poOperationsBar->addSeparator();
    m_poOutputCombo = new QComboBox(this);
    m_poOutputCombo->setObjectName(QStringLiteral("outputSelection"));
    m_poOutputCombo->addItems({QString(), QString(), QString()});
    // As wide as its entries in the language shown (they are named after the combo is shown).
    m_poOutputCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_poOutputCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensorWindow::slotCurrentOutputChanged);
    m_poOperationsBar->addWidget(m_poOutputCombo);
    auto* gap = new QLabel(this);
    gap->setFixedWidth(10);
    m_poOperationsBar->addWidget(gap);
    m_poOperationsBar->setEnabled(false);

    m_poAdvancedMode = new QCheckBox(this);
    m_poAdvancedMode->setObjectName(QStringLiteral("advancedMode"));
    m_poAdvancedBar->addWidget(m_poAdvancedMode);
    connect(m_poAdvancedMode, &QCheckBox::stateChanged, this, &SensorWindow::enableExpertGraphsStateChanged);

    m_poFileBar->addAction(poPropertyDock()->toggleViewAction());
    // The output chooser with its store of HSL windows waits in a dock nobody opens; its toggle
    // on the file tool bar (the gear wheel that a loaded Torna library's pictures hold) stays
    // out of sight.
    auto* hsvTool = new QDockWidget(this);
    hsvTool->setObjectName(QStringLiteral("hsvTool"));
    hsvTool->setWidget(new HSLManager(hsvTool));
    addDockWidget(Qt::TopDockWidgetArea, hsvTool);
    hsvTool->hide();
    m_poFileBar->addAction(hsvTool->toggleViewAction());
    hsvTool->toggleViewAction()->setVisible(false);
    hsvTool->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/icons/icons/gear_wheel.png")));
    // The swatch of the colour measured, black and disabled until a sensor is connected.
    m_poColourDock = new ColourToolDock(this, m_poFileBar, true);
    m_poColourDock->vShowColour(QColor(0, 0, 0, 255));
    m_poColourDock->poRenderer()->setEnabled(false);

    vCreateStatusBar(true);
    vRetranslate();
}

void SensorWindow::vRetranslate()
{
    vRetranslateSerialForm();
    m_poChartSelector->setTabText(kHslTab, tr("HSL"));
    m_poChartSelector->setTabText(kRgbTab, tr("RGB"));
    if (auto* readThresholds = findChild<QAction*>(QStringLiteral("actionRead_Thresholds"))) {
        readThresholds->setText(tr("Read Thresholds"));
        readThresholds->setToolTip(QString());
    }
    for (int i = 0; i < m_poOutputCombo->count(); ++i)
        m_poOutputCombo->setItemText(i, tr("Output %1").arg(i + 1));
    m_poIndicators->vRetranslate();
    m_poAdvancedMode->setText(tr("Advanced mode"));
    m_poAdvancedBar->setWindowTitle(oFormText("toolBar"));
    m_poCharts->vRetranslate();
    m_poColourDock->vRetranslate();
    updateWindowTitle();
    if (!m_poTree)
        return;
    vShowImpulseRules();
    m_poTree->vRetranslate(translated, {FennoTreeTable::Root});
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poChartSelector)
        vRetranslate();
    // The tree and its dock follow the language as in every window; this window's port list
    // keeps its first entry's text until the list is filled again.
    SensorWindowBase::changeEvent(event);
}

void SensorWindow::closeEvent(QCloseEvent* event)
{
    if (poPortCombo()->currentIndex() > 0) {
        m_poOperationsBar->setEnabled(false);
        vDisconnect();
        vShowOffline();
        m_poIndicators->updateLeds(0);
        m_poOperationsBar->setEnabled(m_bConnected);
    }
    SensorWindowBase::closeEvent(event);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SensorWindowBase::vSensorUpdate(on);
    m_poColourDock->setVisible(!on.toBool());
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    CatalogueNumbers::bApplyFirstBaudRate(sensor(), settings);
}

// ---------------------------------------------------------------------------------------------
// Status

bool SensorWindow::bPollStatus()
{
    const bool live = m_poLiveData->isChecked();
    QPointer<SensorWindow> self(this);
    m_bPolling = true;
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(FennoStatus::oRequests(live));
    if (!self)
        return false;
    m_bPolling = false;
    const FennoStatus::Reading reading = FennoStatus::oRead(answers, live);
    vShowStatus(reading);
    return reading.bComplete;
}

void SensorWindow::vShowStatus(const FennoStatus::Reading& reading)
{
    if (!m_bConnected)
        return;
    const auto append = [](Utils::Charts::GenericChart* chart, int plot, double value) {
        chart->vAppendData(plot, value, true, -65000, false, -1, -1);
    };
    if (reading.bHsl) {
        for (int i = 0; i < 5; ++i)
            append(m_poCharts->hslExpertChart(), i, reading.oHsl[std::size_t(i)]);
        if (m_nFirmwareCode >= 19) {
            for (int i = 0; i < 3; ++i)
                append(m_poCharts->rgbChart(), i, reading.oHsl[std::size_t(i)]);
        }
        append(m_poCharts->hslChart(), 0, FennoStatus::nHue(reading.oHsl[0], reading.oHsl[1], reading.oHsl[2]));
        append(m_poCharts->hslChart(), 1, reading.oHsl[3]);
        append(m_poCharts->hslChart(), 2, reading.oHsl[4]);
    }
    if (reading.bRgb) {
        if (m_nFirmwareCode < 19) {
            for (int i = 0; i < 3; ++i)
                append(m_poCharts->rgbChart(), i, reading.oRgb[std::size_t(i)]);
        }
        m_poChartBar->setEnabled(true);
        m_poColourDock->vShowColour(QColor(reading.oRgb[0], reading.oRgb[1], reading.oRgb[2], 255));
    }
    if (reading.bStatus) {
        m_poIndicators->updateLeds(reading.nLeds);
        m_poIndicators->updateSignalStrenght(reading.nError, reading.nClass);
    }
}

// ---------------------------------------------------------------------------------------------
// Connection

int SensorWindow::nChooseConnectionDirection()
{
    const int direction = nAskConnectionDirection();
    if (direction != 2)
        return direction == 1 ? 1 : 0;
    return Utils::Prompt::information(this, tr("Kalvio"), tr("Sensor settings will be overwritten with the ones from PC"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
                   == QMessageBox::Ok
               ? 2
               : 0;
}

bool SensorWindow::bAfterAutoConnect()
{
    bAfterConnect(false, false);
    // A sensor lost on the way was taken offline by the session already.
    return true;
}

void SensorWindow::vShowSensorOperations()
{
    m_poOperationsBar->setEnabled(m_bConnected);
}

bool SensorWindow::bConnectSensor()
{
    if (bIdentifySensor(*m_poExchange))
        return true;
    if (poChannel())
        m_bConnected = false;
    return false;
}

bool SensorWindow::bReadAllFromSensor()
{
    return bAfterConnect(false, true);
}

bool SensorWindow::bWriteAllToSensor()
{
    return bAfterConnect(true, true);
}

bool SensorWindow::bAfterConnect(bool writing, bool told)
{
    QPointer<SensorWindow> self(this);
    m_bConnected = true;
    vShowConnectedTitle(true, m_nFirmwareCode);
    switchToFyrnMode(false);
    if (writing) {
        m_bRgbThresholdsPending = m_nFirmwareCode > 18;
        m_bWritingAll = true;
        if (m_nFirmwareCode > 18 && m_poTree->nValue(FennoTreeTable::OperationMode) == 2)
            vWriteAssignmentValues();
        writeAllProperties();
        if (self)
            m_bWritingAll = false;
    } else {
        readAllProperties();
    }
    if (!self || !m_bConnected || !isOnline())
        return false;
    m_poConnectionStatus->setConnected(true);
    if (told) {
        Utils::Prompt::information(this, tr("Connecting to sensor..."), tr("Successfuly connected to sensor"),
                                   QMessageBox::Ok);
        if (!self)
            return false;
    }
    m_poLiveData->setChecked(true);
    m_poSession->vSetLiveData(true);
    if (writing)
        m_poOutputCombo->setCurrentIndex(0);
    m_poChartSelector->setEnabled(true);
    m_poOperationsBar->setEnabled(true);
    m_poCharts->setEnabled(true);
    m_poColourDock->poRenderer()->setEnabled(true);
    return true;
}

void SensorWindow::vShowOffline()
{
    m_bConnected = false;
    m_nFirmwareCode = 20;
    vSetModeItems();
    if (m_poCharts)
        m_poCharts->setEnabled(false);
    if (m_poColourDock)
        m_poColourDock->poRenderer()->setEnabled(false);
    vShowSerialOffline();
}

void SensorWindow::switchToFyrnMode(bool on)
{
    // The outcome is not looked at: a sensor without the mode simply stays as it is.
    m_poExchange->oExchange(FennoCommands::oFyrnMode(on));
}

void SensorWindow::readAllProperties()
{
    QStringList steps{QStringLiteral("expert")};
    for (const char* output : {"1", "2", "3"})
        steps << QStringLiteral("pins%1").arg(output) << QStringLiteral("delays%1").arg(output)
              << QStringLiteral("impulse%1").arg(output);
    steps << QStringLiteral("light") << QStringLiteral("mode") << QStringLiteral("filter")
          << QStringLiteral("thresholds");
    const SessionBulkRun::Outcome outcome = m_poSession->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) {
        const char output = step.isEmpty() ? '1' : step.at(step.size() - 1).toLatin1();
        bool done = false;
        if (step == QLatin1String("expert"))
            done = bReadExpertMenu();
        else if (step.startsWith(QLatin1String("pins")))
            done = bReadPinConfiguration(output);
        else if (step.startsWith(QLatin1String("delays")))
            done = bReadSwitchingDelays(output);
        else if (step.startsWith(QLatin1String("impulse")))
            done = bReadImpulseLength(output);
        else if (step == QLatin1String("light"))
            done = bReadSenderLight();
        else if (step == QLatin1String("mode"))
            done = bReadOperationMode();
        else if (step == QLatin1String("thresholds"))
            done = bReadThresholdsAfterAll();
        else
            done = bReadFilter();
        return done ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Unanswered;
    });
    vShowImpulseRules();
    m_poSession->bReport(SessionBulkRun::Kind::Read, outcome);
}

void SensorWindow::vShowImpulseRule(int output, bool impulse)
{
    QtProperty* offDelay = m_poTree->poProperty(FennoTreeTable::OffDelay1 + output);
    offDelay->setEnabled(!impulse);
    offDelay->setToolTip(impulse ? tr("If an impulse length has been set, no Off-Delay can be set") : QString());
}

void SensorWindow::vShowImpulseRules()
{
    for (int output = 0; output < 3; ++output)
        vShowImpulseRule(output, m_poTree->nValue(FennoTreeTable::Impulse1 + output) != 0);
}

void SensorWindow::refreshThresholds()
{
    m_poThresholdWindows->vRefresh();
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    m_poThresholdWindows->vShowChosenOutput(index);
}

void SensorWindow::vStartProgress(int steps)
{
    if (!m_poProgress)
        m_poProgress = new IoLinkProgressDialog(this);
    m_poProgress->vStart(std::max(steps, 1));
    const QRect frame = frameGeometry();
    m_poProgress->move(mapToGlobal(QPoint(frame.width() / 2, frame.height() / 2))
                       - QPoint(m_poProgress->width() / 2, m_poProgress->height() / 2));
}

bool SensorWindow::bProgressShown() const
{
    return m_poProgress && m_poProgress->isVisible();
}

bool SensorWindow::bReadThresholdsAfterAll()
{
    // Single reads that fail leave their values; the run goes on.
    refreshThresholds();
    updateTreeStructure();
    for (int k = 2; k >= 0; --k)
        m_poThresholdWindows->vReadAssignmentValues(outputChar(k));
    m_bLoadingSettings = false;
    return true;
}

void SensorWindow::writeAllProperties()
{
    // Every choice and number attached to the tree, in identifier order, each through the
    // dispatcher; groups and buttons send nothing, detached entries are skipped.
    const QList<int> attached = m_poTree->oAttachedBelow(FennoTreeTable::Root);
    QStringList steps;
    for (int entry : m_poTree->properties().keys()) {
        if (attached.contains(entry) && (m_poTree->bIsEnum(entry) || m_poTree->bIsInt(entry)))
            steps << QString::number(entry);
    }
    // The progress' Cancel stops the run after the entry in flight; what was written is told.
    vStartProgress(steps.size());
    int handled = 0;
    const SessionBulkRun::Outcome outcome = m_poSession->oRunSteps(SessionBulkRun::Kind::Write, steps, [this, &handled](const QString& id) {
        // The dispatcher, with the session's retries of a change the sensor did not confirm.
        bool gone = false;
        const SessionExchange::Reply reply = m_poSession->oWriteRetried(id, oEntryValue(id.toInt()), &gone);
        if (m_poProgress)
            m_poProgress->vSetValue(++handled);
        if (gone)
            return SessionBulkRun::Step::Gone;
        if (reply.bDone())
            return SessionBulkRun::Step::Done;
        return reply.eResult == SessionExchange::Result::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                     : SessionBulkRun::Step::Failed;
    });
    if (m_poProgress)
        m_poProgress->hide();
    if (m_nFirmwareCode > 18)
        m_bLoadingSettings = false;
    if (!m_poSession->bReport(SessionBulkRun::Kind::Write, outcome))
        m_bConnected = isOnline();
}

} // namespace Core
} // namespace CorvelSensorPlugin
