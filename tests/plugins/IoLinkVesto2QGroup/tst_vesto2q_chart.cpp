// The Vesto2Q window's chart as the user sees it: the switching points of each output as marks
// on the plot of its quantity, the right axis of an analogue output with its signal's scale, the
// output choice shown only when both outputs switch on one quantity, dragged marks written at
// once, the analogue output's signal, both plots printed and both exported, and the identity
// watchdog taking a changed or silent sensor offline with one warning.
#include "Vesto2QBench.h"
#include "Vesto2Sequences.h"
#include "ChartExportFile.h"
#include "PlotReading.h"
#include "PrintToPdf.h"
#include "RightValueBox.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/print/PlotDocument.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPrinter>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

using namespace CorvelSensorPlugin::Core;

namespace {

struct Bench : Vesto2QBench
{
    using Vesto2QBench::Vesto2QBench;
    Utils::ThresholdWindowWidgetUniversal* marks(int plot) const { return window->poThresholdWidget(plot); }
    QwtPlot* plot(int plot) const { return window->chart()->poPlot(plot); }
    // Whether the plot's lower and upper marks draw their lines within a pixel of lower and upper.
    bool bMarksDrawnAt(int plot, double lower, double upper) const
    {
        const PlotReading reading(this->plot(plot));
        return reading.dMarkPixelsOff(marks(plot)->poMark(Utils::ThresholdWindowWidget::LowerMark), lower) <= 1.0
               && reading.dMarkPixelsOff(marks(plot)->poMark(Utils::ThresholdWindowWidget::UpperMark), upper) <= 1.0;
    }
    // Where the marks stand, for a failure's message: each mark's value and its pixels off.
    QString oMarksDrawn(int plot) const
    {
        const PlotReading reading(this->plot(plot));
        const double lower = marks(plot)->getLowerMark();
        const double upper = marks(plot)->getUpperMark();
        return QStringLiteral("lower %1 off %2, upper %3 off %4")
            .arg(lower)
            .arg(reading.dMarkPixelsOff(marks(plot)->poMark(Utils::ThresholdWindowWidget::LowerMark), lower))
            .arg(upper)
            .arg(reading.dMarkPixelsOff(marks(plot)->poMark(Utils::ThresholdWindowWidget::UpperMark), upper));
    }
};

QStringList messages(const PromptScript& prompts) { return vesto2qMessages(prompts); }

const int Pressure = 0;
const int Temperature = 1;

} // namespace

class tst_vesto2q_chart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The pin functions the user picks decide what each plot draws: the switching points as the
    // lower and upper mark, or the analogue output's right axis (0..10 V or 4..20 mA) with the
    // plot's scale from the output's start point to its end point and the points named by the
    // signal; the output choice only when both outputs switch on one quantity. The marks are
    // lines across their plot, the temperature's as the pressure's.
    void plotsShowTheOutputs_data()
    {
        QTest::addColumn<QString>("output1");
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QList<int>>("marked");      // plots with marks
        QTest::addColumn<int>("axisPlot");           // plot with the right axis, -1 none
        QTest::addColumn<double>("axisTo");
        QTest::addColumn<QStringList>("pointNames"); // of the analogue points shown
        QTest::addColumn<bool>("choice");
        QTest::addColumn<bool>("grey");  // output 2's row: a blank and the grey LED, else "Off" until polled
        QTest::newRow("pressure switching, analogue pressure in current")
            << "Pressure switching output" << "Analogue output pressure" << "Current 4-20 mA" << QList<int>{Pressure}
            << Pressure << 20.0 << QStringList{"4 mA", "20 mA"} << false << true;
        QTest::newRow("pressure switching, analogue temperature in voltage")
            << "Pressure switching output" << "Analogue output temperature" << "Voltage 0-10 V"
            << QList<int>{Pressure} << Temperature << 10.0 << QStringList{"0 volt", "10 volt"} << false << true;
        QTest::newRow("temperature and pressure switching: each plot its own marks")
            << "Temperature switching output" << "Pressure switching output" << "Current 4-20 mA"
            << QList<int>{Pressure, Temperature} << -1 << 0.0 << QStringList{} << false << false;
        QTest::newRow("both on pressure: the output choice")
            << "Pressure switching output" << "Pressure switching output" << "Current 4-20 mA" << QList<int>{Pressure}
            << -1 << 0.0 << QStringList{} << true << false;
        QTest::newRow("remote output: no marks of output 2, no axis")
            << "Temperature switching output" << "Remote switching output" << "Current 4-20 mA"
            << QList<int>{Temperature} << -1 << 0.0 << QStringList{} << false << true;
    }
    void plotsShowTheOutputs()
    {
        QFETCH(QString, output1);
        QFETCH(QString, output2);
        QFETCH(QString, signal);
        QFETCH(QList<int>, marked);
        QFETCH(int, axisPlot);
        QFETCH(double, axisTo);
        QFETCH(QStringList, pointNames);
        QFETCH(bool, choice);
        QFETCH(bool, grey);
        Bench bench;
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), signal), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        for (int plot : {Pressure, Temperature}) {
            const bool withMarks = marked.contains(plot);
            QCOMPARE(bench.marks(plot)->isLowerMarkVisible(), withMarks);
            QCOMPARE(bench.marks(plot)->isUpperMarkVisible(), withMarks);
            // Each drawn as a line across the plot where its value stands.
            if (withMarks)
                QTRY_VERIFY2(bench.bMarksDrawnAt(plot, bench.marks(plot)->getLowerMark(), bench.marks(plot)->getUpperMark()),
                             qPrintable(bench.oMarksDrawn(plot)));
            QCOMPARE(bench.plot(plot)->axisEnabled(QwtPlot::yRight), plot == axisPlot);
        }
        QCOMPARE(bench.window->form()->outuptsComboToolBar->isVisible(), choice);
        QCOMPARE(bench.window->outputCombo()->isVisible(), choice);
        QTreeWidgetItem* row = bench.window->poProcessDataItem(1);
        QCOMPARE(row->data(2, Qt::UserRole + 1).toString() == QLatin1String(":/newPrefix/icons/circle_grey.svg"), grey);
        QCOMPARE(row->text(3), grey ? QStringLiteral(" ") : QStringLiteral("Off"));
        QVERIFY(!row->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        if (axisPlot < 0)
            return;
        const QwtScaleDiv right = bench.plot(axisPlot)->axisScaleDiv(QwtPlot::yRight);
        QCOMPARE(right.lowerBound(), axisTo - (axisTo == 20.0 ? 16.0 : 10.0));
        QCOMPARE(right.upperBound(), axisTo);
        // The value scale runs between the analogue points (pressure -1 .. 3.2 bar, temperature
        // -40 .. 125 Celsius as the catalogue starts them).
        const QwtInterval left = PlotReading(bench.plot(axisPlot)).oLeftRange();
        QCOMPARE(left.minValue(), axisPlot == Pressure ? -1.0 : -40.0);
        QCOMPARE(left.maxValue(), axisPlot == Pressure ? 3.2 : 125.0);
        const char* start = axisPlot == Pressure ? "analogPressure0V" : "analogTemp0V";
        const char* end = axisPlot == Pressure ? "analogPressure10V" : "analogTemp10V";
        QCOMPARE(QStringList({bench.name(start), bench.name(end)}), pointNames);
    }

    // Connected, both plots draw their samples in dark blue without a filling; the pressure's
    // value box shows three decimals (14.504 psi, not 15), the temperature's two; the pressure
    // pans 100 below and 500 above its scale, the temperature 160 and 350. With output 2 the
    // analogue output of the pressure (4-20 mA between its points), the box at the right axis
    // shows its signal for the pressure shown, whole.
    void plotsDrawTheirLook()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), QStringLiteral("Current 4-20 mA")), qPrintable(hands.problem()));
        // The box at the right axis holds the signal of the pressure shown and draws it whole,
        // where the box lies on the plot.
        const auto signalOfShown = [&]() {
            const QString pressure = plotValueBoxText(bench.plot(Pressure), false).section(QLatin1Char(' '), -1);
            const double start = bench.doubleValue("analogPressure0V");
            const double end = bench.doubleValue("analogPressure10V");
            return 4.0 + 16.0 * (pressure.toDouble() - start) / (end - start);
        };
        const auto held = [&]() {
            const Utils::ValueMarker* box = poRightValueBox(bench.plot(Pressure));
            return box ? box->getSecondValue() : -1.0;
        };
        QTRY_VERIFY2(qAbs(held() - signalOfShown()) < 0.005, qPrintable(QString::number(held())));
        QTRY_COMPARE(rightValueBoxProblem(bench.plot(Pressure)), QString());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QStringLiteral("psi, °C")), qPrintable(hands.problem()));
        QTRY_VERIFY(PlotReading(bench.plot(Pressure)).nPoints() > 3 && PlotReading(bench.plot(Temperature)).nPoints() > 3);
        QTRY_COMPARE(plotLookProblem(bench.plot(Pressure), 3, 100, 500), QString());
        QTRY_COMPARE(plotLookProblem(bench.plot(Temperature), 2, 160, 350), QString());
    }

    // Typed switching points stand as the marks; with both outputs on pressure the output choice
    // shows output 2's instead.
    void marksFollowTheTreeAndTheChoice()
    {
        Bench bench;
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Pressure switching output")),
                 qPrintable(hands.problem()));
        for (const auto& typed : QList<QPair<QString, QString>>{{"ThresholdsPressure1A1", "0.5"},
                                                                {"ThresholdsPressure2A1", "2.5"},
                                                                {"ThresholdsPressure1A2", "1.25"},
                                                                {"ThresholdsPressure2A2", "3"}})
            QVERIFY2(hands.type(typed.first, typed.second), qPrintable(hands.problem()));
        QTRY_COMPARE(bench.marks(Pressure)->getLowerMark(), 0.5);
        QCOMPARE(bench.marks(Pressure)->getUpperMark(), 2.5);
        QVERIFY(bench.bMarksDrawnAt(Pressure, 0.5, 2.5));
        bench.window->outputCombo()->setCurrentIndex(1);
        QCOMPARE(bench.marks(Pressure)->getLowerMark(), 1.25);
        QCOMPARE(bench.marks(Pressure)->getUpperMark(), 3.0);
        QVERIFY(bench.bMarksDrawnAt(Pressure, 1.25, 3.0));
        QVERIFY(!bench.marks(Temperature)->isLowerMarkVisible());
    }

    // With output 2 analogue on pressure the plot's scale runs between its points; the marks of
    // output 1 stand where the scale puts their switching points, after the connect and after
    // the 20 mA point is typed.
    void marksFollowTheScale_data()
    {
        QTest::addColumn<QString>("end");  // the 20 mA point typed, empty none
        QTest::newRow("after the connect") << "";
        QTest::newRow("20 mA point typed") << "2.5";
    }
    void marksFollowTheScale()
    {
        QFETCH(QString, end);
        PromptScript prompts;
        Bench bench(QStringLiteral("Vesto2Q 10"));
        QVERIFY(bench.bStartShown(QStringLiteral("Vesto2Q 10")));
        QVERIFY(bench.bConnectForWrites());
        QTRY_VERIFY(bench.marks(Pressure)->isLowerMarkVisible());
        if (!end.isEmpty()) {
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.type(QStringLiteral("analogPressure10V"), end), qPrintable(hands.problem()));
            QTRY_COMPARE(PlotReading(bench.plot(Pressure)).oLeftRange().maxValue(), end.toDouble());
        }
        QTRY_VERIFY2(bench.bMarksDrawnAt(Pressure, 1.5, 0.75), qPrintable(bench.oMarksDrawn(Pressure)));
    }

    // A mark dragged on a connected window goes out at once, rounded once to the tree's three
    // decimals: the pressure's lower mark dropped at 2.34567 bar writes 2.346 bar (23460, 5B A4),
    // at 2.34549 bar 2.345 (5B 9A; rounded twice it would be 2.346); the upper temperature mark at
    // 30.004 Celsius writes 30.00 (3000, 0B B8), the sensor's step. The tree and the mark show
    // what was written.
    void draggedMarkWritesAtOnce_data()
    {
        QTest::addColumn<QString>("output1");
        QTest::addColumn<int>("plot");
        QTest::addColumn<int>("mark");
        QTest::addColumn<double>("dropped");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("frameTail");
        QTest::addColumn<double>("shown");
        QTest::newRow("pressure, lower mark") << "Pressure switching output" << Pressure << 0 << 2.34567
                                              << "ThresholdsPressure1A1" << " 24 3C 00 00 5B A4" << 2.346;
        QTest::newRow("pressure, rounded once") << "Pressure switching output" << Pressure << 0 << 2.34549
                                                << "ThresholdsPressure1A1" << " 24 3C 00 00 5B 9A" << 2.345;
        QTest::newRow("temperature, upper mark") << "Temperature switching output" << Temperature << 1 << 30.004
                                                 << "ThresholdsTemp2A1" << " 24 3F 00 00 0B B8" << 30.0;
    }
    void draggedMarkWritesAtOnce()
    {
        QFETCH(QString, output1);
        QFETCH(int, plot);
        QFETCH(int, mark);
        QFETCH(double, dropped);
        QFETCH(QString, id);
        QFETCH(QString, frameTail);
        QFETCH(double, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
        QTRY_VERIFY(bench.marks(plot)->isLowerMarkVisible());
        QTRY_VERIFY(!bench.window->poSendDelayTimer()->isActive());
        const int from = bench.nReceived();
        emit bench.marks(plot)->emitValueChanged(unsigned(mark), dropped);
        // At once: no send delay to wait for.
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(frameTail).isEmpty(); }, 3000),
                 qPrintable(bench.received(from).join(" | ")));
        QTest::qWait(600);
        QCOMPARE(bench.received(from).filter(frameTail.left(12)).size(), 1);
        QCOMPARE(QString::number(bench.doubleValue(id.toLatin1().constData()), 'f', 3), QString::number(shown, 'f', 3));
        const double markAt = mark == 0 ? bench.marks(plot)->getLowerMark() : bench.marks(plot)->getUpperMark();
        QCOMPARE(QString::number(markAt, 'f', 3), QString::number(shown, 'f', 3));
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // The analogue output's signal for a value of its plot, from the points the tree holds; equal
    // points span no line and give none; a plot without the analogue output gives none.
    void analogueValue_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("plot");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("given");
        QTest::addColumn<double>("expected");
        QTest::newRow("voltage, 2.5 of 0..10") << "Voltage 0-10 V" << "0" << "10" << Pressure << 2.5 << true << 2.5;
        QTest::newRow("current, 2.5 of 0..10") << "Current 4-20 mA" << "0" << "10" << Pressure << 2.5 << true << 8.0;
        QTest::newRow("equal points: none") << "Current 4-20 mA" << "1" << "1" << Pressure << 1.0 << false << 0.0;
        QTest::newRow("the other plot: none") << "Voltage 0-10 V" << "0" << "10" << Temperature << 2.5 << false << 0.0;
    }
    void analogueValue()
    {
        QFETCH(QString, signal);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, plot);
        QFETCH(double, value);
        QFETCH(bool, given);
        QFETCH(double, expected);
        Bench bench(QStringLiteral("Vesto2Q 10"));
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), signal), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("analogPressure10V"), end), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("analogPressure0V"), start), qPrintable(hands.problem()));
        QTRY_COMPARE(bench.doubleValue("analogPressure0V"), start.toDouble());
        double output = -1.0;
        QCOMPARE(bench.window->bAnalogueValue(plot, value, &output), given);
        if (given)
            QCOMPARE(output, expected);
    }

    // Print: a print dialog for each plot, pressure first.
    void printsBothPlots()
    {
        QTemporaryDir folder;
        PrintToPdf printed(folder.path());
        PromptScript prompts;
        Bench bench;
        // Output 2 of the sensor switches on the temperature, as picked in the tree.
        bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("67:0=01")};
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Temperature switching output")),
                 qPrintable(hands.problem()));
        // The chart tool bar is there once connected.
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 10000));
        // "Print chart view" clicked where it is on the chart tool bar.
        QAction* print = bench.window->form()->actionPrint_chart_view;
        QVERIFY(print->isVisible() && print->isEnabled());
        QVERIFY(ScreenClick::bClickAction(print));
        QCOMPARE(printed.documents, QStringList({QStringLiteral("Pressure (bar)"), QString::fromUtf8("Temperature (\u00B0C)")}));
        QVERIFY(printed.bAllWritten());
    }

    // The CSV export: the pressure headed "Signal", then the temperature, two decimals.
    void exportsBothPlots()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getData(1)->size() > 0; }, 5000));
        QTemporaryDir folder;
        const QStringList lines = chartExportFile(bench.window.get(), bench.window->form()->actionExport_chart_view, prompts,
                                                  folder.filePath(QStringLiteral("export.csv")));
        QCOMPARE(lines.value(0), QStringLiteral("Time,Signal,Temperature"));
        QCOMPARE(lines.value(1).section(QLatin1Char(','), 1), QStringLiteral("1.00,25.00"));
    }

    // A sensor whose product ID changed (the identity watchdog's check), or one gone silent while
    // the live data is off (the poll goes on), takes the window offline with one warning.
    void watchdogTakesTheWindowOffline_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("warning");
        QTest::newRow("another product ID")
            << QStringLiteral("set 19 0 ") + QString::fromLatin1(QByteArray("XQ7B-00-P32").toHex())
            << DeviceSession::oNoMatchText();
        QTest::newRow("silent") << "silentafter 0" << DeviceSession::oLostText();
    }
    void watchdogTakesTheWindowOffline()
    {
        QFETCH(QString, command);
        QFETCH(QString, warning);
        // The watchdog's 19 s pass in a tenth of that time.
        const double scale = Utils::Platform::Pause::timeScale();
        Utils::Platform::Pause::setTimeScale(0.1);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 10000));
        bench.window->form()->actionEnable_live_data->trigger();
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        const int before = messages(prompts).size();
        QVERIFY(bench.bCommand(command.toLatin1()));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QTest::qWait(300);
        Utils::Platform::Pause::setTimeScale(scale);
        QCOMPARE(messages(prompts).mid(before), QStringList{warning});
    }
};

QTEST_MAIN(tst_vesto2q_chart)
#include "tst_vesto2q_chart.moc"
