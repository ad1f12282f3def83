// Tree changes of a connected networked laser sensor reaching the simulated sensor: parked
// lengths written and read back, quick edits sent once, window marks dragged, every item
// written from PC to sensor, and the tree rules of an offline window.
#include "DovBench.h"
#include "PromptScript.h"
#include "TreeHands.h"
#include "DovDispatcher.h"
#include "DovReaders.h"
#include "DovTreeWriter.h"
#include "DovChart.h"
#include "DovLiveData.h"
#include "DovMeasurement.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QAction>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer typing into the editor, the send delay's write and the read-back
// take several times as long as in the plain build.
constexpr int kAppliedWaitMs = 20000;
#else
constexpr int kAppliedWaitMs = 5000;
#endif

QtProperty* item(SensorWindow* window, const QString& id)
{
    return PropertyAccess(window).poProperty(id);
}

QVariant value(SensorWindow* window, const QString& id)
{
    return PropertyAccess(window).oValue(item(window, id));
}

bool shown(SensorWindow* window, const QString& id)
{
    QtProperty* property = item(window, id);
    const QList<QtBrowserItem*> rows = property ? window->data()->poPropertyBrowser->items(property)
                                                : QList<QtBrowserItem*>();
    return !rows.isEmpty() && window->data()->poPropertyBrowser->isItemVisible(rows.first());
}

// A user's edit: through the tree's managers with the value handlers connected.
void edit(SensorWindow* window, const QString& id, const QVariant& to)
{
    QtProperty* property = item(window, id);
    QVERIFY2(property, qPrintable(id));
    if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(property->propertyManager()))
        doubles->setValue(property, to.toDouble());
    else if (auto* enums = qobject_cast<QtEnumPropertyManager*>(property->propertyManager()))
        enums->setValue(property, to.toInt());
    else
        PropertyAccess(window).vSetValue(property, to);
}

// What the user types into the real editor of the item's row, then Return.
void type(SensorWindow* window, const QString& id, const QString& text)
{
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.type(id, text), qPrintable(hands.problem()));
}

// Output n made a switching output in teach mode `teach`, quietly (as read from the sensor).
void setSwitchingOutput(SensorWindow* window, int n, int teach, double point, double width)
{
    PropertyAccess tree(window);
    const QString output = QStringLiteral("A%1").arg(n);
    window->enableTreeDataHandling(false);
    tree.vSetItem(output + QStringLiteral("PinFunction"), 0);
    tree.vSetItem(output + QStringLiteral("TeachMode"), teach);
    tree.vSetDouble(output + QStringLiteral("SwitchingPoint"), point);
    tree.vSetDouble(output + QStringLiteral("WindowWidth"), width);
    window->enableTreeDataHandling(true);
}

// Each request shows its own waiter once the overlay of the connection has gone; with
// `overlay` a long overlay stays up meanwhile (as while the pin function goes out in a batch).
bool bRequestWaiters(SensorWindow* window, bool overlay)
{
    window->vShowOverlay(true, 1);
    if (!QTest::qWaitFor([window] { return window->bShowsRequestWaiter(); }, 5000))
        return false;
    if (overlay)
        window->vShowOverlay(true, 100000);
    return true;
}

} // namespace

class TestDovTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void switchingPointWrittenAndReadBack();
    void quickEditsMakeOneRequest();
    void typedDecimalsReachTheSensor_data();
    void typedDecimalsReachTheSensor();
    void typedValueBeyondItsLimits();
    void userTypesAndPicks();
    void windowMarkDragSendsWidthAndCentre();
    void pcToSensorWritesEveryItem();
    void pcToSensorConnection_data();
    void pcToSensorConnection();
    void encoderStepAndInverter();
    void outputSelectorMovesTheMarks();
    void markDraggedOnTheChart();
    void pinFunctionBringsItsOutputToTheChart_data();
    void pinFunctionBringsItsOutputToTheChart();
    void pinFunctionShowsOrHidesTheMarks_data();
    void pinFunctionShowsOrHidesTheMarks();
    void readersLeaveTheTreeAsTheyFoundIt_data();
    void readersLeaveTheTreeAsTheyFoundIt();
    void olderRowsOnTheWire_data();
    void olderRowsOnTheWire();
    void offlinePinFunctionVisibility_data();
    void offlinePinFunctionVisibility();
    void activationShowsTheNewestData_data();
    void activationShowsTheNewestData();
    void outputLedsPerModel_data();
    void outputLedsPerModel();
    void treeFromMeasurementHead_data();
    void treeFromMeasurementHead();
    void manualSensorConfig_data();
    void manualSensorConfig();

private:
    // Connects a window of the bench to the simulated TESK whose range starts at 0 mm.
    SensorWindow* connectedTesk(DovBench& bench);

    QTemporaryDir m_oWork;
    QString m_oDevice;
};

void TestDovTree::initTestCase()
{
    // The program's pictures, as its main window registers them.
    Q_INIT_RESOURCE(icons);
    QVERIFY(m_oWork.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));
    Utils::Platform::Pause::setTimeScale(0.1);
    // The simulated TESK with a measuring range of 0 to 50 mm.
    m_oDevice = DovBench::oTeskFromZero(m_oWork.path());
    QVERIFY(!m_oDevice.isEmpty());
}

SensorWindow* TestDovTree::connectedTesk(DovBench& bench)
{
    if (!bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {QStringLiteral("--device"), m_oDevice}))
        return nullptr;
    SensorWindow* window = bench.window();
    if (!bench.bConnectSensorToPc(window) || !bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio4_switch_res_mm\""), 5000))
        return nullptr;
    return window;
}

void TestDovTree::switchingPointWrittenAndReadBack()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    const int before = bench.requests().size();
    window->chartPanel()->outputCombo()->setCurrentIndex(3);
    edit(window, QStringLiteral("A1SwitchingPoint"), 12.5);
    // The parked change waits on the session's send delay, with the status poll held.
    QVERIFY(window->dispatcher()->bHasPending());
    QVERIFY(window->poSession()->poSendDelayTimer()->isActive());
    QVERIFY(window->bQueryPaused());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=12.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio1_switch_dist_mm\""), 5000));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QTRY_VERIFY(!window->bQueryPaused());
    QCOMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 12.5);
    const QStringList sent = bench.requests().mid(before);
    QCOMPARE(sent.count(QStringLiteral("get /usrio1_switch_dist_mm=12.5")), 1);
    // The chart shows the output written.
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), 0);
    // The length read back is clamped into the measuring range (0..50 mm).
    edit(window, QStringLiteral("A1SwitchingPoint"), 49.0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=49\""), 5000));
    QTRY_COMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 49.0);
}

void TestDovTree::quickEditsMakeOneRequest()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    const int before = bench.requests().size();
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    edit(window, QStringLiteral("FixedShutterNEW"), 12.0);
    edit(window, QStringLiteral("FixedShutterNEW"), 12.5);
    // The status poll waits while a change is parked.
    QVERIFY(window->bQueryPaused());
    QVERIFY(applied.wait(kAppliedWaitMs));
    QVERIFY(!window->bQueryPaused());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"set_shutter=12.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get_shutter\""), 5000));
    QStringList shutters;
    for (const QString& request : bench.requests().mid(before)) {
        if (request.startsWith(QLatin1String("set_shutter")))
            shutters << request;
    }
    QCOMPARE(shutters, QStringList{QStringLiteral("set_shutter=12.5")});
    QCOMPARE(applied.size(), 1);
}

void TestDovTree::typedDecimalsReachTheSensor_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("request");
    QTest::addColumn<double>("shown");
    QTest::newRow("switching point") << "A2SwitchingPoint" << "35.75" << "get /usrio2_switch_dist_mm=35.75" << 35.75;
    QTest::newRow("maximum shutter") << "MaxShutterNEW" << "12.75" << "set_max_shutter=12.75" << 12.75;
}

void TestDovTree::typedDecimalsReachTheSensor()
{
    // The value typed goes out 400 ms later as it stands, decimals and all, and is read back.
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, request);
    QFETCH(double, shown);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    type(window, id, typed);
    QVERIFY(applied.wait(kAppliedWaitMs));
    const QString key = request.section(QLatin1Char('='), 0, 0);
    QVERIFY2(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(request), 5000),
             qPrintable(bench.requests().filter(key).join(" | ")));
    QCOMPARE(bench.requests().filter(key).size(), 1);
    QTRY_COMPARE(value(window, id).toDouble(), shown);
}

void TestDovTree::typedValueBeyondItsLimits()
{
    // The switching point of a sensor measuring from 0 to 50 mm: 62.5 typed is refused with the
    // limits named, nothing is sent and the tree keeps the sensor's value.
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const double before = value(window, QStringLiteral("A2SwitchingPoint")).toDouble();
    const int sent = bench.requests().size();
    PromptScript prompts;
    type(window, QStringLiteral("A2SwitchingPoint"), QStringLiteral("62.5"));
    QTRY_VERIFY(!prompts.requests.isEmpty());
    const QString said = prompts.requests.first().text;
    QVERIFY2(said.contains(QLatin1String("0")) && said.contains(QLatin1String("50")), qPrintable(said));
    QVERIFY(!window->dispatcher()->bHasPending());
    QVERIFY2(bench.requests().mid(sent).filter(QStringLiteral("switch_dist_mm=")).isEmpty(),
             qPrintable(bench.requests().mid(sent).join(" | ")));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), before);
}

// The tree as the user works it, through the real editors: a shutter time typed at once and key
// by key is sent once each; one beyond its limits is refused with a message naming them and sends
// nothing; a choice picked from its list is sent.
void TestDovTree::userTypesAndPicks()
{
    PromptScript prompts;
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    window->resize(1200, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TreeHands hands = TreeHands::of(window);
    const auto shutters = [&bench](int from) { return bench.requests().mid(from).filter(QStringLiteral("set_shutter")); };

    int before = bench.requests().size();
    QVERIFY2(hands.type(QStringLiteral("FixedShutterNEW"), QStringLiteral("12.5")), qPrintable(hands.problem()));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"set_shutter=12.5\""), 5000));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QCOMPARE(shutters(before), QStringList{QStringLiteral("set_shutter=12.5")});

    before = bench.requests().size();
    QVERIFY2(hands.type(QStringLiteral("FixedShutterNEW"), QStringLiteral("7.25"), Utils::Platform::Pause::scaled(1500)),
             qPrintable(hands.problem()));
    QTRY_COMPARE(shutters(before), QStringList{QStringLiteral("set_shutter=7.25")});
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QCOMPARE(shutters(before), QStringList{QStringLiteral("set_shutter=7.25")});

    before = bench.requests().size();
    QVERIFY2(hands.type(QStringLiteral("FixedShutterNEW"), QStringLiteral("99999")), qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 1);
    const QString said = prompts.requests.first().text;
    QVERIFY2(said.contains(QLatin1String("99999")) && said.contains(QLatin1String("0.00"))
                 && said.contains(QLatin1String("100.00")),
             qPrintable(said));
    QCOMPARE(value(window, QStringLiteral("FixedShutterNEW")).toDouble(), 7.25);

    QVERIFY2(hands.pick(QStringLiteral("AutomaticLaserNEW"), QStringLiteral("On")), qPrintable(hands.problem()));
    // The laser power follows the sensor's own regulation again, as the shutter time does.
    QVERIFY2(bench.process.bWaitForLine(QStringLiteral("REQ \"set_regulator=0\""), 5000),
             qPrintable(bench.requests().mid(before).join(" | ")));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QVERIFY2(shutters(before).isEmpty(), qPrintable(bench.requests().mid(before).join(" | ")));
    QCOMPARE(prompts.requests.size(), 1);
}

void TestDovTree::windowMarkDragSendsWidthAndCentre()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    setSwitchingOutput(window, 1, 1, 20.0, 10.0);
    window->treeWriter()->vUpdateMarks(1);
    QCOMPARE(window->treeWriter()->oMarks(1).dMinimum, 15.0);
    QCOMPARE(window->treeWriter()->oMarks(1).dMaximum, 25.0);

    // The upper mark dragged beyond the range end stays half a millimetre inside it.
    QVERIFY(window->treeWriter()->bMarkDragged(1, 1, 80.0));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_window_size_mm=34.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=32.25\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio1_window_size_mm \""), 5000));
    QCOMPARE(value(window, QStringLiteral("A1WindowWidth")).toDouble(), 34.5);
    QCOMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 32.25);

    // In switching-point mode the dragged value goes out as it came.
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A1TeachMode"), 0);
    window->enableTreeDataHandling(true);
    QVERIFY(window->treeWriter()->bMarkDragged(1, 1, 80.0));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=80\""), 5000));
}

void TestDovTree::pcToSensorWritesEveryItem()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetValue(item(window, QStringLiteral("MeassurementRateNEW")), 2000);
    tree.vSetDouble(QStringLiteral("FixedShutterNEW"), 3.5);
    tree.vSetDouble(QStringLiteral("MaxShutterNEW"), 7.25);
    tree.vSetDouble(QStringLiteral("A2SwitchingPoint"), 11.0);
    tree.vSetDouble(QStringLiteral("A2Hysteresis"), 1.5);
    tree.vSetItem(QStringLiteral("AverageFilterOffNEW"), 0);
    tree.vShow(QStringLiteral("AverageFilterNEW"), true);
    tree.vSetValue(item(window, QStringLiteral("AverageFilterNEW")), 5);
    window->enableTreeDataHandling(true);
    const int before = bench.requests().size();

    const QStringList failed = window->treeWriter()->oWriteAll();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1String(", "))));
    QVERIFY(!window->dispatcher()->bHasPending());
    QVERIFY(!window->pcToSensor());
    const QStringList sent = bench.requests().mid(before);
    // Integers, doubles of parked rows and every user I/O enumeration, each with the tree's value.
    // (Output 4 is an input on this sensor: its input settings go out, its output mode is hidden.)
    const QStringList expected{QStringLiteral("set_meas_freq=2000 "), QStringLiteral("set_shutter=3.5"),
                               QStringLiteral("set_max_shutter=7.25"), QStringLiteral("get /usrio2_switch_dist_mm=11"),
                               QStringLiteral("get /usrio2_hysteresis_mm=1.5"),
                               QStringLiteral("get /usrio1_pin_function=6"),
                               QStringLiteral("get /usrio2_output_mode=1"),
                               QStringLiteral("get /usrio4_input_function=1")};
    for (const QString& request : expected)
        QVERIFY2(sent.contains(request), qPrintable(request + QLatin1String(" not in ") + sent.join(" | ")));
    // The averaging count goes out once, with its switch, and keeps the tree's count.
    QCOMPARE(sent.count(QStringLiteral("set_avg_filter_cnt=5")), 1);
    QVERIFY2(!sent.contains(QStringLiteral("set_avg_filter_cnt=2")), qPrintable(sent.join(" | ")));
    QCOMPARE(value(window, QStringLiteral("AverageFilterNEW")).toInt(), 5);
    // No status poll slips between the writes; polling goes on afterwards.
    QVERIFY2(!sent.contains(QStringLiteral("get /peak ")), qPrintable(sent.join(" | ")));
    QVERIFY(!window->bQueryPaused());
    const int after = bench.requests().size();
    QTRY_VERIFY(bench.requests().mid(after).contains(QStringLiteral("get /peak ")));
    // Items of the older sensors, hidden on this one, are not written.
    QVERIFY(!sent.contains(QStringLiteral("get /regulator=0 ")));
}

void TestDovTree::pcToSensorConnection_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("overwritten") << int(QMessageBox::Ok);
    QTest::newRow("cancelled") << int(QMessageBox::Cancel);
}

void TestDovTree::pcToSensorConnection()
{
    QFETCH(int, answer);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {QStringLiteral("--device"), m_oDevice}));
    SensorWindow* window = bench.window();
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetDouble(QStringLiteral("A2SwitchingPoint"), 17.5);
    tree.vSetDouble(QStringLiteral("FixedShutterNEW"), 2.25);
    window->enableTreeDataHandling(true);
    window->ipEdit()->setText(bench.address);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor"));
        QVERIFY(button);
        button->click();
    });
    PromptScript prompts;
    Utils::Prompt::Answer reply;
    reply.button = QMessageBox::StandardButton(answer);
    prompts.answers << reply;
    window->actionConnectSensor();
    // The user is asked first.
    QVERIFY(!prompts.requests.isEmpty());
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.first().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QVERIFY(!window->pcToSensor());
    QVERIFY(window->connectButton()->isEnabled());
    const QStringList sent = bench.requests();
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(!window->isSensorConnected());
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(" | ")));
        return;
    }
    QVERIFY(window->isSensorConnected());
    QVERIFY2(sent.contains(QStringLiteral("get /usrio2_switch_dist_mm=17.5")), qPrintable(sent.join(" | ")));
    QVERIFY(sent.contains(QStringLiteral("set_shutter=2.25")));
    // The sensor's values are not read first.
    QVERIFY(!sent.contains(QStringLiteral("get /get_calc_mode")));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 17.5);
    // Its identity is read afterwards and shown.
    QCOMPARE(value(window, QStringLiteral("HardwareVersion")).toString(), QStringLiteral("HW2.1"));
    QCOMPARE(value(window, QStringLiteral("MacAddress")).toString(), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(value(window, QStringLiteral("ProductVersion")).toString(), QStringLiteral("P1.4"));
    QCOMPARE(value(window, QStringLiteral("SerialNumber")).toString(), QStringLiteral("2407001"));
}

void TestDovTree::offlinePinFunctionVisibility_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("switching output") << "A1" << 0 << QStringList{"Output", "TeachMode", "SwitchingPoint", "Reserve"}
                                      << QStringList{"WindowWidth", "InputSettings", "InputLoad"};
    QTest::newRow("last entry of output 1 is an input")
        << "A1" << 6 << QStringList{"InputSettings", "InputLoad"}
        << QStringList{"Output", "OutputFunction", "TeachMode", "SwitchingPoint"};
    QTest::newRow("last entry of output 3 is an input") << "A3" << 5 << QStringList{"InputSettings", "InputLoad"}
                                                       << QStringList{"Output", "TeachMode", "Hysteresis"};
    QTest::newRow("input") << "A2" << 2 << QStringList{"InputSettings", "InputLoad"}
                           << QStringList{"Output", "OutputFunction", "Teach", "WindowWidth"};
    // The special entries (7 on outputs 1 and 2, 6 on outputs 3 and 4) keep output mode and function.
    QTest::newRow("special entry of output 2") << "A2" << 7 << QStringList{"Output", "OutputFunction"}
                                               << QStringList{"TeachMode", "SwitchingPoint", "InputSettings"};
    QTest::newRow("special entry of output 4") << "A4" << 6 << QStringList{"Output", "OutputFunction"}
                                               << QStringList{"Teach", "Reserve", "InputLoad"};
    QTest::newRow("entry 9 changes nothing") << "A1" << 9 << QStringList{"Output", "TeachMode", "InputLoad"}
                                             << QStringList{};
}

void TestDovTree::offlinePinFunctionVisibility()
{
    QFETCH(QString, output);
    QFETCH(int, entry);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    DovBench bench;
    SensorWindow* window = bench.window();
    QVERIFY(!window->isSensorConnected());
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(output + QStringLiteral("TeachMode"), 1);
    tree.vSetItem(output + QStringLiteral("PinFunction"), entry == 0 ? 1 : 0);
    window->enableTreeDataHandling(true);
    QtProperty* pin = item(window, output + QStringLiteral("PinFunction"));
    if (entry < window->data()->poEnumManager->enumNames(pin).size()) {
        edit(window, output + QStringLiteral("PinFunction"), entry);
        QCOMPARE(value(window, output + QStringLiteral("TeachMode")).toInt(), 0);
    } else {
        // Beyond this catalogue's entries: the rule itself.
        window->treeWriter()->vShowOutputItems(output.mid(1).toInt());
        window->treeWriter()->vApplyPinFunctionVisibility(output.mid(1).toInt(), entry);
    }
    for (const QString& id : visible)
        QVERIFY2(shown(window, output + id), qPrintable(output + id));
    for (const QString& id : hidden)
        QVERIFY2(!shown(window, output + id), qPrintable(output + id));
    QVERIFY(!window->dispatcher()->bHasPending());
}

void TestDovTree::encoderStepAndInverter()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    // No packets move the time axis meanwhile.
    window->liveDataAction()->setChecked(false);
    window->chartPanel()->distanceTimelineCombo()->setCurrentIndex(1);
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    chart->vAppendDataNoTime(3, 10.0, 100.0);
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    edit(window, QStringLiteral("EncoderStep"), 0.5);
    QVERIFY(applied.wait(kAppliedWaitMs));
    QCOMPARE(window->liveData()->encoder().dStep(), 0.5);
    // The chart starts again over one counter span of half steps.
    QCOMPARE(chart->getData(3)->size(), 0);
    const QwtScaleDiv axis = chart->poPlot(3)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(axis.lowerBound(), 0.0);
    QCOMPARE(axis.upperBound(), 32767.5);
    const int steps = qMax(1, chart->plotWidth(3) / 115);
    const QList<double> ticks = axis.ticks(QwtScaleDiv::MajorTick);
    QVERIFY(ticks.size() >= 2);
    QCOMPARE(ticks.at(1) - ticks.at(0), 32767.5 / steps);

    // Inverted, the counter runs down from the span's end.
    chart->vAppendDataNoTime(3, 10.0, 100.0);
    edit(window, QStringLiteral("EncoderInverter"), 1);
    QCOMPARE(window->liveData()->encoder().dPosition(0), 32767.5);
    QCOMPARE(chart->getData(3)->size(), 0);
    edit(window, QStringLiteral("EncoderInverter"), 0);
    QCOMPARE(window->liveData()->encoder().dPosition(0), 0.0);
}

void TestDovTree::outputSelectorMovesTheMarks()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    setSwitchingOutput(window, 3, 0, 20.0, 10.0);
    Utils::ThresholdWindowWidget* marks = window->chartPanel()->thresholdWidget();
    QVERIFY(marks);

    // The LED of output 3 selects it; its switching point is the upper mark, alone.
    window->outputActions().at(2)->setEnabled(true);
    window->outputActions().at(2)->trigger();
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), 2);
    QCOMPARE(marks->getUpperMark(), 20.0);
    QVERIFY(marks->isUpperMarkVisible());
    QVERIFY(!marks->isLowerMarkVisible());

    // In window mode both marks frame the window.
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A3TeachMode"), 1);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(0);
    window->chartPanel()->outputCombo()->setCurrentIndex(2);
    QCOMPARE(marks->getLowerMark(), 15.0);
    QCOMPARE(marks->getUpperMark(), 25.0);
    QVERIFY(marks->isLowerMarkVisible());
    QCOMPARE(window->chartPanel()->thresholdManager()->low(3, 0), 15.0);
    // A picture of the window for a look by eye, on request.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->resize(1100, 760);
        QVERIFY(window->grab().save(shots + QStringLiteral("/dov-tesk-window-marks.png")));
    }

    // An output that is no switching output shows no marks.
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A3PinFunction"), 2);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(0);
    window->chartPanel()->outputCombo()->setCurrentIndex(2);
    QVERIFY(!marks->isUpperMarkVisible());
    QVERIFY(!marks->isLowerMarkVisible());
}

void TestDovTree::markDraggedOnTheChart()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    setSwitchingOutput(window, 2, 1, 20.0, 10.0);
    window->chartPanel()->outputCombo()->setCurrentIndex(1);
    // The lower mark released at 10 mm: the window is 10 .. 25.
    emit window->chartPanel()->thresholdWidget()->emitValueChanged(0, 10.0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio2_window_size_mm=15\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio2_switch_dist_mm=17.5\""), 5000));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 17.5);
}

void TestDovTree::pinFunctionBringsItsOutputToTheChart_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("teachRead");
    QTest::addColumn<int>("selected");
    // Output 3 of the simulated sensor is an input, output 2 a switching output.
    QTest::newRow("switching output") << 3 << 0 << false << true << 2;
    QTest::newRow("input") << 2 << 1 << false << false << 1;
    QTest::newRow("switching output under the overlay") << 3 << 0 << true << false << 0;
    QTest::newRow("input under the overlay") << 2 << 1 << true << false << 0;
}

void TestDovTree::pinFunctionBringsItsOutputToTheChart()
{
    QFETCH(int, output);
    QFETCH(int, entry);
    QFETCH(bool, overlay);
    QFETCH(bool, teachRead);
    QFETCH(int, selected);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    const QString prefix = QStringLiteral("A%1").arg(output);
    QVERIFY(bRequestWaiters(window, overlay));
    window->enableTreeDataHandling(false);
    tree.vSetItem(prefix + QStringLiteral("TeachMode"), 1);
    tree.vSetDouble(prefix + QStringLiteral("SwitchingPoint"), 20.0);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(0);
    const int before = bench.requests().size();

    edit(window, prefix + QStringLiteral("PinFunction"), entry);
    const QString readBack = QStringLiteral("get /get_usrio%1_pin_function").arg(output);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(readBack), 5000));
    QTRY_VERIFY(bench.requests().mid(before).contains(readBack));
    QTRY_VERIFY(window->isTreeDataHandling());
    const QStringList sent = bench.requests().mid(before);
    const QString teach = QStringLiteral("get /get_usrio%1_teach_mode").arg(output);
    QVERIFY2(sent.contains(teach) == teachRead, qPrintable(sent.join(QLatin1String(" | "))));
    if (teachRead) {
        // The teach mode is read after the pin function, as the sensor holds it (switching
        // point); the chart shows the output's switching point alone.
        QVERIFY(sent.indexOf(teach) > sent.indexOf(readBack));
        QCOMPARE(value(window, prefix + QStringLiteral("TeachMode")).toInt(), 0);
        Utils::ThresholdWindowWidget* marks = window->chartPanel()->thresholdWidget();
        QCOMPARE(marks->getUpperMark(), 20.0);
        QVERIFY(marks->isUpperMarkVisible());
        QVERIFY(!marks->isLowerMarkVisible());
    } else {
        QCOMPARE(value(window, prefix + QStringLiteral("TeachMode")).toInt(), 1);
    }
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), selected);
    if (overlay)
        window->vShowOverlay(false);
}

void TestDovTree::pinFunctionShowsOrHidesTheMarks_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("overlay");
    // Output 3 of the simulated sensor is an input, output 2 a switching output; the chart
    // shows the output before its pin function changes.
    QTest::newRow("input") << 2 << 0 << 1 << false;
    QTest::newRow("input under the overlay") << 2 << 0 << 1 << true;
    QTest::newRow("switching output") << 3 << 1 << 0 << false;
    QTest::newRow("switching output under the overlay") << 3 << 1 << 0 << true;
}

void TestDovTree::pinFunctionShowsOrHidesTheMarks()
{
    QFETCH(int, output);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, overlay);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    const QString prefix = QStringLiteral("A%1").arg(output);
    QVERIFY(bRequestWaiters(window, overlay));
    setSwitchingOutput(window, output, 0, 20.0, 10.0);
    window->enableTreeDataHandling(false);
    tree.vSetItem(prefix + QStringLiteral("PinFunction"), from);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(output - 1);
    Utils::ThresholdWindowWidget* marks = window->chartPanel()->thresholdWidget();
    QCOMPARE(marks->isUpperMarkVisible(), from == 0);

    edit(window, prefix + QStringLiteral("PinFunction"), to);
    const QString readBack = QStringLiteral("get /get_usrio%1_pin_function").arg(output);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(readBack), 5000));
    QTRY_VERIFY(window->isTreeDataHandling());
    QTRY_COMPARE(value(window, prefix + QStringLiteral("PinFunction")).toInt(), to);
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), output - 1);
    // A switching output (in switching-point mode): its switching point alone; any other
    // function: no marks, parked out of reach.
    QCOMPARE(marks->isUpperMarkVisible(), to == 0);
    QVERIFY(!marks->isLowerMarkVisible());
    QCOMPARE(marks->getUpperMark(), to == 0 ? 20.0 : 10000.0);
    QCOMPARE(window->treeWriter()->oMarks(output).dMaximum, to == 0 ? 20.0 : 10000.0);
    if (overlay)
        window->vShowOverlay(false);
}

void TestDovTree::readersLeaveTheTreeAsTheyFoundIt_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("handling");
    QTest::newRow("answered, tree connected") << true << true;
    QTest::newRow("answered, tree disconnected by the caller") << true << false;
    QTest::newRow("unanswered, tree connected") << false << true;
    QTest::newRow("unanswered, tree disconnected by the caller") << false << false;
}

void TestDovTree::readersLeaveTheTreeAsTheyFoundIt()
{
    QFETCH(bool, answered);
    QFETCH(bool, handling);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    const DovReader reader{QStringLiteral("calculation mode"),
                           answered ? std::string("get /get_calc_mode") : std::string("get /get_no_such_value"),
                           answered ? QStringLiteral("OK:calc_mode=[0-9]{1,1}") : QStringLiteral("OK:no_such_value=(.*)"),
                           1, DovReader::Conversion::CalcMode, QStringLiteral("EvaluationMethodNEW"), QString()};
    window->enableTreeDataHandling(handling);
    QCOMPARE(window->bRead(reader), answered);
    QCOMPARE(window->isTreeDataHandling(), handling);
    window->enableTreeDataHandling(true);
}

void TestDovTree::olderRowsOnTheWire_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("frequency entry 0") << "Frequency" << 0 << QStringList{"get /freq=1000 "};
    QTest::newRow("frequency entry 3") << "Frequency" << 3 << QStringList{"get /freq=15000 "};
    QTest::newRow("maximum exposure 7, laser on")
        << "MaxExposureTime" << 7 << QStringList{"get /regulator=3 ", "set_meas_freq=20000 "};
    QTest::newRow("laser on") << "LaserState" << 0 << QStringList{"get /activate_laser "};
    QTest::newRow("analogue mode") << "AnalogMode" << 1 << QStringList{"get /anaout_mode=11"};
    QTest::newRow("encoder reset") << "EncoderReset" << 0 << QStringList{"get /clear_encoder", "get /get_enc_rshift"};
}

void TestDovTree::olderRowsOnTheWire()
{
    QFETCH(QString, id);
    QFETCH(int, entry);
    QFETCH(QStringList, expected);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("Laser"), 2);
    window->enableTreeDataHandling(true);
    // Items of sensors this catalogue entry does not list are made for the row.
    QtProperty* property = item(window, id);
    if (!property) {
        property = window->data()->poEnumManager->addProperty(id);
        property->setPropertyId(id);
    }
    const int before = bench.requests().size();
    window->dispatcher()->vPropertyChanged(property, entry);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(expected.last()), 5000));
    QStringList sent = bench.requests().mid(before);
    sent.removeAll(QStringLiteral("get /peak "));
    for (int io = 1; io <= 4; ++io)
        sent.removeAll(QStringLiteral("get /get_usr_io%1").arg(io));
    QCOMPARE(sent, expected);
}


void TestDovTree::activationShowsTheNewestData_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("follows");
    QTest::newRow("activated with live data") << true << true << true;
    QTest::newRow("activated without live data") << false << true << false;
    QTest::newRow("deactivated with live data") << true << false << false;
}

void TestDovTree::activationShowsTheNewestData()
{
    QFETCH(bool, live);
    QFETCH(bool, active);
    QFETCH(bool, follows);
    DovBench bench;
    SensorWindow* window = bench.window("DOV");
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    for (int i = 0; i < 20; ++i)
        chart->vAppendData(0, i, true, -65000, false, -1, now - 1000.0 * (20 - i));
    window->liveDataAction()->setChecked(live);
    // The user paged back in the history: the chart no longer follows new data.
    chart->enablePlotting(false);
    bench.plugin->setWindowActive(active);
    QCOMPARE(chart->isPlottingEnabled(), follows);
}

void TestDovTree::outputLedsPerModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("leds");
    QTest::newRow("TESK") << "TESK" << 4;
    QTest::newRow("Tolk") << "Tolk" << 2;
    QTest::newRow("DOV") << "DOV" << 4;
}

void TestDovTree::outputLedsPerModel()
{
    QFETCH(QString, model);
    QFETCH(int, leds);
    DovBench bench;
    SensorWindow* window = bench.window(model.toLatin1().constData());
    QCOMPARE(window->outputActions().size(), 4);
    for (int i = 0; i < 4; ++i) {
        QAction* led = window->outputActions().at(i);
        QCOMPARE(led->objectName(), QStringLiteral("actionOutput_%1").arg(i + 1));
        QCOMPARE(led->isVisible(), i < leds);
        QVERIFY(window->operationsToolBar()->actions().contains(led));
        // Each LED is a picture; a tool button whose icon file is missing shows its text.
        QVERIFY2(!led->icon().pixmap(QSize(25, 25)).isNull(), qPrintable(led->objectName()));
    }
}

void TestDovTree::treeFromMeasurementHead_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("laserPower");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("regulator");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("entries");
    // Start: every listed item at entry 0 (TESK) or as below.
    QTest::newRow("DOV") << "DOV" << 10 << 10000 << 2 << 2 << QStringList{"Laser", "Frequency", "Algorithm", "Regulator"}
                         << QList<int>{1, 2, 2, 2};
    QTest::newRow("DOV 24000 Hz") << "DOV" << 5 << 24000 << 1 << 1
                                  << QStringList{"Laser", "Frequency", "Algorithm", "Regulator"}
                                  << QList<int>{0, 5, 1, 1};
    QTest::newRow("DOV regulator 1 at laser entry 2") << "DOV" << 15 << 5000 << 0 << 1
                                                      << QStringList{"Laser", "Frequency", "Regulator"}
                                                      << QList<int>{2, 1, 0};
    QTest::newRow("DOV values without an entry keep the tree") << "DOV" << 0 << 40000 << 7 << 4
                                                               << QStringList{"Laser", "Frequency", "Algorithm", "Regulator"}
                                                               << QList<int>{-1, -1, -1, -1};
    QTest::newRow("TESK") << "TESK" << 10 << 10000 << 2 << 2 << QStringList{"EvaluationMethod", "Regulator"}
                          << QList<int>{2, 2};
}

void TestDovTree::treeFromMeasurementHead()
{
    QFETCH(QString, model);
    QFETCH(int, laserPower);
    QFETCH(int, rate);
    QFETCH(int, algorithm);
    QFETCH(int, regulator);
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, entries);
    DovBench bench;
    SensorWindow* window = bench.window(model.toLatin1().constData());
    // Ten laser power steps: the laser entries 0 .. 10.
    window->vBuildLaserPowerEntries(10);
    PropertyAccess tree(window);
    QList<int> before;
    for (const QString& id : ids) {
        QVERIFY2(tree.bHas(id), qPrintable(id));
        before << tree.nValue(id);
    }
    DovHead head;
    head.nLaserPower = quint16(laserPower);
    head.nMeasuringRate = quint16(rate);
    head.nAlgorithm = quint8(algorithm);
    head.nRegulator = quint8(regulator);
    head.nTemperature = 41;
    head.oFirmware = QStringLiteral("V3.52");
    const int requests = window->dispatcher()->bHasPending();
    window->vUpdateTreeFromHead(head);
    for (int i = 0; i < ids.size(); ++i)
        QVERIFY2(tree.nValue(ids.at(i)) == (entries.at(i) < 0 ? before.at(i) : entries.at(i)),
                 qPrintable(ids.at(i) + QLatin1String(" = ") + QString::number(tree.nValue(ids.at(i)))));
    if (model == QLatin1String("DOV"))
        QCOMPARE(tree.oValue(item(window, QStringLiteral("Firmware"))).toString(), QStringLiteral("V3.52"));
    // Taken from the sensor: nothing goes back to it, and edits are handled again afterwards.
    QCOMPARE(int(window->dispatcher()->bHasPending()), requests);
    QVERIFY(window->isTreeDataHandling());
}

void TestDovTree::manualSensorConfig_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("locked");
    QTest::newRow("DOV") << "DOV" << QStringList{"Laser", "Frequency", "Algorithm"};
    QTest::newRow("TESK") << "TESK" << QStringList{"Laser", "MeasuringRateRuna", "EvaluationMethod"};
    QTest::newRow("Tolk") << "Tolk" << QStringList{};
}

void TestDovTree::manualSensorConfig()
{
    QFETCH(QString, model);
    QFETCH(QStringList, locked);
    DovBench bench;
    SensorWindow* window = bench.window(model.toLatin1().constData());
    const QList<QtProperty*> all = window->oCollectSubProperties(window->data()->poRootProperty);
    QList<QtProperty*> enabledBefore;
    for (QtProperty* property : all)
        if (property->isEnabled())
            enabledBefore << property;
    window->enableManualSensorConfig(false);
    QList<QtProperty*> enabledAfter;
    for (QtProperty* property : all)
        if (property->isEnabled())
            enabledAfter << property;
    for (const QString& id : locked) {
        QtProperty* property = item(window, id);
        QVERIFY2(enabledBefore.contains(property), qPrintable(id));
        enabledBefore.removeAll(property);
        QVERIFY2(!property->isEnabled(), qPrintable(id));
    }
    // Nothing else is locked.
    QCOMPARE(enabledAfter, enabledBefore);
    window->enableManualSensorConfig(true);
    for (const QString& id : locked)
        QVERIFY2(item(window, id)->isEnabled(), qPrintable(id));
}

QTEST_MAIN(TestDovTree)
#include "tst_dov_tree.moc"
