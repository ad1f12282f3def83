#include "plugins/framework/settingsfile/SettingsFileFilter.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

std::function<bool(QtProperty*)> SettingsFileFilter::fWithoutSensorTexts(const SensorWindowBase* window,
                                                                          const QStringList& switches)
{
    return [window, switches](QtProperty* property) {
        const QString id = property->propertyId();
        const PropertyAccess::Kind kind = PropertyAccess(window).eKind(property);
        if (kind == PropertyAccess::Kind::Text)
            return !bSensorText(id);
        if (kind == PropertyAccess::Kind::Bool) {
            for (const QString& part : switches) {
                if (id.contains(part))
                    return false;
            }
        }
        return true;
    };
}

bool SettingsFileFilter::bSensorText(const QString& id)
{
    return id.contains(QLatin1String("ReadOnly"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
