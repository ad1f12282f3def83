#pragma once

#include "plugins/framework/iolink/IoLinkWindowHost.h"

namespace CorvelSensorPlugin {
namespace Core {

// What the teach read-back does to the Eskar window: the kit window's part (IoLinkWindowHost)
// and the Eskar rules it runs. The window implements it over its own members; the sequences
// themselves are in EskarTeach.
class EskarWindowHost : public IoLinkWindowHost
{
public:
    virtual void vSetQuerySelector(int value) = 0;
    virtual void vStopTeachTimer() = 0;
    // The output-dependent rules with an empty id and the analogue teach points.
    virtual void vUpdateOutputs() = 0;
    virtual void vUpdateAnalogPoints() = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
