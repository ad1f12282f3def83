#include "plugins/framework/chartwindow/ChartMarks.h"

#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"

namespace CorvelSensorPlugin {
namespace Core {

void ChartMarks::vHideAll(Utils::ThresholdWindowWidgetGeneric* marks)
{
    if (!marks)
        return;
    marks->showLowerMark(false);
    marks->showUpperMark(false);
    marks->showMiddleMark(false);
    marks->showMiddleMark1(false);
}

} // namespace Core
} // namespace CorvelSensorPlugin
