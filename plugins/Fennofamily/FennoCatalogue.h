#pragma once

#include "plugins/framework/catalogue/Sensor.h"

#include <QString>
#include <list>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace CorvelSensorPlugin {
namespace Core {

// The family's catalogue "Fennofamily.xml" in the program's folder, in its own form: root
// "document", "sensorList", one "sensor" element per entry (attributes "name", "icon", "sorting",
// "interface"), below it "description" (attributes "type" as a ";" list, "group"), and below that
// "text" (one child per language code) and "portSettings" (attributes "baudrate" as a ";" list,
// "linedelay", "chardelay"). An entry keeps its port settings in its tree as the framework's
// entries do ("portsettings.baudrate", ".characterdelay", ".linedelay").
class FennoCatalogue
{
public:
    // The catalogue's path: program folder + "/Fennofamily.xml".
    static QString oPath();

    // Every "sensor" entry in document order; empty when the document is missing, does not load
    // or lacks "document" or "sensorList".
    static std::list<Morlix::SensorBasic> oReadSensorList(const QString& path = oPath());
    // The entry of that name (exact), or a default entry.
    static Sensor oReadSensor(const std::string& name, const QString& path = oPath());
    // Fills entry from one "sensor" element; false only for a null element. Every element
    // fills a fresh entry: nothing carries over from the element read before.
    static bool bFromXmlElement(const tinyxml2::XMLElement* element, Sensor* entry);
};

} // namespace Core
} // namespace CorvelSensorPlugin
