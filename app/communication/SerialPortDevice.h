#pragma once

#include "morlix/AbstractDevice.h"
#include "morlix/DeviceInputWait.h"

// Serial byte transport for connection types 0 and 3, on the terminal interface of the
// system (termios) so that it is not tied to one thread: it may be created on one thread,
// opened on another and used by a worker or a probe thread. Calls are safe from any thread.
//
// Usage:
//   AppCore::Communication::SerialPortDevice device;
//   Morlix::PortSettings settings; settings.oPortName = "/dev/ttyUSB0"; // or "ttyUSB0"
//   device.vSetPortSettings(settings);   // reconfigures an open port, keeps a closed one closed
//   if (device.bOpen()) { device.nWriteData(request); std::string answer = device.oReadData(); }
//
// Reads never wait; bWaitForReadyRead waits for input with a time-out (offered to the plug-ins'
// probes as DeviceInputWait::bWaitForInput). A peer hang-up
// (pseudo-terminal master closed, adapter unplugged) closes the port on the first failing read.
namespace Morlix {
class PortSettings;
}

namespace AppCore {
namespace Communication {

class SerialPortDevicePrivate;

class SerialPortDevice : public AbstractDevice, public DeviceInputWait
{
public:
    SerialPortDevice();
    ~SerialPortDevice() override;
    SerialPortDevice(const SerialPortDevice&) = delete;
    SerialPortDevice& operator=(const SerialPortDevice&) = delete;

    void vSetPortSettings(const Morlix::PortSettings& settings) override;
    Morlix::PortSettings* poPortSettings() override;
    bool bOpen() override;
    void vClose() override;
    int nHardwareDevicesCount() override;
    qint64 nWriteData(const std::string& data) override;
    qint64 nWriteBytes(const QByteArray& data) override;
    std::string oReadData() override;
    QByteArray oReadBytes() override;

    // Not part of the plug-in contract (added after it).
    bool bIsOpen() const;
    // Why the last open failed: the port is held (by another connection of this program or by
    // another program), or it could not be opened or configured.
    enum class OpenFailure { None, InUse, CannotOpen };
    OpenFailure eOpenFailure() const;
    // Waits up to msecs for input to read (true), or returns false on time-out, when the
    // port is closed or closes meanwhile (vClose from another thread wakes the wait).
    bool bWaitForReadyRead(int msecs);
    bool bWaitForInput(int msecs) override;
    // Discards what has arrived and not been read.
    void vDiscardInput();
    // Closes the port for good: every later open fails. A probe that a stopped search still runs
    // must not take the port again (it may be another program's device by now, or one the user
    // is about to connect to).
    void vRetire();

private:
    SerialPortDevicePrivate* m_poPrivate;
};

} // namespace Communication
} // namespace AppCore
