#include "utils/charts/ChartItem.h"

namespace Utils {

ChartItem::~ChartItem() = default;

void ChartItem::setName(const std::string&)
{
}

std::string ChartItem::name() const
{
    return std::string();
}

} // namespace Utils
