#pragma once

#include "utils/UtilsGlobal.h"

#include <QList>

#include <functional>

class QScrollArea;
class QWidget;

namespace Utils {

class Plot;

// The scrolling layout of a chart's plots: one vertical scroll area over rows of plots, each row
// in its own horizontally scrolling area with an optional header above it, the timeline at the
// bottom. Rows take the plots in order.
class UTILS_EXPORT PlotRowLayout
{
public:
    // What happens when the rows ask for more plots than exist: the rows end with the last plot
    // and the timeline is placed, or the layout ends at the row that asks for the first missing
    // plot (that row is not shown) and the timeline is not placed.
    enum Shortage { PlaceTimeline, StopWithoutTimeline };

    // The header above a row (row index, index of its first plot), or null for none.
    typedef std::function<QWidget*(int row, int firstPlot)> HeaderMaker;

    // Lays the plots out on `host` (which takes a new box layout); returns the rows' scroll
    // areas, in order.
    static QList<QScrollArea*> build(QWidget* host, const QList<int>& rows, const QList<Plot*>& plots,
                                     QWidget* timeline, const HeaderMaker& header,
                                     Shortage shortage = PlaceTimeline);
};

} // namespace Utils
