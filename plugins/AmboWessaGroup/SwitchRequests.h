#pragma once

#include "plugins/framework/ascii/AsciiRequest.h"

#include <array>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The fixed requests of the switching families and what their answers carry. Every answer
// pattern's hex run behind the head counts the payload's remaining characters and the two
// checksum digits.
class SwitchRequests
{
public:
    // The sensor's parameter set as its "0g" answer gives it and the "0G" write sends it back:
    // threshold on, threshold off (4 upper-case hex digits each), teach state, OFF, ON and output
    // mode (2 characters each).
    struct ParameterSet
    {
        std::array<std::string, 6> oFields;
        enum Field { ThresholdOn, ThresholdOff, TeachState, Off, On, OutputMode };
        const std::string& field(Field field) const { return oFields[size_t(field)]; }
        std::string& field(Field field) { return oFields[size_t(field)]; }
    };

    // "0O0<mode>": the output operation.
    static AsciiRequest oOperateOutputs(int mode);
    // "0A<selector><value>": selector 1 the ON switching function, 0 the OFF one.
    static AsciiRequest oOnOffWrite(int selector, int value);
    // "0W": both switching functions.
    static AsciiRequest oOnOffRead();
    // "0g": the parameter set; answerDigits the hex run after "0g" (Ambo 20, Wessa 18).
    static AsciiRequest oParameterSetRead(int answerDigits);
    // "0G" and the six fields (the last one replaced by lastField when that is not empty); an
    // empty threshold text refuses the write (invalid request).
    static AsciiRequest oThresholdWrite(const ParameterSet& set, const std::string& lastField = std::string());

    // "0D00": the status poll (answer "0D" and 16 hexadecimal digits).
    static AsciiRequest oStatus();
    // A status payload: the measurement (characters 2-5) and the output status byte (14-15), both
    // hexadecimal. False when the payload is too short or not hexadecimal there.
    static bool bStatusOf(const std::string& payload, int* value, int* outputs);

    // "0T0<index>": a teach or potentiometer step (5 s more for the sensor to answer).
    static AsciiRequest oTeach(int index);
    // The step of a teach or potentiometer button of the tree; -1 for any other id.
    static int nTeachIndex(const QString& id);

    // A teach answer's payload reports that the two signals of a teach were too close: status
    // character (3) "1" in a payload longer than 4 characters.
    static bool bTeachTooClose(const std::string& payload);

    // A "0W" payload: the OFF and ON indexes (characters 8-9 and 10-11, decimal). False when the
    // payload is too short.
    static bool bOnOffOf(const std::string& payload, int* off, int* on);
    // A "0g" payload into the fields it holds: all six, or (fieldsOnly false) only the thresholds
    // and the teach state. False when the payload is too short.
    static bool bParameterSetOf(const std::string& payload, ParameterSet* set, bool allFields = true);
    // A threshold as its field: the value truncated, "%.4X".
    static std::string oThresholdText(double value);
};

} // namespace Core
} // namespace CorvelSensorPlugin
