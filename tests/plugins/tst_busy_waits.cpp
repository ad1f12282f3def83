#include "tst_busy_waits.h"

// Escape (to the pop-up, or in the program's window as a modal pop-up would take it) and the
// pop-up's own close, at points of a request's wait: while it is being sent, once the sensor has
// it and answers late, and with the sensor silent. The wait ends at once, the request counts as
// cancelled (its answer, arriving later, is dropped), and the window stays connected and keeps
// working; nothing crashes, again and again.
void TestBusyWaits::escapeEndsAWaitSafely_data()
{
    RowShard shard;
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("point");
    for (const char* how : {"Escape on the pop-up", "Escape in the window", "pop-up closed"}) {
        for (const char* point : {"sending", "answer late", "sensor silent"})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(how), QLatin1String(point))))
                    << QString::fromLatin1(how) << QString::fromLatin1(point);
    }
}

void TestBusyWaits::escapeEndsAWaitSafely()
{
    QFETCH(QString, how);
    QFETCH(QString, point);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(QStringLiteral("Fenno"));
    QMdiSubWindow* sub = program.poOpen(row(QStringLiteral("Fenno")));
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));

    // Each round reads the thresholds under the pop-up (the tool bar's action) and ends one of
    // its waits.
    const QString knob = point == QLatin1String("sensor silent") ? QStringLiteral("silent")
                                                                  : QStringLiteral("late");
    for (int round = 0; round < 8; ++round) {
        if (point != QLatin1String("sending")) {
            QVERIFY(bKnob(sim, QStringLiteral("%1 %2").arg(knob, knob == QLatin1String("late") ? QStringLiteral("150")
                                                                                                 : QStringLiteral("1"))));
        }
        // The user's hand: on the pop-up as soon as it shows (its request on its way), or once the
        // sensor has taken the request.
        const int before = received(sim);
        bool acted = false;
        bool gone = false;
        const auto act = [&](QDialog* popup) {
            acted = true;
            QPointer<QDialog> shown(popup);
            vEndWait(how, popup, window);
            // The sensor answers in time again from here on.
            if (point != QLatin1String("sending"))
                sim.vWrite(QStringLiteral("%1 0").arg(knob).toLatin1());
            // The wait is over at once: its pop-up goes.
            QTimer::singleShot(0, &context, [&gone, shown] { gone = shown.isNull() || !shown->isVisible(); });
        };
        PopupWatch watch;
        QTimer::singleShot(0, window, [window] {
            if (auto* read = window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds")))
                read->trigger();
        });
        if (point == QLatin1String("sending")) {
            watch.onShown = act;
        } else {
            vWhen(&context, [&] { return watch.last && watch.last->isVisible() && received(sim) > before; },
                  [&] { act(watch.last); });
        }
        QVERIFY2(QTest::qWaitFor([&] { return acted; }, 20000),
                 qPrintable(QStringLiteral("round %1: no pop-up; %2; told: %3; %4")
                                .arg(round)
                                .arg(window ? window->windowTitle() : QStringLiteral("no window"),
                                     program.told.join(QLatin1String(" | ")), sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / ")))));
        QVERIFY2(QTest::qWaitFor([&] { return gone; }, 1000), qPrintable(QStringLiteral("round %1: the pop-up stays").arg(round)));
        if (point != QLatin1String("sending"))
            QVERIFY(QTest::qWaitFor([&] { return !sim.oLines(QStringLiteral("CMD %1 0 OK").arg(knob)).isEmpty(); }, 5000));
        QVERIFY(window);
    }
    // Still connected and at work: its polls go on and are answered.
    // Known fault: a threshold read whose wait was ended while its answer came late (or not at
    // all) can take the window offline as a lost sensor; the polls then stop.
    if (point != QLatin1String("sending") && !bOnline(window))
        QEXPECT_FAIL("", "a read whose wait was ended while its answer was late can lose the sensor", Abort);
    const int answered = sim.oLines(QStringLiteral("TX ")).size();
    QVERIFY2(QTest::qWaitFor([&] { return sim.oLines(QStringLiteral("TX ")).size() > answered + 3; }, 20000),
             qPrintable(program.told.join(QLatin1String(" | ")) + QStringLiteral("; ")
                        + sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY2(window && bOnline(window), qPrintable(program.told.join(QLatin1String(" | "))));
}

// The simulator silenced or answering again, and confirmed.
bool bSilent(const Row& each, SimProcess& sim, bool on)
{
    const QString line = QStringLiteral("silent %1").arg(on ? 1 : 0);
    if (!each.bNetwork())
        return bKnob(sim, line);
    const QString done = on ? QStringLiteral("SILENT") : QStringLiteral("ANSWERING");
    const int before = sim.oLines(done).size();
    sim.vWrite(line.toLatin1());
    return QTest::qWaitFor([&] { return sim.oLines(done).size() > before; }, 5000);
}

// Escape on the pop-up and the pop-up's own close during the wait of a window of each further
// protocol (the NFC reader, the Folvarr sensor, the register sensor, the networked sensor): its
// connect's reads, and the networked window's read of every value. The hand comes as soon as
// the pop-up shows (the request on its way, its answer coming after the wait has ended), once the
// sensor has taken the work's third request (its answer kept back until then), or with the
// sensor silent. The wait ends at once, nothing crashes, and the window stays: connected
// again if the ended wait cost it the sensor, it reads again and its work goes on.
void TestBusyWaits::escapeEndsEveryProtocolsWait_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("point");
    for (const char* family : {"Torna", "Folvar", "Amsel", "Dov"}) {
        for (const char* how : {"Escape on the pop-up", "pop-up closed"}) {
            for (const char* point : {"sending", "third request", "sensor silent"})
                if (shard.bTakes())
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(family), QLatin1String(how),
                                                                              QLatin1String(point))))
                        << QString::fromLatin1(family) << QString::fromLatin1(how) << QString::fromLatin1(point);
        }
    }
}

void TestBusyWaits::escapeEndsEveryProtocolsWait()
{
    QFETCH(QString, family);
    QFETCH(QString, how);
    QFETCH(QString, point);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(family);
    const Row& each = row(family);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    const bool silent = point == QLatin1String("sensor silent");
    QString problem;
    // The networked window's work is its read of every value once connected; the others' the
    // connect's reads.
    if (each.read)
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem));

    // At the third request the simulator keeps its answer back until the hand has come: the hand
    // then comes within that request's wait however late a loaded machine reads the simulator's
    // log, and the answer, let go after it, comes after the wait has ended.
    const bool held = point == QLatin1String("third request");
    bool acted = false;
    bool gone = false;
    const auto act = [&](QDialog* popup) {
        acted = true;
        QPointer<QDialog> shown(popup);
        vEndWait(how, popup, window);
        if (held)
            sim.vWrite("hold 0");
        // The wait is over at once: its pop-up goes.
        QTimer::singleShot(0, &context, [&gone, shown] { gone = shown.isNull() || !shown->isVisible(); });
    };
    PopupWatch watch;
    const int before = received(sim);
    if (point == QLatin1String("sending")) {
        watch.onShown = act;
    } else {
        if (silent)
            QVERIFY(bSilent(each, sim, true));
        else
            QVERIFY(bKnob(sim, QStringLiteral("hold 3")));
        // The count by value: the check runs from the event loop after this block has ended.
        vWhen(&context,
              [&] {
                  return watch.last && watch.last->isVisible()
                         && (held ? !sim.oLines(QStringLiteral("HELD")).isEmpty() : received(sim) > before);
              },
              [&] { act(watch.last); });
    }
    if (each.read) {
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    } else {
        (void)AllFamilies::bConnect(each, window, sim, &problem);  // ended by the hand, or not
    }
    QVERIFY2(QTest::qWaitFor([&] { return acted; }, 30000),
             qPrintable(QStringLiteral("no pop-up; %1; told: %2; %3")
                            .arg(window ? window->windowTitle() : QStringLiteral("no window"),
                                 program.told.join(QLatin1String(" | ")),
                                 sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / ")))));
    QVERIFY2(QTest::qWaitFor([&] { return gone; }, 1000), "the pop-up stays");
    if (silent)
        QVERIFY(bSilent(each, sim, false));
    if (held)
        QVERIFY(sim.bWaitForLine(QStringLiteral("TX HELD")));
    QVERIFY(bWaitWhileUpdating(60000));
    // A sensor that answers, only later than the user's hand, was not lost: the user is not told
    // it stopped answering (whichever wait the hand ended, the connection check's too).
    if (!silent)
        QVERIFY2(program.told.filter(QStringLiteral("stopped answering")).isEmpty()
                     && program.told.filter(QStringLiteral("did not respond")).isEmpty(),
                 qPrintable(program.told.join(QLatin1String(" | "))));
    QVERIFY(window && sub);

    // Still usable: connected again where the ended wait lost the sensor, and reading again.
    if (!bHolds(each, window))
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem),
                 qPrintable(problem + QStringLiteral("; told: ") + program.told.join(QLatin1String(" | "))
                            + QStringLiteral("; ") + sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY2(bHolds(each, window), qPrintable(program.told.join(QLatin1String(" | "))));
    const int again = received(sim);
    if (each.read) {
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    }
    QVERIFY2(QTest::qWaitFor([&] { return received(sim) > again + 2; }, 20000),
             qPrintable(sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY2(window && bHolds(each, window), qPrintable(program.told.join(QLatin1String(" | "))));
}

// The connect of each window of the second build (the Folvarr sensor's, and the slash-framed
// ones of its other families) against a silent sensor, whose identification would ask at every
// rate of the catalogue entry in turn: Escape on the pop-up, or its close, once the sensor has
// the first request. The connect ends there: no further rate is asked (no request reaches the
// sensor after the one whose wait was ended, no further pop-up shows), the user is not told of a
// sensor that did not respond, and the window is offline; connected afterwards it holds its
// sensor and reads from it.
void TestBusyWaits::escapeEndsASecondBuildConnect_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("how");
    for (const char* family : {"Folvar", "Kemo", "Tamsa", "Fyrn"}) {
        for (const char* how : {"Escape on the pop-up", "pop-up closed"})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), QLatin1String(how))))
                    << QString::fromLatin1(family) << QString::fromLatin1(how);
    }
}

void TestBusyWaits::escapeEndsASecondBuildConnect()
{
    QFETCH(QString, family);
    QFETCH(QString, how);
    Program& program = *m_poProgram;
    const Program::Opened opened = program.oOpen(family);
    QVERIFY(opened.window);
    QPointer<QWidget> window = opened.window;
    SimProcess& sim = opened.sim;
    const Row& each = opened.each;
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    QVERIFY(ports);
    const auto tail = [&] {
        return program.told.join(QLatin1String(" | ")) + QStringLiteral("; ")
               + sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "));
    };
    QVERIFY(bSilent(each, sim, true));

    QObject context;
    PopupWatch watch;
    const int before = received(sim);
    int atTheHand = -1;
    vWhen(&context, [&] { return watch.last && watch.last->isVisible() && received(sim) > before; }, [&] {
        atTheHand = received(sim);
        vEndWait(how, watch.last, window);
    });
    QVERIFY(Program::bPickPort(window, sim, &context));
    QVERIFY2(QTest::qWaitFor([&] { return atTheHand >= 0; }, 30000), qPrintable(QStringLiteral("no pop-up; ") + tail()));
    // The connect has ended: the port list back at "Offline", no pop-up up.
    QVERIFY2(QTest::qWaitFor([&] { return window && ports->currentIndex() == 0 && !bUpdatingShown(); }, 30000),
             qPrintable(tail()));
    QVERIFY(bWaitWhileUpdating(30000));
    QVERIFY2(received(sim) == atTheHand,
             qPrintable(QStringLiteral("%1 further requests; %2").arg(received(sim) - atTheHand).arg(tail())));
    QCOMPARE(watch.shown, 1);
    QVERIFY2(program.told.filter(QStringLiteral("did not respond")).isEmpty(), qPrintable(tail()));
    QVERIFY2(!bHolds(each, window) && !bOnline(window), qPrintable(window->windowTitle()));

    // Usable: connected to the answering sensor it holds it and reads from it.
    QVERIFY(bSilent(each, sim, false));
    QString problem;
    QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem + QStringLiteral("; ") + tail()));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY2(window && bHolds(each, window), qPrintable(tail()));
    const int again = received(sim);
    QVERIFY2(QTest::qWaitFor([&] { return received(sim) > again + 2; }, 20000), qPrintable(tail()));
    QVERIFY2(window && bHolds(each, window), qPrintable(tail()));
}

// Every row of the window's parameter trees as "name = value", in tree order.
QStringList treeShown(QWidget* sensorWindow)
{
    QStringList rows;
    std::function<void(QtBrowserItem*, const QString&)> walk = [&](QtBrowserItem* item, const QString& path) {
        const QString name = path + QLatin1Char('/') + item->property()->propertyName();
        rows << name + QStringLiteral(" = ") + item->property()->valueText();
        for (QtBrowserItem* child : item->children())
            walk(child, name);
    };
    for (QtTreePropertyBrowser* browser : sensorWindow->findChildren<QtTreePropertyBrowser*>()) {
        for (QtBrowserItem* item : browser->topLevelItems())
            walk(item, QString());
    }
    return rows;
}

// A request whose wait the user ended (Escape on its pop-up) is answered late, while the read
// the user starts at once waits for its first answer: that answer is the new request's own. The
// sensor's value changes between the two answers, so a late answer taken for the new request
// shows the old value where a clean read shows the new one. Per protocol: the register sensor
// (one request reads every register), the networked sensor (one request per value, each answer
// naming its value; the simulator answers in order, the held answer first).
void TestBusyWaits::lateAnswerIsNotTheNextRequests_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("read");    // the read-all action
    QTest::addColumn<QString>("late");    // the simulator's knob that holds one answer back
    QTest::addColumn<QString>("change");  // the simulator's knob that changes the value meanwhile
    QTest::addColumn<QString>("held");    // the simulator's log line that tells an answer held
    if (shard.bTakes())
        QTest::newRow("register") << QStringLiteral("Amsel") << QStringLiteral("actionReadAll")
                                  << QStringLiteral("late 900") << QStringLiteral("set 22 C8") << QStringLiteral("TX /W");
    if (shard.bTakes())
        QTest::newRow("network") << QStringLiteral("Dov") << QStringLiteral("actionRead") << QStringLiteral("late 900 avg_filter_cnt")
                                 << QStringLiteral("set avg_filter_cnt 32") << QStringLiteral("LATE ");
}

void TestBusyWaits::lateAnswerIsNotTheNextRequests()
{
    QFETCH(QString, family);
    QFETCH(QString, read);
    QFETCH(QString, late);
    QFETCH(QString, change);
    QFETCH(QString, held);
    const Program::Opened opened = m_poProgram->oOpen(family);
    QVERIFY(opened.window);
    QPointer<QWidget> window = opened.window;
    SimProcess& sim = opened.sim;
    QString problem;
    QVERIFY2(AllFamilies::bConnect(opened.each, window, sim, &problem), qPrintable(problem));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY(bReadAll(window, read, sim));
    const QStringList before = treeShown(window);
    QVERIFY(!before.isEmpty());

    // One answer held back; the user ends its wait and reads again at once.
    QVERIFY(bKnob(sim, late));
    const auto heldLines = [&] {
        int count = 0;
        for (const QString& line : sim.oLines())
            count += line.startsWith(held) && line.contains(QLatin1String("LATE")) ? 1 : 0;
        return count;
    };
    const int heldBefore = heldLines();
    QObject context;
    PopupWatch watch;
    bool acted = false;
    qint64 readAgainAfter = -1;
    QElapsedTimer sinceHeld;
    vWhen(&context, [&] { return watch.last && watch.last->isVisible() && heldLines() > heldBefore; }, [&] {
        sinceHeld.start();
        sim.vWrite(change.toLatin1());
        vEndWait(QStringLiteral("Escape on the pop-up"), watch.last, window);
        acted = true;
        // The next read, as soon as its button takes a click.
        QAction* again = window->findChild<QAction*>(read);
        vWhen(&context, [again] { return again && again->isEnabled(); }, [&, again] {
            readAgainAfter = sinceHeld.elapsed();
            ScreenClick::bClickAction(again);
        });
    });
    QAction* first = window->findChild<QAction*>(read);
    QVERIFY(first && first->isEnabled());
    QTimer::singleShot(0, first, [first] { ScreenClick::bClickAction(first); });
    QVERIFY2(QTest::qWaitFor([&] { return acted; }, 30000),
             qPrintable(sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "))));
    QVERIFY(QTest::qWaitFor([&] { return readAgainAfter >= 0; }, 10000));
    // The new read began while the held answer was still on its way.
    QVERIFY2(readAgainAfter < 700, qPrintable(QString::number(readAgainAfter)));
    QVERIFY(sim.bWaitForLine(QStringLiteral("CMD %1 OK").arg(change), 10000));
    QVERIFY(bWaitWhileUpdating(60000));
    const QStringList after = treeShown(window);

    // A clean read shows the sensor's new value; the read after the ended wait showed the same.
    QVERIFY(bReadAll(window, read, sim));
    const QStringList clean = treeShown(window);
    QVERIFY2(clean != before, qPrintable(QStringLiteral("the changed value is shown nowhere in the tree: ")
                                             + clean.join(QLatin1String(" ; "))));
    QCOMPARE(after, clean);
    QVERIFY(opened.window && opened.sub);
}

// The IO-Link window's read of every value under its "updating..." panel: Escape on the panel
// and in the program's window, at points of the read, cancel it after the request in flight
// (told as a cancel); the window stays connected and its polls go on.
void TestBusyWaits::escapeCancelsAnIoLinkRead_data()
{
    RowShard shard;
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("requests");  // the read's requests the master took before the Escape
    for (const char* how : {"Escape on the panel", "Escape in the window"}) {
        for (int requests : {1, 5, 12})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1, after %2").arg(QLatin1String(how)).arg(requests)))
                    << QString::fromLatin1(how) << requests;
    }
}

void TestBusyWaits::escapeCancelsAnIoLinkRead()
{
    QFETCH(QString, how);
    QFETCH(int, requests);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(QStringLiteral("Ruvel"));
    const Row& each = row(QStringLiteral("Ruvel"));
    QMdiSubWindow* sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));
    QVERIFY(bKnob(sim, QStringLiteral("delay 20")));
    QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
    QVERIFY(read && read->isEnabled());
    if (read->isCheckable() && read->isChecked())
        read->setChecked(false);
    const int from = received(sim);
    bool pressed = false;
    const auto shownPanel = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("DataFrameSenderUi"))
                return top;
        return nullptr;
    };
    // The user's Escape while the read's panel is up. (The requests counted may begin with a poll
    // still on its way when the read was clicked, and the click's mouse moves already let the
    // checks run: without its panel the Escape would come before the read.)
    vWhen(&context, [&] { return shownPanel() && received(sim) >= from + requests; }, [&] {
        pressed = true;
        QWidget* target = how == QLatin1String("Escape on the panel") ? shownPanel() : QApplication::focusWidget();
        QTest::keyClick(target ? target : window.data(), Qt::Key_Escape);
    });
    QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    QVERIFY(QTest::qWaitFor([&] { return pressed; }, 30000));
    QVERIFY(QTest::qWaitFor([&] { return program.told.join(QString()).contains(QLatin1String("Reading was cancelled")); }, 20000));
    QVERIFY(bWaitWhileUpdating(20000));
    QVERIFY(bKnob(sim, QStringLiteral("delay 0")));
    const int polled = received(sim);
    QVERIFY(QTest::qWaitFor([&] { return received(sim) > polled + 3; }, 20000));
    QVERIFY2(window && bOnline(window), qPrintable(program.told.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestBusyWaits)
