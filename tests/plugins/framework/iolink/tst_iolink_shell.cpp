// The shell operations of the kit's chart window by the rows of their variants table, on the test
// family's chart window against the simulated IO-Link master: the presentation mode with and
// without the charts, a connected window's direction choice cancelled (the connection stays), a
// confirmed choice of another port, and the port and output selections across a language change.
#include "PromptScript.h"
#include "SensorWindowBench.h"
#include "TestfamilyChartWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkShellVariant;
using CorvelSensorPlugin::Core::SensorWindowBase;
using CorvelSensorPlugin::Core::TestfamilyChartWindow;

namespace {

const char* const OtherPort = "/dev/kalvio-no-such-port";

Morlix::SensorBasic testSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("TF-100");
    return sensor;
}

// The window on the simulated test family sensor, with a second port in its selection.
struct Bench : SensorWindowBench<TestfamilyChartWindow>
{
    bool bConnected(PromptScript* prompts, const IoLinkShellVariant& shell = IoLinkShellVariant())
    {
        if (!bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"), {},
                    [shell] { return new TestfamilyChartWindow(testSensor(), shell); }))
            return false;
        window->updateComPortList({process.oFirstLine(), QLatin1String(OtherPort)});
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vPick(2);
        return window->isOnline() && bRunUntil([this]() { return window->nAnswers() > 0; }, 10000);
    }
    void vPick(int index)
    {
        window->data()->poPortCombo->setCurrentIndex(index);
        window->actionConnectSensor(index);
    }
};

} // namespace

class tst_iolink_shell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    // Presentation mode: the tree goes either way; the observation dock only in the windows whose
    // charts go too. "Measurement Value" stays open, the status and output groups fold, and all
    // of it comes back.
    void presentationMode_data()
    {
        QTest::addColumn<bool>("hidesCharts");
        QTest::newRow("charts hidden") << true;
        QTest::newRow("charts kept") << false;
    }
    void presentationMode()
    {
        QFETCH(bool, hidesCharts);
        IoLinkShellVariant shell;
        shell.bPresentationHidesCharts = hidesCharts;
        TestfamilyChartWindow window(testSensor(), shell);
        window.show();
        auto* observation = window.findChild<QDockWidget*>(QStringLiteral("observation"));
        QTreeWidget* processData = window.findChild<QTreeWidget*>(QStringLiteral("processdataTree"));
        QVERIFY(observation && processData);
        QTreeWidgetItem* measurement = processData->topLevelItem(0);
        QTreeWidgetItem* deviceToMaster = processData->topLevelItem(1);
        QTreeWidgetItem* masterToDevice = processData->topLevelItem(2);
        QVERIFY(observation->isVisible());

        window.vSensorUpdate(true);
        QVERIFY(!window.data()->poPropertyDock->isVisible());
        QCOMPARE(observation->isVisible(), !hidesCharts);
        QVERIFY(measurement->isExpanded());
        QVERIFY(!deviceToMaster->isExpanded());
        QVERIFY(!masterToDevice->isExpanded());

        window.vSensorUpdate(false);
        QVERIFY(window.data()->poPropertyDock->isVisible());
        QVERIFY(observation->isVisible());
        QVERIFY(deviceToMaster->isExpanded());
        QVERIFY(masterToDevice->isExpanded());
    }

    // A connected window asked for another port: cancelling the direction dialog, or the
    // confirmation of "PC -> Sensor", keeps the connection and shows its port again.
    void cancelledChoiceKeepsConnection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("confirmation");
        QTest::newRow("dialog cancelled") << "cancel" << int(QMessageBox::Ok);
        QTest::newRow("overwrite not confirmed") << "pcToSensor" << int(QMessageBox::Cancel);
    }
    void cancelledChoiceKeepsConnection()
    {
        QFETCH(QString, button);
        QFETCH(int, confirmation);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        prompts.answerButton(QMessageBox::StandardButton(confirmation));
        bench.vPick(3);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
        QCOMPARE(selected.count(), 0);
        const int answers = bench.window->nAnswers();
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswers() > answers; }, 10000));
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
    }

    // A connected window's choice of another port confirmed: the old connection goes, the new
    // port is asked for and connected.
    void confirmedChoiceLeavesConnection()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts));
        QSignalSpy selected(bench.window.get(), &SensorWindowBase::vComPortSelected);
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.vPick(3);
        // Offline first (the empty port), then the new port asked for; the bench's channel
        // answers there too.
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(0).first().toString(), QString());
        QCOMPARE(selected.at(1).first().toString(), QString::fromLatin1(OtherPort));
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 3);
        QCOMPARE(bench.window->data()->nPreviousPortIndex, 3);
    }

    // "Offline" chosen: the next progress dialog has the family's number of steps again.
    void offlineRestoresProgressSteps_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("restored");
        QTest::newRow("kit") << 0 << 1000;
        QTest::newRow("family") << 855 << 855;
    }
    void offlineRestoresProgressSteps()
    {
        QFETCH(int, steps);
        QFETCH(int, restored);
        PromptScript prompts;
        IoLinkShellVariant shell;
        shell.nProgressSteps = steps;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts, shell));
        bench.window->vSetProgressLength(77);
        bench.vPick(0);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->nProgressLength(), restored);
    }

    // A language change keeps the port and output selections; a window without the observation
    // dock leaves its title alone.
    void languageChangeKeepsSelections_data()
    {
        QTest::addColumn<bool>("observationDock");
        QTest::newRow("observation dock") << true;
        QTest::newRow("no observation dock") << false;
    }
    void languageChangeKeepsSelections()
    {
        QFETCH(bool, observationDock);
        PromptScript prompts;
        IoLinkShellVariant shell;
        shell.bObservationDock = observationDock;
        Bench bench;
        QVERIFY(bench.bConnected(&prompts, shell));
        bench.window->outputCombo()->setCurrentIndex(1);
        auto* observation = bench.window->findChild<QDockWidget*>(QStringLiteral("observation"));
        observation->setWindowTitle(QStringLiteral("unchanged"));
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
        QCOMPARE(bench.window->outputCombo()->currentIndex(), 1);
        QCOMPARE(observation->windowTitle() == QLatin1String("unchanged"), !observationDock);
        QVERIFY(bench.window->isOnline());
    }
    // "PC -> Sensor" by the variant: its own progress steps, and the live data started after the
    // tree was written or left to the user.
    void pcToSensorByVariant_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("liveData");
        QTest::addColumn<int>("shown");
        QTest::newRow("kit") << 0 << true << 1000;
        QTest::newRow("colour window") << 900 << false << 900;
    }
    void pcToSensorByVariant()
    {
        QFETCH(int, steps);
        QFETCH(bool, liveData);
        QFETCH(int, shown);
        PromptScript prompts;
        IoLinkShellVariant shell;
        shell.nPcToSensorProgressSteps = steps;
        shell.bLiveDataAfterPcToSensor = liveData;
        Bench bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"), {},
                             [shell] { return new TestfamilyChartWindow(testSensor(), shell); }));
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
        prompts.answerButton(QMessageBox::Ok);
        int length = 0;
        // The dialog's length as it is first shown.
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&]() {
            if (!length && bench.window->bProgressShown())
                length = bench.window->nProgressLength();
        });
        probe.start(1);
        bench.vPick(2);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(length, shown);
        QCOMPARE(bench.window->form()->actionEnable_live_data->isChecked(), liveData);
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
        QCOMPARE(bench.bRunUntil([&]() { return bench.window->nAnswers() > 0; }, 1500), liveData);
        // Switched on by the user, the live data runs.
        if (!liveData) {
            bench.window->form()->actionEnable_live_data->trigger();
            QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswers() > 0; }, 10000));
        }
    }
};

QTEST_MAIN(tst_iolink_shell)
#include "tst_iolink_shell.moc"
