#pragma once

#include "morlix/SensorBasic.h"

#include <list>

namespace CorvelSensorPlugin {
namespace Core {

// The sensor list of a family whose catalogue is not in the framework's form: the family defines
// it (and KALVIO_PLUGIN_OWN_CATALOGUE), and its sensor-map export hands it to the program.
std::list<Morlix::SensorBasic> oReadFamilySensorList();

} // namespace Core
} // namespace CorvelSensorPlugin
