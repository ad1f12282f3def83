#pragma once

#include "utils/UtilsGlobal.h"

#include <QPushButton>

class QwtPlot;

namespace Utils {

// A flat translucent rectangle over a plot's canvas that shades one value zone across the
// whole canvas width. Clicks pass through to the canvas.
class UTILS_EXPORT CustomWidget : public QPushButton
{
    Q_OBJECT

public:
    CustomWidget(QwtPlot* plot);
    ~CustomWidget() override;

    // Places the zone between two left-axis values.
    void setValueRange(const double& bottom, const double& top);
    double bottomValue() const { return m_bottom; }
    double topValue() const { return m_top; }
    // The rectangle whose outline draws, in a repaint of area (widget coordinates), the pixels
    // the zone's own outline draws there: the zone's edges near the area, the others moved off
    // it. None when the area lies off every edge.
    QRect oOutlineFor(const QRect& area) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double m_top = 0;
    double m_bottom = 0;
    QwtPlot* m_plot = nullptr;
    QWidget* m_canvas = nullptr;
};

} // namespace Utils
