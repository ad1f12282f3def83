// The analogue window, built once per plug-in, connected through the program's serial channel to
// its family's simulated sensor on a pseudo-terminal, the user's way: the port picked in the port
// list, the direction chosen in its dialog, the message boxes answered.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QAction>
#include <QApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

typedef SlashWindowRig<SensorWindow> Rig;

struct FamilyRow
{
    const char* plugin;
    const char* device;
    const char* sensor;
    QStringList versionRates;  // the version request's rates, last catalogue rate first
    QString statusRequest;
    QString statusAnswer;
    double value;
    QList<int> parameters;      // 1threshold, 1type, 1delayOn, 1delayOff after the connect
    const char* teached;        // the button the sensor's teach state names
    const char* teachButton;    // a button clicked, and the frame it sends
    QString teachFrame;
    // Firmware 1: "1type" set to typeValue, the block it sends and how often it is tried.
    int typeValue;
    QString typeFrame;
    int typeTries;
    // "1delayOn" set to 25; the threshold edited (or dragged) to threshold.
    QString delayFrame;
    int threshold;
    QString thresholdFrame;
};

const FamilyRow& row()
{
    static const QList<FamilyRow> rows = {
        {"Orvanfamily", "orvan-analogue.json", "OA 12-U1", {"38400", "19200", "9600"}, "/000D5B.",
         "/0C0D0FA0000005002A.", 4000, {500, 0, 20, 10}, "teachnormalno", "teachminimalnc", "/020T034A.", 1,
         "/140G01F40100140A000000005B.", 3, "/140G01F40000190A0000000057.", 600, "/040S025847."},
        {"Hulmofamily", "hulmo-analogue.json", "HA 12-I1", {"19200", "9600"}, "/000D5B.", "/060D7F00012D.", 127,
         {128, 0, 20, 0}, "1teachForeground", "2teachForeground", "/020T034A.", 1, "/080G800314005E.", 1,
         "/080G8001190051.", 100, "/020S644C."},
        {"Hyvrafamily", "hyvra-analogue.json", "YA 18-U2", {"19200", "9600"}, "/020D0059.",
         "/0C0D03E80000010057.", 1000, {1000, 1, 5, 5}, "2teachForeground", "1teachBackground", "/020T0049.", 0,
         "/140G03E8000105050000000022.", 1, "/140G03E801011905000000002E.", 900, "/040S038447."}};
    for (const FamilyRow& family : rows) {
        if (QLatin1String(pcVarnholtKalvioPluginName()) == QLatin1String(family.plugin))
            return family;
    }
    return rows.first();
}

QtProperty* treeProperty(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

// The rate the version request is sent at first: a sensor answering there is found at once (an
// unanswered request waits its whole real time-out).
QString firstRate()
{
    return row().versionRates.first();
}

// Connected "Sensor -> PC"; unless the rates are swept, the sensor answers at the first rate tried.
bool bConnect(Rig& rig, PromptScript& prompts, const QStringList& knobs = {}, bool sweep = false)
{
    QStringList arguments = knobs;
    if (!sweep)
        arguments << QStringLiteral("--rate") << firstRate();
    if (!rig.bStart(QString::fromLatin1(row().device), row().sensor, arguments))
        return false;
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    if (QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 30000))
        return true;
    qWarning().noquote() << rig.sim.oLines(QString()).join('\n') << prompts.messages().join('\n');
    return false;
}

// The row's type picked in the shown tree's own editor.
// The window shown and active, as the user's hands on its tree need it.
bool bShown(Rig& rig)
{
    rig.area.show();
    rig.window->activateWindow();
    return QTest::qWaitForWindowExposed(rig.window);
}

bool bPickType(Rig& rig)
{
    if (!bShown(rig))
        return false;
    const QStringList items = rig.window->data()->poEnumManager->enumNames(treeProperty(rig.window, "1type"));
    TreeHands hands = TreeHands::of(rig.window);
    if (hands.pick(QStringLiteral("1type"), items.value(row().typeValue)))
        return true;
    qWarning().noquote() << hands.problem();
    return false;
}

} // namespace

class TestAnalogueDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sensorToPc();
    void liveData();
    void teachButton();
    void typeWrite();
    void typeWriteUnanswered();
    void deferredWrites();
    void markerDrag();
    void pcToSensor();
    void factoryReset();
    void anotherSensor();
    void lostSensor();
};

void TestAnalogueDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestAnalogueDevice::sensorToPc()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, {}, true));
    SensorWindow* window = rig.window;
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));
    // The version request from the last catalogue rate to the first, where the sensor answers.
    QStringList rates;
    for (const QString& line : rig.received(QStringLiteral("/000V49.")))
        rates << line.section(QLatin1Char('@'), 1).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(rates, row().versionRates);
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V83:051279.")).size(), 1);
    QCOMPARE(window->nFirmware(), 3);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 - fw: 3 (%2 - Baud 9600)").arg(row().sensor, rig.port()));
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());

    // The parameter set into the tree, the teach buttons and the marker.
    QCOMPARE(rig.received(QStringLiteral("/000g78.")).size(), 1);
    const SensorWindowData* d = window->data();
    QCOMPARE((QList<int>{d->poIntManager->value(treeProperty(window, "1threshold")),
                         d->poEnumManager->value(treeProperty(window, "1type")),
                         d->poIntManager->value(treeProperty(window, "1delayOn")),
                         d->poIntManager->value(treeProperty(window, "1delayOff"))}),
             row().parameters);
    QCOMPARE(d->poButtonManager->value(treeProperty(window, row().teached)), QStringLiteral("Teached"));
    QCOMPARE(d->poButtonManager->value(treeProperty(window, row().teachButton)), QStringLiteral("Teach-In"));
    QCOMPARE(window->chart()->onMarker(), double(row().parameters.first()));

    // "Offline" chosen: unconnected again.
    rig.combo()->setCurrentIndex(0);
    window->actionConnectSensor(0);
    QVERIFY(!window->bConnected());
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 (Offline)").arg(row().sensor));
}

void TestAnalogueDevice::liveData()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    auto* liveData = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    // Every sensor's status is polled from the connect on.
    QVERIFY(liveData->isChecked());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX ") + row().statusRequest, 5000));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX ") + row().statusAnswer, 5000));
    QTRY_COMPARE(window->chart()->currentValue(), row().value);
    QTRY_VERIFY(window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled());
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
}

void TestAnalogueDevice::teachButton()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    // The row's button clicked in the tree's editor.
    QVERIFY(bShown(rig));
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.press(QString::fromLatin1(row().teachButton)), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX ") + row().teachFrame, 5000));
    // Answered: the parameter set is read again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/000g78.")).size(), reads + 1, 10000);
}

void TestAnalogueDevice::typeWrite()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, {QStringLiteral("--firmware"), QStringLiteral("81")}));
    SensorWindow* window = rig.window;
    QCOMPARE(window->nFirmware(), 1);
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    // The block carries the fields as the sensor gave them, with the new type.
    QVERIFY(bPickType(rig));
    QVERIFY2(rig.sim.bWaitForLine(QStringLiteral("RX ") + row().typeFrame, 10000), qPrintable(rig.sim.oLines().join('\n')));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/000g78.")).size(), reads + 1, 10000);
    QCOMPARE(rig.received(row().typeFrame).size(), 1);
    QCOMPARE(window->data()->poEnumManager->value(treeProperty(window, "1type")), row().typeValue);
}

void TestAnalogueDevice::typeWriteUnanswered()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, {QStringLiteral("--firmware"), QStringLiteral("81")}));
    // The family's tries go unanswered; the sensor still answers the connection check, so the
    // edit is sent once more, and answered.
    const QString payload = row().typeFrame.mid(3, row().typeFrame.size() - 6);
    QVERIFY(rig.bKnob(QStringLiteral("mute %1 %2").arg(payload).arg(row().typeTries)));
    QVERIFY(bPickType(rig));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(row().typeFrame).size(), row().typeTries + 1, 60000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ") + row().typeFrame).filter(QStringLiteral("MUTED")).size(),
             row().typeTries);
    QVERIFY(rig.window->bConnected());
}

void TestAnalogueDevice::deferredWrites()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, {QStringLiteral("--firmware"), QStringLiteral("81")}));
    SensorWindow* window = rig.window;
    const SensorWindowData* d = window->data();
    // Five edits of one delay within the deferral, with the arrow key of its editor from 20 up
    // to 25: one write, the last value.
    QVERIFY(bShown(rig));
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.open(QStringLiteral("1delayOn")), qPrintable(hands.problem()));
    QWidget* keys = QApplication::focusWidget();
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keys, QStringLiteral("20"));
    for (int value = 21; value <= 25; ++value)
        QTest::keyClick(keys, Qt::Key_Up);
    QTest::keyClick(keys, Qt::Key_Return);
    QCOMPARE(d->poIntManager->value(treeProperty(window, "1delayOn")), 25);
    // Then the threshold within the deferral (shorter than a second editor takes to open): the
    // delay goes out first, then the threshold.
    d->poIntManager->setValue(treeProperty(window, "1threshold"), row().threshold);
    QVERIFY2(rig.sim.bWaitForLine(QStringLiteral("RX ") + row().thresholdFrame, 10000),
             qPrintable(rig.sim.oLines().join('\n')));
    QCOMPARE(rig.received(row().delayFrame).size(), 1);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /")).filter(QRegularExpression(QStringLiteral("^RX /[0-9A-F]{2}0G"))).size(), 1);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    QVERIFY(frames.indexOf(QStringLiteral("RX %1 @%2").arg(row().delayFrame, firstRate()))
            < frames.indexOf(QStringLiteral("RX %1 @%2").arg(row().thresholdFrame, firstRate())));
    // Read back: the sensor's values in the tree.
    QTRY_COMPARE_WITH_TIMEOUT(d->poIntManager->value(treeProperty(window, "1delayOn")), 25, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window->parameters().nThreshold, row().threshold, 10000);
}

void TestAnalogueDevice::markerDrag()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    emit window->chart()->vOnMarkerChanged(double(row().threshold));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX ") + row().thresholdFrame, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(window->data()->poIntManager->value(treeProperty(window, "1threshold")), row().threshold,
                              10000);
    QCOMPARE(window->chart()->onMarker(), double(row().threshold));
    // Dragged to its own value: nothing goes out.
    emit window->chart()->vOnMarkerChanged(double(row().threshold));
    QVERIFY(window->refreshThresholds());
    QCOMPARE(rig.received(QStringLiteral("0S")).size(), 1);
}

void TestAnalogueDevice::pcToSensor()
{
    Rig rig;
    QVERIFY(rig.bStart(QString::fromLatin1(row().device), row().sensor, {QStringLiteral("--firmware"), QStringLiteral("81")}));
    SensorWindow* window = rig.window;
    const SensorWindowData* d = window->data();
    // The PC's values: the sensor's own except the switch-on delay 25 and the threshold.
    d->poEnumManager->setValue(treeProperty(window, "1type"), row().parameters.at(1));
    d->poIntManager->setValue(treeProperty(window, "1delayOn"), 25);
    d->poIntManager->setValue(treeProperty(window, "1delayOff"), row().parameters.at(3));
    d->poIntManager->setValue(treeProperty(window, "1threshold"), row().threshold);
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten with the ones from PC"
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")), 60000);
    QVERIFY(window->bConnected());
    // Each value at once, in tree order; the threshold alone; then everything read back.
    QVERIFY(!rig.received(row().thresholdFrame).isEmpty());
    QTRY_COMPARE(window->parameters().nThreshold, row().threshold);
    QCOMPARE(window->parameters().nDelayOn, 25);
    QCOMPARE(d->poIntManager->value(treeProperty(window, "1delayOn")), 25);
}

void TestAnalogueDevice::factoryReset()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    prompts.answerButton(QMessageBox::Ok);  // "All settings will be restored to factory defaults, continue ?"
    window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /000R4D."), 10000));
    // After the sensor's restart (Orvan's wait), everything is read again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/000g78.")).size(), reads + 1, 20000);
    QCOMPARE(prompts.requests.at(1).title, QStringLiteral("Restore factory defaults"));
    QVERIFY(window->bConnected());

    // Unanswered, it is told.
    QVERIFY(rig.bKnob(QStringLiteral("mute 0R 1")));
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("The sensor did not confirm the factory reset.")),
                             20000);
}

void TestAnalogueDevice::anotherSensor()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(rig.bStart(QString::fromLatin1(row().device), row().sensor, {QStringLiteral("--group"), QStringLiteral("6")}));
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 30000);
    QVERIFY2(prompts.messages().first().startsWith(QStringLiteral("The connected sensor does not match")),
             qPrintable(prompts.messages().join('\n')));
    QVERIFY(!rig.window->bConnected());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QVERIFY(rig.received(QStringLiteral("/000g78.")).isEmpty());
}

void TestAnalogueDevice::lostSensor()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    auto* liveData = window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    if (!liveData->isChecked())
        liveData->trigger();
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX ") + row().statusAnswer, 5000));
    // Silent: the third miss in a row checks the connection, which finds nothing: offline, told once.
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!window->bConnected(), 60000);
    int silentPolls = 0;
    for (const QString& frame : rig.sim.oLines(QStringLiteral("RX /"))) {
        if (frame.startsWith(QStringLiteral("RX /000V49.")) && frame.endsWith(QStringLiteral("SILENT")))
            break;
        if (frame.startsWith(QStringLiteral("RX ") + row().statusRequest) && frame.endsWith(QStringLiteral("SILENT")))
            ++silentPolls;
    }
    QCOMPARE(silentPolls, 3);
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(prompts.messages().filter(QStringLiteral("did not respond")).size(), 1);
}

QTEST_MAIN(TestAnalogueDevice)
#include "tst_analogue_device.moc"
