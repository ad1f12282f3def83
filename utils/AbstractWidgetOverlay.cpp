#include "utils/AbstractWidgetOverlay.h"

#include <QMouseEvent>

namespace Utils {

struct AbstractWidgetOverlayPrivate
{
    bool m_bMoveable = false;
    bool m_bDragging = false;
    QPoint m_oOffset;
};

AbstractWidgetOverlay::AbstractWidgetOverlay(QWidget* parent) : QWidget(parent), d(new AbstractWidgetOverlayPrivate)
{
}

AbstractWidgetOverlay::~AbstractWidgetOverlay()
{
    delete d;
}

void AbstractWidgetOverlay::vSetMoveable(bool moveable)
{
    d->m_bMoveable = moveable;
    setMouseTracking(moveable);
    if (moveable)
        setCursor(Qt::OpenHandCursor);
    else if (parentWidget())
        setCursor(parentWidget()->cursor());
    else
        unsetCursor();
}

bool AbstractWidgetOverlay::bMoveable() const
{
    return d->m_bMoveable;
}

void AbstractWidgetOverlay::resize(const QSize&) {}

void AbstractWidgetOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->m_bMoveable)
        return;
    d->m_bDragging = true;
    setCursor(Qt::ClosedHandCursor);
    d->m_oOffset = isWindow() ? event->globalPos() - pos() : event->pos();
}

void AbstractWidgetOverlay::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->m_bDragging)
        return;
    if (isWindow())
        move(event->globalPos() - d->m_oOffset);
    else
        move(mapToParent(event->pos() - d->m_oOffset));
    vPositionChanged();
}

void AbstractWidgetOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->m_bMoveable)
        return;
    d->m_bDragging = false;
    d->m_oOffset = QPoint();
    setCursor(Qt::OpenHandCursor);
}

} // namespace Utils
