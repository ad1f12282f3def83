#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// Which entries of the Casto tree are shown, from the values the tree holds and the variant:
// the entries of each output's teach mode, hysteresis and pin function, the exposure, analogue
// and simulation entries. The rules send nothing; a rule whose input entry the tree lacks is
// passed over.
class CastoOutputRules
{
public:
    struct Context
    {
        bool bAnalog = false;
        bool bAnalogCurrent = false;
        bool bReduced = false;
    };
    // The value of a list, int or bool entry (list: the item); -1 when the tree lacks it.
    using Value = std::function<int(const QString&)>;
    // Entries shown (true) or hidden, in the order they are applied: a later one wins.
    using Visibility = QVector<QPair<QString, bool>>;

    static Visibility oVisibility(const Value& value, const Context& context);
    // The simulation entries with the test mode on or off.
    static Visibility oSimulationVisibility(bool on, const Value& value, const Context& context);
    // What each entry ends up as.
    static QHash<QString, bool> oFinal(const Visibility& visibility);
};

} // namespace Core
} // namespace CorvelSensorPlugin
