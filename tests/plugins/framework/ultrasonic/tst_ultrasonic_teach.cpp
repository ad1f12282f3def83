// The teach buttons of the ultrasonic windows: the values they write, what their read-back
// reads, and the read-back timer (scaled by the test time scale).
#include "plugins/framework/ultrasonic/UltrasonicTeach.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using CorvelSensorPlugin::Core::UltrasonicTeach;

class tst_ultrasonic_teach : public QObject
{
    Q_OBJECT
private slots:
    void buttonValues_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("startsReadBack");
        QTest::newRow("teach 1") << "TEACHBUTTON1" << 1 << true;
        QTest::newRow("teach 2") << "TEACHBUTTON2" << 1 << true;
        QTest::newRow("teach 13") << "TEACHBUTTON13" << 2 << true;
        QTest::newRow("teach 22") << "TEACHBUTTON22" << 2 << true;
        QTest::newRow("teach 14") << "TEACHBUTTON14" << 3 << true;
        QTest::newRow("teach 23") << "TEACHBUTTON23" << 3 << true;
        QTest::newRow("analog start") << "ANALOGTEACHBUTTON1" << 1 << true;
        QTest::newRow("analog end") << "ANALOGTEACHBUTTON2" << 2 << true;
        QTest::newRow("crash reset") << "RESETBUTTON" << 0 << true;
        QTest::newRow("other button") << "SOMEBUTTON" << 0 << false;
    }
    void buttonValues()
    {
        QFETCH(QString, id);
        QFETCH(int, value);
        QFETCH(bool, startsReadBack);
        QCOMPARE(UltrasonicTeach::nButtonValue(id), value);
        QCOMPARE(UltrasonicTeach::bStartsReadBack(id), startsReadBack);
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("thresholds");
        QTest::newRow("output 2") << "TEACHBUTTON2"
                                  << QStringList{"SwitchingThresholdA2", "UpperThresholdA2", "LowerThresholdA2"} << true;
        QTest::newRow("output 1") << "TEACHBUTTON1"
                                  << QStringList{"SwitchingThresholdA1", "UpperThresholdA1", "LowerThresholdA1"} << true;
        QTest::newRow("window point: nothing") << "TEACHBUTTON13" << QStringList() << false;
        QTest::newRow("analog start") << "ANALOGTEACHBUTTON1" << QStringList{"analog0V"} << false;
        QTest::newRow("analog end") << "ANALOGTEACHBUTTON2" << QStringList{"analog10V"} << false;
        QTest::newRow("crash reset") << "RESETBUTTON" << QStringList{"CrashCounter"} << false;
    }
    void readBack()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, ids);
        QFETCH(bool, thresholds);
        QCOMPARE(UltrasonicTeach::oReadBackIds(button), ids);
        QCOMPARE(UltrasonicTeach::bReadsThresholds(button), thresholds);
    }

    // The read-back comes once, after the scaled delay, for the button written last.
    void timerRunsOutOnce()
    {
        UltrasonicTeach teach(nullptr);
        QSignalSpy due(&teach, &UltrasonicTeach::readBackDue);
        QVERIFY(!teach.bStart(QStringLiteral("Filter")));
        QVERIFY(!teach.bPending());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(teach.bStart(QStringLiteral("TEACHBUTTON13")));
        QVERIFY(teach.bStart(QStringLiteral("TEACHBUTTON2")));
        QVERIFY(teach.bPending());
        QVERIFY(due.wait(5000));
        QVERIFY(clock.elapsed() >= 400);  // 4500 ms at the tests' time scale 0.1
        QCOMPARE(due.size(), 1);
        QCOMPARE(due.first().first().toString(), QStringLiteral("TEACHBUTTON2"));
        QVERIFY(!teach.bPending());
        QVERIFY(!due.wait(700));
    }

    // A family's own teach time: the read-back comes after it (scaled), not after the default.
    void familyDelay_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("shorter") << 2500;
        QTest::newRow("longer") << 6000;
    }
    void familyDelay()
    {
        QFETCH(int, delay);
        UltrasonicTeach teach(nullptr);
        teach.vSetDelay(delay);
        QCOMPARE(teach.nDelayMs(), delay);
        QSignalSpy due(&teach, &UltrasonicTeach::readBackDue);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(teach.bStart(QStringLiteral("TEACHBUTTON1")));
        QVERIFY(due.wait(5000));
        QCOMPARE(due.size(), 1);
        // At the tests' time scale 0.1, less the 5 % a coarse timer may fire early; the longer
        // delay shows that the family's time, not the default, is waited.
        QVERIFY2(clock.elapsed() >= delay / 10 * 9 / 10, qPrintable(QString::number(clock.elapsed())));
    }

    // A family's wait after another write: the timer runs for any id and reports it.
    void startAfterAnyWrite()
    {
        UltrasonicTeach teach(nullptr);
        QSignalSpy due(&teach, &UltrasonicTeach::readBackDue);
        teach.vStartAfter(QStringLiteral("MesurementUnit"));
        QVERIFY(teach.bPending());
        QVERIFY(due.wait(5000));
        QCOMPARE(due.size(), 1);
        QCOMPARE(due.first().first().toString(), QStringLiteral("MesurementUnit"));
        QVERIFY(UltrasonicTeach::oReadBackIds(QStringLiteral("MesurementUnit")).isEmpty());
    }

    void stoppedTimerReadsNothing()
    {
        UltrasonicTeach teach(nullptr);
        QSignalSpy due(&teach, &UltrasonicTeach::readBackDue);
        QVERIFY(teach.bStart(QStringLiteral("TEACHBUTTON1")));
        teach.vStop();
        QVERIFY(!due.wait(700));
    }
};

QTEST_MAIN(tst_ultrasonic_teach)
#include "tst_ultrasonic_teach.moc"
