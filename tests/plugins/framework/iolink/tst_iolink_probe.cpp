// The serial probe of the USB IO-Link master: its answer rules, the probe against the simulated
// master on a pseudo-terminal (a device named in a text, an IO-Link device, no master), the
// identification flag shared by the probes of one library, and the program's device search
// finding the simulated Eskar sensor through a plug-in that exports the probe.
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/PluginManager.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"
#include "utils/TSingleton.h"
#include "utils/platform/Pause.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <memory>

using AppCore::Communication::SerialPortDevice;
using AppCore::DeviceManagerSystem::DeviceManager;
using CorvelSensorPlugin::Core::IoLinkMasterProbe;

namespace {

QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

std::string raw(const QByteArray& data)
{
    return data.toStdString();
}

QString hex(const std::string& data)
{
    return QString::fromLatin1(QByteArray::fromStdString(data).toHex(' ').toUpper());
}

// A record's fields the probe sets: description|identifier|group|types|firmware versions.
QString fields(const Morlix::SensorBasic& record)
{
    auto list = [](const std::vector<int>& values) {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    };
    return QStringList{QString::fromStdString(record.customDescription()), QString::fromStdString(record.id()),
                       QString::number(record.group()), list(record.type()), list(record.firmwareVersion())}
        .join(QLatin1Char('|'));
}

QString fields(const std::unique_ptr<Morlix::SensorBasic>& record)
{
    return record ? fields(*record) : QStringLiteral("null");
}

// A serial device for the port, closed, as the program's probe thread hands one over.
std::unique_ptr<SerialPortDevice> oDevice(const QString& port)
{
    auto device = std::make_unique<SerialPortDevice>();
    Morlix::PortSettings settings;
    settings.oPortName = port;
    device->vSetPortSettings(settings);
    return device;
}

std::unique_ptr<Morlix::SensorBasic> oProbe(AppCore::Communication::AbstractDevice* device)
{
    return std::unique_ptr<Morlix::SensorBasic>(IoLinkMasterProbe::poScanForSensor(device));
}

bool bStartMaster(SimProcess& master, const QStringList& arguments)
{
    return master.bStart(QStringLiteral("kalvio-sim-iolink"), arguments);
}

QStringList eskarArguments(const QString& model = QString())
{
    QStringList arguments{QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("eskar-laser.json"))};
    if (!model.isEmpty())
        arguments << QStringLiteral("--model") << model;
    return arguments;
}

const QStringList Identification{"RX 04 73 11 09 03 OK", "RX 02 70 22 OK", "RX 03 70 21 03 OK",
                                 "RX 05 57 26 12 00 00 OK", "RX 02 70 22 OK", "RX 02 70 22 OK",
                                 "RX 02 73 27 OK"};
const QString ConnectionCheck = QStringLiteral("RX 03 51 12 01 OK");

constexpr double ProbeTimeScale = 0.5;

// Sets the time scale for one test and puts the old one back.
struct ScaleGuard
{
    explicit ScaleGuard(double scale) { Utils::Platform::Pause::setTimeScale(scale); }
    ~ScaleGuard() { Utils::Platform::Pause::setTimeScale(m_dOld); }
    const double m_dOld = Utils::Platform::Pause::timeScale();
};

// Hands everything to the real serial device; the test devices below change one operation.
class ForwardingDevice : public AppCore::Communication::AbstractDevice
{
public:
    explicit ForwardingDevice(SerialPortDevice* device)
        : m_poDevice(device)
    {
    }
    void vSetPortSettings(const Morlix::PortSettings& settings) override { m_poDevice->vSetPortSettings(settings); }
    Morlix::PortSettings* poPortSettings() override { return m_poDevice->poPortSettings(); }
    bool bOpen() override { return m_poDevice->bOpen(); }
    void vClose() override { m_poDevice->vClose(); }
    int nHardwareDevicesCount() override { return m_poDevice->nHardwareDevicesCount(); }
    qint64 nWriteData(const std::string& data) override { return m_poDevice->nWriteData(data); }
    qint64 nWriteBytes(const QByteArray& data) override { return m_poDevice->nWriteBytes(data); }
    std::string oReadData() override { return m_poDevice->oReadData(); }
    QByteArray oReadBytes() override { return m_poDevice->oReadBytes(); }

protected:
    SerialPortDevice* m_poDevice;
};

// A serial device that stops the probe's thread before it writes one request, until the test
// lets it go on.
class GatedDevice : public ForwardingDevice
{
public:
    GatedDevice(SerialPortDevice* device, const std::string& heldRequest)
        : ForwardingDevice(device)
        , m_oHeldRequest(heldRequest)
    {
    }
    bool bHeld() const { return m_bHeld; }
    void vRelease() { m_oRelease.release(); }

    qint64 nWriteData(const std::string& data) override
    {
        if (data == m_oHeldRequest && !m_bPassed) {
            m_bPassed = true;
            m_bHeld = true;
            m_oRelease.acquire();
        }
        return m_poDevice->nWriteData(data);
    }

private:
    const std::string m_oHeldRequest;
    bool m_bPassed = false;
    std::atomic<bool> m_bHeld{false};
    QSemaphore m_oRelease;
};

// A serial device on which the answer to one request (its n-th sending) comes too late for the
// probe's read: that read finds nothing and the bytes stay in the port for whatever reads next.
class LateAnswerDevice : public ForwardingDevice
{
public:
    LateAnswerDevice(SerialPortDevice* device, const std::string& lateRequest, int sending)
        : ForwardingDevice(device)
        , m_oLateRequest(lateRequest)
        , m_nSendingsLeft(sending)
    {
    }

    qint64 nWriteData(const std::string& data) override
    {
        m_bMissNextRead = data == m_oLateRequest && --m_nSendingsLeft == 0;
        return m_poDevice->nWriteData(data);
    }
    std::string oReadData() override { return bMissed() ? std::string() : m_poDevice->oReadData(); }
    QByteArray oReadBytes() override { return bMissed() ? QByteArray() : m_poDevice->oReadBytes(); }

private:
    bool bMissed()
    {
        const bool miss = m_bMissNextRead;
        m_bMissNextRead = false;
        return miss;
    }
    const std::string m_oLateRequest;
    int m_nSendingsLeft;
    bool m_bMissNextRead = false;
};

// Two masters, each with a named sensor; the first port's probe runs on a thread of its own and
// is held at its first identification request until the test lets it go on, so nothing depends
// on how long either probe takes.
struct HeldIdentification
{
    SimProcess first;
    SimProcess second;
    std::unique_ptr<SerialPortDevice> firstDevice;
    std::unique_ptr<SerialPortDevice> secondDevice;
    std::unique_ptr<GatedDevice> gated;
    std::unique_ptr<Morlix::SensorBasic> firstRecord;
    std::unique_ptr<QThread> thread;

    bool bStart(Morlix::SensorBasic* (*probe)(AppCore::Communication::AbstractDevice*))
    {
        if (!bStartMaster(first, eskarArguments())
            || !bStartMaster(second, eskarArguments(QStringLiteral("ESC 140-M08"))))
            return false;
        firstDevice = oDevice(first.oFirstLine());
        secondDevice = oDevice(second.oFirstLine());
        gated = std::make_unique<GatedDevice>(firstDevice.get(), IoLinkMasterProbe::oIdentificationRequests().front());
        thread.reset(QThread::create([this, probe] { firstRecord.reset(probe(gated.get())); }));
        thread->start();
        return true;
    }
};

} // namespace

class TestIoLinkProbe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void requestFrames();
    void tableFrames();
    void ruleIdentifiers_data();
    void ruleIdentifiers();
    void masterAnswer_data();
    void masterAnswer();
    void cleaning_data();
    void cleaning();
    void records_data();
    void records();

    void probeNamesTheEskar_data();
    void probeNamesTheEskar();
    void probeReadsAnIoLinkDevice();
    void answersAfterTheScaledWaitAreTaken_data();
    void answersAfterTheScaledWaitAreTaken();
    void noMasterGivesNull();
    void hangUpAfterCheckFindsNothing_data();
    void hangUpAfterCheckFindsNothing();
    void lateAnswerIsNotTakenForTheNext_data();
    void lateAnswerIsNotTakenForTheNext();
    void attemptsWaitForAnotherIdentification();
    void perCallProbesIdentifyAtOnce();

    void searchFindsTheEskar();
};

void TestIoLinkProbe::initTestCase()
{
    // The probe reads each answer once, after a fixed wait of 100 ms (scaled). At the tests'
    // usual scale of 0.1 that is 10 ms, which the simulator misses now and then on a loaded
    // machine; half the real wait is still quick and leaves it time.
    Utils::Platform::Pause::setTimeScale(ProbeTimeScale);
}

void TestIoLinkProbe::requestFrames()
{
    QStringList frames{hex(IoLinkMasterProbe::oConnectionCheckRequest())};
    for (const std::string& frame : IoLinkMasterProbe::oIdentificationRequests())
        frames << hex(frame);
    for (const std::string& frame : IoLinkMasterProbe::oDeviceInfoRequests())
        frames << hex(frame);
    QCOMPARE(frames, (QStringList{"03 51 12 01", "04 73 11 09 03", "02 70 22", "03 70 21 03", "05 57 26 12 00 00",
                                  "02 70 22", "02 70 22", "02 73 27", "03 40 12 33", "03 62 12 34"}));
}

void TestIoLinkProbe::masterAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("master");
    QTest::newRow("4 bytes, 03 first") << bytes("03 51 12 00") << true;
    QTest::newRow("4 bytes, 03 inside") << bytes("41 03 12 00") << true;
    QTest::newRow("4 bytes, 03 last") << bytes("41 51 12 03") << true;
    QTest::newRow("4 bytes without 03") << bytes("04 51 12 00") << false;
    QTest::newRow("3 bytes with 03") << bytes("03 51 12") << false;
    QTest::newRow("5 bytes with 03") << bytes("03 51 12 00 00") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestIoLinkProbe::masterAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, master);
    QCOMPARE(IoLinkMasterProbe::bIsMasterAnswer(raw(answer)), master);
}

void TestIoLinkProbe::cleaning_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("cleaned");
    QTest::newRow("inside") << bytes("41 00 00 42") << bytes("41 42");
    QTest::newRow("around") << bytes("00 41 00") << bytes("41");
    QTest::newRow("only NULs") << bytes("00 00") << QByteArray();
    QTest::newRow("none") << bytes("41 42") << bytes("41 42");
}

void TestIoLinkProbe::cleaning()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, cleaned);
    QCOMPARE(QByteArray::fromStdString(IoLinkMasterProbe::oCleaned(raw(answer))), cleaned);
}

void TestIoLinkProbe::records_data()
{
    // The answer to the identification; for an IO-Link device, the answer to the device-bytes
    // request; the record.
    QTest::addColumn<QByteArray>("identification");
    QTest::addColumn<QByteArray>("deviceBytes");
    QTest::addColumn<QString>("record");
    const QByteArray header = bytes("10 6B 27");
    const QByteArray ioLink = bytes("05 40 12 05 0A 03");
    QTest::newRow("product name") << header + "ESL 320-M12" << QByteArray() << "CorvelResponse|ESL 320-M12|10001|0|0";
    QTest::newRow("7 cleaned bytes: text") << header + "ABCD" << QByteArray() << "CorvelResponse|ABCD|10001|0|0";
    QTest::newRow("NULs leave the text") << header + QByteArray("A\0BC\0D", 6) << QByteArray()
                                         << "CorvelResponse|ABCD|10001|0|0";
    QTest::newRow("first model fragment") << header + "XPK1-40" << QByteArray() << "CorvelResponse|Pirko|10001|0|0";
    QTest::newRow("second model fragment") << header + "PK2 120" << QByteArray() << "CorvelResponse|Pirko|10001|0|0";
    QTest::newRow("fragments are case-sensitive") << header + "pk1-40" << QByteArray() << "CorvelResponse|pk1-40|10001|0|0";
    QTest::newRow("6 cleaned bytes: IO-Link") << header + "ABC" << ioLink << "ioLinkResponse||5|10|3";
    QTest::newRow("6 bytes once cleaned") << header + QByteArray("A\0BC", 4) << ioLink << "ioLinkResponse||5|10|3";
    QTest::newRow("fetch error") << bytes("03 45 A7 11") << ioLink << "ioLinkResponse||5|10|3";
    QTest::newRow("no answer") << QByteArray() << ioLink << "ioLinkResponse||5|10|3";
    // The device bytes are numbers: a zero byte is a value, not dropped.
    QTest::newRow("zero type byte") << QByteArray() << bytes("05 40 12 05 00 03") << "ioLinkResponse||5|0|3";
    QTest::newRow("two device bytes") << QByteArray() << bytes("0A 03") << "ioLinkResponse||0|10|3";
    QTest::newRow("one device byte") << QByteArray() << bytes("03") << "ioLinkResponse||0|0|3";
    QTest::newRow("no device bytes") << QByteArray() << QByteArray() << "ioLinkResponse||0|0|0";
}

void TestIoLinkProbe::records()
{
    QFETCH(QByteArray, identification);
    QFETCH(QByteArray, deviceBytes);
    QFETCH(QString, record);
    std::string text;
    const bool named = IoLinkMasterProbe::bTextAnswer(raw(identification), &text);
    QCOMPARE(named, record.startsWith(QLatin1String("CorvelResponse")));
    QCOMPARE(fields(named ? IoLinkMasterProbe::oTextRecord(text) : IoLinkMasterProbe::oIoLinkRecord(raw(deviceBytes))),
             record);
}

// ---- against the simulated master -----------------------------------------------------------

void TestIoLinkProbe::probeNamesTheEskar_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("ESL 320-M12") << "ESL 320-M12";
    QTest::newRow("ESL 310-M12") << "ESL 310-M12";
    QTest::newRow("ESC 140-M08") << "ESC 140-M08";
}

void TestIoLinkProbe::probeNamesTheEskar()
{
    QFETCH(QString, model);
    SimProcess master;
    QVERIFY(bStartMaster(master, eskarArguments(model)));
    auto device = oDevice(master.oFirstLine());
    const auto record = oProbe(device.get());
    QCOMPARE(fields(record), QStringLiteral("CorvelResponse|%1|10001|0|0").arg(model));
    QVERIFY(!device->bIsOpen());
    QCOMPARE(device->poPortSettings()->nBaudRate, IoLinkMasterProbe::BaudRate);
    // Connection checks (one more for each answer the loaded machine delivered after the probe's
    // fixed wait), then the identification; no device-bytes requests.
    QTRY_VERIFY(master.oLines(QStringLiteral("RX ")).size() >= 1 + Identification.size());
    const QStringList lines = master.oLines(QStringLiteral("RX "));
    const int checks = lines.size() - Identification.size();
    QCOMPARE(lines.mid(checks), Identification);
    for (int k = 0; k < checks; ++k)
        QCOMPARE(lines.at(k), ConnectionCheck);
}

void TestIoLinkProbe::probeReadsAnIoLinkDevice()
{
    SimProcess master;
    QVERIFY(bStartMaster(master, {QStringLiteral("--device"), QStringLiteral(PROBE_DEVICE_FILE)}));
    auto device = oDevice(master.oFirstLine());
    const auto record = oProbe(device.get());
    QCOMPARE(fields(record), QStringLiteral("ioLinkResponse||5|10|3"));
    QVERIFY(!device->bIsOpen());
    const QStringList deviceBytes{"RX 03 40 12 33 OK", "RX 03 62 12 34 OK"};
    QTRY_COMPARE(master.oLines(QStringLiteral("RX ")), QStringList{ConnectionCheck} + Identification + deviceBytes);
}

// A master that answers every frame 30 ms late, well within each step's wait (50 to 150 ms) but
// after the waits the tests' time scale of 0.1 makes of them (5 to 15 ms): the pauses are
// shortened, the time the master's answer is given is not, and the device is named all the same.
void TestIoLinkProbe::answersAfterTheScaledWaitAreTaken_data()
{
    QTest::addColumn<bool>("perCall");
    QTest::newRow("shared probe") << false;
    QTest::newRow("probe per call") << true;
}

void TestIoLinkProbe::answersAfterTheScaledWaitAreTaken()
{
    QFETCH(bool, perCall);
    const ScaleGuard scale(0.1);
    SimProcess master;
    QVERIFY(bStartMaster(master, eskarArguments() << QStringLiteral("--delay") << QStringLiteral("30")));
    auto device = oDevice(master.oFirstLine());
    const std::unique_ptr<Morlix::SensorBasic> record(perCall ? IoLinkMasterProbe::poScanForSensorPerCall(device.get())
                                                              : IoLinkMasterProbe::poScanForSensor(device.get()));
    QCOMPARE(fields(record), QStringLiteral("CorvelResponse|ESL 320-M12|10001|0|0"));
    QVERIFY(!device->bIsOpen());
}

void TestIoLinkProbe::noMasterGivesNull()
{
    QVERIFY(!IoLinkMasterProbe::poScanForSensor(nullptr));

    // A port with nothing answering: three connection checks, then null and a closed port.
    SimProcess master;
    QVERIFY(bStartMaster(master, eskarArguments() << QStringLiteral("--silent")));
    auto device = oDevice(master.oFirstLine());
    QCOMPARE(fields(oProbe(device.get())), QStringLiteral("null"));
    QVERIFY(!device->bIsOpen());
    QStringList checks;
    for (int attempt = 0; attempt < IoLinkMasterProbe::Attempts; ++attempt)
        checks << ConnectionCheck;
    QTRY_COMPARE(master.oLines(QStringLiteral("RX ")), checks);

    // The master answers again: the same device finds it.
    master.vWrite("silent 0\n");
    QVERIFY(master.bWaitForLine(QStringLiteral("CMD silent 0 OK")));
    QCOMPARE(fields(oProbe(device.get())), QStringLiteral("CorvelResponse|ESL 320-M12|10001|0|0"));

    // A port that cannot be opened.
    auto missing = oDevice(QStringLiteral("/dev/kalvio-no-such-port"));
    QCOMPARE(fields(oProbe(missing.get())), QStringLiteral("null"));
}

void TestIoLinkProbe::hangUpAfterCheckFindsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("hangUpAfter");
    QTest::addColumn<QString>("expected");
    const QStringList ioLink{QStringLiteral("--device"), QStringLiteral(PROBE_DEVICE_FILE)};
    // The master answers the frames before the hang-up and none after it.
    QTest::newRow("named device, after the check") << eskarArguments() << 1 << "null";
    QTest::newRow("IO-Link device, after the check") << ioLink << 1 << "null";
    QTest::newRow("IO-Link device, after the identification") << ioLink << 8 << "null";
    QTest::newRow("IO-Link device, before the device bytes") << ioLink << 9 << "null";
}

void TestIoLinkProbe::hangUpAfterCheckFindsNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, hangUpAfter);
    SimProcess master;
    QVERIFY(bStartMaster(master, arguments << QStringLiteral("--hangup-after") << QString::number(hangUpAfter)));
    auto device = oDevice(master.oFirstLine());
    QTEST(fields(oProbe(device.get())), "expected");
    QVERIFY(!device->bIsOpen());
    QVERIFY(master.bWaitForLine(QStringLiteral("HANGUP")));
}

void TestIoLinkProbe::lateAnswerIsNotTakenForTheNext_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("sending");
    // Identification requests by their place in the list, and which sending of that frame is late.
    QTest::newRow("first identification request") << 0 << 1;
    QTest::newRow("last poll before the name") << 1 << 3;
}

void TestIoLinkProbe::lateAnswerIsNotTakenForTheNext()
{
    // One answer comes after the probe has read it: the next request gets an answer of its own,
    // never the late one glued before it.
    QFETCH(int, request);
    QFETCH(int, sending);
    SimProcess master;
    QVERIFY(bStartMaster(master, eskarArguments()));
    auto device = oDevice(master.oFirstLine());
    LateAnswerDevice late(device.get(), IoLinkMasterProbe::oIdentificationRequests().at(std::size_t(request)), sending);
    const auto record = oProbe(&late);
    QCOMPARE(fields(record), QStringLiteral("CorvelResponse|ESL 320-M12|10001|0|0"));
    QVERIFY(!device->bIsOpen());
}

void TestIoLinkProbe::attemptsWaitForAnotherIdentification()
{
    // The probe's own waits at their full length: the most room for a loaded machine.
    ScaleGuard scale(1.0);
    HeldIdentification held;
    QVERIFY(held.bStart(IoLinkMasterProbe::poScanForSensor));
    SimProcess& second = held.second;
    SerialPortDevice* secondDevice = held.secondDevice.get();
    GatedDevice& gated = *held.gated;
    const std::unique_ptr<QThread>& thread = held.thread;
    const std::unique_ptr<Morlix::SensorBasic>& firstRecord = held.firstRecord;
    QTRY_VERIFY_WITH_TIMEOUT(gated.bHeld(), 10000);
    // The other port's attempts open nothing and write nothing while the first identifies.
    QCOMPARE(fields(oProbe(secondDevice)), QStringLiteral("null"));
    QVERIFY(!thread->isFinished());
    gated.vRelease();
    QVERIFY(thread->wait(10000));
    QCOMPARE(fields(firstRecord), QStringLiteral("CorvelResponse|ESL 320-M12|10001|0|0"));
    QVERIFY(second.oLines(QStringLiteral("RX ")).isEmpty());
    QVERIFY(!secondDevice->bIsOpen());

    // Once the first has its result, the other port is probed again (as the program's search
    // does, until a probe has read every answer in its wait). Each probe is judged once, by its
    // own result: a probe takes its own time, which no count of checks stands for.
    const QString expected = QStringLiteral("CorvelResponse|ESC 140-M08|10001|0|0");
    QStringList found;
    QDeadlineTimer deadline(30000);
    do
        found << fields(oProbe(secondDevice));
    while (found.constLast() != expected && !deadline.hasExpired());
    QVERIFY2(found.constLast() == expected, qPrintable(found.join(QLatin1String(", "))));
}

void TestIoLinkProbe::perCallProbesIdentifyAtOnce()
{
    // The probe that keeps its state per call: while one port's identification is held, the
    // other port is probed and identified, and so is the first afterwards.
    ScaleGuard scale(1.0);
    HeldIdentification held;
    QVERIFY(held.bStart(IoLinkMasterProbe::poScanForSensorPerCall));
    QTRY_VERIFY_WITH_TIMEOUT(held.gated->bHeld(), 10000);
    const std::unique_ptr<Morlix::SensorBasic> secondRecord(
        IoLinkMasterProbe::poScanForSensorPerCall(held.secondDevice.get()));
    QCOMPARE(fields(secondRecord), QStringLiteral("CorvelResponse|ESC 140-M08|10001|0|0"));
    QVERIFY(!held.thread->isFinished());
    held.gated->vRelease();
    QVERIFY(held.thread->wait(10000));
    QCOMPARE(fields(held.firstRecord), QStringLiteral("CorvelResponse|ESL 320-M12|10001|0|0"));
    QVERIFY(!held.firstDevice->bIsOpen());
    QVERIFY(!held.secondDevice->bIsOpen());
}

// ---- the program's device search ------------------------------------------------------------

void TestIoLinkProbe::searchFindsTheEskar()
{
    SimProcess master;
    QVERIFY(bStartMaster(master, eskarArguments()));
    const QString port = master.oFirstLine();
    qputenv("KALVIO_EXTRA_PORTS", (port + QStringLiteral("=FTDI")).toLocal8Bit());

    // The Eskar plug-in and a plug-in that exports the framework's probe.
    Morlix::PluginManager* plugins = TSingleton<Morlix::PluginManager>::instance();
    plugins->vSetPluginsPaths(QStringList() << QDir(QStringLiteral(PROBE_PLUGIN_DIR)).canonicalPath());
    const auto catalogues = plugins->oSensorMap();
    QCOMPARE(int(catalogues.size()), 2);
    QVERIFY(catalogues.count("IoLinkEskarfamily"));
    QVERIFY(catalogues.count("IoLinkProbefixture"));

    DeviceManager manager;
    QTRY_VERIFY(manager.oAvailablePorts().contains(port));
    manager.vSetSensorCatalogue(catalogues);
    manager.vSetSearching(true);
    manager.vStartSensorScan(2);  // the serial ports
    QTRY_COMPARE_WITH_TIMEOUT(manager.oDiscoveredSensors().size(), 1, 10000);
    const DeviceManager::SensorMap found = manager.oDiscoveredSensors();
    QCOMPARE(found.firstKey(), QStringLiteral("IoLinkEskarfamily"));
    QCOMPARE(QString::fromStdString(found.first().name()), QStringLiteral("ESL 320-M12"));
    QCOMPARE(QString::fromStdString(found.first().comPort()), port);
    QVERIFY(master.oLines(QStringLiteral("RX ")).contains(QStringLiteral("RX 02 73 27 OK")));
    manager.vStopSensorScan();
    manager.vSetSearching(false);
}

// The step table's frames and waits, as the master takes them.
void TestIoLinkProbe::tableFrames()
{
    const auto rows = [](const std::vector<IoLinkMasterProbe::Step>& steps) {
        QStringList texts;
        for (const IoLinkMasterProbe::Step& step : steps)
            texts << hex(step.oFrame) + QLatin1Char('/') + QString::number(step.nWaitMs);
        return texts;
    };
    QCOMPARE(rows(IoLinkMasterProbe::oTableStart()),
             QStringList({"03 51 12 01/50", "03 51 12 01/50", "04 73 11 09 03/50", "04 70 11 01 01/50"}));
    QCOMPARE(rows(IoLinkMasterProbe::oTableRead()),
             QStringList({"02 70 22/50", "03 70 21 03/50", "03 62 12 08/50", "03 70 12 03/50", "03 43 12 05/50",
                          "02 70 22/80", "05 46 26 13 00 00/50", "02 70 22/80", "02 70 22/100", "02 73 27/150"}));
    QCOMPARE(rows(IoLinkMasterProbe::oTableDeviceBytes()), QStringList({"03 40 12 33/100", "03 62 12 34/100"}));
}

// A family's text rules: the first rule whose fragment the text holds names the device, by its
// test where it has one; a text no rule knows names itself.
void TestIoLinkProbe::ruleIdentifiers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("last character differs") << "AB-12" << "A1";
    QTest::newRow("last character is the digit") << "AB-10" << "A0";
    QTest::newRow("character at 3 is the digit") << "CD-5x" << "C5";
    QTest::newRow("character at 3 is another") << "CD-7x" << "C7";
    QTest::newRow("too short for the test") << "CD-" << "C7";
    QTest::newRow("the earlier of two rules") << "EF GH" << "E";
    QTest::newRow("case counts") << "ef" << "ef";
    QTest::newRow("no rule") << "XY 9" << "XY 9";
}

void TestIoLinkProbe::ruleIdentifiers()
{
    QFETCH(QString, text);
    using Rule = IoLinkMasterProbe::TextRule;
    const std::vector<Rule> rules{{"AB-", "A1", Rule::Test::LastDiffers, 0, '0', "A0"},
                                  {"CD-", "C5", Rule::Test::AtEquals, 3, '5', "C7"},
                                  {"EF", "E"},
                                  {"GH", "G"}};
    QTEST(QString::fromStdString(IoLinkMasterProbe::oRuleIdentifier(rules, text.toStdString())), "identifier");
}

QTEST_MAIN(TestIoLinkProbe)
#include "tst_iolink_probe.moc"
