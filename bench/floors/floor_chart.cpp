// The floor of the live chart: four QwtPlots in one window (1200 x 1000, one plot per row, each
// as low as the window needs) and an overview strip under them, fed as bench_genericchart feeds
// the product's chart: one sample per signal and millisecond in real time, handed over by a
// 10 ms timer. It draws what every live chart shows, in plain Qwt: each plot has a white canvas,
// a dotted grey grid, a bottom axis labelled "hh:mm:ss" and one curve, antialiased, with a
// cosmetic dark red pen (width 1, round joins) and a fill of the same red at opacity 20 of 255;
// each plot has a value box in the top left corner of its canvas showing its signal's newest
// value; the overview (no axes) draws all four signals with the same pen and fill, down to a
// baseline far below its canvas, over a page of 60 s. New samples are drawn with a
// QwtPlotDirectPainter at most every 20 ms, and the value boxes then take their signal's newest
// value; when the newest sample passes the end of the 10 s window shown, the window moves on and
// every plot is replotted (the overview likewise when it passes the end of its page). Prints the
// processor time of the process per second of data. KALVIO_BENCH_SECONDS sets the length
// (default 30 s of data). bench/README.md says why it draws each of these.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_draw.h>
#include <qwt_series_data.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

const int signalCount = 4;
const double windowMs = 10000;
const double overviewMs = 60000;
const double overviewBaseline = -35000;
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

// Time axis labels: the local time of day of the milliseconds since the epoch.
class TimeLabels : public QwtScaleDraw
{
public:
    QwtText label(double value) const override
    {
        return QDateTime::fromMSecsSinceEpoch(qint64(value)).toString(QStringLiteral("hh:mm:ss"));
    }
};

// The box on a plot's canvas that shows its signal's newest value: dark blue text on half
// transparent white, repainted when the value changes.
class ValueBox : public QWidget
{
public:
    explicit ValueBox(QWidget* canvas)
        : QWidget(canvas)
    {
        setGeometry(0, 3, 100, 30);
    }

    void vSetValue(double v)
    {
        value = v;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 97, 158), 2));
        p.fillRect(rect(), QColor(255, 255, 255, 150));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Signal %1").arg(value, 3, 'f', 0));
    }

private:
    double value = 0;
};

// A curve as every live chart draws its signals: antialiased lines, filled to the baseline.
QwtPlotCurve* liveCurve(QwtPlot* plot, WindowSamples* data)
{
    QPen pen(QColor(188, 0, 0), 1);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    auto* curve = new QwtPlotCurve;
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    curve->setPen(pen);
    curve->setBrush(QColor(188, 0, 0, 20));
    curve->setData(data);
    curve->attach(plot);
    return curve;
}

// The samples of one signal shown by one plot: its curve and how many of them it has drawn.
struct Shown
{
    QwtPlot* plot = nullptr;
    QwtPlotCurve* curve = nullptr;
    WindowSamples* samples = nullptr;
    int drawn = 0;
};

class Chart : public QWidget
{
public:
    Chart()
    {
        auto* layout = new QVBoxLayout(this);
        for (int k = 0; k < signalCount; ++k) {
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
            auto* samples = new WindowSamples;
            plots.push_back({plot, liveCurve(plot, samples), samples, 0});
            boxes.push_back(new ValueBox(plot->canvas()));
            layout->addWidget(plot);
        }
        overview = new QwtPlot(this);
        overview->setCanvasBackground(Qt::white);
        overview->enableAxis(QwtPlot::yLeft, false);
        overview->enableAxis(QwtPlot::xBottom, false);
        overview->setAxisScale(QwtPlot::yLeft, -110, 110);
        overview->setFixedHeight(overviewHeight);
        for (int k = 0; k < signalCount; ++k) {
            auto* samples = new WindowSamples;
            QwtPlotCurve* curve = liveCurve(overview, samples);
            curve->setBaseline(overviewBaseline);
            overviewCurves.push_back({overview, curve, samples, 0});
        }
        layout->addWidget(overview);
        resize(1200, 1000);
    }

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
        for (int k = 0; k < signalCount; ++k) {
            vDrawNew(plots[k]);
            vDrawNew(overviewCurves[k]);
            const QVector<QPointF>& points = plots[k].samples->points;
            if (!points.isEmpty())
                boxes[k]->vSetValue(points.last().y());
        }
        lastDraw.start();
    }

private:
    // The overview strip's height: what the chart's navigator leaves its overview under the
    // plots.
    static const int overviewHeight = 60;

    static void vStartPage(Shown& shown, double from, double span)
    {
        shown.samples->points.clear();
        shown.samples->bounds = QRectF(from, -110, span, 220);
        shown.plot->setAxisScale(QwtPlot::xBottom, from, from + span);
        shown.drawn = 0;
    }

    void vDrawNew(Shown& shown)
    {
        const int size = shown.samples->points.size();
        if (size > shown.drawn) {
            painter.drawSeries(shown.curve, qMax(0, shown.drawn - 1), size - 1);
            shown.drawn = size;
        }
    }

    std::vector<Shown> plots;
    std::vector<ValueBox*> boxes;
    QwtPlot* overview = nullptr;
    std::vector<Shown> overviewCurves;
    QwtPlotDirectPainter painter;
    QElapsedTimer lastDraw;
    double windowStart = 0;
    double overviewStart = 0;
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
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    chart->vStartWindow(now);
    chart->vStartOverview(now);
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
