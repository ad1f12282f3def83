#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The ranges a sensor model's entry of the catalogue's "sensors" list gives: the largest
// distance ("maxRange"), the hysteresis limits ("minHyst", "maxHyst") and whether its outputs
// offer the NPN/PNP choice ("NPN" other than 0). A value missing or not a whole number counts 0.
struct IoLinkSensorRanges
{
    int nMaxRange = 0;
    int nMinHysteresis = 0;
    int nMaxHysteresis = 0;
    bool bNpnPnp = false;

    // The first child of sensorEntry's "sensors" whose "ID3" equals key exactly; false (ranges
    // left as they are) without one.
    bool bTake(const boost::property_tree::ptree& sensorEntry, const QString& key);
};

} // namespace Core
} // namespace CorvelSensorPlugin
