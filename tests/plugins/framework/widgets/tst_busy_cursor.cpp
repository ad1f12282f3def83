// The wait-cursor guard: whatever way a piece of work ends, the cursor it set is restored once.
#include "plugins/framework/widgets/BusyCursor.h"

#include <QApplication>
#include <QTest>
#include <memory>

using CorvelSensorPlugin::Core::BusyCursor;

class TestBusyCursor : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(!QApplication::overrideCursor()); }
    void cleanup()
    {
        // A test that failed half-way must not leave its cursor to the next one.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    void setWhileAlive()
    {
        {
            BusyCursor guard;
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void releaseOnceOnly()
    {
        // Somebody else's cursor below ours must survive a repeated release.
        QApplication::setOverrideCursor(Qt::CrossCursor);
        {
            BusyCursor guard;
            guard.release();
            guard.release();
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        }
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QApplication::restoreOverrideCursor();
        QVERIFY(!QApplication::overrideCursor());
    }

    void earlyReturnPaths_data()
    {
        QTest::addColumn<int>("leaveAt");
        QTest::newRow("at once") << 0;
        QTest::newRow("half-way") << 1;
        QTest::newRow("at the end") << 2;
    }
    void earlyReturnPaths()
    {
        QFETCH(int, leaveAt);
        auto work = [](int leave) {
            BusyCursor guard;
            for (int step = 0; step < 2; ++step) {
                if (step == leave)
                    return step;
            }
            return 2;
        };
        QCOMPARE(work(leaveAt), leaveAt);
        QVERIFY(!QApplication::overrideCursor());
    }

    void handedOverToLaterWork()
    {
        // A guard made when an edit starts and ended by the send that follows it.
        std::unique_ptr<BusyCursor> pending(new BusyCursor);
        QVERIFY(QApplication::overrideCursor());
        {
            const std::unique_ptr<BusyCursor> taken(std::move(pending));
        }
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestBusyCursor)
#include "tst_busy_cursor.moc"
