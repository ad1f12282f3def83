// The teach timer of the IO-Link windows: which writes start it, what is read back when it is
// due, a later start taking over, a stop, and the timer a close asks about.
#include "NoFamilyEntryPoints.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "utils/platform/Pause.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("TeachTimer")

namespace {

QVector<IoLinkTeachTimer::Rule> rules()
{
    return {{QStringLiteral("TEACHBUTTON1"), false, {QStringLiteral("SwitchingThresholdA1")}},
            {QStringLiteral("TEACHBUTTON2"), false, {QStringLiteral("SwitchingThresholdA2")}},
            {QStringLiteral("Test"), true, {QStringLiteral("TestE2ReadOnly")}},
            {QStringLiteral("TestMode"), false, {QStringLiteral("never")}}};
}

} // namespace

class TestIoLinkTeachTimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Utils::Platform::Pause::setTimeScale(0.01); }

    void readBackOfWrites_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("readBack");
        QTest::newRow("teach button 1") << "TEACHBUTTON1" << QStringList{"SwitchingThresholdA1"};
        QTest::newRow("teach button 2") << "TEACHBUTTON2" << QStringList{"SwitchingThresholdA2"};
        QTest::newRow("an id containing Test") << "TestA1" << QStringList{"TestE2ReadOnly"};
        // The first rule that fits counts.
        QTest::newRow("first rule wins") << "TestMode" << QStringList{"TestE2ReadOnly"};
        // Exact ids are compared whole and with their case.
        QTest::newRow("longer id") << "TEACHBUTTON12" << QStringList();
        QTest::newRow("other case") << "teachbutton1" << QStringList();
        QTest::newRow("no rule") << "SwitchingThresholdA1" << QStringList();
    }
    void readBackOfWrites()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, readBack);
        IoLinkTeachTimer timer(4300, rules(), nullptr);
        QCOMPARE(timer.oReadBackOf(id), readBack);
        QSignalSpy due(&timer, &IoLinkTeachTimer::readBackDue);
        QCOMPARE(timer.bStart(id), !readBack.isEmpty());
        QCOMPARE(timer.bPending(), !readBack.isEmpty());
        QCOMPARE(timer.oStartedBy(), readBack.isEmpty() ? QString() : id);
        if (readBack.isEmpty())
            return;
        QCOMPARE(timer.poTimer()->interval(), Utils::Platform::Pause::scaled(4300));
        QVERIFY(due.wait(5000));
        QCOMPARE(due.size(), 1);
        QCOMPARE(due.first().at(0).toString(), id);
        QCOMPARE(due.first().at(1).toStringList(), readBack);
        QVERIFY(!timer.bPending());
        QVERIFY(timer.oStartedBy().isEmpty());
    }

    // A teach write while the timer runs starts the period over for itself; a write no rule
    // names changes nothing.
    void laterStartTakesOver()
    {
        IoLinkTeachTimer timer(4300, rules(), nullptr);
        QSignalSpy due(&timer, &IoLinkTeachTimer::readBackDue);
        QVERIFY(timer.bStart(QStringLiteral("TEACHBUTTON1")));
        QVERIFY(timer.bStart(QStringLiteral("TEACHBUTTON2")));
        QVERIFY(!timer.bStart(QStringLiteral("HysteresisA1")));
        QCOMPARE(timer.oStartedBy(), QStringLiteral("TEACHBUTTON2"));
        QVERIFY(due.wait(5000));
        QCOMPARE(due.first().at(1).toStringList(), QStringList{"SwitchingThresholdA2"});
        QVERIFY(!due.wait(Utils::Platform::Pause::scaled(4300) * 3));
        QCOMPARE(due.size(), 1);
    }

    // A rule with a period of its own starts the timer with it; the others keep the timer's.
    void rulePeriod_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("periodMs");
        QTest::newRow("own period") << "SOURCESWITCHING" << 500;
        QTest::newRow("timer's period") << "TEACHBUTTON1" << 4300;
    }
    void rulePeriod()
    {
        QFETCH(QString, id);
        QFETCH(int, periodMs);
        QVector<IoLinkTeachTimer::Rule> withOwn = rules();
        withOwn.append({QStringLiteral("SOURCESWITCHING"), false, {QStringLiteral("SwitchingThresholdA1")}, 500});
        IoLinkTeachTimer timer(4300, withOwn, nullptr);
        QSignalSpy due(&timer, &IoLinkTeachTimer::readBackDue);
        QVERIFY(timer.bStart(id));
        QCOMPARE(timer.poTimer()->interval(), Utils::Platform::Pause::scaled(periodMs));
        QVERIFY(due.wait(5000));
        QCOMPARE(due.first().at(1).toStringList(), QStringList{"SwitchingThresholdA1"});
    }

    void stopCancelsTheReadBack()
    {
        IoLinkTeachTimer timer(4300, rules(), nullptr);
        QSignalSpy due(&timer, &IoLinkTeachTimer::readBackDue);
        QVERIFY(timer.bStart(QStringLiteral("TestA2")));
        timer.vStop();
        QVERIFY(!timer.bPending());
        QVERIFY(timer.oStartedBy().isEmpty());
        QVERIFY(!due.wait(Utils::Platform::Pause::scaled(4300) * 3));
    }
};

QTEST_MAIN(TestIoLinkTeachTimer)
#include "tst_iolink_teach_timer.moc"
