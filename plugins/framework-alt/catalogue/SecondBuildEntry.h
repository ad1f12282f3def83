#pragma once

#include "plugins/framework/catalogue/Sensor.h"

#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// What a second-build plug-in reads of its catalogue entry beyond the first build's keys. The
// IO-Link plug-ins of the second build read the variants ("sensors") in place of the tree
// document, and neither "isdigital" nor a baud rate.
class SecondBuildEntry
{
public:
    // "isdigital" as a whole number: non-zero is true; absent, or a text that is no whole number
    // (the word "true" among them), is false.
    static bool bIsDigital(const Sensor& sensor);
    // "chartsettings.thresholdsreadonly" and "chartsettings.thresholdsoverlaping" read the same way.
    static bool bThresholdsReadOnly(const Sensor& sensor);
    static bool bThresholdsOverlapping(const Sensor& sensor);
    // The entry's tree document ("propertytreegui"); none when the entry has no such element
    // (logged).
    static const boost::property_tree::ptree* poPropertyTreeGui(const Sensor& sensor);
    // The entry's tree document, or the whole entry when it has none (nothing logged): its
    // children are then read as the tree's nodes.
    static const boost::property_tree::ptree& oTreeGuiOrEntry(const Sensor& sensor);
    // The IO-Link entry's list of device variants ("sensors", one child per variant); none when
    // the entry has no such element (logged).
    static const boost::property_tree::ptree* poSensors(const Sensor& sensor);
};

} // namespace Core
} // namespace CorvelSensorPlugin
