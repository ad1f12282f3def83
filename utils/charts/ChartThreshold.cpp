#include "utils/charts/ChartThreshold.h"

namespace Utils {

ChartThreshold::ChartThreshold(QwtPlot*)
    : QWidget(nullptr)
{
}

ChartThreshold::~ChartThreshold() = default;

} // namespace Utils
