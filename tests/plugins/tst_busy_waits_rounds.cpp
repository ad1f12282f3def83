// The busy pop-up's wait ended again and again on one window of each protocol, in the program's
// main window against simulated sensors on pseudo-terminals, and the IO-Link window's read of
// every value cancelled as often on its panel (a program of its own beside
// tst_busy_waits, whose time it would otherwise outgrow).
#include "BusyWaitsProgram.h"

using namespace TestBusyWaitsSupport;

class TestBusyWaitsRounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart({QStringLiteral("Fenno"), QStringLiteral("Torna"), QStringLiteral("Folvar"),
                                      QStringLiteral("Amsel"), QStringLiteral("Dov"), QStringLiteral("Ruvel")},
                                     &problem),
                 qPrintable(problem));
    }
    void cleanup()
    {
        QVERIFY(m_poProgram->bCloseAll());
        m_poProgram->told.clear();
        m_poProgram->sim(QStringLiteral("Ruvel")).vWrite("delay 0");
    }
    void cleanupTestCase() { m_poProgram.reset(); }

    void escapeFiftyTimesLeavesTheWindowUsable_data();
    void escapeFiftyTimesLeavesTheWindowUsable();
    void escapeFiftyTimesCancelsIoLinkReads();

private:
    std::unique_ptr<Program> m_poProgram;
};

// The user's hand again and again on one window of each protocol: fifty rounds of its work (the
// connect of the slash-framed sensor, of the NFC reader and of the Folvarr sensor, each reading
// every value; the register sensor's and the networked sensor's read of every value), each wait ended as soon as
// its pop-up shows, by Escape on the pop-up or the pop-up's own close in turn. Each wait ends at
// once; nothing crashes, an ended connect tells of no sensor that did not respond, and afterwards
// the window holds its sensor and its work runs through.
void TestBusyWaitsRounds::escapeFiftyTimesLeavesTheWindowUsable_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("work");  // the read action; empty: the connect
    QTest::newRow("slash") << QStringLiteral("Fenno") << QString();
    QTest::newRow("NFC reader") << QStringLiteral("Torna") << QString();
    QTest::newRow("Folvarr") << QStringLiteral("Folvar") << QString();
    QTest::newRow("register") << QStringLiteral("Amsel") << QStringLiteral("actionReadAll");
    QTest::newRow("network") << QStringLiteral("Dov") << QStringLiteral("actionRead");
}

void TestBusyWaitsRounds::escapeFiftyTimesLeavesTheWindowUsable()
{
    QFETCH(QString, family);
    QFETCH(QString, work);
    Program& program = *m_poProgram;
    const Program::Opened opened = program.oOpen(family);
    QVERIFY(opened.window);
    QPointer<QWidget> window = opened.window;
    QPointer<QMdiSubWindow> sub = opened.sub;
    SimProcess& sim = opened.sim;
    const Row& each = opened.each;
    QString problem;
    const auto tail = [&] {
        return program.told.join(QLatin1String(" | ")) + QStringLiteral("; ")
               + sim.oLines().mid(sim.oLines().size() - 12).join(QLatin1String(" / "));
    };
    // Offline again where the work is the connect, so that each round connects anew.
    const auto offline = [&]() -> bool {
        auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
        if (!ports || !bHolds(each, window))
            return ports != nullptr;
        ports->setCurrentIndex(0);
        emit ports->activated(0);
        return QTest::qWaitFor([&] { return window && !bHolds(each, window); }, 20000) && bWaitWhileUpdating(30000);
    };
    if (!work.isEmpty())
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem + QStringLiteral("; ") + tail()));
    QVERIFY(bWaitWhileUpdating(60000));
    for (int round = 0; round < 50; ++round) {
        const QString how = round % 2 == 0 ? QStringLiteral("Escape on the pop-up") : QStringLiteral("pop-up closed");
        // Connected again first where the round before cost the sensor (the reads), offline where
        // the connect is the work.
        if (work.isEmpty())
            QVERIFY2(offline(), qPrintable(QStringLiteral("round %1: still connected; %2").arg(round).arg(tail())));
        else if (!bHolds(each, window))
            QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem),
                     qPrintable(QStringLiteral("round %1: %2; %3").arg(round).arg(problem, tail())));
        QObject context;
        bool acted = false;
        bool gone = false;
        PopupWatch watch;
        watch.onShown = [&](QDialog* popup) {
            acted = true;
            QPointer<QDialog> shown(popup);
            vEndWait(how, popup, window);
            QTimer::singleShot(0, &context, [&gone, shown] { gone = shown.isNull() || !shown->isVisible(); });
        };
        if (work.isEmpty()) {
            QVERIFY(Program::bPickPort(window, sim, &context));
        } else {
            QAction* read = window->findChild<QAction*>(work);
            QVERIFY2(read && QTest::qWaitFor([read] { return read->isEnabled(); }, 10000),
                     qPrintable(QStringLiteral("round %1: no read to click; %2").arg(round).arg(tail())));
            QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
        }
        QVERIFY2(QTest::qWaitFor([&] { return acted; }, 30000),
                 qPrintable(QStringLiteral("round %1: no pop-up; %2").arg(round).arg(tail())));
        QVERIFY2(QTest::qWaitFor([&] { return gone; }, 1000), qPrintable(QStringLiteral("round %1: the pop-up stays").arg(round)));
        // The connect ended: offline again, or through with the sensor.
        auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
        QVERIFY2(QTest::qWaitFor([&] { return window && !bUpdatingShown() && (!ports || ports->currentIndex() == 0 || bHolds(each, window)); },
                                 60000),
                 qPrintable(QStringLiteral("round %1: the work does not end; %2").arg(round).arg(tail())));
        QVERIFY2(window && sub, qPrintable(QStringLiteral("round %1: the window is gone").arg(round)));
        // A connect the user ended is no sensor that did not respond.
        if (work.isEmpty())
            QVERIFY2(program.told.filter(QStringLiteral("did not respond")).isEmpty(),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(tail())));
    }

    // Usable: it holds its sensor (connected again where the last round cost it) and its work
    // runs through to its end.
    if (!bHolds(each, window))
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem + QStringLiteral("; ") + tail()));
    QVERIFY2(bHolds(each, window), qPrintable(tail()));
    const int again = received(sim);
    if (!work.isEmpty())
        QVERIFY2(bReadAll(window, work, sim), qPrintable(tail()));
    QVERIFY2(QTest::qWaitFor([&] { return received(sim) > again + 2; }, 20000), qPrintable(tail()));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY2(window && bHolds(each, window), qPrintable(tail()));
}

// The IO-Link window's read of every value, clicked on its tool bar, cancelled fifty times by
// Escape on its "updating..." panel once the master has taken the read's first request: each
// cancel is told, and afterwards the window is connected, its polls go on and a read runs through.
void TestBusyWaitsRounds::escapeFiftyTimesCancelsIoLinkReads()
{
    Program& program = *m_poProgram;
    const Program::Opened opened = program.oOpen(QStringLiteral("Ruvel"));
    QVERIFY(opened.window);
    QPointer<QWidget> window = opened.window;
    SimProcess& sim = opened.sim;
    QObject context;
    QVERIFY2(Program::bConnected(window, sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));
    QAction* read = window->findChild<QAction*>(QLatin1String(opened.each.read));
    QVERIFY(read);
    const auto shownPanel = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("DataFrameSenderUi"))
                return top;
        return nullptr;
    };
    const auto cancels = [&] { return program.told.filter(QStringLiteral("Reading was cancelled")).size(); };
    // Each request a little slow, so that the read is still on when the Escape comes.
    QVERIFY(bKnob(sim, QStringLiteral("delay 20")));
    for (int round = 0; round < 50; ++round) {
        QVERIFY2(QTest::qWaitFor([read] { return read->isEnabled(); }, 10000), qPrintable(QStringLiteral("round %1").arg(round)));
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);
        const int told = cancels();
        const int from = received(sim);
        bool pressed = false;
        QObject hand;
        vWhen(&hand, [&] { return shownPanel() && received(sim) > from; }, [&] {
            pressed = true;
            QTest::keyClick(shownPanel(), Qt::Key_Escape);
        });
        QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
        QVERIFY2(QTest::qWaitFor([&] { return pressed; }, 30000), qPrintable(QStringLiteral("round %1: no panel").arg(round)));
        QVERIFY2(QTest::qWaitFor([&] { return cancels() > told; }, 20000),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(program.told.join(QLatin1String(" | ")))));
        QVERIFY(QTest::qWaitFor([&] { return !shownPanel(); }, 20000));
        QVERIFY2(window && bOnline(window), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(program.told.join(QLatin1String(" | ")))));
    }
    QVERIFY(bKnob(sim, QStringLiteral("delay 0")));
    const int polled = received(sim);
    QVERIFY(QTest::qWaitFor([&] { return received(sim) > polled + 3; }, 20000));
    // A read left alone runs through: its panel comes and goes, and nothing more is told.
    const int told = program.told.size();
    QVERIFY(QTest::qWaitFor([read] { return read->isEnabled(); }, 10000));
    if (read->isCheckable() && read->isChecked())
        read->setChecked(false);
    const int before = received(sim);
    QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    QVERIFY(QTest::qWaitFor([&] { return received(sim) > before + 10; }, 20000));
    QVERIFY(QTest::qWaitFor([&] { return !shownPanel(); }, 60000));
    QVERIFY2(program.told.size() == told, qPrintable(program.told.mid(told).join(QLatin1String(" | "))));
    QVERIFY2(window && bOnline(window), qPrintable(program.told.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestBusyWaitsRounds)
#include "tst_busy_waits_rounds.moc"
