#include "utils/charts/AxisLabelLocale.h"

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace Utils {

void AxisLabelLocale::vRefresh(QwtPlot* plot)
{
    if (!plot)
        return;
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        QwtScaleDraw* draw = plot->axisScaleDraw(axis);
        if (!draw)
            continue;
        // Setting the division again drops the labels drawn so far.
        draw->setScaleDiv(plot->axisScaleDiv(axis));
        if (QwtScaleWidget* widget = plot->axisWidget(axis)) {
            widget->updateGeometry();
            widget->update();
        }
    }
    plot->updateLayout();
    plot->replot();
}

} // namespace Utils
