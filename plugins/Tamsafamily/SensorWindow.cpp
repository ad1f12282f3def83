#include "SensorWindow.h"

#include "TamsaStatus.h"

#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"

#include <QAction>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The one rate the sensors listen at, and how often the version request is sent there.
constexpr int kRate = 38400;
constexpr int kIdentificationAttempts = 12;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    m_oTreePolicy.bDecimalsAsWritten = true;
    vSetupSecondBuildWindow();
    updateLeds(0);
}

SensorWindow::~SensorWindow() = default;

std::vector<int> SensorWindow::oIdentificationRates() const
{
    return std::vector<int>(kIdentificationAttempts, kRate);
}

void SensorWindow::vIdentified(const AsciiAnswer&)
{
    updateWindowTitle();
}

SessionExchange::Reply SensorWindow::oPollOnce()
{
    SessionExchange::Reply reply;
    const bool outputs = ++m_nStatusQueryCount == TamsaStatus::nOutputStateEvery;
    if (outputs)
        m_nStatusQueryCount = 0;
    const AsciiAnswer answer =
        exchange()->oExchange(outputs ? TamsaStatus::oOutputStateRequest() : TamsaStatus::oStatusRequest());
    if (!answer.bMatched())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    if (outputs)
        updateLeds(TamsaStatus::nOutputState(answer));
    else if (const std::optional<double> temperature = TamsaStatus::oTemperature(answer, m_bReadTemp))
        reply.oValue = *temperature;
    return reply;
}

void SensorWindow::updateLeds(int bits)
{
    const TamsaStatus::Leds leds = TamsaStatus::oLeds(bConnected(), nTreeInt("1type"), nTreeInt("2type"), bits);
    if (auto* output1 = findChild<QAction*>(QStringLiteral("actionOutput_1")))
        output1->setEnabled(leds.bOutput1);
    if (auto* output2 = findChild<QAction*>(QStringLiteral("actionOutput_2")))
        output2->setEnabled(leds.bOutput2);
}

int SensorWindow::nTreeInt(const char* id) const
{
    return WindowSessionView::oTreeValue(this, QLatin1String(id)).toInt();
}

} // namespace Core
} // namespace CorvelSensorPlugin
