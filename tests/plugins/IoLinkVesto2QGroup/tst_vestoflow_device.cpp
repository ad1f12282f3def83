// The Vesto window on the simulated flow and temperature sensors behind the master on a
// pseudo-terminal: connecting sends the master's start frames before the product name's read at
// index 18, which must be the entry's id; the poll's word on the rows of each model; the
// temperature unit in the tree and in the frames of typed values; the master's stop frames when
// the window closes.
#include "ChartExportFile.h"
#include "GermanCatalogue.h"
#include "IoLinkWindowBench.h"
#include "PromptScript.h"
#include "SensorToPcWindow.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "Vesto2Sequences.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkVesto2QGroup/vesto/VestoWindow.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProcessData.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/Plot.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QMouseEvent>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <QLoggingCategory>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <qwt_plot_curve.h>

using namespace CorvelSensorPlugin::Core;

// The program's compiled-in pictures, which the windows show (the program registers them at start).
static void vInitProgramIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

class DeviceWindow : public SensorToPcWindow<VestoWindow>
{
public:
    using SensorToPcWindow<VestoWindow>::SensorToPcWindow;
    int nPlots() const { return m_poChart ? m_poChart->count() : 0; }
    // Whether a plot shows both switching-point marks, and them.
    bool bMarks(int plot) const
    {
        const auto* marks = poThresholdWidget(plot);
        return marks && marks->isUpperMarkVisible() && marks->isLowerMarkVisible();
    }
    QPair<double, double> marks(int plot) const
    {
        const auto* widget = poThresholdWidget(plot);
        return {widget->getLowerMark(), widget->getUpperMark()};
    }
    bool bRightAxis(int plot) const { return m_poChart->isRightAxisEnabled(plot); }
    // The last number a plot's value box paints; empty while it shows none.
    QString oShownValue(int plot) const
    {
        static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
        QString last;
        for (auto found = number.globalMatch(plotValueBoxText(m_poChart->poPlot(plot), false)); found.hasNext();)
            last = found.next().captured(0);
        return last;
    }
    // Whether the tool bar's lamp of an output (1, 2) or of the flow strength (3) is lit.
    bool bLampLit(int lamp) const
    {
        const auto* action = m_poUi->sensorOperationsToolbar->findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(lamp));
        return action && action->isEnabled();
    }
    // What the rows of the process-data dock, which the window keeps off the screen, hold.
    QStringList oHiddenDockTexts() const
    {
        QStringList texts;
        for (int row = 0; row < VestoProcessData::RowCount; ++row) {
            const QTreeWidgetItem* item = poProcessDataItem(row);
            texts << (item ? item->text(2) + QLatin1Char('|') + item->text(3) : QStringLiteral("<none>"));
        }
        return texts;
    }
    // The output choice as the user sees it (on whichever bar it lies).
    bool bChoiceShown() const { return m_poOutputCombo && m_poOutputCombo->isVisibleTo(this); }
    // A mark dragged to value on plot (0 lower, 1 upper).
    void vDrag(int plot, unsigned int mark, double value) { emit poThresholdWidget(plot)->emitValueChanged(mark, value); }
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    explicit Bench(const QString& model)
        : IoLinkWindowBench<DeviceWindow>(QStringLiteral("vesto-flow.json"), model)
    {
    }
    bool bStartShown(const QString& simulated = QString())
    {
        if (!bStartModel(simulated))
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Where the frames follow each other in the master's log from `from` on; -1 when they do not.
    int nSequenceAt(const QStringList& frames, int from = 0)
    {
        const QStringList log = received();
        for (int at = log.indexOf(frames.value(0), from); at >= 0; at = log.indexOf(frames.value(0), at + 1)) {
            if (log.mid(at, frames.size()) == frames)
                return at;
        }
        return -1;
    }
};

const char kConnectedText[] = "Successfuly connected to sensor";

// The messages the window gave, but the box that tells a connect from the port choice
// (connectFromThePortChoiceIsTold looks at that one).
QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message && request.text != QLatin1String(kConnectedText))
            texts << request.text;
    return texts;
}

// The boxes that told a connect, each as its title and text.
QStringList connectBoxes(const PromptScript& prompts)
{
    QStringList boxes;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message && request.text == QLatin1String(kConnectedText))
            boxes << request.title + QStringLiteral(": ") + request.text;
    return boxes;
}

const QStringList kStartFrames{"03 43 21 05", "04 73 11 09 03", "02 70 22", "03 70 21 03"};
const QStringList kStopFrames{"03 40 21 00", "04 43 11 09 00"};

} // namespace

class tst_vestoflow_device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Offline from the catalogue: the flow model charts temperature and flow, the temperature
    // model the temperature only, without the flow rows; three decimals.
    void opensOffline_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("plots");
        QTest::addColumn<bool>("flowRows");
        QTest::newRow("flow") << VestoModel::oFlowName() << 2 << true;
        QTest::newRow("temperature") << VestoModel::oTemperatureName() << 1 << false;
    }
    void opensOffline()
    {
        QFETCH(QString, model);
        QFETCH(int, plots);
        QFETCH(bool, flowRows);
        Bench bench(model);
        QVERIFY(bench.bStart());
        QCOMPARE(bench.window->nPlots(), plots);
        QCOMPARE(bench.window->poProcessDataItem(4)->isHidden(), !flowRows);
        QCOMPARE(bench.window->poProcessDataItem(2)->isHidden(), !flowRows);
        QCOMPARE(bench.window->data()->poDoubleManager->decimals(bench.property("ThresholdsTemp1A1")), 3);
    }

    // Each sensor's tree comes from its own catalogue entry (the temperature sensor's has no flow
    // points); the sensor's texts show their captions until it tells them, the tag its "***".
    void treeOfItsOwnEntry_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("flowPoints");
        QTest::newRow("flow") << VestoModel::oFlowName() << true;
        QTest::newRow("temperature") << VestoModel::oTemperatureName() << false;
    }
    void treeOfItsOwnEntry()
    {
        QFETCH(QString, model);
        QFETCH(bool, flowPoints);
        Bench bench(model);
        QVERIFY(bench.bStartShown());
        for (const char* id : {"SettingsPointsFlowA1", "SettingsPointsFlowA2", "AnalogPointsCurrent"})
            QCOMPARE(bench.property(id) != nullptr, flowPoints);
        QVERIFY(bench.property("ThresholdsTemp1A1"));
        TreeHands hands = TreeHands::of(bench.window.get());
        QTreeWidgetItem* vendor = hands.row(QStringLiteral("VendorNameReadOnly"));
        QVERIFY(vendor);
        QCOMPARE(vendor->text(1), QStringLiteral("Vendor"));
        QCOMPARE(hands.row(QStringLiteral("AppSpecificTag"))->text(1), QStringLiteral("***"));
    }

    // The chart's export: the flow model's flow and temperature, the temperature model's
    // temperature.
    void exportsItsPlots_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("simulated");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("flow") << VestoModel::oFlowName() << "flow" << "en" << "Time,Flow,Temperature";
        QTest::newRow("temperature") << VestoModel::oTemperatureName() << "temperature" << "en" << "Time,Temperature";
        QTest::newRow("flow, German") << VestoModel::oFlowName() << "flow" << "de" << "Zeit,Strömung,Temperatur";
    }
    // "Export chart view" on the chart tool bar of the connected window: the file names a column
    // per plot, in the window's language.
    void exportsItsPlots()
    {
        QFETCH(QString, model);
        QFETCH(QString, simulated);
        QFETCH(QString, language);
        std::unique_ptr<GermanCatalogue> german;
        if (language == QLatin1String("de")) {
            german.reset(new GermanCatalogue);
            QVERIFY(german->bLoaded);
        }
        PromptScript prompts;
        Bench bench(model);
        QVERIFY(bench.bStartShown(simulated));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getData(0)->size() > 0; }, 5000));
        QAction* exportAction = bench.window->form()->actionExport_chart_view;
        QVERIFY2(bench.bRunUntil([&]() { return exportAction->isEnabled() && bench.window->form()->chartToolbar->isEnabled(); }, 10000),
                 qPrintable(QStringLiteral("action %1, tool bar %2, visible %3")
                                .arg(exportAction->isEnabled())
                                .arg(bench.window->form()->chartToolbar->isEnabled())
                                .arg(exportAction->isVisible())));
        QTemporaryDir folder;
        // The user waits for the connect's panel to go.
        QVERIFY(bWaitWhileUpdating());
        const QStringList lines = chartExportFile(bench.window.get(), exportAction, prompts,
                                                  folder.filePath(QStringLiteral("export.csv")));
        QTEST(lines.value(0), "heading");
    }

    // "Sensor -> PC": the master's start frames once the check is answered, then the product
    // name's read at 18; the poll's word on the chart's value boxes and the tool bar's lamps. The
    // process-data dock, which the window keeps off the screen, is left as it was built.
    void connectsAndPolls_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("simulated");
        QTest::addColumn<QString>("flow");  // the flow plot's value, empty: no such plot
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("flow") << VestoModel::oFlowName() << "flow" << "3"
                              << QStringList{"SettingsPointsFlowA1", "AnalogPointsCurrent", "AnalogMode"};
        // The temperature model's function 1 of output 2 is the analogue temperature output.
        QTest::newRow("temperature") << VestoModel::oTemperatureName() << "temperature" << ""
                                     << QStringList{"AnalogPointsTemperature", "AnalogMode"};
    }
    void connectsAndPolls()
    {
        QFETCH(QString, model);
        QFETCH(QString, simulated);
        QFETCH(QString, flow);
        QFETCH(QStringList, shown);
        PromptScript prompts;
        Bench bench(model);
        QVERIFY(bench.bStartShown(simulated));
        const QStringList dock = bench.window->oHiddenDockTexts();
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        const int start = bench.nSequenceAt(kStartFrames);
        QVERIFY2(start >= 0, qPrintable(bench.received().join(" | ")));
        QVERIFY2(bench.received().indexOf(QStringLiteral("05 57 26 12 00 00"), start) > start,
                 qPrintable(bench.received().join(" | ")));
        QVERIFY2(bench.bRunUntil([&]() { return bench.window->oShownValue(0).toDouble() == 25.0; }, 5000),
                 qPrintable(plotValueBoxText(bench.window->chart()->poPlot(0), false)));
        QVERIFY(bench.window->bLampLit(1));
        if (!flow.isEmpty())
            QCOMPARE(bench.window->oShownValue(1).toDouble(), flow.toDouble());
        QCOMPARE(bench.window->oHiddenDockTexts(), dock);
        for (const QString& id : shown)
            QVERIFY2(bench.isShown(id.toLatin1().constData()), qPrintable(id));
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // A connect from the port choice is told in a box once its panel closes; the program's
    // automatic connect is not, and does not keep a later connect from the port choice from it.
    void connectFromThePortChoiceIsTold()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        QVERIFY(bWaitWhileUpdating());
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bConnectPhase(); }, 10000));
        QCOMPARE(connectBoxes(prompts), QStringList());
        for (int round = 1; round <= 2; ++round) {
            bench.window->data()->poPortCombo->setCurrentIndex(0);
            QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 0));
            QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
            bench.vConnect();
            QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
            QVERIFY(bench.bRunUntil([&]() { return connectBoxes(prompts).size() == round; }, 10000));
            QVERIFY(!bUpdatingShown());
        }
        QCOMPARE(connectBoxes(prompts).first(), QStringLiteral("Connecting to sensor: Successfuly connected to sensor"));
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // The plots: blue curves without a filling, each panning as far as its offsets; the flow
    // model's temperature dock comes and goes with its toggle on the file tool bar, the
    // temperature model has no dock toggle there.
    void plotsAndTheirDock_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("pans");  // minimum and maximum offset of each plot
        QTest::newRow("flow") << VestoModel::oFlowName() << QList<int>{160, 350, 100, 500};
        QTest::newRow("temperature") << VestoModel::oTemperatureName() << QList<int>{160, 350};
    }
    void plotsAndTheirDock()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, pans);
        Bench bench(model);
        QVERIFY(bench.bStartShown());
        Utils::Charts::GenericChart* chart = bench.window->chart();
        QCOMPARE(chart->count() * 2, pans.size());
        for (int plot = 0; plot < chart->count(); ++plot) {
            auto* shown = dynamic_cast<Utils::Plot*>(chart->poPlot(plot));
            QVERIFY(shown);
            const QwtPlotItemList curves = shown->itemList(QwtPlotItem::Rtti_PlotCurve);
            QVERIFY(!curves.isEmpty());
            const auto* curve = static_cast<const QwtPlotCurve*>(curves.first());
            QCOMPARE(curve->pen().color(), QColor(0, 0, 188, 255));
            QCOMPARE(curve->pen().width(), 1);
            QCOMPARE(curve->brush().style(), Qt::NoBrush);
            QCOMPARE(shown->panMinOffset(), pans.at(2 * plot));
            QCOMPARE(shown->panMaxOffset(), pans.at(2 * plot + 1));
        }
        QToolBar* bar = bench.window->form()->fileToolBar;
        QDockWidget* temperature = chart->getDockChartItem(0);
        const bool flow = model == VestoModel::oFlowName();
        QCOMPARE(temperature && bar->actions().contains(temperature->toggleViewAction()), flow);
        if (!flow)
            return;
        QVERIFY(temperature->isVisible());
        QVERIFY(ScreenClick::bClickAction(temperature->toggleViewAction(), bar));
        QTRY_VERIFY(!temperature->isVisible());
        QVERIFY(ScreenClick::bClickAction(temperature->toggleViewAction(), bar));
        QTRY_VERIFY(temperature->isVisible());
    }

    // Every parameter read: the request, three polls, two fetches whose answers are not used,
    // then the fetch that carries the value.
    void eachReadFetchesThrice()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(messages(prompts).join(" | ")));
        const QStringList log = bench.received();
        const QStringList tail{"02 70 22", "02 70 22", "02 70 22", "02 73 27", "02 73 27", "02 73 27"};
        int reads = 0;
        for (int at = 0; at < log.size(); ++at) {
            const QString& frame = log.at(at);
            // Parameter reads other than the identification's.
            if (!frame.startsWith(QLatin1String("05 ")) || frame.mid(5, 3) != QLatin1String(" 26")
                || frame.mid(8, 3) == QLatin1String(" 12"))
                continue;
            ++reads;
            QVERIFY2(log.mid(at + 1, tail.size()) == tail, qPrintable(log.mid(at, 8).join(" | ")));
        }
        QVERIFY2(reads > 10, qPrintable(log.join(" | ")));
    }

    // A product name other than the entry's id, or only its start: a warning, offline.
    void foreignNameWarns_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("another sensor") << QByteArray("VXL 80-T");
        QTest::newRow("the id's start") << QByteArray("VFL");
        QTest::newRow("the id and more") << QByteArray("VFL1X");
    }
    void foreignNameWarns()
    {
        QFETCH(QByteArray, name);
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("18:0=") + QString::fromLatin1(name.toHex())};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!messages(prompts).isEmpty());
    }

    // The watchdog: a while after the connect the sensor is asked for its name again; another
    // name now (seven times) takes the window offline with one message, the same name keeps it.
    void watchdogChecksTheName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("online");
        QTest::newRow("another sensor now") << QByteArray("VXL 80-T") << false;
        QTest::newRow("the same sensor") << QByteArray("VFL1") << true;
    }
    void watchdogChecksTheName()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, online);
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("set 18 0 " + name.toHex()));
        const int from = bench.nReceived();
        const QString read = QStringLiteral("05 57 26 12 00 00");
        // Seven identifications at most, then the verdict.
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).count(read) >= (online ? 1 : 7); }, 60000),
                 qPrintable(bench.received(from).join(" | ")));
        if (!online)
            QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        QCOMPARE(bench.window->isOnline(), online);
        QCOMPARE(messages(prompts).size(), online ? 0 : 1);
        QCOMPARE(bench.received(from).count(read), online ? 1 : 7);
    }

    // The lamps on the sensor-operations tool bar follow the process data: "Output 1" and
    // "Output 2" are enabled while their output is switched, "Output 3" shows the flow strength
    // (flow too low or steady); output 2's lamp only while output 2 switches, the flow strength
    // only on the flow model. The window has no process-data dock.
    void lampsFollowTheProcessData_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("output2");  // the sensor's pin function of output 2
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("output1On");
        QTest::addColumn<bool>("output2Shown");
        QTest::addColumn<bool>("output2On");
        QTest::addColumn<QString>("flowIcon");  // empty: no flow strength shown
        const QString flow = VestoModel::oFlowName();
        const QString low = QStringLiteral(":/newPrefix/icons/Stroemlow.svg");
        const QString steady = QStringLiteral(":/newPrefix/icons/Stroemstabil.svg");
        QTest::newRow("output 1, flow too low") << flow << "03" << "0000FA00C5" << true << false << false << low;
        QTest::newRow("both off, flow steady") << flow << "03" << "00FF9C0000" << false << false << false << steady;
        QTest::newRow("output 2 switching, on") << flow << "01" << "0000FA0002" << false << true << true << steady;
        QTest::newRow("temperature model") << VestoModel::oTemperatureName() << "00" << "000065" << true << true << false
                                           << "";
    }
    void lampsFollowTheProcessData()
    {
        QFETCH(QString, model);
        QFETCH(QString, output2);
        QFETCH(QString, answer);
        QFETCH(bool, output1On);
        QFETCH(bool, output2Shown);
        QFETCH(bool, output2On);
        QFETCH(QString, flowIcon);
        vInitProgramIcons();
        PromptScript prompts;
        Bench bench(model);
        QVERIFY(bench.bStartShown(model == VestoModel::oFlowName() ? QStringLiteral("flow") : QStringLiteral("temperature")));
        QVERIFY(bench.bCommand(QByteArray("set 67 0 ") + output2.toLatin1()));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QToolBar* bar = bench.window->form()->sensorOperationsToolbar;
        const auto lamp = [&](int output) {
            QAction* action = bar->findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(output));
            return action ? ScreenClick::poToolButton(action, bar) : nullptr;
        };
        for (int output = 1; output <= 3; ++output)
            QVERIFY2(lamp(output), qPrintable(QString::number(output)));
        QVERIFY(bench.bCommand(QByteArray("pollanswer ") + answer.toLatin1()));
        QTRY_COMPARE(lamp(1)->isEnabled(), output1On);
        QTRY_COMPARE(lamp(2)->isVisible(), output2Shown);
        QTRY_COMPARE(lamp(2)->isEnabled(), output2On);
        QCOMPARE(lamp(1)->toolTip(), QStringLiteral("Output 1 led"));
        QCOMPARE(lamp(3)->isVisible(), !flowIcon.isEmpty());
        if (!flowIcon.isEmpty()) {
            QCOMPARE(lamp(3)->toolTip(), QStringLiteral("Flow strenght"));
            // Enabled from the first chart reading on, whatever the flow.
            QTRY_VERIFY(lamp(3)->isEnabled());
            const QImage expected = QIcon(flowIcon).pixmap(24, 24).toImage();
            QVERIFY(!expected.isNull());
            QTRY_VERIFY(lamp(3)->icon().pixmap(24, 24, QIcon::Disabled).toImage()
                        == QIcon(flowIcon).pixmap(24, 24, QIcon::Disabled).toImage());
        }
        // No process-data dock, nor its toggle.
        for (QDockWidget* dock : bench.window->findChildren<QDockWidget*>(QStringLiteral("processdata")))
            QVERIFY(!dock->isVisible() && !dock->toggleViewAction()->isVisible());
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // A negative temperature of the flow model's signed field.
    void negativeTemperature()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("pollanswer 00FF9C0000"));
        QVERIFY2(bench.bRunUntil([&]() { return bench.window->oShownValue(0).toDouble() == -10.0; }, 5000),
                 qPrintable(plotValueBoxText(bench.window->chart()->poPlot(0), false)));
        QCOMPARE(bench.window->oShownValue(1).toDouble(), 0.0);
        QVERIFY(!bench.window->bLampLit(1));
    }

    // Fahrenheit in write mode: typed temperatures go out in hundredths of a degree Celsius,
    // once each; the sensor's 20 Celsius shows as 68.
    void fahrenheitGoesOutInCelsius_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");
        QTest::newRow("212 F") << "212" << "07 5D 24 50 00 00 27 10";
        QTest::newRow("-40 F") << "-40" << "07 73 24 50 00 00 F0 60";
    }
    void fahrenheitGoesOutInCelsius()
    {
        QFETCH(QString, typed);
        QFETCH(QString, frame);
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        // Output 1 switches on the temperature; its switching point 2 is 20 Celsius.
        bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("65:0=00"), QStringLiteral("--set"),
                                          QStringLiteral("81:0=07D0")};
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), QString::fromUtf8("\u00B0F")), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return !bench.received().filter(QStringLiteral(" 24 40 00 00 01")).isEmpty(); }, 5000));
        QCOMPARE(bench.window->nTemperatureUnit(), 1);
        QCOMPARE(bench.doubleValue("ThresholdsTemp2A1"), 68.0);
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), 140.0);
        const int from = bench.nReceived();
        QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A1"), typed), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.received(from).contains(frame); }, 5000),
                 qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.received(from).filter(QStringLiteral(" 24 50 00 00")), QStringList{frame});
        QCOMPARE(bench.doubleValue("ThresholdsTemp1A1"), typed.toDouble());
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // Binary values are the sensor's bytes as they are: a flow threshold of 256 (01 00) reads as
    // 256, not as 1 with its NUL dropped.
    void flowThresholdReadsRaw()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        bench.oSimArguments = QStringList{QStringLiteral("--set"), QStringLiteral("82:0=0100")};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 256);
    }

    // A typed edit waits 320 ms after the last change (scaled like every fixed wait of the
    // tests), then goes to the sensor.
    void editWaitsItsSendDelay()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("analogFlow10V"), QStringLiteral("350")), qPrintable(hands.problem()));
        QCOMPARE(bench.window->data()->poSendDelayTimer->interval(), Utils::Platform::Pause::scaled(320));
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(QStringLiteral(" 24 5B 00 00 01 5E")).isEmpty(); },
                                 5000),
                 qPrintable(bench.received(from).join(" | ")));
    }

    // An analogue point typed equal to the other one: the sensor gets the value typed, the tree
    // shows it one unit beside the other point.
    void equalAnaloguePointsShownApart_data()
    {
        QTest::addColumn<QStringList>("set");  // the sensor's values before the connect
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");  // from the command on
        QTest::addColumn<double>("shown");
        QTest::newRow("flow end on the start 0") << QStringList{} << "analogFlow10V" << "0" << "24 5B 00 00 00 00" << 1.0;
        QTest::newRow("flow end on the start 400")
            << QStringList{"90:0=0190", "91:0=012C"} << "analogFlow10V" << "400" << "24 5B 00 00 01 90" << 399.0;
        QTest::newRow("flow end on the start 300")
            << QStringList{"90:0=012C", "91:0=0190"} << "analogFlow10V" << "300" << "24 5B 00 00 01 2C" << 301.0;
        QTest::newRow("flow start on the end 0")
            << QStringList{"90:0=0005", "91:0=0000"} << "analogFlow0V" << "0" << "24 5A 00 00 00 00" << 1.0;
        QTest::newRow("flow start on the end 400") << QStringList{} << "analogFlow0V" << "400" << "24 5A 00 00 01 90"
                                                   << 399.0;
        QTest::newRow("temperature start on the end 150")
            << QStringList{"67:0=02"} << "analogTemp0V" << "150" << "24 58 00 00 3A 98" << 149.0;
        QTest::newRow("temperature end on the start")
            << QStringList{"67:0=02", "88:0=0FA0"} << "analogTemp10V" << "40" << "24 59 00 00 0F A0" << 41.0;
    }
    void equalAnaloguePointsShownApart()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, frame);
        QFETCH(double, shown);
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        for (const QString& value : set)
            bench.oSimArguments << QStringLiteral("--set") << value;
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
        const auto written = [&]() {
            QStringList frames;
            for (const QString& taken : bench.received(from))
                if (taken.mid(6, 11) == frame.left(11))
                    frames << taken.mid(6);
            return frames;
        };
        QVERIFY2(bench.bRunUntil([&]() { return !written().isEmpty(); }, 5000), qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(written(), QStringList{frame});
        QCOMPARE(bench.value(id.toLatin1().constData()).toDouble(), shown);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // The analogue output's signal of a temperature on the chart: 25 Celsius between the points
    // 0 and 100 is 2.5 V or 8 mA, also with the tree in Fahrenheit; equal points give none.
    void analogueSignalOfATemperature_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("signal");
        QTest::newRow("voltage") << "Voltage 0-10 V" << QString::fromUtf8("\u00B0C") << "0" << "100" << 2.5;
        QTest::newRow("current") << "Current 4-20 mA" << QString::fromUtf8("\u00B0C") << "0" << "100" << 8.0;
        QTest::newRow("current, Fahrenheit") << "Current 4-20 mA" << QString::fromUtf8("\u00B0F") << "32" << "212" << 8.0;
        QTest::newRow("equal points") << "Voltage 0-10 V" << QString::fromUtf8("\u00B0C") << "50" << "50" << -65000.0;
    }
    void analogueSignalOfATemperature()
    {
        QFETCH(QString, mode);
        QFETCH(QString, unit);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(double, signal);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output temperature")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), mode), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("TemperatureSettings"), unit), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("analogTemp0V"), start), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("analogTemp10V"), end), qPrintable(hands.problem()));
        QCOMPARE(bench.window->dAnalogueSample(0, 25.0), signal);
        // The flow plot has no analogue output now.
        QCOMPARE(bench.window->dAnalogueSample(1, 25.0), -65000.0);
    }

    // The analogue signal of a flow between its points 0 and 400 cm/s: 100 cm/s is 8 mA.
    void analogueSignalOfAFlow()
    {
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output flow")), qPrintable(hands.problem()));
        QCOMPARE(bench.window->dAnalogueSample(1, 100.0), 8.0);
        QCOMPARE(bench.window->dAnalogueSample(0, 25.0), -65000.0);
    }

    // A write the master leaves unanswered goes again until it is answered: taken once, no
    // message.
    void unansweredWriteIsSentAgain()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.bCommand("skip 3"));
        const int from = bench.nReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("ThresholdsFlow1A1"), QStringLiteral("300")), qPrintable(hands.problem()));
        const QString frame = QStringLiteral(" 24 52 00 00 01 2C");
        QVERIFY2(bench.bRunUntil([&]() { return !bench.received(from).filter(frame).isEmpty(); }, 10000),
                 qPrintable(bench.received(from).join(" | ")));
        QVERIFY2(bench.received(from).filter(QStringLiteral("02 73 27")).size() >= 4, qPrintable(bench.received(from).join(" | ")));
        QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 300);
        QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline(); }, 2000));
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    }

    // After a factory reset the tree shows what the sensor read back (its 200 cm/s, not the
    // family's 150); the family's factory value fills in a read that failed (200 cm/s for the
    // sensor's 150).
    void factoryResetShowsTheReadBack()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 200);
        QCOMPARE(bench.value("ThresholdsFlow2A1").toInt(), 150);
        QVERIFY(bench.bCommand("readerror 83 0 11"));
        prompts.answerButton(QMessageBox::Ok);
        bench.window->form()->actionDefaultSettings->trigger();
        QVERIFY(bench.bRunUntil([&]() { return bench.value("ThresholdsFlow2A1").toInt() == 200; }, 30000));
        QCOMPARE(bench.value("ThresholdsFlow1A1").toInt(), 200);
        QCOMPARE(bench.value("analogFlow10V").toInt(), 400);
        QVERIFY(bench.window->isOnline());
    }

    // Offline, the marks and the analogue outputs' right axes follow the pin functions: the
    // switching points' marks on the plot of each switching output, the output choice when both
    // switch on one quantity, a right axis for an analogue output.
    void marksAndAxesFollowThePinFunctions_data()
    {
        QTest::addColumn<QString>("output1");
        QTest::addColumn<QString>("output2");
        QTest::addColumn<bool>("temperatureMarks");
        QTest::addColumn<bool>("flowMarks");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<bool>("temperatureAxis");
        QTest::addColumn<bool>("flowAxis");
        const QString temperature = QStringLiteral("Temperature switching output");
        const QString flow = QStringLiteral("Flow switching output");
        QTest::newRow("both on temperature") << temperature << temperature << true << false << true << false << false;
        QTest::newRow("temperature and flow") << temperature << flow << true << true << false << false << false;
        QTest::newRow("both on flow") << flow << flow << false << true << true << false << false;
        QTest::newRow("flow, analogue temperature")
            << flow << "Analogue output temperature" << false << true << false << true << false;
        QTest::newRow("temperature, analogue flow")
            << temperature << "Analogue output flow" << true << false << false << false << true;
        QTest::newRow("flow, remote") << flow << "Remote switching output" << false << true << false << false << false;
    }
    void marksAndAxesFollowThePinFunctions()
    {
        QFETCH(QString, output1);
        QFETCH(QString, output2);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        QTEST(bench.window->bMarks(0), "temperatureMarks");
        QTEST(bench.window->bMarks(1), "flowMarks");
        QTEST(bench.window->bChoiceShown(), "choice");
        QTEST(bench.window->bRightAxis(0), "temperatureAxis");
        QTEST(bench.window->bRightAxis(1), "flowAxis");
    }

    // Presentation mode hides the property dock and, on the flow model, the temperature plot's
    // dock; leaving it shows both again, and the toggle on the file tool bar opens the plot's dock.
    void presentationHidesTheTemperatureDock()
    {
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        QDockWidget* temperature = bench.window->chart()->getDockChartItem(0);
        QDockWidget* tree = bench.window->data()->poPropertyDock;
        QVERIFY(temperature && tree);
        QTRY_VERIFY(temperature->isVisible() && tree->isVisible());
        bench.window->vSensorUpdate(true);
        QTRY_VERIFY(!temperature->isVisible() && !tree->isVisible());
        bench.window->vSensorUpdate(false);
        QTRY_VERIFY(temperature->isVisible() && tree->isVisible());
        QVERIFY(ScreenClick::bClickAction(temperature->toggleViewAction(), bench.window->form()->fileToolBar));
        QTRY_VERIFY(!temperature->isVisible());
    }

    // The property dock may be made as narrow as 300 pixels (the tree then scrolls sideways) and
    // as wide as 480, or as wide as the tree's names and values need; the user drags its edge as
    // far as that.
    void propertyDockBetweenItsWidths()
    {
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        QDockWidget* dock = bench.window->data()->poPropertyDock;
        QVERIFY(dock && dock->isVisible());
        const int needed = bench.window->data()->poPropertyBrowser->sizeHint().width() + 4;
        QCOMPARE(dock->minimumWidth(), 300);
        QCOMPARE(dock->maximumWidth(), qMax(480, needed));
        bench.window->resizeDocks({dock}, {2000}, Qt::Horizontal);
        QTRY_COMPARE(dock->width(), qMax(480, needed));
        bench.window->resizeDocks({dock}, {100}, Qt::Horizontal);
        QTRY_COMPARE(dock->width(), 300);
    }

    // The entries of output 2 follow its pin function picked in the tree: a remote switching
    // output shows its state and the switching type.
    void output2EntriesFollowItsPinFunction_data()
    {
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("temperature switching") << "Temperature switching output" << QStringList{"SettingsPointsTemperatureA2", "NONCA2"}
                                               << QStringList{"RemoteSwitchingOutput", "remoteAnalogValue", "AnalogMode"};
        QTest::newRow("remote switching") << "Remote switching output" << QStringList{"RemoteSwitchingOutput", "NPNPNPA"}
                                          << QStringList{"remoteAnalogValue", "NONCA2", "SettingsPointsFlowA2"};
        QTest::newRow("remote analogue") << "Remote analogue value" << QStringList{"remoteAnalogValue"}
                                         << QStringList{"RemoteSwitchingOutput", "NONCA2", "AnalogMode"};
    }
    void output2EntriesFollowItsPinFunction()
    {
        QFETCH(QString, output2);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        for (const QString& id : shown)
            QVERIFY2(bench.isShown(id.toLatin1().constData()), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!bench.isShown(id.toLatin1().constData()), qPrintable(id));
    }

    // An analogue output's plot: the quantity's label over the left axis, the signal's over the
    // right one.
    void analogueLabelsOverTheirAxes_data()
    {
        QTest::addColumn<QString>("output2");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("flow") << "Analogue output flow" << "Flow  (cm/s)";
        QTest::newRow("temperature") << "Analogue output temperature" << QString::fromUtf8("Temperature (\u00B0C)");
    }
    void analogueLabelsOverTheirAxes()
    {
        QFETCH(QString, output2);
        QFETCH(QString, quantity);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), output2), qPrintable(hands.problem()));
        const auto shown = [&bench](const QString& text) -> QLabel* {
            for (QLabel* label : bench.window->findChildren<QLabel*>())
                if (label->isVisibleTo(bench.window.get()) && label->text() == text)
                    return label;
            return nullptr;
        };
        QLabel* left = shown(quantity);
        QLabel* right = shown(QStringLiteral("Voltage (V)"));
        if (!right)
            right = shown(QStringLiteral("Current (mA)"));
        QStringList texts;
        for (QLabel* label : bench.window->findChildren<QLabel*>())
            if (label->isVisibleTo(bench.window.get()))
                texts << label->text();
        QVERIFY2(left && right, qPrintable(texts.join(" | ")));
        const int leftX = left->mapTo(bench.window.get(), left->rect().center()).x();
        const int rightX = right->mapTo(bench.window.get(), right->rect().center()).x();
        QVERIFY2(leftX < rightX, qPrintable(QStringLiteral("%1 | %2").arg(leftX).arg(rightX)));
    }

    // Both outputs on the temperature: the output choice picks whose switching points the marks
    // show (point 2 the lower, point 1 the upper mark).
    void outputChoiceMovesTheMarks()
    {
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Temperature switching output")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A2"), QStringLiteral("70")), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp2A2"), QStringLiteral("45")), qPrintable(hands.problem()));
        QCOMPARE(bench.window->marks(0), qMakePair(55.0, 60.0));
        bench.window->outputCombo()->setCurrentIndex(1);
        QCOMPARE(bench.window->marks(0), qMakePair(45.0, 70.0));
    }

    // The catalogue does not let the marks cross: the lower mark dragged with the mouse far
    // above the upper one stops below it.
    void marksDoNotCross()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), QStringLiteral("Temperature switching output")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp1A1"), QStringLiteral("60")), qPrintable(hands.problem()));
        QVERIFY2(hands.type(QStringLiteral("ThresholdsTemp2A1"), QStringLiteral("40")), qPrintable(hands.problem()));
        QVERIFY(bWaitWhileUpdating());
        const int plot = 0;
        auto* marks = bench.window->poThresholdWidget(plot);
        QVERIFY(marks && bench.window->bMarks(plot));
        QCOMPARE(bench.window->marks(plot), qMakePair(40.0, 60.0));
        QWidget* lower = marks->poMark(Utils::ThresholdWindowWidget::LowerMark);
        QVERIFY(lower && lower->isVisible());
        const double upper = marks->getUpperMark();
        const double before = marks->getLowerMark();
        const QPoint start = lower->rect().center();
        const QPoint end = start - QPoint(0, lower->parentWidget()->height());
        const auto mouse = [lower](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, lower->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(lower, &event);
        };
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        mouse(QEvent::MouseMove, end, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, lower->rect().center(), Qt::NoButton);
        // It went up, as far as the upper mark lets it.
        QVERIFY2(marks->getLowerMark() > before,
                 qPrintable(QStringLiteral("lower %1, before %2").arg(marks->getLowerMark()).arg(before)));
        QVERIFY2(marks->getLowerMark() < upper,
                 qPrintable(QStringLiteral("lower %1, upper %2").arg(marks->getLowerMark()).arg(upper)));
        QCOMPARE(marks->getUpperMark(), upper);
    }

    // The marks stand at the typed switching points, a flow's whole cm/s as a temperature's
    // decimals (point 2 the lower, point 1 the upper mark).
    void marksStandAtTheSwitchingPoints_data()
    {
        QTest::addColumn<QString>("output1");
        QTest::addColumn<int>("plot");
        QTest::addColumn<QString>("point1");
        QTest::addColumn<QString>("point2");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("flow") << "Flow switching output" << 1 << "ThresholdsFlow1A1" << "ThresholdsFlow2A1" << 120.0
                              << 250.0;
        QTest::newRow("temperature") << "Temperature switching output" << 0 << "ThresholdsTemp1A1"
                                     << "ThresholdsTemp2A1" << 42.5 << 66.25;
    }
    void marksStandAtTheSwitchingPoints()
    {
        QFETCH(QString, output1);
        QFETCH(int, plot);
        QFETCH(QString, point1);
        QFETCH(QString, point2);
        QFETCH(double, lower);
        QFETCH(double, upper);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Remote switching output")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.type(point1, QString::number(upper)), qPrintable(hands.problem()));
        QVERIFY2(hands.type(point2, QString::number(lower)), qPrintable(hands.problem()));
        QCOMPARE(bench.window->marks(plot), qMakePair(lower, upper));
    }

    // An analogue output's right axis: 4 to 20 mA or 0 to 10 V, its points named so.
    void analogueAxisByItsMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("current") << "Current 4-20 mA" << "4mA" << "20mA";
        QTest::newRow("voltage") << "Voltage 0-10 V" << "0 volt" << "10 volt";
    }
    void analogueAxisByItsMode()
    {
        QFETCH(QString, mode);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Analogue output temperature")),
                 qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("AnalogMode"), mode), qPrintable(hands.problem()));
        QVERIFY(bench.window->bRightAxis(0));
        QTEST(bench.property("analogTemp0V")->propertyName(), "start");
        QTEST(bench.property("analogTemp10V")->propertyName(), "end");
    }

    // A dragged flow mark takes the nearest whole cm/s, with the output choice shown or not.
    void draggedFlowMarkRounds_data()
    {
        QTest::addColumn<QString>("output1");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<int>("taken");
        QTest::newRow("choice hidden, up") << "Temperature switching output" << 150.7 << 151;
        QTest::newRow("choice shown, up") << "Flow switching output" << 150.7 << 151;
        QTest::newRow("choice shown, down") << "Flow switching output" << 150.3 << 150;
    }
    void draggedFlowMarkRounds()
    {
        QFETCH(QString, output1);
        QFETCH(double, dragged);
        QFETCH(int, taken);
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA1"), output1), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(QStringLiteral("PinFunctionA2"), QStringLiteral("Flow switching output")),
                 qPrintable(hands.problem()));
        bench.window->vDrag(1, 1, dragged);
        // The upper mark is switching point 1 of output 2 (the output choice's first entry is
        // output 1 when it is shown).
        const char* id = output1.startsWith(QLatin1String("Flow")) ? "ThresholdsFlow1A1" : "ThresholdsFlow1A2";
        QCOMPARE(bench.value(id).toInt(), taken);
        QCOMPARE(bench.window->marks(1).second, double(taken));
    }

    // Closing a connected window: the master's stop frames, in order.
    void closingStopsTheMaster()
    {
        PromptScript prompts;
        Bench bench(VestoModel::oFlowName());
        QVERIFY(bench.bStartShown());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        const int from = bench.nReceived();
        bench.window->close();
        QVERIFY2(bench.bRunUntil([&]() { return bench.nSequenceAt(kStopFrames, from) >= 0; }, 5000),
                 qPrintable(bench.received(from).join(" | ")));
    }
};

QTEST_MAIN(tst_vestoflow_device)
#include "tst_vestoflow_device.moc"
