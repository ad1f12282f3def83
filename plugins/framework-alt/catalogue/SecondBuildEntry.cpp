#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"

#include "plugins/framework/catalogue/SensorCatalogue.h"

#include <QDebug>
#include <QString>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

bool SecondBuildEntry::bIsDigital(const Sensor& sensor)
{
    return nInteger(sensor.tree(), "isdigital") != 0;
}

bool SecondBuildEntry::bThresholdsReadOnly(const Sensor& sensor)
{
    return nInteger(sensor.tree(), "chartsettings.thresholdsreadonly") != 0;
}

bool SecondBuildEntry::bThresholdsOverlapping(const Sensor& sensor)
{
    return nInteger(sensor.tree(), "chartsettings.thresholdsoverlaping") != 0;
}

const boost::property_tree::ptree& SecondBuildEntry::oTreeGuiOrEntry(const Sensor& sensor)
{
    const auto tree = sensor.tree().get_child_optional("propertytreegui");
    return tree ? *tree : sensor.tree();
}

namespace {
const boost::property_tree::ptree* child(const Sensor& sensor, const char* key, const char* what)
{
    const auto tree = sensor.tree().get_child_optional(key);
    if (!tree) {
        qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\" has no %2 (\"%3\")")
                                    .arg(QString::fromStdString(sensor.name()), QLatin1String(what), QLatin1String(key));
        return nullptr;
    }
    return &*tree;
}
} // namespace

const boost::property_tree::ptree* SecondBuildEntry::poPropertyTreeGui(const Sensor& sensor)
{
    return child(sensor, "propertytreegui", "tree document");
}

const boost::property_tree::ptree* SecondBuildEntry::poSensors(const Sensor& sensor)
{
    return child(sensor, "sensors", "list of variants");
}

} // namespace Core
} // namespace CorvelSensorPlugin
