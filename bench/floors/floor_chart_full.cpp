// The floor of the live chart with every part the product's chart shows, drawn with the least
// work Qwt allows: four plots in one window (1200 x 1000, one per row, each as low as the window
// needs) and an overview strip under them, fed as bench_genericchart feeds the product's chart
// (FloorChartRun.h). Each plot has a white canvas, a dotted grey grid, a bottom axis labelled
// "hh:mm:ss" and one curve, antialiased, with a cosmetic dark red pen (width 1, round joins) and
// a fill of the same red at opacity 20 of 255 down to 0; each plot has a value box in the top
// left corner of its canvas with its signal's newest value; the overview (no axes) draws all four
// signals with the same pen and fill, down to a baseline far below its canvas, over a page of
// 60 s. At most every 20 ms the new segments of every curve, the overview's included, are drawn
// with a QwtPlotDirectPainter clipped to the rectangle they and their fill cover, and a value box
// is repainted only when the text it shows changes. A plot is replotted only when the newest
// sample passes the end of its 10 s window, the overview only at the end of its page. Prints the
// processor time of the process per second of data (bench/README.md says why each part is drawn).
#include "FloorChartRun.h"
#include "FloorLiveCurve.h"
#include "FloorSamples.h"
#include "FloorValueBox.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double windowMs = 10000;
const double overviewMs = 60000;
const double plotBaseline = 0;
const double overviewBaseline = -35000;
const qint64 drawInterval = 20;

// Time axis labels: the local time of day of the milliseconds since the epoch.
class TimeLabels : public QwtScaleDraw
{
public:
    QwtText label(double value) const override
    {
        return QDateTime::fromMSecsSinceEpoch(qint64(value)).toString(QStringLiteral("hh:mm:ss"));
    }
};

// The samples of one signal shown by one plot: its curve and how many of them it has drawn.
struct Shown
{
    QwtPlot* plot = nullptr;
    QwtPlotCurve* curve = nullptr;
    FloorSamples* samples = nullptr;
    int drawn = 0;
};

class Chart : public QWidget
{
public:
    Chart()
    {
        auto* layout = new QVBoxLayout(this);
        for (int k = 0; k < FloorChartRun::signalCount; ++k) {
            auto* plot = new QwtPlot(this);
            // A chart's plots may be as low as 100 pixels: the four share the window's height
            // (Qwt's own minimum, from its axes' ticks, would make each twice as high).
            plot->setMinimumSize(200, 100);
            plot->setCanvasBackground(Qt::white);
            plot->setAxisScale(QwtPlot::yLeft, -110, 110);
            plot->setAxisScaleDraw(QwtPlot::xBottom, new TimeLabels);
            auto* grid = new QwtPlotGrid;
            grid->setPen(QPen(Qt::gray, 0, Qt::DotLine));
            grid->enableXMin(true);
            grid->attach(plot);
            auto* samples = new FloorSamples;
            plots.push_back({plot, FloorLiveCurve::poCurve(plot, samples, plotBaseline), samples, 0});
            boxes.push_back(new FloorValueBox(plot->canvas()));
            layout->addWidget(plot);
        }
        overview = new QwtPlot(this);
        overview->setCanvasBackground(Qt::white);
        overview->enableAxis(QwtPlot::yLeft, false);
        overview->enableAxis(QwtPlot::xBottom, false);
        overview->setAxisScale(QwtPlot::yLeft, -110, 110);
        overview->setFixedHeight(overviewHeight);
        for (int k = 0; k < FloorChartRun::signalCount; ++k) {
            auto* samples = new FloorSamples;
            overviewCurves.push_back({overview, FloorLiveCurve::poCurve(overview, samples, overviewBaseline), samples, 0});
        }
        layout->addWidget(overview);
        resize(1200, 1000);
    }

    void vStart(double from)
    {
        vStartWindow(from);
        vStartOverview(from);
    }

    void vAppend(int k, double value, double time)
    {
        if (time > windowStart + windowMs) {
            vStartWindow(time);
            for (const Shown& shown : plots)
                shown.plot->replot();
            lastDraw.start();
        }
        if (time > overviewStart + overviewMs) {
            vStartOverview(time);
            overview->replot();
        }
        plots[k].samples->points.append(QPointF(time, value));
        overviewCurves[k].samples->points.append(QPointF(time, value));
    }

    void vDrawNew()
    {
        if (lastDraw.isValid() && lastDraw.elapsed() < drawInterval)
            return;
        for (int k = 0; k < FloorChartRun::signalCount; ++k) {
            vDrawNew(plots[k]);
            vDrawNew(overviewCurves[k]);
            const QVector<QPointF>& points = plots[k].samples->points;
            if (!points.isEmpty())
                boxes[k]->vSetText(QStringLiteral("Signal %1").arg(points.last().y(), 3, 'f', 0));
        }
        lastDraw.start();
    }

private:
    // The overview strip's height: what the chart's navigator leaves its overview under the
    // plots.
    static const int overviewHeight = 60;

    void vStartWindow(double from)
    {
        windowStart = from;
        for (Shown& shown : plots)
            vStartPage(shown, from, windowMs);
    }

    void vStartOverview(double from)
    {
        overviewStart = from;
        for (Shown& shown : overviewCurves)
            vStartPage(shown, from, overviewMs);
    }

    static void vStartPage(Shown& shown, double from, double span)
    {
        shown.samples->points.clear();
        shown.samples->bounds = QRectF(from, -110, span, 220);
        shown.plot->setAxisScale(QwtPlot::xBottom, from, from + span);
        shown.drawn = 0;
    }

    static QRect oCovered(const Shown& shown, int from, int to)
    {
        return FloorLiveCurve::oCovered(shown.plot, shown.curve, shown.samples->points, from, to);
    }

    void vDrawNew(Shown& shown)
    {
        const int size = shown.samples->points.size();
        if (size <= shown.drawn)
            return;
        const int from = qMax(0, shown.drawn - 1);
        painter.setClipRegion(QRegion(oCovered(shown, from, size - 1)));
        painter.drawSeries(shown.curve, from, size - 1);
        shown.drawn = size;
    }

    std::vector<Shown> plots;
    std::vector<FloorValueBox*> boxes;
    QwtPlot* overview = nullptr;
    std::vector<Shown> overviewCurves;
    QwtPlotDirectPainter painter;
    QElapsedTimer lastDraw;
    double windowStart = 0;
    double overviewStart = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return FloorChartRun::run<Chart>(argc, argv, "floor_chart_full_cpu_per_data_second");
}
