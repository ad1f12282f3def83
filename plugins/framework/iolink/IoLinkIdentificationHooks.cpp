#include "plugins/framework/iolink/IoLinkIdentificationHooks.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkIdentificationHooks::~IoLinkIdentificationHooks() = default;

bool IoLinkIdentificationHooks::bIdentifySensor()
{
    return true;
}

void IoLinkIdentificationHooks::vSensorIdentified() {}

bool IoLinkIdentificationHooks::bHasParameter(const QString&) const
{
    return true;
}

void IoLinkIdentificationHooks::vBeforeAutoConnect() {}

void IoLinkIdentificationHooks::vWentOffline() {}

} // namespace Core
} // namespace CorvelSensorPlugin
