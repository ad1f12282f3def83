// The switching sensors' window connected through the program's serial channel to the simulated
// sensors on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The identification at each catalogue rate
// (last to first), the title with the firmware letter, the refusals, the exposure-time rule.
#include "DirectionDialogAnswer.h"
#include "ChartInSettingsFile.h"
#include "MarkPointerDrag.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "SimWindowRig.h"
#include "TreeHands.h"
#include "WhileUpdating.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/ButtonManager.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>
#include <qwt_plot.h>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace {

// Catalogue rates 9600;19200;38400, group 18; the digital model's types 52 and 53, the analogue
// one's 54. The simulated sensors answer at 19200 with firmware letter M.
const char kDigital[] = "KS 30-D2";
const char kAnalog[] = "KS 30-A1";

const char kNoAnswer[] = "The sensor did not respond, please make sure it is properly connected to the selected "
                         "port and try again";
const char kMismatch[] = "The connected sensor does not match currently selected sensor, please try again with "
                         "the proper sensor";

// The window in its sub-window, its interface object handing it a real channel on the
// simulator's pseudo-terminal when it registers the port, as the program's device manager does.
struct Rig : SimWindowRig<SensorWindow>
{
    bool bStart(const char* model, const QString& device, const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-slash"), device, QString::fromUtf8(model), knobs);
    }
    // The version requests the sensor saw, with their rates.
    QStringList versionRequests() { return sim.oLines(QStringLiteral("RX /000V49.")); }
};

} // namespace

class TestKemoDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sensorToPc();
    void connectRefused_data();
    void connectRefused();
    void samePortAgain();
    void offlineAgain();
    void closeWhileConnected();
    void exposureRule_data();
    void exposureRule();
    void automaticConnect();
    void readAll_data();
    void readAll();
    void typedWrite_data();
    void typedWrite();
    void refusedWrite();
    void writeAll();
    void settingsFile();
    void oversizedWindow();
    void chartInFile();
    void liveData_data();
    void liveData();
    void liveAnalog_data();
    void liveAnalog();
    void liveDataKeepsTheWindowUsable();
    void pollMisses();
    void pollBadChecksum();
    void dragMarks_data();
    void dragMarks();
    void dragMarksWithThePointer_data();
    void dragMarksWithThePointer();
    void teachButton_data();
    void teachButton();
    void analogPoints_data();
    void analogPoints();
    void analogOutputNames();
    void baudRate_data();
    void baudRate();
    void factoryReset();
    void setThresholds_data();
    void setThresholds();

private:
    // The window shown and active, as a user has it before using its tree.
    static bool bShown(Rig& rig);
    // The frames the simulator received from line `from` on, whose texts start with one of
    // `heads`, in the order received.
    static QStringList oReceived(Rig& rig, int from, const QStringList& heads);
    // Whether `expected` appears in `seen` in its order (other lines between them).
    static bool bInOrder(const QStringList& seen, const QStringList& expected);
    // Live data switched on the user's way; the chart's samples so far.
    static void vLiveData(Rig& rig, bool on);
    static int nSamples(Rig& rig) { return rig.window->chart()->poData()->size(); }
    static double dLastSample(Rig& rig) { return rig.window->chart()->poData()->oLast().y(); }
    bool bConnect(Rig& rig, PromptScript& prompts, const QString& button = QStringLiteral("sensorToPc"));
    bool bReadAgain(Rig& rig, PromptScript& prompts);
};

void TestKemoDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestKemoDevice::init()
{
    Morlix::Globals::setLanguage("en");
}

bool TestKemoDevice::bReadAgain(Rig& rig, PromptScript& prompts)
{
    // "Offline" chosen in the port list, then "Sensor -> PC" once more.
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    return !rig.window->bConnected() && bConnect(rig, prompts);
}

bool TestKemoDevice::bConnect(Rig& rig, PromptScript& prompts, const QString& button)
{
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected ... " (and the PC's confirmation)
    rig.vPickPort(button);
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

void TestKemoDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QStringList seen = rig.versionRequests();
    QCOMPARE(seen, (QStringList{"RX /000V49. @38400 IGNORED", "RX /000V49. @19200"}));
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V8M:123405.")).size(), 1);
    QCOMPARE(rig.window->firmware(), QStringLiteral("M"));
    QCOMPARE(rig.window->identification(), std::string("M"));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: M (%2 - Baud 19200)").arg(kDigital, rig.port()));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Sensor connections..."));
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QCOMPARE(rig.combo()->currentIndex(), 2);
    // A language change keeps the firmware and the rate in the title.
    const QString title = rig.window->windowTitle();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(rig.window.data(), &change);
    QCOMPARE(rig.window->windowTitle(), title);
}

void TestKemoDevice::connectRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("another group") << QStringList{"--group", "17"} << false << kMismatch << int(QMessageBox::Warning);
    QTest::newRow("another type") << QStringList{"--type", "54"} << false << kMismatch << int(QMessageBox::Warning);
    QTest::newRow("silent") << QStringList{"--silent"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("wrong checksum") << QStringList{"--bad-checksum"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("another rate") << QStringList{"--rate", "57600"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("another version head") << QStringList{"--firmware", "3M"} << false << kNoAnswer
                                          << int(QMessageBox::Critical);
    QTest::newRow("too late") << QStringList{"--late", "400"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("leading noise") << QStringList{"--leading", "zz"} << true << "Successfuly connected ... "
                                   << int(QMessageBox::Information);
    QTest::newRow("split reply") << QStringList{"--split"} << true << "Successfuly connected ... "
                                 << int(QMessageBox::Information);
    QTest::newRow("a little late") << QStringList{"--late", "30"} << true << "Successfuly connected ... "
                                   << int(QMessageBox::Information);
}

void TestKemoDevice::connectRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json"), knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(rig.window->bConnected(), connects);
    QCOMPARE(rig.combo()->currentIndex(), connects ? 2 : 0);
    if (connects) {
        QCOMPARE(rig.window->identification(), std::string("M"));
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: M (%2 - Baud 19200)").arg(kDigital, rig.port()));
        return;
    }
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
    QVERIFY(!rig.window->isOnline());
    if (message == QLatin1String(kNoAnswer)) {
        // Every rate was tried, last to first.
        QTRY_COMPARE(rig.versionRequests().size(), 3);
        QVERIFY(rig.versionRequests().last().startsWith(QLatin1String("RX /000V49. @9600")));
    }
}

// The same port chosen again runs the dialog again; Cancel there, or in the PC's confirmation,
// keeps the connection; "PC -> Sensor" confirmed connects again.
void TestKemoDevice::samePortAgain()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QString title = rig.window->windowTitle();
    const int identified = rig.versionRequests().size();
    bool asked = false;
    answerConnectionDialog([&asked](ConnectionSwitchDialog* dialog) {
        asked = true;
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), "click", Qt::QueuedConnection);
    });
    // The port's entry picked again in the list.
    emit rig.combo()->activated(2);
    QTRY_VERIFY(asked);
    QTRY_COMPARE(rig.combo()->currentIndex(), 2);
    QVERIFY(rig.window->bConnected());
    QVERIFY(rig.window->isOnline());
    QCOMPARE(rig.window->windowTitle(), title);
    QCOMPARE(rig.versionRequests().size(), identified);

    // "PC -> Sensor" cancelled in its confirmation: the same.
    const int before = prompts.requests.size();
    prompts.answerButton(QMessageBox::Cancel);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    emit rig.combo()->activated(2);
    QTRY_COMPARE(prompts.requests.size(), before + 1);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.versionRequests().size(), identified);

    // Confirmed: identified again, connected again.
    prompts.answerButton(QMessageBox::Ok);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    emit rig.combo()->activated(2);
    QTRY_VERIFY_WITH_TIMEOUT(rig.versionRequests().size() > identified, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(), 20000);
    QCOMPARE(rig.window->windowTitle(), title);
}

// "Offline" chosen: no traffic, the title without firmware and rate; closing emits the end.
void TestKemoDevice::offlineAgain()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
    QVERIFY(!rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), traffic);
    QSignalSpy closing(rig.window.data(), &SensorWindowBase::vAboutToClose);
    rig.window->close();
    QCOMPARE(closing.count(), 1);
}

// Closing a connected window gives the connection up before the end is announced.
void TestKemoDevice::closeWhileConnected()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QStringList order;
    QObject::connect(rig.window.data(), &SensorWindowBase::vComPortSelected, rig.window.data(),
                     [&order](const QString& port) { order << QStringLiteral("port \"%1\"").arg(port); });
    QObject::connect(rig.window.data(), &SensorWindowBase::vAboutToClose, rig.window.data(),
                     [&order]() { order << QStringLiteral("closing"); });
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    rig.window->close();
    QCOMPARE(order, (QStringList{"port \"\"", "closing"}));
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), traffic);
}

// The analogue model: a firmware letter before M hides the exposure-time optimisation, M and
// later show the channel's rate in the "baudrate" choice instead.
void TestKemoDevice::exposureRule_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("optimises");
    QTest::newRow("L") << "8L" << false;
    QTest::newRow("M") << "8M" << true;
    QTest::newRow("a") << "8a" << true;
}

void TestKemoDevice::exposureRule()
{
    QFETCH(QString, firmware);
    QFETCH(bool, optimises);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json"), {QStringLiteral("--firmware"), firmware}));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->bIsPropertyVisible(QStringLiteral("optimizeExposureTime")), optimises);
    QtProperty* rate = rig.window->poFindSubProperty(rig.window->data()->poRootProperty, "baudrate");
    QVERIFY(rate);
    QCOMPARE(rate->valueText(), optimises ? QStringLiteral("19200") : QStringLiteral("9600"));
    QCOMPARE(rig.window->windowTitle(),
             QStringLiteral("%1 fw: %2 (%3 - Baud 19200)").arg(kAnalog, firmware.mid(1), rig.port()));
}

// The host's automatic connect: no question, no message box, the sensor identified.
void TestKemoDevice::automaticConnect()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    rig.plugin->vAutoConnect(rig.port());
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.combo()->currentText(), rig.port());
    QVERIFY(prompts.requests.isEmpty());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: M (%2 - Baud 19200)").arg(kDigital, rig.port()));
}

// "Sensor -> PC": every read of the model fills the tree (the simulated sensors' answers).
void TestKemoDevice::readAll_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("digital") << kDigital << "kemo-digital.json"
                             << QVariantMap{{"1type", 1},          {"2type", 0},          {"1delayOff", 15},
                                            {"2delayOff", 25},     {"1delayOn", 35},      {"2delayOn", 45},
                                            {"operateOutputs", 1}, {"exposerTime", 0.5},  {"1windowwidth", 20},
                                            {"1switchingOn", 490}, {"1switchingOff", 510}, {"2switchingOn", 400},
                                            {"filterFunction", 2}}
                             << QStringList{"1switchingOff", "1windowwidth"}
                             << QStringList{"2switchingOff", "2windowwidth"};
    QTest::newRow("analogue") << kAnalog << "kemo-analog.json"
                              << QVariantMap{{"0v", 100}, {"10v", 900}, {"analogoutput", 1}, {"filter", 5},
                                             {"operatesensor", 1}, {"optimizeExposureTime", true}}
                              << QStringList{"optimizeExposureTime"} << QStringList{};
}

void TestKemoDevice::readAll()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    Rig rig;
    QVERIFY(rig.bStart(model.toLatin1().constData(), device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), it.key()).toString(), it.value().toString());
    for (const QString& id : visible)
        QVERIFY2(rig.window->bIsPropertyVisible(id), qPrintable(id));
    for (const QString& id : hidden)
        QVERIFY2(!rig.window->bIsPropertyVisible(id), qPrintable(id));
    if (rig.window->outputCombo())
        QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
    // Each output's thresholds were refreshed twice, output 2 first.
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /020WC2")).size(), rig.window->bDigital() ? 2 : 0);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /020WC3")).size(), rig.window->bDigital() ? 2 : 0);
}

namespace {

QString rx(const char* payload)
{
    return QStringLiteral("RX ") + QString::fromStdString(CorvelSensorPlugin::Core::AsciiFrame::oEncode(payload));
}

} // namespace

// Values typed into the tree's editors: a number three times within the send delay goes out
// once with the last value, then what the write asks to read again.
void TestKemoDevice::typedWrite_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("after");  // a request that follows the write
    QTest::addColumn<QString>("reg");    // the register and what the simulator holds
    QTest::addColumn<QString>("shown");  // the row after the sensor is read again (empty: not checked)
    QTest::newRow("hysteresis") << "1hysteresis" << "9" << 3 << rx("0H100009") << rx("0WV1") << "0H1 00009" << "9";
    QTest::newRow("switching point") << "2switchingOn" << "10.01" << 1 << rx("0S201001") << rx("0WT2") << "0S2 01001"
                                     << "10.01";
    // Output 1 normally closed as read.
    QTest::newRow("output type") << "1type" << "Normally open" << 1 << rx("0A10") << QString() << "0A1 0" << "0";
    QTest::newRow("delay") << "1delayOn" << "7" << 1 << rx("0Y107") << QString() << "0Y1 07" << "7";
    // Output 1 is a window (490 ... 510 as read): its centre, then its width.
    QTest::newRow("window switching-off point") << "1switchingOff" << "530" << 1 << rx("0S551001") << rx("0S7040000")
                                                << "0S7 040000" << "530";
    QTest::newRow("window switching-on point") << "1switchingOn" << "495.5" << 1 << rx("0S550276") << rx("0S7014500")
                                               << "0S7 014500" << "495.5";
}

void TestKemoDevice::typedWrite()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(int, times);
    QFETCH(QString, sent);
    QFETCH(QString, after);
    QFETCH(QString, reg);
    QFETCH(QString, shown);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    TreeHands hands = TreeHands::of(rig.window);
    for (int i = 0; i < times; ++i) {
        if (id.endsWith(QLatin1String("type")))
            QVERIFY2(hands.pick(id, typed), qPrintable(hands.problem()));
        else
            QVERIFY2(hands.type(id, i + 1 < times ? QString::number(i + 2) : typed), qPrintable(hands.problem()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 10000);
    QCOMPARE(rig.sim.oLines(sent).size(), 1);
    // One write only: the earlier values never went out.
    QCOMPARE(rig.sim.oLines(sent.left(9)).size(), 1);
    if (!after.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(after).isEmpty(), 10000);
        const QStringList lines = rig.sim.oLines();
        int written = -1;
        int read = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(sent))
                written = i;
            if (lines.at(i).startsWith(after))
                read = i;
        }
        QVERIFY(read > written);
    }
    rig.sim.vWrite("get " + reg.section(QLatin1Char(' '), 0, 0).toLatin1());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG ") + reg));
    QVERIFY(rig.window->bConnected());
    if (shown.isEmpty())
        return;
    // The tree shows what the sensor holds.
    QVERIFY(bReadAgain(rig, prompts));
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), id).toString(), shown);
}

// A write the sensor does not confirm is told, and the output is read again.
void TestKemoDevice::refusedWrite()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    rig.sim.vWrite("refuse 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD refuse")));
    const int before = prompts.requests.size();
    const int typesRead = rig.sim.oLines(rx("0WT1")).size();
    prompts.answerButton(QMessageBox::Ok);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("1hysteresis"), QStringLiteral("9")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() > before, 20000);
    QVERIFY(rig.sim.oLines(rx("0WT1")).size() > typesRead);
    QVERIFY(rig.window->bConnected());
}

// "PC -> Sensor": each value of the tree goes out once, the baud rate never; the simulated
// sensor then holds the tree's values.
void TestKemoDevice::writeAll()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, QStringLiteral("pcToSensor")));
    for (const char* payload : {"0H100005", "0H200005", "0A10", "0A20", "0Y100", "0Z200", "0O01", "0er2", "0L0H", "0FS01", "0cr00025"})
        QCOMPARE(rig.sim.oLines(rx(payload)).size(), 1);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /0")).filter(QStringLiteral("?BR")).isEmpty());
    rig.sim.vWrite("get 0H1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0H1 00005")));
    QVERIFY(rig.window->bConnected());
    // The points and the window as the tree sent them.
    QStringList points;
    for (const char* id : {"2switchingOn", "1switchingOn", "1switchingOff"})
        points << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    // Read again, the tree shows what the sensor took.
    QVERIFY(bReadAgain(rig, prompts));
    QStringList read;
    for (const char* id : {"2switchingOn", "1switchingOn", "1switchingOff"})
        read << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    QCOMPARE(read, points);
    const QVariantMap written{{"1hysteresis", 5}, {"2hysteresis", 5}, {"1type", 0},    {"2type", 0},
                              {"1delayOn", 0},    {"2delayOff", 0}};
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), it.key()).toString(), it.value().toString());
}

// A settings file saved from one connected window starts with the switching types; loaded into
// a second connected window it teaches them first, then writes every value; a file for another
// sensor is refused and nothing is sent.
void TestKemoDevice::settingsFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kemo.wts"));
    {
        Rig rig;
        QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
        PromptScript prompts;
        QVERIFY(bConnect(rig, prompts));
        QCOMPARE(rig.window->oProposedSettingsName(),
                 QStringLiteral("%1-settings-%2.wts").arg(kDigital, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        QVERIFY(rig.window->bSaveSettingsTo(path));
    }
    SettingsFile saved;
    QCOMPARE(saved.eRead(path), SettingsFile::LoadResult::Loaded);
    QVERIFY(saved.propertyTreeData().startsWith(QStringLiteral("1teach=6;2teach=1;operatesensor=1;")));

    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    // "Loaded settings will override the current project !" answered with OK.
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.window->bOpenSettings(path));
    QVERIFY(prompts.messages().contains(QStringLiteral("Loaded settings will override the current project !")));
    // The simulator's output 2 (on 400, off 1000 as read) is wider than its width register
    // takes: told, not sent.
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("\"Switching off\" was not written: The value 600 is outside of what the sensor can take."));
    const QStringList sent = rig.sim.oLines(QStringLiteral("RX ")).mid(traffic);
    QVERIFY(!sent.isEmpty());
    QVERIFY(sent.first().startsWith(rx("0T16")));
    // Both outputs taught before the first value is written.
    const auto at = [&sent](const QString& line) {
        for (int i = 0; i < sent.size(); ++i) {
            if (sent.at(i).startsWith(line))
                return i;
        }
        return -1;
    };
    QVERIFY(at(rx("0T21")) > 0);
    QVERIFY(at(rx("0T21")) < at(rx("0H100005")));
    rig.sim.vWrite("get 0T1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0T1 6")));
    rig.sim.vWrite("get 0H1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0H1 00005")));
    // Read again, the tree shows the file's values the sensor took: the hysteresis and output 1's
    // window.
    QStringList window;
    for (const char* id : {"1switchingOn", "1switchingOff"})
        window << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(bReadAgain(rig, prompts));
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("1hysteresis")).toInt(), 5);
    QStringList windowRead;
    for (const char* id : {"1switchingOn", "1switchingOff"})
        windowRead << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    QCOMPARE(windowRead, window);

    // Another sensor's file: refused, nothing sent.
    SettingsFile other(QStringLiteral("Kemofamily"), QString::fromLatin1(kAnalog));
    other.vSetPropertyTreeData(QStringLiteral("1teach=3;"));
    other.vSetChartData(QStringLiteral("chartdata"), QString());
    const QString otherPath = folder.filePath(QStringLiteral("other.wts"));
    QVERIFY(other.bWrite(otherPath));
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(otherPath));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The selected settings are not for the current sensor"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
}

// A settings file whose window is wider than the width register's field (output 2 a window,
// 2switchingOff 1000 over a switching-on point of 400: width 600) is refused with a message;
// none of the window's requests goes out for it (its width 0, its centre, its width), and no
// "0S" frame carries more than six characters after its register digit.
void TestKemoDevice::oversizedWindow()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.wts"));
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    vLiveData(rig, false);
    QVERIFY(rig.window->bSaveSettingsTo(path));
    SettingsFile file;
    QCOMPARE(file.eRead(path), SettingsFile::LoadResult::Loaded);
    QStringList entries = file.propertyTreeData().split(QLatin1Char(';'));
    for (QString& entry : entries) {
        if (entry.startsWith(QLatin1String("2teach=")))
            entry = QStringLiteral("2teach=3");  // a window
        if (entry.startsWith(QLatin1String("2switchingOn=")))
            entry = QStringLiteral("2switchingOn=400");
        if (entry.startsWith(QLatin1String("2switchingOff=")))
            entry = QStringLiteral("2switchingOff=1000");
    }
    file.vSetPropertyTreeData(entries.join(QLatin1Char(';')));
    QVERIFY(file.bWrite(path));
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->bOpenSettings(path);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().filter(QStringLiteral("The value 600 is outside of what the sensor can take.")).size() == 1,
                             20000);
    const QStringList sent = rig.sim.oLines(QStringLiteral("RX ")).mid(traffic);
    QVERIFY(!sent.isEmpty());
    for (const QString& line : sent) {
        const QString payload = line.section(QLatin1Char(' '), 1, 1).mid(3);
        QVERIFY2(!payload.startsWith(QLatin1String("0S8000000")) && !payload.startsWith(QLatin1String("0S6")),
                 qPrintable(line));
        if (payload.startsWith(QLatin1String("0S")))
            QVERIFY2(payload.size() <= 3 + 6 + 3, qPrintable(line));  // "0S" + register, six characters, checksum and "."
    }
    QVERIFY(rig.window->bConnected());
}

void TestKemoDevice::vLiveData(Rig& rig, bool on)
{
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    if (live->isChecked() != on)
        live->trigger();
}

// Live data on after the connect, in either direction, without a click: the value is asked
// seven times, the output state the eighth, one request in flight; the chart takes the values,
// the LEDs the output state; off: the polls end.
void TestKemoDevice::liveData_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Sensor -> PC") << "sensorToPc";
    QTest::newRow("PC -> Sensor") << "pcToSensor";
}

void TestKemoDevice::liveData()
{
    QFETCH(QString, button);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, button));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(rig.window->session()->bLiveData());
    const auto pollsSeen = [&rig]() {
        return rig.sim.oLines(QStringLiteral("RX /020D0e")) + rig.sim.oLines(QStringLiteral("RX /020WQ3"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(pollsSeen().size() >= 9, 20000);
    QStringList polls;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX /020"))) {
        if (pollsSeen().contains(line))
            polls << line;
    }
    QVERIFY(polls.size() >= 9);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(polls.at(i), i == 7 ? QStringLiteral("RX /020WQ328. @19200") : QStringLiteral("RX /020D0e0C. @19200"));
    // Chart minimum 0: "0D01234" is 12.34. The output state 3: output 1 (type 1 as read, bit 1
    // set) on, output 2 (type 0, bit 0 set) off.
    QTRY_VERIFY(nSamples(rig) >= 7);
    QCOMPARE(dLastSample(rig), 12.34);
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    // The output types as read ("PC -> Sensor" wrote the tree's, type 0 each: both off).
    const bool read = button == QLatin1String("sensorToPc");
    QCOMPARE(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled(), read);
    QVERIFY(!rig.window->findChild<QAction*>(QStringLiteral("actionOutput_2"))->isEnabled());
    // A streamed value follows.
    rig.sim.vWrite("status 0D0e 0D05000");
    QTRY_COMPARE_WITH_TIMEOUT(dLastSample(rig), 50.0, 20000);
    vLiveData(rig, false);
    QVERIFY(!rig.window->session()->bLiveData());
}

// The analogue sample is the low point plus the streamed offset, the low point as the tree
// holds it, fractions included.
void TestKemoDevice::liveAnalog_data()
{
    QTest::addColumn<QString>("low");  // typed into "0v" (empty: as read)
    QTest::addColumn<double>("plotted");
    // Low point 100 and high point 900 as read: "+012345" is 112.345.
    QTest::newRow("as read") << QString() << 112.345;
    QTest::newRow("typed with a fraction") << QStringLiteral("250.5") << 262.845;
}

void TestKemoDevice::liveAnalog()
{
    QFETCH(QString, low);
    QFETCH(double, plotted);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!low.isEmpty()) {
        rig.area.show();
        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window));
        TreeHands hands = TreeHands::of(rig.window);
        QVERIFY2(hands.type(QStringLiteral("0v"), low), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 20000);
    }
    vLiveData(rig, true);
    QTRY_VERIFY_WITH_TIMEOUT(nSamples(rig) >= 2, 20000);
    QTRY_COMPARE(dLastSample(rig), plotted);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /020D0059.")).size() >= 2);
}

// Live data polls beside the user's work: no "updating..." pop-up keeps the window from the
// user while the status polls run.
void TestKemoDevice::liveDataKeepsTheWindowUsable()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int polled = rig.sim.oLines(QStringLiteral("RX /020D0e0C.")).size();
    QCOMPARE(nUpdatingSeen(40, 50), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /020D0e0C.")).size() > polled + 5);
}

// Two missed answers in a row are allowed, the third checks the connection: a sensor that
// still answers stays connected and the polls go on.
void TestKemoDevice::pollMisses()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int identified = rig.versionRequests().size();
    rig.sim.vWrite("mute 0D0e 3");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD mute")));
    vLiveData(rig, true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /020D0e0C. @19200 MUTED")).size(), 3, 20000);
    // The check identifies the sensor again, at each rate from the last until it answers.
    QTRY_COMPARE_WITH_TIMEOUT(rig.versionRequests().size(), identified + 2, 20000);
    QCOMPARE(rig.versionRequests().last(), QStringLiteral("RX /000V49. @19200"));
    QTRY_VERIFY_WITH_TIMEOUT(nSamples(rig) >= 1, 20000);
    QVERIFY(rig.window->bConnected());
    QVERIFY(rig.window->session()->bLiveData());
    // The check came after the third miss, not before.
    const QStringList lines = rig.sim.oLines();
    const QString muted = QStringLiteral("RX /020D0e0C. @19200 MUTED");
    const int first = lines.indexOf(muted);
    const int third = lines.lastIndexOf(muted);
    const int check = lines.indexOf(QStringLiteral("RX /000V49. @19200"), first);
    QVERIFY(first >= 0);
    QVERIFY(check > third);
}

// A value reply that fails its frame check adds no sample; the polls go on.
void TestKemoDevice::pollBadChecksum()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.sim.vWrite("badck 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD badck")));
    vLiveData(rig, true);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /020D0e0C.")).size() >= 4, 20000);
    QCOMPARE(nSamples(rig), 0);
    QVERIFY(rig.window->bConnected());
    rig.sim.vWrite("badck 0");
    QTRY_VERIFY_WITH_TIMEOUT(nSamples(rig) >= 1, 20000);
    QCOMPARE(dLastSample(rig), 12.34);
}

bool TestKemoDevice::bShown(Rig& rig)
{
    // Room for the whole tree, as on a desktop.
    rig.area.resize(1400, 1000);
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget()))
        sub->showMaximized();
    rig.area.show();
    rig.window->activateWindow();
    return QTest::qWaitForWindowExposed(rig.window);
}

QStringList TestKemoDevice::oReceived(Rig& rig, int from, const QStringList& heads)
{
    QStringList seen;
    for (const QString& line : rig.sim.oLines().mid(from)) {
        for (const QString& head : heads) {
            if (line.startsWith(head))
                seen << head;
        }
    }
    return seen;
}

bool TestKemoDevice::bInOrder(const QStringList& seen, const QStringList& expected)
{
    int next = 0;
    for (const QString& line : seen) {
        if (next < expected.size() && line == expected.at(next))
            ++next;
    }
    return next == expected.size();
}

// A mark of the threshold window released where the user dragged it: a window-type output
// (output 1, type 6 as read: the window 490 ... 510) writes the width 0, the centre and the
// width, in this order; a switching point (output 2, type 1) is written alone, truncated to
// hundredths and within the chart range (0 ... 1000). Then the output is read again; a write
// the sensor refuses is told.
void TestKemoDevice::dragMarks_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<double>("width");  // the window width shown after the writes (-1: none)
    QTest::newRow("upper mark of a window") << 1 << 1 << 530.0 << false
                                            << QStringList{rx("0S7000000"), rx("0S551001"), rx("0S7040000")} << 40.0;
    QTest::newRow("lower mark of a window") << 1 << 0 << 500.0 << false
                                            << QStringList{rx("0S7000000"), rx("0S550501"), rx("0S7010000")} << 10.0;
    QTest::newRow("switching point truncated") << 2 << 0 << 123.456 << false << QStringList{rx("0S212345")} << -1.0;
    QTest::newRow("switching point below the range") << 2 << 1 << -20.0 << false << QStringList{rx("0S200000")}
                                                     << -1.0;
    QTest::newRow("refused window") << 1 << 1 << 530.0 << true << QStringList{rx("0S7000000")} << -1.0;
}

void TestKemoDevice::dragMarks()
{
    QFETCH(int, output);
    QFETCH(int, mark);
    QFETCH(double, value);
    QFETCH(bool, refused);
    QFETCH(QStringList, frames);
    QFETCH(double, width);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    rig.window->outputCombo()->setCurrentIndex(output - 1);
    if (refused) {
        rig.sim.vWrite("refuse 1");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD refuse")));
    }
    const int from = rig.sim.oLines().size();
    const int messages = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    emit rig.window->thresholdWindow()->emitValueChanged(unsigned(mark), value);
    const QString read = rx(output == 1 ? "0WT1" : "0WT2");
    // The writes in their order, then the output read again.
    QTRY_COMPARE_WITH_TIMEOUT(oReceived(rig, from, frames + QStringList{read}), frames + QStringList{read}, 20000);
    QCOMPARE(prompts.requests.size() > messages, refused);
    if (refused)
        QCOMPARE(prompts.requests.last().text,
                 QStringLiteral("The sensor did not confirm the switching point of output 1; it was read again."));
    if (width >= 0.0)
        QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("1windowwidth")).toDouble(), width);
    QVERIFY(rig.window->bConnected());
}

// A mark of the threshold window dragged as the user does it: pressed where the plot's scale map
// draws it (nothing else lies there), moved and released with the mouse, three times, up and down. Each
// release writes its value (a window's centre, a switching point) and reads the output again.
void TestKemoDevice::dragMarksWithThePointer_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("written");  // the write's payload head
    QTest::newRow("upper mark of a window") << 1 << 1 << "0S5";
    QTest::newRow("lower mark of a window") << 1 << 0 << "0S5";
    QTest::newRow("switching point") << 2 << 0 << "0S2";
}

void TestKemoDevice::dragMarksWithThePointer()
{
    QFETCH(int, output);
    QFETCH(int, mark);
    QFETCH(QString, written);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    rig.window->outputCombo()->setCurrentIndex(output - 1);
    Utils::PlotMarkerBase* line = rig.window->thresholdWindow()->poMark(mark);
    QVERIFY(line);
    QTRY_VERIFY(line->isVisible());
    // The write, whatever value it carries.
    QString write = rx(qPrintable(written + QStringLiteral("00000")));
    write = write.left(write.indexOf(written) + written.size());
    const QString read = rx(output == 1 ? "0WT1" : "0WT2");
    QwtPlot* plot = rig.window->chart()->poPlot();
    for (int drag = 0; drag < 3; ++drag) {
        const int from = rig.sim.oLines().size();
        // Where the plot's scale map draws the mark's value.
        const double value = line->value();
        QWidget* reached = MarkPointerDrag::poWidgetAt(plot, value);
        QVERIFY2(reached == line || line->isAncestorOf(reached),
                 qPrintable(QStringLiteral("the mark lies under %1").arg(reached ? reached->metaObject()->className() : "nothing")));
        const int step = drag % 2 == 0 ? -8 : 8;
        QVERIFY(MarkPointerDrag::bDrag(plot, value, step));
        QTRY_VERIFY2_WITH_TIMEOUT(bInOrder(oReceived(rig, from, {write, read}), {write, read}),
                                  qPrintable(rig.sim.oLines().mid(from).join(QLatin1String(" | "))), 20000);
    }
    QVERIFY(rig.window->bConnected());
}

// A teach button of the tree clicked: a window is taught between the width 0 and the width shown
// written again; the switching type is read after the teach, and once more with the output's
// thresholds.
void TestKemoDevice::teachButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("window") << "1teachWindow"
                            << QStringList{rx("0S7000000"), rx("0T13"), rx("0WT1"), rx("0S7020000"), rx("0WT1")};
    QTest::newRow("foreground") << "1teachForeground" << QStringList{rx("0T11"), rx("0WT1"), rx("0WT1")};
    QTest::newRow("external background of output 2") << "2externTeachBackground"
                                                     << QStringList{rx("0T25"), rx("0WT2"), rx("0WT2")};
}

void TestKemoDevice::teachButton()
{
    QFETCH(QString, button);
    QFETCH(QStringList, frames);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    // The switching types as read (output 1: 6, output 2: 1) named on the buttons.
    QtProperty* root = rig.window->data()->poRootProperty;
    Utils::ButtonManager* buttons = rig.window->data()->poButtonManager;
    QCOMPARE(buttons->value(rig.window->poFindSubProperty(root, "1externTeachWindow")), QStringLiteral("Teached"));
    QCOMPARE(buttons->value(rig.window->poFindSubProperty(root, "1teachWindow")), QStringLiteral("Teach-In"));
    QCOMPARE(buttons->value(rig.window->poFindSubProperty(root, "2teachForeground")), QStringLiteral("Teached"));
    const int from = rig.sim.oLines().size();
    TreeHands hands = TreeHands::of(rig.window);
    QWidget* editor = hands.open(button);
    QVERIFY2(editor, qPrintable(hands.problem()));
    auto* push = qobject_cast<QPushButton*>(editor);
    if (!push)
        push = editor->findChild<QPushButton*>();
    QVERIFY(push);
    QVERIFY(ScreenClick::bClick(push));
    QTRY_VERIFY2_WITH_TIMEOUT(bInOrder(oReceived(rig, from, frames), frames),
                              qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))), 20000);
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.window->outputCombo()->currentIndex(), button.left(1).toInt() - 1);
}

// "0v" and "10v" typed, or their chart markers dragged: a point that would meet the other one
// (rounded to whole numbers, halves upwards) is put back and nothing is sent; any other goes out
// 600 ms after the edit.
void TestKemoDevice::analogPoints_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QString>("sent");  // empty: nothing
    QTest::addColumn<double>("shown");
    QTest::newRow("low point typed") << "0v" << 250.5 << false << rx("0pb25050") << 250.5;
    QTest::newRow("low point meeting the high one") << "0v" << 899.6 << false << QString() << 100.0;
    QTest::newRow("low point just below it") << "0v" << 899.4 << false << rx("0pb89940") << 899.4;
    QTest::newRow("high point meeting the low one") << "10v" << 100.4 << false << QString() << 900.0;
    QTest::newRow("off marker dragged") << "0v" << 300.0 << true << rx("0pb30000") << 300.0;
    QTest::newRow("on marker dragged") << "10v" << 700.0 << true << rx("0pe70000") << 700.0;
}

void TestKemoDevice::analogPoints()
{
    QFETCH(QString, id);
    QFETCH(double, value);
    QFETCH(bool, dragged);
    QFETCH(QString, sent);
    QFETCH(double, shown);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    const int from = rig.sim.oLines().size();
    if (dragged) {
        if (id == QLatin1String("0v"))
            emit rig.window->chart()->vOffMarkerChanged(value);
        else
            emit rig.window->chart()->vOnMarkerChanged(value);
    } else {
        TreeHands hands = TreeHands::of(rig.window);
        QVERIFY2(hands.type(id, QString::number(value)), qPrintable(hands.problem()));
    }
    const auto tree = [&rig, &id]() { return WindowSessionView::oTreeValue(rig.window.data(), id).toDouble(); };
    if (sent.isEmpty()) {
        // Put back once the send delay has passed.
        QTRY_COMPARE_WITH_TIMEOUT(tree(), shown, 10000);
        QVERIFY(oReceived(rig, from, {rx("0pb").left(9), rx("0pe").left(9)}).isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(oReceived(rig, from, {sent}), QStringList{sent}, 10000);
        QCOMPARE(tree(), shown);
        QCOMPARE(id == QLatin1String("0v") ? rig.window->analogLowPoint() : rig.window->analogHighPoint(), shown);
        QCOMPARE(id == QLatin1String("0v") ? rig.window->chart()->offMarker() : rig.window->chart()->onMarker(), shown);
    }
    QVERIFY(rig.window->bConnected());
}

// The analogue points are named for the output's mode: as read (current), then as chosen.
void TestKemoDevice::analogOutputNames()
{
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    QtProperty* root = rig.window->data()->poRootProperty;
    QCOMPARE(rig.window->poFindSubProperty(root, "0v")->propertyName(), QStringLiteral("4mA"));
    QCOMPARE(rig.window->poFindSubProperty(root, "10v")->propertyName(), QStringLiteral("20mA"));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("analogoutput"), QStringLiteral("0-10 V")), qPrintable(hands.problem()));
    QCOMPARE(rig.window->poFindSubProperty(root, "0v")->propertyName(), QStringLiteral("0 volt"));
    QCOMPARE(rig.window->poFindSubProperty(root, "10v")->propertyName(), QStringLiteral("10 volt"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx("0Q00")).isEmpty(), 10000);
}

// A new baud rate picked: asked first; confirmed it is written and the window goes offline (the
// sensor takes it after a new start), declined the shown rate is the channel's again.
void TestKemoDevice::baudRate_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirmed") << int(QMessageBox::Yes) << true;
    QTest::newRow("declined") << int(QMessageBox::No) << false;
}

void TestKemoDevice::baudRate()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::StandardButton(answer));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("baudrate"), QStringLiteral("38400")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 10000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The new baud rate is activated after the power supply voltage "
                                                          "is applied anew and reconnected with Kalvio."));
    if (written) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 10000);
        QCOMPARE(rig.sim.oLines(rx("0?BR4")).size(), 1);
        QCOMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kAnalog));
    } else {
        QtProperty* rate = rig.window->poFindSubProperty(rig.window->data()->poRootProperty, "baudrate");
        QTRY_COMPARE_WITH_TIMEOUT(rate->valueText(), QStringLiteral("19200"), 10000);
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /0")).filter(QStringLiteral("?BR")).isEmpty());
        QVERIFY(rig.window->bConnected());
    }
}

// The defaults action: asked first; the reset, the digital model's exposure time and output
// operation, then every parameter read back.
void TestKemoDevice::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    const int from = rig.sim.oLines().size();
    prompts.answerButton(QMessageBox::Ok);
    auto* defaults = rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"));
    QVERIFY(ScreenClick::bClickAction(defaults, rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))));
    const QStringList frames = {rx("0R"), rx("0cr02000"), rx("0O01"), rx("0WA1"), rx("0WT1")};
    QTRY_VERIFY2_WITH_TIMEOUT(bInOrder(oReceived(rig, from, frames), frames),
                              qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))), 20000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Restore factory defaults"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    QVERIFY(rig.window->bConnected());
}

// The threshold components of an output as hexadecimal text, one request each; true whether or
// not the sensor answers (this one does not know them).
void TestKemoDevice::setThresholds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("heads");
    QTest::newRow("colour") << int(SensorWindow::ThresholdType::Colour)
                            << QStringList{"0O0a1R", "0O0a1G", "0O0a1B"};
    QTest::newRow("switching") << int(SensorWindow::ThresholdType::Switching) << QStringList{"0O0a1S"};
    QTest::newRow("lightness") << int(SensorWindow::ThresholdType::Lightness) << QStringList{"0O0a1L"};
}

void TestKemoDevice::setThresholds()
{
    QFETCH(int, type);
    QFETCH(QStringList, heads);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int from = rig.sim.oLines().size();
    // The call returns once the channel has worked its frame.
    QVERIFY(rig.window->setThresholds('1', SensorWindow::ThresholdType(type)));
    QStringList seen;
    // The live data's polls between are left out.
    for (const QString& line : rig.sim.oLines().mid(from)) {
        if (line.startsWith(QLatin1String("RX /")) && line.mid(6, 4) == QLatin1String("0O0a"))
            seen << line.mid(6, 6);
    }
    QCOMPARE(seen, heads);
}

// A settings file saved after live data has run keeps the chart's samples; opened into another
// window it restores them.
void TestKemoDevice::chartInFile()
{
    QTemporaryDir folder;
    const QString problem = oChartKeptInSettingsFile<Rig>(
        folder.filePath(QStringLiteral("chart.wts")), [](Rig& rig) { return rig.bStart(kDigital, QStringLiteral("kemo-digital.json")); },
        [this](Rig& rig, PromptScript& prompts) { return bConnect(rig, prompts); });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestKemoDevice)
#include "tst_kemo_device.moc"
