#include "plugins/framework/core/TreeGuiCheck.h"

#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Tree = boost::property_tree::ptree;

bool bElement(const std::string& name)
{
    return name != "<xmlattr>" && name != "<xmlcomment>";
}

bool bHasChildElements(const Tree& node)
{
    for (const auto& child : node) {
        if (bElement(child.first))
            return true;
    }
    return false;
}

QString oNodeName(const Tree& node)
{
    const std::string id = node.get<std::string>("id", std::string());
    return id.empty() ? QStringLiteral("(without id)") : QString::fromStdString(id);
}

QString oItemsProblem(const Tree& node, const std::string& language)
{
    const auto items = node.get_child_optional("items");
    if (!items)
        return QStringLiteral("node %1 has no items").arg(oNodeName(node));
    for (const auto& item : *items) {
        if (bElement(item.first) && !item.second.get_child_optional(Tree::path_type(language, '\x01')))
            return QStringLiteral("an item of node %1 has no text in language \"%2\"")
                .arg(oNodeName(node), QString::fromStdString(language));
    }
    return QString();
}

// The keys the builder needs of this node alone (its sub-nodes are not looked at).
QString oOwnKeysProblem(const Tree& node, const std::string& language)
{
    if (!bHasChildElements(node))
        return QString();
    const std::string type = node.get<std::string>("type", std::string());
    // A node of another type makes no property (the builder passes it over).
    const bool value = type == "enumerator" || type == "int" || type == "double" || type == "bool"
                       || type == "action" || type == "string";
    if (value) {
        for (const char* key : {"index", "subIndex", "size"}) {
            if (!node.get_child_optional(key))
                return QStringLiteral("node %1 has no \"%2\"").arg(oNodeName(node), QString::fromLatin1(key));
        }
    }
    if (type == "string" && !node.get_child_optional("defaultvalue"))
        return QStringLiteral("node %1 has no \"defaultvalue\"").arg(oNodeName(node));
    const bool listed = type == "string" && node.get<std::string>("isString", std::string()) != "true"
                        && node.get<std::string>("readonly", "true") == "false";
    if (type == "enumerator" || listed) {
        const QString problem = oItemsProblem(node, language);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

QString oSubtreeProblem(const Tree& node, const std::string& language)
{
    const QString own = oOwnKeysProblem(node, language);
    if (!own.isEmpty())
        return own;
    for (const auto& child : node) {
        if (child.first == "property") {
            const QString problem = oSubtreeProblem(child.second, language);
            if (!problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

} // namespace

QString TreeGuiCheck::oNodeProblem(const Tree& node, const std::string& language)
{
    return oOwnKeysProblem(node, language.empty() ? std::string("en") : language);
}

QString TreeGuiCheck::oProblem(const Tree& section, const std::string& language)
{
    for (const auto& child : section) {
        if (!bElement(child.first))
            continue;
        const QString problem = oSubtreeProblem(child.second, language.empty() ? std::string("en") : language);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

} // namespace Core
} // namespace CorvelSensorPlugin
