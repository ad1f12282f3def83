#include "DovMeasurementSettings.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kExposureHertz[] = {30000, 29000, 20000, 10000, 5000};
const int kMaxShutters[] = {5, 29, 50, 100, 200};

} // namespace

int DovMeasurementSettings::nFrequencyHz(bool newerHardware, int entry)
{
    if (newerHardware) {
        if (entry >= 0 && entry <= 8)
            return (entry + 1) * 10;
        if (entry >= 9 && entry <= 17)
            return (entry - 8) * 100;
        if (entry >= 18 && entry <= 35)
            return (entry - 17) * 1000;
        static const int high[] = {20000, 22000, 24000, 27000};
        if (entry >= 36 && entry <= 39)
            return high[entry - 36];
        return -1;
    }
    if (entry >= 1 && entry <= 18)
        return entry * 1000;
    static const int high[] = {20000, 22000, 24000, 27000, 30000};
    if (entry >= 19 && entry <= 23)
        return high[entry - 19];
    if (entry >= 24 && entry <= 32)
        return (entry - 23) * 100;
    return -1;
}

int DovMeasurementSettings::nRegulatorBeforeFrequency(int laserEntry, int frequencyEntry)
{
    if (laserEntry == 0)
        return frequencyEntry > 0 ? 2 : 0;
    return frequencyEntry > 0 ? 3 : 1;
}

int DovMeasurementSettings::nOlderFrequencyHz(int entry)
{
    return entry == 0 ? 1000 : entry * 5000;
}

DovMeasurementSettings::ExposurePreset DovMeasurementSettings::oExposurePreset(int preset)
{
    const double u = kUnchanged;
    switch (preset) {
    case 0: return {true, u, -1, u, u, -1, u};
    case 1: return {true, 30000, 1, 29, u, 1, u};
    case 2: return {true, 30000, 1, 5, u, 1, u};
    case 3: return {true, 20000, 1, 50, u, 1, u};
    case 4: return {true, 5000, 1, 200, u, 1, u};
    case 5: return {true, 10000, 1, 100, u, 0, 0.39};
    case 6: return {true, 30000, 0, u, 29, 1, u};
    case 7: return {true, 30000, 0, u, 5, 1, u};
    default: return {false, u, -1, u, u, -1, u};
    }
}

int DovMeasurementSettings::nRegulator(int automaticShutter, int automaticLaser)
{
    if (automaticShutter == 1 && automaticLaser == 1)
        return 0;
    if (automaticShutter == 1 && automaticLaser == 0)
        return 1;
    if (automaticShutter == 0 && automaticLaser == 1)
        return 2;
    if (automaticShutter == 0 && automaticLaser == 0)
        return 3;
    return -1;
}

bool DovMeasurementSettings::bMaxExposure(int entry, bool laserOn, int* regulator, int* hertz)
{
    if (entry < 0 || entry > 9)
        return false;
    const int l = laserOn ? 1 : 0;
    *regulator = entry < 5 ? l : 2 + l;
    *hertz = kExposureHertz[entry % 5];
    return true;
}

int DovMeasurementSettings::nMaxExposureEntry(int regulator, int maxShutter, int shutter)
{
    if (regulator == 0 || regulator == 1) {
        for (int i = 0; i < 5; ++i) {
            if (maxShutter == kMaxShutters[i])
                return i;
        }
    } else if (regulator == 2 || regulator == 3) {
        if (shutter <= 1)
            return 5;
        for (int i = 1; i < 5; ++i) {
            if (shutter == kMaxShutters[i])
                return 5 + i;
        }
    }
    return -1;
}

double DovMeasurementSettings::dDigitalOffsetRaw(double millimetres, double rangeSpan)
{
    return rangeSpan > 0.0 ? millimetres * 65536.0 / rangeSpan : 0.0;
}

int DovMeasurementSettings::nLaserEntryFromHead(int laserPower)
{
    const int entry = laserPower / 5 - 1;
    return entry >= 0 && entry <= 9 ? entry : -1;
}

int DovMeasurementSettings::nFrequencyEntryFromHead(int measuringRate)
{
    const int entry = measuringRate == 24000 ? 5 : measuringRate / 5000;
    return entry >= 0 && entry <= 6 ? entry : -1;
}

int DovMeasurementSettings::nRegulatorEntryFromHead(int regulator, int laserEntry)
{
    if (regulator < 0 || regulator > 3)
        return -1;
    return regulator == 1 && laserEntry == 2 ? 0 : regulator;
}

} // namespace Core
} // namespace CorvelSensorPlugin
