#include "tst_fenno_device.h"

void TestFennoDevice::silence()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(!rig.sim.oLines(QStringLiteral("RX /000W48.")).isEmpty());
    const auto checks = [&rig]() { return rig.sim.oLines(QStringLiteral("RX /000V49. @9600")).size(); };
    const int connected = checks();
    const auto answeredAfter = [&rig](int polls) {
        return QTest::qWaitFor([&rig, polls]() {
            return rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size() > polls;
        });
    };
    // Two missed cycles only count down.
    int answered = rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size();
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 2")));
    QVERIFY(answeredAfter(answered));
    QCOMPARE(checks(), connected);
    // An answered cycle came between: two more misses still only count down.
    answered = rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size();
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 2")));
    QVERIFY(answeredAfter(answered));
    QCOMPARE(checks(), connected);
    // The third miss in a row checks the connection; the sensor answers and stays connected.
    answered = rig.sim.oLines(QStringLiteral("TX /0A0M0W")).size();
    QVERIFY(rig.bKnob(QStringLiteral("mute 0W 3")));
    QVERIFY(answeredAfter(answered));
    QCOMPARE(checks(), connected + 1);
    QVERIFY(rig.window->bConnected());
    // A lost sensor: offline, said once.
    const int told = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 20000);
    QTRY_COMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    QTest::qWait(200);
    QCOMPARE(prompts.requests.size(), told + 1);
}

void TestFennoDevice::thresholdChanges_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("value");
    const QString teachOk3 = QString::number(FennoTreeTable::nTeachOk(2));
    QTest::newRow("code 18: Windows Size of output 2 Small")
        << QStringList{"firmware 12", "set 0O0c2 0005", "set 0O0d2 0005", "set 0O0e2 0005"} << "15" << "pick:Small"
        << QStringList{"RX /070O0b2001036.", "TX /090M0O0b2001045.", "RX /040O0a2R", "RX /040O0a2L"} << QStringList{}
        << 18 << 16;
    QTest::newRow("code 19, RGB detection: Teach Ok of output 3 reads the RGB windows and thresholds again")
        << QStringList{"set 0M0 2"} << teachOk3 << "click"
        << QStringList{"RX /040O0a3107.", "TX /060M0O0a3178.", "RX /040O0c3R", "RX /040O0c3B", "RX /040O0a3R",
                       "RX /040O0a3B"}
        << QStringList{"RX /040O0a3S"} << -1 << 0;
    QTest::newRow("code 18: Teach Ok of output 3 reads the HSL windows and thresholds again")
        << QStringList{"firmware 12"} << teachOk3 << "click"
        << QStringList{"RX /040O0a3107.", "RX /030O0c3", "RX /030O0e3", "RX /040O0a3R", "RX /040O0a3L"}
        << QStringList{"RX /040O0c3R"} << -1 << 0;
    QTest::newRow("code 18: an unanswered window-size read keeps the hue size")
        << QStringList{"firmware 12", "later:mute 0O0c3 1"} << QString::number(FennoTreeTable::nTeachNok(2)) << "click"
        << QStringList{"RX /040O0a3204.", "RX /030O0c3", "RX /030O0e3", "RX /040O0a3L"} << QStringList{} << 25 << 16;
    QTest::newRow("code 18: the expert menu on sends only its own write")
        << QStringList{"firmware 12"} << "64" << "pick:Yes" << QStringList{"RX /020E0159.", "TX /040M0E0122."}
        << QStringList{"RX /070O0c", "RX /080O0c"} << 64 << 1;
}

void TestFennoDevice::thresholdChanges()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, id);
    QFETCH(QString, action);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, absent);
    QFETCH(int, entry);
    QFETCH(int, value);
    Rig rig;
    QVERIFY(rig.bStart());
    // "later:" knobs are turned once the sensor is connected.
    for (const QString& knob : knobs) {
        if (!knob.startsWith(QLatin1String("later:")))
            QVERIFY(rig.bKnob(knob));
    }
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    for (const QString& knob : knobs) {
        if (knob.startsWith(QLatin1String("later:")))
            QVERIFY(rig.bKnob(knob.mid(6)));
    }
    TreeHands hands = TreeHands::of(rig.window);
    const int before = rig.sim.oLines(QString()).size();
    if (action == QLatin1String("click")) {
        QWidget* editor = hands.open(id);
        QVERIFY2(editor, qPrintable(hands.problem()));
        auto* button = editor->findChild<QPushButton*>();
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QVERIFY2(hands.pick(id, action.mid(5)), qPrintable(hands.problem()));
    }
    // The frames in this order after the edit.
    const auto seenInOrder = [&rig, before, &sent]() {
        const QStringList lines = rig.sim.oLines(QString()).mid(before);
        int at = 0;
        for (const QString& line : lines) {
            if (at < sent.size() && line.startsWith(sent.at(at)))
                ++at;
        }
        return at == sent.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(seenInOrder(), 10000);
    QTest::qWait(200);
    for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
        for (const QString& never : absent)
            QVERIFY2(!line.startsWith(never), qPrintable(line));
    }
    if (entry >= 0)
        QCOMPARE(rig.window->oEntryValue(entry).toInt(), value);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::expertMenuWarning_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("expert");
    QTest::newRow("Cancel reads the menu back, writes nothing") << int(QMessageBox::Cancel) << QStringList{"RX /010E06B."}
                                                                 << 0;
    QTest::newRow("OK writes it and the nine HSL windows with 17")
        << int(QMessageBox::Ok) << QStringList{"RX /020E0159.", "RX /070O0c10011", "RX /070O0e30011", "RX /040O0a3R"}
        << 1;
}

void TestFennoDevice::expertMenuWarning()
{
    QFETCH(int, answer);
    QFETCH(QStringList, sent);
    QFETCH(int, expert);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    const int before = rig.sim.oLines(QString()).size();
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::StandardButton(answer));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("64"), QStringLiteral("Yes")), qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), asked + 1);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Expert menu warning"));
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new "
                            "windows sizes."));
    const auto seen = [&rig, before](const QString& prefix) {
        for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
            if (line.startsWith(prefix))
                return true;
        }
        return false;
    };
    for (const QString& frame : sent)
        QTRY_VERIFY2_WITH_TIMEOUT(seen(frame), qPrintable(frame), 10000);
    if (expert == 0) {
        QTest::qWait(200);
        QVERIFY(!seen(QStringLiteral("RX /020E01")));
    }
    QTRY_COMPARE(rig.window->oEntryValue(FennoCommands::ExpertMenu).toInt(), expert);
}

void TestFennoDevice::refusedEchoIsSentThreeTimes()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    QVERIFY(rig.bKnob(QStringLiteral("refuse 1")));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    TreeHands hands = TreeHands::of(rig.window);
    // Three keys within the send delay: one value goes out.
    QVERIFY2(hands.type(QStringLiteral("44"), QStringLiteral("200"), 40), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 15000);
    QVERIFY2(prompts.requests.last().text.contains(QLatin1String("was not written")),
             qPrintable(prompts.requests.last().text));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /070O0j100C847.")).size(), 3);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /070O0j10002")).isEmpty());
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /070O0j10014")).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::dragMarks_data()
{
    QTest::addColumn<QString>("mode");  // the sensor's operation-mode code
    QTest::addColumn<int>("component");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("size");
    QTest::newRow("red of output 2 to 80 and 120: half-width 20, no preset")
        << "2" << 6 << 80.0 << 120.0 << QStringList{"RX /140O0a2R", "RX /080O0c2R0014"} << QStringList{} << 69 << 7
        << 20;
    QTest::newRow("red of output 2 to 80 and 132: Medium")
        << "2" << 6 << 80.0 << 132.0 << QStringList{"RX /140O0a2R", "RX /080O0c2R001A"} << QStringList{} << 69 << 3
        << 26;
    QTest::newRow("first hue of output 2 to 100 and 140: the other hues follow")
        << "0" << 1 << 100.0 << 140.0 << QStringList{"RX /140O0a2R", "RX /140O0a2G", "RX /140O0a2B", "RX /070O0c20014"}
        << QStringList{} << 21 << 7 << 20;
    QTest::newRow("assignment: only the value goes out")
        << "1" << 6 << 80.0 << 90.0 << QStringList{"RX /080O0A2R005A"} << QStringList{"RX /140O0a2R", "RX /080O0c2R"}
        << 69 << 2 << 3;
}

void TestFennoDevice::dragMarks()
{
    QFETCH(QString, mode);
    QFETCH(int, component);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, absent);
    QFETCH(int, window);
    QFETCH(int, item);
    QFETCH(int, size);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0M0 ") + mode));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window_ = rig.window;
    window_->findChild<QComboBox*>(QStringLiteral("outputSelection"))->setCurrentIndex(1);
    const int before = rig.sim.oLines(QString()).size();
    Utils::ThresholdWindowWidget* marks = window_->charts()->poMarks(component);
    QVERIFY(marks);
    // The user releases the lower mark, then the upper one.
    emit marks->emitValueChanged(0, low);
    emit marks->emitValueChanged(1, high);
    const auto seen = [&rig, before](const QString& prefix) {
        for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
            if (line.startsWith(prefix))
                return true;
        }
        return false;
    };
    for (const QString& frame : sent)
        QTRY_VERIFY2_WITH_TIMEOUT(seen(frame), qPrintable(frame), 10000);
    QTest::qWait(200);
    for (const QString& frame : absent)
        QVERIFY2(!seen(frame), qPrintable(frame));
    QCOMPARE(window_->oEntryValue(window).toInt(), item);
    QCOMPARE(window_->oEntryValue(FennoTreeTable::nSizeOf(window)).toInt(), size);
    if (component == Utils::ThresholdsData::HueRed) {
        for (auto other : {Utils::ThresholdsData::HueGreen, Utils::ThresholdsData::HueBlue})
            QCOMPARE(window_->thresholds()->high(2, other) - window_->thresholds()->low(2, other), high - low);
    }
    QVERIFY(window_->bConnected());
}

void TestFennoDevice::settingsFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("colour.wts"));
    Rig rig;
    QVERIFY(rig.bStart());
    // Assignment on the newer sensor, expert menu on.
    QVERIFY(rig.bKnob(QStringLiteral("set 0M0 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QCOMPARE(window->oEntryValue(FennoCommands::OperationMode).toInt(), 2);
    QCOMPARE(window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    const double saturation = window->thresholds()->high(2, Utils::ThresholdsData::Saturation);
    // The live curves as they stand once live data is off.
    const auto curves = [window]() {
        QStringList texts;
        for (Utils::Charts::GenericChart* chart :
             {window->charts()->hslExpertChart(), window->charts()->rgbChart(), window->charts()->hslChart()})
            texts << QString::fromStdString(chart->dataToString());
        return texts;
    };
    QTRY_VERIFY(window->charts()->rgbChart()->getData(0)->size() > 0 || window->charts()->hslChart()->getData(0)->size() > 0);
    window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    const QStringList shown = curves();
    prompts.answerFile(path);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    QVERIFY2(text.contains(QLatin1String("pluginid=\"CorvelSensors\"")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("sensorid=\"%1\"").arg(kModel)));
    QVERIFY(text.contains(QLatin1String("<property id=\"64\" value=\"2\"/>")));
    QVERIFY(text.contains(QLatin1String("<expertmenu expert=\"1\"/>")));
    QVERIFY(text.contains(QLatin1String("OUT2_HUE_GREEN_UPPERR=")));
    QVERIFY(text.contains(QLatin1String("Out3_BLUE_LOWER=")));
    // Changed in the window, then opened again (the program's way): the file's values come back
    // and go to the sensor.
    window->vSetEntryValue(FennoCommands::Filter, 7);
    window->thresholds()->setHigh(2, Utils::ThresholdsData::Saturation, saturation + 9, false, false);
    for (Utils::Charts::GenericChart* chart :
         {window->charts()->hslExpertChart(), window->charts()->rgbChart(), window->charts()->hslChart()})
        chart->clear();
    QVERIFY(curves() != shown);
    const int before = rig.sim.oLines(QString()).size();
    prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
    QVERIFY(window->bOpenSettings(path));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Loaded settings will override the current project"));
    QCOMPARE(window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    QCOMPARE(window->oEntryValue(FennoCommands::OperationMode).toInt(), 2);
    QCOMPARE(window->oEntryValue(FennoCommands::ExpertMenu).toInt(), 1);
    QCOMPARE(window->thresholds()->high(2, Utils::ThresholdsData::Saturation), saturation);
    QCOMPARE(curves(), shown);
    bool written = false;
    for (const QString& line : rig.sim.oLines(QString()).mid(before))
        written = written || line.startsWith(QLatin1String("RX /020F005B."));
    QVERIFY(written);
}

void TestFennoDevice::settingsFileRefused_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("another plug-in's file")
        << "<?xml version=\"1.0\"?><root pluginid=\"Other\" sensorid=\"FC 30 colour sensor\"><pluginsettings>"
           "<propertytreedata><property id=\"66\" value=\"9\"/></propertytreedata></pluginsettings></root>"
        << "The selected settings are not for the current sensor";
    QTest::newRow("no sensor named")
        << "<?xml version=\"1.0\"?><root pluginid=\"CorvelSensors\"><pluginsettings><propertytreedata>"
           "<property id=\"66\" value=\"9\"/></propertytreedata></pluginsettings></root>"
        << "The selected settings are not for the current sensor";
    QTest::newRow("cut off") << "<?xml version=\"1.0\"?><root pluginid=\"CorvelSensors\" sensorid=\"FC 30 colour sensor\"><plug"
                             << "The selected settings are corupted";
    QTest::newRow("in part, connected: nothing written")
        << "<?xml version=\"1.0\"?><root pluginid=\"CorvelSensors\" sensorid=\"FC 30 colour sensor\"><pluginsettings>"
           "<propertytreedata><property id=\"66\" value=\"9\"/><property id=\"99\" value=\"1\"/></propertytreedata>"
           "</pluginsettings></root>"
        << "The selected settings are incomplete; nothing was written to the sensor.";
}

void TestFennoDevice::settingsFileRefused()
{
    QFETCH(QString, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.wts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    file.close();
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0E0 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int before = rig.sim.oLines(QString()).size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(path));
    QCOMPARE(prompts.requests.last().text, message);
    // The sensor's filter stays, in the tree and on the sensor.
    QTRY_COMPARE(rig.window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")).mid(0)) {
        if (rig.sim.oLines(QString()).indexOf(line) >= before)
            QVERIFY2(!line.contains(QLatin1String("/020F09")), qPrintable(line));
    }
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::factoryReset_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("told");
    QTest::newRow("answered") << "" << "";
    QTest::newRow("unanswered: told, the sensor read all the same")
        << "mute 0R 1" << "The sensor did not confirm the factory reset.";
}

void TestFennoDevice::factoryReset()
{
    QFETCH(QString, knob);
    QFETCH(QString, told);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    if (!told.isEmpty())
        prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QCOMPARE(prompts.requests.at(asked).title, QStringLiteral("Restore factory defaults"));
    QCOMPARE(prompts.requests.at(asked).text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    // The reset, then (the reboot awaited) everything read again and the colour windows set to 16.
    const QStringList lines = rig.sim.oLines(QStringLiteral("RX "));
    int reset = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("RX /000Rqq.")))
            reset = i;
    }
    QVERIFY(reset >= 0);
    const QStringList after = lines.mid(reset + 1);
    QVERIFY(!after.filter(QStringLiteral("RX /010E06B.")).isEmpty());
    QVERIFY(!after.filter(QStringLiteral("RX /080O0c3B0010")).isEmpty());
    QCOMPARE(prompts.requests.size(), asked + (told.isEmpty() ? 1 : 2));
    if (!told.isEmpty())
        QCOMPARE(prompts.requests.last().text, told);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::exportAndClear_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("heading");
    QTest::newRow("RGB") << 1 << "Time,Red,Green,Blue";
    QTest::newRow("HSL") << 0 << "Time,Hue,Saturation,Lightness";
}

void TestFennoDevice::exportAndClear()
{
    QFETCH(int, tab);
    QFETCH(QString, heading);
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--firmware"), QStringLiteral("12")}));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    tabs->setCurrentIndex(tab);
    QTRY_VERIFY(window->charts()->rgbChart()->getData(0)->size() > 0);
    QString preview;
    QTimer::singleShot(0, window, [window, &preview]() {
        auto* dialog = window->findChild<Utils::ExportDialog*>();
        if (!dialog)
            return;
        preview = dialog->findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText();
        dialog->reject();
    });
    window->findChild<QAction*>(QStringLiteral("actionExport_chart_view"))->trigger();
    QVERIFY2(preview.startsWith(heading), qPrintable(preview.left(80)));
    // Clearing the history of the page shown.
    window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    prompts.answerButton(QMessageBox::Yes);
    window->findChild<QAction*>(QStringLiteral("actionClear_History"))->trigger();
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Clear chart history"));
    Utils::Charts::GenericChart* cleared = tab == 1 ? window->charts()->rgbChart() : window->charts()->hslChart();
    QCOMPARE(cleared->getData(0)->size(), 0);
    if (tab == 1)
        QVERIFY(window->charts()->hslChart()->getData(0)->size() > 0);
}

void TestFennoDevice::closeTurnsTheLedsOff()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_COMPARE(rig.window->indicators()->nLedState(1), 2);
    QVERIFY(rig.window->close());
    QVERIFY(!rig.window->bConnected());
    QCOMPARE(rig.window->indicators()->nLedState(1), 1);
    QCOMPARE(rig.window->indicators()->nLedState(3), 1);
    // Output 3 off has its own picture, not the one of an output not in use.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage off = picture(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_3"))->icon());
    QVERIFY(!off.isNull());
    QCOMPARE(off, picture(QIcon(QStringLiteral(":/newPrefix/icons/led_state_1_3.svg"))));
    QVERIFY(off != picture(QIcon(QStringLiteral(":/newPrefix/icons/led_state_0.svg"))));
    // The port is given up: no status cycle follows.
    const int polled = rig.sim.oLines(QStringLiteral("RX /000W48.")).size();
    QTest::qWait(200);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /000W48.")).size(), polled);
}

void TestFennoDevice::textOutsideRequests()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QSignalSpy updated(rig.window.data(), &SensorWindow::vDataBufferUpdated);
    rig.window->vDataReceived(QString());
    QCOMPARE(updated.count(), 0);
    rig.window->vDataReceived(QStringLiteral("ab"));
    rig.window->vDataReceived(QStringLiteral("c"));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(rig.window->receiveBuffer(), QStringLiteral("abc"));
}

// German and back while connected: the texts change and every enumerator keeps its item;
// nothing but the status polls reaches the sensor. The impulse lengths the sensor holds stay the
// tree's items, and an output with one keeps its OFF delay locked (with the reason), one without
// keeps it free, in either language.
void TestFennoDevice::languageSwitchSendsNothing_data()
{
    QTest::addColumn<QStringList>("impulses");  // outputs 1 to 3, as the sensor holds them
    QTest::newRow("impulse on every output") << QStringList{"0064", "0096", "0064"};
    QTest::newRow("impulse on output 2") << QStringList{"0000", "0096", "0000"};
    QTest::newRow("no impulse") << QStringList{"0000", "0000", "0000"};
}

void TestFennoDevice::languageSwitchSendsNothing()
{
    QFETCH(QStringList, impulses);
    Rig rig;
    QVERIFY(rig.bStart());
    for (int k = 0; k < 3; ++k)
        QVERIFY(rig.bKnob(QStringLiteral("set 0O0l%1 %2").arg(k + 1).arg(impulses.at(k))));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /000W48.")).size() >= 3, 10000);
    // What a quiet second of live data sends: the polls.
    QTest::qWait(1000);
    QVERIFY(rig.bSynced());
    QSet<QString> polls;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX /")).mid(rig.sim.oLines(QStringLiteral("RX /")).size() - 10))
        polls << line.section(QLatin1Char(' '), 1, 1);
    const int from = rig.sim.oLines(QStringLiteral("RX /")).size();
    QtEnumPropertyManager* enums = rig.window->data()->poEnumManager;
    QHash<QtProperty*, int> items;
    for (QtProperty* property : enums->properties())
        items.insert(property, enums->value(property));
    CodedTree* tree = rig.window->tree();
    QtProperty* expert = tree->poProperty(FennoCommands::ExpertMenu);
    const QString english = expert->valueText();
    // The impulse lengths as read, and each output's OFF delay locked by its own, the reason in
    // the language of the moment.
    const auto rules = [&](const char* when, const QString& reason) -> QString {
        for (int k = 0; k < 3; ++k) {
            const bool impulse = impulses.at(k).toInt(nullptr, 16) != 0;
            if (tree->nValue(FennoCommands::Impulse1 + k) != impulses.at(k).toInt(nullptr, 16))
                return QStringLiteral("%1: impulse %2 is %3").arg(QLatin1String(when)).arg(k + 1).arg(tree->nValue(FennoCommands::Impulse1 + k));
            QtProperty* offDelay = tree->poProperty(FennoCommands::OffDelay1 + k);
            if (offDelay->isEnabled() == impulse || offDelay->toolTip() != (impulse ? reason : QString()))
                return QStringLiteral("%1: OFF delay %2 enabled %3, tip \"%4\"")
                    .arg(QLatin1String(when)).arg(k + 1).arg(offDelay->isEnabled()).arg(offDelay->toolTip());
        }
        return QString();
    };
    const QString reason = QStringLiteral("If an impulse length has been set, no Off-Delay can be set");
    QString problem = rules("English", reason);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    {
        GermanCatalogue german;
        QVERIFY(german.bLoaded);
        QVERIFY(expert->valueText() != english);
        problem = rules("German", QStringLiteral("Ist eine Impulslänge gesetzt, kann keine Ausschaltverzögerung gesetzt werden"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QTest::qWait(300);
    }
    QCOMPARE(expert->valueText(), english);
    problem = rules("English again", reason);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::qWait(300);
    QVERIFY(rig.bSynced());
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX /")).mid(from))
        QVERIFY2(polls.contains(line.section(QLatin1Char(' '), 1, 1)), qPrintable(line));
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        QVERIFY2(enums->value(it.key()) == it.value(), qPrintable(it.key()->propertyId()));
    QVERIFY(rig.window->bConnected());
}

// With live data on the polls run beside the user's work: no "updating..." pop-up while only
// polling runs, and the first click on a row opens its editor.
void TestFennoDevice::liveDataKeepsTheWindowUsable()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    QVERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int polled = rig.sim.oLines(QStringLiteral("RX /000W48.")).size();
    QCOMPARE(nUpdatingSeen(20, 100, 10000), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /000W48.")).size() > polled + 5);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY(!bUpdatingShown());
    QVERIFY2(hands.open(QStringLiteral("42")), qPrintable(hands.problem()));
}
