#include "plugins/IoLinkKelbaGroup/settings/KelbaGroupSettings.h"

#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupValues.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

void vTwoDecimals(ChartSensorWindow* window, QtProperty* parent)
{
    QtDoublePropertyManager* doubles = window->poDoubleManager();
    for (QtProperty* property : parent->subProperties()) {
        if (property->propertyManager() == doubles)
            doubles->setDecimals(property, KelbaGroupSettings::MarvoDecimals);
        vTwoDecimals(window, property);
    }
}

} // namespace

ChartSettingsFile::Profile KelbaGroupSettings::oProfile(ChartSensorWindow* window, const QString& pluginName,
                                                        int distancePlot)
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = pluginName;
    profile.oCharts = {{QStringLiteral("chartdata"), distancePlot}};
    if (KelbaGroupValues::eKind(pluginName) == KelbaGroupValues::Kind::Marvo)
        profile.fBeforeEntries = [window]() { vTwoDecimals(window, window->poRootProperty()); };
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin
