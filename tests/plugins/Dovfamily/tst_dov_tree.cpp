// Tree changes of a connected networked laser sensor reaching the simulated sensor: parked
// lengths written and read back, quick edits sent once, window marks dragged, every item
// written from PC to sensor, and the tree rules of an offline window.
#include "DovBench.h"
#include "DovDispatcher.h"
#include "DovTreeWriter.h"

#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Pause.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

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

} // namespace

class TestDovTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void switchingPointWrittenAndReadBack();
    void quickEditsMakeOneRequest();
    void windowMarkDragSendsWidthAndCentre();
    void pcToSensorWritesEveryItem();
    void pcToSensorConnection();
    void offlinePinFunctionVisibility_data();
    void offlinePinFunctionVisibility();

private:
    // Connects a window of the bench to the simulated TESK whose range starts at 0 mm.
    SensorWindow* connectedTesk(DovBench& bench);

    QTemporaryDir m_oWork;
    QString m_oDevice;
};

void TestDovTree::initTestCase()
{
    QVERIFY(m_oWork.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));
    Utils::Platform::Pause::setTimeScale(0.1);
    // The simulated TESK with a measuring range of 0 to 50 mm.
    QFile source(SimProcess::oDeviceFile(QStringLiteral("dov-tesk.json")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QJsonObject device = QJsonDocument::fromJson(source.readAll()).object();
    device.insert(QStringLiteral("rangeStart"), 0);
    m_oDevice = m_oWork.filePath(QStringLiteral("tesk-from-zero.json"));
    QFile copy(m_oDevice);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(QJsonDocument(device).toJson());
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
    edit(window, QStringLiteral("A1SwitchingPoint"), 12.5);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio1_switch_dist_mm=12.5\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /get_usrio1_switch_dist_mm\""), 5000));
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QCOMPARE(value(window, QStringLiteral("A1SwitchingPoint")).toDouble(), 12.5);
    const QStringList sent = bench.requests().mid(before);
    QCOMPARE(sent.count(QStringLiteral("get /usrio1_switch_dist_mm=12.5")), 1);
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
    QVERIFY(applied.wait(5000));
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

void TestDovTree::windowMarkDragSendsWidthAndCentre()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A1PinFunction"), 0);
    tree.vSetItem(QStringLiteral("A1TeachMode"), 1);
    tree.vSetDouble(QStringLiteral("A1SwitchingPoint"), 20.0);
    tree.vSetDouble(QStringLiteral("A1WindowWidth"), 10.0);
    window->enableTreeDataHandling(true);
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
    window->enableTreeDataHandling(true);
    const int before = bench.requests().size();

    const QStringList failed = window->treeWriter()->oWriteAll();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1String(", "))));
    QVERIFY(!window->dispatcher()->bHasPending());
    QVERIFY(!window->pcToSensor());
    const QStringList sent = bench.requests().mid(before);
    // Integers, doubles of parked rows and every user I/O enumeration, each with the tree's value.
    const QStringList expected{QStringLiteral("set_meas_freq=2000 "), QStringLiteral("set_shutter=3.5"),
                               QStringLiteral("set_max_shutter=7.25"), QStringLiteral("get /usrio2_switch_dist_mm=11"),
                               QStringLiteral("get /usrio2_hysteresis_mm=1.5"),
                               QStringLiteral("get /usrio1_pin_function=6"),
                               QStringLiteral("get /usrio4_output_mode=3")};
    for (const QString& request : expected)
        QVERIFY2(sent.contains(request), qPrintable(request + QLatin1String(" not in ") + sent.join(" | ")));
    // Items of the older sensors, hidden on this one, are not written.
    QVERIFY(!sent.contains(QStringLiteral("get /regulator=0 ")));
}

void TestDovTree::pcToSensorConnection()
{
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
    window->actionConnectSensor();
    QVERIFY(window->isSensorConnected());
    QVERIFY(!window->pcToSensor());
    const QStringList sent = bench.requests();
    QVERIFY2(sent.contains(QStringLiteral("get /usrio2_switch_dist_mm=17.5")), qPrintable(sent.join(" | ")));
    QVERIFY(sent.contains(QStringLiteral("set_shutter=2.25")));
    // The sensor's values are not read first.
    QVERIFY(!sent.contains(QStringLiteral("get /get_calc_mode")));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 17.5);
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

QTEST_MAIN(TestDovTree)
#include "tst_dov_tree.moc"
