#pragma once

#include "morlix/MorlixGlobal.h"

#include <QString>
#include <string>

namespace Morlix {

// Connection parameters of one channel. A plain value: every holder keeps its own copy.
class MORLIX_EXPORT PortSettings
{
public:
    PortSettings();
    PortSettings(const PortSettings& other) = default;
    PortSettings& operator=(const PortSettings& other) = default;

    // Sets every field back to its default.
    void vInit();
    // Baud rate from an index: 0 9600, 1 38400, 2 115200, 3 19200, 4 57600; others leave it.
    void vSetBaudrateDefault(int index);
    void vInitBaudRate(int index) { vSetBaudrateDefault(index); }

    QString oPortName;
    int nBaudRate;
    int nDataBits;
    int nParity;       // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int nStopBits;     // 0 one, 1 one and a half, 2 two
    int nFlowControl;  // 0 off, 1 hardware, 2 XON/XOFF
    int nReserved;     // carried along, read by nobody
    int nCharacterDelay;
    int nLineDelay;
    int nConnectionType;  // 0 serial, 1 TCP/IP, 3 serial for the ASCII register sensors
    std::string oIpAddress;
    int nTcpPort;
};

} // namespace Morlix
