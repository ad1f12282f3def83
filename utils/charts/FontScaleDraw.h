#pragma once

#include "utils/UtilsGlobal.h"

#include "utils/charts/NumberScaleDraw.h"

#include <QFont>

namespace Utils {
namespace Charts {

// An axis whose labels are the shown numbers in a font of its own.
class UTILS_EXPORT FontScaleDraw : public NumberScaleDraw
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
