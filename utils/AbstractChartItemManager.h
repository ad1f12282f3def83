#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"

#include <QObject>

#include <string>

namespace Utils {

class ChartItem;

// Creates, names and watches chart items; reports their value changes as signals.
class UTILS_EXPORT AbstractChartItemManager : public QObject, public Observer
{
    Q_OBJECT

public:
    AbstractChartItemManager();
    ~AbstractChartItemManager() override;

    virtual ChartItem* addItem(const std::string& name) = 0;
    virtual void removeItem(const std::string& name) = 0;
    virtual void setItemValue(const std::string& name, const double& value) = 0;

signals:
    void itemChanged(ChartItem* item, double value);
    void itemChanged(std::string name, double value);
};

} // namespace Utils
