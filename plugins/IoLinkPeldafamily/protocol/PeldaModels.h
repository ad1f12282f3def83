#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Pelda model groups, told by the exact catalogue name of the window's sensor: the two
// simulation models (a simulated distance, the potentiometer, the device's tag rows) and the
// family's twelve models, whose pin functions offer the warning output.
class PeldaModels
{
public:
    static bool bSimulationGroup(const QString& name);
    static bool bFamilyModel(const QString& name);
};

} // namespace Core
} // namespace CorvelSensorPlugin
