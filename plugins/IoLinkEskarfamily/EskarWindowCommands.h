#pragma once

namespace CorvelSensorPlugin {
namespace Core {

class EskarWindowHost;

// The window commands that stop or restart the process-data cycle around what they do:
// restoring the sensor's factory settings (after the user's OK) and closing the window.
class EskarWindowCommands
{
public:
    explicit EskarWindowCommands(EskarWindowHost* host)
        : m_poHost(host)
    {
    }

    // Only while connected, and only after the user confirmed: the reset's frames and the read
    // of all parameters, with live data paused; live data is on afterwards in any case.
    void vRestoreFactorySettings();
    // Everything the window does before it announces that it closes: no more queries, offline.
    void vPrepareClose();

private:
    EskarWindowHost* m_poHost;
};

} // namespace Core
} // namespace CorvelSensorPlugin
