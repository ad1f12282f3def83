#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "utils/BusyInputGuard.h"
#include "utils/BusyWindow.h"
#include "utils/ProgressBarUi.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A channel that finishes frames from its own thread, as the program's communication thread does:
// emitFinished is emitted off the GUI thread and so reaches GUI-thread receivers queued.
class ThreadedFakeChannel : public Morlix::CommunicationInterface
{
public:
    ~ThreadedFakeChannel() override { vJoin(); }

    // What the worker does once a frame is appended: emits the given identifiers in order; an
    // identifier of 0 in the list means "wait until the GUI thread has seen the previous one".
    std::function<std::vector<unsigned int>(unsigned int id)> plan = [](unsigned int id) {
        return std::vector<unsigned int>{id};
    };
    QSemaphore seen;

    int appendDataFrame(DataFrame* frame) override
    {
        const unsigned int id = ++m_nLastId;
        for (DataSequence& step : *frame) {
            step.oAnswer = step.oRequest;
            step.nResult = 1;
        }
        vJoin();
        const std::vector<unsigned int> ids = plan(id);
        m_poWorker.reset(QThread::create([this, ids] {
            for (unsigned int each : ids) {
                if (each == 0)
                    seen.acquire();
                else
                    emit emitFinished(each);
            }
        }));
        m_poWorker->start();
        return int(id);
    }
    void vJoin()
    {
        if (m_poWorker)
            m_poWorker->wait();
    }

    void vSetPortSettings(const Morlix::PortSettings& settings) override { m_oSettings = settings; }
    Morlix::PortSettings* poPortSettings() override { return &m_oSettings; }
    bool bOpenConnection() override { return true; }
    void vCloseConnection() override {}

private:
    Morlix::PortSettings m_oSettings;
    unsigned int m_nLastId = 100;
    std::unique_ptr<QThread> m_poWorker;
};

// Ends a wait that would otherwise hang the test and tells that it had to.
struct Watchdog
{
    Watchdog(Utils::ProgressBarUi* waiter, unsigned int id, int ms = 5000)
    {
        QTimer::singleShot(ms, &m_oGuard, [this, waiter, id] {
            fired = true;
            waiter->exit(id);
        });
    }
    QObject m_oGuard;
    bool fired = false;
};

// A window's status poll as the device session times it: due on its timer, it is put off while
// any window's request waits and asks its turn after the waits; the poll itself is a wait of its
// own, ended by the reply a moment later.
struct PutOffPoller : QObject
{
    QTimer oTimer;
    bool bPutOff = false;
    int nPolls = 0;
    // Polls no more once this tells so.
    std::function<bool()> fEnded;

    explicit PutOffPoller(std::function<bool()> ended)
        : fEnded(std::move(ended))
    {
        oTimer.setSingleShot(true);
        oTimer.setTimerType(Qt::PreciseTimer);
        oTimer.setInterval(1);
        connect(&oTimer, &QTimer::timeout, this, &PutOffPoller::vDue);
        oTimer.start();
    }

    void vDue()
    {
        if (fEnded())
            return;
        if (Utils::ProgressBarUi::bAnyWaiting()) {
            oTimer.start();
            if (!bPutOff) {
                bPutOff = true;
                Utils::ProgressBarUi::vAfterWaits(this, [this] {
                    bPutOff = false;
                    if (oTimer.isActive()) {
                        oTimer.stop();
                        vDue();
                    }
                });
            }
            return;
        }
        Utils::ProgressBarUi waiter(nullptr);
        waiter.setShowUi(false);
        // The reply comes as the channel's queued report.
        QTimer::singleShot(3, &waiter, [&waiter] {
            QMetaObject::invokeMethod(&waiter, [&waiter] { waiter.exit(7); }, Qt::QueuedConnection);
        });
        waiter.exec(7);
        ++nPolls;
        oTimer.start();
    }
};

} // namespace

class TestProgressBarUi : public QObject
{
    Q_OBJECT
private slots:
    void waiterKnowsFinishBeforeExec_data();
    void waiterKnowsFinishBeforeExec();
    void waiterEndsOnQueuedFinishFromThread_data();
    void waiterEndsOnQueuedFinishFromThread();
    void waiterShowsBusyWindowAndReleasesIt();
    void busyWindowShowsItsWholeGermanText();
    void waiterIdentifierRules();
    void waiterCloseEventEndsOnlyIdentifierZero();
    void putOffPollsEachGetTheirTurn();
};

// ---------------------------------------------------------------------------------------------
// Busy waiter

enum Scenario { FinishDuringExec, FinishBeforeExec, OtherIdentifierFirst };
Q_DECLARE_METATYPE(Scenario)

// A channel that reports the finish inside appendDataFrame, before the wait begins: the wait
// ends at once on that identifier, and only on that one.
void TestProgressBarUi::waiterKnowsFinishBeforeExec_data()
{
    QTest::addColumn<bool>("showUi");
    QTest::addColumn<int>("expected");
    QTest::newRow("loop") << false << 0;
    QTest::newRow("window") << true << 1;
}

void TestProgressBarUi::waiterKnowsFinishBeforeExec()
{
    QFETCH(bool, showUi);
    QFETCH(int, expected);
    QWidget window;
    Utils::ProgressBarUi waiter(&window);
    waiter.setModal(showUi);
    waiter.setShowUi(showUi);
    waiter.exit(41);  // another frame's finish
    waiter.exit(42);
    Watchdog watchdog(&waiter, 42, 2000);
    QCOMPARE(waiter.exec(42), expected);
    QVERIFY2(!watchdog.fired, "the wait missed the finish reported before it began");
}

void TestProgressBarUi::waiterEndsOnQueuedFinishFromThread_data()
{
    QTest::addColumn<bool>("showUi");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<int>("expected");
    QTest::newRow("loop, finish while waiting") << false << FinishDuringExec << 0;
    QTest::newRow("loop, finish before exec") << false << FinishBeforeExec << 0;
    QTest::newRow("loop, other identifier first") << false << OtherIdentifierFirst << 0;
    QTest::newRow("window, finish while waiting") << true << FinishDuringExec << 1;
    QTest::newRow("window, finish before exec") << true << FinishBeforeExec << 1;
    QTest::newRow("window, other identifier first") << true << OtherIdentifierFirst << 1;
}

void TestProgressBarUi::waiterEndsOnQueuedFinishFromThread()
{
    QFETCH(bool, showUi);
    QFETCH(Scenario, scenario);
    QFETCH(int, expected);

    QWidget window;
    ThreadedFakeChannel channel;
    QList<unsigned int> seenIds;
    connect(&channel, &Morlix::CommunicationInterface::emitFinished, this, [&](unsigned int id) {
        seenIds << id;
        channel.seen.release();
    });
    if (scenario == OtherIdentifierFirst)
        channel.plan = [](unsigned int id) { return std::vector<unsigned int>{id + 7, 0, id}; };

    // The calling order of the request sending: connect before the frame is appended.
    auto* waiter = new Utils::ProgressBarUi(&window);
    waiter->setModal(showUi);
    waiter->setShowUi(showUi);
    QVERIFY(connect(&channel, SIGNAL(emitFinished(unsigned int)), waiter, SLOT(exit(unsigned int))));
    Morlix::CommunicationInterface::DataFrame frame(1);
    frame.front().oRequest = "req";
    const int id = channel.appendDataFrame(&frame);
    if (scenario == FinishBeforeExec)
        channel.vJoin();  // the finish is already queued when the wait begins

    Watchdog watchdog(waiter, unsigned(id));
    const int result = waiter->exec(id);
    QVERIFY2(!watchdog.fired, "the wait did not end on its identifier");
    QCOMPARE(result, expected);
    const QList<unsigned int> expectedIds = scenario == OtherIdentifierFirst
                                                ? QList<unsigned int>{unsigned(id) + 7, unsigned(id)}
                                                : QList<unsigned int>{unsigned(id)};
    QCOMPARE(seenIds, expectedIds);
    delete waiter;
}

void TestProgressBarUi::waiterShowsBusyWindowAndReleasesIt()
{
    QWidget window;
    window.show();
    Utils::ProgressBarUi waiter(&window);
    QPointer<QDialog> busy;
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        busy = window.findChild<QDialog*>();
        QVERIFY(busy);
        QCOMPARE(busy->objectName(), QStringLiteral("DataFrameSenderUi"));
        QCOMPARE(busy->windowType(), Qt::ToolTip);
        // Not modal (a modal window would keep the ways to close a window from the user): its
        // guard keeps the input from the program's window.
        QCOMPARE(busy->windowModality(), Qt::NonModal);
        QVERIFY(busy->findChild<Utils::BusyInputGuard*>() && busy->findChild<Utils::BusyInputGuard*>()->bActive());
        QVERIFY(busy->isVisible());
        QCOMPARE(busy->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Updating..."));
        QVERIFY(busy->styleSheet().contains(QLatin1String("QWidget#DataFrameSenderUi")));
        checked = true;
        waiter.exit(3);
    });
    Watchdog watchdog(&waiter, 3);
    QCOMPARE(waiter.exec(3), 1);
    QVERIFY(!watchdog.fired);
    QVERIFY(checked);
    QTRY_VERIFY(busy.isNull());
}

// In German the busy window is as wide as its text.
void TestProgressBarUi::busyWindowShowsItsWholeGermanText()
{
    QTranslator german;
    QVERIFY(german.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"))
                            .filePath(QStringLiteral("KalvioWindows_de.qm"))));
    QCoreApplication::installTranslator(&german);
    std::unique_ptr<QDialog> busy(Utils::BusyWindow::poCreate(nullptr));
    QCoreApplication::removeTranslator(&german);
    busy->show();
    auto* label = busy->findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(label->text(), QStringLiteral("Wird aktualisiert..."));
    QVERIFY2(label->width() >= label->sizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(label->sizeHint().width())));
}

void TestProgressBarUi::waiterIdentifierRules()
{
    Utils::ProgressBarUi waiter(nullptr);
    waiter.setShowUi(false);

    // Before any wait only the bits of -1 match; that match starts nothing.
    waiter.exit(5);
    waiter.exit(4294967295u);

    // A later wait still waits: exit with another identifier does not end it.
    bool wrongIgnored = false;
    QTimer::singleShot(0, this, [&] {
        waiter.exit(8);
        QTimer::singleShot(0, this, [&] {
            wrongIgnored = true;
            waiter.exit(9);
        });
    });
    Watchdog watchdog(&waiter, 9);
    QCOMPARE(waiter.exec(9), 0);
    QVERIFY(!watchdog.fired);
    QVERIFY(wrongIgnored);

    // One waiter serves one wait: a second exec returns at once, keeping the new identifier.
    QCOMPARE(waiter.exec(11), 0);
    waiter.exit(11);  // matches and resets, nothing to end
}

void TestProgressBarUi::waiterCloseEventEndsOnlyIdentifierZero()
{
    Utils::ProgressBarUi zero(nullptr);
    zero.setShowUi(false);
    QTimer::singleShot(0, this, [&] { QCoreApplication::postEvent(&zero, new QCloseEvent); });
    Watchdog watchdogZero(&zero, 0);
    QCOMPARE(zero.exec(0), 0);
    QVERIFY(!watchdogZero.fired);

    Utils::ProgressBarUi other(nullptr);
    other.setShowUi(false);
    bool closeSeen = false;
    QTimer::singleShot(0, this, [&] {
        QCloseEvent close;
        QVERIFY(QCoreApplication::sendEvent(&other, &close));
        closeSeen = true;
        QTimer::singleShot(0, this, [&] { other.exit(4); });
    });
    Watchdog watchdogOther(&other, 4);
    QCOMPARE(other.exec(4), 0);
    QVERIFY(!watchdogOther.fired);
    QVERIFY(closeSeen);
}

// Polls put off behind the waits keep their places: one whose turn comes and which waits again
// does not let those behind it fall behind the ones put off during its wait, so every window's
// poll goes out, however many wait their turn.
void TestProgressBarUi::putOffPollsEachGetTheirTurn()
{
    std::vector<std::unique_ptr<PutOffPoller>> pollers;
    const auto least = [&pollers] {
        int fewest = pollers.front()->nPolls;
        for (const auto& poller : pollers)
            fewest = qMin(fewest, poller->nPolls);
        return fewest;
    };
    // Every poller goes on until each has polled five times, or for five seconds at most (the
    // waits of the polls that get their turn nest inside each other until then).
    QDeadlineTimer until(5000);
    const auto ended = [&least, &until] { return least() >= 5 || until.hasExpired(); };
    for (int i = 0; i < 6; ++i)
        pollers.push_back(std::make_unique<PutOffPoller>(ended));
    QTRY_VERIFY_WITH_TIMEOUT(ended() && !Utils::ProgressBarUi::bAnyWaiting(), 10000);
    QStringList polls;
    for (const auto& poller : pollers)
        polls << QString::number(poller->nPolls);
    QVERIFY2(least() >= 5, qPrintable(QStringLiteral("polls: ") + polls.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestProgressBarUi)
#include "tst_progressbarui.moc"
