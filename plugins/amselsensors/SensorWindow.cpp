#include "plugins/amselsensors/SensorWindow.h"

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

using CorvelSensorPlugin::Core::DeviceSession;
using CorvelSensorPlugin::Core::SessionBulkRun;
using CorvelSensorPlugin::Core::RegisterSessionExchange;
using CorvelSensorPlugin::Core::SessionExchange;
using CorvelSensorPlugin::Core::SessionPolicy;
using CorvelSensorPlugin::Core::SessionWork;
using CorvelSensorPlugin::Core::WindowSessionView;

namespace {

// The id of the read-all: every register in one "/W".
const char kAllRegisters[] = "registers";
// The id of the output mode's write.
const char kOutputMode[] = "outputMode";
// The parameters the window holds and writes, in the tree's order.
const char kOutputType[] = "outputType";
// The operating mode the sensor reports (the output-mode index of register 0x24).
const char kOperatingMode[] = "operatingMode";
const char kTeachMode[] = "teachMode";
const char kDelayOn[] = "delayOn";
const char kDelayMode[] = "delayMode";
const char kDelayValue[] = "delayValue";
const char kThresholdLow[] = "thresholdLow";
const char kThresholdHigh[] = "thresholdHigh";
const char kFilter[] = "filter";
// The teach percentage of sensors with the extended teach.
const char kTeachPercent[] = "teachPercent";
// The window width of window-mode sensors (an index of its list).
const char kWindowWidth[] = "windowWidth";
// The type whose switching point is fixed on the models that say so.
constexpr int kFixedSwitchingPointType = 6;
// The rounds of a threshold's or the switching point's write after the send delay.
constexpr int kDeferredWriteRounds = 3;
// Before the delay's mode and value are written; around a threshold written by a bulk write.
constexpr int kDelayWritePauseMs = 300;
constexpr int kBulkThresholdPauseMs = 500;
// The pause before the output mode changes and before the output is chosen after a read-all.
constexpr int kModePauseMs = 300;
// From a marker's release to its threshold's write (the value handling, then the send delay).
constexpr int kMarkerWriteDelayMs = 610;
// From an edit of the delay switch to its question and write.
constexpr int kSettingsSettleMs = 10;
// The connection check while connected: the sensor identified again.
constexpr int kConnectionCheckMs = 18000;
// The threshold refresh of the Rimbo model.
constexpr int kTeachRefreshMs = 40000;
// Read-alls in a row, the first included, before a connect gives up reading.
constexpr int kReadAllAttempts = 3;
// After the defaults frame, before the registers are read; before the output mode goes to 0.
constexpr int kDefaultsReadPauseMs = 300;
constexpr int kDefaultsModePauseMs = 750;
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
    if (model.threshold)
        ids << QLatin1String(kThresholdLow) << QLatin1String(kThresholdHigh);
    if (model.filter)
        ids << QLatin1String(kFilter);
    if (model.extendedteach)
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
    m_oValues.insert(QLatin1String(kOutputType), model.defaultValueType != 0 ? 1 : 0);
    m_oValues.insert(QLatin1String(kTeachMode), model.defaultValueTeach != 0 ? 1 : 0);
    m_oValues.insert(QLatin1String(kDelayOn), 0);
    m_oValues.insert(QLatin1String(kDelayMode), 0);
    m_oValues.insert(QLatin1String(kThresholdLow), model.ON);
    m_oValues.insert(QLatin1String(kThresholdHigh), model.OFF);
    m_oValues.insert(QLatin1String(kFilter), 0);
    m_oDelays = AmselTreeTable::oDelays(model, QString::fromStdString(m_oEntry.name()));
    m_oValues.insert(QLatin1String(kDelayValue),
                     model.DelayValueDefault >= 0 && model.DelayValueDefault < m_oDelays.oItems.size() ? model.DelayValueDefault : 0);

    RegisterSessionExchange::Commands commands;
    commands.oIdentify = AmselOperations::oIdentify(traits);
    commands.fIdentity = [this](const RegisterSessionExchange::Replies& replies) {
        const int group = replies.at(0).nValue(0x31);
        const int type = replies.at(1).nValue(0x30);
        if (group >= 0 && group == m_oEntry.group() && type >= 0)
            vFixSwitchingPoint(type == kFixedSwitchingPointType && m_oEntry.data().fixedSwitchingPoint);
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
    connect(m_oForm.poOpenSettings, &QAction::triggered, this, [this]() {
        if (bOpenSettings(QString()))
            vChartToolsEnabled(true);
    });

    m_poChart = new Utils::SimpleTimeChart(m_oForm.poChartFrame);
    m_poChart->setObjectName(QStringLiteral("chart"));
    auto* chartLayout = new QVBoxLayout(m_oForm.poChartFrame);
    chartLayout->addWidget(m_poChart);
    connect(m_poChart, &Utils::SimpleTimeChart::vOnMarkerChanged, this, &SensorWindow::vOnMarkerChanged);
    connect(m_poChart, &Utils::SimpleTimeChart::vOffMarkerChanged, this, &SensorWindow::vOffMarkerChanged);
    if (model.threshold)
        vInitChartMarkers();

    // The tool buttons of the sensor space stay hidden: the tool bars' actions serve instead.
    for (QToolButton* button : {m_oForm.poTeachButton, m_oForm.poClearHistoryButton, m_oForm.poPrintButton,
                                m_oForm.poExportViewButton})
        button->hide();
    m_oForm.poOutputLed->hide();
    vChartToolsEnabled(false);
    m_oForm.poOutputLedAction->setVisible(false);
    m_oForm.poOutputLedAction->setEnabled(false);
    if (!model.operateSensorAD)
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
    if ((values.oThresholdLow || values.oThresholdHigh) && m_oEntry.data().threshold)
        vInitChartMarkers();
    vRefreshTree();
}

namespace {

// The window's value id of each tree key that is written.
QString oValueId(int key)
{
    switch (key) {
    case 0: return QLatin1String(kOutputType);
    case 1: return QLatin1String(kTeachMode);
    case 2: return QLatin1String(kOperatingMode);
    case 3: return QLatin1String(kDelayOn);
    case 4: return QLatin1String(kDelayMode);
    case 5: return QLatin1String(kDelayValue);
    case 6: return QLatin1String(kThresholdLow);
    case 7: return QLatin1String(kThresholdHigh);
    case 8: return QLatin1String(kFilter);
    case 9: return QLatin1String(kTeachPercent);
    case 14: return QLatin1String(kWindowWidth);
    default: return QString();
    }
}

} // namespace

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
    if (model.IsWM)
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
    m_oForm.poEnableLiveData->setEnabled(m_oEntry.data().operateSensorAD);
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
    if (key == 2)
        m_poSession->vSetWatching(value.toInt() <= 1);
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
    if (key == 1 && m_oEntry.data().IsWM)
        vSelectTeachGroup(value.toInt());
    m_poSession->vEdit(id, value.toInt());
}

void SensorWindow::vShowOnline(bool online)
{
    m_bConnected = online;
    m_poOperationsBar->setEnabled(online);
    m_oForm.poTeachButton->setEnabled(online);
    if (m_oEntry.data().threshold)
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
    holds.bOperateSensorAD = m_oEntry.data().operateSensorAD;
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
    if (m_oEntry.data().allowOverlaping)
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
    settings.nBaudRate = model.baudrate;
    settings.nCharacterDelay = model.chardelay;
    settings.nLineDelay = model.linedelay;
    settings.nConnectionType = kRegisterConnectionType;
}

const SensorWindow::Tree* SensorWindow::poTreeGuiNodes()
{
    return nullptr;
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    return m_poSession->bFindDevice();
}

bool SensorWindow::bReadAllRegisters()
{
    SessionWork::Scope working(work(), SessionWork::oReading());
    for (;;) {
        const SessionExchange::Reply reply = m_poExchange->oRead(QLatin1String(kAllRegisters));
        if (reply.bDone()) {
            m_nReadAllFailures = 0;
            vTake(reply.oValue.toString());
            if (m_oEntry.data().extendedteach && !m_bSwitchingPointFixed)
                vReadTeachPercent();
            vEnableDelayEntries();
            if (m_oEntry.data().IsWM) {
                vReadWindowWidth();
                vSelectTeachGroup(m_oValues.value(QLatin1String(kTeachMode)));
            }
            if (m_poTeachRefreshTimer)
                m_poTeachRefreshTimer->start();
            return true;
        }
        // The user may have stopped the read to close the window: no further attempt.
        if (++m_nReadAllFailures >= kReadAllAttempts || !m_bConnected || work()->bStopRequested())
            return false;
    }
}

void SensorWindow::vReadTeachPercent()
{
    const RegisterSessionExchange::Replies replies =
        m_poExchange->oExchange(AmselOperations::oTeachPercentQuery(m_oEntry.oTraits()));
    if (!replies.empty() && replies.front().bMatched())
        vSetTeachPercent(AmselRegisterDecoder::nTeachPercent(replies.front().text()));
}

void SensorWindow::vSetTeachPercent(int percent)
{
    if (percent <= 0)
        return;
    m_oValues.insert(QLatin1String(kTeachPercent), percent);
    vRefreshTree();
}

void SensorWindow::vFixSwitchingPoint(bool fixed)
{
    m_bSwitchingPointFixed = fixed;
    if (QtVariantProperty* point = m_oProperties.value(9, nullptr))
        point->setEnabled(!fixed);
}

SensorWindow::WritePauses SensorWindow::oWritePauses(const QString& id, bool bulk)
{
    WritePauses pauses;
    if (id == QLatin1String(kDelayMode) || id == QLatin1String(kDelayValue)) {
        pauses.nBeforeMs = kDelayWritePauseMs;
    } else if (bulk && id == QLatin1String(kThresholdHigh)) {
        pauses.nBeforeMs = kBulkThresholdPauseMs;
        pauses.nAfterMs = kBulkThresholdPauseMs;
    } else if (bulk && id == QLatin1String(kThresholdLow)) {
        pauses.nBeforeMs = kBulkThresholdPauseMs;
    }
    return pauses;
}

SessionExchange::Reply SensorWindow::oWriteValue(const QString& id, const QVariant& value)
{
    const bool deferred = !m_bWriting
                          && (id == QLatin1String(kThresholdLow) || id == QLatin1String(kThresholdHigh)
                              || id == QLatin1String(kTeachPercent));
    if (!deferred)
        return oWriteOnce(id, value);
    // A threshold or the switching point changed while connected (the stream may hide an answer):
    // up to three rounds, without a connection check between them; the first one done ends them.
    SessionExchange::Reply reply;
    for (int round = 0; round < kDeferredWriteRounds && !reply.bDone() && !reply.bTold && !reply.bUnsent; ++round)
        reply = oWriteOnce(id, value);
    reply.bFinal = true;
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteOnce(const QString& id, const QVariant& value)
{
    const bool teachPercent =
        id == QLatin1String(kTeachPercent) || (id == QLatin1String(kTeachMode) && m_oEntry.data().extendedteach);
    if (teachPercent && m_bSwitchingPointFixed) {
        // The sensor's switching point is fixed: there is nothing to write.
        SessionExchange::Reply unchanged;
        unchanged.eResult = SessionExchange::Result::Done;
        return unchanged;
    }
    RegisterSessionExchange::Requests requests;
    if (!bWriteRequests(id, value, &requests))
        return m_poExchange->oWrite(id, value);
    const WritePauses pauses = oWritePauses(id, m_bWriting);
    if (pauses.nBeforeMs > 0)
        Utils::Platform::Pause::sleep(pauses.nBeforeMs);
    const RegisterSessionExchange::Replies replies = m_poExchange->oExchange(requests);
    if (pauses.nAfterMs > 0)
        Utils::Platform::Pause::sleep(pauses.nAfterMs);
    const SessionExchange::Reply reply = RegisterSessionExchange::oOutcome(replies);
    if (!reply.bDone() || replies.empty())
        return reply;
    if (teachPercent) {
        // The sensor reports the percentage it now teaches with.
        vSetTeachPercent(AmselRegisterDecoder::nTeachPercent(replies.back().text()));
        // The minimal teach is sent a second time; that one's answer is the write's.
        if (value.toInt() == 1)
            return RegisterSessionExchange::oOutcome(m_poExchange->oExchange(requests));
    } else if (id == QLatin1String(kThresholdLow) || id == QLatin1String(kThresholdHigh)) {
        // The threshold the sensor stored (kept apart from the other one) into the tree.
        vTake(replies.back().match());
    }
    return reply;
}

void SensorWindow::vReadWindowWidth()
{
    const RegisterSessionExchange::Replies replies =
        m_poExchange->oExchange(AmselOperations::oReadWindowWidth(m_oEntry.oTraits()));
    if (replies.empty() || !replies.front().bMatched())
        return;
    const int index = AmselRegisterDecoder::nWindowWidth(replies.front().text());
    if (index < 0)
        return;
    m_oValues.insert(QLatin1String(kWindowWidth), index);
    vRefreshTree();
}

void SensorWindow::vRefreshTeach()
{
    if (!m_bConnected)
        return;
    // Other work on the channel goes first: the refresh comes a period later.
    if (!work()->bRunning()) {
        for (const auto& reply : m_poExchange->oExchange(AmselOperations::oRefreshThresholds(m_oEntry.oTraits()))) {
            if (reply.bMatched())
                vTake(reply.text());
        }
    }
    if (m_bConnected)
        m_poTeachRefreshTimer->start();
}

void SensorWindow::vReadAllProperties()
{
    if (m_bConnected)
        bReadAllRegisters();
}

void SensorWindow::vAutoConnect(QString port)
{
    SensorWindowBase::vAutoConnect(port);
    // Read without a word: nobody chose the port.
    if (m_bConnected)
        bReadAllAfterConnect(false);
}

void SensorWindow::vChartToolsEnabled(bool enabled)
{
    for (QAction* chartAction : {m_oForm.poClearHistory, m_oForm.poExportChartData, m_oForm.poExportChartView,
                                 m_oForm.poPrintDocument})
        chartAction->setEnabled(enabled);
    for (QToolButton* button : {m_oForm.poClearHistoryButton, m_oForm.poPrintButton, m_oForm.poExportViewButton})
        button->setEnabled(enabled);
}

void SensorWindow::updateChart(double value)
{
    if (!m_bConnected)
        return;
    vChartToolsEnabled(true);
    // The chart enables itself with its first sample; enabling it again would put its view back
    // on the start of the time line, away from the newest samples.
    m_poChart->vAppend(value, -1);
}

void SensorWindow::vDataReceived(const QString& text)
{
    if (text.isEmpty())
        return;
    m_oReceiveBuffer += text;
    const AmselStreamDecoder::Parsed parsed =
        AmselStreamDecoder::oParseBuffer(&m_oReceiveBuffer, m_oForm.poOutputLedAction->isEnabled());
    for (double value : parsed.oChart)
        updateChart(value);
    for (bool on : parsed.oLeds)
        updateLED(on);
}

void SensorWindow::vPrintDocument()
{
    Utils::PlotDocument(m_poChart->poPlot()).vPrintDocument();
}

void SensorWindow::vExportDocument()
{
    Utils::PlotDocument(m_poChart->poPlot()).vExportDocument();
}

void SensorWindow::vExportChartData()
{
    ExportDialog dialog(m_poChart->poData(), this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.exec();
}

void SensorWindow::updateLED(bool on)
{
    m_oForm.poOutputLedAction->setEnabled(on);
}

void SensorWindow::vClearHistory()
{
    if (Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_poChart->clear();
    vChartToolsEnabled(false);
    m_poChart->setEnabled(false);
}

bool SensorWindow::bReadAllFromSensor()
{
    return bReadAllAfterConnect(true);
}

bool SensorWindow::bReadAllAfterConnect(bool tellDone)
{
    // The sensor just identified is given a moment before it is read.
    Utils::Platform::Pause::sleep(kModePauseMs);
    if (!bReadAllRegisters())
        return false;
    if (tellDone)
        Utils::Prompt::information(this, tr("Sensor connections"), tr("Successfuly connected "));
    Utils::Platform::Pause::sleep(kModePauseMs);
    if (m_bDelayOn) {
        // While the delay is on the sensor's data are not processed: the read leaves mode 0.
        qInfo() << "register sensor: the response delay is on, the read-all writes output mode 0";
        const bool written = bWriteOutputMode(0);
        vChartQueryRule();
        return written;
    }
    enableLedStateChanged(2);
    return m_nOutputMode == 2;
}

bool SensorWindow::bWriteAllToSensor()
{
    const bool written = bWriteAllProperties();
    if (m_bConnected && m_poSession->bOnline()) {
        // The window's settings written: the sensor goes on in the window's mode (or the chart's).
        if (!m_bDelayOn)
            enableLedStateChanged(m_nOutputMode > 0 ? m_nOutputMode : 2);
        else
            m_oForm.poOutputLedAction->setVisible(false);
    }
    if (written)
        Utils::Prompt::information(this, tr("Sensor connections"), tr("Successfuly connected "));
    return written;
}

bool SensorWindow::bWriteAllProperties()
{
    m_bWriting = true;
    QStringList ids = oParameterIds(m_oEntry.data());
    // The delay value's write switches the delay on: with the delay off it is left out (its entry
    // is disabled then).
    if (m_oValues.value(QLatin1String(kDelayOn)) == 0)
        ids.removeAll(QLatin1String(kDelayValue));
    const SessionBulkRun::Outcome outcome =
        m_poSession->oRunSteps(SessionBulkRun::Kind::Write, ids, [this](const QString& id) {
            bool gone = false;
            const SessionExchange::Reply reply = m_poSession->oWriteRetried(id, m_oValues.value(id), &gone);
            if (reply.bDone())
                return SessionBulkRun::Step::Done;
            if (gone)
                return SessionBulkRun::Step::Gone;
            return reply.eResult == SessionExchange::Result::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                         : SessionBulkRun::Step::Failed;
        });
    const bool written = m_poSession->bReport(SessionBulkRun::Kind::Write, outcome);
    if (!m_bConnected || !m_poSession->bOnline()) {
        m_bWriting = false;
        return false;
    }
    vSetMarkersMovable(m_oEntry.data().threshold);
    const int remembered = m_nOutputMode;
    vRestoreOutputMode();
    m_poFastModeBox->setEnabled(!m_bDelayOn);
    m_oForm.poOutputLedAction->setEnabled(!m_bDelayOn);
    m_oForm.poEnableLiveData->setEnabled(!m_bDelayOn && m_oEntry.data().operateSensorAD);
    if (remembered >= 1 && m_bDelayOn) {
        bWriteOutputMode(0);
        // The mode to use once the delay is off again.
        m_nOutputMode = remembered;
    }
    m_bWriting = false;
    return written;
}

QByteArray SensorWindow::vSaveSettings()
{
    const QString name = QString::fromStdString(m_oEntry.name());
    const QString suggested = name + QDate::currentDate().toString(QStringLiteral("'-settings-'dd-MM-yyyy'.wts'"));
    const QString path = Utils::Prompt::getSaveFileName(this, tr("Save As..."), suggested, QStringLiteral("*.wts"));
    if (path.isEmpty())
        return QByteArray();
    AmselSettingsText::Contents contents;
    contents.oPlugin = QStringLiteral("AmselSensors");
    contents.oSensor = name;
    contents.nOutputMode = m_nOutputMode;
    for (QtVariantProperty* property : m_oProperties) {
        // A group has no value: its field stays empty.
        const QVariant value = property->value();
        contents.oValues << (value.type() == QVariant::Bool ? QString::number(int(value.toBool())) : value.toString());
    }
    std::string chart;
    if (m_poChart->dataToString(chart, ','))
        contents.oChart = QString::fromStdString(chart.substr(0, chart.find('\0')));
    contents.oGeometry = saveGeometry();
    contents.oState = saveState();
    const QByteArray bytes = AmselSettingsText::oWrite(contents);
    // The old file is replaced only by a complete new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Prompt::warning(this, tr("Save As..."), tr("The settings could not be written to %1").arg(path));
        return QByteArray();
    }
    return bytes;
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty())
        fileName = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
    if (fileName.isEmpty())
        return false;
    if (m_bConnected
        && Utils::Prompt::message(this, QMessageBox::Information, tr("Open Settings"),
                                  tr("Loaded settings will override the current project"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const AmselSettingsText::Contents contents = AmselSettingsText::oRead(file.readAll());
    if (contents.oPlugin != QLatin1String("AmselSensors") || contents.oSensor != QString::fromStdString(m_oEntry.name())) {
        Utils::Prompt::critical(this, tr("Opening settings..."), tr("The selected settings are not for the current sensor"));
        return false;
    }
    if (contents.oValues.size() != m_oProperties.size()) {
        Utils::Prompt::critical(this, tr("Opening settings..."), tr("The selected file is corupted !"));
        return false;
    }
    m_bWriting = true;
    int index = 0;
    for (auto it = m_oProperties.cbegin(); it != m_oProperties.cend(); ++it, ++index) {
        const int value = contents.oValues.at(index).trimmed().toInt();
        const QString id = oValueId(it.key());
        if (!id.isEmpty())
            m_oValues.insert(id, value);
        m_bTreeLoading = true;
        it.value()->setValue(value);
        m_bTreeLoading = false;
    }
    // The low threshold below the high one, as the sensor keeps them.
    if (m_oEntry.data().threshold && !m_oEntry.data().allowOverlaping) {
        int& high = m_oValues[QLatin1String(kThresholdHigh)];
        int& low = m_oValues[QLatin1String(kThresholdLow)];
        if (low >= high) {
            if (high == 0)
                high = 1;
            low = high - 1;
        }
    }
    m_bDelayOn = m_oValues.value(QLatin1String(kDelayOn)) != 0;
    if (m_bConnected && contents.nOutputMode == 0) {
        m_oForm.poEnableLiveData->setChecked(false);
        m_poFastModeBox->setChecked(false);
        m_oForm.poOutputLedAction->setVisible(false);
    }
    m_nOutputMode = contents.nOutputMode;
    vRefreshTree();
    vInitChartMarkers();
    if (m_poChart->setDataFromString(contents.oChart.toStdString(), ','))
        vChartToolsEnabled(true);
    if (m_bConnected)
        bWriteAllProperties();
    m_bWriting = false;
    return true;
}

bool SensorWindow::bRestoreDefaults()
{
    const AmselTraits traits = m_oEntry.oTraits();
    SessionWork::Scope working(work(), SessionWork::oWriting());
    m_bSuppressModeChange = true;
    const bool sent =
        RegisterSessionExchange::oOutcome(m_poExchange->oExchange(AmselOperations::oRestoreDefaults(traits))).bDone();
    bool restored = false;
    if (sent) {
        Utils::Platform::Pause::sleep(kDefaultsReadPauseMs);
        restored = bReadAllRegisters();
    }
    if (restored) {
        m_bModeChanging = true;
        m_oForm.poEnableLiveData->setChecked(false);
        m_poFastModeBox->setChecked(false);
        m_oForm.poOutputLedAction->setVisible(false);
        m_bModeChanging = false;
        if (m_nOutputMode > 0) {
            Utils::Platform::Pause::sleep(kDefaultsModePauseMs);
            bWriteOutputMode(0);
        }
    }
    m_bSuppressModeChange = false;
    return restored;
}

void SensorWindow::vRestoreFactorySettings()
{
    if (!m_bConnected)
        return;
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(this, tr("Restore factory defaults"), tr("All settings will be restored to factory defaults, continue ?"),
                               QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    if (bRestoreDefaults() || m_bWriting)
        return;
    // The sensor did not take the defaults: is it still there?
    if (!m_poExchange->bCheckConnection())
        m_poSession->vGoOffline(DeviceSession::oLostText());
}

bool SensorWindow::bTeach()
{
    SessionWork::Scope working(work(), SessionWork::oTeaching());
    const RegisterSessionExchange::Replies replies = m_poExchange->oExchange(AmselOperations::oTeach(m_oEntry.oTraits()));
    if (replies.empty() || !RegisterSessionExchange::oOutcome(replies).bDone())
        return false;
    AmselRegisterDecoder::Teach teach;
    if (!m_oDecoder.bTeach(replies.front().match(), &teach))
        return false;
    const SensorData& model = m_oEntry.data();
    if (teach.oFlag && !model.IsWM && !model.extendedteach && !model.timeTeachSensor)
        m_oValues.insert(QLatin1String(kTeachMode), *teach.oFlag);
    vTake(teach.oHigh);
    vTake(teach.oLow);
    return true;
}

void SensorWindow::vTeachClicked()
{
    if (m_bConnected)
        bTeach();
}

} // namespace Core
} // namespace AmselSensorPlugin
