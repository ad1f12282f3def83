// The timed progress bar of IO-Link windows without charts: it runs its steps by itself, hides
// and reports its end, returns to the default length after every end, and can be stopped early.
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkTimedProgress.h"
#include "utils/platform/Pause.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkTimedProgress;

class TestIoLinkTimedProgress : public QObject
{
    Q_OBJECT
private slots:
    void runsItsStepsAndEnds_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maximum");
        QTest::newRow("default") << 0 << 40;
        QTest::newRow("own length") << 25 << 25;
    }
    void runsItsStepsAndEnds()
    {
        QFETCH(int, length);
        QFETCH(int, maximum);
        QWidget window;
        IoLinkTimedProgress progress(&window, 40);
        QVERIFY(!progress.dialog());
        QSignalSpy finished(&progress, &IoLinkTimedProgress::finished);
        progress.vStart(length);
        QVERIFY(progress.bShown());
        QCOMPARE(progress.nLength(), maximum);
        QCOMPARE(progress.dialog()->nMaximum(), maximum);
        QCOMPARE(progress.dialog()->nValue(), 0);
        QCOMPARE(progress.dialog()->objectName(), QStringLiteral("DataFrameSenderUi"));
        QVERIFY(progress.dialog()->cancelButton()->isHidden());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!progress.bShown());
        QCOMPARE(progress.nLength(), 40);
        QVERIFY(!finished.wait(100));
    }

    // The bar keeps to the clock: a program too busy to step it meanwhile finds it at its end the
    // next time it comes to it.
    void keepsToTheClock()
    {
        QWidget window;
        IoLinkTimedProgress progress(&window, 40);
        QSignalSpy finished(&progress, &IoLinkTimedProgress::finished);
        progress.vStart(50);
        QThread::msleep(ulong(50 * Utils::Platform::Pause::scaled(10) + 50));
        QCoreApplication::processEvents();
        QCOMPARE(progress.dialog()->nValue(), 50);
        QVERIFY(finished.wait(5000));
        QVERIFY(!progress.bShown());
    }

    // Stopped early: hidden, no end reported, the default length again; started again from empty.
    void stoppedEarly()
    {
        QWidget window;
        IoLinkTimedProgress progress(&window, 400);
        QSignalSpy finished(&progress, &IoLinkTimedProgress::finished);
        progress.vStart(900);
        QTRY_VERIFY(progress.dialog()->nValue() > 2);
        progress.vStop();
        QVERIFY(!progress.bShown());
        QCOMPARE(progress.nLength(), 400);
        QVERIFY(!finished.wait(200));
        progress.vStart(30);
        QVERIFY(progress.dialog()->nValue() < 30);
        QVERIFY(finished.wait(5000));
    }
};

QTEST_MAIN(TestIoLinkTimedProgress)
#include "tst_iolink_timed_progress.moc"
