// A window connected on a serial port that is held already: by another window of the program
// (two windows on one IO-Link master's port, or on one slash-framed colour sensor's port) or by
// another program.
// The window that asked says so, naming the port and the window that holds it; it stays offline,
// and the window that holds the port keeps polling its sensor.

#include "BusyWaitsProgram.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace TestBusyWaitsSupport;

class TestPortInUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart({QStringLiteral("Ruvel"), QStringLiteral("Fenno")}, &problem), qPrintable(problem));
    }
    void cleanup()
    {
        QVERIFY(m_poProgram->bCloseAll());
        m_poProgram->told.clear();
    }
    void cleanupTestCase() { m_poProgram.reset(); }
    void secondWindowOnAHeldPort_data();
    void secondWindowOnAHeldPort();

private:
    std::unique_ptr<Program> m_poProgram;
};

void TestPortInUse::secondWindowOnAHeldPort_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("ownWindow");  // held by a window of the program, else by another program
    for (const char* family : {"Ruvel", "Fenno"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, held by a window").arg(QLatin1String(family)))) << QString::fromLatin1(family) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, held by another program").arg(QLatin1String(family)))) << QString::fromLatin1(family) << false;
    }
}

void TestPortInUse::secondWindowOnAHeldPort()
{
    QFETCH(QString, family);
    QFETCH(bool, ownWindow);
    Program& program = *m_poProgram;
    SimProcess& sim = program.sim(family);
    const Row& each = row(family);
    const QString port = sim.oFirstLine();
    QObject context;

    QPointer<QMdiSubWindow> first;
    int holder = -1;
    if (ownWindow) {
        first = program.poOpen(each);
        QVERIFY(first);
        QVERIFY2(Program::bConnected(first->widget(), sim, &context), qPrintable(program.told.join(QLatin1String(" | "))));
    } else {
        // Another program holds the port as this program's connections do (an exclusive lock).
        holder = ::open(port.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    const int toldBefore = program.told.size();

    QPointer<QMdiSubWindow> second = program.poOpen(each);
    QVERIFY(second);
    QVERIFY(second != first);
    QPointer<QWidget> window = second->widget();
    QVERIFY(Program::bPickPort(window, sim, &context));
    QTRY_VERIFY_WITH_TIMEOUT(program.told.size() > toldBefore, 20000);
    QVERIFY(bWaitWhileUpdating(60000));
    if (holder >= 0)
        ::close(holder);

    // One message, naming the port and the window that holds it.
    const QStringList said = program.told.mid(toldBefore);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(port), qPrintable(said.first()));
    if (ownWindow)
        QVERIFY2(said.first().contains(QStringLiteral("\"%1\"").arg(first->windowTitle())),
                 qPrintable(said.first() + QLatin1String(" | ") + first->windowTitle()));
    else
        QVERIFY2(said.first().contains(QLatin1String("another program")), qPrintable(said.first()));
    // The second window stays offline.
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    QVERIFY(ports);
    QTRY_COMPARE(ports->currentIndex(), 0);
    QVERIFY2(window->windowTitle().contains(QLatin1String("Offline")), qPrintable(window->windowTitle()));

    // The first window keeps polling its sensor, connected.
    if (ownWindow) {
        const int from = received(sim);
        QVERIFY2(QTest::qWaitFor([&] { return received(sim) > from + 3; }, 30000),
                 qPrintable(sim.oLines().mid(std::max(0, int(sim.oLines().size()) - 10)).join(QLatin1String(" | "))));
        QVERIFY(first);
        QVERIFY2(bOnline(first->widget()), qPrintable(first->widget()->windowTitle()));
    }
}

QTEST_MAIN(TestPortInUse)
#include "tst_port_in_use.moc"
