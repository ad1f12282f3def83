// The unframed register exchange: requests go out as bytes (a NUL byte too), replies give their
// "register:value" pairs, and a request list is done, refused or unanswered as one frame.
#include "plugins/framework/register/RegisterReply.h"
#include "plugins/framework/register/RegisterRequest.h"
#include "plugins/framework/register/RegisterSessionExchange.h"

#include <QRegExp>
#include <QtTest>
#include <map>

using namespace CorvelSensorPlugin::Core;

namespace {

// A sensor behind the window's request operation: answers by request, matched by the channel's
// rule (the pattern searched anywhere in what arrived).
struct FakeSensor
{
    std::map<std::string, std::string> oAnswers;
    std::vector<std::string> oSent;
    int nFrames = 0;

    void vWork(Morlix::CommunicationInterface::DataFrame* frame)
    {
        ++nFrames;
        for (auto& sequence : *frame) {
            oSent.push_back(sequence.oRequest);
            const auto answer = oAnswers.find(sequence.oRequest);
            if (answer == oAnswers.end())
                continue;
            sequence.oAnswer = answer->second;
            QRegExp expression(QString::fromStdString(sequence.oExpectedAnswer));
            sequence.nResult = expression.indexIn(QString::fromLatin1(answer->second.c_str())) >= 0 ? 1 : 0;
        }
    }
};

RegisterSessionExchange::Send sendTo(FakeSensor* sensor)
{
    return [sensor](Morlix::CommunicationInterface::DataFrame* frame) { sensor->vWork(frame); };
}

RegisterRequest request(const char* bytes, const char* pattern)
{
    return RegisterRequest(QByteArray(bytes), QString::fromLatin1(pattern), 100.0, 5);
}

} // namespace

class TestRegisterExchange : public QObject
{
    Q_OBJECT
private slots:
    void timeout_data();
    void timeout();
    void pairs_data();
    void pairs();
    void bytesGoOutAsTheyStand();
    void outcome_data();
    void outcome();
    void identification_data();
    void identification();
    void readAndRefusedWrite();
    void dependentRequests_data();
    void dependentRequests();
};

void TestRegisterExchange::timeout_data()
{
    QTest::addColumn<uint>("lineDelay");
    QTest::addColumn<uint>("base");
    QTest::addColumn<uint>("length");
    QTest::addColumn<uint>("characterDelay");
    QTest::addColumn<double>("expected");
    QTest::newRow("line + base + n chars") << 100u << 2000u << 3u << 20u << 2160.0;
    QTest::newRow("no line delay") << 0u << 8000u << 2u << 50u << 8100.0;
    // The sum is an unsigned 32-bit number: a wrapped sum stays wrapped.
    QTest::newRow("unsigned wrap") << 0xFFFFFFFFu << 2u << 0u << 0u << 1.0;
}

void TestRegisterExchange::timeout()
{
    QFETCH(uint, lineDelay);
    QFETCH(uint, base);
    QFETCH(uint, length);
    QFETCH(uint, characterDelay);
    QFETCH(double, expected);
    QCOMPARE(RegisterRequest::dTimeoutMs(lineDelay, base, length, characterDelay), expected);
}

void TestRegisterExchange::pairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("value");
    QTest::newRow("selection reply") << "/P24:02." << 0x24 << "02" << 2;
    QTest::newRow("in a read-all") << "/W21:10.22:C8.23:1D.24:41." << 0x23 << "1D" << 0x1D;
    QTest::newRow("first pair counts") << "/W29:64.29:C8." << 0x29 << "64" << 0x64;
    QTest::newRow("absent") << "/W21:10." << 0x22 << "" << -1;
    QTest::newRow("lower-case digits are none") << "/P24:0a." << 0x24 << "" << -1;
}

void TestRegisterExchange::pairs()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    QFETCH(QString, digits);
    QFETCH(int, value);
    QCOMPARE(RegisterReply::oDigits(text, address), digits);
    QCOMPARE(RegisterReply::nValue(text, address), value);
}

void TestRegisterExchange::bytesGoOutAsTheyStand()
{
    FakeSensor sensor;
    RegisterSessionExchange exchange(sendTo(&sensor), {});
    const RegisterRequest store(QByteArray("/D\0", 3), QStringLiteral("/D21:(.*)\\."), 250.0, 7);
    const auto sequence = store.oSequence();
    QCOMPARE(sequence.oRequest.size(), std::size_t(3));
    QCOMPARE(sequence.dTimeout, 250.0);
    QCOMPARE(sequence.nCharDelay, 7);
    QCOMPARE(sequence.nPostSendPause, 0);
    exchange.oExchange({store});
    QCOMPARE(sensor.oSent, std::vector<std::string>{std::string("/D\0", 3)});
}

void TestRegisterExchange::outcome_data()
{
    QTest::addColumn<QString>("secondAnswer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("told");
    QTest::newRow("all answered") << "/D21:34." << int(SessionExchange::Result::Done) << false;
    QTest::newRow("an answer not matching") << "/X." << int(SessionExchange::Result::Refused) << false;
    QTest::newRow("silent") << "" << int(SessionExchange::Result::Unanswered) << false;
}

void TestRegisterExchange::outcome()
{
    QFETCH(QString, secondAnswer);
    QFETCH(int, result);
    QFETCH(bool, told);
    FakeSensor sensor;
    sensor.oAnswers["/P1"] = "/P21:10.";
    if (!secondAnswer.isEmpty())
        sensor.oAnswers["/Dd"] = secondAnswer.toStdString();
    RegisterSessionExchange::Commands commands;
    commands.fWrite = [](const QString&, const QVariant&, RegisterSessionExchange::Requests* requests, QString*) {
        *requests = {request("/P1", "/P21:(.*)\\."), request("/Dd", "/D21:(.*)\\.")};
        return true;
    };
    RegisterSessionExchange exchange(sendTo(&sensor), commands);
    const SessionExchange::Reply reply = exchange.oWrite(QStringLiteral("low"), 52);
    QCOMPARE(int(reply.eResult), result);
    QCOMPARE(reply.bTold, told);
    QCOMPARE(reply.oProblem.isEmpty(), result != int(SessionExchange::Result::Refused));
    QCOMPARE(sensor.oSent.size(), std::size_t(2));
}

void TestRegisterExchange::identification_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("identity");
    QTest::newRow("own group") << "/P31:12." << int(SessionExchange::Identity::Matches);
    QTest::newRow("other group") << "/P31:13." << int(SessionExchange::Identity::Other);
    QTest::newRow("silent") << "" << int(SessionExchange::Identity::Unanswered);
}

void TestRegisterExchange::identification()
{
    QFETCH(QString, group);
    QFETCH(int, identity);
    FakeSensor sensor;
    if (!group.isEmpty())
        sensor.oAnswers["/PA"] = group.toStdString();
    sensor.oAnswers["/P@"] = "/P30:05.";
    RegisterSessionExchange::Commands commands;
    commands.oIdentify = {request("/PA", "/P3[0-1]:[0-9A-F]{2,2}\\."), request("/P@", "/P3[0-1]:[0-9A-F]{2,2}\\.")};
    commands.fIdentity = [](const RegisterSessionExchange::Replies& replies) {
        return replies.at(0).nValue(0x31) == 0x12 && replies.at(1).nValue(0x30) == 5 ? SessionExchange::Identity::Matches
                                                                                     : SessionExchange::Identity::Other;
    };
    RegisterSessionExchange exchange(sendTo(&sensor), commands);
    QCOMPARE(int(exchange.eIdentify()), identity);
    // Both requests travel in one frame, whatever the first one got.
    QCOMPARE(sensor.oSent, (std::vector<std::string>{"/PA", "/P@"}));
    QCOMPARE(exchange.bCheckConnection(), identity != int(SessionExchange::Identity::Unanswered));
    // A connect's check identifies, asking the sensor each time: one that went unanswered (or
    // whose wait the user ended) leaves nothing for the next attempt or the next connect.
    const bool answered = identity != int(SessionExchange::Identity::Unanswered);
    sensor.oSent.clear();
    QCOMPARE(exchange.bCheckOnConnect(), answered);
    QCOMPARE(exchange.bCheckOnConnect(), answered);
    QCOMPARE(sensor.oSent.size(), std::size_t(4));
    // The identification after an answered check asks nothing more.
    QCOMPARE(int(exchange.eIdentify()), identity);
    QCOMPARE(sensor.oSent.size(), std::size_t(answered ? 4 : 6));
    QCOMPARE(int(exchange.eIdentify()), identity);
    QCOMPARE(sensor.oSent.size(), std::size_t(answered ? 6 : 8));
}

void TestRegisterExchange::dependentRequests_data()
{
    QTest::addColumn<bool>("selectAnswered");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("result");
    QTest::newRow("select answered") << true << 2 << int(SessionExchange::Result::Done);
    QTest::newRow("select unanswered") << false << 1 << int(SessionExchange::Result::Unanswered);
}

// A store that needs its select's answer goes out in a frame of its own, and not at all after a
// select that went unanswered (it would go into the register selected before).
void TestRegisterExchange::dependentRequests()
{
    QFETCH(bool, selectAnswered);
    FakeSensor sensor;
    if (selectAnswered)
        sensor.oAnswers["/P2"] = "/P22:C0.";
    sensor.oAnswers[std::string("/D\0", 3)] = "/D22:D0.";
    RegisterSessionExchange exchange(sendTo(&sensor), {});
    const RegisterSessionExchange::Replies replies = exchange.oExchange(
        {request("/P2", "/P22:(.*)\\."), RegisterRequest(QByteArray("/D\0", 3), QStringLiteral("/D22:(.*)\\."), 100.0, 5).oAfterAnswer()});
    QCOMPARE(replies.size(), std::size_t(2));
    QTEST(sensor.nFrames, "frames");
    QCOMPARE(sensor.oSent.size(), std::size_t(selectAnswered ? 2 : 1));
    QCOMPARE(replies.back().bMatched(), selectAnswered);
    QCOMPARE(replies.back().bArrived(), selectAnswered);
    QTEST(int(RegisterSessionExchange::oOutcome(replies).eResult), "result");
}

void TestRegisterExchange::readAndRefusedWrite()
{
    FakeSensor sensor;
    sensor.oAnswers["/P4"] = "/P24:02.";
    RegisterSessionExchange::Commands commands;
    commands.fRead = [](const QString&, RegisterSessionExchange::Read* read) {
        read->oRequests = {request("/P4", "/P24:(.*)\\.")};
        read->fValue = [](const RegisterSessionExchange::Replies& replies, QVariant* value) {
            *value = replies.front().nValue(0x24);
            return value->toInt() >= 0;
        };
        return true;
    };
    commands.fWrite = [](const QString&, const QVariant& value, RegisterSessionExchange::Requests*, QString* problem) {
        *problem = QStringLiteral("%1 is out of range").arg(value.toInt());
        return false;
    };
    RegisterSessionExchange exchange(sendTo(&sensor), commands);
    const SessionExchange::Reply read = exchange.oRead(QStringLiteral("mode"));
    QVERIFY(read.bDone());
    QCOMPARE(read.oValue.toInt(), 2);
    const SessionExchange::Reply write = exchange.oWrite(QStringLiteral("mode"), 9);
    QCOMPARE(write.eResult, SessionExchange::Result::Refused);
    QCOMPARE(write.oProblem, QStringLiteral("9 is out of range"));
    QVERIFY(!write.bTold);
    QCOMPARE(sensor.oSent.size(), std::size_t(1));
    QCOMPARE(exchange.oCommand(SessionExchange::Command::FactoryReset).eResult, SessionExchange::Result::Refused);
}

QTEST_GUILESS_MAIN(TestRegisterExchange)
#include "tst_register_exchange.moc"
