#include "SensorWindow.h"

#include "KemoStatus.h"
#include "KemoWrites.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/SensorWindowData.h"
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

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// Models whose thresholds sit at fixed marks, whatever their chart range.
const QStringList kMarks430 = {QStringLiteral("KSD31"), QStringLiteral("KSD32"), QStringLiteral("KSD33")};
const QStringList kMarks163 = {QStringLiteral("KSD61"), QStringLiteral("KSD62")};

// The rows of a digital model that its outputs' switching types show.
const char* const kOutputRows[] = {"1switchingOff", "1windowwidth", "2switchingOff", "2windowwidth"};

// The models whose read-all also reads the filter function.
const QStringList kFilterFunctionModels = {QStringLiteral("KSD30"), QStringLiteral("KSD31")};

// The pauses of a read-all: after each read, and around the threshold refreshes.
constexpr int kReadPauseMs = 50;
constexpr int kRefreshPauseMs = 250;
constexpr auto kSwitching = Utils::ThresholdsData::Component(4);

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    vSetupSecondBuildWindow();
    if (bDigital()) {
        for (const char* id : kOutputRows)
            vSetPropertyVisible(QLatin1String(id), false);
    }
    updateLeds(0);
    session()->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteChange(id, value); });
    if (auto* save = findChild<QAction*>(QStringLiteral("actionSave_Settings")))
        connect(save, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    if (auto* open = findChild<QAction*>(QStringLiteral("actionOpen_Settings")))
        connect(open, &QAction::triggered, this, [this]() { bOpenSettings(QString()); });
}

SensorWindow::~SensorWindow() = default;

std::optional<SensorWindow::Marks> SensorWindow::oFixedMarks(const QString& modelId)
{
    if (kMarks430.contains(modelId))
        return Marks{430.0, 432.0};
    if (kMarks163.contains(modelId))
        return Marks{163.0, 164.0};
    return std::nullopt;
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

SessionExchange::Reply SensorWindow::oPollOnce()
{
    SessionExchange::Reply reply;
    const double chartMin = sensor().chartRangeMin();
    if (!bDigital()) {
        const AsciiAnswer answer = exchange()->oExchange(KemoStatus::oAnalogRequest());
        if (!answer.bMatched())
            return reply;
        reply.eResult = SessionExchange::Result::Done;
        if (const std::optional<double> sample = KemoStatus::oAnalogSample(
                answer, nTreeInt("0v"), nTreeInt("10v"), chartMin, sensor().chartRangeMax()))
            reply.oValue = *sample;
        return reply;
    }
    const bool leds = ++m_nStatusQueryCount == KemoStatus::nLedEvery;
    if (leds)
        m_nStatusQueryCount = 0;
    const AsciiAnswer answer = exchange()->oExchange(leds ? KemoStatus::oLedRequest() : KemoStatus::oDigitalRequest());
    if (!answer.bMatched())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    if (leds)
        updateLeds(KemoStatus::nLedStatus(answer));
    else if (const std::optional<double> sample = KemoStatus::oDigitalSample(answer, chartMin))
        reply.oValue = *sample;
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
    if (auto* output1 = findChild<QAction*>(QStringLiteral("actionOutput_1")))
        output1->setEnabled(led1);
    if (auto* output2 = findChild<QAction*>(QStringLiteral("actionOutput_2")))
        output2->setEnabled(led2);
}

bool SensorWindow::bReadsFilterFunction(const QString& modelId)
{
    return kFilterFunctionModels.contains(modelId);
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
        if (id == QLatin1String("@teach1"))
            m_nTeachMode1 = value.second.toInt();
        else if (id == QLatin1String("@teach2"))
            m_nTeachMode2 = value.second.toInt();
        else if (id == QLatin1String("@low"))
            m_d0VValue = value.second.toDouble();
        else if (id == QLatin1String("@high"))
            m_d10VValue = value.second.toDouble();
        else if (id == QLatin1String("@point") || id == QLatin1String("@centre"))
            m_dReadPoint = value.second.toDouble();
        else if (id == QLatin1String("@filter")) {
            QtProperty* filter = poFindSubProperty(data()->poRootProperty, "filter");
            // A choice of depths is set by its text, a number as it is.
            if (filter && filter->propertyManager() == data()->poEnumManager)
                vSetPropertyValueQuietly(filter, QVariant(data()->poEnumManager->enumNames(filter).indexOf(value.second.toString())));
            else if (filter)
                vSetPropertyValueQuietly(filter, value.second);
        } else if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
            vSetPropertyValueQuietly(property, value.second);
    }
}

bool SensorWindow::refreshThresholds(int output)
{
    const double chartMin = sensor().chartRangeMin();
    const double chartMax = sensor().chartRangeMax();
    Utils::ThresholdDataManager* model = thresholdData();
    eRead(KemoReads::oRow(QStringLiteral("%1switchingType").arg(output), chartMin));
    const bool window = bWindowType(nSwitchingType(output));
    if (!window) {
        if (eRead(KemoReads::oThreshold(output, 1, chartMin)) == SessionBulkRun::Step::Done) {
            model->setLow(unsigned(output), kSwitching, m_dReadPoint, true, false);
            model->setHigh(unsigned(output), kSwitching, m_dReadPoint, true, false);
        }
        model->setHigh(unsigned(output), kSwitching, 10000.0, true, false);
    } else if (eRead(KemoReads::oWindowCentre(output, chartMin)) == SessionBulkRun::Step::Done) {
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
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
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
            if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id))
                vSetPropertyValueQuietly(property, value);
        };
        set("0v", m_d0VValue);
        set("10v", m_d10VValue);
        chart()->vSetOffMarker(m_d0VValue);
        chart()->vSetOnMarker(m_d10VValue);
    }
    vUpdateWindowPropertiesVisibility();
    return session()->bReport(SessionBulkRun::Kind::Read, outcome);
}

void SensorWindow::vUpdateWindowPropertiesVisibility()
{
    if (!bDigital())
        return;
    for (int output = 1; output <= 2; ++output) {
        const bool window = bWindowType(nSwitchingType(output));
        vSetPropertyVisible(QStringLiteral("%1switchingOff").arg(output), window);
        vSetPropertyVisible(QStringLiteral("%1windowwidth").arg(output), window);
    }
}

bool SensorWindow::bWriteAll()
{
    QStringList ids;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        QtAbstractPropertyManager* manager = property->propertyManager();
        const bool value = manager == data()->poEnumManager || manager == data()->poIntManager
                           || manager == data()->poDoubleManager || manager == data()->poBoolManager;
        if (value && property->propertyId() != QLatin1String("baudrate"))
            ids << property->propertyId();
    }
    const SessionBulkRun::Outcome outcome = session()->oRunSteps(SessionBulkRun::Kind::Write, ids, [this](const QString& id) {
        bool gone = false;
        const SessionExchange::Reply reply = session()->oWriteRetried(id, WindowSessionView::oTreeValue(this, id), &gone);
        if (gone)
            return SessionBulkRun::Step::Gone;
        if (reply.bDone())
            return SessionBulkRun::Step::Done;
        return reply.eResult == SessionExchange::Result::Refused ? SessionBulkRun::Step::Failed
                                                                   : SessionBulkRun::Step::Unanswered;
    });
    return session()->bReport(SessionBulkRun::Kind::Write, outcome);
}

QString SensorWindow::oParameterText() const
{
    PropertyTreeText text;
    if (bDigital()) {
        text.vAddInt(QStringLiteral("1teach"), m_nTeachMode1 > 0 ? m_nTeachMode1 : 1);
        text.vAddInt(QStringLiteral("2teach"), m_nTeachMode2 > 0 ? m_nTeachMode2 : 1);
    }
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        QtAbstractPropertyManager* manager = property->propertyManager();
        const QString id = property->propertyId();
        if (manager == data()->poEnumManager)
            text.vAddInt(id, data()->poEnumManager->value(property));
        else if (manager == data()->poBoolManager)
            text.vAddBool(id, data()->poBoolManager->value(property));
        else if (manager == data()->poIntManager)
            text.vAddInt(id, data()->poIntManager->value(property));
        else if (manager == data()->poDoubleManager)
            text.vAddDouble(id, data()->poDoubleManager->value(property));
    }
    return text.text();
}

QString SensorWindow::oProposedSettingsName() const
{
    return SettingsFile::defaultFileName(QString::fromStdString(sensor().name()));
}

void SensorWindow::vSaveSettings()
{
    const QString fileName = SecondBuildSettingsFile::askSaveFileName(this, QString::fromStdString(sensor().name()));
    if (!fileName.isEmpty())
        bSaveSettingsTo(fileName);
}

bool SensorWindow::bSaveSettingsTo(const QString& fileName)
{
    SettingsFile file(QStringLiteral("Kemofamily"), QString::fromStdString(sensor().name()));
    file.vSetPropertyTreeData(oParameterText());
    file.vSetChartData(QStringLiteral("chartdata"), QString());
    return file.bSave(this, fileName);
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
        vUpdateWindowPropertiesVisibility();
    }
    return done;
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
        if (fileName.isEmpty())
            return false;
    }
    if (bConnected()
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project !"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    SettingsFile file;
    // The whole file is read and checked before anything goes to the sensor.
    if (file.eOpen(this, fileName, QStringLiteral("Kemofamily"), QString::fromStdString(sensor().name()))
        != SettingsFile::LoadResult::Loaded)
        return false;
    if (!file.bComplete({QStringLiteral("chartdata")})) {
        SettingsFile::vReportCorrupted(this);
        return false;
    }
    PropertyTreeText text;
    text.vParse(file.propertyTreeData());
    for (int output = 1; output <= 2; ++output) {
        const PropertyTreeText::Entry* teach = text.poFind(QStringLiteral("%1teach").arg(output));
        if (!teach)
            continue;
        if (bConnected())
            bTeach(output, teach->nValue());
        (output == 1 ? m_nTeachMode1 : m_nTeachMode2) = teach->nValue();
    }
    for (const PropertyTreeText::Entry& entry : text.entries()) {
        QtProperty* property = poFindSubProperty(data()->poRootProperty, entry.id.toStdString());
        if (!property)
            continue;
        QtAbstractPropertyManager* manager = property->propertyManager();
        if (manager == data()->poDoubleManager)
            vSetPropertyValueQuietly(property, entry.dValue());
        else if (manager == data()->poBoolManager)
            vSetPropertyValueQuietly(property, entry.bValue());
        else if (manager == data()->poEnumManager || manager == data()->poIntManager)
            vSetPropertyValueQuietly(property, entry.nValue());
    }
    vUpdateWindowPropertiesVisibility();
    if (bConnected())
        return bWriteAll();
    return true;
}

bool SensorWindow::bDeferredEdit(const QString& id) const
{
    return KemoWrites::bDeferred(id);
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    const KemoWrites::Write write = KemoWrites::oWrite(id, value, sensor().chartRangeMin());
    if (write.bNone()) {
        // An id without a write command is done without traffic.
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    if (!write.oProblem.isEmpty()) {
        reply.eResult = SessionExchange::Result::Refused;
        reply.oProblem = write.oProblem;
        reply.bUnsent = true;
        return reply;
    }
    const AsciiAnswer answer = exchange()->oExchange(write.oRequest);
    reply.eResult = answer.bMatched() ? SessionExchange::Result::Done
                    : answer.bArrived() ? SessionExchange::Result::Refused
                                        : SessionExchange::Result::Unanswered;
    const int output = id.left(1).toInt();
    if (id.endsWith(QLatin1String("hysteresis")) && reply.bDone())
        eRead(KemoReads::oRow(id, sensor().chartRangeMin()));
    if ((id.endsWith(QLatin1String("hysteresis")) || id.endsWith(QLatin1String("windowwidth"))
         || id.endsWith(QLatin1String("switchingOn")))
        && (output == 1 || output == 2))
        refreshThresholds(output);
    return reply;
}

int SensorWindow::nTreeInt(const char* id) const
{
    return WindowSessionView::oTreeValue(this, QLatin1String(id)).toInt();
}

void SensorWindow::vShowBaudRate()
{
    QtProperty* property = poFindSubProperty(data()->poRootProperty, "baudrate");
    Morlix::CommunicationInterface* channel = poChannel();
    if (!property || !channel || !channel->poPortSettings())
        return;
    const int index = data()->poEnumManager->enumNames(property).indexOf(QString::number(channel->poPortSettings()->nBaudRate));
    if (index >= 0)
        vSetPropertyValueQuietly(property, index);
}

} // namespace Core
} // namespace CorvelSensorPlugin
