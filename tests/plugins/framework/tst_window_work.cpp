// The work of a sensor window that a close would cut short: the close asks whether to stop it;
// "No" keeps the window and the work; "Yes" stops work on the stack at its next step and closes
// the window once the work has ended, and stops a teach-in's timer at once.
#include "PromptScript.h"
#include "plugins/framework/WindowWork.h"

#include <QTimer>
#include <QWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::WindowWork;

class TestWindowWork : public QObject
{
    Q_OBJECT

private slots:
    void closeAsksToStopTheWork_data()
    {
        QTest::addColumn<bool>("onStack");      // work marked by a scope, else a teach timer
        QTest::addColumn<int>("answer");        // the answer to the question
        QTest::addColumn<bool>("closesNow");    // the close may go on at once
        QTest::addColumn<bool>("stopped");      // the work was told to stop
        QTest::addColumn<int>("closesLater");   // closeDue once the scope has ended
        QTest::newRow("reading, no") << true << int(QMessageBox::No) << false << false << 0;
        QTest::newRow("reading, yes") << true << int(QMessageBox::Yes) << false << true << 1;
        QTest::newRow("teach-in, no") << false << int(QMessageBox::No) << false << false << 0;
        QTest::newRow("teach-in, yes") << false << int(QMessageBox::Yes) << true << true << 0;
    }
    void closeAsksToStopTheWork()
    {
        QFETCH(bool, onStack);
        QFETCH(int, answer);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Sensor"));
        WindowWork work(&window);
        QTimer teach;
        teach.setSingleShot(true);
        work.vAddTeachTimer(&teach);
        int closeDue = 0;
        WindowWork::Hooks hooks;
        hooks.fCloseDue = [&closeDue]() { ++closeDue; };
        work.vSetHooks(hooks);
        PromptScript prompts;
        prompts.answerButton(QMessageBox::StandardButton(answer));

        bool closesNow = false;
        bool stopped = false;
        if (onStack) {
            WindowWork::Scope reading(&work, WindowWork::oReading());
            {
                WindowWork::Scope inner(&work, WindowWork::oWriting());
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
        QCOMPARE(prompts.requests.size(), 1);
        // The outermost work is named.
        const QString named = onStack ? WindowWork::oReading() : WindowWork::oTeaching();
        QVERIFY2(prompts.requests.first().text.startsWith(named), qPrintable(prompts.requests.first().text));
        QVERIFY(prompts.requests.first().text.contains(QLatin1String("Stop it and close the window?")));
        QCOMPARE(prompts.requests.first().defaultButton, QMessageBox::No);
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
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(!work.bStopRequested());
    }
};

QTEST_MAIN(TestWindowWork)
#include "tst_window_work.moc"
