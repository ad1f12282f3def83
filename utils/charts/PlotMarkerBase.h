#pragma once

#include "utils/charts/ChartItem.h"
#include "utils/UtilsGlobal.h"

#include <QPen>
#include <QPointer>
#include <QWidget>

class QwtPlot;

namespace Utils {

// What the draggable plot markers share: a transparent widget over a plot's canvas that draws a
// line at one value, optionally with a hatched noise band, and is dragged with the left button.
class UTILS_EXPORT PlotMarkerBase : public QWidget, public ChartItem
{
    Q_OBJECT

public:
    // An integer the owner gives at construction; the marker only stores it.
    enum Mode { ModeLine = 0, ModeThreshold = 1 };
    // Side of the noise band.
    enum Orientation { Above = 0, Below = 1, Plain = 2, RightOf = 3, LeftOf = 4 };

    ~PlotMarkerBase() override;

    void setValueText(const std::string& text) override;
    double value() const override;
    std::string valueText() const override;
    double nValue() const;

    void setMode(Mode mode);
    Mode mode() const;
    void setNoiseOrientation(Orientation orientation);
    Orientation noiseOrientation() const;
    void setThickness(unsigned thickness);
    unsigned thickness() const;
    int thicknessPixels() const;
    void vSetTicknessHeight();
    void vAfterZoomReset();
    void setMoveable(bool on);
    bool bMovable() const;
    void vSetPen(const QPen& pen);
    QPen pen() const;
    void vItemChanged();
    void enablePlotMarker(bool on);
    void vDisablePlotMarker(bool enabled);
    void showPlotMarker(bool on);
    void setVisible(bool visible) override;
    bool isPlotMarkerVisible() const;
    void vAllowedNegativeValMarkers(bool nonNegative);
    void setText(bool oneDecimal);
    void vSetRestrictionCustom(int restriction);
    bool isDragging() const;
    // The last hint text shown.
    QString hintText() const;

public slots:
    // Stores the value; a positive value shows the marker (unless disabled) at its place.
    void setValue(const double& value) override;

protected:
    PlotMarkerBase(QwtPlot* plot, Mode mode, const QPen& pen, int orientation);

    // Places the widget for a canvas (or plot) size.
    virtual void vLayout(const QSize& size) = 0;
    // Axis whose pixel distance gives the band thickness.
    virtual int nThicknessAxis() const;
    // Mouse move while dragging (the event is accepted already).
    virtual void vDrag(QMouseEvent* event) = 0;
    // Mouse move without a drag.
    virtual void vHover(QMouseEvent*) {}
    // Signals at the end of a drag, before the observers are notified.
    virtual void vEmitReleased() = 0;
    // Whether hovering raises the pen width now.
    virtual bool bHoverActive() const;
    // The line for an orientation; an empty line draws nothing.
    virtual QLineF oLine(int orientation) const;
    virtual QPen oPaintPen() const;
    virtual Qt::BrushStyle eBandPattern() const;
    virtual Qt::CursorShape eMoveCursor() const;

    // The canvas pixel of a value on an axis; false while the axis has no usable scale (not laid
    // out yet, or a value the scale cannot place, such as a logarithm of zero). Far-off values are
    // held at a distance that still fits the widget geometry.
    bool bPixel(int axis, double value, int* pixel) const;
    void vDragVertically(QMouseEvent* event);
    void vSetDraggedValue(double value);
    void showTextHint();
    void vComputeThicknessPixels();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QString m_oLowerText;
    QString m_oUpperText;
    QString m_oHintPrefix;
    bool m_bText = false;
    int m_nRestriction = -1;

    double m_dValue = 0;
    double m_dUpperValue = 0;
    double m_dLowerValue = 0;
    bool m_bMoveable = false;
    bool m_bHovered = false;
    int m_nPenWidthBeforeHover = 0;
    QPen m_oPen;
    QwtPlot* m_poPlot = nullptr;
    QPointer<QWidget> m_poCanvas;  // the watched canvas; compared without asking a plot being destroyed
    bool m_bDragging = false;
    QPoint m_oPressOffset;
    double m_dUpperBound = 0;
    double m_dLowerBound = 0;
    unsigned m_uThickness = 0;
    int m_nThicknessPx = 0;
    int m_nSavedThicknessPx = 0;
    int m_nOrientation = 0;
    Mode m_eMode = ModeLine;
    bool m_bDisabled = false;
    bool m_bNonNegative = false;
    QString m_oHint;
};

} // namespace Utils
