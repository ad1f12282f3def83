// The Novra window's colour chart and colour tool: the chart in the window's centre without a
// tab bar, the RGB plot with red, green and blue and the lightness plot in their colours, the
// swatch, the export's columns, clearing the history, and a dragged mark: on the RGB plot the
// switching point written as the whole number the tree shows, on the lightness plot nothing.
#include "NovraBench.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "plugins/IoLinkNovrafamily/NovraColourMarks.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "TestFiles.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiBase.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <cmath>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using CorvelSensorPlugin::Core::ChartProfile;
using CorvelSensorPlugin::Core::NovraColourChart;

class tst_novra_colour_chart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Two plots in the centre, no tab bar; red, green and blue drawn on the RGB plot and the
    // lightness on its own, in the plot table's colours.
    void chartPlotsAndCurves_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<QColor>("pen");
        QTest::newRow("red") << 0 << QColor(188, 0, 0, 255);
        QTest::newRow("green") << 0 << QColor(0, 188, 0, 255);
        QTest::newRow("blue") << 0 << QColor(0, 0, 188, 255);
        QTest::newRow("lightness") << 1 << QColor(40, 155, 152, 255);
    }
    void chartPlotsAndCurves()
    {
        QFETCH(int, plot);
        QFETCH(QColor, pen);
        PromptScript prompts;
        NovraTestWindow window(novraSensor());
        QVERIFY(window.curves());
        QCOMPARE(window.centralWidget(), window.curves()->area());
        for (QTabBar* bar : window.centralWidget()->findChildren<QTabBar*>())
            QVERIFY(!bar->isVisible());
        QVERIFY(window.poChartPlot(1));
        QVERIFY(!window.poChartPlot(2));
        QList<QColor> pens;
        for (QwtPlotItem* item : window.poChartPlot(plot)->itemList(QwtPlotItem::Rtti_PlotCurve))
            pens << static_cast<QwtPlotCurve*>(item)->pen().color();
        QVERIFY2(pens.contains(pen), qPrintable(QString::number(pens.size())));
        // The other plot has no curve of this colour.
        for (QwtPlotItem* item : window.poChartPlot(1 - plot)->itemList(QwtPlotItem::Rtti_PlotCurve))
            QVERIFY(static_cast<QwtPlotCurve*>(item)->pen().color() != pen);
    }

    // A sample: red, green and blue on the RGB plot, the lightness on its own, the swatch the
    // three values divided by 4 (light grey before).
    void sampleFeedsChartAndSwatch()
    {
        PromptScript prompts;
        NovraTestWindow window(novraSensor());
        CorvelSensorPlugin::Core::ColourToolDock* tool = window.poColourTool();
        QVERIFY(tool);
        QCOMPARE(tool->objectName(), QStringLiteral("colorTool"));
        QCOMPARE(tool->oShownColour(), QColor(195, 195, 195, 255));
        QVERIFY(window.form()->fileToolBar->actions().contains(tool->toggleViewAction()));
        NovraColourChart::vShowSample(window.curves(), tool, 400, 800, 1020, 512, 1000.0);
        NovraColourChart::vShowSample(window.curves(), tool, 404, 8, 3, 600, 1035.0);
        const int values[][2] = {{400, 404}, {800, 8}, {1020, 3}, {512, 600}};
        const int curves[] = {NovraColourChart::RedCurve, NovraColourChart::GreenCurve, NovraColourChart::BlueCurve,
                              NovraColourChart::LightnessCurve};
        for (int curve = 0; curve < 4; ++curve) {
            const Utils::ValueOverTime* samples = window.curves()->poCurve(curves[curve]);
            QVERIFY(samples);
            QCOMPARE(samples->size(), 2);
            QCOMPARE(samples->pyData()[0], double(values[curve][0]));
            QCOMPARE(samples->pyData()[1], double(values[curve][1]));
        }
        QCOMPARE(tool->oShownColour(), QColor(101, 2, 0, 255));

        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            // Ten seconds of a slowly changing colour, up to now.
            window.vClearChart();
            const double now = double(QDateTime::currentMSecsSinceEpoch());
            for (int k = 0; k < 300; ++k) {
                const double wave = std::sin(k / 30.0);
                NovraColourChart::vShowSample(window.curves(), tool, int(620 + 200 * wave), int(420 - 150 * wave),
                                              int(260 + 80 * std::cos(k / 20.0)), int(520 + 120 * wave),
                                              now - 35.0 * (300 - k));
            }
            window.resize(1400, 900);
            window.show();
            window.vJumpToPlottingArea();
            QTest::qWait(800);
            QVERIFY(window.grab().save(shots + QStringLiteral("/novra-chart.png")));
        }
    }

    // Time, then the lightness, red, green and blue.
    void exportColumns()
    {
        PromptScript prompts;
        NovraTestWindow window(novraSensor());
        const QList<ChartProfile::ExportColumn> columns = window.oExportColumns();
        QStringList headings;
        QList<int> curves;
        for (const ChartProfile::ExportColumn& column : columns) {
            headings << column.heading;
            curves << column.plot;
        }
        QCOMPARE(headings, (QStringList{"Lightness", "Red", "Green", "Blue"}));
        QCOMPARE(curves, (QList<int>{3, 0, 1, 2}));
    }

    // The export writes the time, then the lightness, red, green and blue of every sample.
    void exportWritesEverySample()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.csv"));
        PromptScript prompts;
        prompts.answerFile(path);
        NovraTestWindow window(novraSensor());
        const double now = double(QDateTime::currentMSecsSinceEpoch());
        NovraColourChart::vShowSample(window.curves(), nullptr, 400, 800, 1020, 512, now - 35.0);
        NovraColourChart::vShowSample(window.curves(), nullptr, 404, 8, 3, 600, now);
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&]() {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<Utils::ExportDialog*>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                answer.stop();
                dialog->vSelectFileDialog();
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        answer.start(10);
        window.vExportChartData();
        const QStringList lines = oRead(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        const QRegularExpression separators(QStringLiteral("[;,\t ]+"));
        QCOMPARE(lines.at(0).split(separators), (QStringList{"Time", "Lightness", "Red", "Green", "Blue"}));
        const auto lastFour = [&](const QString& line) {
            QList<double> values;
            for (const QString& field : line.split(separators).mid(line.split(separators).size() - 4))
                values << field.toDouble();
            return values;
        };
        QCOMPARE(lastFour(lines.at(1)), (QList<double>{512, 400, 800, 1020}));
        QCOMPARE(lastFour(lines.at(2)), (QList<double>{600, 404, 8, 3}));
    }

    // Clearing asks first: Yes empties the chart and disables its tool bar; No leaves both.
    void clearHistoryAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void clearHistoryAsksFirst()
    {
        QFETCH(bool, yes);
        PromptScript prompts;
        prompts.answerButton(yes ? QMessageBox::Yes : QMessageBox::No);
        NovraTestWindow window(novraSensor());
        window.form()->chartToolbar->setEnabled(true);
        NovraColourChart::vShowSample(window.curves(), nullptr, 1, 2, 3, 4);
        window.form()->actionClear_History->trigger();
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Clear chart history"));
        QCOMPARE(window.curves()->poCurve(NovraColourChart::LightnessCurve)->size(), yes ? 0 : 1);
        QCOMPARE(window.curves()->poCurve(0)->size(), yes ? 0 : 1);
        QCOMPARE(window.form()->chartToolbar->isEnabled(), !yes);
    }

    // The value a dragged mark gives: the nearest whole number, halves upwards.
    void draggedValueRounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("12.5") << 12.5 << 13;
        QTest::newRow("-12.5") << -12.5 << -12;
        QTest::newRow("12.49") << 12.49 << 12;
        QTest::newRow("299.6") << 299.6 << 300;
    }
    void draggedValueRounding()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(NovraColourChart::nDraggedValue(value), rounded);
    }

    // The colour marks as the visibility rules place them: print mark, the selected channel's
    // switching point on the RGB plot; colour, the six window edges there; contrast with a
    // teach mode, its two edges on the lightness plot. Every other mark hidden.
    void marksFollowTheRules_data()
    {
        QTest::addColumn<int>("mode");         // SensorOperatingMode
        QTest::addColumn<QString>("expected"); // plot:mark=value of every mark shown
        QTest::newRow("print mark, channel 1") << 0 << "0:1=400";
        QTest::newRow("colour") << 2 << "0:4=21 0:5=11 0:6=41 0:7=31 0:8=61 0:9=51";
        QTest::newRow("contrast") << 1 << "1:10=81 1:11=71";
    }
    void marksFollowTheRules()
    {
        QFETCH(int, mode);
        QFETCH(QString, expected);
        PromptScript prompts;
        NovraTestWindow window(novraSensor());
        const auto set = [&](const char* id, int value) {
            window.vSetPropertyValueQuietly(window.poFindSubProperty(window.data()->poRootProperty, id), value);
        };
        set("SSC1TeachMode", 0);
        set("SelectedChannel", 1);
        set("SwitchingPoint", 400);
        set("SSC1TeachModeContrast", 1);
        const char* edges[] = {"WindowThresholdsREDLowReadOnly",   "WindowThresholdsREDHighReadOnly",
                               "WindowThresholdsGREENLowReadOnly", "WindowThresholdsGREENHighReadOnly",
                               "WindowThresholdsBLUENLowReadOnly", "WindowThresholdsBLUEHighReadOnly",
                               "WindowThresholdsContrastLowReadOnly", "WindowThresholdsContrastHighReadOnly"};
        for (int k = 0; k < 8; ++k)
            set(edges[k], 11 + 10 * k);
        set("SensorOperatingMode", mode);
        window.vUpdateParameterVisibility();
        QStringList shown;
        for (int plot = 0; plot < 2; ++plot) {
            Utils::ThresholdWindowWidgetGenericColor* marks = window.poColourMarks()->poMarks(plot);
            QVERIFY(marks);
            for (int k = 0; k < Utils::ThresholdWindowWidgetGenericColor::MarkCount; ++k) {
                Utils::PlotMarker* mark = marks->poColorMark(k);
                if (mark && !mark->isHidden())
                    shown << QStringLiteral("%1:%2=%3").arg(plot).arg(k).arg(mark->value());
            }
            // The window's own marks stand for nothing here.
            QVERIFY(!window.poThresholdWidget(plot)->isMiddleMarkVisible());
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), expected);
    }

    // A colour mark moved on the RGB plot writes the switching point as the tree shows it; one
    // on the lightness plot sends nothing.
    void movedColourMarkWritesTheSwitchingPoint_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<QString>("frame");
        QTest::newRow("RGB plot") << 0 << "07 24 42 00 00 00 0D";
        QTest::newRow("lightness plot") << 1 << QString();
    }
    void movedColourMarkWritesTheSwitchingPoint()
    {
        QFETCH(int, plot);
        QFETCH(QString, frame);
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int writes = bench.writes().size();
        emit bench.window->poColourMarks()->poMarks(plot)->emitValueChanged(1, 12.5);
        if (frame.isEmpty()) {
            QTest::qWait(600);
            QCOMPARE(bench.writes().size(), writes);
            QCOMPARE(bench.nInt("SwitchingPoint"), 512);
        } else {
            QVERIFY(bench.bRunUntil([&]() { return bench.writes().size() > writes; }, 10000));
            QCOMPARE(bench.writes().mid(writes), QStringList{frame});
            QCOMPARE(bench.nInt("SwitchingPoint"), 13);
        }
    }

    // A mark dragged on the RGB plot: the switching point takes the rounded value, and exactly
    // the value the tree shows goes to the sensor at once; a mark of the lightness plot sends
    // nothing and changes nothing.
    void draggedMarkWritesTheSwitchingPoint_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("frame");  // empty: nothing is written
        QTest::newRow("RGB plot, 12.5") << 0 << 12.5 << 13 << "07 24 42 00 00 00 0D";
        QTest::newRow("RGB plot, 511.4") << 0 << 511.4 << 511 << "07 24 42 00 00 01 FF";
        QTest::newRow("lightness plot") << 1 << 400.0 << 512 << QString();
    }
    void draggedMarkWritesTheSwitchingPoint()
    {
        QFETCH(int, plot);
        QFETCH(double, value);
        QFETCH(int, shown);
        QFETCH(QString, frame);
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.nInt("SwitchingPoint"), 512);
        const int writes = bench.writes().size();
        emit bench.window->poThresholdWidget(plot)->emitValueChanged(2, value);
        QCOMPARE(bench.nInt("SwitchingPoint"), shown);
        if (frame.isEmpty()) {
            QTest::qWait(600);
            QCOMPARE(bench.writes().size(), writes);
        } else {
            QVERIFY(bench.bRunUntil([&]() { return bench.writes().size() > writes; }, 10000));
            QCOMPARE(bench.writes().mid(writes), QStringList{frame});
        }
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        QVERIFY(bench.window->isOnline());
    }
};

QTEST_MAIN(tst_novra_colour_chart)
#include "tst_novra_colour_chart.moc"
