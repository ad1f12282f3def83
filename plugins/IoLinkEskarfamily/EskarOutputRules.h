#pragma once

#include "plugins/framework/core/PropertyAccess.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class ChartSensorWindow;

// Which settings of the two switching outputs, the three pins, the analogue output and the
// coupled modes the current values use, and the threshold marks of the output that the output
// combo selects: every run hides the groups it owns and shows what the values select, so the
// result depends only on the tree, the combo, the model flags and the read action. The rules
// change the tree and the charts with the value handlers disconnected and never send anything;
// they connect the handlers again when they end.
class EskarOutputRules
{
public:
    // The model set-up's flags and measuring range.
    struct Model
    {
        bool bAnalogOutput = false;      // pin 2 carries the analogue output
        bool bAnalogSimulation = false;  // the analogue output can be simulated
        bool bAnalogTeach = false;       // the analogue output is taught with points
        double dMinimumRange = 50.0;
        double dMaximumRange = 1010.0;
    };
    // "DetectionRangeFar" with this value: no far limit (what a value beyond the measuring
    // range becomes).
    static constexpr double NoFarLimit = 30000.0;
    // The accepted detection range (its last values).
    struct DetectionRange
    {
        double dNear = 0.0;
        double dFar = NoFarLimit;
    };

    explicit EskarOutputRules(ChartSensorWindow* window);

    // All rules, the simulation settings, the detection range and the coupled modes; range is
    // the window's detection range, updated from the tree.
    void vUpdateOutputDependencies(const Model& model, DetectionRange* range);
    // The coupled-mode settings by the effective sensor mode.
    void vUpdateSensorModeCoupling();
    // "DetectionRangeFar" beyond the measuring range becomes 30000; the near and far values are
    // stored in range and drawn as the left and right marks of the Signal chart.
    void vApplyDetectionRange(double maximumRange, DetectionRange* range);

private:
    // Output 1 or 2: hysteresis, thresholds and jump settings by the teach-in mode, and the marks
    // of the Distance chart when drawMarks.
    void vSwitchingOutput(int output, bool drawMarks);
    void vPinFunctionOne();
    void vPinFunctionTwo(const Model& model, bool marksOfOutputTwo);
    void vPinThree();
    void vAnalogOutput(const Model& model);

    ChartSensorWindow* m_poWindow;
    PropertyAccess m_oTree;
};

} // namespace Core
} // namespace CorvelSensorPlugin
