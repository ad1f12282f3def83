#include "plugins/framework/iolink/IoLinkWriteAllNames.h"

namespace CorvelSensorPlugin {
namespace Core {

bool IoLinkWriteAllNames::bLeftOut(const QString& id)
{
    for (const char* part : {"ReadOnly", "InputMode", "TEACHBUTTON"}) {
        if (id.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin
