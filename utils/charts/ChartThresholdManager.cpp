#include "utils/charts/ChartThresholdManager.h"

#include "utils/charts/PlotMarker.h"

#include <map>

namespace Utils {

class ChartThresholdManagerPrivate
{
public:
    std::map<std::string, ChartItem*> m_oItems;
    std::map<ChartItem*, std::string> m_oNames;
    QwtPlot* m_poPlot = nullptr;
    bool m_bAllowOverlapping = true;
};

ChartThresholdManager::ChartThresholdManager(QwtPlot* plot)
    : d(new ChartThresholdManagerPrivate)
{
    d->m_poPlot = plot;
}

ChartThresholdManager::~ChartThresholdManager() = default;

ChartItem* ChartThresholdManager::addItem(const std::string& name)
{
    if (name.empty())
        return nullptr;
    PlotMarker* marker = new PlotMarker(d->m_poPlot, PlotMarker::Mode(1));
    d->m_oItems[name] = marker;
    d->m_oNames[marker] = name;
    marker->attach(this);
    return marker;
}

ChartItem* ChartThresholdManager::item(const std::string& name) const
{
    const auto it = d->m_oItems.find(name);
    return it == d->m_oItems.end() ? nullptr : it->second;
}

void ChartThresholdManager::removeItem(const std::string& name)
{
    ChartItem* found = item(name);
    if (!found)
        return;
    found->detach(this);
    d->m_oItems.erase(name);
    d->m_oNames.erase(found);
    delete found;
}

void ChartThresholdManager::setItemRange(const std::string& name, const double& lower, const double& upper)
{
    if (PlotMarker* marker = dynamic_cast<PlotMarker*>(item(name)))
        marker->setRange(lower, upper);
}

void ChartThresholdManager::setItemValue(const std::string& name, const double& value)
{
    if (ChartItem* found = item(name))
        found->setValue(value);
}

void ChartThresholdManager::setAllowOverlapping(bool on)
{
    d->m_bAllowOverlapping = on;
}

bool ChartThresholdManager::allowOverlapping() const
{
    return d->m_bAllowOverlapping;
}

void ChartThresholdManager::update(void* observable)
{
    if (!observable)
        return;
    ChartItem* changed = static_cast<ChartItem*>(static_cast<Observable*>(observable));
    const double value = changed->value();
    emit itemChanged(changed, value);
    const auto it = d->m_oNames.find(changed);
    if (it != d->m_oNames.end())
        emit itemChanged(it->second, value);
}

} // namespace Utils
