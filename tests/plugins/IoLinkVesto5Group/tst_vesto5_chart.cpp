// The Vesto5Q or Vesto5P window (the plug-in this program links) around its chart, against its
// simulated sensor behind the master on a pseudo-terminal: the view it opens with, the outputs
// on the plots as the pin functions and the output choice decide, the plots' scales in the unit
// mode, a dragged mark written at once, printing, the automatic connect, the identity watchdog
// and a language change.
#include "GermanCatalogue.h"
#include "Vesto5Bench.h"
#include "ChartExportPreview.h"
#include "PlotReading.h"
#include "PrintToPdf.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/print/PlotDocument.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QDir>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

using namespace vesto5;
using CorvelSensorPlugin::Core::DeviceSession;
using CorvelSensorPlugin::Core::Vesto5Family;

namespace {

struct ChartBench : Bench
{
    using Bench::Bench;
    Utils::ThresholdWindowWidgetUniversal* marks(int plot) const { return window->poThresholdWidget(plot); }
    QwtPlot* plot(int plot) const { return window->chart()->poPlot(plot); }
    QString name(const char* id) const { return property(id)->propertyName(); }
};

const int Pressure = 0;
const int Temperature = 1;


QString windowText(const char* text) { return QCoreApplication::translate("SensorWindow", text); }

using German = GermanCatalogue;

} // namespace

class tst_vesto5_chart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // As it opens: output 1 switching on pressure, its switching points at half and a quarter of
    // the range's upper end as the pressure plot's marks (point 1 the lower mark, point 2 the
    // upper), output 2's items as its pin function has them, the pressure plot's scale the range
    // in bar, the outputs "Off" and the signal "OK".
    void initialView()
    {
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY(bench.isShown("SettingsPointsPressureA1"));
        QVERIFY(bench.isShown("SettingsPointsPressureA2"));
        QVERIFY(!bench.isShown("AnalogPointsPressure"));
        if (isQ()) {
            QVERIFY(!bench.isShown("SettingsPointsTemperatureA1"));
            QVERIFY(!bench.isShown("SettingsPointsTemperatureA2"));
        }
        QVERIFY(bench.marks(Pressure)->isLowerMarkVisible());
        QCOMPARE(bench.marks(Pressure)->getLowerMark(), 5.0);
        QCOMPARE(bench.marks(Pressure)->getUpperMark(), 2.5);
        const QwtInterval left = PlotReading(bench.plot(Pressure)).oLeftRange();
        QCOMPARE(left.minValue(), -1.0);
        QCOMPARE(left.maxValue(), 10.0);
        QCOMPARE(bench.row(Vesto5Family::Output1Row, 3), QStringLiteral("Off"));
        QCOMPARE(bench.row(Vesto5Family::Output2Row, 3), QStringLiteral("Off"));
        QCOMPARE(bench.row(Vesto5Family::SignalRow, 3), QStringLiteral("OK"));
        QVERIFY(!bench.window->isOnline());
    }

    // Output 2's pin function picked in the tree: its switching points with the output choice
    // (both outputs on pressure), or the analogue points with the right axis of 4..20 mA and
    // the plot's scale between them; the choice picks whose points the marks show.
    void outputChoice_data()
    {
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("choice");
        QTest::newRow("switching on pressure")
            << "Pressure switching output" << QStringList{"SettingsPointsPressureA2", "OnDelay2", "NONCA2"}
            << QStringList{"AnalogPointsPressure", "AnalogMode"} << true;
        QTest::newRow("analogue pressure") << "Analogue output pressure" << QStringList{"AnalogPointsPressure", "AnalogMode"}
                                           << QStringList{"SettingsPointsPressureA2", "OnDelay2", "NONCA2"} << false;
    }
    void outputChoice()
    {
        QFETCH(QString, output2);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, choice);
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        // The Vesto5P sensors give the current signal; the Vesto5Q sensors' choice is the user's.
        if (isQ() && !choice)
            QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), QStringLiteral("Current 4-20 mA")),
                     qPrintable(hands.problem()));
        for (const QString& id : shown)
            QVERIFY2(bench.isShown(id.toLatin1().constData()), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bench.isShown(id.toLatin1().constData()), qPrintable(id));
        QCOMPARE(bench.window->form()->outuptsComboToolBar->isVisible(), choice);
        QCOMPARE(bench.plot(Pressure)->axisEnabled(QwtPlot::yRight), !choice);
        if (choice) {
            QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A2"), QStringLiteral("1.25")),
                     qPrintable(hands.problem()));
            QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure2A2"), QStringLiteral("0.5")),
                     qPrintable(hands.problem()));
            QCOMPARE(bench.marks(Pressure)->getLowerMark(), 5.0);
            bench.window->outputCombo()->setCurrentIndex(1);
            QCOMPARE(bench.marks(Pressure)->getLowerMark(), 1.25);
            QCOMPARE(bench.marks(Pressure)->getUpperMark(), 0.5);
            bench.window->outputCombo()->setCurrentIndex(0);
            QCOMPARE(bench.marks(Pressure)->getLowerMark(), 5.0);
            return;
        }
        const QwtScaleDiv right = bench.plot(Pressure)->axisScaleDiv(QwtPlot::yRight);
        QCOMPARE(right.lowerBound(), 4.0);
        QCOMPARE(right.upperBound(), 20.0);
        const QwtInterval left = PlotReading(bench.plot(Pressure)).oLeftRange();
        QCOMPARE(left.minValue(), bench.doubleValue("analogPressure0V"));
        QCOMPARE(left.maxValue(), bench.doubleValue("analogPressure10V"));
        QCOMPARE(QStringList({bench.name("analogPressure0V"), bench.name("analogPressure10V")}),
                 QStringList({"4 mA", "20 mA"}));
        // Output 2's row: no switching state.
        QCOMPARE(bench.row(Vesto5Family::Output2Row, 3), QStringLiteral(" "));
    }

    // The analogue output's signal for a pressure, from the points the tree holds (4-20 mA over
    // -1 to 10 bar); equal points span no line and give none.
    void analogueSignal()
    {
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output pressure")),
                 qPrintable(hands.problem()));
        if (isQ())
            QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), QStringLiteral("Current 4-20 mA")),
                     qPrintable(hands.problem()));
        double signal = 0.0;
        QVERIFY(bench.window->bAnalogueValue(Pressure, 10.0, &signal));
        QCOMPARE(signal, 20.0);
        QVERIFY(bench.window->bAnalogueValue(Pressure, -1.0, &signal));
        QCOMPARE(signal, 4.0);
        QVERIFY2(hands.type(QStringLiteral("analogPressure0V"), QStringLiteral("10")), qPrintable(hands.problem()));
        QCOMPARE(bench.doubleValue("analogPressure0V"), 10.0);
        QVERIFY(!bench.window->bAnalogueValue(Pressure, 1.0, &signal));
    }

    // The unit mode's scales: the pressure plot over the range in the mode's unit (psi: x 14.504),
    // the temperature plot over -40..257 in Fahrenheit; the pressures' decimals stay the step's.
    void scalesOfTheUnitMode()
    {
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), isQ() ? QStringLiteral("psi, °F") : QStringLiteral("psi")),
                 qPrintable(hands.problem()));
        const QwtInterval pressure = PlotReading(bench.plot(Pressure)).oLeftRange();
        QCOMPARE(pressure.minValue(), -14.504);
        QCOMPARE(pressure.maxValue(), 145.04);
        QCOMPARE(bench.window->data()->poDoubleManager->decimals(bench.property("ThresholdsPressure1A1")), 3);
        if (!isQ())
            return;
        const QwtInterval temperature = PlotReading(bench.plot(Temperature)).oLeftRange();
        QCOMPARE(temperature.minValue(), -40.0);
        QCOMPARE(temperature.maxValue(), 257.0);
    }

    // A mark dragged on the connected window in psi is written at once, once, in counts of
    // 1/1000 bar: 29.008 psi is 2.000 bar.
    void draggedMarkWrittenInBar()
    {
        PromptScript prompts;
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        bench.vWriteMode();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), isQ() ? QStringLiteral("psi, °C") : QStringLiteral("psi")),
                 qPrintable(hands.problem()));
        QTRY_VERIFY(!bench.window->poSendDelayTimer()->isActive());
        const QString frame = QStringLiteral("07 45 24 3C 00 00 07 D0");
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received().filter(QStringLiteral(" 24 41 00 00 ")).isEmpty(); },
                                 30000),
                 qPrintable(bench.received().join(" | ")));
        const int from = bench.nReceived();
        emit bench.marks(Pressure)->emitValueChanged(0u, 29.008);
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 8; },
                                30000));
        QCOMPARE(bench.received(from).filter(QStringLiteral(" 24 3C 00 00")).size(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 29.008);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // Printing: a print dialog for each plot; then the Vesto5Q window runs the start-up and reads
    // the product ID once more, the Vesto5P window sends nothing.
    void printing()
    {
        QTemporaryDir folder;
        PrintToPdf printed(folder.path());
        PromptScript prompts;
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        // The identity watchdog (a check every 1.9 s at the test's time scale) would read the
        // product ID between the print and the count on a busy machine: stopped, so that what
        // goes out is the print's doing.
        auto* watchdog = bench.window->findChild<QTimer*>(QStringLiteral("sessionWatchdog"));
        QVERIFY(watchdog && watchdog->isActive());
        watchdog->stop();
        const int from = bench.nReceived();
        QAction* print = bench.window->form()->actionPrint_chart_view;
        QVERIFY(print->isVisible() && print->isEnabled());
        QVERIFY(ScreenClick::bClickAction(print));
        QCOMPARE(printed.documents.size(), isQ() ? 2 : 1);
        QVERIFY(printed.bAllWritten());
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 8; },
                                30000));
        const QStringList identifications = bench.received(from).filter(QStringLiteral("05 46 26 13 00 00"));
        QCOMPARE(identifications.isEmpty(), !isQ());
        QVERIFY(bench.window->isOnline());
    }

    // The CSV export: the pressure headed "Signal", on the Vesto5Q window the temperature beside
    // it, two decimals.
    void exportsThePlots()
    {
        PromptScript prompts;
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY(bench.bCommand("pollanswer 00 04 D2 0F A0"));  // 1.234 bar, 25.0 Celsius
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getData(0)->size() > 0; }, 30000));
        const QStringList lines = chartExportPreview(*bench.window);
        QCOMPARE(lines, isQ() ? QStringList({"Signal,Temperature", "1.23,25.00"}) : QStringList({"Signal", "1.23"}));
    }

    // The host's automatic connect: no dialog, no question; online with every parameter read and
    // the live data on.
    void automaticConnect()
    {
        PromptScript prompts;
        ChartBench bench;
        QVERIFY(bench.bStartWith({QStringLiteral("60:0=07D0")}));
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline() && !bench.window->bProgressShown(); }, 20000));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 2.0);
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY2(prompts.requests.isEmpty(), qPrintable(messages(prompts).join(" | ")));
        const int from = bench.nReceived();
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).filter(QStringLiteral("02 70 22")).size() >= 4; },
                                30000));
    }

    // The identity watchdog (19 s, a tenth of it here) checks the product ID while connected: a
    // sensor that changed or went silent takes the window offline with one warning, and the
    // offline window starts no further check.
    void watchdog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("warning");
        QTest::newRow("another product ID")
            << QStringLiteral("set 19 0 ") + hexText(QStringLiteral("VQ2A-00-P10")) << DeviceSession::oNoMatchText();
        QTest::newRow("silent") << "silentafter 0" << DeviceSession::oLostText();
    }
    void watchdog()
    {
        QFETCH(QString, command);
        QFETCH(QString, warning);
        const double scale = Utils::Platform::Pause::timeScale();
        Utils::Platform::Pause::setTimeScale(0.1);
        PromptScript prompts;
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        // A check while connected: the start-up and the product ID again (the polls go on between
        // its frames), the window stays.
        int from = bench.nReceived();
        QVERIFY2(bench.bRunUntil([&]() { return runInOrderAt(bench.received(from), startUp()) >= 0; }, 30000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY(bench.window->isOnline());
        const int before = messages(prompts).size();
        QVERIFY(bench.bCommand(command.toLatin1()));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QCOMPARE(messages(prompts).mid(before), QStringList{warning});
        // Offline: two periods pass without a frame.
        from = bench.nReceived();
        QTest::qWait(2 * 1900 + 300);
        Utils::Platform::Pause::setTimeScale(scale);
        QVERIFY2(bench.received(from).filter(QStringLiteral("05 46 26 13 00 00")).isEmpty(),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(messages(prompts).mid(before), QStringList{warning});
    }

    // A language change: the tree, the process-data dock and its rows, the port choice's
    // "Offline" in the new language; and back. With the live data off after a poll that showed
    // both outputs on and the signal too low, the Vesto5Q rows keep those states in the new
    // language; the Vesto5P rows show how they start (outputs "Off", the signal "OK") until the
    // next process data.
    void languageChange()
    {
        PromptScript prompts;
        ChartBench bench;
        QVERIFY(bench.bStartWith({}));
        QVERIFY2(bench.bConnected(&prompts), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000));
        QVERIFY(bench.bCommand("pollanswer 00 03 E8 0F A7"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(Vesto5Family::SignalRow, 3) == QLatin1String("Signal too low"); },
                                30000));
        bench.window->form()->actionEnable_live_data->trigger();
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        QDockWidget* dock = bench.window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(dock);
        const QString english = dock->windowTitle();
        QStringList german;
        QStringList expected;
        {
            German language;
            QVERIFY(language.bLoaded);
            QCOMPARE(bench.name("TemperatureSettings"), QStringLiteral("Einheiten"));
            QVERIFY2(bench.row(Vesto5Family::Output1Row, 0).startsWith(QLatin1String("Ausgang 1")),
                     qPrintable(bench.row(Vesto5Family::Output1Row, 0)));
            QVERIFY(dock->windowTitle().trimmed() != english.trimmed());
            german = QStringList{bench.row(Vesto5Family::Output1Row, 3), bench.row(Vesto5Family::Output2Row, 3),
                                 bench.row(Vesto5Family::SignalRow, 3)};
            QVERIFY(windowText("Signal too low") != QLatin1String("Signal too low"));
            expected = isQ() ? QStringList{windowText("On"), windowText("On"), windowText("Signal too low")}
                             : QStringList{windowText("Off"), windowText("Off"), windowText("OK")};
        }
        QCOMPARE(german, expected);
        QCOMPARE(bench.name("TemperatureSettings"), QStringLiteral("Units"));
        QCOMPARE(dock->windowTitle().trimmed(), english.trimmed());
        QVERIFY(bench.window->isOnline());
    }
};

QTEST_MAIN(tst_vesto5_chart)
#include "tst_vesto5_chart.moc"
