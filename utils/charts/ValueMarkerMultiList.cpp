#include "utils/charts/ValueMarkerMultiList.h"

namespace Utils {

ValueMarkerMultiList::ValueMarkerMultiList(QwtPlot* plot)
    : ValueMarkerColor(plot, 770)
{
}

void ValueMarkerMultiList::vSetValueList(QList<double> values, QList<int> kinds, QList<QColor>)
{
    ValueMarkerColor::vSetValueList(values, kinds);
}

} // namespace Utils
