// The baud-rate probe of the RS-232 families: the answers each form accepts, and the version
// query against the simulated sensor on a pseudo-terminal (the rates in order, the sensor found
// at its own rate, nothing attached), and each answer taken as soon as it is whole.
#include "ProbeRecordFields.h"
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/serial/SerialBaudProbe.h"
#include "utils/platform/Pause.h"

#include <QElapsedTimer>
#include <QtTest>
#include <memory>

using CorvelSensorPlugin::Core::SerialBaudProbe;

namespace {

// description|group|types|firmware versions, or "null"/"refused".
QString fields(const Morlix::SensorBasic* record) { return oProbeRecordFields(record); }

QByteArray binaryAnswer(int size, char first = 0x24)
{
    QByteArray answer(size, '\0');
    if (size > 0)
        answer[0] = first;
    if (size > 42) {
        answer[40] = char(0xC8);
        answer[42] = 0x07;
    }
    return answer;
}

} // namespace

class TestSerialBaudProbe : public QObject
{
    Q_OBJECT
private slots:
    void versionAnswer_data();
    void versionAnswer();
    void binaryAnswer_data();
    void binaryAnswer();
    void binaryRequest();
    void nullDevice();
    void versionQueryOnTheSimulator_data();
    void versionQueryOnTheSimulator();
    void binaryRequestOnTheSimulator_data();
    void binaryRequestOnTheSimulator();
    void answerTakenOnceWhole_data();
    void answerTakenOnceWhole();
};

void TestSerialBaudProbe::versionAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("found");
    QTest::newRow("sensor's answer") << QByteArray("/070V83:0A1F79.") << "CorvelResponse|10|31|3";
    QTest::newRow("behind other bytes") << QByteArray("xx/070V83:0A1F79.") << "CorvelResponse|10|31|3";
    QTest::newRow("cut at a NUL") << QByteArray("/070V83:0A1F79.", 15).insert(5, '\0') << "refused";
    QTest::newRow("12 characters") << QByteArray("/070V83:0A1.") << "refused";
    QTest::newRow("13 characters") << QByteArray("/070V83:0A1F.") << "CorvelResponse|10|31|3";
    QTest::newRow("no dot") << QByteArray("/070V83:0A1F79") << "refused";
    QTest::newRow("slash at 50") << QByteArray(50, ' ') + "/070V83:0A1F79." << "refused";
    QTest::newRow("slash at 49") << QByteArray(49, ' ') + "/070V83:0A1F79." << "CorvelResponse|10|31|3";
    QTest::newRow("fields not hexadecimal") << QByteArray("/070VxZ:ghij79.") << "CorvelResponse|0|0|0";
    QTest::newRow("field stops at a non-digit") << QByteArray("/070V83:0G1F79.") << "CorvelResponse|0|31|3";
    // The slash late in the answer: the type's digits lie behind its end.
    QTest::newRow("ends before the fields") << QByteArray("...........1/070V8") << "refused";
}

void TestSerialBaudProbe::versionAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, found);
    Morlix::SensorBasic record;
    const bool read = SerialBaudProbe::bReadVersionAnswer(answer.toStdString(), record);
    QCOMPARE(read ? fields(&record) : QStringLiteral("refused"), found);
}

void TestSerialBaudProbe::binaryAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("found");
    QTest::newRow("100 bytes") << ::binaryAnswer(100) << "refused";
    QTest::newRow("101 bytes") << ::binaryAnswer(101) << "FolvarResponse|7|200|";
    QTest::newRow("109 bytes") << ::binaryAnswer(109) << "FolvarResponse|7|200|";
    QTest::newRow("110 bytes") << ::binaryAnswer(110) << "refused";
    QTest::newRow("other first byte") << ::binaryAnswer(101, 0x23) << "refused";
    QTest::newRow("nothing") << QByteArray() << "refused";
}

void TestSerialBaudProbe::binaryAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, found);
    Morlix::SensorBasic record;
    const bool read = SerialBaudProbe::bReadBinaryAnswer(answer, record);
    QCOMPARE(read ? fields(&record) : QStringLiteral("refused"), found);
}

void TestSerialBaudProbe::binaryRequest()
{
    QByteArray expected(32, '\0');
    expected[0] = '$';
    expected[2] = 1;
    expected[4] = 0x20;
    expected[28] = 5;
    expected[30] = '.';
    expected[31] = ';';
    QCOMPARE(SerialBaudProbe::oBinaryRequest(), expected);
    QCOMPARE(SerialBaudProbe::oBinaryRequestIndices(), (std::vector<int>{4, 3, 2, 1, 0}));
}

void TestSerialBaudProbe::nullDevice()
{
    QVERIFY(!SerialBaudProbe::poScanVersionQuery(nullptr));
    QVERIFY(!SerialBaudProbe::poScanBinaryRequest(nullptr));
    QVERIFY(!SerialBaudProbe::poScanVersionQueryAt(nullptr, 1, 5, 800));
}

void TestSerialBaudProbe::versionQueryOnTheSimulator_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("oneRate");  // five attempts at 38400 Bd, 800 ms each
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("rates");  // the rates of the version requests, in order
    QTest::newRow("found at 19200") << "ambo-switch.json" << false << QStringList{} << "CorvelResponse|10|31|3"
                                    << QStringList{"9600", "38400", "115200", "19200"};
    QTest::newRow("nothing answers") << "ambo-switch.json" << false << QStringList{"--silent"} << "null"
                                     << QStringList{"9600", "38400", "115200", "19200", "57600", "57600"};
    QTest::newRow("one rate, found at once") << "tamsa-temperature.json" << true << QStringList{}
                                             << "CorvelResponse|26|43|3" << QStringList{"38400"};
    QTest::newRow("one rate, nothing answers") << "tamsa-temperature.json" << true << QStringList{"--silent"} << "null"
                                               << QStringList{"38400", "38400", "38400", "38400", "38400"};
}

void TestSerialBaudProbe::versionQueryOnTheSimulator()
{
    QFETCH(QString, device);
    QFETCH(bool, oneRate);
    QFETCH(QStringList, arguments);
    QFETCH(QString, found);
    QFETCH(QStringList, rates);
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-slash"),
                          QStringList{"--device", SimProcess::oDeviceFile(device)} + arguments));
    AppCore::Communication::SerialPortDevice port;
    Morlix::PortSettings settings;
    settings.oPortName = sensor.oFirstLine();
    port.vSetPortSettings(settings);
    const std::unique_ptr<Morlix::SensorBasic> record(oneRate ? SerialBaudProbe::poScanVersionQueryAt(&port, 1, 5, 800)
                                                              : SerialBaudProbe::poScanVersionQuery(&port));
    QCOMPARE(fields(record.get()), found);
    QTRY_COMPARE(sensor.oLines(QStringLiteral("RX /000V49.")).size(), rates.size());
    QStringList seen;
    for (const QString& line : sensor.oLines(QStringLiteral("RX /000V49.")))
        seen << line.section(QLatin1Char('@'), 1).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(seen, rates);
    // The lone "." before each request never reaches the sensor as a frame.
    QVERIFY(sensor.oLines(QStringLiteral("RX .")).isEmpty());
    sensor.vWrite("quit");
}

void TestSerialBaudProbe::binaryRequestOnTheSimulator_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("rates");  // the rates the binary request arrived at, in order
    QTest::newRow("found at 38400") << QStringList{"--no-ascii"} << "FolvarResponse|7|200|"
                                    << QStringList{"57600", "19200", "115200", "38400"};
    QTest::newRow("nothing answers") << QStringList{"--no-ascii", "--silent"} << "null"
                                     << QStringList{"57600", "19200", "115200", "38400", "9600"};
}

void TestSerialBaudProbe::binaryRequestOnTheSimulator()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, found);
    QFETCH(QStringList, rates);
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-slash"),
                          QStringList{"--device", SimProcess::oDeviceFile(QStringLiteral("wessa-switch.json"))} + arguments));
    AppCore::Communication::SerialPortDevice device;
    Morlix::PortSettings settings;
    settings.oPortName = sensor.oFirstLine();
    device.vSetPortSettings(settings);
    const std::unique_ptr<Morlix::SensorBasic> record(SerialBaudProbe::poScanBinaryRequest(&device));
    QCOMPARE(fields(record.get()), found);
    QTRY_COMPARE(sensor.oLines(QStringLiteral("RX BINARY")).size(), rates.size());
    QStringList seen;
    for (const QString& line : sensor.oLines(QStringLiteral("RX BINARY")))
        seen << line.section(QLatin1Char('@'), 1).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(seen, rates);
    sensor.vWrite("quit");
}

void TestSerialBaudProbe::answerTakenOnceWhole_data()
{
    QTest::addColumn<bool>("binary");  // the binary request (else the version query at 38400 Bd)
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("waitMs");  // the longest wait per attempt
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("atOnce");  // found before the first attempt's time is up
    const QStringList wessa{"--device", SimProcess::oDeviceFile(QStringLiteral("wessa-switch.json")), "--no-ascii",
                            "--binary-rate", "57600"};
    const QStringList tamsa{"--device", SimProcess::oDeviceFile(QStringLiteral("tamsa-temperature.json"))};
    QTest::newRow("version answer") << false << tamsa << 20000 << "CorvelResponse|26|43|3" << true;
    QTest::newRow("version answer in two writes") << false << tamsa + QStringList{"--split"} << 20000
                                                  << "CorvelResponse|26|43|3" << true;
    QTest::newRow("late version answer") << false << tamsa + QStringList{"--late", "400"} << 20000
                                         << "CorvelResponse|26|43|3" << true;
    QTest::newRow("binary answer") << true << wessa << 20000 << "FolvarResponse|7|200|" << true;
    QTest::newRow("binary answer in two writes") << true << wessa + QStringList{"--split"} << 20000
                                                 << "FolvarResponse|7|200|" << true;
    QTest::newRow("late binary answer") << true << wessa + QStringList{"--late", "400"} << 20000
                                        << "FolvarResponse|7|200|" << true;
    QTest::newRow("109 binary bytes") << true << wessa + QStringList{"--binary-size", "109"} << 20000
                                      << "FolvarResponse|7|200|" << true;
    // Its first write alone would pass: the rest that follows still makes it too long.
    QTest::newRow("202 binary bytes in two writes") << true << wessa + QStringList{"--binary-size", "202", "--split"}
                                                    << 3000 << "null" << false;
}

void TestSerialBaudProbe::answerTakenOnceWhole()
{
    QFETCH(bool, binary);
    QFETCH(QStringList, arguments);
    QFETCH(int, waitMs);
    QFETCH(QString, found);
    QFETCH(bool, atOnce);
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-slash"), arguments));
    AppCore::Communication::SerialPortDevice port;
    Morlix::PortSettings settings;
    settings.oPortName = sensor.oFirstLine();
    port.vSetPortSettings(settings);
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<Morlix::SensorBasic> record(binary ? SerialBaudProbe::poScanBinaryRequest(&port, waitMs)
                                                             : SerialBaudProbe::poScanVersionQueryAt(&port, 1, 1, waitMs));
    const qint64 took = clock.elapsed();
    QCOMPARE(fields(record.get()), found);
    if (atOnce)
        QVERIFY2(took < Utils::Platform::Pause::scaled(waitMs),
                 qPrintable(QStringLiteral("%1 ms of %2").arg(took).arg(Utils::Platform::Pause::scaled(waitMs))));
    sensor.vWrite("quit");
}

QTEST_GUILESS_MAIN(TestSerialBaudProbe)
#include "tst_serial_baud_probe.moc"
