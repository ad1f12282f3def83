#include "protocol/OstraGroupFamily.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

const OstraGroupFamily& OstraGroupFamily::oFor(const QString& pluginName)
{
    static const QList<OstraGroupFamily> families{
        {QStringLiteral("IoLinkOstrafamily"), 400, 620, 300, 400, 350, 36, true, true, false, false, 400},
        {QStringLiteral("IoLinkZarkofamily"), 350, 850, 350, 750, 310, 22, false, false, true, true, 450},
    };
    for (const OstraGroupFamily& family : families) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return families.first();
}

} // namespace Core
} // namespace CorvelSensorPlugin
