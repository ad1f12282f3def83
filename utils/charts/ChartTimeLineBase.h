#pragma once

#include "utils/UtilsGlobal.h"

#include <QWidget>

#include <memory>

class QwtPlot;
class QFrame;
class QPushButton;

namespace Utils {

class CurveFactory;
class ChartTimeLinePrivate;
class PlotMagnifier;
class RangeSelector;

// The strip under a chart: an overview plot of the whole history with a range selector over
// it, navigation buttons and zoom buttons. It reports the selected range in milliseconds since
// the epoch; the chart moves its own axis.
class UTILS_EXPORT ChartTimeLineBase : public QWidget
{
    Q_OBJECT

public:
    ~ChartTimeLineBase() override;

    QwtPlot& poPlot();
    CurveFactory* poCurveFactory();
    void vSetRange(const double& left, const double& right, bool bEmit);
    void setSelectorRange(const double& left, const double& right, bool bEmit);
    double s64LeftRange();
    double s64RightRange();
    void vClear();
    void vEnableFirst(bool on);
    void vEnablePrev(bool on);
    void vEnableNext(bool on);
    void vEnableLast(bool on);
    void setEnabled(bool on);
    void redraw();
    void vSetCursorUpdate(bool on);
    bool bCursorUpdate() const;
    void vSetNewWithRangeSelector(int width);
    void updateYscaleRange(bool on);
    void vSetYAxisScale(double a, double b);
    RangeSelector* poRangeSelector() const;
    PlotMagnifier* poMagnifier() const;

signals:
    void vRangeChanged(double left, double right);
    void vScaleUpdated();
    void vActionNext();
    void vActionPrev();
    void vActionFirst();
    void vActionLast();
    void jumpToPlottingArea();

public slots:
    void vUpdateXAxisScale(const double& min, const double& max);
    void zoomMinusButtonClicked();
    void zoomPlusButtonClicked();
    void zoomResetButtonClicked();
    void timeLineChartSelectorDoubleClicked();
    void vTimelineUpdate(bool on);

protected slots:
    void vRangeSelectorUpdated(const double& left, const double& right);
    void vPlotScaleUpdated();

protected:
    // bJumpOnReset: whether the zoom reset asks the chart to jump to its newest data.
    ChartTimeLineBase(QWidget* parent, bool bJumpOnReset);
    // Builds the form, then the overview inside "TimeLineFrame"; call from the derived constructor.
    void vBuild();
    virtual void vBuildForm() = 0;
    virtual void vSetUpAxes() = 0;
    virtual void vRetranslate() = 0;

    static QPushButton* poNavigationButton(QWidget* parent, const char* name, const char* icon,
                                           const QSize& minimum, const QSize& maximum);
    static QPushButton* poZoomButton(QWidget* parent, const char* name, const char* icon);
    // Name, size and size limits of the form's top widget.
    void vSetUpTopWidget(const char* name, const QSize& size, const QSize& minimum, const QSize& maximum);
    // Window title and button tool tips in a translation context; buttons show icons only.
    void vRetranslateButtons(const char* context);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    QFrame* m_poFrame = nullptr;
    QPushButton* m_poFirst = nullptr;
    QPushButton* m_poPrev = nullptr;
    QPushButton* m_poNext = nullptr;
    QPushButton* m_poLast = nullptr;
    QPushButton* m_poZoomMinus = nullptr;
    QPushButton* m_poReset = nullptr;
    QPushButton* m_poZoomPlus = nullptr;

private:
    double dPixel(double time);
    double dTime(double pixel);
    void vPlaceSelectorAtTimes();

    std::unique_ptr<ChartTimeLinePrivate> d;
    bool m_bYScaleUpdate = false;
};

} // namespace Utils
