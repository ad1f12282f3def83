#pragma once

#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// One model of an ultrasonic sensor as its catalogue entry describes it: the entries below the
// sensor's "sensors" list, found by the model code ("ID3", the last three characters of the
// product name). Ranges are whole millimetres; a key the entry lacks keeps the default, so that
// an incomplete entry never closes the editing limits to nothing.
class UltrasonicModel
{
public:
    bool bFound = false;
    QString oCode;
    bool bAnalogOutput = false;          // "analogOutput" 1: an analog output in place of output 2
    int nMaxRange = 10000;               // "maxRange", "minRange": the switching thresholds
    int nMinRange = 50;
    int nObjMaxRange = 10001;            // "objMaxRange", "objMinRange": the detection range
    int nObjMinRange = 0;
    bool bSecondPinFunction = true;      // "A2PinFct" 1: no second pin function
    bool bAccelerationSensor = true;     // "resetAcc" 0: no acceleration sensor

    // The model of `code` in the sensor description `sensor` (its "sensors" list); bFound false
    // (and the defaults) when there is none.
    static UltrasonicModel oFind(const boost::property_tree::ptree& sensor, const QString& code);
};

} // namespace Core
} // namespace CorvelSensorPlugin
