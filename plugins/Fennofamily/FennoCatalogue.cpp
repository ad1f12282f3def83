#include "FennoCatalogue.h"

#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/FamilyCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <tinyxml2.h>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

std::string attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? std::string(value) : std::string();
}

// A decimal number as the catalogue writes it: an optional sign and leading digits, 0 without.
int decimal(const std::string& text)
{
    const std::vector<int> numbers = CatalogueNumbers::vectorFromString(text);
    return numbers.empty() ? 0 : numbers.front();
}

// The "sensorList" element of a loaded document, or null.
const tinyxml2::XMLElement* sensorList(tinyxml2::XMLDocument& document, const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    if (document.LoadFile(QFile::encodeName(path).constData()) != tinyxml2::XML_SUCCESS)
        return nullptr;
    const tinyxml2::XMLElement* root = document.FirstChildElement("document");
    return root ? root->FirstChildElement("sensorList") : nullptr;
}

} // namespace

QString FennoCatalogue::oPath()
{
    return oProgramFolder() + QStringLiteral("/Fennofamily.xml");
}

bool FennoCatalogue::bFromXmlElement(const tinyxml2::XMLElement* element, Sensor* entry)
{
    if (!element || !entry)
        return false;
    Sensor fresh;
    fresh.setName(attribute(element, "name"));
    fresh.setIcons(attribute(element, "icon"));
    const tinyxml2::XMLElement* description = element->FirstChildElement("description");
    if (!description) {
        *entry = fresh;
        return true;
    }
    fresh.setType(CatalogueNumbers::vectorFromString(attribute(description, "type")));
    fresh.setGroup(decimal(attribute(description, "group")));
    fresh.setSorting(attribute(element, "sorting"));
    fresh.setInterface(attribute(element, "interface"));

    const tinyxml2::XMLElement* text = description->FirstChildElement("text");
    if (!text) {
        fresh.setDescription(fresh.name());
    } else if (const tinyxml2::XMLElement* own = text->FirstChildElement(fresh.language().c_str())) {
        // An empty text of the language sets no description.
        if (const char* value = own->GetText())
            fresh.setDescription(value);
    } else if (const tinyxml2::XMLElement* english = text->FirstChildElement("en")) {
        const char* value = english->GetText();
        fresh.setDescription(value ? std::string(value) : std::string());
    } else {
        fresh.setDescription(fresh.name());
    }

    if (const tinyxml2::XMLElement* port = description->FirstChildElement("portSettings")) {
        boost::property_tree::ptree& tree = fresh.tree();
        tree.put("portsettings.baudrate", attribute(port, "baudrate"));
        tree.put("portsettings.linedelay", decimal(attribute(port, "linedelay")));
        tree.put("portsettings.characterdelay", decimal(attribute(port, "chardelay")));
    }
    *entry = fresh;
    return true;
}

std::list<Morlix::SensorBasic> FennoCatalogue::oReadSensorList(const QString& path)
{
    std::list<Morlix::SensorBasic> list;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* sensors = sensorList(document, path);
    if (!sensors)
        return list;
    for (const tinyxml2::XMLElement* element = sensors->FirstChildElement("sensor"); element;
         element = element->NextSiblingElement("sensor")) {
        Sensor entry;
        bFromXmlElement(element, &entry);
        list.push_back(entry);
    }
    return list;
}

Sensor FennoCatalogue::oReadSensor(const std::string& name, const QString& path)
{
    Sensor entry;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* sensors = sensorList(document, path);
    if (!sensors)
        return entry;
    for (const tinyxml2::XMLElement* element = sensors->FirstChildElement("sensor"); element;
         element = element->NextSiblingElement("sensor")) {
        if (attribute(element, "name") == name) {
            bFromXmlElement(element, &entry);
            break;
        }
    }
    return entry;
}

std::list<Morlix::SensorBasic> oReadFamilySensorList()
{
    return FennoCatalogue::oReadSensorList();
}

} // namespace Core
} // namespace CorvelSensorPlugin
