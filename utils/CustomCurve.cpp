#include "utils/CustomCurve.h"

#include <qwt_series_data.h>

namespace Utils {

namespace {

// Points read straight from two arrays of a time series. The arrays are handed over once per
// reallocation; an append changes only the count, so the curve keeps one data object instead of
// making a new one per sample.
class RawPointSeries : public QwtSeriesData<QPointF>
{
public:
    void vSet(const double* pxData, const double* pyData, int size)
    {
        m_pxData = pxData;
        m_pyData = pyData;
        m_nSize = (pxData && pyData && size > 0) ? size_t(size) : 0;
        d_boundingRect = QRectF(0.0, 0.0, -1.0, -1.0);
    }
    const double* pxData() const { return m_pxData; }
    const double* pyData() const { return m_pyData; }
    size_t size() const override { return m_nSize; }
    QPointF sample(size_t i) const override { return QPointF(m_pxData[i], m_pyData[i]); }
    QRectF boundingRect() const override
    {
        if (d_boundingRect.width() < 0)
            d_boundingRect = qwtBoundingRect(*this);
        return d_boundingRect;
    }

private:
    const double* m_pxData = nullptr;
    const double* m_pyData = nullptr;
    size_t m_nSize = 0;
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
    // The series is ours as long as nobody set other samples on the curve.
    auto* series = dynamic_cast<RawPointSeries*>(data());
    if (!series) {
        series = new RawPointSeries;
        series->vSet(pxData, pyData, size);
        setData(series);
        return;
    }
    series->vSet(pxData, pyData, size);
    dataChanged();
}

const double* CustomCurve::pxData() const
{
    const auto* series = dynamic_cast<const RawPointSeries*>(data());
    return series ? series->pxData() : nullptr;
}

const double* CustomCurve::pyData() const
{
    const auto* series = dynamic_cast<const RawPointSeries*>(data());
    return series ? series->pyData() : nullptr;
}

void CustomCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                             const QRectF& canvasRect, int from, int to) const
{
    QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

} // namespace Utils
