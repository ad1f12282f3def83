#include "tst_busy_waits.h"

// A window closed while its work runs, through its tab's close button (the default tabbed view),
// Window → Close, and its sub-window's close button in the cascaded view: the question comes;
// "No" keeps the window and the work goes on to its end; "Yes" stops the work and the window
// closes, and the program goes on.
void TestBusyWaits::closeWhileWorkRuns_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("afterMs");  // the close that long after the read began (0: at its fourth request)
    for (const char* family : {"Fenno", "Ruvel"}) {
        for (const char* way : {"tab", "menu", "title bar"}) {
            for (bool stop : {false, true})
                if (shard.bTakes())
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(family), QLatin1String(way),
                                                                              stop ? QStringLiteral("Yes") : QStringLiteral("No"))))
                        << QString::fromLatin1(family) << QString::fromLatin1(way) << stop << 0;
        }
    }
    // The other slash-framed windows, each through its sub-window's close button.
    for (const char* family : {"Hesta", "Ambo", "Orvan"}) {
        for (bool stop : {false, true})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1, title bar, %2").arg(QLatin1String(family), stop ? "Yes" : "No")))
                    << QString::fromLatin1(family) << QStringLiteral("title bar") << stop << 0;
    }
    // The colour sensor's connect read in the default tabbed view, through its tab and the Window
    // menu, its answers late as a slow sensor's.
    for (const char* way : {"tab", "menu"}) {
        for (bool stop : {false, true})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("Hesta, %1, %2").arg(QLatin1String(way), stop ? "Yes" : "No")))
                    << QStringLiteral("Hesta") << QString::fromLatin1(way) << stop << 0;
    }
    // The windows whose connect reads every value (the second build's serial families, the
    // Folvarr, register and NFC sensors), through their tabs and the Window menu.
    for (const char* family : {"Kemo", "Tamsa", "Fyrn", "Folvar", "Amsel", "Torna"}) {
        for (const char* way : {"tab", "menu"}) {
            for (bool stop : {false, true})
                if (shard.bTakes())
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(family), QLatin1String(way),
                                                                              stop ? QStringLiteral("Yes") : QStringLiteral("No"))))
                        << QString::fromLatin1(family) << QString::fromLatin1(way) << stop << 0;
        }
    }
    // The record window's read of every record, closed at points through it.
    for (int afterMs : {1000, 2000, 3000}) {
        for (bool stop : {false, true})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("VestoxL, tab, %1 s, %2").arg(afterMs / 1000).arg(stop ? "Yes" : "No")))
                    << QStringLiteral("VestoxL") << QStringLiteral("tab") << stop << afterMs;
    }
    // The networked sensor's read of every value, through its tab and the Window menu.
    for (const char* way : {"tab", "menu"}) {
        for (bool stop : {false, true})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("Dov, %1, %2").arg(QLatin1String(way), stop ? "Yes" : "No")))
                    << QStringLiteral("Dov") << QString::fromLatin1(way) << stop << 0;
    }
    if (shard.bTakes())
        QTest::newRow("VestoxL, title bar, 2 s, Yes") << QStringLiteral("VestoxL") << QStringLiteral("title bar") << true << 2000;
}

void TestBusyWaits::closeWhileWorkRuns()
{
    QFETCH(QString, family);
    QFETCH(QString, way);
    QFETCH(bool, stop);
    QFETCH(int, afterMs);
    Program& program = *m_poProgram;
    program.stop = stop ? QMessageBox::Yes : QMessageBox::No;
    SimProcess& sim = program.sim(family);
    const Row& each = row(family);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QMdiArea* area = program.window->mdiArea();
    QCOMPARE(area->viewMode(), QMdiArea::TabbedView);  // the program's default view
    if (way == QLatin1String("title bar")) {
        program.window->poTabbedAction()->trigger();  // Window → Tabbed off: the cascaded view
        QCOMPARE(area->viewMode(), QMdiArea::SubWindowView);
        sub->showNormal();
        sub->move(0, 0);
        sub->resize(area->viewport()->size());
    }
    area->setActiveSubWindow(sub);
    QObject context;
    // When the stop question was answered, on the simulator's clock (its stamps of the frames).
    const bool stamped = afterMs > 0 && each.simulator == QLatin1String("kalvio-sim-iolink");
    double simOffset = 0.0;
    double offsetWithin = 0.0;
    double answeredAt = -1.0;
    QElapsedTimer clock;
    clock.start();
    if (stamped) {
        QVERIFY(bKnob(sim, QStringLiteral("stamps 1")));
        QVERIFY(bSimClockOffset(sim, clock, &simOffset, &offsetWithin));
        program.onStopAnswered = [&] { answeredAt = double(clock.elapsed()) - simOffset; };
    }

    // The work: the connect's read of every value (the slash-framed sensor), the read action
    // (IO-Link); its answers slowed down.
    const bool connectWork = each.read == nullptr;
    // The colour sensor closed through its tab or the Window menu while its connect reads the
    // parameters, its notice of that read up.
    const bool hestaTabbed = family == QLatin1String("Hesta") && way != QLatin1String("title bar");
    const auto noticeUp = [&window] {
        for (QDialog* notice : window ? window->findChildren<QDialog*>(QStringLiteral("DataFrameSenderUi")) : QList<QDialog*>())
            if (notice->isVisible() && notice->windowType() == Qt::SplashScreen)
                return true;
        return false;
    };
    // When "Yes" was answered (these rows' window must be gone within 5 s of it).
    QElapsedTimer sinceYes;
    struct YesStamp
    {
        Program& program;
        ~YesStamp() { program.onStopAnswered = nullptr; }
    } yesStamp{program};
    if (hestaTabbed)
        program.onStopAnswered = [&sinceYes] { sinceYes.start(); };
    if (connectWork) {
        // (The Folvarr sensor holds back only its process data: its replies come in pieces of 8
        // bytes, each read on its own, within the window's wait for its longest reply; the
        // register sensor and the NFC reader hold back only one answer with "late".)
        const QLatin1String simulator(each.simulator);
        const QString slow = simulator == QLatin1String("kalvio-sim-folvarr") ? QStringLiteral("chunk 8")
                             : hestaTabbed                                   ? QStringLiteral("late 100")
                             : simulator == QLatin1String("kalvio-sim-slash") ? QStringLiteral("late 60")
                                                                              : QStringLiteral("delay 60");
        QVERIFY(bKnob(sim, slow));
        QVERIFY(Program::bPickPort(window, sim, &context));
    } else {
        QString problem;
        QVERIFY2(each.bNetwork() ? AllFamilies::bConnect(each, window, sim, &problem) : Program::bConnected(window, sim, &context),
                 qPrintable(problem + program.told.join(QLatin1String(" | "))));
        // The connect's own reads at their end first (the networked sensor's connect is done once
        // its button says so, while its reads may still run): the requests counted below are the
        // work's.
        QVERIFY(bWaitWhileUpdating(60000));
        // A timed close: answers slow enough that the read still runs at its last point (the
        // networked sensor's read has fewer requests: its answers come later still).
        // A timed close has the simulator at its normal speed and the window at the user's pace
        // (its pauses and its progress as they are prescribed): the read as the user sees it.
        if (afterMs == 0)
            QVERIFY(bKnob(sim, each.bNetwork() ? QStringLiteral("delay 80") : QStringLiteral("delay 40")));
        else
            Utils::Platform::Pause::setTimeScale(1.0);
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    }
    const int from = received(sim);
    bool clicked = false;
    bool workRan = false;
    QString missed;
    QElapsedTimer sinceRead;
    sinceRead.start();
    // Due at its point, and only while a request of the work waits for its answer (its
    // "updating..." pop-up up): the close is made within that wait, so the work cannot end before
    // it, however late a loaded machine sees the request in the simulator's log.
    const auto due = [&] {
        return (afterMs > 0 ? sinceRead.elapsed() >= afterMs : received(sim) >= from + 4) && bUpdatingShown()
               && (!hestaTabbed || noticeUp());
    };
    vWhen(&context, due, [&] {
        clicked = true;
        // The close must come while the work still runs, or there is nothing to ask about.
        workRan = received(sim) > from && bUpdatingShown();
        if (way == QLatin1String("menu")) {
            // Window → Close, the menu opened from the menu bar and its item clicked.
            QMenuBar* bar = program.window->menuBar();
            QMenu* menu = program.window->poUi()->windowMenu;
            ScreenClick::bClick(bar, bar->actionGeometry(menu->menuAction()).center());
            vWhen(&context, [menu] { return menu->isVisible(); }, [menu, &missed] {
                QAction* close = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text().remove(QLatin1Char('&')) == QLatin1String("Close"))
                        close = action;
                if (!close || !ScreenClick::bClick(menu, menu->actionGeometry(close).center()))
                    missed = QStringLiteral("no Close in the Window menu");
            });
        } else if (!SubWindowClose::bClick(window)) {
            missed = QStringLiteral("the close button is not there");
        }
    });
    QVERIFY2(QTest::qWaitFor([&] { return clicked; }, 30000), "the work never ran");
    QVERIFY2(workRan, "the work had ended before the close");
    QVERIFY2(QTest::qWaitFor([&] { return program.stopAsked > 0 || !missed.isEmpty(); }, 10000),
             qPrintable(QStringLiteral("not asked: %1 %2").arg(missed, program.told.join(QLatin1String(" | ")))));
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QCOMPARE(program.stopAsked, 1);
    program.onStopAnswered = nullptr;
    if (stop) {
        // Stopped and closed soon; the program goes on.
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 10000);
        if (hestaTabbed)
            QVERIFY2(sinceYes.isValid() && sinceYes.elapsed() < nDeadlineMs(5000), qPrintable(QString::number(sinceYes.elapsed())));
        QVERIFY(program.window->isVisible());
        for (const QString& said : program.told)
            QVERIFY2(!said.contains(QLatin1String("stopped answering")) && !said.contains(QLatin1String("did not")),
                     qPrintable(said));
        if (stamped) {
            // Nothing more reached the sensor after the answer than the request already on its way.
            // A frame counts as after it only when it is so however far off the two clocks are (a
            // loaded machine's round trip to the simulator is long).
            QTest::qWait(1000);
            static const QRegularExpression stampOf(QStringLiteral("^RX .* OK T(\\d+)$"));
            QStringList after;
            for (const QString& line : sim.oLines()) {
                const QRegularExpressionMatch match = stampOf.match(line);
                if (match.hasMatch() && match.captured(1).toDouble() / 1000.0 > answeredAt + 20.0 + offsetWithin)
                    after << line;
            }
            QVERIFY2(answeredAt >= 0.0 && after.size() <= 1,
                     qPrintable(QStringLiteral("answered at T%1 (the clocks within %2 ms): %3")
                                    .arg(qint64(answeredAt * 1000.0))
                                    .arg(offsetWithin)
                                    .arg(after.join(QLatin1String(" | ")))));
        }
    } else {
        // The work goes on to its end; the window stays, connected.
        QVERIFY2(QTest::qWaitFor([&] { return received(sim) > from + 12; }, 30000),
                 qPrintable(sim.oLines().mid(std::max(0, int(sim.oLines().size()) - 16)).join(QLatin1String(" | ")) + QLatin1String(" | told: ")
                            + program.told.join(QLatin1String(" | "))));
        QVERIFY(bWaitWhileUpdating(60000));
        QVERIFY(sub && sub->isVisible());
        // (The register sensor's form names its port list otherwise, and the networked sensor is
        // reached by its address: their title and connect button tell.)
        const bool portList = window && !each.bNetwork() && window->findChild<QComboBox*>(QStringLiteral("portSelection"));
        QVERIFY2(window && (portList ? bOnline(window) : bHolds(each, window)),
                 qPrintable((window ? window->windowTitle() : QStringLiteral("gone")) + QLatin1String(" | told: ")
                            + program.told.join(QLatin1String(" | "))));
    }
}

// The program closed through the window manager while a window reads every value (its read
// action, or the connect's reads where the window has none), "Yes" to
// closing and "Yes" to stopping the read: the process ends within 5 s, every time, with the
// sensor still there and with it gone right after the second "Yes".
void TestBusyWaits::programClosedDuringARead_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("simStopped");
    for (const char* family : {"Ubrin", "Ruvel", "Torna", "Folvar", "Amsel", "Dov"}) {
        if (shard.bTakes())
            QTest::newRow(qPrintable(QStringLiteral("%1, sensor there").arg(QLatin1String(family))))
                << QString::fromLatin1(family) << false;
        if (shard.bTakes())
            QTest::newRow(qPrintable(QStringLiteral("%1, sensor gone").arg(QLatin1String(family))))
                << QString::fromLatin1(family) << true;
    }
}

void TestBusyWaits::programClosedDuringARead()
{
    QFETCH(QString, family);
    QFETCH(bool, simStopped);
    for (int run = 0; run < 10; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildRow), family);
        environment.insert(QLatin1String(kChildStop), simStopped ? QStringLiteral("1") : QStringLiteral("0"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("childClosesDuringARead")});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QElapsedTimer sinceYes;
        QVERIFY2(QTest::qWaitFor([&] {
                     output += child.readAll();
                     if (output.contains("SECOND YES") && !sinceYes.isValid())
                         sinceYes.start();
                     return sinceYes.isValid() || child.state() == QProcess::NotRunning;
                 }, 90000),
                 output.right(3000).constData());
        QVERIFY2(sinceYes.isValid(), output.right(3000).constData());
        // The program's end, leak check of the sanitizer's build included.
        const int endMs = nDeadlineMs(5000);
        const bool ended = child.waitForFinished(qMax(1, endMs - int(sinceYes.elapsed())));
        output += child.readAll();
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("run %1: still running %2 s after the second Yes\n%3")
                                       .arg(run)
                                       .arg(endMs / 1000)
                                       .arg(QString::fromLocal8Bit(output.right(3000)))));
        QVERIFY2(output.contains("PROGRAM ENDED"), output.right(3000).constData());
    }
}

void TestBusyWaits::childClosesDuringARead()
{
    const QString family = qEnvironmentVariable(kChildRow);
    if (family.isEmpty())
        QSKIP("the child process of programClosedDuringARead");
    const bool stopSim = qEnvironmentVariable(kChildStop) == QLatin1String("1");
    const Row& each = row(family);
    auto program = std::make_unique<Program>();
    QString problem;
    QVERIFY2(program->bStart({family == QLatin1String("Ubrin") ? QStringLiteral("Ubrin:--model full") : family}, &problem),
             qPrintable(problem));
    SimProcess& sim = program->sim(family);
    QMdiSubWindow* sub = program->poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    const bool ioLink = each.simulator == QLatin1String("kalvio-sim-iolink");
    if (ioLink) {
        QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program->told.join(QLatin1String(" | "))));
        QVERIFY(bKnob(sim, QStringLiteral("delay 30")));
    } else if (each.read) {
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem));
    }
    program->onStopAnswered = [&sim, stopSim] {
        if (stopSim)
            sim.vWrite("quit");
        printf("SECOND YES\n");
        fflush(stdout);
    };
    const int from = received(sim);
    // The read's requests as the window shows them: a loaded machine may see them in the
    // simulator's log only after the read has ended.
    PopupWatch popups;
    AppCore::MainWindow* main = program->window.get();
    // As the program runs: its event loop at the bottom, the read clicked from it (the connect's
    // reads of a window without a read action), the main window closed through the window
    // manager while the read runs.
    if (each.read) {
        QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
        QVERIFY(read && read->isEnabled());
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    } else {
        QVERIFY(Program::bPickPort(window, sim, &context));
    }
    const int requests = ioLink ? 6 : 2;
    vWhen(main, [&] { return (received(sim) >= from + requests || popups.shown >= requests) && bUpdatingShown(); },
          [main] { main->close(); });
    QApplication::exec();
    printf("PROGRAM ENDED\n");
    fflush(stdout);
    // The program's window goes as in the program, after its event loop.
    program->window.reset();
    program.reset();
}
