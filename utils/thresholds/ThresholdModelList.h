#pragma once

#include "utils/Observable.h"
#include "utils/Observer.h"

#include <memory>
#include <vector>

namespace Utils {

// The offset constant a manager gives every threshold of a new output.
constexpr unsigned int kThresholdOffsetConstant = 0x8000;

// The threshold models of a manager, one per sensor output, outputs numbered from 1.
// Owns the models and keeps the manager attached to each as observer.
template<typename Model>
class ThresholdModelList
{
public:
    explicit ThresholdModelList(Observer* observer)
        : m_poObserver(observer)
    {
    }
    ~ThresholdModelList() { clear(); }

    ThresholdModelList(const ThresholdModelList&) = delete;
    ThresholdModelList& operator=(const ThresholdModelList&) = delete;

    // Replaces all models by count new ones from make(); a count of 0 or below makes none.
    template<typename Make>
    void rebuild(int count, Make make)
    {
        m_nOutputs = count;
        clear();
        for (int i = 0; i < count; ++i) {
            m_oModels.push_back(make());
            m_oModels.back()->attach(m_poObserver);
        }
    }

    // Detaches from and deletes every model; the output count stays.
    void clear()
    {
        for (auto& model : m_oModels)
            model->detach(m_poObserver);
        m_oModels.clear();
    }

    int outputs() const { return m_nOutputs; }

    // The model of an output number, null for 0 or a number beyond the list.
    Model* at(unsigned int output) const
    {
        const unsigned int position = output - 1u;
        return position < m_oModels.size() ? m_oModels[position].get() : nullptr;
    }

    // Zero-based position of the model whose Observable part is changed, -1 for none.
    int position(const void* changed) const
    {
        if (!changed)
            return -1;
        for (size_t i = 0; i < m_oModels.size(); ++i) {
            if (static_cast<const Observable*>(m_oModels[i].get()) == changed)
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    Observer* m_poObserver;
    int m_nOutputs = 0;
    std::vector<std::unique_ptr<Model>> m_oModels;
};

} // namespace Utils
