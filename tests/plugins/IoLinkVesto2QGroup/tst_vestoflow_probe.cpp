// The Vesto plug-in's serial probe against the simulated master on pseudo-terminals: a product
// ID named by the family's rules, or by itself when none knows it (text records of group 10001),
// a device without a product ID text by its device bytes as they arrived, a zero byte among them,
// and a port without a master.
#include "ProbeRecordFields.h"
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "utils/platform/Pause.h"

#include <QTest>
#include <memory>

extern "C" Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device);

namespace {

// A record's fields the probe sets: description|identifier|group|types|firmware versions.
QString fields(const Morlix::SensorBasic* record) { return oProbeRecordFields(record, true); }

} // namespace

class tst_vestoflow_probe : public QObject
{
    Q_OBJECT

private slots:
    // The probe reads each answer once, after its step's fixed wait (50 to 150 ms, scaled). At
    // the tests' usual scale of 0.1 the shortest is 5 ms, which the simulator misses now and then
    // on a loaded machine and the answers then shift by a step: the waits at their full length.
    void initTestCase() { Utils::Platform::Pause::setTimeScale(1.0); }

    void findsWhatIsBehindTheMaster_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("arguments");  // after the device file
        QTest::addColumn<QString>("command");        // a knob before the probe
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("deviceBytes");       // whether the probe asked for them
        QTest::newRow("flow sensor by its product ID") << "vesto-flow.json" << QStringList{} << "" << "CorvelResponse|VFL1|10001|0|0" << false;
        QTest::newRow("temperature sensor by its product ID") << "vesto-flow.json"
            << QStringList{"--model", "temperature"} << "" << "CorvelResponse|VTP1|10001|0|0" << false;
        // A product ID no rule knows is the identifier itself (a search probes on when no
        // catalogue holds it).
        QTest::newRow("a product ID no rule knows") << "vesto-flow.json"
            << QStringList{"--set", "19:0=" + QString::fromLatin1(QByteArray("ZZ-77").toHex())} << ""
            << "CorvelResponse|ZZ-77|10001|0|0" << false;
        // Without a product ID text the device bytes decide, a zero byte taken as it is.
        QTest::newRow("device bytes") << "vesto-flow.json" << QStringList{"--set", "19:0=01"} << "command 1234 310002"
                                      << "ioLinkResponse||49|0|2" << true;
        // A master that only acknowledges the device-bytes request names no device (another
        // plug-in's probe may then find it).
        QTest::newRow("device bytes unanswered") << "vesto-flow.json" << QStringList{"--set", "18:0=01", "--set", "19:0=01"} << ""
                                                 << "null" << true;
        // Sensors of another family behind the master, with product IDs no rule knows: named by
        // them as they are; no catalogue holds them, so a search lets the next plug-in's probe
        // find the sensor.
        QTest::newRow("another family's sensor") << "vestoxl-level.json" << QStringList{} << ""
                                                 << "CorvelResponse|VXL50-0001|10001|0|0" << false;
        QTest::newRow("another family's named sensor") << "vestoxl-level-text.json" << QStringList{} << ""
                                                       << "CorvelResponse|VXL50-0001|10001|0|0" << false;
        // Another family's sensor whose product ID is that family's catalogue identifier.
        QTest::newRow("a product ID that is an identifier") << "pirko-distance.json" << QStringList{"--model", "Tervik"}
                                                            << "" << "CorvelResponse|TV30|10001|0|0" << false;
        QTest::newRow("no master") << "vesto-flow.json" << QStringList{"--silent"} << "" << "null" << false;
    }
    void findsWhatIsBehindTheMaster()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, arguments);
        QFETCH(QString, command);
        QFETCH(QString, found);
        QFETCH(bool, deviceBytes);
        SimProcess master;
        QVERIFY(master.bStart(QStringLiteral("kalvio-sim-iolink"),
                              QStringList{"--device", SimProcess::oDeviceFile(file)}
                                  + arguments));
        if (!command.isEmpty()) {
            QVERIFY(master.bCommand(command));
        }
        AppCore::Communication::SerialPortDevice device;
        Morlix::PortSettings settings;
        settings.oPortName = master.oFirstLine();
        device.vSetPortSettings(settings);
        const std::unique_ptr<Morlix::SensorBasic> record(scanForSensor(&device));
        QCOMPARE(fields(record.get()), found);
        if (found != QLatin1String("null") || deviceBytes || !arguments.contains(QStringLiteral("--silent"))) {
            // The master's log of the last frame the probe sent, then the frames before it.
            QVERIFY2(master.bWaitForLine(deviceBytes ? QStringLiteral("RX 03 62 12 34 OK") : QStringLiteral("RX 02 73 27 OK")),
                     qPrintable(master.oLines(QStringLiteral("RX ")).join(" | ")));
            const QStringList frames = master.oLines(QStringLiteral("RX "));
            QVERIFY2(frames.contains(QStringLiteral("RX 05 46 26 13 00 00 OK")), qPrintable(frames.join(" | ")));
            QCOMPARE(frames.contains(QStringLiteral("RX 03 62 12 34 OK")), deviceBytes);
        }
        master.vWrite("quit");
    }

    void noDeviceGivesNull() { QVERIFY(!scanForSensor(nullptr)); }
};

QTEST_MAIN(tst_vestoflow_probe)
#include "tst_vestoflow_probe.moc"
