#include "utils/thresholds/ThresholdsMultiData.h"

#include "utils/thresholds/ThresholdText.h"

#include <algorithm>
#include <vector>

namespace Utils {

namespace {

struct Threshold
{
    double low = 0.0;
    double high = 0.0;
    double middle = 0.0;
    double middle1 = 0.0;
    quint32 constant = 0;
    qint32 noise = 0;
    bool window = false;
};

} // namespace

struct ThresholdsMultiData::Private
{
    std::vector<Threshold> thresholds;

    Threshold* at(int index)
    {
        if (index < 0 || static_cast<size_t>(index) >= thresholds.size())
            return nullptr;
        return &thresholds[static_cast<size_t>(index)];
    }
};

ThresholdsMultiData::ThresholdsMultiData(int count)
    : d(std::make_unique<Private>())
{
    d->thresholds.resize(static_cast<size_t>(std::max(count, 0)));
}

ThresholdsMultiData::ThresholdsMultiData(const ThresholdsMultiData& other)
    : Observable()
    , d(std::make_unique<Private>(*other.d))
{
}

ThresholdsMultiData& ThresholdsMultiData::operator=(const ThresholdsMultiData& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

ThresholdsMultiData::~ThresholdsMultiData() = default;

namespace {

template<typename Value>
bool store(Threshold* threshold, Value Threshold::*field, Value value)
{
    if (!threshold)
        return false;
    threshold->*field = value;
    return true;
}

} // namespace

void ThresholdsMultiData::setLow(int index, const double& value)
{
    if (store(d->at(index), &Threshold::low, value))
        notify();
}

void ThresholdsMultiData::setHigh(int index, const double& value)
{
    if (store(d->at(index), &Threshold::high, value))
        notify();
}

void ThresholdsMultiData::setMiddle(int index, const double& value)
{
    if (store(d->at(index), &Threshold::middle, value))
        notify();
}

void ThresholdsMultiData::setMiddle1(int index, const double& value)
{
    if (store(d->at(index), &Threshold::middle1, value))
        notify();
}

void ThresholdsMultiData::setNoise(int index, const int& value)
{
    if (store<qint32>(d->at(index), &Threshold::noise, value))
        notify();
}

double ThresholdsMultiData::low(int index) const
{
    const Threshold* threshold = d->at(index);
    return threshold ? threshold->low : -1.0;
}

double ThresholdsMultiData::high(int index) const
{
    const Threshold* threshold = d->at(index);
    return threshold ? threshold->high : -1.0;
}

double ThresholdsMultiData::midle(int index) const
{
    const Threshold* threshold = d->at(index);
    return threshold ? threshold->middle : -1.0;
}

double ThresholdsMultiData::midle1(int index) const
{
    const Threshold* threshold = d->at(index);
    return threshold ? threshold->middle1 : -1.0;
}

int ThresholdsMultiData::noise(int index) const
{
    const Threshold* threshold = d->at(index);
    return threshold ? threshold->noise : -1;
}

void ThresholdsMultiData::setThresholdConstant(int index, unsigned int value)
{
    store<quint32>(d->at(index), &Threshold::constant, value);
}

void ThresholdsMultiData::setHasWindow(int index, bool window)
{
    store(d->at(index), &Threshold::window, window);
}

bool ThresholdsMultiData::hasWindow(int index) const
{
    const Threshold* threshold = d->at(index);
    return threshold && threshold->window;
}

void ThresholdsMultiData::setFromValues(int index, double noiseHigh, double high, double low, double lowNoise)
{
    Q_UNUSED(lowNoise)
    Threshold* threshold = d->at(index);
    if (!threshold)
        return;
    const double constant = threshold->constant;
    threshold->high = std::max(high - constant, 0.0);
    const double newLow = low - constant;
    if (newLow >= 0.0)
        threshold->low = newLow;
    else
        threshold->low = threshold->high > 0.0 ? 0.0 : -1.0;
    threshold->noise = static_cast<qint32>(ThresholdText::truncated(noiseHigh - high));
    notify();
}

std::string ThresholdsMultiData::toHexString(int index) const
{
    const Threshold* threshold = d->at(index);
    if (!threshold)
        return std::string();
    const qint64 L = ThresholdText::truncated(threshold->low);
    const qint64 H = ThresholdText::truncated(threshold->high);
    const qint64 K = threshold->constant;
    const qint64 N = threshold->noise;
    return ThresholdText::format(N + K + H, K + H, K + L, std::max<qint64>(0, K + L - N));
}

} // namespace Utils
