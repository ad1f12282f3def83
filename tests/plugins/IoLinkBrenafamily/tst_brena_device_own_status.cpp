#include "tst_brena_device.h"

// The window's own status query (after a read-all, an edit's write, a restart) is one of the
// session's polls: its missed answers use up the same allowance as the cycle's.
void TestBrenaDevice::ownStatusQueryUsesTheAllowanceOfMisses()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    bench.window->queryCycle()->vStop();
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->queryCycle()->bInFlight(); }, 5000));
    QVERIFY(bench.bCommand("silent 1"));
    bench.window->queryStatusDataSimple();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(prompts.requests.size(), 0);
    bench.window->queryStatusDataSimple();
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("The sensor did not respond")));
}

void TestBrenaDevice::restartedCurtainIsFoundAgain()
{
    // After a save & restart the device is silent for a while: the window goes offline and
    // connects again to the port it was on, without a message.
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const QString port = bench.window->data()->poPortCombo->currentText();
    QVERIFY(bench.bCommand("restartsilent 10000"));
    QSignalSpy progressEnded(bench.window->poProgress(), &CorvelSensorPlugin::Core::BrenaProgress::finished);
    bench.window->vParamSaveRestart();
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTARTING"), 5000));
    const int before = bench.received().size();
    // Connected anew: the connection probe went out again after the silence.
    QVERIFY(Bench::bRunUntil(
        [&] { return bench.window->isOnline() && bench.received().mid(before).contains("03 51 12 01"); }, 30000));
    QCOMPARE(bench.window->data()->poPortCombo->currentText(), port);
    QVERIFY(!bench.window->bReconnectAfterRestart());
    // The values were read again under the "updating..." pop-up.
    QVERIFY(Bench::bRunUntil([&] { return progressEnded.size() == 1; }, 10000));
    QCOMPARE(bench.window->poProgress()->nMaximum(), 580);
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::passwordOnALockedCurtain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<bool>("unlocked");
    QTest::newRow("correct") << "1234" << "" << "" << true;
    QTest::newRow("incorrect") << "1111" << "" << "The entered password is incorrect. Please try again." << false;
    QTest::newRow("access denied") << "1234" << "writeerror 304 0 23" << "Access denied! Error code 8023" << false;
    QTest::newRow("802a counts as accepted") << "1234" << "writeerror 304 0 2A" << "" << true;
    QTest::newRow("other code is shown") << "1234" << "writeerror 304 0 11"
                                         << "The sensor refused the new value" << false;
    QTest::newRow("silent master") << "1234" << "silent 1"
                                   << "The sensor did not answer the password" << false;
}

void TestBrenaDevice::passwordOnALockedCurtain()
{
    QFETCH(QString, typed);
    QFETCH(QString, knob);
    QFETCH(QString, message);
    QFETCH(bool, unlocked);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", QStringLiteral("locked")));
    QVERIFY(bench.bConnect());
    QCOMPARE(bench.window->nDeviceState(), 1);
    bench.window->queryCycle()->vStop();
    if (!knob.isEmpty())
        QVERIFY(bench.bCommand(knob.toLatin1()));
    QtProperty* password = bench.access().poProperty(QStringLiteral("PasswordEntry"));
    QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
    browser->setCurrentItem(browser->items(password).first());
    QString shown;
    connect(bench.window->statusBar(), &QStatusBar::messageChanged, [&shown](const QString& text) {
        if (!text.isEmpty())
            shown = text;
    });
    bench.window->textEdited(typed);
    bench.window->vTextEditFinished();
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    QVERIFY(Bench::bRunUntil([&] { return !prompts.requests.isEmpty() || !shown.isEmpty(); }, 15000));
    if (message.isEmpty()) {
        QCOMPARE(prompts.requests.size(), 0);
        QCOMPARE(shown, QStringLiteral("Password entry successful"));
    } else {
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY2(prompts.requests.first().text.startsWith(message), qPrintable(prompts.requests.first().text));
        QVERIFY(shown.isEmpty());
    }
    QCOMPARE(bench.process.oLines(QStringLiteral("UNLOCKED")).size(), unlocked && knob.isEmpty() ? 1 : 0);
    if (unlocked && knob.isEmpty()) {
        // The unlocked device is read again under the "updating..." pop-up.
        QSignalSpy finished(bench.window->poProgress(), &CorvelSensorPlugin::Core::BrenaProgress::finished);
        QVERIFY(Bench::bRunUntil([&] { return finished.size() == 1; }, 15000));
        QCOMPARE(bench.window->poProgress()->nMaximum(), 580);
        // The status query finds the device unlocked.
        bench.window->queryCycle()->vStart();
        QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
        QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
    }
    QCOMPARE(bench.value("PasswordEntry").toString(), QString());
}

// The reset runs under the "updating..." pop-up (steps), which is up until the values have been
// read back.
void TestBrenaDevice::factoryReset_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("steps");
    QTest::newRow("confirmed") << "" << int(QMessageBox::Ok) << 1 << true << 580;
    QTest::newRow("confirmed, simple curtain") << "simple" << int(QMessageBox::Ok) << 1 << true << 180;
    QTest::newRow("cancelled") << "" << int(QMessageBox::Cancel) << 1 << false << 0;
    QTest::newRow("locked device: not even asked") << "locked" << int(QMessageBox::Ok) << 0 << false << 0;
}

void TestBrenaDevice::factoryReset()
{
    QFETCH(QString, model);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", model));
    QVERIFY(bench.bConnect());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poProgress()->bShown(); }, 10000));
    QVERIFY(bench.bCommand("set 112 0 03"));
    QVERIFY(bench.window->bReadParameter(QStringLiteral("DisplayMode"), false));
    QCOMPARE(bench.value("DisplayMode").toInt(), 2);
    prompts.answerButton(QMessageBox::StandardButton(answer));
    CorvelSensorPlugin::Core::BrenaProgress* progress = bench.window->poProgress();
    int shownSteps = 0;
    bool shownAtTheLastRead = false;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
        if (!progress->bShown())
            return;
        shownSteps = progress->nMaximum();
        shownAtTheLastRead = withCommand(bench.received(), "26").filter(QStringLiteral(" 70 00 00")).size() > 1;
    });
    probe.start(5);
    bench.window->form()->actionDefaultSettings->trigger();
    probe.stop();
    QTEST(prompts.requests.size(), "questions");
    QTEST(shownSteps, "steps");
    const QStringList resets = withoutCheck(bench.received(), "24").filter(QStringLiteral("24 02 00 00 82"));
    QCOMPARE(resets.size(), sent ? 1 : 0);
    if (!sent)
        return;
    QVERIFY(shownAtTheLastRead);
    QCOMPARE(withCommand(bench.received(), "24").filter(QStringLiteral(" 24 02 00 00 82")),
             QStringList{QStringLiteral("06 6B 24 02 00 00 82")});
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET"), 2000));
    // The device's values are read back: the display mode is the default again.
    QCOMPARE(bench.value("DisplayMode").toInt(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

// A reset the device refuses is told once, as every window tells it, and the device's values
// are read back all the same; the device stays connected.
void TestBrenaDevice::factoryResetRefused()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poProgress()->bShown(); }, 10000));
    QVERIFY(bench.bCommand("set 112 0 03"));
    QVERIFY(bench.window->bReadParameter(QStringLiteral("DisplayMode"), false));
    QCOMPARE(bench.value("DisplayMode").toInt(), 2);
    // The device holds another display mode than the tree shows, and refuses the reset.
    QVERIFY(bench.bCommand("set 112 0 01"));
    QVERIFY(bench.bCommand("writeerror 2 0 23"));
    prompts.answerButton(QMessageBox::Ok);
    bench.window->form()->actionDefaultSettings->trigger();
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The sensor refused the factory reset (error 80 23)."));
    QVERIFY(bench.process.oLines(QStringLiteral("RESET")).isEmpty());
    QCOMPARE(bench.value("DisplayMode").toInt(), 0);
    QVERIFY(bench.window->isOnline());
    QVERIFY(Bench::bRunUntil([&] { return !QApplication::overrideCursor(); }, 3000));
}

void TestBrenaDevice::clearHistoryOnlyAsks()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int before = bench.received().size();
    prompts.answerButton(QMessageBox::Yes);
    bench.window->form()->actionClear_History->trigger();
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Clear chart history"));
    QCOMPARE(withCommand(bench.received().mid(before), "24"), QStringList());
}

void TestBrenaDevice::settingsFileRoundTrip()
{
    // A full curtain's file keeps every value (the doubles too) and never a password; opened
    // in the connected window it goes into the tree and to the device.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curtain.wts"));
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    bench.window->queryCycle()->vStop();
    PropertyAccess access = bench.access();
    auto set = [&](const char* id, const QVariant& value) {
        bench.window->enableTreeDataHandling(false);
        access.vSetValue(access.poProperty(QString::fromLatin1(id)), value);
        bench.window->enableTreeDataHandling(true);
    };
    set("Muting", 2);
    set("EdmEnable", false);
    set("MutingTimeLimit", 12.5);
    set("PasswordChange", QStringLiteral("4321"));
    prompts.answerFile(path);
    bench.window->form()->actionSave_Settings->trigger();
    QCOMPARE(prompts.requests.size(), 1);
    const QString xml = oRead(path);
    QVERIFY(xml.contains(QLatin1String("pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"")));
    QVERIFY(xml.contains(QLatin1String("<chartdata data=\"612\"/>")));
    QVERIFY(xml.contains(QLatin1String("Muting=2;")));
    QVERIFY(xml.contains(QLatin1String("MutingTimeLimit=12.500000;")));
    QVERIFY(xml.contains(QLatin1String("EdmEnable=0;")));
    QVERIFY(!xml.contains(QLatin1String("Password")));
    QVERIFY(!xml.contains(QLatin1String("4321")));

    set("Muting", 0);
    set("EdmEnable", true);
    set("MutingTimeLimit", 30.0);
    const int writesBefore = withCommand(bench.received(), "24").size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(bench.window->bOpenSettings(path));
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Open Settings"));
    QCOMPARE(bench.value("Muting").toInt(), 2);
    QCOMPARE(bench.value("EdmEnable").toBool(), false);
    QCOMPARE(bench.value("MutingTimeLimit").toDouble(), 12.5);
    // Written to the device: the muting entry (index 80) among them, passwords never.
    const QStringList writes = withoutCheck(bench.received(), "24").mid(writesBefore);
    QVERIFY2(writes.contains(QStringLiteral("06 24 50 00 00 02")), qPrintable(writes.join(QLatin1Char('|'))));
    // Commands are no values: no teach-in, no restart.
    QCOMPARE(writes.filter(QStringLiteral("24 1A 01")), QStringList());
    QCOMPARE(writes.filter(QStringLiteral("24 41 00")), QStringList());
    QCOMPARE(writes.filter(QStringLiteral("24 30 01")).size() + writes.filter(QStringLiteral("24 31 01")).size(), 0);
    QCOMPARE(prompts.requests.size(), 2);
}

void TestBrenaDevice::settingsFileOfAnotherModelIsRefused()
{
    // The full curtain's file does not open in the window of a simple one: nothing changes.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("full.wts"));
    vWrite(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                            "<propertytreedata data=\"Wiederanlaufsperre=1;\"/><chartdata data=\"612\"/>"
                            "</pluginsettings></root>\n");
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", QStringLiteral("simple")));
    QVERIFY(bench.bConnect());
    const int before = withCommand(bench.received(), "24").size();
    const QVariant inhibit = bench.value("Wiederanlaufsperre");
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!bench.window->bOpenSettings(path));
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The selected settings are corupted"));
    QCOMPARE(bench.value("Wiederanlaufsperre"), inhibit);
    QCOMPARE(withCommand(bench.received(), "24").size(), before);
}

void TestBrenaDevice::settingsFileWithRefusedValue_data()
{
    QTest::addColumn<QString>("delay");    // the file's response delay (its limit is 500)
    QTest::addColumn<QString>("message");  // what the user is told
    QTest::newRow("outside the limits")
        << "5000" << "These values lie outside the limits of the current sensor: Response delay [ms]. Nothing was loaded.";
    QTest::newRow("no number") << "abc"
                               << "These values are not valid numbers: Response delay [ms]. Nothing was loaded.";
}

void TestBrenaDevice::settingsFileWithRefusedValue()
{
    // A file with a value the curtain cannot take loads only in part: nothing of it goes into
    // the tree or to the device, and the user is told which value.
    QFETCH(QString, delay);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("refused.wts"));
    vWrite(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                 "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                 "<propertytreedata data=\"Muting=2;ResponseDelay=" + delay.toLatin1() + ";\"/><chartdata data=\"612\"/>"
                 "</pluginsettings></root>\n");
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    bench.window->queryCycle()->vStop();
    const int before = withCommand(bench.received(), "24").size();
    const QVariant muting = bench.value("Muting");
    const QVariant responseDelay = bench.value("ResponseDelay");
    QVERIFY(muting.toInt() != 2);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!bench.window->bOpenSettings(path));
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, message);
    QCOMPARE(bench.value("Muting"), muting);
    QCOMPARE(bench.value("ResponseDelay"), responseDelay);
    QCOMPARE(withCommand(bench.received(), "24").size(), before);
}

void TestBrenaDevice::modelNumberChoosesTheGroups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("teachBar");
    QTest::addColumn<int>("signalItems");
    QTest::newRow("full curtain") << "Brena" << "" << QStringList{"Muting", "Kaskadierung", "Blanking", "Mode"}
                                  << QStringList{"MutingCustom", "ParametrizationReadOnly"} << true << 6;
    QTest::newRow("simple curtain") << "Brena" << "simple" << QStringList{"Wiederanlaufsperre"}
                                    << QStringList{"Muting", "Kaskadierung", "Blanking", "MutingSettings",
                                                   "ExpertSettings"}
                                    << false << 6;
    // A basic Tolvo has no fourth signal output item.
    QTest::newRow("basic Tolvo") << "Tolvo" << "tolvo" << QStringList{"Wiederanlaufsperre"}
                                 << QStringList{"Muting", "Kaskadierung", "Blanking", "ProcessDataType"} << true
                                 << 5;
}

void TestBrenaDevice::modelNumberChoosesTheGroups()
{
    QFETCH(QString, name);
    QFETCH(QString, model);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(bool, teachBar);
    PromptRecorder prompts;
    Bench bench;
    const QByteArray sensorName = name.toLatin1();
    QVERIFY(bench.bStart(sensorName.constData(), model));
    // Before any device: what the catalogue built.
    QVERIFY(bench.window->bIsPropertyVisible(QStringLiteral("Kaskadierung")));
    QVERIFY(bench.bConnect());
    for (const QString& id : shown)
        QVERIFY2(bench.window->bIsPropertyVisible(id), qPrintable(id));
    for (const QString& id : hidden)
        QVERIFY2(!bench.window->bIsPropertyVisible(id), qPrintable(id));
    QCOMPARE(!bench.window->form()->teachInToolBar->isHidden(), teachBar);
    QtProperty* output = bench.access().poProperty(QStringLiteral("Signalausgang"));
    const QStringList items = bench.window->data()->poEnumManager->enumNames(output);
    QTEST(items.size(), "signalItems");
    QFETCH(int, signalItems);
    QCOMPARE(items.contains(QStringLiteral("Contamination warning")), signalItems == 6);
    // A language change builds the list again, as short.
    QCoreApplication::sendPostedEvents();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(bench.window.get(), &change);
    QCOMPARE(bench.window->data()->poEnumManager->enumNames(output).size(), signalItems);
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::readAllUnderTheProgressPopup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("steps");
    QTest::newRow("full curtain") << "Brena" << "" << 580;
    QTest::newRow("simple curtain") << "Brena" << "simple" << 150;
    QTest::newRow("basic Tolvo") << "Tolvo" << "tolvo" << 350;
}

void TestBrenaDevice::readAllUnderTheProgressPopup()
{
    QFETCH(QString, name);
    QFETCH(QString, model);
    PromptRecorder prompts;
    Bench bench;
    const QByteArray sensorName = name.toLatin1();
    QVERIFY(bench.bStart(sensorName.constData(), model));
    QVERIFY(bench.bConnect());
    CorvelSensorPlugin::Core::BrenaProgress* progress = bench.window->poProgress();
    QSignalSpy finished(progress, &CorvelSensorPlugin::Core::BrenaProgress::finished);
    bool shownWhileReading = false;
    // The pop-up is up while the parameters are read.
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] { shownWhileReading = shownWhileReading || progress->bShown(); });
    probe.start(5);
    const int reads = withCommand(bench.received(), "26").size();
    bench.window->form()->actionRead->trigger();
    QVERIFY(withCommand(bench.received(), "26").size() > reads + 5);
    QVERIFY(shownWhileReading);
    QTEST(progress->nMaximum(), "steps");
    QVERIFY(Bench::bRunUntil([&] { return finished.size() == 1; }, nDeadlineMs(60000)));
    QVERIFY(!progress->bShown());
    QCOMPARE(progress->nValue(), progress->nMaximum());
    // The assistant stands on its page 2 with the values read.
    QCOMPARE(int(bench.window->poAssistantManager()->currentPageIndex()), 2);
    // The status query goes on.
    const int polls = bench.received().size();
    QVERIFY(Bench::bRunUntil([&] { return bench.received().size() > polls + 2; }, 5000));
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::cascadingSwitchesTheMutingEntry()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(bench.window->bIsPropertyVisible(QStringLiteral("Muting")));
    QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("MutingCustom")));
    bench.vEdit("Kaskadierung", 1);
    QVERIFY(Bench::bRunUntil([&] { return bench.window->bIsPropertyVisible(QStringLiteral("MutingCustom")); }, 5000));
    QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("Muting")));
    QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("MutingSettings")));
}

void TestBrenaDevice::writeAllWritesTheEnumerations()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int before = withCommand(bench.received(), "24").size();
    bench.window->form()->actionWritePermanent->trigger();
    const QStringList writes = withoutCheck(bench.received(), "24").mid(before);
    QStringList indexes;
    for (const QString& frame : writes)
        indexes << frame.section(QLatin1Char(' '), 2, 3);
    // Enumerations in address-map order, then the reduced resolution (letter B) and the lamp;
    // no integer, double, text, password, teach or restart entry.
    QVERIFY2(indexes.contains(QStringLiteral("50 00")), qPrintable(indexes.join(QLatin1Char('|'))));
    QVERIFY(indexes.contains(QStringLiteral("60 00")));
    QCOMPARE(indexes.mid(indexes.size() - 2), QStringList({"61 00", "58 00"}));
    for (const char* never : {"5A 00", "79 00", "30 01", "31 01", "1A 01", "41 00", "51 00"})
        QVERIFY2(!indexes.contains(QLatin1String(never)), never);
    QCOMPARE(prompts.requests.size(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void TestBrenaDevice::newMutingModeResetsItsSettings()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    PropertyAccess access = bench.access();
    bench.window->enableTreeDataHandling(false);
    access.vSetValue(access.poProperty(QStringLiteral("Richtungsvorgabe")), 1);
    access.vSetValue(access.poProperty(QStringLiteral("Lamp")), 1);
    bench.window->enableTreeDataHandling(true);
    bench.vEdit("Muting", 3);
    // The device's restart inhibit is set by the rules; the sub-parameters start anew.
    QVERIFY(Bench::bRunUntil([&] { return bench.value("Wiederanlaufsperre").toInt() == 1; }, 5000));
    QCOMPARE(bench.value("Richtungsvorgabe").toInt(), 0);
    QCOMPARE(bench.value("Lamp").toInt(), 0);
    QVERIFY(!bench.window->bIsPropertyVisible(QStringLiteral("Bandstopp")));
}

void TestBrenaDevice::offlineSendsTheOfflineFrames_data()
{
    QTest::addColumn<bool>("queryInFlight");
    QTest::newRow("between status queries") << false;
    QTest::newRow("a status query in flight") << true;
}

void TestBrenaDevice::offlineSendsTheOfflineFrames()
{
    QFETCH(bool, queryInFlight);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    if (queryInFlight) {
        // Offline comes right after a status query that the master answers late.
        QVERIFY(bench.bAnswerOnItsWay());
        QVERIFY(bench.window->queryCycle()->bInFlight());
    }
    const int before = bench.received().size();
    bench.window->data()->poPortCombo->setCurrentIndex(0);
    bench.window->actionConnectSensor(0);
    // A status query already on its way when the port was switched may come first, and the
    // simulator's log may trail; the offline frames close the exchange.
    const QStringList offline({"03 40 21 00", "04 43 11 09 00"});
    const auto sent = [&] { return bench.received().mid(before); };
    QVERIFY2(Bench::bRunUntil([&] { return sent().mid(qMax(0, sent().size() - 2)) == offline; }, 5000),
             qPrintable(sent().join(QLatin1String(" | "))));
    // The answer of the query on its way timed none after it.
    if (queryInFlight)
        QCOMPARE(sent(), offline);
    QVERIFY(!bench.window->isOnline());
    QVERIFY(!bench.window->queryCycle()->bTimerActive());
    QVERIFY(!bench.window->connectionStatus()->isConnected());
    QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
}

// The assistant writes a choice at once; Reset View writes back only what differs from the
// values the assistant was opened with; the closing page saves and restarts the device.
void TestBrenaDevice::assistantSignalOutputOfASimpleTolvo_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("tree");
    QTest::addColumn<QString>("frame");
    QTest::newRow("above the missing item") << 4 << 3 << "06 24 43 00 00 04";
    QTest::newRow("below it") << 2 << 2 << "06 24 43 00 00 02";
}

void TestBrenaDevice::assistantSignalOutputOfASimpleTolvo()
{
    QFETCH(int, chosen);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart("Tolvo", QStringLiteral("tolvo")));
    QVERIFY(bench.bConnect());
    QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
    QCOMPARE(bench.window->oVariantName(), QStringLiteral("Tolvo_BASIC"));
    const int before = bench.received().size();
    bench.window->vSendValuesFromAssistant(QStringLiteral("Signalausgang"), chosen, 90);
    QVERIFY(bench.window->poProgress()->bShown());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    QTEST(bench.value("Signalausgang").toInt(), "tree");
    const QStringList writes = withoutCheck(bench.received().mid(before), "24");
    QFETCH(QString, frame);
    QVERIFY2(writes.contains(frame), qPrintable(writes.join(QLatin1Char('|'))));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poProgress()->bShown(); }, 5000));
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::assistantWritesChoices()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
    bench.window->poAssistantDock()->toggleViewAction()->trigger();
    CorvelSensorPlugin::AssistantManager* manager = bench.window->poAssistantManager();
    const auto settle = [&] {
        return Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000);
    };
    const auto goTo = [&](const char* key) {
        const int index = manager->oPageKeys().indexOf(QString::fromLatin1(key));
        QMetaObject::invokeMethod(manager, "setCurrentPageIndex", Q_ARG(uchar, uchar(index)));
    };

    int before = bench.received().size();
    manager->findChild<Assistant::ButtonsComponent*>("Muting1")->setSelected(0);
    QVERIFY(settle());
    QStringList writes = withoutCheck(bench.received().mid(before), "24");
    QVERIFY2(!writes.filter(QRegularExpression("^06 24 50 ")).isEmpty(), qPrintable(writes.join('|')));
    QCOMPARE(bench.value("Muting").toInt(), 1);

    goTo("SETUP:DISPLAY:PAGE");
    manager->findChild<Assistant::ButtonsComponent*>("DisplayMode1")->setSelected(0);
    QVERIFY(settle());
    before = bench.received().size();
    manager->resetView();
    QVERIFY(settle());
    writes = withoutCheck(bench.received().mid(before), "24");
    QCOMPARE(writes, QStringList{"06 24 70 00 00 01"});
    QCOMPARE(int(manager->findChild<Assistant::ButtonsComponent*>("DisplayMode0")->selected()), 0);
    before = bench.received().size();
    manager->resetView();
    QVERIFY(settle());
    QCOMPARE(withoutCheck(bench.received().mid(before), "24"), QStringList());

    goTo("SAVE");
    before = bench.received().size();
    manager->resetView();
    QVERIFY2(bench.received().mid(before).contains("06 5B 24 41 00 00 01"),
             qPrintable(bench.received().mid(before).join('|')));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTART"), 2000));
    QVERIFY(bench.window->poAssistantDock()->isHidden());
    QCOMPARE(int(manager->currentPageIndex()), 0);
    QCOMPARE(prompts.requests.size(), 0);
}

// The assistant shows what the curtain holds for the contactor monitoring (the catalogue's
// "EdmEnable"), the muting duration and the indicator lamp, and a choice there is written to
// that parameter.
void TestBrenaDevice::assistantReachesItsParameters_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("frame");
    QTest::newRow("contactor monitoring off") << "Schutzkontrolle" << "EdmEnable" << "06 24 78 00 00 00";
    QTest::newRow("muting duration 300 s") << "Mutingdauer" << "Mutingdauer" << "06 24 5B 00 00 00";
    QTest::newRow("lamp for muting only") << "Leuchtmelder0" << "Leuchtmelder" << "06 24 7A 00 00 00";
}

void TestBrenaDevice::assistantReachesItsParameters()
{
    QFETCH(QString, element);
    QFETCH(QString, id);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    // 2-sensor muting: the assistant lists the muting settings.
    QVERIFY(bench.bCommand("set 80 0 01"));
    QVERIFY(bench.bConnect());
    QVERIFY(Bench::bRunUntil([&] { return bench.window->nDeviceState() == 2; }, 10000));
    bench.window->poAssistantDock()->toggleViewAction()->trigger();
    CorvelSensorPlugin::AssistantManager* manager = bench.window->poAssistantManager();
    // The curtain holds EDM on, a muting duration of 8 h and the lamp for every state.
    const QVariantMap values = manager->oValues();
    QCOMPARE(values.value("Schutzkontrolle").toBool(), true);
    QCOMPARE(values.value("Mutingdauer").toInt(), 1);
    QCOMPARE(values.value("Leuchtmelder").toInt(), 1);
    QVERIFY(manager->findChild<Assistant::SwitchComponent*>("Schutzkontrolle")->status());
    QVERIFY(manager->findChild<Assistant::SwitchComponent*>("Mutingdauer")->status());

    const int before = bench.received().size();
    if (element.startsWith("Leuchtmelder")) {
        const int page = manager->oPageKeys().indexOf("SETUP:EXPERT_MENU:PAGE");
        QMetaObject::invokeMethod(manager, "setCurrentPageIndex", Q_ARG(uchar, uchar(page)));
        manager->findChild<Assistant::SwitchComponent*>("iExpertMenuLamp")->setStatus(true);
        QCOMPARE(int(manager->findChild<Assistant::ButtonsComponent*>("Leuchtmelder1")->selected()), 0);
        manager->findChild<Assistant::ButtonsComponent*>(element)->setSelected(0);
    } else {
        manager->findChild<Assistant::SwitchComponent*>(element)->setStatus(false);
    }
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    const QStringList writes = withoutCheck(bench.received().mid(before), "24");
    QFETCH(QString, frame);
    QVERIFY2(writes.contains(frame), qPrintable(writes.join(QLatin1Char('|'))));
    QCOMPARE(bench.value(id.toLatin1().constData()).toInt(), 0);
    QCOMPARE(prompts.requests.size(), 0);
}
