// The level sensor's live-data cycle without a device: which request each of the 30 steps sends,
// the decoders of the process data, the LED colour and the sweep halves, and when two halves
// make a curve.
#include "VestoPSLQuery.h"
#include "VestoxLQuery.h"
#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::VestoPSLQuery;
using CorvelSensorPlugin::Core::VestoxLQuery;

namespace {

QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// A master's answer frame: count, check octet, command, data.
QByteArray answer(int command, const QByteArray& data)
{
    QByteArray frame;
    frame.append(char(2 + data.size()));
    frame.append(char(0x40 | IoLinkFrame::nChecksum(command, data.constData(), data.size())));
    frame.append(char(command));
    frame.append(data);
    return frame;
}

// A sweep half's fetch answer: the lead byte and 125 samples of `fill`, with `last`/`first`
// at its ends (-1: fill there too).
QByteArray half(quint8 fill, int first = -1, int last = -1)
{
    QByteArray samples(VestoxLQuery::HalfSamples, char(fill));
    if (first >= 0)
        samples[0] = char(first);
    if (last >= 0)
        samples[samples.size() - 1] = char(last);
    return answer(0x27, QByteArray(1, '\x5A') + samples);
}

} // namespace

class TestVestoxLQuery : public QObject
{
    Q_OBJECT

private slots:
    void cycleOfThirty()
    {
        VestoxLQuery query;
        QStringList frames;
        for (int i = 0; i < 2 * VestoxLQuery::CycleLength; ++i) {
            const auto request = query.oNextRequest(true);
            QCOMPARE(request.dTimeoutMs, 4000.0);
            // Only the fetches wait for the channel's pause after sending.
            QCOMPARE(request.bPostSendPause, request.oFrame.at(2) == '\x27');
            frames << hex(request.oFrame);
        }
        const QString poll = QStringLiteral("02 70 22");
        const QString fetch = QStringLiteral("02 73 27");
        QStringList cycle;
        cycle << "05 7C 26 5B 00 00";                  // second sweep half (step 29)
        for (int i = 28; i >= 21; --i) cycle << poll;
        cycle << fetch << "05 6D 26 5A 00 00";          // its fetch (20), first half (19)
        for (int i = 18; i >= 10; --i) cycle << poll;
        cycle << fetch;                                 // 9
        for (int i = 8; i >= 5; --i) cycle << poll;
        cycle << "05 7A 26 4F 00 00" << poll << poll << fetch << poll;  // LED colour (4), fetch (1)
        QCOMPARE(cycle.size(), int(VestoxLQuery::CycleLength));
        QCOMPARE(frames, cycle + cycle);
    }

    void pollOnlyWithoutLiveData()
    {
        VestoxLQuery query;
        for (int i = 0; i < 40; ++i)
            QCOMPARE(hex(query.oNextRequest(false).oFrame), QStringLiteral("02 70 22"));
        // Live data on again: a new cycle from its first step.
        QCOMPARE(hex(query.oNextRequest(true).oFrame), QStringLiteral("05 7C 26 5B 00 00"));
    }

    void processData_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("bits");
        QTest::newRow("100.0, output 1 and signal not OK") << answer(0xA2, QByteArray::fromHex("0003E805")) << true << 100.0 << 5;
        QTest::newRow("full 16 bits") << answer(0xA2, QByteArray::fromHex("00FFFF0A")) << true << 6553.5 << 10;
        // The poll named without bit 7 is the same answer; another request's answer is none.
        QTest::newRow("poll named 22") << answer(0x22, QByteArray::fromHex("0003E805")) << true << 100.0 << 5;
        QTest::newRow("a fetch's answer") << answer(0xA7, QByteArray::fromHex("0003E805")) << false << 0.0 << 0;
        QTest::newRow("a fetch's answer (27)") << answer(0x27, QByteArray::fromHex("0003E805")) << false << 0.0 << 0;
        QTest::newRow("short") << answer(0xA2, QByteArray::fromHex("0003E8")) << false << 0.0 << 0;
    }
    void processData()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, taken);
        QFETCH(double, level);
        QFETCH(int, bits);
        double decoded = 0.0;
        quint8 decodedBits = 0;
        QCOMPARE(VestoxLQuery::bProcessData(frame, &decoded, &decodedBits), taken);
        if (taken) {
            QCOMPARE(decoded, level);
            QCOMPARE(int(decodedBits), bits);
        }
    }

    void ledColour_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("colour");
        QTest::newRow("green") << answer(0x27, QByteArray::fromHex("0003")) << 3;
        QTest::newRow("off") << answer(0x27, QByteArray::fromHex("0000")) << 0;
        QTest::newRow("orange") << answer(0x27, QByteArray::fromHex("0008")) << 8;
        QTest::newRow("code 9") << answer(0x27, QByteArray::fromHex("0009")) << -1;
        QTest::newRow("refused 04 ck A7 80 20") << answer(0xA7, QByteArray::fromHex("8020")) << -1;
        QTest::newRow("longer") << answer(0x27, QByteArray::fromHex("000003")) << -1;
    }
    void ledColour()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, colour);
        QCOMPARE(VestoxLQuery::nLedColour(frame), colour);
    }

    void sweepSamples()
    {
        // Bytes from 0x80 on read as 100; positions k / 255 x 100, the second half from 50.
        const QVector<QPointF> first = VestoxLQuery::oSweepHalf(half(0x33, 0x80, 0xFF), false);
        QCOMPARE(first.size(), int(VestoxLQuery::HalfSamples));
        QCOMPARE(first.first(), QPointF(0.0, 100.0));
        QCOMPARE(first.last().y(), 100.0);
        QVERIFY(qAbs(first.at(1).y() - 20.0) < 1e-4);
        QVERIFY(qAbs(first.at(1).x() - 100.0 / 255.0) < 1e-5);
        const QVector<QPointF> second = VestoxLQuery::oSweepHalf(half(0x33), true);
        QVERIFY(qAbs(second.first().x() - 50.0) < 1e-6);
        // An answer too short for a half has no samples.
        QVERIFY(VestoxLQuery::oSweepHalf(half(0x33).left(128), false).isEmpty());
    }

    void curveOfTwoHalves_data()
    {
        QTest::addColumn<QList<QByteArray>>("halves");  // first, second, first, second, ...
        QTest::addColumn<bool>("drawn");
        QTest::newRow("two real halves") << QList<QByteArray>{half(0x20), half(0x30)} << true;
        QTest::newRow("first half all 100") << QList<QByteArray>{half(0xFF), half(0x30)} << true;
        QTest::newRow("both real, first ends at 100") << QList<QByteArray>{half(0x20, -1, 0xFF), half(0x30)} << false;
        QTest::newRow("both real, second starts at 100") << QList<QByteArray>{half(0x20), half(0x30, 0x90)} << false;
        QTest::newRow("second half alone") << QList<QByteArray>{QByteArray(), half(0x30)} << false;
    }
    void curveOfTwoHalves()
    {
        QFETCH(QList<QByteArray>, halves);
        QFETCH(bool, drawn);
        VestoxLQuery query;
        VestoxLQuery::Answer last;
        // Two cycles: the first half is fetched at step 9, the second at step 20 of the next.
        for (int i = 0; i < 2 * VestoxLQuery::CycleLength; ++i) {
            const auto request = query.oNextRequest(true);
            QByteArray reply = answer(quint8(request.oFrame.at(2)), QByteArray());
            if (query.nStep() == 9 && i < VestoxLQuery::CycleLength && !halves.at(0).isEmpty())
                reply = halves.at(0);
            if (query.nStep() == 20 && i > VestoxLQuery::CycleLength)
                reply = halves.at(1);
            const VestoxLQuery::Answer taken = query.oTakeAnswer(reply);
            if (taken.bSweepHalf)
                last = taken;
        }
        QCOMPARE(last.bCurveReady, drawn);
        if (drawn) {
            QCOMPARE(last.oCurve.size(), 2 * int(VestoxLQuery::HalfSamples));
            QVERIFY(last.oCurve.at(125).x() >= 50.0);
        }
    }

    // The level switch: a cycle of 20, answers without process data counted.
    void switchCycleOfTwenty()
    {
        VestoPSLQuery query;
        QStringList frames;
        for (int i = 0; i < VestoPSLQuery::CycleLength; ++i)
            frames << hex(query.oNextRequest(true).oFrame);
        QStringList cycle{"05 7C 26 5B 00 00"};
        for (int i = 18; i >= 11; --i) cycle << "02 70 22";
        cycle << "02 73 27" << "05 6D 26 5A 00 00";
        for (int i = 8; i >= 1; --i) cycle << "02 70 22";
        cycle << "02 73 27";
        QCOMPARE(frames, cycle);
    }

    void switchProcessData_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<bool>("processData");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("readAll");
        const QByteArray none = answer(0xA7, QByteArray::fromHex("0000"));
        QTest::newRow("bits 05") << QList<QByteArray>{answer(0xA2, QByteArray::fromHex("0005"))} << true << 5 << false;
        QTest::newRow("high byte ignored") << QList<QByteArray>{answer(0xA2, QByteArray::fromHex("0100"))} << true << 0 << false;
        QTest::newRow("three without data") << QList<QByteArray>{none, none, none} << false << 0 << false;
        QTest::newRow("four without data") << QList<QByteArray>{none, none, none, none} << false << 0 << true;
        QTest::newRow("data between")
            << QList<QByteArray>{none, none, none, answer(0xA2, QByteArray::fromHex("0001")), none} << false << 0 << false;
        // The same in the form without bit 7: the poll's answer 22, the fetch's 27.
        const QByteArray plainNone = answer(0x27, QByteArray::fromHex("0000"));
        QTest::newRow("bits 05 (22)") << QList<QByteArray>{answer(0x22, QByteArray::fromHex("0005"))} << true << 5 << false;
        QTest::newRow("four without data (27)") << QList<QByteArray>{plainNone, none, plainNone, plainNone} << false << 0
                                                << true;
    }
    void switchProcessData()
    {
        QFETCH(QList<QByteArray>, answers);
        VestoPSLQuery query;
        VestoPSLQuery::Answer last;
        for (const QByteArray& reply : answers) {
            query.oNextRequest(false);  // the poll
            QVERIFY(query.bAnswerFits(reply));
            last = query.oTakeAnswer(reply);
        }
        QTEST(last.bProcessData, "processData");
        QTEST(int(last.nBits), "bits");
        QTEST(last.bReadAll, "readAll");
    }

    void switchCurve_data()
    {
        QTest::addColumn<int>("firstSamples");
        QTest::addColumn<int>("secondSamples");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("127 and 128") << 127 << 128 << true;
        QTest::newRow("127 and 127") << 127 << 127 << false;
        QTest::newRow("126 bytes of samples: too short") << 126 << 128 << false;
    }
    void switchCurve()
    {
        QFETCH(int, firstSamples);
        QFETCH(int, secondSamples);
        VestoPSLQuery query;
        VestoPSLQuery::Answer last;
        // First half fetched at step 0 of one cycle, the second at step 10 of the next.
        for (int i = 0; i < 2 * VestoPSLQuery::CycleLength; ++i) {
            const auto request = query.oNextRequest(true);
            QByteArray reply = answer(quint8(request.oFrame.at(2)), QByteArray());
            if (i == VestoPSLQuery::CycleLength - 1)
                reply = answer(0x27, QByteArray(1, '\x5A') + QByteArray(firstSamples, '\x20'));
            if (i == VestoPSLQuery::CycleLength + 9)
                reply = answer(0x27, QByteArray(1, '\x5B') + QByteArray(secondSamples, '\x30'));
            const VestoPSLQuery::Answer taken = query.oTakeAnswer(reply);
            if (taken.bSweepHalf)
                last = taken;
        }
        QVERIFY(last.bSecondHalf);
        QTEST(last.bCurveReady, "drawn");
        if (last.bCurveReady)
            QCOMPARE(last.oCurve.size(), int(VestoPSLQuery::CurveSamples));
    }
};

QTEST_GUILESS_MAIN(TestVestoxLQuery)
#include "tst_vestoxl_query.moc"
