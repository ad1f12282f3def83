#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The pressure range of a sensor model, in bar. The catalogue entry's "max" and "min" give it
// when the window is built; once the sensor has told its identity, the entry's "sensors" child
// whose "ID3" ends the identity gives it ("maxRange", "minRange"): the later source wins. A
// source without both numbers leaves the range as it was.
// A model that counts its pressures in steps of its own has a divisor (counts per bar): the
// entry's "decVal", then the variant's "floatVal". A divisor that is no number above 0 is refused
// with a log line and the one before kept.
struct FluidRange
{
    double dMinimum = -1.0;
    double dMaximum = 10.0;
    // Counts per bar; 0: the sensor's usual step, and no divisor is read from the catalogue.
    double dDivisor = 0.0;

    // Characters of the model code at the end of an identity.
    enum { ModelCodeCharacters = 3 };

    // From the catalogue entry's "max"/"min"; false (range unchanged) without them.
    bool bTakeEntry(const boost::property_tree::ptree& entry);
    // From the "sensors" child whose "ID3" ends the identity, the identity being longer than the
    // catalogue prefix it starts with (prefixCharacters); false (range unchanged) otherwise.
    bool bTakeIdentity(const boost::property_tree::ptree& entry, const QString& identity, int prefixCharacters);
    // Bar per count of the divisor; 0 without one.
    double dPressureStep() const { return dDivisor > 0.0 ? 1.0 / dDivisor : 0.0; }

private:
    void vTakeDivisor(const boost::property_tree::ptree& tree, const char* key);
};

} // namespace Core
} // namespace CorvelSensorPlugin
