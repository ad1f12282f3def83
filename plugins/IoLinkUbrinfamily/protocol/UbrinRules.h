#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The rules that tie the Ubrin tree's entries together: the window thresholds kept apart, the
// window teach refused where it would cross the other point, the entries and lamps the pin-2
// function and the teach-in modes show, the operating modes without a distance, and the width of
// a mark's noise band.
class UbrinRules
{
public:
    // What the tree holds that the rules look at.
    struct Values
    {
        bool bAnalog = false;     // the analog model
        int nPinFunction2 = 0;    // item of PinFunctionA2
        int nTeach1 = 0;          // items of TeachInMode1 and TeachInMode2 (1: window)
        int nTeach2 = 0;
        int nTemperatureMode = 0;
        int nOperatingMode = 0;   // item of OperatingMode
    };

    // The entries shown and hidden, the lamps and the output choice.
    struct Plan
    {
        QStringList oShown;
        QStringList oHidden;
        bool bOutput2Lamp = false;   // output 2 is a switching output of its own
        bool bOutput3Lamp = false;   // bit 1 of the process data lights output 3
        bool bOutputChoice = false;  // the marks of output 2 can be chosen
        bool bWindow1 = false;       // output 1 switches inside a window
        bool bWindow2 = false;
    };

    enum class Refusal { None, FarPoint, NearPoint };

    // The value to send for a threshold typed as value: an upper threshold stays at least 1 above
    // its lower one, a lower one at least 1 below its upper one; other ids unchanged.
    static int nPairCorrected(const QString& id, int value, int lower, int upper);
    // The threshold the pair rule compares id with ("LowerThresholdA1" for "UpperThresholdA1", ...);
    // empty for other ids.
    static QString oPartnerOf(const QString& id);

    // Whether a window teach of button may run at the distance measured last.
    static Refusal eTeachRefusal(const QString& button, int teachMode, double distance, int lower, int upper);
    // The output (1 or 2) a teach button teaches; 0 for other ids.
    static int nTeachOutput(const QString& button);

    static Plan oPlan(const Values& values);

    // Operating modes (items) in which the sensor measures no distance.
    static bool bWithoutDistance(int mode, bool analog);
    // Modes whose distance the chart draws.
    static bool bPlotsDistance(int mode, bool analog) { return mode < (analog ? 2 : 3); }
    // The mode whose chart is the switching state of the chosen output.
    static bool bSwitchingChart(int mode, bool analog);
    // The synchronous modes: the switching type is fixed to its first item.
    static bool bSynchronous(int mode, bool analog);
    // A pin-2 function (synchronisation, multiplex) that works only in a synchronous mode, chosen
    // in another mode.
    static bool bNeedsSynchronousMode(int pinFunction2, int mode, bool analog);
    // The mode that takes pin 2 (the analog model's barrier emitter).
    static bool bPinTwoTaken(int mode, bool analog);

    // The width of a mark's noise band at position x with the additional hysteresis h.
    static int nNoiseWidth(int x, int h) { return x / 256 + h + 2; }

    // The filter's highest setting with the firmware text the sensor tells: sensors of a main
    // version below 02 (the two characters before the text's first "." after its first
    // character, in a text of 10 characters or more) take up to WideFilterMaximum; any other
    // keeps the catalogue's maximum.
    enum { WideFilterMaximum = 15 };
    static int nFilterMaximum(const QString& firmware, int catalogueMaximum);
};

} // namespace Core
} // namespace CorvelSensorPlugin
