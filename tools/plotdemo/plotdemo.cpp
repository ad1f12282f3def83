// Plot demo: a live plot with its zoom bar, two threshold marks, a value box and the timeline
// navigator below it, fed with synthetic data every 50 ms.
//   plotdemo [--screenshot <file.png> [--after <ms>]]
// With --screenshot the window is grabbed into the file after the given time (default 4000 ms)
// and the program ends, e.g. under Xvfb: xvfb-run -a ./plotdemo --screenshot chart.png
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/ValueMarker.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString screenshot;
    int after = 4000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == "--screenshot")
            screenshot = args.at(i + 1);
        else if (args.at(i) == "--after")
            after = args.at(i + 1).toInt();
    }

    QWidget window;
    window.setWindowTitle("Plot demo");
    QVBoxLayout* layout = new QVBoxLayout(&window);

    Utils::Plot* plot = new Utils::Plot(nullptr, false);
    layout->addWidget(plot->embedZoomToolBar(), 1);
    plot->setAxisScale(QwtPlot::yLeft, 0, 300, 0);
    Utils::ChartTimeLine* timeline = new Utils::ChartTimeLine(&window);
    layout->addWidget(timeline);

    // The series outlive the plot and the timeline: they are destroyed after the window.
    static Utils::ValueOverTime signal;
    Utils::CurveFactory plotCurves(plot);
    Utils::CustomCurve* curve = plotCurves.poAttachData(&signal);
    curve->setPen(QPen(QColor(0, 97, 158), 2));
    Utils::CustomCurve* overview = timeline->poCurveFactory()->poAttachData(&signal);
    overview->setPen(QPen(QColor(0, 97, 158), 1));
    timeline->updateYscaleRange(true);
    timeline->vSetYAxisScale(0, 300);

    Utils::PlotMarker* upper = new Utils::PlotMarker(plot, Utils::PlotMarker::ModeThreshold);
    upper->setMoveable(true);
    upper->setUpperValue(220, "Switch on: ");
    upper->setThickness(10);
    upper->setValue(220);
    Utils::PlotMarker* lower = new Utils::PlotMarker(plot, Utils::PlotMarker::ModeThreshold);
    lower->setMoveable(true);
    lower->setLowerValue(80, "Switch off: ");
    lower->setNoiseOrientation(Utils::PlotMarker::Below);
    lower->setThickness(10);
    lower->setValue(80);
    Utils::ValueMarker* box = new Utils::ValueMarker(plot);
    box->vSetValuePrecision(1);

    // The chart follows the timeline's selection.
    QObject::connect(timeline, &Utils::ChartTimeLineBase::vRangeChanged, plot, [plot](double left, double right) {
        plot->setAxisScale(QwtPlot::xBottom, left, right, 0);
        plot->replot();
    });

    const double start = double(QDateTime::currentMSecsSinceEpoch());
    // A minute of history, then live samples every 50 ms.
    for (int i = 0; i < 1200; ++i) {
        const double t = start - 60000 + i * 50;
        signal.vAppend(150 + 100 * std::sin(t / 4000.0) + 10 * std::sin(t / 170.0), t);
    }
    timeline->vUpdateXAxisScale(start - 60000, start + 30000);
    timeline->vSetRange(start - 20000, start + 5000, true);

    QTimer live;
    QObject::connect(&live, &QTimer::timeout, &window, [&]() {
        const double t = double(QDateTime::currentMSecsSinceEpoch());
        const double value = 150 + 100 * std::sin(t / 4000.0) + 10 * std::sin(t / 170.0);
        signal.vAppend(value, t);
        box->vSetValue(value, 0);
        if (t > timeline->s64RightRange())
            timeline->vSetRange(t - 25000, t + 5000, true);
        timeline->poPlot().replot();
        plot->replot();
    });
    live.start(50);

    window.resize(1200, 600);
    window.show();
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(after, &window, [&]() {
            const bool saved = window.grab().save(screenshot);
            std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(screenshot));
            app.exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
