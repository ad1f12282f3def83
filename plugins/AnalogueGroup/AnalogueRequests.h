#pragma once

#include "AnalogueFamily.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class AsciiAnswer;

// The fixed requests of the analogue families and what their answers carry, by the family's
// layout. Fields are read from the matched frame (positions from its "/"), whose checksum held.
class AnalogueRequests
{
public:
    // What the parameter-set answer ("0g") holds.
    struct Parameters
    {
        int nThreshold = 0;
        int nType = 0;
        // The teach that is done (-1: none the family names).
        int nTeachMode = -1;
        int nDelayOn = 0;
        int nDelayOff = 0;
    };

    // The status poll ("0D", Hyvra "0D00").
    static AsciiRequest oStatus(const AnalogueFamily& family);
    // A status answer: the analogue value and the output state (decimal, 0 when no number).
    // False when the answer failed its check or is too short.
    static bool bStatusOf(const AnalogueFamily& family, const AsciiAnswer& answer, int* value, int* state);
    // The output lamp for a state.
    static bool bLampOn(const AnalogueFamily& family, int state) { return state > family.nLampAbove; }

    // "0g": the parameter set (3 s for the sensor to answer).
    static AsciiRequest oParameterRead();
    // A "0g" answer by the family's layout; false when it failed its check or is too short.
    static bool bParametersOf(const AnalogueFamily& family, const AsciiAnswer& answer, Parameters* parameters);

    // "0G": the parameter block as the family lays it out (type and teach mode as decimal
    // digits, delays as hexadecimal ones; Hulmo's state 2 x type + teach mode), with the tail the
    // firmware version asks for.
    static AsciiRequest oParameterBlock(const AnalogueFamily& family, const Parameters& parameters, int firmware);
    // "0S": the threshold alone, in the family's digits.
    static AsciiRequest oThresholdWrite(const AnalogueFamily& family, int value);

    // The family's version query (its time-out and character delay).
    static AsciiRequest oVersion(const AnalogueFamily& family);

    // The teach step of a tree button; -1 for any other id. Orvan's teach buttons send
    // 2 x teach mode + output type, the others their place in the family's table; the
    // potentiometer buttons 10 to 13.
    static int nTeachMode(const AnalogueFamily& family, const QString& id);
    // "0T" + the mode as two decimal digits.
    static AsciiRequest oTeach(const AnalogueFamily& family, int mode);
};

} // namespace Core
} // namespace CorvelSensorPlugin
