#pragma once

#include "utils/charts/PlotMarker.h"

namespace Utils {

// A marker whose direction follows its plot's object name: on a plot named "0" a horizontal line
// for a left-axis value (dragged up and down), otherwise a vertical line for a bottom-axis value
// (dragged sideways only on a plot named "1"). Reports while dragging and when the drag ends.
class UTILS_EXPORT PlotMarkerUniversal : public PlotMarker
{
    Q_OBJECT

public:
    PlotMarkerUniversal(QwtPlot* plot, Mode mode);
    ~PlotMarkerUniversal() override;

    void setLeftValue(double value, QString text);
    void setRightValue(double value, QString text);
    // The two limits of a sideways drag.
    void setRangeLeftToRight(const double& first, const double& second);
    void vSetMaxMarkers(const int& count);

    bool operator<(const PlotMarkerUniversal& other) const { return value() < other.value(); }
    bool operator>(const PlotMarkerUniversal& other) const { return value() > other.value(); }
    bool operator==(const PlotMarkerUniversal& other) const { return value() == other.value(); }
    bool operator!=(const PlotMarkerUniversal& other) const { return value() != other.value(); }

protected:
    void vLayout(const QSize& size) override;
    void vDrag(QMouseEvent* event) override;
    void vHover(QMouseEvent* event) override;
    QLineF oLine(int orientation) const override;

private:
    bool bHorizontal() const;
    bool bSideways() const;

    int m_nMaxMarkers = 0;
    double m_dLeftValue = 0;
    double m_dRightValue = 0;
    double m_dFirstLimit = 0;
    double m_dSecondLimit = 0;
};

} // namespace Utils
