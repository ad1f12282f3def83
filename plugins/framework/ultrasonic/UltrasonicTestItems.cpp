#include "UltrasonicTestItems.h"

namespace CorvelSensorPlugin {
namespace Core {

QList<QPair<QString, bool>> UltrasonicTestItems::oVisibility(const State& state)
{
    const bool test = state.bTestMode;
    QList<QPair<QString, bool>> visibility;
    for (const char* id : {"TestA1", "TestA2", "SimulationWarning", "SimulationContamination",
                           "SimulatioContaminationRange", "SimulationAmbient", "SimulationFatalError",
                           "SimulationTemperatureError", "SimulationTemperatureWarningHigh",
                           "SimulationTemperatureWarningLow", "SimulationUndervoltage", "SimulationShortCircuit",
                           "SimulationDistanceValue"})
        visibility.append({QLatin1String(id), test});
    for (const char* id : {"SimulaionAnalogVoltage", "SimulaionAnalogCurrent", "SimulationAnalogOutput"})
        visibility.append({QLatin1String(id), test && state.bAnalogOutput});
    visibility.append({QStringLiteral("SimulationAccelerationSensor"), test && state.bAccelerationSensor});
    visibility.append({QStringLiteral("SimulationMeasurementValue"), test && state.bDistanceSimulation});
    return visibility;
}

} // namespace Core
} // namespace CorvelSensorPlugin
