#include "utils/IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace Utils {

IconButton::IconButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect pixmapRect(QPoint(), m_oPixmap.size() / m_oPixmap.devicePixelRatio());
    pixmapRect.moveCenter(rect().center());
    if (m_bAutoHide)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(pixmapRect, m_oPixmap);
}

void IconButton::setPixmap(const QPixmap& pixmap)
{
    m_oPixmap = pixmap;
    update();
}

QPixmap IconButton::pixmap() const
{
    return m_oPixmap;
}

float IconButton::iconOpacity() const
{
    return m_fIconOpacity;
}

void IconButton::setIconOpacity(float value)
{
    m_fIconOpacity = value;
    update();
}

void IconButton::setAutoHide(bool hide)
{
    m_bAutoHide = hide;
}

bool IconButton::hasAutoHide() const
{
    return m_bAutoHide;
}

void IconButton::animateShow(bool visible)
{
    auto* animation = new QPropertyAnimation(this, "iconOpacity");
    animation->setDuration(160);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Utils
