#pragma once

#include "utils/AbstractChartItemManager.h"
#include "utils/UtilsGlobal.h"

#include <memory>

class QwtPlot;

namespace Utils {

class ChartThresholdManagerPrivate;

// Keeps named draggable markers on a plot and reports their changes.
class UTILS_EXPORT ChartThresholdManager : public AbstractChartItemManager
{
    Q_OBJECT

public:
    explicit ChartThresholdManager(QwtPlot* plot);
    ~ChartThresholdManager() override;

    ChartItem* addItem(const std::string& name) override;
    ChartItem* item(const std::string& name) const;
    void removeItem(const std::string& name) override;
    void setItemRange(const std::string& name, const double& lower, const double& upper);
    void setItemValue(const std::string& name, const double& value) override;
    void setAllowOverlapping(bool on);
    bool allowOverlapping() const;

    void update(void* observable) override;

private:
    std::unique_ptr<ChartThresholdManagerPrivate> d;
};

} // namespace Utils
