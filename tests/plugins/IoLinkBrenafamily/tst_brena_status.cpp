// The light curtain's status chain without a window: the request schedule of simple and full
// devices and the decoding of states, process values, beams, signal level and teach value.
#include "BrenaStatus.h"

#include <QTest>

using CorvelSensorPlugin::Core::BrenaStatus;
using Request = BrenaStatus::Request;

Q_DECLARE_METATYPE(BrenaStatus::Request)

namespace {
QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// A full-query status answer: the master's header, then B0 to B7.
QByteArray statusAnswer(const char* b0ToB7)
{
    return bytes("0B 40 22") + bytes(b0ToB7);
}

// Runs the schedule until its cycle is `cycle` after the request.
Request advanceTo(BrenaStatus& status, int cycle, int state, bool teach)
{
    Request request = status.eNext(true, state, teach);
    while (status.nCycle() != cycle) {
        status.oTake(true, bytes("02 40 22"), state, teach, 15);
        request = status.eNext(true, state, teach);
    }
    return request;
}
} // namespace

class TestBrenaStatus : public QObject
{
    Q_OBJECT
private slots:
    void simpleDevicesOnlyPoll()
    {
        QVERIFY(!BrenaStatus::bFullQuery(599));
        QVERIFY(BrenaStatus::bFullQuery(600));
        BrenaStatus status;
        for (int i = 0; i < 60; ++i)
            QCOMPARE(status.eNext(false, 2, true), Request::Poll);
        QCOMPARE(BrenaStatus::oFrame(Request::Poll), std::string("\x02\x70\x22", 3));
    }

    void fullScheduleFrames_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("fetch") << int(Request::Fetch) << bytes("02 73 27");
        QTest::newRow("teach") << int(Request::ReadTeach) << bytes("05 75 26 1B 01 00");
        QTest::newRow("display") << int(Request::ReadDisplay) << bytes("05 46 26 21 01 00");
        QTest::newRow("signal") << int(Request::ReadSignal) << bytes("05 73 26 33 01 00");
        QTest::newRow("beam bits") << int(Request::ReadBeamBits) << bytes("05 7A 26 41 01 00");
    }
    void fullScheduleFrames()
    {
        QFETCH(int, request);
        QFETCH(QByteArray, frame);
        QCOMPARE(QByteArray::fromStdString(BrenaStatus::oFrame(Request(request))), frame);
    }

    void fullScheduleByCycle_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("teach");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<Request>("expected");
        QTest::newRow("signal read at 12") << 2 << false << 12 << Request::ReadSignal;
        QTest::newRow("signal fetch at 9") << 2 << false << 9 << Request::Fetch;
        QTest::newRow("teach read at 2") << 2 << true << 2 << Request::ReadTeach;
        QTest::newRow("no teach: poll at 2") << 2 << false << 2 << Request::Poll;
        QTest::newRow("locked: display read at 2") << 1 << false << 2 << Request::ReadDisplay;
        QTest::newRow("fetch at 0") << 2 << true << 0 << Request::Fetch;
        QTest::newRow("error state: poll only") << 12 << false << 12 << Request::Poll;
    }
    void fullScheduleByCycle()
    {
        QFETCH(int, state);
        QFETCH(bool, teach);
        QFETCH(int, cycle);
        QFETCH(Request, expected);
        BrenaStatus status;
        QCOMPARE(advanceTo(status, cycle, state, teach), expected);
    }

    void fullScheduleFetchesBeamBitsBetween()
    {
        // From the start (cycle 50, step 7): the beam-bits read when the step is 4, its fetch at 2.
        BrenaStatus status;
        QList<Request> requests;
        for (int i = 0; i < 6; ++i) {
            requests << status.eNext(true, 2, false);
            status.oTake(true, bytes("02 40 22"), 2, false, 15);
        }
        QCOMPARE(requests, (QList<Request>{Request::Poll, Request::Poll, Request::Poll, Request::ReadBeamBits,
                                           Request::Poll, Request::BeamBitsFetch}));
        // The cycle runs on: after 0 it starts again at 20.
        advanceTo(status, 0, 2, false);
        status.oTake(true, bytes("02 40 27"), 2, false, 15);
        QCOMPARE(status.nCycle(), 20);
    }

    void errorText_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << "E010";
        QTest::newRow("49 keeps the text") << 49 << "";
        QTest::newRow("166 keeps the text") << 166 << "";
        QTest::newRow("100") << 100 << "E100";
    }
    void errorText()
    {
        QFETCH(int, state);
        QTEST(BrenaStatus::oErrorText(state), "text");
    }

    void simpleDecoding_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("textSet");
        QTest::addColumn<QString>("text");
        QTest::newRow("unlocked") << bytes("0B 40 22 00 00 00 00 00 00 00 02") << 2 << true << "IO-L";
        QTest::newRow("locked, no text") << bytes("0B 40 22 00 00 00 00 00 00 00 01") << 1 << false << "";
        QTest::newRow("idle clears the text") << bytes("0B 40 22 00 00 00 00 00 00 00 00") << 0 << true << "";
        QTest::newRow("error 10") << bytes("0B 40 22 00 00 00 00 00 00 00 0A") << 10 << true << "E010";
        QTest::newRow("error 49 unchanged") << bytes("0B 40 22 00 00 00 00 00 00 00 31") << 49 << false << "";
        QTest::newRow("error 166 unchanged") << bytes("0B 40 22 00 00 00 00 00 00 00 A6") << 166 << false << "";
        QTest::newRow("error 100") << bytes("0B 40 22 00 00 00 00 00 00 00 64") << 100 << true << "E100";
        QTest::newRow("seven bytes: nothing") << bytes("06 40 22 00 00 00 02") << -1 << false << "";
    }
    void simpleDecoding()
    {
        QFETCH(QByteArray, answer);
        BrenaStatus status;
        status.eNext(false, 0, false);
        const BrenaStatus::Reading reading = status.oTake(false, answer, 0, false, 15);
        QTEST(reading.nDeviceState, "state");
        QTEST(reading.bStateTextSet, "textSet");
        QTEST(reading.oStateText, "text");
    }

    void beamsAndProcessValues_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("clearBeams");  // beam 1 first
        QTest::addColumn<QString>("rows14to18");
        QTest::newRow("beams 4 to 9 clear") << statusAnswer("00 00 09 04 00 00 01 02") << "000111111000000"
                                            << "9 4 0 0 1";
        QTest::newRow("no beam data: all clear") << statusAnswer("00 00 FF 04 07 00 01 02") << "111111111111111"
                                                 << "0 0 0 0 0";
        QTest::newRow("interrupted beams, no bits yet") << statusAnswer("00 00 03 00 00 00 02 02")
                                                        << "000000000000000" << "3 0 0 0 2";
    }
    void beamsAndProcessValues()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, clearBeams);
        QFETCH(QString, rows14to18);
        BrenaStatus status;
        status.eNext(true, 2, false);
        const BrenaStatus::Reading reading = status.oTake(true, answer, 2, false, 15);
        QString beams;
        for (bool clear : reading.oBeamsClear)
            beams += clear ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(beams, clearBeams);
        QCOMPARE(reading.oProcessValues.size(), 19);
        QCOMPARE(reading.oProcessValues.mid(14).join(QLatin1Char(' ')), rows14to18);
        QCOMPARE(reading.nDeviceState, 2);
        QCOMPARE(reading.oStateText, QStringLiteral("IO-L"));
    }

    void processBits()
    {
        BrenaStatus status;
        status.eNext(true, 2, false);
        const BrenaStatus::Reading reading = status.oTake(true, statusAnswer("81 21 00 00 00 00 00 02"), 2, false, 15);
        QCOMPARE(reading.oProcessValues.mid(0, 14).join(QString()), QStringLiteral("10000001100001"));
    }

    void beamBits()
    {
        // Beam 1 is the least significant bit of the first byte; a set bit is an interrupted beam.
        const QVector<bool> clear = BrenaStatus::oBeamsFromBits(bytes("05 40"), 15);
        QCOMPARE(clear.size(), 15);
        QVERIFY(!clear[0]);
        QVERIFY(clear[1]);
        QVERIFY(!clear[2]);
        QVERIFY(!clear[14]);
        QVERIFY(clear[13]);
        QVERIFY(BrenaStatus::oBeamsFromBits(bytes("05"), 15).isEmpty());
        // The fetched bits colour the beams when B6 is above 1.
        BrenaStatus status;
        advanceTo(status, 44, 2, false);  // the beam-bits fetch
        status.oTake(true, bytes("06 40 27 00 05 40"), 2, false, 15);
        status.eNext(true, 2, false);
        const BrenaStatus::Reading reading = status.oTake(true, statusAnswer("00 00 03 00 00 00 02 02"), 2, false, 15);
        QCOMPARE(reading.oBeamsClear, clear);
    }

    void signalLevel_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("level");
        QTest::newRow("level 3") << bytes("04 40 27 03") << 3;
        QTest::newRow("level 7: no signal") << bytes("04 40 27 07") << 0;
        QTest::newRow("level 0") << bytes("04 40 27 00") << 0;
    }
    void signalLevel()
    {
        QFETCH(QByteArray, answer);
        BrenaStatus status;
        QCOMPARE(advanceTo(status, 9, 2, false), Request::Fetch);
        QTEST(status.oTake(true, answer, 2, false, 15).nSignalLevel, "level");
    }

    void teachValue_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("value");
        QTest::newRow("300") << bytes("05 40 27 01 2C") << 300;
        QTest::newRow("none") << bytes("05 40 27 80 35") << -1;
    }
    void teachValue()
    {
        QFETCH(QByteArray, answer);
        BrenaStatus status;
        QCOMPARE(advanceTo(status, 0, 2, true), Request::Fetch);
        const BrenaStatus::Reading reading = status.oTake(true, answer, 2, true, 15);
        QVERIFY(reading.bTeachValueSet);
        QTEST(reading.nTeachValue, "value");
    }

    void resyncOnceAfterAnError()
    {
        BrenaStatus status;
        status.eNext(true, 0, false);
        QVERIFY(status.oTake(true, statusAnswer("00 00 00 00 00 00 00 0C"), 12, false, 15).bResync);
        status.eNext(true, 12, false);
        QVERIFY(!status.oTake(true, statusAnswer("00 00 00 00 00 00 00 0C"), 12, false, 15).bResync);
        // A state below 9 arms it again.
        status.eNext(true, 2, false);
        status.oTake(true, statusAnswer("00 00 00 00 00 00 00 02"), 2, false, 15);
        status.eNext(true, 2, false);
        QVERIFY(status.oTake(true, statusAnswer("00 00 00 00 00 00 00 0C"), 12, false, 15).bResync);
    }

    void noResponse()
    {
        BrenaStatus status;
        status.eNext(true, 2, false);
        QVERIFY(status.oTake(true, bytes("0B 40 22 38 00 00 00 00 00 00 02"), 2, false, 15).bNoResponse);
    }
};

QTEST_GUILESS_MAIN(TestBrenaStatus)
#include "tst_brena_status.moc"
