#pragma once

#include "plugins/framework/ascii/AsciiRequest.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The family's write commands: for a parameter id and its value, the request and the reply that
// confirms it. Scaled values (the switching points and analogue points in hundredths above the
// chart minimum, window widths in thousandths) convert exactly, within 1e-9 of their unit; a
// value finer than the unit, or one that does not fit its digits, is refused with a reason (its
// numbers as the user writes them) and nothing is sent. "filter" and "filterFunction" carry the
// filter's number.
class KemoWrites
{
public:
    struct Write
    {
        AsciiRequest oRequest;
        // Why the value was refused (empty when it was not).
        QString oProblem;
        // Nothing to send for this id (no write command).
        bool bNone() const { return !oRequest.bValid() && oProblem.isEmpty(); }
    };

    // The write of a plain tree value (not the window points of a window-type output, nor a
    // teach). Enumerators carry their index, numbers their value.
    static Write oWrite(const QString& id, const QVariant& value, double chartMin);
    // The switching point of an output: "0S<n>" and the hundredths above the chart minimum.
    static Write oSwitchingPoint(int output, double value, double chartMin);
    // A register of the switching window ("0S<r>0" and five digits), confirmed by "0MS<r>".
    static Write oRegister(int reg, long value);
    // The window centre: "0S<r>" and five digits of value (hundredths above the chart minimum,
    // as the sensor reports the centre), any reply.
    static Write oWindowCentre(int reg, long value, double chartMin);
    // The exposure time, the whole number the sensor counts, four digits.
    static Write oExposureTime(long value);

    // The widest window width the width register's field takes, in thousandths (five digits).
    static constexpr long nWidestField = 99999;

    // value × scale as a whole number when it is one within 1e-9 of the unit.
    static std::optional<long> oScaled(double value, double scale);
    // The ids whose edits wait for the send delay (typed and spun numbers).
    static bool bDeferred(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
