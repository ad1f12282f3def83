#include "SensorWindow.h"

#include "FennoCatalogue.h"
#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoSettingsFile.h"
#include "FennoTreeTable.h"
#include "HSLManager.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/widgets/ScrollingCentre.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/iolink/IoLinkProgressDialog.h"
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
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// Shared by every window of the family, in the user's configuration folder (an older
// installation's copy in the program folder is taken over).
QString statePath()
{
    return Utils::Platform::ConfigFolder::oFile(QStringLiteral("corvelSettings.ini"), oProgramFolder());
}

QIcon icon(const char* name)
{
    return QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(name));
}

// Tab 0 of the chart pages shows HSL, tab 1 RGB.
constexpr int kHslTab = 0;
constexpr int kRgbTab = 1;

// Choices and buttons go out this long after the edit; numbers wait for the session's send delay.
constexpr int kChoiceDelayMs = 10;

QString translated(const char* text)
{
    return SensorWindow::tr(text);
}

SessionExchange::Reply done(bool yes = true)
{
    SessionExchange::Reply reply;
    reply.eResult = yes ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
    return reply;
}

char outputChar(int k)
{
    return char('1' + k);
}

const char kColours[] = {'R', 'G', 'B'};


} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SensorWindowBase(sensor, nullptr)
{
    setObjectName(QStringLiteral("SensorWindow"));
    // This family's catalogue has a form of its own.
    *m_poSensor = FennoCatalogue::oReadSensor(sensor.name());
    data()->oLanguage = m_poSensor->language();

    AsciiSessionExchange::Port port;
    // While the write-all progress is shown, a request waits without a busy window of its own,
    // which would keep the user from the progress' Cancel; the status polls run beside the
    // user's work and show none either.
    port.fSend = [this](Morlix::CommunicationInterface::DataFrame* frame) {
        sendDataFrame(frame, !bProgressShown() && !m_bPolling);
    };
    port.nCharacterDelayMs = this->sensor().characterDelay();
    port.nLineDelayMs = this->sensor().lineDelay();
    port.oBaudRates = CatalogueNumbers::baudRates(this->sensor());
    port.fSetBaudRate = [this](int rate) {
        Morlix::CommunicationInterface* channel = poChannel();
        if (!channel || !channel->poPortSettings())
            return;
        Morlix::PortSettings settings = *channel->poPortSettings();
        settings.nBaudRate = rate;
        channel->vSetPortSettings(settings);
    };
    AsciiSessionExchange::Commands commands = FennoCommands::oRegisterTable([this]() { return m_nFirmwareCode; });
    commands.fIdentity = [this](const AsciiAnswer& answer) {
        m_nFirmwareCode = FennoCommands::nFirmwareCode(answer);
        if (m_poAdvancedBar)
            m_poAdvancedBar->setVisible(m_nFirmwareCode < 19);
        if (m_nFirmwareCode < 19 && m_poCharts)
            m_poCharts->vUseOlderFirmwareLook();
        vSetModeItems();
        const std::vector<int>& types = this->sensor().type();
        if (answer.nFrameHex(8) != this->sensor().group()
            || std::find(types.begin(), types.end(), answer.nFrameHex(10)) == types.end())
            return SessionExchange::Identity::Other;
        return SessionExchange::Identity::Matches;
    };
    commands.fPoll = [this]() {
        SessionExchange::Reply reply;
        reply.eResult = bPollStatus() ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
        return reply;
    };
    m_poExchange = std::make_unique<AsciiSessionExchange>(std::move(port), std::move(commands));

    WindowSessionView::Hooks hooks;
    hooks.fSetValue = [this](const QString& id, const QVariant& value) { vSetEntryValue(id.toInt(), value); };
    hooks.fShowOnline = [this](bool online) {
        if (!online) {
            data()->poPortCombo->setCurrentIndex(0);
            vShowOffline();
        }
    };
    hooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    hooks.fCloseProgress = [this]() {
        if (m_poProgress)
            m_poProgress->hide();
    };
    hooks.fCancelled = [this]() { return bProgressShown() && m_poProgress->bCancelled(); };
    m_poView = std::make_unique<WindowSessionView>(this, std::move(hooks));
    SessionPolicy policy;
    policy.oConnect.nReadProgressLength = 0;
    policy.oConnect.nWriteProgressLength = 0;
    policy.oWrite.nSendDelayMs = 500;
    // A change the sensor did not confirm is sent again after each answered connection check,
    // three times in all.
    policy.oWrite.nRetries = 2;
    // A status cycle every 20 ms; the third miss in a row checks the connection.
    policy.oTiming.nPollIntervalMs = 20;
    policy.oTiming.nPollMisses = 2;
    policy.oTiming.bCheckWhenMissed = true;
    // A reset sensor starts again: everything is read once it is back.
    policy.oTiming.nResetReadPauseMs = 22000;
    m_poSession = new DeviceSession(m_poExchange.get(), m_poView.get(), work(), policy, this);
    vConnectThrough(m_poSession, [this]() { vReadAfterFactoryReset(); });
    m_poSession->vSetWriteHook(
        [this](const QString& id, const QVariant& value) { return applyPropertyChange(id.toInt(), value); });

    vCreateForm();
    vInitialiseWindow();
    data()->poSendDelayTimer->setInterval(Utils::Platform::Pause::scaled(kChoiceDelayMs));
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

SensorWindow::~SensorWindow()
{
    QSettings state(statePath(), QSettings::IniFormat);
    state.setValue(objectName() + QStringLiteral("/geometry"), saveGeometry());
    state.setValue(objectName() + QStringLiteral("/state"), saveState());
}

void SensorWindow::vCreateForm()
{
    resize(772, 494);
    setContextMenuPolicy(Qt::NoContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_poChartSelector = new QTabWidget(central);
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
    // Beside the docks in a narrow area the charts scroll rather than lie under the docks.
    setCentralWidget(ScrollingCentre::poWrap(this, central));
    m_poCharts = new FennoColourCharts(m_poChartSelector);
    m_poThresholds = std::make_unique<Utils::ThresholdDataManager>();
    m_poThresholds->setOutputs(3);
    connect(m_poCharts, &FennoColourCharts::thresholdDragged, this, [this](int component, unsigned int mark, double value) {
        if (component >= Utils::ThresholdsData::Red)
            vRgbMarkMoved(component - Utils::ThresholdsData::Red, mark, value);
        else
            vHslMarkMoved(component, mark, value);
    });

    const auto bar = [this](const char* name, Qt::ToolBarAreas areas) {
        auto* toolBar = new QToolBar(this);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setAllowedAreas(areas);
        toolBar->setFloatable(false);
        addToolBar(Qt::TopToolBarArea, toolBar);
        return toolBar;
    };
    m_poFileBar = bar("fileToolBar", Qt::AllToolBarAreas);
    m_poOperationsBar = bar("sensorOperationsToolbar1", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_poChartBar = bar("chartToolbar", Qt::AllToolBarAreas);
    m_poChartBar->setEnabled(false);
    bar("connectionToolBar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_poAdvancedBar = bar("advancedToolbar", Qt::AllToolBarAreas);

    const auto action = [this](QToolBar* toolBar, const char* name, const char* picture, void (SensorWindow::*slot)()) {
        auto* made = new QAction(icon(picture), QString(), this);
        made->setObjectName(QLatin1String(name));
        toolBar->addAction(made);
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    action(m_poFileBar, "actionOpen_Settings", "file_open.svg", &SensorWindow::vLoadSettings);
    action(m_poFileBar, "actionSave_Settings", "file_save.svg", &SensorWindow::vSaveSettings);
    m_poFileBar->addSeparator();
    action(m_poOperationsBar, "actionDefaultSettings", "Reset.svg", &SensorWindow::vRestoreFactorySettings);
    action(m_poChartBar, "actionClear_History", "Verlauf_Loeschen.svg", &SensorWindow::vClearHistory);
    action(m_poChartBar, "actionExport_chart_view", "Export.svg", &SensorWindow::vExportDocument);
    m_poLiveDataAction = new QAction(icon("recorder_play.svg"), QString(), this);
    m_poLiveDataAction->setObjectName(QStringLiteral("actionEnable_live_data"));
    m_poLiveDataAction->setCheckable(true);
    m_poOperationsBar->addAction(m_poLiveDataAction);
    // Kept out of sight: the thresholds are read again after every change that moves them.
    QAction* readThresholds =
        action(m_poOperationsBar, "actionRead_Thresholds", "module-calibration.svg", &SensorWindow::refreshThresholds);
    readThresholds->setEnabled(false);
    readThresholds->setVisible(false);
    connect(m_poLiveDataAction, &QAction::triggered, this, [this](bool on) {
        if (m_bConnected)
            m_poSession->vSetLiveData(on);
    });
    // Per output: not used, off, on.
    static const char* const offIcons[] = {"led_state_1_1.svg", "led_state_1_2.svg", "led_state_1_3.svg"};
    static const char* const onIcons[] = {"led_state_2_1.svg", "led_state_2_2.svg", "led_state_2_3.svg"};
    for (int output = 1; output <= 3; ++output) {
        m_oLedIcons << icon("led_state_0.svg") << icon(offIcons[output - 1]) << icon(onIcons[output - 1]);
        auto* led = new QAction(icon("led_state_0.svg"), QString(), this);
        led->setObjectName(QStringLiteral("actionOutput_%1").arg(output));
        connect(led, &QAction::triggered, this, [this, output]() { m_poOutputCombo->setCurrentIndex(output - 1); });
        m_poOperationsBar->addAction(led);
        m_oLedActions << led;
    }
    // Too high, OK, no signal, too low.
    for (const char* name : {"signal_bar_high_signal-01.svg", "signal_bar_med_high_signal-01.svg",
                             "signal-strentgh_noSignal_mare.svg", "signal-strentgh_low_mare.svg"})
        m_oSignalIcons << icon(name);
    m_poSignalAction = new QAction(m_oSignalIcons.at(3), QString(), this);
    m_poSignalAction->setObjectName(QStringLiteral("actionSwitch_to_Fyrn"));
    m_poOperationsBar->addAction(m_poSignalAction);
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

    QDockWidget* dock = data()->poPropertyDock;
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->toggleViewAction()->setIcon(icon("Menuebaum.svg"));
    m_poFileBar->addAction(dock->toggleViewAction());
    // The swatch of the colour measured, black and disabled until a sensor is connected.
    m_poColourDock = new ColourToolDock(this, m_poFileBar, true);
    m_poColourDock->vShowColour(QColor(0, 0, 0, 255));
    m_poColourDock->poRenderer()->setEnabled(false);

    // The output chooser with its store of HSL windows waits in a dock nobody opens.
    auto* hsvTool = new QDockWidget(this);
    hsvTool->setObjectName(QStringLiteral("hsvTool"));
    hsvTool->setWidget(new HSLManager(hsvTool));
    addDockWidget(Qt::RightDockWidgetArea, hsvTool);
    hsvTool->hide();
    hsvTool->toggleViewAction()->setVisible(false);

    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    statusBar()->addPermanentWidget(new QLabel(this));
    vRetranslate();
}

void SensorWindow::vRetranslate()
{
    m_poChartSelector->setTabText(kHslTab, tr("HSL"));
    m_poChartSelector->setTabText(kRgbTab, tr("RGB"));
    m_poFileBar->setWindowTitle(tr("File Tool Bar"));
    m_poOperationsBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    const auto texts = [this](const char* name, const QString& text, const QString& tip) {
        if (auto* found = findChild<QAction*>(QLatin1String(name))) {
            found->setText(text);
            found->setToolTip(tip);
        }
    };
    texts("actionOpen_Settings", tr("Open Settings"), tr("Open a saved sensor from file"));
    texts("actionSave_Settings", tr("Save Settings"), tr("Save sensor settings to file"));
    texts("actionDefaultSettings", tr("DefaultSettings"), tr("Restore sensor's default settings"));
    texts("actionClear_History", tr("Clear History"), tr("Clear chart history"));
    texts("actionExport_chart_view", tr("Export chart view"), tr("Export current chart view"));
    texts("actionRead_Thresholds", tr("Read Thresholds"), QString());
    m_poLiveDataAction->setText(tr("Enable live data"));
    m_poLiveDataAction->setToolTip(tr("Enable live data"));
    for (int i = 0; i < m_poOutputCombo->count(); ++i)
        m_poOutputCombo->setItemText(i, tr("Output %1").arg(i + 1));
    for (int i = 0; i < m_oLedActions.size(); ++i) {
        m_oLedActions.at(i)->setText(tr("Output %1").arg(i + 1));
        m_oLedActions.at(i)->setToolTip(tr("Output %1 led").arg(i + 1));
    }
    // The strength shown (its tool tip) in the new language too.
    m_poSignalAction->setText(oSignalText(3));
    m_poSignalAction->setToolTip(oSignalText(m_nSignalIcon));
    m_poAdvancedMode->setText(tr("Advanced mode"));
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
    SensorWindowBase::changeEvent(event);
}

void SensorWindow::closeEvent(QCloseEvent* event)
{
    if (data()->poPortCombo->currentIndex() > 0) {
        m_poOperationsBar->setEnabled(false);
        vDisconnect();
        vShowOffline();
        updateLeds(0);
        m_poOperationsBar->setEnabled(m_bConnected);
    }
    SensorWindowBase::closeEvent(event);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SensorWindowBase::vSensorUpdate(on);
    m_poColourDock->setVisible(!on.toBool());
}

QString SensorWindow::oWindowTitle() const
{
    QString title = QString::fromStdString(sensor().name());
    if (m_bShowBaud && m_nFirmwareCode > 0)
        title += QStringLiteral(" fw: %1").arg(m_nFirmwareCode);
    title += QStringLiteral(" (") + data()->poPortCombo->currentText();
    Morlix::CommunicationInterface* channel = poChannel();
    if (m_bShowBaud && channel && channel->poPortSettings())
        title += QStringLiteral(" - Baud %1").arg(channel->poPortSettings()->nBaudRate);
    return title + QLatin1Char(')');
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    CatalogueNumbers::bApplyFirstBaudRate(sensor(), settings);
}

// ---------------------------------------------------------------------------------------------
// Parameter tree

void SensorWindow::vBuildPropertyTree()
{
    m_poTree = std::make_unique<CodedTree>(data());
    enableTreeDataHandling(false);
    m_poTree->vBuild(FennoTreeTable::oEntries(), translated, tr(FennoTreeTable::pTeachText()));
    // The root keeps its plain name until the window title gives it one.
    m_poTree->poProperty(FennoTreeTable::Root)->setPropertyName(QStringLiteral("Sensor"));
    data()->poRootProperty = m_poTree->poProperty(FennoTreeTable::Root);
    enableTreeDataHandling(true);
    updateTreeStructure();
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
    browser->clear();
    browser->addProperty(m_poTree->poProperty(FennoTreeTable::Root));
    browser->setRootIsDecorated(true);
    browser->show();
    QDockWidget* dock = data()->poPropertyDock;
    dock->setWidget(browser);
    dock->resize(300, dock->height());
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    browser->setMinimumWidth(300);
}

QVariant SensorWindow::oEntryValue(int entry) const
{
    if (!m_poTree || (!m_poTree->bIsEnum(entry) && !m_poTree->bIsInt(entry)))
        return QVariant();
    return m_poTree->nValue(entry);
}

void SensorWindow::vSetEntryValue(int entry, const QVariant& value)
{
    if (!m_poTree)
        return;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    m_poTree->vSetValue(entry, value.toInt());
    enableTreeDataHandling(handling);
}

void SensorWindow::vSetModeItems()
{
    if (!m_poTree)
        return;
    QStringList items;
    if (m_nFirmwareCode < 19) {
        items = FennoTreeTable::oOlderModeItems();
    } else {
        for (const CodedTree::Entry& entry : FennoTreeTable::oEntries()) {
            if (entry.nId != FennoTreeTable::OperationMode)
                continue;
            for (const char* item : entry.oItems)
                items << QLatin1String(item);
        }
    }
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    m_poTree->vSetItems(FennoTreeTable::OperationMode, items, translated);
    enableTreeDataHandling(handling);
}

void SensorWindow::vSetHslPage(bool advanced)
{
    const int current = m_poChartSelector->currentIndex();
    // The page changes, not whether the tab may be chosen.
    const bool enabled = m_poChartSelector->isTabEnabled(kHslTab);
    QWidget* page = advanced ? m_poCharts->expertPage() : m_poSimpleHslPage;
    m_poChartSelector->removeTab(kHslTab);
    m_poChartSelector->insertTab(kHslTab, page, tr("HSL"));
    m_poChartSelector->setTabEnabled(kHslTab, enabled);
    if (advanced)
        page->setEnabled(true);
    m_poChartSelector->setCurrentIndex(current);
}

void SensorWindow::enableExpertGraphsStateChanged(int state)
{
    vSetHslPage(state != 0);
    QSettings settings(statePath(), QSettings::IniFormat);
    settings.setValue(objectName() + QStringLiteral("/expert_graphs"), state);
}

void SensorWindow::vForRgbMarks(const std::function<void(Utils::ThresholdWindowWidget*)>& change)
{
    for (int component = 6; component <= 8; ++component) {
        if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(component))
            change(marks);
    }
}

void SensorWindow::vHideRgbMarks()
{
    vForRgbMarks([](Utils::ThresholdWindowWidget* marks) {
        marks->setLowerMark(100000.0);
        marks->setUpperMark(100001.0);
        marks->showLowerMark(false);
        marks->showUpperMark(false);
        marks->setWindowSizeVisible(false);
    });
}

void SensorWindow::vWriteAssignmentValues()
{
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c)
            bWriteAssignmentValue(outputChar(k), kColours[c],
                                  int(m_poThresholds->high(unsigned(k + 1),
                                                           Utils::ThresholdsData::Component(Utils::ThresholdsData::Red + c))));
    }
}

void SensorWindow::vShowRgbLowerMarks(bool shown)
{
    vForRgbMarks([shown](Utils::ThresholdWindowWidget* marks) {
        marks->enableLowerMark(shown);
        marks->setWindowSizeVisible(shown);
    });
}

void SensorWindow::vAddWindow(int group, int window)
{
    m_poTree->vAdd(group, window);
    if (m_poTree->nValue(window) == FennoTreeTable::kUserDefined)
        m_poTree->vAdd(window, FennoTreeTable::nSizeOf(window));
}

void SensorWindow::updateTreeStructure()
{
    if (!m_poTree)
        return;
    CodedTree& tree = *m_poTree;
    const int code = m_nFirmwareCode;
    if (m_bConnected && code > 18)
        vShowRgbLowerMarks(true);
    tree.vDetachBelow(FennoTreeTable::Root);
    tree.vAdd(FennoTreeTable::Root, FennoTreeTable::PinFunctions);
    for (int output = 0; output < 3; ++output)
        tree.vAdd(FennoTreeTable::PinFunctions, FennoTreeTable::PinFunction1 + output);
    tree.vAdd(FennoTreeTable::Root, FennoTreeTable::IoConfig);
    const bool expert = tree.nValue(FennoTreeTable::ExpertMenu) != 0;
    int pins[3];
    for (int output = 0; output < 3; ++output)
        pins[output] = tree.nValue(FennoTreeTable::PinFunction1 + output);

    for (int output = 0; output < 3; ++output)
        changeLedStatus(output + 1, pins[output] == 0 ? 0 : 1);
    for (int output = 0; output < 3; ++output) {
        const int pin = pins[output];
        if (pin == 0)
            continue;
        const int group = FennoTreeTable::OutputGroup1 + output;
        tree.vAdd(FennoTreeTable::IoConfig, group);
        const auto addTeach = [&tree, group, output]() {
            tree.vAdd(group, FennoTreeTable::nWindowTeach(output));
            tree.vAdd(group, FennoTreeTable::nTeachSample(output));
            tree.vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachOk(output));
            tree.vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachNok(output));
        };
        const auto addHsl = [this, group, output]() {
            for (int channel = 0; channel < 3; ++channel)
                vAddWindow(group, FennoTreeTable::HueWindow1 + 6 * channel + output);
        };
        if (pin == 1) {
            const int mode = tree.nValue(FennoTreeTable::OperationMode);
            if (mode == 0) {
                addTeach();
                if (expert && code >= 19) {
                    for (int channel = 0; channel < 3; ++channel)
                        vAddWindow(group, FennoTreeTable::RedWindow1 + 3 * channel + output);
                    if (output == 0) {
                        m_poChartSelector->setTabEnabled(kHslTab, false);
                        m_poChartSelector->setTabEnabled(kRgbTab, true);
                        m_poChartSelector->setCurrentIndex(kRgbTab);
                    }
                } else if (expert) {
                    addHsl();
                } else if (code < 19) {
                    vAddWindow(group, FennoTreeTable::WindowSize1 + output);
                }
            } else if (mode == 1 && expert) {
                if (code >= 19) {
                    vSetHslPage(true);
                    addTeach();
                    addHsl();
                    if (output == 0) {
                        m_poChartSelector->setTabEnabled(kRgbTab, false);
                        m_poChartSelector->setTabEnabled(kHslTab, true);
                        m_poChartSelector->setCurrentIndex(kHslTab);
                    }
                } else {
                    tree.vAdd(group, FennoTreeTable::nAssignmentTeach(output));
                }
            } else if (mode == 2 && code > 18) {
                tree.vAdd(group, FennoTreeTable::nAssignmentTeach(output));
                vShowRgbLowerMarks(false);
            }
        }
        if (output == 2 && pin >= 4) {
            tree.vAdd(group, FennoTreeTable::InputMode);
            continue;
        }
        tree.vAdd(group, FennoTreeTable::NpnPnp1 + output);
        tree.vAdd(group, FennoTreeTable::NoNc1 + output);
        if (expert) {
            tree.vAdd(group, FennoTreeTable::OnDelay1 + output);
            tree.vAdd(group, FennoTreeTable::OffDelay1 + output);
            tree.vAdd(group, FennoTreeTable::Impulse1 + output);
        }
    }
    tree.vAdd(FennoTreeTable::Root, FennoTreeTable::ExpertMenu);
    if (expert) {
        tree.vAdd(FennoTreeTable::Root, FennoTreeTable::OperationMode);
        const int switching = int(std::count(std::begin(pins), std::end(pins), 1));
        QtProperty* mode = tree.poProperty(FennoTreeTable::OperationMode);
        mode->setEnabled(switching >= 2);
        // Forced like a user's choice: a connected sensor is told.
        if (switching < 2 && tree.nValue(FennoTreeTable::OperationMode) != 0)
            tree.vSetValue(FennoTreeTable::OperationMode, 0);
        tree.vAdd(FennoTreeTable::Root, FennoTreeTable::Filter);
        tree.vAdd(FennoTreeTable::Root, FennoTreeTable::SenderLight);
        // Offline the chart pages wait disabled; a connection takes them up again.
        for (QWidget* page : {m_poChartSelector->widget(kRgbTab), m_poSimpleHslPage, m_poCharts->expertPage()})
            page->setEnabled(m_bConnected);
        if (!m_bConnected && code <= 18) {
            m_poChartSelector->setTabEnabled(kHslTab, true);
            m_poChartSelector->setTabEnabled(kRgbTab, true);
            vHideRgbMarks();
        } else if (!m_bConnected && tree.nValue(FennoTreeTable::OperationMode) >= 2) {
            m_poChartSelector->setCurrentIndex(kRgbTab);
        } else if (!m_bConnected) {
            vShowRgbLowerMarks(true);
        }
        m_poChartSelector->setEnabled(m_bConnected);
    }
    vUpdateSimpleMenuStructure(expert, tree.nValue(FennoTreeTable::OperationMode));
}

void SensorWindow::vUpdateSimpleMenuStructure(bool expert, int mode)
{
    if (m_nFirmwareCode <= 18 || expert || mode > 1)
        return;
    if (mode == 1)
        vSetHslPage(false);
    m_poChartSelector->setTabEnabled(mode == 0 ? kHslTab : kRgbTab, false);
    m_poChartSelector->setTabEnabled(mode == 0 ? kRgbTab : kHslTab, true);
    m_poChartSelector->setCurrentIndex(mode == 0 ? kRgbTab : kHslTab);
    for (int output = 0; output < 3; ++output) {
        const int group = FennoTreeTable::OutputGroup1 + output;
        m_poTree->vAdd(group, FennoTreeTable::nWindowTeach(output));
        m_poTree->vAdd(group, FennoTreeTable::nTeachSample(output));
        m_poTree->vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachOk(output));
        m_poTree->vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachNok(output));
        vAddWindow(group, FennoTreeTable::WindowSize1 + output);
    }
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    bool structure = false;
    for (const auto& change : changes) {
        const int entry = m_poTree->nId(change.first);
        if (entry < 0)
            continue;
        if (!m_poTree->bIsInt(entry))
            structure = true;
        if (!m_bConnected || !isOnline())
            continue;
        // Numbers wait for the session's send delay; choices and buttons go now. Both reach the
        // sensor through applyPropertyChange, the session's write of an entry.
        if (m_poTree->bIsInt(entry))
            m_poSession->vEdit(QString::number(entry), change.second);
        else
            m_poSession->eWrite(QString::number(entry), change.second);
    }
    if (structure)
        updateTreeStructure();
}

bool SensorWindow::bRgbDetection() const
{
    return m_nFirmwareCode >= 19 && m_poTree->nValue(FennoTreeTable::OperationMode) == 0;
}

void SensorWindow::vSetQuietly(const QList<QPair<int, int>>& values)
{
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    for (const auto& value : values)
        m_poTree->vSetValue(value.first, value.second);
    updateTreeStructure();
    enableTreeDataHandling(handling);
}

SessionExchange::Reply SensorWindow::applyPropertyChange(int entry, const QVariant& value)
{
    if (!m_bConnected || !m_poTree || !m_poTree->poProperty(entry))
        return done(false);
    // No status cycle slips between the requests of one change.
    SessionWork::Scope working(work(), SessionWork::oWriting());
    if (m_bRgbThresholdsPending && m_nFirmwareCode >= 19)
        vSendPendingThresholds();
    const int number = value.toInt();
    if ((entry >= FennoTreeTable::WindowSize1 && entry < FennoTreeTable::NpnPnp1)
        || (entry >= FennoTreeTable::RedWindow1 && entry < FennoTreeTable::Count))
        return oApplyWindowSize(entry, number);
    if (entry == FennoTreeTable::ExpertMenu)
        return oApplyExpertMenu(number);
    if (entry == FennoTreeTable::OperationMode)
        return oApplyOperationMode(number);
    if ((entry >= FennoTreeTable::PinFunction1 && entry < FennoTreeTable::PinFunction1 + 3)
        || (entry >= FennoTreeTable::NpnPnp1 && entry < FennoTreeTable::OnDelay1) || entry == FennoTreeTable::InputMode)
        return oWritePinEntry(entry, number);
    if (entry >= FennoTreeTable::Impulse1 && entry < FennoTreeTable::Impulse1 + 3) {
        const SessionExchange::Reply reply = oSendEntry(entry, number);
        vShowImpulseRule(entry - FennoTreeTable::Impulse1, number != 0);
        return reply;
    }
    if ((entry >= FennoTreeTable::OnDelay1 && entry < FennoTreeTable::Impulse1) || entry == FennoTreeTable::Filter
        || entry == FennoTreeTable::SenderLight)
        return oSendEntry(entry, number);
    for (int k = 0; k < 3; ++k) {
        if (entry == FennoTreeTable::nWindowTeach(k) || entry == FennoTreeTable::nTeachOk(k)
            || entry == FennoTreeTable::nTeachNok(k) || entry == FennoTreeTable::nAssignmentTeach(k))
            return oApplyTeach(entry);
    }
    // Groups: nothing goes to the sensor.
    return done();
}

SessionExchange::Reply SensorWindow::oSendEntry(int entry, const QVariant& value)
{
    const SessionExchange::Reply reply = m_poExchange->oWrite(QString::number(entry), value);
    if (reply.bDone())
        vSetEntryValue(entry, value);
    return reply;
}

SessionExchange::Reply SensorWindow::oWritePinEntry(int entry, int value)
{
    int output = 2;
    int fields[5] = {-1, -1, -1, -1, -1};
    if (entry >= FennoTreeTable::PinFunction1 && entry < FennoTreeTable::PinFunction1 + 3) {
        output = entry - FennoTreeTable::PinFunction1;
        // Output 3 may also be an input: its pin function then says which.
        if (value >= 4) {
            fields[1] = value - 3;
        } else {
            fields[0] = value;
            if (output == 2 && value == 0)
                fields[1] = 0;
        }
    } else if (entry >= FennoTreeTable::NpnPnp1 && entry < FennoTreeTable::NpnPnp1 + 3) {
        output = entry - FennoTreeTable::NpnPnp1;
        fields[2] = value;
    } else if (entry >= FennoTreeTable::NoNc1 && entry < FennoTreeTable::NoNc1 + 3) {
        output = entry - FennoTreeTable::NoNc1;
        fields[3] = value;
    } else {
        fields[4] = value;
    }
    return done(bWritePinConfiguration(outputChar(output), fields[0], fields[1], fields[2], fields[3], fields[4]));
}

SessionExchange::Reply SensorWindow::oApplyWindowSize(int entry, int value)
{
    CodedTree& tree = *m_poTree;
    const bool rgb = bRgbDetection();
    // The output's "Windows Size" and its "Size".
    if (entry < FennoTreeTable::WindowSize1 + 6) {
        const bool preset = entry < FennoTreeTable::WindowSize1 + 3;
        const int k = (entry - FennoTreeTable::WindowSize1) % 3;
        const char output = outputChar(k);
        int size = value;
        if (preset) {
            size = FennoTreeTable::nWindowPreset(value);
            if (rgb && size < 0)
                size = value;
            if (!rgb && size < 1)
                return done();
        }
        QList<QPair<int, int>> follow;
        if (preset && !rgb)
            follow << qMakePair(FennoTreeTable::WindowSize1 + 3 + k, size);
        if (rgb) {
            for (int c = 0; c < 3; ++c) {
                follow << qMakePair(FennoTreeTable::RedWindow1 + 9 + 3 * c + k, size);
                if (!preset)
                    follow << qMakePair(FennoTreeTable::RedWindow1 + 3 * c + k, FennoTreeTable::nChannelItem(size));
            }
            vSetQuietly(follow);
            bool written = true;
            for (char colour : kColours)
                written = bWriteRgbWindowSize(output, 'c', colour, size) && written;
            return done(written && readThresholdsRGB(output));
        }
        // The output's size is each of its channels' size.
        for (int channel = 0; channel < 3; ++channel) {
            follow << qMakePair(FennoTreeTable::HueWindow1 + 3 + 6 * channel + k, size);
            follow << qMakePair(FennoTreeTable::HueWindow1 + 6 * channel + k, FennoTreeTable::nChannelItem(size));
        }
        if (!preset)
            follow << qMakePair(FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(size));
        vSetQuietly(follow);
        return done(bWriteWindowSize(output, 'b', size) && readThresholds(output));
    }
    // H, S and L: 20 to 37, each channel a preset row and a size row of three outputs.
    if (entry < FennoTreeTable::NpnPnp1) {
        if (rgb)
            return done(entry - FennoTreeTable::HueWindow1 < 3 || (entry - FennoTreeTable::HueWindow1) % 6 < 3);
        const int channel = (entry - FennoTreeTable::HueWindow1) / 6;
        const bool preset = (entry - FennoTreeTable::HueWindow1) % 6 < 3;
        const int k = (entry - FennoTreeTable::HueWindow1) % 3;
        const int sizeEntry = FennoTreeTable::HueWindow1 + 6 * channel + 3 + k;
        if (preset) {
            // The size row's own change follows, through the send delay.
            const int size = FennoTreeTable::nChannelPreset(value);
            if (size >= 1)
                tree.vSetValue(sizeEntry, size);
            return done();
        }
        int smallest = value;
        for (int other = 0; other < 3; ++other) {
            if (other != channel)
                smallest = std::min(smallest, tree.nValue(FennoTreeTable::HueWindow1 + 6 * other + 3 + k));
        }
        vSetQuietly({{FennoTreeTable::WindowSize1 + 3 + k, smallest},
                     {FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(smallest)},
                     {FennoTreeTable::HueWindow1 + 6 * channel + k, FennoTreeTable::nChannelItem(value)}});
        const char output = outputChar(k);
        return done(bWriteWindowSize(output, char('c' + channel), value) && readThresholds(output));
    }
    // R, G and B: 68 to 76 the presets, 77 to 85 the sizes (colour by three, output within).
    if (!rgb)
        return done();
    const bool preset = entry < FennoTreeTable::RedWindow1 + 9;
    const int index = (entry - FennoTreeTable::RedWindow1) % 9;
    const int k = index % 3;
    const char colour = kColours[index / 3];
    int size = value;
    if (preset) {
        size = FennoTreeTable::nChannelPreset(value);
        if (size < 1)
            return done();
        tree.vSetValue(FennoTreeTable::RedWindow1 + 9 + index, size);
    } else {
        vSetQuietly({{FennoTreeTable::RedWindow1 + index, FennoTreeTable::nChannelItem(value)}});
    }
    const char output = outputChar(k);
    return done(bWriteRgbWindowSize(output, 'c', colour, size) && readThresholdsRGB(output));
}

SessionExchange::Reply SensorWindow::oApplyTeach(int entry)
{
    using Component = Utils::ThresholdsData::Component;
    for (int k = 0; k < 3; ++k) {
        const char output = outputChar(k);
        if (entry == FennoTreeTable::nAssignmentTeach(k))
            return done(bTeachAssignment(output));
        if (entry == FennoTreeTable::nWindowTeach(k))
            return done(bTeachWindow(output, 0));
        if (entry == FennoTreeTable::nTeachNok(k))
            return done(bTeachWindow(output, 2));
        if (entry != FennoTreeTable::nTeachOk(k))
            continue;
        if (!bTeachWindow(output, 1))
            return done(false);
        const unsigned n = unsigned(k + 1);
        if (bRgbDetection()) {
            // The taught windows' half-widths become the colour window sizes.
            bool written = true;
            for (int c = 0; c < 3; ++c) {
                const Component component = Component(Utils::ThresholdsData::Red + c);
                const int width = int(m_poThresholds->high(n, component) - m_poThresholds->low(n, component));
                written = bWriteRgbWindowSize(output, 'c', kColours[c], width) && written;
                bReadRgbWindowSizes(output);
            }
            const bool read = readThresholdsRGB(output);
            updateTreeStructure();
            return done(written && read);
        }
        if (m_nFirmwareCode >= 19 && m_poTree->nValue(FennoTreeTable::OperationMode) == 2)
            return done();
        // The taught hue windows' sizes go to the tree and the sensor, as a drag of their marks.
        vHslMarkMoved(Utils::ThresholdsData::HueRed, ~0u, double(n), true);
        if (m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0) {
            vHslMarkMoved(Utils::ThresholdsData::Saturation, ~0u, double(n), true);
            vHslMarkMoved(Utils::ThresholdsData::Lightness, ~0u, double(n), true);
        } else {
            vSetQuietly({{FennoTreeTable::WindowSize1 + k, FennoTreeTable::kUserDefined}});
        }
        return done();
    }
    return done(false);
}

SessionExchange::Reply SensorWindow::oApplyExpertMenu(int on)
{
    if (m_nFirmwareCode >= 19 && !m_bLoadingSettings && !m_bWritingAll) {
        const auto answer = Utils::Prompt::message(
            this, QMessageBox::Warning, tr("Expert menu warning"),
            tr("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new windows "
               "sizes."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok) {
            // The tree shows the sensor's setting again; nothing is written.
            bReadExpertMenu();
            updateTreeStructure();
            return done();
        }
    }
    if (m_nFirmwareCode >= 19 && !m_bLoadingSettings)
        m_bWritingAll = false;
    return done(bWriteExpertMenu(on));
}

SessionExchange::Reply SensorWindow::oApplyOperationMode(int mode)
{
    m_nOperationMode = mode;
    if (m_nFirmwareCode > 18)
        vSetModeTabs(FennoCommands::nModeCode(mode, m_nFirmwareCode));
    const SessionExchange::Reply reply = oSendEntry(FennoCommands::OperationMode, mode);
    if (!reply.bDone())
        return reply;
    if (m_nFirmwareCode <= 18)
        m_poAdvancedMode->setChecked(mode != 0);
    else if (!m_bLoadingSettings)
        vApplyOperationMode(mode);
    return reply;
}

bool SensorWindow::bWriteExpertMenu(int on)
{
    const int mode = m_poTree->nValue(FennoTreeTable::OperationMode);
    if (!oSendEntry(FennoCommands::ExpertMenu, on ? 1 : 0).bDone())
        return false;
    if (m_nFirmwareCode <= 18)
        return true;
    bool written = true;
    if (!m_bLoadingSettings) {
        const int size = on ? 17 : 16;
        if (mode == 0) {
            for (int k = 0; k < 3; ++k) {
                for (char colour : kColours)
                    written = bWriteRgbWindowSize(outputChar(k), 'c', colour, size) && written;
            }
            for (int k = 2; k >= 0; --k)
                readThresholdsRGB(outputChar(k));
            for (int k = 2; k >= 0; --k)
                bReadRgbWindowSizes(outputChar(k));
        } else if (mode == 1) {
            for (int k = 0; k < 3; ++k) {
                for (char reg : {'c', 'd', 'e'})
                    written = bWriteWindowSize(outputChar(k), reg, size) && written;
            }
            for (int k = 2; k >= 0; --k)
                readThresholds(outputChar(k));
            for (int k = 2; k >= 0; --k)
                bReadHslWindowSizes(outputChar(k));
        }
    }
    updateTreeStructure();
    return written;
}

void SensorWindow::vApplyOperationMode(int mode)
{
    using Component = Utils::ThresholdsData::Component;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    if (mode == 0) {
        for (int c = 0; c < 3; ++c) {
            Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(Utils::ThresholdsData::Red + c);
            if (!marks)
                continue;
            for (int k = 0; k < 3; ++k) {
                m_poTree->vSetValue(FennoTreeTable::RedWindow1 + 3 * c + k, 2);
                marks->setLowerMark(220);
                marks->setUpperMark(254);
                const Component component = Component(Utils::ThresholdsData::Red + c);
                m_poThresholds->setHigh(unsigned(k + 1), component, 254, false, false);
                m_poThresholds->setLow(unsigned(k + 1), component, 220, false, false);
                bWriteRgbWindowSize(outputChar(k), 'c', kColours[c], 17);
                setThresholdsRGB(outputChar(k), c);
            }
        }
    } else if (mode == 1) {
        for (int k = 0; k < 3; ++k) {
            m_poTree->vSetValue(FennoTreeTable::HueWindow1 + k, 2);
            bWriteWindowSize(outputChar(k), 'c', 17);
            for (int component = Utils::ThresholdsData::HueRed; component <= Utils::ThresholdsData::HueBlue; ++component) {
                m_poThresholds->setHigh(unsigned(k + 1), Component(component), 254, false, false);
                m_poThresholds->setLow(unsigned(k + 1), Component(component), 220, false, false);
            }
            if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(Utils::ThresholdsData::HueRed + k)) {
                marks->setUpperMark(254);
                marks->setLowerMark(220);
            }
            setThresholds(outputChar(k), 0);
        }
    }
    updateTreeStructure();
    enableTreeDataHandling(handling);
}

void SensorWindow::vSendPendingThresholds()
{
    using Component = Utils::ThresholdsData::Component;
    const int mode = m_poTree->nValue(FennoTreeTable::OperationMode);
    if (mode < 0 || mode > 2)
        return;
    m_bRgbThresholdsPending = false;
    oSendEntry(FennoCommands::OperationMode, mode);
    for (int k = 0; k < 3; ++k) {
        for (int part = 0; part < 3; ++part) {
            if (mode == 0)
                setThresholdsRGB(outputChar(k), part);
            else if (mode == 1)
                setThresholds(outputChar(k), part);
            else
                bWriteAssignmentValue(outputChar(k), kColours[part],
                                      int(m_poThresholds->high(unsigned(k + 1), Component(Utils::ThresholdsData::Red + part))));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Status

bool SensorWindow::bPollStatus()
{
    const bool live = m_poLiveDataAction->isChecked();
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
        updateLeds(reading.nLeds);
        updateSignalStrenght(reading.nError, reading.nClass);
    }
}

void SensorWindow::updateLeds(int bits)
{
    for (int output = 0; output < 3; ++output) {
        bool on = (bits >> output) & 1;
        if (m_bConnected && m_poTree->nValue(FennoTreeTable::NoNc1 + output) != 0)
            on = !on;
        if (m_poTree->nValue(FennoTreeTable::PinFunction1 + output) > 0)
            changeLedStatus(output + 1, on ? 2 : 1);
    }
}

void SensorWindow::changeLedStatus(int output, int state)
{
    if (output < 1 || output > 3 || state < 0 || state > 2)
        return;
    if (state != 0 && m_poTree->nValue(FennoTreeTable::PinFunction1 + output - 1) <= 0)
        return;
    m_oLedStates[output - 1] = state;
    m_oLedActions.at(output - 1)->setIcon(m_oLedIcons.at(3 * (output - 1) + state));
}

QString SensorWindow::oSignalText(int shown)
{
    switch (shown) {
    case 0:
        return tr("Signal Strength: Too high");
    case 1:
        return tr("Signal Strength: OK");
    case 2:
        return tr("Signal Strength: No signal");
    default:
        return tr("Signal Strength: Too low");
    }
}

void SensorWindow::updateSignalStrenght(int error, int state)
{
    int shown = -1;
    if (error > 0)
        shown = 2;
    else if (state == 0)
        shown = 1;
    else if (state == 1)
        shown = 3;
    else if (state == 2)
        shown = 0;
    if (shown < 0)
        return;
    m_nSignalIcon = shown;
    m_poSignalAction->setIcon(m_oSignalIcons.at(shown));
    m_poSignalAction->setToolTip(oSignalText(shown));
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

void SensorWindow::actionConnectSensor(int state)
{
    if (state <= 1)
        vShowOffline();
    SensorWindowBase::actionConnectSensor(state);
    if (!isOnline())
        vShowOffline();
    m_poOperationsBar->setEnabled(m_bConnected);
}

void SensorWindow::vAutoConnect(QString port)
{
    vShowOffline();
    QPointer<SensorWindow> self(this);
    SensorWindowBase::vAutoConnect(port);
    if (!self)
        return;
    if (isOnline())
        bAfterConnect(false, false);
    else
        vShowOffline();
    m_poOperationsBar->setEnabled(m_bConnected);
}

bool SensorWindow::bConnectSensor()
{
    return bConnectToSensor();
}

bool SensorWindow::bConnectToSensor()
{
    if (!poChannel())
        return false;
    const SessionExchange::Identity identity = m_poExchange->eIdentify();
    if (identity == SessionExchange::Identity::Unanswered || identity == SessionExchange::Identity::Other) {
        m_bConnected = false;
        vTellNoSensor(tr("Connecting to sensor..."), identity == SessionExchange::Identity::Other);
        return false;
    }
    return true;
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
    m_bShowBaud = true;
    updateWindowTitle();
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
    m_poLiveDataAction->setChecked(true);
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
    m_bShowBaud = false;
    m_nFirmwareCode = 20;
    vSetModeItems();
    if (m_poLiveDataAction)
        m_poLiveDataAction->setChecked(false);
    if (m_poConnectionStatus)
        m_poConnectionStatus->setConnected(false);
    if (m_poOperationsBar)
        m_poOperationsBar->setEnabled(false);
    if (m_poCharts)
        m_poCharts->setEnabled(false);
    if (m_poColourDock)
        m_poColourDock->poRenderer()->setEnabled(false);
    updateWindowTitle();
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
    SessionWork::Scope working(work(), SessionWork::oReading());
    for (int k = 2; k >= 0 && m_nFirmwareCode > 18; --k)
        readThresholdsRGB(outputChar(k));
    for (int k = 2; k >= 0; --k)
        readThresholds(outputChar(k));
    for (int k = 2; k >= 0; --k)
        bReadHslWindowSizes(outputChar(k));
    for (int k = 2; k >= 0 && m_nFirmwareCode >= 19; --k)
        bReadRgbWindowSizes(outputChar(k));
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
        vReadAssignmentValues(outputChar(k));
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

// ---------------------------------------------------------------------------------------------
// Register operations

bool SensorWindow::bReadEntry(int entry)
{
    const SessionExchange::Reply reply = m_poExchange->oRead(QString::number(entry));
    if (!reply.bDone())
        return false;
    vSetEntryValue(entry, reply.oValue);
    return true;
}

bool SensorWindow::bWriteEntry(int entry, const QVariant& value)
{
    if (m_poSession->eWrite(QString::number(entry), value) != DeviceSession::Written::Done)
        return false;
    vSetEntryValue(entry, value);
    return true;
}

bool SensorWindow::bReadExpertMenu()
{
    return bReadEntry(FennoCommands::ExpertMenu);
}

bool SensorWindow::bReadPinConfiguration(char output)
{
    const AsciiAnswer answer = m_poExchange->oExchange(FennoCommands::oReadPinConfiguration(output));
    if (!answer.bValid())
        return false;
    int digits[5];
    for (int i = 0; i < 5; ++i) {
        digits[i] = FennoCommands::nDecimalAt(answer.payload(), std::size_t(6 + i));
        if (digits[i] < 0)
            return false;
    }
    const int k = output - '1';
    if (digits[1] != 0) {
        vSetEntryValue(FennoCommands::PinFunction1 + k, digits[1] + 3);
        vSetEntryValue(FennoCommands::InputMode, digits[4]);
    } else {
        vSetEntryValue(FennoCommands::PinFunction1 + k, digits[0]);
        vSetEntryValue(FennoCommands::NoNc1 + k, digits[3]);
        vSetEntryValue(FennoCommands::NpnPnp1 + k, digits[2]);
    }
    return true;
}

bool SensorWindow::bReadSwitchingDelays(char output)
{
    const int k = output - '1';
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(
        {FennoCommands::oReadSwitchingDelay(true, output), FennoCommands::oReadSwitchingDelay(false, output)});
    bool both = true;
    for (int i = 0; i < 2; ++i) {
        const int value = answers[std::size_t(i)].bValid() ? FennoCommands::nHexAt(answers[std::size_t(i)].payload(), 7, 4) : -1;
        if (value < 0) {
            both = false;
            continue;
        }
        vSetEntryValue((i == 0 ? FennoCommands::OnDelay1 : FennoCommands::OffDelay1) + k, value);
    }
    return both;
}

bool SensorWindow::bReadImpulseLength(char output)
{
    return bReadEntry(FennoCommands::Impulse1 + (output - '1'));
}

bool SensorWindow::bReadSenderLight()
{
    return bReadEntry(FennoCommands::SenderLight);
}

bool SensorWindow::bReadFilter()
{
    return bReadEntry(FennoCommands::Filter);
}

void SensorWindow::vSetModeTabs(int sensorCode)
{
    if (m_nFirmwareCode < 19) {
        m_poChartSelector->setTabEnabled(kHslTab, true);
        m_poChartSelector->setTabEnabled(kRgbTab, true);
        return;
    }
    m_poChartSelector->setTabEnabled(kHslTab, false);
    m_poChartSelector->setTabEnabled(kRgbTab, false);
    const int tab = sensorCode == 0 ? kHslTab : kRgbTab;
    m_poChartSelector->setTabEnabled(tab, true);
    m_poChartSelector->setCurrentIndex(tab);
}

bool SensorWindow::bReadOperationMode()
{
    const AsciiAnswer answer = m_poExchange->oExchange(FennoCommands::oReadOperationMode());
    const int code = answer.bValid() ? FennoCommands::nHexAt(answer.payload(), 5, 1) : -1;
    const int item = FennoCommands::nModeItem(code, m_nFirmwareCode);
    if (code < 0 || item < 0)
        return false;
    vSetModeTabs(code);
    vSetEntryValue(FennoCommands::OperationMode, item);
    m_nOperationMode = item;
    return true;
}


bool SensorWindow::bWritePinConfiguration(char output, int function, int inputFunction, int npnPnp, int noNc,
                                          int inputMode)
{
    const AsciiAnswer answer = m_poExchange->oExchange(
        FennoCommands::oWritePinConfiguration(output, function, inputFunction, npnPnp, noNc, inputMode));
    return answer.bValid();
}

bool SensorWindow::bWriteSwitchingDelay(bool on, char output, double value)
{
    return bWriteEntry((on ? FennoCommands::OnDelay1 : FennoCommands::OffDelay1) + (output - '1'), value);
}

bool SensorWindow::bWriteImpulseLength(char output, double value)
{
    return bWriteEntry(FennoCommands::Impulse1 + (output - '1'), value);
}

bool SensorWindow::bWriteSenderLight(int value)
{
    return bWriteEntry(FennoCommands::SenderLight, value);
}

bool SensorWindow::bWriteOperationMode(int mode)
{
    return bWriteEntry(FennoCommands::OperationMode, mode);
}

bool SensorWindow::bWriteFilter(int value)
{
    return bWriteEntry(FennoCommands::Filter, value);
}


// ---------------------------------------------------------------------------------------------
// Thresholds, window sizes, teach and assignment values

namespace {

// Every answer of a frame of writes was the echo of its request.
bool allEchoed(const std::vector<AsciiAnswer>& answers)
{
    return std::all_of(answers.begin(), answers.end(), [](const AsciiAnswer& answer) { return answer.bValid(); });
}

} // namespace

bool SensorWindow::readThresholds(char output)
{
    const std::string channels = "RGBSL";
    std::vector<AsciiRequest> requests;
    for (char channel : channels)
        requests.push_back(FennoCommands::oReadThreshold(output, channel));
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(requests);
    if (answers.empty() || !answers.front().bMatched())
        return false;
    const unsigned n = unsigned(output - '0');
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string pair = FennoCommands::oPairOf(answers[i]);
        if (!pair.empty())
            m_poThresholds->setFromHexString(n, Utils::ThresholdsData::Component(Utils::ThresholdsData::HueRed + int(i)), pair);
    }
    const int k = output - '1';
    if (m_poOutputCombo->currentIndex() == k)
        slotCurrentOutputChanged(k);
    else
        m_poOutputCombo->setCurrentIndex(k);
    return true;
}

bool SensorWindow::readThresholdsRGB(char output)
{
    std::vector<AsciiRequest> requests;
    for (char colour : kColours)
        requests.push_back(FennoCommands::oReadThreshold(output, colour));
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(requests);
    if (answers.empty() || !answers.front().bMatched())
        return false;
    const unsigned n = unsigned(output - '0');
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string pair = FennoCommands::oPairOf(answers[i]);
        if (!pair.empty())
            m_poThresholds->setFromHexString(n, Utils::ThresholdsData::Component(Utils::ThresholdsData::Red + int(i)), pair);
    }
    const int k = output - '1';
    if (m_poOutputCombo->currentIndex() != k) {
        m_poOutputCombo->setCurrentIndex(k);
    } else {
        if (m_nFirmwareCode > 18)
            updateRGBThresholds(int(n));
        updateChartThresholds(int(n));
    }
    return true;
}

bool SensorWindow::setThresholds(char output, int kind)
{
    if (m_poTree->nValue(FennoTreeTable::OperationMode) != 1)
        return true;
    using Component = Utils::ThresholdsData::Component;
    const unsigned n = unsigned(output - '0');
    std::vector<AsciiRequest> requests;
    if (kind == 0) {
        for (int c = 0; c < 3; ++c)
            requests.push_back(FennoCommands::oWriteThreshold(
                output, kColours[c], m_poThresholds->toHexString(n, Component(Utils::ThresholdsData::HueRed + c))));
    } else {
        const Component component = kind == 1 ? Utils::ThresholdsData::Saturation : Utils::ThresholdsData::Lightness;
        requests.push_back(FennoCommands::oWriteThreshold(output, kind == 1 ? 'S' : 'L', m_poThresholds->toHexString(n, component)));
    }
    return allEchoed(m_poExchange->oExchange(requests));
}

bool SensorWindow::setThresholdsRGB(char output, int colour)
{
    const unsigned n = unsigned(output - '0');
    const auto component = Utils::ThresholdsData::Component(Utils::ThresholdsData::Red + colour);
    return m_poExchange->oExchange(FennoCommands::oWriteThreshold(output, kColours[colour], m_poThresholds->toHexString(n, component)))
        .bValid();
}

int SensorWindow::nReadWindowSize(char output, char reg)
{
    return FennoCommands::nWindowSizeOf(m_poExchange->oExchange(FennoCommands::oReadWindowSize(output, reg)));
}

bool SensorWindow::bWriteWindowSize(char output, char reg, int value)
{
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteWindowSize(output, reg, value, &problem);
    return request.bValid() && m_poExchange->oExchange(request).bValid();
}

int SensorWindow::nReadRgbWindowSize(char output, char colour)
{
    return FennoCommands::nColourValueOf(m_poExchange->oExchange(FennoCommands::oReadRgbWindowSize(output, colour)));
}

bool SensorWindow::bWriteRgbWindowSize(char output, char reg, char colour, int value)
{
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteRgbWindowSize(output, reg, colour, value, &problem);
    return request.bValid() && m_poExchange->oExchange(request).bValid();
}

bool SensorWindow::bReadHslWindowSizes(char output)
{
    const int k = output - '1';
    QList<QPair<int, int>> values;
    int smallest = -1;
    bool all = true;
    for (int channel = 0; channel < 3; ++channel) {
        const int size = nReadWindowSize(output, char('c' + channel));
        // An unanswered read keeps what the tree shows.
        if (size < 0) {
            all = false;
            continue;
        }
        values << qMakePair(FennoTreeTable::HueWindow1 + 6 * channel + 3 + k, size)
               << qMakePair(FennoTreeTable::HueWindow1 + 6 * channel + k, FennoTreeTable::nChannelItem(size));
        smallest = smallest < 0 ? size : std::min(smallest, size);
    }
    if (all)
        values << qMakePair(FennoTreeTable::WindowSize1 + 3 + k, smallest)
               << qMakePair(FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(smallest));
    vSetQuietly(values);
    return all;
}

bool SensorWindow::bReadRgbWindowSizes(char output)
{
    if (m_poTree->nValue(FennoTreeTable::OperationMode) != 0)
        return true;
    const int k = output - '1';
    const bool expert = m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0;
    QList<QPair<int, int>> values;
    bool all = true;
    for (int c = 0; c < 3; ++c) {
        const int size = nReadRgbWindowSize(output, kColours[c]);
        if (size < 0) {
            all = false;
            continue;
        }
        values << qMakePair(FennoTreeTable::RedWindow1 + 9 + 3 * c + k, size)
               << qMakePair(FennoTreeTable::RedWindow1 + 3 * c + k, FennoTreeTable::nChannelItem(size));
        if (c == 2 && !expert)
            values << qMakePair(FennoTreeTable::WindowSize1 + 3 + k, size)
                   << qMakePair(FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(size));
    }
    vSetQuietly(values);
    return all;
}

bool SensorWindow::bTeachWindow(char output, int kind)
{
    if (!m_poExchange->oExchange(FennoCommands::oTeachWindow(output, kind)).bValid())
        return false;
    if (!bRgbDetection()) {
        bReadHslWindowSizes(output);
        return readThresholds(output);
    }
    bReadRgbWindowSizes(output);
    return readThresholdsRGB(output);
}

bool SensorWindow::bTeachAssignment(char output)
{
    if (!m_poExchange->oExchange(FennoCommands::oTeachAssignment(output)).bValid())
        return false;
    vReadAssignmentValues(output);
    return true;
}

int SensorWindow::nReadAssignmentValue(char output, char colour)
{
    return FennoCommands::nColourValueOf(m_poExchange->oExchange(FennoCommands::oReadAssignmentValue(output, colour)));
}

void SensorWindow::vReadAssignmentValues(char output)
{
    if (m_nFirmwareCode < 19 || m_poTree->nValue(FennoTreeTable::OperationMode) < 2)
        return;
    const unsigned n = unsigned(output - '0');
    for (int c = 0; c < 3; ++c) {
        const int value = nReadAssignmentValue(output, kColours[c]);
        const int component = Utils::ThresholdsData::Red + c;
        Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(component);
        // An unanswered read keeps the value held.
        if (!marks || value < 0)
            continue;
        // One upper mark per colour, no lower bound.
        m_poThresholds->setHigh(n, Utils::ThresholdsData::Component(component), value, false, false);
        marks->setUpperMark(value);
        m_poThresholds->setLow(n, Utils::ThresholdsData::Component(component), -100000, false, true);
        marks->setLowerMark(-100000);
        marks->enableLowerMark(false);
        marks->setWindowSizeVisible(false);
        if (c == 0)
            marks->showLowerMark(false);
    }
}

bool SensorWindow::bWriteAssignmentValue(char output, char colour, int value)
{
    if (m_nFirmwareCode <= 18 || m_poTree->nValue(FennoTreeTable::OperationMode) <= 1)
        return false;
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteAssignmentValue(output, colour, value, &problem);
    return request.bValid() && m_poExchange->oExchange(request).bValid();
}

void SensorWindow::updateRGBThresholds(int output)
{
    m_poCharts->vShowRgbOutput(*m_poThresholds, output);
}

void SensorWindow::updateChartThresholds(int output)
{
    m_poCharts->vShowHslOutput(*m_poThresholds, output);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (m_nFirmwareCode > 18)
        updateRGBThresholds(index + 1);
    updateChartThresholds(index + 1);
}

void SensorWindow::vRgbMarkMoved(int colour, unsigned int mark, double value, bool fromTree)
{
    if (!m_bConnected)
        return;
    using Component = Utils::ThresholdsData::Component;
    const bool expert = m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0;
    const auto component = Component(Utils::ThresholdsData::Red + colour);
    int output = int(value);
    if (!fromTree) {
        output = m_poOutputCombo->currentIndex() + 1;
        if (mark != 0)
            m_poThresholds->setHigh(unsigned(output), component, value, false, false);
        else
            m_poThresholds->setLow(unsigned(output), component, value, false, false);
    }
    if (output < 1 || output > 3)
        return;
    const int k = output - 1;
    // An assignment value is one upper mark: it alone goes to the sensor.
    if (m_nFirmwareCode > 18 && m_poTree->nValue(FennoTreeTable::OperationMode) > 1) {
        bWriteAssignmentValue(outputChar(k), kColours[colour], int(value));
        return;
    }
    SessionWork::Scope working(work(), SessionWork::oWriting());
    setThresholdsRGB(outputChar(k), colour);
    updateRGBThresholds(output);
    const int half = int((m_poThresholds->high(unsigned(output), component) - m_poThresholds->low(unsigned(output), component)) * 0.5);
    const int window = expert ? FennoTreeTable::RedWindow1 + 3 * colour + k : FennoTreeTable::WindowSize1 + k;
    vSetQuietly({{window, FennoTreeTable::nChannelItem(half)}});
    // The size's own change goes out as a typed one, after the send delay.
    m_poTree->vSetValue(FennoTreeTable::nSizeOf(window), half);
    if (fromTree)
        bWriteRgbWindowSize(outputChar(k), 'b', kColours[colour], half);
}

void SensorWindow::vHslMarkMoved(int component, unsigned int mark, double value, bool fromTree)
{
    using Component = Utils::ThresholdsData::Component;
    const auto own = Component(component);
    int output = int(value);
    if (!fromTree) {
        output = m_poOutputCombo->currentIndex() + 1;
        if (mark != 0)
            m_poThresholds->setHigh(unsigned(output), own, value, false, false);
        else
            m_poThresholds->setLow(unsigned(output), own, value, false, false);
    }
    const unsigned n = unsigned(output);
    const bool hue = component <= Utils::ThresholdsData::HueBlue;
    if (hue) {
        // The other two hue windows take the same width around their own centres.
        const int width = int(m_poThresholds->high(n, own) - m_poThresholds->low(n, own)) / 2;
        for (int other = Utils::ThresholdsData::HueRed; other <= Utils::ThresholdsData::HueBlue; ++other) {
            if (other == component)
                continue;
            const auto moved = Component(other);
            const int centre = int(m_poThresholds->low(n, moved) + (m_poThresholds->high(n, moved) - m_poThresholds->low(n, moved)) * 0.5);
            m_poThresholds->setHigh(n, moved, centre + width, false, false);
            m_poThresholds->setLow(n, moved, centre - width, false, false);
        }
    }
    SessionWork::Scope working(work(), SessionWork::oWriting());
    const int kind = hue ? 0 : component - Utils::ThresholdsData::Saturation + 1;
    if (component == Utils::ThresholdsData::HueRed || !hue) {
        setThresholds(char('0' + output), kind);
        updateChartThresholds(output);
    } else {
        updateChartThresholds(output);
        setThresholds(char('0' + output), kind);
    }
    if (output < 1 || output > 3)
        return;
    const int k = output - 1;
    const double half = (m_poThresholds->high(n, own) - m_poThresholds->low(n, own)) * 0.5;
    if (m_poTree->nValue(FennoTreeTable::ExpertMenu) == 0) {
        m_poTree->vSetValue(FennoTreeTable::WindowSize1 + 3 + k, int(half));
        return;
    }
    const int window = FennoTreeTable::HueWindow1 + 6 * kind + k;
    vSetQuietly({{window, FennoTreeTable::nChannelItem(int(half))}});
    m_poTree->vSetValue(FennoTreeTable::nSizeOf(window), int(half));
    // The second and third hue windows have no register of their own.
    if (fromTree && (component == Utils::ThresholdsData::HueRed || !hue)) {
        const char output3 = outputChar(k);
        if (bWriteWindowSize(output3, char('c' + kind), int(half)) && component == Utils::ThresholdsData::Lightness)
            readThresholds(output3);
    }
}

void SensorWindow::vDataReceived(const QString& text)
{
    if (text.isEmpty())
        return;
    m_oReceiveBuffer += text;
    emit vDataBufferUpdated();
}


// ---------------------------------------------------------------------------------------------
// Settings files, chart history, export, factory reset

namespace {

const char kPluginId[] = "CorvelSensors";

} // namespace

void SensorWindow::vSaveSettings()
{
    const QString proposed = QString::fromStdString(sensor().name())
                             + QDate::currentDate().toString(QStringLiteral("'-settings-'dd-MM-yyyy'.wts'"));
    const QString path = Utils::Prompt::getSaveFileName(this, tr("Save As..."), proposed, QStringLiteral("*.wts"));
    if (path.isEmpty())
        return;
    FennoSettingsFile file;
    // Entries on the tree (or holding others) that have a value; buttons repeat their identifier,
    // the expert menu's element carries the operation mode.
    const QList<int> attached = m_poTree->oAttachedBelow(FennoTreeTable::Root);
    for (int entry : m_poTree->properties().keys()) {
        QtProperty* property = m_poTree->poProperty(entry);
        if (!property->hasValue() || (!attached.contains(entry) && property->subProperties().isEmpty()))
            continue;
        int value = entry;
        if (entry == FennoTreeTable::ExpertMenu)
            value = m_nOperationMode;
        else if (m_poTree->bIsEnum(entry) || m_poTree->bIsInt(entry))
            value = m_poTree->nValue(entry);
        file.oEntries << qMakePair(entry, value);
    }
    file.nExpert = m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0 ? 1 : 0;
    file.oCharts.insert(QStringLiteral("data_hsl"), QString::fromStdString(m_poCharts->hslExpertChart()->dataToString()));
    file.oCharts.insert(QStringLiteral("data_rgb"), QString::fromStdString(m_poCharts->rgbChart()->dataToString()));
    file.oCharts.insert(QStringLiteral("data_hsl_simple"), QString::fromStdString(m_poCharts->hslChart()->dataToString()));
    const int components = m_nFirmwareCode > 18 ? 8 : 5;
    for (int component = 1; component <= components; ++component) {
        for (bool upper : {false, true}) {
            for (int output = 1; output <= 3; ++output) {
                const auto which = Utils::ThresholdsData::Component(component);
                file.oThresholds << qMakePair(FennoSettingsFile::oThresholdName(component, upper, output),
                                              upper ? m_poThresholds->high(unsigned(output), which)
                                                    : m_poThresholds->low(unsigned(output), which));
            }
        }
    }
    QString error;
    if (!file.bSave(path, QLatin1String(kPluginId), QString::fromStdString(sensor().name()), &error))
        Utils::Prompt::critical(this, tr("Save As..."), tr("The settings could not be saved: %1").arg(error));
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    QString path = fileName;
    if (path.isEmpty()) {
        path = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
        if (path.isEmpty()) {
            m_bLoadingSettings = false;
            return false;
        }
    }
    if (m_bConnected
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project"),
                                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    FennoSettingsFile file;
    const FennoSettingsFile::Load load = file.eLoad(path, QLatin1String(kPluginId), QString::fromStdString(sensor().name()));
    if (load != FennoSettingsFile::Load::Loaded) {
        Utils::Prompt::critical(this, tr("Opening settings..."),
                                          load == FennoSettingsFile::Load::WrongSensor
                                              ? tr("The selected settings are not for the current sensor")
                                              : tr("The selected settings are corupted"));
        return false;
    }
    m_bLoadingSettings = true;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    for (const auto& entry : file.oEntries) {
        if (!m_poTree->poProperty(entry.first))
            continue;
        if (entry.first == FennoTreeTable::ExpertMenu)
            m_nOperationMode = entry.second;
        if (m_poTree->bIsEnum(entry.first) || m_poTree->bIsInt(entry.first))
            m_poTree->vSetValue(entry.first, entry.second);
    }
    if (file.bChartData) {
        const std::pair<Utils::Charts::GenericChart*, const char*> charts[] = {
            {m_poCharts->hslExpertChart(), "data_hsl"}, {m_poCharts->rgbChart(), "data_rgb"}, {m_poCharts->hslChart(), "data_hsl_simple"}};
        for (const auto& chart : charts) {
            chart.first->clear();
            const QString text = file.oCharts.value(QLatin1String(chart.second));
            if (!text.isEmpty())
                chart.first->setDataFromString(text.toStdString(), ';');
        }
        m_poChartBar->setEnabled(true);
        for (const auto& threshold : file.oThresholds) {
            for (int component = 1; component <= 8; ++component) {
                for (int output = 1; output <= 3; ++output) {
                    for (bool upper : {false, true}) {
                        if (FennoSettingsFile::oThresholdName(component, upper, output) == threshold.first)
                            m_poCharts->vSetStored(component, upper, output, threshold.second);
                    }
                }
            }
        }
    }
    enableTreeDataHandling(handling);
    updateTreeStructure();
    vSetEntryValue(FennoTreeTable::OperationMode, m_nOperationMode);
    m_poChartSelector->setTabEnabled(kHslTab, m_nOperationMode == 0);
    m_poChartSelector->setTabEnabled(kRgbTab, m_nOperationMode == 2);
    if (file.bExpertMenu && file.nExpert >= 0)
        vSetEntryValue(FennoTreeTable::ExpertMenu, file.nExpert);
    updateTreeStructure();
    if (!m_bConnected)
        return file.bComplete();
    if (!file.bComplete()) {
        // A file loaded in part writes nothing: the tree shows the sensor's settings again.
        Utils::Prompt::warning(this, tr("Opening settings..."),
                                         tr("The selected settings are incomplete; nothing was written to the sensor."));
        readAllProperties();
        return false;
    }
    if (m_nFirmwareCode > 18 && m_nOperationMode <= 2)
        m_bRgbThresholdsPending = true;
    m_poCharts->vApplyStoredThresholds(m_poThresholds.get());
    writeAllProperties();
    setNewWindowsSizes();
    m_poOperationsBar->setEnabled(m_bConnected);
    m_poOutputCombo->setCurrentIndex(0);
    return true;
}

void SensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void SensorWindow::vOpenSettingsFile(const QString& fileName)
{
    m_bLoadingSettings = true;
    const bool opened = bOpenSettings(fileName);
    m_poCharts->vApplyStoredThresholds(m_poThresholds.get());
    m_poOutputCombo->setCurrentIndex(0);
    updateChartThresholds(1);
    updateRGBThresholds(1);
    for (QWidget* page : {m_poChartSelector->widget(kRgbTab), m_poSimpleHslPage, m_poCharts->expertPage()})
        page->setEnabled(m_bConnected);
    if (!m_bConnected || !opened)
        return;
    if (m_nFirmwareCode >= 19) {
        if (m_poTree->nValue(FennoTreeTable::OperationMode) == 2) {
            bWriteOperationMode(2);
            vWriteAssignmentValues();
        }
        return;
    }
    m_poCharts->vUseOlderFirmwareLook();
    m_poAdvancedBar->show();
    vHideRgbMarks();
}

void SensorWindow::setNewWindowsSizes()
{
    if (m_poTree->nValue(FennoTreeTable::OperationMode) != 1)
        return;
    QList<QPair<int, int>> sizes;
    for (int channel = 0; channel < 3; ++channel) {
        for (int k = 0; k < 3; ++k) {
            const int window = FennoTreeTable::HueWindow1 + 6 * channel + k;
            const int item = m_poTree->nValue(window);
            if (item == FennoTreeTable::kUserDefined)
                bWriteWindowSize(outputChar(k), char('c' + channel), m_poTree->nValue(FennoTreeTable::nSizeOf(window)));
            else if (FennoTreeTable::nChannelPreset(item) > 0)
                sizes << qMakePair(FennoTreeTable::nSizeOf(window), FennoTreeTable::nChannelPreset(item));
        }
    }
    vSetQuietly(sizes);
}

void SensorWindow::vClearHistory()
{
    if (Utils::Prompt::message(this, QMessageBox::Warning, tr("Clear chart history"),
                                         tr("Do you really want to clear chart history ?"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (m_poChartSelector->currentIndex() != kHslTab) {
        m_poCharts->rgbChart()->clear();
    } else {
        m_poCharts->hslExpertChart()->clear();
        m_poCharts->hslChart()->clear();
    }
    m_poChartBar->setEnabled(false);
}

void SensorWindow::vExportDocument()
{
    const bool hsl = m_poChartSelector->currentIndex() == kHslTab;
    Utils::Charts::GenericChart* chart = hsl ? m_poCharts->hslChart() : m_poCharts->rgbChart();
    QList<QString> headers{tr("Time")};
    headers << (hsl ? QList<QString>{tr("Hue"), tr("Saturation"), tr("Lightness")}
                    : QList<QString>{tr("Red"), tr("Green"), tr("Blue")});
    QList<const Utils::ValueOverTime*> series;
    for (int plot = 0; plot < 3; ++plot)
        series << chart->getData(plot);
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setModal(true);
    dialog.exec();
}

void SensorWindow::vRestoreFactorySettings()
{
    m_poSession->bFactoryReset();
    m_bLoadingSettings = false;
}

void SensorWindow::vReadAfterFactoryReset()
{
    readAllProperties();
    if (m_nFirmwareCode > 18 && m_bConnected) {
        // The colour windows start from the default size again.
        for (int k = 0; k < 3; ++k) {
            for (char colour : kColours)
                bWriteRgbWindowSize(outputChar(k), 'c', colour, 16);
        }
        for (int k = 0; k < 3; ++k)
            bReadRgbWindowSizes(outputChar(k));
    }
    m_poView->vCloseProgress();
}

} // namespace Core
} // namespace CorvelSensorPlugin
