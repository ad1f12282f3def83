#include "tst_folvar_device.h"

void TestFolvarDevice::liveData_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<double>("plotted");
    // The catalogue's range starts at 0: the standard block's value at or below it is plotted as 0.
    QTest::newRow("standard block") << kModel << kDevice << 1234 << "01000100" << 1234.0;
    QTest::newRow("standard block, one above the range") << kModel << kDevice << 1 << "00010001" << 1.0;
    QTest::newRow("standard block, at the range") << kModel << kDevice << 0 << "01000100" << 0.0;
    QTest::newRow("standard block, below the range") << kModel << kDevice << -5 << "00010001" << 0.0;
    QTest::newRow("longer block, below the range") << "FV 80-2" << "folvar-type8.json" << -5 << "00010001" << -5.0;
    QTest::newRow("longer block") << "FV 80-2" << "folvar-type8.json" << 70000 << "01000100" << 70000.0;
}

// Live data switched on from the tool bar: the process data polled again and again, the signed
// value plotted and the LEDs lit by the block of the sensor's type.
void TestFolvarDevice::liveData()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(int, value);
    QFETCH(QString, leds);
    QFETCH(double, plotted);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QString knob = QStringLiteral("sample %1 %2").arg(value).arg(leds);
    QVERIFY(rig.sim.bCommand(knob, 10000));
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(live));
    QVERIFY(button);
    // On since the connect, without a click: the process-data polls go on after the new sample.
    QVERIFY(live->isChecked());
    const int polled = rig.sim.oLines(QStringLiteral("RX 0A/00")).size();
    const Utils::ValueOverTime* data = rig.window->liveChart()->getData(0);
    QTRY_VERIFY_WITH_TIMEOUT(data->size() >= 1 && rig.sim.oLines(QStringLiteral("RX 0A/00")).size() >= polled + 3, 20000);
    QCOMPARE(data->oLast().y(), plotted);
    // Each LED offered lit when its state differs from its output's type (-1 for an output the
    // tree lacks); a hidden action reads disabled.
    const std::vector<std::pair<const char*, const char*>> outputs = {{"actionOutput_1", "1outputType"},
                                                                      {"actionOutput_2", "2outputType"},
                                                                      {"actionOutput_3", "3outputType"},
                                                                      {"actionOutput_error", "erroroutputType"}};
    const QByteArray states = QByteArray::fromHex(leds.toLatin1());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        auto* action = rig.window->findChild<QAction*>(QLatin1String(outputs[i].first));
        QVERIFY2(action, outputs[i].first);
        if (action->isVisible())
            QVERIFY2(action->isEnabled() == (int(states.at(int(i))) != rig.nValue(outputs[i].second)), outputs[i].first);
    }
}

// Live data polls beside the user's work: no "updating..." pop-up keeps the window from the
// user while the process-data polls run.
void TestFolvarDevice::liveDataKeepsTheWindowUsable()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int polled = rig.sim.oLines(QStringLiteral("RX 0A/00")).size();
    QCOMPARE(nUpdatingSeen(40, 50), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX 0A/00")).size() > polled + 5);
}

// A sensor that stops answering while live data is on: two unanswered polls are let pass, the
// third checks the connection, which finds no sensor and takes the window offline.
void TestFolvarDevice::liveDataUnanswered()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(live));
    QVERIFY(button);
    QVERIFY(live->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->liveChart()->getData(0)->size() >= 1, 20000);
    rig.sim.vWrite("silent 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silent 1 OK"), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 60000);
    const int from = rig.nLine(QStringLiteral("CMD silent 1 OK"));
    const QStringList silent = rig.sim.oLines().mid(from).filter(QStringLiteral(" SILENT"));
    QVERIFY(silent.size() >= 3);
    QCOMPARE(silent.filter(QStringLiteral("RX 0A/00")).size(), 3);
    QVERIFY(silent.at(3).startsWith(QLatin1String("RX 00/00")));
    QTRY_VERIFY(!live->isChecked());
}

void TestFolvarDevice::outputFunction_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // A type-8 sensor's functions above 2 go one higher; an early type-3 sensor sets its third
    // output with a request of its own (its third output offers two functions only).
    QTest::newRow("type 8, output 2 an input")
        << "FV 80-2" << "folvar-type8.json" << "2A" << "Input" << "WRITE 0A/10 p1=1 p2=4 p3=65535 value=0"
        << QStringList{} << QStringList{"actionOutput_2"};
    QTest::newRow("type 6, output 3 error output")
        << kModel << kDevice << "3A" << "Error output" << "WRITE 0A/10 p1=2 p2=1 p3=65535 value=0"
        << QStringList{"actionOutput_error"} << QStringList{"actionOutput_3"};
    QTest::newRow("early type 3, output 3 analogue")
        << "FV 30-3" << "folvar-type3.json" << "3A" << "Analogue output" << "WRITE 0A/10 p1=2 p2=1 p3=65535 value=0"
        << QStringList{"actionOutput_error"} << QStringList{"actionOutput_2", "actionOutput_3"};
}

// An output's function picked in the tree: one request by the sensor's type and version, then
// the LEDs offered follow the outputs' functions.
void TestFolvarDevice::outputFunction()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("WRITE ")).isEmpty(), 10000);
    qWarning() << rig.sim.oLines(QStringLiteral("WRITE ")) << rig.sim.oLines(QStringLiteral("RX"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{sent});
    for (const QString& name : shown)
        QTRY_VERIFY2(rig.window->findChild<QAction*>(name)->isVisible(), qPrintable(name));
    for (const QString& name : hidden)
        QTRY_VERIFY2(!rig.window->findChild<QAction*>(name)->isVisible(), qPrintable(name));
}

void TestFolvarDevice::teach_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("analogReads");
    QTest::newRow("output 2, window") << "2teach" << "Window" << "WRITE 01/06 p1=1 p2=65535 p3=65535 value=0" << 0;
    QTest::newRow("output 3, two points") << "3teach" << "Two points" << "WRITE 01/07 p1=2 p2=65535 p3=65535 value=0" << 1;
}

// A teach picked in the tree: one teach request, the analogue outputs read again after a
// two-point teach, then the results read back once; the selection read back sends no teach.
void TestFolvarDevice::teach()
{
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    QFETCH(int, analogReads);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    const int analog = rig.sim.oLines(QStringLiteral("RX 0A/05")).size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 1, 10000);
    const int written = rig.nLine(sent);
    QVERIFY(written > 0);
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), written) > written);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/05")).size(), analog + analogReads);
    qWarning() << rig.sim.oLines(QStringLiteral("WRITE ")) << rig.sim.oLines(QStringLiteral("RX"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{sent});
    QVERIFY(prompts.messages().filter(QStringLiteral("not written")).isEmpty());
}

// "Switching point with hysteresis" picked for output 1: the teach, the results read back, then
// the hysteresis point 26 above the point read back (500), and the results read once more.
void TestFolvarDevice::teachWithHysteresis()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    rig.window->outputCombo()->setCurrentIndex(1);
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("1teach"), QStringLiteral("Switching point with hysteresis")),
             qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 2, 20000);
    const QStringList writes = {QStringLiteral("WRITE 01/01 p1=0 p2=65535 p3=65535 value=0"),
                                QStringLiteral("WRITE 03/01 p1=0 p2=0 p3=1 value=526")};
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), writes);
    const int hysteresis = rig.nLine(writes.last());
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), rig.nLine(writes.first())) < hysteresis);
    QVERIFY(rig.nLine(QStringLiteral("RX 0A/01"), hysteresis) > hysteresis);
    // Output 1 chosen, its switching point the lower mark; the window's rows hidden.
    QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
    QTRY_COMPARE(rig.nValue("1Upper"), 526);
    QCOMPARE(rig.window->thresholdWindow()->getLowerMark(), 526.0);
    QVERIFY(rig.window->thresholdWindow()->isLowerMarkVisible());
    QVERIFY(!rig.window->thresholdWindow()->isUpperMarkVisible());
    QVERIFY(!hands.row(QStringLiteral("1windowWidth")) || hands.row(QStringLiteral("1windowWidth"))->isHidden());
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::pointRows_data()
{
    QTest::addColumn<int>("chosen");  // the output choice's entry before the edit
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("readBacks");
    QTest::addColumn<int>("follows");  // the output choice's entry afterwards
    QTest::newRow("hysteresis of output 2") << 0 << "2hysteresis" << "7"
                                            << QStringList{"WRITE 03/03 p1=1 p2=0 p3=0 value=7"} << 0 << 1;
    QTest::newRow("width of output 1") << 1 << "1windowWidth" << "300"
                                       << QStringList{"WRITE 03/05 p1=0 p2=0 p3=0 value=300"} << 1 << 0;
    // Centre 500, chart range 0 ... 4095: the window reaches 0 at most.
    QTest::newRow("width kept within the range") << 1 << "1windowWidth" << "1200"
                                                 << QStringList{"WRITE 03/05 p1=0 p2=0 p3=0 value=1000"} << 1 << 0;
    // Output 1's window 450 ... 550 (output 2 chosen before): the lower limit 400 gives width 150
    // around 475.
    QTest::newRow("lower limit of output 1") << 1 << "1Lower" << "400"
                                             << QStringList{"WRITE 03/05 p1=0 p2=0 p3=0 value=150",
                                                            "WRITE 03/01 p1=0 p2=0 p3=2 value=475"}
                                             << 1 << 0;
    // Output 2 switches at a point: its upper row is the point.
    QTest::newRow("switching point of output 2") << 0 << "2Upper" << "1234"
                                                 << QStringList{"WRITE 03/01 p1=1 p2=0 p3=0 value=1234"} << 1 << 1;
}

// A hysteresis, width or switching point typed into the tree: its requests once the send delay
// has passed, the output choice following the output written, the results read back.
void TestFolvarDevice::pointRows()
{
    QFETCH(int, chosen);
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    QFETCH(int, readBacks);
    QFETCH(int, follows);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    rig.window->outputCombo()->setCurrentIndex(chosen);
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("WRITE ")).size() == sent.size(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + readBacks, 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), sent);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), follows);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 0A/01")).size(), reads + readBacks);
    // The switching point's mark can be dragged again.
    QVERIFY(rig.window->thresholdWindow()->poMark(Utils::ThresholdWindowWidget::LowerMark)->isEnabled());
    QVERIFY(prompts.messages().filter(QStringLiteral("not")).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestFolvarDevice::dragMarks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("pixels");  // dragged down by
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("output");  // the output written
    QTest::addColumn<double>("before");  // the lower mark before
    // Output 1's window 450 ... 550; output 2's point 1000, output 3's 1500.
    QTest::newRow("lower mark of output 1's window") << kModel << kDevice << 0
                                                    << int(Utils::ThresholdWindowWidget::LowerMark) << 15 << "window"
                                                    << 1 << 450.0;
    QTest::newRow("upper mark of output 1's window far up") << kModel << kDevice << 0
                                                            << int(Utils::ThresholdWindowWidget::UpperMark) << -150
                                                            << "widest" << 1 << 450.0;
    QTest::newRow("output 2's switching point") << kModel << kDevice << 1
                                                << int(Utils::ThresholdWindowWidget::LowerMark) << 10 << "point" << 2
                                                << 1000.0;
    // A two-output sensor offers outputs 1 and 3: its second entry is output 3.
    QTest::newRow("two outputs, the second entry's point") << "FV 20-3" << "folvar-type2.json" << 1
                                                           << int(Utils::ThresholdWindowWidget::LowerMark) << 10
                                                           << "point" << 3 << 1500.0;
}

// A mark dragged on the chart the user's way: a window written as its width and centre (kept
// within 1000), a switching point as it is, then read back.
void TestFolvarDevice::dragMarks()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(int, chosen);
    QFETCH(int, mark);
    QFETCH(int, pixels);
    QFETCH(QString, kind);
    QFETCH(int, output);
    QFETCH(double, before);
    Rig rig;
    QVERIFY(rig.bStart({}, model, device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    rig.window->outputCombo()->setCurrentIndex(chosen);
    QCOMPARE(rig.window->thresholdWindow()->getLowerMark(), before);
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    const double dragged = dDragMark(rig, mark, pixels);
    QVERIFY(!qIsNaN(dragged));
    const int value = int(dragged);
    QStringList sent;
    if (kind == QLatin1String("point")) {
        QVERIFY(value < before);
        sent << QStringLiteral("WRITE 03/01 p1=%1 p2=0 p3=0 value=%2").arg(output - 1).arg(value);
    } else {
        const int low = kind == QLatin1String("widest") ? value - 1000 : value;
        const int high = kind == QLatin1String("widest") ? value : 550;
        QVERIFY(kind == QLatin1String("widest") ? value > 1450 : value < 450);
        sent << QStringLiteral("WRITE 03/05 p1=0 p2=0 p3=0 value=%1").arg(high - low)
             << QStringLiteral("WRITE 03/01 p1=0 p2=0 p3=2 value=%1").arg((low + high) / 2);
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 1, 10000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), sent);
    if (kind == QLatin1String("point"))
        QCOMPARE(rig.nValue(QByteArray::number(output).append("Upper").constData()), value);
    else
        QCOMPARE(rig.nValue("1windowWidth"), kind == QLatin1String("widest") ? 1000 : 550 - value);
    QVERIFY(prompts.messages().size() == 1);
    QVERIFY(rig.window->bConnected());
}

// A dragged point the sensor does not confirm: the user is told and the mark goes back to the
// point the sensor holds.
void TestFolvarDevice::dragNotConfirmed()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    rig.window->outputCombo()->setCurrentIndex(1);
    // Live data switched off first, with its button: its polls of the silent sensor would count as
    // misses and could take the window offline before the drag's write is made.
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    QVERIFY(live->isChecked());
    QVERIFY(ScreenClick::bClickAction(live, rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))));
    QTRY_VERIFY(!live->isChecked() && !rig.window->session()->bPollTimed());
    rig.sim.vWrite("silent 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silent 1 OK"), 10000));
    prompts.answerButton(QMessageBox::Ok);
    const double dragged = dDragMark(rig, Utils::ThresholdWindowWidget::LowerMark, 10);
    QVERIFY(!qIsNaN(dragged) && dragged < 1000.0);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(
                                 QStringLiteral("The sensor did not confirm the switching point of output 2.")),
                             20000);
    // Told under its own title (a connection check of the silent sensor may follow it).
    const auto told = std::find_if(prompts.requests.begin(), prompts.requests.end(), [](const auto& request) {
        return request.text == QLatin1String("The sensor did not confirm the switching point of output 2.");
    });
    QCOMPARE(told->title, QStringLiteral("Switching points"));
    QCOMPARE(rig.window->thresholdWindow()->getLowerMark(), 1000.0);
    QCOMPARE(rig.nValue("2Upper"), 1000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX 03/01")).size(), 1);
}

// An output that does not switch (here an analogue output) shows no marks when it is chosen.
void TestFolvarDevice::marksOfOutputWithoutSwitching()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShown());
    Utils::ThresholdWindowWidget* marks = rig.window->thresholdWindow();
    rig.window->outputCombo()->setCurrentIndex(2);
    QVERIFY(marks->isLowerMarkVisible());
    QCOMPARE(marks->getLowerMark(), 1500.0);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("3A"), QStringLiteral("Error output")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("WRITE 0A/10")).isEmpty(), 10000);
    rig.window->outputCombo()->setCurrentIndex(0);
    QVERIFY(marks->isUpperMarkVisible());
    rig.window->outputCombo()->setCurrentIndex(2);
    QVERIFY(!marks->isLowerMarkVisible());
    QVERIFY(!marks->isUpperMarkVisible());
    QCOMPARE(marks->getLowerMark(), 1000000.0);
    QCOMPARE(rig.window->thresholds()->high(3, 0), 1000000.0);
}

void TestFolvarDevice::repeatTeach_data()
{
    QTest::addColumn<QString>("picked");  // taught first: "<id>=<entry>" (empty: none)
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("readBacks");
    QTest::newRow("output 1's window") << QString() << "1setTeach"
                                       << QStringList{"WRITE 01/06 p1=0 p2=65535 p3=65535 value=0"} << 1;
    // The point read back after the first teach is 1026: the repeated one's second point 30 above.
    QTest::newRow("output 2's point with hysteresis")
        << "2teach=Switching point with hysteresis" << "2setTeach"
        << QStringList{"WRITE 01/01 p1=1 p2=65535 p3=65535 value=0", "WRITE 03/01 p1=1 p2=0 p3=1 value=1056"} << 2;
}

// "Teach again" clicked: the output's teach selection taught once more, the results read back.
void TestFolvarDevice::repeatTeach()
{
    QFETCH(QString, picked);
    QFETCH(QString, button);
    QFETCH(QStringList, sent);
    QFETCH(int, readBacks);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    TreeHands hands = TreeHands::of(rig.window);
    if (!picked.isEmpty()) {
        const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
        QVERIFY2(hands.pick(picked.section(QLatin1Char('='), 0, 0), picked.section(QLatin1Char('='), 1)),
                 qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + 2, 20000);
    }
    const int writes = rig.sim.oLines(QStringLiteral("WRITE ")).size();
    const int reads = rig.sim.oLines(QStringLiteral("RX 0A/01")).size();
    QVERIFY2(bClickButton(hands, button), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/01")).size() == reads + readBacks, 20000);
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")).mid(writes), sent);
    QCOMPARE(rig.window->outputCombo()->currentIndex(), button.left(1).toInt() - 1);
    QVERIFY(rig.window->bConnected());
}

// Each offset button clicked sends its request, which carries no value of the tree; nothing
// is told.
void TestFolvarDevice::offsetButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent");
    QTest::newRow("Preset") << "presetoffsetvalue" << "WRITE 0B/00 ";
    QTest::newRow("Change") << "changeoffsetvalue" << "WRITE 0B/01 ";
    QTest::newRow("Reset") << "offsetvaluereset" << "WRITE 0B/02 ";
    QTest::newRow("Apply") << "applyoffsetvalue" << "WRITE 0B/03 ";
    QTest::newRow("Set back") << "setbackoffsetvalue" << "WRITE 0B/05 ";
}

void TestFolvarDevice::offsetButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, sent);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShownLarge(rig));
    const int told = prompts.requests.size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(bClickButton(hands, button), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(sent).size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 20000);
    QCOMPARE(prompts.requests.size(), told);
    QVERIFY(rig.window->bConnected());
}
