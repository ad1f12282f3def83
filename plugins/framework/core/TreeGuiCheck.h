#pragma once

#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// Whether the parameter-tree section of a catalogue ("document.treeGui.default") can be built
// completely: every value node (not a category, not a node of an unknown type) carries its address ("index", "subIndex", "size"), a
// text node its "defaultvalue", an enumeration (and a text chosen from a list) its "items", each
// item a text in the language the tree is built in. The nodes checked are those the tree builder
// visits: every child of the section and, below them, the children named "property".
class TreeGuiCheck
{
public:
    // The first problem found, naming the node; empty when the section is sound.
    static QString oProblem(const boost::property_tree::ptree& section, const std::string& language);
    // The same check for one node alone, without its sub-nodes.
    static QString oNodeProblem(const boost::property_tree::ptree& node, const std::string& language);
};

} // namespace Core
} // namespace CorvelSensorPlugin
