#pragma once

#include <optional>

namespace AmselSensorPlugin {
namespace Core {

// The output mode of a register sensor and what the window shows of it, as one table. Mode 0:
// the sensor reports nothing; 1: only its switching state (the LED action); 2: only its signal
// (the faster mode of the fast-mode box); 3: both. Each event gives the mode to write (if any)
// and what the live-data action, the LED action and the fast-mode box become; a field left empty
// stays as it is. The window's chart-query rule follows every event.
class AmselOutputModes
{
public:
    // What the window holds when an event comes.
    struct State
    {
        bool bLiveChecked = false;       // the live-data action
        bool bOperateSensorAD = false;   // the entry lets the sensor stream its signal
        bool bSuppress = false;          // the factory defaults run: the box and the LED stay
        bool bDelayOn = false;           // the output delay is on
    };

    struct Outcome
    {
        std::optional<int> oWrite;       // the mode written
        std::optional<bool> oLiveChecked;
        std::optional<bool> oLiveEnabled;
        std::optional<bool> oLiveShown;
        std::optional<bool> oLedShown;
        std::optional<bool> oLedEnabled;
        std::optional<bool> oBoxChecked;
        std::optional<bool> oBoxEnabled;
    };

    // A mode chosen (2 the faster mode, 1 the LED display, anything else both or the LED alone).
    static Outcome oModeChosen(int state, const State& holds);
    // The live-data action toggled; boxChecked: the fast-mode box now.
    static Outcome oLiveDataToggled(bool on, bool boxChecked, const State& holds);
    // The fast-mode box clicked.
    static Outcome oBoxClicked(bool checked, const State& holds);
    // The mode in force before a write-all, put back after it (only while connected).
    static Outcome oRestore(int mode, const State& holds);
};

} // namespace Core
} // namespace AmselSensorPlugin
