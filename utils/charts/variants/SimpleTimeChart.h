#pragma once

#include "utils/UtilsGlobal.h"

#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <string>

namespace Utils {

class CurveFactory;
class Plot;
class ValueOverTime;
class SimpleTimeChartPrivate;

// The live chart of the serial sensors: one signal over time, a timeline overview, the
// switch-on and switch-off threshold lines and a box with the newest value.
class UTILS_EXPORT SimpleTimeChart : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleTimeChart(QWidget* parent);
    ~SimpleTimeChart() override;

    const ValueOverTime* poData() const;
    Plot* poPlot() const;
    CurveFactory* poCurveFactory() const;
    QWidget* poTimeLineWidget() const;
    void show();

    bool dataToString(std::string& out, char separator) const;
    bool setDataFromString(const std::string& data, char separator);

    double onMarker() const;
    double offMarker() const;
    QWidget* poOnMarker() const;
    QWidget* poOffMarker() const;
    void setOnMarkerRange(double lower, double upper);
    void setOffMarkerRange(double lower, double upper);
    void setMarkerEnabled(int marker, bool on);
    void vSetMarkersMoveable(bool on);
    void vSetNonNengativeValuesMarkers(bool nonNegative);

    void setCurrendValuePrecision(const int& decimals);
    void setCustomSignal(bool on);
    double currentValue() const;
    double currentSecondValue() const;

    void vSetYScale(const double& min, const double& max);
    void setTimelineScale(const double& low, const double& high);
    void changeTimeLimeScale(bool on) { m_bTimelineScaleChanged = on; }
    bool getChangeTimeLineScale() const { return m_bTimelineScaleChanged; }
    void vEnableYRightAxis(bool on);
    void setYRightAxisScale(double min, double max, double step);
    double getYMax() const;
    double getYMin() const;
    double getYRightMax() const;
    double getYRightMin() const;
    void setMaxPanOffset(const int& offset);
    void setMinPanOffset(const int& offset);
    void setAllowNegativeValues(bool on);
    void setPlotTitle(const std::string& title);
    QString plotTitle() const;
    void ChangeChartStyleSheet(QString styleSheet);
    void setEnabled(bool on);
    bool isChartEnabled() const;
    void setZoomingRightAxes(bool) {}
    void zoomReset();
    bool isFollowingLive() const;
    bool isLiveView() const;
    double drawnCount() const;
    bool isResizing() const { return m_bResizeDelay; }
    static double lastPaintTime();

signals:
    void vOnMarkerChanged(const double&);
    void vOffMarkerChanged(const double&);

public slots:
    void vAppend(const double& value, const double& val1 = -1);
    void vSetData(const ValueOverTime& data);
    void vSetOffMarker(const double& value);
    void vSetOnMarker(const double& value);
    void clear();
    void axisChanged();
    void plotPanned(int dx, int dy);
    void plotZoomed(const QRectF& rect);
    void plotZoomed1(const QRectF& rect);
    void PlotScrollMagnified(double);
    void jumpToPlottingArea();
    void zoomRectangleSet();
    void zoomCenterSlotEvent(double& value);
    void zoomCenterRightSlotEvent(double value, int plotNr = 0);
    void SetXTimeline(const QRectF& rect);
    void setBaselineTo(int chart = 0);

protected slots:
    void vRangeScaleUpdated(const double& left, const double& right);
    void vTimelineScaleUpdated();
    void vMagnifierUpdated();
    void vDataUpdated();
    void vActionNext();
    void vActionPrev();
    void actionLast();
    void actionFirst();
    void vOnTresholdChanged(const double& value);
    void vOffTresholdChanged(const double& value);
    void sendDelayValue();

protected:
    void vSetCurrentValue(const double& value, const double& val1);
    void resizeEvent(QResizeEvent* event) override;

private:
    void vInitSettings();
    void vRefreshMarkers();

    bool m_bResizeDelay = false;
    SimpleTimeChartPrivate* d = nullptr;
    QTimer m_oDelayTimer;
    bool m_bTimelineScaleChanged = false;
};

} // namespace Utils
