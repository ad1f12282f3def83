#include "SensorWindow.h"

#include "protocol/FolvarGroups.h"
#include "protocol/FolvarModels.h"
#include "protocol/FolvarWrites.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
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
constexpr int kPollIntervalMs = 70;
// What a taught switching point with hysteresis adds for its second point (a teach picked, a
// teach repeated).
constexpr int kHysteresisTeachOffset = 26;
constexpr int kHysteresisRepeatOffset = 30;
// The widest window a dragged mark keeps, and where a mark that is not shown waits.
constexpr double kWidestWindow = 1000.0;
constexpr double kHiddenMark = 1000000.0;
// The threshold of an output that holds its switching points.
constexpr int kPointThreshold = 0;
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
    port.fSetBaudRate = [this](int rate) {
        Morlix::CommunicationInterface* channel = poChannel();
        if (!channel || !channel->poPortSettings())
            return;
        Morlix::PortSettings settings = *channel->poPortSettings();
        settings.nBaudRate = rate;
        channel->vSetPortSettings(settings);
    };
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
    connect(data()->poEnumManager, &QtEnumPropertyManager::valueChanged, this, &SensorWindow::vEnumChanged);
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
    policy->oTiming.nPollIntervalMs = kPollIntervalMs;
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
    QtBrowserItem* item = data()->poPropertyBrowser ? data()->poPropertyBrowser->currentItem() : nullptr;
    QtProperty* property = item ? item->property() : nullptr;
    const QString typed = data()->oEditedText;
    data()->oEditedText.clear();
    if (!property || !FolvarWrites::bPassword(property->propertyId()) || typed.isEmpty())
        return;
    stringValueChanged(property, typed);
}

bool SensorWindow::bWriteRequest(const QString& id, const QVariant& value, FolvarrRequest* request, QString* problem) const
{
    // A button's request carries no value: nothing of the tree is parsed.
    bool ok = FolvarWrites::bButton(id);
    const qlonglong number = ok                                ? 0
                             : value.type() == QVariant::String ? value.toString().trimmed().toLongLong(&ok)
                                                                : value.toLongLong(&ok);
    FolvarWrites::Request write;
    const QString modeId = QStringLiteral("analogOutputMode");
    const quint16 index = FolvarWrites::u16OutputIndex(id);
    if (index != 0xFFFF && id.mid(1) == QLatin1String("A")) {
        write = FolvarWrites::oOutputFunction(index, quint32(number), bHasType(3) && m_nDeviceVersion < 4, bHasType(8));
    } else if (index != 0xFFFF && id.mid(1) == QLatin1String("teach")) {
        if (!FolvarWrites::bTeach(index, quint32(number), &write)) {
            *problem = tr("the sensor takes no such setting");
            return false;
        }
    } else if (!FolvarWrites::bRequest(id, quint32(number), bHasProperty(modeId) ? nValue(modeId) : 0, &write)) {
        *problem = tr("the sensor takes no such setting");
        return false;
    }
    // Passwords are never shown in a message.
    const QString shown = FolvarWrites::bPassword(id) ? QStringLiteral("****") : value.toString();
    const bool inValue = write.u32Value != FolvarrRequest::kNoValue;
    const qlonglong limit = inValue ? qlonglong(0xFFFFFFFE) : qlonglong(0xFFFE);
    if (!ok || number < 0 || number > limit) {
        *problem = tr("The value %1 of \"%2\" cannot be sent to the sensor.").arg(shown, id);
        return false;
    }
    *request = m_poFolvarr->oWriteRequest(write.u8Command, write.u8SubCommand, write.u16P1, write.u16P2, write.u16P3,
                                          write.u32Value);
    return true;
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    const quint16 index = FolvarWrites::u16OutputIndex(id);
    const QString name = id.mid(1);
    if (index != 0xFFFF) {
        if (name == QLatin1String("Upper") || name == QLatin1String("Lower"))
            return oWriteLimit(index, name == QLatin1String("Upper"), value.toDouble());
        if (name == QLatin1String("teach"))
            return oTeach(index, value.toInt() & 0xFF, kHysteresisTeachOffset, false);
        if (name == QLatin1String("setTeach")) {
            if (m_bWritingAll) {
                SessionExchange::Reply reply;
                reply.eResult = SessionExchange::Result::Done;
                return reply;
            }
            return oTeach(index, nValueOr(QStringLiteral("%1teach").arg(index + 1)), kHysteresisRepeatOffset, true);
        }
        if (name == QLatin1String("windowWidth"))
            return oWriteWidth(index, id);
    }
    const SessionExchange::Reply reply = m_poFolvarr->oWrite(id, value);
    if (index != 0xFFFF && name == QLatin1String("A"))
        vUpdateLedVisibility();
    if (index != 0xFFFF && name == QLatin1String("hysteresis"))
        vFollowOutput(index);
    return reply;
}

SessionExchange::Reply SensorWindow::oSend(quint8 command, quint8 subCommand, quint16 p1, quint16 p2, quint16 p3,
                                           quint32 value)
{
    return FolvarrSessionExchange::oOutcome(
        m_poFolvarr->oExchange(m_poFolvarr->oWriteRequest(command, subCommand, p1, p2, p3, value)));
}

SessionExchange::Reply SensorWindow::oTeach(quint16 index, int selection, int offset, bool repeat)
{
    SessionExchange::Reply reply = m_poFolvarr->oWrite(QStringLiteral("%1teach").arg(index + 1), selection);
    // The two-point teaches move the analogue output's range: it is read again and its read is
    // the teach's outcome.
    if (reply.bDone() && (selection == 3 || selection == 4) && eReadAnalogOutputs() != SessionBulkRun::Step::Done)
        reply.eResult = SessionExchange::Result::Unanswered;
    vFollowOutput(index);
    if (m_bWritingAll)
        return reply;
    if (repeat && selection >= 2)
        vLimitWindowWidth(index);
    if (!reply.bDone())
        return reply;
    vReadBackTeachResults();
    if (selection == 1) {
        // A switching point with hysteresis: its second point lies `offset` above the one taught.
        const int taught = int(dLow(index));
        oSend(3, 1, index, 0, 1, quint32(taught + offset));
        vReadBackTeachResults();
    }
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteWidth(quint16 index, const QString& id)
{
    if (!m_bWritingAll)
        vLimitWindowWidth(index);
    const SessionExchange::Reply reply = m_poFolvarr->oWrite(id, nValue(id));
    vFollowOutput(index);
    if (reply.bDone() && !m_bWritingAll)
        vReadBackTeachResults();
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteLimit(quint16 index, bool upper, double value)
{
    SessionExchange::Reply reply;
    reply.eResult = SessionExchange::Result::Done;
    if (!upper && m_bWritingAll)
        return reply;
    const quint16 output = u16ShownOutput(index);
    // The marks are the chosen output's: the typed point's output is chosen first.
    vFollowOutput(output);
    if (nSelectedOutput() != output)
        return reply;
    if (!upper && nValueOr(QStringLiteral("%1teach").arg(output + 1)) != 2)
        return reply;
    vMoveMark(upper ? 1u : 0u, value);
    vWriteSwitchingPoint(value, &reply);
    return reply;
}

void SensorWindow::chartThresholdChanged(unsigned int mark, double value)
{
    vMoveMark(mark, value);
    if (!bConnected())
        return;
    SessionExchange::Reply reply;
    {
        SessionWork::Scope working(work(), SessionWork::oWriting());
        vWriteSwitchingPoint(value, &reply);
    }
    if (reply.bDone())
        return;
    // The marks show the tree's points again, which are what the sensor last confirmed.
    slotCurrentOutputChanged(0);
    Utils::Prompt::warning(this, tr("Switching points"),
                           tr("The sensor did not confirm the switching point of output %1.").arg(nSelectedOutput() + 1),
                           QMessageBox::Ok);
}

void SensorWindow::vMoveMark(unsigned int mark, double value)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    const int output = nSelectedOutput();
    const bool window = nValueOr(QStringLiteral("%1teach").arg(output + 1)) == 2;
    if (mark != 0) {
        marks->setUpperMark(value);
        vSetHigh(output, value);
        if (window && value - std::trunc(dLow(output)) > kWidestWindow) {
            marks->setLowerMark(value - kWidestWindow);
            vSetLow(output, value - kWidestWindow);
        } else if (!window) {
            marks->vDisabledLowerMark(false);
        }
        return;
    }
    marks->setLowerMark(value);
    vSetLow(output, value);
    if (window && std::trunc(dHigh(output)) - value > kWidestWindow) {
        marks->setUpperMark(value + kWidestWindow);
        vSetHigh(output, value + kWidestWindow);
    }
}

void SensorWindow::vWriteSwitchingPoint(double value, SessionExchange::Reply* outcome)
{
    const quint16 output = quint16(nSelectedOutput());
    const QString digit = QString::number(output + 1);
    const int mode = nValueOr(digit + QStringLiteral("teach"));
    SessionExchange::Reply reply;
    if (mode == 2) {
        const int high = int(dHigh(output));
        int low = int(dLow(output));
        if (low > high) {
            low = high - nValueOr(digit + QStringLiteral("windowWidth"));
            if (Utils::ThresholdWindowWidget* marks = thresholdWindow())
                marks->setLowerMark(low);
            vSetLow(output, low);
            vSetValue(digit + QStringLiteral("Lower"), low);
        }
        const int width = high - low;
        reply = oSend(3, 5, output, 0, 0, quint32(width));
        if (reply.bDone()) {
            vSetValue(digit + QStringLiteral("windowWidth"), width);
            reply = oSend(3, 1, output, 0, 2, quint32((low + high) / 2));
        }
    } else {
        reply = oSend(3, 1, output, 0, quint16(qMax(mode, 0)), quint32(int(value)));
    }
    if (reply.bDone() && !m_bWritingAll)
        vReadBackTeachResults();
    if (outcome)
        *outcome = reply;
}

void SensorWindow::vReadBackTeachResults()
{
    // The values read back are shown without passing through the edit handlers: a teach
    // selection read back is no new teach. The marks follow (bApplyAllParameters).
    eReadAllParameters();
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    const int output = nSelectedOutput();
    const QString digit = QString::number(output + 1);
    const int upper = nValueOr(digit + QStringLiteral("Upper"));
    // An output that does not switch, or keeps no switching points, has no marks.
    if (nValueOr(digit + QStringLiteral("A")) >= 1 || upper < 0) {
        vHideThresholdMarks(output);
        return;
    }
    const int lower = nValueOr(digit + QStringLiteral("Lower"));
    const bool window = nValueOr(digit + QStringLiteral("teach")) >= 2;
    // A switching point is the lower mark; the upper one stays out of reach.
    const double high = window ? upper : kHiddenMark;
    const double low = window ? lower : upper;
    vSetHigh(output, high);
    vSetLow(output, low);
    // The upper mark set on both sides of the lower one keeps the marks' bounds apart; a mark set
    // shows itself, so the marks are shown or hidden after.
    marks->setUpperMark(high);
    marks->setLowerMark(low);
    marks->setUpperMark(high);
    marks->setReadOnly(false);
    marks->setBothWindowZoneVisible(window);
    marks->showLowerMark(true);
    marks->vDisabledLowerMark(true);
    marks->showUpperMark(window);
    vUpdateWindowItemsVisibility();
}

void SensorWindow::vHideThresholdMarks(int index)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    vSetLow(index, kHiddenMark);
    vSetHigh(index, kHiddenMark);
    marks->setUpperMark(kHiddenMark);
    marks->setLowerMark(kHiddenMark);
    marks->setReadOnly(false);
    marks->setBothWindowZoneVisible(false);
    marks->showLowerMark(false);
    marks->showUpperMark(false);
}

void SensorWindow::vLimitWindowWidth(quint16 index)
{
    const QString id = QStringLiteral("%1windowWidth").arg(index + 1);
    QtProperty* width = poFindSubProperty(data()->poRootProperty, id.toStdString());
    const int centre = nValueOr(QStringLiteral("%1CenterValue").arg(index + 1));
    if (!width || centre < 0)
        return;
    const int maximum = data()->poIntManager->maximum(width);
    const int lowest = sensor().chartRangeMin();
    const int highest = sensor().chartRangeMax();
    int value = nValue(id);
    if (centre - lowest - value / 2 < 0)
        value = qMin(maximum, (centre - lowest) * 2);
    if (highest - centre - value / 2 < 0)
        value = qMin(maximum, (highest - centre) * 2);
    vSetValue(id, value);
}

void SensorWindow::vUpdateWindowItemsVisibility()
{
    for (quint16 index = 0; index < 3; ++index) {
        const QString digit = QString::number(u16ShownOutput(index) + 1);
        const bool window = nValueOr(digit + QStringLiteral("teach")) >= 2;
        vSetPropertyVisible(digit + QStringLiteral("windowWidth"), window);
        vSetPropertyVisible(digit + QStringLiteral("Lower"), window);
    }
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // Offline the rows follow the teach selections all the same.
    if (!bConnected())
        vUpdateWindowItemsVisibility();
    SecondBuildSerialWindow::prepareForDelayChange(property, value);
}

bool SensorWindow::bTwoOutputs() const
{
    return m_oOutputs == std::vector<int>{1, 3};
}

quint16 SensorWindow::u16ShownOutput(quint16 index) const
{
    return bTwoOutputs() && index == 1 ? 2 : index;
}

int SensorWindow::nSelectedOutput() const
{
    const QComboBox* combo = outputCombo();
    const int at = combo ? combo->currentIndex() : 0;
    return at >= 0 && std::size_t(at) < m_oOutputs.size() ? m_oOutputs[std::size_t(at)] - 1 : 0;
}

void SensorWindow::vFollowOutput(quint16 index)
{
    const auto found = std::find(m_oOutputs.begin(), m_oOutputs.end(), int(index) + 1);
    if (outputCombo() && found != m_oOutputs.end())
        outputCombo()->setCurrentIndex(int(found - m_oOutputs.begin()));
}

double SensorWindow::dLow(int index) const
{
    return m_poThresholds->low(unsigned(index + 1), kPointThreshold);
}

double SensorWindow::dHigh(int index) const
{
    return m_poThresholds->high(unsigned(index + 1), kPointThreshold);
}

void SensorWindow::vSetLow(int index, double value)
{
    m_poThresholds->setLow(unsigned(index + 1), kPointThreshold, value);
}

void SensorWindow::vSetHigh(int index, double value)
{
    m_poThresholds->setHigh(unsigned(index + 1), kPointThreshold, value);
}

bool SensorWindow::bReadRequest(const QString& id, FolvarrSessionExchange::Read* read) const
{
    constexpr std::size_t kBlock = FolvarrReply::kHeaderSize;
    if (id == QLatin1String("analog0V") || id == QLatin1String("analog10V") || id == QLatin1String("analogOutputMode")) {
        read->oRequest = m_poFolvarr->oAnalogOutputsRequest();
        read->fValue = [id](const FolvarrReply& reply, QVariant* value) {
            *value = id == QLatin1String("analogOutputMode") ? int(reply.u8At(kBlock + 16))
                                                             : int(reply.u32At(kBlock + (id.endsWith(QLatin1String("10V")) ? 4 : 0)));
            return true;
        };
        return true;
    }
    const std::vector<int>& types = sensor().type();
    const int at = FolvarLayout::nConfigurationByte(id, types, m_nDeviceVersion);
    if (at >= 0) {
        read->oRequest = m_poFolvarr->oConfigurationRequest();
        read->fValue = [at](const FolvarrReply& reply, QVariant* value) {
            *value = int(reply.u8At(kBlock + std::size_t(at)));
            return true;
        };
        return true;
    }
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, m_nDeviceVersion);
    const QString teach = id.left(1) + QStringLiteral("teach");
    const std::optional<FolvarLayout::Field> field =
        layout ? layout->oField(id, bHasProperty(teach) ? nValue(teach) : -1) : std::nullopt;
    if (!field)
        return false;
    read->oRequest = m_poFolvarr->oAllParametersRequest();
    read->fValue = [field, types](const FolvarrReply& reply, QVariant* value) {
        const int read = int(FolvarrReply::nHexAt(reply.hexText(), field->nPosition, field->nChars));
        const bool pin = field->oId.size() == 2 && field->oId.endsWith(QLatin1Char('A'));
        *value = pin ? FolvarLayout::nShownPinFunction(types, field->oId.left(1).toInt(), read) : read;
        return true;
    };
    return true;
}

bool SensorWindow::bHasProperty(const QString& id) const
{
    return poFindSubProperty(data()->poRootProperty, id.toStdString()) != nullptr;
}

int SensorWindow::nValue(const QString& id) const
{
    return WindowSessionView::oTreeValue(this, id).toInt();
}

void SensorWindow::vSetValue(const QString& id, int value)
{
    // A property the tree lacks is skipped.
    if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
        vSetPropertyValueQuietly(property, value);
}

SessionBulkRun::Step SensorWindow::eRead(const FolvarrRequest& request, FolvarrReply* reply)
{
    *reply = m_poFolvarr->oExchange(request);
    const SessionExchange::Reply outcome = FolvarrSessionExchange::oOutcome(*reply);
    if (outcome.bDone())
        return SessionBulkRun::Step::Done;
    if (reply->bCut()) {
        ++m_nCutReplies;
        qWarning().noquote() << QStringLiteral("Folvar: %1").arg(outcome.oProblem);
    }
    return outcome.eResult == SessionExchange::Result::Refused ? SessionBulkRun::Step::Failed
                                                               : SessionBulkRun::Step::Unanswered;
}

SessionBulkRun::Step SensorWindow::eReadAnalogOutputs()
{
    FolvarrReply reply;
    const SessionBulkRun::Step step = eRead(m_poFolvarr->oAnalogOutputsRequest(), &reply);
    if (step != SessionBulkRun::Step::Done)
        return step;
    constexpr std::size_t kBlock = FolvarrReply::kHeaderSize;
    vSetValue(QStringLiteral("analog0V"), int(reply.u32At(kBlock)));
    vSetValue(QStringLiteral("analog10V"), int(reply.u32At(kBlock + 4)));
    vSetValue(QStringLiteral("analogOutputMode"), reply.u8At(kBlock + 16));
    return step;
}

SessionBulkRun::Step SensorWindow::eReadParametersConfiguration()
{
    FolvarrReply reply;
    const SessionBulkRun::Step step = eRead(m_poFolvarr->oConfigurationRequest(), &reply);
    if (step != SessionBulkRun::Step::Done)
        return step;
    for (const char* name : {"measureRate", "laser", "baudrate", "language"}) {
        const QString id = QLatin1String(name);
        const int at = FolvarLayout::nConfigurationByte(id, sensor().type(), m_nDeviceVersion);
        vSetValue(id, reply.u8At(FolvarrReply::kHeaderSize + std::size_t(at)));
    }
    return step;
}

SessionBulkRun::Step SensorWindow::eReadAllParameters()
{
    FolvarrReply reply;
    const SessionBulkRun::Step step = eRead(m_poFolvarr->oAllParametersRequest(), &reply);
    if (step != SessionBulkRun::Step::Done)
        return step;
    return bApplyAllParameters(reply.hexText()) ? step : SessionBulkRun::Step::Failed;
}

bool SensorWindow::bApplyAllParameters(const QString& hex)
{
    const std::vector<int>& types = sensor().type();
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, m_nDeviceVersion);
    if (!layout)
        return false;
    const auto apply = [this, &hex](const std::vector<FolvarLayout::Field>& fields) {
        for (const FolvarLayout::Field& field : fields)
            vSetValue(field.oId, int(FolvarrReply::nHexAt(hex, field.nPosition, field.nChars)));
    };
    if (layout->bWithoutOuterThresholds(m_nDeviceVersion, m_nDeviceRevision)) {
        for (const auto& pair : {std::make_pair("output1", "Threshold1"), std::make_pair("output3", "Threshold3")}) {
            QtProperty* group = poFindSubProperty(data()->poRootProperty, pair.first);
            QtProperty* thresholds = group ? poFindSubProperty(group, pair.second) : nullptr;
            if (thresholds)
                group->removeSubProperty(thresholds);
        }
        if (outputCombo())
            outputCombo()->setEnabled(false);
    }
    apply(layout->oErrorFields());
    apply(layout->oTeachFields());
    for (int output = 1; output <= layout->nOutputs(); ++output) {
        const QString teach = QStringLiteral("%1teach").arg(output);
        apply(layout->oOutputFields(output, nValueOr(teach)));
    }
    for (const FolvarLayout::Field& field : layout->oPinFields()) {
        const int output = field.oId.left(1).toInt();
        const int value = int(FolvarrReply::nHexAt(hex, field.nPosition, field.nChars));
        vSetValue(field.oId, FolvarLayout::nShownPinFunction(types, output, value));
    }
    apply(layout->oSensorFields());
    vUpdateLedVisibility();
    slotCurrentOutputChanged(0);
    return true;
}

bool SensorWindow::bReadAll()
{
    QPointer<SensorWindow> self(this);
    m_nCutReplies = 0;
    const QStringList steps = {QStringLiteral("analogOutputs"), QStringLiteral("configuration"),
                               QStringLiteral("allParameters")};
    const SessionBulkRun::Outcome outcome =
        session()->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) {
            if (step == QLatin1String("analogOutputs"))
                return eReadAnalogOutputs();
            if (step == QLatin1String("configuration"))
                return eReadParametersConfiguration();
            // The all-parameters read is tried a second time.
            const SessionBulkRun::Step first = eReadAllParameters();
            return first == SessionBulkRun::Step::Done ? first : eReadAllParameters();
        });
    if (!self)
        return false;
    const bool completed = session()->bReport(SessionBulkRun::Kind::Read, outcome);
    if (completed && m_nCutReplies > 0) {
        Utils::Prompt::warning(this, tr("Reading parameters"),
                               tr("The sensor's reply was cut short: the values it carried were not changed."),
                               QMessageBox::Ok);
    } else if (completed && !outcome.oFailed.isEmpty()) {
        // A read the sensor left unanswered while it still answered its connection check.
        QStringList names;
        for (const QString& step : outcome.oFailed)
            names << (step == QLatin1String("analogOutputs")   ? tr("the analogue outputs")
                      : step == QLatin1String("configuration") ? tr("the configuration")
                                                               : tr("the switching and output parameters"));
        Utils::Prompt::warning(this, tr("Reading parameters"), SessionBulkRun::oNotReadText(names), QMessageBox::Ok);
    }
    return completed;
}

bool SensorWindow::bWriteAll()
{
    QStringList ids;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        // Values only: no button is pressed, no text sent.
        QtAbstractPropertyManager* manager = property->propertyManager();
        const SensorWindowData* d = data();
        if (manager != d->poEnumManager && manager != d->poIntManager && manager != d->poDoubleManager
            && manager != d->poBoolManager)
            continue;
        const QString id = property->propertyId();
        FolvarWrites::Request request;
        if (!FolvarWrites::bSkippedByWriteAll(id)
            && (FolvarWrites::bRequest(id, 0, 0, &request) || bWrittenByWindow(id)))
            ids << id;
    }
    QPointer<SensorWindow> self(this);
    m_bWritingAll = true;
    const bool written = bWriteTreeValues(ids);
    if (!self)
        return false;
    m_bWritingAll = false;
    if (outputCombo())
        outputCombo()->setCurrentIndex(0);
    return written;
}

bool SensorWindow::bWrittenByWindow(const QString& id)
{
    // An output's function, its teach and its switching points go out through the window's
    // own writes (oWriteChange).
    if (FolvarWrites::u16OutputIndex(id) == 0xFFFF)
        return false;
    const QString name = id.mid(1);
    return name == QLatin1String("A") || name == QLatin1String("teach") || name == QLatin1String("Upper")
           || name == QLatin1String("Lower");
}

void SensorWindow::vRestoreFactorySettings()
{
    if (session())
        session()->bFactoryReset();
}

// ---------------------------------------------------------------------------------------------
// The groups and choices that follow the sensor's type and its outputs' functions

std::array<int, 3> SensorWindow::oOutputFunctions() const
{
    return {nValueOr(QStringLiteral("1A")), nValueOr(QStringLiteral("2A")), nValueOr(QStringLiteral("3A"))};
}

void SensorWindow::vUpdateOutputGroups()
{
    for (const auto& group : FolvarGroups::oOutputGroups(sensor().type(), m_nDeviceVersion, oOutputFunctions()))
        vSetPropertyVisible(group.first, group.second);
}

void SensorWindow::vHideUnsupportedGroups()
{
    for (const auto& group : FolvarGroups::oUnsupportedGroups(sensor().type(), m_nDeviceVersion))
        vSetPropertyVisible(group.first, group.second);
}

void SensorWindow::vApplyTypeLimits()
{
    const std::vector<int>& types = sensor().type();
    const FolvarGroups::Limits limits = FolvarGroups::oTypeLimits(types, m_nDeviceVersion);
    for (const char* id : {"1A", "3A", "Intensity"})
        vLimitEnumItems(QLatin1String(id), -1);
    for (const auto& limit : limits)
        vLimitEnumItems(limit.first, limit.second);
    if (FolvarGroups::bLimitsOutputFunctions(types, m_nDeviceVersion))
        vUpdateOutputGroups();
}

void SensorWindow::vLimitEnumItems(const QString& id, int count)
{
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
    const Tree* node = poPropertyNode(id);
    if (!property || !node || property->propertyManager() != data()->poEnumManager)
        return;
    QStringList names = oEnumeratorNames(*node);
    if (names.isEmpty())
        return;
    if (count >= 0)
        names = names.mid(0, count);
    // New names start the choice at its first item: an item still offered is kept. Nothing of
    // this is an edit.
    QtEnumPropertyManager* manager = data()->poEnumManager;
    const int value = manager->value(property);
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    manager->setEnumNames(property, names);
    if (value >= 0 && value < names.size())
        manager->setValue(property, value);
    if (handling)
        enableTreeDataHandling(true);
}

const SensorWindowBase::Tree* SensorWindow::poPropertyNode(const QString& id) const
{
    const auto found = m_oPropertyNodes.constFind(id);
    return found == m_oPropertyNodes.constEnd() ? nullptr : &found.value();
}

void SensorWindow::vCollectPropertyNodes(const Tree* node, const QString& tag)
{
    if (!node) {
        node = poTreeGuiNodes();
        if (!node)
            return;
    }
    if (tag == QLatin1String("property")) {
        const QString id = QString::fromStdString(node->get<std::string>("id", std::string()));
        if (!id.isEmpty() && !m_oPropertyNodes.contains(id))
            m_oPropertyNodes.insert(id, *node);
    }
    for (const auto& child : *node)
        vCollectPropertyNodes(&child.second, QString::fromStdString(child.first));
}

void SensorWindow::vSetAnalogCaptions(int mode)
{
    eNameAnalogSpan(QStringLiteral("analog0V"), QStringLiteral("analog10V"), mode);
}

void SensorWindow::vEnumChanged(QtProperty* property, int value)
{
    // The tree being built or translated again: the window puts everything right afterwards.
    if (data()->bLoading || !property)
        return;
    const QString id = property->propertyId();
    static const QRegularExpression outputFunction(QStringLiteral("^([1-3])A$"));
    if (outputFunction.match(id).hasMatch())
        vUpdateOutputGroups();
    else if (id == QLatin1String("analogOutputMode"))
        vSetAnalogCaptions(value);
}

// ---------------------------------------------------------------------------------------------
// Settings files

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = Utils::Prompt::getOpenFileName(this, QString(), QString(),
                                                  SecondBuildSerialWindow::tr("Sensor Settings (*.wts)"));
        if (fileName.isEmpty())
            return false;
    }
    if (bConnected()
        && Utils::Prompt::information(this, SecondBuildSerialWindow::tr("Open Settings"),
                                      SecondBuildSerialWindow::tr("Loaded settings will override the current project !"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    SettingsFile file;
    if (file.eOpen(this, fileName, QLatin1String(pcVarnholtKalvioPluginName()), QString::fromStdString(sensor().name()))
        != SettingsFile::LoadResult::Loaded)
        return false;
    const QString chartElement = QStringLiteral("chartdata");
    const bool complete = file.bComplete({chartElement});
    if (!complete && bConnected()) {
        // A file that loads only in part changes nothing: the tree keeps what the sensor holds.
        Utils::Prompt::warning(this, SecondBuildSerialWindow::tr("Open Settings"),
                               tr("The selected settings are incomplete; nothing was written to the sensor."),
                               QMessageBox::Ok);
        return false;
    }
    // Edits still waiting for the send delay would overwrite the loaded values.
    data()->poSendDelayTimer->stop();
    oTakePendingChanges();
    enableTreeDataHandling(false);
    if (file.bHasPropertyTreeData()) {
        PropertyTreeText text;
        text.vParse(file.propertyTreeData());
        vApplyTreeValues(text);
        vUpdateOutputGroups();
    }
    if (file.bHasChartData(chartElement) && m_poLiveChart) {
        vClearChart();
        bChartFromText(file.chartData(chartElement).toStdString());
        if (auto* bar = findChild<QToolBar*>(QStringLiteral("chartToolbar")))
            bar->setEnabled(true);
    }
    // The loaded teach selections decide which window rows the tree shows.
    vUpdateWindowItemsVisibility();
    enableTreeDataHandling(true);
    if (!complete || !bConnected())
        return complete;
    auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    const bool live = liveData && liveData->isChecked();
    if (liveData)
        liveData->setChecked(false);
    QPointer<SensorWindow> self(this);
    const bool written = bWriteAll();
    if (!self)
        return false;
    vUpdateOutputGroups();
    if (liveData && bConnected())
        liveData->setChecked(live);
    return written;
}

} // namespace Core
} // namespace CorvelSensorPlugin
