#include "tst_quenna_device.h"

void tst_quenna_device::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void tst_quenna_device::cleanup()
{
    Morlix::Globals::setLanguage("en");
}

// The connect: the check, the identification, the record read and the master's
// initialisation, byte for byte; the device's sub-entry (ID3 20: the "basic" sections) and its
// record in the tree; the poll word in the rows and, with live data, in the chart.
void tst_quenna_device::connectReadsTheRecord()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnect(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > 3; }, 20000));
    QVERIFY(messages(prompts).isEmpty());

    const QStringList expected = QStringList{"03 51 12 01", "03 40 12 33", "03 62 12 34"}
                                 + logged(IoLinkMasterSequences::oRecordRead()) + QStringList{"02 73 27"}
                                 + logged(IoLinkMasterSequences::oInitialisation());
    QCOMPARE(expected.size(), 3 + 28 + 7);
    QCOMPARE(bench.framesLogged().mid(0, expected.size()), expected);

    QCOMPARE(window->nDeviceId(), qint64(20));
    QCOMPARE(text(bench, "SerialNumber"), QStringLiteral("12345"));
    QCOMPARE(number(bench, "WriteCounter"), 7);
    QCOMPARE(number(bench, "SwitchingPoint"), 100);
    QCOMPARE(number(bench, "CalRegistry"), 42);
    QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
    QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Successful"));
    // The "basic" sections: the key lock hidden in the tree, the signal row in the view.
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("KeyLock")));
    QVERIFY(window->poProcessDataItem(4)->isHidden());
    QVERIFY(!window->poProcessDataItem(0)->isHidden());
    QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
    QVERIFY(window->form()->actionEnable_live_data->isChecked());

    // W = 0x7F40: the value 127 in row 0, "Too high" in row 7, clear bits as such.
    QVERIFY(bench.bCommand("processword 7F40"));
    QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 1) == QLatin1String("  127"); }, 5000));
    QCOMPARE(bench.row(7, 1), QStringLiteral("Too high"));
    QCOMPARE(bench.row(2, 1), QStringLiteral("OK"));
    QCOMPARE(bench.row(1, 1), QStringLiteral("Off"));
    QCOMPARE(bench.row(6, 1), QStringLiteral("No"));
    // Live data adds samples; switched off, the rows go on and the chart stays.
    const int samples = int(window->poChart()->getData(0)->size());
    QVERIFY(Bench::bRunUntil([&] { return int(window->poChart()->getData(0)->size()) > samples + 2; }, 5000));
    window->form()->actionEnable_live_data->setChecked(false);
    QVERIFY(bench.bCommand("processword 2A01"));
    QVERIFY(Bench::bRunUntil([&] { return bench.row(0, 1) == QLatin1String("  42"); }, 5000));
    const int kept = int(window->poChart()->getData(0)->size());
    QCOMPARE(bench.row(1, 1), QStringLiteral("On"));
    QTest::qWait(100);
    QCOMPARE(int(window->poChart()->getData(0)->size()), kept);

    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->form()->actionEnable_live_data->setChecked(true);
        window->resize(1100, 650);
        window->show();
        QTest::qWait(800);
        QVERIFY(window->grab().save(shots + QStringLiteral("/quenna-connected.png")));
    }
}

// A device of another group, or a master that never answers the connect's check: the mismatch
// warning once, under the connect's title, the window offline. Five identifications of another
// group; five checks of a silent master and nothing else sent. No record read.
void tst_quenna_device::wrongGroupIsRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<int>("identifications");
    QTest::addColumn<int>("received");  // frames the master received, -1: not counted
    QTest::newRow("another group") << QStringList{"command 1234 003D0114"} << 5 << -1;
    QTest::newRow("a silent master") << QStringList{"silent 1"} << 0 << 5;
}

void tst_quenna_device::wrongGroupIsRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(int, identifications);
    QFETCH(int, received);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnect(bench, prompts, knobs));
    QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
    QCOMPARE(messages(prompts),
             QStringList{"The connected sensor does not match currently selected sensor, please try again with the proper sensor"});
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor..."));
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
    QVERIFY(!bench.window->progress()->bShown());
    QCOMPARE(bench.process.oLines("RX 03 62 12 34 OK").size(), identifications);
    if (received >= 0)
        QCOMPARE(bench.nFramesReceived(), received);
    QVERIFY(bench.process.oLines("RX 05 73 26 01 00 00 OK").isEmpty());
}

// A short fetch of the record changes nothing in the tree; a port the selector lacks leaves
// the window offline without traffic.
void tst_quenna_device::shortFetchAndUnknownPort()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnect(bench, prompts, {kManualSource}));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && number(bench, "SwitchingPoint") == 100; }, 20000));
    watchdog(bench)->stop();  // no fetch of its own in between
    // The device now holds other values, but the record's fetch comes short (the three
    // fetches of the read: the last one is the record).
    QVERIFY(bench.bCommand("set 1 0 00 00 00 10 00 09 00 00 00 00 00 00 00 00 00 01 00"));
    QVERIFY(bench.bCommand("shortfetch 3"));
    window->vAutoConnect(bench.process.oFirstLine());
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 05 73 26 01 00 00 OK").size() == 2; }, 20000));
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 03 43 12 05 OK").size() >= 4; }, 20000));
    QCOMPARE(number(bench, "SwitchingPoint"), 100);
    QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
    QCOMPARE(text(bench, "SerialNumber"), QStringLiteral("12345"));
    QCOMPARE(number(bench, "WriteCounter"), 7);

    const int frames = bench.nFramesReceived();
    window->vAutoConnect(QStringLiteral("/dev/no-such-port"));
    QVERIFY(!window->isOnline());
    QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
    QTest::qWait(100);
    QVERIFY(bench.framesReceived(frames).isEmpty());
    QVERIFY(messages(prompts).isEmpty());
}

// The watchdog re-checks the identity at index 0: a check that fails once and passes on its
// retry keeps the connection; another device id takes the window offline with the message.
void tst_quenna_device::watchdogChecksTheIdentity()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnect(bench, prompts, {kManualSource}));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && watchdog(bench)->isActive(); }, 20000));
    const int reads = bench.process.oLines("RX 05 62 26 00 00 00 OK").size();
    QVERIFY(bench.bCommand("readerror 0 0 11 1"));
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 05 62 26 00 00 00 OK").size() >= reads + 2; }, 20000));
    QVERIFY(Bench::bRunUntil([&] { return watchdog(bench)->isActive(); }, 20000));
    QVERIFY(window->isOnline());
    QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
    QVERIFY(messages(prompts).isEmpty());

    QVERIFY(bench.bCommand("set 0 0 00 00 00 00 00 00 00 00 00 00 3C 01 15"));
    QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
    QCOMPARE(messages(prompts), QStringList{kLost});
    QVERIFY(!window->isOnline());
    QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!watchdog(bench)->isActive());
}

// A switching point the device takes from a teach-in (the source's first item) is read again
// periodically: one taught on the device shows in the tree and as the chart's mark without the
// user asking, and the identity watchdog rests meanwhile. With the point set by hand the
// watchdog checks the identity and the point is not read again.
void tst_quenna_device::taughtSwitchingPointIsReadAgain_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("taught") << "00 02 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00" << true;
    QTest::newRow("set by hand") << "00 02 08 64 00 07 00 00 2A 00 00 00 00 00 30 39 00" << false;
}

void tst_quenna_device::taughtSwitchingPointIsReadAgain()
{
    QFETCH(QString, record);
    QFETCH(bool, refreshed);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnect(bench, prompts, {QStringLiteral("set 1 0 ") + record}));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && !window->bConnecting() && number(bench, "SwitchingPoint") == 100; }, 20000));
    QTimer* threshold = window->findChild<QTimer*>(QStringLiteral("thresholdTimer"));
    QCOMPARE(threshold->isActive(), refreshed);
    // The device's switching point becomes 60 (taught on the device).
    QVERIFY(bench.bCommand(QString(QStringLiteral("set 1 0 ") + record).replace(QLatin1String(" 64 "), QLatin1String(" 3C ")).toLatin1()));
    auto mark = [window]() { return window->poRecordChart()->poThresholdWidget()->getUpperMark(); };
    if (refreshed) {
        QVERIFY(Bench::bRunUntil([&] { return number(bench, "SwitchingPoint") == 60 && mark() == 60.0; }, 10000));
        QVERIFY(threshold->isActive());
        QVERIFY(!watchdog(bench)->isActive());
    } else {
        const int checks = bench.process.oLines("RX 05 62 26 00 00 00 OK").size();
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 05 62 26 00 00 00 OK").size() > checks; }, 10000));
        QVERIFY(Bench::bRunUntil([&] { return watchdog(bench)->isActive(); }, 10000));
        QCOMPARE(number(bench, "SwitchingPoint"), 100);
        QCOMPARE(mark(), 100.0);
        QVERIFY(!threshold->isActive());
    }
    QVERIFY(window->isOnline());
    QVERIFY(messages(prompts).isEmpty());
}

// The watchdog never runs inside the window's own exchange: with its check due at every
// turn of the event loop, a read of all parameters still fetches the record it asked for (no
// identity read between the record's read and its fetch) and the tree shows what the device
// holds.
void tst_quenna_device::watchdogWaitsForTheReadOfAll()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    window->vSetPropertyValueQuietly(bench.property("SwitchingPoint"), 50);
    QCOMPARE(number(bench, "SwitchingPoint"), 50);
    watchdog(bench)->setInterval(0);
    watchdog(bench)->start();
    const int from = bench.nFramesReceived();
    window->form()->actionRead->trigger();
    QVERIFY(window->form()->actionRead->isChecked());
    QCOMPARE(number(bench, "SwitchingPoint"), 100);
    const QStringList frames = bench.framesReceived(from);
    const int record = frames.lastIndexOf(QStringLiteral("05 26 01 00 00"));
    QVERIFY2(record >= 0, qPrintable(frames.join(" | ")));
    const int fetch = frames.indexOf(QStringLiteral("02 27"), record);
    QVERIFY2(fetch > record && !frames.mid(record, fetch - record).contains(QStringLiteral("05 26 00 00 00")),
             qPrintable(frames.join(" | ")));
    QVERIFY(window->isOnline());
    QVERIFY(messages(prompts).isEmpty());
}

// A master that falls silent during the read of all parameters: the read stops at the first
// frame and the connection check after it both unanswered, and the window goes offline with
// one message saying that the record was not transferred.
void tst_quenna_device::silentMasterStopsTheReadOfAll()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(bench.bCommand("silent 1"));
    const int from = bench.nFramesReceived();
    window->form()->actionRead->trigger();
    QVERIFY(!window->isOnline());
    QCOMPARE(messages(prompts),
             QStringList{QStringLiteral("The sensor stopped answering before its parameter record was transferred; "
                                        "nothing more was read or written. Please make sure it is properly "
                                        "connected.")});
    QCOMPARE(window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());
    const QStringList frames = bench.framesReceived(from);
    QVERIFY2(!frames.contains(QStringLiteral("02 27")), qPrintable(frames.join(" | ")));
}

// A close while the read of all parameters waits for the record's fetch asks whether to stop
// the read: "No" keeps the window and the read goes on to its end (the tree shows the
// device's record); "Yes" ends the read there and the window closes once it has unwound.
// The same close during a write of all parameters (at the fetch of the record it patches)
// asks whether to stop the write: "No" lets the record's write go out, once; "Yes" ends the
// fetch's wait, so the record is not written, and closes the window.
void tst_quenna_device::closeDuringTheRecordFetch_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("write");
    QTest::newRow("kept") << false << false;
    QTest::newRow("stopped") << true << false;
    QTest::newRow("write-all kept") << false << true;
    QTest::newRow("write-all stopped") << true << true;
}

void tst_quenna_device::closeDuringTheRecordFetch()
{
    QFETCH(bool, stop);
    QFETCH(bool, write);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    // Only the read runs: the timed re-reads of a taught switching point rest.
    for (const char* name : {"thresholdTimer", "propsUpdateTimer"}) {
        if (QTimer* quiet = window->findChild<QTimer*>(QLatin1String(name)))
            quiet->stop();
    }
    window->vSetPropertyValueQuietly(bench.property("SwitchingPoint"), 50);
    QVERIFY(bench.bCommand("delay 150"));
    const int from = bench.nFramesReceived();
    const int asked = prompts.requests.size();
    prompts.answerButton(stop ? QMessageBox::Yes : QMessageBox::No);
    // The closing question of a connected window: nothing is stored permanently.
    prompts.answerButton(QMessageBox::No);
    // The record's fetch: the first one after the read of index 1 (the master's sequence
    // before it fetches on its own).
    auto fetch = [&bench, from]() {
        const QStringList frames = bench.framesReceived(from);
        const int record = frames.indexOf(QStringLiteral("05 26 01 00 00"));
        return record < 0 ? -1 : int(frames.indexOf(QStringLiteral("02 27"), record));
    };
    QTimer closer;
    bool closed = false;
    connect(&closer, &QTimer::timeout, window, [&]() {
        if (closed || fetch() < 0)
            return;
        closed = true;
        window->close();
    });
    closer.start(2);
    if (write) {
        window->form()->actionWriting->setChecked(false);
        window->form()->actionWriting->trigger();
    } else {
        window->form()->actionRead->trigger();
    }
    QVERIFY(closed);
    QVERIFY(prompts.requests.size() > asked);
    QCOMPARE(prompts.requests.at(asked).text,
             SessionWork::oStopQuestion(write ? SessionWork::oWriting() : SessionWork::oReading()));
    if (write) {
        if (stop) {
            // "Yes" ends the fetch's wait: the write stops there, and the record is not sent.
            QTRY_VERIFY_WITH_TIMEOUT(!window->isOnline(), 10000);
            QVERIFY(bench.process.oLines("RECORD").isEmpty());
            QVERIFY(messages(prompts).filter(QStringLiteral("parameter record")).isEmpty());
            return;
        }
        // The tree's switching point went out with the record, once, and nothing was told.
        QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 10000));
        QCOMPARE(bench.process.oLines("RECORD"),
                 QStringList{"RECORD 00 00 02 00 32 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
        QVERIFY(window->isOnline());
        QVERIFY(messages(prompts).filter(QStringLiteral("parameter record")).isEmpty());
        return;
    }
    if (!stop) {
        QVERIFY(window->isOnline());
        QCOMPARE(number(bench, "SwitchingPoint"), 100);
        QCOMPARE(prompts.requests.size(), asked + 1);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->isOnline(), 10000);
    // The read ended with the record's fetch: the master's initialisation did not follow (a
    // poll may have slipped in before the close).
    QStringList after = bench.framesReceived(from).mid(fetch() + 1);
    after.removeAll(QStringLiteral("02 70 22"));
    QCOMPARE(after, QStringList());
}

// Polls: two misses are allowed and an answered poll refills the allowance; the third miss in
// a row takes the window offline with one warning, and the cycle starts again on a new connect.
void tst_quenna_device::silentPollsTakeTheWindowOffline()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnect(bench, prompts, {kManualSource}));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && !window->bConnecting()
                                          && bench.process.oLines("RX 02 70 22 OK").size() > 9; }, 20000));
    watchdog(bench)->stop();
    // Two misses, answers, two misses again: still online.
    for (int round = 0; round < 2; ++round) {
        const int polls = bench.process.oLines("RX 02 70 22 OK").size();
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RX 02 70 22 OK").size() >= polls + 2; }, 10000));
        QVERIFY(bench.bCommand("silent 0"));
        const int answered = bench.process.oLines("TX").size();
        QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("TX").size() > answered + 2; }, 10000));
        QVERIFY(window->isOnline());
    }
    QVERIFY(messages(prompts).isEmpty());
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(Bench::bRunUntil([&] { return !window->isOnline(); }, 15000));
    QTest::qWait(200);
    QCOMPARE(messages(prompts), QStringList{kLost});
    QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());

    // Nothing is held: a new connect polls again.
    QVERIFY(bench.bCommand("silent 0"));
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
    window->data()->poPortCombo->setCurrentIndex(2);
    QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
    const int polls = bench.process.oLines("RX 02 70 22 OK").size();
    QVERIFY(Bench::bRunUntil([&] { return window->isOnline() && bench.process.oLines("RX 02 70 22 OK").size() > polls + 3; }, 20000));
}

// Temporary writing: two choices in quick succession give one record write, 400 ms (scaled)
// after the last, with the last value (ThresholdPercentage 5: CONFIG_2 bits 6-4 = 101, the
// teach bit clear) and every other octet as the device holds it; the write goes fetch, write,
// write result, fetch, and the device stores it.
void tst_quenna_device::listEditWritesTheRecord()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QCOMPARE(window->poSendDelayTimer()->interval(), Utils::Platform::Pause::scaled(400));
    const int from = bench.nFramesReceived();
    vChoose(bench, "ThresholdPercentage", 3);
    vChoose(bench, "ThresholdPercentage", 5);
    QVERIFY(window->poSendDelayTimer()->isActive());
    QVERIFY(recordWrites(bench).isEmpty());
    QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 20000));
    QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).contains(QStringLiteral("02 27")); }, 5000));
    QTest::qWait(100);
    QCOMPARE(recordWrites(bench), QStringList{recordWrite(0x52, 0x00)});
    QCOMPARE(recordWrites(bench).first().split(QLatin1Char(' ')).size(), 22);
    const QStringList frames = bench.framesReceived(from);
    const int write = frames.indexOf(QRegularExpression(QStringLiteral("^15 24 01 00 .*")));
    QVERIFY(write > 0);
    QCOMPARE(frames.at(write - 1), QStringLiteral("02 27"));
    QCOMPARE(frames.mid(write + 1, 2), (QStringList{"02 25", "02 27"}));
    QCOMPARE(bench.process.oLines("RECORD"),
             QStringList{"RECORD 00 00 52 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
    QVERIFY(messages(prompts).isEmpty());
    QCOMPARE(text(bench, "ThresholdPercentage"), QStringLiteral("25 %"));
}

// A record write holds the polls: from the record's read to the fetch after the write's
// result the master hears nothing else; after it the polls go on, timed at the window's
// interval again.
void tst_quenna_device::recordWriteHoldsThePolls()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(Bench::bRunUntil([&] { return window->bPolling(); }, 5000));
    const int from = bench.framesLogged().size();
    vChoose(bench, "ThresholdPercentage", 5);
    QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 20000));
    const QRegularExpression writeFrame(QStringLiteral("^15 .. 24 01 00 .*"));
    QVERIFY(Bench::bRunUntil([&] {
        const QStringList frames = bench.framesLogged().mid(from);
        const int write = frames.indexOf(writeFrame);
        return write > 0 && frames.size() > write + 2;
    }, 5000));
    const int answers = window->nPollAnswers();
    const QStringList frames = bench.framesLogged().mid(from);
    const int write = frames.indexOf(writeFrame);
    // The record's read and its fetch, the fetch before the write; the write's result and the
    // fetch after it.
    const QStringList read = logged(IoLinkMasterSequences::oRecordRead(0)) + QStringList{"02 73 27", "02 73 27"};
    const int start = write - read.size();
    QVERIFY2(start >= 0, qPrintable(frames.join(" | ")));
    QCOMPARE(frames.mid(start, read.size()), read);
    QCOMPARE(frames.mid(write + 1, 2), (QStringList{"02 52 25", "02 73 27"}));
    QTimer* poll = window->findChild<QTimer*>(QStringLiteral("statusPollTimer"));
    QVERIFY(poll);
    QCOMPARE(poll->interval(), Utils::Platform::Pause::scaled(85));
    QVERIFY(Bench::bRunUntil([&] { return window->nPollAnswers() > answers + 2; }, 5000));
    QVERIFY(window->bPolling());
    QVERIFY(messages(prompts).isEmpty());
}

// The switching point typed into the tree's own editor (a hand-set source makes it editable):
// nothing goes out before the send delay, then one record write carries it and the device
// stores it; nothing is said.
void tst_quenna_device::typedSwitchingPointReachesTheSensor()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts, {kManualSource}));
    RecordSensorWindow* window = bench.window.get();
    // The program's own send delay, not the tests' tenth of it: 40 ms could pass on a loaded
    // sanitizer build between the editor's commit and the look at the timer.
    window->poSendDelayTimer()->setInterval(kSendDelayMs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.type(QStringLiteral("SwitchingPoint"), QStringLiteral("121")), qPrintable(hands.problem()));
    QVERIFY(window->poSendDelayTimer()->isActive());
    QVERIFY(recordWrites(bench).isEmpty());
    QVERIFY(Bench::bRunUntil([&] { return !bench.process.oLines("RECORD").isEmpty(); }, 20000));
    QCOMPARE(bench.process.oLines("RECORD"),
             QStringList{"RECORD 00 00 02 08 79 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
    QCOMPARE(recordWrites(bench).size(), 1);
    QCOMPARE(number(bench, "SwitchingPoint"), 121);
    QVERIFY(window->isOnline());
    QVERIFY(messages(prompts).isEmpty());
}

// A master that falls silent at the record's write (the record read before it answered): the
// connection check after it goes unanswered too, and the window goes offline once, with one
// message that the record was not transferred (no word of an unconfirmed write before it, no
// read-back).
void tst_quenna_device::silentMasterAtTheRecordWrite()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    // No poll between the command and the write: the frames the master still answers are the
    // record's read and the two fetches of its answer.
    IoLinkQueryCycle* cycle = window->findChild<IoLinkQueryCycle*>();
    QVERIFY(cycle);
    cycle->vStop();
    QVERIFY(Bench::bRunUntil([&] { return !cycle->bInFlight(); }, 5000));
    const int answered = logged(IoLinkMasterSequences::oRecordRead(0)).size() + 2;
    QVERIFY(bench.bCommand(QByteArray("silentafter ") + QByteArray::number(answered)));
    const int from = bench.nFramesReceived();
    window->form()->actionWriting->setChecked(false);
    window->form()->actionWriting->trigger();
    QVERIFY(Bench::bRunUntil([&] { return !window->isOnline(); }, 20000));
    QTest::qWait(100);
    QCOMPARE(messages(prompts),
             QStringList{QStringLiteral("The sensor stopped answering before its parameter record was transferred; "
                                        "nothing more was read or written. Please make sure it is properly "
                                        "connected.")});
    QCOMPARE(recordWrites(bench).size(), 1);
    QVERIFY(bench.process.oLines("RECORD").isEmpty());
    // After the unanswered write only the connection check went out: no read-back.
    const QStringList frames = bench.framesReceived(from);
    const int write = frames.indexOf(QRegularExpression(QStringLiteral("^15 24 01 00 .*")));
    QVERIFY2(write > 0, qPrintable(frames.join(" | ")));
    QVERIFY2(!frames.mid(write + 1).contains(QStringLiteral("05 26 01 00 00")), qPrintable(frames.join(" | ")));
    QVERIFY(!window->form()->sensorOperationsToolbar->isEnabled());
}

// Read mode writes nothing; the permanent write sends every group with the mode 0x94, and the
// tree shows the write counter the device counted up; the window returns to the mode it had.
void tst_quenna_device::readModeAndPermanentWrite()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    window->form()->actionRead->trigger();
    QVERIFY(window->form()->actionRead->isChecked());
    QVERIFY(!window->form()->actionWriting->isChecked());
    vChoose(bench, "NONCA", 1);
    QVERIFY(Bench::bRunUntil([&] { return !window->poSendDelayTimer()->isActive(); }, 5000));
    QTest::qWait(200);
    QVERIFY(recordWrites(bench).isEmpty());

    window->form()->actionWritePermanent->trigger();
    QVERIFY(Bench::bRunUntil([&] { return number(bench, "WriteCounter") == 8; }, 20000));
    // The collected choice (NONCA 1) with the dynamic teach: CONFIG_2 0x0A, in the permanent mode.
    const QStringList writes = recordWrites(bench);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().split(QLatin1Char(' ')).value(5 + RecordImageWriter::Config2 - 3), QStringLiteral("0A"));
    QVERIFY2(writes.first().endsWith(QLatin1String(" 94")), qPrintable(writes.first()));
    QCOMPARE(bench.process.oLines("RECORD 94").size(), 1);
    QVERIFY(!window->form()->actionWritePermanent->isChecked());
    QVERIFY(window->form()->actionRead->isChecked());
    QVERIFY(!window->form()->actionWriting->isChecked());
    QVERIFY(messages(prompts).isEmpty());
}

QTEST_MAIN(tst_quenna_device)
