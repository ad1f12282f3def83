#include "plugins/amselsensors/catalogue/SensorList.h"

#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/FamilyCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <tinyxml2.h>

namespace AmselSensorPlugin {
namespace Core {

namespace {

// The "AmselSensorList" element of the document loaded into `document`; null on any failure.
const tinyxml2::XMLElement* sensorList(tinyxml2::XMLDocument& document, const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    if (document.LoadFile(QFile::encodeName(path).constData()) != tinyxml2::XML_SUCCESS)
        return nullptr;
    const tinyxml2::XMLElement* root = document.FirstChildElement("Document");
    return root ? root->FirstChildElement("AmselSensorList") : nullptr;
}

} // namespace

QString oSensorListPath()
{
    const QString folder = CorvelSensorPlugin::Core::oProgramFolder();
    const QString canonical = QDir(folder).canonicalPath();
    return (canonical.isEmpty() ? folder : canonical) + QStringLiteral("/amsel/sensorlist.xml");
}

std::list<Morlix::SensorBasic> oReadSensorList(const QString& path)
{
    std::list<Morlix::SensorBasic> entries;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* list = sensorList(document, path);
    if (!list)
        return entries;
    AmselEntry entry;
    for (const tinyxml2::XMLElement* element = list->FirstChildElement("Sensor"); element;
         element = element->NextSiblingElement("Sensor")) {
        entry.bFromXmlElement(element);
        entries.push_back(static_cast<const Morlix::SensorBasic&>(entry));
    }
    return entries;
}

AmselEntry oReadSensor(const std::string& name, const QString& path)
{
    AmselEntry entry;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* list = sensorList(document, path);
    if (!list)
        return entry;
    for (const tinyxml2::XMLElement* element = list->FirstChildElement("Sensor"); element;
         element = element->NextSiblingElement("Sensor")) {
        const char* own = element->Attribute("name");
        if (own && name == own) {
            entry.bFromXmlElement(element);
            break;
        }
    }
    return entry;
}

} // namespace Core
} // namespace AmselSensorPlugin

namespace CorvelSensorPlugin {
namespace Core {

std::list<Morlix::SensorBasic> oReadFamilySensorList()
{
    return AmselSensorPlugin::Core::oReadSensorList();
}

} // namespace Core
} // namespace CorvelSensorPlugin
