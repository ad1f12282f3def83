#pragma once

#include "utils/UtilsGlobal.h"

#include <QtGlobal>

namespace Utils {
namespace Charts {

// The numbers of the charts' text forms. A sample that is not a number, infinite or too large to
// be a whole number exactly (beyond 2^53) is never cast to an integer: writers put the form's
// no-value marker in its place or leave its record out, and readers never produce such a value.
class UTILS_EXPORT SampleNumber
{
public:
    static constexpr double limit = 9007199254740992.0; // 2^53

    // Finite and at most `limit` in magnitude.
    static bool bWritable(double value);
    // The value truncated toward zero, or `noValue` when it is not writable.
    static qint64 nWhole(double value, qint64 noValue);
    // A value read from a text form, or `noValue` when it is not writable.
    static double dRead(double value, double noValue);
};

} // namespace Charts
} // namespace Utils
