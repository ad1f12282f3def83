#pragma once

#include <QMap>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The rules of the Pelda outputs, one pass over everything after any change that can touch them:
// the pin functions that exclude each other, the entries each output's pin function uses, the
// switching point's mark on the distance plot (the threshold, or the potentiometer), the output
// rows of the process-data dock that follow their bits, and the simulation (simulation models)
// or test entries (the others) in use.
class PeldaOutputRules
{
public:
    struct Inputs
    {
        int nPin1 = 0;
        int nPin2 = 0;
        int nSource = 1;              // "SOURCESWITCHING": 0 the potentiometer
        int nSimulationMode = 0;
        int nSimulationDistance = 0;  // "SimulationDistanceValue"
        bool bHasSimulationDistance = false;
        int nTestMode = 0;
        int nThreshold1 = 0;
        int nThreshold2 = 0;
        int nPotentiometer = 0;
        int nOutput = 0;              // the output combo: 0 output 1, 1 output 2
        bool bCustomFields = false;
        bool bSimulationGroup = false;
        bool bReadMode = false;       // the "read" action checked
        int nLastDistance = 0;
    };
    // The switching point's mark; its read-only state only where a rule decides it.
    struct Mark
    {
        enum class ReadOnly { Keep, Yes, No };
        bool bShown = false;
        double dValue = 0.0;
        ReadOnly eReadOnly = ReadOnly::Keep;
    };
    struct Outcome
    {
        QMap<QString, bool> oVisible;   // entries shown or hidden
        QMap<QString, bool> oEnabled;   // entries enabled or disabled
        int nPin1 = 0;                  // the pin functions after their exclusions
        int nPin2 = 0;
        bool bOutput1Live = true;       // the output rows follow their bits
        bool bOutput2Live = true;
        bool bBlankOutput2Row = false;  // row 2 blank (custom-fields models)
        Mark oMark;
        int nMeasurement = -1;          // the simulated measurement to show; -1: unchanged
    };

    static Outcome oApply(const Inputs& in);
};

} // namespace Core
} // namespace CorvelSensorPlugin
