#include "app/devicemanager/PortText.h"

namespace AppCore {
namespace DeviceManagerSystem {

QString PortText::oNetwork(const QString& ipAddress, const QString& ethAddress)
{
    return QStringLiteral("IPADDR=") + ipAddress + QStringLiteral(";") + QStringLiteral("ETHADDR=") + ethAddress;
}

QString PortText::oAddress(const QString& portText)
{
    const int equals = portText.indexOf(QLatin1Char('='));
    const int semicolon = portText.indexOf(QLatin1Char(';'));
    if (equals < 0 && semicolon < 0)
        return portText;
    const int start = equals < 0 ? 0 : equals + 1;
    const int end = semicolon < 0 ? portText.size() : semicolon;
    if (end <= start)
        return QString();
    return portText.mid(start, end - start);
}

QString PortText::oHardwareAddress(const QString& portText)
{
    return portText.mid(portText.lastIndexOf(QLatin1Char('=')) + 1);
}

} // namespace DeviceManagerSystem
} // namespace AppCore
