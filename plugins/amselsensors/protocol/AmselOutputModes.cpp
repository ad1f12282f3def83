#include "plugins/amselsensors/protocol/AmselOutputModes.h"

namespace AmselSensorPlugin {
namespace Core {

AmselOutputModes::Outcome AmselOutputModes::oModeChosen(int state, const State& holds)
{
    Outcome outcome;
    if (state == 2) {
        outcome.oLiveShown = true;
        outcome.oLiveChecked = true;
        outcome.oLedShown = false;
        if (!holds.bOperateSensorAD)
            outcome.oLiveEnabled = false;
        outcome.oWrite = 2;
        outcome.oBoxChecked = true;
    } else if (state == 1) {
        if (!holds.bSuppress)
            outcome.oBoxChecked = false;
        outcome.oWrite = 1;
    } else if (!holds.bSuppress) {
        outcome.oLedShown = true;
        if (!holds.bOperateSensorAD) {
            outcome.oLiveChecked = false;
            outcome.oLiveEnabled = false;
            outcome.oWrite = 1;
        } else {
            outcome.oWrite = holds.bLiveChecked ? 3 : 1;
        }
    }
    return outcome;
}

AmselOutputModes::Outcome AmselOutputModes::oLiveDataToggled(bool on, bool boxChecked, const State& holds)
{
    if (on && boxChecked)
        return oModeChosen(2, holds);
    Outcome outcome;
    outcome.oLedShown = true;
    outcome.oBoxChecked = false;
    outcome.oWrite = on ? 3 : 1;
    return outcome;
}

AmselOutputModes::Outcome AmselOutputModes::oBoxClicked(bool checked, const State& holds)
{
    return oModeChosen(checked ? 2 : 0, holds);
}

AmselOutputModes::Outcome AmselOutputModes::oRestore(int mode, const State& holds)
{
    Outcome outcome;
    switch (mode) {
    case 0:
        if (holds.bDelayOn) {
            outcome.oWrite = 0;
            outcome.oLiveChecked = false;
            outcome.oLedShown = true;
            outcome.oBoxChecked = false;
            outcome.oLiveEnabled = false;
            outcome.oLedEnabled = false;
            outcome.oBoxEnabled = false;
        }
        break;
    case 1:
        outcome.oLiveChecked = false;
        outcome.oLedShown = true;
        outcome.oBoxChecked = false;
        outcome.oWrite = 1;
        break;
    case 2:
        outcome.oLiveChecked = true;
        outcome.oBoxChecked = true;
        outcome.oLedShown = false;
        outcome.oWrite = 2;
        break;
    case 3:
        outcome.oLiveChecked = holds.bOperateSensorAD;
        outcome.oLedShown = true;
        outcome.oBoxChecked = false;
        outcome.oWrite = holds.bOperateSensorAD ? 3 : 1;
        break;
    default:
        break;
    }
    return outcome;
}

} // namespace Core
} // namespace AmselSensorPlugin
