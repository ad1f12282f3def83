#pragma once

#include "YourScaleDraw_y_Left.h"

namespace CorvelSensorPlugin {
namespace Core {

// Right axis of the calibration plot: the same zero-only labels and ticks as the left one.
class YourScaleDraw_y_Right : public YourScaleDraw_y_Left
{
};

} // namespace Core
} // namespace CorvelSensorPlugin
