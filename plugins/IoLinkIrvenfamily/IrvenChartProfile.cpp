#include "IrvenChartProfile.h"

#include "plugins/framework/ultrasonic/UltrasonicChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile IrvenChartProfile::oProfile()
{
    return UltrasonicChartProfile::oDistanceOnly(SyncOutputRow);
}

} // namespace Core
} // namespace CorvelSensorPlugin
