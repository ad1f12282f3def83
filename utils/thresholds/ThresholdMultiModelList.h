#pragma once

#include "utils/thresholds/ThresholdModelList.h"

namespace Utils {

// The models of a multi-threshold manager: every output holds the same number of thresholds
// (index 0 to components - 1). Forwards the operations that both multi managers share;
// an output or index that is not held is ignored (-1 or false from the getters).
template<typename Model>
class ThresholdMultiModelList : public ThresholdModelList<Model>
{
public:
    ThresholdMultiModelList(Observer* observer, int components)
        : ThresholdModelList<Model>(observer)
        , m_nComponents(components)
    {
    }

    // Rebuilds all outputs with zero values and the offset constant on every threshold.
    void rebuild(int count)
    {
        const int components = m_nComponents;
        ThresholdModelList<Model>::rebuild(count, [components] {
            auto model = std::make_unique<Model>(components);
            for (int index = 0; index < components; ++index)
                model->setThresholdConstant(index, kThresholdOffsetConstant);
            return model;
        });
    }

    void addComponent() { ++m_nComponents; }
    int components() const { return m_nComponents; }

    void setNoise(unsigned int output, int index, int value)
    {
        if (Model* model = this->at(output))
            model->setNoise(index, value);
    }

    int noise(unsigned int output, int index) const
    {
        const Model* model = this->at(output);
        return model ? model->noise(index) : -1;
    }

    void setThresholdConstant(int output, int index, int value)
    {
        if (Model* model = this->at(static_cast<unsigned int>(output)))
            model->setThresholdConstant(index, static_cast<unsigned int>(value));
    }

    void setHasWindow(int output, int index, bool window)
    {
        if (Model* model = this->at(static_cast<unsigned int>(output)))
            model->setHasWindow(index, window);
    }

    bool hasWindow(int output, int index) const
    {
        const Model* model = this->at(static_cast<unsigned int>(output));
        return model && model->hasWindow(index);
    }

private:
    int m_nComponents;
};

} // namespace Utils
