#pragma once

#include "utils/charts/FontScaleDraw.h"

namespace Utils {
namespace Charts {

// An axis that marks only its zero: the one label "0" (in its font) and the one tick at 0;
// every other value gets neither.
class UTILS_EXPORT ZeroLineScaleDraw : public FontScaleDraw
{
public:
    explicit ZeroLineScaleDraw(const QFont& font);

    QwtText label(double value) const override;

protected:
    void drawTick(QPainter* painter, double value, double length) const override;
};

} // namespace Charts
} // namespace Utils
