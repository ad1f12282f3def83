#include "plugins/framework/chartwindow/ChartSensorCatalogue.h"

#include "plugins/framework/catalogue/Sensor.h"

#include <QDebug>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

const boost::property_tree::ptree& oSensorModels(const Sensor& sensor)
{
    try {
        return sensor.tree().get_child("sensors");
    } catch (const boost::property_tree::ptree_bad_path&) {
        qDebug() << "Exception loading tree";
        throw;
    }
}

bool bThresholdsReadOnly(const Sensor& sensor)
{
    return sensor.tree().get<bool>("chartsettings.thresholdsreadonly", false);
}

} // namespace Core
} // namespace CorvelSensorPlugin
