#pragma once

#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class ChartSensorWindow;

// The settings files of the Kelba, Lumma and Marvo windows: the tree's parameter text and the
// distance chart's samples ("chartdata"), under the plug-in's name and the window's sensor. A
// file of another plug-in or sensor is refused; one that fails to load or loads in part writes
// nothing to a connected sensor (the framework's reader). Marvo's reader gives every double
// entry two decimals before it sets the file's values (the unit limits that follow set the
// distances back to whole numbers).
class KelbaGroupSettings
{
public:
    enum { MarvoDecimals = 2 };
    static ChartSettingsFile::Profile oProfile(ChartSensorWindow* window, const QString& pluginName, int distancePlot);
};

} // namespace Core
} // namespace CorvelSensorPlugin
