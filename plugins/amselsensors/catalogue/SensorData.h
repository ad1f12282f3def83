#pragma once

namespace AmselSensorPlugin {
namespace Core {

// The model properties of a register sensor's catalogue entry that only this plug-in reads,
// grouped by what they set; each keeps the name of its catalogue attribute.
struct SensorData
{
    // The serial settings of the model and the pacing of its requests.
    struct Serial
    {
        int baudrate = 0;
        int linedelay = 0;
        int chardelay = 0;
        int DelayAD = 0;
        int cycle = 0;
    };
    // What the window and its tree offer, and how the delay reads.
    struct Tree
    {
        bool threshold = false;
        bool filter = false;
        bool IsWM = false;
        bool allowOverlaping = false;
        bool operateSensorAD = false;
        bool operatingModeVisible = false;
        bool delayValueCustom = false;
        // A model whose delay count stands for five times as many milliseconds.
        bool delayTimesFive = false;
    };
    // How the model teaches.
    struct Teach
    {
        bool extendedteach = false;
        bool customteach = false;
        bool specialTeachSensor = false;
        bool timeTeachSensor = false;
        // The model with a teach path of its own (its factory defaults and threshold refresh).
        bool ownTeachPath = false;
        // A model whose factory defaults end with its teach mode.
        bool defaultsEndWithTeach = false;
        // A model whose sensors of type 6 have a fixed switching point: the entry is disabled in
        // the tree and the teach percentage is neither asked for nor written.
        bool fixedSwitchingPoint = false;
    };
    // The values the tree starts from.
    struct Defaults
    {
        int defaultValueTeach = 0;
        int DelayValueDefault = 0;
        int ON = 0;
        int OFF = 0;
        int defaultValueType = 0;
    };

    Serial serial;
    Tree tree;
    Teach teach;
    Defaults defaults;
};

} // namespace Core
} // namespace AmselSensorPlugin
