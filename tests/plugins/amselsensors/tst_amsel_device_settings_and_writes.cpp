#include "tst_amsel_device.h"

void TestAmselDevice::settingsValuesByEntry_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QByteArray>("changed");
    // Entries 0 to 8, the delay group (12) with an empty field.
    QTest::newRow("plain") << "amsel-plain.json" << "RKS 20" << QByteArray("0,0,0,0,0,0,32,192,0,")
                           << QByteArray("1,1,0,0,0,0,40,180,1,");
    // Entries 0 to 7, the delay group, the window width (14), the three teach groups (15 to 17).
    QTest::newRow("window mode") << "amsel-window.json" << "RKS 20-WM" << QByteArray("1,0,0,0,0,0,0,0,,0,,,")
                                 << QByteArray("0,2,0,0,0,0,40,180,,3,,,");
}

// The values line holds one field per entry of the tree in the order of their keys, the
// groups among them with empty fields; such a line from another file loads into the entries.
void TestAmselDevice::settingsValuesByEntry()
{
    QFETCH(QString, device);
    QFETCH(QString, model);
    QFETCH(QByteArray, values);
    QFETCH(QByteArray, changed);
    Rig rig;
    rig.device = device;
    rig.model = model;
    QVERIFY(rig.bStart());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.wts"));
    Prompts prompts;
    prompts.answerFile(path);
    rig.window->form().poSaveSettings->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const QList<QByteArray> lines = bytes.split('\n');
    QVERIFY(lines.size() >= 6);
    QCOMPARE(lines.at(3), values);

    bytes.replace(bytes.indexOf(values), values.size(), changed);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QVERIFY(rig.window->bOpenSettings(path));
    const QList<QByteArray> fields = changed.split(',');
    const QList<int> keys = rig.window->entryKeys();
    QCOMPARE(keys.size(), fields.size());
    for (int index = 0; index < keys.size(); ++index) {
        if (!fields.at(index).isEmpty())
            QCOMPARE(rig.window->poProperty(keys.at(index))->value().toInt(), fields.at(index).toInt());
    }
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::settingsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray header = "pluginid=\"AmselSensors\"\nsensorid=\"RKS 20\"\nOUTPUT=\"2\"\n";
    QTest::newRow("one value too few") << header + "1,1,0,0,0,0,50,100,1\n\n|" << "The selected file is corupted !";
    QTest::newRow("another sensor") << QByteArray("pluginid=\"AmselSensors\"\nsensorid=\"RKS 20-WM\"\nOUTPUT=\"2\"\n"
                                                  "1,1,0,0,0,0,50,100,1,\n\n|")
                                    << "The selected settings are not for the current sensor";
    QTest::newRow("another plug-in") << QByteArray("pluginid=\"Other\"\nsensorid=\"RKS 20\"\nOUTPUT=\"2\"\n"
                                                   "1,1,0,0,0,0,50,100,1,\n\n|")
                                     << "The selected settings are not for the current sensor";
}

// A file for another sensor, or with a value too few, is refused whole: told, nothing changes.
void TestAmselDevice::settingsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Rig rig;
    QVERIFY(rig.bStart());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.wts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    Prompts prompts;
    QVERIFY(!rig.window->bOpenSettings(path));
    QCOMPARE(prompts.messages(), QStringList{message});
    QCOMPARE(rig.window->poProperty(0)->value().toInt(), 0);
    QCOMPARE(rig.window->poProperty(6)->value().toInt(), 32);
    QCOMPARE(rig.window->nOutputMode(), -1);
}

// A file opened in a connected window: asked first, then every value written to the sensor
// (header fields in any letter case).
// A file opened into a connected sensor, whose delay is off: its values written, then the
// file's output mode once (mode 0 writes none while the delay is off); the question before it
// has Cancel as its default.
void TestAmselDevice::settingsIntoConnectedSensor_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QStringList>("modeWrites");
    QTest::addColumn<int>("mode");
    QTest::newRow("OUTPUT 2") << 2 << QStringList{"/P4 /R2 /S1"} << 2;
    QTest::newRow("OUTPUT 1") << 1 << QStringList{"/P4 /S2 /R1"} << 1;
    QTest::newRow("OUTPUT 0") << 0 << QStringList{} << 0;
}

void TestAmselDevice::settingsIntoConnectedSensor()
{
    QFETCH(int, output);
    QFETCH(QStringList, modeWrites);
    QFETCH(int, mode);
    Rig rig;
    QVERIFY(rig.bStart());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rks.wts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PLUGINID=\"AmselSensors\"\nSensorid=\"RKS 20\"\nOUTPUT=\"" + QByteArray::number(output)
               + "\"\n0,0,0,0,0,0,50,100,1,\n\n|");
    file.close();
    Prompts prompts;
    QVERIFY(rig.bConnect());
    prompts.requests.clear();
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.window->bOpenSettings(path));
    QCOMPARE(prompts.requests.first().text, QStringLiteral("Loaded settings will override the current project"));
    QCOMPARE(prompts.requests.first().defaultButton, QMessageBox::Cancel);
    QVERIFY(rig.bStored("21", "32"));
    QVERIFY(rig.bStored("22", "64"));
    QCOMPARE(rig.window->nOutputMode(), mode);
    QVERIFY(rig.window->bConnected());
    // The output mode's writes: register 0x24 chosen, then its bits 2 and 1.
    const QStringList sent = requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before));
    QStringList writes;
    for (int i = 0; i + 2 < sent.size(); ++i) {
        const QString bit2 = sent.at(i + 1).section(QLatin1Char(' '), 1, 1);
        const QString bit1 = sent.at(i + 2).section(QLatin1Char(' '), 1, 1);
        if (sent.at(i).section(QLatin1Char(' '), 1, 1) == QLatin1String("/P4") && bit2.endsWith(QLatin1Char('2'))
            && bit1.endsWith(QLatin1Char('1')))
            writes << QStringLiteral("/P4 %1 %2").arg(bit2, bit1);
    }
    QCOMPARE(writes, modeWrites);
}

void TestAmselDevice::delaySwitchedOn_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::newRow("agreed") << true;
    QTest::newRow("cancelled") << false;
}

// "Enabled" picked "Yes" in the tree: the user is told what the delay means; agreed, the
// delay's mode and value become editable, mode 0 and the delay go to the sensor and the fast
// mode is disabled; cancelled, "Enabled" is "No" again and nothing is sent.
void TestAmselDevice::delaySwitchedOn()
{
    QFETCH(bool, agreed);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QVERIFY(!rig.window->poProperty(4)->isEnabled());
    QVERIFY(!rig.window->poProperty(5)->isEnabled());
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(agreed ? QMessageBox::Ok : QMessageBox::Cancel);
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.pick(QStringLiteral("delayOn"), QStringLiteral("Yes")), qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("If the delay is activated")));
    if (agreed) {
        QTRY_VERIFY(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + 5);
        QVERIFY(rig.bStored("24", "01"));
        QCOMPARE(rig.window->nOutputMode(), 0);
        // Mode 0 sends nothing: no stream query, only the connection check goes on.
        QVERIFY(!rig.window->session()->bLiveData());
        QVERIFY(rig.window->session()->bWatching());
        QVERIFY(rig.window->poProperty(4)->isEnabled());
        QVERIFY(rig.window->poProperty(5)->isEnabled());
        QVERIFY(!rig.window->fastModeBox()->isEnabled());
    } else {
        QTRY_COMPARE(rig.window->poProperty(3)->value().toInt(), 0);
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
        QVERIFY(!rig.window->poProperty(4)->isEnabled());
        QVERIFY(rig.window->fastModeBox()->isEnabled());
    }
}

void TestAmselDevice::delayItemReadBack_data()
{
    QTest::addColumn<QString>("item");
    for (const char* item : {"0 ms", "10 ms", "20 ms", "40 ms", "100 ms", "200 ms", "500 ms", "1000 ms", "2000 ms", "5000 ms"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

// Each delay of the model picked in the tree once the delay is on, then "Read all" clicked on
// the tool bar: the tree shows the item picked, read back from the sensor's registers.
void TestAmselDevice::delayItemReadBack()
{
    QFETCH(QString, item);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    prompts.answerButton(QMessageBox::Ok);
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    const int sent = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY2(hands.pick(QStringLiteral("delayOn"), QStringLiteral("Yes")), qPrintable(hands.problem()));
    QTRY_VERIFY(rig.sim.oLines(QStringLiteral("RX ")).size() >= sent + 5);
    QVERIFY(rig.bStored("24", "01"));
    QTRY_VERIFY(rig.window->poProperty(4)->isEnabled());
    QtProperty* delay = hands.property(QStringLiteral("delayValue"));
    QVERIFY(delay);
    // (The item the sensor holds already is picked after another one.)
    const QStringList picks = delay->valueText() == item ? QStringList{QStringLiteral("0 ms"), item} : QStringList{item};
    for (const QString& pick : picks) {
        const int before = rig.sim.oLines(QStringLiteral("RX /D")).size();
        QVERIFY2(hands.pick(QStringLiteral("delayValue"), pick), qPrintable(hands.problem()));
        // Both of its registers stored.
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /D")).size() >= before + 2, 10000);
    }
    const int answers = rig.sim.oLines(QStringLiteral("TX /W")).size();
    QAction* readAll = rig.window->form().poReadAll;
    QTRY_VERIFY(readAll->isEnabled());
    QVERIFY(ScreenClick::bClickAction(readAll));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX /W")).size() > answers, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isBusy(), 10000);
    QCOMPARE(delay->valueText(), item);
}

// A write the sensor leaves unanswered is sent again after a connection check; no message.
// (The filter: a change that goes out at once.)
void TestAmselDevice::writeRetried()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    rig.sim.vWrite("drop 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD drop 1 OK")));
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.pick(QStringLiteral("filter"), QStringLiteral("2-Stage")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + 4, 20000);
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
             (QStringList{"RX /2 @9600", "RX /PA @9600", "RX /P@ @9600", "RX /2 @9600"}));
    QVERIFY(rig.bStored("26", "00"));
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::writeFailsThrice_data()
{
    QTest::addColumn<bool>("silentThen");
    QTest::newRow("the sensor still answers: connected, told") << false;
    QTest::newRow("the sensor falls silent: offline, told") << true;
}

// A store the sensor leaves unanswered three times, each after an answered connection check:
// the sensor is checked once more; one that still answers keeps the window connected, a
// silent one takes it offline (the port list back at its first item). (The readjustment
// time: a change that goes out at once.)
void TestAmselDevice::writeFailsThrice()
{
    QFETCH(bool, silentThen);
    Rig rig;
    rig.device = QStringLiteral("amsel-timeteach.json");
    rig.model = QStringLiteral("RKS 40-T");
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    rig.sim.vWrite("dropstores 3");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD dropstores 3 OK")));
    if (silentThen) {
        // Three selects, three stores and two checks of two requests each answered or dropped.
        rig.sim.vWrite("silentafter 10");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silentafter 10 OK")));
    }
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.pick(QStringLiteral("teachMode"), QStringLiteral("15 min.")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 30000);
    const QStringList requests = requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before));
    QCOMPARE(requests.mid(0, 12), (QStringList{"RX /PO @9600", "RX /D? @9600", "RX /PA @9600", "RX /P@ @9600",
                                               "RX /PO @9600", "RX /D? @9600", "RX /PA @9600", "RX /P@ @9600",
                                               "RX /PO @9600", "RX /D? @9600", "RX /PA @9600", "RX /P@ @9600"}));
    if (silentThen) {
        QTRY_VERIFY(!rig.window->bConnected());
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
        // A sensor lost while connected is told as a connect that finds none is told.
        QCOMPARE(prompts.messages(), QStringList{DeviceSession::oSilentAtConnectText()});
    } else {
        QVERIFY(rig.window->bConnected());
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY2(prompts.messages().first().contains(QLatin1String("did not answer")),
                 qPrintable(prompts.messages().first()));
    }
}

void TestAmselDevice::thresholdRounds_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");
    QTest::newRow("select unanswered: the second round stores")
        << QStringList{"drop 1"} << QStringList{"RX /P2 @9600", "RX /P2 @9600", "RX /D<c6> @9600"} << true << "";
    QTest::newRow("three rounds unanswered: checked, told")
        << QStringList{"dropstores 3"}
        << QStringList{"RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600",
                       "RX /D<c6> @9600", "RX /PA @9600", "RX /P@ @9600"}
        << true << "did not answer";
    // Three selects and three stores answered or dropped, then nothing.
    QTest::newRow("three rounds unanswered, then silent: offline")
        << QStringList{"dropstores 3", "silentafter 6"}
        << QStringList{"RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600", "RX /D<c6> @9600", "RX /P2 @9600",
                       "RX /D<c6> @9600", "RX /PA @9600"}
        << false << DeviceSession::oSilentAtConnectText();
}

// A threshold typed into the tree goes out after the send delay in up to three rounds, with
// no connection check between them: a store is never sent after its select went unanswered
// (it would go into register 0x24). Three rounds without an answer: the sensor is checked;
// one that still answers keeps the window connected and the user is told, a silent one takes
// the window offline.
void TestAmselDevice::thresholdRounds()
{
    QFETCH(QStringList, knobs);
    QFETCH(QStringList, requests);
    QFETCH(bool, connected);
    QFETCH(QString, message);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    for (const QString& knob : knobs) {
        QVERIFY(rig.sim.bCommand(knob));
    }
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.type(QStringLiteral("thresholdHigh"), QStringLiteral("150")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + requests.size(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 30000);
    if (message.isEmpty()) {
        QVERIFY(rig.bStored("22", "96"));
        QVERIFY(rig.bStored("24", "02"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 30000);
    }
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)).mid(0, requests.size()), requests);
    QTRY_COMPARE(rig.window->bConnected(), connected);
    if (message.isEmpty()) {
        QVERIFY(prompts.messages().isEmpty());
    } else {
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY2(prompts.messages().first().contains(message), qPrintable(prompts.messages().first()));
    }
    if (!connected)
        QTRY_COMPARE(rig.combo()->currentIndex(), 0);
}

void TestAmselDevice::windowWidthWritten_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("request");
    QTest::newRow("narrowest") << "0" << "RX /F0 @9600";
    QTest::newRow("third") << "2" << "RX /F2 @9600";
    QTest::newRow("last") << "5" << "RX /F5 @9600";
}

// A window-mode sensor: the connect reads its window width ("/F?") into the tree; in the
// window teach mode the width picked in the tree goes to the sensor as "/F" and its index.
void TestAmselDevice::windowWidthWritten()
{
    QFETCH(QString, item);
    QFETCH(QString, request);
    Rig rig;
    rig.device = QStringLiteral("amsel-window.json");
    rig.model = QStringLiteral("RKS 20-WM");
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /F? @9600")));
    QCOMPARE(rig.window->poProperty(14)->value().toInt(), 1);
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    if (!hands.row(QStringLiteral("windowWidth"))) {
        QVERIFY2(hands.pick(QStringLiteral("teachMode"), QStringLiteral("Window")), qPrintable(hands.problem()));
        QTRY_VERIFY(hands.row(QStringLiteral("windowWidth")));
    }
    QVERIFY2(hands.pick(QStringLiteral("windowWidth"), item), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(request));
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::teachPercentWritten_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("switching point") << "teachPercent" << "42" << QStringList{"RX /%? @9600", "RX /%42 @9600"};
    QTest::newRow("one digit") << "teachPercent" << "7" << QStringList{"RX /%? @9600", "RX /%07 @9600"};
    QTest::newRow("teach mode maximal") << "teachMode" << "Maximal" << QStringList{"RX /X @9600"};
    // The minimal teach goes out twice.
    QTest::newRow("teach mode minimal")
        << "teachMode" << "Minimal"
        << QStringList{"RX /%06 @9600", "RX /I @9600", "RX /%? @9600", "RX /%06 @9600", "RX /I @9600", "RX /%? @9600"};
}

// A sensor with the extended teach: the switching point typed into the tree, and its teach
// mode, go to the sensor as the teach percentage.
void TestAmselDevice::teachPercentWritten()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QStringList, requests);
    Rig rig;
    rig.model = QStringLiteral("RKS 30-E");
    QVERIFY(rig.bStart({QStringLiteral("--type"), QStringLiteral("07")}));
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    if (id == QLatin1String("teachMode"))
        QVERIFY2(hands.pick(id, text), qPrintable(hands.problem()));
    else
        QVERIFY2(hands.type(id, text), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + requests.size(), 10000);
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)).mid(0, requests.size()), requests);
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::switchingPoint_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("type 7: asked for and written") << "07" << false;
    QTest::newRow("type 6 of the model: fixed") << "06" << true;
}

// A sensor with the extended teach: every register read, then its teach percentage asked for
// into the switching point; a teach mode picked in the tree goes out as the teach percentage
// and the percentage the sensor then reports is shown. A sensor of type 6 of a model with a
// fixed switching point: the entry disabled, the percentage neither asked for nor written.
void TestAmselDevice::switchingPoint()
{
    QFETCH(QString, type);
    QFETCH(bool, fixed);
    Rig rig;
    rig.model = QStringLiteral("RKS 30-E");
    QVERIFY(rig.bStart({QStringLiteral("--type"), type}));
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QCOMPARE(rig.window->bSwitchingPointFixed(), fixed);
    QCOMPARE(rig.window->poProperty(9)->isEnabled(), !fixed);
    const QStringList connect = requestTexts(rig.sim.oLines(QStringLiteral("RX ")));
    const int all = connect.indexOf(QStringLiteral("RX /W @9600"));
    QVERIFY2(all > 0, qPrintable(connect.join(QLatin1Char('\n'))));
    QCOMPARE(connect.value(all + 1) == QLatin1String("RX /%? @9600"), !fixed);
    QVERIFY(!connect.contains(QStringLiteral("RX /%? @9600")) || !fixed);
    // The simulated sensor teaches with 30 %.
    QCOMPARE(rig.window->poProperty(9)->value().toInt(), fixed ? 6 : 30);

    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.pick(QStringLiteral("teachMode"), QStringLiteral("Minimal")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 10000);
    if (fixed) {
        // Nothing went out: the sensor's teach mode is as it was.
        QVERIFY(rig.bStored("25", "00"));
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX ")).size() >= before + 3, 10000);
        QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)).mid(0, 3),
                 (QStringList{"RX /%06 @9600", "RX /I @9600", "RX /%? @9600"}));
        QTRY_COMPARE(rig.window->poProperty(9)->value().toInt(), 6);
    }
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

// "PC -> Sensor" with the extended teach: the switching point typed while offline goes to the
// sensor as its teach percentage, after the teach mode.
void TestAmselDevice::pcToSensorSwitchingPoint()
{
    Rig rig;
    rig.model = QStringLiteral("RKS 30-E");
    QVERIFY(rig.bStart({QStringLiteral("--type"), QStringLiteral("07")}));
    QVERIFY(rig.bShow());
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.type(QStringLiteral("teachPercent"), QStringLiteral("42")), qPrintable(hands.problem()));
    QCOMPARE(rig.window->poProperty(9)->value().toInt(), 42);
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Successfuly connected ")), 30000);
    const QStringList requests = requestTexts(rig.sim.oLines(QStringLiteral("RX ")));
    const int mode = requests.indexOf(QStringLiteral("RX /N @9600"));
    const int point = requests.indexOf(QStringLiteral("RX /%42 @9600"));
    QVERIFY2(mode > 0 && point > mode, qPrintable(requests.join(QLatin1Char('\n'))));
    QCOMPARE(requests.at(point - 1), QStringLiteral("RX /%? @9600"));
    QCOMPARE(rig.window->poProperty(9)->value().toInt(), 42);
    QVERIFY(rig.window->bConnected());
}

// A high threshold typed below the low one: the sensor is sent the one above the low
// threshold, and the tree and the marker show what the sensor stored.
void TestAmselDevice::thresholdKeptApart()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QCOMPARE(rig.window->poProperty(6)->value().toInt(), 32);
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    QVERIFY2(hands.type(QStringLiteral("thresholdHigh"), QStringLiteral("10")), qPrintable(hands.problem()));
    // 33 + 0x30: "Q".
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /DQ @9600")));
    QVERIFY(rig.bStored("22", "21"));
    QTRY_COMPARE(rig.window->poProperty(7)->value().toInt(), 33);
    QCOMPARE(rig.window->chart()->offMarker(), 33.0);
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::teachButtons_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("button");
    // The teach mode whose group shows the button (empty: always shown).
    QTest::addColumn<QString>("mode");
    QTest::newRow("plain: Teach-in") << "amsel-plain.json" << "RKS 20" << "teach" << "";
    QTest::newRow("window: Dynamic start") << "amsel-window.json" << "RKS 20-WM" << "dynamicStart" << "Dynamic";
    QTest::newRow("window: Dynamic stop") << "amsel-window.json" << "RKS 20-WM" << "dynamicStop" << "Dynamic";
    QTest::newRow("window: Two-point object")
        << "amsel-window.json" << "RKS 20-WM" << "twoPointObject" << "Two points";
    QTest::newRow("window: Two-point background")
        << "amsel-window.json" << "RKS 20-WM" << "twoPointBackground" << "Two points";
    QTest::newRow("window: window width Teach-in") << "amsel-window.json" << "RKS 20-WM" << "windowTeach" << "Window";
}

// Every teach button of the tree teaches the sensor in the teach mode it has ("/T"): the new
// thresholds become the tree's values and the markers.
void TestAmselDevice::teachButtons()
{
    QFETCH(QString, device);
    QFETCH(QString, model);
    QFETCH(QString, button);
    QFETCH(QString, mode);
    Rig rig;
    rig.device = device;
    rig.model = model;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    TreeHands hands(rig.window->data()->poPropertyBrowser);
    if (!hands.row(button)) {
        QVERIFY2(hands.pick(QStringLiteral("teachMode"), mode), qPrintable(hands.problem()));
        QTRY_VERIFY(hands.row(button));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 10000);
    }
    const int before = rig.sim.oLines(QStringLiteral("RX /T ")).size();
    QWidget* editor = hands.open(button);
    QVERIFY2(editor, qPrintable(hands.problem()));
    auto* push = qobject_cast<QAbstractButton*>(editor);
    if (!push)
        push = editor->findChild<QAbstractButton*>();
    QVERIFY(push);
    QCOMPARE(push->text(), QStringLiteral("Teach-in"));
    QTest::mouseClick(push, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /T ")).size(), before + 1, 10000);
    // The simulated sensor teaches 0xB4 and 0x28.
    QTRY_COMPARE(rig.window->poProperty(7)->value().toInt(), 180);
    QCOMPARE(rig.window->poProperty(6)->value().toInt(), 40);
    QCOMPARE(rig.window->chart()->onMarker(), 40.0);
    QCOMPARE(rig.window->chart()->offMarker(), 180.0);
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

// The chart's view printed and exported through the tool bar's actions, once the chart has
// values: one print dialog; a PDF file written where the user chose.
void TestAmselDevice::viewPrintedAndExported()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QToolBar* bar = rig.window->form().poFileToolBar;
    QAction* print = rig.window->form().poPrintDocument;
    QAction* pdf = rig.window->form().poExportChartView;
    QVERIFY(!print->isEnabled());
    QVERIFY(!pdf->isEnabled());
    rig.window->updateChart(127);
    QVERIFY(print->isEnabled());
    QVERIFY(pdf->isEnabled());

    int dialogs = 0;
    Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
        ++dialogs;
        return false;
    });
    QWidget* printTool = bar->widgetForAction(print);
    QVERIFY(printTool && printTool->isVisible());
    QTest::mouseClick(printTool, Qt::LeftButton);
    Utils::PlotDocument::setPrintDialogHandler(nullptr);
    QCOMPARE(dialogs, 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.pdf"));
    prompts.answerFile(path);
    QWidget* pdfTool = bar->widgetForAction(pdf);
    QVERIFY(pdfTool && pdfTool->isVisible());
    QTest::mouseClick(pdfTool, Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    QVERIFY(prompts.messages().isEmpty());
}

// The Rimbo model: a period after the read-all of the connect, and every period after that,
// its two thresholds are read again into the tree.
void TestAmselDevice::teachRefreshed()
{
    Rig rig;
    rig.device = QStringLiteral("amsel-ownteach.json");
    rig.model = QStringLiteral("Rimbo");
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    rig.sim.vWrite("set 21 30");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 21 30 OK")));
    rig.sim.vWrite("set 22 A0");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 22 A0 OK")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->poProperty(6)->value().toInt(), 0x30, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->poProperty(7)->value().toInt(), 0xA0, 10000);
    const int refreshed = rig.sim.oLines(QStringLiteral("RX /P1 ")).size();
    rig.sim.vWrite("set 21 40");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD set 21 40 OK")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->poProperty(6)->value().toInt(), 0x40, 60000);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /P1 ")).size() > refreshed);
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::notConnected_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("another group") << QStringList{"--group", "13"} << DeviceSession::oNoMatchText()
                                   << int(QMessageBox::Warning);
    QTest::newRow("another type") << QStringList{"--type", "04"} << DeviceSession::oNoMatchText()
                                  << int(QMessageBox::Warning);
    QTest::newRow("silent") << QStringList{"--silent"} << DeviceSession::oSilentAtConnectText()
                            << int(QMessageBox::Critical);
}

// A sensor of another group or type, or none answering: told in a box titled "Connecting to
// sensor...", a critical one when none answered; the window stays offline.
void TestAmselDevice::notConnected()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    Prompts prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(message), 30000);
    const Utils::Prompt::Request told = prompts.requests.at(prompts.messages().indexOf(message));
    QCOMPARE(int(told.icon), icon);
    QCOMPARE(told.title, QStringLiteral("Connecting to sensor..."));
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /W")).isEmpty());
}
