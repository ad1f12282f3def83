#pragma once

#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"

#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>
#include <list>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The program's folder: where the catalogue documents and "StatusDevice.xml" lie.
QString oProgramFolder();
// The plug-in name pluginName of the functions below defaults to the name of the plug-in whose code
// calls them: the default is evaluated at the call, inside that plug-in, while the framework is one
// library for every plug-in. The framework's own code passes the name of the window it serves.

// The plug-in's catalogue document: program folder + "/" + plug-in name + ".xml", the folder's
// links resolved (oCataloguePathIn).
QString oCataloguePath(const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
// The plug-in's catalogue document in folder, the folder's canonical path (symbolic links
// resolved); a folder that does not exist stays as given.
QString oCataloguePathIn(const QString& folder,
                         const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));

// Reads an XML document (surrounding white space of texts trimmed unless trimWhiteSpace is false,
// comments dropped) into tree. A file that cannot be read or parsed gives false and an empty
// tree; nothing is thrown.
bool bReadXmlDocument(const QString& path, boost::property_tree::ptree& tree, bool trimWhiteSpace = true);
// A text of tree, "" when the path is missing.
std::string oText(const boost::property_tree::ptree& tree, const std::string& path);
// A whole number (C locale), 0 when missing or not a number.
int nInteger(const boost::property_tree::ptree& tree, const std::string& path);
// A number (C locale), 0 when missing or not a number.
double dNumber(const boost::property_tree::ptree& tree, const std::string& path);

// The catalogue entry of the given name (the first with that name); an empty Sensor when the
// catalogue is missing, broken, belongs to another plug-in, or has no such entry.
Sensor oReadSensor(const std::string& name,
                   const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
// Every catalogue entry with a name and a type, in catalogue order; empty on any failure.
std::list<Morlix::SensorBasic> oReadSensorList(
    const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));

// The same on an explicit document and plug-in name.
Sensor oReadSensorFrom(const QString& path, const std::string& pluginName, const std::string& name);
std::list<Morlix::SensorBasic> oReadSensorListFrom(const QString& path, const std::string& pluginName);

} // namespace Core
} // namespace CorvelSensorPlugin
