#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"

#include <QObject>

#include <memory>

namespace Utils {

class ThresholdsMultiDataColor;

// Colour thresholds of a sensor's switching outputs: one ThresholdsMultiDataColor per output,
// outputs numbered from 1, each with the same number of thresholds (index 0 to count - 1).
// Calls for an output or threshold it does not hold are ignored.
class UTILS_EXPORT ThresholdMultiManagerColor : public QObject, public Observer
{
    Q_OBJECT

public:
    explicit ThresholdMultiManagerColor(int count = 0);
    ~ThresholdMultiManagerColor() override;

    // Rebuilds all outputs with zero values and the offset constant 0x8000.
    void setOutputs(int count);
    int outputs() const;

    // One threshold more for the outputs of the next setOutputs.
    void addComponent();
    int getComponentCount() const;

    void setColorRed(unsigned int output, int index, const double& value);
    void setColorGreen(unsigned int output, int index, const double& value);
    void setColorBlue(unsigned int output, int index, const double& value);
    void setColorLight(unsigned int output, int index, const double& value);
    void setColorRedHigh(unsigned int output, int index, const double& value);
    void setColorRedLow(unsigned int output, int index, const double& value);
    void setColorGreenHigh(unsigned int output, int index, const double& value);
    void setColorGreenLow(unsigned int output, int index, const double& value);
    void setColorBlueHighh(unsigned int output, int index, const double& value);
    void setColorBlueLow(unsigned int output, int index, const double& value);
    void setColorLightHigh(unsigned int output, int index, const double& value);
    void setColorLightLow(unsigned int output, int index, const double& value);

    void setNoise(unsigned int output, int index, const int& value);
    int noise(unsigned int output, int index) const;

    void setThresholdConstant(int output, int index, int value);
    void setHasWindows(int output, int index, bool window);
    bool hasWindows(int output, int index) const;

    void update(void* changed) override;

signals:
    // Zero-based position of the output whose thresholds changed (output 1 is reported as 0).
    void emitOutputUpdated(unsigned int output);

protected:
    void clearDataVector();

private:
    struct Private;
    std::unique_ptr<Private> d;

    void setColor(unsigned int output, int index, const double& value,
                  void (ThresholdsMultiDataColor::*setter)(int, const double&));
};

} // namespace Utils
