#include "tst_iolink_kit.h"

// A schedule's pauses around the product name's polls: after its request and before its
// fetch (the master's time stamps; pauses are scaled down under test).
void TestIoLinkKit::productNameReadPauses()
{
    Master master;
    QVERIFY(master.bStart());
    QVERIFY(master.bCommand("stamps 1"));
    IoLinkSchedule schedule = serviceSchedule();
    schedule.nIdentityPolls = 3;
    schedule.nIdentityPauseMs = 0;
    schedule.nIdentityReadPauseMs = 500;
    schedule.nIdentityFetchPauseMs = 400;
    IoLinkExchange exchange(master.transport.get(), schedule);
    QVERIFY(exchange.oReadProductName(2000.0).bOk());
    QStringList lines;
    QTRY_VERIFY((lines = master.process.oLines(QStringLiteral("RX "))).size() >= 9);
    QList<qint64> stamps;
    QStringList frames;
    for (const QString& line : lines) {
        frames << line.mid(3, line.indexOf(QLatin1String(" OK")) - 3);
        stamps << line.section(QLatin1Char('T'), -1).toLongLong();
    }
    const int request = frames.indexOf(QStringLiteral("05 57 26 12 00 00"));
    QCOMPARE(frames.mid(request + 1), (QStringList{"02 70 22", "02 70 22", "02 70 22", "02 73 27"}));
    const qint64 usPerMs = 1000;
    QVERIFY(stamps.at(request + 1) - stamps.at(request) >= Utils::Platform::Pause::scaled(500) * usPerMs);
    QVERIFY(stamps.at(request + 4) - stamps.at(request + 3) >= Utils::Platform::Pause::scaled(400) * usPerMs);
}

// An unanswered write goes out again after each pause of the schedule's resend policy until
// one is answered; a refused one is never sent again. Without the policy: one send.
void TestIoLinkKit::unansweredWritesAreResent_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<int>("resends");  // pauses of the policy
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fetches");  // fetch frames the master received: one opens each send
    QTest::addColumn<int>("writes");   // write frames it received
    QTest::newRow("two dropped, no policy") << "skip 2" << 0 << false << -1 << 1 << 0;
    QTest::newRow("two dropped, resent") << "skip 2" << 9 << true << 0 << 4 << 1;
    QTest::newRow("refused, not resent") << "writeerror 63 0 23" << 9 << false << 0x8023 << 2 << 1;
    QTest::newRow("never answered, ten sends") << "skip 100" << 9 << false << -1 << 10 << 0;
}

void TestIoLinkKit::unansweredWritesAreResent()
{
    QFETCH(QString, knob);
    QFETCH(int, resends);
    QFETCH(bool, done);
    QFETCH(int, code);
    QFETCH(int, fetches);
    QFETCH(int, writes);
    Master master;
    QVERIFY(master.bStart());
    IoLinkSchedule schedule = serviceSchedule();
    schedule.dAnswerTimeoutMs = 300.0;
    schedule.oResendPausesMs = QVector<int>(resends, 20);
    IoLinkExchange exchange(master.transport.get(), schedule);
    QVERIFY(master.bCommand(knob.toLatin1()));
    const int before = master.process.oLines(QStringLiteral("RX ")).size();
    const IoLinkExchange::Written written = exchange.oWrite(IoLinkFrame::oWriteParameter(kHysteresis, 5000));
    QCOMPARE(written.bDone, done);
    QCOMPARE(written.nCode, code);
    const QStringList received = master.process.oLines(QStringLiteral("RX ")).mid(before);
    QCOMPARE(received.filter(QRegularExpression(QStringLiteral("^RX 02 .. 27"))).size(), fetches);
    QCOMPARE(received.filter(QRegularExpression(QStringLiteral("^RX 09 .. 24 3F"))).size(), writes);
}

// Garbage from the master is never a value and fails the connection check; a master that
// falls silent in the middle of a sequence leaves the rest unanswered.
void TestIoLinkKit::garbageAndSilence()
{
    Master master;
    QVERIFY(master.bStart());
    QVERIFY(master.bCommand("garbage -1"));
    QCOMPARE(master.exchange->oRead(kHysteresis, false).eStatus, Status::Missed);
    QVERIFY(!master.exchange->bCheckConnection());
    QVERIFY(!master.exchange->oWrite(IoLinkFrame::oWriteParameter(kHysteresis, 5000)).bDone);
    QVERIFY(master.bCommand("garbage 0"));
    QVERIFY(master.exchange->bCheckConnection());
    QVERIFY(master.exchange->oRead(kHysteresis, false).bOk());

    // Read request and poll answered, then nothing.
    QVERIFY(master.bCommand("silentafter 2"));
    QCOMPARE(master.exchange->oRead(kHysteresis, false).eStatus, Status::Missed);
    QVERIFY(master.process.bWaitForLine(QStringLiteral("SILENT")));
    QVERIFY(!master.exchange->bCheckConnection());
}

// The IO-Link system commands: one-byte writes to index 2, sub-index 0, each with its check.
void TestIoLinkKit::systemCommandFrames_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("frame");
    using Command = IoLinkServiceFrames::SystemCommand;
    QTest::newRow("locator start") << int(Command::LocatorStart) << bytes("06 5B 24 02 00 00 7E");
    QTest::newRow("locator stop") << int(Command::LocatorStop) << bytes("06 4A 24 02 00 00 7F");
    QTest::newRow("device reset") << int(Command::DeviceReset) << bytes("06 4A 24 02 00 00 80");
    QTest::newRow("application reset") << int(Command::ApplicationReset) << bytes("06 5B 24 02 00 00 81");
    QTest::newRow("factory reset") << int(Command::FactoryReset) << bytes("06 6B 24 02 00 00 82");
    QTest::newRow("back-to-box") << int(Command::BackToBox) << bytes("06 7A 24 02 00 00 83");
}

void TestIoLinkKit::systemCommandFrames()
{
    QFETCH(int, command);
    QFETCH(QByteArray, frame);
    const std::string built = IoLinkServiceFrames::oSystemCommandFrame(IoLinkServiceFrames::SystemCommand(command));
    QCOMPARE(QByteArray(built.data(), int(built.size())), frame);
}

// The countdown of a query schedule: a family table of a read, its fetch (after a pause) and
// a one-byte write; between and after them the poll, at 0 the restart. Each answer fits only
// the request built last.
void TestIoLinkKit::countdownSchedule()
{
    using Frame = IoLinkCountdown::Frame;
    const IoLinkCountdown::Step table[] = {{4, 0, Frame::Read, 4628, 1, 0},
                                           {3, 200, Frame::Fetch, 0, 0, 0},
                                           {2, 0, Frame::Write, 4626, 0, 1}};
    const struct
    {
        std::string frame;
        int wait;
        bool pause;
        int selectorAfter;
    } expected[] = {{IoLinkExchange::oPollFrame(), 0, true, 4},
                    {IoLinkFrame::oReadParameter(4628, 1), 0, true, 3},
                    {IoLinkExchange::oFetchFrame(), 200, true, 2},
                    {QByteArray::fromHex("06522412120001").toStdString(), 0, true, 1},
                    {IoLinkExchange::oPollFrame(), 0, true, 0},
                    {IoLinkExchange::oPollFrame(), 0, false, 3},  // the restart
                    {IoLinkExchange::oFetchFrame(), 200, true, 2}};
    IoLinkCountdown countdown(5);
    for (const auto& next : expected) {
        const IoLinkCountdown::Step* step = nullptr;
        for (const IoLinkCountdown::Step& entry : table)
            step = entry.nSelector == countdown.nSelector() ? &entry : step;
        const IoLinkQueryCycle::Request request = countdown.oNext(step, 3);
        QCOMPARE(QByteArray::fromStdString(request.oFrame).toHex(' '), QByteArray::fromStdString(next.frame).toHex(' '));
        QCOMPARE(request.nWaitBeforeMs, next.wait);
        QCOMPARE(request.bPostSendPause, next.pause);
        QCOMPARE(countdown.nSelector(), next.selectorAfter);
        const int command = quint8(next.frame.at(2));
        QVERIFY(countdown.bAnswerFits(answer(command, QByteArray()), -1));
        QCOMPARE(countdown.bAnswerFits(answer(0x22, QByteArray()), -1), command == 0x22);
    }
    // A write or a drag sets the countdown back.
    countdown.vSetSelector(5);
    QCOMPARE(countdown.nSelector(), 5);
}

// A family table whose steps hang on conditions: a step goes only while its condition
// holds, else the poll goes in its place; selectors without a step send the poll. The
// countdown runs down and restarts the same either way.
void TestIoLinkKit::countdownTableConditions_data()
{
    QTest::addColumn<bool>("exposure");
    QTest::addColumn<bool>("curve");
    QTest::addColumn<QStringList>("frames");
    const QString poll = hex(IoLinkExchange::oPollFrame());
    const QString fetch = hex(IoLinkExchange::oFetchFrame());
    const QString read = hex(IoLinkFrame::oReadParameter(0x2690, 0));
    const QString write = QStringLiteral("06 52 24 12 12 00 01");
    QTest::newRow("both on") << true << true << QStringList{read, fetch, poll, write, poll, poll};
    QTest::newRow("exposure only") << true << false << QStringList{read, fetch, poll, poll, poll, poll};
    QTest::newRow("curve only") << false << true << QStringList{poll, poll, poll, write, poll, poll};
    QTest::newRow("none") << false << false << QStringList{poll, poll, poll, poll, poll, poll};
}

void TestIoLinkKit::countdownTableConditions()
{
    QFETCH(bool, exposure);
    QFETCH(bool, curve);
    QFETCH(QStringList, frames);
    enum class Needs { Exposure, Curve };
    using Frame = IoLinkCountdown::Frame;
    const IoLinkCountdown::Entry<Needs> table[] = {{Needs::Exposure, {5, 0, Frame::Read, 0x2690, 0, 0}},
                                                   {Needs::Exposure, {4, 0, Frame::Fetch, 0, 0, 0}},
                                                   {Needs::Curve, {2, 0, Frame::Write, 0x1212, 0, 1}}};
    const auto on = [&](Needs needs) { return needs == Needs::Exposure ? exposure : curve; };
    IoLinkCountdown countdown(5);
    QStringList sent;
    for (int i = 0; i < frames.size(); ++i)
        sent << hex(countdown.oNextOf(table, on, 5).oFrame);
    QCOMPARE(sent, frames);
    // Selector 0 sent the poll and restarted the countdown.
    QCOMPARE(countdown.nSelector(), 5);
}

// A bulk sequence of reads against the simulated master. What happens before the read of
// parameter "at": the master falls silent, the user cancels, the device refuses the read, or
// the step itself goes unanswered while the master still answers the connection check. Only a
// request and the check after it both unanswered stop it as lost; a cancel stops it before
// the next request; any other failure lets it go on.
void TestIoLinkKit::bulkSequenceStops_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("at");
    QTest::addColumn<SessionBulkRun::End>("end");
    QTest::addColumn<int>("handled");
    QTest::addColumn<int>("done");
    using End = SessionBulkRun::End;
    QTest::newRow("all answered") << QString() << 0 << End::Completed << 5 << 5;
    QTest::newRow("silent at the first") << "silent" << 0 << End::Lost << 0 << 0;
    QTest::newRow("silent at the fourth") << "silent" << 3 << End::Lost << 3 << 3;
    QTest::newRow("cancelled before the first") << "cancel" << 0 << End::Cancelled << 0 << 0;
    QTest::newRow("cancelled before the third") << "cancel" << 2 << End::Cancelled << 2 << 2;
    QTest::newRow("refused read goes on") << "readerror" << 1 << End::Completed << 5 << 4;
    QTest::newRow("one miss, sensor still there") << "unanswered" << 2 << End::Completed << 5 << 4;
}

void TestIoLinkKit::bulkSequenceStops()
{
    QFETCH(QString, event);
    QFETCH(int, at);
    QFETCH(SessionBulkRun::End, end);
    QFETCH(int, handled);
    QFETCH(int, done);
    Master master;
    QVERIFY(master.bStart());
    QVERIFY(master.exchange->bCheckConnection());
    const QStringList ids{"a", "b", "c", "d", "e"};
    const QString eventId = ids.at(at);
    // The user cancels while the request before "at" runs.
    bool cancelled = event == QLatin1String("cancel") && at == 0;
    int checks = 0;
    SessionBulkRun::Hooks hooks;
    hooks.fCheckConnection = [&]() {
        ++checks;
        return master.exchange->bCheckConnection();
    };
    hooks.fCancelled = [&]() { return cancelled; };
    bool setUp = event.isEmpty() || event == QLatin1String("cancel");
    const SessionBulkRun::Outcome outcome = SessionBulkRun(hooks).oRun(ids, [&](const QString& id) {
        if (id == eventId && !event.isEmpty()) {
            if (event == QLatin1String("silent"))
                setUp = master.bCommand("silent 1");
            else if (event == QLatin1String("readerror"))
                setUp = master.bCommand("readerror 63 0 23");
            else if (event == QLatin1String("unanswered")) {
                setUp = true;
                return SessionBulkRun::Step::Unanswered;
            }
        }
        const IoLinkAnswer::Fetched fetched = master.exchange->oRead(kHysteresis, false);
        if (event == QLatin1String("cancel") && ids.indexOf(id) == at - 1)
            cancelled = true;
        if (fetched.bOk())
            return SessionBulkRun::Step::Done;
        return fetched.eStatus == Status::Missed ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
    });
    QVERIFY(setUp);
    QCOMPARE(outcome.eEnd, end);
    QCOMPARE(outcome.nTotal, ids.size());
    QCOMPARE(outcome.nHandled, handled);
    QCOMPARE(outcome.nDone, done);
    // The requests made and not done are named, for the window's message.
    QCOMPARE(outcome.oFailed, handled > done ? QStringList{eventId} : QStringList());
    // The connection is checked only after an unanswered request.
    QCOMPARE(checks, event == QLatin1String("silent") || event == QLatin1String("unanswered") ? 1 : 0);
}

// A window's reaction to the end of a bulk sequence: a lost sensor and a cancel each tell the
// sequence's own text through their reaction (once); a completed or aborted sequence is silent.
void TestIoLinkKit::bulkReport_data()
{
    QTest::addColumn<SessionBulkRun::End>("end");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("cancelled");
    QTest::addColumn<bool>("completed");
    using End = SessionBulkRun::End;
    SessionBulkRun::Outcome outcome;
    outcome.nTotal = 8;
    outcome.nHandled = 3;
    outcome.nDone = 2;
    for (const SessionBulkRun::Kind kind : {SessionBulkRun::Kind::Read, SessionBulkRun::Kind::Write}) {
        const char* name = kind == SessionBulkRun::Kind::Read ? "read" : "write";
        QTest::addRow("%s completed", name) << End::Completed << int(kind) << QString() << QString() << true;
        QTest::addRow("%s lost", name) << End::Lost << int(kind) << SessionBulkRun::oLostText(kind, outcome)
                                       << QString() << false;
        QTest::addRow("%s cancelled", name) << End::Cancelled << int(kind) << QString()
                                            << SessionBulkRun::oCancelledText(kind, outcome) << false;
        QTest::addRow("%s aborted", name) << End::Aborted << int(kind) << QString() << QString() << false;
    }
}

void TestIoLinkKit::bulkReport()
{
    QFETCH(SessionBulkRun::End, end);
    QFETCH(int, kind);
    QFETCH(QString, lost);
    QFETCH(QString, cancelled);
    QFETCH(bool, completed);
    SessionBulkRun::Outcome outcome;
    outcome.eEnd = end;
    outcome.nTotal = 8;
    outcome.nHandled = 3;
    outcome.nDone = 2;
    QStringList lostTexts;
    QStringList cancelledTexts;
    SessionBulkReport::Reactions reactions;
    reactions.fLost = [&](const QString& text) { lostTexts << text; };
    reactions.fCancelled = [&](const QString& text) { cancelledTexts << text; };
    QCOMPARE(SessionBulkReport(reactions).bTake(SessionBulkRun::Kind(kind), outcome), completed);
    QCOMPARE(lostTexts, lost.isEmpty() ? QStringList() : QStringList{lost});
    QCOMPARE(cancelledTexts, cancelled.isEmpty() ? QStringList() : QStringList{cancelled});
    // Without reactions the end is only counted.
    QCOMPARE(SessionBulkReport(SessionBulkReport::Reactions()).bTake(SessionBulkRun::Kind(kind), outcome), completed);
}

// The messages say how much was not done, and for writes that what was written stays.
void TestIoLinkKit::textFrames_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frame");  // from the command on; empty: refused
    QTest::newRow("zero-filled") << 9 << false << "AB" << "24 2C 01 03 41 42 00 00";
    QTest::newRow("exactly the field") << 9 << false << "ABCD" << "24 2C 01 03 41 42 43 44";
    QTest::newRow("empty text") << 7 << false << "" << "24 2C 01 03 00 00";
    QTest::newRow("UTF-8 bytes count") << 8 << false << QString::fromUtf8("\xC3\xA4" "b") << "24 2C 01 03 C3 A4 62";
    QTest::newRow("longer than the field") << 8 << false << "ABCD" << "";
    QTest::newRow("two-byte letters beyond the field") << 8 << false << QString::fromUtf8("\xC3\xA4\xC3\xA4") << "";
    QTest::newRow("read-only") << 9 << true << "AB" << "";
}

void TestIoLinkKit::textFrames()
{
    QFETCH(int, size);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(QString, frame);
    IoLinkFrame::Address address;
    address.nIndex = 0x012C;
    address.nSubIndex = 3;
    address.nSize = size;
    address.bReadOnly = readOnly;
    QString error;
    const QByteArray built = QByteArray::fromStdString(IoLinkTextFrame::oBuild(address, text, &error));
    if (frame.isEmpty()) {
        QVERIFY(built.isEmpty());
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY(error.isEmpty());
    QCOMPARE(int(quint8(built.at(0))), built.size() - 1);
    QCOMPARE(QString::fromLatin1(built.mid(2).toHex(' ').toUpper()), frame);
    QCOMPARE(int(quint8(built.at(1))) & 0xC0, 0x40);
}

// The output byte of a process-data dock: fetch, the byte, the master command taking it over.
void TestIoLinkKit::outputByteSent()
{
    Master master;
    QVERIFY(master.bStart());
    QVERIFY(IoLinkOutputByte::bSend(master.transport.get(), serviceSchedule(), 0x9B, 10));
    QStringList frames;
    for (const QString& line : master.process.oLines(QStringLiteral("RX ")))
        frames << line.section(QLatin1Char(' '), 1, -2);
    const QString byte = QString::fromLatin1(
        QByteArray::fromStdString(IoLinkServiceFrames::oCheckStateFrame(0x9B)).toHex(' ').toUpper());
    QVERIFY(byte.startsWith(QLatin1String("03 ")) && byte.endsWith(QLatin1String(" 23 9B")));
    const int fetch = frames.indexOf(QStringLiteral("02 73 27"));
    const int request = frames.indexOf(byte);
    const int commit = frames.indexOf(QStringLiteral("06 4C 24 00 00 01 98"));
    QVERIFY2(fetch >= 0 && fetch < request && request < commit, qPrintable(frames.join(" | ")));

    // A master that no longer answers does not take it.
    QVERIFY(master.bCommand("silentafter 0"));
    QVERIFY(!IoLinkOutputByte::bSend(master.transport.get(), serviceSchedule(), 0x01, 10));
    QVERIFY(!IoLinkOutputByte::oNotTakenText().isEmpty());
}

void TestIoLinkKit::bulkTexts()
{
    SessionBulkRun::Outcome outcome;
    outcome.nTotal = 40;
    outcome.nHandled = 12;
    outcome.nDone = 11;
    using Kind = SessionBulkRun::Kind;
    QVERIFY(SessionBulkRun::oLostText(Kind::Read, outcome).contains(QStringLiteral("28 of 40 parameters were not read")));
    const QString lostWrite = SessionBulkRun::oLostText(Kind::Write, outcome);
    QVERIFY2(lostWrite.contains(QStringLiteral("28 of 40 parameters were not written")), qPrintable(lostWrite));
    QVERIFY2(lostWrite.contains(QStringLiteral("the 11 written before stay written")), qPrintable(lostWrite));
    const QString cancelledWrite = SessionBulkRun::oCancelledText(Kind::Write, outcome);
    QVERIFY2(cancelledWrite.contains(QStringLiteral("11 of 40 parameters were written and stay written")),
             qPrintable(cancelledWrite));
    QVERIFY2(cancelledWrite.contains(QStringLiteral("28 were not written")), qPrintable(cancelledWrite));
    QVERIFY(SessionBulkRun::oCancelledText(Kind::Read, outcome).contains(QStringLiteral("28 of 40 parameters were not read")));

    // In German, with the program's translations installed as the language menu does.
    QList<QTranslator*> german;
    const QDir folder(qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"));
    for (const QString& file : folder.entryList({QStringLiteral("*_de.qm")}, QDir::Files)) {
        german << new QTranslator;
        QVERIFY(german.last()->load(folder.filePath(file)));
        QCoreApplication::installTranslator(german.last());
    }
    QVERIFY(!german.isEmpty());
    const QStringList texts{SessionBulkRun::oLostText(Kind::Read, outcome), SessionBulkRun::oLostText(Kind::Write, outcome),
                            SessionBulkRun::oCancelledText(Kind::Read, outcome),
                            SessionBulkRun::oCancelledText(Kind::Write, outcome)};
    for (QTranslator* translator : german)
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(german);
    QVERIFY2(texts.at(0).contains(QStringLiteral("28 von 40 Parametern wurden nicht gelesen")), qPrintable(texts.at(0)));
    QVERIFY2(texts.at(1).contains(QStringLiteral("die 11 zuvor geschriebenen")), qPrintable(texts.at(1)));
    QVERIFY2(texts.at(2).startsWith(QStringLiteral("Das Lesen wurde abgebrochen")), qPrintable(texts.at(2)));
    QVERIFY2(texts.at(3).contains(QStringLiteral("28 wurden nicht geschrieben")), qPrintable(texts.at(3)));
}
