#include "utils/thresholds/ThresholdsData.h"

#include "utils/thresholds/ThresholdText.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace Utils {

namespace {

struct Bounds
{
    double low = 0.0;
    double high = 0.0;
    qint32 constant = 0;
};

// An 8-bit colour channel; values beyond the range (a halved 512 is 256) are clamped.
int channel(double value)
{
    return static_cast<int>(std::clamp<qint64>(ThresholdText::truncated(value), 0, 255));
}

} // namespace

struct ThresholdsData::Private
{
    Bounds hueRed;
    Bounds hueGreen;
    Bounds hueBlue;
    Bounds hue;
    Bounds saturation;
    Bounds lightness;
    Bounds red;
    Bounds green;
    Bounds blue;
    qint32 hueNoise = 0;
    qint32 saturationNoise = 0;
    qint32 lightnessNoise = 0;

    Bounds* bounds(Component component)
    {
        switch (component) {
        case Hue: return &hue;
        case HueRed: return &hueRed;
        case HueGreen: return &hueGreen;
        case HueBlue: return &hueBlue;
        case Saturation: return &saturation;
        case Lightness: return &lightness;
        case Red: return &red;
        case Green: return &green;
        case Blue: return &blue;
        }
        return nullptr;
    }

    const Bounds* bounds(Component component) const
    {
        return const_cast<Private*>(this)->bounds(component);
    }

    // The noise that belongs to a component: hue noise for all but saturation and lightness.
    qint32& noiseOf(Component component)
    {
        if (component == Saturation)
            return saturationNoise;
        if (component == Lightness)
            return lightnessNoise;
        return hueNoise;
    }

    // The hue channels of the lower or the upper bounds follow the hue.
    void channelsFromHue(double Bounds::*bound)
    {
        const int h = static_cast<int>(std::clamp<qint64>(ThresholdText::truncated(hue.*bound), 0, 359));
        const double satBound = saturation.*bound;
        const double lightBound = lightness.*bound;
        const int s = satBound == 0.0 ? 1 : channel(satBound / 2.0);
        const int l = lightBound == 0.0 ? 1 : channel(lightBound / 2.0);
        const QColor colour = QColor::fromHsl(h, s, l);
        const int r = colour.red();
        const int g = colour.green();
        const int b = colour.blue();
        const int m = std::min({ r, g, b });
        const int M = std::max({ r, g, b });
        if (M == m) {
            hueRed.*bound = 0.0;
            hueGreen.*bound = 0.0;
            hueBlue.*bound = 0.0;
            return;
        }
        hueRed.*bound = 512 * (r - m) / (M - m);
        hueGreen.*bound = 512 * (g - m) / (M - m);
        hueBlue.*bound = 512 * (b - m) / (M - m);
    }

    // The hue of the lower or the upper bounds follows the hue channels (-1 for grey).
    void hueFromChannels(double Bounds::*bound)
    {
        const QColor colour(channel(hueRed.*bound / 2.0), channel(hueGreen.*bound / 2.0),
                            channel(hueBlue.*bound / 2.0));
        hue.*bound = colour.hslHue();
    }
};

ThresholdsData::ThresholdsData()
    : d(std::make_unique<Private>())
{
}

ThresholdsData::ThresholdsData(const ThresholdsData& other)
    : Observable()
    , d(std::make_unique<Private>(*other.d))
{
}

ThresholdsData& ThresholdsData::operator=(const ThresholdsData& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

ThresholdsData::~ThresholdsData() = default;

namespace {

double limited(ThresholdsData::Component component, double value, double otherLimit, bool noUpperLimit,
               bool allowNegative)
{
    if (!allowNegative && value < 0.0)
        value = 0.0;
    const double limit = component == ThresholdsData::Hue ? 359.0 : otherLimit;
    if (!noUpperLimit && value > limit)
        value = limit;
    return value;
}

} // namespace

void ThresholdsData::setLow(Component component, const double& value, bool noUpperLimit, bool allowNegative)
{
    if (Bounds* bounds = d->bounds(component)) {
        bounds->low = limited(component, value, 511.0, noUpperLimit, allowNegative);
        if (component == Hue) {
            d->channelsFromHue(&Bounds::low);
            d->channelsFromHue(&Bounds::high);
        }
    }
    notify();
}

void ThresholdsData::setHigh(Component component, const double& value, bool noUpperLimit, bool allowNegative)
{
    if (Bounds* bounds = d->bounds(component)) {
        bounds->high = limited(component, value, 512.0, noUpperLimit, allowNegative);
        if (component == Hue) {
            d->channelsFromHue(&Bounds::low);
            d->channelsFromHue(&Bounds::high);
        }
    }
    notify();
}

void ThresholdsData::setNoise(Component component, const int& value)
{
    if (component == Hue || component == Saturation || component == Lightness)
        d->noiseOf(component) = std::max(value, 0);
    notify();
}

double ThresholdsData::low(Component component) const
{
    const Bounds* bounds = d->bounds(component);
    return bounds ? bounds->low : -1.0;
}

double ThresholdsData::high(Component component) const
{
    const Bounds* bounds = d->bounds(component);
    return bounds ? bounds->high : -1.0;
}

int ThresholdsData::noise(Component component) const
{
    if (component == Hue || component == Saturation || component == Lightness)
        return d->noiseOf(component);
    return -1;
}

void ThresholdsData::setThresholdConstant(Component component, const int& value)
{
    if (Bounds* bounds = d->bounds(component))
        bounds->constant = value;
}

std::string ThresholdsData::toHexString(Component component) const
{
    const Bounds* bounds = d->bounds(component);
    if (!bounds)
        return std::string(16, '0');
    const qint64 L = ThresholdText::truncated(bounds->low);
    const qint64 H = ThresholdText::truncated(bounds->high);
    const qint64 K = bounds->constant;
    const qint64 N = d->noiseOf(component);
    return ThresholdText::format(N + K + H, K + H, K + L, K + L - N);
}

void ThresholdsData::setFromHexString(Component component, const std::string& text)
{
    std::array<qint64, 4> groups {};
    if (!ThresholdText::parse(text, groups))
        return;
    if (Bounds* bounds = d->bounds(component)) {
        const double floor = component == Red ? 1.0 : 0.0;
        const auto bound = [&](qint64 group) {
            const qint64 value = std::min<qint64>(group - bounds->constant, 510);
            return value < 0 ? floor : static_cast<double>(value);
        };
        bounds->high = bound(groups[1]);
        bounds->low = bound(groups[2]);
        d->noiseOf(component) = static_cast<qint32>(groups[0] - groups[1]);
        if (component != Saturation && component != Lightness) {
            d->hueFromChannels(&Bounds::low);
            d->hueFromChannels(&Bounds::high);
        }
    }
    notify();
}

} // namespace Utils
