#include "tst_device_session.h"

void TestDeviceSession::session_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    vConnectAndBulkRows();
    vEditAndRecordRows();
    vCommandAndPollRows();
}

void TestDeviceSession::session()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, steps);
    QStringList log;
    Script answers{script, &log};
    RecordingView view(&answers);
    view.poLog = &log;
    ScriptedExchange exchange(&answers, &view);
    exchange.poLog = &log;
    // The window the session lives in; a view's write may delete it, and the session with it.
    QPointer<QObject> window(new QObject);
    SessionWork work(window);
    const auto closeWindow = qScopeGuard([&window]() { delete window.data(); });
    SessionWork::Hooks hooks;
    hooks.fAskStop = [&](const QString& question) {
        log << QStringLiteral("stop? ") + question;
        return answers.oTake(QStringLiteral("stop")) == QLatin1String("yes");
    };
    hooks.fCloseDue = [&log]() { log << QStringLiteral("close"); };
    work.vSetHooks(hooks);
    SessionPolicy policy;
    policy.oConnect.nAttempts = 3;
    policy.oConnect.nIdentifyAttempts = 2;
    policy.oConnect.bRetriesOtherDevice = steps.contains(QStringLiteral("policy: retries other"));
    policy.oTiming.bCheckWhenMissed = steps.contains(QStringLiteral("policy: check when missed"));
    if (steps.contains(QStringLiteral("policy: retries 2")))
        policy.oWrite.nRetries = 2;
    policy.oTiming.bResetReadBackWhenDone = steps.contains(QStringLiteral("policy: reset read back when done"));
    policy.oBulk.bSettingsFileProgressRunsOut = steps.contains(QStringLiteral("policy: file progress runs out"));
    policy.oBulk.bWriteAllOffline = steps.contains(QStringLiteral("policy: write all offline"));
    if (steps.contains(QStringLiteral("policy: reset attempts 3")))
        policy.oTiming.nResetAttempts = 3;
    // A watchdog of 19 s never comes due within a row; a short one does.
    if (steps.contains(QStringLiteral("policy: watchdog")) || steps.contains(QStringLiteral("policy: short watchdog"))) {
        policy.oWatchdog.nPeriodMs = steps.contains(QStringLiteral("policy: watchdog")) ? 19000 : 20;
        policy.oWatchdog.nIdentifications = 3;
    }
    DeviceSession& session = *new DeviceSession(&exchange, &view, &work, policy, window);
    exchange.fLogTimed = [&session, &log]() {
        log << (session.bPollTimed() ? QStringLiteral("poll timed") : QStringLiteral("poll resting"));
    };
    // The view's own poll cycle: its requests, the one in flight, the pauses of its transactions.
    int requests = 0;
    int awaited = 0;
    bool inFlight = false;
    std::vector<std::unique_ptr<DeviceSession::PollPause>> pauses;
    DeviceSession::ViewSteps ownSteps;
    // The write of a loaded settings file by a view that writes it its own way.
    std::function<bool()> fileWrite;
    // The user closes the window: the close reaches the session as the window's would.
    exchange.fCloseWindow = [&session, &log]() {
        if (session.bMayClose())
            log << QStringLiteral("closes at once");
    };
    // A family's own write of one value, as its script says: "ok", "refused" (the view tells),
    // "gone" (the device lost, told by the view), "lost" (the view takes the session offline in
    // its words), "closed" (the window goes during the write); " close" and " timed?" as the
    // exchange's answers take them.
    const DeviceSession::ViewWrite viewWrite = [&](const QString& id, const QVariant& value) {
        log << QStringLiteral("view write %1=%2").arg(id, value.toString());
        QString answer = answers.oTake(QStringLiteral("view write"));
        if (answer.endsWith(QLatin1String(" timed?"))) {
            answer.chop(7);
            exchange.fLogTimed();
        } else if (answer.endsWith(QLatin1String(" close"))) {
            answer.chop(6);
            exchange.fCloseWindow();
        }
        if (answer == QLatin1String("refused")) {
            view.vTell(SessionView::Note::Warning, id + QStringLiteral(" not taken (view)"));
            return DeviceSession::Written::Refused;
        }
        if (answer == QLatin1String("lost"))
            session.vGoOffline(QStringLiteral("lost at the write"));
        if (answer == QLatin1String("closed")) {
            delete window.data();
            log << (window ? QStringLiteral("window stays") : QStringLiteral("window gone"));
            return DeviceSession::Written::Closed;
        }
        return answer == QLatin1String("ok") ? DeviceSession::Written::Done : DeviceSession::Written::Gone;
    };
    // A read of the view's own bulk run.
    const auto viewRead = [&](const QString& id) {
        const SessionExchange::Reply reply = exchange.oRead(id);
        if (reply.bDone())
            view.vSetValue(id, reply.oValue);
        return reply.bDone() ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Unanswered;
    };
    const auto logViewWrites = [&log](bool done) {
        log << (done ? QStringLiteral("view writes: done") : QStringLiteral("view writes: not done"));
    };

    for (const QString& step : steps) {
        if (step == QLatin1String("|")) {
            log.clear();
        } else if (step == QLatin1String("connect")) {
            session.bConnect();
        } else if (step.startsWith(QLatin1String("policy: "))) {
            // Taken when the session was made.
        } else if (step == QLatin1String("own steps") || step == QLatin1String("own steps, reading find")) {
            const bool reads = step != QLatin1String("own steps");
            DeviceSession::ViewSteps own;
            own.fOpen = [&](SessionView::Direction direction) {
                log << (direction == SessionView::Direction::SensorToPc ? QStringLiteral("open read")
                                                                        : QStringLiteral("open write"));
                return answers.oTake(QStringLiteral("open")) == QLatin1String("ok");
            };
            own.fFind = [&, reads]() {
                log << QStringLiteral("find");
                if (!session.bFindDevice())
                    return false;
                // A family that reads while it identifies: one read of its own.
                return !reads
                       || session.oRunSteps(SessionBulkRun::Kind::Read, {QStringLiteral("A")}, viewRead).bCompleted();
            };
            own.fTransfer = [&](SessionView::Direction direction) {
                log << (direction == SessionView::Direction::SensorToPc ? QStringLiteral("transfer read")
                                                                        : QStringLiteral("transfer write"));
            };
            own.fReadAll = [&]() { log << QStringLiteral("read all (view)"); };
            ownSteps = own;
            session.vSetViewSteps(own);
        } else if (step == QLatin1String("transfer switches live off") || step == QLatin1String("transfer goes offline")) {
            // After "own steps": the view's transfer decides about the stream, or loses the device.
            DeviceSession::ViewSteps own = ownSteps;
            const bool off = step == QLatin1String("transfer switches live off");
            own.fTransfer = [&, off](SessionView::Direction direction) {
                ownSteps.fTransfer(direction);
                if (off)
                    session.vSetLiveData(false);
                else
                    session.vGoOffline(QStringLiteral("lost in the transfer"));
            };
            session.vSetViewSteps(own);
        } else if (step == QLatin1String("own read")) {
            // A family that reads a value back its own way.
            session.vSetReadHook([&log](const QString& id) {
                log << QStringLiteral("view read ") + id;
                SessionExchange::Reply reply;
                reply.eResult = SessionExchange::Result::Done;
                reply.oValue = 2;
                return reply;
            });
        } else if (step == QLatin1String("live rule: off")) {
            DeviceSession::ViewSteps own = ownSteps;
            own.fLiveAfterTransfer = []() { return false; };
            session.vSetViewSteps(own);
        } else if (step == QLatin1String("own refusal")) {
            // After "own steps": a connect that found no device ends the view's way.
            DeviceSession::ViewSteps own = ownSteps;
            own.fNotFound = [&](bool other, bool stopped) {
                log << QStringLiteral("not found (view): %1%2")
                           .arg(other ? QStringLiteral("other") : QStringLiteral("silent"),
                                stopped ? QStringLiteral(", stopped") : QString());
            };
            session.vSetViewSteps(own);
        } else if (step == QLatin1String("refusal text")) {
            session.vSetNotFoundText([]() { return QStringLiteral("refused in the view's words"); });
        } else if (step == QLatin1String("own reset question")) {
            session.vSetResetQuestion([&]() {
                log << QStringLiteral("reset asked (view)");
                return answers.oTake(QStringLiteral("own confirm")) == QLatin1String("yes");
            });
        } else if (step == QLatin1String("choose direction")) {
            const SessionView::Direction direction = session.eChooseDirection();
            log << QStringLiteral("chosen: ")
                       + QLatin1String(direction == SessionView::Direction::SensorToPc   ? "read"
                                       : direction == SessionView::Direction::PcToSensor ? "write"
                                                                                         : "cancelled");
        } else if (step == QLatin1String("own rounds")) {
            // A family that sends a write up to three times itself, without a check between.
            session.vSetWriteHook([&](const QString& id, const QVariant& value) {
                SessionExchange::Reply reply;
                for (int round = 0; round < 3 && !reply.bDone(); ++round)
                    reply = exchange.oWrite(id, value);
                reply.bFinal = true;
                return reply;
            });
        } else if (step == QLatin1String("own write")) {
            session.vSetWriteHook([&](const QString& id, const QVariant& value) {
                log << QStringLiteral("family write %1=%2").arg(id, value.toString());
                return exchange.oWrite(id, value);
            });
        } else if (step == QLatin1String("own delay") || step == QLatin1String("own take")) {
            // A family with rules around the edits of the send delay: they go out whatever other
            // work runs; "own delay" lets the session write them and is told after their write,
            // "own take" takes them itself (a record written as a whole), and nothing is written.
            const bool takes = step == QLatin1String("own take");
            DeviceSession::EditRules rules;
            rules.fWait = []() { return false; };
            rules.fBefore = [&log, takes](const QList<QPair<QString, QVariant>>& edits) {
                QStringList taken;
                for (const auto& edit : edits)
                    taken << edit.first + QLatin1Char('=') + edit.second.toString();
                log << QStringLiteral("delay (view)%1").arg(takes ? QStringLiteral(", taken: ") + taken.join(QLatin1Char(' '))
                                                                  : QString());
                return !takes;
            };
            rules.fAfter = [&log, &session](const QList<QPair<QString, QVariant>>& edits) {
                log << QStringLiteral("after (view): %1 edits, %2")
                           .arg(edits.size())
                           .arg(session.bOnline() ? QStringLiteral("online") : QStringLiteral("offline"));
            };
            session.vSetEditRules(std::move(rules));
        } else if (step == QLatin1String("await delay")) {
            QVERIFY(session.poSendDelayTimer()->isActive());
            QTRY_VERIFY(!session.poSendDelayTimer()->isActive() && !session.bEditsPending());
        } else if (step == QLatin1String("losing write")) {
            // A family whose write path takes the device offline itself when a write goes
            // unanswered (told, read back: nothing more for the session to do).
            session.vSetWriteHook([&](const QString& id, const QVariant& value) {
                SessionExchange::Reply reply = exchange.oWrite(id, value);
                if (!reply.bDone()) {
                    session.vGoOffline(QStringLiteral("lost at the write"));
                    reply.bReported = true;
                }
                return reply;
            });
        } else if (step.startsWith(QLatin1String("record"))) {
            DeviceSession::RecordWrite write;
            write.oIds = view.oValues.keys();
            write.nProgressLength = step.startsWith(QLatin1String("record shown")) ? 170 : 0;
            write.fSend = [&]() { return exchange.oWrite(QStringLiteral("record"), write.oIds.join(QLatin1Char(' '))); };
            write.fNotWrittenText = [](const SessionExchange::Reply& reply) {
                return QStringLiteral("record not written: ")
                       + (reply.oProblem.isEmpty() ? QStringLiteral("no answer") : reply.oProblem);
            };
            write.fReadBack = [&log]() { log << QStringLiteral("record read back"); };
            if (step.endsWith(QLatin1String("own lost")))
                write.oLostText = QStringLiteral("the record was not transferred");
            log << QStringLiteral("record: ") + writtenWord(session.eWriteRecord(write));
        } else if (step == QLatin1String("cancel")) {
            // The user has pressed Cancel on the view's own progress.
            view.bCancelled = true;
        } else if (step == QLatin1String("online?")) {
            log << (session.bOnline() ? QStringLiteral("is online") : QStringLiteral("is offline"));
        } else if (step == QLatin1String("disconnect")) {
            session.vDisconnect();
        } else if (step == QLatin1String("autoconnect")) {
            session.bAutoConnect();
        } else if (step == QLatin1String("view write all")) {
            logViewWrites(session.bWriteAllThrough(view.oValues.keys(), viewWrite));
        } else if (step.startsWith(QLatin1String("view edits "))) {
            QList<QPair<QString, QVariant>> edits;
            for (const QString& edit : step.mid(11).split(QLatin1Char(' ')))
                edits << qMakePair(edit.section(QLatin1Char('='), 0, 0), QVariant(edit.section(QLatin1Char('='), 1).toInt()));
            logViewWrites(session.bSendEditsThrough(edits, viewWrite));
        } else if (step == QLatin1String("readall")) {
            session.bReadAll();
        } else if (step == QLatin1String("writeall")) {
            session.bWriteAll();
        } else if (step == QLatin1String("own file write") || step == QLatin1String("losing file write")) {
            // A family that writes a loaded file its own way (its whole record); the losing
            // one finds the device gone and takes the session offline.
            const bool loses = step == QLatin1String("losing file write");
            fileWrite = [&session, &log, loses]() {
                log << QStringLiteral("file write (view)");
                if (loses)
                    session.vGoOffline(QStringLiteral("lost at the write"));
                return !loses;
            };
        } else if (step == QLatin1String("file") || step == QLatin1String("file-in-part")) {
            view.oValues = {{"A", 1}, {"B", 2}, {"C", 3}};
            const bool applied = session.bApplySettingsFile(step == QLatin1String("file"), fileWrite);
            if (applied && fileWrite)
                log << QStringLiteral("applied");
        } else if (step.startsWith(QLatin1String("edit "))) {
            const QString id = step.mid(5).section(QLatin1Char('='), 0, 0);
            const int value = step.section(QLatin1Char('='), 1).toInt();
            view.oValues[id] = value;
            session.vEdit(id, value);
        } else if (step.startsWith(QLatin1String("write "))) {
            const QString id = step.mid(6).section(QLatin1Char('='), 0, 0);
            const int value = step.section(QLatin1Char('='), 1).toInt();
            log << QStringLiteral("written %1: %2").arg(id, writtenWord(session.eWrite(id, value)));
        } else if (step == QLatin1String("delay")) {
            QVERIFY(session.bEditsPending());
            QTRY_VERIFY(!session.bEditsPending());
        } else if (step == QLatin1String("reset")) {
            session.bFactoryReset();
        } else if (step == QLatin1String("reset words")) {
            session.vSetResetQuestion([&]() {
                return view.bConfirm(QStringLiteral("Factory"), QStringLiteral("Back to the factory's values?"));
            });
        } else if (step == QLatin1String("steps write all")) {
            // The view's own steps: "ok" written, "!" refused, "-" unanswered; what was not
            // written is collected as the view's problems.
            QStringList problems;
            session.oWriteAllBy(
                view.oWriteIds(),
                [&](const QString& id) {
                    log << QStringLiteral("step ") + id;
                    const QString answer = answers.oTake(QStringLiteral("step"));
                    if (answer == QLatin1String("ok"))
                        return SessionBulkRun::Step::Done;
                    problems << QStringLiteral("not written: ") + id;
                    return answer == QLatin1String("!") ? SessionBulkRun::Step::Failed : SessionBulkRun::Step::Unanswered;
                },
                [&problems]() { return problems; });
        } else if (step.startsWith(QLatin1String("read each "))) {
            // Each read with pauses of its own (scaled to nothing here).
            QList<DeviceSession::Read> reads;
            for (const QString& id : step.mid(10).split(QLatin1Char(' ')))
                reads.append({id, 5, 7});
            QStringList unread;
            if (!session.bReadEach(reads, &unread))
                log << QStringLiteral("not read");
            log << QStringLiteral("unread ") + unread.join(QLatin1Char(' '));
        } else if (step == QLatin1String("device reset")) {
            session.oRunCommand(SessionExchange::Command::DeviceReset, 1080, true);
        } else if (step == QLatin1String("view device reset")) {
            // The view's words for a command not done: a refusal's problem, nothing for no answer.
            session.oRunCommand(SessionExchange::Command::DeviceReset, 1080, true, [](const SessionExchange::Reply& reply) {
                return reply.oProblem.isEmpty() ? QString() : QStringLiteral("view: ") + reply.oProblem;
            });
        } else if (step == QLatin1String("back to box")) {
            session.oRunCommand(SessionExchange::Command::BackToBox, 0, false);
        } else if (step.startsWith(QLatin1String("read back "))) {
            if (!session.bReadBack(step.mid(10).split(QLatin1Char(' ')), 5))
                log << QStringLiteral("not read back");
        } else if (step == QLatin1String("live off")) {
            // The poll timer rests: the rows that wait for the send delay see no polls.
            session.vSetLiveData(false);
        } else if (step == QLatin1String("poll")) {
            session.vPoll();
        } else if (step.startsWith(QLatin1String("own poll "))) {
            // A poll of the view's own cycle has ended, answered or missed.
            if (step.endsWith(QLatin1String(" -"))) {
                if (!session.bPollMissed(QStringLiteral("lost in the view's words")))
                    log << QStringLiteral("poll gone");
            } else {
                session.vPollAnswered();
            }
        } else if (step == QLatin1String("view polls") || step == QLatin1String("view polls, own lost step")) {
            DeviceSession::ViewPolls polls;
            if (step != QLatin1String("view polls")) {
                polls.fLost = [&]() {
                    log << QStringLiteral("lost step");
                    const QString found = answers.oTake(QStringLiteral("lost"));
                    if (found != QLatin1String("anew"))
                        return found == QLatin1String("ok");
                    session.vDisconnect();
                    session.bAutoConnect();
                    return true;
                };
            }
            polls.fRequest = [&]() {
                log << QStringLiteral("request");
                ++requests;
                inFlight = true;
                return true;
            };
            polls.fInFlight = [&inFlight]() { return inFlight; };
            session.vSetViewPolls(polls);
        } else if (step == QLatin1String("await request")) {
            ++awaited;
            QTRY_COMPARE(requests, awaited);
        } else if (step == QLatin1String("answer") || step == QLatin1String("miss")) {
            // The view's request has ended: the answer taken, or missed; the next one timed.
            inFlight = false;
            if (step == QLatin1String("answer"))
                session.vPollAnswered();
            else if (!session.bPollMissed(QStringLiteral("lost in the view's words")))
                continue;
            session.vTimePoll();
        } else if (step == QLatin1String("timed?")) {
            exchange.fLogTimed();
        } else if (step == QLatin1String("pause")) {
            pauses.emplace_back(new DeviceSession::PollPause(&session));
        } else if (step == QLatin1String("resume")) {
            pauses.pop_back();
        } else if (step == QLatin1String("end polls")) {
            session.vEndPolls();
        } else if (step == QLatin1String("live on")) {
            session.vSetLiveData(true);
        } else if (step == QLatin1String("busy")) {
            exchange.bHalfDone = true;
        } else if (step == QLatin1String("watchdog")) {
            session.vWatch();
        } else if (step == QLatin1String("identification gives way")) {
            // Each identification's request waits for the poll in flight first, as the IO-Link
            // transport's do.
            exchange.fBeforeIdentify = [&session, &log]() {
                log << (session.bGiveWayToPoll() ? QStringLiteral("way given") : QStringLiteral("not sent"));
            };
        } else if (step == QLatin1String("watchdog while quitting")) {
            // The program is told to quit in the pass of its event loop in which the watchdog
            // comes due: every event loop started from then on returns at once.
            QTimer::singleShot(0, qApp, [&session]() {
                QCoreApplication::exit(0);
                session.vWatch();
            });
            QCoreApplication::exec();
        } else if (step.startsWith(QLatin1String("found words"))) {
            const QString words =
                step.endsWith(QLatin1String("none")) ? QString() : QStringLiteral("not found in the view's words");
            session.vSetNotFoundText([words]() { return words; });
        } else if (step == QLatin1String("own run")) {
            // A bulk run of the view's own steps, ended as the session ends its own.
            const SessionBulkRun::Outcome outcome =
                session.oRunSteps(SessionBulkRun::Kind::Read, view.oValues.keys(), viewRead);
            const bool completed =
                session.bReport(SessionBulkRun::Kind::Read, outcome, QStringLiteral("lost in the view's words"));
            log << (completed ? QStringLiteral("run: completed") : QStringLiteral("run: not completed"));
        } else if (step == QLatin1String("watch words")) {
            session.vSetWatchLostText([]() { return QStringLiteral("lost in the view's words"); });
        } else if (step == QLatin1String("watch on") || step == QLatin1String("watch off")) {
            session.vSetWatching(step == QLatin1String("watch on"));
        } else if (step == QLatin1String("watching") || step == QLatin1String("not watching")) {
            QCOMPARE(session.bWatching(), step == QLatin1String("watching"));
        } else if (step == QLatin1String("await offline")) {
            QTRY_VERIFY(!session.bOnline());
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QFETCH(QStringList, expected);
    // A close chosen during work comes from the event loop, once the work has unwound.
    if (expected.value(expected.size() - 1) == QLatin1String("close"))
        QTRY_COMPARE(log.size(), expected.size());
    QCOMPARE(log, expected);
    // Every scripted answer was asked for.
    QCOMPARE(answers.oEntries, QStringList());
}

QTEST_MAIN(TestDeviceSession)
