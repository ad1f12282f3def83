#include "plugins/IoLinkOstraGroup/settings/OstraGroupSettings.h"

#include "plugins/framework/settingsfile/SettingsFileFilter.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartSettingsFile::Profile OstraGroupSettings::oProfile(SensorWindowBase* window, const QString& pluginName,
                                                        const QList<const QtAbstractPropertyManager*>& textManagers)
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = pluginName;
    profile.fSaved = SettingsFileFilter::fWithoutSensorTexts(window, {QStringLiteral("LaserClass")});
    profile.oTextManagers = textManagers;
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin
