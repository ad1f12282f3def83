#pragma once

#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The settings files of the Ostra and Zarko windows: the parameter text of the tree and nothing
// else (these windows have no chart), under the plug-in's name and the window's sensor. Texts
// the sensor reports of itself ("...ReadOnly"), switches whose id contains "LaserClass" and the
// password stay out of the file; the password and hex-data texts live in managers of their own
// (textManagers), the hex data is saved and read like any text.
class OstraGroupSettings
{
public:
    static ChartSettingsFile::Profile oProfile(SensorWindowBase* window, const QString& pluginName,
                                               const QList<const QtAbstractPropertyManager*>& textManagers);
};

} // namespace Core
} // namespace CorvelSensorPlugin
