#pragma once

#include "utils/charts/PlotMarkerBase.h"

namespace Utils {

// A vertical line at a value of the bottom axis, dragged left and right between per-index
// limits; reports the value while dragging and once per index when the drag ends.
class UTILS_EXPORT PlotMarkerNoTime : public PlotMarkerBase
{
    Q_OBJECT

public:
    PlotMarkerNoTime(QwtPlot* plot, Mode mode);
    ~PlotMarkerNoTime() override;

    void setLeftValue(double value, QString text);
    void setRightValue(double value, QString text);
    void setLeftBound(int index, const double& bound);
    void setRightBound(int index, const double& bound);
    double upper(int index) const;
    double lower(int index) const;
    void setRange(const int& index, const double& lower, const double& upper);
    // At most 2: the limits exist for the indexes 0 and 1.
    void vSetMaxMarkers(const int& count);
    int maxMarkers() const { return m_nMaxMarkers; }

signals:
    void valueChanged(double value);
    void valueChangedIndex(int index, double value);

protected:
    void vLayout(const QSize& size) override;
    int nThicknessAxis() const override;
    void vDrag(QMouseEvent* event) override;
    void vHover(QMouseEvent* event) override;
    void vEmitReleased() override;
    bool bHoverActive() const override;
    QLineF oLine(int orientation) const override;
    QPen oPaintPen() const override;
    Qt::BrushStyle eBandPattern() const override;
    Qt::CursorShape eMoveCursor() const override;

private:
    static bool bValidIndex(int index) { return index == 0 || index == 1; }

    int m_nMaxMarkers = 2;
    bool m_bEdge = false;
    double m_dLeftBounds[2] = {0, 0};
    double m_dRightBounds[2] = {0, 0};
};

} // namespace Utils
