#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowCommon.h"

#include <QObject>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QString>

class QwtPlot;

namespace Utils {

class PlotMarkerNoTime;

// Two pairs (0 and 1) of vertical left and right marks over a plot whose x axis is not time.
// The marks of a pair are kept apart by the minimum difference, their bands turn away from each
// other, and a released mark is reported as emitValueChanged("Left" or "Right", pair, value).
// Pair indexes other than 0 and 1 are ignored.
class UTILS_EXPORT ThresholdWindowWidgetGenericNoTime : public QObject, public Observer, public ThresholdWindowCommon
{
    Q_OBJECT

public:
    ThresholdWindowWidgetGenericNoTime(QwtPlot* plot, int componentIndex);
    ~ThresholdWindowWidgetGenericNoTime() override;

    void update(void* notifier) override;

    void setLeftMark(int index, const double& value);
    void setRightMark(int index, const double& value);
    double getLeftMark(int index) const;
    double getRightMark(int index) const;
    void setLeftMarkerValue(int index, double value, QString text);
    void setRightMarkerValue(int index, double value, QString text);
    void formatText(int index, bool);
    void vSetThresholdPen(int index, QPen pen);
    void setReadOnly(bool readOnly);
    void setNoise(int const& index, int const& noise, int const& leftNoise, bool);
    void setNoiseOrientation(int const& index, bool outward, bool leftOnlyRight, bool leftOnlyLeft);
    void setThresholdsRange(int const& index, double const& bound, double const&);
    void allowOverlapping(bool allow);
    void showLeftMark(int index, bool show);
    void showRightMark(int index, bool show);
    void enableLeftMark(int index, bool show);
    void enableRightMark(int index, bool show);
    void vDisabledLeftMark(int index, bool enabled);
    void vDisabledRightMark(int index, bool enabled);
    bool isLeftMarkVisible(int index) const;
    bool isRightMarkVisible(int index) const;
    void updateZoneGeometry();
    void vSetRestrictionFactor(int);

    PlotMarkerNoTime* poLeftMark(int index) const;
    PlotMarkerNoTime* poRightMark(int index) const;

signals:
    void emitValueChanged(QString side, unsigned int index, double value);

public slots:
    void plotPanned(int dx, int dy);
    void plotZoomed(const QRectF& rect);
    void PlotScrollMagnified(double factor);
    void resetNoiseLineWidth();

protected slots:
    void slotValueChanged(const double&);
    void slotValueChangedIndex(const int& index, const double& value);

private:
    static bool bValidIndex(int index) { return index == 0 || index == 1; }
    void vRebound(int index);
    void vReplacePair(int index, bool onlyVisible);

    QPointer<PlotMarkerNoTime> m_leftMark[2];
    QPointer<PlotMarkerNoTime> m_rightMark[2];
};

} // namespace Utils
