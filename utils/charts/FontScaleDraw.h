#pragma once

#include "utils/UtilsGlobal.h"

#include <QFont>
#include <qwt_scale_draw.h>

namespace Utils {
namespace Charts {

// An axis whose labels are the default numbers in a font of its own.
class UTILS_EXPORT FontScaleDraw : public QwtScaleDraw
{
public:
    explicit FontScaleDraw(const QFont& font);

    QwtText label(double value) const override;
    const QFont& font() const { return m_oFont; }

private:
    QFont m_oFont;
};

} // namespace Charts
} // namespace Utils
