// The Folvarr byte exchange: the 32-byte requests with their check byte, replies used only when
// complete, the little-endian hex reader, and the identification over the catalogue rates.
#include "plugins/framework/folvarr/FolvarrReply.h"
#include "plugins/framework/folvarr/FolvarrRequest.h"
#include "plugins/framework/folvarr/FolvarrSessionExchange.h"

#include "app/communication/AnswerMatcher.h"

#include <QRegExp>
#include <QtTest>
#include <functional>
#include <vector>

using namespace CorvelSensorPlugin::Core;

namespace {

QByteArray bytesOf(const std::string& frame)
{
    return QByteArray(frame.data(), int(frame.size()));
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const char kHeader[] = "24 00 01 00 20 00 00 00 00 00 00 00";

// A reply: header with command and sub-command, the data length, the data and ".;".
std::string reply(quint8 command, quint8 subCommand, const QByteArray& data, quint32 statedLength)
{
    QByteArray bytes = hex(kHeader);
    bytes.append(char(command)).append(char(subCommand));
    bytes.append(QByteArray(10, '\0'));
    for (int i = 0; i < 4; ++i)
        bytes.append(char((statedLength >> (8 * i)) & 0xFF));
    bytes.append(data).append(".;");
    return bytes.toStdString();
}

std::string reply(quint8 command, quint8 subCommand, const QByteArray& data)
{
    return reply(command, subCommand, data, quint32(data.size()));
}

// The same reply as a sensor that ends it as a request ends: a check word (the XOR of every byte
// before it, and 00) before ".;".
std::string checkedReply(quint8 command, quint8 subCommand, const QByteArray& data)
{
    std::string bytes = reply(command, subCommand, data);
    bytes.resize(bytes.size() - 2);
    quint8 check = 0;
    for (char byte : bytes)
        check ^= quint8(byte);
    return bytes + char(check) + '\0' + ".;";
}

// A reply in either layout: the simulator's (data, ".;") or with the check word.
std::string layoutReply(bool checkWord, quint8 command, quint8 subCommand, const QByteArray& data)
{
    return checkWord ? checkedReply(command, subCommand, data) : reply(command, subCommand, data);
}

// The bytes in pieces of `size` (the last one shorter).
QByteArrayList pieces(const std::string& bytes, int size)
{
    QByteArrayList split;
    for (std::size_t at = 0; at < bytes.size(); at += std::size_t(size))
        split << bytesOf(bytes.substr(at, std::size_t(size)));
    return split;
}

// The sensor behind the window's request operation: the channel's matching rule (the pattern
// searched in what arrived), its answer from a rule on the request and the rate it is at.
struct FakeSensor
{
    std::function<std::string(const std::string& request)> fAnswer;
    int nRate = 0;
    std::vector<int> oRatesAsked;
    std::vector<std::string> oSent;

    void vWork(Morlix::CommunicationInterface::DataFrame* frame)
    {
        for (auto& sequence : *frame) {
            oSent.push_back(sequence.oRequest);
            oRatesAsked.push_back(nRate);
            const std::string answer = fAnswer ? fAnswer(sequence.oRequest) : std::string();
            sequence.oAnswer = answer;
            QRegExp expression(QString::fromStdString(sequence.oExpectedAnswer));
            sequence.nResult = !answer.empty() && expression.indexIn(QString::fromLatin1(answer.data(), int(answer.size()))) >= 0;
        }
    }
};

FolvarrSessionExchange::Port portTo(FakeSensor* sensor, std::vector<int> rates = {})
{
    FolvarrSessionExchange::Port port;
    port.fSend = [sensor](Morlix::CommunicationInterface::DataFrame* frame) { sensor->vWork(frame); };
    port.nCharacterDelayMs = 1;
    port.nLineDelayMs = 1200;
    port.oBaudRates = std::move(rates);
    port.fSetBaudRate = [sensor](int rate) { sensor->nRate = rate; };
    return port;
}

// An identification reply of 101 bytes: type word at 40, group word at 42.
std::string identificationReply(quint16 type, quint16 group)
{
    QByteArray data(71, '\0');
    data[40 - 28] = char(type & 0xFF);
    data[41 - 28] = char(type >> 8);
    data[42 - 28] = char(group & 0xFF);
    data[43 - 28] = char(group >> 8);
    return reply(0x00, 0x00, data);
}

} // namespace

class TestFolvarrExchange : public QObject
{
    Q_OBJECT
private slots:
    void requestFrames_data();
    void requestFrames();
    void requestTimeouts();
    void completeness_data();
    void completeness();
    void answerEnds_data();
    void answerEnds();
    void hexReader_data();
    void hexReader();
    void identification_data();
    void identification();
    void cutReplyChangesNothing();
    void replyNamesItsRequest_data();
    void replyNamesItsRequest();
    void writeAndCommand();
};

void TestFolvarrExchange::requestFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    const FolvarrSessionExchange exchange({}, {});
    const quint16 unused = FolvarrRequest::kUnused;
    const quint32 none = FolvarrRequest::kNoValue;
    const auto row = [](const char* name, const FolvarrRequest& request, const char* rest) {
        QTest::newRow(name) << bytesOf(request.frame()) << hex((QByteArray(kHeader) + rest).constData());
    };
    row("identification", FolvarrSessionExchange::oIdentificationRequest(),
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 05 00 2E 3B");
    row("process data", FolvarrSessionExchange::oProcessDataRequest(),
        "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0F 00 2E 3B");
    row("all parameters", exchange.oAllParametersRequest(),
        "0A 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0E 00 2E 3B");
    row("analog outputs", exchange.oAnalogOutputsRequest(),
        "0A 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0A 00 2E 3B");
    row("configuration", exchange.oConfigurationRequest(),
        "0A 07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 00 2E 3B");
    // A delay of output 2 set to 150.
    row("delay on, output 2", exchange.oWriteRequest(10, 14, 1, 0, 0, 150),
        "0A 0E 01 00 00 00 00 00 96 00 00 00 00 00 00 00 96 00 2E 3B");
    row("unused fields as FF FF, no value as zeros", exchange.oWriteRequest(1, 6, 0, unused, unused, none),
        "01 06 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 02 00 2E 3B");
    row("a 16-bit value", exchange.oWriteRequest(3, 5, 1, 0, 0, 300),
        "03 05 01 00 00 00 00 00 2C 01 00 00 00 00 00 00 2F 00 2E 3B");
    row("factory reset", exchange.oWriteRequest(2, 1, unused, unused, unused, none),
        "02 01 FF FF FF FF FF FF 00 00 00 00 00 00 00 00 06 00 2E 3B");
    row("teach 2 on output 2", exchange.oWriteRequest(1, 6, 1, 0, 0, none),
        "01 06 01 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 2E 3B");
}

void TestFolvarrExchange::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.size(), 32);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestFolvarrExchange::requestTimeouts()
{
    FakeSensor sensor;
    const FolvarrSessionExchange exchange(portTo(&sensor), {});
    QCOMPARE(FolvarrSessionExchange::oIdentificationRequest().dTimeoutMs(), 1900.0);
    QCOMPARE(FolvarrSessionExchange::oProcessDataRequest().dTimeoutMs(), 500.0);
    QCOMPARE(exchange.oAllParametersRequest().dTimeoutMs(), 1200.0);
    QCOMPARE(exchange.oWriteRequest(10, 14, 1, 0, 0, 5).dTimeoutMs(), 4700.0);
    const auto sequence = exchange.oConfigurationRequest().oSequence(3);
    // A reply naming the request (0A/07), ended where its header's length says.
    QCOMPARE(sequence.oExpectedAnswer, std::string("\\$[\\s\\S]{11}\\x0a\\x07[\\s\\S]*\\.;$"));
    QCOMPARE(sequence.nCharDelay, 3);
    QCOMPARE(sequence.nPostSendPause, 0);
    QCOMPARE(sequence.dTimeout, 1200.0);
}

void TestFolvarrExchange::answerEnds_data()
{
    QTest::addColumn<QByteArrayList>("arrived");
    QTest::addColumn<int>("matchedAfter");  // the piece after which the channel has the answer; -1: never
    QTest::addColumn<QByteArray>("taken");  // what the exchange takes for the request's reply
    const QByteArray data = hex("01 02 03 04 05 06");
    const QByteArray inner = hex("f4 01 2e 3b 07 08 09");
    for (bool checkWord : {false, true}) {
        const QString layout = checkWord ? QStringLiteral("check word") : QStringLiteral("simulator's layout");
        const auto row = [&layout](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", qPrintable(layout), name);
        };
        const std::string own = layoutReply(checkWord, 0x0A, 0x07, data);
        row("whole") << QByteArrayList{bytesOf(own)} << 0 << bytesOf(own);
        const QByteArrayList seven = pieces(own, 7);
        row("in pieces of 7 bytes") << seven << int(seven.size()) - 1 << bytesOf(own);
        // The data holds the bytes the reply ends on: the piece that ends on them is no end yet.
        const std::string held = layoutReply(checkWord, 0x0A, 0x07, inner);
        const std::size_t after = held.find(".;", 28) + 2;
        row("2E 3B in the data, split after it")
            << QByteArrayList{bytesOf(held.substr(0, after)), bytesOf(held.substr(after))} << 1 << bytesOf(held);
        // A late reply of an earlier request, then the answer, at once or one after the other.
        const std::string late = layoutReply(checkWord, 0x0A, 0x00, hex("63 00 00 00"));
        row("two replies back to back") << QByteArrayList{bytesOf(late + own)} << 0 << bytesOf(own);
        row("a late reply, then the answer") << QByteArrayList{bytesOf(late), bytesOf(own)} << 1 << bytesOf(own);
        row("a late reply with 2E 3B in its data, then the answer")
            << QByteArrayList{bytesOf(layoutReply(checkWord, 0x0A, 0x00, inner) + own)} << 0 << bytesOf(own);
        // Shorter than its header says, and ended: no answer (the exchange finds it cut).
        row("ended short of its length") << QByteArrayList{bytesOf(held.substr(0, after))} << -1
                                         << bytesOf(held.substr(0, after));
    }
}

// Where the channel takes a reply to end, by the framing a Folvarr request gives it, and which
// reply the exchange then takes: a reply ends at the first ".;" at or beyond its header's length
// plus its 30 bytes around the data, whether or not a check word stands before its ".;".
void TestFolvarrExchange::answerEnds()
{
    QFETCH(QByteArrayList, arrived);
    QFETCH(int, matchedAfter);
    QFETCH(QByteArray, taken);
    const FolvarrSessionExchange exchange({}, {});
    const auto sequence = exchange.oConfigurationRequest().oSequence(3);
    AppCore::Communication::AnswerMatcher matcher(sequence.oExpectedAnswer);
    matcher.vSetFraming(sequence.nLengthAt, sequence.nFrameOverhead, 4096, sequence.oFrameEnd);
    std::string buffer;
    int matched = -1;
    for (int i = 0; i < arrived.size() && matched < 0; ++i) {
        const std::size_t from = buffer.size();
        buffer += arrived.at(i).toStdString();
        if (matcher.bMatches(buffer, from))
            matched = i;
    }
    QCOMPARE(matched, matchedAfter);
    const FolvarrReply reply = FolvarrReply::oAnswerTo(buffer, matched >= 0, 0x0A, 0x07);
    QCOMPARE(bytesOf(reply.bytes()).toHex(' '), taken.toHex(' '));
    QCOMPARE(reply.bComplete(), matched >= 0);
}

void TestFolvarrExchange::completeness_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("cut");
    const QByteArray data = hex("01 02 03 04 05 06");
    const auto row = [](const char* name, const std::string& bytes, bool matched, bool complete, bool cut) {
        QTest::newRow(name) << bytesOf(bytes) << matched << complete << cut;
    };
    row("whole", reply(0x0A, 0x07, data), true, true, false);
    row("no data", reply(0x0A, 0x03, QByteArray()), true, true, false);
    // ".;" inside the data ends what the channel reads.
    std::string cut = reply(0x0A, 0x01, hex("f4 01 2e 3b 07 08 09"));
    cut.resize(28 + 4);
    row("ended by .; in its data", cut, true, false, true);
    row("longer than stated", reply(0x0A, 0x07, data, 2), true, true, false);
    row("shorter than the header", "$.;", true, false, true);
    row("not matched", reply(0x0A, 0x07, data), false, false, false);
    std::string other = reply(0x0A, 0x07, data);
    other[0] = '#';
    row("not starting with $", other, true, false, true);
    row("absurd length", reply(0x0A, 0x07, data, 0xFFFFFFF0u), true, false, true);
}

void TestFolvarrExchange::completeness()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, matched);
    QFETCH(bool, complete);
    QFETCH(bool, cut);
    const FolvarrReply reply(bytes.toStdString(), matched);
    QCOMPARE(reply.bComplete(), complete);
    QCOMPARE(reply.bCut(), cut);
    QCOMPARE(FolvarrSessionExchange::oOutcome(reply).bDone(), complete);
}

void TestFolvarrExchange::hexReader_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("value");
    QTest::newRow("16 bit, little-endian") << "00f401" << 2 << 4 << 500u;
    QTest::newRow("one byte") << "0a96" << 2 << 2 << 150u;
    QTest::newRow("not hexadecimal") << "zz01" << 0 << 4 << 0u;
    QTest::newRow("beyond the end") << "f401" << 2 << 4 << 0u;
    QTest::newRow("empty") << "" << 0 << 2 << 0u;
    QTest::newRow("odd count") << "f40" << 0 << 3 << 0u;
}

void TestFolvarrExchange::hexReader()
{
    QFETCH(QString, hex);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(uint, value);
    QCOMPARE(FolvarrReply::nHexAt(hex, position, count), value);
}

void TestFolvarrExchange::identification_data()
{
    QTest::addColumn<int>("sensorRate");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("identity");
    QTest::addColumn<QList<int>>("asked");
    QTest::newRow("last rate first") << 38400 << 7 << false << int(SessionExchange::Identity::Matches)
                                     << QList<int>{38400};
    QTest::newRow("found on the first rate") << 9600 << 7 << false << int(SessionExchange::Identity::Matches)
                                             << QList<int>{38400, 9600};
    QTest::newRow("other group") << 38400 << 8 << false << int(SessionExchange::Identity::Other) << QList<int>{38400};
    QTest::newRow("cut replies only") << 38400 << 7 << true << int(SessionExchange::Identity::Unanswered)
                                      << QList<int>{38400, 9600};
    QTest::newRow("silent") << 115200 << 7 << false << int(SessionExchange::Identity::Unanswered)
                            << QList<int>{38400, 9600};
}

void TestFolvarrExchange::identification()
{
    QFETCH(int, sensorRate);
    QFETCH(int, group);
    QFETCH(bool, cut);
    QFETCH(int, identity);
    QFETCH(QList<int>, asked);
    FakeSensor sensor;
    sensor.fAnswer = [&](const std::string& request) {
        if (sensor.nRate != sensorRate || request != FolvarrSessionExchange::oIdentificationRequest().frame())
            return std::string();
        std::string answer = identificationReply(6, quint16(group));
        if (cut)
            answer = answer.substr(0, 40) + ".;";
        return answer;
    };
    FolvarrSessionExchange::Commands commands;
    commands.fIdentity = [](const FolvarrReply& reply) {
        return reply.u16At(42) == 7 && reply.u16At(40) == 6 ? SessionExchange::Identity::Matches
                                                            : SessionExchange::Identity::Other;
    };
    FolvarrSessionExchange exchange(portTo(&sensor, {9600, 38400}), commands);
    QCOMPARE(int(exchange.eIdentify()), identity);
    QCOMPARE(QList<int>(sensor.oRatesAsked.begin(), sensor.oRatesAsked.end()), asked);
    const bool answered = identity != int(SessionExchange::Identity::Unanswered);
    QCOMPARE(exchange.nAnsweredRate(), answered ? sensorRate : 0);
    QCOMPARE(exchange.identification().bComplete(), answered);
    QCOMPARE(exchange.bCheckConnection(), answered);
}

void TestFolvarrExchange::cutReplyChangesNothing()
{
    FakeSensor sensor;
    std::string whole = reply(0x0A, 0x01, hex("f4 01 2e 3b 07 08"));
    sensor.fAnswer = [&](const std::string&) { return whole; };
    FolvarrSessionExchange::Commands commands;
    FolvarrSessionExchange* self = nullptr;
    commands.fRead = [&self](const QString&, FolvarrSessionExchange::Read* read) {
        read->oRequest = self->oAllParametersRequest();
        read->fValue = [](const FolvarrReply& reply, QVariant* value) {
            *value = FolvarrReply::nHexAt(reply.hexText(), 56, 4);
            return true;
        };
        return true;
    };
    FolvarrSessionExchange exchange(portTo(&sensor), commands);
    self = &exchange;
    SessionExchange::Reply read = exchange.oRead(QStringLiteral("1CenterValue"));
    QVERIFY(read.bDone());
    QCOMPARE(read.oValue.toUInt(), 500u);
    whole.resize(28 + 4);
    read = exchange.oRead(QStringLiteral("1CenterValue"));
    QCOMPARE(int(read.eResult), int(SessionExchange::Result::Refused));
    QVERIFY(!read.oValue.isValid());
    QVERIFY(read.oProblem.contains(QStringLiteral("cut short")));
}

void TestFolvarrExchange::replyNamesItsRequest_data()
{
    QTest::addColumn<QByteArray>("arrived");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("value");
    const std::string own = reply(0x0A, 0x07, hex("2a 00"));
    const std::string lateData = reply(0x0A, 0x00, hex("63 00 00 00"));
    const std::string lateWrite = reply(0x0A, 0x0E, QByteArray());
    const int done = int(SessionExchange::Result::Done);
    QTest::newRow("its own reply") << bytesOf(own) << done << 42;
    QTest::newRow("a late process-data reply before it") << bytesOf(lateData + own) << done << 42;
    QTest::newRow("two late replies before it") << bytesOf(lateWrite + lateData + own) << done << 42;
    QTest::newRow("only a late reply") << bytesOf(lateData) << int(SessionExchange::Result::Unanswered) << -1;
    QTest::newRow("a late reply, then its own cut short")
        << bytesOf(lateData + own.substr(0, 29) + ".;") << int(SessionExchange::Result::Refused) << -1;
}

// A reply names the request it answers in its bytes 12 and 13: a late reply to an earlier request
// that arrives while this one waits is never taken for this request's answer.
void TestFolvarrExchange::replyNamesItsRequest()
{
    QFETCH(QByteArray, arrived);
    QFETCH(int, result);
    QFETCH(int, value);
    FakeSensor sensor;
    sensor.fAnswer = [&](const std::string&) { return arrived.toStdString(); };
    FolvarrSessionExchange::Commands commands;
    FolvarrSessionExchange* self = nullptr;
    commands.fRead = [&self](const QString&, FolvarrSessionExchange::Read* read) {
        read->oRequest = self->oConfigurationRequest();
        read->fValue = [](const FolvarrReply& reply, QVariant* value) {
            *value = int(reply.u16At(FolvarrReply::kBlockAt));
            return true;
        };
        return true;
    };
    FolvarrSessionExchange exchange(portTo(&sensor), commands);
    self = &exchange;
    const SessionExchange::Reply read = exchange.oRead(QStringLiteral("configuration"));
    QCOMPARE(int(read.eResult), result);
    QCOMPARE(read.oValue.isValid() ? read.oValue.toInt() : -1, value);
}

void TestFolvarrExchange::writeAndCommand()
{
    FakeSensor sensor;
    sensor.fAnswer = [](const std::string& request) {
        return reply(quint8(request[12]), quint8(request[13]), QByteArray());
    };
    FolvarrSessionExchange::Commands commands;
    FolvarrSessionExchange* self = nullptr;
    commands.fWrite = [&self](const QString& id, const QVariant& value, FolvarrRequest* request, QString*) {
        if (id != QLatin1String("2delayOn"))
            return false;
        *request = self->oWriteRequest(10, 14, 1, 0, 0, value.toUInt());
        return true;
    };
    commands.fCommand = [&self](SessionExchange::Command command, FolvarrRequest* request) {
        if (command != SessionExchange::Command::FactoryReset)
            return false;
        const quint16 unused = FolvarrRequest::kUnused;
        *request = self->oWriteRequest(2, 1, unused, unused, unused, FolvarrRequest::kNoValue);
        return true;
    };
    FolvarrSessionExchange exchange(portTo(&sensor), commands);
    self = &exchange;
    QVERIFY(exchange.oWrite(QStringLiteral("2delayOn"), 150).bDone());
    QCOMPARE(bytesOf(sensor.oSent.back()).mid(12).toHex(' '), QByteArray("0a 0e 01 00 00 00 00 00 96 00 00 00 00 00 00 00 96 00 2e 3b"));
    const SessionExchange::Reply other = exchange.oWrite(QStringLiteral("3nothing"), 1);
    QVERIFY(other.bUnsent);
    QCOMPARE(sensor.oSent.size(), std::size_t(1));
    QVERIFY(exchange.oCommand(SessionExchange::Command::FactoryReset).bDone());
    QCOMPARE(quint8(sensor.oSent.back()[28]), quint8(0x06));
    QCOMPARE(int(exchange.oCommand(SessionExchange::Command::DeviceReset).eResult), int(SessionExchange::Result::Refused));
    sensor.fAnswer = nullptr;
    QCOMPARE(int(exchange.oWrite(QStringLiteral("2delayOn"), 1).eResult), int(SessionExchange::Result::Unanswered));
}

QTEST_GUILESS_MAIN(TestFolvarrExchange)
#include "tst_folvarr_exchange.moc"
