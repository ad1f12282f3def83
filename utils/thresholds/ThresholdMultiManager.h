#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"

#include <QObject>

#include <memory>
#include <string>

namespace Utils {

class ThresholdsMultiData;

// General thresholds of a sensor's switching outputs: one ThresholdsMultiData per output,
// outputs numbered from 1, each with the same number of thresholds (index 0 to count - 1).
// Calls for an output or threshold it does not hold are ignored.
class UTILS_EXPORT ThresholdMultiManager : public QObject, public Observer
{
    Q_OBJECT

public:
    explicit ThresholdMultiManager(int count = 0);
    ~ThresholdMultiManager() override;

    // Rebuilds all outputs with zero values and the offset constant 0x8000.
    void setOutputs(int count);
    int outputs() const;

    // One threshold more for the outputs of the next setOutputs.
    void addComponent();
    int getComponentCount() const;

    void setLow(unsigned int output, int index, const double& value);
    void setHigh(unsigned int output, int index, const double& value);
    void setMiddle(unsigned int output, int index, const double& value);
    void setMiddle1(unsigned int output, int index, const double& value);
    void setNoise(unsigned int output, int index, const int& value);
    // The four numbers of the device text as the device sends them.
    void setFromValues(unsigned int output, int index, unsigned int noiseHigh, unsigned int high, unsigned int low,
                       unsigned int lowNoise);

    double low(unsigned int output, int index) const;
    double high(unsigned int output, int index) const;
    int noise(unsigned int output, int index) const;
    std::string toHexString(unsigned int output, int index) const;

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
};

} // namespace Utils
