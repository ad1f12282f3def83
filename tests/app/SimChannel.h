#pragma once

#include "app/communication/CommunicationThread.h"
#include "morlix/PortSettings.h"

#include <QString>
#include <memory>

// A serial channel opened on a simulated device's pseudo-terminal, as a sensor window gets it.
// Null when the port does not open.
inline std::unique_ptr<AppCore::Communication::CommunicationThread> poOpenSimChannel(const QString& port)
{
    Morlix::PortSettings settings;
    settings.oPortName = port;
    settings.nBaudRate = 115200;
    settings.nConnectionType = 0;
    auto channel = std::make_unique<AppCore::Communication::CommunicationThread>();
    channel->vSetPortSettings(settings);
    if (!channel->bOpenConnection())
        return nullptr;
    return channel;
}
