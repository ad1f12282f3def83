// The floor of the live chart: four bare QwtPlots in one window (1200 x 1000, one plot per row),
// one curve each, fed as bench_genericchart feeds the product's chart: one sample per signal and
// millisecond in real time, handed over by a 10 ms timer. New samples are drawn with a
// QwtPlotDirectPainter at most every 20 ms; when the newest sample passes the end of the 10 s
// window shown, the window moves on and every plot is replotted. Prints the processor time of
// the process per second of data. KALVIO_BENCH_SECONDS sets the length (default 30 s of data).
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_series_data.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

const int signalCount = 4;
const double windowMs = 10000;
const qint64 drawInterval = 20;

double processSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The samples of the window shown; its bounds are the window's, so nothing walks the samples.
class WindowSamples : public QwtSeriesData<QPointF>
{
public:
    size_t size() const override { return size_t(points.size()); }
    QPointF sample(size_t i) const override { return points.at(int(i)); }
    QRectF boundingRect() const override { return bounds; }
    QVector<QPointF> points;
    QRectF bounds;
};

class Chart : public QWidget
{
public:
    Chart()
    {
        auto* layout = new QVBoxLayout(this);
        for (int k = 0; k < signalCount; ++k) {
            auto* plot = new QwtPlot(this);
            plot->setAxisScale(QwtPlot::yLeft, -110, 110);
            auto* curve = new QwtPlotCurve;
            samples.push_back(new WindowSamples);
            curve->setData(samples.back());
            curve->attach(plot);
            layout->addWidget(plot);
            plots.push_back(plot);
            curves.push_back(curve);
            drawn.push_back(0);
        }
        resize(1200, 1000);
    }

    void vStartWindow(double from)
    {
        windowStart = from;
        for (int k = 0; k < signalCount; ++k) {
            samples[k]->points.clear();
            samples[k]->bounds = QRectF(from, -110, windowMs, 220);
            plots[k]->setAxisScale(QwtPlot::xBottom, from, from + windowMs);
            drawn[k] = 0;
        }
    }

    void vAppend(int k, double value, double time)
    {
        if (time > windowStart + windowMs) {
            vStartWindow(time);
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
        for (int k = 0; k < signalCount; ++k) {
            const int size = samples[k]->points.size();
            if (size > drawn[k]) {
                painter.drawSeries(curves[k], qMax(0, drawn[k] - 1), size - 1);
                drawn[k] = size;
            }
        }
        lastDraw.start();
    }

    std::vector<QwtPlot*> plots;
    std::vector<QwtPlotCurve*> curves;
    std::vector<WindowSamples*> samples;
    std::vector<int> drawn;
    QwtPlotDirectPainter painter;
    QElapsedTimer lastDraw;
    double windowStart = 0;
};

void feed(Chart& chart, int count)
{
    const double start = double(QDateTime::currentMSecsSinceEpoch());
    QElapsedTimer clock;
    clock.start();
    int next = 0;
    QEventLoop loop;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&]() {
        const int due = int(qMin<qint64>(clock.elapsed(), count));
        for (; next < due; ++next) {
            for (int k = 0; k < signalCount; ++k)
                chart.vAppend(k, 100 * std::sin(next / 500.0 + k), start + next);
        }
        chart.vDrawNew();
        if (next >= count)
            loop.quit();
    });
    ticks.start(10);
    loop.exec();
    QApplication::processEvents();
}

std::unique_ptr<Chart> shownChart()
{
    auto chart = std::make_unique<Chart>();
    chart->vStartWindow(double(QDateTime::currentMSecsSinceEpoch()));
    chart->show();
    QElapsedTimer wait;
    wait.start();
    while ((!chart->windowHandle() || !chart->windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return chart;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
        : 30;
    {
        // As in the product's benchmark: a first short run loads the one-time caches.
        auto warmUp = shownChart();
        feed(*warmUp, 2000);
    }
    QApplication::processEvents();
    auto chart = shownChart();
    feed(*chart, 20);
    const double before = processSeconds();
    feed(*chart, seconds * 1000);
    const double cpu = processSeconds() - before;
    std::printf("BENCH floor_chart_cpu_per_data_second %.2f ms\n", cpu * 1000.0 / seconds);
    return 0;
}
