#pragma once

#include "utils/UtilsGlobal.h"

namespace Utils {

class ValueOverTime;

namespace Charts {

// The bound of a live chart's history: past `limit` samples the oldest `cut` go in one move, so
// memory and drawing stay bounded however long a chart runs.
class UTILS_EXPORT ChartHistory
{
public:
    static const int limit = 900000;
    static const int cut = 225000;

    // Drops the oldest samples in steps of `cut` until at most `limit` remain (the curves of the
    // series follow); returns how many were dropped.
    static int nTrim(ValueOverTime& series);
};

} // namespace Charts
} // namespace Utils
