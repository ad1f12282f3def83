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

const boost::property_tree::ptree* SecondBuildEntry::poPropertyTreeGui(const Sensor& sensor)
{
    const auto tree = sensor.tree().get_child_optional("propertytreegui");
    if (!tree) {
        qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\" has no tree document")
                                    .arg(QString::fromStdString(sensor.name()));
        return nullptr;
    }
    return &*tree;
}

} // namespace Core
} // namespace CorvelSensorPlugin
