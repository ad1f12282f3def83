// The colour family's window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The identity check at each catalogue rate
// (last to first), the mode query, every described property read into the tree or written
// from it, and the refusals.
#include "HestaChartPages.h"
#include "HestaOutputLeds.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/ButtonManager.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QComboBox>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const char kModel[] = "HC 30-R3";  // catalogue rates 9600;19200;38400;57600, group 5, type 18
typedef SlashWindowRig<SensorWindow> Rig;

QVariant treeValue(SensorWindow* window, const char* id)
{
    QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, id);
    if (!property)
        return QVariant();
    SensorWindowData* d = window->data();
    if (property->propertyManager() == d->poEnumManager)
        return d->poEnumManager->value(property);
    if (property->propertyManager() == d->poDoubleManager)
        return d->poDoubleManager->value(property);
    return d->poIntManager->value(property);
}

// The object names of the chart pages in their tab order.
QStringList tabPages(SensorWindow* window)
{
    QTabWidget* tabs = window->chartPages()->tabs();
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName();
    return pages;
}

// The tab titles, each once: no two tabs share one.
bool bTitlesDistinct(SensorWindow* window)
{
    QTabWidget* tabs = window->chartPages()->tabs();
    QSet<QString> titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles.size() == tabs->count();
}

// The title of the tab of the page named `page`; empty when it is no tab.
QString tabTitle(SensorWindow* window, const QString& page)
{
    QTabWidget* tabs = window->chartPages()->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == page)
            return tabs->tabText(i);
    }
    return QString();
}

} // namespace

class TestHestaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sensorToPc();
    void connectRefused_data();
    void connectRefused();
    void pcToSensorWritesEveryDescribedProperty();
    void unansweredReadKeepsTheValue();
    void treeEditGoesOut();
    void pickWhileConnected_data();
    void pickWhileConnected();
    void integerBurstWritesOnce();
    void filterTakesWholeNumbers_data();
    void filterTakesWholeNumbers();
    void expertMenuWarning_data();
    void expertMenuWarning();
    void enumeratorItemShowsAndHides();
    void affectedReadBack_data();
    void affectedReadBack();
    void versionVisibility_data();
    void versionVisibility();
    void hiddenPropertiesAreNotWritten();
    void liveData();
    void thresholdsFollowTheOutput();
    void outputParameterChoosesTheOutput();
    void outputLeds();
    void dragMarks_data();
    void dragMarks();
    void writeFollowUps_data();
    void writeFollowUps();
    void negativeWindowSizeRefused();
    void coupledWindows_data();
    void coupledWindows();
    void operationModes_data();
    void operationModes();
    void postActionReadsThresholds();
    void expertMenuResetsWindowSizes_data();
    void expertMenuResetsWindowSizes();
    void missedStatusPolls();
    void keepAlive();
    void settingsFileGoesToTheSensor();
    void factoryReset_data();
    void factoryReset();

private:
    static bool bConnect(Rig& rig, PromptScript& prompts);
    // The window shown and active, as the user sees it (TreeHands clicks on the screen).
    static bool bShow(Rig& rig);
    // Connected Sensor -> PC to the simulator's colour sensor, the window shown.
    static bool bConnectShown(Rig& rig, PromptScript& prompts);
};

void TestHestaDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestHestaDevice::init()
{
    Morlix::Globals::setLanguage("en");
}

bool TestHestaDevice::bConnect(Rig& rig, PromptScript& prompts)
{
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

bool TestHestaDevice::bShow(Rig& rig)
{
    rig.area.show();
    rig.window->activateWindow();
    return QTest::qWaitForWindowExposed(rig.window);
}

bool TestHestaDevice::bConnectShown(Rig& rig, PromptScript& prompts)
{
    return rig.bStart(QStringLiteral("hesta-colour.json"), kModel) && bConnect(rig, prompts) && bShow(rig);
}

void TestHestaDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.received(QStringLiteral("/000V49.")),
             (QStringList{QStringLiteral("RX /000V49. @57600 IGNORED"), QStringLiteral("RX /000V49. @38400 IGNORED"),
                          QStringLiteral("RX /000V49. @19200 IGNORED"), QStringLiteral("RX /000V49. @9600")}));
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V14:051277.")).size(), 1);
    SensorWindow* window = rig.window;
    QCOMPARE(window->nVersion(), 20);
    QCOMPARE(window->nVersionDigit(), 4);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 fw: 4 (%2 - Baud 9600)").arg(kModel, rig.port()));
    // The simple colour mode with the expert menu off: the mode's row hidden, the HSL Simple page
    // beside the catalogue's pages, each tab with a title of its own.
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE")));
    QCOMPARE(tabPages(window), (QStringList{"RGB", "ROYGBV", "HSSL"}));
    QVERIFY(bTitlesDistinct(window));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor..."));

    // The mode query first, then every described read.
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    const int mode = frames.indexOf(QStringLiteral("RX /010M063. @9600"));
    QVERIFY2(mode >= 0, qPrintable(frames.join('\n')));
    QVERIFY(frames.indexOf(QStringLiteral("RX /024R074C. @9600")) > mode);
    QCOMPARE(window->nSensorMode(), 0);
    QCOMPARE(treeValue(window, "Level7").toInt(), 500);      // 4R0701F4
    QCOMPARE(treeValue(window, "Gain3").toInt(), 300);
    QCOMPARE(treeValue(window, "SwitchingPoint").toInt(), 100);
    QCOMPARE(treeValue(window, "Filter").toDouble(), 3.0);
    QCOMPARE(treeValue(window, "ChanMode").toInt(), 1);      // device value 10
    QCOMPARE(treeValue(window, "ChanLevel1").toInt(), 32);   // the second group of 6R10A20
    QCOMPARE(treeValue(window, "OPERATIONMODE1").toInt(), 1);  // device value 0, as the mode query says
    QCOMPARE(treeValue(window, "A2").toInt(), 1);            // A1's description with 2 for {#1}
    QCOMPARE(treeValue(window, "WindowsSizeHR1").toInt(), 0);  // device value 16
    for (const char* read : {"/002P", "/001E", "/001N", "/002F", "/024R07", "/025R03", "/006M", "/016R1", "/013A1",
                             "/013A2", "/013A3", "/018H1"})
        QVERIFY2(!rig.received(QLatin1String(read)).isEmpty(), read);

    // Another output's marks drawn in the same mode keep the pages.
    const int reads = rig.received(QStringLiteral("7R2")).size();
    window->outputBox()->setCurrentIndex(1);
    QTRY_COMPARE(rig.received(QStringLiteral("7R2")).size(), reads + 1);
    QCOMPARE(tabPages(window), (QStringList{"RGB", "ROYGBV", "HSSL"}));
}

void TestHestaDevice::connectRefused_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("tries");
    QTest::newRow("another group") << "group 6"
                                   << "The connected sensor does not match currently selected sensor, please try again "
                                      "with the proper sensor"
                                   << int(QMessageBox::Warning) << 4;
    QTest::newRow("silent") << "silent 1"
                            << "The sensor did not respond, please make sure it is properly connected to the "
                               "selected port and try again"
                            << int(QMessageBox::Critical) << 4;
}

void TestHestaDevice::connectRefused()
{
    QFETCH(QString, knob);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(int, tries);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(knob));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QTest::qWait(200);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QVERIFY(!rig.window->bConnected());
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), tries);
    QVERIFY(rig.received(QStringLiteral("/010M063.")).isEmpty());
}

void TestHestaDevice::pcToSensorWritesEveryDescribedProperty()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), 2, 20000);
    QCOMPARE(prompts.requests.first().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Successfuly connected to sensor"));
    QVERIFY(rig.window->bConnected());
    // The catalogue's defaults, each in its described write (no reads); the operation mode of the
    // older sensors is hidden and stays out.
    QVERIFY(rig.received(QStringLiteral("1O0")).isEmpty());
    for (const char* payload : {"2P0064", "1E0", "1N0", "2F02", "2K0", "4W070000", "5W03012C", "6M05",
                                "6W10500", "3A10", "3A20", "3A30", "8H110"}) {
        const QStringList seen = rig.received(QLatin1String(payload));
        QVERIFY2(seen.size() == 1 && seen.first().endsWith(QLatin1String("@9600")), payload);
    }
    QVERIFY(rig.received(QStringLiteral("/024R07")).isEmpty());
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /065W03012C")).size(), 1);
}

// A read the sensor leaves unanswered keeps the tree's value; the rest are read.
void TestHestaDevice::unansweredReadKeepsTheValue()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("mute 4R07 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(treeValue(rig.window, "Level7").toInt(), 0);
    QCOMPARE(treeValue(rig.window, "Gain3").toInt(), 300);
    QCOMPARE(treeValue(rig.window, "ChanLevel1").toInt(), 32);
    qint64 value = 0;
    QVERIFY(rig.window->bReadPropertyValue(QStringLiteral("Level7"), &value));
    QCOMPARE(value, qint64(500));
}

// A value typed into the tree's editor goes out in its described write after the send delay.
void TestHestaDevice::treeEditGoesOut()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY(hands.open(QStringLiteral("Gain3")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(hands.type(QStringLiteral("Gain3"), QStringLiteral("4660")), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /065W0312344C."), 5000));
    QTRY_VERIFY(!rig.sim.oLines(QStringLiteral("TX /065W0312344C.")).isEmpty());
    QCOMPARE(prompts.requests.size(), 1);
}

// A list item picked, a check box or a button clicked in the tree of the connected window: the
// write goes out once, after the editor's signal has returned, and its follow-ups run (the
// affected window size read back, the rows the item's lists show and hide); the window stays.
void TestHestaDevice::pickWhileConnected_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");  // empty: the editor's check box or button clicked
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("followUp");  // a request that follows the write
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("knob");  // the sensor's state before the connect
    const QStringList limits{"LimitMode1", "LimitMode2", "LimitMode3", "Keylock"};
    QTest::newRow("Output 1: Normally closed")
        << "A1" << "Normally closed" << "RX /023A115F." << "RX /018H1" << QStringList{} << QStringList{} << QString();
    QTest::newRow("Channel mode: Fast") << "ChanMode" << "Fast" << "RX /026M0A27." << QString() << QStringList{}
                                        << QStringList{} << "set 6M 05";
    QTest::newRow("Expert menu: On") << "ExpertMenu" << "On" << "RX /011E16B." << QString() << QStringList{}
                                     << QStringList{"OFFDELAYA1"} << QString();
    QTest::newRow("Limits: Off") << "Mode" << "Off" << "RX /019L1" << "RX /017R1" << limits << QStringList{}
                                 << QString();
    QTest::newRow("Key lock: its check box") << "Keylock" << QString() << "RX /012K1" << QString() << QStringList{}
                                             << QStringList{} << QString();
    QTest::newRow("Teach output 1: its button") << "TEACHOK1" << QString() << "RX /016T1" << QString()
                                                << QStringList{} << QStringList{} << QString();
}

void TestHestaDevice::pickWhileConnected()
{
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, frame);
    QFETCH(QString, followUp);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    QFETCH(QString, knob);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShow(rig));
    QPointer<SensorWindow> window = rig.window;
    for (const QString& row : hidden)
        QVERIFY2(window->bIsPropertyVisible(row), qPrintable(row));
    for (const QString& row : shown)
        QVERIFY2(!window->bIsPropertyVisible(row), qPrintable(row));
    const int before = rig.sim.oLines(QStringLiteral("RX /")).size();
    const int followUps = followUp.isEmpty() ? 0 : rig.received(followUp).size();
    prompts.answerButton(QMessageBox::Ok);  // the expert menu's warning, where it comes
    TreeHands hands = TreeHands::of(window);
    QWidget* editor = hands.open(id);
    QVERIFY2(editor, qPrintable(hands.problem()));
    // What has gone out once the editor's own signal has returned (its last signal of the
    // change, `activated` or `clicked`): nothing, for that signal never waits for the sensor.
    int sentUnderTheSignal = -1;
    const auto sentSoFar = [&rig, &frame, &sentUnderTheSignal]() { sentUnderTheSignal = rig.received(frame).size(); };
    if (entry.isEmpty()) {
        auto* button = qobject_cast<QAbstractButton*>(editor);
        if (!button)
            button = editor->findChild<QAbstractButton*>();
        QVERIFY(button);
        connect(button, &QAbstractButton::clicked, this, sentSoFar);
        // A check box takes the click on its box.
        QPoint at = button->rect().center();
        if (qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        auto* combo = qobject_cast<QComboBox*>(editor);
        QVERIFY(combo);
        connect(combo, qOverload<int>(&QComboBox::activated), this, sentSoFar);
        QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    }
    QCOMPARE(sentUnderTheSignal, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(frame).isEmpty(), 5000);
    if (!followUp.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(rig.received(followUp).size(), followUps + 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isBusy(), 5000);
    QTest::qWait(Utils::Platform::Pause::scaled(400));  // longer than the send delay
    QVERIFY(window);
    QVERIFY(window->bConnected());
    QCOMPARE(rig.received(frame).size(), 1);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /")).mid(before);
    if (!followUp.isEmpty()) {
        int written = -1;
        for (int i = 0; i < frames.size() && written < 0; ++i)
            written = frames.at(i).startsWith(frame) ? i : -1;
        int followed = -1;
        for (int i = written + 1; i < frames.size() && followed < 0; ++i)
            followed = frames.at(i).startsWith(followUp) ? i : -1;
        QVERIFY2(written >= 0 && followed > written, qPrintable(frames.join('\n')));
    }
    for (const QString& row : hidden)
        QVERIFY2(!window->bIsPropertyVisible(row), qPrintable(row));
    for (const QString& row : shown)
        QVERIFY2(window->bIsPropertyVisible(row), qPrintable(row));
    for (int i = 1; i < prompts.requests.size(); ++i)
        QCOMPARE(prompts.requests.at(i).title, QStringLiteral("Expert menu warning"));
}

// Two integer edits within the send delay: one write, with the second value.
void TestHestaDevice::integerBurstWritesOnce()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindowData* d = rig.window->data();
    QtProperty* gain = rig.window->poFindSubProperty(d->poRootProperty, "Gain3");
    d->poIntManager->setValue(gain, 4000);
    QTest::qWait(Utils::Platform::Pause::scaled(100));  // the user's pause between the edits
    d->poIntManager->setValue(gain, 4660);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /065W0312344C."), 5000));
    QVERIFY(rig.received(QStringLiteral("5W030FA0")).isEmpty());
    QCOMPARE(rig.received(QStringLiteral("5W031234")).size(), 1);
}

// The filter's field carries whole numbers: one goes out as it is; a fraction is refused with a
// message, nothing is sent and the tree shows the sensor's value again.
void TestHestaDevice::filterTakesWholeNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");  // empty: refused
    QTest::addColumn<double>("shown");
    QTest::newRow("5 goes out") << "5" << "RX /022F05" << 5.0;
    QTest::newRow("2.5 refused") << "2.5" << QString() << 3.0;  // the sensor holds 3
}

void TestHestaDevice::filterTakesWholeNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(double, shown);
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    QCOMPARE(treeValue(rig.window, "Filter").toDouble(), 3.0);
    const int asked = prompts.requests.size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY(hands.open(QStringLiteral("Filter")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(hands.type(QStringLiteral("Filter"), typed), qPrintable(hands.problem()));
    if (sent.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 5000);
        QCOMPARE(prompts.requests.last().text,
                 QStringLiteral("\"Filter\" was not written: The value 2.5 of Filter cannot be sent: the sensor "
                                "takes whole numbers only."));
        QTest::qWait(Utils::Platform::Pause::scaled(400));
        QVERIFY(rig.received(QStringLiteral("2F0")).isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.received(sent).size(), 1, 5000);
        QCOMPARE(prompts.requests.size(), asked);
    }
    QTRY_COMPARE(treeValue(rig.window, "Filter").toDouble(), shown);
    QVERIFY(rig.window->bConnected());
}

// Switching the expert menu after a full read (a newer sensor in a colour mode) asks first:
// Cancel puts the menu back and sends nothing, Ok writes it.
void TestHestaDevice::expertMenuWarning_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("writes");
    QTest::addColumn<bool>("timing");  // an output's timing entries are expert settings
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << 0 << 0 << false;
    QTest::newRow("ok") << int(QMessageBox::Ok) << 1 << 1 << true;
}

void TestHestaDevice::expertMenuWarning()
{
    QFETCH(int, button);
    QFETCH(int, menu);
    QFETCH(int, writes);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    // A sensor in the simple colour mode (device value 0, item 1).
    QVERIFY(rig.bKnob(QStringLiteral("set 1N 0")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OFFDELAYA1")));
    QVERIFY(bShow(rig));
    TreeHands hands = TreeHands::of(window);
    QCOMPARE(treeValue(window, "OPERATIONMODE1").toInt(), 1);
    prompts.answerButton(QMessageBox::StandardButton(button));
    // Cancelled, the menu goes back to "Off" under the user's eyes.
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")) || menu == 0, qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Expert menu warning"));
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new "
                            "windows sizes."));
    QCOMPARE(treeValue(window, "ExpertMenu").toInt(), menu);
    QTRY_COMPARE(rig.received(QStringLiteral("1E1")).size(), writes);
    QFETCH(bool, timing);
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("OFFDELAYA1")), timing);
    QCOMPARE(window->bExpertMenu(), timing);
}

// An enumerator's item shows what its "enable" list names and hides what its "disable" list
// names ({ENUMID} and a range counted out); an enumerator written reads back what it affects.
void TestHestaDevice::enumeratorItemShowsAndHides()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    SensorWindow* window = rig.window;
    TreeHands hands = TreeHands::of(window);
    const QStringList limits{"LimitMode1", "LimitMode2", "LimitMode3", "Keylock"};
    for (const QString& id : limits)
        QVERIFY2(window->bIsPropertyVisible(id), qPrintable(id));
    QVERIFY2(hands.pick(QStringLiteral("Mode"), QStringLiteral("Off")), qPrintable(hands.problem()));
    for (const QString& id : limits)
        QVERIFY2(!window->bIsPropertyVisible(id), qPrintable(id));
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("Gain3")));
    QVERIFY2(hands.pick(QStringLiteral("Mode"), QStringLiteral("On")), qPrintable(hands.problem()));
    for (const QString& id : limits)
        QVERIFY2(window->bIsPropertyVisible(id), qPrintable(id));

    // Output 1 written: its affected window size is read again (expert menu off), after the write.
    QCOMPARE(rig.received(QStringLiteral("/018H1")).size(), 1);
    QVERIFY2(hands.pick(QStringLiteral("A1"), QStringLiteral("Normally closed")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/018H1")).size(), 2, 5000);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    QVERIFY2(frames.lastIndexOf(QRegularExpression(QStringLiteral("RX /\\d{2}3A11.*"))) < frames.lastIndexOf(
                 QRegularExpression(QStringLiteral("RX /018H1.*"))),
             qPrintable(frames.join('\n')));
    QCOMPARE(treeValue(window, "WindowsSizeHR1").toInt(), 0);  // device value 16
    QVERIFY2(prompts.requests.size() == 1, qPrintable(prompts.requests.last().text));
}

// What a written enumerator affects comes back from the sensor; a value it does not answer
// selects the affected enumerator's last item.
void TestHestaDevice::affectedReadBack_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("item");
    QTest::newRow("answered, device value 16") << false << 0;
    QTest::newRow("unanswered") << true << 2;
}

void TestHestaDevice::affectedReadBack()
{
    QFETCH(bool, muted);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    SensorWindowData* d = window->data();
    // The tree out of step with the sensor (16, item 0).
    window->vSetPropertyValueQuietly(window->poFindSubProperty(d->poRootProperty, "WindowsSizeHR1"), 1);
    if (muted)
        QVERIFY(rig.bKnob(QStringLiteral("mute 8H1 1")));
    d->poEnumManager->setValue(window->poFindSubProperty(d->poRootProperty, "A1"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(QStringLiteral("3A11")).isEmpty(), 5000);
    QFETCH(int, item);
    QTRY_COMPARE_WITH_TIMEOUT(treeValue(window, "WindowsSizeHR1").toInt(), item, 10000);
    QVERIFY(window->bConnected());
}

// The operation mode of the sensor's version shows, the newer one only with the expert menu on
// (the simple colour mode hides it otherwise); below 18 the window sizes per colour hide.
void TestHestaDevice::versionVisibility_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("expert");  // the sensor's expert menu
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("modeShown");  // OPERATIONMODE1 after connecting
    QTest::newRow("version 20") << "14" << "0" << true << false;
    QTest::newRow("version 20, expert menu on") << "14" << "1" << true << true;
    QTest::newRow("version 18") << "12" << "0" << true << false;
    QTest::newRow("version 16") << "10" << "0" << false << false;
}

void TestHestaDevice::versionVisibility()
{
    QFETCH(QString, firmware);
    QFETCH(QString, expert);
    QFETCH(bool, newer);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel, {QStringLiteral("--firmware"), firmware}));
    QVERIFY(rig.bKnob(QStringLiteral("set 1E ") + expert));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QCOMPARE(window->nVersion(), firmware.toInt(nullptr, 16));
    QTEST(window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")), "modeShown");
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE")), !newer);
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("WindowsSizeHRA1")), newer);
}

// While every parameter goes to the sensor, one whose row an item hid stays out.
void TestHestaDevice::hiddenPropertiesAreNotWritten()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    SensorWindowData* d = rig.window->data();
    d->poEnumManager->setValue(rig.window->poFindSubProperty(d->poRootProperty, "Mode"), 1);
    QVERIFY(!rig.window->bIsPropertyVisible(QStringLiteral("Keylock")));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), 2, 20000);
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.received(QStringLiteral("2P0064")).size(), 1);
    QVERIFY(rig.received(QStringLiteral("2K0")).isEmpty());
}

// Live data after the connect: every row of the command table per cycle; the simple colour
// view's values and hue, the temperature.
void TestHestaDevice::liveData()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() >= 3, 10000);
    // One cycle: each row once, in table order.
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    const int first = frames.indexOf(QStringLiteral("RX /000D5B. @9600"));
    QVERIFY2(first >= 0 && first + 4 < frames.size(), qPrintable(frames.join('\n')));
    QCOMPARE(frames.mid(first, 5), (QStringList{"RX /000D5B. @9600", "RX /000G58. @9600", "RX /000C5C. @9600",
                                                "RX /000T4B. @9600", "RX /000S4C. @9600"}));
    const HestaStatusReading& reading = window->lastReading();
    QCOMPARE(reading.oColourValues, (QVector<int>{10, 10, 20, 20, 30, 30}));
    QCOMPARE(reading.nHue, QColor(10, 20, 30).hslHue());
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionTemperature"))->iconText(),
             QStringLiteral("31 ") + QChar(0x00B0) + QStringLiteral("C"));
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("temperatureToolbar"))->isEnabled());
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    // The simple colour view's hue, saturation and lightness go to the HSL Simple chart.
    Utils::Charts::GenericChart* hsl = window->chartPages()->hslChart();
    QTRY_VERIFY(hsl->getData(0) && hsl->getData(0)->size() > 0);
    QCOMPARE(hsl->getData(2)->size(), hsl->getData(0)->size());
    // Their curves are the ones exported.
    QString preview;
    QTimer::singleShot(0, window, [window, &preview]() {
        auto* dialog = window->findChild<Utils::ExportDialog*>();
        if (!dialog)
            return;
        preview = dialog->findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText();
        dialog->reject();
    });
    window->findChild<QAction*>(QStringLiteral("actionExport_chart_view"))->trigger();
    QVERIFY2(preview.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("HUE,Saturation,Lightness")),
             qPrintable(preview.left(120)));
    QCOMPARE(prompts.requests.size(), 1);
}

// After the connect the first output's threshold window is read through the chart's threshold
// description (four captures: a window with the offset 32768); choosing another output reads its.
void TestHestaDevice::thresholdsFollowTheOutput()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    HestaChartPages* charts = window->chartPages();
    QCOMPARE(rig.received(QStringLiteral("7R1")).size(), 1);  // 8136812C8064805A
    QCOMPARE(charts->thresholds()->low(1, 0), 100.0);
    QCOMPARE(charts->thresholds()->high(1, 0), 300.0);
    QCOMPARE(charts->thresholds()->noise(1, 0), 10);
    QVERIFY(charts->thresholds()->hasWindows(1, 0));
    QCOMPARE(charts->poMarks(0)->getLowerMark(), 100.0);
    QCOMPARE(charts->poMarks(0)->getUpperMark(), 300.0);
    QCOMPARE(window->outputBox()->currentIndex(), 0);

    window->outputBox()->setCurrentIndex(1);
    QCOMPARE(rig.received(QStringLiteral("7R2")).size(), 1);  // 81F481E08140812C
    QCOMPARE(charts->poMarks(0)->getLowerMark(), 320.0);
    QCOMPARE(charts->poMarks(0)->getUpperMark(), 480.0);
    QVERIFY(window->session()->bLiveData());
    const int polled = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() > polled, 10000);
    QCOMPARE(prompts.requests.size(), 1);
}

// A parameter of output 3 changed in the tree: the output box goes to output 3 (its thresholds
// read) before the parameter is written.
void TestHestaDevice::outputParameterChoosesTheOutput()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("A3"), QStringLiteral("Normally closed")), qPrintable(hands.problem()));
    QTRY_VERIFY(!rig.received(QStringLiteral("3A31")).isEmpty());
    QCOMPARE(rig.window->outputBox()->currentIndex(), 2);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    int threshold = -1;
    int write = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).contains(QLatin1String("7R3")) && threshold < 0)
            threshold = i;
        if (frames.at(i).contains(QLatin1String("3A31")) && write < 0)
            write = i;
    }
    QVERIFY2(threshold >= 0 && threshold < write, qPrintable(frames.join('\n')));
    QCOMPARE(prompts.requests.size(), 1);
}

// The output indicators follow the output-state answer by their "group:bit" capture, an output
// in either switching mode alike. Clicking an indicator chooses its output.
void TestHestaDevice::outputLeds()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 3A3 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0S 01A5")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    HestaOutputLeds* leds = rig.window->outputLeds();
    QCOMPARE(leds->nCount(), 3);
    QCOMPARE(leds->action(2)->objectName(), QStringLiteral("3"));
    QTRY_COMPARE(leds->nShownState(1), 2);  // group 2 holds 1
    QCOMPARE(leds->nShownState(2), 1);        // bit 1 of A5 is clear
    QCOMPARE(leds->nShownState(0), 1);        // A1 "Normally open", group 1 clear
    // Output 1 on: its indicator lights, "Normally open" as it is.
    QVERIFY(rig.bKnob(QStringLiteral("set 0S 11A7")));
    QTRY_COMPARE(leds->nShownState(2), 2);
    QCOMPARE(leds->nShownState(0), 2);
    leds->action(2)->trigger();
    QCOMPARE(rig.window->outputBox()->currentIndex(), 2);
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::dragMarks_data()
{
    QTest::addColumn<unsigned int>("mark");  // 1 upper, 0 lower
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<double>("low");   // the first chart's window afterwards
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("size");     // WindowsSizeHR1's item afterwards
    // The first chart's window is 100...300 with noise 10, the second's (in its "graphaffected") too.
    QTest::newRow("upper beyond 8190 writes 8190")
        << 1u << 9000.0 << QString() << QStringList{"7T1A0089FFE8064805A"} << 100.0 << 8190.0 << 2;
    QTest::newRow("lower to 240: half width 30, the affected window 170...230, a custom size")
        << 0u << 240.0 << QString() << QStringList{"7T18136812C80F080E6", "7P180F080E680AA80A0", "8H11E"} << 240.0
        << 300.0 << 2;
    QTest::newRow("lower to 172: half width 64, the affected window 136...264, the item Large")
        << 0u << 172.0 << QString() << QStringList{"7P1811281088088807E", "8H140"} << 172.0 << 300.0 << 1;
    QTest::newRow("a write not confirmed puts the marks back")
        << 0u << 240.0 << QStringLiteral("mute 7T18136812C80F080E6 1") << QStringList{} << 100.0 << 300.0 << 0;
}

// A released threshold mark: the chosen output's window written, the affected windows and window
// sizes following it, the sensor's windows shown again and live data going on.
void TestHestaDevice::dragMarks()
{
    QFETCH(unsigned int, mark);
    QFETCH(double, position);
    QFETCH(QString, knob);
    QFETCH(QStringList, sent);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    // The simple colour mode, as the mode query says (a window size written applies it).
    QVERIFY(rig.bKnob(QStringLiteral("set 1N 0")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    Utils::ThresholdWindowWidget* marks = window->chartPages()->poMarks(0);
    QCOMPARE(marks->getUpperMark(), 300.0);
    // The user releases the mark.
    emit marks->emitValueChanged(mark, position);
    for (const QString& frame : sent) {
        QTRY_VERIFY2(!rig.received(frame).isEmpty(), qPrintable(frame + '\n' + rig.sim.oLines(QStringLiteral("RX /")).join('\n')));
    }
    QTEST(marks->getLowerMark(), "low");
    QTEST(marks->getUpperMark(), "high");
    QTEST(treeValue(window, "WindowsSizeHR1").toInt(), "size");
    QVERIFY(!window->bThresholdsBusy());
    QVERIFY(window->isOnline());
    const int polled = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() > polled, 10000);
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::writeFollowUps_data()
{
    QTest::addColumn<QString>("expert");  // the sensor's expert menu
    QTest::addColumn<QString>("id");      // chosen in the tree: an item, or a button clicked
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("changed");  // then shows changedItem
    QTest::addColumn<int>("changedItem");
    QTest::newRow("window size of output 1 (mode 0, expert menu off): its size, then × 16")
        << "0" << "WindowsSizeA1" << 2
        << QStringList{"RX /070O0b100093D. @9600", "RX /070O0d100903B. @9600", "RX /070O0e100903A. @9600"}
        << "WindowsSizeA1" << 2;
    QTest::newRow("teach of output 1 (mode 0, expert menu on): the hue window size of a good teach")
        << "1" << "TEACHOK1" << -1 << QStringList{"RX /070O0c1051435. @9600"} << "WindowsSizeHA1" << 6;
}

// A write the sensor confirmed sets off the window-size requests of the sensor mode.
void TestHestaDevice::writeFollowUps()
{
    QFETCH(QString, expert);
    QFETCH(QString, id);
    QFETCH(int, item);
    QFETCH(QStringList, frames);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 1E ") + expert));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindowData* d = rig.window->data();
    QtProperty* property = rig.window->poFindSubProperty(d->poRootProperty, id.toStdString());
    QVERIFY(property);
    if (item >= 0)
        d->poEnumManager->setValue(property, item);
    else
        emit d->poButtonManager->buttonClicked(property);
    for (const QString& frame : frames)
        QTRY_VERIFY2(!rig.sim.oLines(frame).isEmpty(), qPrintable(frame + '\n' + rig.sim.oLines(QStringLiteral("RX /")).join('\n')));
    QFETCH(QString, changed);
    QTEST(treeValue(rig.window, changed.toLatin1().constData()).toInt(), "changedItem");
    QVERIFY(rig.window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
}

// A negative custom window size (from a file or the sensor) is not sent: four hexadecimal
// digits cannot carry it.
void TestHestaDevice::negativeWindowSizeRefused()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindowData* d = rig.window->data();
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(d->poRootProperty, "WindowsSizeA1"), 7);
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(d->poRootProperty, "WindowsSizeA1Custom"), -5);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bWriteWindowSize(true));
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("The window size -5 of output 1 cannot be sent: it must not be negative."));
    QVERIFY(rig.received(QStringLiteral("0O0b")).isEmpty());
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(d->poRootProperty, "WindowsSizeA1Custom"), 12);
    QVERIFY(rig.window->bWriteWindowSize(true));
    QTRY_VERIFY(!rig.received(QStringLiteral("0O0b1000C")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("0O0d100C0")).isEmpty());
}

void TestHestaDevice::coupledWindows_data()
{
    QTest::addColumn<bool>("saturation");  // the saturation window dragged, else the lightness one
    QTest::addColumn<double>("lower");     // released marks, chart units
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("custom");       // WindowsSizeA1Custom afterwards
    QTest::addColumn<double>("otherLow");  // the coupled window afterwards, device units
    QTest::addColumn<double>("otherHigh");
    QTest::addColumn<double>("otherLowerMark");  // chart units
    QTest::addColumn<double>("otherUpperMark");
    // Output 1: saturation 1000...3000, lightness 3000...3400 (centre 3200).
    QTest::newRow("saturation 100...140: lightness centred at 3200") << true << 100.0 << 140.0 << 20 << 2880.0 << 3520.0
                                                                     << 180.0 << 220.0;
    QTest::newRow("lightness 0...300: the saturation window's low end stops at 0")
        << false << 0.0 << 300.0 << 150 << 0.0 << 4400.0 << 0.0 << 275.0;
}

// The HSL Simple page's saturation and lightness windows: the one dragged is written, the output's
// window size becomes the custom one of its half width, the other keeps its centre.
void TestHestaDevice::coupledWindows()
{
    QFETCH(bool, saturation);
    QFETCH(double, lower);
    QFETCH(double, upper);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    HestaChartPages* charts = window->chartPages();
    Utils::ThresholdWindowWidget* dragged = saturation ? charts->saturationMarks() : charts->lightnessMarks();
    Utils::ThresholdWindowWidget* coupled = saturation ? charts->lightnessMarks() : charts->saturationMarks();
    const int own = saturation ? 6 : 7;
    const int other = saturation ? 7 : 6;
    emit dragged->emitValueChanged(0, lower);
    emit dragged->emitValueChanged(1, upper);
    QCOMPARE(charts->thresholds()->low(1, own), lower * 16);
    QCOMPARE(charts->thresholds()->high(1, own), upper * 16);
    QTEST(treeValue(window, "WindowsSizeA1Custom").toInt(), "custom");
    QCOMPARE(treeValue(window, "WindowsSizeA1").toInt(), 7);
    QTEST(charts->thresholds()->low(1, other), "otherLow");
    QTEST(charts->thresholds()->high(1, other), "otherHigh");
    QTEST(coupled->getLowerMark(), "otherLowerMark");
    QTEST(coupled->getUpperMark(), "otherUpperMark");
    QVERIFY(!rig.received(QLatin1String(saturation ? "7W1" : "7U1")).isEmpty());
    QVERIFY(window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::operationModes_data()
{
    QTest::addColumn<QString>("start");  // the sensor's operation mode (device value)
    QTest::addColumn<int>("item");       // chosen in the tree
    QTest::addColumn<QString>("sent");   // a window-size reset it starts, or none
    QTest::addColumn<int>("mode");       // the window's sensor mode afterwards
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("colourTab");  // the title of the colour values' tab
    QTest::addColumn<QString>("title");  // of the first chart source's plot
    QTest::addColumn<double>("lower");   // the first channel window's lower mark
    QTest::newRow("simple: the HSL Simple page beside the catalogue's pages") << "1" << 1 << "0O0c10082" << 0
        << QStringList{"RGB", "ROYGBV", "HSSL"} << "HSL" << "Red" << 100.0;
    QTest::newRow("expert: hue titles") << "1" << 0 << "0O0c1O0082" << 2 << QStringList{"RGB", "ROYGBV"} << "ROYGBVSL"
                                        << "Hue R" << 100.0;
    // Connected in the simple mode, the HSL Simple page was added; the colour values keep the pages.
    QTest::newRow("colour values: the channel windows out of view") << "0" << 2 << QString() << 1
        << QStringList{"RGB", "ROYGBV", "HSSL"} << "ROYGBV" << "Hue R" << -100000.0;
}

// A newer sensor's operation mode chosen in the tree (expert menu off): the mode's window sizes,
// then the window's sensor mode, chart pages, titles and channel windows.
void TestHestaDevice::operationModes()
{
    QFETCH(QString, start);
    QFETCH(int, item);
    QFETCH(QString, sent);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 1N ") + start));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    SensorWindowData* d = window->data();
    d->poEnumManager->setValue(window->poFindSubProperty(d->poRootProperty, "OPERATIONMODE1"), item);
    QTRY_COMPARE(window->nSensorMode(), [&]() { QFETCH(int, mode); return mode; }());
    if (!sent.isEmpty())
        QCOMPARE(rig.received(sent).size(), 1);
    else
        QVERIFY(rig.received(QStringLiteral("0O0c1")).isEmpty());
    QTabWidget* tabs = window->chartPages()->tabs();
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName();
    QTEST(pages, "tabs");
    QTEST(tabTitle(window, QStringLiteral("ROYGBV")), "colourTab");
    QVERIFY(bTitlesDistinct(window));
    QTEST(window->chartPages()->poChartOfSource(0)->plotTitle(0), "title");
    QTEST(window->chartPages()->poMarks(0)->getLowerMark(), "lower");
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
}

// A write whose description has the post-action "readThresholds" reads the chosen output's
// thresholds again once the sensor confirmed it.
void TestHestaDevice::postActionReadsThresholds()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.received(QStringLiteral("7R1")).size(), 1);
    QVERIFY(rig.bKnob(QStringLiteral("set 7R1 8000800080008000")));
    SensorWindowData* d = rig.window->data();
    d->poEnumManager->setValue(rig.window->poFindSubProperty(d->poRootProperty, "Mode"), 1);
    QTRY_VERIFY(!rig.received(QStringLiteral("9L1")).isEmpty());
    QTRY_COMPARE(rig.received(QStringLiteral("7R1")).size(), 2);
    QCOMPARE(rig.window->chartPages()->thresholds()->high(1, 0), 0.0);
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::expertMenuResetsWindowSizes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("sent");  // resets of each request kind
    QTest::newRow("confirmed: the plain window sizes back to their defaults") << int(QMessageBox::Ok) << 3;
    QTest::newRow("cancelled: nothing sent") << int(QMessageBox::Cancel) << 0;
}

// The expert menu switched off in the simple colour mode, the warning answered.
void TestHestaDevice::expertMenuResetsWindowSizes()
{
    QFETCH(int, button);
    QFETCH(int, sent);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 1E 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 1N 0")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(window->bExpertMenu());
    QVERIFY(bShow(rig));
    prompts.answerButton(QMessageBox::StandardButton(button));
    TreeHands hands = TreeHands::of(window);
    // Cancelled, the menu goes back to "On" under the user's eyes.
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("Off")) || sent == 0, qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Expert menu warning"));
    QTRY_COMPARE(rig.received(QStringLiteral("1E0")).size(), sent > 0 ? 1 : 0);
    for (const char* payload : {"0O0b10078", "0O0e20082", "0O0d30082"})
        QCOMPARE(rig.received(QLatin1String(payload)).size(), sent > 0 ? 1 : 0);
    QCOMPARE(rig.received(QStringLiteral("0O0b")).size(), sent);
    if (sent > 0)
        QCOMPARE(treeValue(window, "WindowsSizeA1").toInt(), 2);
    QCOMPARE(prompts.requests.size(), 2);
}

// Three unanswered output-state requests in a row keep the cycle going; after an answered one
// the allowance is full again. A sensor that stops answering goes offline with one message.
void TestHestaDevice::missedStatusPolls()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(QStringLiteral("/000S4C.")).isEmpty(), 10000);
    QVERIFY(rig.bKnob(QStringLiteral("mute 0S 3")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("RX /000S4C. @9600 MUTED")).isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /000S4C. @9600 MUTED")).size(), 3, 10000);
    const int answered = rig.sim.oLines(QStringLiteral("TX /030S")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX /030S")).size() > answered, 10000);
    QVERIFY(rig.window->isOnline());
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 4);  // no connection check
    QCOMPARE(prompts.requests.size(), 1);

    // Silent from now on: four misses, the connection check at every rate, offline once.
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 20000);
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, DeviceSession::oLostText());
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 8);
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2)").arg(kModel, rig.combo()->currentText()));
    QTest::qWait(200);
    QCOMPARE(prompts.requests.size(), 2);
}

// Live data off: the output-state request alone keeps the connection; three misses in a row are
// allowed, the fourth checks the connection, a lost sensor goes offline with one message.
void TestHestaDevice::keepAlive()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    QVERIFY(!rig.window->session()->bLiveData());
    QTest::qWait(100);
    const int cycles = rig.received(QStringLiteral("/000D5B.")).size();
    const int kept = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() >= kept + 3, 10000);
    QCOMPARE(rig.received(QStringLiteral("/000D5B.")).size(), cycles);

    QVERIFY(rig.bKnob(QStringLiteral("mute 0S 3")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /000S4C. @9600 MUTED")).size(), 3, 10000);
    const int answered = rig.sim.oLines(QStringLiteral("TX /030S")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX /030S")).size() > answered, 10000);
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 4);

    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 20000);
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, DeviceSession::oLostText());
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 8);
}

// A settings file opened while connected: asked first, then every described property written.
void TestHestaDevice::settingsFileGoesToTheSensor()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hesta.wts"));
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    prompts.answerFile(path);
    rig.window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QVERIFY(QFile::exists(path));
    // Each output's thresholds as the sensor holds them.
    QCOMPARE(rig.received(QStringLiteral("7R3")).size(), 1);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    const QByteArray empty = QByteArray("0;0;");
    const QByteArray outputs = "threshold1=\"100;300;100;300;" + empty.repeated(4) + "1000;3000;3000;3400;\" threshold2=\"320;480;"
                               + empty.repeated(7) + "\" threshold3=\"" + empty.repeated(8) + "\"";
    QVERIFY2(text.contains(outputs), text.constData());
    // Saturation and lightness of output 1 in chart units.
    QVERIFY(text.contains("SATSIMPLELOW=\"62\" SATSIMPLEHIGH=\"187\" LIGHTSIMPLELOW=\"187\" LIGHTSIMPLEHIGH=\"212\""));
    QVERIFY(rig.bKnob(QStringLiteral("set 7R1 8000800080008000")));
    prompts.answerFile(path);
    prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
    rig.window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QTRY_VERIFY(!rig.received(QStringLiteral("4W0701F4")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("5W03012C")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("6W10A20")).isEmpty());
    // The file's thresholds back on the sensor, each output's window with its noise.
    QTRY_VERIFY(!rig.received(QStringLiteral("7T18136812C8064805A")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("7T281F481E08140812C")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("7P18136812C8064805A")).isEmpty());
    QVERIFY(rig.window->isOnline());
    QVERIFY(rig.window->session()->bLiveData());
}

void TestHestaDevice::factoryReset_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("answered: the wait, then every property read") << true;
    QTest::newRow("unanswered: told, nothing read") << false;
}

void TestHestaDevice::factoryReset()
{
    QFETCH(bool, answered);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!answered)
        QVERIFY(rig.bKnob(QStringLiteral("mute 0R 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 4R07 0064")));
    prompts.answerButton(QMessageBox::Ok);  // "All settings will be restored to factory defaults, continue ?"
    prompts.answerButton(QMessageBox::Ok);  // the unanswered reset's message
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QCOMPARE(prompts.requests.at(1).text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    QCOMPARE(rig.received(QStringLiteral("/000R4D.")).size(), 1);
    QCOMPARE(rig.received(QStringLiteral("/024R074C.")).size(), answered ? 2 : 1);
    QCOMPARE(treeValue(rig.window, "Level7").toInt(), answered ? 100 : 500);
    QCOMPARE(prompts.requests.size(), answered ? 2 : 3);
    if (!answered)
        QCOMPARE(prompts.requests.last().text, QStringLiteral("The sensor did not confirm the factory reset."));
    // A newer sensor (version 20): the window sizes reset per output, the thresholds read again,
    // the colour chart page shown in the HSL Simple page's place, the colour channels kept; the
    // operation mode stays hidden, as the simple mode left it on connecting.
    for (const char* size : {"0O0c1003C", "0O0e10082", "0O0d10082", "0O0c3003C", "0O0d30082"})
        QCOMPARE(rig.received(QLatin1String(size)).size(), answered ? 1 : 0);
    QCOMPARE(rig.received(QStringLiteral("7R1")).size(), answered ? 2 : 1);
    QCOMPARE(tabPages(rig.window), answered ? (QStringList{"RGB", "ROYGBV"}) : (QStringList{"RGB", "ROYGBV", "HSSL"}));
    if (answered)
        QCOMPARE(tabTitle(rig.window, QStringLiteral("ROYGBV")), QStringLiteral("ROYGBV"));
    QVERIFY(bTitlesDistinct(rig.window));
    QVERIFY(!rig.window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(rig.window->isOnline());
    // The cycle goes on.
    const int polled = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() > polled, 10000);
    // Offline and connected again: the colour channels are still a tab, every title its own.
    rig.combo()->setCurrentIndex(0);
    rig.window->actionConnectSensor(0);
    QVERIFY(!rig.window->bConnected());
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(tabPages(rig.window).first(), QStringLiteral("RGB"));
    QVERIFY(tabPages(rig.window).contains(QStringLiteral("ROYGBV")));
    QVERIFY(bTitlesDistinct(rig.window));
}

QTEST_MAIN(TestHestaDevice)
#include "tst_hesta_device.moc"
