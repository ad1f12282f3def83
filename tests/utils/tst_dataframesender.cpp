#include "utils/DataEvent.h"
#include "utils/DataFrameSender.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <map>

namespace {

// Answers a sender's requests from a table, later through the event loop (or at once).
class Responder : public QObject
{
public:
    std::map<std::string, std::string> answers;  // request -> answer; missing = no answer
    std::vector<std::string> requests;
    bool synchronous = false;
    Utils::DataFrameSender* sender = nullptr;

    void vOnSend(const std::string& request)
    {
        requests.push_back(request);
        const auto it = answers.find(request);
        if (it == answers.end())
            return;
        const std::string answer = it->second;
        if (synchronous)
            sender->vDataReceived(answer);
        else
            QTimer::singleShot(0, this, [this, answer] { sender->vDataReceived(answer); });
    }
};

} // namespace

class TestDataFrameSender : public QObject
{
    Q_OBJECT
private slots:

    void frameSender_data();
    void frameSender();
    void frameSenderResumesAtFailedStep();
    void frameSenderLateAnswerIgnored();
    void dataEventCarriesBytes();
};

// ---------------------------------------------------------------------------------------------
// Frame-sequence sender

typedef std::vector<std::string> Strings;
Q_DECLARE_METATYPE(Strings)

void TestDataFrameSender::frameSender_data()
{
    QTest::addColumn<bool>("showUi");
    QTest::addColumn<bool>("synchronous");
    QTest::addColumn<Strings>("requests");
    QTest::addColumn<Strings>("patterns");
    QTest::addColumn<Strings>("replies");  // "" = no reply
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("sent");
    QTest::addColumn<Strings>("stored");

    const Strings three{"r1", "r2", "r3"};
    const Strings threePatterns{"A1", "B\\d+", "C."};
    const Strings threeReplies{"xxA1", "B42yy", "Cz"};
    const Strings threeStored{"A1", "B42", "Cz"};
    QTest::newRow("empty list") << false << false << Strings{} << Strings{} << Strings{} << 1 << 0 << 0 << Strings{};
    QTest::newRow("three steps") << false << false << three << threePatterns << threeReplies << 1 << 0 << 3
                                 << threeStored;
    QTest::newRow("three steps, busy window")
        << true << false << three << threePatterns << threeReplies << 1 << 0 << 3 << threeStored;
    QTest::newRow("answered synchronously")
        << false << true << three << threePatterns << threeReplies << 1 << 0 << 3 << threeStored;
    QTest::newRow("capture group stores whole match") << false << false << Strings{"q"} << Strings{"v=(\\d+);"}
                                                      << Strings{"ok v=17; end"} << 1 << 0 << 1
                                                      << Strings{"v=17;"};
    QTest::newRow("case-sensitive mismatch") << false << false << Strings{"q1", "q2"} << Strings{"OK", "OK"}
                                             << Strings{"OK", "ok"} << 0 << 2 << 2 << Strings{"OK", "old"};
    QTest::newRow("mismatch, answered synchronously")
        << false << true << Strings{"q1"} << Strings{"OK"} << Strings{"no"} << 0 << 2 << 1 << Strings{"old"};
    QTest::newRow("time-out on second step") << false << false << Strings{"q1", "q2", "q3"}
                                             << Strings{".*", ".*", ".*"} << Strings{"a", "", "c"} << 0 << 1 << 2
                                             << Strings{"a", "old", "old"};
    QTest::newRow("time-out, busy window") << true << false << Strings{"q1"} << Strings{".*"} << Strings{""} << 0
                                           << 1 << 1 << Strings{"old"};
}

void TestDataFrameSender::frameSender()
{
    QFETCH(bool, showUi);
    QFETCH(bool, synchronous);
    QFETCH(Strings, requests);
    QFETCH(Strings, patterns);
    QFETCH(Strings, replies);
    QFETCH(int, result);
    QFETCH(int, cause);
    QFETCH(int, sent);
    QFETCH(Strings, stored);

    QWidget window;
    Utils::DataSequenceList list;
    Responder responder;
    for (size_t i = 0; i < requests.size(); ++i) {
        Utils::DataSequence step;
        step.oRequest = requests[i];
        step.oExpectedAnswer = patterns[i];
        step.oAnswer = "old";
        step.nTimeout = 100;
        list.push_back(step);
        if (!replies[i].empty())
            responder.answers[requests[i]] = replies[i];
    }
    Utils::DataFrameSender sender(&list, &window);
    sender.setShowUi(showUi);
    QCOMPARE(sender.isShowUi(), showUi);
    responder.sender = &sender;
    responder.synchronous = synchronous;
    connect(&sender, &Utils::DataFrameSender::vSendData, &responder, &Responder::vOnSend);
    QSignalSpy finished(&sender, &Utils::DataFrameSender::vFinished);

    QCOMPARE(sender.nStart(), result);
    QCOMPARE(sender.eErrorCause(), cause);
    QVERIFY(sender.bIsFinished());
    if (!requests.empty())
        QCOMPARE(sender.bSucceded(), result == 1);
    QCOMPARE(responder.requests, Strings(requests.begin(), requests.begin() + sent));
    Strings answers;
    for (const Utils::DataSequence& step : list)
        answers.push_back(step.oAnswer);
    QCOMPARE(answers, stored);
    QCOMPARE(finished.count(), 0);
}

void TestDataFrameSender::frameSenderResumesAtFailedStep()
{
    Utils::DataSequenceList list(3);
    int n = 0;
    for (Utils::DataSequence& step : list) {
        step.oRequest = "q" + std::to_string(++n);
        step.oExpectedAnswer = "ok";
        step.nTimeout = 1000;
    }
    Utils::DataFrameSender sender(&list, nullptr);
    Responder responder;
    responder.sender = &sender;
    responder.answers = {{"q1", "ok"}, {"q2", "bad"}, {"q3", "ok"}};
    connect(&sender, &Utils::DataFrameSender::vSendData, &responder, &Responder::vOnSend);

    QCOMPARE(sender.nStart(), 0);
    QCOMPARE(sender.eErrorCause(), 2);
    responder.answers["q2"] = "ok";
    responder.requests.clear();
    QCOMPARE(sender.nStart(), 1);
    QCOMPARE(responder.requests, (Strings{"q2", "q3"}));
    responder.requests.clear();
    QCOMPARE(sender.nStart(), 1);
    QVERIFY(responder.requests.empty());
}

void TestDataFrameSender::frameSenderLateAnswerIgnored()
{
    Utils::DataSequenceList list(1);
    list.front().oRequest = "q";
    list.front().oExpectedAnswer = ".+";
    list.front().nTimeout = 30;
    Utils::DataFrameSender sender(&list, nullptr);
    QCOMPARE(sender.nStart(), 0);
    QCOMPARE(sender.eErrorCause(), 1);
    sender.vDataReceived("late");
    QCOMPARE(list.front().oAnswer, std::string());
    QCOMPARE(sender.eErrorCause(), 1);
    QVERIFY(!sender.bSucceded());

    // Without a list a run has nothing to do.
    Utils::DataFrameSender empty(nullptr, nullptr);
    QSignalSpy sends(&empty, &Utils::DataFrameSender::vSendData);
    QCOMPARE(empty.nStart(), 1);
    QVERIFY(empty.bIsFinished());
    QCOMPARE(sends.count(), 0);
}

void TestDataFrameSender::dataEventCarriesBytes()
{
    const std::string bytes("a\0b\xff", 4);
    const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    Utils::DataEvent event(bytes, type);
    QCOMPARE(event.type(), type);
    QCOMPARE(event.data(), bytes);
    Utils::DataEvent copy(event);
    event.setData("other");
    QCOMPARE(copy.data(), bytes);
    QCOMPARE(copy.type(), type);
    copy = event;
    QCOMPARE(copy.data(), std::string("other"));
}

QTEST_MAIN(TestDataFrameSender)
#include "tst_dataframesender.moc"
