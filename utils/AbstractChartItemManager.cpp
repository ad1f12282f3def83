#include "utils/AbstractChartItemManager.h"

namespace Utils {

AbstractChartItemManager::AbstractChartItemManager()
    : QObject(nullptr)
{
}

AbstractChartItemManager::~AbstractChartItemManager() = default;

} // namespace Utils
