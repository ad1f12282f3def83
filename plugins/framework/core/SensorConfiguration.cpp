#include "plugins/framework/core/SensorConfiguration.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

const char* const SensorConfiguration::kDefault = "default";

namespace {

QString text(const boost::property_tree::ptree& node, const char* path)
{
    return QString::fromStdString(node.get<std::string>(path, std::string())).trimmed();
}

const boost::property_tree::ptree* section(const boost::property_tree::ptree& document, const char* kind,
                                           const QString& name)
{
    const auto child = document.get_child_optional(std::string("document.") + kind + "." + name.toStdString());
    return child ? &*child : nullptr;
}

} // namespace

SensorConfiguration::Choice SensorConfiguration::oFor(const boost::property_tree::ptree& sensorEntry, const QString& key)
{
    Choice choice;
    const auto sensors = sensorEntry.get_child_optional("sensors");
    if (!sensors)
        return choice;
    for (const auto& entry : *sensors) {
        if (QString::fromStdString(entry.second.get<std::string>("ID3", std::string())) != key)
            continue;
        choice.oCategorySet = text(entry.second, "guiCategory");
        choice.oTreeGui = text(entry.second, "treeGui");
    }
    return choice;
}

bool SensorConfiguration::bVariantRows(const boost::property_tree::ptree& document, const QString& variant,
                                       QList<QPair<QString, bool>>* rows)
{
    const boost::property_tree::ptree* children = section(document, "treeGui", variant);
    if (!children)
        return false;
    for (const auto& child : *children) {
        const QString visible = text(child.second, "visible");
        rows->append({text(child.second, "id"), visible.isEmpty() || visible == QLatin1String("true")});
    }
    return true;
}

bool SensorConfiguration::bHiddenCategories(const boost::property_tree::ptree& document, const QString& set,
                                            MissingVisible missing, QStringList* ids)
{
    const boost::property_tree::ptree* children = section(document, "guiCategory", set);
    if (!children)
        return false;
    for (const auto& child : *children) {
        const QString visible = text(child.second, "visible");
        const bool shown = visible.isEmpty() ? missing == MissingVisible::Shown : visible == QLatin1String("true");
        if (!shown)
            ids->append(text(child.second, "id"));
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
