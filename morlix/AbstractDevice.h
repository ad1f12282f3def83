#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <string>

namespace Morlix {
class PortSettings;
}

namespace AppCore {
namespace Communication {

// The byte transport the program hands to a plug-in's serial probe and that its channels use.
// Plug-ins call it through its table of virtual operations: the order below is part of the
// contract between the program and the plug-ins and must never change.
class AbstractDevice
{
public:
    virtual ~AbstractDevice() = default;
    virtual void vSetPortSettings(const Morlix::PortSettings& settings) = 0;
    virtual Morlix::PortSettings* poPortSettings() = 0;
    virtual bool bOpen() = 0;
    virtual void vClose() = 0;
    virtual int nHardwareDevicesCount() = 0;
    virtual qint64 nWriteData(const std::string& data) = 0;
    virtual qint64 nWriteBytes(const QByteArray& data) = 0;
    virtual std::string oReadData() = 0;
    virtual QByteArray oReadBytes() = 0;
};

} // namespace Communication
} // namespace AppCore
