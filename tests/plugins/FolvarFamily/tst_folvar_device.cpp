#include "tst_folvar_device.h"

void TestFolvarDevice::initTestCase()
{
    vPrepareFolvarTests();
}

void TestFolvarDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // The last catalogue rate first: the sensor answers there at once.
    QCOMPARE(rig.sim.oLines(QLatin1String(kIdentification)), QStringList{QStringLiteral("%1%2").arg(kIdentification).arg(38400)});
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 38400)").arg(kModel, rig.port()));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    // The read-all: analogue outputs, configuration, all parameters.
    const int analog = rig.nLine(QStringLiteral("RX 0A/05"));
    const int configuration = rig.nLine(QStringLiteral("RX 0A/07"));
    const int all = rig.nLine(QStringLiteral("RX 0A/01"));
    QVERIFY(analog > 0 && configuration > analog && all > configuration);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), 1);
    QCOMPARE(rig.nValue("1CenterValue"), 500);
    // Output 1 is taught (mode 2): its upper point is its own; output 2's is its centre.
    QCOMPARE(rig.nValue("1Upper"), 550);
    QCOMPARE(rig.nValue("2Upper"), 1000);
    QCOMPARE(rig.nValue("3Lower"), 1450);
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QCOMPARE(rig.nValue("1outputType"), 1);
    QCOMPARE(rig.nValue("erroroutputType"), 1);
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QCOMPARE(rig.nValue("measureRate"), 3);
    QCOMPARE(rig.nValue("laser"), 1);
    QCOMPARE(rig.nValue("baudrate"), 2);
    QCOMPARE(rig.window->nDeviceVersion(), 4);
    vLiveDataAfterConnect(rig);
}

// The program's own connect (a device search's find): identified and read, nothing asked.
void TestFolvarDevice::automaticConnect()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    rig.plugin->vAutoConnect(rig.port());
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.combo()->currentText(), rig.port());
    QVERIFY(prompts.requests.isEmpty());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 38400)").arg(kModel, rig.port()));
    QCOMPARE(rig.nValue("1CenterValue"), 500);
}

// The device search's probe finds the simulated sensor by its identification reply.
void TestFolvarDevice::deviceSearch()
{
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-folvarr"),
                          QStringList{"--device", SimProcess::oDeviceFile(QLatin1String(kDevice))}));
    const std::unique_ptr<Morlix::SensorBasic> found = oSearchPort(sensor.oFirstLine());
    QVERIFY(found);
    QCOMPARE(QString::fromStdString(found->customDescription()), QStringLiteral("FolvarResponse"));
    QCOMPARE(found->group(), 7);
    QCOMPARE(found->type(), std::vector<int>{6});
    QVERIFY(sensor.bWaitForLine(QStringLiteral("TX 00/00 101 bytes")));
    sensor.vWrite("quit");
}

void TestFolvarDevice::layouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("values");
    // The sensors answer at 9600, the first catalogue rate.
    QTest::newRow("type 2, version 3") << "FV 20-3" << "folvar-type2.json" << QStringList{"Output 1", "Output 3"}
                                       << QStringList{"1CenterValue", "2delayOn", "3impuls", "Intensity"}
                                       << QList<int>{500, 20, 0, 1};
    QTest::newRow("type 8") << "FV 80-2" << "folvar-type8.json" << QStringList{"Output 1", "Output 2"}
                            << QStringList{"2CenterValue", "1Lower", "2delayOn", "1teach", "erroroutputType", "1hysteresis"}
                            << QList<int>{1000, 450, 20, 2, 1, 5};
    // The early layout keeps no switching points: they stay as the tree had them.
    QTest::newRow("early type 3") << "FV 30-3" << "folvar-type3.json" << QStringList{"Output 1", "Output 2", "Output 3"}
                                  << QStringList{"3delayOn", "2delayOff", "1teach", "1CenterValue", "1hysteresis"}
                                  << QList<int>{30, 40, 2, 0, 0};
}

// Each layout's sensor read into its model's tree.
void TestFolvarDevice::layouts()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, values);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 9600)").arg(model, rig.port()));
    for (int i = 0; i < ids.size(); ++i)
        QVERIFY2(rig.nValue(ids.at(i).toLatin1().constData()) == values.at(i), qPrintable(ids.at(i)));
    QStringList offered;
    for (int i = 0; i < rig.window->outputCombo()->count(); ++i)
        offered << rig.window->outputCombo()->itemText(i);
    QCOMPARE(offered, outputs);
}

// An early type-2 sensor (version 2, revision 0) keeps no thresholds of its first and third
// output: their rows leave the tree, the output choice is locked and the chart shows no marks.
void TestFolvarDevice::withoutOuterThresholds()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--version"), QStringLiteral("2")}, QStringLiteral("FV 20-3"),
                       QStringLiteral("folvar-type2.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QtProperty* root = rig.window->data()->poRootProperty;
    QVERIFY(!rig.window->poFindSubProperty(root, "Threshold1"));
    QVERIFY(!rig.window->poFindSubProperty(root, "Threshold3"));
    QVERIFY(rig.window->poFindSubProperty(root, "Threshold2"));
    QVERIFY(!rig.window->outputCombo()->isEnabled());
    QCOMPARE(rig.nValue("2CenterValue"), 1000);
    // Output 1, chosen, keeps no switching points: no marks to drag.
    QVERIFY(!rig.window->thresholdWindow()->isLowerMarkVisible());
    QVERIFY(!rig.window->thresholdWindow()->isUpperMarkVisible());
}

// "PC -> Sensor" writes every value of the tree at once, what was typed offline included; the
// baud rate, the passwords and the buttons are left out.
void TestFolvarDevice::writeAll()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("77")), qPrintable(hands.problem()));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, QStringLiteral("pcToSensor")));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=77")).size(), 1);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 03/03 p1=2")).size(), 1);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE 0A/11")).size(), 1);
    for (const char* left : {"WRITE 09/02", "WRITE 0A/13", "WRITE 0A/14", "WRITE 0B/"})
        QVERIFY2(rig.sim.oLines(QLatin1String(left)).isEmpty(), left);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/01")).isEmpty());
    QVERIFY(rig.window->bConnected());
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    vLiveDataAfterConnect(rig);
}

void TestFolvarDevice::connectRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("another group") << QStringList{"--group", "8"} << kMismatch << int(QMessageBox::Warning)
                                   << QStringList{"38400"};
    QTest::newRow("another type") << QStringList{"--type", "2"} << kMismatch << int(QMessageBox::Warning)
                                  << QStringList{"38400"};
    QTest::newRow("another rate") << QStringList{"--rate", "115200"} << kNoAnswer << int(QMessageBox::Critical)
                                  << QStringList{"38400", "9600"};
    QTest::newRow("silent") << QStringList{"--silent"} << kNoAnswer << int(QMessageBox::Critical)
                            << QStringList{"38400", "9600"};
}

void TestFolvarDevice::connectRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QStringList, rates);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    QStringList seen;
    for (const QString& line : rig.sim.oLines(QLatin1String(kIdentification)))
        seen << line.mid(int(qstrlen(kIdentification))).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(seen, rates);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/01")).isEmpty());
}

void TestFolvarDevice::cutReply_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::newRow("cut after 100 bytes") << QStringList{"--cut", "100"};
}

// A reply cut short changes no value of the tree, and the user is told.
void TestFolvarDevice::cutReply()
{
    QFETCH(QStringList, knobs);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // the cut reply
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(prompts.messages().contains(QLatin1String(kCut)));
    // Tried twice, neither used.
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), 2);
    QCOMPARE(rig.nValue("1CenterValue"), 0);
    QCOMPARE(rig.nValue("2delayOn"), 0);
    // The other reads came whole.
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::replyInPieces_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::newRow(".; inside the data, split after it") << QStringList{"--inner-end"};
    QTest::newRow("pieces of 7 bytes") << QStringList{"--chunk", "7"};
    QTest::newRow("check word, .; inside the data, split after it") << QStringList{"--check-word", "--inner-end"};
    QTest::newRow("check word, pieces of 7 bytes") << QStringList{"--check-word", "--chunk", "7"};
}

// A reply that arrives in pieces is taken whole, also when its data holds the ".;" a reply ends
// on: the values it carries are shown and the window stays connected.
void TestFolvarDevice::replyInPieces()
{
    QFETCH(QStringList, knobs);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    QVERIFY2(!prompts.messages().contains(QLatin1String(kCut)), qPrintable(prompts.messages().join(QLatin1Char('\n'))));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), 1);
    QCOMPARE(rig.nValue("1CenterValue"), 500);
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QVERIFY(rig.window->bConnected());
    QVERIFY(rig.window->isOnline());
}

void TestFolvarDevice::lateReplyNotTakenForTheNext_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::newRow("simulator's layout") << QStringList{};
    QTest::newRow("check word") << QStringList{"--check-word"};
}

// The sensor answers the live poll later than its time-out: a late reply in front of the answer
// to a typed write is passed over, the write's own answer taken, and the write goes out once
// with nothing to report.
void TestFolvarDevice::lateReplyNotTakenForTheNext()
{
    QFETCH(QStringList, knobs);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    rig.sim.vWrite("late 700");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD late 700 OK"), 10000));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("TX 0A/00 "), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX 0A/00 ")).last().contains(QLatin1String(" LATE ")), 10000);
    const int asked = prompts.requests.size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString typed = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(typed).isEmpty(), 10000);
    // The window has moved on to its poll: the write is over.
    const int written = rig.nLine(typed);
    QTRY_VERIFY_WITH_TIMEOUT(rig.nLine(QStringLiteral("RX 0A/00"), written) > written, 15000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{typed});
    QStringList told;
    for (int i = asked; i < prompts.requests.size(); ++i)
        told << prompts.requests.at(i).text;
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.nValue("2delayOn"), 150);
}

// The sensor answers slowly, a byte at a time. While the connect's read-all waits on its first
// read the user clicks the sub-window's ×: the read stops there, no further request goes out,
// and the window closes.
void TestFolvarDevice::closeDuringTheReadAll()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--chunk"), QStringLiteral("1")}));
    QVERIFY(rig.bShown());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Yes);  // stop the work and close
    QPointer<QWidget> sub = rig.window->parentWidget();
    const QString firstRead = QStringLiteral("RX 0A/05");
    QObject context;
    bool closeClicked = false;
    vWhen(&context, [&]() { return !rig.sim.oLines(firstRead).isEmpty(); },
          [&]() { closeClicked = SubWindowClose::bClick(rig.window); });
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(closeClicked, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(sub.isNull() || !sub->isVisible(), 10000);
    // Given time for the next read, none comes.
    QVERIFY(!QTest::qWaitFor([&]() { return !rig.sim.oLines(QStringLiteral("RX 0A/07")).isEmpty(); }, 3000));
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/01")).isEmpty());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().buttons & QMessageBox::Yes, QMessageBox::Yes);
}

void TestFolvarDevice::passwordTyped_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("sent");
    QTest::newRow("enter") << "1passwordenter" << "WRITE 0A/13 p1=0 p2=0 p3=0 value=4711";
    QTest::newRow("change") << "1passwordchange" << "WRITE 0A/14 p1=0 p2=0 p3=0 value=4711";
}

// A password typed into its masked row goes out once the send delay has passed, in one request.
void TestFolvarDevice::passwordTyped()
{
    QFETCH(QString, id);
    QFETCH(QString, sent);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    g_oLogged.clear();
    g_pPreviousHandler = qInstallMessageHandler(vKeepLogged);
    const auto restore = qScopeGuard([]() { qInstallMessageHandler(g_pPreviousHandler); });
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(id, QStringLiteral("4711")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{sent});
    for (const auto& message : prompts.messages())
        QVERIFY2(!message.contains(QLatin1String("4711")), qPrintable(message));
    // The row keeps no password, so no settings file can hold it.
    const QString kept = rig.property(qPrintable(id))->valueText();
    QVERIFY2(!kept.contains(QLatin1String("4711")), qPrintable(kept));
    // Nor does a settings file saved now, nor anything the program logged.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("password.wts"));
    prompts.answerFile(path);
    rig.window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY(text.contains("FolvarFamily"));
    QVERIFY2(!text.contains("4711"), text.constData());
    for (const QString& line : g_oLogged)
        QVERIFY2(!line.contains(QLatin1String("4711")), qPrintable(line));
}

// A typed value goes out once the send delay has passed, in one request. A teach picked goes out
// and its results are read back from the sensor once; an upper switching point typed into the tree
// moves the window's upper mark and goes out as the window's width and centre.
void TestFolvarDevice::typedWrite()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString typed = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(typed).isEmpty(), 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{typed});
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    QVERIFY2(hands.pick(QStringLiteral("1teach"), QStringLiteral("Two points")), qPrintable(hands.problem()));
    const QString teach = QStringLiteral("WRITE 01/07 p1=0 p2=65535 p3=65535 value=0");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(teach).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 1, 10000);
    QTRY_COMPARE(rig.nValue("1teach"), 2);
    // Read back once: the value shown again is not an edit of its own.
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), reads + 1);
    QVERIFY2(hands.type(QStringLiteral("1Upper"), QStringLiteral("600")), qPrintable(hands.problem()));
    // The next write after it is the only one.
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("5")), qPrintable(hands.problem()));
    const QString sent = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=5");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 10000);
    // The window 450 ... 600: width 150 around 525.
    const QString width = QStringLiteral("WRITE 03/05 p1=0 p2=0 p3=0 value=150");
    const QString centre = QStringLiteral("WRITE 03/01 p1=0 p2=0 p3=2 value=525");
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), (QStringList{typed, teach, width, centre, sent}));
    QCOMPARE(rig.nValue("1Upper"), 600);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::baudRateWrite_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("found");
    QTest::newRow("found at the new rate") << QStringList{} << true;
    QTest::newRow("silent after the write") << QStringList{"--silent-after-baud"} << false;
}

// After a baud-rate write the sensor is sought over the catalogue rates: found there, the next
// write goes out at its new rate; silent at every rate, the window goes offline and says so.
void TestFolvarDevice::baudRateWrite()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, found);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("baudrate"), QStringLiteral("9600")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.bWaitForLine(QStringLiteral("BAUD 9600"), 100), 10000);
    const int identified = rig.sim.oLines(QLatin1String(kIdentification)).size();
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString sent = QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150");
    if (found) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 30000);
        const QStringList sought = rig.sim.oLines(QLatin1String(kIdentification)).mid(identified);
        QCOMPARE(sought, (QStringList{QStringLiteral("%1%2 IGNORED").arg(kIdentification).arg(38400),
                                      QStringLiteral("%1%2").arg(kIdentification).arg(9600)}));
        QVERIFY(rig.window->bConnected());
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 9600)").arg(kModel, rig.port()));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 30000);
    QTRY_VERIFY(prompts.messages().contains(
        QStringLiteral("The sensor did not respond, please make sure it is properly connected.")));
    QVERIFY(rig.sim.oLines(sent).isEmpty());
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
}

// The reset asks first, sends 02/01 and reads everything again.
void TestFolvarDevice::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() > reads, 20000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Restore factory defaults"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    const int reset = rig.nLine(QStringLiteral("WRITE 02/01 p1=65535 p2=65535 p3=65535 value=0"));
    QVERIFY(reset > 0);
    QVERIFY(rig.nLine(QStringLiteral("RESET"), reset) > reset);
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), reset) > reset);
    QVERIFY(rig.window->bConnected());
}

// A reset after which the sensor is still busy: its analogue outputs' read goes unanswered while
// it answers the connection check. The rest is read, the analogue values keep what they showed
// and the window names them.
void TestFolvarDevice::factoryResetWhileBusy()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int analogue = rig.nValue("analog10V");
    rig.sim.vWrite("busy 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD busy 1 OK"), 10000));
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    const int told = prompts.messages().size();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() > reads, 20000);
    const int reset = rig.nLine(QStringLiteral("RESET"));
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/05"), reset) > reset);
    QVERIFY(rig.sim.oLines().mid(reset).filter(QStringLiteral("RX 0A/05")).first().endsWith(QLatin1String(" BUSY")));
    const QStringList named = {QStringLiteral("All settings will be restored to factory defaults, continue ?"),
                               QStringLiteral("The sensor did not give these values; they show their previous values: "
                                              "the analogue outputs.")};
    QTRY_VERIFY2_WITH_TIMEOUT(prompts.messages().mid(told) == named,
                              qPrintable(prompts.messages().mid(told).join(QLatin1String(" | "))), 20000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Reading parameters"));
    QCOMPARE(rig.nValue("analog10V"), analogue);
    QVERIFY(rig.window->bConnected());
}

QTEST_MAIN(TestFolvarDevice)
