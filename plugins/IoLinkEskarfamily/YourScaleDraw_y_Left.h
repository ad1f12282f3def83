#pragma once

#include <qwt_scale_draw.h>

namespace CorvelSensorPlugin {
namespace Core {

// Left axis of the calibration plot: only the zero line is labelled and ticked.
class YourScaleDraw_y_Left : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;

protected:
    void drawTick(QPainter* painter, double value, double length) const override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
