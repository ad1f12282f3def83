#include "utils/thresholds/ThresholdMultiManager.h"

#include "utils/thresholds/ThresholdMultiModelList.h"
#include "utils/thresholds/ThresholdsMultiData.h"

namespace Utils {

struct ThresholdMultiManager::Private
{
    Private(Observer* observer, int count)
        : models(observer, count)
    {
    }

    ThresholdMultiModelList<ThresholdsMultiData> models;
};

ThresholdMultiManager::ThresholdMultiManager(int count)
    : QObject(nullptr)
    , d(std::make_unique<Private>(this, count))
{
}

ThresholdMultiManager::~ThresholdMultiManager()
{
    clearDataVector();
}

void ThresholdMultiManager::setOutputs(int count)
{
    d->models.rebuild(count);
}

int ThresholdMultiManager::outputs() const
{
    return d->models.outputs();
}

void ThresholdMultiManager::clearDataVector()
{
    d->models.clear();
}

void ThresholdMultiManager::addComponent()
{
    d->models.addComponent();
}

int ThresholdMultiManager::getComponentCount() const
{
    return d->models.components();
}

void ThresholdMultiManager::setLow(unsigned int output, int index, const double& value)
{
    if (ThresholdsMultiData* model = d->models.at(output))
        model->setLow(index, value);
}

void ThresholdMultiManager::setHigh(unsigned int output, int index, const double& value)
{
    if (ThresholdsMultiData* model = d->models.at(output))
        model->setHigh(index, value);
}

void ThresholdMultiManager::setMiddle(unsigned int output, int index, const double& value)
{
    if (ThresholdsMultiData* model = d->models.at(output))
        model->setMiddle(index, value);
}

void ThresholdMultiManager::setMiddle1(unsigned int output, int index, const double& value)
{
    if (ThresholdsMultiData* model = d->models.at(output))
        model->setMiddle1(index, value);
}

void ThresholdMultiManager::setNoise(unsigned int output, int index, const int& value)
{
    d->models.setNoise(output, index, value);
}

void ThresholdMultiManager::setFromValues(unsigned int output, int index, unsigned int noiseHigh, unsigned int high,
                                          unsigned int low, unsigned int lowNoise)
{
    if (ThresholdsMultiData* model = d->models.at(output))
        model->setFromValues(index, noiseHigh, high, low, lowNoise);
}

double ThresholdMultiManager::low(unsigned int output, int index) const
{
    const ThresholdsMultiData* model = d->models.at(output);
    return model ? model->low(index) : -1.0;
}

double ThresholdMultiManager::high(unsigned int output, int index) const
{
    const ThresholdsMultiData* model = d->models.at(output);
    return model ? model->high(index) : -1.0;
}

int ThresholdMultiManager::noise(unsigned int output, int index) const
{
    return d->models.noise(output, index);
}

std::string ThresholdMultiManager::toHexString(unsigned int output, int index) const
{
    const ThresholdsMultiData* model = d->models.at(output);
    return model ? model->toHexString(index) : std::string();
}

void ThresholdMultiManager::setThresholdConstant(int output, int index, int value)
{
    d->models.setThresholdConstant(output, index, value);
}

void ThresholdMultiManager::setHasWindows(int output, int index, bool window)
{
    d->models.setHasWindow(output, index, window);
}

bool ThresholdMultiManager::hasWindows(int output, int index) const
{
    return d->models.hasWindow(output, index);
}

void ThresholdMultiManager::update(void* changed)
{
    const int position = d->models.position(changed);
    if (position >= 0)
        emit emitOutputUpdated(static_cast<unsigned int>(position));
}

} // namespace Utils
