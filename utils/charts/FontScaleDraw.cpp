#include "utils/charts/FontScaleDraw.h"

#include <qwt_text.h>

namespace Utils {
namespace Charts {

FontScaleDraw::FontScaleDraw(const QFont& font)
    : m_oFont(font)
{
}

QwtText FontScaleDraw::label(double value) const
{
    QwtText text = NumberScaleDraw::label(value);
    text.setFont(m_oFont);
    return text;
}

} // namespace Charts
} // namespace Utils
