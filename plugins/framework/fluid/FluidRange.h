#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The pressure range of a sensor model, in bar. The catalogue entry's "max" and "min" give it
// when the window is built; once the sensor has told its identity, the entry's "sensors" child
// whose "ID3" ends the identity gives it ("maxRange", "minRange"): the later source wins. A
// source without both numbers leaves the range as it was.
struct FluidRange
{
    double dMinimum = -1.0;
    double dMaximum = 10.0;

    // Characters of the model code at the end of an identity.
    enum { ModelCodeCharacters = 3 };

    // From the catalogue entry's "max"/"min"; false (range unchanged) without them.
    bool bTakeEntry(const boost::property_tree::ptree& entry);
    // From the "sensors" child whose "ID3" ends the identity, the identity being longer than the
    // catalogue prefix it starts with (prefixCharacters); false (range unchanged) otherwise.
    bool bTakeIdentity(const boost::property_tree::ptree& entry, const QString& identity, int prefixCharacters);
};

} // namespace Core
} // namespace CorvelSensorPlugin
