#include "plugins/framework/iolink/IoLinkOutput2Settings.h"

#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

const QStringList& IoLinkOutput2Settings::oIds()
{
    static const QStringList ids{QStringLiteral("OnDelay2"), QStringLiteral("OffDelay2"), QStringLiteral("NONCA2"),
                                 QStringLiteral("NPNPNP2"), QStringLiteral("Impulse2")};
    return ids;
}

QStringList IoLinkOutput2Settings::oRead(const std::function<bool(const QString&)>& read, int pauseMs)
{
    QStringList done;
    for (const QString& id : oIds()) {
        Utils::Platform::Pause::sleep(pauseMs);
        if (read(id))
            done << id;
    }
    return done;
}

} // namespace Core
} // namespace CorvelSensorPlugin
