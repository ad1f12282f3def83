#pragma once

#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The settings of the sensor's test mode (simulated distance, analogue values, warnings and
// errors): their editing ranges, and shown only while the test mode is on. The callers keep the
// value handlers disconnected, so that the values the new ranges clamp are not sent.
class EskarSimulationSettings
{
public:
    explicit EskarSimulationSettings(SensorWindowBase* window);

    void vUpdate(bool testMode, const EskarOutputRules::Model& model);

private:
    PropertyAccess m_oTree;
};

} // namespace Core
} // namespace CorvelSensorPlugin
