#include "SensorWindow.h"

#include "protocol/FolvarGroups.h"
#include "protocol/FolvarModels.h"
#include "protocol/FolvarWrites.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QDebug>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QToolBar>
#include <algorithm>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The apply delay of an edit that does not wait for the send delay, and the poll cycle.
constexpr int kEditDelayMs = 50;
// The live chart's curve: its pen, and the brush under it (not filled).
constexpr int kCurveWidth = 2;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    const Sensor& entry = this->sensor();
    m_oOutputs = FolvarModels::oOutputs(QString::fromStdString(entry.name()), QString::fromStdString(entry.id()));
    FolvarrSessionExchange::Port port;
    port.fSend = [this](Morlix::CommunicationInterface::DataFrame* frame) { vSendSessionFrame(frame); };
    port.nCharacterDelayMs = entry.characterDelay();
    port.nLineDelayMs = entry.lineDelay();
    port.oBaudRates = entry.baudRates();
    port.fSetBaudRate = [this](int rate) { vSetChannelBaudRate(rate); };
    port.fEnded = [this]() { return bWorkEnded(); };
    m_poFolvarr = std::make_unique<FolvarrSessionExchange>(std::move(port), oCommands());
    // One switching point or window per output, its values as they are (no offset constant).
    m_poThresholds = std::make_unique<Utils::ThresholdMultiManager>(1);
    m_poThresholds->setOutputs(3);
    for (int output = 1; output <= 3; ++output) {
        m_poThresholds->setHasWindows(output, kPointThreshold, true);
        m_poThresholds->setThresholdConstant(output, kPointThreshold, 0);
    }
    vSetupSecondBuildWindow();
    session()->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteChange(id, value); });
    if (auto* reset = findChild<QAction*>(QStringLiteral("actionDefaultSettings")))
        connect(reset, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    vAddOutputActions();
    if (outputCombo())
        connect(outputCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SensorWindow::slotCurrentOutputChanged);
    if (Utils::ThresholdWindowWidget* marks = thresholdWindow())
        connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &SensorWindow::chartThresholdChanged);
    for (const char* id : {"1CenterValue", "2CenterValue", "3CenterValue", "1Lower", "2Lower", "3Lower", "1windowWidth",
                           "2windowWidth", "3windowWidth"})
        vSetPropertyVisible(QLatin1String(id), false);
    vCollectPropertyNodes(nullptr, QString());
    connect(poEnumManager(), &QtEnumPropertyManager::valueChanged, this, &SensorWindow::vEnumChanged);
    vHideUnsupportedGroups();
    vUpdateOutputGroups();
    vSetAnalogCaptions(nValueOr(QStringLiteral("analogOutputMode")));
}

SensorWindow::~SensorWindow() = default;

void SensorWindow::vAddOutputActions()
{
    // The third output's LED (a model of type 6 has that output) and the error output's LED follow
    // the second output's on the sensor tool bar.
    auto* bar = findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    auto* third = findChild<QAction*>(QStringLiteral("actionOutput_3"));
    if (!bar || !third)
        return;
    third->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/led_state_2_3.svg")));
    const std::vector<int>& types = sensor().type();
    third->setVisible(std::find(types.begin(), types.end(), 6) != types.end());
    auto* error = new QAction(this);
    error->setObjectName(QStringLiteral("actionOutput_error"));
    error->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/circle_yellow.svg")));
    error->setEnabled(false);
    QAction* before = findChild<QAction*>(QStringLiteral("actionSwitch_to_Fyrn"));
    bar->insertAction(before, third);
    bar->insertAction(before, error);
    vRetranslateOutputActions();
}

void SensorWindow::vRetranslateOutputActions()
{
    if (auto* error = findChild<QAction*>(QStringLiteral("actionOutput_error"))) {
        error->setText(QCoreApplication::translate("SensorWindow", "Output error"));
        error->setToolTip(QCoreApplication::translate("SensorWindow", "Output error led"));
    }
}

void SensorWindow::changeEvent(QEvent* event)
{
    SecondBuildSerialWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        vRetranslateOutputActions();
        // The tree's texts were read again: the choices in full, the captions the catalogue's.
        if (m_bVersionKnown)
            vApplyTypeLimits();
        vSetAnalogCaptions(nValueOr(QStringLiteral("analogOutputMode")));
    }
}

FolvarrSessionExchange::Commands SensorWindow::oCommands()
{
    FolvarrSessionExchange::Commands commands;
    commands.fIdentity = [this](const FolvarrReply& reply) { return eIdentifySensor(reply); };
    commands.fRead = [this](const QString& id, FolvarrSessionExchange::Read* read) { return bReadRequest(id, read); };
    commands.fWrite = [this](const QString& id, const QVariant& value, FolvarrRequest* request, QString* problem) {
        return bWriteRequest(id, value, request, problem);
    };
    commands.fPoll = [this]() { return oPollBesideTheUser(); };
    commands.fCommand = [this](SessionExchange::Command command, FolvarrRequest* request) {
        if (command != SessionExchange::Command::FactoryReset)
            return false;
        const quint16 unused = FolvarrRequest::kUnused;
        *request = m_poFolvarr->oWriteRequest(2, 1, unused, unused, unused, FolvarrRequest::kNoValue);
        return true;
    };
    return commands;
}

SessionExchange::Identity SensorWindow::eIdentifySensor(const FolvarrReply& reply)
{
    constexpr std::size_t kTypeAt = 40;
    constexpr std::size_t kGroupAt = 42;
    constexpr std::size_t kVersionAt = 46;
    constexpr std::size_t kRevisionAt = 48;
    m_nDeviceVersion = reply.u16At(kVersionAt);
    m_nDeviceRevision = reply.u16At(kRevisionAt);
    if (int(reply.u16At(kGroupAt)) != sensor().group())
        return SessionExchange::Identity::Other;
    const std::vector<int>& types = sensor().type();
    const int type = reply.u16At(kTypeAt);
    if (std::find(types.begin(), types.end(), type) == types.end())
        return SessionExchange::Identity::Other;
    // The title names the rate it was found at (after a baud-rate write, the new one).
    updateWindowTitle();
    return SessionExchange::Identity::Matches;
}

void SensorWindow::vFamilyIdentified()
{
    const std::vector<int> outputs = FolvarModels::oIdentifiedOutputs(sensor().type(), m_nDeviceVersion);
    vFillOutputChoice(outputs.empty() ? m_oOutputs : outputs);
    m_bVersionKnown = true;
    vHideUnsupportedGroups();
    vApplyTypeLimits();
    vUpdateOutputGroups();
}

QStringList SensorWindow::oOutputChoices() const
{
    QStringList items;
    for (int output : m_oOutputs)
        items << tr("Output %1").arg(output);
    return items;
}

void SensorWindow::vFillOutputChoice(const std::vector<int>& outputs)
{
    QComboBox* combo = outputCombo();
    if (!combo || outputs == m_oOutputs)
        return;
    m_oOutputs = outputs;
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->addItems(oOutputChoices());
    combo->setCurrentIndex(0);
    combo->blockSignals(blocked);
}

void SensorWindow::vAdaptPolicy(SessionPolicy* policy)
{
    policy->oTiming.nPollIntervalMs = 70;
    // A reset the sensor confirmed: its settings read again after the pause it needs.
    policy->oTiming.nResetReadPauseMs = kResetPauseMs;
    policy->oTiming.bResetReadBackWhenDone = true;
}

bool SensorWindow::bDecodeSample(const FolvarrReply& reply, const std::vector<int>& types, int rangeMin, Sample* sample)
{
    constexpr std::size_t kValueAt = 8;
    constexpr std::size_t kStandardLedsAt = 28;
    constexpr std::size_t kLongLedsAt = 32;
    const auto has = [&types](int type) { return std::find(types.begin(), types.end(), type) != types.end(); };
    const std::size_t block = FolvarrReply::kBlockAt;
    std::size_t leds = 0;
    sample->nValue = reply.s32At(block + kValueAt);
    if (has(6) || has(2) || has(3)) {
        if (sample->nValue <= rangeMin)
            sample->nValue = 0;
        leds = kStandardLedsAt;
    } else if (has(8)) {
        leds = kLongLedsAt;
    } else {
        return false;
    }
    for (std::size_t i = 0; i < sample->anLeds.size(); ++i)
        sample->anLeds[i] = reply.u8At(block + leds + i);
    return true;
}

SessionExchange::Reply SensorWindow::oPollOnce()
{
    const FolvarrReply reply = m_poFolvarr->oExchange(FolvarrSessionExchange::oProcessDataRequest());
    const SessionExchange::Reply outcome = FolvarrSessionExchange::oOutcome(reply);
    Sample sample;
    if (!outcome.bDone() || !bDecodeSample(reply, sensor().type(), sensor().chartRangeMin(), &sample))
        return outcome;
    auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    if (liveData && liveData->isChecked())
        vAppendSample(sample.nValue);
    updateLeds(sample.anLeds[0], sample.anLeds[1], sample.anLeds[2], sample.anLeds[3]);
    return outcome;
}

void SensorWindow::updateLeds(int led1, int led2, int led3, int ledError)
{
    if (!bConnected())
        return;
    const std::array<std::pair<const char*, const char*>, 4> leds = {{{"actionOutput_1", "1outputType"},
                                                                      {"actionOutput_2", "2outputType"},
                                                                      {"actionOutput_3", "3outputType"},
                                                                      {"actionOutput_error", "erroroutputType"}}};
    const std::array<int, 4> states = {led1, led2, led3, ledError};
    for (std::size_t i = 0; i < leds.size(); ++i) {
        if (auto* action = findChild<QAction*>(QLatin1String(leds[i].first)))
            action->setEnabled(states[i] != nValueOr(QLatin1String(leds[i].second)));
    }
}

void SensorWindow::vUpdateLedVisibility()
{
    auto* led1 = findChild<QAction*>(QStringLiteral("actionOutput_1"));
    auto* led2 = findChild<QAction*>(QStringLiteral("actionOutput_2"));
    auto* led3 = findChild<QAction*>(QStringLiteral("actionOutput_3"));
    auto* error = findChild<QAction*>(QStringLiteral("actionOutput_error"));
    if (!led1 || !led2 || !led3 || !error)
        return;
    const int a1 = nValueOr(QStringLiteral("1A"));
    const int a2 = nValueOr(QStringLiteral("2A"));
    const int a3 = nValueOr(QStringLiteral("3A"));
    if (bHasType(8)) {
        led1->setVisible(a1 == 0 || a1 == 2);
        led2->setVisible(a2 == 0 || a2 == 2);
        error->setVisible(a1 == 1 || a2 == 1);
    }
    if (bHasType(2) || bHasType(3)) {
        led2->setVisible(false);
        led1->setVisible(a1 == 0);
        led3->setVisible(a3 == 0);
        error->setVisible(a3 == 1);
    }
    if (bHasType(6)) {
        error->setVisible(a3 == 1);
        led3->setVisible(a3 == 0);
    }
}

bool SensorWindow::bHasType(int type) const
{
    const std::vector<int>& types = sensor().type();
    return std::find(types.begin(), types.end(), type) != types.end();
}

int SensorWindow::nValueOr(const QString& id) const
{
    return bHasProperty(id) ? nValue(id) : -1;
}

int SensorWindow::nEditDelayMs() const
{
    return kEditDelayMs;
}

void SensorWindow::vSetThresholdMarks(Utils::ThresholdWindowWidget* window)
{
    window->setWindowSizeVisible(false);
    window->showLowerMark(true);
    window->setLowerMark(FolvarModels::dLowerMark(QString::fromStdString(sensor().id())));
    window->setReadOnly(false);
}

QWidget* SensorWindow::poCreateChart(QWidget* parent)
{
    const Sensor& entry = sensor();
    m_poLiveChart = new Utils::Charts::GenericChart(1, parent, nullptr, false, false);
    m_poLiveChart->setScale(0, entry.chartRangeMin(), entry.chartRangeMax());
    m_poLiveChart->setPlotColor(0, QColor(0, 97, 158), false, QColor(0, 0, 0, 20), kCurveWidth);
    m_poLiveChart->setAllowNegativeValues(0, true);
    m_poLiveChart->setTimelineScale(0.0, entry.chartRangeMax());
    m_poLiveChart->AddLayoutRow(1);
    m_poLiveChart->UpdateLayout();
    m_poLiveChart->setEnabled(false);
    return m_poLiveChart;
}

QwtPlot* SensorWindow::poChartPlot() const
{
    return m_poLiveChart ? m_poLiveChart->poPlot(0) : nullptr;
}

void SensorWindow::vPlotSample(double value)
{
    if (!m_poLiveChart)
        return;
    m_poLiveChart->vAppendData(0, value, true, -65000.0, false, -1.0, -1.0);
    if (!m_bChartPositioned) {
        m_poLiveChart->jumpToPlottingArea();
        m_bChartPositioned = true;
    }
}

void SensorWindow::vClearChart()
{
    if (m_poLiveChart)
        m_poLiveChart->clear();
}

bool SensorWindow::bChartFromText(const std::string& text)
{
    return m_poLiveChart && m_poLiveChart->setDataFromString(text, ';');
}

const Utils::ValueOverTime* SensorWindow::poChartData() const
{
    return m_poLiveChart ? m_poLiveChart->getData(0) : nullptr;
}

QString SensorWindow::oSettingsChartText() const
{
    return m_poLiveChart ? QString::fromStdString(m_poLiveChart->dataToString()) : QString();
}

bool SensorWindow::bDeferredEdit(const QString& id) const
{
    return FolvarWrites::bDeferred(id);
}

const SensorWindowBase::Tree* SensorWindow::poTreeGuiNodes()
{
    if (sensor().name().empty())
        return SecondBuildSerialWindow::poTreeGuiNodes();
    // No fall-back to the whole entry: a model without a tree document opens with an empty tree
    // (the entry reader logs the missing document).
    if (const Tree* tree = SecondBuildEntry::poPropertyTreeGui(sensor()))
        return tree;
    if (!m_poEmptyTree)
        m_poEmptyTree = std::make_unique<Tree>();
    return m_poEmptyTree.get();
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    SecondBuildSerialWindow::vTreeNodeBuilt(property, node, type);
    if (!property || !FolvarWrites::bPassword(property->propertyId()))
        return;
    if (auto* manager = qobject_cast<QtStringPropertyManager*>(property->propertyManager()))
        manager->setEchoMode(property, QLineEdit::Password);
}

void SensorWindow::vTextEditFinished()
{
    SecondBuildSerialWindow::vTextEditFinished();
    QtBrowserItem* item = poPropertyBrowser() ? poPropertyBrowser()->currentItem() : nullptr;
    QtProperty* property = item ? item->property() : nullptr;
    const QString typed = oTakeEditedText();
    if (!property || !FolvarWrites::bPassword(property->propertyId()) || typed.isEmpty())
        return;
    stringValueChanged(property, typed);
}
} // namespace Core
} // namespace CorvelSensorPlugin
