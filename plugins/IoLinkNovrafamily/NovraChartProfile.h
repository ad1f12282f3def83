#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Novra window's chart and docks: the RGB plot and the lightness plot; the process-data rows
// by the first character of their catalogue category and their place.
class NovraChartProfile
{
public:
    enum Plot { RgbPlot = 0, LightnessPlot = 1 };
    // Rows of the process-data dock, by their place in the catalogue's categories.
    enum Row {
        RedRow = 0,           // then green, blue and lightness
        LightnessRow = 3,
        StateTextRow = 4,     // status bits 7-4
        TeachInputRow = 5,    // status bit 3
        WarningRow = 6,       // status bit 2
        ErrorRow = 7,         // status bit 1
        SwitchingRow = 8,     // status bit 0
        FirstOutputRow = 9,   // output bit 0 (set while not ticked), then bits 1 and 2
        TeachOutputRow = 11,
        BankRow = 12,         // the memory bank: bits 7-4
        RowCount = 13
    };

    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin
