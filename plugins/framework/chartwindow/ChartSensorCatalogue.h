#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

class Sensor;

// Catalogue keys of a sensor entry that the chart-capable families read.

// The entry's "sensors" model list. A missing list writes "Exception loading tree" to the debug
// output and throws boost::property_tree::ptree_bad_path; callers catch it.
const boost::property_tree::ptree& oSensorModels(const Sensor& sensor);
// "chartsettings.thresholdsreadonly" as bool; false when missing or not a bool.
bool bThresholdsReadOnly(const Sensor& sensor);

} // namespace Core
} // namespace CorvelSensorPlugin
