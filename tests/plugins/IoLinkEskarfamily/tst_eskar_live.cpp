// The Eskar window's live data against the simulated Eskar sensor on a pseudo-terminal, through
// the program's own channel: polling follows the live-data switch, readings follow the language,
// a garbled answer is no reading, steady polls repaint only the chart, moving ones the rows of the
// tree without what lies under them, and the window answers
// while a fetch waits.

#include "EskarBench.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "EskarTestSetup.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QLocale>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <memory>

using AppCore::Communication::CommunicationThread;
using CorvelSensorPlugin::Core::SensorWindow;

using EskarTest::Bench;

// The widgets that receive paint events while it is installed on the application.
class PaintedWidgets : public QObject
{
public:
    // Paints received by `area` and the widgets inside it.
    int nIn(const QWidget* area) const
    {
        int count = 0;
        for (const Entry& entry : m_oPaints) {
            const QWidget* widget = entry.oWidget.data();
            count += widget && (widget == area || area->isAncestorOf(widget)) ? entry.nPaints : 0;
        }
        return count;
    }
    // Paints received by the plots (their canvases and what lies on them).
    int nInPlots() const
    {
        int count = 0;
        for (const Entry& entry : m_oPaints)
            count += entry.oWidget && bInPlot(entry.oWidget) ? entry.nPaints : 0;
        return count;
    }
    // The painted widgets outside every plot, by class and object name.
    QStringList oOutsidePlots() const
    {
        QStringList names;
        for (const Entry& entry : m_oPaints) {
            const QWidget* widget = entry.oWidget.data();
            if (widget && !bInPlot(widget))
                names << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        }
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            Entry& entry = m_oPaints[watched];
            if (!entry.oWidget)
                entry = Entry{static_cast<QWidget*>(watched), 0};
            ++entry.nPaints;
        }
        return false;
    }

private:
    static bool bInPlot(const QWidget* widget)
    {
        for (; widget; widget = widget->parentWidget()) {
            if (widget->inherits("QwtPlot"))
                return true;
        }
        return false;
    }
    struct Entry
    {
        QPointer<QWidget> oWidget;
        int nPaints = 0;
    };
    QHash<const QObject*, Entry> m_oPaints;
};

class TestEskarLive : public QObject
{
    Q_OBJECT
    // Shows the bench's window at 1280 x 1024 and connects it; whether it went online with live
    // data on.
    static bool bShownLive(Bench& bench)
    {
        EskarTest::DeviceWindow* window = bench.window.get();
        window->resize(1280, 1024);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        bench.vConnect();
        return Bench::bRunUntil([window]() { return !window->bConnectPhase() && !window->bProgressShown(); }, 30000)
            && window->isOnline() && window->bLiveData();
    }

private slots:
    void initTestCase() { EskarTest::vPrepareEskarTests(&prompts); }
    void init() { prompts.clear(); }

    // Live data off stops the polling (frame log), on starts it again.
    void liveDataOffStopsPolling()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        const QString poll = QStringLiteral("RX 02 70 22 OK");
        int polls = bench.process.oLines(poll).size();
        QTRY_VERIFY(bench.process.oLines(poll).size() > polls + 2);
        QAction* live = bench.window->form()->actionEnable_live_data;
        QVERIFY(live->isChecked());
        live->trigger();
        QVERIFY(!live->isChecked());
        // The poll in flight, if any, ends and is logged; after it none follows (about 20 cycles'
        // time).
        QTRY_VERIFY(!bench.window->bQueryInFlight());
        QVERIFY(bench.bCommand("holdlog 0"));
        polls = bench.process.oLines(poll).size();
        QTest::qWait(1100);
        QCOMPARE(bench.process.oLines(poll).size(), polls);
        live->trigger();
        QTRY_VERIFY(bench.process.oLines(poll).size() > polls + 2);
    }

    // The last distance and exposure time shown take the decimal mark of each language picked at
    // once, live data off (no reading comes to write them again): "...,280" in German, "....280"
    // back in English; the unit stays.
    void shownReadingsFollowTheLanguage()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTreeWidget* observation = bench.window->observationDock()->findChild<QTreeWidget*>();
        QVERIFY(observation);
        const auto exposure = [observation] {
            QTreeWidgetItem* group = observation->topLevelItem(0);
            return group && group->childCount() > 0 ? group->child(0)->text(2) : QString();
        };
        const QRegularExpression english(QStringLiteral("^\\d+\\.\\d{3}$"));
        QTRY_VERIFY_WITH_TIMEOUT(english.match(bench.row(SensorWindow::kDistanceRow, 2)).hasMatch(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(english.match(exposure()).hasMatch(), 10000);
        QAction* live = bench.window->form()->actionEnable_live_data;
        live->trigger();
        QVERIFY(!live->isChecked());
        QTRY_VERIFY(!bench.window->bQueryInFlight());
        const QString distance = bench.row(SensorWindow::kDistanceRow, 2);
        const QString time = exposure();
        const auto restored = qScopeGuard([&bench] {
            QLocale::setDefault(QLocale(QStringLiteral("en")));
            Morlix::Globals::setLanguage("en");
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(bench.window.get(), &change);
        });
        for (const char* language : {"de", "en"}) {
            QLocale::setDefault(QLocale(QLatin1String(language)));
            Morlix::Globals::setLanguage(language);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(bench.window.get(), &change);
            const QChar mark = QLocale().decimalPoint();
            QCOMPARE(bench.row(SensorWindow::kDistanceRow, 2), QString(distance).replace(QLatin1Char('.'), mark));
            QCOMPARE(exposure(), QString(time).replace(QLatin1Char('.'), mark));
            QCOMPARE(bench.row(SensorWindow::kDistanceRow, 3), QStringLiteral(" mm"));
        }
    }

    // Garbage answers to the polls are missed polls, never readings: no sample reaches the chart
    // and the window goes offline after the allowance of misses.
    void garbageIsNoReading()
    {
        Bench bench;
        QVERIFY(bench.bStart({"distance 000003E8"}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTRY_COMPARE_WITH_TIMEOUT(bench.lastChartValue(), 1.0, 10000);
        const Utils::ValueOverTime* samples = bench.window->chart()->getData(0);
        QVERIFY(samples);
        QVERIFY(bench.bCommand("garbage -1"));
        // A poll answered before the command may still arrive.
        const int before = samples->size() + 1;
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isOnline(), 10000);
        QVERIFY2(samples->size() <= before, qPrintable(QString::number(samples->size() - before)));
        QCOMPARE(bench.lastChartValue(), 1.0);
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QStringLiteral("did not respond")));
    }

    // A steady sensor, live data on: its polls repaint only the plots, whose curves go on with
    // the time (the process-data rows, the tool bars and the status bar stay as they
    // were painted); a distance that changes is shown in its row at once.
    void steadyPollsRepaintOnlyTheChart()
    {
        Bench bench;
        QVERIFY(bench.bStart({"delay 0", "distance mm 300"}));
        EskarTest::DeviceWindow* window = bench.window.get();
        QVERIFY(bShownLive(bench));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("300.000"), 10000);
        // The exposure time comes with a read of its own some polls on; its row is filled then.
        const QRegularExpression shown(QStringLiteral("^\\d+\\.\\d{3}$"));
        QTRY_VERIFY_WITH_TIMEOUT(shown.match(bench.row(SensorWindow::kExposureRow, 2)).hasMatch(), 10000);
        QTreeWidget* rows = window->poProcessDataItem(SensorWindow::kDistanceRow)->treeWidget();
        QVERIFY(rows);
        // The first polls' paints (the rows filled, the pop-ups gone) are over.
        const QString poll = QStringLiteral("RX 02 70 22");
        const int settled = bench.process.oLines(poll).size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(poll).size() >= settled + 2, 10000);

        PaintedWidgets painted;
        qApp->installEventFilter(&painted);
        const int before = bench.process.oLines(poll).size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(poll).size() >= before + 5 && painted.nInPlots() > 0, 15000);
        QCoreApplication::processEvents();
        const QStringList outside = painted.oOutsidePlots();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
        QCOMPARE(painted.nIn(rows), 0);

        QVERIFY(bench.bCommand("distance mm 310"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(SensorWindow::kDistanceRow, 2), QStringLiteral("310.000"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(painted.nIn(rows) > 0, 5000);
        qApp->removeEventFilter(&painted);
    }

    // A moving distance, live data on: each poll repaints its row in the process-data tree, and
    // only the tree's rows (not the dock, its frame and the window under them); what the window
    // shows there is what a fresh rendering of the whole window draws.
    void movingPollsRepaintTheRowsAlone()
    {
        Bench bench;
        QVERIFY(bench.bStart({"delay 0"}));
        EskarTest::DeviceWindow* window = bench.window.get();
        QVERIFY(bShownLive(bench));
        QTreeWidget* rows = window->poProcessDataItem(SensorWindow::kDistanceRow)->treeWidget();
        QVERIFY(rows);
        const QString poll = QStringLiteral("RX 02 70 22");
        const int settled = bench.process.oLines(poll).size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(poll).size() >= settled + 2, 10000);

        PaintedWidgets painted;
        qApp->installEventFilter(&painted);
        const QString first = bench.row(SensorWindow::kDistanceRow, 2);
        const int before = bench.process.oLines(poll).size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(poll).size() >= before + 5
                                     && bench.row(SensorWindow::kDistanceRow, 2) != first && painted.nIn(rows) > 0,
                                 15000);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&painted);
        QStringList under;
        for (QWidget* widget = rows; widget; widget = widget->parentWidget()) {
            // The widget's own paints: those of what it holds taken away.
            int own = painted.nIn(widget);
            for (QObject* child : widget->children())
                if (child->isWidgetType())
                    own -= painted.nIn(static_cast<QWidget*>(child));
            if (own > 0)
                under << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        }
        QVERIFY2(under.isEmpty(), qPrintable(under.join(QStringLiteral(", "))));

        // The window as shown against a fresh rendering of it, once the polls and their paints
        // are over.
        window->form()->actionEnable_live_data->trigger();
        QVERIFY(!window->form()->actionEnable_live_data->isChecked());
        QTRY_VERIFY(!window->bQueryInFlight());
        const QRect area(rows->viewport()->mapTo(window, QPoint()), rows->viewport()->size());
        const auto shown = [window, area]() {
            return window->windowHandle()
                ->screen()
                ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto fresh = [window, area]() { return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32); };
        QTRY_VERIFY_WITH_TIMEOUT(shown() == fresh(), 10000);
    }

    // With live data on the window keeps answering while the fetch of a profile part waits its
    // 200 ms before it is sent (the wait is the channel's): a 10 ms timer of the window's thread
    // never goes 150 ms without firing over a cycle that sends several such fetches.
    void windowAnswersWhileAFetchWaits()
    {
        Bench bench;
        QVERIFY(bench.bStart({"delay 0", "distance mm 300"}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->bLiveData());
        const double scale = Utils::Platform::Pause::timeScale();
        const auto restore = qScopeGuard([scale] { Utils::Platform::Pause::setTimeScale(scale); });
        Utils::Platform::Pause::setTimeScale(1.0);
        const QString fetch = QStringLiteral("RX 02 73 27");
        QTRY_VERIFY_WITH_TIMEOUT(!bench.process.oLines(fetch).isEmpty(), 10000);
        // Of any three fetches in a row at least one is a profile part's, which waits.
        const int before = bench.process.oLines(fetch).size();
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        connect(&ticks, &QTimer::timeout, &ticks, [&]() {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticks.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(fetch).size() >= before + 4, 20000);
        ticks.stop();
        QVERIFY2(longest < 150, qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(longest)));
        QVERIFY(bench.window->isOnline());
    }

private:
    QStringList prompts;
};

QTEST_MAIN(TestEskarLive)
#include "tst_eskar_live.moc"
