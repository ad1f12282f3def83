#include "utils/thresholds/ThresholdMultiManagerColor.h"

#include "utils/thresholds/ThresholdMultiModelList.h"
#include "utils/thresholds/ThresholdsMultiDataColor.h"

namespace Utils {

struct ThresholdMultiManagerColor::Private
{
    Private(Observer* observer, int count)
        : models(observer, count)
    {
    }

    ThresholdMultiModelList<ThresholdsMultiDataColor> models;
};

ThresholdMultiManagerColor::ThresholdMultiManagerColor(int count)
    : QObject(nullptr)
    , d(std::make_unique<Private>(this, count))
{
}

ThresholdMultiManagerColor::~ThresholdMultiManagerColor()
{
    clearDataVector();
}

void ThresholdMultiManagerColor::setOutputs(int count)
{
    d->models.rebuild(count);
}

int ThresholdMultiManagerColor::outputs() const
{
    return d->models.outputs();
}

void ThresholdMultiManagerColor::clearDataVector()
{
    d->models.clear();
}

void ThresholdMultiManagerColor::addComponent()
{
    d->models.addComponent();
}

int ThresholdMultiManagerColor::getComponentCount() const
{
    return d->models.components();
}

void ThresholdMultiManagerColor::setColor(unsigned int output, int index, const double& value,
                                          void (ThresholdsMultiDataColor::*setter)(int, const double&))
{
    if (ThresholdsMultiDataColor* model = d->models.at(output))
        (model->*setter)(index, value);
}

void ThresholdMultiManagerColor::setColorRed(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorRed);
}

void ThresholdMultiManagerColor::setColorGreen(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorGreen);
}

void ThresholdMultiManagerColor::setColorBlue(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorBlue);
}

void ThresholdMultiManagerColor::setColorLight(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorLight);
}

void ThresholdMultiManagerColor::setColorRedHigh(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorRedHigh);
}

void ThresholdMultiManagerColor::setColorRedLow(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorRedLow);
}

void ThresholdMultiManagerColor::setColorGreenHigh(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorGreenHigh);
}

void ThresholdMultiManagerColor::setColorGreenLow(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorGreenLow);
}

void ThresholdMultiManagerColor::setColorBlueHighh(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorBlueHigh);
}

void ThresholdMultiManagerColor::setColorBlueLow(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorBlueLow);
}

void ThresholdMultiManagerColor::setColorLightHigh(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorLightHigh);
}

void ThresholdMultiManagerColor::setColorLightLow(unsigned int output, int index, const double& value)
{
    setColor(output, index, value, &ThresholdsMultiDataColor::setColorLightLow);
}

void ThresholdMultiManagerColor::setNoise(unsigned int output, int index, const int& value)
{
    d->models.setNoise(output, index, value);
}

int ThresholdMultiManagerColor::noise(unsigned int output, int index) const
{
    return d->models.noise(output, index);
}

void ThresholdMultiManagerColor::setThresholdConstant(int output, int index, int value)
{
    d->models.setThresholdConstant(output, index, value);
}

void ThresholdMultiManagerColor::setHasWindows(int output, int index, bool window)
{
    d->models.setHasWindow(output, index, window);
}

bool ThresholdMultiManagerColor::hasWindows(int output, int index) const
{
    return d->models.hasWindow(output, index);
}

void ThresholdMultiManagerColor::update(void* changed)
{
    const int position = d->models.position(changed);
    if (position >= 0)
        emit emitOutputUpdated(static_cast<unsigned int>(position));
}

} // namespace Utils
