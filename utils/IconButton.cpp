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
    // One fade at a time, owned by the button: a fade still running when the button goes
    // (a window closed while its filter text changes) goes with it.
    if (m_poFade)
        m_poFade->stop();
    m_poFade = new QPropertyAnimation(this, "iconOpacity", this);
    m_poFade->setDuration(160);
    m_poFade->setEndValue(visible ? 1.0f : 0.0f);
    m_poFade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Utils
