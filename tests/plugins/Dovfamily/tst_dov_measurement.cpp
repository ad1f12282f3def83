// The measurement packets of the networked laser sensors: head fields, line profiles and
// continuous layouts of untrusted packets, the "Tolk" status, the derived values, and the
// continuous stream cut into packets whatever its segmentation.
#include "DovMeasurement.h"
#include "DovPackets.h"
#include "DovStream.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using namespace DovPackets;

class TestDovMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void headFields();
    void headRefused_data();
    void headRefused();
    void peakProfileClamped_data();
    void peakProfileClamped();
    void continuousLayouts_data();
    void continuousLayouts();
    void tolkStatus_data();
    void tolkStatus();
    void teskIntensity_data();
    void teskIntensity();
    void distances_data();
    void distances();

    void streamSegmentation_data();
    void streamSegmentation();
    void streamResynchronises_data();
    void streamResynchronises();
    void streamLost();
};

void TestDovMeasurement::headFields()
{
    QByteArray packet = oPacket(0x4450, 1992, 948, "TESK1/50");
    vPutText(packet, 40, "SN0123456789");  // no zero: bounded by its width
    vPutText(packet, 52, "V5.3.1");
    vPut(packet, 66, 30);
    vPut(packet, 68, 100);
    vPut(packet, 70, 25);
    vPut(packet, 72, 24000);
    packet[74] = char(41);
    packet[75] = char(6);
    packet[76] = char(3);
    packet[78] = char(1);
    packet[87] = char(0x0b);
    vPut(packet, 88, 65535);
    vPut(packet, 90, 1616);

    DovHead head;
    QVERIFY(DovMeasurement::bReadHead(packet, &head));
    QVERIFY(head.bIsPeak());
    QVERIFY(!head.bIsContinuous());
    QCOMPARE(head.oProduct, QStringLiteral("TESK1/50"));
    QCOMPARE(head.oSerial, QStringLiteral("SN0123456789"));
    QCOMPARE(head.oFirmware, QStringLiteral("V5.3.1"));
    QCOMPARE(head.nRangeStart, quint16(30));
    QCOMPARE(head.nRangeSpan, quint16(100));
    QCOMPARE(head.nLaserPower, quint16(25));
    QCOMPARE(head.nMeasuringRate, quint16(24000));
    QCOMPARE(head.nTemperature, quint8(41));
    QCOMPARE(head.nAlgorithm, quint8(6));
    QCOMPARE(head.nRegulator, quint8(3));
    QCOMPARE(head.nNoMeasurement, quint8(1));
    QCOMPARE(head.nOutputStates, quint8(0x0b));
    QCOMPARE(head.nDistanceRaw, quint16(65535));
    QCOMPARE(head.nIntensityRaw, quint16(1616));
    QCOMPARE(head.nSampleCount, quint16(948));

    for (const quint32 kind : {0x4470u, 0x4480u}) {
        DovHead continuous;
        QVERIFY(DovMeasurement::bReadHead(oPacket(kind, 996, 150), &continuous));
        QVERIFY(continuous.bIsContinuous());
    }
}

void TestDovMeasurement::headRefused_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than the head") << oPacket(0x4450, 96, 0).left(95);
    QTest::newRow("unknown kind") << oPacket(0x4460, 1992, 0);
    QTest::newRow("bytes in front") << QByteArray("x") + oPacket(0x4450, 1992, 0);
}

void TestDovMeasurement::headRefused()
{
    QFETCH(QByteArray, packet);
    DovHead head;
    head.nSampleCount = 7;
    QVERIFY(!DovMeasurement::bReadHead(packet, &head));
    QCOMPARE(head.nSampleCount, quint16(7));
}

void TestDovMeasurement::peakProfileClamped_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole answer") << 1992 << 948 << 948;
    QTest::newRow("fewer samples than bytes") << 1992 << 3 << 3;
    QTest::newRow("count beyond the bytes") << 1992 << 65535 << 948;
    QTest::newRow("odd tail byte") << 101 << 10 << 2;
    QTest::newRow("head only") << 96 << 10 << 0;
    QTest::newRow("no samples") << 1992 << 0 << 0;
}

void TestDovMeasurement::peakProfileClamped()
{
    QFETCH(int, size);
    QFETCH(int, sampleCount);
    QFETCH(int, expected);
    QByteArray packet = oPacket(0x4450, size, quint16(sampleCount));
    for (int i = 0; 96 + 2 * i + 1 < size; ++i)
        vPut(packet, 96 + 2 * i, quint16(1000 + i));
    DovHead head;
    QVERIFY(DovMeasurement::bReadHead(packet, &head));
    const QVector<quint16> profile = DovMeasurement::oPeakProfile(packet, head);
    QCOMPARE(profile.size(), expected);
    for (int i = 0; i < profile.size(); ++i)
        QCOMPARE(profile.at(i), quint16(1000 + i));
}

void TestDovMeasurement::continuousLayouts_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("distances");
    QTest::newRow("150 records") << 996 << 150 << 150 << 0;
    QTest::newRow("450 distances") << 996 << 450 << 0 << 450;
    QTest::newRow("head fields only") << 996 << 0 << 0 << 0;
    QTest::newRow("other count") << 996 << 300 << 0 << 0;
    QTest::newRow("short packet, records") << 995 << 150 << 0 << 0;
    QTest::newRow("short packet, distances") << 995 << 450 << 0 << 0;
}

void TestDovMeasurement::continuousLayouts()
{
    QFETCH(int, size);
    QFETCH(int, sampleCount);
    QFETCH(int, records);
    QFETCH(int, distances);
    QByteArray packet = oContinuous(10);
    vPut(packet, 94, quint16(sampleCount));
    packet.truncate(size);
    DovHead head;
    QVERIFY(DovMeasurement::bReadHead(packet, &head));
    const QVector<DovRecord> read = DovMeasurement::oRecords(packet, head);
    QCOMPARE(read.size(), records);
    QCOMPARE(DovMeasurement::oDistances(packet, head).size(), distances);
    if (!read.isEmpty()) {
        QCOMPARE(read.first().nDistanceRaw, quint16(10));
        QCOMPARE(read.last().nDistanceRaw, quint16(159));
        QCOMPARE(read.last().nIntensityRaw, quint16(298));
        QCOMPARE(read.last().nEncoder, quint16(30 + 149));
    }
    if (distances) {
        // Value i (from 0) sits at byte 96 + 2i: the first three words of the first record.
        const QVector<quint16> values = DovMeasurement::oDistances(packet, head);
        QCOMPARE(values.at(0), quint16(10));
        QCOMPARE(values.at(1), quint16(0));
        QCOMPARE(values.at(2), quint16(30));
    }
}

void TestDovMeasurement::tolkStatus_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<quint16>("marker");
    QTest::addColumn<bool>("read");
    QTest::newRow("whole status") << 461 << quint16(0x2302) << true;
    QTest::newRow("longer answer") << 500 << quint16(0x2302) << true;
    QTest::newRow("one byte short") << 460 << quint16(0x2302) << false;
    QTest::newRow("shortest answer passed on") << 25 << quint16(0x2302) << false;
    QTest::newRow("other marker") << 461 << quint16(0x2303) << false;
}

void TestDovMeasurement::tolkStatus()
{
    QFETCH(int, size);
    QFETCH(quint16, marker);
    QFETCH(bool, read);
    QByteArray packet(qMax(size, 461), '\0');
    vPut(packet, 0, marker);
    vPut(packet, 4, 7);
    vPut(packet, 6, 4242);
    vPut(packet, 38, 1000);
    vPut(packet, 40, 9000);
    vPut(packet, 42, 60000);
    vPut(packet, 44, 5000);
    packet[46] = char(200);
    packet[47] = char(20);
    vPut(packet, 60, 32768);
    packet[460] = char(99);
    packet.truncate(size);

    DovTolkStatus status;
    QCOMPARE(DovMeasurement::bReadTolkStatus(packet, &status), read);
    if (!read) {
        QCOMPARE(status.nSerialNumber, quint16(0));
        return;
    }
    QCOMPARE(status.nProductVersion, quint16(7));
    QCOMPARE(status.nSerialNumber, quint16(4242));
    QCOMPARE(status.nBeginRange, quint16(1000));
    QCOMPARE(status.nEndRange, quint16(9000));
    QCOMPARE(status.nMaxValueRaw, quint16(60000));
    QCOMPARE(status.nMinValueRaw, quint16(5000));
    QCOMPARE(status.nMaxIntensity, quint8(200));
    QCOMPARE(status.nMinIntensity, quint8(20));
    QCOMPARE(status.nDistanceRaw, quint16(32768));
    QCOMPARE(status.nIntensity, quint8(99));
}

void TestDovMeasurement::teskIntensity_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("percent");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("truncated") << 31 << 1;
    QTest::newRow("full") << 1600 << 100;
    QTest::newRow("101 % is 100") << 1616 << 100;
    QTest::newRow("2048 % is 0") << 32768 << 0;
    QTest::newRow("2047 % is 100") << 32767 << 100;
    QTest::newRow("highest raw") << 65535 << 100;
}

void TestDovMeasurement::teskIntensity()
{
    QFETCH(int, raw);
    QFETCH(int, percent);
    QCOMPARE(DovMeasurement::nTeskIntensity(quint16(raw)), percent);
}

void TestDovMeasurement::distances_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<float>("distance");
    QTest::newRow("range start") << 0 << 30 << 100 << true << 30.0f;
    QTest::newRow("range end") << 65535 << 30 << 100 << true << 130.0f;
    QTest::newRow("middle") << 32768 << 0 << 200 << true << 100.0015f;
    QTest::newRow("span 0 refused") << 32768 << 30 << 0 << false << 0.0f;
}

void TestDovMeasurement::distances()
{
    QFETCH(int, raw);
    QFETCH(int, start);
    QFETCH(int, span);
    QFETCH(bool, valid);
    QFETCH(float, distance);
    float read = -1;
    QCOMPARE(DovMeasurement::bTeskDistance(quint16(raw), quint16(start), quint16(span), &read), valid);
    if (valid)
        QVERIFY2(qAbs(read - distance) < 1e-3f, qPrintable(QString::number(read)));
    else
        QCOMPARE(read, -1.0f);
    // DOV and Tolk distances: the same fraction of their scale.
    QVERIFY(qAbs(DovMeasurement::fScaled(65535, 50.0f) - 50.0f) < 1e-4f);
    QVERIFY(qAbs(DovMeasurement::fScaled(32768, 10000.0f) - 5000.076f) < 1e-2f);
}

namespace {

QByteArray oStreamOf(int packets, QVector<QByteArray>* sent)
{
    QByteArray stream;
    for (int i = 0; i < packets; ++i) {
        QByteArray packet = oContinuous(quint16(100 * i));
        if (i % 2)
            packet[0] = char(0x80);  // the other continuous kind
        sent->append(packet);
        stream += packet;
    }
    return stream;
}

QList<QByteArray> oFeed(DovStream& stream, const QByteArray& bytes, int chunk)
{
    QList<QByteArray> packets;
    for (int at = 0; at < bytes.size(); at += chunk)
        packets += stream.oAppend(bytes.mid(at, chunk));
    return packets;
}

} // namespace

void TestDovMeasurement::streamSegmentation_data()
{
    QTest::addColumn<int>("chunk");  // 0: all bytes at once
    QTest::newRow("half packets") << 498;
    QTest::newRow("1000 bytes") << 1000;
    QTest::newRow("1448-byte segments") << 1448;
    QTest::newRow("whole packets") << 996;
    QTest::newRow("single bytes") << 1;
    QTest::newRow("odd small pieces") << 7;
    QTest::newRow("everything at once") << 0;
}

void TestDovMeasurement::streamSegmentation()
{
    QFETCH(int, chunk);
    QVector<QByteArray> sent;
    const QByteArray bytes = oStreamOf(25, &sent);
    DovStream stream;
    const QList<QByteArray> packets = oFeed(stream, bytes, chunk ? chunk : bytes.size());
    QCOMPARE(packets.size(), sent.size());
    for (int i = 0; i < packets.size(); ++i)
        QCOMPARE(packets.at(i), sent.at(i));
    QCOMPARE(stream.nDropped(), qint64(0));
    QCOMPARE(stream.nBuffered(), 0);
    QVERIFY(!stream.bRestartWanted());
}

void TestDovMeasurement::streamResynchronises_data()
{
    QTest::addColumn<QByteArray>("front");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("decoded");
    QTest::addColumn<int>("dropped");
    // Ten packets behind the front bytes; "cut" shortens the first packet to that many bytes.
    QTest::newRow("bytes before the first start") << QByteArray(300, 'x') << 996 << 10 << 300;
    QTest::newRow("a mark without its kind") << QByteArray(28, 'x') + "TESK" + QByteArray(10, 'y') << 996 << 10 << 42;
    QTest::newRow("first packet cut short") << QByteArray() << 500 << 9 << 500;
    QTest::newRow("almost two packets of rubbish") << QByteArray(1990, '\x55') << 996 << 10 << 1990;
}

void TestDovMeasurement::streamResynchronises()
{
    QFETCH(QByteArray, front);
    QFETCH(int, cut);
    QFETCH(int, decoded);
    QFETCH(int, dropped);
    QVector<QByteArray> sent;
    QByteArray bytes = oStreamOf(10, &sent);
    bytes.remove(cut, 996 - cut);
    bytes.prepend(front);
    for (const int chunk : {498, 1448}) {
        DovStream stream;
        const QList<QByteArray> packets = oFeed(stream, bytes, chunk);
        QCOMPARE(packets.size(), decoded);
        QCOMPARE(packets.last(), sent.last());
        QCOMPARE(stream.nDropped(), qint64(dropped));
        QVERIFY(!stream.bRestartWanted());
    }
}

void TestDovMeasurement::streamLost()
{
    DovStream stream;
    QVERIFY(stream.oAppend(QByteArray(1500, '\x11')).isEmpty());
    QVERIFY(!stream.bRestartWanted());
    QVERIFY(stream.oAppend(QByteArray(600, '\x22')).isEmpty());
    QVERIFY(stream.bRestartWanted());
    // The buffer never grows with rubbish: only a tail that may still open a packet stays.
    QVERIFY(stream.nBuffered() < 32);

    stream.vReset();
    QVERIFY(!stream.bRestartWanted());
    QCOMPARE(stream.nBuffered(), 0);
    const QByteArray packet = oContinuous(5);
    QCOMPARE(stream.oAppend(packet), QList<QByteArray>{packet});

    // A whole packet clears the count of undecodable bytes.
    stream.oAppend(QByteArray(1500, '\x11'));
    stream.oAppend(packet);
    stream.oAppend(QByteArray(1500, '\x11'));
    QVERIFY(!stream.bRestartWanted());
}

QTEST_GUILESS_MAIN(TestDovMeasurement)
#include "tst_dov_measurement.moc"
