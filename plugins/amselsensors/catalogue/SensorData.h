#pragma once

namespace AmselSensorPlugin {
namespace Core {

// The model properties of a register sensor's catalogue entry that only this plug-in reads: the
// serial settings of the model and the switches and defaults of its window, tree and requests.
struct SensorData
{
    int baudrate = 0;
    int linedelay = 0;
    int chardelay = 0;
    bool threshold = false;
    bool extendedteach = false;
    bool filter = false;
    bool customteach = false;
    bool operateSensorAD = false;
    bool specialTeachSensor = false;
    bool timeTeachSensor = false;
    bool delayValueCustom = false;
    bool IsWM = false;
    bool allowOverlaping = false;
    bool operatingModeVisible = false;
    int defaultValueTeach = 0;
    int DelayValueDefault = 0;
    int ON = 0;
    int OFF = 0;
    int defaultValueType = 0;
    int DelayAD = 0;
    int cycle = 0;
    // The model with a teach path of its own (its factory defaults and threshold refresh).
    bool ownTeachPath = false;
    // A model whose delay count stands for five times as many milliseconds.
    bool delayTimesFive = false;
    // A model whose factory defaults end with its teach mode.
    bool defaultsEndWithTeach = false;
    // A model whose sensors of type 6 have a fixed switching point: the entry is disabled in the
    // tree and the teach percentage is neither asked for nor written.
    bool fixedSwitchingPoint = false;
};

} // namespace Core
} // namespace AmselSensorPlugin
