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

void CustomWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor shade(200, 200, 200, 50);
    painter.setPen(shade);
    painter.setBrush(QBrush(shade, Qt::SolidPattern));
    painter.drawRect(rect());
}

} // namespace Utils
