// The work of a device session that a close would cut short, without widgets: the close asks
// whether to stop it; "No" keeps the window and the work; "Yes" stops work on the stack at its
// next step and closes the window once the work has ended, and stops a teach-in's timer at once.
// With nobody to ask, the close waits for the step in flight.
#include "plugins/framework/session/SessionWork.h"

#include <QTimer>
#include <QtTest>

using CorvelSensorPlugin::Core::SessionWork;

class TestSessionWork : public QObject
{
    Q_OBJECT

private slots:
    void closeAsksToStopTheWork_data()
    {
        QTest::addColumn<bool>("onStack");      // work marked by a scope, else a teach timer
        QTest::addColumn<int>("answer");        // the answer to the question; -1: nobody is asked
        QTest::addColumn<bool>("closesNow");    // the close may go on at once
        QTest::addColumn<bool>("stopped");      // the work was told to stop
        QTest::addColumn<int>("closesLater");   // closeDue once the scope has ended
        QTest::newRow("reading, no") << true << 0 << false << false << 0;
        QTest::newRow("reading, yes") << true << 1 << false << true << 1;
        QTest::newRow("reading, nobody asked") << true << -1 << false << true << 1;
        QTest::newRow("teach-in, no") << false << 0 << false << false << 0;
        QTest::newRow("teach-in, yes") << false << 1 << true << true << 0;
    }
    void closeAsksToStopTheWork()
    {
        QFETCH(bool, onStack);
        QFETCH(int, answer);
        QObject owner;
        SessionWork work(&owner);
        QTimer teach;
        teach.setSingleShot(true);
        work.vAddTeachTimer(&teach);
        int closeDue = 0;
        SessionWork::Hooks hooks;
        hooks.fCloseDue = [&closeDue]() { ++closeDue; };
        QStringList questions;
        if (answer >= 0)
            hooks.fAskStop = [&questions, answer](const QString& question) {
                questions << question;
                return answer == 1;
            };
        work.vSetHooks(hooks);

        bool closesNow = false;
        bool stopped = false;
        if (onStack) {
            SessionWork::Scope reading(&work, SessionWork::oReading());
            {
                SessionWork::Scope inner(&work, SessionWork::oWriting());
                closesNow = work.bMayClose();
                stopped = work.bStopRequested();
                // A second close while the work stops asks nothing.
                if (stopped)
                    QVERIFY(!work.bMayClose());
            }
            QCOMPARE(work.bRunning(), true);
            QCOMPARE(closeDue, 0);
        } else {
            teach.start(60000);
            closesNow = work.bMayClose();
            stopped = !teach.isActive();
        }
        QTEST(closesNow, "closesNow");
        QTEST(stopped, "stopped");
        const int asked = answer >= 0 ? 1 : 0;
        QCOMPARE(questions.size(), asked);
        // The outermost work is named.
        const QString named = onStack ? SessionWork::oReading() : SessionWork::oTeaching();
        if (asked)
            QCOMPARE(questions.first(), named + QStringLiteral(" has not finished yet.\nStop it and close the window?"));
        // The close comes from the event loop, once the work's stack has unwound.
        QFETCH(int, closesLater);
        QTRY_COMPARE(closeDue, closesLater);
        QCoreApplication::processEvents();
        QCOMPARE(closeDue, closesLater);
        // Afterwards no work runs: the close (the one due, or the user's next) goes on without a
        // question, and work begun later runs unstopped.
        QVERIFY(!work.bRunning());
        teach.stop();
        QVERIFY(work.bMayClose());
        QCOMPARE(questions.size(), asked);
        QVERIFY(!work.bStopRequested());
    }
};

QTEST_MAIN(TestSessionWork)
#include "tst_session_work.moc"
