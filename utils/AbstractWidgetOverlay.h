#pragma once

#include "utils/UtilsGlobal.h"

#include <QWidget>

namespace Utils {

struct AbstractWidgetOverlayPrivate;

// Base of widgets that float over another widget and, when moveable, can be dragged with the mouse.
class UTILS_EXPORT AbstractWidgetOverlay : public QWidget
{
public:
    explicit AbstractWidgetOverlay(QWidget* parent);
    ~AbstractWidgetOverlay() override;

    void vSetMoveable(bool moveable);
    bool bMoveable() const;

    using QWidget::resize;
    // Derived overlays that lay themselves out override it; the base does nothing.
    virtual void resize(const QSize& size);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Called after every drag step.
    virtual void vPositionChanged() = 0;

private:
    AbstractWidgetOverlayPrivate* d;
};

} // namespace Utils
