#include "utils/charts/NumberScaleDraw.h"

#include "utils/ShownNumber.h"

#include <qwt_text.h>

namespace Utils {

QwtText NumberScaleDraw::label(double value) const
{
    return QwtText(ShownNumber::oSignificant(value));
}

} // namespace Utils
