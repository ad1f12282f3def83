#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The colour sensor's settings file (".wts"): "root" names the plug-in ("pluginid") and the
// sensor ("sensorid"); "pluginsettings" holds "propertytreedata" with one "property" element per
// entry ("id", "value"; the element of the expert menu, id 64, carries the operation mode),
// "expertmenu" ("expert") and "chartdata" with the three charts' texts and the 48 threshold
// attributes, each named as the window stores it. Written atomically; read whole before anything
// is kept.
class FennoSettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(FennoSettingsFile)

public:
    enum class Load { Loaded, Unreadable, WrongSensor };

    // Entry identifier and value, in the order written.
    QList<QPair<int, int>> oEntries;
    int nExpert = -1;
    // "data_hsl", "data_rgb", "data_hsl_simple", each present or not.
    QMap<QString, QString> oCharts;
    // Threshold attribute name and value, in the order written.
    QList<QPair<QString, double>> oThresholds;
    bool bPluginSettings = false;
    bool bPropertyTreeData = false;
    bool bExpertMenu = false;
    bool bChartData = false;

    // The threshold attribute of a component (1 to 8) of an output (1 to 3), lower or upper bound.
    static QString oThresholdName(int component, bool upper, int output);

    // Writes the file; false with error set when it could not be written whole.
    bool bSave(const QString& path, const QString& pluginId, const QString& sensorId, QString* error) const;
    // Reads the file whole; a file of another plug-in or sensor (or without the two attributes)
    // keeps nothing.
    Load eLoad(const QString& path, const QString& pluginId, const QString& sensorId);
    // Every part was there: pluginsettings, propertytreedata, expertmenu and chartdata.
    bool bComplete() const { return bPluginSettings && bPropertyTreeData && bExpertMenu && bChartData; }
};

} // namespace Core
} // namespace CorvelSensorPlugin
