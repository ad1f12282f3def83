#pragma once

#include "utils/UtilsGlobal.h"
#include "utils/charts/ChartHistory.h"
#include "utils/charts/TimelinePager.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class QComboBox;
class QDockWidget;
class QLabel;
class QMainWindow;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QwtPlot;
class QwtPlotSeriesItem;
class QwtPlotCurve;

namespace Utils {

class ChartTimeLineBase;
class CurveFactory;
class Plot;
class ValueOverTime;

namespace Charts {

// What the profile chart and the multi-curve charts share: a row of plots, one series per
// curve, a timeline navigator under the plots, the scrolling or docked layout, the per-plot
// header widgets and the timeline paging. The derived chart says which series drives the
// timeline and how its value boxes are fed.
class UTILS_EXPORT ChartVariantBase : public QWidget
{
    Q_OBJECT

public:
    ~ChartVariantBase() override;

    static const int maximumHistory = ChartHistory::limit;
    static const int historyCut = ChartHistory::cut;
    // "No value": a sample of a producer without a value, and what the text forms write and read
    // in place of a number they cannot hold.
    static constexpr double noValue = -10000;

    int count() const { return m_oPlots.size(); }
    QwtPlot* poPlot(const int& plot) const;
    Plot* poChartPlot(const int& plot) const;
    ChartTimeLineBase* poTimeLine() const { return m_poTimeLine; }
    const ValueOverTime* getData(const int& curve) const;
    const ValueOverTime* getDataCustomCurve(const int& curve = 0) const;
    int nCurveCount() const { return m_oData.size(); }
    int nExtraLineCount() const { return m_oCustomData.size(); }
    int getMaximumHistoryValues() const { return maximumHistory; }

    double getLastXAxisValue(const int& plot) const;
    double oGetLastDataTimeUpdated(const int& plot = 0) const { return getLastXAxisValue(plot); }
    double plotLowerBound(const int& plot) const;
    double plotUpperBound(const int& plot) const;
    double getXMax(const int& plot) const { return plotUpperBound(plot); }
    double oGetLeftValueBottomAxis(const int& plot = 0) const { return plotUpperBound(plot); }
    int plotWidth(const int& plot) const;
    double getYLeftMax(const int& plot) const;
    double getYRightMax(const int& plot) const;
    double getYRightMin(const int& plot) const;
    bool isRightAxisEnabled(const int& plot) const;
    QString plotTitle(const int& plot) const;
    QString getChartName(const int& plot) const { return plotTitle(plot); }
    double nGetChartTimeLeftLimits() const { return m_dRangeLeft; }
    double nGetChartTimeRightLimits() const { return m_dRangeRight; }

    void setScale(const int& plot, const double& low, const double& high);
    void vSetYScale(const int& plot, const double& min, const double& max);
    void setTimelineScale(const double& low, const double& high);
    void setRangeScale(const double& left, const double& right);
    void setRangeSelectorMargins(const double& left, const double& right);
    void setPlotAxisScale(const int& plot, double min, double max, double step = 0);
    void setPlotFont(const int& plot, const QFont& font);
    void setPlotStyleSheet(const int& plot, const QString& styleSheet);
    void setIndependentPlot(const int& plot, bool on);
    bool checkIndependentPlot(const int& plot) const;
    void setAllowNegativeValues(const int& plot, bool on);
    void setMaxPanOffset(const int& plot, const int& offset);
    void setMinPanOffset(const int& plot, const int& offset);
    void setMinimumZoomLevel(const int& plot, double level);
    void enableXAxisDisplayValue(const int& plot, bool on);
    void replotChart(const int& plot);
    void doUpdate();
    void vEnableYRightAxis(const int& plot, bool on);
    void setYRightAxisScale(const int& plot, double min, double max, double step);
    void vResetZooming();
    void vResetTimelineZoom();
    void vSetWidthRangeSelector(int width);
    void vDoReplot(bool on);
    void vHideCurveFromTimeLine(int curve);
    // Stores the filling flag; every curve, on its plot and in the timeline, turns black and unfilled.
    void setFilling(bool on);
    void vSetXMax(const int& plot, double max);

    // Vertical sample lines on a plot.
    void vClearXLines();
    void vCreateRectangles(int plot, int count);
    void vUpdateXLines(int plot, QList<double> x, QList<double> y);
    void vSetXLinesPen(int index, QColor colour);
    int nGetLinesSize() const { return m_oXLines.size(); }

    // No effect on these charts.
    void vSetZoomingRightAxes(bool) {}
    void vHighlighting(bool) {}
    void vPaintRectangles(bool) {}

    void setCurrentValuePrecision(const int& plot, const int& decimals);
    void setValueMarkerVisible(const int& plot, bool visible);
    void vSetMarkerVisible(int plot, bool visible) { setValueMarkerVisible(plot, visible); }
    void translateChartLabels(const int& plot, QString text);

    void setEnabled(bool on);
    bool isChartEnabled() const { return m_bEnabled; }
    void enablePlotting(bool on);
    bool isPlottingEnabled() const { return m_bFollowLive; }
    bool isLiveView() const { return m_bLiveView; }
    void updateChart(bool on) { m_bChartUpdate = on; }
    bool getChartUpdate() const { return m_bChartUpdate; }
    void refreshThresholds(bool on) { m_bRefreshThresholds = on; }
    bool getRefreshThresholds() const { return m_bRefreshThresholds; }
    bool isResizing() const { return m_bResizeDelay; }
    double drawnCount(int plot) const { return plot >= 0 && plot < m_oDrawnCounts.size() ? m_oDrawnCounts.at(plot) : 0; }

    // Header widgets of a plot.
    void setStatusText(const int& plot, const QString& text);
    void setStatusIcon(const int& plot, const QIcon& icon);
    void setStatusMessageVisible(const int& plot, bool visible);
    void setCustomLabelsText(const int& plot, QString left, QString right);
    void setCustomLabelsVisible(const int& plot, bool right, bool left);
    void setCustomLabelsFont(const int& plot, QString family, int pointSize, bool bold = true);
    QComboBox* addTimelineComboboxToChart(const int& plot, QStringList items, bool hidden = false);
    void translateTimelineComboboxToChart(const int& plot, QStringList items);
    void setTimelineButtonsVisible(const int& plot, bool visible);
    void vTimelineButtonsEnableNext(const int& plot, bool enabled);
    void vTimelineButtonsEnablePrev(const int& plot, bool enabled);

    // Layout and docks.
    void AddLayoutRow(const int& columns);
    int nLayoutRowCount() const { return m_oLayoutRows.size(); }
    void setLayoutRowVisible(const int& row, bool visible);
    void UpdateMinimumHeights(int mainWindowHeight);
    void UpdateMinimumHeightsCustomDocks(int mainWindowHeight);
    void setDockVisible(int dock, bool visible);
    bool isDockVisible(int dock) const;
    QDockWidget* getDockChartItem(int dock) const;
    int nDockCount() const { return m_oDocks.size(); }
    void setFixedDock(int dock);
    void setDockFixedSize(bool on) { m_bDockFixedSize = on; }
    bool getIsDockFixedSize() const { return m_bDockFixedSize; }
    void translateDockTitleBarTexts();

    // Text forms shared with the generic time chart.
    std::string dataToString() const;
    std::string dataToString(const int& curve) const;
    bool setDataFromString(const int& plot, const std::string& text, char separator);
    void vSetMyData(const int& plot, const ValueOverTime& series);

signals:
    void independentActionNext();
    void independentActionPrev();
    void independentPlotZoomed(int chart);
    void IndependentPlotDoubleClick(int chart);
    void IndependentPlotResize(int chart);
    void zommResetForNoiseLine();
    void vSignalZommResetForNoiseLine();

public slots:
    void axisChanged();
    void resetView();
    void slotUltraZoom();
    void SetXTimeline(const QRectF& rect);
    virtual void zoomRectangleSet();
    void setBaselineTo(int plot = 0);
    void IndependentPlotDoubleClickSlot();
    void vSlotZommResetForNoiseLine();
    virtual void jumpToPlottingArea() {}

protected slots:
    void timeLineRangeUpdated(const double& left, const double& right);
    void timeLineScaleUpdated();
    void actionNext();
    void actionPrev();
    void actionLast();
    void actionFirst();
    void sendDelayValue();

protected:
    ChartVariantBase(QWidget* parent, QMainWindow* dockHost, ChartTimeLineBase* timeLine);

    // The series whose times drive the timeline (null when there is none).
    virtual const ValueOverTime* poTimeSource() const = 0;
    // Sets the drawing indices to the sample counts minus one.
    virtual void vResetDrawnCounts() = 0;
    // Value box hooks.
    virtual void vBoxSetValue(int plot, double value, double second) = 0;
    virtual void vBoxSetPrecision(int plot, int decimals) = 0;
    virtual void vBoxSetVisible(int plot, bool visible) = 0;
    virtual void vBoxSetLabel(int plot, const QString& text) = 0;
    virtual void vBoxesRelayout() = 0;
    // A chart's own hook after a page step or selector change; the profile chart emits a resize.
    virtual void vAfterAxisChanged() {}

    bool validPlot(int plot) const { return plot >= 0 && plot < m_oPlots.size(); }
    bool validCurve(int curve) const { return curve >= 0 && curve < m_oData.size(); }
    static double dNow();
    int nPlotIndexOf(QObject* sender) const;

    Plot* poNewPlot(int minimumHeight, int minimumWidth);
    void vSetTimelineX(double left, double right);
    // Loads a profile or series into curve `curve` and pages the timeline to its end.
    void vLoadSeries(int curve, const ValueOverTime& series);

    // The scrolling layout; `withLabels` adds the two custom labels above each row.
    void vBuildScrollLayout(bool withLabels);
    // The dock layout: plot `centralPlot` becomes the host's central widget, every other plot a dock.
    void vBuildDockLayout(int centralPlot);
    void vEnsureHeader(int plot);
    // Connects the timeline's range, scale and navigation signals to the chart.
    void vConnectTimeLine();
    // Paints samples from..to of a curve straight onto its canvas; a negative start reads as 0.
    static void vDrawSeries(QwtPlotSeriesItem* item, int from, int to);

    // Generic decimal reader: records of (nSeries + 1) fields when `checkCount`, otherwise any
    // record of two or more fields (fields beyond nSeries ignored). False when a counted record
    // has the wrong size or when no record was read.
    static bool bReadRecords(const std::string& text, char separator, int nSeries, bool checkCount,
                             bool baseRepeatsAtBase, QList<ValueOverTime*>& out);
    // Reads the records into nSeries temporary series and loads them into curves 0, 1, ... (only
    // curve 0 with onlyFirst). False, with nothing changed, when the text was refused or empty.
    bool bReadAndLoad(const std::string& text, char separator, int nSeries, bool checkCount, bool baseRepeatsAtBase,
                      bool onlyFirst);
    // Appends a sample at exactly x (a profile's x of 0 stays 0).
    static void vAppendAtX(ValueOverTime* series, double value, double x);

    QList<Plot*> m_oPlots;
    QList<QScrollArea*> m_oRowAreas;
    QList<CurveFactory*> m_oCurveFactories;
    ChartTimeLineBase* m_poTimeLine = nullptr;
    std::unique_ptr<TimelinePager> m_poPager;
    QList<ValueOverTime*> m_oData;
    QList<ValueOverTime*> m_oCustomData;
    QList<QVBoxLayout*> m_oPlotLayouts;
    QList<QComboBox*> m_oTimelineCombos;
    QList<QWidget*> m_oHiddenWidgets;
    QList<QPushButton*> m_oStatusIcons;
    QList<QLabel*> m_oCustomLabels;
    QList<QLabel*> m_oStatusLabels;
    QList<QDockWidget*> m_oDocks;
    QList<int> m_oLayoutRows;
    QList<double> m_oDrawnCounts;
    QMainWindow* m_poMainWindow = nullptr;
    QTimer m_oDelayTimer;
    bool m_bResizeDelay = false;
    bool m_bChartUpdate = true;
    bool m_bRefreshThresholds = false;
    double m_dLastPaintTime = 0;
    bool m_bFollowLive = true;
    bool m_bLiveView = false;
    double m_dRangeLeft = 0;
    double m_dRangeRight = 0;
    int m_nRangeWidth = 0;
    int m_nRightAxisPlot = 0;
    bool m_bFilling = true;
    bool m_bEnabled = true;
    bool m_bDockFixedSize = true;
    bool m_bDoReplot = false;

    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* poTimelineButton(int plot, bool next) const;

    QList<QwtPlotCurve*> m_oXLines;
};

} // namespace Charts
} // namespace Utils
