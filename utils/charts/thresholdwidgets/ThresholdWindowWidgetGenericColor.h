#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowCommon.h"

#include <QObject>
#include <QPen>
#include <QPointer>
#include <QRectF>

#include <array>

class QwtPlot;

namespace Utils {

class PlotMarker;

// Twelve independent horizontal colour thresholds over one plot: channel c (0 to 3) has its
// primary mark at index c and its two secondary marks at 4 + 2c and 5 + 2c. A mark the user
// has released is reported with emitValueChanged(index, value). No zones are shown.
class UTILS_EXPORT ThresholdWindowWidgetGenericColor : public QObject, public Observer, public ThresholdWindowCommon
{
    Q_OBJECT

public:
    static const int MarkCount = 12;

    ThresholdWindowWidgetGenericColor(QwtPlot* plot, int componentIndex);
    ~ThresholdWindowWidgetGenericColor() override;

    void update(void* notifier) override;

    void setColorMark(int index, const double& value);
    void vSetColorThresholdPen(int index, QPen pen);
    void setColorVisible(int index, bool visible);
    void showColorMark(int index, bool visible);
    void enableColorMark(int index, bool enable);
    void setColorReadOnly(bool readOnly);
    void setNoiseColorMark(int index, const int& noise, bool);
    void setNoiseOrientation(bool, bool above, bool);
    void updateZoneGeometry();
    void setBothWindowZoneVisible(bool visible);
    void allowOverlapping(bool allow);
    int windowSize() const;

    // The mark of an index, null outside 0 to 11.
    PlotMarker* poColorMark(int index) const;

signals:
    void emitValueChanged(unsigned int index, double value);

public slots:
    void plotPanned(int dx, int dy);
    void plotZoomed(const QRectF& rect);
    void PlotScrollMagnified(double factor);

private:
    void vReplaceMarks(bool onlyVisible);

    std::array<QPointer<PlotMarker>, MarkCount> m_colorMarks;
};

} // namespace Utils
