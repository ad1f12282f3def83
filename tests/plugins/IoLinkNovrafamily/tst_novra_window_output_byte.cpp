#include "tst_novra_window.h"

// The Master-to-Device byte: the bank selector's index in bits 7-4, row 9 sets bit 0 while
// not ticked, rows 10 and 11 bits 1 and 2; it goes to the master as 03 [check] 23 [byte].
void tst_novra_window::outputByteCarriesOutputsAndBank_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("row9");
    QTest::addColumn<bool>("row10");
    QTest::addColumn<QString>("frame");
    QTest::newRow("bank 9, rows 9 and 10") << 10 << true << true << "03 4C 23 A2";
    QTest::newRow("no selection, nothing ticked") << 0 << false << false << "03 70 23 01";
    QTest::newRow("bank 0, row 9") << 1 << true << false << "03 75 23 10";
}

void tst_novra_window::outputByteCarriesOutputsAndBank()
{
    QFETCH(int, bank);
    QFETCH(bool, row9);
    QFETCH(bool, row10);
    QFETCH(QString, frame);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    bench.window->poDockSelector()->vSetCurrent(bank);
    bench.vTick(10, row10);
    bench.vTick(9, row9);
    QVERIFY2(bench.bRunUntil([&]() { return bench.framesLogged().contains(frame); }, 5000),
             qPrintable(bench.framesLogged().filter(QStringLiteral(" 23 ")).join('\n')));
    QCOMPARE(bench.window->nOutputValue(), QString(frame).right(2).toInt(nullptr, 16));
    QVERIFY(bench.prompts.requests.isEmpty());
}

// Three polls in a row without an answer take the window offline with one warning; two do
// not.
void tst_novra_window::threeSilentPollsGoOffline()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bPolled(3));
    QVERIFY(bench.bCommand("silent 1"));
    const int requests = bench.window->m_oRequests.size();
    QVERIFY(bench.bPolled(requests + 3, 10000));
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
    QCOMPARE(bench.window->m_oRequests.size(), requests + 3);
    QCOMPARE(bench.prompts.requests.size(), 1);
    QCOMPARE(bench.prompts.requests.first().text,
             QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
    QTest::qWait(300);
    QCOMPARE(bench.prompts.requests.size(), 1);
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
}

// Two presses of the 2-point button write code 2 twice: the first locks the group and asks
// for step 2, the second unlocks it, asks for step 1 again and reads the print-mark values
// back once, 3 s (scaled) after it.
void tst_novra_window::twoPointTeachReadsBackOnce()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("set 64 0 00")}));
    QVERIFY(bench.bConnectForWrites());
    const QString code2 = QStringLiteral("06 24 8C 00 00 02");
    const QString readSwitchingPoint = QStringLiteral("05 26 42 00 00");
    QCOMPARE(bench.nInt("SwitchingPoint"), 512);
    bench.vEditValue(QStringLiteral("TEACHBUTTON3"), QVariant());
    QVERIFY(bench.bWritten(code2, 1));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nTwoPointSteps() == 1; }, 5000));
    QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 2"));
    QVERIFY(!bench.property("SensorOperatingMode")->isEnabled());
    QVERIFY(!bench.property("SSC1TeachMode")->isEnabled());
    QVERIFY(!bench.window->poTeachTimer()->isActive());
    const int second = bench.nFramesReceived();
    bench.vEditValue(QStringLiteral("TEACHBUTTON3"), QVariant());
    QVERIFY(bench.bWritten(code2, 2));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nTwoPointSteps() == 0; }, 5000));
    QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 1"));
    QVERIFY(bench.property("SensorOperatingMode")->isEnabled());
    QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(3000));
    QVERIFY(!bench.framesReceived(second).contains(readSwitchingPoint));
    // The sensor taught 500; the read-back brings it, once.
    QVERIFY(bench.bRunUntil([&]() { return bench.nInt("SwitchingPoint") == 500; }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->actionEnable_live_data->isChecked(); }, 5000));
    QTest::qWait(Utils::Platform::Pause::scaled(3000) + 200);
    QCOMPARE(bench.framesReceived(second).count(readSwitchingPoint), 2);  // the list names it twice
    QCOMPARE(bench.writes().count(code2), 2);
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// Each teach button, and the edits that change what was taught: the frame written, the delay
// of the read-back, a read of its group and one that must not be made (the contrast jump
// reads its jump entries, not the window). A change of the operating mode identifies the
// sensor before the read-back.
void tst_novra_window::teachButtonsReadTheirGroupBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("preset");    // the tree's value before the edit; -1: a button
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QStringList>("reads");  // in this order
    QTest::addColumn<QString>("notRead");
    const QString none = QStringLiteral("--");
    QTest::newRow("colour: window sizes") << "TEACHBUTTONCOLOR1" << -1 << 0 << "06 24 8C 00 00 01" << 1500
                                          << QStringList{"05 26 65 00 00"} << none;
    QTest::newRow("contrast: 2000 ms, window thresholds") << "TEACHBUTTONCONTRAST1" << -1 << 0 << "06 24 8C 00 00 01"
                                                          << 2000 << QStringList{"05 26 61 00 00"} << none;
    QTest::newRow("print-mark jump: print group") << "TEACHBUTTONJUMPPRINT" << -1 << 0 << "06 24 8C 00 00 01" << 2000
                                                  << QStringList{"05 26 42 00 00"} << none;
    QTest::newRow("contrast jump") << "DUPLICATTEACHBUTTONJUMPPRINT" << -1 << 0 << "06 24 8C 00 00 01" << 2000
                                   << QStringList{"05 26 61 00 00"} << none;
    QTest::newRow("end of the dynamic teach") << "TEACHBUTTON2" << -1 << 0 << "06 24 8C 00 00 04" << 3000
                                              << QStringList{"05 26 42 00 00"} << none;
    QTest::newRow("operating mode to colour") << "SensorOperatingMode" << 0 << 2 << "06 24 40 00 00 02" << 1200
                                              << QStringList{"05 26 12 00 00", "05 26 65 00 00"} << none;
    QTest::newRow("print teach mode") << "SSC1TeachMode" << 0 << 1 << "06 24 4A 00 00 01" << 1400
                                      << QStringList{"05 26 42 00 00"} << none;
    QTest::newRow("contrast teach mode to the jump") << "SSC1TeachModeContrast" << 1 << 0 << "06 24 4B 00 00 02"
                                                     << 1400 << QStringList{"05 26 67 00 00"} << "05 26 61 00 00";
}

void tst_novra_window::teachButtonsReadTheirGroupBack()
{
    QFETCH(QString, id);
    QFETCH(int, preset);
    QFETCH(int, value);
    QFETCH(QString, write);
    QFETCH(int, delayMs);
    QFETCH(QStringList, reads);
    QFETCH(QString, notRead);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    if (preset >= 0)
        bench.window->vSetPropertyValueQuietly(bench.property(id.toLatin1().constData()), preset);
    const int before = bench.nFramesReceived();
    bench.vEditValue(id, preset >= 0 ? QVariant(value) : QVariant());
    QVERIFY(bench.bWritten(write, 1));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->poTeachTimer()->isActive(); }, 5000));
    QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(delayMs));
    // The read-back ends with the teach status and the live data on again.
    QVERIFY(bench.bRunUntil([&]() {
        return Bench::bInOrder(bench.framesReceived(before), QStringList{write} + reads + QStringList{"05 26 F0 01 00"})
               && bench.window->form()->actionEnable_live_data->isChecked();
    }, 10000));
    QVERIFY(!bench.framesReceived(before).contains(notRead));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// A teach button pressed while the tree of the PC is written whole goes out with the code 0
// and starts nothing: no step, no timer, no read-back.
void tst_novra_window::teachButtonsSendZeroWhileTheTreeIsWritten_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("colour teach") << "TEACHBUTTONCOLOR1";
    QTest::newRow("2-point step") << "TEACHBUTTON3";
    QTest::newRow("start of the dynamic teach") << "TEACHBUTTON1";
}

void tst_novra_window::teachButtonsSendZeroWhileTheTreeIsWritten()
{
    QFETCH(QString, id);
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("devicestate 08")}));
    QVERIFY(bench.bConnectForWrites());
    const int from = bench.nFramesReceived();
    // The tree's own handling rests meanwhile: the press reaches the send-delay path directly.
    bench.window->m_oInsideBulk = [&]() {
        bench.window->prepareForDelayChange(bench.property(id.toLatin1().constData()), QString());
        bench.window->sendDelayValue();
    };
    bench.window->form()->actionWritePermanent->setChecked(false);
    bench.window->form()->actionWritePermanent->trigger();
    QVERIFY(!bench.window->m_oInsideBulk);
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("06 24 8C 00 00 00")); },
                            5000));
    QVERIFY(!bench.window->poTeachTimer()->isActive());
    QVERIFY(!bench.window->poDynamicTeachTimer()->isActive());
    QVERIFY(!bench.window->bDynamicTeachRunning());
    QCOMPARE(bench.window->nTwoPointSteps(), 0);
    QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 1"));
    for (const char* locked : {"SensorOperatingMode", "SSC1TeachMode", "DynamicTeachDuration"})
        QVERIFY2(bench.property(locked)->isEnabled(), locked);
    // No read-back of the colour or print group follows, however long a timer would run.
    QTest::qWait(Utils::Platform::Pause::scaled(3000) + 200);
    for (const char* read : {"05 26 65 00 00", "05 26 42 00 00"})
        QVERIFY2(!bench.framesReceived(from).contains(QLatin1String(read)), read);
    for (const QString& write : bench.writes())
        QVERIFY2(!write.startsWith(QLatin1String("06 24 8C")) || write == QLatin1String("06 24 8C 00 00 00"),
                 qPrintable(write));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// The teach and bank read-backs run only on a connected window that is not reading or
// writing its whole tree: a timer expiring then does nothing and leaves the polling alone.
void tst_novra_window::readBacksRestWhileTheTreeIsTransferred_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("armedBy");  // the edit that makes the timer's property
    QTest::addColumn<QString>("during");   // "read", "write" or "offline"
    QTest::newRow("teach, read of everything") << "slotUpdatingTeachValues" << "TEACHBUTTONCOLOR1" << "read";
    QTest::newRow("teach, write of the tree") << "slotUpdatingTeachValues" << "TEACHBUTTONCOLOR1" << "write";
    QTest::newRow("teach, offline") << "slotUpdatingTeachValues" << "TEACHBUTTONCOLOR1" << "offline";
    QTest::newRow("test mode, read of everything") << "slotUpdatingBankMemValues" << "TestMode" << "read";
    QTest::newRow("test mode, write of the tree") << "slotUpdatingBankMemValues" << "TestMode" << "write";
}

void tst_novra_window::readBacksRestWhileTheTreeIsTransferred()
{
    QFETCH(QString, slot);
    QFETCH(QString, armedBy);
    QFETCH(QString, during);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    // The timer's property is set; the timer itself is stopped and run by hand below.
    const bool button = armedBy.startsWith(QLatin1String("TEACH"));
    const int from = bench.nFramesReceived();
    bench.vEditValue(armedBy, button ? QVariant() : QVariant(1));
    QTimer* timer = button ? bench.window->poTeachTimer() : bench.window->poBankTimer();
    QVERIFY(bench.bRunUntil([&]() { return timer->isActive(); }, 5000));
    timer->stop();
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).size() > 2; }, 5000));

    QAction* live = bench.window->form()->actionEnable_live_data;
    int toggles = -1;
    bool liveBefore = false;
    const auto expire = [&]() {
        liveBefore = live->isChecked();
        QSignalSpy spy(live, &QAction::toggled);
        QVERIFY(QMetaObject::invokeMethod(bench.window.get(), slot.toLatin1().constData(), Qt::DirectConnection));
        toggles = spy.count();
    };
    if (during == QLatin1String("offline")) {
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        expire();
    } else {
        bench.window->m_oInsideBulk = expire;
        if (during == QLatin1String("read")) {
            bench.window->form()->actionRead->trigger();
        } else {
            bench.window->form()->actionWritePermanent->setChecked(false);
            bench.window->form()->actionWritePermanent->trigger();
        }
        QVERIFY(!bench.window->m_oInsideBulk);
    }
    QCOMPARE(toggles, 0);
    QCOMPARE(live->isChecked(), during == QLatin1String("offline") ? liveBefore : live->isChecked());
    QVERIFY(!bench.window->poTeachTimer()->isActive());
    QVERIFY(!bench.window->poBankTimer()->isActive());
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// The dock drives the 2-point print teach (teach mode 0, row 11 ticked) while the sensor's
// teach input is set. One click: step 1, the group locked until the input drops, then the
// group unlocked and the counter 0 without a read-back. A second click with the input still
// set ends the teach at once: the group unlocked and the read-back 2 s (scaled) later; the
// input dropping afterwards changes nothing.
void tst_novra_window::dockTwoPointTeachFollowsTheTeachInput_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("one click") << 1;
    QTest::newRow("two clicks") << 2;
}

void tst_novra_window::dockTwoPointTeachFollowsTheTeachInput()
{
    QFETCH(int, clicks);
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("set 64 0 00"), QStringLiteral("devicestate 08")}));
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->oSample().bBit(3); }, 5000));
    QCOMPARE(bench.nItem("SSC1TeachMode"), 0);
    bench.vTick(11, true);
    QCOMPARE(bench.window->nTwoPointSteps(), 1);
    QVERIFY(!bench.property("SSC1TeachMode")->isEnabled());
    QVERIFY(!bench.property("SensorOperatingMode")->isEnabled());
    if (clicks == 2) {
        bench.vTick(11, false);
        bench.vTick(11, true);
        QCOMPARE(bench.window->nTwoPointSteps(), 0);
        QVERIFY(bench.property("SSC1TeachMode")->isEnabled());
        QVERIFY(bench.window->poTeachTimer()->isActive());
        QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(2000));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeachTimer()->isActive(); }, 10000));
    }
    // Well past the chart pause of the step, the input still set: nothing changes.
    QVERIFY(bench.bPolled(bench.window->m_oRequests.size() + 30));
    QCOMPARE(bench.window->nTwoPointSteps(), clicks == 1 ? 1 : 0);
    QCOMPARE(bench.property("SSC1TeachMode")->isEnabled(), clicks == 2);
    // The input drops.
    QVERIFY(bench.bCommand("devicestate 00"));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->oSample().bBit(3); }, 5000));
    QVERIFY(bench.bRunUntil([&]() { return bench.property("SSC1TeachMode")->isEnabled(); }, 5000));
    QVERIFY(bench.property("SensorOperatingMode")->isEnabled());
    QCOMPARE(bench.window->nTwoPointSteps(), 0);
    QVERIFY(!bench.window->poTeachTimer()->isActive());
    QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 1"));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// The dynamic teach: its start runs the duration's single-shot timer (5 s, scaled) and locks
// its group; its end stops the timer, unlocks the group and reads back after 3 s.
void tst_novra_window::dynamicTeachLocksForItsDuration()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.nInt("DynamicTeachDuration"), 5);
    bench.vEditValue(QStringLiteral("TEACHBUTTON1"), QVariant());
    QVERIFY(bench.bWritten(QStringLiteral("06 24 8C 00 00 03"), 1));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->bDynamicTeachRunning(); }, 5000));
    QTimer* dynamic = bench.window->poDynamicTeachTimer();
    QVERIFY(dynamic->isActive());
    QVERIFY(dynamic->isSingleShot());
    QCOMPARE(dynamic->interval(), Utils::Platform::Pause::scaled(5000));
    for (const char* id : {"DynamicTeachDuration", "DynamicTeachStrategy", "SSC1TeachMode", "SensorOperatingMode"})
        QVERIFY2(!bench.property(id)->isEnabled(), id);
    bench.vEditValue(QStringLiteral("TEACHBUTTON2"), QVariant());
    QVERIFY(bench.bWritten(QStringLiteral("06 24 8C 00 00 04"), 1));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->bDynamicTeachRunning(); }, 5000));
    QVERIFY(!dynamic->isActive());
    QVERIFY(bench.property("DynamicTeachDuration")->isEnabled());
    QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(3000));
}

// The dock's teach clicks are counted per window: a second window's click is its own first
// step, whatever the first window did (with a count shared by both, the second window would
// take it for the first one's second step and end a teach it never began).
void tst_novra_window::dockTeachClicksArePerWindow()
{
    Bench first;
    Bench second;
    QVERIFY(first.bStart({QStringLiteral("set 64 0 00")}));
    QVERIFY(second.bStart({QStringLiteral("set 64 0 00"), QStringLiteral("devicestate 08")}));
    first.vConnectSensorToPc();
    second.vConnectSensorToPc();
    QVERIFY(first.window->isOnline());
    QVERIFY(second.window->isOnline());
    // The second sensor's teach input is set.
    QVERIFY(second.bRunUntil([&]() { return second.window->oSample().bBit(3); }, 5000));
    first.vTick(11, true);
    QCOMPARE(first.window->nTwoPointSteps(), 1);
    QVERIFY(!first.property("SSC1TeachMode")->isEnabled());
    second.vTick(11, true);
    QCOMPARE(second.window->nTwoPointSteps(), 1);
    QVERIFY(!second.property("SSC1TeachMode")->isEnabled());
    QVERIFY(!second.window->poTeachTimer()->isActive());
}

// TestMode written on: 700 ms (scaled) later the simulated values are read and every listed
// simulation switch but the fatal error is off in the tree (nothing of it written). Written
// off: no refresh.
void tst_novra_window::testModeRefreshesTheSimulation_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("on") << 1;
    QTest::newRow("off") << 0;
}

void tst_novra_window::testModeRefreshesTheSimulation()
{
    QFETCH(int, mode);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->vSetPropertyValueQuietly(bench.property("TestMode"), 1 - mode);
    for (const char* id : {"TestA1", "SimulationFatalError", "SimulationPowerFault"})
        bench.window->vSetPropertyValueQuietly(bench.property(id), 1);
    QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 1);
    const int before = bench.nFramesReceived();
    bench.vEditValue(QStringLiteral("TestMode"), mode);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 82 00 00 0") + QString::number(mode), 1));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline() && !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    QTest::qWait(50);
    const QString simulation = QStringLiteral("05 26 83 00 00");
    if (mode == 0) {
        QVERIFY(!bench.window->poBankTimer()->isActive());
        QTest::qWait(Utils::Platform::Pause::scaled(700) + 300);
        QVERIFY(!bench.framesReceived(before).contains(simulation));
        QCOMPARE(bench.nItem("TestA1"), 1);
        return;
    }
    QCOMPARE(bench.window->poBankTimer()->interval(), Utils::Platform::Pause::scaled(700));
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(before).contains(simulation); }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->actionEnable_live_data->isChecked(); }, 5000));
    for (const char* id : {"SimulationDistanceValueGREEN", "SimulationDistanceValueLIGHT", "TestA1",
                           "SimulationPowerFault"})
        QVERIFY2(bench.nItem(id) == 0, id);
    QCOMPARE(bench.nItem("SimulationFatalError"), 1);
    QCOMPARE(bench.nInt("SimulationMeasurementValueG"), 16);
    // The switches shown by the test mode; a simulated value only with its switch on.
    QVERIFY(bPropertyShown(bench.window.get(), "TestA1"));
    QVERIFY(!bPropertyShown(bench.window.get(), "SimulationMeasurementValueG"));
    for (const QString& write : bench.writes())
        QVERIFY2(write.split(' ').value(2) != QLatin1String("96"), qPrintable(write));
}

// A bank written: the selector shows it, and 700 ms (scaled) later the bank's name and every
// setting are read.
void tst_novra_window::memoryBankRefreshesTheTree()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int before = bench.nFramesReceived();
    bench.vEditValue(QStringLiteral("MemoryBanks"), 2);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 78 00 00 02"), 1));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->poDockSelector()->nCurrent() == 3; }, 5000));
    QVERIFY(bench.bRunUntil([&]() {
        const QStringList frames = bench.framesReceived(before);
        return Bench::bInOrder(frames, {"06 24 78 00 00 02", "05 26 01 04 00", "05 26 64 00 00"})
               && Bench::bInOrder(frames, {"06 24 78 00 00 02", "05 26 01 04 00", "05 26 83 00 00"});
    }, 20000));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->actionEnable_live_data->isChecked(); }, 10000));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
}

// The tree follows the visibility rules: an edit offline, and the connected sensor's values.
void tst_novra_window::treeFollowsTheVisibilityRules()
{
    PromptScript prompts;
    SensorWindow window(novraSensor());
    auto* enums = window.data()->poEnumManager;
    QtProperty* mode = window.poFindSubProperty(window.data()->poRootProperty, "SensorOperatingMode");
    enums->setValue(mode, 0);
    QVERIFY(bPropertyShown(&window, "SSC1ChannelPrintMark"));
    QVERIFY(!bPropertyShown(&window, "SSC1ChannelColorMode"));
    enums->setValue(mode, 2);
    QVERIFY(!bPropertyShown(&window, "SSC1ChannelPrintMark"));
    QVERIFY(bPropertyShown(&window, "SSC1ChannelColorMode"));
    QVERIFY(!window.bJumpMode());
    enums->setValue(window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA1"), 3);
    QVERIFY(!bPropertyShown(&window, "Output1Settings"));
    QVERIFY(!bPropertyShown(&window, "TestA1"));
}

// The product name the identification read is in the tree after every connect, in either
// direction, and "-" in between.
void tst_novra_window::productNameShownAfterEveryConnect_data()
{
    QTest::addColumn<QString>("direction");
    QTest::newRow("sensor to PC") << "sensorToPc";
    QTest::newRow("PC to sensor") << "pcToSensor";
}

void tst_novra_window::productNameShownAfterEveryConnect()
{
    QFETCH(QString, direction);
    Bench bench;
    QVERIFY(bench.bStart());
    for (int round = 0; round < 2; ++round) {
        bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), direction);
        if (direction == QLatin1String("pcToSensor"))
            bench.prompts.answerButton(QMessageBox::Ok);  // the sensor's values are overwritten
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.text("ProductNameReadOnly"), QStringLiteral("NCS2-RGB-M18"));
        bench.window->data()->poPortCombo->setCurrentIndex(0);
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.text("ProductNameReadOnly"), QStringLiteral("-"));
    }
}

// Two missed polls, then answers: the allowance is full again, so that it takes three more
// misses in a row to take the window offline (not the next single one).
void tst_novra_window::answeredPollRefillsTheAllowance()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bPolled(3));
    const auto silentFor = [&](int frames) {
        const int from = bench.nFramesReceived();
        return bench.bRunUntil([&]() { return bench.nFramesReceived() >= from + frames; }, 15000);
    };
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(silentFor(2));
    QVERIFY(bench.bCommand("silent 0"));
    const int requests = bench.window->m_oRequests.size();
    QVERIFY(bench.bPolled(requests + 3));
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(silentFor(3));  // the third request went out: two misses behind it
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.prompts.requests.isEmpty());
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
    QCOMPARE(bench.prompts.requests.size(), 1);
}

// Going, the window leaves its geometry in the family's INI file.
void tst_novra_window::windowStateOnDestruction()
{
    // In the user's configuration folder, never the program folder.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/IoLinkNovrafamily.ini");
    const QString programFolder = CorvelSensorPlugin::Core::oProgramFolder() + QStringLiteral("/IoLinkNovrafamily.ini");
    QFile::remove(path);
    QFile::remove(programFolder);
    {
        PromptScript prompts;
        SensorWindow window(novraSensor());
    }
    QSettings settings(path, QSettings::IniFormat);
    QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
    QVERIFY(settings.contains(QStringLiteral("SensorWindow/state")));
    QVERIFY(!QFile::exists(programFolder));
}
