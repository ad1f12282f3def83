// The colour sensor's window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The identity check at each catalogue rate
// (last to first), the firmware generations, the refusals, and the register operations with the
// frames the sensor receives.
#include "DirectionDialogAnswer.h"
#include "FennoCommands.h"
#include "FennoColourCharts.h"
#include "FennoTreeTable.h"
#include "GermanCatalogue.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "SimWindowRig.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/ValueOverTime.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace {

const char kModel[] = "FC 30 colour sensor";  // catalogue rates 9600;38400, group 12, types 31 and 32

// The window in its sub-window, its interface object handing it a real channel on the
// simulator's pseudo-terminal when it registers the port, as the program's device manager does.
struct Rig : SimWindowRig<SensorWindow>
{
    bool bStart(const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-slash"), QStringLiteral("fenno-colour.json"), QString::fromUtf8(kModel), knobs);
    }
    // The window shown and active, as the user sees it (the tree's editors are clicked open).
    bool bShow()
    {
        area.show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window);
    }
    // Every request the sensor took so far is in the log: a register asked for over the
    // simulator's own input comes back after them.
    bool bSynced()
    {
        sim.vWrite("get 0E0");
        return sim.bWaitForLine(QStringLiteral("REG 0E0"));
    }
    // The port picked as a user picks it: from "Offline" one step down (past the separator),
    // the dialog answered with `button`.
    void vPickPort(const QString& button)
    {
        answerConnectionDialog([button](ConnectionSwitchDialog* dialog) {
            if (auto* chosen = dialog->findChild<QPushButton*>(button))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
        });
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
    }
    // The version requests and Fyrn-mode switches the sensor saw, with their rates.
    QStringList identityTraffic()
    {
        QStringList seen;
        for (const QString& line : sim.oLines(QStringLiteral("RX "))) {
            if (line.contains(QLatin1String("0V")) || line.contains(QLatin1String("/020J0")))
                seen << line;
        }
        return seen;
    }
};

} // namespace

class TestFennoDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sensorToPc();
    void impulseDisablesOffDelay();
    void connectRefused_data();
    void connectRefused();
    void cancelKeepsThePort();
    void pcToSensorWritesHeldValues();
    void pcToSensorRetriesRefusedWrites();
    void pcToSensorCancelled_data();
    void pcToSensorCancelled();
    void readThresholdsAction_data();
    void readThresholdsAction();
    void registerOperations_data();
    void registerOperations();
    void differingEchoIsRefused();
    void treeEditsGoOut_data();
    void treeEditsGoOut();
    void automaticConnect();
    void liveData();
    void olderFirmwareColour();
    void silence();
    void thresholdChanges_data();
    void thresholdChanges();
    void expertMenuWarning_data();
    void expertMenuWarning();
    void refusedEchoIsSentThreeTimes();
    void closeTurnsTheLedsOff();
    void settingsFile();
    void settingsFileRefused_data();
    void settingsFileRefused();
    void factoryReset_data();
    void factoryReset();
    void exportAndClear_data();
    void exportAndClear();
    void dragMarks_data();
    void dragMarks();
    void textOutsideRequests();
    void languageSwitchSendsNothing();
    void liveDataKeepsTheWindowUsable();

private:
    bool bConnect(Rig& rig, PromptScript& prompts);
};

void TestFennoDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFennoDevice::init()
{
    Morlix::Globals::setLanguage("en");
}

bool TestFennoDevice::bConnect(Rig& rig, PromptScript& prompts)
{
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

void TestFennoDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--rate"), QStringLiteral("9600")}));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /020J0057.")));
    const QStringList seen = rig.identityTraffic();
    QVERIFY2(seen.size() >= 3, qPrintable(seen.join('\n')));
    QCOMPARE(seen.at(0), QStringLiteral("RX /000V49. @38400 IGNORED"));
    QCOMPARE(seen.at(1), QStringLiteral("RX /000V49. @9600"));
    QCOMPARE(seen.at(2), QStringLiteral("RX /020J0057. @9600"));
    QVERIFY(rig.sim.oLines(QStringLiteral("TX /070V13:0C1F72.")).size() == 1);
    QCOMPARE(rig.window->nFirmwareCode(), 19);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: 19 (%2 - Baud 9600)").arg(kModel, rig.port()));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor..."));
    // The newer firmware keeps the advanced tool bar hidden; the registers were read.
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("advancedToolbar"))->isHidden());
    QVERIFY(rig.window->oEntryValue(FennoCommands::ExpertMenu).isValid());
    QCOMPARE(rig.window->oEntryValue(FennoCommands::OnDelay1).toInt(), 0);
    QCOMPARE(rig.window->oEntryValue(FennoCommands::PinFunction1).toInt(), 1);
}

// An output whose impulse length the sensor gives is not 0 takes no OFF delay: after reading,
// its "OFF Delay" entry is disabled and says why; the others stay open.
void TestFennoDevice::impulseDisablesOffDelay()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l1 0000")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l2 0096")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l3 0000")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->oEntryValue(FennoCommands::Impulse1 + 1).toInt(), 150);
    const QString why = QStringLiteral("If an impulse length has been set, no Off-Delay can be set");
    for (int k = 0; k < 3; ++k) {
        QtProperty* offDelay = rig.window->tree()->poProperty(FennoCommands::OffDelay1 + k);
        QCOMPARE(offDelay->isEnabled(), k != 1);
        QCOMPARE(offDelay->toolTip(), k == 1 ? why : QString());
    }
}

void TestFennoDevice::connectRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("older firmware") << QStringList{"--firmware", "12"} << true << 18 << "Successfuly connected to sensor"
                                    << int(QMessageBox::Information);
    QTest::newRow("leading bytes") << QStringList{"--leading", "zz"} << true << 19 << "Successfuly connected to sensor"
                                   << int(QMessageBox::Information);
    QTest::newRow("another group") << QStringList{"--group", "13"} << false << 20
                                   << "The connected sensor does not match currently selected sensor, please try again "
                                      "with the proper sensor"
                                   << int(QMessageBox::Warning);
    QTest::newRow("wrong checksum at every rate")
        << QStringList{"--bad-checksum"} << false << 20
        << "The sensor did not respond, please make sure it is properly connected to the selected port and try again"
        << int(QMessageBox::Critical);
    QTest::newRow("silent") << QStringList{"--silent"} << false << 20
                            << "The sensor did not respond, please make sure it is properly connected to the "
                               "selected port and try again"
                            << int(QMessageBox::Critical);
}

void TestFennoDevice::connectRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(int, firmware);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(rig.window->bConnected(), connects);
    QCOMPARE(rig.window->nFirmwareCode(), firmware);
    QCOMPARE(rig.combo()->currentIndex(), connects ? 2 : 0);
    if (!connects) {
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
        // Both rates were tried.
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX /000V49.")).size(), 2);
    }
    if (firmware == 18)
        QVERIFY(!rig.window->findChild<QToolBar*>(QStringLiteral("advancedToolbar"))->isHidden());
}

void TestFennoDevice::cancelKeepsThePort()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.combo()->currentIndex(), 2);
    // Another choice of the same port, cancelled: the port stays, still connected.
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), "click", Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_COMPARE(rig.combo()->currentIndex(), 2);
    // "PC -> Sensor" cancelled in its confirmation: the same.
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Cancel);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_COMPARE(prompts.requests.size(), asked + 1);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QTRY_COMPARE(rig.combo()->currentIndex(), 2);
}

void TestFennoDevice::pcToSensorWritesHeldValues()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // A value held by the window goes to the sensor when "PC -> Sensor" is chosen; one the tree
    // has detached (the filter, with the expert menu off) does not.
    rig.window->vSetEntryValue(FennoCommands::NpnPnp1 + 1, 1);
    rig.window->vSetEntryValue(FennoCommands::Filter, 5);
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 2, 20000);
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Successfuly connected to sensor"));
    QVERIFY(rig.window->bConnected());
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX /070p02xx1xx5B. @9600")).isEmpty());
    QVERIFY(!rig.sim.oLines(QStringLiteral("TX /090M0p021010029.")).isEmpty());
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /020F055E.")).isEmpty());
    // In identifier order: the pin functions, the output settings, the expert menu.
    QStringList written;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")))
        written << line.section(QLatin1Char(' '), 1, 1);
    const int pins = written.indexOf(QRegularExpression(QStringLiteral("/070p03.*")));
    const int npn = written.indexOf(QStringLiteral("/070p02xx1xx5B."));
    const int menu = written.indexOf(QRegularExpression(QStringLiteral("/020E0.*")));
    QVERIFY(pins >= 0 && pins < npn && npn < menu);
}

void TestFennoDevice::pcToSensorRetriesRefusedWrites()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // The PC holds the expert menu on; the sensor keeps its own value and answers with it.
    rig.window->vSetEntryValue(FennoCommands::ExpertMenu, 1);
    QVERIFY(rig.bKnob(QStringLiteral("refuse 1")));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // what was not written
    prompts.answerButton(QMessageBox::Ok);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() >= asked + 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /020E0159.")).size(), 3, 10000);
    QTest::qWait(200);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /020E0159.")).size(), 3);
    const QStringList told = prompts.messages().mid(asked);
    QVERIFY2(!told.filter(QStringLiteral("written")).isEmpty(), qPrintable(told.join('|')));
    QVERIFY(rig.window->bConnected());
}

// "PC -> Sensor" shows its progress with a Cancel button over the window. Clicked on the screen
// while the entries are written, it stops the run after the entry in flight: the window stays
// connected and says how many were written (they stay written); the entries after it (the expert
// menu among them) are not sent. Never clicked, every entry goes out and nothing is said of it.
void TestFennoDevice::pcToSensorCancelled_data()
{
    QTest::addColumn<int>("cancelAfter");  // entries written before the click; 0: never clicked
    QTest::newRow("never") << 0;
    QTest::newRow("after three entries") << 3;
}

void TestFennoDevice::pcToSensorCancelled()
{
    QFETCH(int, cancelAfter);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.area));
    const int asked = prompts.requests.size();
    const int before = rig.sim.oLines(QString()).size();
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // what was written
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    int steps = 0;
    int shownAt = -1;
    bool clicked = false;
    QTimer user;
    user.setInterval(1);
    connect(&user, &QTimer::timeout, [&]() {
        IoLinkProgressDialog* dialog = rig.window->progress();
        if (!dialog || !dialog->isVisible())
            return;
        steps = dialog->nMaximum();
        if (shownAt < 0)
            shownAt = dialog->nValue();
        if (!cancelAfter || clicked || dialog->nValue() < cancelAfter)
            return;
        clicked = ScreenClick::bClick(dialog->cancelButton());
    });
    user.start();
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().mid(asked).contains(QStringLiteral("Successfuly connected to sensor")),
                             30000);
    user.stop();
    QVERIFY(rig.window->bConnected());
    QVERIFY(!rig.window->progress()->isVisible());
    // The run was seen from its start; its bar counts the entries.
    QCOMPARE(shownAt, 0);
    QVERIFY2(steps > 8, qPrintable(QString::number(steps)));
    QVERIFY(rig.bSynced());
    bool menu = false;
    for (const QString& line : rig.sim.oLines(QString()).mid(before))
        menu = menu || line.startsWith(QLatin1String("RX /020E0"));
    const QStringList told = prompts.messages().mid(asked);
    const QStringList cancelled = told.filter(QStringLiteral("cancelled"));
    if (!cancelAfter) {
        QVERIFY(menu);
        QVERIFY2(cancelled.isEmpty(), qPrintable(cancelled.join('|')));
        return;
    }
    QVERIFY(clicked);
    QVERIFY(!menu);
    QCOMPARE(cancelled.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Writing was cancelled: (\\d+) of (\\d+) parameters were written and stay "
                                          "written in the sensor; (\\d+) were not written\\.$"))
            .match(cancelled.first());
    QVERIFY2(match.hasMatch(), qPrintable(cancelled.first()));
    // The entry in flight when the button was clicked ended; none followed it.
    const int written = match.captured(1).toInt();
    QVERIFY2(written >= cancelAfter && written <= cancelAfter + 1, qPrintable(cancelled.first()));
    QCOMPARE(match.captured(2).toInt(), steps);
    QCOMPARE(match.captured(3).toInt(), steps - written);
    QVERIFY(told.filter(QStringLiteral("stopped answering")).isEmpty());
}

// The hidden "Read Thresholds" (disabled and out of sight, as shipped) reads, when triggered,
// the thresholds of outputs 3, 2, 1 (their RGB thresholds first on the newer sensors), then
// their HSL window sizes, then (newer sensors in RGB detection) their RGB window sizes; nothing
// else goes out but the status poll.
void TestFennoDevice::readThresholdsAction_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QStringList>("sent");  // the requests without their checksums
    const auto each = [](const QString& form, const QStringList& items) {
        QStringList made;
        for (const char* output : {"3", "2", "1"}) {
            for (const QString& item : items)
                made << form.arg(QLatin1String(output), item);
        }
        return made;
    };
    const QStringList rgb = each(QStringLiteral("/040O0a%1%2"), {"R", "G", "B"});
    const QStringList hsl = each(QStringLiteral("/040O0a%1%2"), {"R", "G", "B", "S", "L"});
    QStringList hslSizes;
    for (const char* output : {"3", "2", "1"}) {
        for (const char* reg : {"c", "d", "e"})
            hslSizes << QStringLiteral("/030O0%1%2").arg(QLatin1String(reg), QLatin1String(output));
    }
    const QStringList rgbSizes = each(QStringLiteral("/040O0c%1%2"), {"R", "G", "B"});
    QTest::newRow("code 19, RGB detection") << QStringList{"set 0M0 2"} << rgb + hsl + hslSizes + rgbSizes;
    QTest::newRow("code 18") << QStringList{"firmware 12"} << hsl + hslSizes;
}

void TestFennoDevice::readThresholdsAction()
{
    QFETCH(QStringList, knobs);
    QFETCH(QStringList, sent);
    Rig rig;
    QVERIFY(rig.bStart());
    for (const QString& knob : knobs)
        QVERIFY(rig.bKnob(knob));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    auto* action = rig.window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Read Thresholds"));
    QVERIFY(!action->isVisible());
    QVERIFY(!action->isEnabled());
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar1"))->actions().contains(action));
    QVERIFY(rig.bSynced());
    const int before = rig.sim.oLines(QString()).size();
    action->trigger();
    QVERIFY(rig.bSynced());
    QStringList requests;
    for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
        const QString frame = line.section(QLatin1Char(' '), 1, 1);
        if (line.startsWith(QLatin1String("RX ")) && frame.contains(QLatin1String("O0")))
            requests << frame.left(frame.size() - 3);
    }
    QCOMPARE(requests, sent);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::registerOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("answered");
    QTest::newRow("expert menu read") << "expert" << "/010E06B." << "/040M0E0023.";
    QTest::newRow("ON delay 200 of output 1") << "ondelay" << "/070O0j100C847." << "/090M0O0j100C834.";
    QTest::newRow("filter item 12") << "filter" << "/020F0C28." << "/040M0F0C53.";
    QTest::newRow("NPN/PNP item 1 of output 2") << "npn" << "/070p02xx1xx5B." << "/090M0p021010029.";
    QTest::newRow("Detection RGB on code 19") << "rgb" << "/020M02qq." << "/040M0M0229.";
}

void TestFennoDevice::registerOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, sent);
    QFETCH(QString, answered);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    bool done = false;
    if (operation == QLatin1String("expert")) {
        done = window->bReadExpertMenu();
        QCOMPARE(window->oEntryValue(FennoCommands::ExpertMenu).toInt(), 0);
    } else if (operation == QLatin1String("ondelay")) {
        done = window->bWriteSwitchingDelay(true, '1', 200);
        QVERIFY(window->bReadSwitchingDelays('1'));
        QCOMPARE(window->oEntryValue(FennoCommands::OnDelay1).toInt(), 200);
    } else if (operation == QLatin1String("filter")) {
        done = window->bWriteFilter(12);
        QCOMPARE(window->oEntryValue(FennoCommands::Filter).toInt(), 12);
    } else if (operation == QLatin1String("npn")) {
        done = window->bWritePinConfiguration('2', -1, -1, 1, -1, -1);
    } else if (operation == QLatin1String("rgb")) {
        done = window->bWriteOperationMode(0);
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!tabs->isTabEnabled(0));
        // Read back, code 2 is "Detection RGB" again.
        QVERIFY(window->bReadOperationMode());
        QCOMPARE(window->oEntryValue(FennoCommands::OperationMode).toInt(), 0);
    }
    QVERIFY(done);
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX %1 @9600").arg(sent)).isEmpty());
    QVERIFY(!rig.sim.oLines(QStringLiteral("TX %1").arg(answered)).isEmpty());
}

void TestFennoDevice::differingEchoIsRefused()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bKnob(QStringLiteral("refuse 1")));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bWriteFilter(5));
    QCOMPARE(prompts.requests.size(), asked + 1);
    QVERIFY2(prompts.requests.last().text.contains(QLatin1String("was not written")),
             qPrintable(prompts.requests.last().text));
    // Read back: the tree shows what the sensor holds.
    QCOMPARE(rig.window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::treeEditsGoOut_data()
{
    QTest::addColumn<bool>("expert");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("answered");
    QTest::newRow("filter 4096 samples") << true << "66" << "4096 samples" << "" << "/020F0C28." << "/040M0F0C53.";
    QTest::newRow("ON delay 200 of output 1") << true << "44" << "" << "200" << "/070O0j100C847." << "/090M0O0j100C834.";
    QTest::newRow("NPN of output 2") << false << "39" << "NPN" << "" << "/070p02xx1xx5B." << "/090M0p021010029.";
    QTest::newRow("expert menu on") << false << "64" << "Yes" << "" << "/020E01" << "/040M0E01";
}

void TestFennoDevice::treeEditsGoOut()
{
    QFETCH(bool, expert);
    QFETCH(QString, id);
    QFETCH(QString, picked);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, answered);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    TreeHands hands = TreeHands::of(rig.window);
    // The newer sensor's expert-menu warning, confirmed.
    if (expert || id == QLatin1String("64"))
        prompts.answerButton(QMessageBox::Ok);
    if (expert) {
        QVERIFY2(hands.pick(QStringLiteral("64"), QStringLiteral("Yes")), qPrintable(hands.problem()));
        QTRY_VERIFY(hands.row(id));
    }
    if (!picked.isEmpty())
        QVERIFY2(hands.pick(id, picked), qPrintable(hands.problem()));
    else
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("TX %1").arg(answered)).isEmpty(), 10000);
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX %1").arg(sent)).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::automaticConnect()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    rig.plugin->vAutoConnect(rig.port());
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.combo()->currentText(), rig.port());
    QVERIFY(prompts.requests.isEmpty());  // no message box
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /020J0057.")));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: 19 (%2 - Baud 9600)").arg(kModel, rig.port()));
}

void TestFennoDevice::liveData()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // Every cycle: the HSL read, the RGB read, the status read, in this order.
    QTRY_VERIFY(rig.sim.oLines(QStringLiteral("RX /000W48.")).size() >= 2);
    QStringList cycle;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")))
        cycle << line.section(QLatin1Char(' '), 1, 1);
    const int first = cycle.indexOf(QStringLiteral("/020D0p19."));
    QVERIFY(first >= 0);
    QCOMPARE(cycle.mid(first, 3), (QStringList{"/020D0p19.", "/020D0s1A.", "/000W48."}));
    // Status 0005, error 0, class 2: outputs 1 and 3 lit, the signal too high.
    SensorWindow* window = rig.window;
    QTRY_COMPARE(window->nLedState(1), 2);
    QCOMPARE(window->nLedState(2), 1);
    QCOMPARE(window->nLedState(3), 2);
    QCOMPARE(window->nSignalIcon(), 0);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionSwitch_to_Fyrn"))->toolTip(),
             QStringLiteral("Signal Strength: Too high"));
    // Output 2 "Normal Closed": its LED shows the inverse.
    rig.area.show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.pick(QStringLiteral("42"), QStringLiteral("Normal Closed")), qPrintable(hands.problem()));
    QTRY_COMPARE(window->nLedState(2), 2);
    // Error number 1: no signal, whatever the class.
    QVERIFY(rig.bKnob(QStringLiteral("set 0W 00050012")));
    QTRY_COMPARE(window->nSignalIcon(), 2);
    // The swatch shows the RGB read.
    QCOMPARE(window->findChild<ColourToolDock*>()->oShownColour(), QColor(255, 0, 255));
    // Live data off: the cycle stops.
    window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    QTest::qWait(100);
    const int polled = rig.sim.oLines(QStringLiteral("RX /000W48.")).size();
    QTest::qWait(200);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /000W48.")).size(), polled);
}

void TestFennoDevice::olderFirmwareColour()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--firmware"), QStringLiteral("12")}));
    QVERIFY(rig.bKnob(QStringLiteral("set 0D0s 10C020")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->nFirmwareCode(), 18);
    auto* swatch = rig.window->findChild<ColourToolDock*>();
    QTRY_COMPARE(swatch->oShownColour(), QColor(0x10, 0xC0, 0x20));
    // The operation mode offers the older sensors' two items.
    QCOMPARE(rig.window->tree()->oEnglishItems(65), (QStringList{"Detection", "Assignment"}));
}

void TestFennoDevice::silence()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(!rig.sim.oLines(QStringLiteral("RX /000W48.")).isEmpty());
    const auto checks = [&rig]() { return rig.sim.oLines(QStringLiteral("RX /000V49. @9600")).size(); };
    const int connected = checks();
    const auto answeredAfter = [&rig](int polls) {
        return QTest::qWaitFor([&rig, polls]() {
            return rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size() > polls;
        });
    };
    // Two missed cycles only count down.
    int answered = rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size();
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 2")));
    QVERIFY(answeredAfter(answered));
    QCOMPARE(checks(), connected);
    // An answered cycle came between: two more misses still only count down.
    answered = rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size();
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 2")));
    QVERIFY(answeredAfter(answered));
    QCOMPARE(checks(), connected);
    // The third miss in a row checks the connection; the sensor answers and stays connected.
    answered = rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size();
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 3")));
    QVERIFY(answeredAfter(answered));
    QCOMPARE(checks(), connected + 1);
    QVERIFY(rig.window->bConnected());
    // A lost sensor: offline, said once.
    const int told = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 20000);
    QTRY_COMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    QTest::qWait(200);
    QCOMPARE(prompts.requests.size(), told + 1);
}

void TestFennoDevice::thresholdChanges_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("value");
    const QString teachOk3 = QString::number(FennoTreeTable::nTeachOk(2));
    QTest::newRow("code 18: Windows Size of output 2 Small")
        << QStringList{"firmware 12", "set 0O0c2 0005", "set 0O0d2 0005", "set 0O0e2 0005"} << "15" << "pick:Small"
        << QStringList{"RX /070O0b2001036.", "TX /090M0O0b2001045.", "RX /040O0a2R", "RX /040O0a2L"} << QStringList{}
        << 18 << 16;
    QTest::newRow("code 19, RGB detection: Teach Ok of output 3 reads the RGB windows and thresholds again")
        << QStringList{"set 0M0 2"} << teachOk3 << "click"
        << QStringList{"RX /040O0a3107.", "TX /060M0O0a3178.", "RX /040O0c3R", "RX /040O0c3B", "RX /040O0a3R",
                       "RX /040O0a3B"}
        << QStringList{"RX /040O0a3S"} << -1 << 0;
    QTest::newRow("code 18: Teach Ok of output 3 reads the HSL windows and thresholds again")
        << QStringList{"firmware 12"} << teachOk3 << "click"
        << QStringList{"RX /040O0a3107.", "RX /030O0c3", "RX /030O0e3", "RX /040O0a3R", "RX /040O0a3L"}
        << QStringList{"RX /040O0c3R"} << -1 << 0;
    QTest::newRow("code 18: an unanswered window-size read keeps the hue size")
        << QStringList{"firmware 12", "later:mute 0O0c3 1"} << QString::number(FennoTreeTable::nTeachNok(2)) << "click"
        << QStringList{"RX /040O0a3204.", "RX /030O0c3", "RX /030O0e3", "RX /040O0a3L"} << QStringList{} << 25 << 16;
    QTest::newRow("code 18: the expert menu on sends only its own write")
        << QStringList{"firmware 12"} << "64" << "pick:Yes" << QStringList{"RX /020E0159.", "TX /040M0E0122."}
        << QStringList{"RX /070O0c", "RX /080O0c"} << 64 << 1;
}

void TestFennoDevice::thresholdChanges()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, id);
    QFETCH(QString, action);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, absent);
    QFETCH(int, entry);
    QFETCH(int, value);
    Rig rig;
    QVERIFY(rig.bStart());
    // "later:" knobs are turned once the sensor is connected.
    for (const QString& knob : knobs) {
        if (!knob.startsWith(QLatin1String("later:")))
            QVERIFY(rig.bKnob(knob));
    }
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    for (const QString& knob : knobs) {
        if (knob.startsWith(QLatin1String("later:")))
            QVERIFY(rig.bKnob(knob.mid(6)));
    }
    TreeHands hands = TreeHands::of(rig.window);
    const int before = rig.sim.oLines(QString()).size();
    if (action == QLatin1String("click")) {
        QWidget* editor = hands.open(id);
        QVERIFY2(editor, qPrintable(hands.problem()));
        auto* button = editor->findChild<QPushButton*>();
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QVERIFY2(hands.pick(id, action.mid(5)), qPrintable(hands.problem()));
    }
    // The frames in this order after the edit.
    const auto seenInOrder = [&rig, before, &sent]() {
        const QStringList lines = rig.sim.oLines(QString()).mid(before);
        int at = 0;
        for (const QString& line : lines) {
            if (at < sent.size() && line.startsWith(sent.at(at)))
                ++at;
        }
        return at == sent.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(seenInOrder(), 10000);
    QTest::qWait(200);
    for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
        for (const QString& never : absent)
            QVERIFY2(!line.startsWith(never), qPrintable(line));
    }
    if (entry >= 0)
        QCOMPARE(rig.window->oEntryValue(entry).toInt(), value);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::expertMenuWarning_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("expert");
    QTest::newRow("Cancel reads the menu back, writes nothing") << int(QMessageBox::Cancel) << QStringList{"RX /010E06B."}
                                                                 << 0;
    QTest::newRow("OK writes it and the nine HSL windows with 17")
        << int(QMessageBox::Ok) << QStringList{"RX /020E0159.", "RX /070O0c10011", "RX /070O0e30011", "RX /040O0a3R"}
        << 1;
}

void TestFennoDevice::expertMenuWarning()
{
    QFETCH(int, answer);
    QFETCH(QStringList, sent);
    QFETCH(int, expert);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    const int before = rig.sim.oLines(QString()).size();
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::StandardButton(answer));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("64"), QStringLiteral("Yes")), qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), asked + 1);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Expert menu warning"));
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new "
                            "windows sizes."));
    const auto seen = [&rig, before](const QString& prefix) {
        for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
            if (line.startsWith(prefix))
                return true;
        }
        return false;
    };
    for (const QString& frame : sent)
        QTRY_VERIFY2_WITH_TIMEOUT(seen(frame), qPrintable(frame), 10000);
    if (expert == 0) {
        QTest::qWait(200);
        QVERIFY(!seen(QStringLiteral("RX /020E01")));
    }
    QTRY_COMPARE(rig.window->oEntryValue(FennoCommands::ExpertMenu).toInt(), expert);
}

void TestFennoDevice::refusedEchoIsSentThreeTimes()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    QVERIFY(rig.bKnob(QStringLiteral("refuse 1")));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    TreeHands hands = TreeHands::of(rig.window);
    // Three keys within the send delay: one value goes out.
    QVERIFY2(hands.type(QStringLiteral("44"), QStringLiteral("200"), 40), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 15000);
    QVERIFY2(prompts.requests.last().text.contains(QLatin1String("was not written")),
             qPrintable(prompts.requests.last().text));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /070O0j100C847.")).size(), 3);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /070O0j10002")).isEmpty());
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /070O0j10014")).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::dragMarks_data()
{
    QTest::addColumn<QString>("mode");  // the sensor's operation-mode code
    QTest::addColumn<int>("component");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("size");
    QTest::newRow("red of output 2 to 80 and 120: half-width 20, no preset")
        << "2" << 6 << 80.0 << 120.0 << QStringList{"RX /140O0a2R", "RX /080O0c2R0014"} << QStringList{} << 69 << 7
        << 20;
    QTest::newRow("red of output 2 to 80 and 132: Medium")
        << "2" << 6 << 80.0 << 132.0 << QStringList{"RX /140O0a2R", "RX /080O0c2R001A"} << QStringList{} << 69 << 3
        << 26;
    QTest::newRow("first hue of output 2 to 100 and 140: the other hues follow")
        << "0" << 1 << 100.0 << 140.0 << QStringList{"RX /140O0a2R", "RX /140O0a2G", "RX /140O0a2B", "RX /070O0c20014"}
        << QStringList{} << 21 << 7 << 20;
    QTest::newRow("assignment: only the value goes out")
        << "1" << 6 << 80.0 << 90.0 << QStringList{"RX /080O0A2R005A"} << QStringList{"RX /140O0a2R", "RX /080O0c2R"}
        << 69 << 2 << 3;
}

void TestFennoDevice::dragMarks()
{
    QFETCH(QString, mode);
    QFETCH(int, component);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, absent);
    QFETCH(int, window);
    QFETCH(int, item);
    QFETCH(int, size);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0M0 ") + mode));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window_ = rig.window;
    window_->findChild<QComboBox*>(QStringLiteral("outputSelection"))->setCurrentIndex(1);
    const int before = rig.sim.oLines(QString()).size();
    Utils::ThresholdWindowWidget* marks = window_->charts()->poMarks(component);
    QVERIFY(marks);
    // The user releases the lower mark, then the upper one.
    emit marks->emitValueChanged(0, low);
    emit marks->emitValueChanged(1, high);
    const auto seen = [&rig, before](const QString& prefix) {
        for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
            if (line.startsWith(prefix))
                return true;
        }
        return false;
    };
    for (const QString& frame : sent)
        QTRY_VERIFY2_WITH_TIMEOUT(seen(frame), qPrintable(frame), 10000);
    QTest::qWait(200);
    for (const QString& frame : absent)
        QVERIFY2(!seen(frame), qPrintable(frame));
    QCOMPARE(window_->oEntryValue(window).toInt(), item);
    QCOMPARE(window_->oEntryValue(FennoTreeTable::nSizeOf(window)).toInt(), size);
    if (component == Utils::ThresholdsData::HueRed) {
        for (auto other : {Utils::ThresholdsData::HueGreen, Utils::ThresholdsData::HueBlue})
            QCOMPARE(window_->thresholds()->high(2, other) - window_->thresholds()->low(2, other), high - low);
    }
    QVERIFY(window_->bConnected());
}

void TestFennoDevice::settingsFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("colour.wts"));
    Rig rig;
    QVERIFY(rig.bStart());
    // Assignment on the newer sensor, expert menu on.
    QVERIFY(rig.bKnob(QStringLiteral("set 0M0 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QCOMPARE(window->oEntryValue(FennoCommands::OperationMode).toInt(), 2);
    QCOMPARE(window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    const double saturation = window->thresholds()->high(2, Utils::ThresholdsData::Saturation);
    // The live curves as they stand once live data is off.
    const auto curves = [window]() {
        QStringList texts;
        for (Utils::Charts::GenericChart* chart :
             {window->charts()->hslExpertChart(), window->charts()->rgbChart(), window->charts()->hslChart()})
            texts << QString::fromStdString(chart->dataToString());
        return texts;
    };
    QTRY_VERIFY(window->charts()->rgbChart()->getData(0)->size() > 0 || window->charts()->hslChart()->getData(0)->size() > 0);
    window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    const QStringList shown = curves();
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    QVERIFY2(text.contains(QLatin1String("pluginid=\"CorvelSensors\"")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("sensorid=\"%1\"").arg(kModel)));
    QVERIFY(text.contains(QLatin1String("<property id=\"64\" value=\"2\"/>")));
    QVERIFY(text.contains(QLatin1String("<expertmenu expert=\"1\"/>")));
    QVERIFY(text.contains(QLatin1String("OUT2_HUE_GREEN_UPPERR=")));
    QVERIFY(text.contains(QLatin1String("Out3_BLUE_LOWER=")));
    // Changed in the window, then opened again (the program's way): the file's values come back
    // and go to the sensor.
    window->vSetEntryValue(FennoCommands::Filter, 7);
    window->thresholds()->setHigh(2, Utils::ThresholdsData::Saturation, saturation + 9, false, false);
    for (Utils::Charts::GenericChart* chart :
         {window->charts()->hslExpertChart(), window->charts()->rgbChart(), window->charts()->hslChart()})
        chart->clear();
    QVERIFY(curves() != shown);
    const int before = rig.sim.oLines(QString()).size();
    prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
    QVERIFY(window->bOpenSettings(path));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Loaded settings will override the current project"));
    QCOMPARE(window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    QCOMPARE(window->oEntryValue(FennoCommands::OperationMode).toInt(), 2);
    QCOMPARE(window->oEntryValue(FennoCommands::ExpertMenu).toInt(), 1);
    QCOMPARE(window->thresholds()->high(2, Utils::ThresholdsData::Saturation), saturation);
    QCOMPARE(curves(), shown);
    bool written = false;
    for (const QString& line : rig.sim.oLines(QString()).mid(before))
        written = written || line.startsWith(QLatin1String("RX /020F005B."));
    QVERIFY(written);
}

void TestFennoDevice::settingsFileRefused_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("another plug-in's file")
        << "<?xml version=\"1.0\"?><root pluginid=\"Other\" sensorid=\"FC 30 colour sensor\"><pluginsettings>"
           "<propertytreedata><property id=\"66\" value=\"9\"/></propertytreedata></pluginsettings></root>"
        << "The selected settings are not for the current sensor";
    QTest::newRow("no sensor named")
        << "<?xml version=\"1.0\"?><root pluginid=\"CorvelSensors\"><pluginsettings><propertytreedata>"
           "<property id=\"66\" value=\"9\"/></propertytreedata></pluginsettings></root>"
        << "The selected settings are not for the current sensor";
    QTest::newRow("cut off") << "<?xml version=\"1.0\"?><root pluginid=\"CorvelSensors\" sensorid=\"FC 30 colour sensor\"><plug"
                             << "The selected settings are corupted";
    QTest::newRow("in part, connected: nothing written")
        << "<?xml version=\"1.0\"?><root pluginid=\"CorvelSensors\" sensorid=\"FC 30 colour sensor\"><pluginsettings>"
           "<propertytreedata><property id=\"66\" value=\"9\"/><property id=\"99\" value=\"1\"/></propertytreedata>"
           "</pluginsettings></root>"
        << "The selected settings are incomplete; nothing was written to the sensor.";
}

void TestFennoDevice::settingsFileRefused()
{
    QFETCH(QString, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.wts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    file.close();
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int before = rig.sim.oLines(QString()).size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(path));
    QCOMPARE(prompts.requests.last().text, message);
    // The sensor's filter stays, in the tree and on the sensor.
    QTRY_COMPARE(rig.window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")).mid(0)) {
        if (rig.sim.oLines(QString()).indexOf(line) >= before)
            QVERIFY2(!line.contains(QLatin1String("/020F09")), qPrintable(line));
    }
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::factoryReset_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("told");
    QTest::newRow("answered") << "" << "";
    QTest::newRow("unanswered: told, the sensor read all the same")
        << "mute 0R 1" << "The sensor did not confirm the factory reset.";
}

void TestFennoDevice::factoryReset()
{
    QFETCH(QString, knob);
    QFETCH(QString, told);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    if (!told.isEmpty())
        prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QCOMPARE(prompts.requests.at(asked).title, QStringLiteral("Restore factory defaults"));
    QCOMPARE(prompts.requests.at(asked).text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    // The reset, then (the reboot awaited) everything read again and the colour windows set to 16.
    const QStringList lines = rig.sim.oLines(QStringLiteral("RX "));
    int reset = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("RX /000Rqq.")))
            reset = i;
    }
    QVERIFY(reset >= 0);
    const QStringList after = lines.mid(reset + 1);
    QVERIFY(!after.filter(QStringLiteral("RX /010E06B.")).isEmpty());
    QVERIFY(!after.filter(QStringLiteral("RX /080O0c3B0010")).isEmpty());
    QCOMPARE(prompts.requests.size(), asked + (told.isEmpty() ? 1 : 2));
    if (!told.isEmpty())
        QCOMPARE(prompts.requests.last().text, told);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::exportAndClear_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("heading");
    QTest::newRow("RGB") << 1 << "Time,Red,Green,Blue";
    QTest::newRow("HSL") << 0 << "Time,Hue,Saturation,Lightness";
}

void TestFennoDevice::exportAndClear()
{
    QFETCH(int, tab);
    QFETCH(QString, heading);
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--firmware"), QStringLiteral("12")}));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    tabs->setCurrentIndex(tab);
    QTRY_VERIFY(window->charts()->rgbChart()->getData(0)->size() > 0);
    QString preview;
    QTimer::singleShot(0, window, [window, &preview]() {
        auto* dialog = window->findChild<Utils::ExportDialog*>();
        if (!dialog)
            return;
        preview = dialog->findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText();
        dialog->reject();
    });
    window->findChild<QAction*>(QStringLiteral("actionExport_chart_view"))->trigger();
    QVERIFY2(preview.startsWith(heading), qPrintable(preview.left(80)));
    // Clearing the history of the page shown.
    window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    prompts.answerButton(QMessageBox::Yes);
    window->findChild<QAction*>(QStringLiteral("actionClear_History"))->trigger();
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Clear chart history"));
    Utils::Charts::GenericChart* cleared = tab == 1 ? window->charts()->rgbChart() : window->charts()->hslChart();
    QCOMPARE(cleared->getData(0)->size(), 0);
    if (tab == 1)
        QVERIFY(window->charts()->hslChart()->getData(0)->size() > 0);
}

void TestFennoDevice::closeTurnsTheLedsOff()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_COMPARE(rig.window->nLedState(1), 2);
    QVERIFY(rig.window->close());
    QVERIFY(!rig.window->bConnected());
    QCOMPARE(rig.window->nLedState(1), 1);
    QCOMPARE(rig.window->nLedState(3), 1);
    // Output 3 off has its own picture, not the one of an output not in use.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage off = picture(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_3"))->icon());
    QVERIFY(!off.isNull());
    QCOMPARE(off, picture(QIcon(QStringLiteral(":/newPrefix/icons/led_state_1_3.svg"))));
    QVERIFY(off != picture(QIcon(QStringLiteral(":/newPrefix/icons/led_state_0.svg"))));
    // The port is given up: no status cycle follows.
    const int polled = rig.sim.oLines(QStringLiteral("RX /000W48.")).size();
    QTest::qWait(200);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /000W48.")).size(), polled);
}

void TestFennoDevice::textOutsideRequests()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QSignalSpy updated(rig.window.data(), &SensorWindow::vDataBufferUpdated);
    rig.window->vDataReceived(QString());
    QCOMPARE(updated.count(), 0);
    rig.window->vDataReceived(QStringLiteral("ab"));
    rig.window->vDataReceived(QStringLiteral("c"));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(rig.window->receiveBuffer(), QStringLiteral("abc"));
}

// German and back while connected: the texts change and every enumerator keeps its item;
// nothing but the status polls reaches the sensor. An output with an impulse length keeps its
// OFF delay locked, in either language.
void TestFennoDevice::languageSwitchSendsNothing()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l2 0096")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /000W48.")).size() >= 3, 10000);
    // What a quiet second of live data sends: the polls.
    QTest::qWait(1000);
    QVERIFY(rig.bSynced());
    QSet<QString> polls;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX /")).mid(rig.sim.oLines(QStringLiteral("RX /")).size() - 10))
        polls << line.section(QLatin1Char(' '), 1, 1);
    const int from = rig.sim.oLines(QStringLiteral("RX /")).size();
    QtEnumPropertyManager* enums = rig.window->data()->poEnumManager;
    QHash<QtProperty*, int> items;
    for (QtProperty* property : enums->properties())
        items.insert(property, enums->value(property));
    QtProperty* expert = rig.window->tree()->poProperty(FennoCommands::ExpertMenu);
    const QString english = expert->valueText();
    QtProperty* offDelay = rig.window->tree()->poProperty(FennoCommands::OffDelay1 + 1);
    QVERIFY(!offDelay->isEnabled());
    {
        GermanCatalogue german;
        QVERIFY(german.bLoaded);
        QVERIFY(expert->valueText() != english);
        QVERIFY(!offDelay->isEnabled());
        QTest::qWait(300);
    }
    QCOMPARE(expert->valueText(), english);
    QVERIFY(!offDelay->isEnabled());
    QCOMPARE(offDelay->toolTip(), QStringLiteral("If an impulse length has been set, no Off-Delay can be set"));
    QTest::qWait(300);
    QVERIFY(rig.bSynced());
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX /")).mid(from))
        QVERIFY2(polls.contains(line.section(QLatin1Char(' '), 1, 1)), qPrintable(line));
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        QVERIFY2(enums->value(it.key()) == it.value(), qPrintable(it.key()->propertyId()));
    QVERIFY(rig.window->bConnected());
}

// With live data on the polls run beside the user's work: no "updating..." pop-up while only
// polling runs, and the first click on a row opens its editor.
void TestFennoDevice::liveDataKeepsTheWindowUsable()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    QVERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int polled = rig.sim.oLines(QStringLiteral("RX /000W48.")).size();
    QCOMPARE(nUpdatingSeen(20, 100, 10000), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /000W48.")).size() > polled + 5);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY(!bUpdatingShown());
    QVERIFY2(hands.open(QStringLiteral("42")), qPrintable(hands.problem()));
}

QTEST_MAIN(TestFennoDevice)
#include "tst_fenno_device.moc"
