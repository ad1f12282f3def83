#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// How the common catalogue tree builder (SensorWindowBase::vBuildTreeGui and
// vRetranslateTreeGui) treats a family's nodes where families differ. The defaults build the
// tree as every family did before it set a policy.
struct TreeBuildPolicy
{
    // Decimals of "double" properties; below 0 the manager's own precision stays.
    int nDoubleDecimals = -1;
    // "double" properties show as many decimals as the most any of their node's numbers ("min",
    // "max", the value) is written with, at least one (over nDoubleDecimals): "2.5" shows "2.5",
    // a node written "0.00" takes hundredths.
    bool bDecimalsAsWritten = false;
    // A number typed into a "double" row with more decimals than the row shows is rounded to them
    // (halves upwards) and taken, where the family writes its numbers rounded; otherwise it is
    // refused with a message, as a number beyond the row's limits is. Read when the tree's
    // editors are made.
    bool bRoundTypedDecimals = false;
    // "int" nodes with these ids are counters: the window shows them, but an edit is never
    // handed to the value slots (they go to the window's poCounterManager()).
    QStringList oCounterIds;
    // A node lacking a key the builder needs (its address, an enumerator's items, a text's
    // default value) is skipped, sub-nodes and all, with one log line naming it.
    bool bSkipIncompleteNodes = false;
    // The texts of a choice string's "items" are kept per id (propertyItems()), and a language
    // change shows the same choice, by its position, in the new language.
    bool bChoiceStrings = false;

    // The sizes (the count byte of the write frame: 6 for one value byte, 7 for two) a node with
    // a number (enumerator, int, double, bool) may have; one of another size is skipped with one
    // log line (with bSkipIncompleteNodes). Empty: any size.
    QList<int> oNumberSizes;

    // The address text carries a fourth field, the bit range "a.b" inside the octet (empty: the
    // whole value); a node without "range", or with one that is not a field of 1 to 8 bits
    // inside the octet, is skipped with one log line (with bSkipIncompleteNodes).
    bool bAddressRange = false;
    // Every text that is not "true" in "readonly" makes a text editable and gives it its item list
    // (else only "false" does); the lists also go to the item delegate, which edits such a text
    // in a combo box of its items.
    bool bItemEditor = false;
    // An enumerator that is read-only (absent "readonly" counts as "true") carries the status tip
    // "readOnly".
    bool bMarkReadOnlyEnumerators = false;
    // The same for "int" nodes: one without "readonly" is enabled and carries the status tip.
    bool bMarkReadOnlyIntegers = false;
    // Hidden nodes are built into the tree like the others; the window hides their rows (the ids
    // are listed in the window's oHiddenIds()) once the browser shows the tree.
    bool bHideRows = false;
    // Read-only texts with a fixed item list of their own (kept per id like the choice lists).
    QMap<QString, QStringList> oFixedItems;
    // Ids that never enter the address map (they get their place in the tree all the same).
    QStringList oUnaddressedIds;
    // "bool" nodes read their value as a whole number only (the word "true" counts as 0).
    bool bWholeNumberBools = false;
    // An "action" node's button text when its "caption.text.<language>" is absent (and, when that
    // is empty, "caption.text.en" is read with the same default); empty: the node's caption
    // rule, without a default.
    QString oActionCaptionDefault;
    // The default of "caption.text.<language>" when it is not the English one's above (empty: the
    // same); the English caption, with oActionCaptionDefault, is read only when the language's is
    // empty.
    QString oLanguageCaptionDefault;
    // Nodes with these ids are left out altogether: no property, no address, no sub-nodes.
    QStringList oSkippedIds;
    // Editable strings with these ids are free texts (a tag the user names): no choice list is
    // kept for them, whatever their node carries.
    QStringList oFreeTextIds;

    // Nodes borrow from other nodes of the tree, found by the "id" of a "property" node at any
    // depth (a later node with the same id replaces an earlier one): "textlike" names the node
    // whose "text" a node without one shows (also below "caption"), "itemslike" the enumerator
    // whose "items" an enumerator offers (its own when the named node has none; an "itemslike"
    // naming no node leaves the enumerator out, sub-nodes and all). Item texts stand below
    // "text" like the nodes' own. An enumerator without any items is left out with one log line.
    bool bLinkedNodes = false;
    // Each item of an enumerator may carry its device value "realInt" (none: the item's index;
    // not a number: 0); they are kept per enumerator (SensorWindowBase::realInts()).
    bool bRealInts = false;
    // "button" nodes are buttons, as "action" nodes are.
    bool bButtonNodes = false;
    // The tree's nodes are the sensor entry's own "propertytreegui", not the document's
    // "treeGui.default": each sensor of the family has its own tree.
    bool bEntryTree = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
