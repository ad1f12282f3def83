#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_scale_draw.h>

namespace Utils {

// A value axis whose labels are numbers as the user reads them beside the tree: six significant
// digits with the decimal mark of the program's language and no group separator ("4000", never
// "4,000" or "4.000").
class UTILS_EXPORT NumberScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};

} // namespace Utils
