// The Garbo1 query cycle: the 17 requests of one cycle with and without the object information,
// the restart after a write, and what each answer of the cycle is taken for.
#include "plugins/IoLinkGarbo1family/protocol/Garbo1QuerySchedule.h"

#include <QtTest>

using CorvelSensorPlugin::Core::Garbo1QuerySchedule;
using Kind = CorvelSensorPlugin::Core::UltrasonicWindow::AnswerKind;

Q_DECLARE_METATYPE(Kind)

namespace {

QString spaced(const std::string& frame)
{
    const QByteArray text = QByteArray::fromStdString(frame).toHex(' ').toUpper();
    return QString::fromLatin1(text);
}

const char* const Poll = "02 70 22";
const char* const Fetch = "02 73 27";
const char* const ObjectRead = "05 52 26 11 12 00";
const char* const CounterRead = "05 52 26 23 13 00";

QByteArray hex(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

} // namespace

class tst_garbo1_query_schedule : public QObject
{
    Q_OBJECT
private slots:
    void cycle_data()
    {
        QTest::addColumn<bool>("objectInfo");
        QTest::addColumn<QStringList>("frames");
        QStringList on;
        for (int i = 0; i < 17; ++i)
            on << QLatin1String(Poll);
        on[5] = QLatin1String(ObjectRead);
        on[9] = QLatin1String(Fetch);
        on[12] = QLatin1String(CounterRead);
        on[15] = QLatin1String(Fetch);
        QStringList off = on;
        off[5] = off[9] = QLatin1String(Poll);
        QTest::newRow("object information on") << true << on;
        QTest::newRow("object information off") << false << off;
    }
    void cycle()
    {
        QFETCH(bool, objectInfo);
        QFETCH(QStringList, frames);
        Garbo1QuerySchedule schedule;
        QCOMPARE(schedule.nSelector(), 0);
        // Two cycles: the second repeats the first.
        for (int round = 0; round < 2; ++round) {
            QStringList sent;
            for (int i = 0; i < 17; ++i)
                sent << spaced(schedule.oNextRequest(objectInfo).oFrame);
            QCOMPARE(sent, frames);
        }
    }
    void writeDelaysTheObjectRead()
    {
        Garbo1QuerySchedule schedule;
        schedule.oNextRequest(true);
        schedule.vSetSelector(Garbo1QuerySchedule::AfterWrite);
        int polls = 0;
        while (spaced(schedule.oNextRequest(true).oFrame) == QLatin1String(Poll))
            ++polls;
        QCOMPARE(polls, 8);
    }

    void answerKinds_data()
    {
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("objectInfo");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Kind>("kind");
        const QByteArray pd = hex("07 40 22 00 04 00 00 03");
        const QByteArray objects = hex("15 40 27 00 00 01 01 F4 03 20 FF FF 7F FC 00 50 00 30 FF FF 00 07");
        QTest::newRow("first poll") << 1 << true << pd << Kind::ProcessData;
        QTest::newRow("object data after its fetch") << 10 << true << objects << Kind::ObjectData;
        QTest::newRow("short answer at the object fetch") << 10 << true << hex("04 40 27 00 07") << Kind::None;
        QTest::newRow("crash counter after its fetch") << 16 << true << hex("04 40 27 00 07") << Kind::CrashCounter;
        QTest::newRow("crash counter error") << 16 << false << hex("04 76 A7 80 11") << Kind::CrashCounter;
        // An 8-byte counter answer at the counter's fetch is never process data.
        QTest::newRow("8 bytes at the counter fetch") << 16 << true << pd << Kind::CrashCounter;
        QTest::newRow("8 bytes anywhere else") << 13 << true << pd << Kind::ProcessData;
        QTest::newRow("read acknowledgement") << 6 << true << hex("02 40 26") << Kind::None;
    }
    void answerKinds()
    {
        QFETCH(int, requests);
        QFETCH(bool, objectInfo);
        QFETCH(QByteArray, answer);
        QFETCH(Kind, kind);
        Garbo1QuerySchedule schedule;
        for (int i = 0; i < requests; ++i)
            schedule.oNextRequest(objectInfo);
        QCOMPARE(schedule.eAnswerKind(answer), kind);
    }
};

QTEST_MAIN(tst_garbo1_query_schedule)
#include "tst_garbo1_query_schedule.moc"
