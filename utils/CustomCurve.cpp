#include "utils/CustomCurve.h"

namespace Utils {

CustomCurve::CustomCurve()
    : QObject(nullptr)
    , QwtPlotCurve(QString())
{
    setRenderHint(QwtPlotItem::RenderAntialiased, true);
    setStyle(QwtPlotCurve::Lines);
    m_oIntervalPen = pen();
    m_oIntervalBrush = brush();
}

CustomCurve::~CustomCurve() = default;

void CustomCurve::vSetIntervalPen(const QPen& pen)
{
    m_oIntervalPen = pen;
}

void CustomCurve::vSetIntervalBrush(const QBrush& brush)
{
    m_oIntervalBrush = brush;
}

void CustomCurve::vSetInterval(const double& begin, const double& end)
{
    m_dIntervalBegin = begin;
    m_dIntervalEnd = end;
}

void CustomCurve::vUpdateData(const double* pxData, const double* pyData, int size)
{
    setRawSamples(pxData, pyData, size);
}

void CustomCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                             const QRectF& canvasRect, int from, int to) const
{
    QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

} // namespace Utils
