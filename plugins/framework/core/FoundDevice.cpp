#include "plugins/framework/core/FoundDevice.h"

#include "morlix/SensorBasic.h"

namespace CorvelSensorPlugin {
namespace Core {

FoundDevice::FoundDevice(const Morlix::SensorBasic& record)
    : m_oPort(QString::fromStdString(record.comPort()))
    , m_nBaudRate(QString::fromStdString(record.baudRate()).toInt())
    , m_oAnswer(record.customDescription())
{
    if (m_nBaudRate < 0)
        m_nBaudRate = 0;
}

bool FoundDevice::bOn(const QString& port) const
{
    return !m_oPort.isEmpty() && port == m_oPort;
}

std::vector<int> FoundDevice::oBaudRates(const QString& port, const std::vector<int>& catalogue) const
{
    if (m_nBaudRate > 0 && bOn(port))
        return {m_nBaudRate};
    return catalogue;
}

} // namespace Core
} // namespace CorvelSensorPlugin
