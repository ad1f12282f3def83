// Shows each chart variant in its own tab, fed live: the simple time chart with its two
// threshold lines, the profile chart with its history strip, the multi-curve chart, the colour
// chart with a second plot and the curve-list chart (docked in a main window).
//   variantsdemo [--seconds N] [--screenshot prefix]
// With --screenshot every tab is grabbed into prefix-<n>.png after N seconds and the program ends.
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/GenericChartColor.h"
#include "utils/charts/variants/GenericChartMulti.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "utils/charts/variants/GenericChartNoTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

using namespace Utils::Charts;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption seconds("seconds", "Run time in seconds before the screenshots.", "N", "10");
    QCommandLineOption screenshot("screenshot", "Grab every tab into <prefix>-<n>.png and quit.", "prefix");
    parser.addOptions({seconds, screenshot});
    parser.process(app);

    QTabWidget tabs;
    tabs.resize(1200, 800);

    auto* simple = new Utils::SimpleTimeChart(nullptr);
    simple->vSetOnMarker(180);
    simple->vSetOffMarker(120);
    simple->vSetMarkersMoveable(true);
    tabs.addTab(simple, "Simple time chart");

    auto* profile = new GenericChartNoTime(2, nullptr, nullptr, false);
    profile->AddLayoutRow(2);
    profile->UpdateLayout();
    profile->setIndependentPlot(0, true);
    profile->setIndependentPlot(1, true);
    profile->setPlotTitle(0, "Signal profile", "position");
    profile->setPlotTitle(1, "Reference profile", "position");
    profile->setPlotAxisScale(0, 0, 256);
    profile->setPlotAxisScale(1, 0, 256);
    tabs.addTab(profile, "Profile chart");

    auto* multi = new GenericChartMulti(1, nullptr, nullptr, false, false);
    multi->AddLayoutRow(1);
    multi->UpdateLayout();
    multi->setScale(0, 0, 300);
    tabs.addTab(multi, "Multi-curve chart");

    auto* colour = new GenericChartColor(2, nullptr, nullptr, false, false, 3);
    colour->AddLayoutRow(1);
    colour->AddLayoutRow(1);
    colour->UpdateLayout();
    const QColor rgb[] = {Qt::red, Qt::darkGreen, Qt::blue};
    for (int c = 0; c < 3; ++c)
        colour->setPlotColor(0, c, rgb[c], false, rgb[c], 2);
    colour->setScale(0, 0, 1100);
    colour->setScale(1, 0, 100);
    tabs.addTab(colour, "Colour chart");

    auto* host = new QMainWindow;
    auto* list = new GenericChartMultiList(1, host, host, false, false);
    list->AddLayoutRow(1);
    list->UpdateLayout();
    list->setScale(0, 0, 200);
    QList<QColor> colours;
    QList<int> visible;
    for (int c = 0; c < 8; ++c) {
        colours << QColor::fromHsv(c * 45, 220, 200);
        visible << 1;
        list->setPlotColor(0, c, colours.last(), false, colours.last(), 2);
    }
    tabs.addTab(host, "Curve-list chart (docked)");
    tabs.show();

    QElapsedTimer clock;
    clock.start();
    QTimer feed;
    feed.setInterval(50);
    QObject::connect(&feed, &QTimer::timeout, &tabs, [&]() {
        const double t = clock.elapsed() / 1000.0;
        simple->vAppend(150 + 60 * std::sin(t));
        multi->vAppendDataMultipleCurves(0, {150 + 100 * std::sin(t), 150 + 100 * std::cos(t),
                                             150 + 50 * std::sin(2 * t), 150}, true);
        colour->vAppendDataMultipleCurvesRGB(0, {500 + 400 * std::sin(t), 500 + 300 * std::cos(t), 300}, true);
        colour->vAppendData(1, 50 + 40 * std::sin(t / 3), true, -65000, false, -1, -1);
        QList<double> values;
        for (int c = 0; c < 8; ++c)
            values << 100 + 80 * std::sin(t + c);
        list->vAppendDataMultipleCurves(0, values, visible, colours, true);
        // A fresh profile every tick and one history sample of the strip.
        profile->clear(0);
        profile->clear(1);
        for (int x = 0; x <= 256; x += 4) {
            profile->vAppendDataNoTime(0, 100 + 80 * std::sin(x / 20.0 + t), x);
            profile->vAppendDataNoTime(1, 120 + 40 * std::cos(x / 30.0), x);
        }
        profile->replotChart(0);
        profile->replotChart(1);
        profile->vAppendDataList(0, {100 + 50 * std::sin(t), 120, 80});
    });
    feed.start();

    if (parser.isSet(screenshot)) {
        QTimer::singleShot(int(parser.value(seconds).toDouble() * 1000), &tabs, [&]() {
            for (int i = 0; i < tabs.count(); ++i) {
                tabs.setCurrentIndex(i);
                QApplication::processEvents();
                tabs.grab().save(QStringLiteral("%1-%2.png").arg(parser.value(screenshot)).arg(i));
            }
            app.quit();
        });
    }
    return app.exec();
}
