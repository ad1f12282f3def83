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
    SensorData& data = *m_poData;
    data.baudrate = number(element, "baudrate");
    data.linedelay = number(element, "linedelay");
    data.chardelay = number(element, "chardelay");
    data.extendedteach = flag(element, "extendedteach");
    data.customteach = flag(element, "customteach");
    data.threshold = flag(element, "threshold");
    data.filter = flag(element, "filter");
    data.operateSensorAD = flag(element, "operateSensorAD");
    data.specialTeachSensor = flag(element, "specialTeachSensor");
    data.timeTeachSensor = flag(element, "timeTeachSensor");
    data.delayValueCustom = flag(element, "delayValueCustom");
    data.defaultValueTeach = number(element, "defaultValueTeach");
    data.DelayValueDefault = number(element, "DelayValueDefault");
    data.ON = number(element, "ON");
    data.OFF = number(element, "OFF");
    data.defaultValueType = number(element, "defaultValueType");
    data.DelayAD = number(element, "DelayAD");
    data.IsWM = flag(element, "IsWM");
    data.allowOverlaping = flag(element, "allowOverlaping");
    data.operatingModeVisible = flag(element, "operatingModeVisible");
    setType(CatalogueNumbers::vectorFromString(text(element, "type")));
    setGroup(number(element, "group"));
    data.cycle = number(element, "cycle");
    data.ownTeachPath = flag(element, "ownTeachPath");
    data.delayTimesFive = flag(element, "delayTimesFive");
    data.defaultsEndWithTeach = flag(element, "defaultsEndWithTeach");
    data.fixedSwitchingPoint = flag(element, "fixedSwitchingPoint");
    return true;
}

AmselTraits AmselEntry::oTraits() const
{
    const SensorData& data = *m_poData;
    AmselTraits traits;
    traits.nLineDelay = data.linedelay;
    traits.nCharDelay = data.chardelay;
    traits.nDelayAD = data.DelayAD;
    traits.nCycle = data.cycle;
    traits.nGroup = group();
    traits.nDefaultValueType = data.defaultValueType;
    traits.oName = QString::fromStdString(name());
    traits.bWindowMode = data.IsWM;
    traits.bThreshold = data.threshold;
    traits.bFilter = data.filter;
    traits.bExtendedTeach = data.extendedteach;
    traits.bTimeTeach = data.timeTeachSensor;
    traits.bAllowOverlapping = data.allowOverlaping;
    traits.bSpecialTeach = data.specialTeachSensor;
    traits.bDelayTimesFive = data.delayTimesFive;
    traits.bDefaultsEndWithTeach = data.defaultsEndWithTeach;
    traits.bOwnTeachPath = data.ownTeachPath;
    return traits;
}

} // namespace Core
} // namespace AmselSensorPlugin
