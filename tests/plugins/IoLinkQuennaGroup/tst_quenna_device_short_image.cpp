#include "tst_quenna_device.h"

// Nothing goes out without a whole record: a short image is read again (five times more) and
// then the user is told; a write the device refuses is reported and the record read back.
void tst_quenna_device::shortImageAndRefusal()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    QVERIFY(bench.bCommand("shortfetch 18"));
    vChoose(bench, "NONCA", 1);
    QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 30000));
    QCOMPARE(messages(prompts),
             QStringList{"The parameter record could not be read from the sensor completely; nothing was written."});
    QCOMPARE(bench.process.oLines("RX 05 73 26 01 00 00 OK").size(), 1 + 6);
    QVERIFY(recordWrites(bench).isEmpty());

    QVERIFY(bench.bCommand("shortfetch 0"));
    QVERIFY(bench.bCommand("writeerror 1 0 23"));
    prompts.requests.clear();
    vChoose(bench, "ThresholdPercentage", 2);
    QVERIFY(Bench::bRunUntil([&] { return !messages(prompts).isEmpty(); }, 20000));
    QVERIFY2(messages(prompts).first().startsWith(QLatin1String("The sensor refused the parameter record (error 80 23)")),
             qPrintable(messages(prompts).first()));
    QCOMPARE(recordWrites(bench).size(), 1);
    QVERIFY(bench.process.oLines("RECORD").isEmpty());
    // Read back: the tree shows what the device holds.
    QVERIFY(Bench::bRunUntil([&] { return text(bench, "ThresholdPercentage") == QLatin1String("0 %"); }, 20000));
}

// A settings file: saved (UTF-8 name; listed texts as their positions) and opened while
// connected into the tree and the sensor (one record write). A file of another plug-in, a
// corrupt one or one with part of the settings is refused with its message and sends nothing.
void tst_quenna_device::settingsFiles()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Einstellungen-Größe.wts"));
    const QByteArray xml = savedSettings(bench, prompts, saved);
    QVERIFY(xml.contains("pluginid=\"IoLinkQuennafamily\" sensorid=\"QN 110\""));
    QVERIFY(xml.contains("TeachMode=1;"));
    QVERIFY(xml.contains("SwitchingPoint=100;"));
    QVERIFY(xml.contains("SensorNumber=-1;"));
    QVERIFY(xml.contains("<chartdata"));

    // Refused files: nothing changes, nothing is sent.
    const QString other = folder.filePath(QStringLiteral("other.wts"));
    QFile::copy(saved, other);
    QFile edit(other);
    QVERIFY(edit.open(QIODevice::ReadWrite));
    QByteArray otherXml = edit.readAll();
    otherXml.replace("IoLinkQuennafamily", "IoLinkLirvafamily");
    edit.resize(0);
    edit.write(otherXml);
    edit.close();
    const QString corrupt = folder.filePath(QStringLiteral("corrupt.wts"));
    QFile cut(corrupt);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(xml.left(xml.size() / 2));
    cut.close();
    // A file that holds only part of the settings (no chart samples) changes nothing either.
    const QString partial = folder.filePath(QStringLiteral("partial.wts"));
    QFile part(partial);
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.write(QString::fromUtf8(xml).remove(QRegularExpression(QStringLiteral("<chartdata[^>]*>"))).toUtf8());
    part.close();
    const int frames = bench.nFramesReceived();
    for (const QString& path : {other, corrupt, partial}) {
        prompts.requests.clear();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(!window->bOpenSettings(path));
        QCOMPARE(messages(prompts).size(), 2);
        QCOMPARE(messages(prompts).first(), QStringLiteral("Loaded settings will override the current project"));
    }
    QCOMPARE(messages(prompts).last(), QStringLiteral("The selected settings are corupted"));
    QTest::qWait(100);
    QVERIFY(recordWrites(bench).isEmpty());
    Q_UNUSED(frames)

    // The saved file after other values: the tree takes it and the sensor gets it.
    vChoose(bench, "TeachMode", 0);
    QVERIFY(Bench::bRunUntil([&] { return recordWrites(bench).size() == 1; }, 20000));
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
    QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Static teach"));
    prompts.requests.clear();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(window->bOpenSettings(saved));
    QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
    QCOMPARE(recordWrites(bench).size(), 2);
    QCOMPARE(bench.process.oLines("RECORD").size(), 2);
    QVERIFY2(bench.process.oLines("RECORD").last().startsWith(QLatin1String("RECORD 00 00 02 00 64")),
             qPrintable(bench.process.oLines("RECORD").last()));
    QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});
}

// The settings file the user's way: the tool bar's save button asks for the file in the save
// dialog and writes it; a value then changes (on the sensor or in the tree); the open button's
// dialog takes the file back and, after the override question, the record goes out once under
// the "updating..." pop-up: the sensor stores the saved record, the tree shows the saved value
// and the pop-up has closed.
void tst_quenna_device::settingsFileThroughTheToolBar_data()
{
    QTest::addColumn<QString>("command");   // the sensor's change (empty: none)
    QTest::addColumn<QString>("choice");    // the listed text chosen in the tree (empty: none) ...
    QTest::addColumn<int>("position");      // ... at this position
    QTest::addColumn<QString>("id");        // the value looked at in the tree
    QTest::addColumn<QString>("changed");   // its text after the change
    QTest::addColumn<QString>("saved");     // its text after the file
    QTest::newRow("teach mode chosen in the tree")
        << QString() << "TeachMode" << 0 << "TeachMode" << "Static teach" << "Dynamic teach";
    QTest::newRow("threshold chosen in the tree")
        << QString() << "ThresholdPercentage" << 5 << "ThresholdPercentage" << "25 %" << "0 %";
    QTest::newRow("point taught on the sensor")
        << "set 1 0 00 02 00 3C 00 07 00 00 2A 00 00 00 00 00 30 39 00" << QString() << -1 << "SwitchingPoint"
        << "60" << "100";
}

void tst_quenna_device::settingsFileThroughTheToolBar()
{
    QFETCH(QString, command);
    QFETCH(QString, choice);
    QFETCH(int, position);
    QFETCH(QString, id);
    QFETCH(QString, changed);
    QFETCH(QString, saved);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quenna.wts"));
    const Utils::Prompt::Request save = fileDialog(bench, prompts, window->form()->actionSave_Settings, path);
    QCOMPARE(save.kind, Kind::SaveFile);
    QCOMPARE(save.filter, QStringLiteral("*.wts"));
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(messages(prompts).isEmpty());

    if (!command.isEmpty())
        QVERIFY(bench.bCommand(command.toLatin1()));
    if (!choice.isEmpty())
        vChoose(bench, qPrintable(choice), position);
    QVERIFY2(Bench::bRunUntil([&] { return shown(bench, id) == changed; }, 20000), qPrintable(shown(bench, id)));
    QVERIFY(bWaitWhileUpdating());
    QVERIFY(Bench::bRunUntil([&] { return !window->poSendDelayTimer()->isActive(); }, 5000));
    // The re-read that follows a threshold's write has run.
    auto* reread = window->findChild<QTimer*>(QStringLiteral("propsUpdateTimer"));
    QVERIFY(Bench::bRunUntil([&] { return !reread->isActive(); }, 5000));
    QVERIFY(bWaitWhileUpdating());
    const int writes = recordWrites(bench).size();
    const int stores = bench.process.oLines("RECORD").size();

    QSignalSpy updating(window->progress(), &RecordProgressPopup::shown);
    const Utils::Prompt::Request open =
        fileDialog(bench, prompts, window->form()->actionOpen_Settings, path, {QMessageBox::Ok});
    QCOMPARE(open.kind, Kind::OpenFiles);
    QCOMPARE(open.filter, QStringLiteral("Sensor Settings (*.wts)"));
    QCOMPARE(messages(prompts), QStringList{"Loaded settings will override the current project"});
    QCOMPARE(shown(bench, id), saved);
    QVERIFY(updating.count() >= 1);
    QVERIFY(!window->progress()->bShown());
    QVERIFY(!bUpdatingShown());
    QVERIFY(bench.bCommand("delay 0"));  // every frame sent so far is in the log
    QCOMPARE(recordWrites(bench).size(), writes + 1);
    QCOMPARE(bench.process.oLines("RECORD").mid(stores),
             QStringList{"RECORD 00 00 02 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
    QVERIFY(window->isOnline());
}

// A file that does not fit, opened through the open button's dialog, holding another teach
// mode than the sensor's: after the override question the window says why, and nothing
// changes: no record write, no "updating..." pop-up, the tree as it was.
void tst_quenna_device::unfitSettingsFileIsRefused_data()
{
    QTest::addColumn<QString>("pluginId");
    QTest::addColumn<QString>("sensorId");
    QTest::addColumn<bool>("whole");  // false: the file cut off halfway
    QTest::addColumn<QString>("message");
    const QString wrong = QStringLiteral("The selected settings are not for the current sensor");
    QTest::newRow("another family's") << "IoLinkLirvafamily" << "QN 110" << true << wrong;
    QTest::newRow("another sensor's") << "IoLinkQuennafamily" << "QN 999" << true << wrong;
    QTest::newRow("damaged") << "IoLinkQuennafamily" << "QN 110" << false << "The selected settings are corupted";
}

void tst_quenna_device::unfitSettingsFileIsRefused()
{
    QFETCH(QString, pluginId);
    QFETCH(QString, sensorId);
    QFETCH(bool, whole);
    QFETCH(QString, message);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("unfit.wts"));
    QString xml = QString::fromUtf8(savedSettings(bench, prompts, path));
    QVERIFY(xml.contains(QStringLiteral("TeachMode=1;")));
    xml.replace(QStringLiteral("TeachMode=1;"), QStringLiteral("TeachMode=0;"))
        .replace(QStringLiteral("pluginid=\"IoLinkQuennafamily\""), QStringLiteral("pluginid=\"%1\"").arg(pluginId))
        .replace(QStringLiteral("sensorid=\"QN 110\""), QStringLiteral("sensorid=\"%1\"").arg(sensorId));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray text = xml.toUtf8();
    QVERIFY(file.write(whole ? text : text.left(text.size() / 2)) > 0);
    file.close();
    const int writes = recordWrites(bench).size();

    prompts.requests.clear();
    QSignalSpy updating(window->progress(), &RecordProgressPopup::shown);
    const Utils::Prompt::Request open =
        fileDialog(bench, prompts, window->form()->actionOpen_Settings, path, {QMessageBox::Ok});
    QCOMPARE(open.kind, Kind::OpenFiles);
    QCOMPARE(messages(prompts), (QStringList{"Loaded settings will override the current project", message}));
    QCOMPARE(shown(bench, "TeachMode"), QStringLiteral("Dynamic teach"));
    QCOMPARE(updating.count(), 0);
    QVERIFY(bench.bCommand("delay 0"));  // every frame sent so far is in the log
    QCOMPARE(recordWrites(bench).size(), writes);
    QVERIFY(bench.process.oLines("RECORD").isEmpty());
    QVERIFY(window->isOnline());
}

// A file the sensor cannot take whole: a value outside its limits makes it partial, so nothing
// of it reaches the tree or the sensor, and the user is told which value. What the sensor
// counts itself (its write counter) is never taken from a file.
void tst_quenna_device::settingsFileValuesOfTheSensor()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QTemporaryDir folder;
    const QString xml = QString::fromUtf8(savedSettings(bench, prompts, folder.filePath(QStringLiteral("saved.wts"))));
    const int counter = number(bench, "WriteCounter");
    const QRegularExpression counterEntry(QStringLiteral("WriteCounter=\\d+;"));
    QVERIFY2(xml.contains(QStringLiteral("OutputLogic=0;")) && xml.contains(counterEntry), qPrintable(xml));
    const auto edited = [&](const QString& name, QString text) {
        const QString path = folder.filePath(name);
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) > 0 ? path : QString();
    };

    prompts.requests.clear();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!window->bOpenSettings(edited(QStringLiteral("outside.wts"),
                                          QString(xml).replace(QStringLiteral("OutputLogic=0;"), QStringLiteral("OutputLogic=7;")))));
    QCOMPARE(messages(prompts), (QStringList{QStringLiteral("Loaded settings will override the current project"),
                                             QStringLiteral("These values lie outside the limits of the current sensor: "
                                                            "Output logic. Nothing was loaded.")}));
    QVERIFY(bench.bCommand("delay 0"));  // every frame sent so far is in the log
    QVERIFY(recordWrites(bench).isEmpty());
    QCOMPARE(window->data()->poEnumManager->value(bench.property("OutputLogic")), 0);

    prompts.requests.clear();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(window->bOpenSettings(edited(QStringLiteral("counter.wts"),
                                         QString(xml).replace(counterEntry, QStringLiteral("WriteCounter=99;")))));
    QCOMPARE(recordWrites(bench).size(), 1);
    QCOMPARE(number(bench, "WriteCounter"), counter);
    QCOMPARE(messages(prompts), QStringList{QStringLiteral("Loaded settings will override the current project")});
}

// The factory reset writes the sub-entry's reset values (CONFIG 32, SWDIST 128, TIMING 0,
// CONFIG_2 0) after the confirmation, and the tree shows them read back.
void tst_quenna_device::factoryReset()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    prompts.answerButton(QMessageBox::Cancel);
    bench.window->form()->actionDefaultSettings->trigger();
    QTest::qWait(100);
    QVERIFY(recordWrites(bench).isEmpty());
    prompts.answerButton(QMessageBox::Ok);
    bench.window->form()->actionDefaultSettings->trigger();
    QVERIFY(Bench::bRunUntil([&] { return number(bench, "SwitchingPoint") == 128; }, 20000));
    QCOMPARE(bench.process.oLines("RECORD"), QStringList{"RECORD 00 00 00 20 80 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
    QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Static teach"));
    QCOMPARE(messages(prompts).size(), 2);
}

// The factory reset's question as the user meets it, in the window's language: a warning with
// OK and Cancel; Cancel writes nothing.
void tst_quenna_device::factoryResetQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::newRow("English") << "en" << "Restore factory defaults"
                             << "All settings will be restored to factory defaults, continue ?";
    QTest::newRow("German") << "de" << QString::fromUtf8("Werkseinstellungen wiederherstellen")
                            << QString::fromUtf8("Alle Einstellungen werden auf die Werkseinstellungen zurückgesetzt, "
                                                 "fortfahren ?");
}

void tst_quenna_device::factoryResetQuestion()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, question);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    QTranslator german;
    if (language == QLatin1String("de")) {
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&german);
    }
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Cancel);
    bench.window->form()->actionDefaultSettings->trigger();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(prompts.requests.size(), asked + 1);
    const Utils::Prompt::Request& request = prompts.requests.at(asked);
    QCOMPARE(request.icon, QMessageBox::Warning);
    QCOMPARE(request.title, title);
    QCOMPARE(request.text, question);
    QCOMPARE(request.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QTest::qWait(100);
    QVERIFY(recordWrites(bench).isEmpty());
    QVERIFY(bench.window->isOnline());
}

// A language change while connected: the tree and rows in the new language, and the master's
// initialisation is the only traffic (apart from the poll).
void tst_quenna_device::languageChangeSendsOnlyTheInitialisation()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    // The teach result's text is set anew from the last teach read.
    window->vSetPropertyValueQuietly(bench.property("LastTeachState"), QStringLiteral("-"));
    const int from = bench.nFramesReceived();
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    // Nothing is sent while the change is delivered: the other widgets get it first.
    QCOMPARE(bench.nFramesReceived(), from);
    QTest::qWait(300);
    // The initialisation's frames in their order; nothing else but polls of the process data.
    const QStringList frames = bench.framesLogged().mid(from);
    const QStringList initialisation = logged(IoLinkMasterSequences::oInitialisation());
    QVERIFY(Bench::bInOrder(frames, initialisation));
    QCOMPARE(frames.size() - frames.count(QStringLiteral("02 70 22")),
             initialisation.size() - initialisation.count(QStringLiteral("02 70 22")));
    QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Successful"));
    QCOMPARE(window->poProcessDataItem(1)->text(0), QStringLiteral("Schaltausgang 1     "));
    QVERIFY(recordWrites(bench).isEmpty());
    Morlix::Globals::setLanguage("en");
    QCoreApplication::sendEvent(window, &change);
}

// "PC -> Sensor": the window's values go to the sensor after the identification, and the tree
// shows them read back. Cancel in the direction dialog while connected keeps the connection.
void tst_quenna_device::pcToSensorAndCancel()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("quenna-reflex.json"), {}, [] {
        return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
    }));
    RecordSensorWindow* window = bench.window.get();
    connect(window, &SensorWindowBase::vComPortSelected, window,
            [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("pcToSensor"));
    prompts.answerButton(QMessageBox::Ok);
    window->data()->poPortCombo->setCurrentIndex(2);
    QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
    QVERIFY2(Bench::bRunUntil([&] { return window->isOnline() && !bench.process.oLines("RECORD").isEmpty(); }, 20000),
             qPrintable(messages(prompts).join(QLatin1String(" | "))));
    // The tree's values: the first teach mode, the switching point 128, CONFIG 0x20 with the
    // pin-2 field (bits 5-4) at its first item.
    QCOMPARE(bench.process.oLines("RECORD"), QStringList{"RECORD 00 00 00 00 80 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
    const QStringList frames = bench.framesLogged();
    QCOMPARE(frames.mid(0, 3), (QStringList{"03 51 12 01", "03 40 12 33", "03 62 12 34"}));
    QVERIFY(Bench::bRunUntil([&] { return number(bench, "SwitchingPoint") == 128 && watchdog(bench)->isActive(); }, 20000));
    QCOMPARE(text(bench, "TeachMode"), QStringLiteral("Static teach"));

    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("cancel"));
    const int before = bench.process.oLines("RX 03 51 12 01 OK").size();
    QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 2));
    QVERIFY(window->isOnline());
    QCOMPARE(window->data()->poPortCombo->currentIndex(), 2);
    QVERIFY(window->form()->sensorOperationsToolbar->isEnabled());
    QTest::qWait(200);
    QCOMPARE(bench.process.oLines("RX 03 51 12 01 OK").size(), before);
    QCOMPARE(messages(prompts), QStringList{"Sensor settings will be overwritten with the ones from PC"});
}

// Teach rows follow the teach mode (the first teach point's row for the first mode, the
// second's for the other), offline at once and connected after the write. Each row's button,
// clicked in the tree, writes its own teach bit: "Teach 1" sets bit 0 of CONFIG_2 (the device
// teaches), "Teach 2" clears it (the device in the second mode teaches). The device's teach result
// shows in the tree once the re-read after the teach has fetched it.
void tst_quenna_device::teachButtonsAndTeach()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts, {"teachfail 1"}));
    RecordSensorWindow* window = bench.window.get();
    auto shown = [window]() {
        return QList<bool>{window->bIsPropertyVisible(QStringLiteral("Teach-in1")),
                           window->bIsPropertyVisible(QStringLiteral("Teach-in2"))};
    };
    // The device's dynamic teach.
    QCOMPARE(shown(), (QList<bool>{false, true}));
    vChoose(bench, "TeachMode", 0);
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
    QVERIFY(Bench::bRunUntil([&] { return shown() == QList<bool>{true, false}; }, 5000));

    QVERIFY(bClickTreeButton(bench, "TEACHBUTTON1", QStringLiteral("Teach 1")));
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 2; }, 20000));
    QCOMPARE(recordWrites(bench).last(), recordWrite(0x01, 0x00));
    QCOMPARE(bench.process.oLines("TEACH"), QStringList{"TEACH FAILED"});
    // The re-read after the teach shows its result: no read-all needed.
    QVERIFY2(Bench::bRunUntil([&] { return text(bench, "LastTeachState") == QLatin1String("Failed"); }, 5000),
             qPrintable(text(bench, "LastTeachState")));
    QVERIFY(window->bLastTeachFailed());

    vChoose(bench, "TeachMode", 1);
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 3; }, 20000));
    QVERIFY(Bench::bRunUntil([&] { return shown() == QList<bool>{false, true}; }, 5000));
    QVERIFY(bClickTreeButton(bench, "TEACHBUTTON2", QStringLiteral("Teach 2")));
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 4; }, 20000));
    // The second mode (bit 1) and the device's failed teach (bit 2) as read; bit 0 clear: in
    // that mode the record written back so is the device's teach, which fails again.
    QCOMPARE(recordWrites(bench).last(), recordWrite(0x06, 0x00));
    QCOMPARE(bench.process.oLines("TEACH"), (QStringList{"TEACH FAILED", "TEACH FAILED"}));

    QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Failed"));
    QVERIFY(window->bLastTeachFailed());
    QVERIFY(messages(prompts).isEmpty());
    // The failed teach in German after a language change.
    {
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&german);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Fehlgeschlagen"));
        QCoreApplication::removeTranslator(&german);
        Morlix::Globals::setLanguage("en");
        QCoreApplication::sendEvent(window, &change);
        QCOMPARE(text(bench, "LastTeachState"), QStringLiteral("Failed"));
    }

    // Offline the rows follow the choice at once; nothing is sent.
    window->data()->poPortCombo->setCurrentIndex(0);
    QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 0));
    QVERIFY(!window->isOnline());
    vChoose(bench, "TeachMode", 0);
    QVERIFY(Bench::bRunUntil([&] { return shown() == QList<bool>{true, false}; }, 5000));
    QCOMPARE(bench.process.oLines("RECORD").size(), 4);
}

// The chart's switching-point mark sets the switching point (rounded, halves up) and writes it
// at once; another mark writes nothing.
void tst_quenna_device::chartMark()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    window->chartThresholdChanged(0, 150.0);
    QTest::qWait(300);
    QVERIFY(recordWrites(bench).isEmpty());
    QCOMPARE(number(bench, "SwitchingPoint"), 100);
    window->chartThresholdChanged(1, 120.5);
    QCOMPARE(number(bench, "SwitchingPoint"), 121);
    QVERIFY(Bench::bRunUntil([&] { return bench.process.oLines("RECORD").size() == 1; }, 20000));
    QCOMPARE(bench.process.oLines("RECORD"), QStringList{"RECORD 00 00 02 00 79 00 07 00 00 2A 00 00 00 00 00 30 39 00"});
    QVERIFY(messages(prompts).isEmpty());
}

// Closing a connected window offers the permanent write. One the sensor refuses is reported,
// and the user may keep the window (still connected) or close it anyway.
void tst_quenna_device::closingWithARefusedWrite()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    QVERIFY(bench.bCommand("writeerror 1 0 23 2"));
    QSignalSpy closed(window, &SensorWindowBase::vAboutToClose);
    window->show();
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No})
        prompts.answerButton(button);
    QVERIFY(!window->close());
    QCOMPARE(closed.count(), 0);
    QVERIFY(window->isOnline());
    QStringList said = messages(prompts);
    QCOMPARE(said.size(), 3);
    QVERIFY(said.at(0).startsWith(QLatin1String("The settings have not been stored")));
    QVERIFY2(said.at(1).startsWith(QLatin1String("The sensor refused the parameter record (error 80 23)")), qPrintable(said.at(1)));
    QCOMPARE(said.at(2), QStringLiteral("The settings could not be stored in the sensor. Close anyway?"));
    QVERIFY(window->form()->actionWriting->isChecked());
    QVERIFY(!window->form()->actionWritePermanent->isChecked());

    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes})
        prompts.answerButton(button);
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window->isOnline());
    QCOMPARE(messages(prompts).size(), 6);
    QVERIFY(bench.process.oLines("RECORD").isEmpty());
}

// While the close asks whether to write permanently, the identity watchdog rests: no check of
// its own comes due behind the question. Nothing is polled either, however long the user
// takes (a poll already sent still ends).
void tst_quenna_device::closingQuestionRestsTheWatchdog()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bConnected(bench, prompts));
    RecordSensorWindow* window = bench.window.get();
    watchdog(bench)->start();
    QVERIFY(Bench::bRunUntil([&] { return window->nPollAnswers() > 2; }, 10000));
    QStringList asked;
    bool watching = true;
    int atQuestion = -1;
    int afterWaiting = -1;
    Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
        asked << request.text;
        watching = watchdog(bench)->isActive();
        atQuestion = window->nPollAnswers();
        // Many poll intervals.
        QTest::qWait(Utils::Platform::Pause::scaled(85) * 20);
        afterWaiting = window->nPollAnswers();
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::No;
        answer.accepted = true;
        return answer;
    });
    window->show();
    QVERIFY(window->close());
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().startsWith(QLatin1String("The settings have not been stored")));
    QVERIFY(!watching);
    QVERIFY(atQuestion > 2);
    QVERIFY2(afterWaiting - atQuestion <= 1, qPrintable(QStringLiteral("%1 polls").arg(afterWaiting - atQuestion)));
    QVERIFY(!window->isOnline());
}
