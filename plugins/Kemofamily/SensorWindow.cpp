#include "SensorWindow.h"

#include "KemoStatus.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"

#include <QAction>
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
