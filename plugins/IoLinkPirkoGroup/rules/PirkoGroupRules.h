#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// What the tree and the chart's marks show for the pin functions, teach modes, thresholds and
// test mode of the Pirko group's windows: the entries shown and hidden, enabled and disabled, a
// pin function the other output's choice resets, and the marks of the selected output. A plan of
// the tree's values; it sends nothing.
class PirkoGroupRules
{
public:
    // Pin functions: 0 a switching output with thresholds and teach, 1 and 2 outputs without
    // thresholds, 3 and 4 inputs (4 the teach input, which the other output then gives up);
    // output 2's 5 switches it off.
    enum { SwitchingOutput = 0, TeachInput = 4, OutputOff = 5, WindowTeach = 2 };

    // A value of the tree by id; 0 for an entry the tree lacks.
    using Value = std::function<int(const QString&)>;

    struct Marks
    {
        bool bLower = false;
        bool bUpper = false;
        bool bMiddle = false;
        double dLower = 0.0;
        double dUpper = 0.0;
        double dMiddle = 0.0;
        int nNoise = 0;            // the hysteresis band around the marks
        bool bWindow = false;      // the output's teach window: lower and upper around the middle
    };

    struct Plan
    {
        QStringList oHidden;  // hidden first, then shown
        QStringList oShown;
        QStringList oEnabled; // enabled first, then disabled
        QStringList oDisabled;
        QMap<QString, int> oForced;  // entries set to an item (nothing is written)
        Marks oMarks;
        bool bWindowMode1 = false;
        bool bWindowMode2 = false;
    };

    // Two switching outputs, pin functions and a test group (Pirko, Tervik). `output` is the
    // output combo's index.
    static Plan oTwoOutputs(const Value& value, int output);
    // One output whose window teach (every teach mode above 0) shows its limits as they are
    // (Urdon); the marks only on output 1's page.
    static Plan oOneWindow(const Value& value, int output);

private:
    static void vOutput(const Value& value, int n, bool selected, Plan* plan);
};

} // namespace Core
} // namespace CorvelSensorPlugin
