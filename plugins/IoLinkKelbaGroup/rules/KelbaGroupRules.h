#pragma once

#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupValues.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// What the Kelba, Lumma and Marvo windows show, hide, enable and force by the values the tree
// holds: pin functions, teach-in modes, the operating mode, the temperature mode, the test mode
// and Marvo's multiplex entries; and which outputs draw their switching marks in the chart.
// Computed from the tree's choices alone, so it is the same after an edit, a read, a write-all
// or a loaded file; entries a tree lacks read as choice 0 and are skipped when applied.
class KelbaGroupRules
{
public:
    struct Tree
    {
        std::function<bool(const QString&)> fHas;
        std::function<int(const QString&)> fItem;  // choice of an enumeration, 0 when absent
    };
    struct Outcome
    {
        // In order: a later entry for the same id wins.
        QList<QPair<QString, bool>> oVisible;
        QList<QPair<QString, bool>> oEnabled;
        QList<QPair<QString, int>> oForced;  // choices set by the rules
        bool abSwitches[2] = {true, true};   // outputs 1 and 2 draw their switching marks
        // Process-data rows (by dock position) enabled or disabled by the temperature mode.
        QList<QPair<int, bool>> oRowsEnabled;
        // The last visibility the rules gave id (shown: true), or `otherwise` when they gave none.
        bool bVisible(const QString& id, bool otherwise) const;
        bool bEnabled(const QString& id, bool otherwise) const;
    };

    // secondOutput: Kelba's model has its second switching output (the analog variant has not).
    static Outcome oApply(KelbaGroupValues::Kind kind, const Tree& tree, bool secondOutput);
    // The test and simulation entries: shown in test mode; the simulated distance only while the
    // distance simulation gives a value (choice 1, Marvo's 3).
    static void vTestItems(KelbaGroupValues::Kind kind, const Tree& tree, bool on, Outcome* outcome);
};

} // namespace Core
} // namespace CorvelSensorPlugin
