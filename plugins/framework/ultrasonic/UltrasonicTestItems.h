#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The test and simulation entries of an ultrasonic window and when they are shown: all of them
// only in test mode, the analog ones only on a model with an analog output, the acceleration one
// only on a model with the acceleration sensor, the simulated distance only while the distance
// simulation is on.
class UltrasonicTestItems
{
public:
    struct State
    {
        bool bTestMode = false;
        bool bAnalogOutput = false;
        bool bAccelerationSensor = false;
        bool bDistanceSimulation = false;
    };

    // The distance simulation's switch, the simulated distance, and where a switched-on
    // simulation starts (millimetres).
    static constexpr const char* DistanceSimulation = "SimulationDistanceValue";
    static constexpr const char* SimulatedDistance = "SimulationMeasurementValue";
    static constexpr double SimulationStartMillimetres = 500.0;

    // Every entry with its visibility; entries a tree lacks are left to the caller to skip.
    static QList<QPair<QString, bool>> oVisibility(const State& state);
};

} // namespace Core
} // namespace CorvelSensorPlugin
