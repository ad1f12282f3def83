#include "utils/charts/CustomCurve.h"

#include "utils/charts/ValueOverTime.h"

#include <QPainter>

#include <qwt_scale_map.h>
#include <qwt_series_data.h>

namespace Utils {

namespace {

// Points read straight from two arrays, without copies: either the arrays of a time series the
// curve follows (read as the series is at drawing time, so appends and cuts need no notice) or
// two arrays handed over.
class CurvePoints : public QwtSeriesData<QPointF>
{
public:
    void vFollow(const ValueOverTime* series)
    {
        m_poSeries = series;
        m_pxData = m_pyData = nullptr;
        m_nSize = 0;
        vForgetBounds();
    }
    void vSet(const double* pxData, const double* pyData, int size)
    {
        m_poSeries = nullptr;
        m_pxData = pxData;
        m_pyData = pyData;
        m_nSize = (pxData && pyData && size > 0) ? size_t(size) : 0;
        vForgetBounds();
    }
    const double* pxData() const { return m_poSeries ? m_poSeries->pxData() : m_pxData; }
    const double* pyData() const { return m_poSeries ? m_poSeries->pyData() : m_pyData; }
    size_t size() const override { return m_poSeries ? size_t(m_poSeries->size()) : m_nSize; }
    QPointF sample(size_t i) const override { return QPointF(pxData()[i], pyData()[i]); }
    QRectF boundingRect() const override
    {
        // Kept until the followed series changes.
        const quint64 revision = m_poSeries ? m_poSeries->revision() : 0;
        if (d_boundingRect.width() < 0 || revision != m_nBoundsRevision) {
            d_boundingRect = qwtBoundingRect(*this);
            m_nBoundsRevision = revision;
        }
        return d_boundingRect;
    }

private:
    void vForgetBounds() { d_boundingRect = QRectF(0.0, 0.0, -1.0, -1.0); }

    const ValueOverTime* m_poSeries = nullptr;
    const double* m_pxData = nullptr;
    const double* m_pyData = nullptr;
    size_t m_nSize = 0;
    mutable quint64 m_nBoundsRevision = 0;
};

} // namespace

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
    auto* points = new CurvePoints;
    points->vSet(pxData, pyData, size);
    setData(points);
}

void CustomCurve::vFollow(const ValueOverTime* series)
{
    auto* points = new CurvePoints;
    points->vFollow(series);
    setData(points);
}

const double* CustomCurve::pxData() const
{
    const auto* series = dynamic_cast<const CurvePoints*>(data());
    return series ? series->pxData() : nullptr;
}

const double* CustomCurve::pyData() const
{
    const auto* series = dynamic_cast<const CurvePoints*>(data());
    return series ? series->pyData() : nullptr;
}

void CustomCurve::drawLines(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect, int from, int to) const
{
    if (!testPaintAttribute(ClipPolygons)) {
        QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    // The bounds of the samples drawn, in canvas pixels, against the rectangle the clipping
    // would use. A scan of the drawn range costs less than one copy of its points.
    const double* px = pxData();
    const double* py = pyData();
    bool inside = px && py && from >= 0 && to >= from && size_t(to) < dataSize();
    if (inside) {
        double left = px[from], right = px[from], top = py[from], bottom = py[from];
        double nonFinite = 0; // becomes NaN with any NaN or infinite coordinate
        for (int i = from; i <= to; ++i) {
            left = px[i] < left ? px[i] : left;
            right = px[i] > right ? px[i] : right;
            top = py[i] < top ? py[i] : top;
            bottom = py[i] > bottom ? py[i] : bottom;
            nonFinite += (px[i] - px[i]) + (py[i] - py[i]);
        }
        const double pw = qMax(1.0, painter->pen().widthF());
        const QRectF clipRect = canvasRect.adjusted(-pw, -pw, pw, pw);
        const QRectF pixels =
            QRectF(QPointF(xMap.transform(left), yMap.transform(top)), QPointF(xMap.transform(right), yMap.transform(bottom)))
                .normalized();
        // Samples that are no numbers are clipped as before.
        inside = nonFinite == 0 && pixels.left() >= clipRect.left() && pixels.right() <= clipRect.right()
            && pixels.top() >= clipRect.top() && pixels.bottom() <= clipRect.bottom();
    }
    if (!inside) {
        QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    auto* self = const_cast<CustomCurve*>(this);
    self->setPaintAttribute(ClipPolygons, false);
    QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
    self->setPaintAttribute(ClipPolygons, true);
}

void CustomCurve::vSetBreakValue(double value)
{
    m_bBreaks = true;
    m_dBreakValue = value;
}

void CustomCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                             const QRectF& canvasRect, int from, int to) const
{
    const double* py = pyData();
    if (to < 0)
        to = int(dataSize()) - 1;
    if (!m_bBreaks || !py || from < 0 || to < from || size_t(to) >= dataSize()) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    // Each run of samples between the breaks on its own.
    int run = -1;
    for (int i = from; i <= to; ++i) {
        const bool gap = py[i] == m_dBreakValue;
        if (!gap && run < 0)
            run = i;
        if ((gap || i == to) && run >= 0) {
            QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, run, gap ? i - 1 : i);
            run = -1;
        }
    }
}

} // namespace Utils
