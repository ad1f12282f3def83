#include "plugins/amselsensors/catalogue/AmselEntry.h"

#include "plugins/framework/catalogue/CatalogueNumbers.h"

#include <QMap>
#include <QString>
#include <tinyxml2.h>

namespace AmselSensorPlugin {
namespace Core {

namespace {

using CorvelSensorPlugin::Core::CatalogueNumbers;

std::string text(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? std::string(value) : std::string();
}

int number(const tinyxml2::XMLElement* element, const char* name)
{
    return CatalogueNumbers::nDecimal(text(element, name));
}

// Only the exact lower-case "true" switches on.
bool flag(const tinyxml2::XMLElement* element, const char* name)
{
    return text(element, name) == "true";
}

} // namespace

AmselEntry::AmselEntry()
    : m_poData(std::make_unique<SensorData>())
{
}

AmselEntry::AmselEntry(const AmselEntry& other)
    : Morlix::SensorBasic(other)
    , m_poData(std::make_unique<SensorData>(*other.m_poData))
{
}

AmselEntry& AmselEntry::operator=(const AmselEntry& other)
{
    if (&other == this)
        return *this;
    Morlix::SensorBasic::operator=(other);
    *m_poData = *other.m_poData;
    return *this;
}

AmselEntry::~AmselEntry() = default;

bool AmselEntry::bFromXmlElement(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    setInterface(text(element, "interface"));
    setSorting(text(element, "sorting"));
    setName(text(element, "name"));
    setIcons(text(element, "icon"));
    setDescription(text(element, ("description_" + getLanguage()).c_str()));
    QMap<QString, QString> languages;
    for (const char* code : {"de", "es", "it", "fr"})
        languages.insert(QString::fromLatin1(code),
                         QString::fromStdString(text(element, (std::string("description_") + code).c_str())));
    setDescriptionLanguage(languages);
    setType(CatalogueNumbers::vectorFromString(text(element, "type")));
    setGroup(number(element, "group"));
    SensorData& data = *m_poData;
    data.serial.baudrate = number(element, "baudrate");
    data.serial.linedelay = number(element, "linedelay");
    data.serial.chardelay = number(element, "chardelay");
    data.serial.DelayAD = number(element, "DelayAD");
    data.serial.cycle = number(element, "cycle");
    data.tree.threshold = flag(element, "threshold");
    data.tree.filter = flag(element, "filter");
    data.tree.IsWM = flag(element, "IsWM");
    data.tree.allowOverlaping = flag(element, "allowOverlaping");
    data.tree.operateSensorAD = flag(element, "operateSensorAD");
    data.tree.operatingModeVisible = flag(element, "operatingModeVisible");
    data.tree.delayValueCustom = flag(element, "delayValueCustom");
    data.tree.delayTimesFive = flag(element, "delayTimesFive");
    data.teach.extendedteach = flag(element, "extendedteach");
    data.teach.customteach = flag(element, "customteach");
    data.teach.specialTeachSensor = flag(element, "specialTeachSensor");
    data.teach.timeTeachSensor = flag(element, "timeTeachSensor");
    data.teach.ownTeachPath = flag(element, "ownTeachPath");
    data.teach.defaultsEndWithTeach = flag(element, "defaultsEndWithTeach");
    data.teach.fixedSwitchingPoint = flag(element, "fixedSwitchingPoint");
    data.defaults.defaultValueTeach = number(element, "defaultValueTeach");
    data.defaults.DelayValueDefault = number(element, "DelayValueDefault");
    data.defaults.ON = number(element, "ON");
    data.defaults.OFF = number(element, "OFF");
    data.defaults.defaultValueType = number(element, "defaultValueType");
    return true;
}

AmselTraits AmselEntry::oTraits() const
{
    const SensorData& data = *m_poData;
    AmselTraits traits;
    traits.nLineDelay = data.serial.linedelay;
    traits.nCharDelay = data.serial.chardelay;
    traits.nDelayAD = data.serial.DelayAD;
    traits.nCycle = data.serial.cycle;
    traits.nGroup = group();
    traits.nDefaultValueType = data.defaults.defaultValueType;
    traits.oName = QString::fromStdString(name());
    traits.bWindowMode = data.tree.IsWM;
    traits.bThreshold = data.tree.threshold;
    traits.bFilter = data.tree.filter;
    traits.bExtendedTeach = data.teach.extendedteach;
    traits.bTimeTeach = data.teach.timeTeachSensor;
    traits.bAllowOverlapping = data.tree.allowOverlaping;
    traits.bSpecialTeach = data.teach.specialTeachSensor;
    traits.bDelayTimesFive = data.tree.delayTimesFive;
    traits.bDefaultsEndWithTeach = data.teach.defaultsEndWithTeach;
    traits.bOwnTeachPath = data.teach.ownTeachPath;
    return traits;
}

} // namespace Core
} // namespace AmselSensorPlugin
