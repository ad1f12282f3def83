#pragma once

#include "utils/UtilsGlobal.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QVector>
#include <qwt_plot.h>

class QwtPlotCurve;

namespace Utils {
namespace Charts {

// A still plot of a deviation over a range, for documents: a white canvas, one deviation curve,
// limit lines with their labels, and a value axis mirrored on the right that marks only its zero.
// Not shown on screen; a document renders it.
class UTILS_EXPORT DeviationPlot : public QwtPlot
{
public:
    struct Axes
    {
        QString xTitle;
        QString yTitle;
        QFont titleFont;
        QFont xLabelFont;
        QFont yLabelFont;
        double xFrom = 0.0;
        double xTo = 0.0;
        double xStep = 0.0;
        double yRange = 1.0;  // the value axes run from -yRange to +yRange
    };

    explicit DeviationPlot(QWidget* parent = nullptr);

    // Titles, scales and scale draws of the bottom and both value axes.
    void vSetAxes(const Axes& axes);
    // The deviation curve (replaces an earlier one); no points, no curve.
    void vSetDeviation(const QVector<QPointF>& points, const QPen& pen);
    // A limit line at height y from x = from to x = to.
    void vAddLimitLine(double from, double to, double y, const QPen& pen);
    // A text at (x, y).
    void vAddLabel(double x, double y, const QString& text, const QColor& colour);

private:
    QwtPlotCurve* m_poDeviation = nullptr;
};

} // namespace Charts
} // namespace Utils
