#pragma once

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
    // "int" nodes with these ids are counters: the window shows them, but an edit is never
    // handed to the value slots (they go to SensorWindowData::poCounterManager).
    QStringList oCounterIds;
    // A node lacking a key the builder needs (its address, an enumerator's items, a text's
    // default value) is skipped, sub-nodes and all, with one log line naming it.
    bool bSkipIncompleteNodes = false;
    // The texts of a choice string's "items" are kept per id (propertyItems()), and a language
    // change shows the same choice, by its position, in the new language.
    bool bChoiceStrings = false;
    // Editable strings with these ids are free texts (a tag the user names): no choice list is
    // kept for them, whatever their node carries.
    QStringList oFreeTextIds;
};

} // namespace Core
} // namespace CorvelSensorPlugin
