#pragma once

#include "utils/UtilsGlobal.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

class QPropertyAnimation;

namespace Utils {

// Frameless pixmap button with an animatable opacity; sits inside the ends of a FancyLineEdit.
class UTILS_EXPORT IconButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(float iconOpacity READ iconOpacity WRITE setIconOpacity)
    Q_PROPERTY(bool autoHide READ hasAutoHide WRITE setAutoHide)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
public:
    explicit IconButton(QWidget* parent = nullptr);

    void paintEvent(QPaintEvent* event) override;

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const;
    float iconOpacity() const;
    void setIconOpacity(float value);
    void setAutoHide(bool hide);
    bool hasAutoHide() const;
    // Fades the icon in (visible) or out over 160 ms from its current opacity.
    void animateShow(bool visible);

private:
    float m_fIconOpacity = 1.0f;
    bool m_bAutoHide = false;
    QPixmap m_oPixmap;
    QPointer<QPropertyAnimation> m_poFade;
};

} // namespace Utils
