#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>

#include <memory>

class QwtPlotDirectPainter;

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

    // Draws the curve's samples from..to (indexes into its data, to included).
    void vDraw(CustomCurve* curve, int from, int to);

private:
    std::unique_ptr<QwtPlotDirectPainter> m_poFallback;
};

} // namespace Utils
