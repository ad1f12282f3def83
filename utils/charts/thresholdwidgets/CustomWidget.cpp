#include "utils/charts/thresholdwidgets/CustomWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <qwt_plot.h>

namespace Utils {

CustomWidget::CustomWidget(QwtPlot* plot)
    : QPushButton(plot->canvas())
    , m_plot(plot)
    , m_canvas(plot->canvas())
{
    setFlat(true);
    show();
    m_canvas->installEventFilter(this);
}

CustomWidget::~CustomWidget()
{
    if (m_canvas)
        m_canvas->removeEventFilter(this);
}

void CustomWidget::setValueRange(const double& bottom, const double& top)
{
    m_bottom = bottom;
    m_top = top;
    const int topPixel = int(m_plot->transform(QwtPlot::yLeft, top));
    const int bottomPixel = int(m_plot->transform(QwtPlot::yLeft, bottom));
    const QRect canvasRect = m_canvas->rect();
    QRect r;
    r.setLeft(x());
    r.setRight(x() + canvasRect.right() - canvasRect.left());
    r.setTop(topPixel);
    r.setBottom(bottomPixel);
    setGeometry(r);
}

bool CustomWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_canvas && event->type() == QEvent::Resize)
        setValueRange(m_bottom, m_top);
    return false;
}

void CustomWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

QRect CustomWidget::oOutlineFor(const QRect& area) const
{
    // The outline's pen (one pixel wide, antialiased) changes the pixels beside the zone's edges
    // only: an edge more than kMargin pixels away from the area is put further out, off it.
    constexpr int kMargin = 3;
    const QRect zone = rect();
    const int left = area.left() - kMargin <= zone.left() ? zone.left() : area.left() - kMargin;
    const int top = area.top() - kMargin <= zone.top() ? zone.top() : area.top() - kMargin;
    const int right = area.right() + 1 + kMargin >= zone.right() + 1 ? zone.right() + 1 : area.right() + 1 + kMargin;
    const int bottom =
        area.bottom() + 1 + kMargin >= zone.bottom() + 1 ? zone.bottom() + 1 : area.bottom() + 1 + kMargin;
    if (left != zone.left() && top != zone.top() && right != zone.right() + 1 && bottom != zone.bottom() + 1)
        return QRect();
    return QRect(left, top, right - left, bottom - top);
}

void CustomWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor shade(200, 200, 200, 50);
    // Filled, then outlined, as one rectangle with both would be. The outline is stroked along
    // the repainted area only (the live curve's newest strip beneath the zone crosses a few of its
    // pixels): stroking it whole costs its whole length for every strip.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(shade, Qt::SolidPattern));
    painter.drawRect(rect());
    const QRect outline = oOutlineFor(event->rect());
    if (outline.isNull())
        return;
    painter.setPen(shade);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
}

} // namespace Utils
