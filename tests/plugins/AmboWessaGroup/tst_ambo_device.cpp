// The Ambo window connected through the program's serial channel to the simulated sensor on a
// pseudo-terminal, the user's way: the port picked in the port list, the direction chosen in its
// dialog, the message boxes answered. The identity check at each catalogue rate (last to first),
// then the switching functions and the parameter set read into the tree.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"

#include "morlix/Globals.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"

#include <QAction>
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

} // namespace

class TestAmboDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sensorToPc();
    void silentSensor();
    void treeEditsGoOut();
    void factoryReset();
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
    SensorWindowData* d = window->data();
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
    SensorWindowData* d = window->data();

    // Two edits of a threshold within the deferral: the last one goes out once, as the whole
    // parameter set after its refresh.
    d->poIntManager->setValue(treeProperty(window, "ThresholdOn"), 299);
    d->poIntManager->setValue(treeProperty(window, "ThresholdOn"), 300);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /100G012C00C80201020350."), 5000));
    QCOMPARE(rig.received(QStringLiteral("/100G")).size(), 1);
    QCOMPARE(rig.received(QStringLiteral("/000g78.")).size(), 3);  // connect, refresh, read-back

    // The switching functions go out on their own.
    d->poEnumManager->setValue(treeProperty(window, "ON"), 3);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /040A010358."), 5000));
    d->poEnumManager->setValue(treeProperty(window, "OFF"), 12);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /040A001259."), 5000));

    // A teach button: its step, then the parameter set again.
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    d->poButtonManager->emitClicked(treeProperty(window, "TeachDynamicStart"));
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

QTEST_MAIN(TestAmboDevice)
#include "tst_ambo_device.moc"
