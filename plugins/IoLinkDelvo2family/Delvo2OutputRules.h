#pragma once

#include <QMap>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Which entries of the Delvo2 tree the outputs' settings show, and which marks the distance plot
// draws for the output the output selector shows. Each output switches by its teach-in mode
// (2 a window around the switching point, 3 a distance jump, 4 the intensity, any other the
// switching point with hysteresis); its pin function decides whether its output or its input
// settings show. Pin 3 is an input or off. The test mode shows the simulation entries (those of
// the analog output only on a model with one).
class Delvo2OutputRules
{
public:
    enum { WindowMode = 2, JumpMode = 3, IntensityMode = 4 };

    struct Output
    {
        int nPinFunction = 0;
        int nTeachInMode = 0;
        double dSwitching = 0.0;
        double dLower = 0.0;      // width of the window below the switching point
        double dUpper = 0.0;      // width above it
        double dHysteresis = 0.0;
    };
    struct State
    {
        Output first;
        Output second;
        int nPinFunction3 = 0;
        bool bAnalogOutput = false;
        int nSelected = 0;  // the output selector's index: 0 output 1, 1 output 2
        int nTestMode = 0;            // not 0: the test and simulation entries show
        int nSimulationDistance = 0;  // 1: the simulated distance's value shows
    };

    // The shown state of every entry the rules decide, by id.
    static QMap<QString, bool> oVisibility(const State& state);

    // The distance plot's marks for the selected output: the middle mark at the switching point
    // with the hysteresis as its band, and in window mode the window's lower and upper mark as
    // absolute positions around the switching point (the widths taken whole) with the
    // hysteresis as their band.
    struct Marks
    {
        bool bMiddle = false;
        double dMiddle = 0.0;
        int nMiddleNoise = 0;
        bool bWindow = false;
        double dLower = 0.0;
        double dUpper = 0.0;
        int nNoise = 0;
    };
    static Marks oMarks(const State& state);
};

} // namespace Core
} // namespace CorvelSensorPlugin
