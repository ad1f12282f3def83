// Feeds a four-signal live chart at 100 Hz: a sine, a saw, a noisy level with invalid samples,
// and a signal that pauses for 20 s now and then (gap markers).
//   chartdemo [--seconds N] [--screenshot file.png] [--docks]
// With --screenshot the window is grabbed after N seconds (default 10) and the program ends.
#include "utils/charts/generic/GenericChart.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

using Utils::Charts::GenericChart;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption seconds("seconds", "Run time in seconds before the screenshot.", "N", "10");
    QCommandLineOption screenshot("screenshot", "Grab the window into this PNG file and quit.", "file");
    QCommandLineOption docks("docks", "Place the plots as docks of a main window.");
    parser.addOptions({seconds, screenshot, docks});
    parser.process(app);

    QMainWindow window;
    window.resize(1200, 900);
    const bool withDocks = parser.isSet(docks);
    GenericChart* chart = new GenericChart(4, &window, withDocks ? &window : nullptr, false, false);
    const char* titles[] = {"Distance [mm]", "Angle [deg]", "Level [%]", "Temperature [C]"};
    const double scales[][2] = {{-110, 110}, {0, 360}, {0, 100}, {15, 35}};
    for (int k = 0; k < 4; ++k) {
        chart->setPlotTitle(k, titles[k], true, "", true);
        chart->setScale(k, scales[k][0], scales[k][1]);
        chart->setCurrentValuePrecision(k, 1);
    }
    chart->setPlotColor(1, QColor(0, 97, 158), true, QColor(0, 97, 158, 20), 1);
    if (withDocks) {
        chart->AddLayoutRow(2);
        chart->AddLayoutRow(2);
    } else {
        chart->AddLayoutRow(2);
        chart->AddLayoutRow(2);
        window.setCentralWidget(chart);
    }
    chart->UpdateLayout();
    window.show();

    QElapsedTimer clock;
    clock.start();
    QTimer feed;
    feed.setInterval(10);
    QObject::connect(&feed, &QTimer::timeout, chart, [chart, &clock]() {
        const double t = clock.elapsed() / 1000.0;
        const double now = double(QDateTime::currentMSecsSinceEpoch());
        QRandomGenerator* random = QRandomGenerator::global();
        chart->vAppendData(0, 100 * std::sin(t), true, -65000, false, -1, now);
        chart->vAppendData(1, std::fmod(t * 36, 360), true, -65000, false, -1, now);
        const bool valid = random->bounded(100) >= 3;
        chart->vAppendData(2, 50 + random->bounded(10.0), valid, -65000, false, -1, now);
        // Signal 3 is silent from 30 s to 50 s of every minute.
        const double inMinute = std::fmod(t, 60);
        if (inMinute < 30 || inMinute > 50)
            chart->vAppendData(3, 25 + 5 * std::sin(t / 10), true, -65000, false, -1, now);
    });
    feed.start();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        QTimer::singleShot(int(parser.value(seconds).toDouble() * 1000), &window, [&window, file]() {
            window.grab().save(file, "PNG");
            QApplication::quit();
        });
    }
    return app.exec();
}
