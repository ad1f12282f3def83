#include "utils/charts/ZeroLineScaleDraw.h"

#include <qwt_text.h>

namespace Utils {
namespace Charts {

ZeroLineScaleDraw::ZeroLineScaleDraw(const QFont& font)
    : FontScaleDraw(font)
{
}

QwtText ZeroLineScaleDraw::label(double value) const
{
    const QwtText text = FontScaleDraw::label(value);
    return text.text() == QLatin1String("0") ? text : QwtText(QString());
}

void ZeroLineScaleDraw::drawTick(QPainter* painter, double value, double length) const
{
    if (value == 0.0)
        FontScaleDraw::drawTick(painter, value, length);
}

} // namespace Charts
} // namespace Utils
