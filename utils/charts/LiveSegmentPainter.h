#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QRect>
#include <QVector>

#include <memory>

class QwtPlot;
class QwtPlotDirectPainter;
class QwtScaleMap;
class QWidget;

namespace Utils {

class CustomCurve;

// Draws the newest samples of a live curve: into its canvas's backing store, then only the
// strip of the canvas those samples cover is marked for repainting, so that the canvas is
// shown anew with the window's next paint (one pass for every plot drawn meanwhile) and copies
// just that strip. A picture thrown away (a replot, a resize) is left to the canvas's next
// paint, which draws every sample anew. Without a backing store the samples are drawn by a
// direct painter that repaints the whole canvas at once.
class UTILS_EXPORT LiveSegmentPainter : public QObject
{
    Q_OBJECT
public:
    explicit LiveSegmentPainter(QObject* parent = nullptr);
    ~LiveSegmentPainter() override;

    // The samples from..to (indexes into the curve's data, to included) of one curve.
    struct Segment
    {
        CustomCurve* curve = nullptr;
        int from = 0;
        int to = 0;
    };

    // Draws the curve's samples from..to.
    void vDraw(CustomCurve* curve, int from, int to);
    // Draws the segments in turn; those that follow one another on one canvas share its painter
    // and one repaint of the rows they changed.
    void vDraw(const QVector<Segment>& segments);

    // Whether the samples after the first `drawn` of n (times x, values y) change what the plot
    // shows along its axis xAxis enough to be drawn now: a value other than the last drawn one,
    // or, while the value holds, the curve's end kSteadyStepPixels or more further on (a held
    // line grows by a few pixels at a time: each draw costs a repaint of the window). Samples
    // that do neither are drawn with the first that does.
    static bool bChangesCurve(const QwtPlot& plot, int xAxis, const double* x, const double* y, int n, int drawn);
    // Whether the times `from` and `to` lie a whole pixel or more apart on the plot's axis xAxis.
    static bool bPixelApart(const QwtPlot& plot, int xAxis, double from, double to);
    // Whether the samples after `from` up to `newest` (times x, values y) reach far enough past
    // sample `from` on the plot's axis xAxis to be drawn: a whole pixel with a value other than
    // that sample's, or kSteadyStepPixels while the value holds. For an overview, whose pixel
    // holds many samples.
    static bool bReachesOn(const QwtPlot& plot, int xAxis, const double* x, const double* y, int from, int newest);

    // How far, in pixels, the end of a curve whose value holds moves on before it is drawn.
    static constexpr double kSteadyStepPixels = 3.0;

private:
    // The rule of bChangesCurve and bReachesOn: whether the samples after `last` up to `newest`
    // are drawn now. With a value other than sample last's, once they reach changedAfter pixels
    // past it; while the value holds, once they reach kSteadyStepPixels.
    static bool bReaches(const QwtPlot& plot, int xAxis, const double* x, const double* y, int last, int newest,
                         double changedAfter);
    // The segments begin..end (end excluded), all of one canvas.
    void vDrawOnCanvas(const Segment* begin, const Segment* end);
    // The canvas rows and columns a drawn segment changed; false where its samples lie where no
    // pixel can say (not finite).
    static bool bChangedRows(const QWidget* canvas, const Segment& segment, const QwtScaleMap& xMap,
                             const QwtScaleMap& yMap, QRect& rows);

    std::unique_ptr<QwtPlotDirectPainter> m_poFallback;
};

} // namespace Utils
