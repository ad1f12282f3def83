#pragma once

#include "utils/UtilsGlobal.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>

class QComboBox;
class QDockWidget;
class QMainWindow;
class QwtPlot;

namespace Utils {

class ValueOverTime;

namespace Charts {

class GenericChartPrivate;

// The live multi-signal time chart of the sensor windows: one plot per signal against a common
// time axis, one timeline navigator under all plots. Signals are addressed by index
// (0 .. count() - 1). Sample value -15000 means "no valid measurement", -1500 marks both ends
// of a gap of more than 15 s.
class UTILS_EXPORT GenericChart : public QWidget
{
    Q_OBJECT

public:
    GenericChart(int count, QWidget* parent = nullptr, QMainWindow* dockHost = nullptr, bool rightMarkers = false,
                 bool centralFirst = false);
    ~GenericChart() override;

    // Data in and out
    void plotToZero(const int& plot, const int& value);
    void clear();
    void clear(const int& plot);
    void vSetCurrentValue(const int& plot, const double& val, const double& val2);
    void vAddExtraCurveLines(int count, int plot);
    void vDoReplot(bool on);
    // Appends between vBeginBatch() and the matching vEndBatch() store their samples at once but
    // leave the value markers and the drawing alone; the outermost vEndBatch() shows each plot's
    // last value and draws once. For fast streams that hand over many samples at a time.
    void vBeginBatch();
    void vEndBatch();
    bool bInBatch() const;
    void doUpdate();
    int getMaximumHistoryValues() const;
    // The samples a plot keeps at most (ChartHistory::limit unless set otherwise): past it the
    // oldest quarter goes in one move. A lower cap for a plot whose samples come slower than the
    // others' keeps it to about the span of time they keep.
    void setHistoryLimit(int plot, int samples);
    int nHistoryLimit(int plot) const;
    void updateChart(bool on);
    bool getChartUpdate() const;
    void refreshThresholds(bool on);
    bool getRefreshThresholds() const;

    // Text forms
    std::string dataToString() const;
    std::string dataToString(const int& plot) const;
    std::string dataToStringCurves() const;

    // Layout and docks
    void setLayoutRowVisible(const int& row, bool visible);
    void setFixedDock(int dock);
    void setDockFixedSize(bool on);
    bool getIsDockFixedSize() const;
    void translateDockTitleBarTexts();

    // Plot header
    void setPlotTitle(const int& plot, const std::string& title, bool small, const std::string& axisTitle, bool sized);
    QString plotTitle(const int& plot) const;
    void setCustomLabelsText(const int& plot, QString chartText, QString statusText);
    void setCustomLabelsVisible(const int& plot, bool statusVisible, bool chartVisible);
    void setCustomLabelsFont(const int& plot, QString family, int pointSize, bool bold);

    // Timeline and navigation
    void resetView();
    void enablePlotting(bool on);
    bool isPlottingEnabled() const;
    void vResetTimelineZoom();
    void vSetWidthRangeSelector(int width);
    void vHideCurveFromTimeLine(int index);
    double nGetChartTimeLeftLimits() const;
    double nGetChartTimeRightLimits() const;

    // Scales, zoom bar, markers, right axis
    void addZoomBarX(const int& plot, bool);
    void vSetXDefaultRange(int plot, double first, double second);
    void vResetZooming();
    void replotChart(const int& plot);
    void vSetYScale(const int& plot, const double& low, const double& high);
    void vSetXMax(const int& plot, double x);
    void setMaxPanOffset(const int& plot, const int& v);
    void setMinPanOffset(const int& plot, const int& v);
    void setMinimumZoomLevel(const int& plot, double x);
    // The least width of a plot, in place of the 200 pixels every plot starts with.
    void setPlotMinimumWidth(const int& plot, int width);
    void setAllowNegativeValues(const int& plot, bool on);
    void setIndependentPlot(const int& plot, bool on);
    // The signal whose samples set the chart's time frame: the time line's range and pages, and
    // when the plots are drawn. Signal 0 unless set; a chart whose first signal may stay without
    // samples names the one that always has them.
    void setTimeSignal(const int& plot);
    int timeSignal() const;
    bool checkIndependentPlot(const int& plot) const;
    double getXMax(const int& plot) const;
    QwtPlot* poPlot(const int& plot) const;
    // Names plot k (QObject::objectName), so that it can be found by its name.
    void setPlotObjectName(const int& plot, const QString& name);
    void enableXAxisDisplayValue(const int& plot, bool on);
    void vEnableYRightAxis(const int& plot, bool b);
    bool isRightAxisEnabled(const int& plot) const;
    void setYRightAxisScale(const int& plot, double min, double max, double step);
    double getYRightMax(const int& plot) const;
    double getYRightMin(const int& plot) const;
    double getYLeftMax(const int& plot) const;
    void vSetZoomingRightAxes(const int& plot, bool on);
    void vSetMarkerVisible(int plot, bool visible);
    void setValueMarkerVisible(const int& plot, bool visible);
    void vHideSignalText(int plot, bool hide);
    void vSetGraphNoText(int plot, bool on);
    void vSetValueMarkerCustomTextGraph(int plot, QString text);
    void vSetValueMarkerCustomText(QString text);
    void setRightMarkerVisible(const int& plot, bool b);
    void vSetMarkerRightVisible(const int& plot, bool b);

    // X-lines, colours, fonts
    void vCreateRectangles(int plot, int count);
    void vUpdateXLines(int plot, QList<double> x, QList<double> h);
    void vSetXLinesPen(int index, QColor color);
    void vClearXLines();
    int nGetLinesSize() const;
    void setFilling(bool filling);

signals:
    void independentActionNext();
    void independentActionPrev();
    void independentPlotZoomed(int chart);
    void IndependentPlotDoubleClick(int chart);
    void IndependentPlotZoomPlusClick();
    void IndependentPlotZoomMinusClick();
    void IndependentPlotZoomResetClick();
    void zommResetForNoiseLine();
    void vSignalZommResetForNoiseLine();
    void vZoomRectangle(int);

public slots:
    void zoomRectangleSet();
    void zoomCenterRightSlotEvent(double value, int plotNr);
    void appendData(const std::string& data);
    void vAppendMultiFake(int plot, const double& data, bool update = true, const double& data1 = -65000,
                          bool bCustom = false, const double& dataExtra = -1, double timeValue = -1);
    void vAppendData(int plot, const double& data, bool update = true, const double& data1 = -65000,
                     bool bCustom = false, const double& dataExtra = -1, double timeValue = -1);
    void vAppendDataRealTime(int plot, const double& data, double timeValue = -1, bool update = true,
                             const double& data1 = -65000, bool bCustom = false, const double& dataExtra = -1);
    void vAppendDataNoTime(int plot, const double& data, const double& x);
    double oGetLastDataTimeUpdated(int plot = 0);
    double oGetLeftValueBottomAxis(int plot = 0);
    void vSetExtraCurveLinePen(bool bTransparent = false);
    void setScale(const int& chart, const double& low, const double& high);
    void setTimelineScale(const double& low, const double& high);
    void setBaselineTo(int plot);
    void setRangeScale(const double& left, const double& right);
    void setRangeSelectorMargins(const double& left, const double& right);
    const Utils::ValueOverTime* getData(const int& graph) const;
    const Utils::ValueOverTime* getDataCustomCurve(const int& graph) const;
    void setPlotColor(const int& plot, const QColor& penColor, bool filling, const QColor& brushColor,
                      const int& plotWidth = 1);
    void AddLayoutRow(const int& columns);
    void UpdateLayout();
    void vSetLabels(bool bSetVisible);
    void updateLayoutUsingDockableItems();
    void setCurrentValuePrecision(const int& plot, const int& p);
    void vSetCurrentValue(const int& plot, const double& val);
    bool setDataFromString(const std::string& data, char seaparator);
    bool setDataFromStringCurves(const std::string& data, char seaparator, const int& nrCurves = 2);
    bool setDataFromString(const int& plot, const std::string& data, char separator);
    void vSetData(const int& plot, const Utils::ValueOverTime& val);
    void vSetMyData(const int& plot, const Utils::ValueOverTime& val);
    void vSetMyDataTEST(QwtPlot* plot, const Utils::ValueOverTime& val);
    void setPlotAxisScale(const int& plot, double min, double max, double step = 0);
    void setPlotFont(const int& plot, const QFont& font);
    void setPlotStyleSheet(const int& plot, const QString& styleSheet);
    void vSetCustom(const int& plot, bool bCustom = false);
    void axisChanged();
    int count() const;
    void setEnabled(bool b);
    void jumpToPlottingArea();
    void UpdateMinimumHeights(int mainWindowHeight);
    void UpdateMinimumHeightsCustomDocks(int mainWindowHeight, int minWidth, int visibleDocks = 1, int nFaktor = 180);
    void UpdateMinimumHeightsCustomDocksTervik(int mainWindowHeight, int minWidth, int visibleDocks = 1,
                                               int nFaktor = 260);
    void UpdateMinimumHeightsWidthsCustomDocks(int mainWindowHeight, int minWidth, int visibleDocks = 1,
                                               int nFaktor = 260);
    void setDockVisible(int dock, bool visible);
    bool isDockVisible(int dock) const;
    QDockWidget* getDockChartItem(int dock) const;
    void setStatusText(const int& plot, const QString& text);
    void setStatusIcon(const int& plot, const QIcon& icon);
    QString getChartName(const int& plot) const;
    QComboBox* addTimelineComboboxToChart(const int& plot, QStringList items, bool hidden = false);
    void translateTimelineComboboxToChart(const int& plot, QStringList items);
    void setStatusMessageVisible(const int& plot, bool visible);
    void translateChartLabels(const int& plot, QString str);
    double getLastXAxisValue(const int& plot) const;
    void zoomCenterSlotEvent(double& value);
    void SetXTimeline(const QRectF& rect);
    void slotUltraZoom();
    void setTimelineButtonsVisible(const int& plot, bool visible);
    void vTimelineButtonsEnableNext(const int& plot, bool enabled);
    void vTimelineButtonsEnablePrev(const int& plot, bool enabled);
    double plotLowerBound(const int& plot) const;
    double plotUpperBound(const int& plot) const;
    int plotWidth(const int& plot) const;
    void IndependentPlotDoubleClickSlot();
    void vSlotZommResetForNoiseLine();
    void zoomPlusxButtonClicked();
    void zoomMinusXButtonClicked();
    void zoomResetxButtonClicked();

protected slots:
    void timeLineRangeUpdated(const double& left, const double& right);
    void timeLineScaleUpdated();
    void dataUpdated();
    void actionNext();
    void actionPrev();
    void actionLast();
    void actionFirst();
    void sendDelayValue();
    void slotGetMouseCoordinate(QPoint);
    void changeEvent(QEvent* e) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void vInitMembers();
    void vKeepPlotsFromHost();
    void vSetCentralWidget();
    void vBuildDockLayout(bool centralFirst);
    QWidget* poPlotContainer(int k, QWidget* containerParent);
    void vResetDrawnFrom();
    void vTrimHistory(int k);
    void vTrimExtraHistory();
    void vUpdateMinimumHeightsCustom(int mainWindowHeight, int minWidth, int visibleDocks, int nFaktor, int nWide);
    void vUpdateValueMarker(int plot, const double& data, const double& data1);
    void vShowPendingMarkers();
    void vAppend(int plot, const double& data, bool update, const double& data1, const double& dataExtra,
                 double timeValue, bool bMarkers);
    bool bValid(int plot) const;
    double dAxisBound(int plot, int axis, bool upper) const;

    GenericChartPrivate* d;
    QTimer m_oRedrawPause;
    bool m_bDrawingPaused = false;
    bool m_bChartUpdate = true;
    bool m_bRefreshThresholds = false;
    double m_dLastDirectDraw = 0;
    bool m_bLabels = false;
    // The window that holds the plot docks; the caller owns it. When it goes first the chart
    // keeps its plots and timeline (without docks) and stays usable.
    QPointer<QMainWindow> m_poDockHost;
};

} // namespace Charts
} // namespace Utils
