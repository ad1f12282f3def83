#pragma once

#include "utils/UtilsGlobal.h"

#include <QWidget>

#include <memory>
#include <string>

class QwtPlot;
class QTimer;

namespace Utils {

class ChartTimeLine;
class ValueOverTime;

namespace Charts {

class ColorChartPrivate;

// Live chart of a colour measurement: stacked red, green and blue plots over one timeline
// navigator, fed one (red, green, blue) sample at a time, with a compact text form
// "time:red:green:blue;" per sample (hexadecimal, times after the first relative to it).
class UTILS_EXPORT ColorChart : public QWidget
{
    Q_OBJECT

public:
    explicit ColorChart(QWidget* parent = nullptr);
    ~ColorChart() override;

    void clear();
    std::string dataToString() const;
    void setPlotTitle(QwtPlot* plot, const std::string& title);
    QwtPlot* poRedPlot() const;
    QwtPlot* poGreenPlot() const;
    QwtPlot* poBluePlot() const;
    void resetView();
    void enablePlotting(bool enabled);
    bool isPlottingEnabled() const;
    void setFilling(bool filling);
    void ChangeChartStyleSheet(QString styleSheet);
    ChartTimeLine* poTimeLine() const;

public slots:
    void zoomRectangleSet();
    void appendData(const std::string& text);
    void vAppendData(const double& red, const double& green, const double& blue);
    void setScale(const int& chart, const double& low, const double& high);
    void setAutoYAxisScale(const int& chart, bool enabled);
    void setRangeScale(const double& left, const double& right);
    void setRangeSelectorMargins(const double& left, const double& right);
    const ValueOverTime* redData() const;
    const ValueOverTime* greenData() const;
    const ValueOverTime* blueData() const;
    void setTimelineScale(const double& low, const double& high);
    void axisChanged();
    // Switches the navigator and the plots' tools; the widget's own enabled state stays.
    void setEnabled(bool enabled);
    void jumpToPlottingArea();

protected slots:
    void timeLineRangeUpdated(const double& left, const double& right);
    void timeLineScaleUpdated();
    void dataUpdated();
    void actionNext();
    void actionPrev();
    void actionLast();
    void actionFirst();
    void sendDelayValue();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void vIncrementalDraw(double now);

    std::unique_ptr<ColorChartPrivate> d;
    QTimer* m_poResizeTimer = nullptr;
    bool m_bResizing = false;
};

} // namespace Charts
} // namespace Utils
