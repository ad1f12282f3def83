#include "tst_iolink_families.h"

void TestIoLinkFamilies::familyWindowOnItsDevice_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("pcToSensor");
    QTest::addColumn<bool>("openOffline");
    QTest::addColumn<bool>("deviceLacks");
    QTest::addColumn<bool>("settingsFiles");
    QTest::addColumn<bool>("liveDataOff");
    QTest::addColumn<bool>("manyValues");
    QTest::addColumn<bool>("writeAction");
    QTest::addColumn<QString>("answerForm");
    // Each family against both forms of the master's answers: byte 2 the command with bit 7
    // set (the simulator's default) and the command as it was sent.
    RowShard shard;
    for (const QString& form : {QStringLiteral("flagged"), QStringLiteral("plain")}) {
        for (const FamilyRow& row : familyRows()) {
            if (row.device.isEmpty() || !shard.bTakes())
                continue;  // a family without a simulated device yet, or another run's row
            const QString name = form == QLatin1String("flagged") ? row.name : row.name + QStringLiteral(" plain");
            QTest::newRow(qPrintable(name)) << row.family << row.model << row.device << row.id << row.value
                                            << row.frame << row.pcToSensor() << row.openOffline() << row.deviceLacks()
                                            << row.settingsFiles() << row.liveDataOff() << row.manyValues()
                                            << row.writeAction() << form;
        }
    }
}

void TestIoLinkFamilies::familyWindowOnItsDevice()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, frame);
    QFETCH(bool, pcToSensor);
    QFETCH(bool, openOffline);
    QFETCH(bool, deviceLacks);
    QFETCH(bool, settingsFiles);
    QFETCH(bool, liveDataOff);
    QFETCH(bool, manyValues);
    QFETCH(bool, writeAction);
    QFETCH(QString, answerForm);
    // The read of the written parameter: its index and sub-index after the read command.
    const QString read = QStringLiteral("05 26 ") + frame.mid(6, 8);
    QTemporaryDir files;
    const QString settingsFile = files.filePath(QStringLiteral("settings.wts"));
    PromptScript prompts;
    QObject context;

    // Offline from the catalogue.
    const FamilyWindow first = open(family, model);
    QVERIFY(first.window);
    QVERIFY2(first.window->windowTitle().startsWith(model), qPrintable(first.window->windowTitle()));
    QVERIFY(first.isOffline());
    QVERIFY2(first.property(id), qPrintable(id));
    const QVariant offlineValue = first.value(id);
    QVERIFY(offlineValue.isValid());
    QVERIFY2(offlineValue != value, "the row's value must differ from the catalogue's");

    // The simulated device on its pseudo-terminal, its port in the window's list.
    Bench bench;
    const QString copied = SimProcess::oDeviceFileWith(deviceFile(device), files.path(), {{"answerForm", answerForm}});
    QVERIFY(!copied.isEmpty());
    QVERIFY(bench.process.bStart(QStringLiteral("kalvio-sim-iolink"), simArguments(device, copied)));
    const QString port = bench.process.oFirstLine();
    vServeChannels(first, bench, &context);
    first.instance->vAvailablePortsUpdated(QStringList{port});

    // Connected "Sensor -> PC": the direction dialog offers what the family has.
    vConnect(first, prompts, QStringLiteral("sensorToPc"));
    QVERIFY2(!first.isOffline(), qPrintable(messages(prompts).join(QLatin1String(" | "))));
    QCOMPARE(first.ports()->currentText(), port);
    QCOMPARE(prompts.dialogButtons.size(), 1);
    QCOMPARE(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")), pcToSensor);
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(QLatin1String(" | "))));

    // One value written: the write frame, then the master's write result and its fetch.
    first.vWriteMode();
    int from = bench.nFramesReceived();
    QVERIFY(first.bEdit(id, value));
    if (writeAction)
        first.vTrigger("actionWritePermanent");
    QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(frame); }, 15000),
             qPrintable(bench.writes().join(QLatin1String(" | "))));
    QVERIFY(bench.bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), {frame, "02 25", "02 27"}); },
                            5000));
    QCOMPARE(bench.writes().count(frame), 1);
    QCOMPARE(first.value(id), value);
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(QLatin1String(" | "))));

    // A write the device refuses is said once, and the tree shows again what the device holds.
    const QStringList address = frame.split(QLatin1Char(' ')).mid(2, 3);
    const QByteArray refuse = QStringLiteral("writeerror %1 %2 ")
                                  .arg((address.at(1) + address.at(0)).toInt(nullptr, 16))
                                  .arg(address.at(2).toInt(nullptr, 16))
                                  .toLatin1();
    QVERIFY(bench.bCommand(refuse + "23"));
    int asked = prompts.requests.size();
    QVERIFY(first.bEdit(id, offlineValue));
    if (writeAction)
        first.vTrigger("actionWritePermanent");
    QVERIFY(bench.bRunUntil([&]() { return !messages(prompts, asked).isEmpty(); }, 15000));
    QVERIFY(bench.bRunUntil([&]() { return first.value(id) == value; }, 15000));
    QVERIFY(!bench.bRunUntil([&]() { return messages(prompts, asked).size() > 1; }, 500));
    QVERIFY2(messages(prompts, asked).first().contains(QLatin1String("80 23")), qPrintable(messages(prompts, asked).first()));
    QVERIFY(!first.isOffline());
    QVERIFY(bench.bCommand(refuse + "0"));

    // Read all: the tree shows again what the device holds.
    QVERIFY(first.bSetQuietly(id, offlineValue));
    QCOMPARE(first.value(id), offlineValue);
    from = bench.nFramesReceived();
    first.vTrigger("actionRead");
    QVERIFY(bench.bRunUntil(bSettled, 60000));
    QVERIFY2(bench.framesReceived(from).contains(read), qPrintable(bench.framesReceived(from).join(" | ")));
    QCOMPARE(first.value(id), value);
    QVERIFY(!first.isOffline());
    QVERIFY2(messages(prompts, asked + 1).isEmpty(), qPrintable(messages(prompts, asked + 1).join(" | ")));

    // In German no text of the tool bar, the docks, the plots or the dialogs made before the
    // switch stays English where a German one exists (the rows' states at once, before the
    // next process data). With a folder given, a picture of the connected window in each
    // language for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        m_poArea->resize(1400, 900);
        m_poArea->show();
        first.window->parentWidget()->showMaximized();
    }
    // Nor does any text the window shows stand as it stood in English while it reads as
    // English words, whether or not a translations file knows it (ShownTexts).
    {
        Language language;
        QList<ShownTexts::Text> english;
        QSet<QString> fixed =
            ShownTexts::oDeviceTexts(copied)
            + ShownTexts::oCatalogueKept(catalogueFile(family));
        fixed << model << port;
        for (const QString& code : {QStringLiteral("en"), QStringLiteral("de")}) {
            language.vSwitch(code);
            if (code == QLatin1String("en")) {
                english = ShownTexts::oCollect(first.window);
            } else {
                QStringList left = englishLeft(first.window, family);
                left << ShownTexts::oEnglishLeft(english, ShownTexts::oCollect(first.window), fixed);
                QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
            }
            if (!shots.isEmpty()) {
                // Time for the live values and the chart to draw.
                bench.bRunUntil([]() { return false; }, 1500);
                // The families of one device file are told apart by their own names.
                const QString name = device.contains(QLatin1Char('#'))
                                         ? family.mid(6).section(QLatin1String("family"), 0, 0).toLower()
                                         : QFileInfo(device).baseName().section(QLatin1Char('-'), 0, 0);
                QVERIFY(first.window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, name, code)));
            }
        }
    }
    if (!shots.isEmpty())
        m_poArea->hide();

    // The settings to a file.
    const QMap<QString, QVariant> saved = first.editableValues();
    if (settingsFiles) {
        asked = prompts.requests.size();
        prompts.answerFile(settingsFile);
        first.vTrigger("actionSave_Settings");
        QVERIFY(QFileInfo(settingsFile).size() > 0);
        QVERIFY2(messages(prompts, asked).isEmpty(), qPrintable(messages(prompts, asked).join(" | ")));
        // What the sensor tells of itself stays out of the file.
        QFile saved(settingsFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray xml = saved.readAll();
        for (const QString& identity : first.identityTexts())
            QVERIFY2(!xml.contains(identity.toUtf8() + '='), qPrintable(identity));
    }

    if (pcToSensor) {
        // Offline, then connected "PC -> Sensor": the tree goes to the device, the value with it.
        first.vPickPort(0);
        QVERIFY(first.isOffline());
        from = bench.nFramesReceived();
        asked = prompts.requests.size();
        vConnect(first, prompts, QStringLiteral("pcToSensor"));
        QVERIFY2(!first.isOffline(), qPrintable(messages(prompts).join(QLatin1String(" | "))));
        QCOMPARE(prompts.dialogButtons.size(), 2);
        QVERIFY2(bench.framesReceived(from).contains(frame), qPrintable(bench.writes().join(QLatin1String(" | "))));
        // The confirmation, then nothing but what the device refused.
        const QStringList said = messages(prompts, asked);
        QVERIFY2(said.size() == (deviceLacks ? 2 : 1), qPrintable(said.join(" | ")));
        for (const QString& line : said.mid(1).join(QLatin1Char('\n')).split(QLatin1Char('\n')).mid(1))
            QVERIFY2(line.startsWith(QLatin1String("The sensor refused")), qPrintable(line));
        QCOMPARE(first.value(id), value);
        if (liveDataOff) {
            // The live data waits for the user.
            QVERIFY(!first.action("actionEnable_live_data")->isChecked());
            first.vTrigger("actionEnable_live_data");
        }
    }

    if (settingsFiles && !openOffline) {
        // Opened while connected: the file's values go into the tree and to the device.
        QVERIFY(first.bSetQuietly(id, offlineValue));
        from = bench.nFramesReceived();
        const int beforeOpen = prompts.requests.size();
        prompts.answerFile(settingsFile);
        prompts.answerButton(QMessageBox::Ok);  // the file's settings override the sensor's
        first.vTrigger("actionOpen_Settings");
        QVERIFY(bench.bRunUntil(bSettled, 60000));
        QCOMPARE(first.value(id), value);
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(frame); }, 15000),
                 qPrintable(bench.writes().join(QLatin1String(" | "))));
        QVERIFY2(messages(prompts, beforeOpen).size() == 1, qPrintable(messages(prompts, beforeOpen).join(" | ")));
        QVERIFY(!first.isOffline());
    }

    // The device goes silent: offline, with exactly one message, said in German in German
    // mode, as is everything the window shows then.
    {
        Language language;
        language.vSwitch(QStringLiteral("de"));
        const int beforeSilence = prompts.requests.size();
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return first.isOffline(); }, 30000));
        QVERIFY(bench.bRunUntil([&]() { return !messages(prompts, beforeSilence).isEmpty(); }, 10000));
        // Time for a second message, which must not come.
        QVERIFY(!bench.bRunUntil([&]() { return messages(prompts, beforeSilence).size() > 1; }, 1500));
        QCOMPARE(messages(prompts, beforeSilence).size(), 1);
        const QStringList left = englishLeft(first.window, family, messages(prompts, beforeSilence));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    }
    QCOMPARE(first.ports()->currentText(), QStringLiteral("Offline"));

    // The file opened in a fresh window offline: the written value comes back.
    const FamilyWindow second = open(family, model);
    QVERIFY(second.window);
    QCOMPARE(second.value(id), offlineValue);
    QCOMPARE(second.action("actionOpen_Settings")->isEnabled(), openOffline);
    if (settingsFiles && openOffline) {
        // The file edited to name another product and vendor: the window never shows them.
        const QStringList identities = second.identityTexts();
        {
            QFile edited(settingsFile);
            QVERIFY(edited.open(QIODevice::ReadOnly));
            QByteArray xml = edited.readAll();
            edited.close();
            QByteArray foreign;
            for (const QString& identity : identities)
                foreign += identity.toUtf8() + "=FOREIGN9;";
            xml.replace("<propertytreedata data=\"", "<propertytreedata data=\"" + foreign);
            QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(edited.write(xml) == xml.size());
        }
        const int beforeOpen = prompts.requests.size();
        prompts.answerFile(settingsFile);
        second.vTrigger("actionOpen_Settings");
        QCOMPARE(second.value(id), value);
        for (const QString& identity : identities)
            QVERIFY2(second.value(identity) != QStringLiteral("FOREIGN9"), qPrintable(identity));
        // And so does every other value the user could edit when the file was saved.
        QStringList differing;
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (second.value(it.key()) != it.value())
                differing << QStringLiteral("%1: %2 saved, %3 opened")
                                 .arg(it.key(), it.value().toString(), second.value(it.key()).toString());
        }
        QVERIFY2(saved.size() >= (manyValues ? 10 : 1), qPrintable(QString::number(saved.size())));
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(" | "))));
        QVERIFY2(messages(prompts, beforeOpen).isEmpty(), qPrintable(messages(prompts, beforeOpen).join(" | ")));
    }
    QVERIFY(second.isOffline());

    // The windows go before the channel and the simulator.
    cleanup();
}

void TestIoLinkFamilies::toolBarButtonsTakeTheirClicks()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QVERIFY(bShowArea());
    const FamilyWindow window = shown(family, model);
    QVERIFY(window.window);
    QVERIFY(ScreenClick::oToolButtons(window.window).size() >= 3);
    const QStringList missed = ScreenClick::oButtonsMissingClicks(window.window);
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(" | "))));
    cleanup();
    m_poArea->hide();
}

void TestIoLinkFamilies::filesCurveAndCloseOnItsDevice()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(bool, sweepChart);
    QVERIFY(bShowArea());
    PromptScript prompts;
    QObject context;
    const FamilyWindow window = shown(family, model);
    QVERIFY(window.window);
    QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
    QVERIFY(sub);

    // Save and Open clicked: their file dialogs, offline or, where the family has them only
    // then, connected.
    QStringList files{QStringLiteral("actionSave_Settings"), QStringLiteral("actionOpen_Settings")};
    QStringList failed = oFileActionsShowDialogs(window, prompts, &files);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1String(", "))));

    Bench bench;
    QVERIFY2(bConnectedOn(window, device, bench, prompts, &context),
             qPrintable(messages(prompts).join(QLatin1String(" | "))));
    failed = oFileActionsShowDialogs(window, prompts, &files);
    QVERIFY2(failed.isEmpty() && files.isEmpty(), qPrintable((failed + files).join(QLatin1String(", "))));

    // The live curve grows (a sweep is drawn).
    if (sweepChart) {
        QVERIFY(Bench::bRunUntil([&]() { return PlotReading::nPointsShown(window.window) > 0; }, 10000));
    } else if (!PlotReading::oShownPlots(window.window).isEmpty()) {
        const int drawn = PlotReading::nPointsShown(window.window);
        QVERIFY2(Bench::bRunUntil([&]() { return PlotReading::nPointsShown(window.window) > drawn + 2; }, 10000),
                 qPrintable(QStringLiteral("%1 points, %2 before").arg(PlotReading::nPointsShown(window.window)).arg(drawn)));
    }

    // The read of every parameter, its answers a little slower, closed while it runs: "No" in
    // the cascaded view (the sub-window's close button) and in the tabbed view (its tab's
    // close button), then "Yes" in the tabbed view.
    QVERIFY(bench.bCommand("delay 15"));
    QVERIFY(window.action("actionRead") && window.action("actionRead")->isEnabled());
    int from = 0;
    int readsAtClose = -1;
    const int before = prompts.requests.size();
    QString asked;
    for (QMdiArea::ViewMode view : {QMdiArea::SubWindowView, QMdiArea::TabbedView}) {
        vSetView(view);
        asked = oCloseDuringRead(window, bench, prompts, QMessageBox::No, &from, &readsAtClose);
        QVERIFY(readsAtClose >= 0);
        QVERIFY2(asked.contains(QLatin1String("Stop it and close the window?")), qPrintable(asked));
        QVERIFY(Bench::bRunUntil(bSettled, 60000));
        QVERIFY(sub);
        QVERIFY(sub->isVisible());
        QVERIFY(!window.isOffline());
        // The read went on to its end.
        QVERIFY2(readRequests(bench, from) > readsAtClose, qPrintable(QString::number(readRequests(bench, from))));
    }

    asked = oCloseDuringRead(window, bench, prompts, QMessageBox::Yes, &from, &readsAtClose);
    QVERIFY(readsAtClose >= 0);
    QVERIFY2(asked.contains(QLatin1String("Stop it and close the window?")), qPrintable(asked));
    // (QTRY's waits also run the deletions the program's own event loop runs.)
    QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 30000);
    // The request in flight ends; no other is made.
    QVERIFY2(readRequests(bench, from) <= readsAtClose + 1,
             qPrintable(QStringLiteral("%1 reads, %2 at the close").arg(readRequests(bench, from)).arg(readsAtClose)));
    // Nothing was reported as cancelled or lost.
    for (const QString& said : messages(prompts, before))
        QVERIFY2(!said.contains(QLatin1String("cancelled")) && !said.contains(QLatin1String("stopped answering")),
                 qPrintable(said));
    cleanup();
    m_poArea->hide();
}

// The light curtain closed again and again while it connects "Sensor -> PC" and reads every
// parameter, at another moment each time, its real dialogs answered as the user answers them
// ("Yes" to stopping the work and closing): each time the window goes, and Kalvio lives on.
void TestIoLinkFamilies::brenaClosedDuringReadAllNeverCrashes()
{
    QVERIFY(bShowArea());
    PromptScript direction;  // the direction dialog (a window's own dialog) only
    ShownDialogs dialogs;
    dialogs.vAnswer(QStringLiteral("Stop it and close the window?"), QMessageBox::Yes);
    Bench bench;
    QVERIFY(bench.process.bStart(QStringLiteral("kalvio-sim-iolink"),
                                 QStringList{"--device", SimProcess::oDeviceFile(QStringLiteral("brena-curtain.json"))}));
    for (int round = 0; round < 20; ++round) {
        // Closed in the cascaded view and in the tabbed view by turns.
        vSetView(round % 2 ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        QObject context;
        const FamilyWindow window = shown(QStringLiteral("IoLinkBrenafamily"), QStringLiteral("Brena"));
        QVERIFY(window.window);
        QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
        vServeChannels(window, bench, &context);
        window.instance->vAvailablePortsUpdated(QStringList{bench.process.oFirstLine()});
        // Closed once the master has taken a number of frames that grows with each round.
        const int from = bench.nFramesReceived();
        const int frames = 3 + 9 * round;
        bool clicked = false;
        vWhen(&context, [&]() { return bench.nFramesReceived() - from >= frames; }, [&]() {
            clicked = true;
            SubWindowClose::bClick(window.window);
        });
        direction.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        window.vPickPort(2);
        QVERIFY2(Bench::bRunUntil([&]() { return clicked; }, 60000), qPrintable(QString::number(round)));
        QTRY_VERIFY2_WITH_TIMEOUT(sub.isNull(), qPrintable(QStringLiteral("round %1: %2")
                                                               .arg(round)
                                                               .arg(dialogs.texts().join(QLatin1String(" | ")))),
                                  30000);
    }
    cleanup();
    m_poArea->hide();
}

void TestIoLinkFamilies::noKeepsTheWindow()
{
    QFETCH(QMdiArea::ViewMode, view);
    vSetView(view);
    QVERIFY(bShowArea());
    PromptScript prompts;
    QObject context;  // the channels' and the bench's connections
    Bench bench;
    const FamilyWindow window = connected(QStringLiteral("IoLinkQuennafamily"), QStringLiteral("QN 110"),
                                          QStringLiteral("quenna-reflex.json"), bench, prompts, &context);
    QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
    QVERIFY(sub);
    QVERIFY(bench.bCommand("writeerror 1 0 23"));
    // Store before closing: yes; the refusal is told; close anyway: no.
    QStringList asked;
    vAnswerYes(&asked, QStringLiteral("Close anyway?"));
    QVERIFY(SubWindowClose::bClick(window.window));
    QVERIFY2(Bench::bRunUntil([&]() { return asked.join(QString()).contains(QLatin1String("Close anyway?")); }, 30000),
             qPrintable(asked.join(QLatin1String(" | "))));
    Bench::bRunUntil([]() { return false; }, 300);
    QVERIFY(sub);
    QVERIFY(sub->isVisible());
    QVERIFY(window.window->isVisible());
    QVERIFY(!window.isOffline());
    Utils::Prompt::setHandler(nullptr);
    cleanup();
    m_poArea->hide();
}

void TestIoLinkFamilies::silentRecordWindowClosesAtOnce()
{
    QFETCH(QMdiArea::ViewMode, view);
    vSetView(view);
    QVERIFY(bShowArea());
    PromptScript prompts;
    QObject context;
    Bench bench;
    const FamilyWindow window = connected(QStringLiteral("IoLinkQuennafamily"), QStringLiteral("QN 110"),
                                          QStringLiteral("quenna-reflex.json"), bench, prompts, &context);
    QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
    QVERIFY(sub);
    // The live data off: nothing notices the silence before the close.
    QAction* live = window.action("actionEnable_live_data");
    if (live->isChecked())
        QVERIFY(ScreenClick::bClickAction(live));
    QVERIFY(!live->isChecked());
    QVERIFY(bench.bCommand("silent 1"));
    QStringList asked;
    vAnswerYes(&asked);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(SubWindowClose::bClick(window.window));
    QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 30000);
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    // The question whether to store, and that the sensor did not answer.
    QVERIFY2(asked.size() <= 2, qPrintable(asked.join(QLatin1String(" | "))));
    Utils::Prompt::setHandler(nullptr);
    cleanup();
    m_poArea->hide();
}
