#include "plugins/framework/iolink/IoLinkSensorRanges.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

int wholeNumber(const boost::property_tree::ptree& entry, const char* key)
{
    bool ok = false;
    const int value = QString::fromStdString(entry.get<std::string>(key, std::string())).trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

bool IoLinkSensorRanges::bTake(const boost::property_tree::ptree& sensorEntry, const QString& key)
{
    const auto sensors = sensorEntry.get_child_optional("sensors");
    if (!sensors)
        return false;
    const std::string wanted = key.toStdString();
    for (const auto& child : *sensors) {
        if (child.second.get<std::string>("ID3", std::string()) != wanted)
            continue;
        nMaxRange = wholeNumber(child.second, "maxRange");
        nMinHysteresis = wholeNumber(child.second, "minHyst");
        nMaxHysteresis = wholeNumber(child.second, "maxHyst");
        bNpnPnp = wholeNumber(child.second, "NPN") != 0;
        return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
