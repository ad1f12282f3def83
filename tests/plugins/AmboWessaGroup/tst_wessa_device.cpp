// The Wessa window connected through the program's serial channel to the simulated sensor on a
// pseudo-terminal, the user's way: what tells it apart from the Ambo window on a sensor of
// version digit 3 (no "Delay" while connected, the grey value of the colour tool, the teach
// that finds the two signals too close).
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QImage>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QLoggingCategory>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const char kModel[] = "WS 30-B4";  // rates 38400;9600, group 7, type 200
typedef SlashWindowRig<SensorWindow> Rig;

QtProperty* treeProperty(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

bool bConnect(Rig& rig, PromptScript& prompts, const QStringList& knobs = {})
{
    if (!rig.bStart(QStringLiteral("wessa-switch.json"), kModel, knobs))
        return false;
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

} // namespace

class TestWessaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectsWithVersionThree();
    void directionDialogPlain();
    void greyValue();
    void teachTooClose_data();
    void teachTooClose();
    void switchingFunctionRefused();
};

void TestWessaDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestWessaDevice::connectsWithVersionThree()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V83:07C8")).size(), 1);
    QCOMPARE(window->nVersionDigit(), 3);
    QVERIFY(window->windowTitle().contains(QStringLiteral("fw: 3")));
    // Below version 4 the sensor has no delay; "Threshold" is never shown.
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("Delay")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("Threshold")));
    QCOMPARE(window->data()->poButtonManager->value(treeProperty(window, "TeachTwoPointObject")),
             QStringLiteral("Teach-in"));

    // Disconnected, "Delay" is back.
    rig.combo()->setCurrentIndex(0);
    window->actionConnectSensor(0);
    QVERIFY(!window->bConnected());
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("Delay")));
}

// Wessa's direction dialog has the common rules only (no hover rule of its own).
void TestWessaDevice::directionDialogPlain()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("wessa-switch.json"), kModel));
    const QString style = rig.oDirectionDialogStyle();
    QVERIFY(style.contains(QStringLiteral("QPushButton { border-image")));
    QVERIFY2(!style.contains(QStringLiteral(":hover")), qPrintable(style));
}

void TestWessaDevice::greyValue()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // The measurement 672 of the status answer is the swatch's grey: 672 / 4 = 168.
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX /100D02A000000000010028."), 5000));
    QTRY_COMPARE(rig.window->colourDock()->oShownColour(), QColor(168, 168, 168, 255));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled());
    // The dock as the user sees it: the swatch filled with that grey below the calibration tools.
    rig.area.resize(1280, 1024);
    rig.area.show();
    auto* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget());
    QVERIFY(sub);
    sub->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.area));
    ColourToolDock* dock = rig.window->colourDock();
    QVERIFY(dock->isVisible());
    auto* swatch = dock->findChild<QWidget*>(QStringLiteral("actualColor"));
    QVERIFY(swatch && swatch->isVisible());
    QVERIFY2(swatch->height() >= 32, qPrintable(QString::number(swatch->height())));
    const QImage drawn = dock->grab().toImage();
    const QPoint centre = swatch->mapTo(dock, swatch->rect().center());
    QCOMPARE(QColor(drawn.pixel(centre)), QColor(168, 168, 168));
    auto* tools = dock->findChild<QToolBar*>();
    QVERIFY(tools && tools->isVisible());
    for (const char* name : {"actionWhiteCalibration", "actionBlackCalibration"}) {
        auto* action = dock->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action && tools->widgetForAction(action) && tools->widgetForAction(action)->isVisible(), name);
    }
}

void TestWessaDevice::teachTooClose_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("told");
    // Only the second step of a teach tells a status "1".
    QTest::newRow("dynamic stop, too close") << QStringLiteral("TeachDynamicStop") << QStringLiteral("1") << true;
    QTest::newRow("background, too close") << QStringLiteral("TeachTwoPointBackground") << QStringLiteral("1") << true;
    QTest::newRow("dynamic stop, done") << QStringLiteral("TeachDynamicStop") << QStringLiteral("0") << false;
    QTest::newRow("dynamic start, status 1") << QStringLiteral("TeachDynamicStart") << QStringLiteral("1") << false;
}

void TestWessaDevice::teachTooClose()
{
    QFETCH(QString, button);
    QFETCH(QString, status);
    QFETCH(bool, told);
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bKnob(QStringLiteral("teach ") + status));
    const int reads = rig.received(QStringLiteral("/000g78.")).size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->data()->poButtonManager->emitClicked(treeProperty(rig.window, button.toLatin1().constData()));
    // Told or not, the step counts as answered: the parameter set is read again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/000g78.")).size(), reads + 1, 10000);
    QCOMPARE(prompts.messages().contains(QStringLiteral("Signal diffrence is too small")), told);
    if (told)
        QCOMPARE(prompts.requests.last().title, QStringLiteral("Error in Teach"));
}

// A switching function above 9 is one this sensor cannot take: the user is told, nothing goes
// out and the tree shows the function the sensor holds again.
void TestWessaDevice::switchingFunctionRefused()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QtEnumPropertyManager* enums = rig.window->data()->poEnumManager;
    QtProperty* on = treeProperty(rig.window, "ON");
    QCOMPARE(enums->value(on), 2);
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    TreeHands hands = TreeHands::of(rig.window);
    // The refusal may come before the list's editor is looked at again: it then shows 2.
    QVERIFY2(hands.pick(QStringLiteral("ON"), QStringLiteral("Function 12"))
                 || hands.problem().contains(QLatin1String("did not become")),
             qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 5000);
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The switching function 12 cannot be sent to this sensor."));
    QTRY_COMPARE(enums->value(on), 2);
    QCOMPARE(on->valueText(), QStringLiteral("Function 2"));
    QTest::qWait(200);
    QVERIFY(rig.received(QStringLiteral("0A01")).isEmpty());
    QCOMPARE(prompts.requests.size(), asked + 1);
    QVERIFY(rig.window->bConnected());
}

QTEST_MAIN(TestWessaDevice)
#include "tst_wessa_device.moc"
