#include "utils/thresholds/ThresholdDataManager.h"

#include "utils/thresholds/ThresholdModelList.h"

namespace Utils {

struct ThresholdDataManager::Private
{
    explicit Private(Observer* observer)
        : models(observer)
    {
    }

    ThresholdModelList<ThresholdsData> models;
};

ThresholdDataManager::ThresholdDataManager()
    : QObject(nullptr)
    , d(std::make_unique<Private>(this))
{
}

ThresholdDataManager::~ThresholdDataManager()
{
    clearDataVector();
}

void ThresholdDataManager::setOutputs(int count)
{
    d->models.rebuild(count, [] {
        auto model = std::make_unique<ThresholdsData>();
        for (int component = ThresholdsData::Hue; component <= ThresholdsData::Blue; ++component)
            model->setThresholdConstant(static_cast<ThresholdsData::Component>(component), kThresholdOffsetConstant);
        return model;
    });
}

int ThresholdDataManager::outputs() const
{
    return d->models.outputs();
}

void ThresholdDataManager::clearDataVector()
{
    d->models.clear();
}

void ThresholdDataManager::setLow(unsigned int output, ThresholdsData::Component component, const double& value,
                                  bool noUpperLimit, bool allowNegative)
{
    if (ThresholdsData* model = d->models.at(output))
        model->setLow(component, value, noUpperLimit, allowNegative);
}

void ThresholdDataManager::setHigh(unsigned int output, ThresholdsData::Component component, const double& value,
                                   bool noUpperLimit, bool allowNegative)
{
    if (ThresholdsData* model = d->models.at(output))
        model->setHigh(component, value, noUpperLimit, allowNegative);
}

void ThresholdDataManager::setNoise(unsigned int output, ThresholdsData::Component component, const int& value)
{
    if (ThresholdsData* model = d->models.at(output))
        model->setNoise(component, value);
}

void ThresholdDataManager::setFromHexString(unsigned int output, ThresholdsData::Component component,
                                            const std::string& text)
{
    if (ThresholdsData* model = d->models.at(output))
        model->setFromHexString(component, text);
}

double ThresholdDataManager::low(unsigned int output, ThresholdsData::Component component) const
{
    const ThresholdsData* model = d->models.at(output);
    return model ? model->low(component) : -1.0;
}

double ThresholdDataManager::high(unsigned int output, ThresholdsData::Component component) const
{
    const ThresholdsData* model = d->models.at(output);
    return model ? model->high(component) : -1.0;
}

int ThresholdDataManager::noise(unsigned int output, ThresholdsData::Component component) const
{
    const ThresholdsData* model = d->models.at(output);
    return model ? model->noise(component) : -1;
}

std::string ThresholdDataManager::toHexString(unsigned int output, ThresholdsData::Component component) const
{
    const ThresholdsData* model = d->models.at(output);
    return model ? model->toHexString(component) : std::string();
}

void ThresholdDataManager::update(void* changed)
{
    const int position = d->models.position(changed);
    if (position >= 0)
        emit emitOutputUpdated(static_cast<unsigned int>(position));
}

} // namespace Utils
