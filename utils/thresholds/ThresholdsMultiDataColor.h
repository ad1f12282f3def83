#pragma once

#include "utils/Observable.h"
#include "utils/UtilsGlobal.h"

#include <memory>

namespace Utils {

// A fixed number of colour thresholds of one sensor output (reference colour and lightness,
// upper and lower bound per channel, noise, offset constant, window flag), addressed by index
// 0 to count - 1. An index outside the list is ignored by the setters and gives -1 (false)
// from the getters.
class UTILS_EXPORT ThresholdsMultiDataColor : public Observable
{
public:
    explicit ThresholdsMultiDataColor(int count);
    // A copy holds its own values and starts without observers.
    ThresholdsMultiDataColor(const ThresholdsMultiDataColor& other);
    // Copies the values; the observers of this object stay.
    ThresholdsMultiDataColor& operator=(const ThresholdsMultiDataColor& other);
    virtual ~ThresholdsMultiDataColor();

    void setColorRed(int index, const double& value);
    void setColorGreen(int index, const double& value);
    void setColorBlue(int index, const double& value);
    void setColorLight(int index, const double& value);
    void setColorRedHigh(int index, const double& value);
    void setColorRedLow(int index, const double& value);
    void setColorGreenHigh(int index, const double& value);
    void setColorGreenLow(int index, const double& value);
    void setColorBlueHigh(int index, const double& value);
    void setColorBlueLow(int index, const double& value);
    void setColorLightHigh(int index, const double& value);
    void setColorLightLow(int index, const double& value);
    void setNoise(int index, const int& value);

    double red(int index) const;
    double green(int index) const;
    double blue(int index) const;
    double light(int index) const;
    double redHigh(int index) const;
    double redLow(int index) const;
    double greenHigh(int index) const;
    double greenLow(int index) const;
    double blueHigh(int index) const;
    double blueLow(int index) const;
    double lightHigh(int index) const;
    double lightLow(int index) const;
    int noise(int index) const;

    void setThresholdConstant(int index, unsigned int value);
    void setHasWindow(int index, bool window);
    bool hasWindow(int index) const;

private:
    struct Private;
    std::unique_ptr<Private> d;

    void setColor(int index, double value, int field);
    double color(int index, int field) const;
};

} // namespace Utils
