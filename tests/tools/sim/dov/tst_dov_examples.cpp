// The networked sensors' command protocol held to its own examples. Every request of the key
// table, written as the code's request builder writes it, goes to the simulated sensor over TCP
// on a loopback address: a reader's answer must contain its expected answer and give the value
// the device file holds; a writer or action is taken (never refused), and what a writer wrote is
// what its reader then reads. The packets (peak, continuous, the "Tolk" status) have their
// layout; the example answers, requests and packet fields go through the family's decoders.
#include "DovCommand.h"
#include "DovMeasurement.h"
#include "DovNetwork.h"
#include "DovPacket.h"
#include "DovRateTable.h"
#include "DovUserIo.h"
#include "SimProcess.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

using CorvelSensorPlugin::Core::DovCommand;
using CorvelSensorPlugin::Core::DovHead;
using CorvelSensorPlugin::Core::DovMeasurement;
using CorvelSensorPlugin::Core::DovRateTable;
using CorvelSensorPlugin::Core::DovTolkStatus;
using CorvelSensorPlugin::Core::DovUserIo;
using CorvelSensorPlugin::Core::DovNetwork;
using CorvelSensorPlugin::Core::DovPacket;

namespace {

constexpr int kAnswerMs = 10000;

// An answer's Latin-1 text, NUL bytes and all.
QString latin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

bool bContains(const QByteArray& answer, const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(latin1(answer)).hasMatch();
}

struct Rig
{
    SimProcess sim;
    QTcpSocket socket;

    bool bStart(const QString& device, const QStringList& extra = {})
    {
        if (!sim.bStart(QStringLiteral("kalvio-sim-dov"), QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(device),
                                                                      QStringLiteral("--address"), QStringLiteral("auto")}
                                                              + extra))
            return false;
        const QString address = sim.oFirstLine().section(QLatin1Char(' '), 1);
        socket.connectToHost(address.section(QLatin1Char(':'), 0, 0), quint16(address.section(QLatin1Char(':'), 1).toUInt()));
        return socket.waitForConnected(kAnswerMs) && sim.bWaitForLine(QStringLiteral("CONNECTED"));
    }
    void vSend(const QByteArray& request)
    {
        socket.write(request);
        socket.flush();
    }
    // What arrives until `done` holds for it, or nothing more comes.
    QByteArray oAnswer(const std::function<bool(const QByteArray&)>& done)
    {
        QByteArray answer;
        while (!done(answer) && socket.waitForReadyRead(kAnswerMs))
            answer += socket.readAll();
        return answer;
    }
    QByteArray oAnswerMatching(const QByteArray& request, const QString& pattern)
    {
        vSend(request);
        return oAnswer([&pattern](const QByteArray& answer) { return bContains(answer, pattern) && answer.endsWith('\n'); });
    }
    // The request reached the sensor, which took it (logged, not refused): awaited through a
    // reader sent after it, whose answer comes only once the request before it was worked.
    bool bTaken(const QByteArray& request)
    {
        vSend(request);
        const QByteArray check = oAnswerMatching("get /get_serial", QStringLiteral("OK:serial=(.*)"));
        if (check.isEmpty() || !sim.bWaitForLine(QStringLiteral("REQ \"get /get_serial\""), kAnswerMs))
            return false;
        QString shown = QStringLiteral("REQ \"");
        for (char c : request)
            shown += quint8(c) >= 0x20 && quint8(c) < 0x7F ? QString(QLatin1Char(c))
                                                            : QStringLiteral("\\x%1").arg(quint8(c), 2, 16, QLatin1Char('0'));
        return !sim.oLines(shown + QLatin1Char('"')).isEmpty() && sim.oLines(QStringLiteral("REFUSED")).isEmpty();
    }
};

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), int(text.size()));
}

} // namespace

class TestDovExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readers_data();
    void readers();
    void writers_data();
    void writers();
    void actions_data();
    void actions();
    void requestTexts_data();
    void requestTexts();
    void peakPacket();
    void packetsSentByTheSensor();
    void continuousPacket();
    void tolkRequests();
    void answerValues_data();
    void answerValues();
    void timeouts_data();
    void timeouts();
    void firmwareTexts_data();
    void firmwareTexts();
    void tolkNetworkPacket();
    void teskIntensity_data();
    void teskIntensity();
    void rateAnswers_data();
    void rateAnswers();
    void pinFunctionCodes_data();
    void pinFunctionCodes();
};

void TestDovExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-dov"))).isExecutable(), "simulator not built");
}

void TestDovExamples::readers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("value");  // what the TESK device file holds
    const auto row = [](const char* request, const char* expected, int n, const char* value) {
        QTest::newRow(request) << QByteArray(request) << QString::fromLatin1(expected) << n << QString::fromLatin1(value);
    };
    // Bare readers of the newer sensors.
    row("get_max_shutter", "OK:get_max_shutter=(.*)", 15, "12.5");
    row("get_shutter", "OK:get_shutter=(.*)", 15, "0.75");
    row("get_laser_power", "OK:laser_power=(.*)", 15, "2.5");
    row("get_meas_freq", "OK:meas_freq=(.*)", 15, "1500");
    row("get_n_sampling", "OK:n_sampling=(.*)", 10, "4");
    row("get_freq", "OK:freq=(.*)", 10, "1000");
    row("get_ethernet_filter_condition", "OK:ethernet_filter_condition=[0-9]{1,1}", 1, "1");
    row("get_exposure_preset", "OK:exposure_preset=(.*)", 15, "2");
    row("get_regulator", "OK:regulator=(.*)", 15, "1");
    row("get_net_mask ", "OK:net_mask=(.*)", 15, "255.255.255.0");
    row("get_gateway ", "OK:gateway_addr=(.*)", 15, "192.168.0.1");
    // Readers in the slash form.
    row("get /get_enc_rshift", "OK:enc_rshift=[0-9]{1,2}", 2, "2");
    row("get /get_digout_offset", "OK:digout_offset=(.*)", 8, "13107");
    row("get /get_avg_filter_cnt", "OK:avg_filter_cnt=(.*)", 10, "16");
    row("get /get_calc_mode", "OK:calc_mode=[0-9]{1,1}", 1, "3");
    row("get /get_laser", "OK:laser=(.*)", 15, "25");
    row("get /get_max_laser", "OK:max_laser=(.*)", 15, "10");
    row("get /get_regulator", "OK:regulator=(.*)", 10, "1");
    row("get /get_anaout_offset", "OK:anaout_offset=(.*)", 8, "1.5");
    row("get /get_anaout_mode", "OK:anaout_mode=[0-9]{1,2}", 2, "1");
    row("get /get_pversion", "OK:pversion=(.*)", 7, "P1.4");
    row("get /get_mac_address", "OK:mac_address=(.*)", 30, "00:11:22:33:44:55");
    row("get /get_serial", "OK:serial=(.*)", 7, "2407001");
    row("get /get_hwversion ", "OK:hw_version=(.*)", 7, "HW2.1");
    row("get /get_usrio1_pin_function", "OK:usr_io1_pin_function=[0-9]{1,2}", 2, "6");
    row("get /get_usrio1_teach_mode", "OK:usr_io1_teach_mode=[0-9]{1,1}", 1, "2");
    row("get /get_usrio1_output_mode", "OK:usr_io1_output_mode=[0-9]{1,1}", 1, "1");
    row("get /get_usrio1_output_function", "OK:usr_io1_output_function=[0-9]{1,1}", 1, "1");
    row("get /get_usrio1_input_function", "OK:usr_io1_input_function=[0-9]{1,1}", 1, "0");
    row("get /get_usrio1_input_load", "OK:usr_io1_input_load=[0-9]{1,1}", 1, "1");
    row("get /get_usrio1_switch_dist_mm", "OK:usr_io1_switch_dist_mm=(.*)", 10, "40.5");
    row("get /get_usrio1_switch_res_mm", "OK:usr_io1_switch_res_mm=(.*)", 10, "0");
    row("get /get_usrio1_hysteresis_mm ", "OK:usr_io1_hysteresis_mm=(.*)", 10, "0.5");
    row("get /get_usrio1_window_size_mm ", "OK:usr_io1_window_size_mm=(.*)", 10, "5");
    row("get /get_usrio4_output_mode", "OK:usr_io4_output_mode=[0-9]{1,1}", 1, "2");
    // The output's state: the digits the pattern takes after the key's "=".
    row("get /get_usr_io1", "OK:usr_io[0-9|=]{1,4}", 2, "1");
    row("get /get_usr_io3", "OK:usr_io[0-9|=]{1,4}", 2, "3");
}

void TestDovExamples::readers()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, expected);
    QFETCH(int, characters);
    QFETCH(QString, value);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tesk.json")));
    const QByteArray answer = rig.oAnswerMatching(request, expected);
    QVERIFY2(bContains(answer, expected), answer.constData());
    std::string text;
    QVERIFY(DovCommand::bAnswerValue(answer.toStdString(), expected, characters, &text));
    QCOMPARE(DovCommand::oText(text), value.left(characters));
}

void TestDovExamples::writers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("built");  // the code's request builder
    QTest::addColumn<QByteArray>("reader");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("value");
    const auto row = [](const char* request, const std::string& built, const char* reader, const char* expected, int n,
                        const char* value) {
        QTest::newRow(request) << QByteArray(request) << bytes(built) << QByteArray(reader) << QString::fromLatin1(expected)
                               << n << QString::fromLatin1(value);
    };
    // Slash writers.
    row("get /regulator=3 ", DovCommand::oRequest("get /regulator=", 3, true), "get /get_regulator",
        "OK:regulator=(.*)", 10, "3");
    row("get /laser=40", DovCommand::oRequest("get /laser=", 40), "get /get_laser", "OK:laser=(.*)", 15, "40");
    row("get /freq=2000 ", DovCommand::oRequest("get /freq=", 2000, true), "get_freq", "OK:freq=(.*)", 10, "2000");
    row("get /calc_mode=5 ", DovCommand::oRequest("get /calc_mode=", 5, true), "get /get_calc_mode",
        "OK:calc_mode=[0-9]{1,1}", 1, "5");
    row("get /enc_right_shift=3 ", DovCommand::oRequest("get /enc_right_shift=", 3, true), "get /get_enc_rshift",
        "OK:enc_rshift=[0-9]{1,2}", 2, "3");
    row("get /digout_offset=12.5", DovCommand::oRequest("get /digout_offset=", 12.5), "get /get_digout_offset",
        "OK:digout_offset=(.*)", 8, "12.5");
    row("get /anaout_mode=11", DovCommand::oRequest("get /anaout_mode=", 11), "get /get_anaout_mode",
        "OK:anaout_mode=[0-9]{1,2}", 2, "11");
    row("get /usrio1_output_mode=2", DovCommand::oRequest("get /usrio1_output_mode=", 2), "get /get_usrio1_output_mode",
        "OK:usr_io1_output_mode=[0-9]{1,1}", 1, "2");
    row("get /usrio2_output_function=1", DovCommand::oRequest("get /usrio2_output_function=", 1),
        "get /get_usrio2_output_function", "OK:usr_io2_output_function=[0-9]{1,1}", 1, "1");
    row("get /usrio3_input_function=2", DovCommand::oRequest("get /usrio3_input_function=", 2),
        "get /get_usrio3_input_function", "OK:usr_io3_input_function=[0-9]{1,1}", 1, "2");
    row("get /usrio4_input_load=2", DovCommand::oRequest("get /usrio4_input_load=", 2), "get /get_usrio4_input_load",
        "OK:usr_io4_input_load=[0-9]{1,1}", 1, "2");
    row("get /usrio1_switch_dist_mm=42.5", DovCommand::oRequest("get /usrio1_switch_dist_mm=", 42.5),
        "get /get_usrio1_switch_dist_mm", "OK:usr_io1_switch_dist_mm=(.*)", 10, "42.5");
    row("get /usrio1_hysteresis_mm=1.5", DovCommand::oRequest("get /usrio1_hysteresis_mm=", 1.5),
        "get /get_usrio1_hysteresis_mm ", "OK:usr_io1_hysteresis_mm=(.*)", 10, "1.5");
    row("get /usrio1_window_size_mm=7", DovCommand::oRequest("get /usrio1_window_size_mm=", 7.0),
        "get /get_usrio1_window_size_mm ", "OK:usr_io1_window_size_mm=(.*)", 10, "7");
    row("get /usrio1_switch_res_mm=0.25", DovCommand::oRequest("get /usrio1_switch_res_mm=", 0.25),
        "get /get_usrio1_switch_res_mm", "OK:usr_io1_switch_res_mm=(.*)", 10, "0.25");
    row("get /usrio1_teach_mode=3", DovCommand::oRequest("get /usrio1_teach_mode=", 3), "get /get_usrio1_teach_mode",
        "OK:usr_io1_teach_mode=[0-9]{1,1}", 1, "3");
    row("get /usrio1_pin_function=10", DovCommand::oRequest("get /usrio1_pin_function=10"),
        "get /get_usrio1_pin_function", "OK:usr_io1_pin_function=[0-9]{1,2}", 2, "10");
    row("get /usrio2_pin_function=2", DovCommand::oRequest("get /usrio2_pin_function=2"),
        "get /get_usrio2_pin_function", "OK:usr_io2_pin_function=[0-9]{1,2}", 2, "2");
    row("get /usrio3_pin_function=3", DovCommand::oRequest("get /usrio3_pin_function=3"),
        "get /get_usrio3_pin_function", "OK:usr_io3_pin_function=[0-9]{1,2}", 2, "3");
    row("get /usrio4_pin_function=4", DovCommand::oRequest("get /usrio4_pin_function=4"),
        "get /get_usrio4_pin_function", "OK:usr_io4_pin_function=[0-9]{1,2}", 2, "4");
    row("get /netmask_addr=255.255.0.0 ", DovCommand::oRequest("get /netmask_addr=255.255.0.0", true), "get_net_mask ",
        "OK:net_mask=(.*)", 15, "255.255.0.0");
    row("get /gateway_addr=10.0.0.1 ", DovCommand::oRequest("get /gateway_addr=10.0.0.1", true), "get_gateway ",
        "OK:gateway_addr=(.*)", 15, "10.0.0.1");
    // Bare writers of the newer sensors.
    row("set_meas_freq=2500 ", DovCommand::oRequest("set_meas_freq=", 2500, true), "get_meas_freq", "OK:meas_freq=(.*)",
        15, "2500");
    row("set_regulator=3", DovCommand::oRequest("set_regulator=", 3), "get_regulator", "OK:regulator=(.*)", 15, "3");
    row("set_max_shutter=12.5", DovCommand::oRequest("set_max_shutter=", 12.5), "get_max_shutter",
        "OK:get_max_shutter=(.*)", 15, "12.5");
    row("set_shutter=0.5", DovCommand::oRequest("set_shutter=", 0.5), "get_shutter", "OK:get_shutter=(.*)", 15, "0.5");
    row("set_laser_power=1e+06", DovCommand::oRequest("set_laser_power=", 1000000.0), "get_laser_power",
        "OK:laser_power=(.*)", 15, "1e+06");
    row("set_n_sampling=8", DovCommand::oRequest("set_n_sampling=", 8), "get_n_sampling", "OK:n_sampling=(.*)", 10, "8");
    row("set_ethernet_filter_condition=2", DovCommand::oRequest("set_ethernet_filter_condition=", 2),
        "get_ethernet_filter_condition", "OK:ethernet_filter_condition=[0-9]{1,1}", 1, "2");
    row("set_avg_filter_cnt=32", DovCommand::oRequest("set_avg_filter_cnt=", 32), "get /get_avg_filter_cnt",
        "OK:avg_filter_cnt=(.*)", 10, "32");
    row("set_calc_mode=4", DovCommand::oRequest("set_calc_mode=", 4), "get /get_calc_mode", "OK:calc_mode=[0-9]{1,1}",
        1, "4");
    row("set_exposure_preset=1", DovCommand::oRequest("set_exposure_preset=", 1), "get_exposure_preset",
        "OK:exposure_preset=(.*)", 15, "1");
    row("set_freq=5000 ", DovCommand::oRequest("set_freq=", 5000, true), "get_freq", "OK:freq=(.*)", 10, "5000");
}

void TestDovExamples::writers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, reader);
    QFETCH(QString, expected);
    QFETCH(int, characters);
    QFETCH(QString, value);
    QCOMPARE(built, request);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tesk.json")));
    QVERIFY2(rig.bTaken(request), qPrintable(rig.sim.oLines().join(QLatin1Char('\n'))));
    const QByteArray answer = rig.oAnswerMatching(reader, expected);
    std::string text;
    QVERIFY2(DovCommand::bAnswerValue(answer.toStdString(), expected, characters, &text), answer.constData());
    QCOMPARE(DovCommand::oText(text), value);
}

void TestDovExamples::actions_data()
{
    QTest::addColumn<QByteArray>("request");
    for (const char* action : {"get /ext_measure_start ", "get /measure_stop ", "get /activate_laser ",
                               "get /deactivate_laser ", "get /clear_encoder", "get /activate_default", "set_do_reboot",
                               "set_compensation_activate ", "set_compensation_deactivate ", "get /usrio1_teach_in",
                               "get /ip_addr=192.168.0.50 "})
        QTest::newRow(action) << QByteArray(action);
}

void TestDovExamples::actions()
{
    QFETCH(QByteArray, request);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tesk.json"), {QStringLiteral("--stream-rate"), QStringLiteral("0")}));
    QVERIFY2(rig.bTaken(request), qPrintable(rig.sim.oLines().join(QLatin1Char('\n'))));
}

void TestDovExamples::requestTexts_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("regulation 3, slash form: 17 bytes with the blank")
        << bytes(DovCommand::oRequest("get /regulator=", 3, true)) << QByteArray("get /regulator=3 ");
    QTest::newRow("regulation 3, bare form: 15 bytes") << bytes(DovCommand::oRequest("set_regulator=", 3))
                                                       << QByteArray("set_regulator=3");
    QTest::newRow("maximum shutter 12.5") << bytes(DovCommand::oRequest("set_max_shutter=", 12.5))
                                          << QByteArray("set_max_shutter=12.5");
    QTest::newRow("laser power 1000000") << bytes(DovCommand::oRequest("set_laser_power=", 1000000.0))
                                         << QByteArray("set_laser_power=1e+06");
    QTest::newRow("frequency 1000: four digits") << bytes(DovCommand::oRequest("get /freq=", 1000, true))
                                                 << QByteArray("get /freq=1000 ");
    QTest::newRow("a double of 100") << bytes(DovCommand::oRequest("set_shutter=", 100.0)) << QByteArray("set_shutter=100");
    QTest::newRow("a double of 1234567") << bytes(DovCommand::oRequest("set_shutter=", 1234567.0))
                                         << QByteArray("set_shutter=1.23457e+06");
    QTest::newRow("the peak request ends in a blank") << bytes(DovCommand::oRequest("get /peak", true))
                                                      << QByteArray("get /peak ");
}

void TestDovExamples::requestTexts()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, request);
    QCOMPARE(built, request);
}

void TestDovExamples::peakPacket()
{
    // The TESK probe: "get /peak " answered by a packet the TESK pattern finds, of kind 0x4450,
    // 96 + 2 x sampleCount bytes long, with "TESK" at 28 and the firmware text at 52.
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tesk.json")));
    const QString pattern = QStringLiteral("[PD]{0,1}[dD]{1,1}(.{900,})(.{900,})(.{190,})");
    rig.vSend("get /peak ");
    const QByteArray packet = rig.oAnswer([](const QByteArray& answer) {
        return answer.size() >= DovPacket::kHeadSize && answer.size() >= DovPacket::kHeadSize + 2 * DovPacket::nWord(answer, 94);
    });
    QVERIFY(bContains(packet, pattern));
    QVERIFY(packet.size() >= 1992);
    QVERIFY(DovPacket::bIsMeasurement(packet));
    QCOMPARE(DovPacket::nKind(packet), quint32(0x4450));
    QCOMPARE(packet.size(), DovPacket::kHeadSize + 2 * DovPacket::nWord(packet, 94));
    QVERIFY(DovPacket::oProduct(packet).startsWith(QLatin1String("TESK")));
    QCOMPARE(DovPacket::oVariant(DovPacket::oProduct(packet)), QStringLiteral("1"));
    QCOMPARE(DovPacket::oFirmware(packet), QStringLiteral("V5.3.1"));
    // Range start and span of the TESK head (the device file's 25 and 50 mm).
    QCOMPARE(int(DovPacket::nWord(packet, 66)), 25);
    QCOMPARE(int(DovPacket::nWord(packet, 68)), 50);
    DovHead head;
    QVERIFY(DovMeasurement::bReadHead(packet, &head));
    QVERIFY(head.bIsPeak());
    QCOMPARE(DovMeasurement::oPeakProfile(packet, head).size(), int(head.nSampleCount));
    // The TESK distance of the raw 32768: half the span above the start.
    float distance = 0;
    QVERIFY(DovMeasurement::bTeskDistance(head.nDistanceRaw, head.nRangeStart, head.nRangeSpan, &distance));
    QVERIFY(qAbs(distance - 50.0f) < 0.001f);
}

void TestDovExamples::packetsSentByTheSensor()
{
    // A DOV sensor sends its peak packets by itself: the empty probe finds the DOV pattern.
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-dov.json")));
    const QString pattern = QStringLiteral("[pP]{0,1}[dD]{1,1}(.{900,})(.{900,})(.{190,})");
    const QByteArray sent = rig.oAnswer([&pattern](const QByteArray& answer) { return bContains(answer, pattern); });
    QVERIFY(bContains(sent, pattern));
    QCOMPARE(DovPacket::nKind(sent), quint32(0x4450));
    QCOMPARE(DovPacket::oProductName(DovPacket::oProduct(sent)), QStringLiteral("DOV50"));
    QCOMPARE(DovPacket::oProduct(sent).section(QLatin1Char('/'), 1), QStringLiteral("50"));
}

void TestDovExamples::continuousPacket()
{
    // Continuous measurement: 996-byte packets of kind 0x4470, 150 records behind the head.
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tesk.json"), {QStringLiteral("--stream-count"), QStringLiteral("1")}));
    rig.vSend("get /ext_measure_start ");
    const QByteArray packet = rig.oAnswer([](const QByteArray& answer) { return answer.size() >= 996; });
    QCOMPARE(packet.size(), 996);
    QCOMPARE(DovPacket::nKind(packet), quint32(0x4470));
    QCOMPARE(int(DovPacket::nWord(packet, 94)), 150);
    // Outputs 1 and 3 set: bits 0 and 2 of the output states at 87.
    QCOMPARE(int(quint8(packet.at(87))), 0x05);
    DovHead head;
    QVERIFY(DovMeasurement::bReadHead(packet, &head));
    QVERIFY(head.bIsContinuous());
    QCOMPARE(DovMeasurement::oRecords(packet, head).size(), 150);
    QVERIFY(DovMeasurement::oDistances(packet, head).isEmpty());
}

void TestDovExamples::tolkRequests()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tolk.json")));
    // The probe 0x14 0x02 and the binary value and rate requests are taken without an answer.
    QCOMPARE(bytes(DovCommand::oTolkValue(0x28, 0x01F4)), QByteArray("\x28\x01\xF4", 3));
    QCOMPARE(bytes(DovCommand::oTolkRate(3)), QByteArray("\x2B\x03", 2));
    rig.vSend(QByteArray("\x14\x02", 2));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REQ \"\\x14\\x02\""), kAnswerMs));
    rig.vSend(bytes(DovCommand::oTolkValue(0x28, 0x01F4)));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REQ \"(\\x01\\xf4\""), kAnswerMs));
    rig.vSend(bytes(DovCommand::oTolkRate(3)));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REQ \"+\\x03\""), kAnswerMs));
    // The status request, the single byte 0x1D: the 461-byte status packet with its marker.
    rig.vSend(QByteArray(1, '\x1D'));
    const QByteArray status = rig.oAnswer([](const QByteArray& answer) { return answer.size() >= 461; });
    QCOMPARE(status.size(), 461);
    QVERIFY(DovPacket::bIsTolkStatus(status));
    QCOMPARE(DovPacket::nWord(status, 0), quint16(0x2302));
    QCOMPARE(int(DovPacket::nWord(status, 40)), 60000);  // end of range x 100
    DovTolkStatus fields;
    QVERIFY(DovMeasurement::bReadTolkStatus(status, &fields));
    QCOMPARE(int(fields.nMaxValueRaw), 52428);
    QCOMPARE(int(fields.nMinIntensity), 20);
    QCOMPARE(int(fields.nDistanceRaw), 20000);
    QVERIFY(rig.sim.oLines(QStringLiteral("REFUSED")).isEmpty());
}

void TestDovExamples::answerValues_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("value");  // -1: the pattern is not found
    QTest::newRow("two stray bytes before OK:meas_freq=1500 and a line end after it")
        << QByteArray("\x01\x02OK:meas_freq=1500\r\n") << "OK:meas_freq=(.*)" << 15 << 1500;
    QTest::newRow("OK:calc_mode=7 matches") << QByteArray("OK:calc_mode=7\r\n") << "OK:calc_mode=[0-9]{1,1}" << 1 << 7;
    QTest::newRow("an encoder shift of two digits") << QByteArray("OK:enc_rshift=12\r\n") << "OK:enc_rshift=[0-9]{1,2}" << 2
                                                   << 12;
    QTest::newRow("another key's answer") << QByteArray("OK:n_sampling=4\r\n") << "OK:meas_freq=(.*)" << 15 << -1;
}

void TestDovExamples::answerValues()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, pattern);
    QFETCH(int, characters);
    QFETCH(int, value);
    std::string text;
    QCOMPARE(DovCommand::bAnswerValue(answer.toStdString(), pattern, characters, &text), value >= 0);
    if (value >= 0)
        QCOMPARE(DovCommand::nInteger(text), value);
}

void TestDovExamples::timeouts_data()
{
    QTest::addColumn<int>("characterDelay");
    QTest::addColumn<int>("lineDelay");
    QTest::addColumn<double>("timeout");
    QTest::newRow("get_regulator without delays: 2000 ms") << 0 << 0 << 2000.0;
    QTest::newRow("get_regulator at 2 ms and 10 ms: 2 x 13 + 10 + 2000") << 2 << 10 << 2036.0;
}

void TestDovExamples::timeouts()
{
    QFETCH(int, characterDelay);
    QFETCH(int, lineDelay);
    QFETCH(double, timeout);
    QCOMPARE(DovCommand::dTimeout(characterDelay, lineDelay, std::string("get_regulator").size()), timeout);
}

void TestDovExamples::firmwareTexts_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("V5.3.1") << "V5.3.1" << true << 5 << 3;
    QTest::newRow("V4.9.0") << "V4.9.0" << true << 4 << 9;
    QTest::newRow("two dots, a one-character first part: the major number stays") << "5.3.1" << true << 3 << 3;
    QTest::newRow("V5.3: not three parts") << "V5.3" << false << 3 << 49;
}

void TestDovExamples::firmwareTexts()
{
    QFETCH(QString, firmware);
    QFETCH(bool, parsed);
    QFETCH(int, major);
    QFETCH(int, minor);
    int gotMajor = 3;
    int gotMinor = 49;
    int patch = 0;
    QCOMPARE(DovPacket::bParseFirmware(firmware, &gotMajor, &gotMinor, &patch), parsed);
    QCOMPARE(gotMajor, major);
    QCOMPARE(gotMinor, minor);
}

void TestDovExamples::tolkNetworkPacket()
{
    // 192.168.0.50 to a "Tolk" sensor: 0x22, "DOVSENSOR", C0 A8 00 32, 0B B8 64; 192.168.0 sends nothing.
    const QByteArray packet = DovNetwork::oTolkPacket(QStringLiteral("192.168.0.50"));
    QCOMPARE(packet, QByteArray("\x22" "DOVSENSOR" "\xC0\xA8\x00\x32\x0B\xB8\x64", 17));
    QVERIFY(DovNetwork::oTolkPacket(QStringLiteral("192.168.0")).isEmpty());
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("dov-tolk.json")));
    rig.vSend(packet);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REQ \"\\x22DOVSENSOR"), kAnswerMs));
    QVERIFY(rig.sim.oLines(QStringLiteral("REFUSED")).isEmpty());
}

void TestDovExamples::teskIntensity_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("percent");
    QTest::newRow("32768 (2048 %) shows 0 %") << 32768 << 0;
    QTest::newRow("1616 (101 %) shows 100 %") << 1616 << 100;
    QTest::newRow("800 shows 50 %") << 800 << 50;
}

void TestDovExamples::teskIntensity()
{
    QFETCH(int, raw);
    QFETCH(int, percent);
    QCOMPARE(DovMeasurement::nTeskIntensity(quint16(raw)), percent);
}

void TestDovExamples::rateAnswers_data()
{
    QTest::addColumn<bool>("variantOne");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("entry");
    QTest::newRow("variant 1, 2358: entry 3") << true << "2358" << 3;
    QTest::newRow("variant 1, 2000: entry 19") << true << "2000" << 19;
    QTest::newRow("variant 1, 50: entry 4") << true << "50" << 4;
    QTest::newRow("other, 899: entry 32") << false << "899" << 32;
    QTest::newRow("other, 20000: entry 19") << false << "20000" << 19;
    QTest::newRow("other, 5000: entry 0") << false << "5000" << 0;
}

void TestDovExamples::rateAnswers()
{
    QFETCH(bool, variantOne);
    QFETCH(QString, rate);
    QFETCH(int, entry);
    QCOMPARE(variantOne ? DovRateTable::nVariantOneEntry(rate.toInt()) : DovRateTable::nOtherEntry(rate), entry);
}

void TestDovExamples::pinFunctionCodes_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("entry");
    QTest::newRow("output 1, code 10: entry 6") << 1 << 10 << 6;
    QTest::newRow("output 3, code 5: entry 3") << 3 << 5 << 3;
    QTest::newRow("output 3, code 6: entry 3") << 3 << 6 << 3;
}

void TestDovExamples::pinFunctionCodes()
{
    QFETCH(int, output);
    QFETCH(int, code);
    QFETCH(int, entry);
    QCOMPARE(DovUserIo::nPinFunctionEntry(output, code), entry);
}

QTEST_GUILESS_MAIN(TestDovExamples)
#include "tst_dov_examples.moc"
