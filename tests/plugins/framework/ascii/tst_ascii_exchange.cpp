// The slash-framed exchange: requests and their time-outs, answers read from the matched frame,
// the identification over the catalogue's baud rates and writes confirmed by their echo.
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"

#include <QRegExp>
#include <QtTest>
#include <map>

using namespace CorvelSensorPlugin::Core;

namespace {

// A sensor on the far side of the window's request operation: answers by baud rate and request,
// with the channel's own matching rule (the pattern searched in what arrived).
struct FakeSensor
{
    int nRate = 9600;       // the channel's rate now
    int nAnswersAt = 9600;  // the rate the sensor listens at
    std::map<std::string, std::string> oAnswers;
    std::vector<std::string> oSent;
    std::vector<int> oSentRates;
    std::vector<double> oTimeouts;
    // Answers only frames of at least this many requests (a sensor that wakes up late).
    size_t nFromFrameSize = 1;

    void vWork(Morlix::CommunicationInterface::DataFrame* frame)
    {
        const bool heard = frame->size() >= nFromFrameSize;
        for (auto& sequence : *frame) {
            oSent.push_back(sequence.oRequest);
            oSentRates.push_back(nRate);
            oTimeouts.push_back(sequence.dTimeout);
            const auto answer = oAnswers.find(sequence.oRequest);
            if (!heard || nRate != nAnswersAt || answer == oAnswers.end())
                continue;
            sequence.oAnswer = answer->second;
            QRegExp expression(QString::fromStdString(sequence.oExpectedAnswer));
            sequence.nResult = expression.indexIn(QString::fromLatin1(answer->second.c_str())) >= 0 ? 1 : 0;
        }
    }
};

AsciiSessionExchange::Port portOn(FakeSensor* sensor, std::vector<int> rates, int characterDelay = 0, int lineDelay = 0)
{
    AsciiSessionExchange::Port port;
    port.fSend = [sensor](Morlix::CommunicationInterface::DataFrame* frame) { sensor->vWork(frame); };
    port.nCharacterDelayMs = characterDelay;
    port.nLineDelayMs = lineDelay;
    port.oBaudRates = std::move(rates);
    port.fSetBaudRate = [sensor](int rate) { sensor->nRate = rate; };
    return port;
}

} // namespace

class TestAsciiExchange : public QObject
{
    Q_OBJECT
private slots:
    void timeout_data();
    void timeout();
    void fixedFrameGoesOutAsGiven();
    void echoPattern();
    void answerFromMatchedFrame_data();
    void answerFromMatchedFrame();
    void identifyRates_data();
    void identifyRates();
    void identityRule();
    void identifyTheWayTheDeviceWasFound_data();
    void identifyTheWayTheDeviceWasFound();
    void finalDoubleRequest_data();
    void finalDoubleRequest();
    void endedWaitAsksNoFurther_data();
    void endedWaitAsksNoFurther();
    void writeConfirmedByEcho_data();
    void writeConfirmedByEcho();
    void valueTooWideIsNotSent();
    void readKeepsUnusableAnswer();
    void severalRequestsInOneFrame();
};

void TestAsciiExchange::timeout_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("characterDelay");
    QTest::addColumn<int>("lineDelay");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("lineDelayCounts");
    QTest::addColumn<double>("timeout");
    QTest::newRow("expert menu read") << "0E0" << 5 << 100 << 0 << true << 145.0;
    QTest::newRow("teach extra") << "0O0a10" << 2 << 100 << 800 << true << 924.0;
    QTest::newRow("version request") << "0V" << 5 << 100 << 100 << false << 140.0;
    QTest::newRow("no delays: the floor") << "0E0" << 0 << 0 << 0 << true << 100.0;
    QTest::newRow("just below the floor") << "0E0" << 1 << 90 << 0 << true << 100.0;
}

void TestAsciiExchange::timeout()
{
    QFETCH(QString, frame);
    QFETCH(int, characterDelay);
    QFETCH(int, lineDelay);
    QFETCH(int, extra);
    QFETCH(bool, lineDelayCounts);
    QFETCH(double, timeout);
    AsciiRequest request = AsciiRequest::oFramed(frame.toStdString(), ".*", extra);
    if (!lineDelayCounts)
        request.withoutLineDelay();
    QCOMPARE(request.dTimeoutMs(characterDelay, lineDelay), timeout);
    const auto sequence = request.oSequence(characterDelay, lineDelay);
    QCOMPARE(sequence.dTimeout, timeout);
    QCOMPARE(sequence.nCharDelay, characterDelay);
    QCOMPARE(sequence.nPostSendPause, 0);
    QVERIFY(request.withoutCharacterDelay().oSequence(characterDelay, lineDelay).nCharDelay == 0);
    const auto own = request.withCharacterDelay(1).oSequence(characterDelay, lineDelay);
    QCOMPARE(own.nCharDelay, 1);
    QCOMPARE(own.dTimeout, timeout);
}

void TestAsciiExchange::fixedFrameGoesOutAsGiven()
{
    const AsciiRequest request = AsciiRequest::oFixed("/020M02qq.", "x");
    QCOMPARE(QString::fromStdString(request.frame()), QStringLiteral("/020M02qq."));
    QCOMPARE(QString::fromStdString(AsciiRequest::oFramed("0E0", "x").frame()), QStringLiteral("/010E06B."));
    // A payload the frame cannot carry makes no request at all.
    QVERIFY(!AsciiRequest::oFramed("0", "x").bValid());
    QVERIFY(!AsciiRequest::oFramed(std::string(258, 'A'), "x").bValid());
}

void TestAsciiExchange::echoPattern()
{
    QCOMPARE(QString::fromStdString(AsciiRequest::oEchoPattern("0O0j100C8")), QStringLiteral("/090M0O0j100C834\\."));
    QCOMPARE(QString::fromStdString(AsciiRequest::oEchoPattern("0F0C")), QStringLiteral("/040M0F0C53\\."));
}

void TestAsciiExchange::answerFromMatchedFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("payload");
    const QString version = QStringLiteral("/070V[0-9A-Z]{1,1}[0-9A-Z]:[0-9A-F]{6,6}\\.");
    QTest::newRow("version") << "/070V13:0C1F72." << version << true << "/070V13:0C1F72." << "0V13:0C1F";
    QTest::newRow("leading bytes") << "\x05zz/070V13:0C1F72." << version << true << "/070V13:0C1F72." << "0V13:0C1F";
    QTest::newRow("wrong checksum") << "/070V13:0C1F73." << version << true << "/070V13:0C1F73." << "";
    QTest::newRow("pattern inside the frame") << "ab/090M0p01010002B." << "0M0p0[0-9A-F]{8,8}." << true
                                              << "/090M0p01010002B." << "0M0p0101000";
    QTest::newRow("no match") << "/000V49." << version << false << "" << "";
    QTest::newRow("nothing") << "" << version << false << "" << "";
}

void TestAsciiExchange::answerFromMatchedFrame()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matched);
    QFETCH(QString, frame);
    QFETCH(QString, payload);
    const AsciiAnswer answer = AsciiAnswer::oFrom(text.toStdString(), pattern.toStdString());
    QCOMPARE(answer.bMatched(), matched);
    QCOMPARE(QString::fromStdString(answer.frame()), frame);
    QCOMPARE(QString::fromStdString(answer.payload()), payload);
    QCOMPARE(answer.bValid(), !payload.isEmpty());
    if (answer.bValid() && frame.startsWith(QLatin1String("/070V"))) {
        QCOMPARE(answer.nFrameHex(8), 12);
        QCOMPARE(answer.nFrameHex(10), 31);
        QCOMPARE(answer.nFrameHex(12, 4), -1);  // runs past the frame
        QCOMPARE(answer.nFrameHex(7), -1);     // ":" is no digit
    }
}

void TestAsciiExchange::identifyRates_data()
{
    QTest::addColumn<QList<int>>("rates");
    QTest::addColumn<int>("answersAt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<bool>("identified");
    const QString good = QStringLiteral("/070V13:0C1F72.");
    QTest::newRow("last rate first") << QList<int>{9600, 38400} << 9600 << good << QList<int>{38400, 9600} << true;
    QTest::newRow("answer at the last rate") << QList<int>{9600, 38400} << 38400 << good << QList<int>{38400} << true;
    QTest::newRow("one rate") << QList<int>{19200} << 19200 << good << QList<int>{19200} << true;
    QTest::newRow("silent") << QList<int>{9600, 38400} << 57600 << good << QList<int>{38400, 9600} << false;
    QTest::newRow("bad checksum everywhere") << QList<int>{9600, 38400} << 9600 << "/070V13:0C1F73."
                                             << QList<int>{38400, 9600} << false;
    QTest::newRow("no rates: the channel's") << QList<int>{} << 9600 << good << QList<int>{9600} << true;
}

void TestAsciiExchange::identifyRates()
{
    QFETCH(QList<int>, rates);
    QFETCH(int, answersAt);
    QFETCH(QString, answer);
    QFETCH(QList<int>, tried);
    QFETCH(bool, identified);
    FakeSensor sensor;
    sensor.nAnswersAt = answersAt;
    sensor.oAnswers["/000V49."] = answer.toStdString();
    AsciiSessionExchange exchange(portOn(&sensor, std::vector<int>(rates.begin(), rates.end())), {});
    const SessionExchange::Identity identity = exchange.eIdentify();
    QCOMPARE(identity == SessionExchange::Identity::Matches, identified);
    QCOMPARE(QList<int>(sensor.oSentRates.begin(), sensor.oSentRates.end()), tried);
    for (const std::string& sent : sensor.oSent)
        QCOMPARE(QString::fromStdString(sent), QStringLiteral("/000V49."));
    QCOMPARE(exchange.versionAnswer().bValid(), identified);
    QCOMPARE(exchange.bCheckConnection(), identified);
}

void TestAsciiExchange::identityRule()
{
    FakeSensor sensor;
    sensor.oAnswers["/000V49."] = "/070V13:0C1F72.";
    AsciiSessionExchange::Commands commands;
    int group = -1;
    commands.fIdentity = [&group](const AsciiAnswer& answer) {
        group = answer.nFrameHex(8);
        return group == 7 ? SessionExchange::Identity::Matches : SessionExchange::Identity::Other;
    };
    AsciiSessionExchange exchange(portOn(&sensor, {9600}), commands);
    QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Other);
    QCOMPARE(group, 12);
    // Another device answered: the connection itself is there.
    QVERIFY(exchange.bCheckConnection());
    QCOMPARE(exchange.nAnsweredRate(), 9600);
}

void TestAsciiExchange::identifyTheWayTheDeviceWasFound_data()
{
    QTest::addColumn<bool>("other");        // an identification of another kind applies
    QTest::addColumn<QString>("answer");    // what the sensor answers that request with
    QTest::addColumn<int>("identity");
    // The rates of the moment (the found device's one) in place of the listed ones; the version
    // request at that rate alone.
    QTest::newRow("version request at the rate given now") << false << "" << int(SessionExchange::Identity::Matches);
    // The other request in place of the version request, at the same rate; its rule judges the
    // bytes that arrived.
    QTest::newRow("other request, its device") << true << "$ID07" << int(SessionExchange::Identity::Matches);
    QTest::newRow("other request, another device") << true << "$ID05" << int(SessionExchange::Identity::Other);
    QTest::newRow("other request unanswered") << true << "" << int(SessionExchange::Identity::Unanswered);
}

void TestAsciiExchange::identifyTheWayTheDeviceWasFound()
{
    QFETCH(bool, other);
    QFETCH(QString, answer);
    QFETCH(int, identity);
    FakeSensor sensor;
    sensor.nAnswersAt = 38400;
    sensor.oAnswers["/000V49."] = "/070V13:071F06.";
    if (!answer.isEmpty())
        sensor.oAnswers["$ASK"] = answer.toStdString();
    AsciiSessionExchange::Commands commands;
    commands.fIdentity = [](const AsciiAnswer& version) {
        return version.nFrameHex(8) == 7 ? SessionExchange::Identity::Matches : SessionExchange::Identity::Other;
    };
    commands.fOtherIdentification = [other](AsciiSessionExchange::OtherIdentification* identification) {
        if (!other)
            return false;
        identification->oRequest = AsciiRequest::oFixed("$ASK", "^\\$ID");
        identification->fRule = [](const std::string& received) {
            return received == "$ID07" ? SessionExchange::Identity::Matches : SessionExchange::Identity::Other;
        };
        return true;
    };
    AsciiSessionExchange::Port port = portOn(&sensor, {9600, 19200});
    port.fBaudRates = []() { return std::vector<int>{38400}; };
    AsciiSessionExchange exchange(port, commands);
    QCOMPARE(int(exchange.eIdentify()), identity);
    QCOMPARE(sensor.oSent, std::vector<std::string>{other ? "$ASK" : "/000V49."});
    QCOMPARE(sensor.oSentRates, std::vector<int>{38400});
    QCOMPARE(exchange.nAnsweredRate(), identity == int(SessionExchange::Identity::Unanswered) ? 0 : 38400);
}

void TestAsciiExchange::finalDoubleRequest_data()
{
    QTest::addColumn<int>("answersAt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("identity");
    // Silent at every rate alone; the two requests in one frame at the last rate tried (the
    // first of the list) wake it. Its answer passes the same identity rule as any other.
    QTest::newRow("the window's sensor") << 9600 << "/070V13:0C1F72." << int(SessionExchange::Identity::Matches);
    QTest::newRow("another sensor") << 9600 << "/070V13:051270." << int(SessionExchange::Identity::Other);
    QTest::newRow("silent") << 57600 << "/070V13:0C1F72." << int(SessionExchange::Identity::Unanswered);
}

void TestAsciiExchange::finalDoubleRequest()
{
    QFETCH(int, answersAt);
    QFETCH(QString, answer);
    QFETCH(int, identity);
    FakeSensor sensor;
    sensor.nAnswersAt = answersAt;
    sensor.nFromFrameSize = 2;
    sensor.oAnswers["/000V49."] = answer.toStdString();
    AsciiSessionExchange::Commands commands;
    commands.bFinalDoubleRequest = true;
    commands.fIdentity = [](const AsciiAnswer& version) {
        return version.nFrameHex(8) == 12 ? SessionExchange::Identity::Matches : SessionExchange::Identity::Other;
    };
    AsciiSessionExchange exchange(portOn(&sensor, {9600, 38400}), commands);
    QCOMPARE(int(exchange.eIdentify()), identity);
    QCOMPARE(QList<int>(sensor.oSentRates.begin(), sensor.oSentRates.end()), (QList<int>{38400, 9600, 9600, 9600}));
    // Without the double request the same sensor stays silent.
    FakeSensor plain = sensor;
    plain.oSent.clear();
    plain.oSentRates.clear();
    AsciiSessionExchange single(portOn(&plain, {9600, 38400}), {});
    QCOMPARE(single.eIdentify(), SessionExchange::Identity::Unanswered);
    QCOMPARE(plain.oSent.size(), size_t(2));
}

// The user ends the wait after the request at the second rate: neither identification asks at a
// further rate, the version request goes out no second time in one frame, and nothing answered.
void TestAsciiExchange::endedWaitAsksNoFurther_data()
{
    QTest::addColumn<bool>("other");   // the identification of another kind in place of the version request
    QTest::addColumn<QString>("sent");
    QTest::newRow("version request, final double request due") << false << "/000V49.";
    QTest::newRow("other identification") << true << "$ASK";
}

void TestAsciiExchange::endedWaitAsksNoFurther()
{
    QFETCH(bool, other);
    QFETCH(QString, sent);
    FakeSensor sensor;
    sensor.nAnswersAt = 0;  // silent at every rate
    AsciiSessionExchange::Commands commands;
    commands.bFinalDoubleRequest = true;
    commands.fOtherIdentification = [other](AsciiSessionExchange::OtherIdentification* identification) {
        if (!other)
            return false;
        identification->oRequest = AsciiRequest::oFixed("$ASK", "^\\$ID");
        return true;
    };
    AsciiSessionExchange::Port port = portOn(&sensor, {9600, 19200, 38400});
    port.fEnded = [&sensor]() { return sensor.oSent.size() >= 2; };
    AsciiSessionExchange exchange(port, commands);
    QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Unanswered);
    QCOMPARE(QList<int>(sensor.oSentRates.begin(), sensor.oSentRates.end()), (QList<int>{38400, 19200}));
    QCOMPARE(sensor.oSent, (std::vector<std::string>(2, sent.toStdString())));
    QCOMPARE(exchange.nAnsweredRate(), 0);
    QVERIFY(!exchange.versionAnswer().bValid());
}

void TestAsciiExchange::writeConfirmedByEcho_data()
{
    QTest::addColumn<QString>("echo");
    QTest::addColumn<int>("result");
    QTest::newRow("echo") << "/090M0O0j100C834." << int(SessionExchange::Result::Done);
    QTest::newRow("echo behind leading bytes") << "\x7f/090M0O0j100C834." << int(SessionExchange::Result::Done);
    QTest::newRow("differing echo") << "/090M0O0j100C935." << int(SessionExchange::Result::Refused);
    QTest::newRow("silence") << "" << int(SessionExchange::Result::Unanswered);
}

void TestAsciiExchange::writeConfirmedByEcho()
{
    QFETCH(QString, echo);
    QFETCH(int, result);
    FakeSensor sensor;
    if (!echo.isEmpty())
        sensor.oAnswers["/070O0j100C847."] = echo.toStdString();
    AsciiSessionExchange::Commands commands;
    commands.fWrite = [](const QString& id, const QVariant& value, AsciiRequest* request, QString*) {
        const QString digits = QStringLiteral("%1").arg(value.toInt(), 4, 16, QLatin1Char('0')).toUpper();
        *request = AsciiRequest::oEchoed((QStringLiteral("0O0j") + id + digits).toStdString());
        return true;
    };
    AsciiSessionExchange exchange(portOn(&sensor, {9600}, 5, 100), commands);
    const SessionExchange::Reply reply = exchange.oWrite(QStringLiteral("1"), 200);
    QCOMPARE(int(reply.eResult), result);
    QCOMPARE(sensor.oSent.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(sensor.oSent.front()), QStringLiteral("/070O0j100C847."));
    QCOMPARE(sensor.oTimeouts.front(), 5.0 * 15 + 100);
    QCOMPARE(reply.oProblem.isEmpty(), result != int(SessionExchange::Result::Refused));
}

void TestAsciiExchange::valueTooWideIsNotSent()
{
    FakeSensor sensor;
    AsciiSessionExchange::Commands commands;
    commands.fWrite = [](const QString&, const QVariant& value, AsciiRequest*, QString* problem) {
        *problem = QStringLiteral("%1 does not fit").arg(value.toInt());
        return false;
    };
    AsciiSessionExchange exchange(portOn(&sensor, {9600}), commands);
    const SessionExchange::Reply reply = exchange.oWrite(QStringLiteral("x"), 70000);
    QCOMPARE(reply.eResult, SessionExchange::Result::Refused);
    QCOMPARE(reply.oProblem, QStringLiteral("70000 does not fit"));
    QVERIFY(sensor.oSent.empty());
}

void TestAsciiExchange::readKeepsUnusableAnswer()
{
    FakeSensor sensor;
    AsciiSessionExchange::Commands commands;
    commands.fRead = [](const QString&, AsciiSessionExchange::Read* read) {
        read->oRequest = AsciiRequest::oFramed("0O0j1", "/090M0O0j[0-9]{1,1}[0-9A-F]{6,6}.");
        read->fValue = [](const AsciiAnswer& answer, QVariant* value) {
            *value = QString::fromStdString(answer.payload().substr(7, 4)).toInt(nullptr, 16);
            return true;
        };
        return true;
    };
    AsciiSessionExchange exchange(portOn(&sensor, {9600}), commands);
    sensor.oAnswers["/030O0j138."] = "/090M0O0j100C834.";
    SessionExchange::Reply reply = exchange.oRead(QStringLiteral("44"));
    QCOMPARE(reply.eResult, SessionExchange::Result::Done);
    QCOMPARE(reply.oValue.toInt(), 200);
    sensor.oAnswers["/030O0j138."] = "/090M0O0j100C835.";
    reply = exchange.oRead(QStringLiteral("44"));
    QCOMPARE(reply.eResult, SessionExchange::Result::Refused);
    QVERIFY(!reply.oValue.isValid());
    sensor.oAnswers.clear();
    QCOMPARE(exchange.oRead(QStringLiteral("44")).eResult, SessionExchange::Result::Unanswered);
    // An id without a read is refused without a request.
    const std::size_t sent = sensor.oSent.size();
    AsciiSessionExchange none(portOn(&sensor, {9600}), {});
    QCOMPARE(none.oRead(QStringLiteral("44")).eResult, SessionExchange::Result::Refused);
    QCOMPARE(sensor.oSent.size(), sent);
}

void TestAsciiExchange::severalRequestsInOneFrame()
{
    FakeSensor sensor;
    sensor.oAnswers["/030O0j138."] = "/090M0O0j100C834.";
    AsciiSessionExchange exchange(portOn(&sensor, {9600}), {});
    const std::vector<AsciiAnswer> answers = exchange.oExchange(
        {AsciiRequest::oFramed("0O0j1", "/090M0O0j.*\\."), AsciiRequest::oFramed("0O0k1", "/090M0O0k.*\\.")});
    QCOMPARE(answers.size(), std::size_t(2));
    QVERIFY(answers[0].bValid());
    QVERIFY(!answers[1].bArrived());
    QCOMPARE(QString::fromStdString(exchange.oFactoryResetRequest().frame()), QStringLiteral("/000Rqq."));
}

QTEST_GUILESS_MAIN(TestAsciiExchange)
#include "tst_ascii_exchange.moc"
