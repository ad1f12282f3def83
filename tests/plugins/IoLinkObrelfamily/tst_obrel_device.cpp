// The Obrel window connected through the program's channel to the simulated distance sensor on a
// pseudo-terminal: the product name read at 0x12 and matched by its first, third and fourth
// characters (a variant passes, a name of three characters does not), and the process-data word
// on the rows and the chart, checked by the simulator's frame log.
#include "PromptScript.h"
#include "RightValueBox.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/ValueMarker.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QTreeWidget>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_plot.h>

using namespace CorvelSensorPlugin::Core;

namespace {

// The window with the direction dialog answered by the test ("Sensor -> PC").
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return m_nDirection; }
    int m_nDirection = 1;  // 1 "Sensor -> PC", 2 "PC -> Sensor"
};

Morlix::SensorBasic obrelSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("OBL 300");
    return sensor;
}

// The messages the window told.
QStringList shownMessages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    }
    return texts;
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& arguments = QStringList(), const QStringList& commands = QStringList())
    {
        oSimArguments = arguments;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("obrel-analog.json"), commands,
                                         [] { return new DeviceWindow(obrelSensor()); });
    }
    QStringList messages(const PromptScript& prompts) const { return shownMessages(prompts); }
    // Connected "Sensor -> PC", the window shown for the user's hands.
    bool bConnectShown()
    {
        vConnect();
        window->resize(1200, 900);
        window->show();
        return window->isOnline() && QTest::qWaitForWindowExposed(window.get()) && bWaitWhileUpdating();
    }
    // The frames of the master's log from `from` on that start with `head` (with check octets).
    QStringList logged(int from, const QString& head)
    {
        return framesLogged().mid(from).filter(QRegularExpression(QLatin1Char('^') + head));
    }
    // Whether a value box the chart shows paints `signal` (two decimals) as the analogue value
    // beside the distance.
    bool bShowsSignal(double signal) const
    {
        const QString shown = QString::number(signal, 'f', 2);
        for (Utils::ValueMarker* box : window->findChildren<Utils::ValueMarker*>()) {
            if (box->isVisible() && box->oPaintedText().contains(shown))
                return true;
        }
        return false;
    }
    // The last value drawn on the distance plot; -1 before the first.
    double lastDrawn() const
    {
        const Utils::ValueOverTime* samples = window->chart() ? window->chart()->getData(0) : nullptr;
        return samples && samples->size() > 0 ? samples->pyData()[samples->size() - 1] : -1.0;
    }
};

} // namespace

class TestObrelDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // "Sensor -> PC" reads the product name at 0x12; the simulated variant differs from the
    // catalogue's id in its second character only and connects. A name of three characters never
    // matches: one warning, offline.
    void identifiesByCharactersOneThreeAndFour_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("connects");
        QTest::newRow("variant") << QStringList() << true;
        QTest::newRow("three characters") << QStringList{"--model", "OBL 300-3"} << false;
    }
    void identifiesByCharactersOneThreeAndFour()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, connects);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(arguments));
        bench.vConnect();
        QVERIFY2(bench.framesLogged().contains(QStringLiteral("05 57 26 12 00 00")), qPrintable(bench.framesLogged().join(" | ")));
        QCOMPARE(bench.window->isOnline(), connects);
        if (connects) {
            QCOMPARE(bench.window->oProductName(), QStringLiteral("OXL300-2"));
            QVERIFY2(bench.messages(prompts).isEmpty(), qPrintable(bench.messages(prompts).join(" | ")));
        } else {
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
            QCOMPARE(bench.messages(prompts).size(), 1);
            QVERIFY2(bench.messages(prompts).first().contains(QLatin1String("does not match")),
                     qPrintable(bench.messages(prompts).first()));
        }
    }

    // The read of every parameter ends with output 1's lower limit, then its upper limit.
    void readAllEndsWithOutput1Limits()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const QStringList reads = bench.logged(0, QStringLiteral("05 .. 26 "));
        QVERIFY2(reads.size() > 2, qPrintable(reads.join(" | ")));
        QCOMPARE(reads.mid(reads.size() - 2).replaceInStrings(QRegularExpression(QStringLiteral("^05 .. ")), QString()),
                 (QStringList{"26 61 00 00", "26 60 00 00"}));
    }

    // The word: bits 15 to 4 the value (shown and drawn up to 3050), bits 0 to 3 the outputs and
    // the two signal warnings.
    void processWordOnRowsAndChart_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rows");  // rows 1 to 4, column 3
        QTest::addColumn<double>("drawn");
        QTest::newRow("0x0005") << "0005" << "  0" << QStringList{"On", "Off", "Signal too low", "OK"} << 0.0;
        QTest::newRow("0xFFF0") << "FFF0" << "  3050" << QStringList{"Off", "Off", "OK", "OK"} << 3050.0;
        QTest::newRow("0x1F4A") << "1F4A" << "  500" << QStringList{"Off", "On", "OK", "No signal"} << 500.0;
    }
    void processWordOnRowsAndChart()
    {
        QFETCH(QString, word);
        QFETCH(QString, value);
        QFETCH(QStringList, rows);
        QFETCH(double, drawn);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("processword " + word.toLatin1()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == value; }, 10000), qPrintable(bench.row(0, 2)));
        QVERIFY(bench.bRunUntil([&]() { return bench.lastDrawn() == drawn; }, 5000));
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(bench.row(row, 3), rows.at(row - 1));
        QVERIFY(bench.messages(prompts).isEmpty());
    }
    // Values typed into the tree as the sensor takes them: an analogue end point equal to the
    // other one moves one away, fractions go in hundredths (one that is no whole number of them
    // is refused), delays of 2 to 9 are refused and read back twice; each refusal is told once.
    void typedValuesAsTheSensorTakesThem_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");  // with its check octet; empty: nothing written
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<int>("reads");      // reads of the parameter after the edit
        QTest::newRow("analog0V on analog10V") << "analog0V" << "500" << "07 68 24 44 00 00 01 F3" << QVariant(499) << 0;
        QTest::newRow("analog0V elsewhere") << "analog0V" << "700" << "07 40 24 44 00 00 02 BC" << QVariant(700) << 0;
        QTest::newRow("fraction in hundredths") << "zeroOffset" << "12.34" << "07 58 24 50 00 00 04 D2" << QVariant(12.34) << 0;
        QTest::newRow("delay 5 refused") << "1delayOn" << "5" << "" << QVariant(0) << 2;
        QTest::newRow("delay 10 written") << "1delayOn" << "10" << "07 6B 24 7A 00 00 00 0A" << QVariant(10) << 0;
    }
    void typedValuesAsTheSensorTakesThem()
    {
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, frame);
        QFETCH(QVariant, shown);
        QFETCH(int, reads);
        PromptScript prompts;
        Bench bench;
        // Pin 2 is the analogue output, its analog10V 500.
        QVERIFY(bench.bStart({"--set", "65:0=03", "--set", "69:0=01F4"}));
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
        const QString address = bench.window->addressMap().value(id).section(QLatin1Char(';'), 0, 0);
        const QString read = QStringLiteral("05 .. 26 %1 00 00").arg(address.toInt(), 2, 16, QLatin1Char('0')).toUpper();
        if (frame.isEmpty()) {
            QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, read).size() >= reads; }, 10000));
            QVERIFY(bench.bRunUntil([&]() { return bench.messages(prompts).size() == 1; }, 5000));
            QVERIFY(bench.logged(from, QStringLiteral(".. .. 24 %1").arg(address.toInt(), 2, 16, QLatin1Char('0')).toUpper()).isEmpty());
        } else {
            QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000),
                     qPrintable(bench.framesLogged().mid(from).join(" | ")));
            QVERIFY2(bench.messages(prompts).isEmpty(), qPrintable(bench.messages(prompts).join(" | ")));
        }
        QCOMPARE(bench.logged(from, read).size(), reads);
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(hands.property(id)).toDouble(), shown.toDouble());
    }

    // A fraction that is no whole number of hundredths is never rounded: nothing is written.
    void fractionBeyondHundredthsRefused()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        bench.vEdit("zeroOffset", 12.345);
        QVERIFY(bench.bRunUntil([&]() { return bench.messages(prompts).size() == 1; }, 5000));
        QVERIFY(bench.logged(from, QStringLiteral(".. .. 24 50")).isEmpty());
    }

    // Two answers dropped: the write goes out again and is confirmed, nothing is told. A write
    // the sensor refuses is sent once, told once, and read back: the tree shows the sensor's
    // value again.
    void unansweredWriteResentAndConfirmed_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("shown");  // 1delayOff afterwards
        QTest::newRow("two answers dropped") << "skip 2" << 0 << 300;
        QTest::newRow("refused") << "writeerror 123 0 23" << 1 << 0;
    }
    void unansweredWriteResentAndConfirmed()
    {
        QFETCH(QString, knob);
        QFETCH(int, messages);
        QFETCH(int, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.bCommand(knob.toLatin1()));
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("1delayOff"), QStringLiteral("300")), qPrintable(hands.problem()));
        if (messages == 0) {
            QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 7B 00 00 01 2C")); }, 15000));
            QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("02 .. 25")).size() >= 1; }, 5000));
        } else {
            QVERIFY(bench.bRunUntil([&]() { return bench.messages(prompts).size() == messages; }, 15000));
            QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, QStringLiteral("05 .. 26 7B 00 00")).isEmpty(); }, 5000));
            QCOMPARE(bench.logged(from, QStringLiteral("07 .. 24 7B 00 00 01 2C")).size(), 1);
        }
        QVERIFY(bench.bRunUntil([&]() { return PropertyAccess(bench.window.get()).nValue(QStringLiteral("1delayOff"), -1) == shown; }, 5000));
        QCOMPARE(bench.messages(prompts).size(), messages);
        QVERIFY(bench.window->isOnline());
    }

    // Each tag goes to its own index: the application tag to 0x18, the function tag to 0x19, the
    // location tag to 0x1A.
    void tagsToTheirIndexes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("head");
        QTest::newRow("AppSpecificTag") << "AppSpecificTag" << "25 45 24 18 00 00 61 62 00";
        QTest::newRow("FunctionTag") << "FunctionTag" << "25 54 24 19 00 00 61 62 00";
        QTest::newRow("LocationTag") << "LocationTag" << "25 64 24 1A 00 00 61 62 00";
    }
    void tagsToTheirIndexes()
    {
        QFETCH(QString, id);
        QFETCH(QString, head);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(id, QStringLiteral("ab")), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, head).size() == 1; }, 10000),
                 qPrintable(bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(bench.logged(from, QStringLiteral("25 .. 24 1[89A]")).size(), 1);
        QVERIFY(bench.messages(prompts).isEmpty());
    }
    // Pin 2 the analogue output, "Output 2" chosen: the right axis of the mode (4 .. 20 mA or
    // 0 .. 10 V) with its end points' captions, the left axis between the end points, no marks,
    // and the analogue signal drawn whole beside the distance (3.33 V at 866 mm).
    void analogueOutputOnItsPage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("rightTop");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("word");   // the process data: the distance in 1/16 mm
        QTest::addColumn<double>("signal");  // at that distance between 200 and 2200
        QTest::newRow("current") << "01" << 20.0 << "4mA" << "20mA" << "3E80" << 10.4;
        QTest::newRow("voltage") << "00" << 10.0 << "0 volt" << "10 volt" << "3E80" << 4.0;
        QTest::newRow("voltage, 866 mm") << "00" << 10.0 << "0 volt" << "10 volt" << "3620" << 3.33;
    }
    void analogueOutputOnItsPage()
    {
        QFETCH(QString, mode);
        QFETCH(double, rightTop);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, word);
        QFETCH(double, signal);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({"--set", "65:0=03", "--set", "70:0=" + mode, "--set", "68:0=00C8", "--set", "69:0=0898"}));
        QVERIFY(bench.bConnectShown());
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY(hands.row(QStringLiteral("analogOutputMode")));
        QVERIFY(!hands.row(QStringLiteral("2teach")));
        bench.window->outputCombo()->setCurrentIndex(1);
        QwtPlot* plot = bench.window->chart()->poPlot(0);
        QVERIFY(plot->axisEnabled(QwtPlot::yRight));
        QCOMPARE(plot->axisInterval(QwtPlot::yRight).maxValue(), rightTop);
        QCOMPARE(plot->axisInterval(QwtPlot::yLeft).minValue(), 200.0);
        QCOMPARE(plot->axisInterval(QwtPlot::yLeft).maxValue(), 2200.0);
        QCOMPARE(hands.property(QStringLiteral("analog0V"))->propertyName(), lower);
        QCOMPARE(hands.property(QStringLiteral("analog10V"))->propertyName(), upper);
        QVERIFY(bench.bCommand("processword " + word.toLatin1()));
        QVERIFY(bench.bRunUntil([&]() { return bench.bShowsSignal(signal); }, 5000));
        // The box at the right axis draws the signal whole, where it lies on the plot.
        QTRY_COMPARE(rightValueBoxProblem(plot), QString());
        QVERIFY(bench.messages(prompts).isEmpty());
    }
    // Offline, the choices picked in the tree decide which entries it shows and the marks on the
    // chart: a switching output 1 shows its limits (a window teach its second lower one), any
    // other pin function none, nor output 2's page when output 2 is the analogue output.
    void entriesFollowTheChoices_data()
    {
        QTest::addColumn<QStringList>("picks");  // "id=entry", in order
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<double>("upperMark");   // -1: no marks shown
        QTest::addColumn<double>("lowerMark");
        QTest::newRow("output 1 an input") << QStringList{"PinFunctionA1=Input Ub active"} << QStringList{"1inputUbActive"}
                                           << QStringList{"1teach", "1delayOn", "Threshold1", "1externTeach"} << -1.0 << -1.0;
        QTest::newRow("window teach") << QStringList{"1teach=Window"}
                                      << QStringList{"1windowWidth", "1Lower2", "1Upper2", "Threshold1", "1delayOn"}
                                      << QStringList{"1inputUbActive"} << 900.0 << 200.0;
        QTest::newRow("two points") << QStringList{"1teach=Two points"} << QStringList{"Threshold1", "1hysteresis"}
                                    << QStringList{"1windowWidth", "1Lower2", "1Upper2"} << 900.0 << 300.0;
        // (The edit shows output 2's page, where its analogue output draws no marks.)
        QTest::newRow("output 2 analogue") << QStringList{"PinFunctionA2=Analogue output"} << QStringList{"analogOutput"}
                                           << QStringList{"2teach", "Threshold2"} << -1.0 << -1.0;
        QTest::newRow("test mode") << QStringList{"TestMode=On"} << QStringList{"TestA2", "SimulationAnalogOutput", "TestE2"}
                                   << QStringList() << 900.0 << 300.0;
        QTest::newRow("expert menu hidden") << QStringList{"expertMenu=Hidden"} << QStringList{"expertMenu"}
                                            << QStringList{"interface", "meassuredValueSettings"} << 900.0 << 300.0;
    }
    void entriesFollowTheChoices()
    {
        QFETCH(QStringList, picks);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(double, upperMark);
        QFETCH(double, lowerMark);
        PromptScript prompts;
        DeviceWindow window(obrelSensor());
        window.resize(1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeHands hands = TreeHands::of(&window);
        QVERIFY(hands.row(QStringLiteral("2teach")));
        QVERIFY(!hands.row(QStringLiteral("TestA2")));
        for (const QString& pick : picks)
            QVERIFY2(hands.pick(pick.section(QLatin1Char('='), 0, 0), pick.section(QLatin1Char('='), 1)), qPrintable(hands.problem()));
        for (const QString& id : shown)
            QVERIFY2(Bench::bRunUntil([&]() { return hands.row(id) != nullptr; }, 2000), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!hands.row(id), qPrintable(id));
        Utils::ThresholdWindowWidgetUniversal* marks = window.thresholdWidgets().first();
        QCOMPARE(marks->isUpperMarkVisible(), upperMark >= 0.0);
        QCOMPARE(marks->isLowerMarkVisible(), lowerMark >= 0.0);
        if (upperMark >= 0.0) {
            QCOMPARE(marks->getUpperMark(), upperMark);
            QCOMPARE(marks->getLowerMark(), lowerMark);
        }
    }

    // A settings file, saved and opened through the tool bar, keeps every value, fractions in the
    // C locale whatever the user's locale, and the chart's history after the tree's values: a
    // fresh window draws the same points again.
    void settingsFileRoundTrip()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("obrel.wts"));
        PromptScript prompts;
        {
            DeviceWindow window(obrelSensor());
            window.resize(1300, 900);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const PropertyAccess tree(&window);
            window.data()->poDoubleManager->setValue(tree.poProperty(QStringLiteral("zeroOffset")), -12.34);
            window.data()->poIntManager->setValue(tree.poProperty(QStringLiteral("1delayOff")), 250);
            window.data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("analogOutputMode")), 1);
            for (int k = 0; k < 4; ++k)
                window.chart()->vAppendDataRealTime(0, 1200.0 + 10 * k, 5000.0 + k);
            QCOMPARE(window.chart()->getData(0)->size(), 4);
            prompts.answerFile(path);
            QVERIFY(ScreenClick::bClickAction(window.form()->actionSave_Settings));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(saved.contains("zeroOffset=-12.34"), saved.constData());
        const int tree = saved.indexOf("<propertytreedata ");
        const int chart = saved.indexOf("<chartdata ");
        QVERIFY2(tree >= 0 && chart > tree, saved.constData());
        DeviceWindow fresh(obrelSensor());
        fresh.resize(1300, 900);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        prompts.answerFile(path);
        QVERIFY(ScreenClick::bClickAction(fresh.form()->actionOpen_Settings));
        QVERIFY(bWaitWhileUpdating());
        const PropertyAccess tree2(&fresh);
        QCOMPARE(tree2.dValue(QStringLiteral("zeroOffset")), -12.34);
        QCOMPARE(tree2.nValue(QStringLiteral("1delayOff"), 0), 250);
        QCOMPARE(tree2.nValue(QStringLiteral("analogOutputMode"), 0), 1);
        QCOMPARE(fresh.chart()->getData(0)->size(), 4);
        QCOMPARE(fresh.chart()->getData(0)->pyData()[3], 1230.0);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
    }
    // A teach the sensor took pauses the live data; 2.5 s later its group's values are read back
    // in order, the taught output's page is shown and the live data runs again. The simulated
    // sensor teaches output 2's limits to the distance it measures.
    void teachReadsItsGroupBack_data()
    {
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QString>("action");  // a tree button's id, or "id=entry" picked
        QTest::addColumn<QStringList>("readBack");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("taught");  // an id the teach set to the measured distance
        QTest::newRow("output 2") << QStringList() << "2setTeach"
                                  << QStringList{"2teachDistance", "2hysteresis", "2Upper", "2Upper2", "2Lower2", "2Lower",
                                                 "2teachDistance"}
                                  << "Output 2" << "2Upper";
        QTest::newRow("output 1") << QStringList() << "1setTeach"
                                  << QStringList{"1teachDistance", "1hysteresis", "1Upper", "1Upper2", "1Lower2", "1Lower",
                                                 "1teachDistance"}
                                  << "Output 1" << "1Upper";
        QTest::newRow("analogue end points") << QStringList{"--set", "65:0=03"} << "TEACHBUTTON2"
                                             << QStringList{"analog0V", "analog10V", "analog0V"} << "Output 2" << "";
        QTest::newRow("test mode") << QStringList() << "TestMode=On" << QStringList{"TestA2", "SimulationAnalogOutput", "TestA2"}
                                   << "Output 1" << "";
    }
    void teachReadsItsGroupBack()
    {
        QFETCH(QStringList, simArguments);
        QFETCH(QString, action);
        QFETCH(QStringList, readBack);
        QFETCH(QString, output);
        QFETCH(QString, taught);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(simArguments));
        QVERIFY(bench.bConnectShown());
        IoLinkTeachTimer* teach = bench.window->poTeachTimer();
        QVERIFY(teach);
        QCOMPARE(teach->nPeriodMs(), 2500);
        // Shown on the other page than the teach's, so that the page is seen to change.
        bench.window->outputCombo()->setCurrentIndex(output == QLatin1String("Output 2") ? 0 : 1);
        QAction* live = bench.window->form()->actionEnable_live_data;
        QVERIFY(live->isChecked());
        const int from = bench.nFramesReceived();
        TreeHands hands = TreeHands::of(bench.window.get());
        if (action.contains(QLatin1Char('='))) {
            QVERIFY2(hands.pick(action.section(QLatin1Char('='), 0, 0), action.section(QLatin1Char('='), 1)),
                     qPrintable(hands.problem()));
        } else {
            QWidget* button = hands.open(action);
            QVERIFY2(button, qPrintable(hands.problem()));
            QVERIFY(ScreenClick::bClick(button));
        }
        QVERIFY(bench.bRunUntil([&]() { return teach->bPending(); }, 5000));
        QVERIFY(!live->isChecked());
        QVERIFY(bench.bRunUntil([&]() { return !teach->bPending() && live->isChecked(); }, 15000));
        QStringList wanted;
        for (const QString& id : readBack) {
            const int index = bench.window->addressMap().value(id).section(QLatin1Char(';'), 0, 0).toInt();
            QVERIFY2(index > 0, qPrintable(id));
            wanted << QStringLiteral("26 %1 00 00").arg(index, 2, 16, QLatin1Char('0')).toUpper();
        }
        QStringList reads;
        for (const QString& frame : bench.logged(from, QStringLiteral("05 .. 26 ")))
            reads << frame.mid(6);
        QCOMPARE(reads, wanted);
        QCOMPARE(bench.window->outputCombo()->currentText(), output);
        QVERIFY(bench.window->bLiveData());
        const double drawn = bench.lastDrawn();
        QVERIFY(bench.bCommand("processword 1000"));
        QVERIFY(bench.bRunUntil([&]() { return bench.lastDrawn() == 256.0 && drawn != 256.0; }, 5000));
        if (!taught.isEmpty()) {
            const QStringList lines = bench.process.oLines(QStringLiteral("TEACH "));
            QVERIFY(!lines.isEmpty());
            QCOMPARE(PropertyAccess(bench.window.get()).nValue(taught, -1), lines.last().section(QLatin1Char(' '), 2).toInt());
        }
        QVERIFY2(bench.messages(prompts).isEmpty(), qPrintable(bench.messages(prompts).join(" | ")));
    }

    // A text the sensor answers with an error code during a read of every parameter is no value:
    // the tree keeps what it showed and the text is read once more at the end, never a third time.
    void unusableReadKeepsTheValueAndIsReadOnceMore_data()
    {
        QTest::addColumn<int>("errors");  // answers with the error code before the text
        QTest::addColumn<QString>("shown");
        QTest::newRow("second read answered") << 1 << "FW 1.4.0";
        QTest::newRow("both reads unusable") << 2 << "kept";
    }
    void unusableReadKeepsTheValueAndIsReadOnceMore()
    {
        QFETCH(int, errors);
        QFETCH(QString, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectShown());
        QtProperty* revision = bench.property("FirmwareRevisionReadOnly");
        QVERIFY(revision);
        bench.window->vSetPropertyValueQuietly(revision, QStringLiteral("kept"));
        QVERIFY(bench.bCommand(QStringLiteral("texterror 23 0 %1").arg(errors).toLatin1()));
        const int from = bench.nFramesReceived();
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionRead));
        QVERIFY(bWaitWhileUpdating(60000));
        QVERIFY2(bench.logged(from, QStringLiteral("05 .. 26 17 00 00")).size() == 2,
                 qPrintable(PropertyAccess(bench.window.get()).oValue(revision).toString() + " / "
                            + bench.framesLogged().mid(from).join(" | ")));
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(revision).toString(), shown);
        QVERIFY(bench.window->isOnline());
    }

    // Closed the user's way, the window leaves its geometry and tool-bar layout in the family's
    // INI file in the user's configuration folder.
    void windowStateOnClosing()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                             + QStringLiteral("/IoLinkObrelfamily.ini");
        QFile::remove(path);
        {
            PromptScript prompts;
            auto window = std::make_unique<DeviceWindow>(obrelSensor());
            window->resize(1200, 900);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QVERIFY(window->close());
        }
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
    }

    // The process-data dock shows the measured value and the four state bits, and no group
    // without rows; offline both outputs' lamps show the same state, before the first connect
    // and after going offline with both outputs on.
    void processDataDockOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        auto* dock = bench.window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(dock);
        auto* tree = dock->findChild<QTreeWidget*>();
        QVERIFY(tree);
        QStringList shown;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (!tree->topLevelItem(i)->isHidden())
                shown << tree->topLevelItem(i)->text(0);
        }
        QCOMPARE(shown, (QStringList{"Measurement Value", "Device to Master"}));
        QTreeWidgetItem* first = bench.window->poProcessDataItem(1);
        QTreeWidgetItem* second = bench.window->poProcessDataItem(2);
        QVERIFY(first && second);
        const auto lamp = [](QTreeWidgetItem* row) { return row->data(2, Qt::UserRole + 1).toString() + row->text(3); };
        QCOMPARE(lamp(second), lamp(first));
        QCOMPARE(first->text(3), QStringLiteral("Off"));

        QVERIFY(bench.bConnectShown());
        QVERIFY(bench.bCommand("processword 0003"));
        QVERIFY(bench.bRunUntil([&]() { return second->text(3) == QLatin1String("On") && first->text(3) == QLatin1String("On"); }, 5000));
        QVERIFY(lamp(second) != lamp(first));  // connected, each output has its own colour
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 0));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 5000));
        QCOMPARE(lamp(second), lamp(first));
        QCOMPARE(first->text(3), QStringLiteral("Off"));
    }

    // "PC -> Sensor" writes the tree, the tags each to its index, but never the limits and
    // hysteresis values the sensor's teach sets (nor its teach buttons).
    void pcToSensorLeavesTheTaughtValues()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        const PropertyAccess tree(bench.window.get());
        for (const char* tag : {"AppSpecificTag", "FunctionTag", "LocationTag"})
            bench.window->data()->poEditStringManager->setValue(tree.poProperty(QLatin1String(tag)), QStringLiteral("ab"));
        bench.window->m_nDirection = 2;
        prompts.answerButton(QMessageBox::Ok);  // the settings in the sensor are overwritten
        bench.vConnect(60000);
        QVERIFY2(bench.window->isOnline(), qPrintable(bench.messages(prompts).join(" | ")));
        QVERIFY(bWaitWhileUpdating(60000));
        const QStringList written = bench.writes();
        QVERIFY2(written.contains(QStringLiteral("07 24 7A 00 00 00 00")), qPrintable(written.join(" | ")));
        for (const QString id : {"1Lower", "1Upper", "1Lower2", "1Upper2", "2Lower", "2Upper", "2Lower2", "2Upper2",
                                  "1setTeach", "1hysteresis", "1hysteresisMin", "2setTeach", "2hysteresisMin", "2hysteresis"}) {
            const int index = bench.window->addressMap().value(id).section(QLatin1Char(';'), 0, 0).toInt();
            QVERIFY2(index > 0, qPrintable(id));
            const QString address = QStringLiteral(" 24 %1 00 00").arg(index, 2, 16, QLatin1Char('0')).toUpper();
            QVERIFY2(written.filter(address).isEmpty(), qPrintable(id));
        }
        for (const char* head : {"25 45 24 18 00 00 61 62 00", "25 54 24 19 00 00 61 62 00", "25 64 24 1A 00 00 61 62 00"})
            QCOMPARE(bench.logged(0, QLatin1String(head)).size(), 1);
        // Only the question before the overwrite was asked.
        QCOMPARE(bench.messages(prompts).size(), 1);
        QVERIFY(bench.messages(prompts).first().contains(QLatin1String("overwritten")));
    }
};

QTEST_MAIN(TestObrelDevice)
#include "tst_obrel_device.moc"
