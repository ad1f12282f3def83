#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Which entries of the two outputs the five windows show, and what the pin functions allow each
// other: an output 1 that is an input frees output 2 (its pin function back to 0, fixed), an
// output 2 that is not a plain switching output takes output 1 back to 0. The rules read the
// tree's values and say what to set, enable and show; they keep no state.
class RuvelOutputRules
{
public:
    // How the plug-ins' rules differ.
    enum class Variant {
        Ruvel,  // output 2's pin function from 2 on takes output 1; four items
        Kivra,  // as Ruvel; the Ruvel line keeps output 2 fixed without the reset rules
        Five,   // Mokra, Nirvo, Pakso: five items, only output 2's item 2 takes output 1
    };

    struct Values
    {
        Variant eVariant = Variant::Ruvel;
        int nPinFunction1 = 0;
        int nPinFunction2 = 0;
        // Output 2 keeps its pin function for the model (Ruvel), or the model is of the Ruvel
        // line (Kivra).
        bool bFixed = false;
        int nTestMode = 0;
    };

    struct Plan
    {
        int nPinFunction1 = 0;
        int nPinFunction2 = 0;
        bool bPin1Enabled = true;
        bool bPin2Enabled = true;
        // Output 1's LED of the status display follows the sensor (pin function 0 only).
        bool bOutput1Led = true;
        // (id, shown), in order.
        QList<QPair<QString, bool>> oVisibility;
        bool bTestsEnabled = false;
    };

    static Plan oPlan(const Values& values);
    // The ids of output 1's and output 2's entries the rules show or hide.
    static const QStringList& oOutput1Ids();
    static const QStringList& oOutput2Ids();
    static const QStringList& oTestIds();
};

} // namespace Core
} // namespace CorvelSensorPlugin
