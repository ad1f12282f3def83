#include "tst_hesta_device.h"

void TestHestaDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestHestaDevice::init()
{
    Morlix::Globals::setLanguage("en");
}

bool TestHestaDevice::bConnect(Rig& rig, PromptScript& prompts)
{
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("sensorToPc"));
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

bool TestHestaDevice::bShow(Rig& rig)
{
    rig.area.show();
    rig.window->activateWindow();
    return QTest::qWaitForWindowExposed(rig.window);
}

bool TestHestaDevice::bConnectShown(Rig& rig, PromptScript& prompts)
{
    return rig.bStart(QStringLiteral("hesta-colour.json"), kModel) && bConnect(rig, prompts) && bShow(rig);
}

void TestHestaDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.received(QStringLiteral("/000V49.")),
             (QStringList{QStringLiteral("RX /000V49. @57600 IGNORED"), QStringLiteral("RX /000V49. @38400 IGNORED"),
                          QStringLiteral("RX /000V49. @19200 IGNORED"), QStringLiteral("RX /000V49. @9600")}));
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V14:051277.")).size(), 1);
    SensorWindow* window = rig.window;
    QCOMPARE(window->nVersion(), 20);
    QCOMPARE(window->nVersionDigit(), 4);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1 fw: 4 (%2 - Baud 9600)").arg(kModel, rig.port()));
    // The simple colour mode with the expert menu off: the mode's row hidden, the HSL Simple page
    // beside the catalogue's pages, each tab with a title of its own.
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE")));
    QCOMPARE(tabPages(window), (QStringList{"RGB", "ROYGBV", "HSSL"}));
    QVERIFY(bTitlesDistinct(window));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected to sensor")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Connecting to sensor..."));

    // The mode query first, then every described read.
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    const int mode = frames.indexOf(QStringLiteral("RX /010M063. @9600"));
    QVERIFY2(mode >= 0, qPrintable(frames.join('\n')));
    QVERIFY(frames.indexOf(QStringLiteral("RX /024R074C. @9600")) > mode);
    QCOMPARE(window->nSensorMode(), 0);
    QCOMPARE(treeValue(window, "Level7").toInt(), 500);      // 4R0701F4
    QCOMPARE(treeValue(window, "Gain3").toInt(), 300);
    QCOMPARE(treeValue(window, "SwitchingPoint").toInt(), 100);
    QCOMPARE(treeValue(window, "Filter").toDouble(), 3.0);
    QCOMPARE(treeValue(window, "ChanMode").toInt(), 1);      // device value 10
    QCOMPARE(treeValue(window, "ChanLevel1").toInt(), 32);   // the second group of 6R10A20
    QCOMPARE(treeValue(window, "OPERATIONMODE1").toInt(), 1);  // device value 0, as the mode query says
    QCOMPARE(treeValue(window, "A2").toInt(), 1);            // A1's description with 2 for {#1}
    QCOMPARE(treeValue(window, "WindowsSizeHR1").toInt(), 0);  // device value 16
    for (const char* read : {"/002P", "/001E", "/001N", "/002F", "/024R07", "/025R03", "/006M", "/016R1", "/013A1",
                             "/013A2", "/013A3", "/018H1"})
        QVERIFY2(!rig.received(QLatin1String(read)).isEmpty(), read);

    // Another output's marks drawn in the same mode keep the pages.
    const int reads = rig.received(QStringLiteral("7R2")).size();
    window->outputBox()->setCurrentIndex(1);
    QTRY_COMPARE(rig.received(QStringLiteral("7R2")).size(), reads + 1);
    QCOMPARE(tabPages(window), (QStringList{"RGB", "ROYGBV", "HSSL"}));
}

void TestHestaDevice::connectRefused_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("tries");
    QTest::newRow("another group") << "group 6"
                                   << "The connected sensor does not match currently selected sensor, please try again "
                                      "with the proper sensor"
                                   << int(QMessageBox::Warning) << 4;
    QTest::newRow("silent") << "silent 1"
                            << "The sensor did not respond, please make sure it is properly connected to the "
                               "selected port and try again"
                            << int(QMessageBox::Critical) << 4;
}

void TestHestaDevice::connectRefused()
{
    QFETCH(QString, knob);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(int, tries);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(knob));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QTest::qWait(200);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QVERIFY(!rig.window->bConnected());
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), tries);
    QVERIFY(rig.received(QStringLiteral("/010M063.")).isEmpty());
}

void TestHestaDevice::pcToSensorWritesEveryDescribedProperty()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), 2, 20000);
    QCOMPARE(prompts.requests.first().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Successfuly connected to sensor"));
    QVERIFY(rig.window->bConnected());
    // The catalogue's defaults, each in its described write (no reads); the operation mode of the
    // older sensors is hidden and stays out.
    QVERIFY(rig.received(QStringLiteral("1O0")).isEmpty());
    for (const char* payload : {"2P0064", "1E0", "1N0", "2F02", "2K0", "4W070000", "5W03012C", "6M05",
                                "6W10500", "3A10", "3A20", "3A30", "8H110"}) {
        const QStringList seen = rig.received(QLatin1String(payload));
        QVERIFY2(seen.size() == 1 && seen.first().endsWith(QLatin1String("@9600")), payload);
    }
    QVERIFY(rig.received(QStringLiteral("/024R07")).isEmpty());
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /065W03012C")).size(), 1);
}

// A read the sensor leaves unanswered keeps the tree's value; the rest are read.
void TestHestaDevice::unansweredReadKeepsTheValue()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("mute 4R07 1")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(treeValue(rig.window, "Level7").toInt(), 0);
    QCOMPARE(treeValue(rig.window, "Gain3").toInt(), 300);
    QCOMPARE(treeValue(rig.window, "ChanLevel1").toInt(), 32);
    qint64 value = 0;
    QVERIFY(rig.window->bReadPropertyValue(QStringLiteral("Level7"), &value));
    QCOMPARE(value, qint64(500));
}

// A value typed into the tree's editor goes out in its described write after the send delay.
void TestHestaDevice::treeEditGoesOut()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY(hands.open(QStringLiteral("Gain3")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(hands.type(QStringLiteral("Gain3"), QStringLiteral("4660")), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /065W0312344C."), 5000));
    QTRY_VERIFY(!rig.sim.oLines(QStringLiteral("TX /065W0312344C.")).isEmpty());
    QCOMPARE(prompts.requests.size(), 1);
}

// A list item picked, a check box or a button clicked in the tree of the connected window: the
// write goes out once, after the editor's signal has returned, and its follow-ups run (the
// affected window size read back, the rows the item's lists show and hide); the window stays.
void TestHestaDevice::pickWhileConnected_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");  // empty: the editor's check box or button clicked
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("followUp");  // a request that follows the write
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("knob");  // the sensor's state before the connect
    const QStringList limits{"LimitMode1", "LimitMode2", "LimitMode3", "Keylock"};
    QTest::newRow("Output 1: Normally closed")
        << "A1" << "Normally closed" << "RX /023A115F." << "RX /018H1" << QStringList{} << QStringList{} << QString();
    QTest::newRow("Channel mode: Fast") << "ChanMode" << "Fast" << "RX /026M0A27." << QString() << QStringList{}
                                        << QStringList{} << "set 6M 05";
    QTest::newRow("Expert menu: On") << "ExpertMenu" << "On" << "RX /011E16B." << QString() << QStringList{}
                                     << QStringList{"OFFDELAYA1"} << QString();
    QTest::newRow("Limits: Off") << "Mode" << "Off" << "RX /019L1" << "RX /017R1" << limits << QStringList{}
                                 << QString();
    QTest::newRow("Key lock: its check box") << "Keylock" << QString() << "RX /012K1" << QString() << QStringList{}
                                             << QStringList{} << QString();
    QTest::newRow("Teach output 1: its button") << "TEACHOK1" << QString() << "RX /016T1" << QString()
                                                << QStringList{} << QStringList{} << QString();
}

void TestHestaDevice::pickWhileConnected()
{
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, frame);
    QFETCH(QString, followUp);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    QFETCH(QString, knob);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShow(rig));
    QPointer<SensorWindow> window = rig.window;
    for (const QString& row : hidden)
        QVERIFY2(window->bIsPropertyVisible(row), qPrintable(row));
    for (const QString& row : shown)
        QVERIFY2(!window->bIsPropertyVisible(row), qPrintable(row));
    const int before = rig.sim.oLines(QStringLiteral("RX /")).size();
    const int followUps = followUp.isEmpty() ? 0 : rig.received(followUp).size();
    prompts.answerButton(QMessageBox::Ok);  // the expert menu's warning, where it comes
    TreeHands hands = TreeHands::of(window);
    QWidget* editor = hands.open(id);
    QVERIFY2(editor, qPrintable(hands.problem()));
    // What has gone out once the editor's own signal has returned (its last signal of the
    // change, `activated` or `clicked`): nothing, for that signal never waits for the sensor.
    int sentUnderTheSignal = -1;
    const auto sentSoFar = [&rig, &frame, &sentUnderTheSignal]() { sentUnderTheSignal = rig.received(frame).size(); };
    if (entry.isEmpty()) {
        auto* button = qobject_cast<QAbstractButton*>(editor);
        if (!button)
            button = editor->findChild<QAbstractButton*>();
        QVERIFY(button);
        connect(button, &QAbstractButton::clicked, this, sentSoFar);
        // A check box takes the click on its box.
        QPoint at = button->rect().center();
        if (qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        auto* combo = qobject_cast<QComboBox*>(editor);
        QVERIFY(combo);
        connect(combo, qOverload<int>(&QComboBox::activated), this, sentSoFar);
        QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
    }
    QCOMPARE(sentUnderTheSignal, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(frame).isEmpty(), 5000);
    if (!followUp.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(rig.received(followUp).size(), followUps + 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isBusy(), 5000);
    QTest::qWait(Utils::Platform::Pause::scaled(400));  // longer than the send delay
    QVERIFY(window);
    QVERIFY(window->bConnected());
    QCOMPARE(rig.received(frame).size(), 1);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /")).mid(before);
    if (!followUp.isEmpty()) {
        int written = -1;
        for (int i = 0; i < frames.size() && written < 0; ++i)
            written = frames.at(i).startsWith(frame) ? i : -1;
        int followed = -1;
        for (int i = written + 1; i < frames.size() && followed < 0; ++i)
            followed = frames.at(i).startsWith(followUp) ? i : -1;
        QVERIFY2(written >= 0 && followed > written, qPrintable(frames.join('\n')));
    }
    for (const QString& row : hidden)
        QVERIFY2(!window->bIsPropertyVisible(row), qPrintable(row));
    for (const QString& row : shown)
        QVERIFY2(window->bIsPropertyVisible(row), qPrintable(row));
    for (int i = 1; i < prompts.requests.size(); ++i)
        QCOMPARE(prompts.requests.at(i).title, QStringLiteral("Expert menu warning"));
}

// Two integer edits within the send delay: one write, with the second value.
void TestHestaDevice::integerBurstWritesOnce()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const SensorWindowData* d = rig.window->data();
    QtProperty* gain = rig.window->poFindSubProperty(d->poRootProperty, "Gain3");
    d->poIntManager->setValue(gain, 4000);
    QTest::qWait(Utils::Platform::Pause::scaled(100));  // the user's pause between the edits
    d->poIntManager->setValue(gain, 4660);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /065W0312344C."), 5000));
    QVERIFY(rig.received(QStringLiteral("5W030FA0")).isEmpty());
    QCOMPARE(rig.received(QStringLiteral("5W031234")).size(), 1);
}

// The filter's field carries whole numbers: one goes out as it is; a fraction is refused with a
// message, nothing is sent and the tree shows the sensor's value again.
void TestHestaDevice::filterTakesWholeNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");  // empty: refused
    QTest::addColumn<double>("shown");
    QTest::newRow("5 goes out") << "5" << "RX /022F05" << 5.0;
    QTest::newRow("2.5 refused") << "2.5" << QString() << 3.0;  // the sensor holds 3
}

void TestHestaDevice::filterTakesWholeNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(double, shown);
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    QCOMPARE(treeValue(rig.window, "Filter").toDouble(), 3.0);
    const int asked = prompts.requests.size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY(hands.open(QStringLiteral("Filter")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(hands.type(QStringLiteral("Filter"), typed), qPrintable(hands.problem()));
    if (sent.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 5000);
        QCOMPARE(prompts.requests.last().text,
                 QStringLiteral("\"Filter\" was not written: The value 2.5 of Filter cannot be sent: the sensor "
                                "takes whole numbers only."));
        QTest::qWait(Utils::Platform::Pause::scaled(400));
        QVERIFY(rig.received(QStringLiteral("2F0")).isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.received(sent).size(), 1, 5000);
        QCOMPARE(prompts.requests.size(), asked);
    }
    QTRY_COMPARE(treeValue(rig.window, "Filter").toDouble(), shown);
    QVERIFY(rig.window->bConnected());
}

// Switching the expert menu after a full read (a newer sensor in a colour mode) asks first:
// Cancel puts the menu back and sends nothing, Ok writes it.
void TestHestaDevice::expertMenuWarning_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("writes");
    QTest::addColumn<bool>("timing");  // an output's timing entries are expert settings
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << 0 << 0 << false;
    QTest::newRow("ok") << int(QMessageBox::Ok) << 1 << 1 << true;
}

void TestHestaDevice::expertMenuWarning()
{
    QFETCH(int, button);
    QFETCH(int, menu);
    QFETCH(int, writes);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    // A sensor in the simple colour mode (device value 0, item 1).
    QVERIFY(rig.bKnob(QStringLiteral("set 1N 0")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OFFDELAYA1")));
    QVERIFY(bShow(rig));
    TreeHands hands = TreeHands::of(window);
    QCOMPARE(treeValue(window, "OPERATIONMODE1").toInt(), 1);
    prompts.answerButton(QMessageBox::StandardButton(button));
    // Cancelled, the menu goes back to "Off" under the user's eyes.
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")) || menu == 0, qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Expert menu warning"));
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new "
                            "windows sizes."));
    QCOMPARE(treeValue(window, "ExpertMenu").toInt(), menu);
    QTRY_COMPARE(rig.received(QStringLiteral("1E1")).size(), writes);
    QFETCH(bool, timing);
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("OFFDELAYA1")), timing);
    QCOMPARE(window->bExpertMenu(), timing);
}

// An enumerator's item shows what its "enable" list names and hides what its "disable" list
// names ({ENUMID} and a range counted out); an enumerator written reads back what it affects.
void TestHestaDevice::enumeratorItemShowsAndHides()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    SensorWindow* window = rig.window;
    TreeHands hands = TreeHands::of(window);
    const QStringList limits{"LimitMode1", "LimitMode2", "LimitMode3", "Keylock"};
    for (const QString& id : limits)
        QVERIFY2(window->bIsPropertyVisible(id), qPrintable(id));
    QVERIFY2(hands.pick(QStringLiteral("Mode"), QStringLiteral("Off")), qPrintable(hands.problem()));
    for (const QString& id : limits)
        QVERIFY2(!window->bIsPropertyVisible(id), qPrintable(id));
    QVERIFY(window->bIsPropertyVisible(QStringLiteral("Gain3")));
    QVERIFY2(hands.pick(QStringLiteral("Mode"), QStringLiteral("On")), qPrintable(hands.problem()));
    for (const QString& id : limits)
        QVERIFY2(window->bIsPropertyVisible(id), qPrintable(id));

    // Output 1 written: its affected window size is read again (expert menu off), after the write.
    QCOMPARE(rig.received(QStringLiteral("/018H1")).size(), 1);
    QVERIFY2(hands.pick(QStringLiteral("A1"), QStringLiteral("Normally closed")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(QStringLiteral("/018H1")).size(), 2, 5000);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    QVERIFY2(frames.lastIndexOf(QRegularExpression(QStringLiteral("RX /\\d{2}3A11.*"))) < frames.lastIndexOf(
                 QRegularExpression(QStringLiteral("RX /018H1.*"))),
             qPrintable(frames.join('\n')));
    QCOMPARE(treeValue(window, "WindowsSizeHR1").toInt(), 0);  // device value 16
    QVERIFY2(prompts.requests.size() == 1, qPrintable(prompts.requests.last().text));
}

// What a written enumerator affects comes back from the sensor; a value it does not answer
// selects the affected enumerator's last item.
void TestHestaDevice::affectedReadBack_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("item");
    QTest::newRow("answered, device value 16") << false << 0;
    QTest::newRow("unanswered") << true << 2;
}

void TestHestaDevice::affectedReadBack()
{
    QFETCH(bool, muted);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    const SensorWindowData* d = window->data();
    // The tree out of step with the sensor (16, item 0).
    window->vSetPropertyValueQuietly(window->poFindSubProperty(d->poRootProperty, "WindowsSizeHR1"), 1);
    if (muted)
        QVERIFY(rig.bKnob(QStringLiteral("mute 8H1 1")));
    d->poEnumManager->setValue(window->poFindSubProperty(d->poRootProperty, "A1"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(QStringLiteral("3A11")).isEmpty(), 5000);
    QFETCH(int, item);
    QTRY_COMPARE_WITH_TIMEOUT(treeValue(window, "WindowsSizeHR1").toInt(), item, 10000);
    QVERIFY(window->bConnected());
}

// The operation mode of the sensor's version shows, the newer one only with the expert menu on
// (the simple colour mode hides it otherwise); below 18 the window sizes per colour hide.
void TestHestaDevice::versionVisibility_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("expert");  // the sensor's expert menu
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("modeShown");  // OPERATIONMODE1 after connecting
    QTest::newRow("version 20") << "14" << "0" << true << false;
    QTest::newRow("version 20, expert menu on") << "14" << "1" << true << true;
    QTest::newRow("version 18") << "12" << "0" << true << false;
    QTest::newRow("version 16") << "10" << "0" << false << false;
}

void TestHestaDevice::versionVisibility()
{
    QFETCH(QString, firmware);
    QFETCH(QString, expert);
    QFETCH(bool, newer);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel, {QStringLiteral("--firmware"), firmware}));
    QVERIFY(rig.bKnob(QStringLiteral("set 1E ") + expert));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QCOMPARE(window->nVersion(), firmware.toInt(nullptr, 16));
    QTEST(window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")), "modeShown");
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE")), !newer);
    QCOMPARE(window->bIsPropertyVisible(QStringLiteral("WindowsSizeHRA1")), newer);
}

// While every parameter goes to the sensor, one whose row an item hid stays out.
void TestHestaDevice::hiddenPropertiesAreNotWritten()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    const SensorWindowData* d = rig.window->data();
    d->poEnumManager->setValue(rig.window->poFindSubProperty(d->poRootProperty, "Mode"), 1);
    QVERIFY(!rig.window->bIsPropertyVisible(QStringLiteral("Keylock")));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);  // the confirmation
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected to sensor"
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), 2, 20000);
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.received(QStringLiteral("2P0064")).size(), 1);
    QVERIFY(rig.received(QStringLiteral("2K0")).isEmpty());
}

// Live data after the connect: every row of the command table per cycle; the simple colour
// view's values and hue, the temperature.
void TestHestaDevice::liveData()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() >= 3, 10000);
    // One cycle: each row once, in table order.
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    const int first = frames.indexOf(QStringLiteral("RX /000D5B. @9600"));
    QVERIFY2(first >= 0 && first + 4 < frames.size(), qPrintable(frames.join('\n')));
    QCOMPARE(frames.mid(first, 5), (QStringList{"RX /000D5B. @9600", "RX /000G58. @9600", "RX /000C5C. @9600",
                                                "RX /000T4B. @9600", "RX /000S4C. @9600"}));
    const HestaStatusReading& reading = window->lastReading();
    QCOMPARE(reading.oColourValues, (QVector<int>{10, 10, 20, 20, 30, 30}));
    QCOMPARE(reading.nHue, QColor(10, 20, 30).hslHue());
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionTemperature"))->iconText(),
             QStringLiteral("31 ") + QChar(0x00B0) + QStringLiteral("C"));
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("temperatureToolbar"))->isEnabled());
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    // The simple colour view's hue, saturation and lightness go to the HSL Simple chart.
    Utils::Charts::GenericChart* hsl = window->chartPages()->hslChart();
    QTRY_VERIFY(hsl->getData(0) && hsl->getData(0)->size() > 0);
    QCOMPARE(hsl->getData(2)->size(), hsl->getData(0)->size());
    // Their curves are the ones exported.
    QString preview;
    QTimer::singleShot(0, window, [window, &preview]() {
        auto* dialog = window->findChild<Utils::ExportDialog*>();
        if (!dialog)
            return;
        preview = dialog->findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText();
        dialog->reject();
    });
    window->findChild<QAction*>(QStringLiteral("actionExport_chart_view"))->trigger();
    QVERIFY2(preview.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("HUE,Saturation,Lightness")),
             qPrintable(preview.left(120)));
    QCOMPARE(prompts.requests.size(), 1);
}

QTEST_MAIN(TestHestaDevice)
