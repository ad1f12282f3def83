#include "plugins/framework/fluid/FluidStatusBits.h"

namespace CorvelSensorPlugin {
namespace Core {

QVector<IoLinkStatusRows::Bit> FluidStatusBits::oBits(const Rows& rows, bool output2Switching)
{
    QVector<IoLinkStatusRows::Bit> bits{
        {0, rows.nOutput1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg",
         false}};
    if (output2Switching)
        bits.append({1, rows.nOutput2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off",
                     ":/newPrefix/icons/led_state_1_2.svg", false});
    bits.append({2, rows.nSignalRow, "Signal too low", rows.pcSignalLowIcon, "OK", rows.pcSignalOkIcon, true});
    return bits;
}

} // namespace Core
} // namespace CorvelSensorPlugin
