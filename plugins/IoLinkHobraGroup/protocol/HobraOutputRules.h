#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Which entries of the two outputs the three laser windows show, and what the pin functions
// allow each other: output 1 as an input takes output 2 back to 0 (fixed), output 2 from its
// input on takes output 1 back to 0 (Hobra and Nessa; Mehlo has no such conflict). The rules read
// the tree's values and say what to set, enable and show; they keep no state.
class HobraOutputRules
{
public:
    enum class Variant { Hobra, Nessa, Mehlo };

    struct Values
    {
        Variant eVariant = Variant::Hobra;
        bool bCustomFields = false;
        int nPinFunction1 = 0;
        int nPinFunction2 = 0;
        int nSourceSwitching = 0;
        int nTestMode = 0;
        // The output selector: 0 output 1, 1 output 2.
        int nSelectedOutput = 0;
    };

    struct Plan
    {
        int nPinFunction1 = 0;
        int nPinFunction2 = 0;
        bool bPin1Enabled = true;
        bool bPin2Enabled = true;
        // The outputs' rows of the process-data dock follow their bits (pin function 0 only).
        bool bOutput1Switching = true;
        bool bOutput2Switching = true;
        // (id, shown), in order.
        QList<QPair<QString, bool>> oVisibility;
        // (id, enabled), in order.
        QList<QPair<QString, bool>> oEnabled;
        // The threshold the chart's middle mark shows; empty: the mark is hidden.
        QString oMarkThreshold;
        // With custom fields the switching source decides whether the marks can be dragged.
        bool bMarksLockedBySource = false;
    };

    static Plan oPlan(const Values& values);
    // The ids of output 1's and output 2's entries the rules show or hide.
    static const QStringList& oOutput1Ids();
    static const QStringList& oOutput2Ids();
    static const QStringList& oTestIds();
};

} // namespace Core
} // namespace CorvelSensorPlugin
