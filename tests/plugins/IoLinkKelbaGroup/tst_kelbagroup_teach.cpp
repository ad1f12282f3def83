// The Kelba, Lumma and Marvo windows' teach and units against their simulated sensors (built
// with one plug-in's entry points, this program tests that plug-in's window): a teach button is
// written and, after the family's teach time, the thresholds the sensor taught itself are read
// back; millimetres and inches with their captions and limits; a dragged chart mark written.
#include "KelbaGroupBench.h"
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupUnitLimits.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/ultrasonic/UltrasonicDrag.h"
#include "plugins/framework/ultrasonic/UltrasonicTeach.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>
#include <qwt_plot.h>

using CorvelSensorPlugin::Core::KelbaGroupUnitLimits;
using CorvelSensorPlugin::Core::KelbaGroupValues;
using CorvelSensorPlugin::Core::SensorWindow;
using CorvelSensorPlugin::Core::UltrasonicDrag;

namespace {

constexpr double InchPerMm = 0.03937007874015748;
// Two chart samples of long ago, in millimetres.
const std::string OldSamples = "1700000000000.000:250.000;1700000000100.000:260.000;";

// What the three plug-ins' windows and simulated sensors differ in.
struct Expected
{
    const char* pcSensor;  // catalogue name
    const char* pcDevice;  // simulated device file
    int nTeachMs;          // the family's teach time (unscaled)
    double dMaxRange;      // of the simulated model, mm
    double dMaxHysteresis;  // mm, for the simulated model
    const char* pcDragWrite;  // 333 to the switching point of output 1 (index 0x41)
    double dInchMaxHysteresis;  // the hysteresis' largest inch value after a conversion
    double dInchMinThreshold;   // the thresholds' least inch value
    int nDistanceBytes;         // of the window's ends, the hysteresis and the simulated distance
};

const Expected& expected()
{
    static const QMap<QString, Expected> table{
        {"IoLinkKelbafamily",
         {"Kelba 100", "kelba-ultrasonic.json", 2700, 1000.0, 200.0, "07 24 41 00 00 01 4D", 8.0, 1.0, 2}},
        {"IoLinkLummafamily",
         {"Lumma 120", "lumma-ultrasonic.json", 4500, 1200.0, 500.0, "07 24 41 00 00 01 4D", 20.0, 4.0, 2}},
        {"IoLinkMarvofamily",
         {"Marvo 190", "marvo-ultrasonic.json", 2500, 1900.0, 200.0, "09 24 41 00 00 00 00 01 4D", 8.0, 4.0, 4}}};
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

class TestWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    using SensorWindow::vWriteChartThreshold;
};

struct Bench : KelbaGroupBench<TestWindow>
{
    void vChooseUnit(int unit)
    {
        window->data()->poEnumManager->setValue(property("MesurementUnit"), unit);
        window->sendDelayValue();
    }
    double maximum(const char* id) const { return window->data()->poDoubleManager->maximum(property(id)); }
    double minimum(const char* id) const { return window->data()->poDoubleManager->minimum(property(id)); }
    // Whether the chart still holds the samples of OldSamples.
    bool bHasOldSamples() const { return window->chart()->dataToString(0).find("1700000000000") != std::string::npos; }
};

} // namespace

class tst_kelbagroup_teach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // A teach button is written; the family's teach time later the sensor's taught switching
    // point is read back into the tree.
    void teachReadsBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("output");  // the output the chart shows afterwards (0: output 1)
        QTest::newRow("output 1") << "TEACHBUTTON1" << "06 24 44 00 00 01" << "SwitchingThresholdA1" << "05 26 41 00 00"
                                  << 0;
        QTest::newRow("output 2") << "TEACHBUTTON2" << "06 24 58 00 00 01" << "SwitchingThresholdA2" << "05 26 55 00 00"
                                  << 1;
        if (QLatin1String(pcVarnholtKalvioPluginName()) != QLatin1String("IoLinkKelbafamily"))
            return;
        // Kelba's window points and analog points: the output's thresholds, then the point.
        QTest::newRow("window point 1 of output 2")
            << "TEACHBUTTON22" << "06 24 5B 00 00 03" << "LowerThresholdA2" << "05 26 5A 00 00" << 1;
        QTest::newRow("window point 2 of output 1")
            << "TEACHBUTTON13" << "06 24 48 00 00 02" << "UpperThresholdA1" << "05 26 45 00 00" << 0;
        QTest::newRow("analog 0 V point") << "ANALOGTEACHBUTTON1" << "06 24 66 00 00 01" << "analog0V" << "05 26 68 00 00"
                                          << 0;
        QTest::newRow("analog 10 V point")
            << "ANALOGTEACHBUTTON2" << "06 24 67 00 00 02" << "analog10V" << "05 26 69 00 00" << 1;
    }
    void teachReadsBack()
    {
        QFETCH(QString, button);
        QFETCH(QString, write);
        QFETCH(QString, threshold);
        QFETCH(QString, read);
        QFETCH(int, output);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {}, true));
        QCOMPARE(bench.window->poTeach()->nDelayMs(), expected().nTeachMs);
        bench.window->outputCombo()->setCurrentIndex(1 - output);
        QVERIFY(bench.bCommand("distance mm 420"));
        const QByteArray id = threshold.toLatin1();
        QVERIFY(bench.doubleValue(id.constData()) != 420.0);
        const int from = bench.nFramesReceived();
        QElapsedTimer clock;
        clock.start();
        bench.window->data()->poButtonManager->emitClicked(bench.property(button.toLatin1().constData()));
        QVERIFY(bench.bWritten(write));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("TEACH %1 420").arg(read.section(QLatin1Char(' '), 2, 2).toInt(nullptr, 16))));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue(id.constData()) == 420.0; }, 10000));
        // Not before the teach time (scaled by the tests' 0.1, less the 5 % a coarse timer may
        // fire early).
        QVERIFY2(clock.elapsed() >= expected().nTeachMs / 10 * 9 / 10, qPrintable(QString::number(clock.elapsed())));
        const QStringList frames = bench.framesReceived(from);
        const int written = frames.indexOf(write);
        QVERIFY(written >= 0);
        QVERIFY(frames.indexOf(read, written) > written);
        QVERIFY(!bench.window->poTeach()->bPending());
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->outputCombo()->currentIndex(), output);
        // The output's switching point comes back first (Kelba reads it twice).
        const QString switching = output == 0 ? QStringLiteral("05 26 41 00 00") : QStringLiteral("05 26 55 00 00");
        QCOMPARE(frames.mid(written).count(switching), expected().nTeachMs == 2700 ? 2 : 1);
        QCOMPARE(prompts.requests.size(), 0);
    }

    // Lumma and Marvo give a taught switching point fixed bounds: 100 to 1200 mm, in inches 4 to
    // the model's range end.
    void taughtBounds_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("millimetres") << false << 100.0 << 1200.0;
        QTest::newRow("inches") << true << 4.0 << expected().dMaxRange * InchPerMm;
    }
    void taughtBounds()
    {
        if (expected().nTeachMs == 2700)
            QSKIP("Kelba's taught points keep the model's range");
        QFETCH(bool, inch);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, inch ? QStringList{"--set", "73:0=01"} : QStringList(), true));
        QVERIFY(bench.bCommand("distance mm 420"));
        bench.window->data()->poButtonManager->emitClicked(bench.property("TEACHBUTTON1"));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("TEACH 65 420")));
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        QtProperty* switching = bench.property("SwitchingThresholdA1");
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeach()->bPending() && !bench.window->bProgressShown(); },
                                10000));
        QVERIFY(qFuzzyCompare(doubles->minimum(switching), minimum));
        QVERIFY(qFuzzyCompare(doubles->maximum(switching), maximum));
        QVERIFY(qFuzzyCompare(doubles->value(switching), inch ? 420.0 * InchPerMm : 420.0));
    }

    // Lumma and Marvo: the reset button clears the crash counter (a write of 0 to its index) and
    // the counter is read back after the teach time.
    void crashCounterReset()
    {
        if (expected().nTeachMs == 2700)
            QSKIP("Kelba has no reset button");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {}, true));
        QVERIFY(bench.window->bReadCrashCounter());
        QtProperty* counter = bench.property("CrashCounter");
        const auto shown = [&]() { return bench.window->data()->poCounterManager->value(counter); };
        QCOMPARE(shown(), 3);
        bench.window->data()->poButtonManager->emitClicked(bench.property("RESETBUTTON"));
        QVERIFY(bench.bWritten(KelbaGroupCase::oWrite(0x7C, 0, 2)));
        QVERIFY(bench.bRunUntil([&]() { return shown() == 0; }, 10000));
        QCOMPARE(warningCount(prompts), 0);
    }

    // Lumma: a unit change that converts the tree shows the progress (230 steps) and waits the
    // teach time before the live data goes on.
    void lummaUnitChangeWaits()
    {
        if (expected().nTeachMs != 4500)
            QSKIP("Lumma's unit change");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {}, true));
        // Another write waits for nothing.
        bench.vChoose("FilterSettings", 0);
        bench.window->sendDelayValue();
        QVERIFY(bench.bWritten(QStringLiteral("06 24 4A 00 00 00")));
        QVERIFY(!bench.window->poTeach()->bPending());
        bench.vChooseUnit(1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 01")));
        QVERIFY(bench.window->poTeach()->bPending());
        QCOMPARE(bench.window->nProgressLength(), 230);
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeach()->bPending(); }, 10000));
        QVERIFY(bench.window->isOnline());
        QCOMPARE(warningCount(prompts), 0);
    }

    // mm -> inch: 250 shows as 9.84 with the inch captions and limits; back to mm gives 250.
    void unitSwitch()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {"--set", "65:0=00FA"}, true));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 250.0);
        QVERIFY(bench.property("SwitchingThresholdA1")->propertyName().endsWith(QLatin1String(" (mm)")));
        QCOMPARE(bench.maximum("SwitchingThresholdA1"), expected().dMaxRange);
        QCOMPARE(bench.maximum("HysteresisA1"), expected().dMaxHysteresis);

        bench.vChooseUnit(1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 01")));
        QCOMPARE(QString::number(bench.doubleValue("SwitchingThresholdA1"), 'f', 2), QStringLiteral("9.84"));
        for (const char* id : {"SwitchingThresholdA1", "HysteresisA1", "SwitchingThresholdA2", "HysteresisA2"})
            QVERIFY2(bench.property(id)->propertyName().endsWith(QLatin1String(" (inch)")), id);
        QVERIFY(qFuzzyCompare(bench.maximum("SwitchingThresholdA1"), expected().dMaxRange * InchPerMm));
        QCOMPARE(bench.maximum("HysteresisA1"), expected().dInchMaxHysteresis);
        QCOMPARE(bench.minimum("SwitchingThresholdA1"), expected().dInchMinThreshold);
        // The sensor keeps millimetres.
        QCOMPARE(bench.window->nTreeUnit(), 1);

        bench.vChooseUnit(0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 00")));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 250.0);
        QVERIFY(bench.property("SwitchingThresholdA1")->propertyName().endsWith(QLatin1String(" (mm)")));
        QVERIFY(!bench.property("SwitchingThresholdA1")->propertyName().contains(QLatin1String("inch")));
        QCOMPARE(bench.maximum("SwitchingThresholdA1"), expected().dMaxRange);
        QCOMPARE(warningCount(prompts), 0);
    }

    // Every distance of the tree follows the unit: the window's ends, the hysteresis and the
    // simulated distance are converted and renamed, the chart's window marks follow; a window
    // end dragged in inches is written as whole millimetres; back in millimetres each value is
    // the whole millimetre it stood for.
    void unitSwitchConvertsDistances()
    {
        struct Distance
        {
            const char* pcId;
            double dMillimetres;  // as the sensor holds it first
            const char* pcInch;   // as shown in inches, two decimals
            double dBack;         // in millimetres after the way back
            bool bOwnDecimals;    // keeps its decimals in either unit
        };
        // The lower end is dragged to 7.4 inch: 7 inch, 178 mm.
        const Distance distances[] = {{"LowerThresholdA1", 200.0, "7.87", 178.0, false},
                                      {"UpperThresholdA1", 800.0, "31.50", 800.0, false},
                                      {"UpperThresholdA2", 800.0, "31.50", 800.0, false},
                                      {"HysteresisA1", 20.0, "0.79", 20.0, false},
                                      {"SimulationMeasurementValue", 500.0, "19.69", 500.0, true}};
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {}, true));
        bench.vChoose("TeachInMode1", 2);
        bench.window->sendDelayValue();
        QVERIFY(bench.bRunUntil([&]() { return bench.isShown("LowerThresholdA1"); }, 5000));
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
        QVERIFY(marks);
        QCOMPARE(marks->getLowerMark(), 200.0);
        QCOMPARE(marks->getUpperMark(), 800.0);
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        for (const Distance& distance : distances) {
            QCOMPARE(bench.doubleValue(distance.pcId), distance.dMillimetres);
            if (!distance.bOwnDecimals)
                QCOMPARE(doubles->decimals(bench.property(distance.pcId)), 0);
        }

        bench.vChooseUnit(1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 01")));
        for (const Distance& distance : distances) {
            QCOMPARE(QString::number(bench.doubleValue(distance.pcId), 'f', 2), QLatin1String(distance.pcInch));
            QVERIFY2(bench.property(distance.pcId)->propertyName().endsWith(QLatin1String(" (inch)")), distance.pcId);
            if (!distance.bOwnDecimals)
                QCOMPARE(doubles->decimals(bench.property(distance.pcId)), 2);
            QVERIFY2(bench.maximum(distance.pcId) < distance.dMillimetres || distance.dMillimetres < 50.0,
                     distance.pcId);
        }
        QCOMPARE(bench.minimum("LowerThresholdA1"), expected().dInchMinThreshold);
        QVERIFY(qFuzzyCompare(bench.maximum("UpperThresholdA2"), expected().dMaxRange * InchPerMm));
        QVERIFY(qFuzzyCompare(bench.maximum("SimulationMeasurementValue"), expected().dMaxRange * InchPerMm));
        QVERIFY(qFuzzyCompare(marks->getLowerMark(), 200.0 * InchPerMm));
        QVERIFY(qFuzzyCompare(marks->getUpperMark(), 800.0 * InchPerMm));
        // A language change keeps the unit in the names.
        const auto language = [&bench](const char* code) {
            Morlix::Globals::setLanguage(code);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(bench.window.get(), &change);
        };
        language("de");
        QCOMPARE(bench.property("LowerThresholdA1")->propertyName(), QStringLiteral("Untere Fenstergrenze (inch)"));
        language("en");
        QCOMPARE(bench.property("LowerThresholdA1")->propertyName(), QStringLiteral("Lower window limit (inch)"));
        // A picture of the window in inches for a look by eye, when a folder is given.
        QVERIFY(bench.bSaveShot("inch"));

        // The lower end dragged: the whole inch it lands on goes to the sensor in millimetres.
        bench.window->vWriteChartThreshold(0, UltrasonicDrag::Lower, 7.4);
        QVERIFY(bench.bWritten(KelbaGroupCase::oWrite(0x46, 178, expected().nDistanceBytes)));
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 7.0);
        QCOMPARE(marks->getLowerMark(), 7.0);

        bench.vChooseUnit(0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 00")));
        for (const Distance& distance : distances) {
            QCOMPARE(bench.doubleValue(distance.pcId), distance.dBack);
            QVERIFY2(bench.property(distance.pcId)->propertyName().endsWith(QLatin1String(" (mm)")), distance.pcId);
            if (!distance.bOwnDecimals)
                QCOMPARE(doubles->decimals(bench.property(distance.pcId)), 0);
        }
        QCOMPARE(marks->getLowerMark(), 178.0);
        QCOMPARE(warningCount(prompts), 0);
    }

    // The chart follows the unit: its value axis and its timeline for the model's range read in
    // millimetres, in inches after a change of unit, and after the change back to millimetres.
    // The model is wider than the fixed scales, so each scale shows where it comes from.
    void unitSwitchScalesChart()
    {
        struct Ends
        {
            double dSignal;    // the value axis runs from 0
            double dTimeline;  // the timeline from 2
        };
        struct Case
        {
            Ends read, inch, back;
        };
        static const QMap<QString, Case> cases{
            {"IoLinkKelbafamily", {{2500.0, 2500.0}, {98.0, 98.0}, {2500.0, 2500.0}}},
            {"IoLinkLummafamily", {{3500.0, 1250.0}, {50.0, 50.0}, {1200.0, 1250.0}}},
            {"IoLinkMarvofamily", {{6000.0, 1250.0}, {75.0, 75.0}, {1900.0, 1950.0}}}};
        const Case& wanted = *cases.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, KelbaGroupCase::oWideModel(), true));
        QCOMPARE(bench.window->dMaxRange(), KelbaGroupCase::oCurrent().dWideRange);
        const auto check = [&bench](const Ends& ends) {
            QCOMPARE(bench.signalScale().minValue(), 0.0);
            QCOMPARE(bench.signalScale().maxValue(), ends.dSignal);
            QCOMPARE(bench.timelineScale().minValue(), 2.0);
            QCOMPARE(bench.timelineScale().maxValue(), ends.dTimeline);
        };
        check(wanted.read);
        if (QTest::currentTestFailed())
            return;
        // Samples in millimetres survive other changes; a change of unit empties the chart.
        bench.window->chart()->setDataFromString(0, OldSamples, ';');
        bench.vChoose("FilterSettings", 0);
        bench.window->sendDelayValue();
        QVERIFY(bench.bWritten(QStringLiteral("06 24 4A 00 00 00")));
        QVERIFY(bench.bHasOldSamples());
        bench.vChooseUnit(1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 01")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTreeUnit() == 1; }, 5000));
        QVERIFY(!bench.bHasOldSamples());
        check(wanted.inch);
        if (QTest::currentTestFailed())
            return;
        bench.vChooseUnit(0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 00")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTreeUnit() == 0; }, 5000));
        check(wanted.back);
        QCOMPARE(warningCount(prompts), 0);
    }

    // Offline, a unit chosen converts the tree and empties the chart, whose samples are in the
    // other unit; another choice keeps them.
    void offlineUnitChoiceClearsChart()
    {
        Bench bench;
        bench.window.reset(new TestWindow(KelbaGroupCase::oSensor()));
        bench.window->chart()->setDataFromString(0, OldSamples, ';');
        bench.vChoose("FilterSettings", 0);
        QVERIFY(bench.bHasOldSamples());
        QCOMPARE(bench.window->nTreeUnit(), 0);
        bench.vChoose("MesurementUnit", 1);
        QCOMPARE(bench.window->nTreeUnit(), 1);
        QVERIFY(!bench.bHasOldSamples());
        // The chart's scales are the family's for inches.
        const auto scales = KelbaGroupUnitLimits::oChartScales(
            KelbaGroupValues::eKind(QString::fromLatin1(pcVarnholtKalvioPluginName())), 1, true,
            bench.window->dMaxRange());
        QCOMPARE(bench.signalScale().maxValue(), scales.oSignal.second);
        QCOMPARE(bench.timelineScale().maxValue(), scales.oTimeline.second);
    }

    // Kelba's analog model in inches: its analog points are shown converted, a converted point
    // below 2 inch raised to 2; one read in inches below 50 mm is raised to 50 on the way back
    // to millimetres, and the points keep the model's range.
    void analogPointsFollowUnit()
    {
        if (expected().nTeachMs != 2700)
            QSKIP("only Kelba has analog points");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringList(),
                             {"--model", "KLB134", "--set", "73:0=01", "--set", "104:0=0028", "--set", "105:0=04B0"}));
        QVERIFY(bench.bConnected(&prompts, true));
        QVERIFY(bench.window->oModel().bAnalogOutput);
        QCOMPARE(bench.window->nTreeUnit(), 1);
        // Read in millimetres, then converted: 40 mm is 1.57 inch, raised to 2.
        QCOMPARE(QString::number(bench.doubleValue("analog0V"), 'f', 2), QStringLiteral("2.00"));
        QCOMPARE(QString::number(bench.doubleValue("analog10V"), 'f', 2), QStringLiteral("47.24"));
        // Read in inches: as the sensor holds it.
        QVERIFY(bench.window->bReadParameter(QStringLiteral("analog0V"), false));
        QCOMPARE(QString::number(bench.doubleValue("analog0V"), 'f', 2), QStringLiteral("1.57"));
        QVERIFY(bench.property("analog0V")->propertyName().endsWith(QLatin1String(" (inch)")));
        QVERIFY(qFuzzyCompare(bench.maximum("analog10V"), 1300.0 * InchPerMm));

        bench.vChooseUnit(0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 49 00 00 00")));
        QCOMPARE(bench.doubleValue("analog0V"), 50.0);
        QCOMPARE(bench.doubleValue("analog10V"), 1200.0);
        QCOMPARE(bench.minimum("analog0V"), 30.0);
        QCOMPARE(bench.maximum("analog10V"), 1300.0);
        QVERIFY(bench.property("analog10V")->propertyName().endsWith(QLatin1String(" (mm)")));
        // The chart's axis spans the two points.
        QCOMPARE(bench.window->poChartPlot(0)->axisInterval(QwtPlot::yLeft).minValue(), 50.0);
        QCOMPARE(bench.window->poChartPlot(0)->axisInterval(QwtPlot::yLeft).maxValue(), 1200.0);
        QCOMPARE(warningCount(prompts), 0);
    }

    // The switching point's mark dragged on the chart: the whole millimetre is written at once.
    void draggedMarkWritten()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {}, true));
        bench.window->vWriteChartThreshold(0, UltrasonicDrag::Middle, 333.4);
        QVERIFY(bench.bWritten(QString::fromLatin1(expected().pcDragWrite)));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 333.0);
        QCOMPARE(warningCount(prompts), 0);
    }
};

QTEST_MAIN(tst_kelbagroup_teach)
#include "tst_kelbagroup_teach.moc"
