#include "tst_fenno_device.h"

void TestFennoDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFennoDevice::init()
{
    Morlix::Globals::setLanguage("en");
}

bool TestFennoDevice::bConnect(Rig& rig, PromptScript& prompts)
{
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

void TestFennoDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--rate"), QStringLiteral("9600")}));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /020J0057.")));
    const QStringList seen = rig.identityTraffic();
    QVERIFY2(seen.size() >= 3, qPrintable(seen.join('\n')));
    QCOMPARE(seen.at(0), QStringLiteral("RX /000V49. @38400 IGNORED"));
    QCOMPARE(seen.at(1), QStringLiteral("RX /000V49. @9600"));
    QCOMPARE(seen.at(2), QStringLiteral("RX /020J0057. @9600"));
    QVERIFY(rig.sim.oLines(QStringLiteral("TX /070V13:0C1F72.")).size() == 1);
    QCOMPARE(rig.window->nFirmwareCode(), 19);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: 19 (%2 - Baud 9600)").arg(kModel, rig.port()));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor..."));
    // The newer firmware keeps the advanced tool bar hidden; the registers were read.
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("advancedToolbar"))->isHidden());
    QVERIFY(rig.window->oEntryValue(FennoCommands::ExpertMenu).isValid());
    QCOMPARE(rig.window->oEntryValue(FennoCommands::OnDelay1).toInt(), 0);
    QCOMPARE(rig.window->oEntryValue(FennoCommands::PinFunction1).toInt(), 1);
}

// An output whose impulse length the sensor gives is not 0 takes no OFF delay: after reading,
// its "OFF Delay" entry is disabled and says why; the others stay open.
void TestFennoDevice::impulseDisablesOffDelay()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l1 0000")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l2 0096")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0O0l3 0000")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->oEntryValue(FennoCommands::Impulse1 + 1).toInt(), 150);
    const QString why = QStringLiteral("If an impulse length has been set, no Off-Delay can be set");
    for (int k = 0; k < 3; ++k) {
        QtProperty* offDelay = rig.window->tree()->poProperty(FennoCommands::OffDelay1 + k);
        QCOMPARE(offDelay->isEnabled(), k != 1);
        QCOMPARE(offDelay->toolTip(), k == 1 ? why : QString());
    }
}

void TestFennoDevice::connectRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("older firmware") << QStringList{"--firmware", "12"} << true << 18 << "Successfuly connected to sensor"
                                    << int(QMessageBox::Information);
    QTest::newRow("leading bytes") << QStringList{"--leading", "zz"} << true << 19 << "Successfuly connected to sensor"
                                   << int(QMessageBox::Information);
    QTest::newRow("another group") << QStringList{"--group", "13"} << false << 20
                                   << "The connected sensor does not match currently selected sensor, please try again "
                                      "with the proper sensor"
                                   << int(QMessageBox::Warning);
    QTest::newRow("wrong checksum at every rate")
        << QStringList{"--bad-checksum"} << false << 20
        << "The sensor did not respond, please make sure it is properly connected to the selected port and try again"
        << int(QMessageBox::Critical);
    QTest::newRow("silent") << QStringList{"--silent"} << false << 20
                            << "The sensor did not respond, please make sure it is properly connected to the "
                               "selected port and try again"
                            << int(QMessageBox::Critical);
}

void TestFennoDevice::connectRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(int, firmware);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(rig.window->bConnected(), connects);
    QCOMPARE(rig.window->nFirmwareCode(), firmware);
    QCOMPARE(rig.combo()->currentIndex(), connects ? 2 : 0);
    if (!connects) {
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
        // Both rates were tried.
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX /000V49.")).size(), 2);
    }
    if (firmware == 18)
        QVERIFY(!rig.window->findChild<QToolBar*>(QStringLiteral("advancedToolbar"))->isHidden());
}

void TestFennoDevice::cancelKeepsThePort()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.combo()->currentIndex(), 2);
    // Another choice of the same port, cancelled: the port stays, still connected.
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), "click", Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_COMPARE(rig.combo()->currentIndex(), 2);
    // "PC -> Sensor" cancelled in its confirmation: the same.
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Cancel);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_COMPARE(prompts.requests.size(), asked + 1);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QTRY_COMPARE(rig.combo()->currentIndex(), 2);
}

void TestFennoDevice::pcToSensorWritesHeldValues()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // A value held by the window goes to the sensor when "PC -> Sensor" is chosen; one the tree
    // has detached (the filter, with the expert menu off) does not.
    rig.window->vSetEntryValue(FennoCommands::NpnPnp1 + 1, 1);
    rig.window->vSetEntryValue(FennoCommands::Filter, 5);
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 2, 20000);
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Successfuly connected to sensor"));
    QVERIFY(rig.window->bConnected());
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX /070p02xx1xx5B. @9600")).isEmpty());
    QVERIFY(!rig.sim.oLines(QStringLiteral("TX /090M0p021010029.")).isEmpty());
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /020F055E.")).isEmpty());
    // In identifier order: the pin functions, the output settings, the expert menu.
    QStringList written;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")))
        written << line.section(QLatin1Char(' '), 1, 1);
    const int pins = written.indexOf(QRegularExpression(QStringLiteral("/070p03.*")));
    const int npn = written.indexOf(QStringLiteral("/070p02xx1xx5B."));
    const int menu = written.indexOf(QRegularExpression(QStringLiteral("/020E0.*")));
    QVERIFY(pins >= 0 && pins < npn && npn < menu);
}

void TestFennoDevice::pcToSensorRetriesRefusedWrites()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // The PC holds the expert menu on; the sensor keeps its own value and answers with it.
    rig.window->vSetEntryValue(FennoCommands::ExpertMenu, 1);
    QVERIFY(rig.bKnob(QStringLiteral("refuse 1")));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // what was not written
    prompts.answerButton(QMessageBox::Ok);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() >= asked + 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /020E0159.")).size(), 3, 10000);
    QTest::qWait(200);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /020E0159.")).size(), 3);
    const QStringList told = prompts.messages().mid(asked);
    QVERIFY2(!told.filter(QStringLiteral("written")).isEmpty(), qPrintable(told.join('|')));
    QVERIFY(rig.window->bConnected());
}

// "PC -> Sensor" shows its progress with a Cancel button over the window. Clicked on the screen
// while the entries are written, it stops the run after the entry in flight: the window stays
// connected and says how many were written (they stay written); the entries after it (the expert
// menu among them) are not sent. Never clicked, every entry goes out and nothing is said of it.
void TestFennoDevice::pcToSensorCancelled_data()
{
    QTest::addColumn<int>("cancelAfter");  // entries written before the click; 0: never clicked
    QTest::newRow("never") << 0;
    QTest::newRow("after three entries") << 3;
}

void TestFennoDevice::pcToSensorCancelled()
{
    QFETCH(int, cancelAfter);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.area));
    const int asked = prompts.requests.size();
    const int before = rig.sim.oLines(QString()).size();
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // what was written
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    int steps = 0;
    int shownAt = -1;
    bool clicked = false;
    QTimer user;
    user.setInterval(1);
    connect(&user, &QTimer::timeout, [&]() {
        IoLinkProgressDialog* dialog = rig.window->progress();
        if (!dialog || !dialog->isVisible())
            return;
        steps = dialog->nMaximum();
        if (shownAt < 0)
            shownAt = dialog->nValue();
        if (!cancelAfter || clicked || dialog->nValue() < cancelAfter)
            return;
        clicked = ScreenClick::bClick(dialog->cancelButton());
    });
    user.start();
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    rig.combo()->setCurrentIndex(0);
    QTest::keyClick(rig.combo(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().mid(asked).contains(QStringLiteral("Successfuly connected to sensor")),
                             30000);
    user.stop();
    QVERIFY(rig.window->bConnected());
    QVERIFY(!rig.window->progress()->isVisible());
    // The run was seen from its start; its bar counts the entries.
    QCOMPARE(shownAt, 0);
    QVERIFY2(steps > 8, qPrintable(QString::number(steps)));
    QVERIFY(rig.bSynced());
    bool menu = false;
    for (const QString& line : rig.sim.oLines(QString()).mid(before))
        menu = menu || line.startsWith(QLatin1String("RX /020E0"));
    const QStringList told = prompts.messages().mid(asked);
    const QStringList cancelled = told.filter(QStringLiteral("cancelled"));
    if (!cancelAfter) {
        QVERIFY(menu);
        QVERIFY2(cancelled.isEmpty(), qPrintable(cancelled.join('|')));
        return;
    }
    QVERIFY(clicked);
    QVERIFY(!menu);
    QCOMPARE(cancelled.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Writing was cancelled: (\\d+) of (\\d+) parameters were written and stay "
                                          "written in the sensor; (\\d+) were not written\\.$"))
            .match(cancelled.first());
    QVERIFY2(match.hasMatch(), qPrintable(cancelled.first()));
    // The entry in flight when the button was clicked ended; none followed it.
    const int written = match.captured(1).toInt();
    QVERIFY2(written >= cancelAfter && written <= cancelAfter + 1, qPrintable(cancelled.first()));
    QCOMPARE(match.captured(2).toInt(), steps);
    QCOMPARE(match.captured(3).toInt(), steps - written);
    QVERIFY(told.filter(QStringLiteral("stopped answering")).isEmpty());
}

// The hidden "Read Thresholds" (disabled and out of sight, as shipped) reads, when triggered,
// the thresholds of outputs 3, 2, 1 (their RGB thresholds first on the newer sensors), then
// their HSL window sizes, then (newer sensors in RGB detection) their RGB window sizes; nothing
// else goes out but the status poll.
void TestFennoDevice::readThresholdsAction_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QStringList>("sent");  // the requests without their checksums
    const auto each = [](const QString& form, const QStringList& items) {
        QStringList made;
        for (const char* output : {"3", "2", "1"}) {
            for (const QString& item : items)
                made << form.arg(QLatin1String(output), item);
        }
        return made;
    };
    const QStringList rgb = each(QStringLiteral("/040O0a%1%2"), {"R", "G", "B"});
    const QStringList hsl = each(QStringLiteral("/040O0a%1%2"), {"R", "G", "B", "S", "L"});
    QStringList hslSizes;
    for (const char* output : {"3", "2", "1"}) {
        for (const char* reg : {"c", "d", "e"})
            hslSizes << QStringLiteral("/030O0%1%2").arg(QLatin1String(reg), QLatin1String(output));
    }
    const QStringList rgbSizes = each(QStringLiteral("/040O0c%1%2"), {"R", "G", "B"});
    QTest::newRow("code 19, RGB detection") << QStringList{"set 0M0 2"} << rgb + hsl + hslSizes + rgbSizes;
    QTest::newRow("code 18") << QStringList{"firmware 12"} << hsl + hslSizes;
}

void TestFennoDevice::readThresholdsAction()
{
    QFETCH(QStringList, knobs);
    QFETCH(QStringList, sent);
    Rig rig;
    QVERIFY(rig.bStart());
    for (const QString& knob : knobs)
        QVERIFY(rig.bKnob(knob));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    auto* action = rig.window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Read Thresholds"));
    QVERIFY(!action->isVisible());
    QVERIFY(!action->isEnabled());
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar1"))->actions().contains(action));
    QVERIFY(rig.bSynced());
    const int before = rig.sim.oLines(QString()).size();
    action->trigger();
    QVERIFY(rig.bSynced());
    QStringList requests;
    for (const QString& line : rig.sim.oLines(QString()).mid(before)) {
        const QString frame = line.section(QLatin1Char(' '), 1, 1);
        if (line.startsWith(QLatin1String("RX ")) && frame.contains(QLatin1String("O0")))
            requests << frame.left(frame.size() - 3);
    }
    QCOMPARE(requests, sent);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::registerOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("answered");
    QTest::newRow("expert menu read") << "expert" << "/010E06B." << "/040M0E0023.";
    QTest::newRow("ON delay 200 of output 1") << "ondelay" << "/070O0j100C847." << "/090M0O0j100C834.";
    QTest::newRow("filter item 12") << "filter" << "/020F0C28." << "/040M0F0C53.";
    QTest::newRow("NPN/PNP item 1 of output 2") << "npn" << "/070p02xx1xx5B." << "/090M0p021010029.";
    QTest::newRow("Detection RGB on code 19") << "rgb" << "/020M02qq." << "/040M0M0229.";
}

void TestFennoDevice::registerOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, sent);
    QFETCH(QString, answered);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    bool done = false;
    if (operation == QLatin1String("expert")) {
        done = window->bReadExpertMenu();
        QCOMPARE(window->oEntryValue(FennoCommands::ExpertMenu).toInt(), 0);
    } else if (operation == QLatin1String("ondelay")) {
        done = window->bWriteSwitchingDelay(true, '1', 200);
        QVERIFY(window->bReadSwitchingDelays('1'));
        QCOMPARE(window->oEntryValue(FennoCommands::OnDelay1).toInt(), 200);
    } else if (operation == QLatin1String("filter")) {
        done = window->bWriteFilter(12);
        QCOMPARE(window->oEntryValue(FennoCommands::Filter).toInt(), 12);
    } else if (operation == QLatin1String("npn")) {
        done = window->bWritePinConfiguration('2', -1, -1, 1, -1, -1);
    } else if (operation == QLatin1String("rgb")) {
        done = window->bWriteOperationMode(0);
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!tabs->isTabEnabled(0));
        // Read back, code 2 is "Detection RGB" again.
        QVERIFY(window->bReadOperationMode());
        QCOMPARE(window->oEntryValue(FennoCommands::OperationMode).toInt(), 0);
    }
    QVERIFY(done);
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX %1 @9600").arg(sent)).isEmpty());
    QVERIFY(!rig.sim.oLines(QStringLiteral("TX %1").arg(answered)).isEmpty());
}

void TestFennoDevice::differingEchoIsRefused()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bKnob(QStringLiteral("refuse 1")));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bWriteFilter(5));
    QCOMPARE(prompts.requests.size(), asked + 1);
    QVERIFY2(prompts.requests.last().text.contains(QLatin1String("was not written")),
             qPrintable(prompts.requests.last().text));
    // Read back: the tree shows what the sensor holds.
    QCOMPARE(rig.window->oEntryValue(FennoCommands::Filter).toInt(), 0);
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::treeEditsGoOut_data()
{
    QTest::addColumn<bool>("expert");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("answered");
    QTest::newRow("filter 4096 samples") << true << "66" << "4096 samples" << "" << "/020F0C28." << "/040M0F0C53.";
    QTest::newRow("ON delay 200 of output 1") << true << "44" << "" << "200" << "/070O0j100C847." << "/090M0O0j100C834.";
    QTest::newRow("NPN of output 2") << false << "39" << "NPN" << "" << "/070p02xx1xx5B." << "/090M0p021010029.";
    QTest::newRow("expert menu on") << false << "64" << "Yes" << "" << "/020E01" << "/040M0E01";
}

void TestFennoDevice::treeEditsGoOut()
{
    QFETCH(bool, expert);
    QFETCH(QString, id);
    QFETCH(QString, picked);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, answered);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bShow());
    TreeHands hands = TreeHands::of(rig.window);
    // The newer sensor's expert-menu warning, confirmed.
    if (expert || id == QLatin1String("64"))
        prompts.answerButton(QMessageBox::Ok);
    if (expert) {
        QVERIFY2(hands.pick(QStringLiteral("64"), QStringLiteral("Yes")), qPrintable(hands.problem()));
        QTRY_VERIFY(hands.row(id));
    }
    if (!picked.isEmpty())
        QVERIFY2(hands.pick(id, picked), qPrintable(hands.problem()));
    else
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("TX %1").arg(answered)).isEmpty(), 10000);
    QVERIFY(!rig.sim.oLines(QStringLiteral("RX %1").arg(sent)).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestFennoDevice::automaticConnect()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    rig.plugin->vAutoConnect(rig.port());
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.combo()->currentText(), rig.port());
    QVERIFY(prompts.requests.isEmpty());  // no message box
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /020J0057.")));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: 19 (%2 - Baud 9600)").arg(kModel, rig.port()));
}

void TestFennoDevice::liveData()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    // Every cycle: the HSL read, the RGB read, the status read, in this order.
    QTRY_VERIFY(rig.sim.oLines(QStringLiteral("RX /000W48.")).size() >= 2);
    QStringList cycle;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX ")))
        cycle << line.section(QLatin1Char(' '), 1, 1);
    const int first = cycle.indexOf(QStringLiteral("/020D0p19."));
    QVERIFY(first >= 0);
    QCOMPARE(cycle.mid(first, 3), (QStringList{"/020D0p19.", "/020D0s1A.", "/000W48."}));
    // Status 0005, error 0, class 2: outputs 1 and 3 lit, the signal too high.
    SensorWindow* window = rig.window;
    QTRY_COMPARE(window->indicators()->nLedState(1), 2);
    QCOMPARE(window->indicators()->nLedState(2), 1);
    QCOMPARE(window->indicators()->nLedState(3), 2);
    QCOMPARE(window->indicators()->nSignalIcon(), 0);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionSwitch_to_Fyrn"))->toolTip(),
             QStringLiteral("Signal Strength: Too high"));
    // Output 2 "Normal Closed": its LED shows the inverse.
    rig.area.show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.pick(QStringLiteral("42"), QStringLiteral("Normal Closed")), qPrintable(hands.problem()));
    QTRY_COMPARE(window->indicators()->nLedState(2), 2);
    // Error number 1: no signal, whatever the class.
    QVERIFY(rig.bKnob(QStringLiteral("set 0W 00050012")));
    QTRY_COMPARE(window->indicators()->nSignalIcon(), 2);
    // The swatch shows the RGB read.
    QCOMPARE(window->findChild<ColourToolDock*>()->oShownColour(), QColor(255, 0, 255));
    // Live data off: the cycle stops.
    window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    QTest::qWait(100);
    const int polled = rig.sim.oLines(QStringLiteral("RX /000W48.")).size();
    QTest::qWait(200);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /000W48.")).size(), polled);
}

void TestFennoDevice::olderFirmwareColour()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--firmware"), QStringLiteral("12")}));
    QVERIFY(rig.bKnob(QStringLiteral("set 0D0s 10C020")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->nFirmwareCode(), 18);
    auto* swatch = rig.window->findChild<ColourToolDock*>();
    QTRY_COMPARE(swatch->oShownColour(), QColor(0x10, 0xC0, 0x20));
    // The operation mode offers the older sensors' two items.
    QCOMPARE(rig.window->tree()->oEnglishItems(65), (QStringList{"Detection", "Assignment"}));
}

QTEST_MAIN(TestFennoDevice)
