// The Ambo window connected through the program's serial channel to the simulated sensor on a
// pseudo-terminal, the user's way: the port picked in the port list, the direction chosen in its
// dialog, the message boxes answered. The identity check at each catalogue rate (last to first),
// then the switching functions and the parameter set read into the tree.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const char kModel[] = "AS 18-T2";  // rates 9600;19200;38400;57600;115200, group 10, type 31
typedef SlashWindowRig<SensorWindow> Rig;

QtProperty* treeProperty(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

// The sensor connected "Sensor -> PC", its success box answered.
bool bConnect(Rig& rig, PromptScript& prompts, const QStringList& knobs = {})
{
    if (!rig.bStart(QStringLiteral("ambo-switch.json"), "AS 18-T2", knobs))
        return false;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

} // namespace

class TestAmboDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sensorToPc();
    void silentSensor();
    void treeEditsGoOut();
    void directionDialogHover();
    void changeRetried_data();
    void changeRetried();
    void factoryReset();
    void liveData();
    void lostSensor();
    void markerDrags_data();
    void markerDrags();
    void readFailsThreeTimes();
    void pcToSensor();
    void settingsFiles();
};

void TestAmboDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestAmboDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    SensorWindow* window = rig.window;
    QTRY_VERIFY_WITH_TIMEOUT(window->bConnected() && window->isOnline(), 20000);
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));

    // The version request from the last catalogue rate down to the one the sensor answers at.
    QCOMPARE(rig.received(QStringLiteral("/000V49.")),
             (QStringList{QStringLiteral("RX /000V49. @115200 IGNORED"), QStringLiteral("RX /000V49. @57600 IGNORED"),
                          QStringLiteral("RX /000V49. @38400 IGNORED"), QStringLiteral("RX /000V49. @19200")}));
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V83:0A1F79.")).size(), 1);
    QCOMPARE(window->nVersionDigit(), 3);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 fw: 3 (%2 - Baud 19200)").arg(kModel, rig.port()));
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());

    // Then the switching functions and the parameter set, once each.
    QCOMPARE(rig.received(QStringLiteral("/000W48.")).size(), 1);
    QCOMPARE(rig.received(QStringLiteral("/000g78.")).size(), 1);
    const SensorWindowData* d = window->data();
    QCOMPARE(d->poIntManager->value(treeProperty(window, "ThresholdOn")), 300);
    QCOMPARE(d->poIntManager->value(treeProperty(window, "ThresholdOff")), 200);
    QCOMPARE(d->poEnumManager->value(treeProperty(window, "OFF")), 1);
    QCOMPARE(d->poEnumManager->value(treeProperty(window, "ON")), 2);
    QCOMPARE(d->poEnumManager->value(treeProperty(window, "operateOutputs")), 2);  // output mode 03
    QCOMPARE(window->thresholdWidget()->getUpperMark(), 300.0);
    QCOMPARE(window->thresholdWidget()->getLowerMark(), 200.0);
    // Teach state 02: the dynamic teach is done.
    QCOMPARE(d->poButtonManager->value(treeProperty(window, "TeachDynamicStart")), QStringLiteral("Teached"));
    QCOMPARE(d->poButtonManager->value(treeProperty(window, "TeachDynamicStop")), QStringLiteral("Teached"));
    QCOMPARE(d->poButtonManager->value(treeProperty(window, "TeachTwoPointObject")), QStringLiteral("Teach-In"));

    // "Offline" chosen: the window is unconnected again.
    rig.combo()->setCurrentIndex(0);
    window->actionConnectSensor(0);
    QVERIFY(!window->bConnected());
    QCOMPARE(window->nVersionDigit(), 0);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
}

void TestAmboDevice::silentSensor()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel, {QStringLiteral("--silent")}));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 20000);
    QVERIFY2(prompts.messages().first().startsWith(QStringLiteral("The sensor did not respond")),
             qPrintable(prompts.messages().join('\n')));
    QVERIFY(!rig.window->bConnected());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QVERIFY(rig.received(QStringLiteral("/000W48.")).isEmpty());
}

void TestAmboDevice::treeEditsGoOut()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    SensorWindow* window = rig.window;
    QTRY_VERIFY_WITH_TIMEOUT(window->bConnected() && window->isOnline(), 20000);
    const SensorWindowData* d = window->data();
    rig.area.show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TreeHands hands = TreeHands::of(window);

    // Two edits of a threshold within the deferral, with the arrow keys of its editor: down to
    // 299, up to 300. The last one goes out once, as the whole parameter set after its refresh.
    QVERIFY2(hands.open(QStringLiteral("ThresholdOn")), qPrintable(hands.problem()));
    QWidget* keys = QApplication::focusWidget();
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Up);
    QTest::keyClick(keys, Qt::Key_Return);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /100G012C00C80201020350."), 5000));
    QCOMPARE(rig.received(QStringLiteral("/100G")).size(), 1);
    QCOMPARE(rig.received(QStringLiteral("/000g78.")).size(), 3);  // connect, refresh, read-back

    // The switching functions, picked in the tree, go out on their own.
    QVERIFY2(hands.pick(QStringLiteral("ON"), QStringLiteral("Function 3")), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /040A010358."), 5000));
    QVERIFY2(hands.pick(QStringLiteral("OFF"), QStringLiteral("Function 12")), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /040A001259."), 5000));

    // A teach button clicked: its step, then the parameter set again.
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    QVERIFY2(hands.press(QStringLiteral("TeachDynamicStart")), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /020T024B."), 5000));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX /030MT0207."), 5000));
    QTRY_COMPARE(rig.received(QStringLiteral("/000g78.")).size(), reads + 1);

    // A threshold still waiting goes out before an edit of another property.
    d->poIntManager->setValue(treeProperty(window, "ThresholdOff"), 150);
    d->poEnumManager->setValue(treeProperty(window, "ON"), 4);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(QStringLiteral("/040A0104")).isEmpty(), 5000);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    const int threshold = frames.indexOf(QRegularExpression(QStringLiteral("^RX /100G012C0096.*")));
    QVERIFY2(threshold >= 0, qPrintable(frames.join('\n')));
    QVERIFY(threshold < frames.indexOf(QRegularExpression(QStringLiteral("^RX /040A0104.*"))));
}

// Ambo's direction dialog: a push button under the mouse gets a navy border, behind the common rules.
void TestAmboDevice::directionDialogHover()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    const QString style = rig.oDirectionDialogStyle();
    QVERIFY(style.contains(QStringLiteral("QPushButton { border-image")));
    QVERIFY2(style.endsWith(QStringLiteral("QPushButton:hover { border-color: navy; }")), qPrintable(style));
    QVERIFY(!rig.window->bConnected());
}

// A change the sensor does not take: a connection check, then the change again, three times in
// all; the check finding nobody takes the window offline with one message.
void TestAmboDevice::changeRetried_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("connected");
    QTest::newRow("taken on the third") << "mute 0A0103 2" << 3 << 2 << true;
    QTest::newRow("never taken") << "mute 0A0103 3" << 3 << 3 << true;
    QTest::newRow("sensor gone") << "silent 1" << 1 << 1 << false;
}

void TestAmboDevice::changeRetried()
{
    QFETCH(QString, knob);
    QFETCH(int, sent);
    QFETCH(int, checked);
    QFETCH(bool, connected);
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    // Live data off: only the change and its checks go out.
    QAction* live = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    if (live->isChecked())
        live->trigger();
    const int checks = rig.received(QStringLiteral("/000V49.")).size();
    const int frames = rig.sim.oLines(QStringLiteral("RX /")).size();
    const int messages = prompts.messages().size();
    QVERIFY(rig.bKnob(knob));
    prompts.answerButton(QMessageBox::Ok);
    window->data()->poEnumManager->setValue(treeProperty(window, "ON"), 3);
    if (connected) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/040A010358.")).size(), sent, 10000);
        // A check before each resend (and after the last failure when nothing was taken).
        QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000V49.")).size() >= checks + checked, 10000);
        QStringList order;
        for (const QString& frame : rig.sim.oLines(QStringLiteral("RX /")).mid(frames)) {
            const QString kind = frame.startsWith(QStringLiteral("RX /040A010358.")) ? QStringLiteral("write")
                                 : frame.startsWith(QStringLiteral("RX /000V49.")) ? QStringLiteral("check")
                                                                                    : QString();
            if (!kind.isEmpty() && (order.isEmpty() || order.last() != kind))
                order << kind;
        }
        QStringList wanted;
        for (int i = 0; i < sent; ++i)
            wanted << QStringLiteral("write") << QStringLiteral("check");
        if (checked < sent)
            wanted.removeLast();
        QCOMPARE(order, wanted);
        QVERIFY(window->bConnected());
        QCOMPARE(prompts.messages().size(), messages);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!window->bConnected(), 20000);
        QCOMPARE(rig.received(QStringLiteral("/040A010358.")).size(), sent);
        QVERIFY(rig.received(QStringLiteral("/000V49.")).size() >= checks + checked);
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(prompts.messages().mid(messages).filter(QStringLiteral("did not respond")).size(), 1);
    }
}

void TestAmboDevice::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    SensorWindow* window = rig.window;
    QTRY_VERIFY_WITH_TIMEOUT(window->bConnected() && window->isOnline(), 20000);
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    prompts.answerButton(QMessageBox::Ok);  // "All settings will be restored to factory defaults, continue ?"
    window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /000R4D."), 5000));
    QTRY_VERIFY(prompts.requests.size() >= 2);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Restore factory defaults"));
    // The reset alone: nothing is read again.
    QCOMPARE(rig.received(QStringLiteral("/000g78.")).size(), reads);

    // Unconfirmed, it is told.
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("The sensor did not confirm the factory reset.")),
                             10000);
}

void TestAmboDevice::liveData()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    auto* liveData = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    auto* output = window->findChild<QAction*>(QStringLiteral("actionOutput_1"));
    // A connection switches live data on: the status poll runs, its value is plotted and output
    // 1's state lights the lamp.
    QVERIFY(liveData->isChecked());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX /100D02A000000000010028."), 5000));
    QTRY_VERIFY(window->chart()->getData(0)->size() > 0);
    QCOMPARE(window->chart()->getData(0)->oLast().y(), 672.0);
    QTRY_VERIFY(output->isEnabled());
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    QVERIFY(rig.bKnob(QStringLiteral("status 0D00 0D01F4000000000000")));
    QTRY_VERIFY(!output->isEnabled());
    QTRY_COMPARE(window->chart()->getData(0)->oLast().y(), 500.0);

    // Live data off: no more polls (at most the one under way), while an edit still goes out.
    liveData->trigger();
    QVERIFY(!liveData->isChecked());
    const int polls = rig.received(QStringLiteral("/020D0059.")).size();
    window->data()->poEnumManager->setValue(treeProperty(window, "ON"), 4);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /040A0104"), 5000));
    window->data()->poEnumManager->setValue(treeProperty(window, "ON"), 5);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /040A0105"), 5000));
    QVERIFY(rig.received(QStringLiteral("/020D0059.")).size() <= polls + 1);
}

void TestAmboDevice::lostSensor()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX /100D02A000000000010028."), 5000));
    // One missed poll between answered ones changes nothing: the misses count in a row.
    QVERIFY(rig.bKnob(QStringLiteral("mute 0D00 2")));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /020D0059.")).filter(QStringLiteral("MUTED")).size() == 2,
                             10000);
    const int versions = rig.received(QStringLiteral("/000V49.")).size();
    const int answers = rig.sim.oLines(QStringLiteral("TX /100D02A000000000010028.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX /100D02A000000000010028.")).size() > answers, 5000);
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), versions);
    QVERIFY(window->bConnected());

    // Silent: the third miss in a row checks the connection, which finds nothing: offline, told once.
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!window->bConnected(), 20000);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    int silentPolls = 0;
    for (const QString& frame : frames) {
        if (frame.startsWith(QStringLiteral("RX /000V49.")) && frame.endsWith(QStringLiteral("SILENT")))
            break;
        if (frame.startsWith(QStringLiteral("RX /020D0059.")) && frame.endsWith(QStringLiteral("SILENT")))
            ++silentPolls;
    }
    QCOMPARE(silentPolls, 3);
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(prompts.messages().filter(QStringLiteral("did not respond")).size(), 1);
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
}

void TestAmboDevice::markerDrags_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("frame");
    // Mark 1 is the switch-on threshold (at most 1022), the other the switch-off one (at most 1020).
    QTest::newRow("on beyond") << 1 << 1500.0 << QStringLiteral("/100G03FE00C8");
    QTest::newRow("on within") << 1 << 700.0 << QStringLiteral("/100G02BC00C8");
    QTest::newRow("off beyond") << 0 << 1021.5 << QStringLiteral("/100G012C03FC");
}

void TestAmboDevice::markerDrags()
{
    QFETCH(int, mark);
    QFETCH(double, value);
    QFETCH(QString, frame);
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    emit window->thresholdWidget()->emitValueChanged(unsigned(mark), value);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(frame).size(), 1, 5000);
    QCOMPARE(rig.received(QStringLiteral("/100G")).size(), 1);
}

void TestAmboDevice::readFailsThreeTimes()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 3")));
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Error connecting to sensor!")), 30000);
    // Three attempts, each reading both.
    QCOMPARE(rig.received(QStringLiteral("/000W48.")).size(), 3);
    QCOMPARE(rig.received(QStringLiteral("/000g78.")).size(), 3);
    QVERIFY(!rig.window->bConnected());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QVERIFY(!prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));
}

void TestAmboDevice::pcToSensor()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    SensorWindow* window = rig.window;
    const SensorWindowData* d = window->data();
    // The PC's values: thresholds 400 and 250, ON 5, OFF 6, output operation 1.
    d->poIntManager->setValue(treeProperty(window, "ThresholdOn"), 400);
    d->poIntManager->setValue(treeProperty(window, "ThresholdOff"), 250);
    d->poEnumManager->setValue(treeProperty(window, "ON"), 5);
    d->poEnumManager->setValue(treeProperty(window, "OFF"), 6);
    d->poEnumManager->setValue(treeProperty(window, "operateOutputs"), 0);
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten with the ones from PC"
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")), 30000);
    QVERIFY(window->bConnected());
    // Every value went out at once, in tree order; nothing read "0W" before the writes.
    QVERIFY2(!rig.received(QStringLiteral("/100G019000FA")).isEmpty(), qPrintable(rig.sim.oLines("RX").join('\n')));
    QCOMPARE(rig.received(QStringLiteral("/040A01055E.")).size(), 1);
    QCOMPARE(rig.received(QStringLiteral("/040A00065C.")).size(), 1);
    QVERIFY(!rig.received(QStringLiteral("/020O0153.")).isEmpty());
    QCOMPARE(rig.received(QStringLiteral("/000W48.")).size(), 0);
    // The sensor holds them.
    rig.sim.vWrite("get 0W");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0W 0000000605"), 5000));
    rig.sim.vWrite("get 0g");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0g 019000FA"), 5000));
    QVERIFY(window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
}

void TestAmboDevice::settingsFiles()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/kalvio-ambo-settings-") + QString::number(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/saved.wts");
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("ambo-switch.json"), kModel));
    SensorWindow* window = rig.window;
    const SensorWindowData* d = window->data();
    d->poIntManager->setValue(treeProperty(window, "ThresholdOn"), 120);
    d->poEnumManager->setValue(treeProperty(window, "ON"), 7);
    PromptScript prompts;
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    saved.close();
    QVERIFY2(text.contains(QStringLiteral("pluginid=\"Ambofamily\"")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ThresholdOn=120;")));
    QVERIFY(text.contains(QStringLiteral("<chartdata")));

    // Opened into a changed tree: the values come back and mark the chart.
    d->poIntManager->setValue(treeProperty(window, "ThresholdOn"), 500);
    d->poEnumManager->setValue(treeProperty(window, "ON"), 1);
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(d->poIntManager->value(treeProperty(window, "ThresholdOn")), 120);
    QCOMPARE(d->poEnumManager->value(treeProperty(window, "ON")), 7);
    QCOMPARE(window->thresholdManager()->high(1, Utils::ThresholdsData::Component(0)), 120.0);
    QCOMPARE(window->thresholdWidget()->getUpperMark(), 120.0);

    // Without chart data: the properties are taken, the thresholds are not, and the open fails.
    QString partial = text;
    partial.remove(QRegularExpression(QStringLiteral("<chartdata[^>]*/>")));
    partial.replace(QStringLiteral("ThresholdOn=120;"), QStringLiteral("ThresholdOn=130;"));
    QVERIFY(!partial.contains(QStringLiteral("chartdata")));
    const QString partialPath = folder + QStringLiteral("/partial.wts");
    QFile partialFile(partialPath);
    QVERIFY(partialFile.open(QIODevice::WriteOnly));
    partialFile.write(partial.toUtf8());
    partialFile.close();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!window->bOpenSettings(partialPath));
    QCOMPARE(d->poIntManager->value(treeProperty(window, "ThresholdOn")), 130);
    QCOMPARE(window->thresholdManager()->high(1, Utils::ThresholdsData::Component(0)), 120.0);

    // Another family's file is refused.
    QString other = text;
    other.replace(QStringLiteral("Ambofamily"), QStringLiteral("Wessafamily"));
    const QString otherPath = folder + QStringLiteral("/other.wts");
    QFile otherFile(otherPath);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write(other.toUtf8());
    otherFile.close();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!window->bOpenSettings(otherPath));
    QCOMPARE(d->poIntManager->value(treeProperty(window, "ThresholdOn")), 130);
    QDir(folder).removeRecursively();
}

QTEST_MAIN(TestAmboDevice)
#include "tst_ambo_device.moc"
