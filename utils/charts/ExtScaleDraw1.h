#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_scale_draw.h>

namespace Utils {

// Left-axis labels at very fine steps: 7 significant digits.
class UTILS_EXPORT ExtScaleDraw1 : public QwtScaleDraw
{
public:
    QwtText label(double value) const override { return QwtText(QString::number(value, 'g', 7)); }
};

} // namespace Utils
