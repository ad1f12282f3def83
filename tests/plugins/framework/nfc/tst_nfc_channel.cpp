// The NFC reader's command channel: the request each operation hands to the window's request
// operation, the time-out rule, and what a reply gives (register data from its fixed places,
// writes refused on "ERROR", answer texts cut at NUL).
#include "plugins/framework/nfc/NfcReaderChannel.h"

#include <QRegExp>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Sequence = Morlix::CommunicationInterface::DataSequence;

Q_DECLARE_METATYPE(std::string)

namespace {

std::string bytes(const QByteArray& data)
{
    return std::string(data.constData(), std::size_t(data.size()));
}

// The reader on the far side of the request operation: one fixed reply (nothing when `silent`),
// matched with the channel's own rule (the pattern searched in what arrived).
struct FakeReader
{
    std::string oReply;
    bool bSilent = false;
    std::vector<Sequence> oSent;
    int nFrames = 0;

    NfcReaderChannel::Port port(unsigned int characterDelay = 0, unsigned int lineDelay = 0)
    {
        NfcReaderChannel::Port port;
        port.fSend = [this](Morlix::CommunicationInterface::DataFrame* frame) {
            ++nFrames;
            for (auto& sequence : *frame) {
                oSent.push_back(sequence);
                if (bSilent)
                    continue;
                sequence.oAnswer = oReply;
                QRegExp expression(QString::fromStdString(sequence.oExpectedAnswer));
                const QString text = QString::fromLatin1(oReply.data(), int(oReply.size()));
                sequence.nResult = expression.indexIn(text) >= 0 ? 1 : 0;
            }
        };
        port.nCharacterDelayMs = characterDelay;
        port.nLineDelayMs = lineDelay;
        return port;
    }
};

} // namespace

class TestNfcChannel : public QObject
{
    Q_OBJECT
private slots:
    void timeout_data();
    void timeout();
    void commandTexts();
    void registerRead_data();
    void registerRead();
    void write_data();
    void write();
    void answerText_data();
    void answerText();
    void oneRequestPerFrame();
};

void TestNfcChannel::timeout_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<uint>("characterDelay");
    QTest::addColumn<uint>("lineDelay");
    QTest::addColumn<double>("timeout");
    QTest::newRow("read of register 33, no delays") << 7 << 0u << 0u << 2000.0;
    QTest::newRow("write with its data") << 13 << 2u << 10u << 2036.0;
    QTest::newRow("poll") << 5 << 5u << 100u << 2125.0;
    // Unsigned 32-bit arithmetic: a sum past 2^32 wraps as the reader's timing rule has it.
    QTest::newRow("wraps") << 2 << 0x80000000u << 0u << 2000.0;
}

void TestNfcChannel::timeout()
{
    QFETCH(int, bytes);
    QFETCH(uint, characterDelay);
    QFETCH(uint, lineDelay);
    QFETCH(double, timeout);
    QCOMPARE(NfcReaderChannel::dTimeoutMs(std::size_t(bytes), characterDelay, lineDelay), timeout);

    FakeReader reader;
    NfcReaderChannel channel(reader.port(characterDelay, lineDelay));
    channel.bSendFrame(std::string(std::size_t(bytes), 'A'));
    QCOMPARE(reader.oSent.size(), std::size_t(1));
    QCOMPARE(reader.oSent.front().dTimeout, timeout);
    QCOMPARE(reader.oSent.front().nCharDelay, 0);
    QCOMPARE(reader.oSent.front().nPostSendPause, 0);
}

void TestNfcChannel::commandTexts()
{
    QCOMPARE(NfcReaderChannel::oReadCommand(5), std::string("AT+R5\r"));
    QCOMPARE(NfcReaderChannel::oReadCommand(33), std::string("AT+R33\r"));
    const QByteArray data = QByteArray::fromHex("FD020100");
    QCOMPARE(NfcReaderChannel::oWriteFrame(32, true, data), std::string("AT+w32,4\r") + bytes(data));
    QCOMPARE(NfcReaderChannel::oWriteFrame(36, false, QByteArray::fromHex("0219AE0B")),
             std::string("AT+W36,4\r") + bytes(QByteArray::fromHex("0219AE0B")));
    // A write carries exactly one register's bytes.
    QCOMPARE(NfcReaderChannel::oWriteFrame(33, false, QByteArray::fromHex("0000")), std::string());
    QCOMPARE(std::string(NfcReaderChannel::kIdentifyCommand), std::string("ATI\r"));
    QCOMPARE(std::string(NfcReaderChannel::kPollCommand), std::string("AT+I\r"));
}

void TestNfcChannel::registerRead_data()
{
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("four bytes") << bytes("+DATA33:" + QByteArray::fromHex("000A1428") + "\r\nOK\r\n") << false
                                << QByteArray::fromHex("000A1428");
    QTest::newRow("NUL and colon in the data") << bytes("+DATA33:" + QByteArray::fromHex("003A0000")) << false
                                               << QByteArray::fromHex("003A0000");
    // Collected up to its 12 bytes: a reply cut short is no answer.
    QTest::newRow("two bytes only") << bytes("+DATA33:" + QByteArray::fromHex("0102")) << false << QByteArray();
    QTest::newRow("echo in front") << std::string("AT+R33\r+DATA33:abcd") << false << QByteArray();
    QTest::newRow("colon at 6") << std::string("+DATA3:abcdef") << false << QByteArray();
    QTest::newRow("error") << std::string("\r\nERROR\r\n") << false << QByteArray();
    // A refusal in the register reply's own form carries no data either.
    QTest::newRow("error with a colon at 7") << std::string("+DERROR:\n") << false << QByteArray();
    QTest::newRow("error with four bytes behind") << std::string("+DERROR:abcd") << false << QByteArray();
    QTest::newRow("unanswered") << std::string() << true << QByteArray();
    // A late answer of another register's read, which timed out, is passed over.
    QTest::newRow("another register's late reply first")
        << bytes("+DATA34:" + QByteArray::fromHex("1E283233") + "\r\nOK\r\n+DATA33:" + QByteArray::fromHex("000A1428") + "\r\nOK\r\n")
        << false << QByteArray::fromHex("000A1428");
    QTest::newRow("another register's late reply only") << bytes("+DATA34:" + QByteArray::fromHex("1E283233") + "\r\nOK\r\n")
                                                        << false << QByteArray();
}

void TestNfcChannel::registerRead()
{
    QFETCH(std::string, reply);
    QFETCH(bool, silent);
    QFETCH(QByteArray, data);
    FakeReader reader;
    reader.oReply = reply;
    reader.bSilent = silent;
    NfcReaderChannel channel(reader.port());
    const QByteArray result = channel.oSendAtCommand("AT+R33\r");
    QCOMPARE(result, data);
    QCOMPARE(result.isNull(), data.isEmpty());
    QCOMPARE(reader.oSent.front().oRequest, std::string("AT+R33\r"));
}

void TestNfcChannel::write_data()
{
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ok") << std::string("\r\nOK\r\n") << false << true;
    QTest::newRow("any other text") << std::string("done") << false << true;
    QTest::newRow("error") << std::string("\r\nERROR\r\n") << false << false;
    QTest::newRow("error inside") << std::string("+W:ERROR 3") << false << false;
    QTest::newRow("unanswered") << std::string() << true << false;
}

void TestNfcChannel::write()
{
    QFETCH(std::string, reply);
    QFETCH(bool, silent);
    QFETCH(bool, accepted);
    FakeReader reader;
    reader.oReply = reply;
    reader.bSilent = silent;
    NfcReaderChannel channel(reader.port());
    const std::string frame = NfcReaderChannel::oWriteFrame(33, true, QByteArray::fromHex("00000A14"));
    QCOMPARE(channel.bSendFrame(frame), accepted);
    QCOMPARE(reader.oSent.front().oRequest, frame);
    QCOMPARE(reader.oSent.front().oExpectedAnswer, std::string(".*"));
}

void TestNfcChannel::answerText_data()
{
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("identify") << std::string("\r\nubisys reader\r\nOK\r\n") << std::string("OK") << "\r\nubisys reader\r\nOK\r\n";
    QTest::newRow("cut at NUL") << std::string("+RSSI=3\0xyz", 11) << std::string(".*") << "+RSSI=3";
    QTest::newRow("pattern not met") << std::string("busy") << std::string("DATA") << "";
}

void TestNfcChannel::answerText()
{
    QFETCH(std::string, reply);
    QFETCH(std::string, pattern);
    QFETCH(QString, text);
    FakeReader reader;
    reader.oReply = reply;
    NfcReaderChannel channel(reader.port());
    QCOMPARE(channel.oSendFrameAndRead("ATI\r", pattern), text);
    QCOMPARE(reader.oSent.front().oExpectedAnswer, pattern);
}

void TestNfcChannel::oneRequestPerFrame()
{
    FakeReader reader;
    reader.oReply = "\r\nOK\r\n";
    NfcReaderChannel channel(reader.port());
    channel.oSendAtCommand("AT+R5\r");
    channel.bSendFrame("ATI\r");
    channel.oSendFrameAndRead("AT+I\r", ".*");
    QCOMPARE(reader.nFrames, 3);
    QCOMPARE(reader.oSent.size(), std::size_t(3));
    // Without a request operation nothing goes out and nothing is answered.
    NfcReaderChannel none(NfcReaderChannel::Port{});
    QVERIFY(none.oSendAtCommand("AT+R5\r").isNull());
    QVERIFY(!none.bSendFrame("ATI\r"));
}

QTEST_GUILESS_MAIN(TestNfcChannel)
#include "tst_nfc_channel.moc"
