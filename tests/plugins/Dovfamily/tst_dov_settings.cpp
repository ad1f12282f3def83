// The tables behind the tree of the networked laser sensors: user I/O requests and codes, the
// measurement-settings values, the routing of tree changes, and the address checks and packet
// of the network settings.
#include "DovDispatcher.h"
#include "DovMeasurementSettings.h"
#include "DovNetwork.h"
#include "DovUserIo.h"

#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Pause.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using S = DovUserIo::Setting;

Q_DECLARE_METATYPE(DovUserIo::Setting)
Q_DECLARE_METATYPE(DovDispatcher::Route)

class TestDovSettings : public QObject
{
    Q_OBJECT
private slots:
    void userIoRequests_data();
    void userIoRequests();
    void pinFunctionCodes_data();
    void pinFunctionCodes();
    void pinFunctionEntries_data();
    void pinFunctionEntries();
    void lengthLimits_data();
    void lengthLimits();
    void windowMarks_data();
    void windowMarks();
    void draggedMarks_data();
    void draggedMarks();
    void frequencies_data();
    void frequencies();
    void regulation();
    void exposurePresets();
    void maxExposure();
    void digitalOffset();
    void routes_data();
    void routes();
    void typedAddresses_data();
    void typedAddresses();
    void refusedSettings_data();
    void refusedSettings();
    void tolkPacket();
    void parkedEditsMakeOneRequest();
    void batchWritesEveryItemAtOnce();
    void failedWritesRetryTwicePerWindow_data();
    void failedWritesRetryTwicePerWindow();
    void offlineChangesOnlyRunTreeRules();
};

namespace {

// A dispatcher whose writes are recorded instead of sent.
struct Recorder
{
    QtIntPropertyManager manager;
    bool connected = true;
    bool writesGoOut = true;
    QStringList writes;
    QStringList offline;
    int treeDisconnects = 0;
    std::unique_ptr<DovDispatcher> dispatcher;

    Recorder()
    {
        DovDispatcher::Hooks hooks;
        hooks.fConnected = [this]() { return connected; };
        hooks.fWrite = [this](QtProperty* property, const QVariant& value) {
            writes << property->propertyId() + QLatin1Char('=') + value.toString();
            return writesGoOut;
        };
        hooks.fValue = [this](QtProperty* property) { return QVariant(manager.value(property)); };
        hooks.fOffline = [this](QtProperty* property, const QVariant& value) {
            offline << property->propertyId() + QLatin1Char('=') + value.toString();
        };
        hooks.fTreeHandling = [this](bool on) { treeDisconnects += on ? 0 : 1; };
        hooks.fStatusPolling = [](bool) {};
        dispatcher = std::make_unique<DovDispatcher>(std::move(hooks));
    }

    QtProperty* item(const char* id)
    {
        QtProperty* property = manager.addProperty(QLatin1String(id));
        property->setPropertyId(QLatin1String(id));
        manager.setRange(property, -100000, 100000);
        return property;
    }

    void edit(QtProperty* property, int value)
    {
        manager.setValue(property, value);
        dispatcher->vPropertyChanged(property, value);
    }
};

} // namespace

void TestDovSettings::userIoRequests_data()
{
    QTest::addColumn<S>("setting");
    QTest::addColumn<int>("output");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("switching point") << S::SwitchingPoint << 1 << 12.5 << QByteArray("get /usrio1_switch_dist_mm=12.5");
    QTest::newRow("hysteresis") << S::Hysteresis << 2 << 100.0 << QByteArray("get /usrio2_hysteresis_mm=100");
    QTest::newRow("window") << S::WindowWidth << 3 << 40.0 << QByteArray("get /usrio3_window_size_mm=40");
    QTest::newRow("reserve") << S::Reserve << 4 << 0.25 << QByteArray("get /usrio4_switch_res_mm=0.25");
    QTest::newRow("output mode") << S::OutputMode << 1 << 2.0 << QByteArray("get /usrio1_output_mode=2");
    QTest::newRow("output function") << S::OutputFunction << 1 << 1.0 << QByteArray("get /usrio1_output_function=1");
    QTest::newRow("input function") << S::InputFunction << 2 << 3.0 << QByteArray("get /usrio2_input_function=3");
    QTest::newRow("input load") << S::InputLoad << 4 << 2.0 << QByteArray("get /usrio4_input_load=2");
    QTest::newRow("teach mode") << S::TeachMode << 2 << 3.0 << QByteArray("get /usrio2_teach_mode=3");
    QTest::newRow("teach in") << S::TeachIn << 3 << 0.0 << QByteArray("get /usrio3_teach_in");
    QTest::newRow("pin function") << S::PinFunction << 1 << 10.0 << QByteArray("get /usrio1_pin_function=10");
}

void TestDovSettings::userIoRequests()
{
    QFETCH(S, setting);
    QFETCH(int, output);
    QFETCH(double, value);
    QFETCH(QByteArray, request);
    QCOMPARE(QByteArray::fromStdString(DovUserIo::oWriteRequest(setting, output, value)), request);
    int parsedOutput = 0;
    S parsed = S::PinFunction;
    QVERIFY(DovUserIo::bParseItem(DovUserIo::oItem(output, setting), &parsedOutput, &parsed));
    QCOMPARE(parsedOutput, output);
    QCOMPARE(parsed, setting);
}

void TestDovSettings::pinFunctionCodes_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("1") << 1 << QList<int>{1, 3, 4, 5, 6, 7, 10, -1};
    QTest::newRow("2") << 2 << QList<int>{1, 2, 4, 5, 6, 7, 10, -1};
    QTest::newRow("3") << 3 << QList<int>{1, 2, 3, 6, 7, 10, -1};
    QTest::newRow("4") << 4 << QList<int>{1, 2, 3, 4, 7, 10, -1};
}

void TestDovSettings::pinFunctionCodes()
{
    QFETCH(int, output);
    QFETCH(QList<int>, codes);
    for (int entry = 0; entry < codes.size(); ++entry)
        QCOMPARE(DovUserIo::nPinFunctionCode(output, entry), codes.at(entry));
}

void TestDovSettings::pinFunctionEntries_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("entry");
    QTest::newRow("code 10 on output 1") << 1 << 10 << 6;
    QTest::newRow("code 5 on output 3") << 3 << 5 << 3;
    QTest::newRow("code 6 on output 3") << 3 << 6 << 3;
    QTest::newRow("unlisted code 2 on output 1") << 1 << 2 << 0;
    QTest::newRow("unlisted code 9 on output 4") << 4 << 9 << 6;
}

void TestDovSettings::pinFunctionEntries()
{
    QFETCH(int, output);
    QFETCH(int, code);
    QFETCH(int, entry);
    QCOMPARE(DovUserIo::nPinFunctionEntry(output, code), entry);
}

void TestDovSettings::lengthLimits_data()
{
    QTest::addColumn<S>("setting");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("switching point") << S::SwitchingPoint << 30.0 << 230.0;
    QTest::newRow("window") << S::WindowWidth << 0.0 << 200.0;
    QTest::newRow("hysteresis") << S::Hysteresis << 0.0 << 50.0;
    QTest::newRow("reserve") << S::Reserve << 0.0 << 50.0;
}

void TestDovSettings::lengthLimits()
{
    QFETCH(S, setting);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    const DovUserIo::Range range = DovUserIo::oLimits(setting, 30.0, 200.0);
    QCOMPARE(range.dMinimum, minimum);
    QCOMPARE(range.dMaximum, maximum);
}

void TestDovSettings::windowMarks_data()
{
    QTest::addColumn<double>("point");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("clamped below") << 40.0 << 40.0 << 30.0 << 60.0;
    QTest::newRow("clamped above") << 220.0 << 40.0 << 200.0 << 230.0;
    QTest::newRow("inside") << 100.0 << 20.0 << 90.0 << 110.0;
}

void TestDovSettings::windowMarks()
{
    QFETCH(double, point);
    QFETCH(double, width);
    QFETCH(double, lower);
    QFETCH(double, upper);
    const DovUserIo::Range marks = DovUserIo::oWindowMarks(point, width, 30.0, 200.0);
    QCOMPARE(marks.dMinimum, lower);
    QCOMPARE(marks.dMaximum, upper);
}

void TestDovSettings::draggedMarks_data()
{
    QTest::addColumn<double>("dragged");
    QTest::addColumn<double>("kept");
    QTest::newRow("beyond the end") << 400.0 << 229.5;
    QTest::newRow("at the end") << 230.0 << 229.5;
    QTest::newRow("before the start") << 10.0 << 30.5;
    QTest::newRow("inside") << 100.0 << 100.0;
}

void TestDovSettings::draggedMarks()
{
    QFETCH(double, dragged);
    QFETCH(double, kept);
    QCOMPARE(DovUserIo::dDraggedMark(dragged, 30.0, 200.0), kept);
}

void TestDovSettings::frequencies_data()
{
    QTest::addColumn<bool>("newer");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("hertz");
    QTest::newRow("variant 1, entry 0") << true << 0 << 10;
    QTest::newRow("variant 1, entry 8") << true << 8 << 90;
    QTest::newRow("variant 1, entry 9") << true << 9 << 100;
    QTest::newRow("variant 1, entry 18") << true << 18 << 1000;
    QTest::newRow("variant 1, entry 35") << true << 35 << 18000;
    QTest::newRow("variant 1, entry 36") << true << 36 << 20000;
    QTest::newRow("variant 1, entry 39") << true << 39 << 27000;
    QTest::newRow("variant 1, entry 40") << true << 40 << -1;
    QTest::newRow("other, entry 0") << false << 0 << -1;
    QTest::newRow("other, entry 1") << false << 1 << 1000;
    QTest::newRow("other, entry 18") << false << 18 << 18000;
    QTest::newRow("other, entry 23") << false << 23 << 30000;
    QTest::newRow("other, entry 24") << false << 24 << 100;
    QTest::newRow("other, entry 32") << false << 32 << 900;
    QTest::newRow("other, entry 33") << false << 33 << -1;
}

void TestDovSettings::frequencies()
{
    QFETCH(bool, newer);
    QFETCH(int, entry);
    QFETCH(int, hertz);
    QCOMPARE(DovMeasurementSettings::nFrequencyHz(newer, entry), hertz);
}

void TestDovSettings::regulation()
{
    QCOMPARE(DovMeasurementSettings::nRegulator(1, 1), 0);
    QCOMPARE(DovMeasurementSettings::nRegulator(1, 0), 1);
    QCOMPARE(DovMeasurementSettings::nRegulator(0, 1), 2);
    QCOMPARE(DovMeasurementSettings::nRegulator(0, 0), 3);
    QCOMPARE(DovMeasurementSettings::nRegulator(-1, 0), -1);
    // Before a frequency on other hardware: laser entry 2 with frequency entry 0 gives 1, entry 24 gives 3.
    QCOMPARE(DovMeasurementSettings::nRegulatorBeforeFrequency(2, 0), 1);
    QCOMPARE(DovMeasurementSettings::nRegulatorBeforeFrequency(2, 24), 3);
    QCOMPARE(DovMeasurementSettings::nRegulatorBeforeFrequency(0, 0), 0);
    QCOMPARE(DovMeasurementSettings::nRegulatorBeforeFrequency(0, 5), 2);
    QCOMPARE(DovMeasurementSettings::nOlderFrequencyHz(0), 1000);
    QCOMPARE(DovMeasurementSettings::nOlderFrequencyHz(3), 15000);
}

void TestDovSettings::exposurePresets()
{
    const auto five = DovMeasurementSettings::oExposurePreset(5);
    QVERIFY(five.bKnown);
    QCOMPARE(five.dRate, 10000.0);
    QCOMPARE(five.nAutomaticShutter, 1);
    QCOMPARE(five.dMaxShutter, 100.0);
    QCOMPARE(five.nAutomaticLaser, 0);
    QCOMPARE(five.dFixedLaserPower, 0.39);
    const auto seven = DovMeasurementSettings::oExposurePreset(7);
    QCOMPARE(seven.nAutomaticShutter, 0);
    QCOMPARE(seven.dFixedShutter, 5.0);
    QCOMPARE(seven.dMaxShutter, DovMeasurementSettings::kUnchanged);
    QVERIFY(DovMeasurementSettings::oExposurePreset(0).bKnown);
    QVERIFY(!DovMeasurementSettings::oExposurePreset(8).bKnown);
}

void TestDovSettings::maxExposure()
{
    int regulator = -1;
    int hertz = -1;
    QVERIFY(DovMeasurementSettings::bMaxExposure(7, true, &regulator, &hertz));
    QCOMPARE(regulator, 3);
    QCOMPARE(hertz, 20000);
    QVERIFY(DovMeasurementSettings::bMaxExposure(0, false, &regulator, &hertz));
    QCOMPARE(regulator, 0);
    QCOMPARE(hertz, 30000);
    QVERIFY(!DovMeasurementSettings::bMaxExposure(10, true, &regulator, &hertz));
    QCOMPARE(DovMeasurementSettings::nMaxExposureEntry(1, 50, 0), 2);
    QCOMPARE(DovMeasurementSettings::nMaxExposureEntry(2, 0, 1), 5);
    QCOMPARE(DovMeasurementSettings::nMaxExposureEntry(3, 0, 200), 9);
    QCOMPARE(DovMeasurementSettings::nMaxExposureEntry(4, 5, 5), -1);
}

void TestDovSettings::digitalOffset()
{
    QCOMPARE(DovMeasurementSettings::dDigitalOffsetRaw(12.5, 200.0), 4096.0);
}

void TestDovSettings::routes_data()
{
    using R = DovDispatcher::Route;
    QTest::addColumn<QString>("id");
    QTest::addColumn<R>("route");
    QTest::addColumn<bool>("retries");
    QTest::newRow("typed shutter parks") << "FixedShutterNEW" << R::Park << false;
    QTest::newRow("switching point parks unless batch") << "A1SwitchingPoint" << R::DelayPark << false;
    QTest::newRow("reserve of output 4") << "A4Reserve" << R::DelayPark << false;
    QTest::newRow("pin function at once, retried") << "A2PinFunction" << R::Immediate << true;
    QTest::newRow("teach button at once") << "A3Teach" << R::Immediate << false;
    QTest::newRow("regulator retried") << "Regulator" << R::Immediate << true;
    QTest::newRow("tolk range parks") << "BeginRange" << R::DelayPark << false;
    QTest::newRow("no output 5") << "A5SwitchingPoint" << R::None << false;
    QTest::newRow("device information") << "SerialNumber" << R::None << false;
}

void TestDovSettings::routes()
{
    QFETCH(QString, id);
    QFETCH(DovDispatcher::Route, route);
    QFETCH(bool, retries);
    const DovDispatcher::Row row = DovDispatcher::oRow(id);
    QCOMPARE(row.eRoute, route);
    QCOMPARE(row.bRetries, retries);
}

void TestDovSettings::typedAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("complete");
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("partial") << "192.168." << true << false;
    QTest::newRow("letters") << "1a" << false << false;
    QTest::newRow("300 (two groups)") << "300" << true << false;
    QTest::newRow("double dot") << "1..2" << true << false;
    QTest::newRow("group above 255") << "256.1.1.1" << true << false;
    QTest::newRow("fifth group") << "1.2.3.4.5" << false << false;
    QTest::newRow("complete") << "192.168.0.50" << true << true;
    QTest::newRow("highest") << "255.255.255.255" << true << true;
}

void TestDovSettings::typedAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, complete);
    QCOMPARE(DovNetwork::bIsTypedAddress(text), typed);
    QCOMPARE(DovNetwork::bIsCompleteAddress(text), complete);
}

void TestDovSettings::refusedSettings_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("refused");
    QTest::newRow("fine") << "192.168.0.50" << "255.255.255.0" << "192.168.0.1" << false;
    QTest::newRow("no gateway") << "10.0.0.5" << "255.0.0.0" << "0.0.0.0" << false;
    QTest::newRow("address 300") << "300" << "255.255.255.0" << "0.0.0.0" << true;
    QTest::newRow("address 1..2") << "1..2" << "255.255.255.0" << "0.0.0.0" << true;
    QTest::newRow("holey netmask") << "192.168.0.50" << "255.0.255.0" << "0.0.0.0" << true;
    QTest::newRow("zero netmask") << "192.168.0.50" << "0.0.0.0" << "0.0.0.0" << true;
    QTest::newRow("gateway elsewhere") << "192.168.0.50" << "255.255.255.0" << "192.168.1.1" << true;
    QTest::newRow("partial gateway") << "192.168.0.50" << "255.255.255.0" << "192.168.0" << true;
}

void TestDovSettings::refusedSettings()
{
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(bool, refused);
    QCOMPARE(!DovNetwork::oRefusal(address, netmask, gateway).isEmpty(), refused);
}

void TestDovSettings::tolkPacket()
{
    const QByteArray packet = DovNetwork::oTolkPacket(QStringLiteral("192.168.0.50"));
    QCOMPARE(packet.size(), DovNetwork::kPacketSize);
    QCOMPARE(packet, QByteArray("\"DOVSENSOR\xC0\xA8\x00\x32\x0B\xB8\x64", 17));
    QVERIFY(DovNetwork::oTolkPacket(QStringLiteral("192.168.0")).isEmpty());
    // A group beyond 255 is carried as its low eight bits.
    QCOMPARE(quint8(DovNetwork::oTolkPacket(QStringLiteral("300.1.2.3")).at(10)), quint8(300 & 0xFF));
}

void TestDovSettings::parkedEditsMakeOneRequest()
{
    Utils::Platform::Pause::setTimeScale(0.1);
    Recorder recorder;
    QtProperty* shutter = recorder.item("FixedShutterNEW");
    recorder.edit(shutter, 12);
    recorder.edit(shutter, 13);
    QVERIFY(recorder.writes.isEmpty());
    QVERIFY(recorder.dispatcher->bHasPending());
    // What the item holds when the timer runs out goes out, once.
    recorder.manager.setValue(shutter, 14);
    QSignalSpy applied(recorder.dispatcher.get(), &DovDispatcher::pendingApplied);
    QVERIFY(applied.wait(5000));
    QCOMPARE(recorder.writes, QStringList{QStringLiteral("FixedShutterNEW=14")});
    QVERIFY(!recorder.dispatcher->bHasPending());
    // An enumeration change goes out at once.
    recorder.edit(recorder.item("A1Output"), 2);
    QCOMPARE(recorder.writes.last(), QStringLiteral("A1Output=2"));
}

void TestDovSettings::batchWritesEveryItemAtOnce()
{
    Recorder recorder;
    QtProperty* point = recorder.item("A1SwitchingPoint");
    QtProperty* shutter = recorder.item("FixedShutterNEW");
    QtProperty* rate = recorder.item("MeassurementRateNEW");
    QtProperty* serial = recorder.item("SerialNumber");
    QtProperty* pin = recorder.item("A2PinFunction");
    recorder.manager.setValue(point, 12);
    recorder.manager.setValue(shutter, 5);
    recorder.manager.setValue(rate, 1500);
    recorder.manager.setValue(pin, 3);
    // Rows that park one at a time must not replace each other in a batch.
    const QList<QtProperty*> failed = recorder.dispatcher->oWriteAll({point, shutter, rate, serial, pin});
    QVERIFY(failed.isEmpty());
    QCOMPARE(recorder.writes, (QStringList{"A1SwitchingPoint=12", "FixedShutterNEW=5", "MeassurementRateNEW=1500",
                                           "A2PinFunction=3"}));
    QVERIFY(!recorder.dispatcher->bHasPending());

    recorder.writes.clear();
    recorder.writesGoOut = false;
    const QList<QtProperty*> notSent = recorder.dispatcher->oWriteAll({point, rate});
    QCOMPARE(notSent, (QList<QtProperty*>{point, rate}));
    QCOMPARE(recorder.writes.size(), 2);  // a batch reports instead of retrying
}

void TestDovSettings::failedWritesRetryTwicePerWindow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("attempts");
    QTest::newRow("regulator") << "Regulator" << 3;
    QTest::newRow("frequency") << "Frequency" << 3;
    QTest::newRow("output mode") << "A1Output" << 1;
}

void TestDovSettings::failedWritesRetryTwicePerWindow()
{
    QFETCH(QString, id);
    QFETCH(int, attempts);
    Recorder first;
    Recorder second;
    first.writesGoOut = false;
    second.writesGoOut = false;
    QtProperty* a = first.item(id.toLatin1().constData());
    QtProperty* b = second.item(id.toLatin1().constData());
    first.edit(a, 1);
    QCOMPARE(first.writes.size(), attempts);
    // Another window's count starts afresh, and so does the next change of the same window.
    second.edit(b, 1);
    QCOMPARE(second.writes.size(), attempts);
    first.edit(a, 2);
    QCOMPARE(first.writes.size(), 2 * attempts);
    // A parked write is not retried.
    QtProperty* shutter = first.item("FixedShutterNEW");
    first.writes.clear();
    first.edit(shutter, 3);
    first.dispatcher->vApplyPending();
    QCOMPARE(first.writes, QStringList{QStringLiteral("FixedShutterNEW=3")});
}

void TestDovSettings::offlineChangesOnlyRunTreeRules()
{
    Recorder recorder;
    recorder.connected = false;
    recorder.edit(recorder.item("A1PinFunction"), 7);
    recorder.edit(recorder.item("FixedShutterNEW"), 7);
    recorder.edit(recorder.item("SerialNumber"), 7);
    QVERIFY(recorder.writes.isEmpty());
    QVERIFY(!recorder.dispatcher->bHasPending());
    QCOMPARE(recorder.offline, (QStringList{"A1PinFunction=7", "FixedShutterNEW=7"}));
}

QTEST_MAIN(TestDovSettings)
#include "tst_dov_settings.moc"
