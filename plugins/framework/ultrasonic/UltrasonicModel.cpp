#include "plugins/framework/ultrasonic/UltrasonicModel.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// A positive whole number of the entry, or `fallback`.
int range(const boost::property_tree::ptree& entry, const char* key, int fallback)
{
    const int value = entry.get<int>(key, 0);
    return value > 0 ? value : fallback;
}

} // namespace

UltrasonicModel UltrasonicModel::oFind(const boost::property_tree::ptree& sensor, const QString& code)
{
    UltrasonicModel model;
    const auto models = sensor.get_child_optional("sensors");
    if (!models || code.isEmpty())
        return model;
    const std::string wanted = code.toStdString();
    for (const auto& child : *models) {
        const boost::property_tree::ptree& entry = child.second;
        if (entry.get<std::string>("ID3", std::string()) != wanted)
            continue;
        model.bFound = true;
        model.oCode = code;
        model.bAnalogOutput = entry.get<std::string>("analogOutput", "0") == "1";
        model.nMaxRange = range(entry, "maxRange", model.nMaxRange);
        model.nMinRange = range(entry, "minRange", model.nMinRange);
        model.nObjMaxRange = range(entry, "objMaxRange", model.nObjMaxRange);
        model.nObjMinRange = qMax(0, entry.get<int>("objMinRange", model.nObjMinRange));
        model.bSecondPinFunction = entry.get<std::string>("A2PinFct", "0") != "1";
        model.bAccelerationSensor = entry.get<std::string>("resetAcc", "1") != "0";
        break;
    }
    return model;
}

} // namespace Core
} // namespace CorvelSensorPlugin
