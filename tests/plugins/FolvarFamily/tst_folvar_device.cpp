// The Folvarr family's window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered, values typed into the tree. The
// identification at each catalogue rate (last to first) with its group and type check, the
// read-all into the tree, a reply cut short, a typed write behind the send delay and the factory
// reset.
#include "FolvarRig.h"
#include "DirectionDialogAnswer.h"
#include "MarkPointerDrag.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "TreeHands.h"
#include "WhenDue.h"
#include "WhileUpdating.h"

#include "morlix/Globals.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QLoggingCategory>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QtTest>
#include <qwt_plot.h>
#include <algorithm>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;

namespace {

// Catalogue rates 9600;38400, group 7, type 6; the simulated sensor answers at 38400.
const char kModel[] = "FV 60-3";
const char kDevice[] = "folvar-type6.json";

const char kNoAnswer[] = "The sensor did not respond, please make sure it is properly connected to the selected "
                         "port and try again";
const char kMismatch[] = "The connected sensor does not match currently selected sensor, please try again with "
                         "the proper sensor";
const char kCut[] = "The sensor's reply was cut short: the values it carried were not changed.";
const char kIdentification[] = "RX 00/00 p1=0 p2=0 p3=0 value=0 @";

// The family's rig with this test's model and device unless told otherwise.
struct Rig : FolvarRig
{
    bool bStart(const QStringList& knobs = {}, const QString& model = QLatin1String(kModel),
                const QString& device = QLatin1String(kDevice))
    {
        return FolvarRig::bStart(model, device, knobs);
    }
};

// A threshold mark dragged down by `pixels` and released, as the user's mouse does it: pressed
// on the plot where its scale map draws the mark (nothing else may lie there), moved with the
// button held, released; the value the chart reported for it (NaN: none, or something covers the
// mark).
double dDragMark(Rig& rig, int mark, int pixels)
{
    Utils::ThresholdWindowWidget* marks = rig.window->thresholdWindow();
    QWidget* handle = marks->poMark(mark);
    QwtPlot* plot = rig.window->liveChart()->poPlot(0);
    if (!handle || !handle->isVisible())
        return qQNaN();
    const double value = mark == Utils::ThresholdWindowWidget::LowerMark ? marks->getLowerMark() : marks->getUpperMark();
    QWidget* reached = MarkPointerDrag::poWidgetAt(plot, value);
    if (reached != handle && !handle->isAncestorOf(reached)) {
        qWarning("the mark lies under %s", reached ? reached->metaObject()->className() : "nothing");
        return qQNaN();
    }
    QSignalSpy released(marks, &Utils::ThresholdWindowWidget::emitValueChanged);
    if (!MarkPointerDrag::bDrag(plot, value, pixels))
        return qQNaN();
    if (released.isEmpty() && !released.wait(5000))
        return qQNaN();
    return released.first().at(1).toDouble();
}

// The sensor window maximised in a large area: a chart tall enough for the drags.
bool bShownLarge(Rig& rig)
{
    rig.area.resize(1200, 900);
    if (!rig.bShown())
        return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget());
    if (!sub)
        return false;
    sub->showMaximized();
    return QTest::qWaitFor([&rig]() { return rig.window->liveChart()->height() > 300; }, 5000);
}

bool bConnect(Rig& rig, PromptScript& prompts, const QString& button = QStringLiteral("sensorToPc"))
{
    return rig.bConnect(prompts, button);
}

// Every message the program logs while a test runs, handed on to the handler before.
QStringList g_oLogged;
QtMessageHandler g_pPreviousHandler = nullptr;
void vKeepLogged(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_oLogged << message;
    if (g_pPreviousHandler)
        g_pPreviousHandler(type, context, message);
}

// A connect in either direction ends with live data on: the action checked, and the
// process-data request polled without a click.
void vLiveDataAfterConnect(Rig& rig)
{
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    const int polled = rig.sim.oLines(QStringLiteral("RX 0A/00")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/00")).size() >= polled + 2, 20000);
}

// The tree's button of id clicked where it is on screen.
bool bClickButton(TreeHands& hands, const QString& id)
{
    QWidget* editor = hands.open(id);
    if (!editor)
        return false;
    auto* push = qobject_cast<QPushButton*>(editor);
    if (!push)
        push = editor->findChild<QPushButton*>();
    return push && ScreenClick::bClick(push);
}

} // namespace

class TestFolvarDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sensorToPc();
    void automaticConnect();
    void deviceSearch();
    void layouts_data();
    void layouts();
    void withoutOuterThresholds();
    void writeAll();
    void connectRefused_data();
    void connectRefused();
    void cutReply_data();
    void cutReply();
    void replyInPieces_data();
    void replyInPieces();
    void lateReplyNotTakenForTheNext();
    void closeDuringTheReadAll();
    void typedWrite();
    void passwordTyped_data();
    void passwordTyped();
    void baudRateWrite_data();
    void baudRateWrite();
    void factoryReset();
    void factoryResetWhileBusy();
    void liveData_data();
    void liveData();
    void liveDataUnanswered();
    void liveDataKeepsTheWindowUsable();
    void outputFunction_data();
    void outputFunction();
    void teach_data();
    void teach();
    void teachWithHysteresis();
    void pointRows_data();
    void pointRows();
    void dragMarks_data();
    void dragMarks();
    void dragNotConfirmed();
    void marksOfOutputWithoutSwitching();
    void repeatTeach_data();
    void repeatTeach();
    void offsetButtons_data();
    void offsetButtons();
};

void TestFolvarDevice::initTestCase()
{
    vPrepareFolvarTests();
}

void TestFolvarDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // The last catalogue rate first: the sensor answers there at once.
    QCOMPARE(rig.sim.oLines(QLatin1String(kIdentification)), QStringList{QStringLiteral("%1%2").arg(kIdentification).arg(38400)});
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 38400)").arg(kModel, rig.port()));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    // The read-all: analogue outputs, configuration, all parameters.
    const int analog = rig.nLine(QStringLiteral("RX 0A/05"));
    const int configuration = rig.nLine(QStringLiteral("RX 0A/07"));
    const int all = rig.nLine(QStringLiteral("RX 0A/01"));
    QVERIFY(analog > 0 && configuration > analog && all > configuration);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), 1);
    QCOMPARE(rig.nValue("1CenterValue"), 500);
    // Output 1 is taught (mode 2): its upper point is its own; output 2's is its centre.
    QCOMPARE(rig.nValue("1Upper"), 550);
    QCOMPARE(rig.nValue("2Upper"), 1000);
    QCOMPARE(rig.nValue("3Lower"), 1450);
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QCOMPARE(rig.nValue("1outputType"), 1);
    QCOMPARE(rig.nValue("erroroutputType"), 1);
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QCOMPARE(rig.nValue("measureRate"), 3);
    QCOMPARE(rig.nValue("laser"), 1);
    QCOMPARE(rig.nValue("baudrate"), 2);
    QCOMPARE(rig.window->nDeviceVersion(), 4);
    vLiveDataAfterConnect(rig);
}

// The program's own connect (a device search's find): identified and read, nothing asked.
void TestFolvarDevice::automaticConnect()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    rig.plugin->vAutoConnect(rig.port());
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.combo()->currentText(), rig.port());
    QVERIFY(prompts.requests.isEmpty());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 38400)").arg(kModel, rig.port()));
    QCOMPARE(rig.nValue("1CenterValue"), 500);
}

// The device search's probe finds the simulated sensor by its identification reply.
void TestFolvarDevice::deviceSearch()
{
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-folvarr"),
                          QStringList{"--device", SimProcess::oDeviceFile(QLatin1String(kDevice))}));
    const std::unique_ptr<Morlix::SensorBasic> found = oSearchPort(sensor.oFirstLine());
    QVERIFY(found);
    QCOMPARE(QString::fromStdString(found->customDescription()), QStringLiteral("FolvarResponse"));
    QCOMPARE(found->group(), 7);
    QCOMPARE(found->type(), std::vector<int>{6});
    QVERIFY(sensor.bWaitForLine(QStringLiteral("TX 00/00 101 bytes")));
    sensor.vWrite("quit");
}

void TestFolvarDevice::layouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("values");
    // The sensors answer at 9600, the first catalogue rate.
    QTest::newRow("type 2, version 3") << "FV 20-3" << "folvar-type2.json" << QStringList{"Output 1", "Output 3"}
                                       << QStringList{"1CenterValue", "2delayOn", "3impuls", "Intensity"}
                                       << QList<int>{500, 20, 0, 1};
    QTest::newRow("type 8") << "FV 80-2" << "folvar-type8.json" << QStringList{"Output 1", "Output 2"}
                            << QStringList{"2CenterValue", "1Lower", "2delayOn", "1teach", "erroroutputType", "1hysteresis"}
                            << QList<int>{1000, 450, 20, 2, 1, 5};
    // The early layout keeps no switching points: they stay as the tree had them.
    QTest::newRow("early type 3") << "FV 30-3" << "folvar-type3.json" << QStringList{"Output 1", "Output 2", "Output 3"}
                                  << QStringList{"3delayOn", "2delayOff", "1teach", "1CenterValue", "1hysteresis"}
                                  << QList<int>{30, 40, 2, 0, 0};
}

// Each layout's sensor read into its model's tree.
void TestFolvarDevice::layouts()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, values);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 9600)").arg(model, rig.port()));
    for (int i = 0; i < ids.size(); ++i)
        QVERIFY2(rig.nValue(ids.at(i).toLatin1().constData()) == values.at(i), qPrintable(ids.at(i)));
    QStringList offered;
    for (int i = 0; i < rig.window->outputCombo()->count(); ++i)
        offered << rig.window->outputCombo()->itemText(i);
    QCOMPARE(offered, outputs);
}

// An early type-2 sensor (version 2, revision 0) keeps no thresholds of its first and third
// output: their rows leave the tree, the output choice is locked and the chart shows no marks.
void TestFolvarDevice::withoutOuterThresholds()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--version"), QStringLiteral("2")}, QStringLiteral("FV 20-3"),
                       QStringLiteral("folvar-type2.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QtProperty* root = rig.window->data()->poRootProperty;
    QVERIFY(!rig.window->poFindSubProperty(root, "Threshold1"));
    QVERIFY(!rig.window->poFindSubProperty(root, "Threshold3"));
    QVERIFY(rig.window->poFindSubProperty(root, "Threshold2"));
    QVERIFY(!rig.window->outputCombo()->isEnabled());
    QCOMPARE(rig.nValue("2CenterValue"), 1000);
    // Output 1, chosen, keeps no switching points: no marks to drag.
    QVERIFY(!rig.window->thresholdWindow()->isLowerMarkVisible());
    QVERIFY(!rig.window->thresholdWindow()->isUpperMarkVisible());
}

// "PC -> Sensor" writes every value of the tree at once, what was typed offline included; the
// baud rate, the passwords and the buttons are left out.
void TestFolvarDevice::writeAll()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("77")), qPrintable(hands.problem()));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, QStringLiteral("pcToSensor")));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=77")).size(), 1);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 03/03 p1=2")).size(), 1);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 0A/11")).size(), 1);
    for (const char* left : {"WRITE 09/02", "WRITE 0A/13", "WRITE 0A/14", "WRITE 0B/"})
        QVERIFY2(rig.sim.oLines(QLatin1String(left)).isEmpty(), left);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/01")).isEmpty());
    QVERIFY(rig.window->bConnected());
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    vLiveDataAfterConnect(rig);
}

void TestFolvarDevice::connectRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("another group") << QStringList{"--group", "8"} << kMismatch << int(QMessageBox::Warning)
                                   << QStringList{"38400"};
    QTest::newRow("another type") << QStringList{"--type", "2"} << kMismatch << int(QMessageBox::Warning)
                                  << QStringList{"38400"};
    QTest::newRow("another rate") << QStringList{"--rate", "115200"} << kNoAnswer << int(QMessageBox::Critical)
                                  << QStringList{"38400", "9600"};
    QTest::newRow("silent") << QStringList{"--silent"} << kNoAnswer << int(QMessageBox::Critical)
                            << QStringList{"38400", "9600"};
}

void TestFolvarDevice::connectRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QStringList, rates);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    QStringList seen;
    for (const QString& line : rig.sim.oLines(QLatin1String(kIdentification)))
        seen << line.mid(int(qstrlen(kIdentification))).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(seen, rates);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/01")).isEmpty());
}

void TestFolvarDevice::cutReply_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::newRow("cut after 100 bytes") << QStringList{"--cut", "100"};
}

// A reply cut short changes no value of the tree, and the user is told.
void TestFolvarDevice::cutReply()
{
    QFETCH(QStringList, knobs);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // the cut reply
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(prompts.messages().contains(QLatin1String(kCut)));
    // Tried twice, neither used.
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), 2);
    QCOMPARE(rig.nValue("1CenterValue"), 0);
    QCOMPARE(rig.nValue("2delayOn"), 0);
    // The other reads came whole.
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::replyInPieces_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::newRow(".; inside the data, split after it") << QStringList{"--inner-end"};
    QTest::newRow("pieces of 7 bytes") << QStringList{"--chunk", "7"};
}

// A reply that arrives in pieces is taken whole, also when its data holds the ".;" a reply ends
// on: the values it carries are shown and the window stays connected.
void TestFolvarDevice::replyInPieces()
{
    QFETCH(QStringList, knobs);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    QVERIFY2(!prompts.messages().contains(QLatin1String(kCut)), qPrintable(prompts.messages().join(QLatin1Char('\n'))));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), 1);
    QCOMPARE(rig.nValue("1CenterValue"), 500);
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QVERIFY(rig.window->bConnected());
    QVERIFY(rig.window->isOnline());
}

// The sensor answers the live poll later than its time-out: a late reply in front of the answer
// to a typed write is passed over, the write's own answer taken, and the write goes out once
// with nothing to report.
void TestFolvarDevice::lateReplyNotTakenForTheNext()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    rig.sim.vWrite("late 700");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD late 700 OK"), 10000));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX 0A/00 "), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX 0A/00 ")).last().contains(QLatin1String(" LATE ")), 10000);
    const int asked = prompts.requests.size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString typed = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(typed).isEmpty(), 10000);
    // The window has moved on to its poll: the write is over.
    const int written = rig.nLine(typed);
    QTRY_VERIFY_WITH_TIMEOUT(rig.nLine(QStringLiteral("RX 0A/00"), written) > written, 15000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{typed});
    QStringList told;
    for (int i = asked; i < prompts.requests.size(); ++i)
        told << prompts.requests.at(i).text;
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.nValue("2delayOn"), 150);
}

// The sensor answers slowly, a byte at a time. While the connect's read-all waits on its first
// read the user clicks the sub-window's ×: the read stops there, no further request goes out,
// and the window closes.
void TestFolvarDevice::closeDuringTheReadAll()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--chunk"), QStringLiteral("1")}));
    QVERIFY(rig.bShown());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Yes);  // stop the work and close
    QPointer<QWidget> sub = rig.window->parentWidget();
    const QString firstRead = QStringLiteral("RX 0A/05");
    QObject context;
    bool closeClicked = false;
    vWhen(&context, [&]() { return !rig.sim.oLines(firstRead).isEmpty(); },
          [&]() { closeClicked = SubWindowClose::bClick(rig.window); });
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(closeClicked, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(sub.isNull() || !sub->isVisible(), 10000);
    // Given time for the next read, none comes.
    QVERIFY(!QTest::qWaitFor([&]() { return !rig.sim.oLines(QStringLiteral("RX 0A/07")).isEmpty(); }, 3000));
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/01")).isEmpty());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().buttons & QMessageBox::Yes, QMessageBox::Yes);
}

void TestFolvarDevice::passwordTyped_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("sent");
    QTest::newRow("enter") << "1passwordenter" << "WRITE 0A/13 p1=0 p2=0 p3=0 value=4711";
    QTest::newRow("change") << "1passwordchange" << "WRITE 0A/14 p1=0 p2=0 p3=0 value=4711";
}

// A password typed into its masked row goes out once the send delay has passed, in one request.
void TestFolvarDevice::passwordTyped()
{
    QFETCH(QString, id);
    QFETCH(QString, sent);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    g_oLogged.clear();
    g_pPreviousHandler = qInstallMessageHandler(vKeepLogged);
    const auto restore = qScopeGuard([]() { qInstallMessageHandler(g_pPreviousHandler); });
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(id, QStringLiteral("4711")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{sent});
    for (const auto& message : prompts.messages())
        QVERIFY2(!message.contains(QLatin1String("4711")), qPrintable(message));
    // The row keeps no password, so no settings file can hold it.
    const QString kept = rig.property(qPrintable(id))->valueText();
    QVERIFY2(!kept.contains(QLatin1String("4711")), qPrintable(kept));
    // Nor does a settings file saved now, nor anything the program logged.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("password.wts"));
    prompts.answerFile(path);
    rig.window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY(text.contains("FolvarFamily"));
    QVERIFY2(!text.contains("4711"), text.constData());
    for (const QString& line : g_oLogged)
        QVERIFY2(!line.contains(QLatin1String("4711")), qPrintable(line));
}

// A typed value goes out once the send delay has passed, in one request. A teach picked goes out
// and its results are read back from the sensor once; an upper switching point typed into the tree
// moves the window's upper mark and goes out as the window's width and centre.
void TestFolvarDevice::typedWrite()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString typed = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(typed).isEmpty(), 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{typed});
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    QVERIFY2(hands.pick(QStringLiteral("1teach"), QStringLiteral("Two points")), qPrintable(hands.problem()));
    const QString teach = QStringLiteral("WRITE 01/07 p1=0 p2=65535 p3=65535 value=0");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(teach).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 1, 10000);
    QTRY_COMPARE(rig.nValue("1teach"), 2);
    // Read back once: the value shown again is not an edit of its own.
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), reads + 1);
    QVERIFY2(hands.type(QStringLiteral("1Upper"), QStringLiteral("600")), qPrintable(hands.problem()));
    // The next write after it is the only one.
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("5")), qPrintable(hands.problem()));
    const QString sent = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=5");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 10000);
    // The window 450 ... 600: width 150 around 525.
    const QString width = QStringLiteral("WRITE 03/05 p1=0 p2=0 p3=0 value=150");
    const QString centre = QStringLiteral("WRITE 03/01 p1=0 p2=0 p3=2 value=525");
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), (QStringList{typed, teach, width, centre, sent}));
    QCOMPARE(rig.nValue("1Upper"), 600);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::baudRateWrite_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("found");
    QTest::newRow("found at the new rate") << QStringList{} << true;
    QTest::newRow("silent after the write") << QStringList{"--silent-after-baud"} << false;
}

// After a baud-rate write the sensor is sought over the catalogue rates: found there, the next
// write goes out at its new rate; silent at every rate, the window goes offline and says so.
void TestFolvarDevice::baudRateWrite()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, found);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("baudrate"), QStringLiteral("9600")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.bWaitForLine(QStringLiteral("BAUD 9600"), 100), 10000);
    const int identified = rig.sim.oLines(QLatin1String(kIdentification)).size();
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString sent = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150");
    if (found) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 30000);
        const QStringList sought = rig.sim.oLines(QLatin1String(kIdentification)).mid(identified);
        QCOMPARE(sought, (QStringList{QStringLiteral("%1%2 IGNORED").arg(kIdentification).arg(38400),
                                      QStringLiteral("%1%2").arg(kIdentification).arg(9600)}));
        QVERIFY(rig.window->bConnected());
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 9600)").arg(kModel, rig.port()));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 30000);
    QTRY_VERIFY(prompts.messages().contains(
        QStringLiteral("The sensor did not respond, please make sure it is properly connected.")));
    QVERIFY(rig.sim.oLines(sent).isEmpty());
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
}

// The reset asks first, sends 02/01 and reads everything again.
void TestFolvarDevice::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() > reads, 20000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Restore factory defaults"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    const int reset = rig.nLine(QStringLiteral("WRITE 02/01 p1=65535 p2=65535 p3=65535 value=0"));
    QVERIFY(reset > 0);
    QVERIFY(rig.nLine(QStringLiteral("RESET"), reset) > reset);
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), reset) > reset);
    QVERIFY(rig.window->bConnected());
}

// A reset after which the sensor is still busy: its analogue outputs' read goes unanswered while
// it answers the connection check. The rest is read, the analogue values keep what they showed
// and the window names them.
void TestFolvarDevice::factoryResetWhileBusy()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int analogue = rig.nValue("analog10V");
    rig.sim.vWrite("busy 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD busy 1 OK"), 10000));
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    const int told = prompts.messages().size();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() > reads, 20000);
    const int reset = rig.nLine(QStringLiteral("RESET"));
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/05"), reset) > reset);
    QVERIFY(rig.sim.oLines().mid(reset).filter(QStringLiteral("RX 0A/05")).first().endsWith(QLatin1String(" BUSY")));
    const QStringList named = {QStringLiteral("All settings will be restored to factory defaults, continue ?"),
                               QStringLiteral("The sensor did not give these values; they show their previous values: "
                                              "the analogue outputs.")};
    QTRY_VERIFY2_WITH_TIMEOUT(prompts.messages().mid(told) == named,
                              qPrintable(prompts.messages().mid(told).join(QLatin1String(" | "))), 20000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Reading parameters"));
    QCOMPARE(rig.nValue("analog10V"), analogue);
    QVERIFY(rig.window->bConnected());
}

QTEST_MAIN(TestFolvarDevice)
void TestFolvarDevice::liveData_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<double>("plotted");
    // The catalogue's range starts at 0: the standard block's value at or below it is plotted as 0.
    QTest::newRow("standard block") << kModel << kDevice << 1234 << "01000100" << 1234.0;
    QTest::newRow("standard block, one above the range") << kModel << kDevice << 1 << "00010001" << 1.0;
    QTest::newRow("standard block, at the range") << kModel << kDevice << 0 << "01000100" << 0.0;
    QTest::newRow("standard block, below the range") << kModel << kDevice << -5 << "00010001" << 0.0;
    QTest::newRow("longer block, below the range") << "FV 80-2" << "folvar-type8.json" << -5 << "00010001" << -5.0;
    QTest::newRow("longer block") << "FV 80-2" << "folvar-type8.json" << 70000 << "01000100" << 70000.0;
}

// Live data switched on from the tool bar: the process data polled again and again, the signed
// value plotted and the LEDs lit by the block of the sensor's type.
void TestFolvarDevice::liveData()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(int, value);
    QFETCH(QString, leds);
    QFETCH(double, plotted);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QString knob = QStringLiteral("sample %1 %2").arg(value).arg(leds);
    rig.sim.vWrite(knob.toLatin1());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD %1 OK").arg(knob), 10000));
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(live));
    QVERIFY(button);
    // On since the connect, without a click: the process-data polls go on after the new sample.
    QVERIFY(live->isChecked());
    const int polled = rig.sim.oLines(QStringLiteral("RX 0A/00")).size();
    const Utils::ValueOverTime* data = rig.window->liveChart()->getData(0);
    QTRY_VERIFY_WITH_TIMEOUT(data->size() >= 1 && rig.sim.oLines(QStringLiteral("RX 0A/00")).size() >= polled + 3, 20000);
    QCOMPARE(data->oLast().y(), plotted);
    // Each LED offered lit when its state differs from its output's type (-1 for an output the
    // tree lacks); a hidden action reads disabled.
    const std::vector<std::pair<const char*, const char*>> outputs = {{"actionOutput_1", "1outputType"},
                                                                      {"actionOutput_2", "2outputType"},
                                                                      {"actionOutput_3", "3outputType"},
                                                                      {"actionOutput_error", "erroroutputType"}};
    const QByteArray states = QByteArray::fromHex(leds.toLatin1());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        auto* action = rig.window->findChild<QAction*>(QLatin1String(outputs[i].first));
        QVERIFY2(action, outputs[i].first);
        if (action->isVisible())
            QVERIFY2(action->isEnabled() == (int(states.at(int(i))) != rig.nValue(outputs[i].second)), outputs[i].first);
    }
}

// Live data polls beside the user's work: no "updating..." pop-up keeps the window from the
// user while the process-data polls run.
void TestFolvarDevice::liveDataKeepsTheWindowUsable()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int polled = rig.sim.oLines(QStringLiteral("RX 0A/00")).size();
    QCOMPARE(nUpdatingSeen(40, 50), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/00")).size() > polled + 5);
}

// A sensor that stops answering while live data is on: two unanswered polls are let pass, the
// third checks the connection, which finds no sensor and takes the window offline.
void TestFolvarDevice::liveDataUnanswered()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(live));
    QVERIFY(button);
    QVERIFY(live->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->liveChart()->getData(0)->size() >= 1, 20000);
    rig.sim.vWrite("silent 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silent 1 OK"), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 60000);
    const int from = rig.nLine(QStringLiteral("CMD silent 1 OK"));
    const QStringList silent = rig.sim.oLines().mid(from).filter(QStringLiteral(" SILENT"));
    QVERIFY(silent.size() >= 3);
    QCOMPARE(silent.filter(QStringLiteral("RX 0A/00")).size(), 3);
    QVERIFY(silent.at(3).startsWith(QLatin1String("RX 00/00")));
    QTRY_VERIFY(!live->isChecked());
}

void TestFolvarDevice::outputFunction_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // A type-8 sensor's functions above 2 go one higher; an early type-3 sensor sets its third
    // output with a request of its own (its third output offers two functions only).
    QTest::newRow("type 8, output 2 an input")
        << "FV 80-2" << "folvar-type8.json" << "2A" << "Input" << "WRITE 0A/10 p1=1 p2=4 p3=65535 value=0"
        << QStringList{} << QStringList{"actionOutput_2"};
    QTest::newRow("type 6, output 3 error output")
        << kModel << kDevice << "3A" << "Error output" << "WRITE 0A/10 p1=2 p2=1 p3=65535 value=0"
        << QStringList{"actionOutput_error"} << QStringList{"actionOutput_3"};
    QTest::newRow("early type 3, output 3 analogue")
        << "FV 30-3" << "folvar-type3.json" << "3A" << "Analogue output" << "WRITE 0A/10 p1=2 p2=1 p3=65535 value=0"
        << QStringList{"actionOutput_error"} << QStringList{"actionOutput_2", "actionOutput_3"};
}

// An output's function picked in the tree: one request by the sensor's type and version, then
// the LEDs offered follow the outputs' functions.
void TestFolvarDevice::outputFunction()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("WRITE ")).isEmpty(), 10000);
    qWarning() << rig.sim.oLines(QStringLiteral("WRITE ")) << rig.sim.oLines(QStringLiteral("RX"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{sent});
    for (const QString& name : shown)
        QTRY_VERIFY2(rig.window->findChild<QAction*>(name)->isVisible(), qPrintable(name));
    for (const QString& name : hidden)
        QTRY_VERIFY2(!rig.window->findChild<QAction*>(name)->isVisible(), qPrintable(name));
}

void TestFolvarDevice::teach_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("analogReads");
    QTest::newRow("output 2, window") << "2teach" << "Window" << "WRITE 01/06 p1=1 p2=65535 p3=65535 value=0" << 0;
    QTest::newRow("output 3, two points") << "3teach" << "Two points" << "WRITE 01/07 p1=2 p2=65535 p3=65535 value=0" << 1;
}

// A teach picked in the tree: one teach request, the analogue outputs read again after a
// two-point teach, then the results read back once; the selection read back sends no teach.
void TestFolvarDevice::teach()
{
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    QFETCH(int, analogReads);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    const int analog = rig.sim.oLines(QStringLiteral("RX 0A/05")).size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 1, 10000);
    const int written = rig.nLine(sent);
    QVERIFY(written > 0);
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), written) > written);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/05")).size(), analog + analogReads);
    qWarning() << rig.sim.oLines(QStringLiteral("WRITE ")) << rig.sim.oLines(QStringLiteral("RX"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{sent});
    QVERIFY(prompts.messages().filter(QStringLiteral("not written")).isEmpty());
}

// "Switching point with hysteresis" picked for output 1: the teach, the results read back, then
// the hysteresis point 26 above the point read back (500), and the results read once more.
void TestFolvarDevice::teachWithHysteresis()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    rig.window->outputCombo()->setCurrentIndex(1);
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("1teach"), QStringLiteral("Switching point with hysteresis")),
             qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 2, 20000);
    const QStringList writes = {QStringLiteral("WRITE 01/01 p1=0 p2=65535 p3=65535 value=0"),
                                QStringLiteral("WRITE 03/01 p1=0 p2=0 p3=1 value=526")};
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), writes);
    const int hysteresis = rig.nLine(writes.last());
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), rig.nLine(writes.first())) < hysteresis);
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), hysteresis) > hysteresis);
    // Output 1 chosen, its switching point the lower mark; the window's rows hidden.
    QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
    QTRY_COMPARE(rig.nValue("1Upper"), 526);
    QCOMPARE(rig.window->thresholdWindow()->getLowerMark(), 526.0);
    QVERIFY(rig.window->thresholdWindow()->isLowerMarkVisible());
    QVERIFY(!rig.window->thresholdWindow()->isUpperMarkVisible());
    QVERIFY(!hands.row(QStringLiteral("1windowWidth")) || hands.row(QStringLiteral("1windowWidth"))->isHidden());
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::pointRows_data()
{
    QTest::addColumn<int>("chosen");  // the output choice's entry before the edit
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("readBacks");
    QTest::addColumn<int>("follows");  // the output choice's entry afterwards
    QTest::newRow("hysteresis of output 2") << 0 << "2hysteresis" << "7"
                                            << QStringList{"WRITE 03/03 p1=1 p2=0 p3=0 value=7"} << 0 << 1;
    QTest::newRow("width of output 1") << 1 << "1windowWidth" << "300"
                                       << QStringList{"WRITE 03/05 p1=0 p2=0 p3=0 value=300"} << 1 << 0;
    // Centre 500, chart range 0 ... 4095: the window reaches 0 at most.
    QTest::newRow("width kept within the range") << 1 << "1windowWidth" << "1200"
                                                 << QStringList{"WRITE 03/05 p1=0 p2=0 p3=0 value=1000"} << 1 << 0;
    // Output 1's window 450 ... 550 (output 2 chosen before): the lower limit 400 gives width 150
    // around 475.
    QTest::newRow("lower limit of output 1") << 1 << "1Lower" << "400"
                                             << QStringList{"WRITE 03/05 p1=0 p2=0 p3=0 value=150",
                                                            "WRITE 03/01 p1=0 p2=0 p3=2 value=475"}
                                             << 1 << 0;
    // Output 2 switches at a point: its upper row is the point.
    QTest::newRow("switching point of output 2") << 0 << "2Upper" << "1234"
                                                 << QStringList{"WRITE 03/01 p1=1 p2=0 p3=0 value=1234"} << 1 << 1;
}

// A hysteresis, width or switching point typed into the tree: its requests once the send delay
// has passed, the output choice following the output written, the results read back.
void TestFolvarDevice::pointRows()
{
    QFETCH(int, chosen);
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    QFETCH(int, readBacks);
    QFETCH(int, follows);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    rig.window->outputCombo()->setCurrentIndex(chosen);
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("WRITE ")).size() == sent.size(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + readBacks, 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), sent);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), follows);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), reads + readBacks);
    // The switching point's mark can be dragged again.
    QVERIFY(rig.window->thresholdWindow()->poMark(Utils::ThresholdWindowWidget::LowerMark)->isEnabled());
    QVERIFY(prompts.messages().filter(QStringLiteral("not")).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::dragMarks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("pixels");  // dragged down by
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("output");  // the output written
    QTest::addColumn<double>("before");  // the lower mark before
    // Output 1's window 450 ... 550; output 2's point 1000, output 3's 1500.
    QTest::newRow("lower mark of output 1's window") << kModel << kDevice << 0
                                                    << int(Utils::ThresholdWindowWidget::LowerMark) << 15 << "window"
                                                    << 1 << 450.0;
    QTest::newRow("upper mark of output 1's window far up") << kModel << kDevice << 0
                                                            << int(Utils::ThresholdWindowWidget::UpperMark) << -150
                                                            << "widest" << 1 << 450.0;
    QTest::newRow("output 2's switching point") << kModel << kDevice << 1
                                                << int(Utils::ThresholdWindowWidget::LowerMark) << 10 << "point" << 2
                                                << 1000.0;
    // A two-output sensor offers outputs 1 and 3: its second entry is output 3.
    QTest::newRow("two outputs, the second entry's point") << "FV 20-3" << "folvar-type2.json" << 1
                                                           << int(Utils::ThresholdWindowWidget::LowerMark) << 10
                                                           << "point" << 3 << 1500.0;
}

// A mark dragged on the chart the user's way: a window written as its width and centre (kept
// within 1000), a switching point as it is, then read back.
void TestFolvarDevice::dragMarks()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(int, chosen);
    QFETCH(int, mark);
    QFETCH(int, pixels);
    QFETCH(QString, kind);
    QFETCH(int, output);
    QFETCH(double, before);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    rig.window->outputCombo()->setCurrentIndex(chosen);
    QCOMPARE(rig.window->thresholdWindow()->getLowerMark(), before);
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    const double dragged = dDragMark(rig, mark, pixels);
    QVERIFY(!qIsNaN(dragged));
    const int value = int(dragged);
    QStringList sent;
    if (kind == QLatin1String("point")) {
        QVERIFY(value < before);
        sent << QStringLiteral("WRITE 03/01 p1=%1 p2=0 p3=0 value=%2").arg(output - 1).arg(value);
    } else {
        const int low = kind == QLatin1String("widest") ? value - 1000 : value;
        const int high = kind == QLatin1String("widest") ? value : 550;
        QVERIFY(kind == QLatin1String("widest") ? value > 1450 : value < 450);
        sent << QStringLiteral("WRITE 03/05 p1=0 p2=0 p3=0 value=%1").arg(high - low)
             << QStringLiteral("WRITE 03/01 p1=0 p2=0 p3=2 value=%1").arg((low + high) / 2);
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 1, 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), sent);
    if (kind == QLatin1String("point"))
        QCOMPARE(rig.nValue(QByteArray::number(output).append("Upper").constData()), value);
    else
        QCOMPARE(rig.nValue("1windowWidth"), kind == QLatin1String("widest") ? 1000 : 550 - value);
    QVERIFY(prompts.messages().size() == 1);
    QVERIFY(rig.window->bConnected());
}

// A dragged point the sensor does not confirm: the user is told and the mark goes back to the
// point the sensor holds.
void TestFolvarDevice::dragNotConfirmed()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    rig.window->outputCombo()->setCurrentIndex(1);
    // Live data switched off first, with its button: its polls of the silent sensor would count as
    // misses and could take the window offline before the drag's write is made.
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    QVERIFY(live->isChecked());
    QVERIFY(ScreenClick::bClickAction(live, rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))));
    QTRY_VERIFY(!live->isChecked() && !rig.window->session()->bPollTimed());
    rig.sim.vWrite("silent 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silent 1 OK"), 10000));
    prompts.answerButton(QMessageBox::Ok);
    const double dragged = dDragMark(rig, Utils::ThresholdWindowWidget::LowerMark, 10);
    QVERIFY(!qIsNaN(dragged) && dragged < 1000.0);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(
                                 QStringLiteral("The sensor did not confirm the switching point of output 2.")),
                             20000);
    // Told under its own title (a connection check of the silent sensor may follow it).
    const auto told = std::find_if(prompts.requests.begin(), prompts.requests.end(), [](const auto& request) {
        return request.text == QLatin1String("The sensor did not confirm the switching point of output 2.");
    });
    QCOMPARE(told->title, QStringLiteral("Switching points"));
    QCOMPARE(rig.window->thresholdWindow()->getLowerMark(), 1000.0);
    QCOMPARE(rig.nValue("2Upper"), 1000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 03/01")).size(), 1);
}

// An output that does not switch (here an analogue output) shows no marks when it is chosen.
void TestFolvarDevice::marksOfOutputWithoutSwitching()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    Utils::ThresholdWindowWidget* marks = rig.window->thresholdWindow();
    rig.window->outputCombo()->setCurrentIndex(2);
    QVERIFY(marks->isLowerMarkVisible());
    QCOMPARE(marks->getLowerMark(), 1500.0);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("3A"), QStringLiteral("Error output")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("WRITE 0A/10")).isEmpty(), 10000);
    rig.window->outputCombo()->setCurrentIndex(0);
    QVERIFY(marks->isUpperMarkVisible());
    rig.window->outputCombo()->setCurrentIndex(2);
    QVERIFY(!marks->isLowerMarkVisible());
    QVERIFY(!marks->isUpperMarkVisible());
    QCOMPARE(marks->getLowerMark(), 1000000.0);
    QCOMPARE(rig.window->thresholds()->high(3, 0), 1000000.0);
}

void TestFolvarDevice::repeatTeach_data()
{
    QTest::addColumn<QString>("picked");  // taught first: "<id>=<entry>" (empty: none)
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("readBacks");
    QTest::newRow("output 1's window") << QString() << "1setTeach"
                                       << QStringList{"WRITE 01/06 p1=0 p2=65535 p3=65535 value=0"} << 1;
    // The point read back after the first teach is 1026: the repeated one's second point 30 above.
    QTest::newRow("output 2's point with hysteresis")
        << "2teach=Switching point with hysteresis" << "2setTeach"
        << QStringList{"WRITE 01/01 p1=1 p2=65535 p3=65535 value=0", "WRITE 03/01 p1=1 p2=0 p3=1 value=1056"} << 2;
}

// "Teach again" clicked: the output's teach selection taught once more, the results read back.
void TestFolvarDevice::repeatTeach()
{
    QFETCH(QString, picked);
    QFETCH(QString, button);
    QFETCH(QStringList, sent);
    QFETCH(int, readBacks);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    TreeHands hands = TreeHands::of(rig.window);
    if (!picked.isEmpty()) {
        const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
        QVERIFY2(hands.pick(picked.section(QLatin1Char('='), 0, 0), picked.section(QLatin1Char('='), 1)),
                 qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 2, 20000);
    }
    const int writes = rig.sim.oLines(QStringLiteral("WRITE ")).size();
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    QVERIFY2(bClickButton(hands, button), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + readBacks, 20000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")).mid(writes), sent);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), button.left(1).toInt() - 1);
    QVERIFY(rig.window->bConnected());
}

// Each offset button clicked sends its request, which carries no value of the tree; nothing
// is told.
void TestFolvarDevice::offsetButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent");
    QTest::newRow("Preset") << "presetoffsetvalue" << "WRITE 0B/00 ";
    QTest::newRow("Change") << "changeoffsetvalue" << "WRITE 0B/01 ";
    QTest::newRow("Reset") << "offsetvaluereset" << "WRITE 0B/02 ";
    QTest::newRow("Apply") << "applyoffsetvalue" << "WRITE 0B/03 ";
    QTest::newRow("Set back") << "setbackoffsetvalue" << "WRITE 0B/05 ";
}

void TestFolvarDevice::offsetButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, sent);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    const int told = prompts.requests.size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(bClickButton(hands, button), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(sent).size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 20000);
    QCOMPARE(prompts.requests.size(), told);
    QVERIFY(rig.window->bConnected());
}

#include "tst_folvar_device.moc"
