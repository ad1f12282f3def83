#include "utils/thresholds/ThresholdsMultiDataColor.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Utils {

namespace {

// Positions of the colour values in a threshold's list of colour values.
enum Field {
    Red,
    Green,
    Blue,
    Light,
    RedHigh,
    RedLow,
    GreenHigh,
    GreenLow,
    BlueHigh,
    BlueLow,
    LightHigh,
    LightLow,
    FieldCount
};

struct ColorThreshold
{
    std::array<double, FieldCount> colors {};
    quint32 constant = 0;
    qint32 noise = 0;
    bool window = false;
};

} // namespace

struct ThresholdsMultiDataColor::Private
{
    std::vector<ColorThreshold> thresholds;

    ColorThreshold* at(int index)
    {
        if (index < 0 || static_cast<size_t>(index) >= thresholds.size())
            return nullptr;
        return &thresholds[static_cast<size_t>(index)];
    }
};

ThresholdsMultiDataColor::ThresholdsMultiDataColor(int count)
    : d(std::make_unique<Private>())
{
    d->thresholds.resize(static_cast<size_t>(std::max(count, 0)));
}

ThresholdsMultiDataColor::ThresholdsMultiDataColor(const ThresholdsMultiDataColor& other)
    : Observable()
    , d(std::make_unique<Private>(*other.d))
{
}

ThresholdsMultiDataColor& ThresholdsMultiDataColor::operator=(const ThresholdsMultiDataColor& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

ThresholdsMultiDataColor::~ThresholdsMultiDataColor() = default;

void ThresholdsMultiDataColor::setColor(int index, double value, int field)
{
    ColorThreshold* threshold = d->at(index);
    if (!threshold)
        return;
    threshold->colors[static_cast<size_t>(field)] = value;
    notify();
}

double ThresholdsMultiDataColor::color(int index, int field) const
{
    const ColorThreshold* threshold = d->at(index);
    return threshold ? threshold->colors[static_cast<size_t>(field)] : -1.0;
}

void ThresholdsMultiDataColor::setColorRed(int index, const double& value) { setColor(index, value, Red); }
void ThresholdsMultiDataColor::setColorGreen(int index, const double& value) { setColor(index, value, Green); }
void ThresholdsMultiDataColor::setColorBlue(int index, const double& value) { setColor(index, value, Blue); }
void ThresholdsMultiDataColor::setColorLight(int index, const double& value) { setColor(index, value, Light); }
void ThresholdsMultiDataColor::setColorRedHigh(int index, const double& value) { setColor(index, value, RedHigh); }
void ThresholdsMultiDataColor::setColorRedLow(int index, const double& value) { setColor(index, value, RedLow); }
void ThresholdsMultiDataColor::setColorGreenHigh(int index, const double& value) { setColor(index, value, GreenHigh); }
void ThresholdsMultiDataColor::setColorGreenLow(int index, const double& value) { setColor(index, value, GreenLow); }
void ThresholdsMultiDataColor::setColorBlueHigh(int index, const double& value) { setColor(index, value, BlueHigh); }
void ThresholdsMultiDataColor::setColorBlueLow(int index, const double& value) { setColor(index, value, BlueLow); }
void ThresholdsMultiDataColor::setColorLightHigh(int index, const double& value) { setColor(index, value, LightHigh); }
void ThresholdsMultiDataColor::setColorLightLow(int index, const double& value) { setColor(index, value, LightLow); }

double ThresholdsMultiDataColor::red(int index) const { return color(index, Red); }
double ThresholdsMultiDataColor::green(int index) const { return color(index, Green); }
double ThresholdsMultiDataColor::blue(int index) const { return color(index, Blue); }
double ThresholdsMultiDataColor::light(int index) const { return color(index, Light); }
double ThresholdsMultiDataColor::redHigh(int index) const { return color(index, RedHigh); }
double ThresholdsMultiDataColor::redLow(int index) const { return color(index, RedLow); }
double ThresholdsMultiDataColor::greenHigh(int index) const { return color(index, GreenHigh); }
double ThresholdsMultiDataColor::greenLow(int index) const { return color(index, GreenLow); }
double ThresholdsMultiDataColor::blueHigh(int index) const { return color(index, BlueHigh); }
double ThresholdsMultiDataColor::blueLow(int index) const { return color(index, BlueLow); }
double ThresholdsMultiDataColor::lightHigh(int index) const { return color(index, LightHigh); }
double ThresholdsMultiDataColor::lightLow(int index) const { return color(index, LightLow); }

void ThresholdsMultiDataColor::setNoise(int index, const int& value)
{
    ColorThreshold* threshold = d->at(index);
    if (!threshold)
        return;
    threshold->noise = value;
    notify();
}

int ThresholdsMultiDataColor::noise(int index) const
{
    const ColorThreshold* threshold = d->at(index);
    return threshold ? threshold->noise : -1;
}

void ThresholdsMultiDataColor::setThresholdConstant(int index, unsigned int value)
{
    if (ColorThreshold* threshold = d->at(index))
        threshold->constant = value;
}

void ThresholdsMultiDataColor::setHasWindow(int index, bool window)
{
    if (ColorThreshold* threshold = d->at(index))
        threshold->window = window;
}

bool ThresholdsMultiDataColor::hasWindow(int index) const
{
    const ColorThreshold* threshold = d->at(index);
    return threshold && threshold->window;
}

} // namespace Utils
