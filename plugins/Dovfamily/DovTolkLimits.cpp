#include "DovTolkLimits.h"

#include "DovChart.h"
#include "DovCommand.h"
#include "DovMeasurement.h"
#include "SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

DovTolkLimits::DovTolkLimits(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
{
}

void DovTolkLimits::vTakeStatus(const QByteArray& packet)
{
    if (!m_bStatusWanted)
        return;
    DovTolkStatus status;
    if (!DovMeasurement::bReadTolkStatus(packet, &status))
        return;
    m_bStatusWanted = false;
    DovChart* chart = m_oWindow.chartPanel();
    const float scale = float(chart->tolkScale());
    const int maximum = qRound(DovMeasurement::fScaled(status.nMaxValueRaw, scale));
    const int minimum = qRound(DovMeasurement::fScaled(status.nMinValueRaw, scale));
    {
        TreeHandlingGuard quiet(&m_oWindow);
        PropertyAccess tree(&m_oWindow);
        auto set = [&tree](const char* id, int value) {
            if (QtProperty* item = tree.poProperty(QLatin1String(id)))
                tree.vSetValue(item, value);
        };
        set("BeginRange", status.nBeginRange / 100);
        set("EndRange", status.nEndRange / 100);
        set("MinValue", minimum);
        set("MaxValue", maximum);
        set("MinIntensity", status.nMinIntensity);
        set("MaxIntensity", status.nMaxIntensity);
    }
    const int output = chart->nSelectedOutput();
    chart->vSetHighLimit(output, maximum);
    chart->vSetLowLimit(output, minimum);
}

void DovTolkLimits::vMarkDragged(unsigned int mark, double value)
{
    // The item goes to the sensor through the dispatcher, as the user's change would.
    PropertyAccess tree(&m_oWindow);
    if (QtProperty* item = tree.poProperty(mark == 1 ? QStringLiteral("MaxValue") : QStringLiteral("MinValue")))
        tree.vSetValue(item, int(value));
    DovChart* chart = m_oWindow.chartPanel();
    const int output = chart->nSelectedOutput();
    if (mark == 1)
        chart->vSetHighLimit(output, value);
    else
        chart->vSetLowLimit(output, value);
}

bool DovTolkLimits::bWrite(const QString& id, int value)
{
    const bool low = id == QLatin1String("MinValue");
    DovChart* chart = m_oWindow.chartPanel();
    const bool sent = m_oWindow.bSendCommand(
        DovCommand::oTolkValue(low ? 0x27 : 0x26, DovCommand::nTolkRaw(value, chart->tolkScale())), std::string());
    // While the status is polled its answers move the marks; otherwise the written limit does.
    if (!m_oWindow.bStatusChecking()) {
        if (low)
            chart->vSetLowLimit(chart->nSelectedOutput(), value);
        else
            chart->vSetHighLimit(chart->nSelectedOutput(), value);
    }
    return sent;
}

} // namespace Core
} // namespace CorvelSensorPlugin
