#pragma once

#include <QString>
#include <QStringList>
#include <boost/property_tree/ptree_fwd.hpp>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// The catalogue's command descriptions of this family, expanded into request payloads. A
// description is a subtree of the sensor's entry (a property node, a threshold node, a tool row);
// every key is read as text, an absent key as the empty text, an absent subtree as none. The
// placeholders are found with the toolkit's regular expressions:
//   {#n}          the number of an identifier or an output, in n digits (n the single digit after
//                 "{#", 1 to 8; hexadecimal, or decimal for the decimal form);
//   {<name>}      a write parameter: write.params.<name>.length hexadecimal digits of the value
//                 written ("this") or of an enumerator's device value (targetID);
//   {MASTERID}, {ENUMID}  in a targetID: the written property's master identifier.
class CommandDescription
{
public:
    typedef boost::property_tree::ptree Tree;
    // The device value of an enumerator of the tree by its identifier (its current item through
    // its realInts); -1 when there is no such enumerator.
    typedef std::function<int(const QString& id)> RealValue;
    // The catalogue node of a property identifier, or none.
    typedef std::function<const Tree*(const QString& id)> NodeFinder;

    // The text at the "."-path below node; empty when there is no node or no such path.
    static QString oTreeValue(const Tree* node, const QString& path);
    // A decimal key as a number; empty or not a number gives fallback.
    static int nTreeNumber(const Tree* node, const QString& path, int fallback = 0);
    // The subtree at the "."-path, or none.
    static const Tree* poOptionalChild(const Tree* node, const QString& path);
    // The node's own text (a list entry's identifier).
    static QString oNodeValue(const Tree& node);

    // {#n} from the digits after an identifier's leading letters (none: 0), hexadecimal.
    static QString oExpandIndexFromId(const QString& text, const QString& id);
    // {#n} from a number, hexadecimal, at least n digits.
    static QString oExpandIndexHex(const QString& text, int number);
    // {#n} from a number, plain decimal.
    static QString oExpandIndexDecimal(const QString& text, int number);

    // The property identifiers one entry of an item's "enable" or "disable" list names: every
    // "{ENUMID}" replaced by the enumerator's identifier, then one range "{a-b}" counted out from
    // a to b. A range with a > b names none; one with a bound above 100 is skipped.
    static QStringList oExpandDependencyIds(const QString& entry, const QString& enumId);

    // "masterID", else "id"; empty for no node.
    static QString oMasterIdOf(const Tree* node);
    // The node "itemslike" names (none when no node has that id), or the node itself.
    static const Tree* poResolveItemsLike(const Tree* node, const NodeFinder& find);
    // "switchenum.equalto.value_<device value of switchenum.enumid>", empty without an enumid.
    static QString oSwitchEnumPrefix(const Tree* node, const RealValue& realValue);

    // The write payload of a property: "write.command" with {#n} from id and every parameter
    // filled. Empty when there is nothing to write or a parameter cannot be filled; a value that
    // its field cannot carry (negative, or wider than its length) is refused with problem set.
    static QString oBuildWriteCommand(const Tree* node, const QString& id, const QString& masterId, double value,
                                      const RealValue& realValue, QString* problem = nullptr);

    // The most hexadecimal digits a write parameter may have.
    static constexpr int nMaxParameterLength = 10;
};

} // namespace Core
} // namespace CorvelSensorPlugin
