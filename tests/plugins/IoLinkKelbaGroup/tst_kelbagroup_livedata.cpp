// The Kelba, Lumma and Marvo windows' live data against their simulated sensors (built with one
// plug-in's entry points, this program tests that plug-in's window): the process data in the
// dock and the chart (distances, status codes, status rows), the poll's misses, the output rows
// with the one that switches all outputs, and the ranges before and after identification.
#include "KelbaGroupBench.h"
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QLoggingCategory>
#include <QTreeWidgetItem>
#include <QtTest>

using CorvelSensorPlugin::Core::SensorWindow;

namespace {

// What the three plug-ins' windows and simulated sensors differ in.
struct Expected
{
    const char* pcSensor;  // catalogue name
    const char* pcDevice;  // simulated device file
    bool bExactCodes;      // 90 00 is the distance 0, not "Object too close"
    int nUnknownMin;       // the switching range before identification
    int nUnknownMax;
    // A product name one character shorter than the family needs for its ranges, the same
    // model's name long enough, and that model's range.
    const char* pcShortName;
    const char* pcLongName;
    int nModelMin;
    int nModelMax;
    bool bRow11Bit;
};

const Expected& expected()
{
    static const QMap<QString, Expected> table{
        {"IoLinkKelbafamily", {"Kelba 100", "kelba-ultrasonic.json", false, 0, 1000, "K250", "KL250", 50, 2500, false}},
        {"IoLinkLummafamily",
         {"Lumma 120", "lumma-ultrasonic.json", false, 100, 1200, "LMU350", "LMU-350", 150, 3500, true}},
        {"IoLinkMarvofamily",
         {"Marvo 190", "marvo-ultrasonic.json", true, 100, 1900, "MRV600", "MRV-600", 300, 6000, true}}};
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

class TestWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    using SensorWindow::oNextRequest;
    using SensorWindow::vTakeAnswer;
};

struct Bench : KelbaGroupBench<TestWindow>
{
    int nDisplayHoldOffLeft() const { return window->nDisplayHoldOff(); }
    int nChartPoints() const { return window->chart()->getData(0)->size(); }
    double dLastChartValue() const { return window->chart()->getData(0)->oLast().y(); }
};

} // namespace

class tst_kelbagroup_livedata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // The distance word and the status byte of the 8-byte answer, as the dock shows them.
    void processDataShown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("caption");  // row 0, column 0
        QTest::addColumn<QString>("value");    // row 0, column 2
        QTest::addColumn<QString>("unit");     // row 0, column 3 (or "No data")
        QTest::addColumn<QList<int>>("onRows");
        const QString distance = QStringLiteral("Distance");
        const QString tooClose = QStringLiteral("Distance     Object too close");
        QTest::newRow("500 mm, bits 0 and 2") << "01F4" << 0x05 << false << distance << "500" << " mm" << QList<int>{2, 4};
        QTest::newRow("50 inch (tenths)") << "01F4" << 0x05 << true << distance << "50" << " inch" << QList<int>{2, 4};
        QTest::newRow("too close code, bits 1 and 7") << "8008" << 0x82 << false << tooClose << "" << "*"
                                                      << QList<int>{3, 9};
        QTest::newRow("too far") << "7FF8" << 0x00 << false << "Distance     Object too far" << "" << "*" << QList<int>{};
        QTest::newRow("no data") << "7FFC" << 0x00 << false << "*" << "" << "No data" << QList<int>{};
        if (expected().bExactCodes)
            QTest::newRow("top bit: the distance 0") << "9000" << 0x00 << false << distance << "0" << " mm" << QList<int>{};
        else
            QTest::newRow("top bit: too close") << "9000" << 0x00 << false << tooClose << "" << "*" << QList<int>{};
    }
    void processDataShown()
    {
        QFETCH(QString, word);
        QFETCH(int, status);
        QFETCH(bool, inch);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(QList<int>, onRows);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, inch ? QStringList{"--set", "73:0=01"} : QStringList()));
        QCOMPARE(bench.window->nUnitMode(), inch ? 1 : 0);
        QVERIFY(bench.bCommand("distance " + word.toLatin1()));
        QVERIFY(bench.bCommand("status " + QByteArray::number(status, 16).rightJustified(2, '0')));
        QVERIFY(bench.bRunUntil(
            [&]() {
                return (caption == QLatin1String("*") || bench.row(0, 0) == caption) && bench.row(0, 2) == value
                    && (unit == QLatin1String("*") || bench.row(0, 3) == unit);
            },
            10000));
        QVERIFY(bench.bPolled(2));
        for (int row = 2; row <= 9; ++row)
            QCOMPARE(bench.row(row, 3), onRows.contains(row) ? QStringLiteral("On") : QStringLiteral("Off"));
        QVERIFY(warningCount(prompts) == 0);
    }

    // One answer in every 17 polls of an undisturbed cycle is not shown: the one that comes in
    // while the countdown stands at 1.
    void oneAnswerInSeventeenUnshown()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        bench.window->vStopQuery();
        (void)bench.bRunUntil([]() { return false; }, 300);  // the poll in flight, answered
        QList<int> unshown;
        for (int poll = 0; poll < 34; ++poll) {
            (void)bench.window->oNextRequest();
            const int distance = 100 + poll;
            QByteArray answer(8, '\0');
            answer[4] = char(distance >> 8);
            answer[5] = char(distance & 0xFF);
            bench.window->vTakeAnswer(answer);
            if (bench.row(0, 2) != QString::number(distance))
                unshown << bench.window->oCountdown().nSelector();
        }
        QCOMPARE(unshown, (QList<int>{1, 1}));
    }

    // While distances are held off (after a change) they do not show; "No data" shows in Marvo
    // only; the status rows always follow the sensor.
    void heldOffDisplay()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bCommand("distance 01F4"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("500"); }, 10000));
        bench.window->vHoldOffDisplay(100000);
        QVERIFY(bench.bCommand("distance 0190"));
        QVERIFY(bench.bCommand("status 01"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(2, 3) == QLatin1String("On"); }, 10000));
        QCOMPARE(bench.row(0, 2), QStringLiteral("500"));
        QVERIFY(bench.bCommand("distance 7FFC"));
        QVERIFY(bench.bPolled(3));
        QCOMPARE(bench.row(0, 3), expected().bExactCodes ? QStringLiteral("No data") : QStringLiteral(" mm"));
        QVERIFY(bench.nDisplayHoldOffLeft() < 100000);
    }

    // A status code puts one point at its code into the chart, however long it lasts; the next
    // distance charts again.
    void statusChartedOnce()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bCommand("distance 01F4"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("500"); }, 10000));
        QVERIFY(bench.bCommand("distance 8008"));
        QVERIFY(bench.bRunUntil([&]() { return bench.dLastChartValue() == 32776.0; }, 10000));
        const int points = bench.nChartPoints();
        QVERIFY(bench.bPolled(4));
        QCOMPARE(bench.nChartPoints(), points);
        QVERIFY(bench.bCommand("distance 01F4"));
        QVERIFY(bench.bRunUntil([&]() { return bench.dLastChartValue() == 500.0; }, 10000));
        QVERIFY(bench.bPolled(3));
        QVERIFY(bench.nChartPoints() >= points + 3);
    }

    // With the live data switched off the window rests: no polls, and neither the dock's rows
    // nor the chart change while the sensor's values do; switched on, they show.
    void liveDataOffShowsNothing()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bCommand("distance 01F4"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("500"); }, 10000));
        QAction* live = bench.window->form()->actionEnable_live_data;
        live->setChecked(false);
        bench.window->actionEnableLiveData();
        (void)bench.bPolled(1, 500);  // a poll in flight may still come in
        const int points = bench.nChartPoints();
        const int polls = bench.nPolls();
        QVERIFY(bench.bCommand("distance 0190"));
        QVERIFY(bench.bCommand("status 01"));
        // Ten poll intervals (scaled) and more: nothing goes out, nothing changes.
        (void)bench.bRunUntil([]() { return false; }, 1000);
        QCOMPARE(bench.nPolls(), polls);
        QCOMPARE(bench.row(0, 2), QStringLiteral("500"));
        QCOMPARE(bench.row(2, 3), QStringLiteral("Off"));
        QCOMPARE(bench.nChartPoints(), points);
        QVERIFY(bench.window->isOnline());
        // On again: the sensor's present values show.
        live->setChecked(true);
        bench.window->actionEnableLiveData();
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("400"); }, 10000));
        QCOMPARE(bench.row(2, 3), QStringLiteral("On"));
        QCOMPARE(warningCount(prompts), 0);
    }

    // The third unanswered poll in a row takes the window offline, with one warning.
    void silentSensorGoesOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bPolled(2));
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 15000));
        QCOMPARE(warningCount(prompts), 1);
        QVERIFY(prompts.requests.last().text.contains(QLatin1String("did not respond")));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        // No more polls go out.
        const int polls = bench.nPolls();
        QTest::qWait(500);
        QCOMPARE(bench.nPolls(), polls);
    }

    // Missed polls count only in a row: an answered poll between them refills the allowance, so
    // single misses over the window's life never drop the sensor.
    void answeredPollRefillsMisses()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        for (int miss = 0; miss < 4; ++miss) {
            // One poll goes unanswered: silent while it arrives, then answering again.
            QVERIFY(bench.bCommand("silent 1"));
            QVERIFY(bench.bPolled(1));
            QVERIFY(bench.bCommand("silent 0"));
            QVERIFY(bench.bPolled(2, 15000));
        }
        QVERIFY(bench.window->isOnline());
        QCOMPARE(warningCount(prompts), 0);
    }

    // A read-all pauses the polls; they resume as soon as it has ended, not when its timed
    // progress bar runs out.
    void pollingResumesAfterReadAll()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bPolled(1));
        const int from = bench.nFramesReceived();
        bench.window->vReadAllFromToolbar();
        const QStringList during = bench.framesReceived(from);
        QVERIFY(during.contains(QStringLiteral("05 26 41 00 00")));
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bPolled(2, 2000));
        QCOMPARE(warningCount(prompts), 0);
    }

    // A window closed while its poll is still with the channel: the channel finishes the request
    // it holds and reports it; nothing of it was freed under the channel.
    void closedWithPollInFlight()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QVERIFY(bench.bCommand("delay 400"));
        QVERIFY(bench.bPolled(1));
        bench.window->close();
        bench.window.reset();
        // The answer arrives after the window is gone; the channel goes on serving a new window.
        QTest::qWait(900);
        QVERIFY(bench.channel->bIsRunning());
        QVERIFY(bench.bCommand("delay 0"));
        bench.window.reset(new TestWindow(KelbaGroupCase::oSensor()));
        bench.window->vSetChannel(bench.channel.get());
        bench.window->updateComPortList({bench.process.oFirstLine()});
        QVERIFY(bench.bConnected(&prompts));
    }

    // The output rows: row 14 switches all outputs on (0xFE) and off (0x00, row 10 stays ticked);
    // a row without an output bit (Kelba's row 11) keeps its state text.
    void outputRows()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts));
        QTreeWidgetItem* row14 = bench.window->poProcessDataItem(14);
        row14->setCheckState(2, Qt::Checked);
        int from = bench.nFramesReceived();
        bench.window->updateCheckState(row14, 2);
        QVERIFY(bench.framesReceived(from).contains(QStringLiteral("03 23 FE")));
        for (int row = 10; row <= 14; ++row) {
            QCOMPARE(bench.window->poProcessDataItem(row)->checkState(2), Qt::Checked);
            QCOMPARE(bench.row(row, 3), QStringLiteral("On"));
        }
        row14->setCheckState(2, Qt::Unchecked);
        from = bench.nFramesReceived();
        bench.window->updateCheckState(row14, 2);
        QVERIFY(bench.framesReceived(from).contains(QStringLiteral("03 23 00")));
        QCOMPARE(bench.window->poProcessDataItem(10)->checkState(2), Qt::Checked);
        QCOMPARE(bench.row(10, 3), QStringLiteral("On"));
        for (int row = 11; row <= 14; ++row) {
            QCOMPARE(bench.window->poProcessDataItem(row)->checkState(2), Qt::Unchecked);
            QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
        }
        // Row 11: Kelba's carries no bit, its text stays; the others' sets bit 1.
        QTreeWidgetItem* row11 = bench.window->poProcessDataItem(11);
        row11->setCheckState(2, Qt::Checked);
        from = bench.nFramesReceived();
        bench.window->updateCheckState(row11, 2);
        QVERIFY(bench.framesReceived(from).contains(expected().bRow11Bit ? QStringLiteral("03 23 02")
                                                                         : QStringLiteral("03 23 00")));
        QCOMPARE(bench.row(11, 3), expected().bRow11Bit ? QStringLiteral("On") : QStringLiteral("Off"));
        // Offline the rows change and nothing is sent.
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 5000));
        from = bench.nFramesReceived();
        row14->setCheckState(2, Qt::Checked);
        bench.window->updateCheckState(row14, 2);
        QCOMPARE(bench.row(12, 3), QStringLiteral("On"));
        QVERIFY(!bench.framesReceived(from).contains(QStringLiteral("03 23 FE")));
    }

    // Before a sensor is identified the family's range holds: the editing limits and the range
    // the chart is scaled to.
    void rangesBeforeIdentification()
    {
        PromptScript prompts;
        TestWindow window(KelbaGroupCase::oSensor());
        QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
        QtProperty* threshold = window.poFindSubProperty(window.data()->poRootProperty, "SwitchingThresholdA2");
        QCOMPARE(doubles->minimum(threshold), double(expected().nUnknownMin));
        QCOMPARE(doubles->maximum(threshold), double(expected().nUnknownMax));
        QCOMPARE(window.dMaxRange(), double(expected().nUnknownMax));
    }

    // A product name shorter than the family needs is identified but selects no model: the
    // ranges stay; the same model with a name long enough gets its range.
    void nameLengthForRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("applied");
        QTest::newRow("one character short") << expected().pcShortName << false;
        QTest::newRow("long enough") << expected().pcLongName << true;
    }
    void nameLengthForRanges()
    {
        QFETCH(QString, name);
        QFETCH(bool, applied);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bOnline(&prompts, {"--set", "18:0=" + hexText(name)}));
        QCOMPARE(bench.window->oIdentityAnswer(), name);
        QCOMPARE(bench.window->oModel().bFound, applied);
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        QtProperty* threshold = bench.property("SwitchingThresholdA1");
        QCOMPARE(doubles->minimum(threshold), double(applied ? expected().nModelMin : expected().nUnknownMin));
        QCOMPARE(doubles->maximum(threshold), double(applied ? expected().nModelMax : expected().nUnknownMax));
        QCOMPARE(bench.window->dMaxRange(), double(applied ? expected().nModelMax : expected().nUnknownMax));
    }
};

QTEST_MAIN(tst_kelbagroup_livedata)
#include "tst_kelbagroup_livedata.moc"
