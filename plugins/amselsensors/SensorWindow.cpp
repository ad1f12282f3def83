#include "plugins/amselsensors/SensorWindow.h"
#include "AmselWindowParts.h"

#include "plugins/amselsensors/ExportDialog.h"
#include "plugins/amselsensors/catalogue/SensorList.h"
#include "plugins/amselsensors/protocol/AmselOperations.h"
#include "plugins/amselsensors/protocol/AmselSettingsText.h"
#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/register/RegisterSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "utils/charts/Plot.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "propertybrowser/QtVariantEditorFactory.h"
#include "propertybrowser/QtVariantProperty.h"
#include "propertybrowser/QtVariantPropertyManager.h"
#include "utils/ButtonFactory.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QFrame>
#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new AmselSensorPlugin::Core::SensorWindow(sensor);
}

} // namespace Core
} // namespace CorvelSensorPlugin

namespace AmselSensorPlugin {
namespace Core {

namespace {

// The id of the output mode's write.
const char kOutputMode[] = "outputMode";
// The type whose switching point is fixed on the models that say so.
constexpr int kFixedSwitchingPointType = 6;
// From a marker's release to its threshold's write (the value handling, then the send delay).
constexpr int kMarkerWriteDelayMs = 610;
// From an edit of the delay switch to its question and write.
constexpr int kSettingsSettleMs = 10;
// The connection check while connected: the sensor identified again.
constexpr int kConnectionCheckMs = 18000;
// The threshold refresh of the Rimbo model.
constexpr int kTeachRefreshMs = 40000;
// The stream query: a blank the channel does not send, collecting what the sensor sends for
// 300 ms; the next one 2 ms after it; four unanswered in a row allowed, the fifth checks the
// connection.
constexpr double kChartQueryMs = 300.0;
constexpr int kChartQueryPauseMs = 2;
constexpr int kChartQueryMisses = 4;
// The program's own settings store: the window's geometry and tool-bar state.
const char kGeometryKey[] = "/geometry";
const char kStateKey[] = "/state";

} // namespace

QStringList SensorWindow::oParameterIds(const SensorData& model)
{
    QStringList ids{QLatin1String(kOutputType), QLatin1String(kTeachMode), QLatin1String(kDelayOn),
                    QLatin1String(kDelayMode), QLatin1String(kDelayValue)};
    if (model.tree.threshold)
        ids << QLatin1String(kThresholdLow) << QLatin1String(kThresholdHigh);
    if (model.tree.filter)
        ids << QLatin1String(kFilter);
    if (model.teach.extendedteach)
        ids << QLatin1String(kTeachPercent);
    return ids;
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent)
    : SensorWindowBase(sensor, parent)
    , m_oEntry(oReadSensor(sensor.name()))
    , m_oDecoder(m_oEntry.oTraits())
{
    setObjectName(QStringLiteral("SensorWindow"));
    const AmselTraits traits = m_oEntry.oTraits();
    const SensorData& model = m_oEntry.data();
    m_oValues.insert(QLatin1String(kOutputType), model.defaults.defaultValueType != 0 ? 1 : 0);
    m_oValues.insert(QLatin1String(kTeachMode), model.defaults.defaultValueTeach != 0 ? 1 : 0);
    m_oValues.insert(QLatin1String(kDelayOn), 0);
    m_oValues.insert(QLatin1String(kDelayMode), 0);
    m_oValues.insert(QLatin1String(kThresholdLow), model.defaults.ON);
    m_oValues.insert(QLatin1String(kThresholdHigh), model.defaults.OFF);
    m_oValues.insert(QLatin1String(kFilter), 0);
    m_oDelays = AmselTreeTable::oDelays(model, QString::fromStdString(m_oEntry.name()));
    m_oValues.insert(QLatin1String(kDelayValue),
                     model.defaults.DelayValueDefault >= 0 && model.defaults.DelayValueDefault < m_oDelays.oItems.size() ? model.defaults.DelayValueDefault : 0);

    RegisterSessionExchange::Commands commands;
    commands.oIdentify = AmselOperations::oIdentify(traits);
    commands.fIdentity = [this](const RegisterSessionExchange::Replies& replies) {
        const int group = replies.at(0).nValue(0x31);
        const int type = replies.at(1).nValue(0x30);
        if (group >= 0 && group == m_oEntry.group() && type >= 0)
            vFixSwitchingPoint(type == kFixedSwitchingPointType && m_oEntry.data().teach.fixedSwitchingPoint);
        return eIdentity(group, type);
    };
    commands.fRead = [traits](const QString& id, RegisterSessionExchange::Read* read) {
        if (id != QLatin1String(kAllRegisters))
            return false;
        read->oRequests = AmselOperations::oReadAll(traits);
        return true;
    };
    commands.fWrite = [this](const QString& id, const QVariant& value, RegisterSessionExchange::Requests* requests,
                             QString*) { return bWriteRequests(id, value, requests); };
    commands.fPoll = [this]() {
        SessionExchange::Reply reply;
        m_bQuietFrame = true;
        const RegisterSessionExchange::Replies replies = m_poExchange->oExchange(
            {CorvelSensorPlugin::Core::RegisterRequest(QByteArray(" "), AmselStreamDecoder::oFramePattern(), kChartQueryMs, 0)});
        m_bQuietFrame = false;
        if (!replies.empty() && replies.front().bMatched()) {
            reply.eResult = SessionExchange::Result::Done;
            reply.oValue = replies.front().text();
        } else if (m_nOutputMode < 2) {
            // Only the analogue modes send all the time: a quiet query of mode 1 (no switching
            // since the last one) is no missed answer.
            reply.eResult = SessionExchange::Result::Done;
        }
        return reply;
    };
    m_poExchange = std::make_unique<RegisterSessionExchange>(
        [this](Morlix::CommunicationInterface::DataFrame* frame) { sendDataFrame(frame, !m_bQuietFrame); },
        std::move(commands));

    WindowSessionView::Hooks viewHooks;
    viewHooks.fReadIds = []() { return QStringList{QLatin1String(kAllRegisters)}; };
    viewHooks.fSetValue = [this](const QString&, const QVariant& value) { vTake(value.toString()); };
    viewHooks.fShowOnline = [this](bool online) {
        vShowOnline(online);
        if (!online)
            data()->poPortCombo->setCurrentIndex(0);
    };
    viewHooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    viewHooks.fTakeLiveData = [this](const QVariant& answer) {
        const AmselStreamDecoder::Sample sample = AmselStreamDecoder::oQueryAnswer(
            answer.toString(), m_nOutputMode, m_oForm.poEnableLiveData->isChecked());
        if (sample.oChart)
            updateChart(*sample.oChart);
        if (sample.oLed)
            updateLED(*sample.oLed);
    };
    m_poView = std::make_unique<WindowSessionView>(this, std::move(viewHooks));

    SessionPolicy policy;
    // One frame identifies the sensor; an answer from another sensor is not asked again.
    policy.oConnect.nAttempts = 1;
    policy.oConnect.nIdentifyAttempts = 1;
    policy.oWrite.nSendDelayMs = kMarkerWriteDelayMs;
    // A write the sensor did not confirm goes out twice more, each after a connection check (the
    // count is this window's).
    policy.oWrite.nRetries = 2;
    // One silent or foreign identification of the check takes the window offline.
    policy.oWatchdog.nPeriodMs = kConnectionCheckMs;
    policy.oWatchdog.nIdentifications = 1;
    policy.oTiming.nPollIntervalMs = kChartQueryPauseMs;
    policy.oTiming.nPollMisses = kChartQueryMisses;
    policy.oTiming.bCheckWhenMissed = true;
    m_poSession = new DeviceSession(m_poExchange.get(), m_poView.get(), work(), policy, this);
    m_poSession->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteValue(id, value); });
    vConnectThrough(m_poSession, {}, [this]() { return bChartQueried(); });
    // A connect that found no sensor of the window's is told in a box of its own.
    DeviceSession::ViewSteps steps = m_poSession->oViewSteps();
    steps.fNotFound = [this](bool other, bool stopped) {
        m_poView->vCloseProgress();
        if (!stopped)
            vTellNoSensor(tr("Connecting to sensor..."), other);
    };
    m_poSession->vSetViewSteps(std::move(steps));
    // A sensor lost while connected is told as a connect that found none is.
    m_poSession->vSetLostTold([this](bool other) { vTellNoSensor(tr("Connecting to sensor..."), other); });

    if (m_oEntry.name() == "Rimbo") {
        m_poTeachRefreshTimer = new QTimer(this);
        m_poTeachRefreshTimer->setSingleShot(true);
        m_poTeachRefreshTimer->setInterval(Utils::Platform::Pause::scaled(kTeachRefreshMs));
        connect(m_poTeachRefreshTimer, &QTimer::timeout, this, &SensorWindow::vRefreshTeach);
    }

    m_oForm.vSetup(this, data()->poPortCombo);
    m_poOperationsBar = m_oForm.poOperationsToolBar;
    m_poFastModeBox = new QCheckBox(this);
    m_poFastModeBox->setObjectName(QStringLiteral("fastModeBox"));
    m_poOperationsBar->addWidget(m_poFastModeBox);
    connect(m_poFastModeBox, &QCheckBox::clicked, this, &SensorWindow::setCheckBoxState);
    connect(m_oForm.poEnableLiveData, &QAction::triggered, this, &SensorWindow::actionEnableLiveData);
    connect(m_oForm.poDefaultSettings, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    connect(m_oForm.poReadAll, &QAction::triggered, this, &SensorWindow::vReadAllProperties);
    connect(data()->poPortCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this]() { updateWindowTitle(); });
    connect(m_oForm.poTeachButton, &QToolButton::clicked, this, &SensorWindow::vTeachClicked);
    connect(m_oForm.poClearHistory, &QAction::triggered, this, &SensorWindow::vClearHistory);
    connect(m_oForm.poClearHistoryButton, &QToolButton::clicked, this, &SensorWindow::vClearHistory);
    connect(m_oForm.poExportChartData, &QAction::triggered, this, &SensorWindow::vExportChartData);
    connect(m_oForm.poPrintDocument, &QAction::triggered, this, &SensorWindow::vPrintDocument);
    connect(m_oForm.poPrintButton, &QToolButton::clicked, this, &SensorWindow::vPrintDocument);
    connect(m_oForm.poExportChartView, &QAction::triggered, this, &SensorWindow::vExportDocument);
    connect(m_oForm.poExportViewButton, &QToolButton::clicked, this, &SensorWindow::vExportDocument);
    connect(m_oForm.poSaveSettings, &QAction::triggered, this, [this]() { vSaveSettings(); });
    connect(m_oForm.poOpenSettings, &QAction::triggered, this, [this]() { vOpenSettingsFile(QString()); });

    m_poChart = new Utils::SimpleTimeChart(m_oForm.poChartFrame);
    m_poChart->setObjectName(QStringLiteral("chart"));
    auto* chartLayout = new QVBoxLayout(m_oForm.poChartFrame);
    chartLayout->addWidget(m_poChart);
    connect(m_poChart, &Utils::SimpleTimeChart::vOnMarkerChanged, this, &SensorWindow::vOnMarkerChanged);
    connect(m_poChart, &Utils::SimpleTimeChart::vOffMarkerChanged, this, &SensorWindow::vOffMarkerChanged);
    if (model.tree.threshold)
        vInitChartMarkers();

    // The tool buttons of the sensor space stay hidden: the tool bars' actions serve instead.
    for (QToolButton* button : {m_oForm.poTeachButton, m_oForm.poClearHistoryButton, m_oForm.poPrintButton,
                                m_oForm.poExportViewButton})
        button->hide();
    m_oForm.poOutputLed->hide();
    vChartToolsEnabled(false);
    m_oForm.poOutputLedAction->setVisible(false);
    m_oForm.poOutputLedAction->setEnabled(false);
    if (!model.tree.operateSensorAD)
        m_oForm.poEnableLiveData->setEnabled(false);
    setMinimumWidth(780);

    vRetranslate();
    vInitialiseWindow();
    vBuildPropertyTree();
    restoreState(QSettings().value(objectName() + QLatin1String(kStateKey)).toByteArray());
    vShowOnline(false);
}

SensorWindow::~SensorWindow()
{
    QSettings store;
    store.setValue(objectName() + QLatin1String(kGeometryKey), saveGeometry());
    store.setValue(objectName() + QLatin1String(kStateKey), saveState());
    // The browser lives in the tree's frame, not in the base's dock: it goes before the managers
    // it shows.
    delete data()->poPropertyBrowser;
    data()->poPropertyBrowser = nullptr;
}

void SensorWindow::vCreatePropertyEditors()
{
    SensorWindowBase::vCreatePropertyEditors();
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
    if (!browser || !m_oForm.poTreeFrame)
        return;
    browser->setParent(m_oForm.poTreeFrame);
    browser->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}  QComboBox "
                                          "QAbstractItemView {border: 2px solid darkgray; selection-background-color: "
                                          "lightgray;}"));
    static_cast<QGridLayout*>(m_oForm.poTreeFrame->layout())->addWidget(browser, 0, 0);
    // The tree's pane of the splitter as wide as the tree needs for whole names beside readable
    // values, in every language (its rows' texts change with it).
    connect(browser, &QtTreePropertyBrowser::sizeHintChanged, browser,
            [browser] { browser->setMinimumWidth(browser->sizeHint().width()); });
    browser->setMinimumWidth(browser->sizeHint().width());
}

bool SensorWindow::bWriteRequests(const QString& id, const QVariant& value,
                                  RegisterSessionExchange::Requests* requests) const
{
    const AmselTraits traits = m_oEntry.oTraits();
    const int number = value.toInt();
    if (id == QLatin1String(kOutputMode))
        *requests = AmselOperations::oWriteOutputMode(traits, number);
    else if (id == QLatin1String(kOutputType))
        *requests = AmselOperations::oWriteOutputType(traits, number);
    else if (id == QLatin1String(kTeachMode) && traits.bExtendedTeach)
        *requests = AmselOperations::oWriteTeachPercent(traits, number);
    else if (id == QLatin1String(kTeachMode))
        *requests = traits.bTimeTeach ? AmselOperations::oWriteReadjustmentTime(traits, number)
                                      : AmselOperations::oWriteTeachMode(traits, number);
    else if (id == QLatin1String(kTeachPercent))
        *requests = AmselOperations::oWriteTeachPercent(traits, number);
    else if (id == QLatin1String(kDelayOn))
        *requests = AmselOperations::oWriteDelayEnabled(traits, number);
    else if (id == QLatin1String(kDelayMode))
        *requests = AmselOperations::oWriteDelayMode(traits, number);
    else if (id == QLatin1String(kDelayValue))
        *requests = AmselOperations::oWriteDelayValue(traits, m_oDelays.oCodes.value(number));
    else if (id == QLatin1String(kThresholdLow))
        *requests = AmselOperations::oWriteThresholdLow(traits, number, nValue(QLatin1String(kThresholdHigh)));
    else if (id == QLatin1String(kThresholdHigh))
        *requests = AmselOperations::oWriteThresholdHigh(traits, number, nValue(QLatin1String(kThresholdLow)));
    else if (id == QLatin1String(kFilter))
        *requests = AmselOperations::oWriteFilter(traits, number);
    else if (id == QLatin1String(kWindowWidth))
        *requests = AmselOperations::oWriteWindowWidth(traits, number);
    else
        return false;
    return !requests->empty();
}

SessionExchange::Identity SensorWindow::eIdentity(int group, int type) const
{
    if (group < 0 || group != m_oEntry.group() || type < 0)
        return SessionExchange::Identity::Other;
    const std::vector<int>& types = m_oEntry.type();
    return std::find(types.begin(), types.end(), type) != types.end() ? SessionExchange::Identity::Matches
                                                                       : SessionExchange::Identity::Other;
}

void SensorWindow::vTake(const QString& reply)
{
    const AmselRegisterDecoder::Values values = m_oDecoder.oDecode(reply);
    if (values.oOutputMode) {
        m_oValues.insert(QLatin1String(kOperatingMode), *values.oOutputMode);
        // While a settings file is applied, the mode to go back to is the file's.
        if (!m_bWriting)
            m_nOutputMode = *values.oOutputMode;
    }
    if (values.oDelayMs) {
        m_nDelayMs = *values.oDelayMs;
        // The item of that delay; the first when the list has none.
        int item = 0;
        for (int index = 0; index < m_oDelays.oItems.size(); ++index) {
            if (m_oDelays.oItems.at(index).section(QLatin1Char(' '), 0, 0).toInt() == m_nDelayMs)
                item = index;
        }
        m_oValues.insert(QLatin1String(kDelayValue), item);
    }
    if (values.oDelayOn) {
        m_bDelayOn = *values.oDelayOn != 0;
        m_oValues.insert(QLatin1String(kDelayOn), *values.oDelayOn);
    }
    const std::pair<const char*, const std::optional<int>*> fields[] = {
        {kOutputType, &values.oOutputLogic}, {kTeachMode, &values.oTeachMode},       {kDelayMode, &values.oDelayMode},
        {kFilter, &values.oFilter},          {kThresholdLow, &values.oThresholdLow}, {kThresholdHigh, &values.oThresholdHigh}};
    for (const auto& field : fields) {
        if (*field.second)
            m_oValues.insert(QLatin1String(field.first), **field.second);
    }
    if ((values.oThresholdLow || values.oThresholdHigh) && m_oEntry.data().tree.threshold)
        vInitChartMarkers();
    vRefreshTree();
}

void SensorWindow::vBuildPropertyTree()
{
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
    if (!browser)
        return;
    // A rebuild: the old entries, their managers and factories go.
    browser->clear();
    m_oProperties.clear();
    delete m_poEditorFactory;
    delete m_poButtonFactory;
    delete m_poVariantManager;
    delete m_poButtonManager;
    m_poVariantManager = new QtVariantPropertyManager(this);
    m_poEditorFactory = new QtVariantEditorFactory(this);
    m_poButtonManager = new Utils::ButtonManager(this);
    m_poButtonFactory = new Utils::ButtonFactory(this);
    browser->setFactoryForManager(m_poVariantManager, m_poEditorFactory);
    browser->setFactoryForManager(m_poButtonManager, m_poButtonFactory);
    connect(m_poButtonManager, &Utils::ButtonManager::buttonClicked, this, [this](QtProperty*) { vTeachClicked(); });

    const SensorData& model = m_oEntry.data();
    QtProperty* root = m_poVariantManager->addProperty(QtVariantPropertyManager::groupTypeId(), tr(" Sensor"));
    QMap<AmselTreeTable::Parent, QtProperty*> parents{{AmselTreeTable::Parent::Root, root}};
    QList<QtProperty*> hidden;
    m_bTreeLoading = true;
    for (const AmselTreeTable::Entry& entry : AmselTreeTable::oEntries(model, QString::fromStdString(m_oEntry.name()))) {
        QtProperty* made = nullptr;
        if (entry.eKind == AmselTreeTable::Kind::Button) {
            made = m_poButtonManager->addProperty(entry.oCaption);
            made->setPropertyId(entry.oId);
            m_poButtonManager->setValue(made, QStringLiteral("Teach-in"));
        } else if (entry.eKind == AmselTreeTable::Kind::Group) {
            QtVariantProperty* group = m_poVariantManager->addProperty(QtVariantPropertyManager::groupTypeId(), entry.oCaption);
            // The delay group and the teach groups hold a place among the entries (and in the
            // settings file's values).
            if (entry.nKey >= 0)
                m_oProperties.insert(entry.nKey, group);
            made = group;
        } else {
            QtVariantProperty* property = m_poVariantManager->addProperty(
                entry.eKind == AmselTreeTable::Kind::Enum ? QtVariantPropertyManager::enumTypeId() : int(QVariant::Int),
                entry.oCaption);
            if (entry.eKind == AmselTreeTable::Kind::Enum) {
                property->setAttribute(QStringLiteral("enumNames"), entry.oItems);
            } else {
                property->setAttribute(QStringLiteral("minimum"), entry.nMinimum);
                property->setAttribute(QStringLiteral("maximum"), entry.nMaximum);
            }
            const QString id = oValueId(entry.nKey);
            property->setValue(id.isEmpty() ? entry.nInitial : m_oValues.value(id, entry.nInitial));
            if (!id.isEmpty())
                property->setPropertyId(id);
            m_oProperties.insert(entry.nKey, property);
            made = property;
        }
        if (!entry.oToolTip.isEmpty())
            made->setToolTip(entry.oToolTip);
        if (entry.eMakes != AmselTreeTable::Parent::Root)
            parents.insert(entry.eMakes, made);
        parents.value(entry.eParent, root)->addSubProperty(made);
        if (!entry.bShown)
            hidden << made;
    }
    m_bTreeLoading = false;
    connect(m_poVariantManager, &QtVariantPropertyManager::valueChanged, this, &SensorWindow::vPropertyChanged);
    browser->addProperty(root);
    browser->setRootIsDecorated(true);
    for (QtProperty* property : hidden) {
        for (QtBrowserItem* item : browser->items(property))
            browser->setItemVisible(item, false);
    }
    browser->show();
    vEnableDelayEntries();
    vFixSwitchingPoint(m_bSwitchingPointFixed);
    if (model.tree.IsWM)
        vSelectTeachGroup(m_oValues.value(QLatin1String(kTeachMode)));
}

void SensorWindow::vEnableDelayEntries()
{
    const bool on = m_oValues.value(QLatin1String(kDelayOn)) != 0;
    for (int key : {4, 5}) {
        if (QtVariantProperty* entry = m_oProperties.value(key, nullptr))
            entry->setEnabled(on);
    }
}

void SensorWindow::vSelectTeachGroup(int mode)
{
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
    const QStringList groups{QStringLiteral("TwoPointsTeach"), QStringLiteral("windowWidthTeach"), QStringLiteral("DynamicTeach")};
    if (!browser || browser->properties().isEmpty())
        return;
    for (QtProperty* entry : browser->properties().first()->subProperties()) {
        const int index = groups.indexOf(entry->propertyName());
        if (index < 0)
            continue;
        for (QtBrowserItem* item : browser->items(entry))
            browser->setItemVisible(item, index == mode);
    }
}

bool SensorWindow::bUpdateDelayState(bool ask)
{
    const bool on = m_oValues.value(QLatin1String(kDelayOn)) != 0;
    if (ask && on
        && Utils::Prompt::information(this, tr(" Delay"),
                                      tr("If the delay is activated, no data from the sensor will be processed. A graphical "
                                         "representation in this mode is not possible."),
                                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        m_oValues.insert(QLatin1String(kDelayOn), 0);
        vRefreshTree();
        return false;
    }
    m_bDelayOn = on;
    vEnableDelayEntries();
    if (on) {
        m_nSavedOutputMode = m_nOutputMode;
        if (m_bConnected && m_nOutputMode != 0)
            bWriteOutputMode(0);
        // Mode 0 sends nothing: the stream's query rests, the connection check takes its place.
        if (!m_bWriting)
            vChartQueryRule();
        m_oForm.poEnableLiveData->setEnabled(false);
        m_oForm.poOutputLedAction->setEnabled(false);
        m_poFastModeBox->setEnabled(false);
        return true;
    }
    if (m_nSavedOutputMode > 0)
        m_nOutputMode = m_nSavedOutputMode;
    m_oForm.poEnableLiveData->setEnabled(m_oEntry.data().tree.operateSensorAD);
    m_oForm.poOutputLedAction->setEnabled(true);
    m_poFastModeBox->setEnabled(true);
    if (m_nOutputMode == 1) {
        m_oForm.poEnableLiveData->setChecked(false);
        enableLedStateChanged(0);
    } else if (m_nOutputMode == 2) {
        m_oForm.poEnableLiveData->setChecked(true);
        m_poFastModeBox->setChecked(true);
        enableLedStateChanged(2);
    } else if (m_nOutputMode == 3) {
        m_oForm.poEnableLiveData->setChecked(true);
        m_poFastModeBox->setChecked(false);
        enableLedStateChanged(0);
    }
    return true;
}

void SensorWindow::vRefreshTree()
{
    m_bTreeLoading = true;
    for (auto it = m_oProperties.cbegin(); it != m_oProperties.cend(); ++it) {
        const QString id = oValueId(it.key());
        if (!id.isEmpty() && m_oValues.contains(id))
            it.value()->setValue(m_oValues.value(id));
    }
    m_bTreeLoading = false;
}

void SensorWindow::vPropertyChanged(QtProperty* property, const QVariant& value)
{
    if (m_bTreeLoading)
        return;
    const int key = m_oProperties.key(static_cast<QtVariantProperty*>(property), -1);
    // The analogue operating modes ("Analog RS232", "Analog/Digital RS232") leave the sensor
    // without an answer to the identification: the connection check rests while one is chosen.
    if (key == 2) {
        m_bIdentifiable = value.toInt() <= 1;
        vUpdateWatching();
    }
    const QString id = oValueId(key);
    if (id.isEmpty())
        return;
    m_oValues.insert(id, value.toInt());
    if (key == 2)
        return;
    if (key == 6 || key == 7)
        vInitChartMarkers();
    if (key == 3) {
        // The delay's write asks first (after the edit has settled in the tree).
        QTimer::singleShot(Utils::Platform::Pause::scaled(kSettingsSettleMs), this, [this, id]() {
            if (bUpdateDelayState(true))
                m_poSession->vEdit(id, m_oValues.value(id));
        });
        return;
    }
    if (key == 1 && m_oEntry.data().tree.IsWM)
        vSelectTeachGroup(value.toInt());
    m_poSession->vEdit(id, value.toInt());
}

void SensorWindow::vShowOnline(bool online)
{
    m_bConnected = online;
    m_poOperationsBar->setEnabled(online);
    m_oForm.poTeachButton->setEnabled(online);
    if (m_oEntry.data().tree.threshold)
        vSetMarkersMovable(online);
    if (!online) {
        m_poFastModeBox->setChecked(false);
        m_oForm.poEnableLiveData->setChecked(false);
        m_oForm.poOutputLedAction->setVisible(false);
    }
    updateWindowTitle();
}

void SensorWindow::vRetranslate()
{
    m_oForm.vRetranslate();
    m_poFastModeBox->setText(tr("Mode faster without led display"));
    m_poFastModeBox->setToolTip(tr("In faster mode, only the signal transmission occurs, so the LED display is inactive"));
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poFastModeBox) {
        vRetranslate();
        vBuildPropertyTree();
    }
    SensorWindowBase::changeEvent(event);
}

bool SensorWindow::bWriteOutputMode(int mode)
{
    // The stream query and the connection check wait while the window's own requests run.
    SessionWork::Scope working(work(), SessionWork::oWriting());
    Utils::Platform::Pause::sleep(kModePauseMs);
    if (!m_poExchange->oWrite(QLatin1String(kOutputMode), mode).bDone())
        return false;
    m_nOutputMode = mode;
    return true;
}

AmselOutputModes::State SensorWindow::oModeState() const
{
    AmselOutputModes::State holds;
    holds.bLiveChecked = m_oForm.poEnableLiveData->isChecked();
    holds.bOperateSensorAD = m_oEntry.data().tree.operateSensorAD;
    holds.bSuppress = m_bSuppressModeChange;
    holds.bDelayOn = m_bDelayOn;
    return holds;
}

void SensorWindow::vApplyOutputModes(const AmselOutputModes::Outcome& outcome)
{
    QAction* live = m_oForm.poEnableLiveData;
    QAction* led = m_oForm.poOutputLedAction;
    if (outcome.oLiveShown)
        live->setVisible(*outcome.oLiveShown);
    if (outcome.oLiveChecked)
        live->setChecked(*outcome.oLiveChecked);
    if (outcome.oLiveEnabled)
        live->setEnabled(*outcome.oLiveEnabled);
    if (outcome.oLedShown)
        led->setVisible(*outcome.oLedShown);
    if (outcome.oLedEnabled)
        led->setEnabled(*outcome.oLedEnabled);
    if (outcome.oBoxChecked)
        m_poFastModeBox->setChecked(*outcome.oBoxChecked);
    if (outcome.oBoxEnabled)
        m_poFastModeBox->setEnabled(*outcome.oBoxEnabled);
    if (outcome.oWrite && m_bConnected)
        bWriteOutputMode(*outcome.oWrite);
    if (!m_bWriting)
        vChartQueryRule();
}

void SensorWindow::vChartQueryRule()
{
    m_poSession->vSetLiveData(bChartQueried());
    vUpdateWatching();
}

void SensorWindow::vUpdateWatching()
{
    // While the stream runs it stands in for the connection check: its missed queries tell a
    // lost sensor.
    m_poSession->vSetWatching(m_bIdentifiable && !m_poSession->bLiveData());
}

bool SensorWindow::bChartQueried() const
{
    // The stream runs while the sensor reports something and no transfer runs.
    return m_bConnected && m_nOutputMode > 0 && !m_bWriting;
}

void SensorWindow::enableLedStateChanged(int state)
{
    m_bModeChanging = true;
    vApplyOutputModes(AmselOutputModes::oModeChosen(state, oModeState()));
    m_bModeChanging = false;
}

void SensorWindow::actionEnableLiveData(bool on)
{
    if (m_bModeChanging)
        return;
    m_bModeChanging = true;
    vApplyOutputModes(AmselOutputModes::oLiveDataToggled(on, m_poFastModeBox->isChecked(), oModeState()));
    m_bModeChanging = false;
}

void SensorWindow::setCheckBoxState(bool checked)
{
    m_bModeChanging = true;
    vApplyOutputModes(AmselOutputModes::oBoxClicked(checked, oModeState()));
    m_bModeChanging = false;
}

void SensorWindow::vRestoreOutputMode()
{
    if (!m_bConnected)
        return;
    vApplyOutputModes(AmselOutputModes::oRestore(m_nOutputMode, oModeState()));
}

void SensorWindow::vInitChartMarkers()
{
    if (!m_poChart)
        return;
    m_poChart->vSetOnMarker(double(nValue(QLatin1String(kThresholdLow))));
    m_poChart->vSetOffMarker(double(nValue(QLatin1String(kThresholdHigh))));
    vSetMarkersMovable(m_bConnected);
    vUpdateMarkerRanges();
}

void SensorWindow::vUpdateMarkerRanges()
{
    if (m_oEntry.data().tree.allowOverlaping)
        return;
    m_poChart->setOnMarkerRange(0, m_poChart->offMarker() - 1);
    m_poChart->setOffMarkerRange(m_poChart->onMarker() + 1, 255);
}

void SensorWindow::vSetMarkersMovable(bool movable)
{
    if (m_poChart)
        m_poChart->vSetMarkersMoveable(movable);
}

void SensorWindow::vOnMarkerChanged(double value)
{
    m_oValues.insert(QLatin1String(kThresholdLow), qRound(value));
    vRefreshTree();
    m_poSession->vEdit(QLatin1String(kThresholdLow), qRound(value));
    vUpdateMarkerRanges();
}

void SensorWindow::vOffMarkerChanged(double value)
{
    m_oValues.insert(QLatin1String(kThresholdHigh), qRound(value));
    vRefreshTree();
    m_poSession->vEdit(QLatin1String(kThresholdHigh), qRound(value));
    vUpdateMarkerRanges();
}

void SensorWindow::vLeavingDevice()
{
    if (m_bConnected && m_nOutputMode != 0)
        bWriteOutputMode(0);
    vShowOnline(false);
}

QString SensorWindow::oWindowTitle() const
{
    const QString port = data()->poPortCombo->currentText();
    const Morlix::CommunicationInterface* channel = poChannel();
    Morlix::PortSettings* settings = channel ? const_cast<Morlix::CommunicationInterface*>(channel)->poPortSettings() : nullptr;
    // The sensor's name and what the port choice shows ("Offline" once the sensor is gone).
    if (!m_bConnected || !settings)
        return QStringLiteral("%1 (%2)").arg(QString::fromStdString(m_oEntry.name()), port);
    return QStringLiteral("%1 (%2 - Baud %3)").arg(QString::fromStdString(m_oEntry.name()), port).arg(settings->nBaudRate);
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    const SensorData& model = m_oEntry.data();
    settings.nBaudRate = model.serial.baudrate;
    settings.nCharacterDelay = model.serial.chardelay;
    settings.nLineDelay = model.serial.linedelay;
    settings.nConnectionType = kRegisterConnectionType;
}

} // namespace Core
} // namespace AmselSensorPlugin
