// The device session's exchange through a USB NFC reader, against the simulated reader with the
// roller sensor's tag over its real pseudo-terminal: the reader check, the identification (the
// entry's first baud rate, the tag wait with the model-number and identity reads, three passes
// with the last reply deciding, group and type against the entry) and the poll's signal level.
#include "NfcReaderRig.h"

#include "plugins/framework/nfc/NfcSessionExchange.h"

#include <QFileInfo>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(SessionExchange::Identity)
Q_DECLARE_METATYPE(SessionExchange::Result)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

NfcSessionExchange::Entry rollerEntry(std::vector<int> types = {3})
{
    NfcSessionExchange::Entry entry;
    entry.nGroup = 0x0A;
    entry.oTypes = std::move(types);
    entry.oBaudRates = {115200, 9600};
    return entry;
}

} // namespace

class TestNfcExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parsing();
    void checkConnection_data();
    void checkConnection();
    void identify_data();
    void identify();
    void identifyAtTheFirstCatalogueRate();
    void tagPlacedDuringTheWait();
    void noTagGivesUp();
    void readIdentity_data();
    void readIdentity();
    void poll_data();
    void poll();
};

void TestNfcExchange::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
}

void TestNfcExchange::parsing()
{
    int group = 0;
    int type = 0;
    QVERIFY(NfcSessionExchange::bParseIdentity(QStringLiteral("+DATA11:0A03\r\nOK"), &group, &type));
    QCOMPARE(group, 10);
    QCOMPARE(type, 3);
    QVERIFY(!NfcSessionExchange::bParseIdentity(QStringLiteral("\r\nERROR\r\n"), &group, &type));
    QVERIFY(!NfcSessionExchange::bParseIdentity(QStringLiteral("+DATA11:0A"), &group, &type));
    QCOMPARE(NfcSessionExchange::oParseModelNumber(QStringLiteral("+DATA05:7305\r\n")), QStringLiteral("7305"));
    QCOMPARE(NfcSessionExchange::nSignalLevel(QStringLiteral("\r\n+RSSI=3\r\nOK")), 3);
    QCOMPARE(NfcSessionExchange::nSignalLevel(QStringLiteral("\r\n+RSSI=x")), 0);
    // At the reply's very start it does not count.
    QCOMPARE(NfcSessionExchange::nSignalLevel(QStringLiteral("+RSSI=3")), -1);
    QCOMPARE(NfcSessionExchange::nSignalLevel(QStringLiteral("\r\nOK\r\n")), -1);
}

void TestNfcExchange::checkConnection_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("reader");
    QTest::newRow("reader answers") << QStringList{} << true;
    QTest::newRow("answer in two writes") << QStringList{QStringLiteral("--split")} << true;
    QTest::newRow("silent") << QStringList{QStringLiteral("--silent")} << false;
}

void TestNfcExchange::checkConnection()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, reader);
    NfcReaderRig rig;
    QVERIFY(rig.bStart(arguments));
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(), {});
    QCOMPARE(exchange.bCheckConnection(), reader);
    QCOMPARE(rig.oReceived(), QStringList{QStringLiteral("ATI\\r")});
}

void TestNfcExchange::identify_data()
{
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<std::vector<int>>("types");
    QTest::addColumn<SessionExchange::Identity>("result");
    QTest::addColumn<int>("deviceType");
    QTest::newRow("the entry's sensor") << QByteArray("0A03") << std::vector<int>{1, 3} << SessionExchange::Identity::Matches
                                        << 3;
    QTest::newRow("another group") << QByteArray("0B03") << std::vector<int>{3} << SessionExchange::Identity::Other << -1;
    QTest::newRow("a type the entry lacks") << QByteArray("0A84") << std::vector<int>{3}
                                            << SessionExchange::Identity::Other << 0x84;
}

void TestNfcExchange::identify()
{
    QFETCH(QByteArray, identity);
    QFETCH(std::vector<int>, types);
    QFETCH(SessionExchange::Identity, result);
    QFETCH(int, deviceType);
    NfcReaderRig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob("set 11 " + identity.toHex()));
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(types), {});
    QCOMPARE(exchange.eIdentify(), result);
    QCOMPARE(exchange.nDeviceType(), deviceType);
    QCOMPARE(exchange.oModelNumber(), QStringLiteral("4711"));
    // The reader once, the tag at the first round, then one identity read per further pass.
    const QStringList expected{QStringLiteral("ATI\\r"), QStringLiteral("AT+R5\\r"), QStringLiteral("AT+R11\\r"),
                               QStringLiteral("AT+R11\\r"), QStringLiteral("AT+R11\\r")};
    QCOMPARE(rig.oReceived(), expected);
}

void TestNfcExchange::identifyAtTheFirstCatalogueRate()
{
    NfcReaderRig rig;
    QVERIFY(rig.bStart());
    rig.vSetRate(9600);
    NfcSessionExchange::Hooks hooks;
    hooks.fSetBaudRate = [&rig](int rate) { rig.vSetRate(rate); };
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(), hooks);
    QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Matches);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX ATI\\r @115200")).size() == 1);
    QVERIFY(rig.sim.oLines(QStringLiteral("RX ATI\\r @9600")).isEmpty());
}

void TestNfcExchange::tagPlacedDuringTheWait()
{
    NfcReaderRig rig;
    QVERIFY(rig.bStart({QStringLiteral("--no-tag")}));
    int rounds = 0;
    NfcSessionExchange::Hooks hooks;
    hooks.fTagWaitCancelled = [&]() {
        if (++rounds == 3)
            rig.bKnob("tag 1");
        return false;
    };
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(), hooks);
    QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Matches);
    QCOMPARE(rounds, 3);
    const QStringList received = rig.oReceived();
    QCOMPARE(received.count(QStringLiteral("AT+R5\\r")), 4);
    QCOMPARE(received.count(QStringLiteral("AT+R11\\r")), 4 + 2);
}

// The identity read again: the model number and the type (the group not compared); a tag
// lifted gives none and keeps what was read.
void TestNfcExchange::readIdentity_data()
{
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("deviceType");
    QTest::newRow("same type") << QByteArray("0A03") << true << true << false << 3;
    QTest::newRow("another type") << QByteArray("0A02") << true << true << true << 2;
    QTest::newRow("another group, same type") << QByteArray("0B03") << true << true << false << 3;
    QTest::newRow("tag lifted") << QByteArray("0A02") << false << false << false << 3;
}

void TestNfcExchange::readIdentity()
{
    QFETCH(QByteArray, identity);
    QFETCH(bool, tag);
    QFETCH(bool, read);
    QFETCH(bool, changed);
    QFETCH(int, deviceType);
    NfcReaderRig rig;
    QVERIFY(rig.bStart());
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(), {});
    QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Matches);
    QVERIFY(rig.bKnob("set 5 " + QByteArray("4712").toHex()));
    QVERIFY(rig.bKnob("set 11 " + identity.toHex()));
    if (!tag)
        QVERIFY(rig.bKnob("tag 0"));
    const int from = rig.oReceived().size();
    bool typeChanged = !changed;
    QCOMPARE(exchange.bReadIdentity(&typeChanged), read);
    QCOMPARE(typeChanged, changed);
    QCOMPARE(exchange.nDeviceType(), deviceType);
    QCOMPARE(exchange.oModelNumber(), tag ? QStringLiteral("4712") : QStringLiteral("4711"));
    QCOMPARE(rig.oReceived().mid(from), (QStringList{QStringLiteral("AT+R5\\r"), QStringLiteral("AT+R11\\r")}));
}

void TestNfcExchange::noTagGivesUp()
{
    NfcReaderRig rig;
    QVERIFY(rig.bStart({QStringLiteral("--no-tag")}));
    NfcSessionExchange::Hooks hooks;
    hooks.fTagWaitCancelled = []() { return true; };
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(), hooks);
    // The last pass's reply ("ERROR") carries no identity.
    QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Other);
    QCOMPARE(exchange.nDeviceType(), -1);
    QCOMPARE(rig.oReceived().count(QStringLiteral("AT+R11\\r")), 3);
}

void TestNfcExchange::poll_data()
{
    QTest::addColumn<QByteArray>("knob");
    QTest::addColumn<SessionExchange::Result>("result");
    QTest::addColumn<QVariant>("level");
    QTest::newRow("level 3") << QByteArray("level 3") << SessionExchange::Result::Done << QVariant(3);
    QTest::newRow("tag lifted") << QByteArray("tag 0") << SessionExchange::Result::Done << QVariant(0);
    QTest::newRow("silent") << QByteArray("silent 1") << SessionExchange::Result::Unanswered << QVariant();
}

void TestNfcExchange::poll()
{
    QFETCH(QByteArray, knob);
    QFETCH(SessionExchange::Result, result);
    QFETCH(QVariant, level);
    NfcReaderRig rig;
    QVERIFY(rig.bStart({}, 2, 100));
    QVERIFY(rig.bKnob(knob));
    NfcSessionExchange exchange(rig.reader.get(), rollerEntry(), {});
    const SessionExchange::Reply reply = exchange.oPoll();
    QCOMPARE(reply.eResult, result);
    QCOMPARE(reply.oValue, level);
    QCOMPARE(rig.oReceived(), QStringList{QStringLiteral("AT+I\\r")});
}

QTEST_GUILESS_MAIN(TestNfcExchange)
#include "tst_nfc_exchange.moc"
