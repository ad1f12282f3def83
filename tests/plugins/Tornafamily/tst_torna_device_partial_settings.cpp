#include "tst_torna_device.h"

// A settings file without its parameters, opened while connected with the tag in reach:
// nothing goes to the tag, and the window says why.
void TestTornaDevice::partialSettingsFile()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("jamMonitoring"), 6);
    QTemporaryDir folder;
    QString xml = QString::fromUtf8(rig.oSaveSettings(prompts, folder.filePath(QStringLiteral("roller.wts"))));
    const QRegularExpression parameters(QStringLiteral("<propertytreedata[^>]*/>|<propertytreedata.*</propertytreedata>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QVERIFY(xml.contains(parameters));
    xml.remove(parameters);
    const QString partName = folder.filePath(QStringLiteral("part.wts"));
    QFile part(partName);
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.write(xml.toUtf8());
    part.close();
    QVERIFY(rig.window->bTagPresent());
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    const int messages = prompts.messages().size();
    prompts.answerFile(partName);
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->poAction("actionOpen_Settings")->trigger();
    QCOMPARE(prompts.messages().mid(messages),
             (QStringList{QStringLiteral("Loaded settings will override the current project"),
                          QStringLiteral("The settings file was incomplete: nothing was written to the sensor.")}));
    // The polls go on meanwhile; nothing is written.
    const int polls = rig.sim.oLines(QStringLiteral("RX AT+I")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX AT+I")).size() > polls + 5, 10000);
    QVERIFY(rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+[wW]"))).isEmpty());
}

// A settings file opened offline marks the switching distance 0 or 1 in its visibility map;
// the row is shown again for the device type. The whole write of "PC -> Sensor" takes the
// distance from the tree only where the map holds 1; with 0 the tag keeps its own (byte 8).
void TestTornaDevice::gatedByTheVisibilityMap_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("register35");
    QTest::newRow("marked 0") << "0" << "AT+W35,4\\r 80 ";
    QTest::newRow("marked 1") << "1" << "AT+W35,4\\r 33 ";
}

void TestTornaDevice::gatedByTheVisibilityMap()
{
    QFETCH(QString, mark);
    QFETCH(QString, register35);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QTemporaryDir folder;
    QString xml = QString::fromUtf8(rig.oSaveSettings(prompts, folder.filePath(QStringLiteral("roller.wts"))));
    QVERIFY(xml.contains(QStringLiteral("switchingDistance=50;")));
    QVERIFY(xml.contains(QStringLiteral("<switchingDistance data=\"1\"/>")));
    xml.replace(QStringLiteral("switchingDistance=50;"), QStringLiteral("switchingDistance=20;"));
    xml.replace(QStringLiteral("<switchingDistance data=\"1\"/>"), QStringLiteral("<switchingDistance data=\"%1\"/>").arg(mark));
    const QString marked = folder.filePath(QStringLiteral("marked.wts"));
    QFile file(marked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    file.close();
    prompts.answerFile(marked);
    prompts.answerButton(QMessageBox::Ok);
    rig.window->poAction("actionOpen_Settings")->trigger();
    QCOMPARE(rig.value("switchingDistance"), 20);
    QCOMPARE(rig.window->visibilityMap().value(QStringLiteral("switchingDistance")), mark.toInt());
    QVERIFY(rig.window->bIsPropertyVisible(QStringLiteral("switchingDistance")));
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLOCK ACCEPTED"), 20000));
    const QStringList written = rig.oReceived().filter(QStringLiteral("AT+W35,4"));
    QCOMPARE(written.size(), 1);
    QVERIFY2(written.first().startsWith(register35), qPrintable(written.first()));
}

// "PC -> Sensor", confirmed: the tree goes to the tag whole ("AT+W") and the window is in
// write mode.
void TestTornaDevice::connectPcToSensor()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLOCK ACCEPTED"), 20000));
    QTRY_VERIFY(rig.window->isOnline());
    QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
    QVERIFY(rig.window->poAction("actionWrite_Mode")->isChecked());
    QTRY_VERIFY(prompts.messages().contains(Rig::oConnectedText()));
    const QStringList sent = rig.oReceived();
    // The catalogue's defaults over the sensor's block: delays 0, 0, 1, 2, 0, 0 s, 50 %.
    QVERIFY(sent.contains(QStringLiteral("AT+W33,4\\r 00 00 00 00")));
    QVERIFY(sent.contains(QStringLiteral("AT+W34,4\\r 0A 14 00 00")));
    QCOMPARE(sent.filter(QStringLiteral("AT+w32,4\\r FD 02 01 00")).size(), 1);
}

// In write mode two edits within the send delay give one transaction of the last value; the
// sensor's confirmation decides whether the change is written.
void TestTornaDevice::writeEdit_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << QString() << true;
    QTest::newRow("closing refused") << QStringLiteral("refuseclosing 1") << false;
}

void TestTornaDevice::writeEdit()
{
    QFETCH(QString, knob);
    QFETCH(bool, confirmed);
    // The send delay at its own length, so that both edits surely fall within it.
    const double scale = Utils::Platform::Pause::timeScale();
    Utils::Platform::Pause::setTimeScale(1.0);
    const std::shared_ptr<void> restore(nullptr, [scale](void*) { Utils::Platform::Pause::setTimeScale(scale); });
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("jamMonitoring"), 6);
    prompts.answerButton(QMessageBox::Ok);
    // Write mode chosen with the tag in reach: the tree goes to it whole first.
    rig.vWriteMode();
    QVERIFY(rig.oReceived().contains(QStringLiteral("AT+W34,4\\r 1E 28 32 3C")));
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    QVERIFY(rig.bShow());
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    // The polls and the write show no busy waiter (the write its own progress window).
    DialogsShown waiters(rig.window->senderUi());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("jamMonitoring"), QStringLiteral("4")), qPrintable(hands.problem()));
    QVERIFY2(hands.type(QStringLiteral("jamMonitoring"), QStringLiteral("3")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.oReceived(from).filter(QStringLiteral("AT+w32,4")).isEmpty(), 10000);
    QTRY_VERIFY(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")) || !confirmed);
    const QStringList sent = rig.oReceived(from).filter(QRegularExpression(QStringLiteral("^AT\\+(R3[2-6]|w)")));
    const QStringList expected{"AT+R33\\r",
                               "AT+R34\\r",
                               "AT+R35\\r",
                               "AT+R36\\r",
                               "AT+w33,4\\r 00 00 0A 14",
                               "AT+w34,4\\r 1E 28 32 1E",
                               "AT+w35,4\\r 80 02 18 00",
                               "AT+w36,4\\r 02 19 AE 0B",
                               "AT+w32,4\\r FD 02 01 00",
                               "AT+R32\\r"};
    QCOMPARE(sent, confirmed ? expected : QStringList(expected.mid(0, 9)));
    QCOMPARE(waiters.nShown, 0);
    if (confirmed) {
        QTRY_COMPARE(rig.window->oCompletionText(), QStringLiteral("Transmission successfully"));
        QVERIFY(!rig.window->bUnconfirmedEdit());
        // The write's progress ends with the completion text and hides.
        TornaSenderUi* sender = rig.window->senderUi();
        QVERIFY(sender->bWriting());
        QTRY_COMPARE(sender->label()->text(), QStringLiteral("Transmission successfully"));
        QTRY_VERIFY(!sender->isVisible());
        QCOMPARE(sender->progressBar()->value(), TornaSenderUi::nWriteSteps);
    } else {
        QTRY_VERIFY(!prompts.messages().filter(QStringLiteral("was not written")).isEmpty());
        QVERIFY(rig.window->bUnconfirmedEdit());
        QCOMPARE(rig.value("jamMonitoring"), 3);
    }
}

// The pin-2 function editor: the pin's entries under the inputs' and outputs' headings, grey
// and not to be picked; "Jam" (entry 8) in write mode is one transaction with the function
// code 4 in byte 12.
void TestTornaDevice::pinFunctionEditor_data()
{
    QTest::addColumn<QString>("register35");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<int>>("plain");
    QTest::newRow("plain pins") << QStringLiteral("80 02 18 00")
                                << QStringList{QStringLiteral("1 Input"), QStringLiteral("6 Output")} << QList<int>();
    // Wake on the BZ pin (byte 10, bit 5): the extra pin functions' list, entry 3 not to be
    // picked but not a heading.
    QTest::newRow("extra pin functions") << QStringLiteral("80 02 38 00")
                                         << QStringList{QStringLiteral("1 Input"), QStringLiteral("6 Output")}
                                         << QList<int>{3};
}

void TestTornaDevice::pinFunctionEditor()
{
    QFETCH(QString, register35);
    QFETCH(QStringList, headings);
    QFETCH(QList<int>, plain);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(QStringLiteral("set 35 ") + register35));
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QTRY_COMPARE(rig.value("pin2Function"), 2);
    prompts.answerButton(QMessageBox::Ok);
    rig.vWriteMode();
    QVERIFY(rig.bShow());
    TreeHands hands = TreeHands::of(rig.window);
    auto* combo = qobject_cast<QComboBox*>(hands.open(QStringLiteral("pin2Function")));
    QVERIFY2(combo, qPrintable(hands.problem()));
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->count(), 11);
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    QVERIFY(model);
    QStringList shownHeadings;
    QList<int> shownPlain;
    for (int row = 0; row < combo->count(); ++row) {
        const QStandardItem* item = model->item(row);
        if (item->isSelectable())
            continue;
        if (item->background().color() != QColor(140, 165, 205)) {
            shownPlain << row;
            continue;
        }
        QCOMPARE(item->foreground().color(), QColor(Qt::white));
        shownHeadings << QString::number(row) + QLatin1Char(' ') + item->text();
    }
    QCOMPARE(shownHeadings, headings);
    QCOMPARE(shownPlain, plain);
    // With a folder given, a picture of the open list for a look by eye.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QVERIFY(combo->view()->window()->grab().save(shots + QStringLiteral("/torna-pin-function.png")));
        combo->hidePopup();
    }

    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY2(hands.pick(QStringLiteral("pin2Function"), QStringLiteral("Jam")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.oReceived(from).filter(QStringLiteral("AT+w32,4")).isEmpty(), 10000);
    QTRY_VERIFY(rig.oReceived(from).contains(QStringLiteral("AT+R32\\r")));
    const QStringList received = rig.oReceived(from);
    const QStringList pinWrites = received.filter(QStringLiteral("AT+w36,4"));
    QCOMPARE(pinWrites.size(), 1);
    QVERIFY2(pinWrites.first().startsWith(QStringLiteral("AT+w36,4\\r 04 ")), qPrintable(pinWrites.first()));
    QCOMPARE(received.filter(QStringLiteral("AT+w32,4")).size(), 1);
    QCOMPARE(rig.value("pin2Function"), 8);
}

// A change made while no tag lies on the reader goes to the next tag, whole ("AT+W"); it
// counts as written only when the sensor confirms it.
void TestTornaDevice::changeWaitsForTheTag_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << QString() << true;
    QTest::newRow("closing refused") << QStringLiteral("refuseclosing 1") << false;
    QTest::newRow("tag at level 9") << QStringLiteral("level 9") << true;
}

void TestTornaDevice::changeWaitsForTheTag()
{
    QFETCH(QString, knob);
    QFETCH(bool, confirmed);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    prompts.answerButton(QMessageBox::Ok);
    rig.vWriteMode();
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bTagPresent(), 10000);
    rig.vEdit("jamMonitoring", 2);
    // The send delay passes without a tag: nothing is written, the change waits.
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QVERIFY(rig.window->bUnconfirmedEdit());
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    // Counted before the tag comes back: the whole write may be done before the knob's answer.
    const QString outcome = confirmed ? QStringLiteral("BLOCK ACCEPTED") : QStringLiteral("CLOSING REFUSED");
    const int outcomes = rig.sim.oLines(outcome).size();
    QVERIFY(rig.bKnob(QStringLiteral("tag 1")));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(outcome).size() > outcomes, 10000);
    if (confirmed) {
        QTRY_VERIFY(!rig.window->bUnconfirmedEdit());
    } else {
        QTRY_VERIFY(!prompts.messages().filter(QStringLiteral("The parameters were not written")).isEmpty());
        QVERIFY(rig.window->bUnconfirmedEdit());
        QVERIFY(rig.window->oCompletionText().isEmpty());
    }
    const QStringList sent = rig.oReceived(from);
    QCOMPARE(sent.filter(QStringLiteral("AT+W33,4")).size(), 1);
    QVERIFY(sent.filter(QStringLiteral("AT+w33")).isEmpty());
    QVERIFY(sent.contains(QStringLiteral("AT+W34,4\\r 1E 28 32 14")));
}

// The factory reset through its button: code 4 to the command register, its answer awaited
// three times, then, 1500 ms after the last one, the tree shows the factory block; a reset
// the sensor does not confirm in time is told, without the success text and sound.
void TestTornaDevice::factoryReset_data()
{
    QTest::addColumn<int>("reads");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << 3 << true;
    QTest::newRow("not confirmed") << 5 << false;
}

void TestTornaDevice::factoryReset()
{
    QFETCH(int, reads);
    QFETCH(bool, confirmed);
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bKnob(QStringLiteral("resetreads %1").arg(reads)));
    QVERIFY(rig.bKnob(QStringLiteral("set 33 00 00 32 14")));
    QVERIFY(rig.window->bReadParameterBlock());
    QCOMPARE(rig.value("switchOnDelay"), 5);
    QVERIFY(rig.bShow());
    QVERIFY(rig.bKnob(QStringLiteral("stamps 1")));
    const int sounds = rig.window->nSuccessSounds();
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bClickFactoryReset());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("FACTORY RESET")));
    QTRY_COMPARE(rig.value("switchOnDelay"), 1);
    QCOMPARE(prompts.messages().filter(QStringLiteral("did not confirm the factory reset")).isEmpty(), confirmed);
    QCOMPARE(rig.oReceived().filter(QStringLiteral("AT+w32,4\\r FD 02 04 00")).size(), 1);
    QCOMPARE(rig.window->oCompletionText() == QStringLiteral("Transmission successfully"), confirmed);
    QCOMPARE(rig.window->nSuccessSounds() - sounds, confirmed ? 1 : 0);
    // Three answers of the command register, then the pause, then the block read again.
    QStringList lines = rig.sim.oLines(QStringLiteral("RX ")).mid(from);
    lines = lines.mid(lines.indexOf(QRegularExpression(QStringLiteral("^RX AT\\+w32,4\\\\r FD 02 04 00.*"))) + 1);
    QCOMPARE(lines.mid(0, 3).filter(QStringLiteral("RX AT+R32")).size(), 3);
    QVERIFY2(!lines.value(3).startsWith(QStringLiteral("RX AT+R32")), qPrintable(lines.value(3)));
    const int readAgain = lines.indexOf(QRegularExpression(QStringLiteral("^RX AT\\+R(5|11|33)\\\\r.*")));
    QVERIFY(readAgain >= 3);
    const int pause = Rig::nStamp(lines.at(readAgain)) - Rig::nStamp(lines.at(2));
    QVERIFY2(pause >= qRound(1500 * Utils::Platform::Pause::timeScale()), qPrintable(QString::number(pause)));
}

// A close while the connect waits for the tag stops it; the program goes on.
void TestTornaDevice::closeDuringTheTagWait()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--no-tag")}));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    QTimer closer;
    QString hint;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&rig, &closer, &hint]() {
        if (rig.sim.oLines(QStringLiteral("RX AT+R11")).isEmpty() || !rig.window)
            return;
        closer.stop();
        // The connect hint asks for the tag meanwhile.
        if (rig.window->senderUi()->isVisible())
            hint = rig.window->senderUi()->label()->text();
        rig.window->close();
    });
    closer.start(5);
    rig.vPickPort();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window || !rig.window->isVisible(), 20000);
    QVERIFY(!closer.isActive());
    QVERIFY2(hint.contains(QStringLiteral("Please put the USB stick closer")), qPrintable(hint));
    QTRY_VERIFY(!rig.window || !rig.window->isBusy());
    QVERIFY(rig.window.isNull() || !rig.window->bConnected());
}

// The reader falls silent; read mode chosen on the tool bar reads the tag (its identity, then
// the block), and while its first request waits the user clicks the sub-window's ×: the read
// stops there, with no further request, the window closes, and the program goes on.
void TestTornaDevice::closeDuringASilentBlockRead()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    rig.area.resize(1000, 700);
    rig.area.show();
    rig.window->parentWidget()->showNormal();
    rig.window->parentWidget()->setGeometry(0, 0, 980, 680);
    QVERIFY(QTest::qWaitForWindowExposed(&rig.area));
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    QVERIFY(bar);
    // Write mode first (its write of the tree done), so that read mode is the user's choice.
    QVERIFY(ScreenClick::bClickAction(rig.window->poAction("actionWrite_Mode"), bar));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->poAction("actionWrite_Mode")->isChecked() && !rig.window->isBusy(), 20000);
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    const int from = rig.sim.oLines(QStringLiteral("RX ")).size();
    // The read's register requests: the tag's identity, then the block.
    const auto blockReads = [&rig, from]() {
        return rig.sim.oLines(QStringLiteral("RX ")).mid(from).filter(QRegularExpression(QStringLiteral("^RX AT\\+R"))).size();
    };
    prompts.answerButton(QMessageBox::Yes);
    QPointer<QWidget> sub = rig.window->parentWidget();
    QObject context;
    bool closeClicked = false;
    // The read waits in a loop of its own: the click on the × comes from there.
    vWhen(&context, [&]() { return rig.window && rig.window->isBusy(); },
          [&]() { closeClicked = SubWindowClose::bClick(rig.window); });
    QTimer::singleShot(0, &context, [&rig, bar]() { ScreenClick::bClickAction(rig.window->poAction("actionRead_Mode"), bar); });
    QTRY_VERIFY_WITH_TIMEOUT(closeClicked, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(sub.isNull() || !sub->isVisible(), 10000);
    // Its first request, the tag's inventory, was the last: the identity and the block are
    // never asked for.
    QVERIFY(!QTest::qWaitFor([&]() { return blockReads() > 0; }, 2000));
    QTRY_VERIFY(!rig.window || !rig.window->isBusy());
}

// The factory reset's button follows the tag: lifted, the next poll's answer disables it, and
// a click on it sends nothing; back on the reader, the button is enabled again. The window's
// own reset, for a tag lifted after the last poll, asks for the sensor and sends nothing.
void TestTornaDevice::factoryResetWithoutTag()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    QVERIFY(rig.bConnect(prompts));
    QVERIFY(rig.bShow());
    QAction* reset = rig.window->poAction("actionDefaultSettings");
    QTRY_VERIFY(reset->isEnabled());
    QVERIFY(rig.bKnob(QStringLiteral("tag 0")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bTagPresent(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!reset->isEnabled(), 5000);
    auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
    QWidget* button = bar ? bar->widgetForAction(reset) : nullptr;
    QVERIFY(button && button->isVisible() && !button->isEnabled());
    const int told = prompts.requests.size();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(prompts.requests.size(), told);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bRestoreFactorySettings());
    QVERIFY(!prompts.messages().filter(QStringLiteral("place the sensor")).isEmpty());
    QVERIFY(rig.oReceived().filter(QStringLiteral("AT+w32")).isEmpty());
    QVERIFY(rig.bKnob(QStringLiteral("tag 1")));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bTagPresent(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled() && button->isEnabled(), 5000);
}
