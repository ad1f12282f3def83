#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_scale_draw.h>

namespace Utils {

// Time labels of a plot's bottom axis (milliseconds since the epoch, local time).
class UTILS_EXPORT TimeScaleDraw : public QwtScaleDraw
{
public:
    TimeScaleDraw();

    QwtText label(double value) const override;
    // Labels as plain numbers instead of times.
    void vSetDisplayValue(bool on) { m_bDisplayValue = on; }
    bool bDisplayValue() const { return m_bDisplayValue; }
    // Forgets the cached labels (after the label type changed).
    void vInvalidate() { invalidateCache(); }

    // The label text for a value at a visible range and axis type.
    static QString oLabelText(double value, double range, int axisType);

private:
    bool m_bDisplayValue = false;
};

} // namespace Utils
