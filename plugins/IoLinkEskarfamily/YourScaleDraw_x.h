#pragma once

#include <qwt_scale_draw.h>

namespace CorvelSensorPlugin {
namespace Core {

// Position axis of the calibration plot.
class YourScaleDraw_x : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
