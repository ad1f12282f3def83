// The floor of a connected window with live data on (against bench_eskar_idle): the least bare Qt
// and Qwt need to poll a device on a pseudo-terminal and show each answer. A child process is the
// device: it answers each three-byte request with four bytes holding a distance, steady or moving
// as the request asks. The window (1280 x 1024) holds a tree with the value among a few rows
// beside a plot of the last 10 s and, under it, an overview strip of 60 s with a translucent range
// band; each plot draws its curve antialiased and filled, as the product's do. Each answer is
// drawn at once: the new segment of each curve with a QwtPlotDirectPainter clipped to the
// rectangle it covers, the value box on the plot and the tree's value cell only when their text
// changes; a plot is replotted only when the newest sample passes the end of its page. The next
// request goes out a pause after each answer. The processor time of this process (the device's is
// its own) is measured over a span of the running event loop (KALVIO_BENCH_SECONDS, default 5 s),
// first with a steady value, then with a moving one, and printed per poll and as a share of one
// core. KALVIO_BENCH_SHOT names a PNG file for a picture of the window at the end.
#include "../BenchCpu.h"
#include "FloorLiveCurve.h"
#include "FloorSamples.h"
#include "FloorValueBox.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPainter>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The pause between an answer and the next request: about the pace at which the product polls
// its simulated sensor.
const int pauseMs = 150;
const double windowMs = 10000;
const double overviewMs = 60000;

int spanMs()
{
    return 1000 * (qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
                       ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
                       : 5);
}

// The device: reads requests of three bytes ("S" or "M" for a steady or moving value, then two
// bytes of nothing) and answers each with "V", the distance in two bytes and a newline.
[[noreturn]] void runDevice(int fd)
{
    unsigned n = 0;
    for (;;) {
        char request[3];
        size_t got = 0;
        while (got < sizeof request) {
            const ssize_t r = read(fd, request + got, sizeof request - got);
            if (r <= 0)
                _exit(0);
            got += size_t(r);
        }
        const int distance = request[0] == 'M' ? 300 + int(std::lround(120 * std::sin(++n / 4.0))) : 300;
        const char answer[4] = {'V', char(distance >> 8), char(distance & 0xff), '\n'};
        if (write(fd, answer, sizeof answer) != ssize_t(sizeof answer))
            _exit(0);
    }
}

// The overview's range band: a translucent rectangle over part of its canvas.
class Band : public QWidget
{
public:
    explicit Band(QWidget* canvas)
        : QWidget(canvas)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(95, 138, 207, 80));
    }
};

struct Shown
{
    QwtPlot* plot = nullptr;
    QwtPlotCurve* curve = nullptr;
    FloorSamples* samples = nullptr;
    double span = 0;
    double start = 0;
    int drawn = 0;
};

class Window : public QWidget
{
public:
    explicit Window(int masterFd)
        : fd(masterFd)
        , notifier(masterFd, QSocketNotifier::Read)
    {
        auto* layout = new QHBoxLayout(this);
        auto* tree = new QTreeWidget(this);
        tree->setColumnCount(2);
        tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        const char* names[] = {"Distance", "Output 1", "Output 2", "Signal quality", "Temperature", "Operating hours"};
        for (const char* name : names)
            tree->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(name), QStringLiteral("0")}));
        valueItem = tree->topLevelItem(0);
        tree->setFixedWidth(460);
        layout->addWidget(tree);
        auto* plots = new QVBoxLayout;
        main.plot = new QwtPlot;
        main.plot->setCanvasBackground(Qt::white);
        main.plot->setAxisScale(QwtPlot::yLeft, 0, 600);
        main.samples = new FloorSamples;
        main.curve = FloorLiveCurve::poCurve(main.plot, main.samples, 0);
        main.span = windowMs;
        box = new FloorValueBox(main.plot->canvas());
        plots->addWidget(main.plot, 1);
        overview.plot = new QwtPlot;
        overview.plot->setCanvasBackground(Qt::white);
        overview.plot->enableAxis(QwtPlot::yLeft, false);
        overview.plot->enableAxis(QwtPlot::xBottom, false);
        overview.plot->setAxisScale(QwtPlot::yLeft, 0, 600);
        overview.plot->setFixedHeight(44);
        overview.samples = new FloorSamples;
        overview.curve = FloorLiveCurve::poCurve(overview.plot, overview.samples, -35000);
        overview.span = overviewMs;
        band = new Band(overview.plot->canvas());
        plots->addWidget(overview.plot);
        layout->addLayout(plots, 1);
        resize(1280, 1024);
        QObject::connect(&notifier, &QSocketNotifier::activated, [this]() { vRead(); });
        pause.setSingleShot(true);
        pause.setInterval(pauseMs);
        QObject::connect(&pause, &QTimer::timeout, [this]() { vRequest(); });
    }

    void vStart(bool moving)
    {
        bMoving = moving;
        if (!bStarted) {
            bStarted = true;
            const double now = double(QDateTime::currentMSecsSinceEpoch());
            vStartPage(main, now);
            vStartPage(overview, now);
            main.plot->replot();
            overview.plot->replot();
            band->setGeometry(overview.plot->canvas()->width() / 2, 0, overview.plot->canvas()->width() / 3,
                              overview.plot->canvas()->height());
            vRequest();
        }
    }

    int nPolls = 0;

private:
    void vRequest()
    {
        const char request[3] = {bMoving ? 'M' : 'S', 0, 0};
        if (write(fd, request, sizeof request) != ssize_t(sizeof request))
            std::exit(1);
    }

    void vRead()
    {
        char bytes[64];
        const ssize_t r = read(fd, bytes, sizeof bytes);
        if (r <= 0)
            return;
        answer.append(bytes, int(r));
        if (answer.size() < 4)
            return;
        const int distance = (uchar(answer[1]) << 8) | uchar(answer[2]);
        answer.clear();
        ++nPolls;
        vShow(distance);
        pause.start();
    }

    void vShow(int distance)
    {
        const double now = double(QDateTime::currentMSecsSinceEpoch());
        vAppend(main, now, distance);
        vAppend(overview, now, distance);
        box->vSetText(QStringLiteral("%1 mm").arg(distance));
        const QString text = QString::number(distance);
        if (valueItem->text(1) != text)
            valueItem->setText(1, text);
    }

    void vAppend(Shown& shown, double time, int value)
    {
        if (time > shown.start + shown.span) {
            vStartPage(shown, time);
            shown.samples->points.append(QPointF(time, value));
            shown.plot->replot();
            shown.drawn = 1;
            return;
        }
        shown.samples->points.append(QPointF(time, value));
        const int size = shown.samples->points.size();
        const int from = qMax(0, shown.drawn - 1);
        painter.setClipRegion(QRegion(oCovered(shown, from, size - 1)));
        painter.drawSeries(shown.curve, from, size - 1);
        shown.drawn = size;
    }

    static void vStartPage(Shown& shown, double from)
    {
        shown.start = from;
        shown.samples->points.clear();
        shown.samples->bounds = QRectF(from, 0, shown.span, 600);
        shown.plot->setAxisScale(QwtPlot::xBottom, from, from + shown.span);
        shown.drawn = 0;
    }

    static QRect oCovered(const Shown& shown, int from, int to)
    {
        return FloorLiveCurve::oCovered(shown.plot, shown.curve, shown.samples->points, from, to);
    }

    int fd;
    QSocketNotifier notifier;
    QTimer pause;
    QByteArray answer;
    QTreeWidgetItem* valueItem = nullptr;
    Shown main;
    Shown overview;
    FloorValueBox* box = nullptr;
    Band* band = nullptr;
    QwtPlotDirectPainter painter;
    bool bMoving = false;
    bool bStarted = false;
};

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs until two more answers are shown, then measures a span; prints its lines under `name`.
void measure(Window& window, const char* name)
{
    const int settled = window.nPolls + 2;
    while (window.nPolls < settled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int polls = window.nPolls;
    QElapsedTimer wall;
    const double before = BenchCpu::dProcessSeconds();
    wall.start();
    runEventLoop(spanMs());
    const double used = (BenchCpu::dProcessSeconds() - before) * 1000.0;
    const int done = window.nPolls - polls;
    std::printf("BENCH floor_idle_cpu_%s %.2f %% target info\n", name, 100.0 * used / double(wall.elapsed()));
    if (done > 0)
        std::printf("BENCH floor_idle_cpu_per_poll_%s %.3f ms target info (%d polls)\n", name, used / done, done);
}

} // namespace

int main(int argc, char** argv)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::printf("BENCH floor_idle failed (no pseudo-terminal)\n");
        return 1;
    }
    // The device's end is raw before the first request reaches it.
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    termios tio{};
    if (slave < 0 || tcgetattr(slave, &tio) != 0) {
        std::printf("BENCH floor_idle failed (no pseudo-terminal)\n");
        return 1;
    }
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
    const pid_t device = fork();
    if (device == 0) {
        close(master);
        runDevice(slave);
    }
    close(slave);
    QApplication app(argc, argv);
    int code = 0;
    {
        Window window(master);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::printf("BENCH floor_idle failed (the window was not shown)\n");
            code = 1;
        } else {
            window.vStart(false);
            measure(window, "steady");
            window.vStart(true);
            measure(window, "moving");
            if (qEnvironmentVariableIsSet("KALVIO_BENCH_SHOT"))
                window.grab().save(qEnvironmentVariable("KALVIO_BENCH_SHOT"));
        }
    }
    kill(device, SIGTERM);
    waitpid(device, nullptr, 0);
    close(master);
    return code;
}
