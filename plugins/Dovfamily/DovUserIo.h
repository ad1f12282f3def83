#pragma once

#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The user inputs and outputs of the four-output sensors (tree items A1.. A4.., device keys
// usrio1.. usrio4): the requests of their writers, the pin-function codes, the limits their
// lengths are clamped to and the placement of the chart marks of a switching window.
class DovUserIo
{
public:
    enum class Setting {
        OutputMode,
        OutputFunction,
        InputFunction,
        InputLoad,
        SwitchingPoint,
        Hysteresis,
        WindowWidth,
        Reserve,
        TeachMode,
        TeachIn,
        PinFunction
    };

    struct Range
    {
        double dMinimum;
        double dMaximum;
    };

    // The output (1..4) of an item id "A<n>..." and the setting it holds; false for other ids.
    static bool bParseItem(const QString& id, int* output, Setting* setting);
    static QString oItem(int output, Setting setting);
    // The device key after "usrio<n>_" ("switch_dist_mm").
    static QString oKey(Setting setting);

    // "get /usrio<n>_<key>=<value>" (the teach-in has no value).
    static std::string oWriteRequest(Setting setting, int output, double value = 0.0);

    // The device code of pin-function entry `entry` on `output`; -1 when it has none.
    static int nPinFunctionCode(int output, int entry);
    // The entry of a code read from the sensor (codes the output does not list map to code - 2
    // on outputs 1 and 2, code - 3 on outputs 3 and 4).
    static int nPinFunctionEntry(int output, int code);

    // The limits of a length setting for a measuring range.
    static Range oLimits(Setting setting, double rangeStart, double rangeSpan);
    // The lower and upper marks of a switching window around `switchingPoint`, kept in the range.
    static Range oWindowMarks(double switchingPoint, double width, double rangeStart, double rangeSpan);
    // A dragged window mark kept half a millimetre inside the range.
    static double dDraggedMark(double value, double rangeStart, double rangeSpan);
};

} // namespace Core
} // namespace CorvelSensorPlugin
