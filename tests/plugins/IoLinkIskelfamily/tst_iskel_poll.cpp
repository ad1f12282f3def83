// The Iskel status poll as tables: from its start the cycle frame goes until step 20; in write
// mode the five values are read and fetched two steps later, outside it every request is the
// cycle frame; the cycle runs 21 steps; the fetch answers decode by their length and lead.
#include "plugins/IoLinkIskelfamily/protocol/IskelPollCycle.h"
#include "plugins/IoLinkIskelfamily/protocol/IskelProcessData.h"
#include "plugins/framework/iolink/IoLinkCountdown.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The frame of a request as the log shows it: count, command and data, no check octet.
QString shown(const IoLinkQueryCycle::Request& request)
{
    QByteArray frame = QByteArray::fromStdString(request.oFrame);
    frame.remove(1, 1);
    return QString::fromLatin1(frame.toHex(' ')).toUpper();
}

QStringList requests(bool writeMode, int count)
{
    IoLinkCountdown countdown(IskelPollCycle::Start);
    QStringList frames;
    for (int k = 0; k < count; ++k)
        frames << shown(countdown.oNextOf(
                      IskelPollCycle::oSteps(), [writeMode](bool inWriteMode) { return inWriteMode && writeMode; },
                      IskelPollCycle::Restart));
    return frames;
}

} // namespace

class TestIskelPoll : public QObject
{
    Q_OBJECT

private slots:
    // Poll n (counted from 1 after the start at step 35) and its request.
    void requestsByStep_data()
    {
        QTest::addColumn<bool>("writeMode");
        QTest::addColumn<int>("poll");
        QTest::addColumn<QString>("frame");
        QTest::newRow("15th: cycle frame") << true << 15 << "02 22";
        QTest::newRow("16th: Counter1 read") << true << 16 << "05 26 00 05 00";
        QTest::newRow("18th: its fetch") << true << 18 << "02 27";
        QTest::newRow("20th: CounterPeriodCounter") << true << 20 << "05 26 03 05 00";
        QTest::newRow("24th: OnePulseStatus") << true << 24 << "05 26 06 05 00";
        QTest::newRow("28th: SensitivityValue") << true << 28 << "05 26 70 02 00";
        QTest::newRow("32nd: OutputTimeDelayValue") << true << 32 << "05 26 71 02 00";
        QTest::newRow("34th: its fetch") << true << 34 << "02 27";
        QTest::newRow("36th: step 21") << true << 36 << "02 22";
        QTest::newRow("37th: Counter1 again") << true << 37 << "05 26 00 05 00";
        QTest::newRow("outside write mode") << false << 16 << "02 22";
    }
    void requestsByStep()
    {
        QFETCH(bool, writeMode);
        QFETCH(int, poll);
        QFETCH(QString, frame);
        QCOMPARE(requests(writeMode, poll).last(), frame);
    }

    void outsideWriteModeOnlyCycleFrames()
    {
        const QStringList frames = requests(false, 60);
        QCOMPARE(frames.count(QStringLiteral("02 22")), 60);
    }

    void fetchedValues_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qint64>("value");
        QTest::newRow("Counter1") << 18 << "07 00 A7 00 00 00 01 02" << true << qint64(258);
        QTest::newRow("Counter1 all bits") << 18 << "07 00 A7 00 FF FF FF FF" << true << qint64(4294967295LL);
        QTest::newRow("Counter1 lead 06") << 18 << "06 00 A7 00 00 00 01 02" << false << qint64(0);
        QTest::newRow("Counter1 7 bytes") << 18 << "07 00 A7 00 00 01 02" << false << qint64(0);
        QTest::newRow("CounterPeriodCounter") << 14 << "07 00 A7 00 00 00 00 07" << true << qint64(7);
        QTest::newRow("OnePulseStatus") << 10 << "04 00 A7 00 01" << true << qint64(1);
        QTest::newRow("SensitivityValue") << 6 << "05 00 A7 00 01 2C" << true << qint64(300);
        QTest::newRow("OutputTimeDelayValue 4 bytes") << 2 << "03 00 A7 0A" << false << qint64(0);
    }
    void fetchedValues()
    {
        QFETCH(int, step);
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(qint64, value);
        const IskelPollCycle::Fetched* fetched = IskelPollCycle::poFetchedAt(step);
        QVERIFY(fetched);
        qint64 decoded = 0;
        QCOMPARE(IskelPollCycle::bDecode(*fetched, QByteArray::fromHex(answer.toLatin1()), &decoded), taken);
        QCOMPARE(decoded, value);
    }

    void processData_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("third");
        QTest::addColumn<int>("states");
        QTest::newRow("counters and states") << "13 00 A2 00 00 00 00 2A 00 00 00 07 00 00 01 00 00 00 00 1F" << 42u << 256u << 0x1F;
        QTest::newRow("all bits") << "13 00 A2 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00" << 4294967295u << 0u << 0;
    }
    void processData()
    {
        QFETCH(QString, answer);
        QFETCH(quint32, first);
        QFETCH(quint32, third);
        QFETCH(int, states);
        IskelProcessData::Reading reading;
        QVERIFY(IskelProcessData::bDecode(QByteArray::fromHex(answer.toLatin1()), &reading));
        QCOMPARE(reading.anCounters[0], first);
        QCOMPARE(reading.anCounters[2], third);
        QCOMPARE(int(reading.nStates), states);
        QVERIFY(!IskelProcessData::bDecode(QByteArray::fromHex(answer.toLatin1()).left(19), &reading));
    }
};

QTEST_APPLESS_MAIN(TestIskelPoll)
#include "tst_iskel_poll.moc"
