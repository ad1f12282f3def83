#include "tst_kemo_device.h"

void TestKemoDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestKemoDevice::init()
{
    Morlix::Globals::setLanguage("en");
}

bool TestKemoDevice::bReadAgain(Rig& rig, PromptScript& prompts)
{
    // "Offline" chosen in the port list, then "Sensor -> PC" once more.
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    return !rig.window->bConnected() && bConnect(rig, prompts);
}

bool TestKemoDevice::bConnect(Rig& rig, PromptScript& prompts, const QString& button)
{
    prompts.answerButton(QMessageBox::Ok);  // "Successfuly connected ... " (and the PC's confirmation)
    rig.vPickPort(button);
    return QTest::qWaitFor([&rig]() { return rig.window->bConnected() && rig.window->isOnline(); }, 20000);
}

void TestKemoDevice::sensorToPc()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QStringList seen = rig.versionRequests();
    QCOMPARE(seen, (QStringList{"RX /000V49. @38400 IGNORED", "RX /000V49. @19200"}));
    QCOMPARE(rig.sim.oLines(QStringLiteral("TX /070V8M:123405.")).size(), 1);
    QCOMPARE(rig.window->firmware(), QStringLiteral("M"));
    QCOMPARE(rig.window->identification(), std::string("M"));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: M (%2 - Baud 19200)").arg(kDigital, rig.port()));
    QTRY_VERIFY(prompts.messages().contains(QStringLiteral("Successfuly connected ... ")));
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Sensor connections..."));
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QCOMPARE(rig.combo()->currentIndex(), 2);
    // A language change keeps the firmware and the rate in the title.
    const QString title = rig.window->windowTitle();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(rig.window.data(), &change);
    QCOMPARE(rig.window->windowTitle(), title);
}

void TestKemoDevice::connectRefused_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("another group") << QStringList{"--group", "17"} << false << kMismatch << int(QMessageBox::Warning);
    QTest::newRow("another type") << QStringList{"--type", "54"} << false << kMismatch << int(QMessageBox::Warning);
    QTest::newRow("silent") << QStringList{"--silent"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("wrong checksum") << QStringList{"--bad-checksum"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("another rate") << QStringList{"--rate", "57600"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("another version head") << QStringList{"--firmware", "3M"} << false << kNoAnswer
                                          << int(QMessageBox::Critical);
    QTest::newRow("too late") << QStringList{"--late", "400"} << false << kNoAnswer << int(QMessageBox::Critical);
    QTest::newRow("leading noise") << QStringList{"--leading", "zz"} << true << "Successfuly connected ... "
                                   << int(QMessageBox::Information);
    QTest::newRow("split reply") << QStringList{"--split"} << true << "Successfuly connected ... "
                                 << int(QMessageBox::Information);
    QTest::newRow("a little late") << QStringList{"--late", "30"} << true << "Successfuly connected ... "
                                   << int(QMessageBox::Information);
}

void TestKemoDevice::connectRefused()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json"), knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 20000);
    QCOMPARE(prompts.requests.first().text, message);
    QCOMPARE(int(prompts.requests.first().icon), icon);
    QCOMPARE(rig.window->bConnected(), connects);
    QCOMPARE(rig.combo()->currentIndex(), connects ? 2 : 0);
    if (connects) {
        QCOMPARE(rig.window->identification(), std::string("M"));
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: M (%2 - Baud 19200)").arg(kDigital, rig.port()));
        return;
    }
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
    QVERIFY(!rig.window->isOnline());
    if (message == QLatin1String(kNoAnswer)) {
        // Every rate was tried, last to first.
        QTRY_COMPARE(rig.versionRequests().size(), 3);
        QVERIFY(rig.versionRequests().last().startsWith(QLatin1String("RX /000V49. @9600")));
    }
}

// The same port chosen again runs the dialog again; Cancel there, or in the PC's confirmation,
// keeps the connection; "PC -> Sensor" confirmed connects again.
void TestKemoDevice::samePortAgain()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const QString title = rig.window->windowTitle();
    const int identified = rig.versionRequests().size();
    bool asked = false;
    answerConnectionDialog([&asked](ConnectionSwitchDialog* dialog) {
        asked = true;
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), "click", Qt::QueuedConnection);
    });
    // The port's entry picked again in the list.
    emit rig.combo()->activated(2);
    QTRY_VERIFY(asked);
    QTRY_COMPARE(rig.combo()->currentIndex(), 2);
    QVERIFY(rig.window->bConnected());
    QVERIFY(rig.window->isOnline());
    QCOMPARE(rig.window->windowTitle(), title);
    QCOMPARE(rig.versionRequests().size(), identified);

    // "PC -> Sensor" cancelled in its confirmation: the same.
    const int before = prompts.requests.size();
    prompts.answerButton(QMessageBox::Cancel);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    emit rig.combo()->activated(2);
    QTRY_COMPARE(prompts.requests.size(), before + 1);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Sensor settings will be overwritten with the ones from PC"));
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.versionRequests().size(), identified);

    // Confirmed: identified again, connected again.
    prompts.answerButton(QMessageBox::Ok);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pcToSensor")), "click",
                                  Qt::QueuedConnection);
    });
    emit rig.combo()->activated(2);
    QTRY_VERIFY_WITH_TIMEOUT(rig.versionRequests().size() > identified, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(), 20000);
    QCOMPARE(rig.window->windowTitle(), title);
}

// "Offline" chosen: no traffic, the title without firmware and rate; closing emits the end.
void TestKemoDevice::offlineAgain()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    rig.combo()->setCurrentIndex(0);
    emit rig.combo()->activated(0);
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
    QVERIFY(!rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), traffic);
    QSignalSpy closing(rig.window.data(), &SensorWindowBase::vAboutToClose);
    rig.window->close();
    QCOMPARE(closing.count(), 1);
}

// Closing a connected window gives the connection up before the end is announced.
void TestKemoDevice::closeWhileConnected()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QStringList order;
    QObject::connect(rig.window.data(), &SensorWindowBase::vComPortSelected, rig.window.data(),
                     [&order](const QString& port) { order << QStringLiteral("port \"%1\"").arg(port); });
    QObject::connect(rig.window.data(), &SensorWindowBase::vAboutToClose, rig.window.data(),
                     [&order]() { order << QStringLiteral("closing"); });
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    rig.window->close();
    QCOMPARE(order, (QStringList{"port \"\"", "closing"}));
    QVERIFY(!rig.window->bConnected());
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), traffic);
}

// The analogue model: a firmware letter before M hides the exposure-time optimisation, M and
// later show the channel's rate in the "baudrate" choice instead.
void TestKemoDevice::exposureRule_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("optimises");
    QTest::newRow("L") << "8L" << false;
    QTest::newRow("M") << "8M" << true;
    QTest::newRow("a") << "8a" << true;
}

void TestKemoDevice::exposureRule()
{
    QFETCH(QString, firmware);
    QFETCH(bool, optimises);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json"), {QStringLiteral("--firmware"), firmware}));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.window->bIsPropertyVisible(QStringLiteral("optimizeExposureTime")), optimises);
    QtProperty* rate = rig.window->poFindSubProperty(rig.window->data()->poRootProperty, "baudrate");
    QVERIFY(rate);
    QCOMPARE(rate->valueText(), optimises ? QStringLiteral("19200") : QStringLiteral("9600"));
    QCOMPARE(rig.window->windowTitle(),
             QStringLiteral("%1 fw: %2 (%3 - Baud 19200)").arg(kAnalog, firmware.mid(1), rig.port()));
}

// The host's automatic connect: no question, no message box, the sensor identified.
void TestKemoDevice::automaticConnect()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    rig.plugin->vAutoConnect(rig.port());
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.combo()->currentText(), rig.port());
    QVERIFY(prompts.requests.isEmpty());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: M (%2 - Baud 19200)").arg(kDigital, rig.port()));
}

// "Sensor -> PC": every read of the model fills the tree (the simulated sensors' answers).
void TestKemoDevice::readAll_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("digital") << kDigital << "kemo-digital.json"
                             << QVariantMap{{"1type", 1},          {"2type", 0},          {"1delayOff", 15},
                                            {"2delayOff", 25},     {"1delayOn", 35},      {"2delayOn", 45},
                                            {"operateOutputs", 1}, {"exposerTime", 2000}, {"1windowwidth", 20},
                                            {"1switchingOn", 490}, {"1switchingOff", 510}, {"2switchingOn", 400},
                                            {"filterFunction", 2}}
                             << QStringList{"1switchingOff", "1windowwidth"}
                             << QStringList{"2switchingOff", "2windowwidth"};
    QTest::newRow("analogue") << kAnalog << "kemo-analog.json"
                              << QVariantMap{{"0v", 100}, {"10v", 900}, {"analogoutput", 1}, {"filter", 2},
                                             {"operatesensor", 1}, {"optimizeExposureTime", 1}}
                              << QStringList{"optimizeExposureTime"} << QStringList{};
}

void TestKemoDevice::readAll()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    Rig rig;
    QVERIFY(rig.bStart(model.toLatin1().constData(), device));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), it.key()).toString(), it.value().toString());
    for (const QString& id : visible)
        QVERIFY2(rig.window->bIsPropertyVisible(id), qPrintable(id));
    for (const QString& id : hidden)
        QVERIFY2(!rig.window->bIsPropertyVisible(id), qPrintable(id));
    if (rig.window->outputCombo())
        QCOMPARE(rig.window->outputCombo()->currentIndex(), 0);
    // Each output's thresholds were refreshed twice, output 2 first.
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /020WC2")).size(), rig.window->bDigital() ? 2 : 0);
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX /020WC3")).size(), rig.window->bDigital() ? 2 : 0);
}

namespace {
// The end of the window's send delay kept back while the user types: the timer's own events do
// not reach it, so that the delay cannot run out between two values however slowly a loaded
// machine types them. Let go, the timer (still running) ends the delay with its next event.
struct SendDelayHold : QObject
{
    explicit SendDelayHold(QTimer* delay) { delay->installEventFilter(this); }
    bool bHolding = true;
    bool eventFilter(QObject*, QEvent* event) override { return bHolding && event->type() == QEvent::Timer; }
};
} // namespace

// Values typed into the tree's editors: a number three times within the send delay goes out
// once with the last value, then what the write asks to read again. The delay is held while the
// values are typed, so that they all fall within it.
void TestKemoDevice::typedWrite_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("after");  // a request that follows the write
    QTest::addColumn<QString>("reg");    // the register and what the simulator holds
    QTest::addColumn<QString>("shown");  // the row after the sensor is read again (empty: not checked)
    QTest::newRow("hysteresis") << "1hysteresis" << "9" << 3 << rx("0H100009") << rx("0WV1") << "0H1 00009" << "9";
    QTest::newRow("switching point") << "2switchingOn" << "10.01" << 1 << rx("0S201001") << rx("0WT2") << "0S2 01001"
                                     << "10.01";
    // Output 1 normally closed as read.
    QTest::newRow("output type") << "1type" << "Normally open" << 1 << rx("0A10") << QString() << "0A1 0" << "0";
    QTest::newRow("delay") << "1delayOn" << "7" << 1 << rx("0Y107") << QString() << "0Y1 07" << "7";
    // Output 1 is a window (490 ... 510 as read): its centre, then its width.
    QTest::newRow("window switching-off point") << "1switchingOff" << "530" << 1 << rx("0S551000") << rx("0S7040000")
                                                << "0S7 040000" << "530";
    QTest::newRow("window switching-on point") << "1switchingOn" << "495.5" << 1 << rx("0S550275") << rx("0S7014500")
                                               << "0S7 014500" << "495.5";
}

void TestKemoDevice::typedWrite()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(int, times);
    QFETCH(QString, sent);
    QFETCH(QString, after);
    QFETCH(QString, reg);
    QFETCH(QString, shown);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    TreeHands hands = TreeHands::of(rig.window);
    QTimer* delay = rig.window->poSendDelayTimer();
    SendDelayHold hold(delay);
    for (int i = 0; i < times; ++i) {
        if (id.endsWith(QLatin1String("type")))
            QVERIFY2(hands.pick(id, typed), qPrintable(hands.problem()));
        else
            QVERIFY2(hands.type(id, i + 1 < times ? QString::number(i + 2) : typed), qPrintable(hands.problem()));
    }
    // Nothing of it went out while the user typed; let go, the delay ends and the write follows.
    QVERIFY(delay->isActive());
    QVERIFY(rig.sim.oLines(sent.left(9)).isEmpty());
    hold.bHolding = false;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(sent).isEmpty(), 10000);
    QCOMPARE(rig.sim.oLines(sent).size(), 1);
    // One write only: the earlier values never went out.
    QCOMPARE(rig.sim.oLines(sent.left(9)).size(), 1);
    if (!after.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(after).isEmpty(), 10000);
        const QStringList lines = rig.sim.oLines();
        int written = -1;
        int read = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(sent))
                written = i;
            if (lines.at(i).startsWith(after))
                read = i;
        }
        QVERIFY(read > written);
    }
    rig.sim.vWrite("get " + reg.section(QLatin1Char(' '), 0, 0).toLatin1());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG ") + reg));
    QVERIFY(rig.window->bConnected());
    if (shown.isEmpty())
        return;
    // The tree shows what the sensor holds.
    QVERIFY(bReadAgain(rig, prompts));
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), id).toString(), shown);
}

// A write whose answer comes only after its time-out, ahead of the next request's (the output's
// thresholds read again): that request takes its own answer, not the late one; after a connection
// check the write goes out once more and its own confirmation is taken. The sensor and the tree
// hold the typed value, nothing is told.
void TestKemoDevice::belatedWrite_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("after");  // a request that follows the write once it is done
    QTest::addColumn<QString>("reg");    // the register and what the simulator holds
    QTest::newRow("hysteresis") << "1hysteresis" << "9" << "0H100009" << rx("0WV1") << "0H1 00009";
    // Its confirmation is any frame.
    QTest::newRow("switching point") << "2switchingOn" << "10.01" << "0S201001" << rx("0WT2") << "0S2 01001";
}

void TestKemoDevice::belatedWrite()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, payload);
    QFETCH(QString, after);
    QFETCH(QString, reg);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    rig.sim.vWrite(QStringLiteral("belated %1 1").arg(payload).toLatin1());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD belated")));
    const int told = prompts.requests.size();
    const int from = rig.sim.oLines().size();
    const QString sent = rx(payload.toLatin1().constData());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    // The write; the late answer with the next request (the output's thresholds read again); the
    // connection checked; the write again, then what follows a done write.
    QStringList seen;
    const auto at = [&seen](const QString& head, int from, const QString& tail = QString()) {
        for (int i = std::max(from, 0); i < seen.size(); ++i) {
            if (seen.at(i).startsWith(head) && seen.at(i).endsWith(tail))
                return i;
        }
        return -1;
    };
    int first = -1;
    int again = -1;
    const auto writtenAgain = [&]() {
        seen = rig.sim.oLines().mid(from);
        first = at(sent, 0);
        again = first < 0 ? -1 : at(sent, first + 1);
        return again >= 0 && at(after, again) > again;
    };
    QVERIFY2(QTest::qWaitFor(writtenAgain, 20000), qPrintable(seen.join(QLatin1Char('|'))));
    const int late = at(QStringLiteral("TX "), first, QStringLiteral(" BELATED"));
    const int check = at(QStringLiteral("RX /000V49. @19200"), late);
    QVERIFY2(first < late && late < check && check < again, qPrintable(seen.join(QLatin1Char('|'))));
    QCOMPARE(rig.sim.oLines(sent).size(), 2);
    rig.sim.vWrite("get " + reg.section(QLatin1Char(' '), 0, 0).toLatin1());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG ") + reg));
    QVERIFY(rig.window->bConnected());
    QCOMPARE(prompts.requests.size(), told);
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), id).toString(), typed);
    QVERIFY(bReadAgain(rig, prompts));
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), id).toString(), typed);
}

// A write the sensor does not confirm is told, and the output is read again.
void TestKemoDevice::refusedWrite()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    rig.sim.vWrite("refuse 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD refuse")));
    const int before = prompts.requests.size();
    const int typesRead = rig.sim.oLines(rx("0WT1")).size();
    prompts.answerButton(QMessageBox::Ok);
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("1hysteresis"), QStringLiteral("9")), qPrintable(hands.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.requests.size() > before, 20000);
    QVERIFY(rig.sim.oLines(rx("0WT1")).size() > typesRead);
    QVERIFY(rig.window->bConnected());
}

// "PC -> Sensor": each value of the tree goes out once, the baud rate never; the simulated
// sensor then holds the tree's values.
void TestKemoDevice::writeAll()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, QStringLiteral("pcToSensor")));
    for (const char* payload : {"0H100005", "0H200005", "0A10", "0A20", "0Y100", "0Z200", "0O01", "0er2", "0L0H", "0FS01", "0cr02000"})
        QCOMPARE(rig.sim.oLines(rx(payload)).size(), 1);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /0")).filter(QStringLiteral("?BR")).isEmpty());
    rig.sim.vWrite("get 0H1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0H1 00005")));
    QVERIFY(rig.window->bConnected());
    // The points and the window as the tree sent them.
    QStringList points;
    for (const char* id : {"2switchingOn", "1switchingOn", "1switchingOff"})
        points << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    // Read again, the tree shows what the sensor took.
    QVERIFY(bReadAgain(rig, prompts));
    QStringList read;
    for (const char* id : {"2switchingOn", "1switchingOn", "1switchingOff"})
        read << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    QCOMPARE(read, points);
    const QVariantMap written{{"1hysteresis", 5}, {"2hysteresis", 5}, {"1type", 0},    {"2type", 0},
                              {"1delayOn", 0},    {"2delayOff", 0}};
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), it.key()).toString(), it.value().toString());
}

// A settings file saved from one connected window starts with the switching types; loaded into
// a second connected window it teaches them first, then writes every value; a file for another
// sensor is refused and nothing is sent.
void TestKemoDevice::settingsFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kemo.wts"));
    {
        Rig rig;
        QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
        PromptScript prompts;
        QVERIFY(bConnect(rig, prompts));
        QCOMPARE(rig.window->oProposedSettingsName(),
                 QStringLiteral("%1-settings-%2.wts").arg(kDigital, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        QVERIFY(rig.window->bSaveSettingsTo(path));
    }
    SettingsFile saved;
    QCOMPARE(saved.eRead(path), SettingsFile::LoadResult::Loaded);
    QVERIFY(saved.propertyTreeData().startsWith(QStringLiteral("1teach=6;2teach=1;operatesensor=1;")));

    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    // "Loaded settings will override the current project !" answered with OK.
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.window->bOpenSettings(path));
    QVERIFY(prompts.messages().contains(QStringLiteral("Loaded settings will override the current project !")));
    // The simulator's output 2 is no window (type 1): its hidden switching-off point (1000 over
    // the switching-on point of 400) is wider than the width register takes and left out,
    // without a word.
    QVERIFY2(prompts.messages().filter(QStringLiteral("was not written")).isEmpty(), qPrintable(prompts.messages().join('|')));
    const QStringList sent = rig.sim.oLines(QStringLiteral("RX ")).mid(traffic);
    QVERIFY(!sent.isEmpty());
    // None of that window's requests went out (its centre in register 6).
    QVERIFY(sent.filter(QRegularExpression(QStringLiteral("^RX /[0-9A-F]{2}0S6"))).isEmpty());
    QVERIFY(sent.first().startsWith(rx("0T16")));
    // Both outputs taught before the first value is written.
    const auto at = [&sent](const QString& line) {
        for (int i = 0; i < sent.size(); ++i) {
            if (sent.at(i).startsWith(line))
                return i;
        }
        return -1;
    };
    QVERIFY(at(rx("0T21")) > 0);
    QVERIFY(at(rx("0T21")) < at(rx("0H100005")));
    rig.sim.vWrite("get 0T1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0T1 6")));
    rig.sim.vWrite("get 0H1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("REG 0H1 00005")));
    // Read again, the tree shows the file's values the sensor took: the hysteresis and output 1's
    // window.
    QStringList window;
    for (const char* id : {"1switchingOn", "1switchingOff"})
        window << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(bReadAgain(rig, prompts));
    QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("1hysteresis")).toInt(), 5);
    QStringList windowRead;
    for (const char* id : {"1switchingOn", "1switchingOff"})
        windowRead << WindowSessionView::oTreeValue(rig.window.data(), QLatin1String(id)).toString();
    QCOMPARE(windowRead, window);

    // Another sensor's file: refused, nothing sent.
    SettingsFile other(QStringLiteral("Kemofamily"), QString::fromLatin1(kAnalog));
    other.vSetPropertyTreeData(QStringLiteral("1teach=3;"));
    other.vSetChartData(QStringLiteral("chartdata"), QString());
    const QString otherPath = folder.filePath(QStringLiteral("other.wts"));
    QVERIFY(other.bWrite(otherPath));
    const int before = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bOpenSettings(otherPath));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The selected settings are not for the current sensor"));
    QCOMPARE(rig.sim.oLines(QStringLiteral("RX ")).size(), before);
}

// A settings file whose window is wider than the width register's field (output 2 a window,
// 2switchingOff 1000 over a switching-on point of 400: width 600) is refused with a message;
// none of the window's requests goes out for it (its width 0, its centre, its width), and no
// "0S" frame carries more than six characters after its register digit.
void TestKemoDevice::oversizedWindow()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.wts"));
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    vLiveData(rig, false);
    QVERIFY(rig.window->bSaveSettingsTo(path));
    SettingsFile file;
    QCOMPARE(file.eRead(path), SettingsFile::LoadResult::Loaded);
    QStringList entries = file.propertyTreeData().split(QLatin1Char(';'));
    for (QString& entry : entries) {
        if (entry.startsWith(QLatin1String("2teach=")))
            entry = QStringLiteral("2teach=3");  // a window
        if (entry.startsWith(QLatin1String("2switchingOn=")))
            entry = QStringLiteral("2switchingOn=400");
        if (entry.startsWith(QLatin1String("2switchingOff=")))
            entry = QStringLiteral("2switchingOff=1000");
    }
    file.vSetPropertyTreeData(entries.join(QLatin1Char(';')));
    QVERIFY(file.bWrite(path));
    const int traffic = rig.sim.oLines(QStringLiteral("RX ")).size();
    prompts.answerButton(QMessageBox::Ok);
    rig.window->bOpenSettings(path);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().filter(QStringLiteral("The value 600 is outside of what the sensor can take.")).size() == 1,
                             20000);
    const QStringList sent = rig.sim.oLines(QStringLiteral("RX ")).mid(traffic);
    QVERIFY(!sent.isEmpty());
    for (const QString& line : sent) {
        const QString payload = line.section(QLatin1Char(' '), 1, 1).mid(3);
        QVERIFY2(!payload.startsWith(QLatin1String("0S8000000")) && !payload.startsWith(QLatin1String("0S6")),
                 qPrintable(line));
        if (payload.startsWith(QLatin1String("0S")))
            QVERIFY2(payload.size() <= 3 + 6 + 3, qPrintable(line));  // "0S" + register, six characters, checksum and "."
    }
    QVERIFY(rig.window->bConnected());
}

QTEST_MAIN(TestKemoDevice)
