#pragma once

#include "utils/Observable.h"
#include "utils/UtilsGlobal.h"

#include <memory>
#include <string>

namespace Utils {

// A fixed number of general thresholds of one sensor output (bounds, middle points, noise,
// offset constant, window flag), addressed by index 0 to count - 1. An index outside the
// list is ignored by the setters and gives -1 (false, "") from the getters.
class UTILS_EXPORT ThresholdsMultiData : public Observable
{
public:
    explicit ThresholdsMultiData(int count);
    // A copy holds its own values and starts without observers.
    ThresholdsMultiData(const ThresholdsMultiData& other);
    // Copies the values; the observers of this object stay.
    ThresholdsMultiData& operator=(const ThresholdsMultiData& other);
    virtual ~ThresholdsMultiData();

    void setLow(int index, const double& value);
    void setHigh(int index, const double& value);
    void setMiddle(int index, const double& value);
    void setMiddle1(int index, const double& value);
    void setNoise(int index, const int& value);

    double low(int index) const;
    double high(int index) const;
    double midle(int index) const;
    double midle1(int index) const;
    int noise(int index) const;

    void setThresholdConstant(int index, unsigned int value);
    void setHasWindow(int index, bool window);
    bool hasWindow(int index) const;

    // The four numbers of the device text as the device sends them.
    void setFromValues(int index, double noiseHigh, double high, double low, double lowNoise);
    std::string toHexString(int index) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Utils
