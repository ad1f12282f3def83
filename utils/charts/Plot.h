#pragma once

#include "utils/UtilsGlobal.h"

#include <QRectF>

#include <memory>

#include <qwt_plot.h>

class QHBoxLayout;
class KSelectionZoomer;
class KPlotMagnifier;
class KPlotMagnifierXAxis;
class KPlotPanner;

namespace Utils {

class PlotPrivate;
class TimeScaleDraw;

// The drawing surface of every chart: a time axis at the bottom, a value axis on the left
// (optionally on the right), a dotted grid, rectangle zoom, vertical panning with the right
// button, wheel zoom per axis, an optional zoom tool bar and the time axis' label menu.
class UTILS_EXPORT Plot : public QwtPlot
{
    Q_OBJECT

public:
    // bWithoutTools: a bare plot without navigation tools (the timeline overviews).
    Plot(QWidget* parent, bool bWithoutTools);
    ~Plot() override;

    void vInitMembers(bool bWithoutTools);
    QWidget* embedZoomToolBar();
    QHBoxLayout* getPlotContainer();

    // Sets the scale and keeps the tools' limits in step; the zoomer takes the view as base.
    void setAxisScale(int axisId, double min, double max, double step = 0);
    void vSetXAxis(const double& min, const double& max);
    // Shows the time range [left, right] on the bottom axis with one major step per 115 pixels of
    // the plot's width (a single step for a narrower plot), and makes it the zoom base. The step
    // rule every chart's timeline paging uses.
    void vShowTimeRange(double left, double right);
    void enableRightAxis(bool on);
    void setYRightRange(double min, double max);
    void setPanMinOffset(int offset);
    void setPanMaxOffset(int offset);
    void setMinimumZoomLevel(double level);

    // The narrowest the plot gets in its layout where it gives way to what lies beside it: at
    // least `width` and wide enough for its title's longest word above the canvas (0: the
    // plot's own minimum, that of its axes' labels).
    void vSetNarrowestWidth(int width);
    QSize minimumSizeHint() const override;
    // Lays the plot out with each axis's room for its labels held whatever its steps are (see
    // ScaleBorders): the canvas stays put while a live time axis moves along.
    void updateLayout() override;

    void setEnabled(bool on);
    bool isPlotEnabled() const;
    void setEnableNegativeValues(bool on);
    void setIndependentPlot(bool on);
    bool checkIndependentPlot() const;
    void setSecondValue(double value);
    double secondValue() const;
    void enableXAxisDisplayValue(bool on);
    void vZoomWithIntVal(bool on);
    void vSetZoomUnderMouse(bool on);
    bool getZoomResetClick() const;
    void setZoomResetClick(bool on);

    QRectF zoomReset(const double& value);
    void setZoomBase();
    void zoomToRect(QRectF rect);
    void zoomPlusXButtonClicked();
    void zoomMinusXButtonClicked();
    void zoomResetXButtonClicked();
    void setZoomRectRight();
    void deleteZoomRectRight();

    // Left-axis step for a span below 4; fine steps emit plotUltraZoomed().
    double getStep(double span);

    KSelectionZoomer* zoomer() const;
    KPlotMagnifier* yMagnifier() const;
    KPlotMagnifierXAxis* xMagnifier() const;
    KPlotPanner* panner() const;
    TimeScaleDraw* timeScaleDraw() const;
    int panMinOffset() const;
    int panMaxOffset() const;

signals:
    void axisChanged();
    void plotPanned(int, int);
    void plotZoomed(QRectF);
    void plotZoomed1(QRectF);
    void PlotScrollMagnified(double);
    void zoomRectangle();
    void zoomCenterSignalEvent(double&);
    void zoomCenterRightSignalEvent(double, int plotNr);
    void zoomCenterRightSignalEvent(double);
    void SignalsetBaselineTo(int chart);
    void SignalsetBaselineTo();
    void plotUltraZoomed();
    void IndependentPlotDoubleClick();
    void getMouseCoordinate(QPoint);
    void changeXSignal(QRectF);
    void zommResetForNoiseLine();
    void vSignalZommResetForNoiseLine();

public slots:
    // Draws the plot anew, the value boxes on its canvas with it.
    void replot() override;
    void zoomMinusButtonClicked();
    void zoomPlusButtonClicked();
    void zoomResetButtonClicked();
    void vZoomResetButtonClicked();
    void zoomCenter();
    void slotCenterZoom(QRectF);
    void onSelected(QPointF point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void translateElements();
    void vShowAxisMenu(const QPoint& pos);
    void vAxisTypeChanged();

    std::unique_ptr<PlotPrivate> d;
    bool m_bZoomResetClick = false;
    bool m_bNegativeValues = false;
    double m_dSecondValue = 0;
    bool m_bIndependentPlot = false;
    bool m_bZoomUnderMouse = false;
    bool m_bIntegerStep = false;
};

} // namespace Utils
