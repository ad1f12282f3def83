#include "tst_amsel_device.h"

void TestAmselDevice::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-amsel"))).isExecutable(), "simulator not built");
    Morlix::Globals::setLanguage("en");
    Morlix::Globals::vSetPresentationMode(false);
}

// Connected "Sensor -> PC": the port on the register sensors' channel with the entry's timing,
// group and type asked character by character in one frame, then "/W"; its registers shown.
void TestAmselDevice::connectSensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart());
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QVERIFY(QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000));
    QCOMPARE(rig.registered.size(), std::size_t(1));
    QCOMPARE(rig.registered.front().nConnectionType, SensorWindow::kRegisterConnectionType);
    QCOMPARE(rig.registered.front().nBaudRate, 9600);
    QCOMPARE(rig.registered.front().nCharacterDelay, 20);
    QCOMPARE(rig.registered.front().nLineDelay, 100);
    QVERIFY2(rig.sim.bWaitForLine(QStringLiteral("RX /W @9600")), qPrintable(rig.sim.oLines().join(QLatin1Char('\n'))));
    const QStringList requests = rig.sim.oLines(QStringLiteral("RX "));
    QVERIFY2(requests.size() >= 3, qPrintable(requests.join(QLatin1Char('\n'))));
    QCOMPARE(requestTexts(requests.mid(0, 3)), (QStringList{"RX /PA @9600", "RX /P@ @9600", "RX /W @9600"}));
    QVERIFY2(bCameCharacterByCharacter(requests.mid(0, 3)), qPrintable(requests.join(QLatin1Char('\n'))));
    QCOMPARE(rig.window->nDelayMs(), 10);
    // The delay is off: the faster mode 2 is written and its box ticked.
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /S1 @9600")));
    QTRY_COMPARE(rig.window->nOutputMode(), 2);
    QVERIFY(rig.window->fastModeBox()->isChecked());
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(3)),
             (QStringList{"RX /P4 @9600", "RX /R2 @9600", "RX /S1 @9600"}));
    QVERIFY2(rig.window->windowTitle().contains(QLatin1String("Baud 9600")), qPrintable(rig.window->windowTitle()));
    // The user chose the port: the end of the read is told.
    QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Successfuly connected ")});
}

// The fast-mode box clicked off and on, then "Offline" picked: modes 1, 2 and 0 written.
void TestAmselDevice::outputModes()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->nOutputMode(), 2, 20000);
    const auto stored = [&rig](const char* value) {
        rig.sim.vWrite("get 24");
        return rig.sim.bWaitForLine(QStringLiteral("REG 24:") + QLatin1String(value));
    };
    QVERIFY(stored("02"));
    QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(rig.window->nOutputMode(), 1);
    QVERIFY(stored("04"));
    QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(rig.window->nOutputMode(), 2);
    QVERIFY(stored("02"));
    rig.combo()->setFocus();
    QTest::keyClick(rig.combo(), Qt::Key_Home);
    QTRY_COMPARE(rig.window->nOutputMode(), 0);
    QVERIFY(stored("00"));
    QTRY_VERIFY(!rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

// A connected window closed through its sub-window, as the title bar's close button and the
// program's exit do: the sensor is put back to mode 0 first, so it does not stream on.
void TestAmselDevice::closeLeavesTheSensorQuiet()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bConnect());
    rig.sim.vWrite("get 24");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 24:02")));
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY(rig.window->parentWidget()->close());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /R1 @9600")));
    const QStringList after = requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before));
    QVERIFY2(after.join(QLatin1Char(',')).contains(QLatin1String("RX /P4 @9600,RX /R2 @9600,RX /R1 @9600")),
             qPrintable(after.join(QLatin1Char('\n'))));
    rig.sim.vWrite("get 24");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 24:00")));
    // A device search of the port afterwards finds the sensor quiet and tells its group and
    // type, which name the model.
    AppCore::Communication::SerialPortDevice port;
    Morlix::PortSettings settings;
    settings.oPortName = rig.sim.oFirstLine();
    port.vSetPortSettings(settings);
    const std::unique_ptr<Morlix::SensorBasic> found(AmselSensorPlugin::Core::AmselProbe::poScanForSensor(&port));
    QVERIFY(found);
    QCOMPARE(found->group(), 18);
    QCOMPARE(found->type(), std::vector<int>{3});
}

// The sensor answers no read of every register. The user reads everything with the tool
// bar's button and, while the first read waits, closes the window with its title bar's
// button; "Yes" to the question stops the read there: no further read goes out, and the
// window closes with that one request.
void TestAmselDevice::closeDuringASilentReadAll()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QVERIFY(rig.bShow());
    QPointer<QWidget> sub = rig.window->parentWidget();
    const QString read = QStringLiteral("RX /W");
    const int reads = rig.sim.oLines(read).size();
    rig.sim.vWrite("dropreads 3");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD dropreads")));
    prompts.answerButton(QMessageBox::Yes);
    // The read runs in a loop of its own until it ends: the hand on the close button comes
    // from that loop, once the sensor has the first read.
    QObject context;
    bool closeClicked = false;
    vWhen(&context, [&] { return rig.sim.oLines(read).size() > reads; },
          [&] { closeClicked = SubWindowClose::bClick(rig.window); });
    QAction* readAll = rig.window->form().poReadAll;
    QTRY_VERIFY(readAll->isEnabled());
    bool readClicked = false;
    QTimer::singleShot(0, &context, [&] { readClicked = ScreenClick::bClickAction(readAll); });
    QTRY_VERIFY_WITH_TIMEOUT(closeClicked, 20000);
    QVERIFY(readClicked);
    QTRY_VERIFY_WITH_TIMEOUT(sub.isNull() || !sub->isVisible(), 20000);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().buttons & QMessageBox::Yes, QMessageBox::Yes);
    // Given time for a second attempt, none comes.
    QVERIFY(!QTest::qWaitFor([&] { return rig.sim.oLines(read).size() > reads + 1; }, 2000));
    QCOMPARE(rig.sim.oLines(read).size(), reads + 1);
}

// Register 0x24 as the read-all finds it sets the operating mode the tree shows.
void TestAmselDevice::operatingModeFollowsTheSensor()
{
    Rig rig;
    QVERIFY(rig.bStart());
    auto* operate = static_cast<QtVariantProperty*>(TreeHands::of(rig.window).property(QStringLiteral("operatingMode")));
    QVERIFY(operate);
    QCOMPARE(operate->value().toInt(), 0);
    Prompts prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bConnect());
    // The read-all's 0x24 is 02: output-mode index 2 ("Analog RS232").
    QTRY_COMPARE(operate->value().toInt(), 2);
}

// The form: the tree's frame and the sensor space side by side in the splitter, the port list
// and the chart in the sensor space; the markers at the entry's thresholds and fixed while
// offline, at the sensor's and movable once connected. The tool-bar state goes to the
// program's settings store when the window goes.
void TestAmselDevice::formAndMarkers()
{
    Rig rig;
    QVERIFY(rig.bStart());
    auto* splitter = rig.window->findChild<QSplitter*>(QStringLiteral("splitter"));
    QVERIFY(splitter);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0)->objectName(), QStringLiteral("WidgetTreeFrame"));
    QCOMPARE(splitter->widget(1)->objectName(), QStringLiteral("sensorSpace"));
    QVERIFY(splitter->widget(1)->isAncestorOf(rig.combo()));
    auto* chartFrame = rig.window->findChild<QFrame*>(QStringLiteral("ChartFrame"));
    QVERIFY(chartFrame && chartFrame->isAncestorOf(rig.window->chart()));
    QVERIFY(splitter->widget(0)->isAncestorOf(rig.window->data()->poPropertyBrowser));
    QCOMPARE(rig.window->chart()->onMarker(), 32.0);
    QCOMPARE(rig.window->chart()->offMarker(), 192.0);
    QVERIFY(!rig.window->form().poOperationsToolBar->isEnabled());

    rig.sim.vWrite("set 21 28");
    rig.sim.vWrite("set 22 B4");
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QCOMPARE(rig.window->chart()->onMarker(), 40.0);
    QCOMPARE(rig.window->chart()->offMarker(), 180.0);
    QVERIFY(rig.window->form().poOperationsToolBar->isEnabled());
    QVERIFY(rig.window->form().poEnableLiveData->isChecked());
    QVERIFY(!rig.window->form().poOutputLedAction->isVisible());

    QSettings().remove(QStringLiteral("SensorWindow"));
    delete rig.plugin;
    rig.plugin = nullptr;
    QVERIFY(QSettings().contains(QStringLiteral("SensorWindow/state")));
    QVERIFY(QSettings().contains(QStringLiteral("SensorWindow/geometry")));
}

void TestAmselDevice::markerDragged_data()
{
    QTest::addColumn<bool>("onMarker");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("stored");
    QTest::newRow("off marker to 208") << false << 208.0 << "RX /P2" << "RX /D<00>" << "D0";
    QTest::newRow("on marker to 100") << true << 100.0 << "RX /P1" << "RX /D<94>" << "64";
}

// A marker dragged: its threshold goes to the sensor after the send delay, a threshold of 208
// as "/D" and a NUL byte.
void TestAmselDevice::markerDragged()
{
    QFETCH(bool, onMarker);
    QFETCH(double, value);
    QFETCH(QString, select);
    QFETCH(QString, store);
    QFETCH(QString, stored);
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY(QMetaObject::invokeMethod(rig.window->chart(), onMarker ? "vOnMarkerChanged" : "vOffMarkerChanged",
                                      Q_ARG(double, value)));
    QVERIFY(rig.sim.bWaitForLine(store + QStringLiteral(" @9600")));
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
             (QStringList{select + " @9600", store + " @9600"}));
    QVERIFY(rig.bStored(onMarker ? "21" : "22", qPrintable(stored)));
    QVERIFY(prompts.messages().isEmpty());
}

// "PC -> Sensor": confirmed, the window's values written (the entry's thresholds 32 and 192
// over the sensor's 40 and 180), then the faster mode 2, and told; cancelled, nothing is sent.
void TestAmselDevice::pcToSensor()
{
    Rig rig;
    QVERIFY(rig.bStart());
    rig.sim.vWrite("set 21 28");
    rig.sim.vWrite("set 22 B4");
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QStringLiteral("Successfuly connected ")), 30000);
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.window->nOutputMode(), 2);
    QVERIFY(rig.window->fastModeBox()->isChecked());
    QVERIFY(rig.bStored("21", "20"));
    QVERIFY(rig.bStored("22", "C0"));
    QVERIFY(rig.bStored("24", "02"));
    const QStringList requests = requestTexts(rig.sim.oLines(QStringLiteral("RX ")));
    QVERIFY2(!requests.contains(QStringLiteral("RX /W @9600")), qPrintable(requests.join(QLatin1Char('\n'))));
    QCOMPARE(requests.mid(0, 2), (QStringList{"RX /PA @9600", "RX /P@ @9600"}));
    QVERIFY(prompts.requests.first().text.contains(QLatin1String("overwritten")));
}

// A "PC -> Sensor" transfer that loses the sensor half-way says so and is not told as
// connected; the window is offline and the next transfer asks again.
void TestAmselDevice::pcToSensorLost()
{
    Rig rig;
    QVERIFY(rig.bStart());
    // The identification's two answers, then the first write's two.
    rig.sim.vWrite("silentafter 4");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silentafter")));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    const auto toldLost = [&prompts]() {
        const QStringList told = prompts.messages();
        return told.size() == 2 && told.last().contains(QLatin1String("stopped answering while its parameters were written"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(toldLost(), 60000);
    QTRY_VERIFY(!rig.window->bConnected());
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QVERIFY(!prompts.messages().contains(QStringLiteral("Successfuly connected ")));
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /W")).isEmpty());
}

void TestAmselDevice::pcToSensorCancelled()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    prompts.answerButton(QMessageBox::Cancel);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_COMPARE(prompts.requests.size(), 1);
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QVERIFY(!rig.window->bConnected());
    QVERIFY(rig.registered.empty());
    QVERIFY(rig.sim.oLines(QStringLiteral("RX ")).isEmpty());
}

// Factory defaults confirmed: the defaults frame, every register read again, then output
// mode 0, the live-data action and the box off; refused by a silent sensor: offline.
void TestAmselDevice::factoryDefaults()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->form().poDefaultSettings->trigger();
    QTRY_COMPARE(rig.window->nOutputMode(), 0);
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
             (QStringList{"RX /P4 @9600", "RX /R2 @9600", "RX /P? @9600", "RX /D0 @9600", "RX /P3 @9600",
                          "RX /R0 @9600", "RX /W @9600", "RX /P4 @9600", "RX /R2 @9600", "RX /R1 @9600"}));
    QVERIFY(rig.bStored("24", "00"));
    QVERIFY(!rig.window->fastModeBox()->isChecked());
    QVERIFY(!rig.window->form().poEnableLiveData->isChecked());
    QVERIFY(rig.window->bConnected());

    rig.sim.vWrite("silent 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD silent 1 OK")));
    prompts.answerButton(QMessageBox::Ok);
    rig.window->form().poDefaultSettings->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 20000);
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
}

// The connection check: while connected the sensor is identified again (in the faster mode the
// stream's queries stand in for the periodic check: unanswered, they ask the sensor); a silent
// sensor takes the window offline with one message, the box of a connect that finds none.
void TestAmselDevice::connectionCheck()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QVERIFY(!rig.window->session()->bWatching());
    const int identified = rig.sim.oLines(QStringLiteral("RX /PA")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /PA")).size() > identified, 20000);
    QVERIFY(rig.window->bConnected());
    rig.sim.vWrite("silent 1");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 30000);
    QTRY_COMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(prompts.messages(), QStringList{DeviceSession::oSilentAtConnectText()});
    QCOMPARE(int(prompts.requests.first().icon), int(QMessageBox::Critical));
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    // The title names the sensor and what the port choice shows.
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("RKS 20 (Offline)"));
}

// An analogue operating mode chosen: the connection check rests (nothing goes to a sensor
// whose operating mode is not shown); a digital one: it runs again.
void TestAmselDevice::connectionCheckRestsInAnalogueMode()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    // (The stream of the faster mode stands in for the check meanwhile.)
    DeviceSession* session = rig.window->session();
    QVERIFY(!session->bWatching());
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    // The tree shows the sensor's mode 2 ("Analog RS232") at first: the edits start away from it.
    for (const int mode : {0, 2, 0, 2, 1, 2}) {
        rig.window->poProperty(2)->setValue(mode);
        QCOMPARE(rig.window->poProperty(2)->value().toInt(), mode);
        QCOMPARE(session->bWatching(), mode <= 1 && !session->bLiveData());
    }
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

void TestAmselDevice::teach_data()
{
    QTest::addColumn<bool>("shortReply");
    QTest::addColumn<double>("on");
    QTest::addColumn<double>("off");
    QTest::newRow("taught") << false << 40.0 << 180.0;
    QTest::newRow("reply too short") << true << 32.0 << 192.0;
}

// A teach: the sensor's new thresholds become the markers; a reply too short is a failed
// teach that changes nothing.
void TestAmselDevice::teach()
{
    QFETCH(bool, shortReply);
    QFETCH(double, on);
    QFETCH(double, off);
    Rig rig;
    QVERIFY(rig.bStart(shortReply ? QStringList{"--short-teach"} : QStringList()));
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QCOMPARE(rig.window->bTeach(), !shortReply);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /T @9600")));
    QCOMPARE(rig.window->chart()->onMarker(), on);
    QCOMPARE(rig.window->chart()->offMarker(), off);
    QCOMPARE(rig.window->nValue(QStringLiteral("thresholdLow")), int(on));
}

void TestAmselDevice::readAllRetried_data()
{
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("mode");
    QTest::newRow("read on the third attempt") << 2 << 0 << 2;
    QTest::newRow("three unanswered") << 3 << 3 << -1;
}

// An unanswered read of every register is tried again, three attempts in all, without a
// message; the count of failures is the window's and starts again after a good read.
void TestAmselDevice::readAllRetried()
{
    QFETCH(int, unanswered);
    QFETCH(int, failures);
    QFETCH(int, mode);
    Rig rig;
    QVERIFY(rig.bStart());
    rig.sim.vWrite(QByteArray("dropreads ") + QByteArray::number(unanswered));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD dropreads")));
    Prompts prompts;
    rig.vPickPort();
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /W")).size(), 3, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->nReadAllFailures(), failures, 20000);
    if (mode >= 0)
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->nOutputMode(), mode, 20000);
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
    if (failures > 0) {
        // Read again with the tool bar's button.
        QVERIFY(rig.bShow());
        auto* bar = rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        QVERIFY(bar);
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(rig.window->form().poReadAll));
        QVERIFY(button);
        QTRY_VERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(rig.window->nReadAllFailures(), 0);
        QCOMPARE(rig.sim.oLines(QStringLiteral("RX /W")).size(), 4);
    }
}

void TestAmselDevice::autoConnect_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connected");
    QTest::newRow("answers") << QStringList() << true;
    QTest::newRow("silent") << QStringList{"--silent"} << false;
}

// The automatic connect asks nothing: the sensor identified, every register read and the
// faster mode written; a silent sensor leaves the list at "Offline".
void TestAmselDevice::autoConnect()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connected);
    Rig rig;
    QVERIFY(rig.bStart(knobs));
    Prompts prompts;
    rig.window->vAutoConnect(rig.sim.oFirstLine());
    QCOMPARE(rig.window->bConnected(), connected);
    QCOMPARE(rig.window->nOutputMode(), connected ? 2 : -1);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /W")).size(), connected ? 1 : 0);
    QCOMPARE(rig.combo()->currentIndex(), connected ? 2 : 0);
    QVERIFY(!qApp->activeModalWidget());
}

// Chart values: dropped while offline; drawn while connected, with the chart tools enabled;
// "Clear chart history" answered Yes empties the chart and disables them again.
void TestAmselDevice::chartValues()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    rig.window->updateChart(12);
    QCOMPARE(rig.window->chart()->poData()->size(), 0);
    QVERIFY(rig.bConnect());
    rig.window->updateChart(127);
    QCOMPARE(rig.window->chart()->poData()->size(), 1);
    QVERIFY(rig.window->form().poClearHistory->isEnabled());
    QVERIFY(rig.window->form().poExportChartData->isEnabled());
    prompts.answerButton(QMessageBox::Yes);
    rig.window->form().poClearHistory->trigger();
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Do you really want to clear chart history ?"));
    QCOMPARE(rig.window->chart()->poData()->size(), 0);
    QVERIFY(!rig.window->form().poClearHistory->isEnabled());
    QVERIFY(!rig.window->form().poExportChartData->isEnabled());
}

void TestAmselDevice::stream_data()
{
    QTest::addColumn<bool>("ledDisplay");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("ledOn");
    QTest::newRow("faster mode: the signal") << false << QByteArray("output 1") << false;
    QTest::newRow("LED display: switched on") << true << QByteArray("output 1") << true;
    QTest::newRow("LED display: switched off") << true << QByteArray("output 0") << false;
}

// What the sensor sends by itself while connected: in the faster mode "\r7F\n" is drawn as
// 127; with the LED display "/S1." lights the LED action and "/S0." puts it out.
void TestAmselDevice::stream()
{
    QFETCH(bool, ledDisplay);
    QFETCH(QByteArray, output);
    QFETCH(bool, ledOn);
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    if (ledDisplay) {
        QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(rig.window->nOutputMode(), 1);
        // Lit before, so that a frame switching it off is seen.
        rig.window->updateLED(!ledOn);
    }
    rig.sim.vWrite(output);
    rig.sim.vWrite("signal 7F");
    rig.sim.vWrite("stream 50");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD stream 50 OK")));
    if (ledDisplay) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->form().poOutputLedAction->isEnabled(), ledOn, 10000);
        QCOMPARE(rig.window->chart()->poData()->size(), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->chart()->poData()->size() > 0, 10000);
        QCOMPARE(rig.window->chart()->currentValue(), 127.0);
    }
    QVERIFY(rig.window->bConnected());
    QVERIFY(prompts.messages().isEmpty());
}

// What the plot shows while the sensor streams, on the screen: for 30 s its time axis holds
// the newest sample and follows it. After more than 10 s of the LED display, back in
// the faster mode the view jumps to the sample that ends the pause.
void TestAmselDevice::plotFollowsTheStream()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    Prompts prompts;
    QVERIFY(rig.bConnect());
    rig.sim.vWrite("signal 7F");
    rig.sim.vWrite("stream 50");
    Utils::SimpleTimeChart* chart = rig.window->chart();
    const PlotReading shown(chart->poPlot());
    const auto newestShown = [chart, &shown]() {
        return chart->poData()->size() > 0 && shown.nPoints() > 0
               && shown.oBottomRange().normalized().contains(chart->poData()->oLast().x());
    };
    const auto where = [chart, &shown]() {
        return QStringLiteral("view %1 .. %2, newest %3")
            .arg(shown.oBottomRange().minValue(), 0, 'f', 0)
            .arg(shown.oBottomRange().maxValue(), 0, 'f', 0)
            .arg(chart->poData()->size() > 0 ? chart->poData()->oLast().x() : 0.0, 0, 'f', 0);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(newestShown(), qPrintable(where()), 10000);
    const int first = chart->poData()->size();
    QElapsedTimer streaming;
    streaming.start();
    while (streaming.elapsed() < 30000) {
        // Looked at twice a second, as the samples come.
        QTest::qWait(500);
        QVERIFY2(newestShown(), qPrintable(where()));
        QVERIFY(chart->isLiveView());
        QVERIFY(shown.bShowsThePresent());
    }
    QVERIFY(chart->poData()->size() > first + 30);

    // The LED display for a while: the sensor reports its switching state, no signal.
    QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(rig.window->nOutputMode(), 1);
    const int beforePause = chart->poData()->size();
    const double pauseStart = chart->poData()->oLast().x();
    // The pause itself: 11 s without a signal.
    QTest::qWait(11000);
    QCOMPARE(chart->poData()->size(), beforePause);
    QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(rig.window->nOutputMode(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(chart->poData()->size() > beforePause + 5, 10000);
    QVERIFY(chart->poData()->oLast().x() > pauseStart + 10000);
    QVERIFY2(newestShown(), qPrintable(where()));
    QVERIFY(chart->isLiveView());
    QVERIFY(shown.bShowsThePresent());
    QVERIFY(rig.window->bConnected());
}

// Text the sensor sends outside a query: two analogue frames and a switching frame give one
// chart value and the LED; nothing is left in the buffer, a frame half arrived waits for its
// rest. Offline nothing is drawn.
void TestAmselDevice::receivedText()
{
    Rig rig;
    QVERIFY(rig.bStart());
    Prompts prompts;
    rig.window->vDataReceived(QStringLiteral("\r40\n"));
    QCOMPARE(rig.window->chart()->poData()->size(), 0);
    QVERIFY(rig.bConnect());
    // The LED display shows the LED action.
    QTest::mouseClick(rig.window->fastModeBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(rig.window->nOutputMode(), 1);
    rig.window->updateLED(false);
    rig.window->vDataReceived(QStringLiteral("\r40\n\r41\n/S1."));
    QCOMPARE(rig.window->chart()->poData()->size(), 1);
    QCOMPARE(rig.window->chart()->currentValue(), 64.0);
    QVERIFY(rig.window->form().poOutputLedAction->isEnabled());
    QVERIFY(rig.window->receiveBuffer().isEmpty());
    // A frame half arrived waits for the rest.
    rig.window->vDataReceived(QStringLiteral("\r7"));
    QCOMPARE(rig.window->receiveBuffer(), QStringLiteral("\r7"));
    rig.window->vDataReceived(QStringLiteral("F\n"));
    QCOMPARE(rig.window->chart()->currentValue(), 127.0);
    QVERIFY(rig.window->receiveBuffer().isEmpty());
}

// The tree: the plain sensor's entries; the sensor's thresholds once connected; a threshold
// typed into its editor written after the send delay (208: "/D" and a NUL byte); a language
// change builds the tree again with the values kept and frees the old one.
void TestAmselDevice::tree()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bShow());
    QtTreePropertyBrowser* browser = rig.window->data()->poPropertyBrowser;
    QCOMPARE(browser->properties().size(), 1);
    QCOMPARE(browser->properties().first()->propertyName(), QStringLiteral(" Sensor"));
    QCOMPARE(entryNames(browser->properties().first()->subProperties()),
             (QStringList{" Output", "Teach modus", "Teach-in", " Operate Sensor", " Delay", "Enabled", " Modus",
                          " Value (ms)", " Threshold", " On", " Off", " Filter"}));
    TreeHands hands(browser);
    // " Operate Sensor" is built but not shown for this sensor.
    for (QtProperty* entry : browser->properties().first()->subProperties()) {
        if (entry->propertyName() == QLatin1String(" Operate Sensor"))
            QVERIFY(!browser->isItemVisible(browser->items(entry).first()));
        else
            QVERIFY(browser->isItemVisible(browser->items(entry).first()));
    }
    QCOMPARE(rig.window->poProperty(7)->value().toInt(), 192);

    rig.sim.vWrite("set 21 28");
    rig.sim.vWrite("set 22 B4");
    Prompts prompts;
    QVERIFY(rig.bConnect());
    QCOMPARE(rig.window->poProperty(6)->value().toInt(), 40);
    QCOMPARE(rig.window->poProperty(7)->value().toInt(), 180);

    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    QVERIFY2(hands.type(QStringLiteral("thresholdHigh"), QStringLiteral("208")), qPrintable(hands.problem()));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /D<00> @9600")));
    QCOMPARE(requestTexts(rig.sim.oLines(QStringLiteral("RX ")).mid(before)),
             (QStringList{"RX /P2 @9600", "RX /D<00> @9600"}));
    QVERIFY(rig.bStored("22", "D0"));
    QCOMPARE(rig.window->chart()->offMarker(), 208.0);

    QPointer<QtVariantPropertyManager> old(rig.window->propertyManager());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(rig.window, &change);
    QVERIFY(old.isNull());
    QVERIFY(rig.window->propertyManager());
    QCOMPARE(rig.window->poProperty(7)->value().toInt(), 208);
    QCOMPARE(rig.window->poProperty(6)->value().toInt(), 40);
    QCOMPARE(browser->properties().size(), 1);
    QVERIFY(prompts.messages().isEmpty());
}

// File -> Save writes the text form (three quoted header lines, the tree's values by entry,
// the chart, the layout); loading it into a window puts the values back.
void TestAmselDevice::settingsSavedAndLoaded()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rks.wts"));
    Prompts prompts;
    prompts.answerFile(path);
    rig.window->propertyManager()->setValue(rig.window->poProperty(6), 50);
    rig.window->propertyManager()->setValue(rig.window->poProperty(7), 100);
    rig.window->propertyManager()->setValue(rig.window->poProperty(8), 1);
    rig.window->form().poSaveSettings->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() >= 6);
    QCOMPARE(lines.at(0), QByteArray("pluginid=\"AmselSensors\""));
    QCOMPARE(lines.at(1), QByteArray("sensorid=\"RKS 20\""));
    QCOMPARE(lines.at(2), QByteArray("OUTPUT=\"-1\""));
    QCOMPARE(lines.at(3), QByteArray("0,0,0,0,0,0,50,100,1,"));

    rig.window->propertyManager()->setValue(rig.window->poProperty(6), 7);
    rig.window->propertyManager()->setValue(rig.window->poProperty(8), 0);
    prompts.answerFile(path);
    rig.window->form().poOpenSettings->trigger();
    QCOMPARE(rig.window->poProperty(6)->value().toInt(), 50);
    QCOMPARE(rig.window->poProperty(7)->value().toInt(), 100);
    QCOMPARE(rig.window->poProperty(8)->value().toInt(), 1);
    QCOMPARE(rig.window->chart()->onMarker(), 50.0);
    QVERIFY(prompts.messages().isEmpty());
}

QTEST_MAIN(TestAmselDevice)
