// The live chart and measurement log of a connected sensor fed with packets: peak and continuous
// packets per model, the stream in any segmentation, refused packets, the encoder axis and
// live data switched off.
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovPackets.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CorvelSensorPlugin::Core;
using namespace DovPackets;
using Utils::Charts::GenericChart;

namespace {

// A TESK packet with its measuring range 30 .. 130.
QByteArray teskContinuous(quint16 seed)
{
    QByteArray packet = oContinuous(seed);
    vPut(packet, 66, 30);
    vPut(packet, 68, 100);
    packet[74] = char(41);
    packet[87] = char(0x05);
    return packet;
}

QByteArray teskPeak(quint16 distanceRaw, quint16 intensityRaw, int samples = 4)
{
    QByteArray packet = oPacket(0x4450, 96 + 2 * samples, quint16(samples));
    vPut(packet, 66, 30);
    vPut(packet, 68, 100);
    vPut(packet, 72, 24000);
    packet[74] = char(38);
    vPut(packet, 88, distanceRaw);
    vPut(packet, 90, intensityRaw);
    for (int i = 0; i < samples; ++i)
        vPut(packet, 96 + 2 * i, quint16(100 * (i + 1)));
    return packet;
}

int lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count('\n');
}

} // namespace

class TestDovLive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void streamInAnySegmentation_data();
    void streamInAnySegmentation();
    void teskPeak();
    void peakProfile();
    void refusedPackets_data();
    void refusedPackets();
    void dovRangeFromProduct();
    void tolkStatus();
    void liveDataOff();
    void encoderRestartClearsChart();
    void historyStopsAtItsCap();

private:
    std::unique_ptr<QTemporaryDir> m_poFolder;
    std::unique_ptr<GenericChart> m_poChart;
    std::unique_ptr<DovLog> m_poLog;
};

void TestDovLive::init()
{
    m_poFolder = std::make_unique<QTemporaryDir>();
    m_poChart = std::make_unique<GenericChart>(4, nullptr, nullptr, false, false);
    m_poLog = std::make_unique<DovLog>(m_poFolder->path());
    QVERIFY(m_poLog->bIsOpen());
    m_poLog->vSetColumns({QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("D")}, false);
    m_poLog->vWriteHeader();
}

void TestDovLive::cleanup()
{
    m_poLog.reset();
    m_poChart.reset();
    m_poFolder.reset();
}

void TestDovLive::streamInAnySegmentation_data()
{
    QTest::addColumn<QList<int>>("chunks");
    QTest::newRow("498 + 498") << QList<int>{498, 498};
    QTest::newRow("1000") << QList<int>{1000};
    QTest::newRow("1448") << QList<int>{1448};
    QTest::newRow("7") << QList<int>{7};
}

void TestDovLive::streamInAnySegmentation()
{
    QFETCH(QList<int>, chunks);
    QByteArray stream = "\x01\x02garbage";
    const int count = 12;
    for (int i = 0; i < count; ++i)
        stream += teskContinuous(quint16(1000 * i));
    DovLiveData live(DovModel::Tesk, m_poChart.get(), m_poLog.get());
    int decoded = 0;
    int at = 0;
    for (int c = 0; at < stream.size(); ++c) {
        const int size = chunks.at(c % chunks.size());
        decoded += live.nTakeStream(stream.mid(at, size), 5000.0 + at);
        at += size;
    }
    QCOMPARE(decoded, count);
    QCOMPARE(live.nPackets(), qint64(count));
    QCOMPARE(m_poChart->getData(3)->size(), count * 150);
    // The intensities go in at the time of their arrival: samples of one moment share a point.
    QVERIFY(m_poChart->getData(1)->size() >= count);
    QVERIFY(m_poChart->getData(0)->size() >= 1);
    QCOMPARE(m_poChart->getData(0)->oLast().y(), 41.0);
    // Record 149 of the last packet: raw 11149 over the range 30 .. 130.
    QCOMPARE(m_poChart->getData(3)->oLast().y(), double(DovMeasurement::fScaled(11149, 100) + 30.0f));
    QCOMPARE(live.nOutputStates(), 5);
    QCOMPARE(live.dRangeStart(), 30.0);
    QCOMPARE(live.dRangeSpan(), 100.0);
    // The header line and one line per record.
    QCOMPARE(lines(m_poLog->oFileName()), 1 + count * 150);
}

void TestDovLive::teskPeak()
{
    DovLiveData live(DovModel::Tesk, m_poChart.get(), m_poLog.get());
    QVERIFY(live.bTakePacket(::teskPeak(32768, 1616)));
    QCOMPARE(m_poChart->getData(0)->oLast().y(), 38.0);
    // 1616 / 16 is above 100 %.
    QCOMPARE(m_poChart->getData(1)->oLast().y(), 100.0);
    QCOMPARE(m_poChart->getData(2)->oLast().y(), 24000.0);
    QCOMPARE(m_poChart->getData(3)->oLast().y(), double(DovMeasurement::fScaled(32768, 100) + 30.0f));
    QCOMPARE(live.nMeasuringRate(), 24000);
    QCOMPARE(lines(m_poLog->oFileName()), 2);
    // A hidden plot stores its samples as "no measurement".
    live.vSetPlotShown(0, false);
    QVERIFY(live.bTakePacket(::teskPeak(100, 800)));
    QCOMPARE(m_poChart->getData(0)->oLast().y(), -15000.0);
    QCOMPARE(m_poChart->getData(1)->oLast().y(), 50.0);
}

void TestDovLive::peakProfile()
{
    DovLiveData live(DovModel::Tesk, m_poChart.get(), m_poLog.get());
    live.vSetIntensityProfile(true);
    QVERIFY(live.bTakePacket(::teskPeak(32768, 1616, 5)));
    const Utils::ValueOverTime* profile = m_poChart->getData(1);
    QCOMPARE(profile->size(), 5);
    QCOMPARE(profile->oFirst(), QPointF(1, 100));
    QCOMPARE(profile->oLast(), QPointF(5, 500));
    // A profile longer than its packet is cut to the samples received.
    QByteArray cut = ::teskPeak(32768, 1616, 5);
    vPut(cut, 94, 900);
    QVERIFY(live.bTakePacket(cut));
    QCOMPARE(m_poChart->getData(1)->size(), 5);
}

void TestDovLive::refusedPackets_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("packet");
    QByteArray noSpan = ::teskPeak(100, 100);
    vPut(noSpan, 68, 0);
    QTest::newRow("TESK without a range span") << int(DovModel::Tesk) << noSpan;
    QTest::newRow("TESK short head") << int(DovModel::Tesk) << ::teskPeak(100, 100).left(95);
    QTest::newRow("TESK unknown kind") << int(DovModel::Tesk) << oPacket(0x1234, 996, 150);
    QTest::newRow("DOV of another product") << int(DovModel::Dov) << oPacket(0x4450, 200, 10, "XYZ1/50");
    QByteArray shortTolk(460, '\0');
    vPut(shortTolk, 0, 0x2302);
    QTest::newRow("Tolk short status") << int(DovModel::Tolk) << shortTolk;
    QTest::newRow("Tolk without marker") << int(DovModel::Tolk) << QByteArray(461, '\0');
}

void TestDovLive::refusedPackets()
{
    QFETCH(int, model);
    QFETCH(QByteArray, packet);
    DovLiveData live(DovModel(model), m_poChart.get(), m_poLog.get());
    live.vSetProductNames({QStringLiteral("DOV")});
    QVERIFY(!live.bTakePacket(packet));
    QCOMPARE(live.nPackets(), qint64(0));
    for (int plot = 0; plot < 4; ++plot)
        QCOMPARE(m_poChart->getData(plot)->size(), 0);
}

void TestDovLive::dovRangeFromProduct()
{
    DovLiveData live(DovModel::Dov, m_poChart.get(), m_poLog.get());
    live.vSetProductNames({QStringLiteral("DOV"), QStringLiteral("DOV2")});
    QByteArray packet = oPacket(0x4450, 200, 10, "DOV2/200");
    vPut(packet, 88, 65535);
    vPut(packet, 90, 777);
    QVERIFY(live.bTakePacket(packet));
    QCOMPARE(live.nDovRange(), 200);
    QCOMPARE(m_poChart->getData(1)->oLast().y(), double(DovMeasurement::fScaled(65535, 200)));
    QCOMPARE(m_poChart->getData(0)->oLast().y(), 777.0);
    // No measurement: the distance shows 0.
    packet[78] = char(1);
    QVERIFY(live.bTakePacket(packet));
    QCOMPARE(m_poChart->getData(1)->oLast().y(), 0.0);
}

void TestDovLive::tolkStatus()
{
    DovLiveData live(DovModel::Tolk, m_poChart.get(), m_poLog.get());
    QByteArray status(461, '\0');
    vPut(status, 0, 0x2302);
    vPut(status, 60, 32768);
    status[460] = char(200);
    QVERIFY(live.bTakePacket(status));
    QCOMPARE(m_poChart->getData(0)->oLast().y(), 200.0);
    QCOMPARE(m_poChart->getData(1)->oLast().y(), double(DovMeasurement::fScaled(32768, 10000)));
}

void TestDovLive::liveDataOff()
{
    DovLiveData live(DovModel::Tesk, m_poChart.get(), m_poLog.get());
    live.vSetLive(false);
    QVERIFY(live.bTakePacket(::teskPeak(100, 100)));
    QCOMPARE(live.nTakeStream(teskContinuous(3)), 1);
    QCOMPARE(live.nOutputStates(), 5);
    for (int plot = 0; plot < 4; ++plot)
        QCOMPARE(m_poChart->getData(plot)->size(), 0);
    QCOMPARE(lines(m_poLog->oFileName()), 1);
}

void TestDovLive::encoderRestartClearsChart()
{
    DovLiveData live(DovModel::Tesk, m_poChart.get(), m_poLog.get());
    live.encoder().vSetMode(DovEncoderAxis::OneSpan);
    // Encoder counts of packet i: 3 × seed + record.
    QVERIFY(live.bTakePacket(teskContinuous(20000)));
    QCOMPARE(m_poChart->getData(3)->size(), 150);
    QCOMPARE(m_poChart->getData(3)->oLast().x(), 60149.0);
    QVERIFY(live.bTakePacket(teskContinuous(10)));
    // The counter started again at 30: the chart holds only the new span.
    QCOMPARE(m_poChart->getData(3)->size(), 150);
    QCOMPARE(m_poChart->getData(3)->oFirst().x(), 30.0);
    // Encoder lines end with the position.
    QVERIFY(m_poLog->oLastLines().endsWith(",179\r\n"));
}

void TestDovLive::historyStopsAtItsCap()
{
    // The temperature and rate plots (a sample a packet) keep the span of time the distances
    // (a sample a record) keep: the distances' cap over the records of a packet.
    DovLiveData live(DovModel::Tesk, m_poChart.get(), nullptr);
    QVERIFY(live.bTakePacket(teskContinuous(0)));
    QCOMPARE(m_poChart->nHistoryLimit(3), m_poChart->getMaximumHistoryValues());
    QCOMPARE(m_poChart->nHistoryLimit(0), m_poChart->getMaximumHistoryValues() / 150);
    QCOMPARE(m_poChart->nHistoryLimit(2), m_poChart->getMaximumHistoryValues() / 150);

    // A long stream, driven in packet by packet, against a smaller cap of the distances (as the
    // full one does, only sooner): no plot keeps more than its cap, and each reaches it.
    m_poChart.reset(new GenericChart(4, nullptr, nullptr, false, false));
    m_poChart->setHistoryLimit(3, 3000);
    DovLiveData capped(DovModel::Tesk, m_poChart.get(), nullptr);
    int most[4] = {0, 0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        QByteArray packet = teskContinuous(quint16(i));
        // Each packet a temperature and a rate of its own: no sample repeats the one before.
        packet[74] = char(20 + i % 50);
        vPut(packet, 72, quint16(20000 + i));
        QVERIFY(capped.bTakePacket(packet, 5000.0 + i));
        for (int plot = 0; plot < 4; ++plot)
            most[plot] = qMax(most[plot], m_poChart->getData(plot)->size());
    }
    QCOMPARE(m_poChart->nHistoryLimit(0), 20);
    QCOMPARE(m_poChart->nHistoryLimit(2), 20);
    QCOMPARE(most[0], 20);
    QCOMPARE(most[2], 20);
    QCOMPARE(most[3], 3000);
    // Past the cap the oldest quarter went: the newest samples stay.
    QVERIFY(m_poChart->getData(0)->size() >= 15);
    QCOMPARE(m_poChart->getData(0)->oLast().y(), double(20 + 199 % 50));
    QVERIFY(m_poChart->getData(3)->size() >= 2250);

    // Peak packets (a sample a packet on every plot): one cap for all again.
    QVERIFY(capped.bTakePacket(::teskPeak(100, 100)));
    QCOMPARE(m_poChart->nHistoryLimit(0), 3000);
    QCOMPARE(m_poChart->nHistoryLimit(2), 3000);
}

QTEST_MAIN(TestDovLive)
#include "tst_dov_live.moc"
