#pragma once

#include "utils/charts/ValueMarkerColor.h"

namespace Utils {

// The colour value box, 770 pixels wide, for the curve-list charts.
class UTILS_EXPORT ValueMarkerMultiList : public ValueMarkerColor
{
    Q_OBJECT
public:
    explicit ValueMarkerMultiList(QwtPlot* plot);

    using ValueMarkerColor::vSetValueList;
    void vSetValueList(QList<double> values, QList<int> kinds, QList<QColor> colours);
};

} // namespace Utils
