// The command protocol of the networked laser sensors without a sensor: request texts and their
// bytes, answer time-outs, answer values, the "Tolk" binary requests, the packet fields and the
// address of an automatic connection. Numbers are checked under a German locale as well.
#include "DovCommand.h"
#include "DovPacket.h"
#include "DovLaserEntries.h"
#include "DovRateTable.h"
#include "DovReaders.h"
#include "DovSessionExchange.h"
#include "SensorWindow.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <locale>

using namespace CorvelSensorPlugin::Core;

class TestDovCommand : public QObject
{
    Q_OBJECT
private slots:
    void laserEntries_data();
    void laserEntries();
    void rateEntries_data();
    void rateEntries();
    void requestBytes_data();
    void requestBytes();
    void timeouts_data();
    void timeouts();
    void answerValues_data();
    void answerValues();
    void numbersFromAnswers_data();
    void numbersFromAnswers();
    void textsFromAnswers_data();
    void textsFromAnswers();
    void numbersUnderGermanLocale();
    void tolkRequests_data();
    void tolkRequests();
    void packetFields();
    void firmwareTexts_data();
    void firmwareTexts();
    void tolkStatus_data();
    void tolkStatus();
    void portInfoAddresses_data();
    void portInfoAddresses();
    void readerTables();
    void sessionCommands_data();
    void sessionCommands();
};

void TestDovCommand::requestBytes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("slash writer with blank") << QByteArray::fromStdString(DovCommand::oRequest("get /regulator=", 3, true))
                                             << QByteArray("get /regulator=3 ");
    QTest::newRow("bare writer") << QByteArray::fromStdString(DovCommand::oRequest("set_regulator=", 3))
                                 << QByteArray("set_regulator=3");
    QTest::newRow("fraction") << QByteArray::fromStdString(DovCommand::oRequest("set_max_shutter=", 12.5))
                              << QByteArray("set_max_shutter=12.5");
    QTest::newRow("whole double") << QByteArray::fromStdString(DovCommand::oRequest("set_shutter=", 100.0))
                                  << QByteArray("set_shutter=100");
    QTest::newRow("exponent form") << QByteArray::fromStdString(DovCommand::oRequest("set_laser_power=", 1000000.0))
                                   << QByteArray("set_laser_power=1e+06");
    QTest::newRow("six significant digits")
        << QByteArray::fromStdString(DovCommand::oRequest("get /digout_offset=", 1234567.0))
        << QByteArray("get /digout_offset=1.23457e+06");
    QTest::newRow("negative integer") << QByteArray::fromStdString(DovCommand::oRequest("set_n_sampling=", -4))
                                      << QByteArray("set_n_sampling=-4");
    QTest::newRow("frequency") << QByteArray::fromStdString(DovCommand::oRequest("get /freq=", 1000, true))
                               << QByteArray("get /freq=1000 ");
    QTest::newRow("literal with blank") << QByteArray::fromStdString(DovCommand::oRequest("get /measure_stop", true))
                                        << QByteArray("get /measure_stop ");
}

void TestDovCommand::requestBytes()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    QCOMPARE(request, expected);
    QVERIFY(!request.contains('\r'));
    QVERIFY(!request.contains('\n'));
}

void TestDovCommand::timeouts_data()
{
    QTest::addColumn<int>("characterDelay");
    QTest::addColumn<int>("lineDelay");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("allowance");
    QTest::addColumn<double>("timeout");
    QTest::newRow("no delays") << 0 << 0 << 13 << 2000.0 << 2000.0;
    QTest::newRow("get_regulator with delays") << 2 << 10 << 13 << 2000.0 << 2036.0;
    QTest::newRow("probe of two bytes") << 1 << 5 << 2 << 2000.0 << 2007.0;
    // Without the fixed allowance (the "Tolk" status read) the formula alone could give 0, which
    // the channel takes as "read nothing": the floor keeps a real wait.
    QTest::newRow("status read without delays") << 0 << 0 << 1 << 0.0 << DovCommand::kMinimumTimeoutMs;
    QTest::newRow("status read with small delays") << 1 << 5 << 1 << 0.0 << DovCommand::kMinimumTimeoutMs;
    QTest::newRow("status read with long delays") << 100 << 600 << 1 << 0.0 << 700.0;
}

void TestDovCommand::timeouts()
{
    QFETCH(int, characterDelay);
    QFETCH(int, lineDelay);
    QFETCH(int, length);
    QFETCH(double, allowance);
    QFETCH(double, timeout);
    QCOMPARE(DovCommand::dTimeout(characterDelay, lineDelay, std::size_t(length), allowance), timeout);
}

void TestDovCommand::answerValues_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("chars");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain") << QByteArray("OK:laser=50") << "OK:laser=(.*)" << 15 << true << QByteArray("50");
    QTest::newRow("value at its own match, not the first '='")
        << QByteArray("OK:freq=1000OK:laser=50") << "OK:laser=(.*)" << 15 << true << QByteArray("50");
    QTest::newRow("stray bytes and line end")
        << QByteArray("\x01\x02OK:meas_freq=1500\r\n") << "OK:meas_freq=(.*)" << 15 << true
        << QByteArray("1500\r\n");
    QTest::newRow("cut to its characters") << QByteArray("OK:enc_rshift=123") << "OK:enc_rshift=[0-9]{1,2}" << 2
                                           << true << QByteArray("12");
    QTest::newRow("other key") << QByteArray("OK:freq=1000") << "OK:laser=(.*)" << 15 << false << QByteArray();
    QTest::newRow("empty value") << QByteArray("OK:laser=") << "OK:laser=(.*)" << 15 << true << QByteArray();
    QTest::newRow("no '=' in the match") << QByteArray("1000 Hz") << "(.*)" << 10 << true << QByteArray("1000 Hz");
    QTest::newRow("user I/O answer") << QByteArray("OK:usr_io1_pin_function=6")
                                     << "OK:usr_io1_pin_function=[0-9]{1,2}" << 2 << true << QByteArray("6");
}

void TestDovCommand::answerValues()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, pattern);
    QFETCH(int, chars);
    QFETCH(bool, matched);
    QFETCH(QByteArray, value);
    std::string text = "untouched";
    QCOMPARE(DovCommand::bAnswerValue(answer.toStdString(), pattern, chars, &text), matched);
    if (matched)
        QCOMPARE(QByteArray::fromStdString(text), value);
    else
        QCOMPARE(text, std::string("untouched"));
}

void TestDovCommand::numbersFromAnswers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("number");
    QTest::newRow("line end after") << QByteArray("1500\r\n") << 1500 << 1500.0;
    QTest::newRow("fraction") << QByteArray("12.5") << 12 << 12.5;
    QTest::newRow("leading blanks and sign") << QByteArray("  -3.25x") << -3 << -3.25;
    QTest::newRow("exponent") << QByteArray("1e+06") << 1 << 1000000.0;
    QTest::newRow("no number") << QByteArray("abc") << 0 << 0.0;
    QTest::newRow("empty") << QByteArray() << 0 << 0.0;
    QTest::newRow("comma is not a decimal point") << QByteArray("12,5") << 12 << 12.0;
}

void TestDovCommand::numbersFromAnswers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, integer);
    QFETCH(double, number);
    QCOMPARE(DovCommand::nInteger(text.toStdString()), integer);
    QCOMPARE(DovCommand::dNumber(text.toStdString()), number);
}

void TestDovCommand::textsFromAnswers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("line end") << QByteArray("P1.4\r\n") << "P1.4";
    QTest::newRow("stream bytes after the line") << QByteArray("1000\r\npD\x00\x00") << "1000";
    QTest::newRow("blanks") << QByteArray(" 00:11:22:33:44:55 ") << "00:11:22:33:44:55";
    QTest::newRow("whole text") << QByteArray("HW2.1") << "HW2.1";
}

void TestDovCommand::textsFromAnswers()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, value);
    QCOMPARE(DovCommand::oText(text.toStdString()), value);
}

void TestDovCommand::numbersUnderGermanLocale()
{
    // The C library's locale is what atof/printf follow: make a German one available.
    QTemporaryDir locales;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {"-i", "de_DE", "-f", "UTF-8", locales.filePath(QStringLiteral("de_DE.UTF-8"))});
        localedef.waitForFinished(60000);
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
    }
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("no German locale can be made on this machine");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", 12.5);
    QCOMPARE(QByteArray(buffer), QByteArray("12,5"));
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));

    QCOMPARE(DovCommand::oRequest("set_max_shutter=", 12.5), std::string("set_max_shutter=12.5"));
    QCOMPARE(DovCommand::oRequest("set_laser_power=", 1000000.0), std::string("set_laser_power=1e+06"));
    QCOMPARE(DovCommand::oRequest("get /freq=", 10000, true), std::string("get /freq=10000 "));
    QCOMPARE(DovCommand::dNumber("0.75\r\n"), 0.75);
    QCOMPARE(DovCommand::dNumber("12,5"), 12.0);
    QCOMPARE(DovCommand::nInteger("1500"), 1500);

    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}

void TestDovCommand::tolkRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    const auto bytes = [](const std::string& text) { return QByteArray(text.data(), int(text.size())); };
    QTest::newRow("MinValue 5000 of 10000") << bytes(DovCommand::oTolkValue(0x27, DovCommand::nTolkRaw(5000, 10000)))
                                            << QByteArray("\x27\x80\x00", 3);
    QTest::newRow("MaxValue 10000 of 10000")
        << bytes(DovCommand::oTolkValue(0x26, DovCommand::nTolkRaw(10000, 10000))) << QByteArray("\x26\xFF\xFF", 3);
    QTest::newRow("MaxValue 0") << bytes(DovCommand::oTolkValue(0x26, DovCommand::nTolkRaw(0, 10000)))
                                << QByteArray("\x26\x00\x00", 3);
    QTest::newRow("intensity limit") << bytes(DovCommand::oTolkValue(0x28, 200)) << QByteArray("\x28\x00\xC8", 3);
    QTest::newRow("range end, high byte first") << bytes(DovCommand::oTolkValue(0x2D, 0x1234))
                                                << QByteArray("\x2D\x12\x34", 3);
    QTest::newRow("rate entry 3") << bytes(DovCommand::oTolkRate(DovCommand::nTolkRateByte(3)))
                                  << QByteArray("\x2B\x0A", 2);
    QTest::newRow("rate entry 1") << bytes(DovCommand::oTolkRate(DovCommand::nTolkRateByte(1)))
                                  << QByteArray("\x2B\x00", 2);
}

void TestDovCommand::tolkRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    QCOMPARE(request.toHex(' '), expected.toHex(' '));
    QCOMPARE(DovCommand::nTolkRateByte(0), -1);  // entry 0 sends nothing
}

void TestDovCommand::packetFields()
{
    QByteArray packet(1992, '\0');
    packet[0] = 'P';
    packet[1] = 'D';
    const QByteArray product("TESK1/50");
    const QByteArray firmware("V5.3.1");
    packet.replace(28, product.size(), product);
    packet.replace(52, firmware.size(), firmware);
    packet[68] = char(50);
    QVERIFY(DovPacket::bIsMeasurement(packet));
    QCOMPARE(DovPacket::nKind(packet), quint32(0x4450));
    QCOMPARE(DovPacket::oProduct(packet), QStringLiteral("TESK1/50"));
    QCOMPARE(DovPacket::oFirmware(packet), QStringLiteral("V5.3.1"));
    QCOMPARE(DovPacket::oVariant(DovPacket::oProduct(packet)), QStringLiteral("1"));
    QCOMPARE(DovPacket::oProductName(DovPacket::oProduct(packet)), QStringLiteral("TESK1"));
    QCOMPARE(DovPacket::nWord(packet, 68), quint16(50));

    // A field without its zero stops at the field's end; a short packet is no measurement.
    QByteArray full = packet;
    full.replace(28, 12, QByteArray(12, 'A'));
    QCOMPARE(DovPacket::oProduct(full), QString(12, QLatin1Char('A')));
    QVERIFY(!DovPacket::bIsMeasurement(packet.left(95)));
    QByteArray shifted = QByteArray("\x01") + packet;
    QVERIFY(!DovPacket::bIsMeasurement(shifted));
    QCOMPARE(DovPacket::oVariant(QStringLiteral("TESK")), QString());
}

void TestDovCommand::firmwareTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::newRow("V5.3.1") << "V5.3.1" << true << 5 << 3 << 1;
    QTest::newRow("V4.9.0") << "V4.9.0" << true << 4 << 9 << 0;
    QTest::newRow("one-character first part keeps the major") << "5.50.2" << true << 3 << 50 << 2;
    QTest::newRow("two parts") << "V5.3" << false << 3 << 49 << 0;
    QTest::newRow("four parts") << "V5.3.1.0" << false << 3 << 49 << 0;
    QTest::newRow("not numbers") << "Va.b.c" << false << 3 << 49 << 0;
}

void TestDovCommand::firmwareTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    int currentMajor = 3;
    int currentMinor = 49;
    int currentPatch = 0;
    QCOMPARE(DovPacket::bParseFirmware(text, &currentMajor, &currentMinor, &currentPatch), parsed);
    QCOMPARE(currentMajor, major);
    QCOMPARE(currentMinor, minor);
    QCOMPARE(currentPatch, patch);
}

void TestDovCommand::tolkStatus_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("valid");
    QByteArray status(461, '\0');
    status[0] = char(0x02);
    status[1] = char(0x23);
    QTest::newRow("marker 0x2302") << status << true;
    QByteArray swapped = status;
    swapped[0] = char(0x23);
    swapped[1] = char(0x02);
    QTest::newRow("marker in the wrong byte order") << swapped << false;
    QTest::newRow("no answer") << QByteArray() << false;
    QTest::newRow("24 bytes only") << status.left(24) << false;
    QTest::newRow("text answer") << QByteArray("OK:something happened here") << false;
}

void TestDovCommand::tolkStatus()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, valid);
    QCOMPARE(DovPacket::bIsTolkStatus(packet), valid);
}

void TestDovCommand::portInfoAddresses_data()
{
    QTest::addColumn<QString>("portInfo");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("ipv4");
    QTest::newRow("search result") << "IPADDR=10.1.2.3;ETHADDR=00:11:22:33:44:55" << "10.1.2.3" << true;
    QTest::newRow("no ';'") << "IPADDR=10.1.2.3" << "10.1.2.3" << true;
    QTest::newRow("';' before '='") << "10.1.2.3;ETHADDR=00:11" << "00:11" << false;
    QTest::newRow("no '='") << "10.1.2.3;junk" << "10.1.2.3" << true;
    QTest::newRow("neither") << "127.0.0.2" << "127.0.0.2" << true;
    QTest::newRow("host name") << "IPADDR=sensor.local;ETHADDR=x" << "sensor.local" << false;
    QTest::newRow("short form") << "IPADDR=10.1;ETHADDR=x" << "10.1" << false;
    QTest::newRow("octet too large") << "IPADDR=10.1.2.300;ETHADDR=x" << "10.1.2.300" << false;
    QTest::newRow("IPv6") << "IPADDR=::1;ETHADDR=x" << "::1" << false;
    QTest::newRow("markup") << "IPADDR=<b>1.2.3.4</b>;ETHADDR=x" << "<b>1.2.3.4</b>" << false;
}

void TestDovCommand::portInfoAddresses()
{
    QFETCH(QString, portInfo);
    QFETCH(QString, address);
    QFETCH(bool, ipv4);
    QCOMPARE(SensorWindow::oAddressFromPortInfo(portInfo), address);
    QCOMPARE(SensorWindow::bIsIpv4(address), ipv4);
}

void TestDovCommand::readerTables()
{
    // Every user I/O reader asks for the key of its output and fills the item of its output.
    for (int output = 1; output <= 4; ++output) {
        const DovReader pin = DovReaders::oUserIo(output, QStringLiteral("pin_function"));
        QCOMPARE(QByteArray::fromStdString(pin.oRequest),
                 QByteArray("get /get_usrio") + QByteArray::number(output) + "_pin_function");
        QCOMPARE(pin.oItem, QStringLiteral("A%1PinFunction").arg(output));
        QVERIFY(pin.oPattern.startsWith(QStringLiteral("OK:usr_io%1_pin_function=").arg(output)));
        QVERIFY(!DovReaders::oPinFunctionCodes(output).isEmpty());
        const DovReader hysteresis = DovReaders::oUserIo(output, QStringLiteral("hysteresis_mm"));
        QVERIFY(QByteArray::fromStdString(hysteresis.oRequest).endsWith("_hysteresis_mm "));
    }
    // Newer sensors read their own items; older ones read the regulator in the slash form.
    const QList<DovReader> extended = DovReaders::oReadAll(QStringLiteral("1"), true);
    const QList<DovReader> older = DovReaders::oReadAll(QStringLiteral("0"), false);
    const auto requests = [](const QList<DovReader>& list) {
        QStringList out;
        for (const DovReader& r : list)
            out << QString::fromStdString(r.oRequest);
        return out;
    };
    QVERIFY(requests(extended).contains(QStringLiteral("get_meas_freq")));
    QVERIFY(!requests(older).contains(QStringLiteral("get_meas_freq")));
    QVERIFY(requests(older).contains(QStringLiteral("get /get_regulator")));
}

void TestDovCommand::laserEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("3 steps") << 3 << QStringList{"Auto", "0.3mW", "0.2mW", "0.1mW", "Laser off"};
    QTest::newRow("10 steps") << 10
                              << QStringList{"Auto", "1mW (Laser Class 2)", "0.9mW", "0.8mW", "0.7mW", "0.6mW",
                                             "0.5mW", "0.39mW (Laser Class 1)", "0.3mW", "0.2mW", "0.1mW",
                                             "Laser off"};
}

void TestDovCommand::laserEntries()
{
    QFETCH(int, count);
    QFETCH(QStringList, names);
    QCOMPARE(DovLaserEntries::oNames(count), names);
    const QMap<QString, int> entries = DovLaserEntries::oEntries(count);
    QCOMPARE(entries.size(), count > 0 ? count + 1 : 0);
    if (count > 0) {
        QCOMPARE(entries.value(QStringLiteral("Auto")), 0);
        QCOMPARE(entries.value(DovLaserEntries::oPower(count)), 1);
        QCOMPARE(entries.value(QStringLiteral("0.1mW")), count);
    }
}

void TestDovCommand::rateEntries_data()
{
    QTest::addColumn<bool>("variantOne");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("entry");
    // Variant "1": exact values first, then ranges; gaps between ranges change nothing.
    QTest::newRow("1: exact 2358") << true << "2358" << 3;
    QTest::newRow("1: exact 17361") << true << "17361" << 0;
    QTest::newRow("1: exact 34013") << true << "34013" << 14;
    QTest::newRow("1: exact 1160 before its range") << true << "1160" << 12;
    QTest::newRow("1: 10") << true << "10" << 0;
    QTest::newRow("1: 50") << true << "50" << 4;
    QTest::newRow("1: 2000") << true << "2000" << 19;
    QTest::newRow("1: 29101") << true << "29101" << 40;
    QTest::newRow("1: gap 11") << true << "11" << -1;
    QTest::newRow("1: gap 18500") << true << "18500" << -1;
    QTest::newRow("1: above all") << true << "40000" << -1;
    // Other variants: up to four characters in kHz, longer texts in Hz.
    QTest::newRow("other: 899 counts as 900") << false << "899" << 32;
    QTest::newRow("other: 100") << false << "100" << 24;
    QTest::newRow("other: 20000 Hz") << false << "20000" << 19;
    QTest::newRow("other: 5000") << false << "5000" << 0;
    QTest::newRow("other: 7") << false << "7" << 7;
    QTest::newRow("other: 0") << false << "0" << 19;
    QTest::newRow("other: 22") << false << "22" << 20;
    QTest::newRow("other: 24") << false << "24" << 21;
    QTest::newRow("other: 27") << false << "27" << 22;
    QTest::newRow("other: 30") << false << "30" << 23;
    QTest::newRow("other: 27500 Hz rounds up") << false << "27500" << 23;
    QTest::newRow("other: 50") << false << "50" << -1;
    QTest::newRow("other: 905") << false << "905" << -1;
    QTest::newRow("other: empty") << false << "" << -1;
}

void TestDovCommand::rateEntries()
{
    QFETCH(bool, variantOne);
    QFETCH(QString, rate);
    QFETCH(int, entry);
    QCOMPARE(variantOne ? DovRateTable::nVariantOneEntry(rate.toInt()) : DovRateTable::nOtherEntry(rate), entry);
}

// The device session's commands over the command protocol: the factory reset is its request,
// done once it went out and unanswered when it did not; no other command is sent.
void TestDovCommand::sessionCommands_data()
{
    using Command = SessionExchange::Command;
    using Result = SessionExchange::Result;
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("goesOut");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("requests");
    QTest::newRow("factory reset gone out") << true << int(Command::FactoryReset) << true << int(Result::Done) << 1;
    QTest::newRow("factory reset not gone out") << true << int(Command::FactoryReset) << false << int(Result::Unanswered)
                                                << 1;
    QTest::newRow("factory reset without a request") << false << int(Command::FactoryReset) << true
                                                     << int(Result::Refused) << 0;
    QTest::newRow("device reset") << true << int(Command::DeviceReset) << true << int(Result::Refused) << 0;
    QTest::newRow("application reset") << true << int(Command::ApplicationReset) << true << int(Result::Refused) << 0;
}

void TestDovCommand::sessionCommands()
{
    QFETCH(bool, offered);
    QFETCH(int, command);
    QFETCH(bool, goesOut);
    int requests = 0;
    std::function<bool()> reset;
    if (offered)
        reset = [&requests, goesOut]() {
            ++requests;
            return goesOut;
        };
    DovSessionExchange exchange([]() { return true; }, reset);
    const SessionExchange::Reply reply = exchange.oCommand(SessionExchange::Command(command));
    QTEST(int(reply.eResult), "result");
    QTEST(requests, "requests");
}

QTEST_GUILESS_MAIN(TestDovCommand)
#include "tst_dov_command.moc"
