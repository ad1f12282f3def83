#pragma once

#include "morlix/AbstractDevice.h"

#include <QTcpSocket>

// TCP/IP byte transport for connection type 1. A socket: it belongs to the thread that
// creates it (the channel's worker) and must only be used there.
//
// Usage:
//   AppCore::Communication::TCPIPDevice device;
//   settings.oIpAddress = "127.0.0.1"; settings.nTcpPort = 5000;
//   device.vSetPortSettings(settings);
//   device.bOpen();                     // connects, waits up to 3000 ms
//   device.nWriteData(request);          // dropped while not connected
//   std::string a = device.oReadData();  // waits up to 1000 ms for data
//   bool timedOut; QByteArray p = device.oReadPacket(&timedOut);   // 996 bytes or none, 500 ms
namespace Morlix {
class PortSettings;
}

namespace AppCore {
namespace Communication {

class TCPIPDevice : public QTcpSocket, public AbstractDevice
{
    Q_OBJECT
public:
    explicit TCPIPDevice(QObject* parent = nullptr);
    ~TCPIPDevice() override;

    void vSetPortSettings(const Morlix::PortSettings& settings) override;
    Morlix::PortSettings* poPortSettings() override;
    bool bOpen() override;
    void vClose() override;
    int nHardwareDevicesCount() override;
    qint64 nWriteData(const std::string& data) override;
    qint64 nWriteBytes(const QByteArray& data) override;
    std::string oReadData() override;
    QByteArray oReadBytes() override;

    // Closing through the socket's own interface only disconnects from the host.
    void close() override;

    // One whole continuous-measurement packet of 996 bytes, however the stream was cut into
    // pieces on its way, waiting up to 500 ms for it to be complete. Empty when not connected;
    // sets *timedOut when no whole packet came in time (the bytes of a partial packet stay
    // buffered for the next read). A hang-up ends the wait at once and leaves the socket
    // unconnected.
    QByteArray oReadPacket(bool* timedOut);

    // Drops every byte received so far, also those not yet taken from the system.
    void vDiscardInput();

    static constexpr int PacketSize = 996;

public slots:
    void closeConnection();

private:
    Morlix::PortSettings* m_poPortSettings;
};

} // namespace Communication
} // namespace AppCore
