// The Adrel1 protocol pieces: which request each step of the poll cycle sends, what its answers
// are, the firmware revision's emitting power and the product page's address.
#include "plugins/IoLinkAdrel1family/protocol/Adrel1Firmware.h"
#include "plugins/IoLinkAdrel1family/protocol/Adrel1PollCycle.h"
#include "plugins/IoLinkAdrel1family/protocol/Adrel1ProductPage.h"

#include <QtTest>

using CorvelSensorPlugin::Core::Adrel1Firmware;
using CorvelSensorPlugin::Core::Adrel1PollCycle;
using CorvelSensorPlugin::Core::Adrel1ProductPage;

namespace {

// The frame's bytes without the check octet, as hexadecimal text.
QString frame(const std::string& bytes)
{
    QByteArray data(bytes.data(), int(bytes.size()));
    data.remove(1, 1);
    return QString::fromLatin1(data.toHex(' ')).toUpper();
}

} // namespace

class TestAdrel1Protocol : public QObject
{
    Q_OBJECT

private slots:
    void cycleFrames_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("ssc1");
        QTest::addColumn<bool>("ssc2");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("fetch");
        QTest::newRow("poll at 20 without jump mode") << 20 << false << false << "02 22" << false;
        QTest::newRow("SSC1 read at 20") << 20 << true << false << "05 26 AF 02 00" << false;
        QTest::newRow("SSC1 fetch at 17") << 17 << true << false << "02 27" << true;
        QTest::newRow("no SSC2 read for SSC1") << 12 << true << false << "02 22" << false;
        QTest::newRow("SSC2 read at 12") << 12 << false << true << "05 26 BF 02 00" << false;
        QTest::newRow("SSC2 fetch at 9") << 9 << true << true << "02 27" << true;
        QTest::newRow("poll at 29") << 29 << true << true << "02 22" << false;
        QTest::newRow("poll at 50") << 50 << true << true << "02 22" << false;
    }
    void cycleFrames()
    {
        QFETCH(int, step);
        QFETCH(bool, ssc1);
        QFETCH(bool, ssc2);
        Adrel1PollCycle cycle;
        cycle.vSetStep(step);
        QTEST(frame(cycle.oFrame(ssc1, ssc2)), "frame");
        QTEST(cycle.bFetch(ssc1, ssc2), "fetch");
    }

    // 28 answered requests from 29 on come round to 29 again; the start runs 30 .. 2 once.
    void cycleRunsTwentyEightSteps()
    {
        Adrel1PollCycle cycle;
        QCOMPARE(cycle.nStep(), 30);
        QList<int> steps;
        for (int i = 0; i < 30; ++i) {
            steps << cycle.nStep();
            cycle.vAdvance();
        }
        QCOMPARE(steps.first(), 30);
        QCOMPARE(steps.at(28), 2);
        QCOMPARE(steps.at(29), 29);
        QCOMPARE(cycle.nStep(), 28);
    }

    void answerKinds_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("kind");
        using A = Adrel1PollCycle::Answer;
        QTest::newRow("process data anywhere") << 17 << 11 << int(A::ProcessData);
        QTest::newRow("jump 1 at 17") << 17 << 8 << int(A::Jump1);
        QTest::newRow("jump 2 at 9") << 9 << 8 << int(A::Jump2);
        QTest::newRow("8 bytes elsewhere") << 20 << 8 << int(A::Ignored);
        QTest::newRow("short answer") << 17 << 3 << int(A::Ignored);
    }
    void answerKinds()
    {
        QFETCH(int, step);
        QFETCH(int, bytes);
        Adrel1PollCycle cycle;
        cycle.vSetStep(step);
        QTEST(int(cycle.eClassify(QByteArray(bytes, '\x07'))), "kind");
    }

    void processDataDecoding()
    {
        Adrel1PollCycle::ProcessData data;
        QVERIFY(Adrel1PollCycle::bDecode(QByteArray::fromHex("0a5f2200012c000affff0f"), &data));
        QCOMPARE(data.nSignal, 300);
        QCOMPARE(data.nSsc1, 10);
        QCOMPARE(data.nSsc2, 65535);
        QCOMPARE(data.nStatus, 0x0F);
        QVERIFY(!Adrel1PollCycle::bDecode(QByteArray::fromHex("0a5f22"), &data));
    }

    void jumpDecoding_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("value");
        QTest::newRow("4660") << QByteArray::fromHex("0700000000001234") << true << 4660;
        QTest::newRow("beyond 32 bits") << QByteArray::fromHex("0700000100000000") << true << 0;
        QTest::newRow("lead not 07") << QByteArray::fromHex("0600000000001234") << false << -1;
        QTest::newRow("9 bytes") << QByteArray::fromHex("070000000000123400") << false << -1;
    }
    void jumpDecoding()
    {
        QFETCH(QByteArray, answer);
        qint32 value = -1;
        QTEST(Adrel1PollCycle::bDecodeJump(answer, &value), "taken");
        QTEST(int(value), "value");
    }

    // Versions compare as numbers, a leading letter allowed; text without a version decides nothing.
    void firmwareEmittingPower_data()
    {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<int>("power");
        using E = Adrel1Firmware::EmittingPower;
        QTest::newRow("01.00.09") << "FIRMWARE 01.00.09" << int(E::Newer);
        QTest::newRow("01.00.08") << "FIRMWARE 01.00.08" << int(E::Older);
        QTest::newRow("leading letter") << "V1.02.10" << int(E::Newer);
        QTest::newRow("01.01.00 is past 1.0.9") << "01.01.00" << int(E::Newer);
        QTest::newRow("02.00.00") << "SW 02.00.00" << int(E::Newer);
        QTest::newRow("00.09.99") << "00.09.99" << int(E::Older);
        QTest::newRow("two parts") << "V1.02" << int(E::Unknown);
        QTest::newRow("no version") << "FIRMWARE" << int(E::Unknown);
        QTest::newRow("two letters") << "VX1.02.10" << int(E::Unknown);
    }
    void firmwareEmittingPower()
    {
        QFETCH(QString, revision);
        QTEST(int(Adrel1Firmware::eEmittingPower(revision)), "power");
    }

    // The sensor number is one encoded path segment of the fixed https base.
    void productPage_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("tail");
        QTest::newRow("plain") << "6051234" << "6051234";
        QTest::newRow("blank and slash") << "6051234 A/B" << "6051234%20A%2FB";
        QTest::newRow("query and fragment") << "1?x=2#y" << "1%3Fx%3D2%23y";
        QTest::newRow("percent") << "50%" << "50%25";
        QTest::newRow("controls and non-ASCII dropped") << QString::fromUtf8("12\n3\xc3\xa4") << "123";
        QTest::newRow("scheme injection") << "javascript:alert(1)" << "javascript%3Aalert%281%29";
        QTest::newRow("empty: the base") << "" << "";
    }
    void productPage()
    {
        QFETCH(QString, number);
        QFETCH(QString, tail);
        const QUrl url = Adrel1ProductPage::oUrl(number);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.toString(QUrl::FullyEncoded), QLatin1String(Adrel1ProductPage::Base) + tail);
    }
};

QTEST_GUILESS_MAIN(TestAdrel1Protocol)
#include "tst_adrel1_protocol.moc"
