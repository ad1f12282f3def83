#include "tst_torna_device.h"

void TestTornaDevice::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
    Morlix::Globals::setLanguage("en");
    Morlix::Globals::vSetPresentationMode(false);
}

// Connected: the reader checked at the first catalogue rate, the tag read, then the poll; the
// level shows its icon and a lifted tag the empty one.
void TestTornaDevice::connectAndPoll()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QVERIFY(QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000));
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX ATI\\r @115200")).isEmpty());
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX AT+R11\\r @115200")).isEmpty());
    // The first pass is the reader's check: one identify request, then the tag awaited.
    QCOMPARE(rig.oReceived().mid(0, 2), (QStringList{"ATI\\r", "AT+R5\\r"}));
    QTRY_VERIFY(prompts.messages().contains(Rig::oConnectedText()));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor"));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+I\\r @115200")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->oSignalIcon(), TornaSignalLevel::oIconFor(3), 10000);
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QVERIFY(rig.bKnob(QStringLiteral("level 0")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon(), 10000);
    QVERIFY(rig.window->bConnected());
}

// A silent reader, or one that answers only at another rate than the catalogue's first: three
// passes at the first rate, then the critical box; the window stays offline.
void TestTornaDevice::silentReaderAtConnect_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::newRow("silent") << QStringList{QStringLiteral("--silent")};
    QTest::newRow("only at 57600") << QStringList{QStringLiteral("--rate"), QStringLiteral("57600")};
}

void TestTornaDevice::silentReaderAtConnect()
{
    QFETCH(QStringList, knobs);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    const QString text = QStringLiteral(
        "The sensor did not respond, please make sure it is properly connected to the selected port and try again");
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(text), 30000);
    const Utils::Prompt::Request told = prompts.requests.last();
    QCOMPARE(told.title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(told.icon, QMessageBox::Critical);
    const QStringList checks = rig.sim.oLines(QStringLiteral("RX ATI"));
    QCOMPARE(checks.size(), 3);
    QCOMPARE(checks.filter(QStringLiteral("@115200")).size(), 3);
    QVERIFY(!rig.window->bConnected());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
}

// The reader falls silent to the polls while connected: the 121st miss in a row asks it for its
// identity once. A reader that answers keeps the window connected; a silent one takes it
// offline, told so, with "(Offline)" in the title and the title in the status bar.
void TestTornaDevice::readerFallsSilent_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<bool>("answers");
    QTest::newRow("reader answers") << QStringLiteral("mutepoll 1") << true;
    QTest::newRow("reader silent") << QStringLiteral("silent 1") << false;
}

void TestTornaDevice::readerFallsSilent()
{
    QFETCH(QString, knob);
    QFETCH(bool, answers);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+I")));
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY(rig.bKnob(knob));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QStringLiteral("RX ATI")).isEmpty(), 60000);
    QStringList lines = rig.sim.oLines(QStringLiteral("RX ")).mid(from);
    const int check = lines.indexOf(QRegularExpression(QStringLiteral("^RX ATI.*")));
    QCOMPARE(lines.mid(0, check).filter(QRegularExpression(QStringLiteral("^RX AT\\+I.* SILENT$"))).size(), 121);
    if (answers) {
        QVERIFY(rig.bKnob(QStringLiteral("mutepoll 0")));
        const int polls = rig.sim.oLines(QStringLiteral("RX AT+I")).size();
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX AT+I")).size() > polls + 10, 10000);
        QVERIFY(rig.window->bConnected());
        QVERIFY(rig.window->isOnline());
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QStringLiteral("RX ATI")).size(), 1);
        QVERIFY(!prompts.messages().contains(DeviceSession::oLostText()));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 10000);
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("The sensor did not respond, please make sure it is properly connected.")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QStringLiteral("RX ATI")).size(), 1);
    QVERIFY2(rig.window->windowTitle().endsWith(QStringLiteral("(Offline)")), qPrintable(rig.window->windowTitle()));
    QCOMPARE(rig.window->statusBar()->currentMessage(), rig.window->windowTitle());
}

// A level above 6 ("+RSSI=9") has no icon of its own, but the tag is there: the read of read
// mode follows its arrival, and the icon stays as it was.
void TestTornaDevice::levelAboveSix()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bKnob(QStringLiteral("level 9")));
    QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bTagPresent(), 10000);
    QCOMPARE(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon());
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY(rig.bKnob(QStringLiteral("tag 1")));
    QTRY_VERIFY_WITH_TIMEOUT(rig.oReceived(from).contains(QStringLiteral("AT+R36\\r")), 10000);
    QVERIFY(rig.window->bTagPresent());
    QCOMPARE(rig.oReceived(from).filter(QStringLiteral("AT+R33")).size(), 1);
    QCOMPARE(rig.window->oSignalIcon(), TornaSignalLevel::oNoTagIcon());
}

// A tag of another sensor: the mismatch is told, the window stays offline.
void TestTornaDevice::otherSensor()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 11 30 42 30 33")));  // "0B03"
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(DeviceSession::oNoMatchText()), 30000);
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
}

// "Sensor -> PC" reads registers 33 to 36 into the tree.
void TestTornaDevice::readBlock()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bAnimated);
    const QStringList reads = rig.oReceived().filter(QRegularExpression(QStringLiteral("^AT\\+R3[3-6]")));
    QCOMPARE(reads.mid(0, 4), (QStringList{"AT+R33\\r", "AT+R34\\r", "AT+R35\\r", "AT+R36\\r"}));
    QTRY_VERIFY2(rig.oBlockDifference().isEmpty(), qPrintable(rig.oBlockDifference()));
    QVERIFY(rig.window->poAction("actionRead_Mode")->isChecked());
    // Model 4711: the first group's wiring picture, the model in the title.
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Torna4711 (%1)").arg(rig.sim.oFirstLine()));
    QCOMPARE(rig.window->oWiringPicture(), QStringLiteral(":/torna/icons/wiring_1.svg"));
}

// A register's answer that comes after its read has timed out is not taken for the next read:
// the block read again from its start shows each register's own bytes in the tree, as a clean
// read does.
void TestTornaDevice::lateAnswerIsNotTheNextRead_data()
{
    QTest::addColumn<QString>("late");  // the read whose answer comes late
    QTest::newRow("second register") << QStringLiteral("AT+R34");
    QTest::newRow("last register") << QStringLiteral("AT+R36");
}

void TestTornaDevice::lateAnswerIsNotTheNextRead()
{
    QFETCH(QString, late);
    Rig rig;
    QVERIFY(rig.bStart());
    // Past the read's time-out (7 bytes x 2 ms + 10 ms + 2000 ms), within the next read's.
    QVERIFY(rig.bKnob(QStringLiteral("late 2600 %1").arg(late)));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(!rig.sim.oLines(QStringLiteral("TX +DATA%1:").arg(late.mid(4))).filter(QStringLiteral(" LATE 2600")).isEmpty());
    // The block was read again from its first register, while the late answer was on its way.
    QVERIFY2(rig.oReceived().count(QStringLiteral("AT+R33\\r")) >= 2, qPrintable(rig.oReceived().join(QLatin1String(" | "))));
    QTRY_VERIFY2(rig.oBlockDifference().isEmpty(), qPrintable(rig.oBlockDifference()));
    QVERIFY(rig.window->bConnected());
}

// The device type's rows: those of type 3 after the connect; a tag of type 2 laid on the
// reader shows its own at the next read, which reads the tag's identity before the block.
void TestTornaDevice::deviceTypeRows()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    const QStringList ids{"SettingsSettings", "switchingDistance", "potiFunction", "withInterconnectedValves",
                          "NONCoutput", "valveMonitoring", "VentilExpalin"};
    const auto shown = [&]() {
        QString rows;
        for (const QString& id : ids)
            rows += rig.window->bIsPropertyVisible(id) ? QLatin1Char('1') : QLatin1Char('0');
        return rows;
    };
    QTRY_COMPARE(shown(), QStringLiteral("1110000"));
    QVERIFY(rig.window->bIsPropertyVisible(QStringLiteral("blockForwarding")));
    QVERIFY(rig.bKnob(QStringLiteral("set 11 30 41 30 32")));  // "0A02"
    rig.vWriteMode();
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    rig.window->poAction("actionRead_Mode")->trigger();
    QTRY_COMPARE(shown(), QStringLiteral("0001111"));
    const QStringList reads = rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+R")));
    QCOMPARE(reads.mid(0, 6), (QStringList{"AT+R5\\r", "AT+R11\\r", "AT+R33\\r", "AT+R34\\r", "AT+R35\\r", "AT+R36\\r"}));
    QCOMPARE(rig.window->exchange()->nDeviceType(), 2);
}

// File -> Save writes the tree as read, the device type, the template flag and every id of
// the visibility map; opening the file while a sensor of another device type lies on the
// reader asks to override, and Override writes it whole to the tag. A file cut in the middle
// is refused and sends nothing.
void TestTornaDevice::settingsFiles()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("jamMonitoring"), 6);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("roller.wts"));
    const QByteArray xml = rig.oSaveSettings(prompts, fileName);
    QVERIFY2(xml.contains("<root pluginid=\"Tornafamily\" sensorid=\"Torna roller sensor\">"), xml.constData());
    QVERIFY(xml.contains("jamMonitoring=6;"));
    QVERIFY(xml.contains("<type data=\"3\"/>"));
    QVERIFY(xml.contains("<template data=\"0\"/>"));
    QVERIFY(!rig.window->visibilityMap().isEmpty());
    for (auto it = rig.window->visibilityMap().constBegin(); it != rig.window->visibilityMap().constEnd(); ++it)
        QVERIFY2(xml.contains(QStringLiteral("<%1 data=\"1\"/>").arg(it.key()).toUtf8())
                     || xml.contains(QStringLiteral("id=\"%1\" data=\"1\"").arg(it.key()).toUtf8()),
                 qPrintable(it.key()));
    const Utils::Prompt::Request save = prompts.requests.last();
    QCOMPARE(save.title, QStringLiteral("Save As..."));
    QVERIFY(save.directory.endsWith(QStringLiteral("-settings-") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".wts")));

    // A tag of type 2 read: the window works with type 2 now.
    QVERIFY(rig.bKnob(QStringLiteral("set 11 30 41 30 32")));
    rig.vWriteMode();
    rig.window->poAction("actionRead_Mode")->trigger();
    QTRY_COMPARE(rig.window->nDeviceType(), 2);
    QVERIFY(rig.bKnob(QStringLiteral("set 34 00 00 00 00")));
    int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerFile(fileName);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->poAction("actionOpen_Settings")->trigger();
    QVERIFY(prompts.messages().contains(QStringLiteral("The selected settings are not for the current sensor!")));
    QCOMPARE(prompts.requests.last().buttonTexts.value(QMessageBox::Ok), QStringLiteral("Override"));
    QVERIFY(prompts.requests.at(prompts.requests.size() - 2).directory.endsWith(QStringLiteral("/templates/")));
    QVERIFY(rig.window->poAction("actionWrite_Mode")->isChecked());
    QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
    QStringList sent = rig.oReceived(from);
    QCOMPARE(sent.filter(QStringLiteral("AT+W34,4")).size(), 1);
    QVERIFY2(sent.contains(QStringLiteral("AT+W34,4\\r 1E 28 32 3C")), qPrintable(sent.join(QLatin1Char('|'))));
    // The write read the tag's identity again: the window works with the tag's type again.
    QVERIFY(sent.contains(QStringLiteral("AT+R11\\r")));
    QCOMPARE(rig.window->nDeviceType(), 2);

    // Cut in the middle: refused, nothing sent.
    const QString cutName = folder.filePath(QStringLiteral("cut.wts"));
    QFile cut(cutName);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(xml.left(xml.size() / 2));
    cut.close();
    const int messages = prompts.messages().size();
    from = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerFile(cutName);
    rig.window->poAction("actionOpen_Settings")->trigger();
    QCOMPARE(prompts.messages().mid(messages), QStringList{QStringLiteral("The selected settings are corupted")});
    QTest::qWait(0);
    QVERIFY(rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+[wW]"))).isEmpty());
}

// A potentiometer function chosen in write mode: back in read mode the sensor is told every
// so many polls to take the potentiometer's value, and what it sets is read again (nothing
// else of the block). Without a function nothing is re-read.
void TestTornaDevice::potentiometerReread_data()
{
    QTest::addColumn<QString>("register35");
    QTest::addColumn<bool>("reread");
    QTest::newRow("switch-on delay by the potentiometer") << QStringLiteral("80 02 18 00") << true;
    QTest::newRow("no potentiometer function") << QStringLiteral("80 00 18 00") << false;
}

void TestTornaDevice::potentiometerReread()
{
    QFETCH(QString, register35);
    QFETCH(bool, reread);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 35 ") + register35));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("individualForwarding"), 1);
    rig.vWriteMode();
    QCOMPARE(rig.window->bPotiLock(), reread);
    // The tag changes: the switch-on delay (the potentiometer's) and individual forwarding.
    QVERIFY(rig.bKnob(QStringLiteral("set 33 00 00 32 14")));
    QVERIFY(rig.bKnob(QStringLiteral("set 36 02 18 D5 E0")));
    const int start = rig.sim.oLines(QString()).size();
    rig.window->poAction("actionRead_Mode")->trigger();
    QCOMPARE(rig.window->nCountdown(), 20);
    QCOMPARE(rig.value("switchOnDelay"), 5);
    QCOMPARE(rig.value("individualForwarding"), 0);
    // The potentiometer's value changes, and so does the rest of the tag.
    QVERIFY(rig.bKnob(QStringLiteral("set 33 00 00 46 14")));
    QVERIFY(rig.bKnob(QStringLiteral("set 36 02 19 D5 E0")));
    const QRegularExpression update(QStringLiteral("^UPDATE"));
    const QRegularExpression poll(QStringLiteral("^RX AT\\+I"));
    if (reread) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QString()).mid(start).filter(update).isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.value("switchOnDelay"), 7, 10000);
        QCOMPARE(rig.value("individualForwarding"), 0);
        // The countdown starts again at 30 with the new tag; one poll may have counted it down
        // before this line runs on a busy machine.
        QVERIFY2(rig.window->nCountdown() == 30 || rig.window->nCountdown() == 29,
                 qPrintable(QString::number(rig.window->nCountdown())));
        // 19 polls with the tag in reach after read mode was chosen (one of them may have been
        // sent just before).
        const QStringList after = rig.sim.oLines(QString()).mid(start);
        const int polls = after.mid(0, after.indexOf(update)).filter(poll).size();
        QVERIFY2(polls == 18 || polls == 19, qPrintable(QString::number(polls)));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QString()).mid(start).filter(poll).size() > 40, 20000);
        QVERIFY(rig.sim.oLines(QString()).mid(start).filter(update).isEmpty());
        QCOMPARE(rig.value("switchOnDelay"), 5);
    }
}

// The automatic connect asks nothing and reads the block; the command register's blink and
// update through the window's meta-object.
void TestTornaDevice::autoConnectAndCommands()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.window->vAutoConnect(rig.sim.oFirstLine());
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->isOnline(), 20000);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+R36\\r")));
    QTRY_COMPARE(rig.value("offloadingDelay"), 4);
    QVERIFY(rig.window->poAction("actionRead_Mode")->isChecked());
    QVERIFY(!rig.bAnimated);
    for (const char* slot : {"sendBlinkLed", "bUpdateProp"}) {
        bool done = false;
        QVERIFY(QMetaObject::invokeMethod(rig.window, slot, Q_RETURN_ARG(bool, done)));
        QVERIFY(done);
    }
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLINK")));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("UPDATE")));
    const QStringList sent = rig.oReceived();
    QVERIFY(sent.contains(QStringLiteral("AT+W32,4\\r FD 02 03 00")));
    QVERIFY(sent.contains(QStringLiteral("AT+W32,4\\r FD 02 05 00")));
}

// A tag with block forwarding and a jam monitoring time: the tree shows it 0 and locked; in
// write mode the 0 goes to the tag, and a read that fails writes nothing.
void TestTornaDevice::forwardingLocksJamMonitoring()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 36 02 1D 00 00")));  // byte 13: block forwarding 1
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("blockForwarding"), 1);
    QCOMPARE(rig.value("jamMonitoring"), 0);
    QVERIFY(!PropertyAccess(rig.window).poProperty("jamMonitoring")->isEnabled());
    // Read mode: nothing written.
    QVERIFY(rig.oReceived().filter(QStringLiteral("AT+w")).isEmpty());
    rig.vWriteMode();
    // The tag holds the jam monitoring time again.
    QVERIFY(rig.bKnob(QStringLiteral("set 34 1E 28 32 3C")));
    QVERIFY(rig.window->bReadParameterBlock());
    QTRY_COMPARE(rig.oReceived().filter(QStringLiteral("AT+w34,4\\r 1E 28 32 00")).size(), 1);
    // A read that fails leaves the tree and writes nothing.
    QVERIFY(rig.bKnob(QStringLiteral("set 34 1E 28 32 3C")));
    QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
    const int writes = rig.oReceived().filter(QStringLiteral("AT+w")).size();
    QVERIFY(!rig.window->bReadParameterBlock());
    QCOMPARE(rig.oReceived().filter(QStringLiteral("AT+w")).size(), writes);
}

// In write mode a jam monitoring time typed into the tree, then block forwarding picked in its
// editor: the tag's jam byte is cleared with it, the tree shows 0 and locked, and so does a
// read of the tag.
void TestTornaDevice::blockForwardingAfterJamTime()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("jamMonitoring"), 6);
    prompts.answerButton(QMessageBox::Ok);
    rig.vWriteMode();
    QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
    QVERIFY(rig.bShow());
    TreeHands hands = TreeHands::of(rig.window);
    int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY2(hands.type(QStringLiteral("jamMonitoring"), QStringLiteral("7")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")), 10000);
    QVERIFY(rig.oReceived(from).contains(QStringLiteral("AT+w34,4\\r 1E 28 32 46")));
    from = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY2(hands.pick(QStringLiteral("blockForwarding"), QStringLiteral("Block forwarding with gap")),
             qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")), 10000);
    const QStringList sent = rig.oReceived(from);
    QVERIFY2(sent.contains(QStringLiteral("AT+w34,4\\r 1E 28 32 00")), qPrintable(sent.join(QLatin1Char('|'))));
    // Byte 13: forwarding with gap (bit 1), bit 2 clear, the rest as read.
    QVERIFY2(!sent.filter(QRegularExpression(QStringLiteral("^AT\\+w36,4\\\\r 02 1B "))).isEmpty(),
             qPrintable(sent.join(QLatin1Char('|'))));
    QCOMPARE(rig.value("jamMonitoring"), 0);
    QVERIFY(!PropertyAccess(rig.window).poProperty("jamMonitoring")->isEnabled());
    rig.window->poAction("actionRead_Mode")->trigger();
    QCOMPARE(rig.value("blockForwarding"), 2);
    QCOMPARE(rig.value("jamMonitoring"), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("WRITE")).isEmpty());
}

QTEST_MAIN(TestTornaDevice)
