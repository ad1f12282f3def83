#pragma once

#include "utils/Observable.h"
#include "utils/UtilsGlobal.h"

#include <string>

namespace Utils {

// A named item on a chart whose value the user can change; it notifies its observers then.
class UTILS_EXPORT ChartItem : public Observable
{
public:
    ChartItem() = default;
    ChartItem(const ChartItem& other) = default;
    ChartItem& operator=(const ChartItem& other) = default;
    virtual ~ChartItem();

    virtual void setName(const std::string& name);
    virtual std::string name() const;
    virtual void setValue(const double& value) = 0;
    virtual void setValueText(const std::string& text) = 0;
    virtual double value() const = 0;
    virtual std::string valueText() const = 0;
};

} // namespace Utils
