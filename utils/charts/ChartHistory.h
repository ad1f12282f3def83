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

    // What goes in one move from a series that keeps at most `kept` samples: the same share of
    // it as `cut` of `limit`.
    static int nCut(int kept) { return kept / (limit / cut) > 0 ? kept / (limit / cut) : 1; }

    // Drops the oldest samples in steps of `cut` until at most `limit` remain (the curves of the
    // series follow); returns how many were dropped.
    static int nTrim(ValueOverTime& series);
};

} // namespace Charts
} // namespace Utils
