#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// The tables that turn the measurement-settings entries of the tree into device values: the
// measuring frequencies per hardware, the exposure presets, the regulation value of the two
// automatic switches, the maximum exposure times and the digital offset's raw value.
class DovMeasurementSettings
{
public:
    // The item value that a preset leaves alone.
    static constexpr double kUnchanged = -1.0;

    struct ExposurePreset
    {
        bool bKnown;            // presets 0..7
        double dRate;           // MeassurementRateNEW
        int nAutomaticShutter;  // -1: unchanged
        double dMaxShutter;     // MaxShutterNEW
        double dFixedShutter;   // FixedShutterNEW
        int nAutomaticLaser;    // -1: unchanged
        double dFixedLaserPower;
    };

    // Hz of a measuring-rate entry on hardware variant "1" (newerHardware) or other hardware;
    // -1 when the entry has none (entry 0 of other hardware only sets the regulation).
    static int nFrequencyHz(bool newerHardware, int entry);
    // The regulation value written before a frequency on other hardware: by the laser entry and
    // the frequency entry.
    static int nRegulatorBeforeFrequency(int laserEntry, int frequencyEntry);
    // The older sensors' "Frequency" item: entry 0 is 1000 Hz, entry e is e x 5000 Hz.
    static int nOlderFrequencyHz(int entry);

    static ExposurePreset oExposurePreset(int preset);

    // The regulation value 0..3 of the automatic shutter and laser switches (1 = automatic);
    // -1 for any other combination.
    static int nRegulator(int automaticShutter, int automaticLaser);

    // Maximum exposure time entries 0..9: the regulation value (laser on or off) and the
    // measuring frequency; false for other entries.
    static bool bMaxExposure(int entry, bool laserOn, int* regulator, int* hertz);
    // The entry a regulation value and the shutter readings give; -1 when none fits.
    static int nMaxExposureEntry(int regulator, int maxShutter, int shutter);

    // The digital offset in mm as the device counts it over the measuring range span.
    static double dDigitalOffsetRaw(double millimetres, double rangeSpan);

    // The tree entries that a measurement head's settings stand for; -1 where the head's value
    // has no entry. The laser entry from the power (5 per step), the frequency entry from the
    // measuring rate (24000 is entry 5), the regulator (1 counts as 0 at laser entry 2).
    static int nLaserEntryFromHead(int laserPower);
    static int nFrequencyEntryFromHead(int measuringRate);
    static int nRegulatorEntryFromHead(int regulator, int laserEntry);
};

} // namespace Core
} // namespace CorvelSensorPlugin
