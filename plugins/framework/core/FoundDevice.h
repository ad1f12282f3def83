#pragma once

#include <QString>
#include <string>
#include <vector>

namespace Morlix {
class SensorBasic;
}

namespace CorvelSensorPlugin {
namespace Core {

// How the device search met the device a window was opened for, taken from the program's record
// of the find: the port it answered on, the baud rate it answered at and the kind of answer that
// found it (the probe's description, e.g. SerialBaudProbe::BinaryRequestDescription). A window
// opened by hand (a catalogue entry without a port) has met no device: it connects its
// catalogue's way.
class FoundDevice
{
public:
    FoundDevice() = default;
    explicit FoundDevice(const Morlix::SensorBasic& record);

    const QString& port() const { return m_oPort; }
    // 0: the search told no rate.
    int nBaudRate() const { return m_nBaudRate; }
    const std::string& answer() const { return m_oAnswer; }

    // The device was found on port (an empty port is never the found one).
    bool bOn(const QString& port) const;
    // The rates a connect on port tries: the rate the device answered the search at when it was
    // found there, else the catalogue's (in catalogue order).
    std::vector<int> oBaudRates(const QString& port, const std::vector<int>& catalogue) const;

private:
    QString m_oPort;
    int m_nBaudRate = 0;
    std::string m_oAnswer;
};

} // namespace Core
} // namespace CorvelSensorPlugin
