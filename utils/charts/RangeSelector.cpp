#include "utils/charts/RangeSelector.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cstdlib>

namespace Utils {

RangeSelector::RangeSelector(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(oParentRect());
    setMouseTracking(true);
    vWatchParent(true);
    setFocusPolicy(Qt::StrongFocus);
}

RangeSelector::~RangeSelector()
{
    vWatchParent(false);
}

// The selector lives in its parent's own coordinates, so the parent's rectangle is its frame.
QRect RangeSelector::oParentRect() const
{
    return parentWidget() ? parentWidget()->rect() : QRect();
}

void RangeSelector::vWatchParent(bool on)
{
    if (!parentWidget())
        return;
    if (on)
        parentWidget()->installEventFilter(this);
    else
        parentWidget()->removeEventFilter(this);
}

void RangeSelector::vSetRange(const double& left, const double& right, bool bEmit)
{
    if (right - left < MIN_WIDTH) {
        qDebug() << "RangeSelector::vSetRange - range is greater than MIN_WIDTH";
        return;
    }
    if (bEmit)
        emit vRange(left, right);
    QRect r = oParentRect();
    r.setLeft(int(left));
    r.setRight(int(right));
    setGeometry(r);
}

void RangeSelector::vSetRange(const double& left, const double& right)
{
    vSetRange(left, right, true);
}

void RangeSelector::vSetEnabled(bool on)
{
    if (on) {
        const QRect parent = oParentRect();
        const int right = parent.left() + (parent.width() < 700 ? 200 : 480);
        vSetRange(parent.left(), right, true);
        show();
    } else {
        hide();
    }
}

void RangeSelector::show()
{
    QWidget::show();
    vWatchParent(true);
}

void RangeSelector::hide()
{
    QWidget::hide();
    vWatchParent(false);
}

void RangeSelector::vSetWidth(int width)
{
    QRect r = oParentRect();
    r.setRight(r.left() + width - 1);
    setGeometry(r);
}

void RangeSelector::vResize(QResizeEvent* event)
{
    event->accept();
    QRect r = geometry();
    r.setRight(r.right() + event->size().width() - event->oldSize().width());
    if (r.width() < MIN_WIDTH)
        r.setWidth(MIN_WIDTH);
    setGeometry(r);
}

void RangeSelector::vUpdateWhileMoving(bool on)
{
    m_bUpdateWhileMoving = on;
}

bool RangeSelector::bUpdateWhileMoving() const
{
    return m_bUpdateWhileMoving;
}

void RangeSelector::vDoUpdate(bool on)
{
    m_bDoUpdate = on;
}

bool RangeSelector::bDoUpdate() const
{
    return m_bDoUpdate;
}

void RangeSelector::vSelect(const QPoint& point)
{
    const int x = point.x();
    const int left = geometry().left();
    const int right = geometry().right();
    if (std::abs(x - left) < 5)
        m_eSelection = LeftEdge;
    else if (std::abs(x - right) < 5)
        m_eSelection = RightEdge;
    else if (x > left + 5 && x < right - 5)
        m_eSelection = Band;
    else
        m_eSelection = Nothing;
    vSetCursor(m_eSelection);
}

void RangeSelector::vSetCursor(SelectionType selection)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    switch (selection) {
    case LeftEdge:
    case RightEdge:
        parent->setCursor(Qt::SizeHorCursor);
        break;
    case Band:
        parent->setCursor(m_bPressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        break;
    default:
        parent->setCursor(Qt::ArrowCursor);
        break;
    }
}

bool RangeSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parentWidget())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        vSelect(mouse->pos());
        if (m_eSelection == Nothing)
            return false;
        m_nLastX = mouse->pos().x();
        m_bPressed = true;
        vSetCursor(m_eSelection);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        m_eSelection = Nothing;
        emit vRange(geometry().left(), geometry().right());
        m_bPressed = false;
        vSelect(mouse->pos());
        m_eSelection = Nothing;
        return false;
    }
    case QEvent::MouseMove: {
        QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        if (m_eSelection == Nothing) {
            vSelect(mouse->pos());
            m_eSelection = Nothing;
            return false;
        }
        const QRect parent = oParentRect();
        const int pl = parent.left();
        const int pr = parent.right();
        int x = mouse->pos().x();
        QRect r = geometry();
        if (m_eSelection == LeftEdge) {
            if (x < pl)
                x = pl + 1;
            if (x + MIN_WIDTH > r.right())
                x = r.right() - (MIN_WIDTH - 1);
            r.setLeft(x);
        } else if (m_eSelection == RightEdge) {
            if (x > pr)
                x = pr - 1;
            if (x - MIN_WIDTH < r.left())
                x = r.left() + MIN_WIDTH + 1;
            r.setRight(x);
        } else {
            x = qBound(pl, x, pr);
            int dx = x - m_nLastX;
            if (r.left() + dx < pl)
                dx = pl - r.left();
            if (r.right() + dx > pr)
                dx = pr - r.right();
            m_nLastX = x;
            r.translate(dx, 0);
            r.setTop(parent.top());
            r.setBottom(parent.bottom());
        }
        setGeometry(r);
        if (m_bUpdateWhileMoving)
            emit vRange(geometry().left(), geometry().right());
        return false;
    }
    default:
        return false;
    }
}

void RangeSelector::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit rangeSelectorDoubleClicked();
    else
        QWidget::mouseDoubleClickEvent(event);
}

void RangeSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(95, 138, 207, 80));
}

} // namespace Utils
