#include "tst_tamsa_device.h"

bool TestTamsaDevice::bConnect(Rig& rig, PromptScript& prompts)
{
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    if (!QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 30000))
        return false;
    rig.area.resize(1200, 900);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget()))
        sub->showMaximized();
    rig.area.show();
    rig.window->activateWindow();
    return QTest::qWaitForWindowExposed(rig.window);
}

bool TestTamsaDevice::bShowFahrenheit(Rig& rig)
{
    TreeHands hands = TreeHands::of(rig.window);
    // The unit is an expert item: its row shows once the window has taken the expert menu
    // (on a busy machine after the pick has returned).
    if (!hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("On")) ||
        !QTest::qWaitFor([&hands]() { return hands.row(QStringLiteral("unit")) != nullptr; }, 30000) ||
        !hands.pick(QStringLiteral("unit"), QStringLiteral("°F"))) {
        qWarning().noquote() << hands.problem();
        return false;
    }
    return QTest::qWaitFor([&rig]() { return rig.window->nUnitIndex() == 1; }, 30000);
}

// "Sensor -> PC": the pin function, the unit, the sensor to °C, the switching points, the output
// types and drives, the analogue output and its span, the emissivity, the time and the laser.
void TestTamsaDevice::readAll()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QStringList order = {rx("0WT"),  rx("0WU"),  rx("0U0"),  rx("0WC1"), rx("0WC2"), rx("0WA1"),
                               rx("0WA2"), rx("0WO1"), rx("0WO2"), rx("0WQ"),  rx("0Wb"),  rx("0We"),
                               rx("0Wm"),  rx("0WF"),  rx("0WL")};
    QCOMPARE(received(rig, 0, order), order);
    const auto value = [&rig](const char* id) {
        return WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toDouble();
    };
    QCOMPARE(value("1switchingOn"), 25.0);
    QCOMPARE(value("2switchingOn"), 50.0);
    QCOMPARE(value("0v"), 0.0);
    QCOMPARE(value("10v"), 100.0);
    QCOMPARE(value("emisivity"), 0.95);
    QCOMPARE(rig.window->nUnitIndex(), 0);
    QCOMPARE(rig.window->nPinFunction(), 0);
}

// °F chosen: the sensor told, the switching point of 25 °C shown as 77; a point or a span end typed
// in °F goes out in °C with the sensor switched to °C around it, and back also when it is not
// taken; a pin function not taken switches the sensor back as well, and the user is told.
void TestTamsaDevice::fahrenheit_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<bool>("taken");
    const QString toCelsius = QStringLiteral("RX /010U07B.");
    const QString toFahrenheit = QStringLiteral("RX /010U17A.");
    // 86 °F is 30 °C, 230 °F 110 °C.
    QTest::newRow("taken") << QStringLiteral("1switchingOn") << QStringLiteral("86") << true
                           << QStringLiteral("0S10300") << QStringList{toCelsius, rx("0S10300"), toFahrenheit} << true;
    QTest::newRow("not answered") << QStringLiteral("1switchingOn") << QStringLiteral("86") << true
                                  << QStringLiteral("0S10300") << QStringList{toCelsius, rx("0S10300"), toFahrenheit}
                                  << false;
    QTest::newRow("span end not answered") << QStringLiteral("10v") << QStringLiteral("230") << true
                                           << QStringLiteral("0pe1100")
                                           << QStringList{toCelsius, rx("0pe1100"), toFahrenheit} << false;
    QTest::newRow("pin function not answered") << QStringLiteral("2A") << QStringLiteral("Analogue output") << false
                                               << QStringLiteral("0T01")
                                               << QStringList{rx("0T01"), toCelsius, toFahrenheit} << false;
}

void TestTamsaDevice::fahrenheit()
{
    QFETCH(QString, id);
    QFETCH(QString, entry);
    QFETCH(bool, typed);
    QFETCH(QString, payload);
    QFETCH(QStringList, order);
    QFETCH(bool, taken);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShowFahrenheit(rig));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /010U17A.")).size(), 1);
    TreeHands hands = TreeHands::of(rig.window);
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("1switchingOn")).toDouble(), 77.0);
    QCOMPARE(rig.window->temperatureLabel()->text(), QStringLiteral("Temperature in °F"));
    if (!taken)
        QVERIFY(rig.bKnob(QStringLiteral("mute %1 99").arg(payload)));
    const int from = rig.sim.oLines().size();
    const int told = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY2(typed ? hands.type(id, entry) : hands.pick(id, entry), qPrintable(hands.problem()));
    QTRY_VERIFY2_WITH_TIMEOUT(collapsed(received(rig, from, order)).mid(0, 3) == order,
                              qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))), 20000);
    if (!taken)
        QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() > told, 20000);
    else
        QVERIFY(!rig.sim.oLines(QStringLiteral("RX /010WD0D.")).isEmpty());
    QVERIFY(rig.window->bConnected());
}

void TestTamsaDevice::baudRate_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirmed") << int(QMessageBox::Yes) << true;
    QTest::newRow("declined") << int(QMessageBox::No) << false;
}

// A new baud rate picked in the tree: asked first (No the default); confirmed, it is sent once
// and the window goes offline; declined, nothing is sent and the channel's rate is shown again.
void TestTamsaDevice::baudRate()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QtProperty* rate = rig.window->poFindSubProperty(rig.window->data()->poRootProperty, "baudrate");
    QVERIFY(rate);
    QTRY_COMPARE_WITH_TIMEOUT(rate->valueText(), QStringLiteral("38400"), 10000);
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::StandardButton(answer));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("baudrate"), QStringLiteral("115200")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 10000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The new baud rate is activated after the power supply voltage "
                                                          "is applied anew and reconnected with Kalvio."));
    QCOMPARE(prompts.requests.last().defaultButton, QMessageBox::No);
    if (written) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 10000);
        QCOMPARE(rig.sim.oLines(rx("0?BR6")).size(), 1);
        QCOMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rate->valueText(), QStringLiteral("38400"), 10000);
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /0")).filter(QStringLiteral("?BR")).isEmpty());
        QVERIFY(rig.window->bConnected());
        // With a folder given, a picture of the window for a look by eye.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(rig.area.grab().save(shots + QStringLiteral("/tamsa-baudrate.png")));
    }
}

// The version request at 38400 Bd, until the sensor answers or twelve went unanswered.
void TestTamsaDevice::identification_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("repeated");  // the second attempt logged
    QTest::newRow("answers") << QStringList{} << true << 1 << false;
    // A connect chosen in the port list identifies twice, twelve requests each.
    QTest::newRow("silent") << QStringList{"--silent"} << false << 24 << true;
    QTest::newRow("another group") << QStringList{"--group", "27"} << false << 1 << false;
}

void TestTamsaDevice::identification()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(int, requests);
    QFETCH(bool, repeated);
    if (repeated)
        QTest::ignoreMessage(QtDebugMsg, "Connecting repetated");
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel, knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 30000);
    QCOMPARE(rig.window->bConnected(), connects);
    QTRY_COMPARE(rig.received(QStringLiteral("/000V49.")).size(), requests);
    for (const QString& line : rig.received(QStringLiteral("/000V49.")))
        QVERIFY2(line.contains(QLatin1String("@38400")), qPrintable(line));
    if (connects) {
        QCOMPARE(rig.window->firmware(), QStringLiteral("3"));
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: 3 (%2 - Baud 38400)").arg(kModel, rig.port()));
    } else {
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    }
}

// Live data on: "/020D0e0C." four times, then "/010WD0D."; the chart takes the measured
// temperature (or the other one), the LEDs the output bits ("01": output 1 lit).
void TestTamsaDevice::liveData_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<double>("value");
    QTest::newRow("measured temperature") << "sensorToPc" << true << 25.3;
    QTest::newRow("the other temperature") << "sensorToPc" << false << 24.5;
    QTest::newRow("measured temperature, PC -> Sensor") << "pcToSensor" << true << 25.3;
}

// Live data on after the connect, in either direction, without a click.
void TestTamsaDevice::liveData()
{
    QFETCH(QString, button);
    QFETCH(bool, measured);
    QFETCH(double, value);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(button);
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(), 30000);
    rig.window->vSetReadsMeasuredTemperature(measured);
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    const auto polls = [&rig]() {
        QStringList seen;
        for (const QString& line : rig.sim.oLines(QStringLiteral("RX /0"))) {
            if (line.startsWith(QLatin1String("RX /020D0e0C.")) || line.startsWith(QLatin1String("RX /010WD0D.")))
                seen << line.section(QLatin1Char(' '), 1, 1);
        }
        return seen;
    };
    QTRY_VERIFY_WITH_TIMEOUT(polls().size() >= 10, 30000);
    const QString status = QStringLiteral("/020D0e0C.");
    const QString outputs = QStringLiteral("/010WD0D.");
    // From the first status request on (a "PC -> Sensor" reads the outputs among its writes).
    QTRY_VERIFY_WITH_TIMEOUT(polls().size() >= polls().indexOf(status) + 10, 30000);
    const QStringList seen = polls();
    const int first = seen.indexOf(status);
    if (button == QLatin1String("sensorToPc"))
        QCOMPARE(first, 0);
    QCOMPARE(seen.mid(first, 10), (QStringList{status, status, status, status, outputs, status, status, status, status,
                                               outputs}));
    QTRY_VERIFY(rig.window->chart()->poData()->size() >= 4);
    QTRY_COMPARE(rig.window->chart()->poData()->oLast().y(), value);
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled());
    QVERIFY(!rig.window->findChild<QAction*>(QStringLiteral("actionOutput_2"))->isEnabled());
}

// A sensor that answers with wrong checksums only is missed: the poll's misses lead to the
// connection check, which finds no sensor, and the window goes offline and says so.
void TestTamsaDevice::onlyCorruptAnswers()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    const int versions = rig.sim.oLines(QStringLiteral("RX /000V")).size();
    rig.sim.vWrite("badck 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD badck 1 OK"), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 60000);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /000V")).size() > versions);
    QTRY_VERIFY(prompts.messages().contains(
        QStringLiteral("The sensor did not respond, please make sure it is properly connected.")));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
}

// The two marks are the switching points: no window zone is drawn between them, and the
// analogue caption stays hidden with the switching pin.
void TestTamsaDevice::marksWithoutWindowZone()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    Utils::ThresholdWindowWidget* marks = rig.window->thresholdWindow();
    QVERIFY(marks);
    QVERIFY(marks->poMark(Utils::ThresholdWindowWidget::UpperMark)->isVisible());
    QVERIFY(marks->poMark(Utils::ThresholdWindowWidget::LowerMark)->isVisible());
    QVERIFY(!marks->poUpperZone() || !marks->poUpperZone()->isVisible());
    QVERIFY(!marks->poLowerZone() || !marks->poLowerZone()->isVisible());
    auto* caption = rig.window->findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(caption);
    QVERIFY(!caption->isVisible());
}

QTEST_MAIN(TestTamsaDevice)
