#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// What the Adrel2 tree and chart show for the values the tree holds: the second output's entries
// for its pin function, the custom emitting powers, the groups of the master or the selected
// sub unit, and for each output the teach entries and chart marks of its teach-in mode; in test
// mode the simulation entries. Only what is shown: nothing goes to the device.
class Adrel2OutputRules
{
public:
    // The tree as the rules read it: an enumeration's item (-1 when the tree lacks it) and a
    // number (0 when it lacks it).
    struct Tree
    {
        std::function<int(const QString&)> item;
        std::function<double(const QString&)> value;
    };
    struct State
    {
        bool bCascadeMaster = false;
        bool bNewEmittingPower = true;
        int nShownOutput = 1;  // the output the chart shows (1 or 2)
    };
    // The marks of the chart for the output shown.
    struct Marks
    {
        bool bLower = false, bUpper = false, bMiddle = false;
        double dLower = 0, dUpper = 0, dMiddle = 0;
        bool bNoiseMiddle = false;
    };
    struct Result
    {
        // Ids shown (true) or hidden, in the order the rules decide; a later entry wins.
        QList<QPair<QString, bool>> oVisibility;
        // Rows 1 and 2 (the thresholds): -1 left as they are, else shown or not.
        int nThresholdRows = -1;
        // Per output: signal-jump mode, dynamic mode (its threshold polled and its row shown),
        // its threshold curve drawn.
        bool abJump[2] = {false, false};
        bool abDynamic[2] = {false, false};
        bool abCurve[2] = {false, false};
        Marks oMarks;
        // The test-mode entry exists, and is on.
        bool bHasTestMode = false;
        bool bTestMode = false;
        // The rules stopped at a teach block whose mode entry the tree lacks (no test mode then).
        bool bStopped = false;

        // Whether the last decision about id shows it (-1: none made).
        int nShown(const QString& id) const;
    };

    static Result oEvaluate(const Tree& tree, const State& state);

    // Test mode: the simulation entries shown or hidden (the simulated measured value with the
    // distance's item 1 only).
    static QList<QPair<QString, bool>> oTestModeVisibility(bool on, bool cascadeMaster, int distanceItem);
    // Test mode off: the entries going back to item 2 (normal operation).
    static QStringList oTestModeResets(bool cascadeMaster);

private:
    static void vTeachBlock(const Tree& tree, const State& state, const QString& prefix, int output, bool cascade,
                            Result& result);
};

} // namespace Core
} // namespace CorvelSensorPlugin
