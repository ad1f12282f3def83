#include "tst_iolink_chartwindow.h"

#include "TreeHands.h"

#include <optional>

// A read-all of a family that reads failed parameters again: "PasswordChange" (index 90),
// which the device answers with an error code, is read once more at the end; otherwise once.
// The same for the identification texts read after the connect.
void tst_iolink_chartwindow::failedReadReadAgain_data()
{
    QTest::addColumn<bool>("reread");
    QTest::addColumn<bool>("identification");
    QTest::addColumn<bool>("rereadIdentification");
    QTest::addColumn<int>("reads");
    QTest::newRow("read again") << true << false << false << 2;
    QTest::newRow("read once") << false << false << false << 1;
    // Identified by both: once by the read of every parameter, once as identification, and
    // once more where the family reads failed identification texts again.
    QTest::newRow("identification read again") << false << true << true << 3;
    QTest::newRow("identification read once") << false << true << false << 2;
}

void tst_iolink_chartwindow::failedReadReadAgain()
{
    QFETCH(bool, reread);
    QFETCH(bool, identification);
    QFETCH(bool, rereadIdentification);
    QFETCH(int, reads);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oBulk.bRereadFailedReads = reread;
    if (identification)
        policy.oConnect.oIdentification = {{QStringLiteral("PasswordChange"), 0},
                                           {QStringLiteral("OutputMode"), 0}};
    policy.oConnect.bRereadFailedIdentification = rereadIdentification;
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnected(&prompts, policy));
    QCOMPARE(bench.reads(QStringLiteral("5A")), reads);
    // An answered parameter (index 64) is read once either way (and once as identification).
    QCOMPARE(bench.reads(QStringLiteral("40")), identification ? 2 : 1);
    QVERIFY(bench.window->isOnline());
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

// Write-all with two writes the device refuses (indexes 64 and 66): each accepted write is
// followed by a poll of the master where the family's policy says so, and the refusals are
// told in one message at the end or each at once.
void tst_iolink_chartwindow::writeAllPollsAndProblems_data()
{
    QTest::addColumn<bool>("pollAfterWrite");
    QTest::addColumn<bool>("collectProblems");
    QTest::newRow("the kit's: polls, one message") << true << true;
    QTest::newRow("no polls, a message each") << false << false;
    QTest::newRow("polls, a message each") << true << false;
}

void tst_iolink_chartwindow::writeAllPollsAndProblems()
{
    QFETCH(bool, pollAfterWrite);
    QFETCH(bool, collectProblems);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oWrite.bPollAfterWrite = pollAfterWrite;
    policy.oBulk.bCollectWriteProblems = collectProblems;
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnected(&prompts, policy));
    QVERIFY(bench.bCommand("writeerror 64 0 23"));
    QVERIFY(bench.bCommand("writeerror 66 0 23"));
    const int from = bench.nFramesReceived();
    bench.window->writeAllSettings();
    QVERIFY(bench.window->isOnline());

    // After each accepted value write (up to the next write): a poll or none.
    const QStringList frames = bench.framesReceived(from);
    // The poll's command byte (the log leaves the check byte out).
    const QString poll = QStringLiteral("02 ")
                         + spaced(CorvelSensorPlugin::Core::IoLinkExchange::oPollFrame()).section(QLatin1Char(' '), 2, 2);
    int accepted = 0;
    int polled = 0;
    for (int i = 0; i < frames.size(); ++i) {
        const QString index = frames.at(i).section(QLatin1Char(' '), 2, 2);
        if (frames.at(i).section(QLatin1Char(' '), 1, 1) != QLatin1String("24")
            || !QStringList{"41", "43", "44", "45", "46"}.contains(index))
            continue;
        ++accepted;
        for (int next = i + 1; next < frames.size() && frames.at(next).section(QLatin1Char(' '), 1, 1) != "24"; ++next) {
            if (frames.at(next) == poll) {
                ++polled;
                break;
            }
        }
    }
    QVERIFY2(accepted >= 3, qPrintable(frames.join(QLatin1Char('|'))));
    QCOMPARE(polled, pollAfterWrite ? accepted : 0);

    const QStringList told = warnings(prompts);
    QCOMPARE(told.size(), collectProblems ? 1 : 2);
    QCOMPARE(told.join(QLatin1Char('\n')).count(QStringLiteral("80 23")), 2);
    if (collectProblems)
        QVERIFY(told.first().startsWith(QStringLiteral("Not every parameter was written:")));
}

// The tool bar's write action on a window that is not connected: where the family's policy
// says so the values go through their conversions under the progress dialog; otherwise
// nothing happens at all.
void tst_iolink_chartwindow::writeAllOffline_data()
{
    QTest::addColumn<bool>("writeAllOffline");
    QTest::newRow("the kit's: conversions") << true;
    QTest::newRow("nothing") << false;
}

void tst_iolink_chartwindow::writeAllOffline()
{
    QFETCH(bool, writeAllOffline);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oBulk.bWriteAllOffline = writeAllOffline;
    policy.oProgress.nWriteAllLength = 500;
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(policy));
    QAction* read = bench.window->form()->actionRead;
    read->setChecked(true);
    bench.window->vWriteAllSettings(true);
    QCOMPARE(bench.window->bProgressShown(), writeAllOffline);
    // Write-all leaves the read mode; doing nothing leaves it as it was.
    QCOMPARE(read->isChecked(), !writeAllOffline);
    QVERIFY(bench.framesReceived(0).isEmpty());
    QVERIFY(prompts.requests.isEmpty());
}

// A connect "Sensor -> PC" reads the identification texts once more after every parameter
// unless the family's read of every parameter takes them in; "PC -> Sensor" reads them
// either way and runs its dialog with the policy's steps.
void tst_iolink_chartwindow::identificationAfterRead_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("identificationAfterRead");
    QTest::addColumn<int>("reads");
    QTest::newRow("sensor to pc, the kit's") << "sensorToPc" << true << 2;
    QTest::newRow("sensor to pc, with the read") << "sensorToPc" << false << 1;
    QTest::newRow("pc to sensor") << "pcToSensor" << false << 1;
}

void tst_iolink_chartwindow::identificationAfterRead()
{
    QFETCH(QString, button);
    QFETCH(bool, identificationAfterRead);
    QFETCH(int, reads);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oConnect.bIdentificationAfterRead = identificationAfterRead;
    policy.oProgress.nPcToSensorLength = 1234;
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(policy));
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
    prompts.answerButton(QMessageBox::Ok);  // "Sensor settings will be overwritten ..."
    bench.vPickPort(2);
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.reads(QStringLiteral("15")), reads);
    QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QString("TF-007"));
    if (button == QLatin1String("pcToSensor") && bench.window->bProgressShown())
        QCOMPARE(bench.window->nProgressLength(), 1234);
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

// The write frame of an edit as the family's codec builds it: the kit's number frame, the number
// in a layout of the family's own, a layout that refuses the value (told, read back, nothing
// sent), a record's bytes, or nothing to write at all (neither sent nor told).
void tst_iolink_chartwindow::writeFrameHook_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("shown");
    QTest::newRow("the kit's") << int(HookWindow::Frames::Kit)
                               << QStringLiteral("07 5B 24 41 00 01 00 3C") << false << 60;
    QTest::newRow("own layout") << int(HookWindow::Frames::OwnLayout)
                                << QStringLiteral("07 4A 24 41 00 01 00 3D") << false << 60;
    QTest::newRow("refused by the layout") << int(HookWindow::Frames::Refusing) << QString() << true << 50;
    QTest::newRow("record") << int(HookWindow::Frames::Record)
                            << QStringLiteral("07 52 24 41 00 01 00 41") << false
                            << 60;
    QTest::newRow("nothing to write") << int(HookWindow::Frames::Nothing) << QString() << false << 60;
}

void tst_iolink_chartwindow::writeFrameHook()
{
    QFETCH(int, frames);
    QFETCH(QString, frame);
    QFETCH(bool, told);
    QFETCH(int, shown);
    PromptScript prompts;
    Bench bench;
    HookWindow* window = bench.poConnectedHooks(&prompts, TestfamilyChartWindow::oTestfamilyPolicy());
    QVERIFY(window);
    window->vUseFrames(HookWindow::Frames(frames));
    const int before = bench.writes().size();
    bench.vSet("SwitchPoint", 60);
    window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
    window->sendDelayValue();
    const QStringList written = bench.writes().mid(before);
    QCOMPARE(written, frame.isEmpty() ? QStringList() : QStringList{frame});
    QCOMPARE(warnings(prompts).size(), told ? 1 : 0);
    if (told)
        QVERIFY(warnings(prompts).first().contains(QStringLiteral("not in this layout")));
    QCOMPARE(bench.value("SwitchPoint").toInt(), shown);
}

// The send delay's edits through the family's hooks: the rules before anything else, written
// or not; connected in write mode the family may take them itself (nothing written), else
// each is written through its hook and the family hears of the end; in read mode and
// offline they stay in the tree.
void tst_iolink_chartwindow::pendingWriteHooks_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("take");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("written");
    const QString before = QStringLiteral("before SwitchPoint");
    const QString takes = QStringLiteral("takes SwitchPoint");
    QTest::newRow("written") << "write" << false
                             << QStringList{before, takes, QStringLiteral("write SwitchPoint 0"),
                                            QStringLiteral("after SwitchPoint")}
                             << true;
    QTest::newRow("taken by the family") << "write" << true << QStringList{before, takes} << false;
    QTest::newRow("read mode") << "read" << false << QStringList{before} << false;
    QTest::newRow("offline") << "offline" << false << QStringList{before} << false;
}

void tst_iolink_chartwindow::pendingWriteHooks()
{
    QFETCH(QString, state);
    QFETCH(bool, take);
    QFETCH(QStringList, log);
    QFETCH(bool, written);
    PromptScript prompts;
    Bench bench;
    HookWindow* window = bench.poConnectedHooks(&prompts, TestfamilyChartWindow::oTestfamilyPolicy());
    QVERIFY(window);
    window->bTakeEdits = take;
    if (state == QLatin1String("read"))
        window->form()->actionRead->setChecked(true);
    if (state == QLatin1String("offline"))
        bench.vPickPort(0);
    QCOMPARE(window->isOnline(), state != QLatin1String("offline"));
    window->oLog.clear();
    const int before = bench.writes().size();
    bench.vSet("SwitchPoint", 60);
    window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
    window->sendDelayValue();
    QCOMPARE(window->oLog, log);
    QCOMPARE(bench.writes().mid(before).size(), written ? 1 : 0);
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

// An edit through the session's exchange with the family's own codec: the frame on the wire is
// the codec's, the value converted once, and the window hears of the write after it with the
// number the frame carried; a value the codec refuses is told, read back and never sent.
void tst_iolink_chartwindow::codecWritePath_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("shown");
    const QString before = QStringLiteral("before SwitchPoint");
    const QString takes = QStringLiteral("takes SwitchPoint");
    const QString after = QStringLiteral("after SwitchPoint");
    QTest::newRow("written") << false << QStringLiteral("07 4A 24 41 00 01 00 3D")
                             << QStringList{before, takes, QStringLiteral("write SwitchPoint 0"), after} << qint64(61)
                             << 60;
    QTest::newRow("refused") << true << QString()
                             << QStringList{before, takes, QStringLiteral("write SwitchPoint 1"), after} << qint64(0)
                             << 50;
}

void tst_iolink_chartwindow::codecWritePath()
{
    QFETCH(bool, refuse);
    QFETCH(QString, frame);
    QFETCH(QStringList, log);
    QFETCH(qint64, number);
    QFETCH(int, shown);
    PromptScript prompts;
    Bench bench;
    HookWindow* window = bench.poConnectedHooks(&prompts, TestfamilyChartWindow::oTestfamilyPolicy());
    QVERIFY(window);
    window->vUseOneUpCodec(refuse);
    window->oLog.clear();
    const int before = bench.writes().size();
    bench.vSet("SwitchPoint", 60);
    window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
    window->sendDelayValue();
    QCOMPARE(bench.writes().mid(before), frame.isEmpty() ? QStringList() : QStringList{frame});
    QCOMPARE(window->oLog, log);
    // One conversion per edit, written or refused.
    QCOMPARE(window->nConversions, 1);
    QCOMPARE(window->nWrittenNumber, number);
    QCOMPARE(warnings(prompts).size(), refuse ? 1 : 0);
    if (refuse)
        QVERIFY(warnings(prompts).first().contains(QStringLiteral("not in this codec")));
    QCOMPARE(bench.value("SwitchPoint").toInt(), shown);
}

// A value typed into the tree's own editor is converted once, by the codec, at the send delay's
// end: the frame carries that conversion's number and the tree shows its value as the device
// takes it. Offline nothing goes out and the tree shows the same.
void tst_iolink_chartwindow::codecShowsWhatGoesOut_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("connected") << true;
    QTest::newRow("offline") << false;
}

void tst_iolink_chartwindow::codecShowsWhatGoesOut()
{
    QFETCH(bool, online);
    PromptScript prompts;
    Bench bench;
    HookWindow* window = bench.poConnectedHooks(&prompts, TestfamilyChartWindow::oTestfamilyPolicy());
    QVERIFY(window);
    window->vUseTensCodec();
    if (!online)
        bench.vPickPort(0);
    QCOMPARE(window->isOnline(), online);
    window->resize(1300, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int before = bench.writes().size();
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.type(QStringLiteral("SwitchPoint"), QStringLiteral("67")), qPrintable(hands.problem()));
    QVERIFY(Bench::bRunUntil([&]() { return bench.value("SwitchPoint").toInt() == 60; }, 10000));
    const QString frame = QStringLiteral("07 5B 24 41 00 01 00 3C");
    if (online)
        QVERIFY(Bench::bRunUntil([&]() { return bench.writes().mid(before).contains(frame); }, 10000));
    QCOMPARE(bench.writes().mid(before), online ? QStringList{frame} : QStringList());
    QCOMPARE(window->nConversions, 1);
    QCOMPARE(window->nShown, 1);
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}

// An edit whose send delay ends during the connect phase or a bulk sequence: where the family
// says so it waits for the end and is written then; otherwise it stays in the tree only.
void tst_iolink_chartwindow::editsWaitWhileBusy_data()
{
    QTest::addColumn<bool>("wait");
    QTest::addColumn<bool>("bulk");
    QTest::newRow("connect phase, waits") << true << false;
    QTest::newRow("bulk sequence, waits") << true << true;
    QTest::newRow("connect phase, the kit's") << false << false;
}

void tst_iolink_chartwindow::editsWaitWhileBusy()
{
    QFETCH(bool, wait);
    QFETCH(bool, bulk);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oWrite.bEditsWaitWhileBusy = wait;
    PromptScript prompts;
    Bench bench;
    HookWindow* window = bench.poConnectedHooks(&prompts, policy);
    QVERIFY(window);
    std::optional<HookWindow::BulkScope> bulkRun;
    if (bulk)
        bulkRun.emplace(window);
    else
        window->vSetConnectPhase(true);
    const QString frame = QStringLiteral("07 5B 24 41 00 01 00 3C");
    bench.vSet("SwitchPoint", 60);
    window->prepareForDelayChange(bench.property("SwitchPoint"), 60);
    window->sendDelayValue();
    QVERIFY(!bench.writes().contains(frame));
    QCOMPARE(window->poSendDelayTimer()->isActive(), wait);
    if (bulk)
        bulkRun.reset();
    else
        window->vSetConnectPhase(false);
    if (wait)
        QVERIFY(Bench::bRunUntil([&]() { return bench.writes().contains(frame); }, 10000));
    else
        QVERIFY(window->oLog.filter(QStringLiteral("write SwitchPoint")).isEmpty());
}

// Save Settings and Open Settings clicked: the first dialog starts in the user's documents
// folder (the proposed file lies there), the next one in the folder of the file chosen last.
void tst_iolink_chartwindow::settingsDialogsStartWhereTheUserKeepsFiles()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->resize(1200, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.wts"));
    prompts.answerFile(path);
    const QString start = Utils::Prompt::dialogFolder();
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionSave_Settings));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.last().kind, Utils::Prompt::Kind::SaveFile);
    QCOMPARE(QFileInfo(prompts.requests.last().directory).absolutePath(), start);
    QVERIFY(QFileInfo::exists(path));

    prompts.answerFile(path);
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionOpen_Settings));
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().directory, folder.path());
}

// A settings file loaded on a connected window: the family's rules for a loaded tree run, the
// tree goes to the sensor with the live data off where the family says so, and the live data
// is as it was afterwards. The file names the plug-in (the kit's profile by default).
void tst_iolink_chartwindow::settingsFileLoad_data()
{
    QTest::addColumn<bool>("pause");
    QTest::newRow("live data paused") << true;
    QTest::newRow("the kit's") << false;
}

void tst_iolink_chartwindow::settingsFileLoad()
{
    QFETCH(bool, pause);
    IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
    policy.oBulk.bPauseLiveDataWhileLoading = pause;
    PromptScript prompts;
    Bench bench;
    HookWindow* window = bench.poConnectedHooks(&prompts, policy);
    QVERIFY(window);
    QCOMPARE(window->IoLinkChartWindow::oSettingsProfile().oPluginId, QStringLiteral("IoLinkTestfamily"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hooks.wts"));
    bench.vSet("SwitchPoint", 42);
    QVERIFY(CorvelSensorPlugin::Core::ChartSettingsFile(window, window->oSettingsProfile()).bWrite(path));
    bench.vSet("SwitchPoint", 7);
    QVERIFY(window->form()->actionEnable_live_data->isChecked());
    window->oLog.clear();
    prompts.answerButton(QMessageBox::Ok);  // the loaded settings override the current ones
    QVERIFY(window->bOpenSettings(path));
    QCOMPARE(window->oLog.first(), QStringLiteral("loaded rules"));
    QCOMPARE(window->oLog.last(), QStringLiteral("write-all, live data %1").arg(pause ? 0 : 1));
    QVERIFY(bench.writes().contains(QStringLiteral("07 7C 24 41 00 01 00 2A")));
    QVERIFY(window->form()->actionEnable_live_data->isChecked());
    const int answers = window->nAnswers();
    QVERIFY(Bench::bRunUntil([&]() { return window->nAnswers() > answers; }, 10000));
    QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
}
