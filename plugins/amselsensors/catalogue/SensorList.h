#pragma once

#include "plugins/amselsensors/catalogue/AmselEntry.h"

#include <QString>
#include <list>
#include <string>

namespace AmselSensorPlugin {
namespace Core {

// The catalogue document of the register sensors: program folder + "/amsel/sensorlist.xml", the
// folder's links resolved.
QString oSensorListPath();
// The general part of every "Sensor" element of "Document"/"AmselSensorList", in document order;
// empty when the document is missing, does not load or lacks those elements.
std::list<Morlix::SensorBasic> oReadSensorList(const QString& path = oSensorListPath());
// The entry of the first "Sensor" element with that name (exact bytes), or a default entry.
AmselEntry oReadSensor(const std::string& name, const QString& path = oSensorListPath());

} // namespace Core
} // namespace AmselSensorPlugin
