// The KORA discovery held to its own examples, inside the test's own network namespace. The scan
// request and the network-settings request, as the scanner writes them, go as datagrams to the
// simulated sensors' port 32003; the answer that comes back to port 32004 must carry the three
// attributes the scanner reads, each followed by the attribute it names as its end, and the
// scanner's reader takes from it what the example names (article number, addresses, the port
// information). The example answers of the reader go through it too.
#include "SimProcess.h"
#include "app/devicemanager/PortText.h"
#include "app/devicemanager/SensorScanner.h"

#include "morlix/SensorBasic.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QHostAddress>
#include <QUdpSocket>
#include <QtTest>

Q_DECLARE_METATYPE(Morlix::SensorBasic*)

using AppCore::DeviceManagerSystem::PortText;
using AppCore::DeviceManagerSystem::SensorScanner;

namespace {

constexpr int kAnswerMs = 10000;

// The value of attribute name as the scanner is told to read it: its last occurrence, a blank
// before it, "=" and a value in quotation marks, followed by `end`.
QString oValueBefore(const QByteArray& datagram, const QByteArray& name, const QByteArray& end)
{
    const QByteArray head = " " + name + "=\"";
    const int at = datagram.lastIndexOf(head);
    if (at < 0)
        return QString();
    const int from = at + head.size();
    const int to = datagram.indexOf("\"" + end, from);
    return to < 0 ? QString() : QString::fromUtf8(datagram.mid(from, to - from));
}

} // namespace

class TestKoraExamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestTexts();
    void scanAnswered();
    void networkSettingsRequest();
    void answers_data();
    void answers();
    void articleNumbers_data();
    void articleNumbers();
};

void TestKoraExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-kora"))).isExecutable(), "simulator not built");
    qRegisterMetaType<Morlix::SensorBasic*>("Morlix::SensorBasic*");
}

void TestKoraExamples::requestTexts()
{
    // KORA, then DIR, CMD and IP in this order, each a blank, name, "=" and the quoted value; " />".
    QCOMPARE(SensorScanner::oScanRequest(), QByteArray("<KORA DIR=\"Request\" CMD=\"Device_ScanVarnholt\" IP=\"127.0.0.1\" />"));
    QCOMPARE(SensorScanner::oSetNetworkRequest(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("10.200.79.60")),
             QByteArray("<KORA DIR=\"Request\" CMD=\"Device_SetNetwork\" ETHADDR=\"00:11:22:33:44:55\" IPADDR=\"10.200.79.60\" />"));
}

void TestKoraExamples::scanAnswered()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    SimProcess responder;
    QVERIFY(responder.bStart(QStringLiteral("kalvio-sim-kora"),
                             {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json"))}));
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, SensorScanner::kAnswerPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QStringLiteral("10.200.79.1")), SensorScanner::kRequestPort,
                        QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    const QByteArray request = SensorScanner::oScanRequest();
    QCOMPARE(sender.writeDatagram(request, QHostAddress::Broadcast, SensorScanner::kRequestPort), qint64(request.size()));
    QVERIFY(responder.bWaitForLine(QStringLiteral("RX 10.200.79.1 <KORA DIR=\"Request\" CMD=\"Device_ScanVarnholt\""), kAnswerMs));
    QTRY_VERIFY_WITH_TIMEOUT(listener.hasPendingDatagrams(), kAnswerMs);
    QByteArray answer(int(listener.pendingDatagramSize()), '\0');
    QVERIFY(listener.readDatagram(answer.data(), answer.size()) == answer.size());
    // The three attributes, each followed by the one the scanner takes as its end.
    QCOMPARE(oValueBefore(answer, "ARTICLENUMBER", " DEVICENAME="), QStringLiteral("TESK-0400"));
    QCOMPARE(oValueBefore(answer, "ETHADDR", " IPADDR="), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(oValueBefore(answer, "IPADDR", " TCP_PORT="), QStringLiteral("10.200.79.50"));
    SensorScanner::Answer parsed;
    QVERIFY2(SensorScanner::bParseAnswer(answer, &parsed), answer.constData());
    QCOMPARE(parsed.oArticleNumber, QStringLiteral("TESK-0400"));
    QCOMPARE(PortText::oNetwork(parsed.oIpAddress, parsed.oEthAddress), QStringLiteral("IPADDR=10.200.79.50;ETHADDR=00:11:22:33:44:55"));
}

void TestKoraExamples::networkSettingsRequest()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    SimProcess responder;
    QVERIFY(responder.bStart(QStringLiteral("kalvio-sim-kora"),
                             {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json"))}));
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QStringLiteral("10.200.79.1")), SensorScanner::kAnswerPort,
                        QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    const QByteArray request =
        SensorScanner::oSetNetworkRequest(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("10.200.79.60"));
    QCOMPARE(sender.writeDatagram(request, QHostAddress::Broadcast, SensorScanner::kRequestPort), qint64(request.size()));
    QVERIFY(responder.bWaitForLine(QStringLiteral("SETNETWORK ETHADDR=00:11:22:33:44:55 IPADDR=10.200.79.60"), kAnswerMs));
}

void TestKoraExamples::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("port");
    QTest::newRow("00:11:22:33:44:55 directly followed by 192.168.0.225, then TCP_PORT")
        << QByteArray("<KORA DIR=\"Response\" ARTICLENUMBER=\"TESK\" DEVICENAME=\"d\" ETHADDR=\"00:11:22:33:44:55\" "
                      "IPADDR=\"192.168.0.225\" TCP_PORT=\"5000\" />")
        << true << "IPADDR=192.168.0.225;ETHADDR=00:11:22:33:44:55";
    QTest::newRow("an article number going on after TESK")
        << QByteArray("<KORA ARTICLENUMBER=\"TESK-0400x\" DEVICENAME=\"d\" ETHADDR=\"00:11:22:33:44:56\" "
                      "IPADDR=\"10.0.0.5\" TCP_PORT=\"5000\" />")
        << true << "IPADDR=10.0.0.5;ETHADDR=00:11:22:33:44:56";
    QTest::newRow("each attribute by its last occurrence")
        << QByteArray("<KORA IPADDR=\"1.1.1.1\" TCP_PORT=\"1\" ARTICLENUMBER=\"TESK-1\" DEVICENAME=\"d\" "
                      "ETHADDR=\"00:11:22:33:44:57\" IPADDR=\"10.0.0.6\" TCP_PORT=\"5000\" />")
        << true << "IPADDR=10.0.0.6;ETHADDR=00:11:22:33:44:57";
}

void TestKoraExamples::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, taken);
    QFETCH(QString, port);
    SensorScanner::Answer parsed;
    QCOMPARE(SensorScanner::bParseAnswer(answer, &parsed), taken);
    QVERIFY(parsed.oArticleNumber.startsWith(QLatin1String("TESK")));
    QCOMPARE(PortText::oNetwork(parsed.oIpAddress, parsed.oEthAddress), port);
    QCOMPARE(oValueBefore(answer, "IPADDR", " TCP_PORT="), parsed.oIpAddress);
}

void TestKoraExamples::articleNumbers_data()
{
    QTest::addColumn<QString>("article");
    QTest::addColumn<bool>("reported");
    QTest::newRow("fewer than four characters: dropped") << "TES" << false;
    QTest::newRow("another maker's: dropped") << "ABCD-1" << false;
    QTest::newRow("TESK and more: reported") << "TESK-0400" << true;
}

void TestKoraExamples::articleNumbers()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    QFETCH(QString, article);
    QFETCH(bool, reported);
    SensorScanner scanner;
    QSignalSpy found(&scanner, &SensorScanner::sensorDiscovered);
    scanner.vStartBroadcastListener();
    const auto answer = [](const QString& number, const char* eth, const char* ip) {
        return QStringLiteral("<KORA DIR=\"Response\" ARTICLENUMBER=\"%1\" DEVICENAME=\"d\" ETHADDR=\"%2\" IPADDR=\"%3\" "
                              "TCP_PORT=\"5000\" />")
            .arg(number, QLatin1String(eth), QLatin1String(ip))
            .toUtf8();
    };
    QUdpSocket sender;
    const QByteArray tried = answer(article, "00:11:22:33:44:58", "10.200.79.70");
    QCOMPARE(sender.writeDatagram(tried, QHostAddress::LocalHost, SensorScanner::kAnswerPort), qint64(tried.size()));
    // A sensor's answer after it: once that one is reported, the one before it was read.
    const QByteArray after = answer(QStringLiteral("TESK-1"), "00:11:22:33:44:59", "10.200.79.71");
    QCOMPARE(sender.writeDatagram(after, QHostAddress::LocalHost, SensorScanner::kAnswerPort), qint64(after.size()));
    const QString last = QStringLiteral("IPADDR=10.200.79.71;ETHADDR=00:11:22:33:44:59");
    QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty() && found.last().at(0).toString() == last, kAnswerMs);
    QCOMPARE(found.count(), reported ? 2 : 1);
    if (reported) {
        QCOMPARE(found.first().at(0).toString(), QStringLiteral("IPADDR=10.200.79.70;ETHADDR=00:11:22:33:44:58"));
        auto* sensor = found.first().at(1).value<Morlix::SensorBasic*>();
        QCOMPARE(sensor->group(), 13);
        QCOMPARE(sensor->type(), std::vector<int>{0});
    }
}

QTEST_GUILESS_MAIN(TestKoraExamples)
#include "tst_kora_examples.moc"
