#pragma once

// The sequences the Vesto2Q and Vesto2P windows share: the connects' and the read's progress
// panels, "PC -> Sensor" with its read-back.
#include "IoLinkWindowBench.h"
#include "PlotReading.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueMarker.h"
#include "utils/platform/Pause.h"

#include <QColor>
#include <QDockWidget>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

#include <qwt_plot.h>

// The text the plot's shown value box paints: the current value's, or with `right` the one at
// the right axis, which shows the analogue output's signal; empty when none is shown.
inline QString plotValueBoxText(QwtPlot* plot, bool right)
{
    for (Utils::ValueMarker* box : plot->canvas()->findChildren<Utils::ValueMarker*>()) {
        if (box->isVisible() && box->getCustom() == right)
            return box->oPaintedText().trimmed();
    }
    return QString();
}

// How a plot of a window draws, as the screen shows it: its curve in dark blue, the decimals of
// its current-value box and how far it pans; what differs in one line, empty when all fit.
inline QString plotLookProblem(QwtPlot* plot, int decimals, int minPan, int maxPan)
{
    QStringList problems;
    if (PlotReading(plot).nPixelsDrawn(QColor(0, 0, 188)) == 0)
        problems << QStringLiteral("no dark blue curve");
    QStringList boxes;
    const QString value = plotValueBoxText(plot, false);
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.(\\d+))?$"));
    const QRegularExpressionMatch shown = number.match(value);
    if (!shown.hasMatch() || shown.captured(2).size() != decimals)
        problems << QStringLiteral("value box \"%1\", not %2 decimals").arg(value).arg(decimals);
    const auto* pans = qobject_cast<Utils::Plot*>(plot);
    if (!pans || pans->panMinOffset() != minPan || pans->panMaxOffset() != maxPan)
        problems << QStringLiteral("pans %1/%2").arg(pans ? pans->panMinOffset() : -1).arg(pans ? pans->panMaxOffset() : -1);
    return problems.join(QStringLiteral("; "));
}

// Which addresses the tree wrote were not read back after its last write, from the frames the
// master took (with their check octets).
inline QStringList unreadAfterLastWrite(const QStringList& frames)
{
    // A frame's command is its third byte, the address (index, sub-index) the three after it.
    const auto command = [](const QString& frame) { return frame.mid(6, 2); };
    const auto address = [](const QString& frame) { return frame.mid(9, 8); };
    int last = -1;
    QSet<QString> written;
    for (int i = 0; i < frames.size(); ++i) {
        if (command(frames.at(i)) == QLatin1String("24")) {
            last = i;
            written.insert(address(frames.at(i)));
        }
    }
    if (last < 0)
        return {QStringLiteral("<no write>")};
    for (int i = last + 1; i < frames.size(); ++i) {
        if (command(frames.at(i)) == QLatin1String("26"))
            written.remove(address(frames.at(i)));
    }
    QStringList unread = written.values();
    unread.sort();
    return unread;
}

// The window of `model` on `device`, connected "PC -> Sensor" through the direction dialog: after
// its last write every address it wrote is read, under a panel of `steps`; the identification
// rows show the simulator's texts.
template <typename Window>
void checkPcToSensorReadBack(const QString& device, const QString& model, int steps)
{
    PromptScript prompts;
    IoLinkWindowBench<Window> bench(device, model);
    QVERIFY(bench.bStart());
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    QVERIFY(bench.bConnected(&prompts, QStringLiteral("pcToSensor")));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
    const QStringList unread = unreadAfterLastWrite(bench.received());
    QVERIFY2(unread.isEmpty(), qPrintable(unread.join(" | ")));
    auto* panel = bench.window->template findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
    QVERIFY(panel);
    QCOMPARE(panel->nMaximum(), steps);
    QCOMPARE(bench.value("ProductNameReadOnly").toString(), model);
    QCOMPARE(bench.value("VendorNameReadOnly").toString(), QStringLiteral("Vesto"));
    QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("FW 1.3.0"));
}

// The window of `model` on `device`: a connect "Sensor -> PC" runs under the small panel (270 x 60)
// of `connectSteps`, the tool bar's Read under one of `readSteps`.
template <typename Window>
void checkPanels(const QString& device, const QString& model, int connectSteps, int readSteps)
{
    PromptScript prompts;
    IoLinkWindowBench<Window> bench(device, model);
    QVERIFY(bench.bStart());
    bench.window->resize(1200, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    QVERIFY(bench.bConnected(&prompts));
    auto* panel = bench.window->template findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
    QVERIFY(panel);
    QCOMPARE(panel->nMaximum(), connectSteps);
    QCOMPARE(panel->size(), QSize(270, 60));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionRead));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
    QCOMPARE(panel->nMaximum(), readSteps);
}

// The window of `model` on `device` connected "Sensor -> PC" with the master's time stamps: each
// read of every parameter comes at least 120 ms after the frame before it (pauses scaled).
template <typename Window>
void checkReadAllPauses(const QString& device, const QString& model)
{
    PromptScript prompts;
    IoLinkWindowBench<Window> bench(device, model);
    QVERIFY(bench.bStart(QStringList{QStringLiteral("stamps 1")}));
    QVERIFY(bench.bConnected(&prompts));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
    QStringList frames;
    QList<qint64> stamps;
    for (const QString& line : bench.process.oLines(QStringLiteral("RX "))) {
        frames << line.mid(3, line.indexOf(QLatin1String(" OK")) - 3);
        stamps << line.section(QLatin1Char('T'), -1).toLongLong();
    }
    // The reads of the threshold entries (0x3C on), past the identification.
    int reads = 0;
    for (int i = 1; i < frames.size(); ++i) {
        if (frames.at(i).mid(6, 2) != QLatin1String("26") || frames.at(i).mid(9, 2) < QLatin1String("3C"))
            continue;
        ++reads;
        QVERIFY2(stamps.at(i) - stamps.at(i - 1) >= qint64(Utils::Platform::Pause::scaled(120)) * 1000,
                 qPrintable(frames.at(i) + QStringLiteral(" after ") + QString::number(stamps.at(i) - stamps.at(i - 1))));
    }
    QVERIFY(reads > 10);
}

// Closing the window of `model` writes its layout into `ini` (the program's configuration
// folder); the next window opens with it: the process-data dock moved to the bottom stays there.
template <typename Window>
void checkWindowStateOnClosing(const QString& device, const QString& model, const QString& ini)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + ini;
    QFile::remove(path);
    const auto processDock = [](QMainWindow* window) { return window->findChild<QDockWidget*>(QStringLiteral("processdata")); };
    const auto shown = [&](IoLinkWindowBench<Window>& bench) {
        if (!bench.bStart())
            return false;
        bench.window->resize(1200, 900);
        bench.window->show();
        return QTest::qWaitForWindowExposed(bench.window.get());
    };
    {
        IoLinkWindowBench<Window> bench(device, model);
        QVERIFY(shown(bench));
        QDockWidget* dock = processDock(bench.window.get());
        QVERIFY(dock);
        QVERIFY(bench.window->dockWidgetArea(dock) != Qt::BottomDockWidgetArea);
        bench.window->addDockWidget(Qt::BottomDockWidgetArea, dock);
        QVERIFY(bench.window->close());
        bench.window.reset();
    }
    QVERIFY2(QFile::exists(path), qPrintable(path));
    {
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
    }
    IoLinkWindowBench<Window> bench(device, model);
    QVERIFY(shown(bench));
    QCOMPARE(bench.window->dockWidgetArea(processDock(bench.window.get())), Qt::BottomDockWidgetArea);
    bench.window.reset();
    QFile::remove(path);
}
