// The NFC reader's command language held to its own examples. Every command the roller sensor's
// window and probe send, exactly as it goes out (a write's four raw bytes after its "\r"), is sent
// to the simulated reader with the roller sensor's tag on its real pseudo-terminal; its reply must
// have what the system relies on (the reader's maker in the identify text, "+RSSI=" and a digit,
// "DATA" and the register form: "+" at index 0, the first ":" at index 7, the four data bytes).
// The example replies, the CRC example and the block's example bytes are read by the family's
// decoders.
#include "RawTerminal.h"
#include "SimProcess.h"
#include "TornaParameterBlock.h"
#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/nfc/NfcReaderProbe.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"

#include <QFileInfo>
#include <QtTest>

using CorvelSensorPlugin::Core::NfcReaderChannel;
using CorvelSensorPlugin::Core::NfcReaderProbe;
using CorvelSensorPlugin::Core::NfcSessionExchange;
using CorvelSensorPlugin::Core::TornaParameterBlock;
using Sequence = Morlix::CommunicationInterface::DataSequence;

namespace {

constexpr int kAnswerMs = 10000;

struct Rig
{
    SimProcess sim;
    RawTerminal terminal;

    bool bStart()
    {
        return sim.bStart(QStringLiteral("kalvio-sim-nfc"),
                          {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("torna-roller.json"))})
            && terminal.bOpen(sim.oFirstLine());
    }
    // The reply to command: read until it ends with the reader's "OK" or "ERROR" line.
    QByteArray oReply(const QByteArray& command)
    {
        QByteArray reply = terminal.oExchange(command, kAnswerMs);
        while (!reply.isEmpty() && !reply.endsWith("OK\r\n") && !reply.endsWith("ERROR\r\n")) {
            const QByteArray more = terminal.oExchange(QByteArray(), kAnswerMs);
            if (more.isEmpty())
                break;
            reply += more;
        }
        return reply;
    }
};

// A worked request as the channel leaves it: answered with reply.
Sequence answered(const QByteArray& reply)
{
    Sequence sequence;
    sequence.oAnswer = reply.toStdString();
    sequence.nResult = 1;
    return sequence;
}

QByteArray withData(const char* command, const char* hex)
{
    return QByteArray(command) + QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

} // namespace

class TestNfcExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void writeFrames_data();
    void writeFrames();
    void registerReplies_data();
    void registerReplies();
    void pollReplies_data();
    void pollReplies();
    void identifyReplies_data();
    void identifyReplies();
    void tagIdentity_data();
    void tagIdentity();
    void timeouts_data();
    void timeouts();
    void blockCrc();
    void blockBytes_data();
    void blockBytes();
};

void TestNfcExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
}

void TestNfcExamples::commands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("data");  // a register's four data bytes
    QTest::newRow("ATI: identify the reader") << QByteArray("ATI\r") << "identify" << QByteArray();
    QTest::newRow("AT+I: the status poll") << QByteArray("AT+I\r") << "poll" << QByteArray();
    QTest::newRow("AT+R5: the model number") << QByteArray("AT+R5\r") << "model" << QByteArray("4711");
    QTest::newRow("AT+R11: group and type") << QByteArray("AT+R11\r") << "identity" << QByteArray("0A03");
    QTest::newRow("AT+R32: the command register") << QByteArray("AT+R32\r") << "register"
                                                  << QByteArray::fromHex("FD020000");
    QTest::newRow("AT+R33: block bytes 0-3") << QByteArray("AT+R33\r") << "register" << QByteArray::fromHex("00000A14");
    QTest::newRow("AT+R34: block bytes 4-7") << QByteArray("AT+R34\r") << "register" << QByteArray::fromHex("1E28323C");
    QTest::newRow("AT+R35: block bytes 8-11") << QByteArray("AT+R35\r") << "register" << QByteArray::fromHex("80021800");
    QTest::newRow("AT+R36: block bytes 12-15") << QByteArray("AT+R36\r") << "register" << QByteArray::fromHex("0219D5E0");
    QTest::newRow("AT+W33,4: a full write's quarter") << withData("AT+W33,4\r", "00 00 0A 14") << "write" << QByteArray();
    QTest::newRow("AT+w34,4: a single write's quarter") << withData("AT+w34,4\r", "1E 28 32 3C") << "write"
                                                        << QByteArray();
    QTest::newRow("AT+W32,4 FD 02 05 00: update") << withData("AT+W32,4\r", "FD 02 05 00") << "write" << QByteArray();
    QTest::newRow("AT+W32,4 FD 02 03 00: blink") << withData("AT+W32,4\r", "FD 02 03 00") << "write" << QByteArray();
    QTest::newRow("AT+w32,4 FD 02 04 00: factory reset") << withData("AT+w32,4\r", "FD 02 04 00") << "write"
                                                         << QByteArray();
    QTest::newRow("AT+w32,4 FD 02 01 00: the closing command") << withData("AT+w32,4\r", "FD 02 01 00") << "write"
                                                               << QByteArray();
}

void TestNfcExamples::commands()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, kind);
    QFETCH(QByteArray, data);
    Rig rig;
    QVERIFY(rig.bStart());
    const QByteArray reply = rig.oReply(command);
    const QString text = NfcReaderChannel::oAnswerText(answered(reply));
    QVERIFY2(!reply.isEmpty(), command.constData());
    if (kind == QLatin1String("identify")) {
        QVERIFY(reply.size() > 12);
        QVERIFY(reply.contains(NfcReaderChannel::kReaderMakerText));
        QVERIFY(NfcReaderProbe::bIsReaderAnswer(reply.toStdString()));
    } else if (kind == QLatin1String("poll")) {
        QVERIFY(reply.indexOf("+RSSI=") >= 1);
        QVERIFY(QChar(QLatin1Char(reply.at(reply.indexOf("+RSSI=") + 6))).isDigit());
        QCOMPARE(NfcSessionExchange::nSignalLevel(text), 3);
    } else if (kind == QLatin1String("write")) {
        QVERIFY(!reply.contains("ERROR"));
        QVERIFY(NfcReaderChannel::bAccepted(answered(reply)));
    } else {
        // The register form: "+" at index 0, the first ":" at index 7, the data bytes from index 8.
        QCOMPARE(reply.indexOf('+'), 0);
        QCOMPARE(reply.indexOf(':'), 7);
        QCOMPARE(reply.mid(8, 4), data);
        QCOMPARE(NfcReaderChannel::oRegisterData(answered(reply)), data);
        if (kind == QLatin1String("model")) {
            QVERIFY(reply.contains("DATA"));
            QCOMPARE(NfcSessionExchange::oParseModelNumber(text), QStringLiteral("4711"));
        } else if (kind == QLatin1String("identity")) {
            QVERIFY(reply.contains("DATA"));
            int group = -1;
            int type = -1;
            QVERIFY(NfcSessionExchange::bParseIdentity(text, &group, &type));
            QCOMPARE(group, 10);
            QCOMPARE(type, 3);
        }
    }
}

void TestNfcExamples::writeFrames_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<bool>("lowerCase");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("AT+W33,4 and four bytes") << 33 << false << QByteArray::fromHex("00000A14")
                                             << withData("AT+W33,4\r", "00 00 0A 14");
    QTest::newRow("AT+w36,4 and four bytes") << 36 << true << QByteArray::fromHex("0219D5E0")
                                             << withData("AT+w36,4\r", "02 19 D5 E0");
    QTest::newRow("AT+W32,4 FD 02 05 00") << 32 << false << QByteArray::fromHex("FD020500")
                                          << withData("AT+W32,4\r", "FD 02 05 00");
    QTest::newRow("AT+w32,4 FD 02 04 00") << 32 << true << QByteArray::fromHex("FD020400")
                                          << withData("AT+w32,4\r", "FD 02 04 00");
}

void TestNfcExamples::writeFrames()
{
    QFETCH(int, reg);
    QFETCH(bool, lowerCase);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);
    const std::string built = NfcReaderChannel::oWriteFrame(reg, lowerCase, data);
    QCOMPARE(QByteArray(built.data(), int(built.size())), frame);
    QCOMPARE(QByteArray::fromStdString(NfcReaderChannel::oReadCommand(33)), QByteArray("AT+R33\r"));
}

void TestNfcExamples::registerReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("four bytes, a 00 and a \":\" among them")
        << QByteArray("+DATA33:\0:\x0A\x14\r\nOK\r\n", 16) << QByteArray("\0:\x0A\x14", 4);
    QTest::newRow("only two bytes after the \":\"") << QByteArray("+DATA33:\x1E\x28") << QByteArray("\x1E\x28");
    QTest::newRow("an echo of the command first") << QByteArray("AT+R33\r+DATA33:\x1E\x28\x32\x3C\r\nOK\r\n")
                                                  << QByteArray();
    QTest::newRow("the first \":\" at index 6") << QByteArray("+DATA3:\x1E\x28\x32\x3C\r\nOK\r\n") << QByteArray();
}

void TestNfcExamples::registerReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, data);
    QCOMPARE(NfcReaderChannel::oRegisterData(answered(reply)), data);
}

void TestNfcExamples::pollReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("level");  // -1: no value
    QTest::newRow("+RSSI= followed by 3") << "\r\n+RSSI=3\r\nOK\r\n" << 3;
    QTest::newRow("+RSSI= followed by 9") << "\r\n+RSSI=9\r\nOK\r\n" << 9;
    QTest::newRow("+RSSI= followed by 0") << "\r\n+RSSI=0\r\nOK\r\n" << 0;
    QTest::newRow("+RSSI= followed by a letter") << "\r\n+RSSI=x\r\nOK\r\n" << 0;
    QTest::newRow("without +RSSI=") << "\r\nOK\r\n" << -1;
    QTest::newRow("+RSSI= at index 0") << "+RSSI=3\r\nOK\r\n" << -1;
}

void TestNfcExamples::pollReplies()
{
    QFETCH(QString, reply);
    QFETCH(int, level);
    QCOMPARE(NfcSessionExchange::nSignalLevel(reply), level);
}

void TestNfcExamples::identifyReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("reader");
    QTest::newRow("13 bytes with ubisys") << QByteArray("\r\nubisys 1.4\r") << true;
    QTest::newRow("exactly 12 bytes with ubisys") << QByteArray("\r\nubisys 1.4") << false;
    QTest::newRow("another maker") << QByteArray("\r\nother reader 2.0\r\nOK\r\n") << false;
}

void TestNfcExamples::identifyReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, reader);
    QCOMPARE(NfcReaderProbe::bIsReaderAnswer(reply.toStdString()), reader);
}

void TestNfcExamples::tagIdentity_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::newRow("\":\" above index 3 followed by 0A03") << QByteArray("+DATA11:0A03\r\nOK\r\n") << true << 10 << 3;
    QTest::newRow("no \":\"") << QByteArray("\r\nERROR\r\n") << false << 0 << 0;
    QTest::newRow("\":\" at index 3") << QByteArray("+DA:0A03\r\nOK\r\n") << false << 0 << 0;
}

void TestNfcExamples::tagIdentity()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, found);
    QFETCH(int, group);
    QFETCH(int, type);
    int gotGroup = 0;
    int gotType = 0;
    QCOMPARE(NfcReaderProbe::bParseTagIdentity(reply.toStdString(), &gotGroup, &gotType), found);
    if (found) {
        QCOMPARE(gotGroup, group);
        QCOMPARE(gotType, type);
    }
}

void TestNfcExamples::timeouts_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("characterDelay");
    QTest::addColumn<int>("lineDelay");
    QTest::addColumn<double>("timeout");
    QTest::newRow("the 7-byte read of register 33 without delays") << 7 << 0 << 0 << 2000.0;
    QTest::newRow("13 bytes at 2 ms and 10 ms") << 13 << 2 << 10 << 2036.0;
}

void TestNfcExamples::timeouts()
{
    QFETCH(int, bytes);
    QFETCH(int, characterDelay);
    QFETCH(int, lineDelay);
    QFETCH(double, timeout);
    QCOMPARE(NfcReaderChannel::dTimeoutMs(std::size_t(bytes), unsigned(characterDelay), unsigned(lineDelay)), timeout);
}

void TestNfcExamples::blockCrc()
{
    // Over the three bytes "abc" the CRC is 0xBF16; bytes 0-13 all 0 give 00 00.
    QCOMPARE(TornaParameterBlock::nCrc(QByteArray("abc")), quint16(0xBF16));
    QByteArray zero(16, '\0');
    zero[14] = '\x55';
    zero[15] = '\x55';
    TornaParameterBlock::vSetCrc(&zero);
    QCOMPARE(zero.mid(14), QByteArray(2, '\0'));
    // The tag's block read from the simulated reader carries the CRC of its bytes 0-13.
    Rig rig;
    QVERIFY(rig.bStart());
    QByteArray block;
    for (int reg = 33; reg <= 36; ++reg)
        block += NfcReaderChannel::oRegisterData(answered(rig.oReply(QByteArray("AT+R") + QByteArray::number(reg) + "\r")));
    QCOMPARE(block.size(), 16);
    QByteArray checked = block;
    TornaParameterBlock::vSetCrc(&checked);
    QCOMPARE(checked.toHex(), block.toHex());
}

void TestNfcExamples::blockBytes_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("value");
    QTest::newRow("byte 8 = 255: switching distance 100") << 8 << 255 << "switchingDistance" << 100;
    QTest::newRow("byte 8 = 128: 50") << 8 << 128 << "switchingDistance" << 50;
    QTest::newRow("byte 8 = 1: 0") << 8 << 1 << "switchingDistance" << 0;
    QTest::newRow("byte 2 = 255: switch-on delay 25") << 2 << 255 << "switchOnDelay" << 25;
    QTest::newRow("byte 2 = 9: 0") << 2 << 9 << "switchOnDelay" << 0;
    QTest::newRow("byte 13, bits 1 and 2: block forwarding 1") << 13 << 0x06 << "blockForwarding" << 1;
    QTest::newRow("byte 13, bit 1: block forwarding 2") << 13 << 0x02 << "blockForwarding" << 2;
    QTest::newRow("byte 12 = 6, byte 10 bit 2 clear: pin 2 function 5") << 12 << 6 << "pin2Function" << 5;
}

void TestNfcExamples::blockBytes()
{
    QFETCH(int, at);
    QFETCH(int, byte);
    QFETCH(QString, id);
    QFETCH(int, value);
    QByteArray block(16, '\0');
    block[at] = char(byte);
    TornaParameterBlock::Context context;
    context.nDeviceType = 3;
    context.bPotiDevice = true;
    context.fValue = [](const QString&) { return -1; };
    context.fShown = [](const QString&) { return true; };
    const TornaParameterBlock::Effects effects = TornaParameterBlock::oDecode(block, {id}, context);
    QVERIFY(effects.oValues.contains(id));
    QCOMPARE(effects.oValues.value(id), value);
}

QTEST_GUILESS_MAIN(TestNfcExamples)
#include "tst_nfc_examples.moc"
