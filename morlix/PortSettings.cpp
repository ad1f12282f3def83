#include "morlix/PortSettings.h"

namespace Morlix {

PortSettings::PortSettings()
{
    vInit();
}

void PortSettings::vInit()
{
    oPortName.clear();
    nBaudRate = 9600;
    nDataBits = 8;
    nParity = 0;
    nStopBits = 0;
    nFlowControl = 0;
    nReserved = 1;
    nCharacterDelay = 0;
    nLineDelay = 0;
    nConnectionType = 0;
    oIpAddress = "0.0.0.0";
    nTcpPort = 0;
}

void PortSettings::vSetBaudrateDefault(int index)
{
    switch (index) {
    case 0: nBaudRate = 9600; break;
    case 1: nBaudRate = 38400; break;
    case 2: nBaudRate = 115200; break;
    case 3: nBaudRate = 19200; break;
    case 4: nBaudRate = 57600; break;
    default: break;
    }
}

} // namespace Morlix
