#include "plugins/IoLinkEskarfamily/EskarSimulationSettings.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const QStringList AnalogSimulationIds{"SimulaionAnalogVoltage", "SimulaionAnalogCurrent", "SimulationAnalogOutput"};
const QStringList StateSimulationIds{"SimulationWarning",
                                     "SimulationContamination",
                                     "SimulationAmbient",
                                     "SimulationFatalError",
                                     "SimulationTemperatureError",
                                     "SimulationTemperatureWarningHigh",
                                     "SimulationTemperatureWarningLow",
                                     "SimulationUndervoltage",
                                     "SimulationShortCircuit"};
} // namespace

EskarSimulationSettings::EskarSimulationSettings(SensorWindowBase* window)
    : m_oTree(window)
{
}

void EskarSimulationSettings::vUpdate(bool testMode, const EskarOutputRules::Model& model)
{
    // The manager clamps a value outside its new range.
    m_oTree.vSetDoubleRange(QStringLiteral("SimulationMeasurementValue"), model.dMinimumRange, model.dMaximumRange);
    m_oTree.vSetDoubleRange(QStringLiteral("SimulaionAnalogVoltage"), 3.5, 21.1);
    m_oTree.vSetDoubleRange(QStringLiteral("SimulaionAnalogCurrent"), 0.0, 10.0);

    const QString distance = QStringLiteral("SimulationDistanceValue");
    if (m_oTree.bHas(distance)) {
        m_oTree.vShow(distance, testMode);
        m_oTree.vShow(QStringLiteral("SimulationMeasurementValue"), testMode && m_oTree.nValue(distance) == 0);
    }
    m_oTree.vShow(QStringList{"TestA1", "TestA2"}, testMode);
    if (model.bAnalogOutput)
        m_oTree.vShow(AnalogSimulationIds, model.bAnalogSimulation && testMode);
    m_oTree.vShow(StateSimulationIds, testMode);
}

} // namespace Core
} // namespace CorvelSensorPlugin
