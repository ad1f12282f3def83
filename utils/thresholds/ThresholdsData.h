#pragma once

#include "utils/Observable.h"
#include "utils/UtilsGlobal.h"

#include <memory>
#include <string>

namespace Utils {

// Thresholds of one colour sensor output: a lower and an upper bound per colour component,
// offset constants and the hue, saturation and lightness noise. Observers are told after
// every change of a value.
class UTILS_EXPORT ThresholdsData : public Observable
{
public:
    enum Component : int {
        Hue = 0,
        HueRed = 1,
        HueGreen = 2,
        HueBlue = 3,
        Saturation = 4,
        Lightness = 5,
        Red = 6,
        Green = 7,
        Blue = 8
    };

    ThresholdsData();
    // A copy holds its own values and starts without observers.
    ThresholdsData(const ThresholdsData& other);
    // Copies the values; the observers of this object stay.
    ThresholdsData& operator=(const ThresholdsData& other);
    virtual ~ThresholdsData();

    // noUpperLimit lifts the upper limit, allowNegative keeps values below 0.
    void setLow(Component component, const double& value, bool noUpperLimit, bool allowNegative);
    void setHigh(Component component, const double& value, bool noUpperLimit, bool allowNegative);
    void setNoise(Component component, const int& value);

    double low(Component component) const;
    double high(Component component) const;
    int noise(Component component) const;

    void setThresholdConstant(Component component, const int& value);

    std::string toHexString(Component component) const;
    void setFromHexString(Component component, const std::string& text);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Utils
