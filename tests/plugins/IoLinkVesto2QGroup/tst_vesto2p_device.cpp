// The Vesto2P window on the simulated pressure sensor behind the master on a pseudo-terminal:
// offline with the switching and analogue points from the entry's range; connected "Sensor ->
// PC" it reads the product ID at 0x13 and takes the model's range from its end; the poll's last
// four bytes on the rows in the unit shown; values typed into the tree's own editors, checked by
// the frames the master took; the settings file in psi.
#include "GermanCatalogue.h"
#include "Vesto2PBench.h"
#include "Vesto2Sequences.h"
#include "ChartExportFile.h"
#include "PlotReading.h"
#include "PrintToPdf.h"
#include "RightValueBox.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <qwt_plot.h>

using namespace CorvelSensorPlugin::Core;

namespace {
using Bench = Vesto2PBench;
QStringList messages(const PromptScript& prompts) { return vesto2pMessages(prompts); }
QString hexText(const char* text) { return QString::fromLatin1(QByteArray(text).toHex()); }
QString windowText(const char* text) { return QCoreApplication::translate("SensorWindow", text); }

using German = GermanCatalogue;
} // namespace

class tst_vesto2p_device : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(dir.isValid());
    }

    // Offline from the entry's range (-1 to 3 bar): the switching points at half and a quarter
    // of 3, the analogue points at the ends, the chart from -1 to 3; one plot, four rows.
    void opensWithTheEntrysRange()
    {
        Bench bench;
        QVERIFY(bench.bStartShown());
        QCOMPARE(bench.window->nPlots(), 1);
        QCOMPARE(bench.window->nProcessDataItemCount(), 4);
        QCOMPARE(bench.row(2, 3), QStringLiteral("OK"));
        const QStringList points{"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2",
                                 "ThresholdsPressure2A2", "analogPressure0V", "analogPressure10V"};
        QList<double> values;
        for (const QString& id : points) {
            values << bench.doubleValue(id.toLatin1().constData());
            QCOMPARE(bench.limits(id.toLatin1().constData()), qMakePair(-1.0, 3.0));
        }
        QCOMPARE(values, (QList<double>{1.5, 0.75, 1.5, 0.75, -1.0, 3.0}));
        const QwtInterval left = PlotReading(bench.window->chart()->poPlot(0)).oLeftRange();
        QCOMPARE(qMakePair(left.minValue(), left.maxValue()), qMakePair(-1.0, 3.0));
    }

    // "Sensor -> PC": the product ID's read at 0x13; its end picks the range (P10: -1 to 1 bar),
    // an identity under four characters is no match.
    void identifiesByTheProductId_data()
    {
        QTest::addColumn<QString>("productId");
        QTest::addColumn<bool>("online");
        QTest::addColumn<double>("maximum");
        QTest::newRow("its own code") << "VP2A-00-P32" << true << 3.2;
        QTest::newRow("the 1 bar code") << "VP2A-00-P10" << true << 1.0;
        QTest::newRow("another family") << "VQ2A-00-P32" << false << 3.0;
        QTest::newRow("three characters") << "VP2" << false << 3.0;
    }
    void identifiesByTheProductId()
    {
        QFETCH(QString, productId);
        QFETCH(bool, online);
        QFETCH(double, maximum);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown({QStringLiteral("19:0=") + hexText(productId.toLatin1().constData())}));
        bench.vConnect();
        QCOMPARE(bench.window->isOnline(), online);
        QVERIFY2(bench.received().contains(QStringLiteral("05 46 26 13 00 00")), qPrintable(bench.received().join(" | ")));
        QCOMPARE(bench.window->range().dMaximum, maximum);
        QCOMPARE(bench.limits("ThresholdsPressure2A2"), qMakePair(-1.0, maximum));
        if (!online)
            QVERIFY(!messages(prompts).isEmpty());
    }

    // The poll's last four bytes on the rows: the pressure in the unit shown, output 1 and the
    // signal by the low nibble.
    void pollOnTheRows_data()
    {
        QTest::addColumn<QString>("poll");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("output1");
        QTest::addColumn<QString>("signal");
        QTest::newRow("0.01 bar") << "00 00 64 00 00" << "bar" << "0.01" << "Off" << "OK";
        QTest::newRow("0.01 bar in psi") << "00 00 64 00 00" << "psi" << "0.145" << "Off" << "OK";
        QTest::newRow("the lowest, signal low") << "00 80 00 00 05" << "bar" << "-3.2768" << "On" << "Signal too low";
    }
    void pollOnTheRows()
    {
        QFETCH(QString, poll);
        QFETCH(QString, unit);
        QFETCH(QString, pressure);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        if (unit != QLatin1String("bar")) {
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), unit), qPrintable(hands.problem()));
        }
        QVERIFY(bench.bCommand(QByteArray("pollanswer ") + poll.toLatin1()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(3, 2).trimmed() == pressure; }, 5000),
                 qPrintable(bench.row(3, 2)));
        QTEST(bench.row(0, 3), "output1");
        QTEST(bench.row(2, 3), "signal");
    }

    // Output 2's row of the process data, on screen, follows its pin function picked in the
    // tree: a switching output shows the poll's state, any other a blank.
    void output2RowFollowsItsPinFunction_data()
    {
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QString>("shown");
        QTest::newRow("switching, on") << "Pressure switching output" << "On";
        QTest::newRow("analogue") << "Analogue output pressure" << " ";
    }
    void output2RowFollowsItsPinFunction()
    {
        QFETCH(QString, output2);
        QFETCH(QString, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        QVERIFY(bench.bCommand("pollanswer 00 00 64 00 02"));
        QTreeWidgetItem* row = bench.window->poProcessDataItem(1);
        QVERIFY(row && !row->isHidden() && row->treeWidget()->isVisible());
        QTRY_COMPARE(row->text(3), shown);
    }

    // Connected, the plot draws its samples in dark blue without a filling, its value box with
    // two decimals, and pans 100 below and 500 above its scale.
    void plotDrawsItsLook()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        QwtPlot* plot = bench.window->chart()->poPlot(0);
        QTRY_VERIFY(PlotReading(plot).nPoints() > 3);
        QTRY_COMPARE(plotLookProblem(plot, 2, 100, 500), QString());
    }

    // Values typed and picked in write mode: the one frame the master took.
    void typedValuesGoOut_data()
    {
        QTest::addColumn<QString>("unit");  // picked first; empty: bar
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");  // a number typed, or a choice's text
        QTest::addColumn<QString>("frame");
        QTest::newRow("1.23 bar") << "" << "ThresholdsPressure1A1" << "1.23" << "07 43 24 3C 00 00 30 0C";
        QTest::newRow("14.504 psi") << "psi" << "ThresholdsPressure2A2" << "14.504" << "07 40 24 3D 00 00 27 10";
        QTest::newRow("remote switching output") << "" << "PinFunctionA2" << "Remote switching output"
                                                 << "06 76 24 2A 00 00 04";
    }
    void typedValuesGoOut()
    {
        QFETCH(QString, unit);
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        TreeHands hands = TreeHands::of(bench.window.get());
        if (!unit.isEmpty()) {
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), unit), qPrintable(hands.problem()));
            QVERIFY(bench.bRunUntil([&]() { return !bench.received().filter(QStringLiteral(" 24 41 00 00 01")).isEmpty(); }, 5000));
        }
        const int from = bench.nReceived();
        const bool number = typed.at(0).isDigit();
        QVERIFY2(number ? hands.type(id, typed) : hands.pick(id, typed), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 5000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.received(from).filter(frame.mid(9, 12)), QStringList{frame});
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // Read from the sensor: output 2's code 5 is the remote analogue value (item 3); an unknown
    // pressure unit (7) leaves the pressures as the sensor's bar.
    void readsTheirItems()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown({QStringLiteral("42:0=05"), QStringLiteral("65:0=07")}));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.item("PinFunctionA2"), 3);
        QCOMPARE(bench.window->nUnitMode(), 0);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 1.5);
    }

    // Offline: bar to psi turns 1.000 into 14.504, the limits with it; an unknown unit changes
    // nothing.
    void unitConvertsTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("1")), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QStringLiteral("psi")), qPrintable(hands.problem()));
        QCOMPARE(bench.window->nUnitMode(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 14.504);
        QCOMPARE(bench.limits("ThresholdsPressure1A1"), qMakePair(-14.504, 43.512));
        bench.window->prepareForDelayChange(bench.property("TemperatureSettings"), 7);
        QCOMPARE(bench.window->nUnitMode(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 14.504);
    }

    // Output 2's items follow its pin function as the user picks it (offline here); the output
    // choice is there only while both outputs switch.
    void outputItemsFollowThePinFunction_data()
    {
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("choice");
        QTest::newRow("switching") << "Pressure switching output"
                                   << QStringList{"SettingsPointsPressureA1", "SettingsPointsPressureA2", "OnDelay2", "NONCA2"}
                                   << QStringList{"AnalogPointsPressure", "AnalogMode", "RemoteSwitchingOutput"} << true;
        QTest::newRow("analogue") << "Analogue output pressure"
                                  << QStringList{"SettingsPointsPressureA1", "AnalogPointsPressure", "AnalogMode"}
                                  << QStringList{"SettingsPointsPressureA2", "OffDelay2", "remoteAnalogValue"} << false;
        QTest::newRow("remote switching") << "Remote switching output" << QStringList{"RemoteSwitchingOutput"}
                                          << QStringList{"SettingsPointsPressureA2", "AnalogPointsPressure", "AnalogMode"}
                                          << false;
        QTest::newRow("remote analogue") << "Remote analogue value" << QStringList{"remoteAnalogValue", "AnalogMode"}
                                         << QStringList{"SettingsPointsPressureA2", "AnalogPointsPressure"} << false;
    }
    void outputItemsFollowThePinFunction()
    {
        QFETCH(QString, output2);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, choice);
        Bench bench;
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        if (output2 != QLatin1String("Pressure switching output"))
            QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        for (const QString& id : shown)
            QVERIFY2(bench.isShown(id), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bench.isShown(id), qPrintable(id));
        QCOMPARE(bench.window->form()->outuptsComboToolBar->isVisibleTo(bench.window.get()), choice);
    }

    // Output 2 analogue, its 20 mA point typed: the plot's scale runs from -1 to 1 bar and
    // output 1's mark of 0.75 bar stands where that scale puts it.
    void markFollowsTheScale()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output pressure")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("analogPressure10V"), QStringLiteral("1")), qPrintable(hands.problem()));
        const PlotReading reading(bench.window->chart()->poPlot(0));
        QTRY_COMPARE(reading.oLeftRange().maxValue(), 1.0);
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
        QCOMPARE(marks->getUpperMark(), 0.75);
        QTRY_VERIFY2(reading.dMarkPixelsOff(marks->poMark(Utils::ThresholdWindowWidget::UpperMark), 0.75) <= 1.0,
                     qPrintable(QString::number(
                         reading.dMarkPixelsOff(marks->poMark(Utils::ThresholdWindowWidget::UpperMark), 0.75))));
    }

    // Connected, output 2 the analogue output (in current) with its 20 mA point at the pressure
    // the sensor measures (1 bar): the box at the right axis holds 20 mA and shows it whole,
    // where the box lies on the plot.
    void signalBoxShowsItsValueWhole()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output pressure")),
                 qPrintable(hands.problem()));
        // Written, the output's analogue points show.
        QTRY_VERIFY_WITH_TIMEOUT(hands.row(QStringLiteral("analogPressure10V")), 10000);
        QVERIFY2(hands.type(QStringLiteral("analogPressure10V"), QStringLiteral("1")), qPrintable(hands.problem()));
        QwtPlot* plot = bench.window->chart()->poPlot(0);
        const auto held = [plot]() {
            const Utils::ValueMarker* box = poRightValueBox(plot);
            return box ? box->getSecondValue() : -1.0;
        };
        QTRY_COMPARE(held(), 20.0);
        QTRY_COMPARE(rightValueBoxProblem(plot), QString());
    }

    // The read of every parameter waits 120 ms before each read.
    void readAllPauses()
    {
        checkReadAllPauses<SensorWindow>(QStringLiteral("vesto2p-pressure.json"), QStringLiteral("Vesto2P 3"));
    }

    // A connect "Sensor -> PC" shows the small panel of 350 steps, the tool bar's Read one of 430.
    void panelsOfTheSequences()
    {
        checkPanels<SensorWindow>(QStringLiteral("vesto2p-pressure.json"), QStringLiteral("Vesto2P 3"), 350, 430);
    }

    // "PC -> Sensor" writes the tree, then reads every parameter back under a panel of 430
    // steps: the identification rows show the sensor's texts.
    void pcToSensorReadsEverythingBack()
    {
        checkPcToSensorReadBack<SensorWindow>(QStringLiteral("vesto2p-pressure.json"), QStringLiteral("Vesto2P 3"), 430);
    }

    // A dragged mark is written at once: the lower mark of output 1 is its switching point 1.
    void draggedMarkIsWritten()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nReceived();
        bench.window->vWriteChartThreshold(0, 0, 1.0);
        const QString frame = QStringLiteral(" 24 3C 00 00 27 10");  // 1 bar
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).filter(frame).size() == 1; }, 5000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 1.0);
    }

    // The analogue output's signal on the chart: none while its points are equal.
    void equalAnaloguePointsGiveNoSignal()
    {
        Bench bench;
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output pressure")),
                 qPrintable(hands.problem()));
        double signal = 0.0;
        QVERIFY(bench.window->bAnalogueValue(0, 1.0, &signal));
        QCOMPARE(signal, 12.0);  // 4-20 mA over -1 to 3 bar
        QVERIFY2(hands.type(QStringLiteral("analogPressure0V"), QStringLiteral("3")), qPrintable(hands.problem()));
        QVERIFY(!bench.window->bAnalogueValue(0, 1.0, &signal));
    }

    // A connected window in write mode writes an opened file to the sensor: the unit and the
    // pressures from the file's psi on the sensor's step in bar.
    void connectedOpenWritesTheFile()
    {
        const QString path = dir.filePath(QStringLiteral("vesto2p-connected.wts"));
        {
            PromptScript prompts;
            Bench bench;
            QVERIFY(bench.bStartShown());
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QStringLiteral("psi")), qPrintable(hands.problem()));
            // 40.002 psi lies on the sensor's step once in bar and back (2.758 bar): the send
            // delay's conversion, which on a busy machine may come before the save, keeps it.
            QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("40.002")), qPrintable(hands.problem()));
            prompts.answerFile(path);
            bench.window->form()->actionSave_Settings->setEnabled(true);
            bench.window->form()->actionSave_Settings->trigger();
            QVERIFY(QFile::exists(path));
        }
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nReceived();
        prompts.answerButton(QMessageBox::Ok);  // loaded settings override the project
        QVERIFY2(bench.window->bOpenSettings(path), qPrintable(messages(prompts).join(" | ")));
        const QString unit = QStringLiteral(" 24 41 00 00 01");
        const QString pressure = QStringLiteral(" 24 3C 00 00 6B BC");  // 40.002 psi: 2.758 bar
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(pressure).isEmpty(); }, 20000),
                 qPrintable(bench.received(from).join(" | ")));
        const QStringList sent = bench.received(from);
        QVERIFY2(!sent.filter(unit).isEmpty(), qPrintable(sent.join(" | ")));
        QCOMPARE(bench.window->nUnitMode(), 1);
        // The tree shows what went out: 2.758 bar in psi.
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 40.002);
        QVERIFY(bench.window->isOnline());
    }

    // Closing writes the dock and tool-bar layout to "IoLinkVesto2Pfamily.ini"; the next window
    // opens with it.
    void windowStateOnClosing()
    {
        checkWindowStateOnClosing<SensorWindow>(QStringLiteral("vesto2p-pressure.json"), QStringLiteral("Vesto2P 3"),
                                                QStringLiteral("IoLinkVesto2Pfamily.ini"));
    }

    // A language switch while connected: the tree and the row captions in the new language, the
    // rows keep what the last poll showed, in that language; and back.
    void languageSwitchKeepsTheRows()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bCommand("pollanswer 00 80 00 00 07"));  // both outputs on, the signal low
        QVERIFY(bench.bRunUntil([&]() { return bench.row(2, 3) == QLatin1String("Signal too low"); }, 5000));
        const QStringList english{bench.row(0, 3), bench.row(1, 3), bench.row(2, 3), bench.row(3, 2)};
        QCOMPARE(english, (QStringList{"On", "On", "Signal too low", "  -3.2768"}));
        QCOMPARE(bench.property("TemperatureSettings")->propertyName(), QStringLiteral("Pressure unit"));
        QStringList german;
        QString unitCaption;
        QString rowCaption;
        {
            German language;
            QVERIFY(language.bLoaded);
            german = QStringList{bench.row(0, 3), bench.row(1, 3), bench.row(2, 3), bench.row(3, 2)};
            unitCaption = bench.property("TemperatureSettings")->propertyName();
            rowCaption = bench.row(3, 0);
            QVERIFY(windowText("Signal too low") != QLatin1String("Signal too low"));
            QCOMPARE(german, (QStringList{windowText("On"), windowText("On"), windowText("Signal too low"),
                                          "  -3.2768"}));
        }
        QCOMPARE(unitCaption, QStringLiteral("Druckeinheit"));
        QVERIFY2(rowCaption.startsWith(QLatin1String("Druck")), qPrintable(rowCaption));
        QCOMPARE((QStringList{bench.row(0, 3), bench.row(1, 3), bench.row(2, 3), bench.row(3, 2)}), english);
        QCOMPARE(bench.property("TemperatureSettings")->propertyName(), QStringLiteral("Pressure unit"));
        QVERIFY(bench.window->isOnline());
    }

    // The CSV export holds the one pressure series, headed "Signal", with two decimals.
    void exportsTheOneSeries()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bCommand("pollanswer 00 30 39 00 00"));  // 1.2345 bar
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getData(0)->size() > 0; }, 5000));
        QTemporaryDir folder;
        const QStringList lines = chartExportFile(bench.window.get(), bench.window->form()->actionExport_chart_view, prompts,
                                                  folder.filePath(QStringLiteral("export.csv")));
        QCOMPARE(lines.value(0), QStringLiteral("Time,Signal"));
        QCOMPARE(lines.value(1).section(QLatin1Char(','), 1), QStringLiteral("1.23"));
    }

    // "Print chart view" clicked where it is on the chart tool bar of the connected window: the
    // pressure plot through the print dialog into a PDF file.
    void printsThePlot()
    {
        QTemporaryDir folder;
        PrintToPdf printed(folder.path());
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown() && bench.window->chart()->getData(0)->size() > 0; }, 10000));
        QAction* print = bench.window->form()->actionPrint_chart_view;
        QVERIFY(print->isVisible() && print->isEnabled());
        QVERIFY(ScreenClick::bClickAction(print));
        QCOMPARE(printed.documents.size(), 1);
        QVERIFY(printed.bAllWritten());
        QVERIFY(bench.window->isOnline());
    }

    // A file saved in psi holds the plot and the psi values; a window in bar reads it back so.
    void psiFileReloadsUnchanged()
    {
        const QString path = dir.filePath(QStringLiteral("vesto2p.wts"));
        {
            PromptScript prompts;
            Bench bench;
            QVERIFY(bench.bStartShown());
            TreeHands hands = TreeHands::of(bench.window.get());
            QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QStringLiteral("psi")), qPrintable(hands.problem()));
            // 40.002 psi lies on the sensor's step once in bar and back (2.758 bar): the send
            // delay's conversion, which on a busy machine may come before the save, keeps it.
            QVERIFY2(hands.type(QStringLiteral("ThresholdsPressure1A1"), QStringLiteral("40.002")), qPrintable(hands.problem()));
            QVERIFY2(hands.pick(QStringLiteral("NONCA1"), QStringLiteral("Normally closed")), qPrintable(hands.problem()));
            for (int k = 0; k < 3; ++k)
                bench.window->chart()->vAppendDataRealTime(0, 20.0 + k, 1000.0 + k);
            prompts.answerFile(path);
            bench.window->form()->actionSave_Settings->setEnabled(true);
            bench.window->form()->actionSave_Settings->trigger();
            QVERIFY(QFile::exists(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("pluginid=\"IoLinkVesto2Pfamily\""), content.constData());
        QVERIFY2(content.contains("TemperatureSettings=1;") && content.contains("ThresholdsPressure1A1=40.002000;"),
                 content.constData());
        QVERIFY2(content.contains("<chartdata ") && !content.contains("<chartdata1"), content.constData());

        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStartShown());
        QVERIFY2(bench.window->bOpenSettings(path), qPrintable(messages(prompts).join(" | ")));
        QCOMPARE(bench.window->nUnitMode(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsPressure1A1"), 40.002);
        QCOMPARE(bench.item("NONCA1"), 1);
        QCOMPARE(int(bench.window->chart()->getData(0)->size()), 3);
    }
};

QTEST_MAIN(tst_vesto2p_device)
#include "tst_vesto2p_device.moc"
