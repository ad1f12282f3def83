#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"
#include "utils/thresholds/ThresholdsData.h"

#include <QObject>

#include <memory>
#include <string>

namespace Utils {

// Colour thresholds of a sensor's switching outputs: one ThresholdsData per output,
// outputs numbered from 1. Calls for an output it does not hold are ignored.
class UTILS_EXPORT ThresholdDataManager : public QObject, public Observer
{
    Q_OBJECT

public:
    ThresholdDataManager();
    ~ThresholdDataManager() override;

    // Rebuilds all outputs with zero values and the offset constant 0x8000.
    void setOutputs(int count);
    int outputs() const;

    void setLow(unsigned int output, ThresholdsData::Component component, const double& value, bool noUpperLimit,
                bool allowNegative);
    void setHigh(unsigned int output, ThresholdsData::Component component, const double& value, bool noUpperLimit,
                 bool allowNegative);
    void setNoise(unsigned int output, ThresholdsData::Component component, const int& value);
    void setFromHexString(unsigned int output, ThresholdsData::Component component, const std::string& text);

    double low(unsigned int output, ThresholdsData::Component component) const;
    double high(unsigned int output, ThresholdsData::Component component) const;
    int noise(unsigned int output, ThresholdsData::Component component) const;
    std::string toHexString(unsigned int output, ThresholdsData::Component component) const;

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
