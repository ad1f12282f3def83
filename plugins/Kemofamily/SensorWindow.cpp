#include "SensorWindow.h"

#include "KemoStatus.h"
#include "KemoWindowPoints.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/ButtonManager.h"
#include "plugins/framework/session/SessionWork.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QStringList>
#include <cmath>
#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The rows of a digital model that its outputs' switching types show.
const char* const kOutputRows[] = {"1switchingOff", "1windowwidth", "2switchingOff", "2windowwidth"};

// The teach buttons of an output (behind its digit), in the order of their teach codes 1 to 6.
const char* const kTeachButtons[] = {"teachForeground",       "teachBackground",       "teachWindow",
                                     "externTeachForeground", "externTeachBackground", "externTeachWindow"};

// The teach code of a button id behind its output digit (0: no teach button).
int nTeachCode(const QString& button)
{
    for (int code = 1; code <= 6; ++code) {
        if (button == QLatin1String(kTeachButtons[code - 1]))
            return code;
    }
    return 0;
}

// Halves upwards.
double dRounded(double value)
{
    return std::floor(value + 0.5);
}

// The pauses of a read-all: after each read, and around the threshold refreshes.
constexpr int kReadPauseMs = 50;
constexpr int kRefreshPauseMs = 250;
constexpr auto kSwitching = Utils::ThresholdsData::Component(4);

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    // Doubles show the decimals their catalogue numbers are written with.
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bDecimalsAsWritten = true;
    vSetTreePolicy(tree);
    vSetupSecondBuildWindow();
    if (bDigital()) {
        for (const char* id : kOutputRows)
            vSetPropertyVisible(QLatin1String(id), false);
    }
    updateLeds(0);
    session()->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteChange(id, value); });
    if (Utils::ThresholdWindowWidget* marks = thresholdWindow())
        connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &SensorWindow::chartThresholdChanged);
    if (outputCombo()) {
        connect(outputCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
            const int output = index + 1;
            if (Utils::ThresholdWindowWidget* marks = thresholdWindow()) {
                marks->setBothWindowZoneVisible(bWindowType(nSwitchingType(output)));
                marks->setLowerMark(thresholdData()->low(unsigned(output), kSwitching));
                marks->setUpperMark(thresholdData()->high(unsigned(output), kSwitching));
            }
        });
    }
    if (!bDigital()) {
        // A dragged analogue marker is an edit of its point, as if typed.
        const auto edit = [this](const char* id, double value) {
            if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
                poDoubleManager()->setValue(property, value);
        };
        connect(chart(), &Utils::SimpleTimeChart::vOffMarkerChanged, this, [edit](const double& value) { edit("0v", value); });
        connect(chart(), &Utils::SimpleTimeChart::vOnMarkerChanged, this, [edit](const double& value) { edit("10v", value); });
        vUpdateAnalogPointNames(nTreeInt("analogoutput"));
    }
}

SensorWindow::~SensorWindow() = default;

std::optional<SensorWindow::Marks> SensorWindow::oFixedMarks(const QString& modelId)
{
    return KemoModels::oFixedMarks(modelId);
}

bool SensorWindow::bOptimisesExposure(const QString& firmware)
{
    return !firmware.isEmpty() && firmware.at(0).unicode() >= 0x4D;
}

std::string SensorWindow::oVersionPattern() const
{
    return "/070V8[0-9a-zA-Z]:[0-9a-zA-Z]{6,6}\\.";
}

void SensorWindow::vSetThresholdMarks(Utils::ThresholdWindowWidget* window)
{
    const std::optional<Marks> marks = oFixedMarks(QString::fromStdString(sensor().id()));
    if (!marks)
        return;
    window->setLowerMark(marks->dLower);
    window->setUpperMark(marks->dUpper);
    window->setOfflineThresholds(sensor().chartRangeMin() - 5, sensor().chartRangeMax() + 5, int(marks->dLower),
                                 int(marks->dUpper));
}

void SensorWindow::vIdentified(const AsciiAnswer&)
{
    if (!bDigital()) {
        if (bOptimisesExposure(firmware()))
            vShowBaudRate();
        else
            vSetPropertyVisible(QStringLiteral("optimizeExposureTime"), false);
    }
    updateWindowTitle();
}

AsciiRequest SensorWindow::oPollRequest()
{
    m_bLedPoll = false;
    if (!bDigital())
        return KemoStatus::oAnalogRequest();
    m_bLedPoll = ++m_nStatusQueryCount == KemoStatus::nLedEvery;
    if (m_bLedPoll)
        m_nStatusQueryCount = 0;
    return m_bLedPoll ? KemoStatus::oLedRequest() : KemoStatus::oDigitalRequest();
}

SessionExchange::Reply SensorWindow::oTakePollAnswer(const AsciiAnswer& answer)
{
    SessionExchange::Reply reply;
    if (!answer.bMatched())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    if (!bDigital()) {
        if (const std::optional<double> sample = KemoStatus::oAnalogSample(
                answer, dTreeDouble(QStringLiteral("0v")), dTreeDouble(QStringLiteral("10v")),
                sensor().chartRangeMin(), sensor().chartRangeMax()))
            reply.oValue = *sample;
    } else if (m_bLedPoll) {
        updateLeds(KemoStatus::nLedStatus(answer));
    } else if (const std::optional<double> sample = KemoStatus::oDigitalSample(answer, sensor().chartRangeMin())) {
        reply.oValue = *sample;
    }
    return reply;
}

void SensorWindow::updateLeds(int status)
{
    const bool b1 = (status & 2) != 0;
    const bool b0 = (status & 1) != 0;
    bool led1 = false;
    bool led2 = false;
    if (bConnected()) {
        led1 = (nTreeInt("1type") != 0) == b1;
        led2 = (nTreeInt("2type") != 0) == b0;
    }
    if (sensor().led() == "1" && identification() == "3") {
        led1 = b1;
        led2 = b0;
    }
    // The form's actions are looked up once: a poll of the outputs would search every widget of
    // the window for them.
    if (!m_poOutput1)
        m_poOutput1 = findChild<QAction*>(QStringLiteral("actionOutput_1"));
    if (!m_poOutput2)
        m_poOutput2 = findChild<QAction*>(QStringLiteral("actionOutput_2"));
    if (m_poOutput1)
        m_poOutput1->setEnabled(led1);
    if (m_poOutput2)
        m_poOutput2->setEnabled(led2);
}

bool SensorWindow::bReadsFilterFunction(const QString& modelId)
{
    return KemoModels::bReadsFilterFunction(modelId);
}

bool SensorWindow::bReadBackValue(const QString& id)
{
    const KemoReads::Row row = KemoReads::oRow(id, sensor().chartRangeMin());
    return row.oRequest.bValid() && eRead(row) == SessionBulkRun::Step::Done;
}

SessionBulkRun::Step SensorWindow::eRead(const KemoReads::Row& row)
{
    if (!row.oRequest.bValid())
        return SessionBulkRun::Step::Done;
    const AsciiAnswer answer = exchange()->oExchange(row.oRequest);
    if (!answer.bMatched())
        return SessionBulkRun::Step::Unanswered;
    if (answer.bValid())
        vApply(row.fApply(answer));
    return SessionBulkRun::Step::Done;
}

void SensorWindow::vApply(const KemoReads::Values& values)
{
    for (const QPair<QString, QVariant>& value : values) {
        const QString& id = value.first;
        if (id == QLatin1String("@teach1") || id == QLatin1String("@teach2")) {
            const int output = id.right(1).toInt();
            (output == 1 ? m_nTeachMode1 : m_nTeachMode2) = value.second.toInt();
            vUpdateTeachButtons(output);
        }
        else if (id == QLatin1String("@low"))
            m_d0VValue = value.second.toDouble();
        else if (id == QLatin1String("@high"))
            m_d10VValue = value.second.toDouble();
        else if (id == QLatin1String("@point") || id == QLatin1String("@centre"))
            m_dReadPoint = value.second.toDouble();
        else if (id == QLatin1String("@filter")) {
            QtProperty* filter = poFindSubProperty(poRootProperty(), "filter");
            // A choice of depths is set by its text, a number as it is.
            if (filter && filter->propertyManager() == poEnumManager())
                vSetPropertyValueQuietly(filter, QVariant(poEnumManager()->enumNames(filter).indexOf(value.second.toString())));
            else if (filter)
                vSetPropertyValueQuietly(filter, value.second);
        } else if (QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString())) {
            vSetPropertyValueQuietly(property, value.second);
            if (id == QLatin1String("analogoutput"))
                vUpdateAnalogPointNames(value.second.toInt());
        }
    }
}

bool SensorWindow::bReadPoint(const KemoReads::Row& row)
{
    m_dReadPoint = std::numeric_limits<double>::quiet_NaN();
    return eRead(row) == SessionBulkRun::Step::Done && !std::isnan(m_dReadPoint);
}

bool SensorWindow::refreshThresholds(int output, bool withWidth)
{
    const double chartMin = sensor().chartRangeMin();
    const double chartMax = sensor().chartRangeMax();
    Utils::ThresholdDataManager* model = thresholdData();
    eRead(KemoReads::oRow(QStringLiteral("%1switchingType").arg(output), chartMin));
    const bool window = bWindowType(nSwitchingType(output));
    if (window && withWidth)
        eRead(KemoReads::oWindowWidth(output + 4));
    if (!window) {
        if (bReadPoint(KemoReads::oThreshold(output, 1, chartMin))) {
            model->setLow(unsigned(output), kSwitching, m_dReadPoint, true, false);
            model->setHigh(unsigned(output), kSwitching, m_dReadPoint, true, false);
        }
        model->setHigh(unsigned(output), kSwitching, 10000.0, true, false);
    } else if (bReadPoint(KemoReads::oWindowCentre(output, chartMin))) {
        // The window width's read of the output itself, before the width is taken (its answer
        // gives nothing).
        eRead(KemoReads::oWindowWidth(output));
        const double width = WindowSessionView::oTreeValue(this, QStringLiteral("%1windowwidth").arg(output)).toDouble();
        const double low = m_dReadPoint - width * 0.5;
        const double high = m_dReadPoint + width * 0.5;
        model->setLow(unsigned(output), kSwitching, qMax(low, chartMin), true, false);
        model->setHigh(unsigned(output), kSwitching, qMin(high, chartMax), true, false);
    }
    if (Utils::ThresholdWindowWidget* marks = thresholdWindow()) {
        marks->setBothWindowZoneVisible(window);
        marks->setLowerMark(model->low(unsigned(output), kSwitching));
        marks->setUpperMark(model->high(unsigned(output), kSwitching));
    }
    const auto set = [this](const QString& id, double value) {
        if (QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString()))
            vSetPropertyValueQuietly(property, value);
    };
    set(QStringLiteral("%1switchingOn").arg(output), model->low(unsigned(output), kSwitching));
    set(QStringLiteral("%1switchingOff").arg(output), model->high(unsigned(output), kSwitching));
    if (outputCombo())
        outputCombo()->setCurrentIndex(output - 1);
    return true;
}

SessionBulkRun::Step SensorWindow::eReadAllStep(const QString& step)
{
    const double chartMin = sensor().chartRangeMin();
    SessionBulkRun::Step result = SessionBulkRun::Step::Done;
    if (step.startsWith(QLatin1String("refresh"))) {
        Utils::Platform::Pause::sleep(kRefreshPauseMs);
        refreshThresholds(step.right(1).toInt());
        return result;
    }
    result = eRead(KemoReads::oRow(step, chartMin));
    if (step.endsWith(QLatin1String("switchingType")) && result == SessionBulkRun::Step::Done) {
        const int output = step.left(1).toInt();
        if (bWindowType(nSwitchingType(output)))
            result = eRead(KemoReads::oRow(QStringLiteral("%1windowwidth").arg(output), chartMin));
    }
    Utils::Platform::Pause::sleep(kReadPauseMs);
    return result;
}

bool SensorWindow::bReadAll()
{
    QStringList steps;
    if (bDigital()) {
        steps = KemoReads::oDigitalSequence();
        steps << QStringLiteral("1switchingType") << QStringLiteral("2switchingType") << QStringLiteral("refresh2")
              << QStringLiteral("refresh2") << QStringLiteral("refresh1") << QStringLiteral("refresh1");
        if (bReadsFilterFunction(QString::fromStdString(sensor().id())))
            steps << QStringLiteral("filterFunction");
    } else {
        steps = KemoReads::oAnalogSequence();
        if (bOptimisesExposure(firmware()))
            steps << QStringLiteral("optimizeExposureTime");
    }
    Utils::Platform::Pause::sleep(kReadPauseMs);
    const SessionBulkRun::Outcome outcome =
        session()->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) { return eReadAllStep(step); });
    if (bDigital()) {
        Utils::Platform::Pause::sleep(kRefreshPauseMs);
        if (outputCombo() && outputCombo()->currentIndex() != 0)
            outputCombo()->setCurrentIndex(0);
    } else {
        const auto set = [this](const char* id, double value) {
            if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
                vSetPropertyValueQuietly(property, value);
        };
        set("0v", m_d0VValue);
        set("10v", m_d10VValue);
        vUpdateAnalogMarkers();
        chart()->vSetMarkersMoveable(!SecondBuildEntry::bThresholdsReadOnly(sensor()));
    }
    vUpdateWindowPropertiesVisibility();
    return session()->bReport(SessionBulkRun::Kind::Read, outcome);
}

void SensorWindow::vUpdateWindowPropertiesVisibility()
{
    if (!bDigital())
        return;
    for (int output = 1; output <= 2; ++output)
        vSetWindowPropertiesVisible(output, bWindowType(nSwitchingType(output)));
}

void SensorWindow::vSetWindowPropertiesVisible(int output, bool visible)
{
    if (output != 1 && output != 2)
        return;
    vSetPropertyVisible(QStringLiteral("%1switchingOff").arg(output), visible);
    vSetPropertyVisible(QStringLiteral("%1windowwidth").arg(output), visible);
}

void SensorWindow::vUpdateTeachButtons(int output)
{
    const QString digit = output == 1 ? QStringLiteral("1") : QStringLiteral("2");
    const int type = nSwitchingType(output == 1 ? 1 : 2);
    for (int code = 1; code <= 6; ++code) {
        QtProperty* button = poFindSubProperty(poRootProperty(), (digit + QLatin1String(kTeachButtons[code - 1])).toStdString());
        if (button)
            poButtonManager()->setValue(button, code == type ? tr("Teached") : tr("Teach-In"));
    }
}

void SensorWindow::vUpdateAnalogPointNames(int mode)
{
    m_nAnalogMode = mode;
    eNameAnalogSpan(QStringLiteral("0v"), QStringLiteral("10v"), mode);
}

void SensorWindow::vUpdateAnalogMarkers()
{
    chart()->vSetOffMarker(m_d0VValue);
    chart()->vSetOnMarker(m_d10VValue);
}

void SensorWindow::changeEvent(QEvent* event)
{
    SecondBuildSerialWindow::changeEvent(event);
    // The tree's texts came from the catalogue again.
    if (event->type() == QEvent::LanguageChange && !bDigital())
        vUpdateAnalogPointNames(m_nAnalogMode);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (property && property->propertyId() == QLatin1String("analogoutput"))
        vUpdateAnalogPointNames(value.toInt());
    SecondBuildSerialWindow::prepareForDelayChange(property, value);
}

void SensorWindow::vLiveDataToggled(bool on)
{
    if (on && !bDigital())
        chart()->vSetMarkersMoveable(true);
}

bool SensorWindow::bWriteAll()
{
    return bWriteEveryValue();
}

void SensorWindow::vAddLeadingEntries(PropertyTreeText& text) const
{
    if (!bDigital())
        return;
    text.vAddInt(QStringLiteral("1teach"), m_nTeachMode1 > 0 ? m_nTeachMode1 : 1);
    text.vAddInt(QStringLiteral("2teach"), m_nTeachMode2 > 0 ? m_nTeachMode2 : 1);
}

void SensorWindow::vApplyLeadingEntries(const PropertyTreeText& text)
{
    for (int output = 1; output <= 2; ++output) {
        const PropertyTreeText::Entry* teach = text.poFind(QStringLiteral("%1teach").arg(output));
        if (!teach)
            continue;
        if (bConnected())
            bTeach(output, teach->nValue());
        (output == 1 ? m_nTeachMode1 : m_nTeachMode2) = teach->nValue();
    }
}

bool SensorWindow::bTeach(int output, int code)
{
    const std::string payload = "0T" + std::to_string(output) + std::to_string(code);
    AsciiRequest request =
        AsciiRequest::oFramed(payload, AsciiFrame::oEncode("0MT" + std::to_string(output) + std::to_string(code)), 1000);
    request.withoutLineDelay();
    const bool done = exchange()->oExchange(request).bMatched();
    if (done) {
        eRead(KemoReads::oRow(QStringLiteral("%1switchingType").arg(output), sensor().chartRangeMin()));
        vSetWindowPropertiesVisible(output, bWindowType(code));
    }
    return done;
}

bool SensorWindow::bDeferredEdit(const QString& id) const
{
    return KemoWrites::bDeferred(id);
}

SessionExchange::Reply SensorWindow::oSend(const std::vector<KemoWrites::Write>& writes)
{
    SessionExchange::Reply reply;
    reply.eResult = SessionExchange::Result::Done;
    // A value one of the requests cannot take sends none of them.
    for (const KemoWrites::Write& write : writes) {
        if (!write.oProblem.isEmpty()) {
            reply.eResult = SessionExchange::Result::Refused;
            reply.oProblem = write.oProblem;
            reply.bUnsent = true;
            return reply;
        }
    }
    for (const KemoWrites::Write& write : writes) {
        reply = oReplyOf(exchange()->oExchange(write.oRequest));
        if (!reply.bDone())
            return reply;
    }
    return reply;
}

int SensorWindow::nFilterNumber(const QVariant& value) const
{
    QtProperty* filter = poFindSubProperty(poRootProperty(), "filter");
    if (!filter || filter->propertyManager() != poEnumManager())
        return value.toInt();
    // A choice of depths: the leading digits of the chosen item's text.
    const QString item = poEnumManager()->enumNames(filter).value(value.toInt());
    int digits = 0;
    while (digits < item.size() && item.at(digits).isDigit())
        ++digits;
    return item.left(digits).toInt();
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    const int output = id.left(1).toInt();
    const bool perOutput = output == 1 || output == 2;
    if (perOutput && nTeachCode(id.mid(1)) > 0)
        return oTeachButton(output, nTeachCode(id.mid(1)));
    if (perOutput && (id.endsWith(QLatin1String("switchingOff"))
                      || (id.endsWith(QLatin1String("switchingOn")) && bWindowType(nSwitchingType(output)))))
        return oWriteWindowPoints(output, id.endsWith(QLatin1String("switchingOff")), value.toDouble());
    if (id == QLatin1String("0v") || id == QLatin1String("10v"))
        return oWriteAnalogPoint(id, value.toDouble());
    const KemoWrites::Write write =
        KemoWrites::oWrite(id, id == QLatin1String("filter") ? QVariant(nFilterNumber(value)) : value, sensor().chartRangeMin());
    if (write.bNone()) {
        // An id without a write command is done without traffic.
        SessionExchange::Reply reply;
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    if (id == QLatin1String("baudrate"))
        return oChangeBaudRate([this, &write] { return oSend({write}); });
    const SessionExchange::Reply reply = oSend({write});
    const bool width = perOutput && id.endsWith(QLatin1String("windowwidth"));
    // A width the sensor did not take: the window is shown as the sensor holds it.
    if (reply.bUnsent) {
        if (width)
            refreshThresholds(output, true);
        return reply;
    }
    if (id == QLatin1String("analogoutput") && reply.bDone())
        vUpdateAnalogPointNames(value.toInt());
    if (id.endsWith(QLatin1String("hysteresis")) && reply.bDone())
        eRead(KemoReads::oRow(id, sensor().chartRangeMin()));
    if ((id.endsWith(QLatin1String("hysteresis")) || width || id.endsWith(QLatin1String("switchingOn"))) && perOutput)
        refreshThresholds(output, width && !reply.bDone());
    return reply;
}

SessionExchange::Reply SensorWindow::oTeachButton(int output, int code)
{
    const bool window = bWindowType(code);
    // A window is taught with the width 0; the width shown goes back to the sensor after it.
    const double width = dTreeDouble(QStringLiteral("%1windowwidth").arg(output));
    if (window)
        oSend({KemoWrites::oRegister(output + 6, 0)});
    const bool taught = bTeach(output, code);
    if (window)
        oSend({KemoWrites::oRegister(output + 6, KemoWindowPoints::nTruncated(width, 1000.0))});
    if (taught)
        refreshThresholds(output);
    else if (outputCombo())
        outputCombo()->setCurrentIndex(output - 1);
    SessionExchange::Reply reply;
    reply.eResult = taught ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteWindowPoints(int output, bool offEdited, double edited)
{
    double on = dTreeDouble(QStringLiteral("%1switchingOn").arg(output));
    double off = dTreeDouble(QStringLiteral("%1switchingOff").arg(output));
    (offEdited ? off : on) = edited;
    const KemoWindowPoints::Window window = KemoWindowPoints::oFromPoints(modelId(), on, off, offEdited);
    const double chartMin = sensor().chartRangeMin();
    const std::vector<KemoWrites::Write> writes = KemoWindowPoints::oWrites(output, window, chartMin);
    if (!bWindowType(nSwitchingType(output))) {
        // The switching-off point of an output that is no window is a hidden row: its window is
        // written where it fits the registers and left out without a word where it does not.
        for (const KemoWrites::Write& write : writes) {
            if (!write.oProblem.isEmpty()) {
                SessionExchange::Reply reply;
                reply.eResult = SessionExchange::Result::Done;
                return reply;
            }
        }
    }
    const SessionExchange::Reply reply = oSend(writes);
    // The width shown is that of the points as entered, as its register took it.
    if (reply.bDone())
        vSetTreeValue(QStringLiteral("%1windowwidth").arg(output),
                      KemoWindowPoints::oAsWritten(KemoWindowPoints::Window{on, off}, chartMin).dWidth());
    refreshThresholds(output, !reply.bDone());
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteAnalogPoint(const QString& id, double value)
{
    const bool high = id == QLatin1String("10v");
    double& stored = high ? m_d10VValue : m_d0VValue;
    const double other = high ? m_d0VValue : m_d10VValue;
    SessionExchange::Reply reply;
    if (dRounded(value) == dRounded(other)) {
        // The two points may not meet: the edit is undone, nothing is sent.
        vSetTreeValue(id, stored);
        vUpdateAnalogMarkers();
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    reply = oSend({KemoWrites::oWrite(id, value, sensor().chartRangeMin())});
    if (reply.bUnsent)
        return reply;
    stored = value;
    if (reply.bDone())
        vUpdateAnalogMarkers();
    return reply;
}

void SensorWindow::chartThresholdChanged(unsigned int mark, double value)
{
    const int output = outputCombo() ? outputCombo()->currentIndex() + 1 : 1;
    const unsigned index = unsigned(output);
    const double chartMin = sensor().chartRangeMin();
    const double chartMax = sensor().chartRangeMax();
    // Within the chart range, on the hundredths the sensor takes.
    value = qBound(chartMin, value, chartMax);
    value = chartMin + double(KemoWindowPoints::nTruncated(value - chartMin, 100.0)) / 100.0;
    Utils::ThresholdDataManager* model = thresholdData();
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    const bool window = bWindowType(nSwitchingType(output));
    const QString width = QStringLiteral("%1windowwidth").arg(output);
    std::vector<KemoWrites::Write> writes;
    KemoWindowPoints::Window dragged;
    if (window) {
        // As wide as the model and the width register allow, the other edge following; on the
        // steps its registers take.
        dragged = KemoWindowPoints::oAsWritten(
            KemoWindowPoints::oDragged(modelId(), mark != 0, value, model->low(index, kSwitching), model->high(index, kSwitching)),
            chartMin);
        model->setHigh(index, kSwitching, dragged.dHigh, true, false);
        model->setLow(index, kSwitching, dragged.dLow, true, false);
        writes = KemoWindowPoints::oWrites(output, dragged, chartMin);
    } else {
        if (mark != 0)
            model->setHigh(index, kSwitching, value, true, false);
        model->setLow(index, kSwitching, value, true, false);
        writes = {KemoWrites::oSwitchingPoint(output, value, chartMin)};
    }
    if (marks) {
        marks->setBothWindowZoneVisible(window);
        marks->setLowerMark(model->low(index, kSwitching));
        marks->setUpperMark(model->high(index, kSwitching));
    }
    vSetTreeValue(QStringLiteral("%1switchingOn").arg(output), model->low(index, kSwitching));
    vSetTreeValue(QStringLiteral("%1switchingOff").arg(output), model->high(index, kSwitching));
    if (!bConnected()) {
        if (window)
            vSetTreeValue(width, dragged.dWidth());
        return;
    }
    SessionExchange::Reply reply;
    {
        SessionWork::Scope working(work(), SessionWork::oWriting());
        reply = oSend(writes);
        if (window && reply.bDone())
            vSetTreeValue(width, dragged.dWidth());
        // What the sensor holds now; after a write it did not take, with the window's width.
        refreshThresholds(output, !reply.bDone());
    }
    if (reply.bUnsent)
        Utils::Prompt::warning(this, tr("Kalvio"),
                               tr("The switching point of output %1 was not written: %2").arg(output).arg(reply.oProblem),
                               QMessageBox::Ok);
    else if (!reply.bDone())
        Utils::Prompt::warning(this, tr("Kalvio"),
                               tr("The sensor did not confirm the switching point of output %1; it was read again.")
                                   .arg(output),
                               QMessageBox::Ok);
}

bool SensorWindow::setThresholds(int output, ThresholdType type)
{
    const unsigned index = unsigned(output - '0');
    const std::string digit(1, char(output));
    // The letters and components of each type: colour, switching, lightness.
    static const std::pair<const char*, int> kSteps[3][3] = {
        {{"R", 1}, {"G", 2}, {"B", 3}}, {{"S", 4}, {nullptr, 0}, {nullptr, 0}}, {{"L", 5}, {nullptr, 0}, {nullptr, 0}}};
    std::vector<AsciiRequest> requests;
    for (const auto& step : kSteps[int(type)]) {
        if (!step.first)
            break;
        const std::string payload = "0O0a" + digit + step.first
                                    + thresholdData()->toHexString(index, Utils::ThresholdsData::Component(step.second));
        AsciiRequest request = AsciiRequest::oFramed(payload, AsciiFrame::oEncode("0M" + payload));
        if (type != ThresholdType::Colour)
            request.withoutCharacterDelay();
        requests.push_back(request);
    }
    exchange()->oExchange(requests);
    return true;
}

bool SensorWindow::bCommandRequest(SessionExchange::Command command, AsciiRequest* request) const
{
    if (command != SessionExchange::Command::FactoryReset)
        return false;
    *request = AsciiRequest::oFramed("0R", "/(.*)\\.").withoutCharacterDelay();
    return true;
}

void SensorWindow::vAfterFactoryReset()
{
    if (bDigital()) {
        // The results of these writes change nothing of the reset's.
        const int exposure = KemoModels::nFactoryExposureTime(modelId());
        oSend({KemoWrites::oExposureTime(exposure)});
        oSend({KemoWrites::oWrite(QStringLiteral("operateOutputs"), 0, sensor().chartRangeMin())});
        if (KemoModels::bLimitsWindowWidth(modelId())) {
            for (int output = 1; output <= 2; ++output) {
                if (oSend({KemoWrites::oWrite(QStringLiteral("%1type").arg(output), 1, 0.0)}).bDone())
                    vSetTreeValue(QStringLiteral("%1type").arg(output), 1);
            }
            for (int output = 1; output <= 2; ++output) {
                if (oSend({KemoWrites::oRegister(output + 6, 1000)}).bDone())
                    vSetTreeValue(QStringLiteral("%1windowwidth").arg(output), 1.0);
            }
        }
    }
    bReadAll();
}

QString SensorWindow::modelId() const
{
    return QString::fromStdString(sensor().id());
}

double SensorWindow::dTreeDouble(const QString& id) const
{
    return WindowSessionView::oTreeValue(this, id).toDouble();
}

int SensorWindow::nTreeInt(const char* id) const
{
    return WindowSessionView::oTreeValue(this, QLatin1String(id)).toInt();
}

} // namespace Core
} // namespace CorvelSensorPlugin
