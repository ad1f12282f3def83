// File -> Exit, chosen with the pointer in the program's menu while a window reads every value
// from its sensor (an IO-Link window's read action, a serial window's connect, the networked
// sensor's read action): the program asks whether to close; "Yes" ends it within 5 s (the window
// asked to stop its work, "Yes"), "No" keeps the read running to its end and the window
// connected. The "Yes" rows run the program as a child process of this test, to see it end.

#include "BusyWaitsProgram.h"
#include "MenuPick.h"
#include "RowShard.h"

using namespace TestBusyWaitsSupport;

namespace {

const char kCloseQuestion[] = "Are you sure do you want to close ?";
const char kChildFamily[] = "KALVIO_EXIT_CHILD_FAMILY";

// The family's read begun (its read action clicked, or the port picked where the connect reads
// everything); returns at once.
bool bStartRead(Program& program, const Row& each, QWidget* window, QObject* context, QString* problem)
{
    SimProcess& sim = program.sim(QLatin1String(each.name));
    if (!each.read) {
        if (!bKnob(sim, QStringLiteral("late 60")))
            *problem = QStringLiteral("the simulator took no knob");
        else if (!Program::bPickPort(window, sim, context))
            *problem = QStringLiteral("the port was not in the window's list");
        return problem->isEmpty();
    }
    const bool connected = each.bNetwork() ? AllFamilies::bConnect(each, window, sim, problem)
                                           : Program::bConnected(window, sim, context);
    if (!connected || !bWaitWhileUpdating(60000))
        return false;
    if (!bKnob(sim, each.bNetwork() ? QStringLiteral("delay 80") : QStringLiteral("delay 40")))
        return false;
    QAction* read = window->findChild<QAction*>(QLatin1String(each.read));
    if (!read || !read->isEnabled())
        return false;
    if (read->isCheckable() && read->isChecked())
        read->setChecked(false);
    QTimer::singleShot(0, read, [read] { ScreenClick::bClickAction(read); });
    return true;
}

// File -> Exit as the user picks it: the File menu opened from the menu bar with a click, its
// item "Exit" clicked. `missed` tells what was not there.
void vExitThroughTheMenu(AppCore::MainWindow* main, QObject* context, QString* missed)
{
    QMenuBar* bar = main->menuBar();
    QMenu* menu = main->poUi()->menuFile;
    ScreenClick::bClick(bar, bar->actionGeometry(menu->menuAction()).center());
    // (The click comes from the event loop: the read's wait runs a loop of its own meanwhile.)
    vWhen(context, [menu] { return menu->isVisible(); }, [menu, missed] {
        QAction* exit = poMenuItem(menu, QStringLiteral("Exit"));
        if (!exit || !ScreenClick::bClick(menu, menu->actionGeometry(exit).center()))
            *missed = QStringLiteral("no Exit in the File menu");
    });
}

} // namespace

class TestExitDuringRead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        if (!qEnvironmentVariableIsEmpty(kChildFamily))
            return;  // the child makes its own program
        // The program of the "No" rows, with every row's sensor (the "Yes" rows run their own).
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart({QStringLiteral("Ruvel"), QStringLiteral("Fenno"), QStringLiteral("Dov")}, &problem),
                 qPrintable(problem));
        // The question to close is answered "No", every other question "Yes".
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            m_poProgram->told << request.text;
            Utils::Prompt::Answer answer;
            answer.accepted = true;
            answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            if (request.text == QLatin1String(kCloseQuestion)) {
                ++m_nCloseAsked;
                answer.button = QMessageBox::No;
            } else if (request.text.contains(QLatin1String(kStopQuestion))) {
                ++m_poProgram->stopAsked;
            }
            return answer;
        });
    }
    void cleanup()
    {
        if (!m_poProgram)
            return;
        QVERIFY(m_poProgram->bCloseAll());
        m_poProgram->told.clear();
        m_poProgram->stopAsked = 0;
        m_nCloseAsked = 0;
        for (auto& sim : m_poProgram->sims)
            for (const char* knob : {"late 0", "delay 0"})
                sim.second->vWrite(knob);
    }
    void cleanupTestCase() { m_poProgram.reset(); }
    void exitThroughTheMenu_data();
    void exitThroughTheMenu();
    // Run only as the child process of exitThroughTheMenu.
    void childExitsDuringARead();

private:
    std::unique_ptr<Program> m_poProgram;
    int m_nCloseAsked = 0;
};

void TestExitDuringRead::exitThroughTheMenu_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("yes");
    for (const char* family : {"Ruvel", "Fenno", "Dov"}) {
        for (bool yes : {true, false})
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), yes ? QStringLiteral("Yes") : QStringLiteral("No"))))
                << QString::fromLatin1(family) << yes;
    }
}

void TestExitDuringRead::exitThroughTheMenu()
{
    QFETCH(QString, family);
    QFETCH(bool, yes);
    if (yes) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildFamily), family);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("childExitsDuringARead")});
        QVERIFY(child.waitForStarted());
        // The program must end within 5 s of the user's last "Yes".
        QByteArray output;
        QElapsedTimer sinceYes;
        int answered = 0;
        const bool ended = QTest::qWaitFor([&] {
            output += child.readAll();
            const int now = output.count("ANSWERED YES");
            if (now > answered) {
                answered = now;
                sinceYes.start();
            }
            if (child.state() == QProcess::NotRunning)
                return true;
            return sinceYes.isValid() && sinceYes.elapsed() > nDeadlineMs(5000);
        }, 120000);
        output += child.readAll();
        const bool gone = child.state() == QProcess::NotRunning;
        if (!gone) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(output.contains("CLOSE ASKED"), output.right(3000).constData());
        QVERIFY2(ended && gone, qPrintable(QStringLiteral("still running %1 ms after the last Yes\n%2")
                                               .arg(sinceYes.isValid() ? sinceYes.elapsed() : -1)
                                               .arg(QString::fromLocal8Bit(output.right(3000)))));
        QVERIFY2(output.contains("PROGRAM ENDED"), output.right(3000).constData());
        return;
    }

    Program& program = *m_poProgram;
    const int& closeAsked = m_nCloseAsked;
    QString problem;
    const Row& each = row(family);
    SimProcess& sim = program.sim(family);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    QVERIFY2(bStartRead(program, each, window, &context, &problem), qPrintable(problem + program.told.join(QLatin1String(" | "))));
    const int from = received(sim);
    QString missed;
    bool workRan = false;
    bool clicked = false;
    vWhen(&context, [&] { return received(sim) >= from + 4 && bUpdatingShown(); }, [&] {
        clicked = true;
        workRan = bUpdatingShown();
        vExitThroughTheMenu(program.window.get(), &context, &missed);
    });
    QVERIFY2(QTest::qWaitFor([&] { return clicked; }, 60000), "the read never ran");
    QVERIFY2(workRan, "the read had ended before Exit");
    QVERIFY2(QTest::qWaitFor([&] { return closeAsked > 0 || !missed.isEmpty(); }, 20000),
             qPrintable(QStringLiteral("not asked: %1 | told: %2").arg(missed, program.told.join(QLatin1String(" | ")))));
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QCOMPARE(closeAsked, 1);
    QCOMPARE(program.stopAsked, 0);
    // The read goes on to its end; the window stays, holding its sensor; the program runs.
    QVERIFY2(QTest::qWaitFor([&] { return received(sim) > from + 12; }, 60000),
             qPrintable(program.told.join(QLatin1String(" | "))));
    QVERIFY(bWaitWhileUpdating(60000));
    QVERIFY(sub && sub->isVisible());
    QVERIFY(program.window->isVisible());
    QVERIFY2(window && bHolds(each, window), qPrintable(program.told.join(QLatin1String(" | "))));
    for (const QString& said : program.told)
        QVERIFY2(!said.contains(QLatin1String("stopped answering")) && !said.contains(QLatin1String("did not")), qPrintable(said));
}

void TestExitDuringRead::childExitsDuringARead()
{
    const QString family = qEnvironmentVariable(kChildFamily);
    if (family.isEmpty())
        QSKIP("the child process of exitThroughTheMenu");
    auto program = std::make_unique<Program>();
    QString problem;
    QVERIFY2(program->bStart({family}, &problem), qPrintable(problem));
    Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        if (request.text == QLatin1String(kCloseQuestion))
            printf("CLOSE ASKED\n");
        if (answer.button == QMessageBox::Yes)
            printf("ANSWERED YES: %s\n", qPrintable(request.text));
        fflush(stdout);
        return answer;
    });
    const Row& each = row(family);
    SimProcess& sim = program->sim(family);
    QMdiSubWindow* sub = program->poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QObject context;
    QVERIFY2(bStartRead(*program, each, window, &context, &problem), qPrintable(problem));
    const int from = received(sim);
    AppCore::MainWindow* main = program->window.get();
    QString missed;
    // As the program runs: its event loop at the bottom, File -> Exit clicked while the read runs.
    vWhen(main, [&] { return received(sim) >= from + 4 && bUpdatingShown(); },
          [&] { vExitThroughTheMenu(main, main, &missed); });
    QApplication::exec();
    printf("PROGRAM ENDED %s\n", qPrintable(missed));
    fflush(stdout);
    program->window.reset();
    program.reset();
}

QTEST_MAIN(TestExitDuringRead)
#include "tst_exit_during_read.moc"
