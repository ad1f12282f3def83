#include "utils/charts/ScaleBorders.h"

#include <QtMath>

#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace Utils {

void ScaleBorders::vHold(QwtScaleWidget* scale)
{
    if (!scale)
        return;
    const QwtScaleDraw* draw = scale->scaleDraw();
    double start = 0;
    double end = 0;
    if (draw->hasComponent(QwtAbstractScaleDraw::Labels)) {
        const bool vertical = draw->orientation() == Qt::Vertical;
        const QFont font = scale->font();
        // A label's rectangle is relative to its step's place: what stands before it reaches over
        // the start, what stands after it over the end, were that step at the end.
        for (const double step : draw->scaleDiv().ticks(QwtScaleDiv::MajorTick)) {
            const QRectF label = draw->labelRect(font, step);
            if (label.isEmpty())
                continue;
            start = qMax(start, vertical ? -label.top() : -label.left());
            end = qMax(end, vertical ? label.bottom() : label.right());
        }
    }
    scale->setMinBorderDist(qCeil(start), qCeil(end));
}

} // namespace Utils
