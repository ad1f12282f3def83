// The switching sensors' window connected: live data and its misses, the chart's marks dragged,
// the teach buttons, the analogue points, the baud rate, the factory reset and the thresholds.
#include "tst_kemo_device.h"

void TestKemoDevice::vLiveData(Rig& rig, bool on)
{
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    if (live->isChecked() != on)
        live->trigger();
}

// Live data on after the connect, in either direction, without a click: the value is asked
// seven times, the output state the eighth, one request in flight; the chart takes the values,
// the LEDs the output state; off: the polls end.
void TestKemoDevice::liveData_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Sensor -> PC") << "sensorToPc";
    QTest::newRow("PC -> Sensor") << "pcToSensor";
}

void TestKemoDevice::liveData()
{
    QFETCH(QString, button);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts, button));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(rig.window->session()->bLiveData());
    const auto pollsSeen = [&rig]() {
        return rig.sim.oLines(QStringLiteral("RX /020D0e")) + rig.sim.oLines(QStringLiteral("RX /020WQ3"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(pollsSeen().size() >= 9, 20000);
    QStringList polls;
    for (const QString& line : rig.sim.oLines(QStringLiteral("RX /020"))) {
        if (pollsSeen().contains(line))
            polls << line;
    }
    QVERIFY(polls.size() >= 9);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(polls.at(i), i == 7 ? QStringLiteral("RX /020WQ328. @19200") : QStringLiteral("RX /020D0e0C. @19200"));
    // Chart minimum 0: "0D01234" is 12.34. The output state 3: output 1 (type 1 as read, bit 1
    // set) on, output 2 (type 0, bit 0 set) off.
    QTRY_VERIFY(nSamples(rig) >= 7);
    QCOMPARE(dLastSample(rig), 12.34);
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("chartToolbar"))->isEnabled());
    // The output types as read ("PC -> Sensor" wrote the tree's, type 0 each: both off).
    const bool read = button == QLatin1String("sensorToPc");
    QCOMPARE(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled(), read);
    QVERIFY(!rig.window->findChild<QAction*>(QStringLiteral("actionOutput_2"))->isEnabled());
    // A streamed value follows.
    rig.sim.vWrite("status 0D0e 0D05000");
    QTRY_COMPARE_WITH_TIMEOUT(dLastSample(rig), 50.0, 20000);
    vLiveData(rig, false);
    QVERIFY(!rig.window->session()->bLiveData());
}

// The analogue sample is the low point plus the streamed offset, the low point as the tree
// holds it, fractions included.
void TestKemoDevice::liveAnalog_data()
{
    QTest::addColumn<QString>("low");  // typed into "0v" (empty: as read)
    QTest::addColumn<double>("plotted");
    // Low point 100 and high point 900 as read: "+012345" is 112.345.
    QTest::newRow("as read") << QString() << 112.345;
    QTest::newRow("typed with a fraction") << QStringLiteral("250.5") << 262.845;
}

void TestKemoDevice::liveAnalog()
{
    QFETCH(QString, low);
    QFETCH(double, plotted);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!low.isEmpty()) {
        rig.area.show();
        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window));
        TreeHands hands = TreeHands::of(rig.window);
        QVERIFY2(hands.type(QStringLiteral("0v"), low), qPrintable(hands.problem()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->session()->bEditsPending(), 20000);
    }
    vLiveData(rig, true);
    QTRY_VERIFY_WITH_TIMEOUT(nSamples(rig) >= 2, 20000);
    QTRY_COMPARE(dLastSample(rig), plotted);
    // The simulator's log comes through a pipe of its own, and may come after its answers.
    QTRY_VERIFY(rig.sim.oLines(QStringLiteral("RX /020D0059.")).size() >= 2);
}

int TestKemoDevice::nPolls(Rig& rig)
{
    return rig.sim.oLines(QStringLiteral("RX /020D0e")).size() + rig.sim.oLines(QStringLiteral("RX /020WQ3")).size();
}

bool TestKemoDevice::bPolling(Rig& rig, PromptScript& prompts)
{
    if (!rig.bStart(kDigital, QStringLiteral("kemo-digital.json")) || !bConnect(rig, prompts))
        return false;
    auto* live = rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    return QTest::qWaitFor([&rig, live]() { return live->isChecked() && rig.window->session()->bLiveData() && nPolls(rig) >= 3; },
                           20000);
}

// Live data polls beside the user's work: no "updating..." pop-up keeps the window from the
// user while the status polls run.
void TestKemoDevice::liveDataKeepsTheWindowUsable()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.area.show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int polled = rig.sim.oLines(QStringLiteral("RX /020D0e0C.")).size();
    QCOMPARE(nUpdatingSeen(40, 50), 0);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX /020D0e0C.")).size() > polled + 5);
}

namespace {

// Counts the queued calls the window's thread receives for the channel's finishes (on the
// channel itself, on a request's wait or on a poll handed over without waiting).
class FinishCalls : public QObject
{
public:
    int nCalls = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall
            && (watched->inherits("Morlix::CommunicationInterface") || watched->inherits("Utils::ProgressBarUi")
                || watched->inherits("CorvelSensorPlugin::Core::SessionFrameRequest")))
            ++nCalls;
        return false;
    }
};

} // namespace

// The answer of a poll comes from the channel's thread to the window's in one queued call: the
// channel's copy of the request and the wait for it learn of the finish together.
void TestKemoDevice::steadyPollsComeBackInOneCallEach()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bPolling(rig, prompts));
    const auto polls = [&rig]() { return nPolls(rig); };
    FinishCalls calls;
    qApp->installEventFilter(&calls);
    const int before = polls();
    QTRY_VERIFY_WITH_TIMEOUT(polls() >= before + 20, 20000);
    qApp->removeEventFilter(&calls);
    const int polled = polls() - before;
    // (One request may be on its way at either end of the count.)
    QVERIFY2(calls.nCalls <= polled + 1, qPrintable(QStringLiteral("%1 calls for %2 polls").arg(calls.nCalls).arg(polled)));
    QVERIFY(calls.nCalls >= polled - 1);
}

// Each poll is handed to the channel and its answer taken when the channel reports it: while
// live data runs, the window's thread never waits for a poll in a request's nested loop.
void TestKemoDevice::pollsWaitInNoLoop()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bPolling(rig, prompts));
    const auto polls = [&rig]() { return nPolls(rig); };
    // Each answer a few milliseconds late, so that a poll waiting for it would wait most of the
    // time; a probe on the window's thread, which a poll waiting in a nested loop would run there.
    rig.sim.vWrite("late 5");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD late 5 OK")));
    int probes = 0;
    int insideWaits = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&probes, &insideWaits]() {
        ++probes;
        if (Utils::ProgressBarUi::bAnyWaiting())
            ++insideWaits;
    });
    const int before = polls();
    const int samples = nSamples(rig);
    probe.start();
    QTRY_VERIFY_WITH_TIMEOUT(polls() >= before + 40 && probes >= 40, 20000);
    probe.stop();
    QCOMPARE(insideWaits, 0);
    QVERIFY(nSamples(rig) > samples + 10);
    QVERIFY(rig.window->bConnected());
}

// Three missed polls in a row, and the connection check unanswered too: the window goes offline
// and says so once; the polls end.
void TestKemoDevice::pollMissesLost()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY(rig.window->session()->bLiveData());
    const QString lost = QStringLiteral("The sensor did not respond, please make sure it is properly connected.");
    const int messages = prompts.messages().count(lost);
    for (const char* payload : {"0V", "0WQ3", "0D0e"}) {
        rig.sim.vWrite(QStringLiteral("mute %1 99").arg(QLatin1String(payload)).toLatin1());
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD mute %1 99 OK").arg(QLatin1String(payload))));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 30000);
    QTRY_COMPARE(prompts.messages().count(lost), messages + 1);
    // The check (the version request) came after the third missed poll, not before.
    const QStringList lines = rig.sim.oLines();
    const int check = lines.indexOf(QStringLiteral("RX /000V49. @19200 MUTED"));
    QVERIFY(check >= 0);
    int missed = 0;
    for (const QString& line : lines.mid(0, check))
        missed += line.endsWith(QLatin1String(" MUTED")) ? 1 : 0;
    QCOMPARE(missed, 3);
    QVERIFY(!rig.window->session()->bOnline());
    QVERIFY(!rig.window->session()->bLiveData());
    QVERIFY(!rig.window->session()->bPollTimed());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
}

// Two missed answers in a row are allowed, the third checks the connection: a sensor that
// still answers stays connected and the polls go on.
void TestKemoDevice::pollMisses()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int identified = rig.versionRequests().size();
    rig.sim.vWrite("mute 0D0e 3");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD mute")));
    vLiveData(rig, true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /020D0e0C. @19200 MUTED")).size(), 3, 20000);
    // The check identifies the sensor again, at each rate from the last until it answers.
    QTRY_COMPARE_WITH_TIMEOUT(rig.versionRequests().size(), identified + 2, 20000);
    QCOMPARE(rig.versionRequests().last(), QStringLiteral("RX /000V49. @19200"));
    QTRY_VERIFY_WITH_TIMEOUT(nSamples(rig) >= 1, 20000);
    QVERIFY(rig.window->bConnected());
    QVERIFY(rig.window->session()->bLiveData());
    // The check came after the third miss, not before.
    const QStringList lines = rig.sim.oLines();
    const QString muted = QStringLiteral("RX /020D0e0C. @19200 MUTED");
    const int first = lines.indexOf(muted);
    const int third = lines.lastIndexOf(muted);
    const int check = lines.indexOf(QStringLiteral("RX /000V49. @19200"), first);
    QVERIFY(first >= 0);
    QVERIFY(check > third);
}

// A value reply that fails its frame check adds no sample; the polls go on.
void TestKemoDevice::pollBadChecksum()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.sim.vWrite("badck 1");
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD badck")));
    vLiveData(rig, true);
    // The polls run from the connect on: one the sensor took before the command was answered
    // well. Once a poll after the command reached the sensor, every earlier answer has been taken
    // (one poll in flight at a time); from then on none adds a sample.
    const auto pollsAfterCommand = [&rig]() {
        const QStringList lines = rig.sim.oLines();
        int command = -1;
        for (int i = 0; command < 0 && i < lines.size(); ++i)
            command = lines.at(i).startsWith(QLatin1String("CMD badck")) ? i : -1;
        int polls = 0;
        for (int i = command + 1; command >= 0 && i < lines.size(); ++i)
            polls += lines.at(i).startsWith(QLatin1String("RX /020D0e0C.")) ? 1 : 0;
        return polls;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pollsAfterCommand() >= 1, 20000);
    const int before = nSamples(rig);
    QTRY_VERIFY_WITH_TIMEOUT(pollsAfterCommand() >= 5, 20000);
    QCOMPARE(nSamples(rig), before);
    QVERIFY(rig.window->bConnected());
    rig.sim.vWrite("badck 0");
    QTRY_VERIFY_WITH_TIMEOUT(nSamples(rig) >= 1, 20000);
    QCOMPARE(dLastSample(rig), 12.34);
}

bool TestKemoDevice::bShown(Rig& rig)
{
    // Room for the whole tree, as on a desktop.
    rig.area.resize(1400, 1000);
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget()))
        sub->showMaximized();
    rig.area.show();
    rig.window->activateWindow();
    return QTest::qWaitForWindowExposed(rig.window);
}

QStringList TestKemoDevice::oReceived(Rig& rig, int from, const QStringList& heads)
{
    QStringList seen;
    for (const QString& line : rig.sim.oLines().mid(from)) {
        for (const QString& head : heads) {
            if (line.startsWith(head))
                seen << head;
        }
    }
    return seen;
}

bool TestKemoDevice::bInOrder(const QStringList& seen, const QStringList& expected)
{
    int next = 0;
    for (const QString& line : seen) {
        if (next < expected.size() && line == expected.at(next))
            ++next;
    }
    return next == expected.size();
}

// A mark of the threshold window released where the user dragged it: a window-type output
// (output 1, type 6 as read: the window 490 ... 510) writes the width 0, the centre and the
// width, in this order; a switching point (output 2, type 1) is written alone, truncated to
// hundredths and within the chart range (0 ... 1000). Then the output is read again; a write
// the sensor refuses is told.
void TestKemoDevice::dragMarks_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<double>("width");  // the window width shown after the writes (-1: none)
    QTest::newRow("upper mark of a window") << 1 << 1 << 530.0 << false
                                            << QStringList{rx("0S7000000"), rx("0S551000"), rx("0S7040000")} << 40.0;
    QTest::newRow("lower mark of a window") << 1 << 0 << 500.0 << false
                                            << QStringList{rx("0S7000000"), rx("0S550500"), rx("0S7010000")} << 10.0;
    QTest::newRow("switching point truncated") << 2 << 0 << 123.456 << false << QStringList{rx("0S212345")} << -1.0;
    QTest::newRow("switching point below the range") << 2 << 1 << -20.0 << false << QStringList{rx("0S200000")}
                                                     << -1.0;
    QTest::newRow("refused window") << 1 << 1 << 530.0 << true << QStringList{rx("0S7000000")} << -1.0;
}

void TestKemoDevice::dragMarks()
{
    QFETCH(int, output);
    QFETCH(int, mark);
    QFETCH(double, value);
    QFETCH(bool, refused);
    QFETCH(QStringList, frames);
    QFETCH(double, width);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    rig.window->outputCombo()->setCurrentIndex(output - 1);
    if (refused) {
        rig.sim.vWrite("refuse 1");
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("CMD refuse")));
    }
    const int from = rig.sim.oLines().size();
    const int messages = prompts.requests.size();
    prompts.answerButton(QMessageBox::Ok);
    emit rig.window->thresholdWindow()->emitValueChanged(unsigned(mark), value);
    const QString read = rx(output == 1 ? "0WT1" : "0WT2");
    // The writes in their order, then the output read again.
    QTRY_COMPARE_WITH_TIMEOUT(oReceived(rig, from, frames + QStringList{read}), frames + QStringList{read}, 20000);
    QCOMPARE(prompts.requests.size() > messages, refused);
    if (refused)
        QCOMPARE(prompts.requests.last().text,
                 QStringLiteral("The sensor did not confirm the switching point of output 1; it was read again."));
    if (width >= 0.0)
        QCOMPARE(WindowSessionView::oTreeValue(rig.window.data(), QStringLiteral("1windowwidth")).toDouble(), width);
    QVERIFY(rig.window->bConnected());
}

// A teach button of the tree clicked: a window is taught between the width 0 and the width shown
// written again; the switching type is read after the teach, and once more with the output's
// thresholds.
void TestKemoDevice::teachButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("window") << "1teachWindow"
                            << QStringList{rx("0S7000000"), rx("0T13"), rx("0WT1"), rx("0S7020000"), rx("0WT1")};
    QTest::newRow("foreground") << "1teachForeground" << QStringList{rx("0T11"), rx("0WT1"), rx("0WT1")};
    QTest::newRow("external background of output 2") << "2externTeachBackground"
                                                     << QStringList{rx("0T25"), rx("0WT2"), rx("0WT2")};
}

void TestKemoDevice::teachButton()
{
    QFETCH(QString, button);
    QFETCH(QStringList, frames);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    // The switching types as read (output 1: 6, output 2: 1) named on the buttons.
    QtProperty* root = rig.window->data()->poRootProperty;
    Utils::ButtonManager* buttons = rig.window->data()->poButtonManager;
    QCOMPARE(buttons->value(rig.window->poFindSubProperty(root, "1externTeachWindow")), QStringLiteral("Teached"));
    QCOMPARE(buttons->value(rig.window->poFindSubProperty(root, "1teachWindow")), QStringLiteral("Teach-In"));
    QCOMPARE(buttons->value(rig.window->poFindSubProperty(root, "2teachForeground")), QStringLiteral("Teached"));
    const int from = rig.sim.oLines().size();
    TreeHands hands = TreeHands::of(rig.window);
    QWidget* editor = hands.open(button);
    QVERIFY2(editor, qPrintable(hands.problem()));
    auto* push = qobject_cast<QPushButton*>(editor);
    if (!push)
        push = editor->findChild<QPushButton*>();
    QVERIFY(push);
    QVERIFY(ScreenClick::bClick(push));
    QTRY_VERIFY2_WITH_TIMEOUT(bInOrder(oReceived(rig, from, frames), frames),
                              qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))), 20000);
    QVERIFY(rig.window->bConnected());
    QCOMPARE(rig.window->outputCombo()->currentIndex(), button.left(1).toInt() - 1);
}

// "0v" and "10v" typed, or their chart markers dragged: a point that would meet the other one
// (rounded to whole numbers, halves upwards) is put back and nothing is sent; any other goes out
// 600 ms after the edit.
void TestKemoDevice::analogPoints_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QString>("sent");  // empty: nothing
    QTest::addColumn<double>("shown");
    QTest::newRow("low point typed") << "0v" << 250.5 << false << rx("0pb25050") << 250.5;
    QTest::newRow("low point meeting the high one") << "0v" << 899.6 << false << QString() << 100.0;
    QTest::newRow("low point just below it") << "0v" << 899.4 << false << rx("0pb89940") << 899.4;
    QTest::newRow("high point meeting the low one") << "10v" << 100.4 << false << QString() << 900.0;
    QTest::newRow("off marker dragged") << "0v" << 300.0 << true << rx("0pb30000") << 300.0;
    QTest::newRow("on marker dragged") << "10v" << 700.0 << true << rx("0pe70000") << 700.0;
}

void TestKemoDevice::analogPoints()
{
    QFETCH(QString, id);
    QFETCH(double, value);
    QFETCH(bool, dragged);
    QFETCH(QString, sent);
    QFETCH(double, shown);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    const int from = rig.sim.oLines().size();
    if (dragged) {
        if (id == QLatin1String("0v"))
            emit rig.window->chart()->vOffMarkerChanged(value);
        else
            emit rig.window->chart()->vOnMarkerChanged(value);
    } else {
        TreeHands hands = TreeHands::of(rig.window);
        QVERIFY2(hands.type(id, QString::number(value)), qPrintable(hands.problem()));
    }
    const auto tree = [&rig, &id]() { return WindowSessionView::oTreeValue(rig.window.data(), id).toDouble(); };
    if (sent.isEmpty()) {
        // Put back once the send delay has passed.
        QTRY_COMPARE_WITH_TIMEOUT(tree(), shown, 10000);
        QVERIFY(oReceived(rig, from, {rx("0pb").left(9), rx("0pe").left(9)}).isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(oReceived(rig, from, {sent}), QStringList{sent}, 10000);
        QCOMPARE(tree(), shown);
        QCOMPARE(id == QLatin1String("0v") ? rig.window->analogLowPoint() : rig.window->analogHighPoint(), shown);
        QCOMPARE(id == QLatin1String("0v") ? rig.window->chart()->offMarker() : rig.window->chart()->onMarker(), shown);
    }
    QVERIFY(rig.window->bConnected());
}

// The analogue points are named for the output's mode: as read (current), then as chosen.
void TestKemoDevice::analogOutputNames()
{
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    QtProperty* root = rig.window->data()->poRootProperty;
    QCOMPARE(rig.window->poFindSubProperty(root, "0v")->propertyName(), QStringLiteral("4mA"));
    QCOMPARE(rig.window->poFindSubProperty(root, "10v")->propertyName(), QStringLiteral("20mA"));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("analogoutput"), QStringLiteral("0-10 V")), qPrintable(hands.problem()));
    QCOMPARE(rig.window->poFindSubProperty(root, "0v")->propertyName(), QStringLiteral("0 volt"));
    QCOMPARE(rig.window->poFindSubProperty(root, "10v")->propertyName(), QStringLiteral("10 volt"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(rx("0Q00")).isEmpty(), 10000);
}

// A new baud rate picked: asked first; confirmed it is written and the window goes offline (the
// sensor takes it after a new start), declined the shown rate is the channel's again.
void TestKemoDevice::baudRate_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirmed") << int(QMessageBox::Yes) << true;
    QTest::newRow("declined") << int(QMessageBox::No) << false;
}

void TestKemoDevice::baudRate()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    Rig rig;
    QVERIFY(rig.bStart(kAnalog, QStringLiteral("kemo-analog.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    const int asked = prompts.requests.size();
    prompts.answerButton(QMessageBox::StandardButton(answer));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("baudrate"), QStringLiteral("38400")), qPrintable(hands.problem()));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.requests.size(), asked + 1, 10000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Kalvio"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("The new baud rate is activated after the power supply voltage "
                                                          "is applied anew and reconnected with Kalvio."));
    if (written) {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->bConnected(), 10000);
        QCOMPARE(rig.sim.oLines(rx("0?BR4")).size(), 1);
        QCOMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kAnalog));
    } else {
        QtProperty* rate = rig.window->poFindSubProperty(rig.window->data()->poRootProperty, "baudrate");
        QTRY_COMPARE_WITH_TIMEOUT(rate->valueText(), QStringLiteral("19200"), 10000);
        QVERIFY(rig.sim.oLines(QStringLiteral("RX /0")).filter(QStringLiteral("?BR")).isEmpty());
        QVERIFY(rig.window->bConnected());
    }
}

// The defaults action: asked first; the reset, the digital model's exposure time and output
// operation, then every parameter read back.
void TestKemoDevice::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QVERIFY(bShown(rig));
    const int from = rig.sim.oLines().size();
    prompts.answerButton(QMessageBox::Ok);
    auto* defaults = rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"));
    QVERIFY(ScreenClick::bClickAction(defaults, rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))));
    const QStringList frames = {rx("0R"), rx("0cr02000"), rx("0O01"), rx("0WA1"), rx("0WT1")};
    QTRY_VERIFY2_WITH_TIMEOUT(bInOrder(oReceived(rig, from, frames), frames),
                              qPrintable(rig.sim.oLines().mid(from).join(QLatin1Char('\n'))), 20000);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Restore factory defaults"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    QVERIFY(rig.window->bConnected());
}

// The threshold components of an output as hexadecimal text, one request each; true whether or
// not the sensor answers (this one does not know them).
void TestKemoDevice::setThresholds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("heads");
    QTest::newRow("colour") << int(SensorWindow::ThresholdType::Colour)
                            << QStringList{"0O0a1R", "0O0a1G", "0O0a1B"};
    QTest::newRow("switching") << int(SensorWindow::ThresholdType::Switching) << QStringList{"0O0a1S"};
    QTest::newRow("lightness") << int(SensorWindow::ThresholdType::Lightness) << QStringList{"0O0a1L"};
}

void TestKemoDevice::setThresholds()
{
    QFETCH(int, type);
    QFETCH(QStringList, heads);
    Rig rig;
    QVERIFY(rig.bStart(kDigital, QStringLiteral("kemo-digital.json")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    const int from = rig.sim.oLines().size();
    // The call returns once the channel has worked its frame.
    QVERIFY(rig.window->setThresholds('1', SensorWindow::ThresholdType(type)));
    QStringList seen;
    // The live data's polls between are left out.
    for (const QString& line : rig.sim.oLines().mid(from)) {
        if (line.startsWith(QLatin1String("RX /")) && line.mid(6, 4) == QLatin1String("0O0a"))
            seen << line.mid(6, 6);
    }
    QCOMPARE(seen, heads);
}

// A settings file saved after live data has run keeps the chart's samples; opened into another
// window it restores them.
void TestKemoDevice::chartInFile()
{
    QTemporaryDir folder;
    const QString problem = oChartKeptInSettingsFile<Rig>(
        folder.filePath(QStringLiteral("chart.wts")), [](Rig& rig) { return rig.bStart(kDigital, QStringLiteral("kemo-digital.json")); },
        [this](Rig& rig, PromptScript& prompts) { return bConnect(rig, prompts); });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}
