#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// How long a status poll waits for its answer on a port whose sensor asks for a pause after each
// character and after each line: every character of the frame and the line take their pause, and
// the master's answer needs at least MinimumMs on top of nothing, so a port without delays still
// gets its answers.
class IoLinkPollTimeout
{
public:
    enum { MinimumMs = 2000 };

    static double dTimeoutMs(int frameBytes, int characterDelayMs, int lineDelayMs);
};

} // namespace Core
} // namespace CorvelSensorPlugin
