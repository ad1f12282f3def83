// The floor of the live chart: four bare QwtPlots in one window (1200 x 1000, one plot per row),
// one curve each, fed as bench_genericchart feeds the product's chart (FloorChartRun.h). New
// samples are drawn with a QwtPlotDirectPainter at most every 20 ms; when the newest sample
// passes the end of the 10 s window shown, the window moves on and every plot is replotted.
// Prints the processor time of the process per second of data. floor_chart_full draws what the
// product's chart shows besides (bench/README.md).
#include "FloorChartRun.h"
#include "FloorSamples.h"

#include <QVBoxLayout>
#include <QWidget>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>

#include <vector>

namespace {

const double windowMs = 10000;
const qint64 drawInterval = 20;

class Chart : public QWidget
{
public:
    Chart()
    {
        auto* layout = new QVBoxLayout(this);
        for (int k = 0; k < FloorChartRun::signalCount; ++k) {
            auto* plot = new QwtPlot(this);
            plot->setAxisScale(QwtPlot::yLeft, -110, 110);
            auto* curve = new QwtPlotCurve;
            samples.push_back(new FloorSamples);
            curve->setData(samples.back());
            curve->attach(plot);
            layout->addWidget(plot);
            plots.push_back(plot);
            curves.push_back(curve);
            drawn.push_back(0);
        }
        resize(1200, 1000);
    }

    void vStart(double from)
    {
        windowStart = from;
        for (int k = 0; k < FloorChartRun::signalCount; ++k) {
            samples[k]->points.clear();
            samples[k]->bounds = QRectF(from, -110, windowMs, 220);
            plots[k]->setAxisScale(QwtPlot::xBottom, from, from + windowMs);
            drawn[k] = 0;
        }
    }

    void vAppend(int k, double value, double time)
    {
        if (time > windowStart + windowMs) {
            vStart(time);
            for (QwtPlot* plot : plots)
                plot->replot();
            lastDraw.start();
        }
        samples[k]->points.append(QPointF(time, value));
    }

    void vDrawNew()
    {
        if (lastDraw.isValid() && lastDraw.elapsed() < drawInterval)
            return;
        for (int k = 0; k < FloorChartRun::signalCount; ++k) {
            const int size = samples[k]->points.size();
            if (size > drawn[k]) {
                painter.drawSeries(curves[k], qMax(0, drawn[k] - 1), size - 1);
                drawn[k] = size;
            }
        }
        lastDraw.start();
    }

private:
    std::vector<QwtPlot*> plots;
    std::vector<QwtPlotCurve*> curves;
    std::vector<FloorSamples*> samples;
    std::vector<int> drawn;
    QwtPlotDirectPainter painter;
    QElapsedTimer lastDraw;
    double windowStart = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return FloorChartRun::run<Chart>(argc, argv, "floor_chart_cpu_per_data_second");
}
