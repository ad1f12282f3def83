// The temperature sensors' window connected: settings files, writes and their attempts, the
// marks dragged, the factory reset, the pin function, the analogue output and a loaded set.
#include "tst_tamsa_device.h"

// A file saved while °F is shown holds the unit first and the points in °F; loaded into another
// connected window the unit goes out first, then each point in °C with the sensor switched to °C
// around it, the span's ends too. A file whose point lies outside its unit's limits is refused
// and nothing is sent.
void TestTamsaDevice::settingsFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tamsa.wts"));
    {
        Rig rig;
        QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
        PromptScript prompts;
        QVERIFY(bConnect(rig, prompts));
        QVERIFY(bShowFahrenheit(rig));
        QVERIFY(rig.window->bSaveSettingsTo(path));
    }
    SettingsFile saved;
    QCOMPARE(saved.eRead(path), SettingsFile::LoadResult::Loaded);
    QVERIFY2(saved.propertyTreeData().startsWith(QStringLiteral("unit=1;1switchingOn=77.000000;")),
             qPrintable(saved.propertyTreeData()));

    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    int from = rig.sim.oLines().size();
    prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project !"
    QVERIFY(rig.window->bOpenSettings(path));
    const QStringList order = {QStringLiteral("RX /010U17A."), QStringLiteral("RX /010U07B."), QStringLiteral("RX /050S102507F."),
                               QStringLiteral("RX /010U17A.")};
    QVERIFY2(received(rig, from, order).mid(0, 4) == order, qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))));
    QCOMPARE(rig.window->nUnitIndex(), 1);
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("1switchingOn")).toDouble(), 77.0);
    // The span's end of 212 °F goes out in °C like a single edit.
    QCOMPARE(received(rig, from, {rx("0pe1000"), rx("0pe2120")}), QStringList{rx("0pe1000")});

    // 700 °F lies beyond 662 °F.
    SettingsFile beyond(QStringLiteral("Tamsafamily"), QString::fromLatin1(kModel));
    beyond.vSetPropertyTreeData(QStringLiteral("unit=1;1switchingOn=700.000000;"));
    beyond.vSetChartData(QStringLiteral("chartdata"), QString());
    const QString beyondPath = folder.filePath(QStringLiteral("beyond.wts"));
    QVERIFY(beyond.bWrite(beyondPath));
    from = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(beyondPath));
    QVERIFY2(prompts.requests.last().text.contains(QLatin1String("700")), qPrintable(prompts.requests.last().text));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), from);
}


// The options a window left in the state file take effect at "Sensor -> PC": the expert menu
// shown with "ExpertMenu" at 1 when it was on; the read-temperature option as stored, off when
// the file has no such key (although a new window reads the measured temperature). Going
// offline writes them back.
void TestTamsaDevice::storedOptions_data()
{
    QTest::addColumn<QVariant>("expertMenu");
    QTest::addColumn<QVariant>("measured");
    QTest::addColumn<bool>("expert");
    QTest::addColumn<bool>("reads");
    QTest::newRow("both on") << QVariant(true) << QVariant(true) << true << true;
    QTest::newRow("both off") << QVariant(false) << QVariant(false) << false << false;
    QTest::newRow("no keys") << QVariant() << QVariant() << false << false;
}

void TestTamsaDevice::storedOptions()
{
    QFETCH(QVariant, expertMenu);
    QFETCH(QVariant, measured);
    QFETCH(bool, expert);
    QFETCH(bool, reads);
    {
        QSettings stored(SensorWindow::oStateFilePath(), QSettings::IniFormat);
        const auto put = [&stored](const QString& key, const QVariant& value) {
            if (value.isValid())
                stored.setValue(key, value);
            else
                stored.remove(key);
        };
        put(QStringLiteral("SensorWindow/expertMenu"), expertMenu);
        put(QStringLiteral("SensorWindow/mesuredTemp"), measured);
    }
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    QVERIFY(rig.window->bReadsMeasuredTemperature());
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->bExpertMode(), expert);
    QCOMPARE(bPropertyShown(rig.window.data(), "unit"), expert);
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("ExpertMenu")).toInt(), expert ? 1 : 0);
    QCOMPARE(rig.window->bReadsMeasuredTemperature(), reads);
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("readTemp")).toInt(), reads ? 1 : 0);
    // The menu switched in the tree and "Offline" chosen: the file holds what the window shows.
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), expert ? QStringLiteral("Off") : QStringLiteral("On")),
             qPrintable(hands.problem()));
    QTRY_COMPARE(rig.window->bExpertMode(), !expert);
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    QVERIFY(!rig.window->bConnected());
    QSettings stored(SensorWindow::oStateFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("SensorWindow/expertMenu")).toBool(), !expert);
    QCOMPARE(stored.value(QStringLiteral("SensorWindow/mesuredTemp")).toBool(), reads);
}

// A change the sensor does not confirm is sent up to five times, each miss noted in the debug
// output; the fifth attempt that is taken ends it without a message.
void TestTamsaDevice::writeAttempts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("debugLine");
    // An expert item needs the expert menu; a number is typed, a choice picked.
    QTest::addColumn<bool>("expert");
    QTest::addColumn<bool>("typed");
    QTest::newRow("output type") << QStringLiteral("1type") << QStringLiteral("Normally closed")
                                 << QStringLiteral("0A11") << QStringLiteral("BUCLA type") << false << false;
    QTest::newRow("switching point") << QStringLiteral("1switchingOn") << QStringLiteral("30")
                                     << QStringLiteral("0S10300") << QStringLiteral("BUCLA 1switchingOn") << false
                                     << true;
    QTest::newRow("output drive") << QStringLiteral("1operateOutputs") << QStringLiteral("NPN")
                                  << QStringLiteral("0O11") << QStringLiteral("BUCLA 1operateOutputs") << false
                                  << false;
    QTest::newRow("pin function") << QStringLiteral("2A") << QStringLiteral("Analogue output")
                                  << QStringLiteral("0T01") << QStringLiteral("BUCLA pin") << false << false;
    QTest::newRow("span start") << QStringLiteral("0v") << QStringLiteral("10") << QStringLiteral("0pb0100")
                                << QStringLiteral("BUCLA 0v") << false << true;
    QTest::newRow("span end") << QStringLiteral("10v") << QStringLiteral("200") << QStringLiteral("0pe2000")
                              << QStringLiteral("BUCLA 10v") << false << true;
    QTest::newRow("emissivity") << QStringLiteral("emisivity") << QStringLiteral("0.9") << QStringLiteral("0e090")
                                << QStringLiteral("BUCLA emisivity") << true << true;
    QTest::newRow("laser") << QStringLiteral("laser") << QStringLiteral("On") << QStringLiteral("0L01")
                           << QStringLiteral("BUCLA laser") << true << false;
    QTest::newRow("time") << QStringLiteral("time") << QStringLiteral("1 s") << QStringLiteral("0F2") << QString()
                          << true << false;
}

void TestTamsaDevice::writeAttempts()
{
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(QString, payload);
    QFETCH(QString, debugLine);
    QFETCH(bool, expert);
    QFETCH(bool, typed);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    TreeHands hands = TreeHands::of(rig.window);
    if (expert) {
        QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")), qPrintable(hands.problem()));
        QTRY_VERIFY(rig.window->bExpertMode());
    }
    QVERIFY(rig.bKnob(QStringLiteral("mute %1 4").arg(payload)));
    const int told = prompts.requests.size();
    for (int miss = 0; miss < 4 && !debugLine.isEmpty(); ++miss)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    const bool done = typed ? hands.type(id, entry) : hands.pick(id, entry);
    QVERIFY2(done, qPrintable(hands.problem()));
    const QString frame = rx(payload.toLatin1().constData());
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(frame).size(), 5, 30000);
    // The taken attempt answered: the window's session is idle again, nothing sent once more.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 20000);
    QCOMPARE(rig.sim.oLines(frame).size(), 5);
    QCOMPARE(prompts.requests.size(), told);
    QVERIFY(rig.window->bConnected());
}

// A typed point the sensor never takes: after its attempts the window tells it and reads the
// point back, so the tree shows what the sensor holds (25.0, not the 30 typed).
void TestTamsaDevice::refusedWrite()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(rig.bKnob(QStringLiteral("mute 0S10300 100")));
    const int told = prompts.requests.size();
    const int reads = rig.sim.oLines(rx("0WC1")).size();
    // What the tree shows meanwhile: the typed value until the sensor has refused it. (On a busy
    // machine the send delay may end, and the write with its read-back run, before the editor
    // has closed.)
    QList<double> shown;
    const auto look = [&] {
        const double value = WindowSessionView::oTreeValue(rig.window, QStringLiteral("1switchingOn")).toDouble();
        if (shown.isEmpty() || shown.last() != value)
            shown << value;
    };
    QTimer probe;
    connect(&probe, &QTimer::timeout, look);
    probe.start(5);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("1switchingOn"), QStringLiteral("30")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() > told, 60000);
    QVERIFY(shown.contains(30.0));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 20000);
    QTRY_COMPARE(WindowSessionView::oTreeValue(rig.window, QStringLiteral("1switchingOn")).toDouble(), 25.0);
    probe.stop();
    look();
    QCOMPARE(shown.mid(shown.indexOf(30.0)), QList<double>({30.0, 25.0}));
    QVERIFY(rig.sim.oLines(rx("0WC1")).size() > reads);
    QVERIFY(rig.window->bConnected());
}

// A mark released on the chart: the point within the limits of the unit shown, written at once
// (in °C) and shown in the tree; one the sensor does not take is read again and told.
void TestTamsaDevice::dragMark_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("point");
    QTest::addColumn<double>("shown");
    QTest::newRow("lower mark above the limit") << 0 << 400.0 << true << QStringLiteral("0S13500")
                                                << QStringLiteral("1switchingOn") << 350.0;
    QTest::newRow("upper mark below the limit") << 1 << -30.0 << true << QStringLiteral("0S2-250")
                                                << QStringLiteral("2switchingOn") << -25.0;
    QTest::newRow("not taken") << 0 << 30.0 << false << QStringLiteral("0S10300") << QStringLiteral("1switchingOn")
                               << 25.0;
}

void TestTamsaDevice::dragMark()
{
    QFETCH(int, mark);
    QFETCH(double, value);
    QFETCH(bool, taken);
    QFETCH(QString, payload);
    QFETCH(QString, point);
    QFETCH(double, shown);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!taken)
        QVERIFY(rig.bKnob(QStringLiteral("mute %1 99").arg(payload)));
    const int told = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    emit rig.window->thresholdWindow()->emitValueChanged(unsigned(mark), value);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx(payload.toLatin1().constData())).isEmpty(), 20000);
    if (!taken) {
        QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() > told, 20000);
        QCOMPARE(prompts.requests.last().text,
                 QStringLiteral("The sensor did not take the switching point of output 1; it was read again."));
        QVERIFY(!rig.sim.oLines(rx("0WC1")).isEmpty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(WindowSessionView::oTreeValue(rig.window.data(), point).toDouble(), shown, 20000);
    QCOMPARE(prompts.requests.size() > told, !taken);
    QVERIFY(rig.window->bConnected());
}

// A mark dragged with the mouse: pressed where the plot's scale map draws its line, moved with
// the button held and released. Its output's switching point goes out at once, in tenths of a
// degree, and the tree shows what was sent.
void TestTamsaDevice::dragMarkWithThePointer_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("pixels");  // the move, positive downwards
    QTest::addColumn<QString>("point");
    QTest::addColumn<double>("before");
    QTest::newRow("lower mark up") << 0 << -12 << QStringLiteral("1switchingOn") << 25.0;
    QTest::newRow("upper mark down") << 1 << 12 << QStringLiteral("2switchingOn") << 50.0;
}

void TestTamsaDevice::dragMarkWithThePointer()
{
    QFETCH(int, mark);
    QFETCH(int, pixels);
    QFETCH(QString, point);
    QFETCH(double, before);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    Utils::ThresholdWindowWidget* marks = rig.window->thresholdWindow();
    QVERIFY(marks);
    QwtPlot* plot = rig.window->chart()->poPlot();
    QTRY_VERIFY(marks->poMark(mark)->isVisible());
    const double value = mark == 0 ? marks->getLowerMark() : marks->getUpperMark();
    QCOMPARE(value, before);
    // The mark is placed on the plot's scale once the plot has laid out the first values, which
    // can come after the mark is shown on a slow machine.
    QWidget* reached = nullptr;
    QTRY_VERIFY2((reached = MarkPointerDrag::poWidgetAt(plot, value)) == marks->poMark(mark)
                     || marks->poMark(mark)->isAncestorOf(reached),
                 reached ? reached->metaObject()->className() : "nothing");
    QSignalSpy released(marks, &Utils::ThresholdWindowWidget::emitValueChanged);
    const int from = rig.sim.oLines().size();
    const int told = prompts.requests.size();
    QVERIFY(MarkPointerDrag::bDrag(plot, value, pixels));
    QTRY_VERIFY(!released.isEmpty());
    QCOMPARE(released.first().at(0).toUInt(), unsigned(mark));
    const double dragged = released.first().at(1).toDouble();
    QVERIFY(pixels < 0 ? dragged > before : dragged < before);
    // The write of the output's point, whatever the value; then the tree shows what it carried.
    const QRegularExpression write(QStringLiteral("^RX /[0-9A-F]{2}0S%1(-?[0-9]{3,4})").arg(mark + 1));
    QString sent;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&]() {
            for (const QString& line : rig.sim.oLines().mid(from)) {
                const QRegularExpressionMatch match = write.match(line);
                if (match.hasMatch()) {
                    sent = match.captured(1);
                    return true;
                }
            }
            return false;
        }(),
        20000);
    QTRY_COMPARE_WITH_TIMEOUT(WindowSessionView::oTreeValue(rig.window.data(), point).toDouble(), sent.toInt() / 10.0,
                              20000);
    QVERIFY(qAbs(sent.toInt() / 10.0 - dragged) < 0.1 + 1e-9);
    QCOMPARE(prompts.requests.size(), told);
    QVERIFY(rig.window->bConnected());
}

// "DefaultSettings" confirmed: the reset sent until the sensor takes it (the fifth time here), then
// every value read again and the factory's emissivity written; the span's end shows 350 and the
// expert menu is off afterwards.
void TestTamsaDevice::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")), qPrintable(hands.problem()));
    QTRY_VERIFY(rig.window->bExpertMode());
    QVERIFY(rig.bKnob(QStringLiteral("mute 0R 4")));
    const int from = rig.sim.oLines().size();
    const int told = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(received(rig, from, {rx("0R"), rx("0WA2"), rx("0e095")}),
                              (QStringList{rx("0R"), rx("0R"), rx("0R"), rx("0R"), rx("0R"), rx("0WA2"), rx("0e095")}),
                              30000);
    QTRY_COMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("10v")).toDouble(), 350.0);
    QTRY_VERIFY(!rig.window->bExpertMode());
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("ExpertMenu")).toInt(), 0);
    QVERIFY(rig.window->bReadsMeasuredTemperature());
    // Only the question before the reset was asked.
    QCOMPARE(prompts.requests.size(), told + 1);
    QVERIFY(rig.window->bConnected());
}

// "2A" switched to the analogue output: the function written, the sensor's switching points read
// again (with the sensor in °C meanwhile while °F is shown); output 2's switching items and LED
// give way to its analogue items, the chart spans the analogue output's temperatures. Back to the
// switching output: the switching view and the unit's scale again.
void TestTamsaDevice::pinFunction_data()
{
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<double>("spanLow");
    QTest::addColumn<double>("spanHigh");
    QTest::addColumn<double>("switchingLow");
    QTest::addColumn<double>("switchingHigh");
    QTest::newRow("°C") << false << QStringList{rx("0T01"), rx("0WC1"), rx("0WC2")} << 0.0 << 100.0 << -50.0 << 400.0;
    QTest::newRow("°F") << true
                        << QStringList{rx("0T01"), QStringLiteral("RX /010U07B."), rx("0WC1"), rx("0WC2"),
                                       QStringLiteral("RX /010U17A.")}
                        << 32.0 << 212.0 << -60.0 << 700.0;
}

void TestTamsaDevice::pinFunction()
{
    QFETCH(bool, fahrenheit);
    QFETCH(QStringList, sent);
    QFETCH(double, spanLow);
    QFETCH(double, spanHigh);
    QFETCH(double, switchingLow);
    QFETCH(double, switchingHigh);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (fahrenheit)
        QVERIFY(bShowFahrenheit(rig));
    auto* output2 = rig.window->findChild<QAction*>(QStringLiteral("actionOutput_2"));
    QVERIFY(output2->isVisible());
    const int from = rig.sim.oLines().size();
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("2A"), QStringLiteral("Analogue output")), qPrintable(hands.problem()));
    const QStringList heads = {rx("0T01"), QStringLiteral("RX /010U07B."), rx("0WC1"), rx("0WC2"),
                               QStringLiteral("RX /010U17A.")};
    QTRY_VERIFY2_WITH_TIMEOUT(received(rig, from, heads) == sent,
                              qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))), 20000);
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QCOMPARE(rig.window->nPinFunction(), 1);
    for (const char* id : {"2switchingOn", "2type", "2operateOutputs"})
        QVERIFY2(!bPropertyShown(rig.window.data(), id), id);
    QVERIFY(bPropertyShown(rig.window.data(), "2analogoutput"));
    QVERIFY(!output2->isVisible());
    QVERIFY(rig.window->analogueLabel()->isVisible());
    QCOMPARE(rig.window->analogueLabel()->text(), QStringLiteral("Voltage (V)"));
    QCOMPARE(rig.window->chart()->getYMin(), spanLow);
    QCOMPARE(rig.window->chart()->getYMax(), spanHigh);

    QVERIFY2(hands.pick(QStringLiteral("2A"), QStringLiteral("Switching output")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx("0T00")).isEmpty(), 20000);
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QVERIFY(bPropertyShown(rig.window.data(), "2switchingOn"));
    QVERIFY(!bPropertyShown(rig.window.data(), "2analogoutput"));
    QVERIFY(output2->isVisible());
    QVERIFY(!rig.window->analogueLabel()->isVisible());
    QCOMPARE(rig.window->chart()->getYMin(), switchingLow);
    QCOMPARE(rig.window->chart()->getYMax(), switchingHigh);
    QVERIFY(rig.window->bConnected());
}

// The analogue output: its kind names the span ends and scales the right axis; a span end typed
// in the tree goes out after the send delay; the live chart's analogue value is the temperature
// scaled over the span (none for a span without a whole degree).
void TestTamsaDevice::analogueOutput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("kindFrame");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("lowFrame");
    QTest::addColumn<QString>("lowName");
    QTest::addColumn<QString>("highName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("axisLow");
    QTest::addColumn<double>("axisHigh");
    QTest::addColumn<double>("analogue");
    // 25.3 degrees over 0 to 100 degrees.
    QTest::newRow("voltage") << QStringLiteral("0 to 10 V") << QString() << QStringLiteral("0") << QString()
                             << QStringLiteral("0 volt") << QStringLiteral("10 volt") << QStringLiteral("Voltage (V)")
                             << 0.0 << 10.0 << 2.53;
    QTest::newRow("current") << QStringLiteral("4 to 20 mA") << rx("0Q01") << QStringLiteral("0") << QString()
                             << QStringLiteral("4mA") << QStringLiteral("20mA") << QStringLiteral("Current (mA)")
                             << 4.0 << 20.0 << 8.048;
    QTest::newRow("span start below zero") << QStringLiteral("0 to 10 V") << QString() << QStringLiteral("-25")
                                       << rx("0pb-250") << QStringLiteral("0 volt") << QStringLiteral("10 volt")
                                       << QStringLiteral("Voltage (V)") << 0.0 << 10.0 << 4.024;
    QTest::newRow("no whole degree between the ends") << QStringLiteral("0 to 10 V") << QString()
                                                      << QStringLiteral("100.5") << rx("0pb1005")
                                                      << QStringLiteral("0 volt") << QStringLiteral("10 volt")
                                                      << QStringLiteral("Voltage (V)") << 0.0 << 10.0 << -1.0;
}

void TestTamsaDevice::analogueOutput()
{
    QFETCH(QString, kind);
    QFETCH(QString, kindFrame);
    QFETCH(QString, low);
    QFETCH(QString, lowFrame);
    QFETCH(QString, lowName);
    QFETCH(QString, highName);
    QFETCH(QString, caption);
    QFETCH(double, axisLow);
    QFETCH(double, axisHigh);
    QFETCH(double, analogue);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.window->vSetReadsMeasuredTemperature(true);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("2A"), QStringLiteral("Analogue output")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx("0WC2")).isEmpty() && !rig.window->session()->bEditsPending(), 20000);
    if (!kindFrame.isEmpty()) {
        QVERIFY2(hands.pick(QStringLiteral("2analogoutput"), kind), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(kindFrame).isEmpty(), 20000);
    }
    if (!lowFrame.isEmpty()) {
        QVERIFY2(hands.type(QStringLiteral("0v"), low), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(lowFrame).isEmpty(), 20000);
    }
    QTRY_VERIFY(!rig.window->session()->bEditsPending());
    QCOMPARE(hands.property(QStringLiteral("0v"))->propertyName(), lowName);
    QCOMPARE(hands.property(QStringLiteral("10v"))->propertyName(), highName);
    QCOMPARE(rig.window->analogueLabel()->text(), caption);
    QCOMPARE(rig.window->chart()->getYRightMin(), axisLow);
    QCOMPARE(rig.window->chart()->getYRightMax(), axisHigh);
    // Live data on since the connect: a sample after the edits carries the new output.
    QVERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->chart()->poData()->size() >= 2, 30000);
    QCOMPARE(rig.window->chart()->currentValue(), 25.3);
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(rig.window->chart()->currentSecondValue() - analogue) < 1e-6,
                              qPrintable(QString::number(rig.window->chart()->currentSecondValue())), 10000);
}

// A settings file loaded into a connected window: with output 2 as the analogue output its
// switching items are not sent; a span start on the span's end goes out a degree higher; a span
// end outside the file's unit is refused, nothing sent.
void TestTamsaDevice::loadedSet_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("notSent");
    QTest::newRow("analogue pin") << QStringLiteral("unit=0;2switchingOn=30.000000;2type=1;2operateOutputs=1;2A=1;")
                                  << true << QStringList{rx("0T01"), rx("0pe1000")}
                                  << QStringList{rx("0S20300"), rx("0A21"), rx("0O21")};
    QTest::newRow("switching pin") << QStringLiteral("unit=0;2switchingOn=30.000000;2type=1;2operateOutputs=1;2A=0;")
                                   << true << QStringList{rx("0S20300"), rx("0A21"), rx("0O21"), rx("0T00")}
                                   << QStringList{};
    // The span's start on the end as read (100) is moved a degree up, the ends kept apart.
    QTest::newRow("span start on its end") << QStringLiteral("unit=0;0v=100.000000;") << true
                                           << QStringList{rx("0pb1010"), rx("0pe1000")} << QStringList{rx("0pb1000")};
    QTest::newRow("span end beyond its unit") << QStringLiteral("unit=0;10v=400.000000;") << false << QStringList{}
                                              << QStringList{};
}

void TestTamsaDevice::loadedSet()
{
    QFETCH(QString, values);
    QFETCH(bool, loads);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, notSent);
    QTemporaryDir folder;
    SettingsFile file(QStringLiteral("Tamsafamily"), QString::fromLatin1(kModel));
    file.vSetPropertyTreeData(values);
    file.vSetChartData(QStringLiteral("chartdata"), QString());
    const QString path = folder.filePath(QStringLiteral("set.wts"));
    QVERIFY(file.bWrite(path));
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int from = rig.sim.oLines().size();
    prompts.answerButton(QMessageBox::Ok);
    prompts.answerButton(QMessageBox::Ok);
    QCOMPARE(rig.window->bOpenSettings(path), loads);
    QStringList heads = sent;
    heads << notSent;
    QCOMPARE(received(rig, from, heads), sent);
    if (!loads) {
        QVERIFY2(prompts.requests.last().text.contains(QLatin1String("400")), qPrintable(prompts.requests.last().text));
        QVERIFY(rig.sim.oLines().mid(from).filter(QStringLiteral("RX ")).isEmpty());
    }
    QVERIFY(rig.window->bConnected());
}

// A settings file saved after live data has run keeps the chart's samples; opened into another
// window it restores them.
void TestTamsaDevice::chartInFile()
{
    QTemporaryDir folder;
    const QString problem = oChartKeptInSettingsFile<Rig>(
        folder.filePath(QStringLiteral("chart.wts")), [](Rig& rig) { return rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel); },
        [](Rig& rig, PromptScript& prompts) { return bConnect(rig, prompts); });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// "PC -> Sensor": the tree's values written, then every value read back, the read-all's
// requests after the last write.
void TestTamsaDevice::pcToSensorReadsBack()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("pcToSensor"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(), 30000);
    const QStringList lines = rig.sim.oLines(QStringLiteral("RX /0"));
    int lastWrite = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("RX /050S1")) || lines.at(i).startsWith(QLatin1String("RX /050S2")))
            lastWrite = i;
    }
    QVERIFY(lastWrite >= 0);
    const QStringList after = lines.mid(lastWrite + 1);
    for (const char* read : {"0WT", "0WU", "0WC1", "0WC2", "0WL"})
        QVERIFY2(!after.filter(rx(read).mid(3)).isEmpty(), read);
}
