#pragma once

#include "utils/Observer.h"
#include "utils/UtilsGlobal.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowCommon.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <vector>

class QwtPlot;

namespace Utils {

class CustomWidget;

// Draggable upper and lower switching thresholds over one plot. Keeps the two marks apart,
// turns their noise bands away from the window, shades the regions outside the window and
// reports a mark the user has released with emitValueChanged(index, value): 0 lower, 1 upper.
// Setting a mark from code emits nothing. Marks and zones live on the canvas but belong to
// this object.
class UTILS_EXPORT ThresholdWindowWidget : public QObject, public Observer, public ThresholdWindowCommon
{
    Q_OBJECT

public:
    enum MarkIndex { LowerMark = 0, UpperMark = 1, MiddleMark = 2, MiddleMark1 = 3, LeftMark = 4, RightMark = 5 };

    ThresholdWindowWidget(QwtPlot* plot, int componentIndex);
    ~ThresholdWindowWidget() override;

    void update(void* notifier) override;

    void setUpperMark(const double& value);
    void setLowerMark(const double& value);
    double getUpperMark() const;
    double getLowerMark() const;
    int windowSize() const;
    void setThresholdsRange(const double& lower, const double& upper);
    void allowOverlapping(bool allow);
    virtual void setReadOnly(bool readOnly);

    void setNoise(const int& noise, const int& upperNoise);
    virtual void setNoiseOrientation(bool outward, bool upperOnlyAbove, bool upperOnlyBelow);

    void updateZoneGeometry();
    void setBothWindowZoneVisible(bool visible);
    void setOfflineThresholds(int a, int b, int c, int d);
    void setUpperMarkerValue(double value, QString text);
    void setLowerMarkerValue(double value, QString text);
    void formatText(bool);
    void vSetRestrictionFactor(int factor);

    void showUpperMark(bool show);
    void showLowerMark(bool show);
    void enableUpperMark(bool enable);
    void enableLowerMark(bool enable);
    void vDisabledUpperMark(bool enabled);
    void vDisabledLowerMark(bool enabled);
    bool isUpperMarkVisible() const;
    bool isLowerMarkVisible() const;

    // The mark of an index (null when this widget has none there).
    PlotMarkerBase* poMark(int index) const;

signals:
    void emitValueChanged(unsigned int index, double value);

public slots:
    virtual void plotPanned(int dx, int dy);
    virtual void plotZoomed(const QRectF& rect);
    virtual void PlotScrollMagnified(double factor);
    void resetNoiseLineWidth();

protected slots:
    virtual void slotValueChanged(const double& value);

protected:
    enum class MarkKind { Line, Universal };

    ThresholdWindowWidget(QwtPlot* plot, int componentIndex, MarkKind kind, bool trace);

    // A new mark of this widget's kind on the plot, attached to this widget and reporting its
    // value changes to slotValueChanged; stored at its index.
    PlotMarkerBase* poAddMark(int index, PlotMarkerBase::Mode mode);
    void vSetOrientation(int index, PlotMarkerBase::Orientation orientation);
    void vRebound();
    // Bands away from each other (outward) or towards each other for the upper and lower mark.
    void vOrientUpperLower(bool outward);
    // The mark's value set again so that it follows the plot's scales.
    void vReplace(int index);
    void vSetThickness(int index, int noise, bool save);
    // The mark shown (or hidden and disabled), then both zones shown or hidden alike.
    void vEnableMark(int index, bool enable);
    double dValue(int index) const;
    bool bMarkVisible(int index) const;
    // Hooks for the members that hold more marks.
    virtual void vOrientExtraMarks() {}
    virtual void vReplaceExtraMarks(bool onlyVisible);

    std::vector<QPointer<PlotMarkerBase>> m_marks;

private:
    void vInit(QwtPlot* plot);

    MarkKind m_eKind = MarkKind::Line;
    bool m_bTrace = true;
};

} // namespace Utils
