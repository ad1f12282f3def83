#pragma once

#include <climits>

namespace CorvelSensorPlugin {
namespace Core {

// The part of a window's layout that a sensor value decides (docks shown for one setting):
// laid out anew only when the value differs from the one it was laid out for last. A value read
// again unchanged (a factory reset's read-back, a read of every parameter) leaves the docks as
// the user has arranged them since.
class LayoutByValue
{
public:
    // True when the layout is to follow `value` now; the value is taken as laid out.
    bool bTake(int value)
    {
        if (value == m_nLaidOut)
            return false;
        m_nLaidOut = value;
        return true;
    }

    // The next value lays out again, whatever it is (the window's layout was reset).
    void vForget() { m_nLaidOut = INT_MIN; }

private:
    int m_nLaidOut = INT_MIN;  // none yet: the first value always lays out
};

} // namespace Core
} // namespace CorvelSensorPlugin
