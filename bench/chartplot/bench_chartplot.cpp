// Draws 4 curves of 100 000 samples each on a 1900 x 400 canvas offscreen: the time of a full
// replot, and of one 20 ms step of live drawing with the direct painter set up as the live charts
// set it (FullRepaint: the samples of 20 ms at 1 kHz per curve drawn, then the canvas repainted).
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/Plot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <qwt_plot_canvas.h>
#include <qwt_plot_directpainter.h>

namespace {

const int curveCount = 4;
const int sampleCount = 100000;
const int stepSamples = 20;
const double sampleSpacing = 1.0; // milliseconds

// Counts the paint events of the canvas, to be sure the figures measure real drawing (as an
// application filter it sees them before the direct painter's own filter takes them).
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject* canvas) : m_canvas(canvas) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_canvas && event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }
    QObject* m_canvas;
    int m_paints = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Utils::Plot plot(nullptr, false);
    plot.resize(2000, 500);
    plot.show();
    // Painting starts once the window is exposed.
    QElapsedTimer wait;
    wait.start();
    while ((!plot.windowHandle() || !plot.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        app.processEvents(QEventLoop::AllEvents, 50);
    // A replot paints at once, as on screen after the event loop's next pass.
    auto* canvas = qobject_cast<QwtPlotCanvas*>(plot.canvas());
    canvas->setPaintAttribute(QwtPlotCanvas::ImmediatePaint, true);
    app.processEvents();
    const QSize wanted(1900, 400);
    plot.resize(plot.size() + wanted - plot.canvas()->size());
    app.processEvents();
    if (plot.canvas()->size() != wanted)
        std::printf("note: canvas is %dx%d\n", plot.canvas()->width(), plot.canvas()->height());

    const double start = 1.7e12;
    std::vector<std::unique_ptr<Utils::ValueOverTime>> series;
    Utils::CurveFactory factory(&plot);
    std::vector<Utils::CustomCurve*> curves;
    for (int c = 0; c < curveCount; ++c) {
        series.emplace_back(new Utils::ValueOverTime);
        for (int i = 0; i < sampleCount; ++i)
            series[c]->vAppend(150 + 100 * std::sin(i * 0.001 * (c + 1)) + (i % 7), start + i * sampleSpacing);
        Utils::CustomCurve* curve = factory.poAttachData(series[c].get());
        curve->setPen(QPen(QColor::fromHsv(c * 80, 255, 200), 1));
        curves.push_back(curve);
    }
    plot.setAxisScale(QwtPlot::yLeft, 0, 300, 0);
    plot.setAxisScale(QwtPlot::xBottom, start, start + sampleCount * sampleSpacing + 1000, 0);

    PaintCounter counter(canvas);
    app.installEventFilter(&counter);
    std::vector<double> full;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        plot.replot();
        full.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    QwtPlotDirectPainter painter;
    painter.setAttribute(QwtPlotDirectPainter::FullRepaint, true);
    std::vector<double> steps;
    double time = start + sampleCount * sampleSpacing;
    for (int run = 0; run < 25; ++run) {
        for (int c = 0; c < curveCount; ++c) {
            for (int i = 0; i < stepSamples; ++i)
                series[c]->vAppend(150 + (i % 9) * c, time + i * sampleSpacing);
        }
        time += stepSamples * sampleSpacing;
        QElapsedTimer timer;
        timer.start();
        for (Utils::CustomCurve* curve : curves) {
            const int size = int(curve->dataSize());
            painter.drawSeries(curve, size - stepSamples - 1, size - 1);
        }
        steps.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    if (counter.m_paints < 7 + 25)
        std::printf("note: only %d of %d drawings reached the canvas\n", counter.m_paints, 7 + 25);
    std::printf("BENCH chart_full_replot_4x100k %.1f ms target < 100\n", median(full));
    std::printf("BENCH chart_direct_paint_step_4_curves %.2f ms target < 5\n", median(steps));
    return 0;
}
