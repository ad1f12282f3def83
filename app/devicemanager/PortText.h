#pragma once

#include <QString>

namespace AppCore {
namespace DeviceManagerSystem {

// The port text of a found device: a serial port name, or for a network device
// "IPADDR=<ip>;ETHADDR=<mac>".
class PortText
{
public:
    // "IPADDR=" + ip + ";" + "ETHADDR=" + mac
    static QString oNetwork(const QString& ipAddress, const QString& ethAddress);
    // The text after the first "=" and before the first ";" (the whole text when it has neither).
    static QString oAddress(const QString& portText);
    // The text after the last "=".
    static QString oHardwareAddress(const QString& portText);
};

} // namespace DeviceManagerSystem
} // namespace AppCore
