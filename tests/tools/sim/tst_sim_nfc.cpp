// The simulated NFC reader with a roller sensor's tag, spoken to through the program's serial
// channel and the reader's command channel over its real pseudo-terminal: the reader answers only
// at its rate, register replies in their fixed form (collected whole when they arrive in two
// parts), "ERROR" without a tag, the signal level in the poll, writes stored.
#include "NfcReaderRig.h"

#include <QFileInfo>
#include <QtTest>

using CorvelSensorPlugin::Core::NfcReaderChannel;

using Rig = NfcReaderRig;

class TestSimNfc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void identify();
    void otherRateIgnored();
    void registerReads_data();
    void registerReads();
    void noTag();
    void pollLevel_data();
    void pollLevel();
    void writeStored();
    void silentReader();
};

void TestSimNfc::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
}

void TestSimNfc::identify()
{
    Rig rig;
    QVERIFY(rig.bStart());
    const QString answer = rig.reader->oSendFrameAndRead(NfcReaderChannel::kIdentifyCommand, "OK\r\n");
    QVERIFY2(answer.size() > 12, qPrintable(answer));
    QVERIFY(answer.contains(QLatin1String(NfcReaderChannel::kReaderMakerText)));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX ATI\\r @115200")));
}

void TestSimNfc::otherRateIgnored()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--rate"), QStringLiteral("9600")}));
    QCOMPARE(rig.reader->oSendFrameAndRead(NfcReaderChannel::kIdentifyCommand, "OK\r\n"), QString());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX ATI\\r @115200 IGNORED")));
}

void TestSimNfc::registerReads_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("model number") << 5 << false << QByteArray("4711");
    QTest::newRow("group and type") << 11 << false << QByteArray("0A03");
    QTest::newRow("block quarter with a zero byte") << 33 << false << QByteArray::fromHex("00000A14");
    QTest::newRow("reply in two writes") << 34 << true << QByteArray::fromHex("1E28323C");
}

void TestSimNfc::registerReads()
{
    QFETCH(int, reg);
    QFETCH(bool, split);
    QFETCH(QByteArray, data);
    Rig rig;
    QVERIFY(rig.bStart(split ? QStringList{QStringLiteral("--split")} : QStringList{}));
    QCOMPARE(rig.reader->oSendAtCommand(NfcReaderChannel::oReadCommand(reg)), data);
}

void TestSimNfc::noTag()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--no-tag")}));
    const QString answer = rig.reader->oSendFrameAndRead(NfcReaderChannel::oReadCommand(11), "ERROR");
    QVERIFY2(answer.contains(QLatin1String("ERROR")), qPrintable(answer));
    QVERIFY(!rig.reader->bSendFrame(NfcReaderChannel::oWriteFrame(33, true, QByteArray(4, '\0'))));
    // The tag placed: the same read answers.
    QVERIFY(rig.bKnob("tag 1"));
    QCOMPARE(rig.reader->oSendAtCommand(NfcReaderChannel::oReadCommand(11)), QByteArray("0A03"));
}

void TestSimNfc::pollLevel_data()
{
    QTest::addColumn<QByteArray>("knob");
    QTest::addColumn<QString>("expected");
    QTest::newRow("level 3") << QByteArray("level 3") << "+RSSI=3";
    QTest::newRow("level 0") << QByteArray("level 0") << "+RSSI=0";
    QTest::newRow("tag lifted") << QByteArray("tag 0") << "+RSSI=0";
}

void TestSimNfc::pollLevel()
{
    QFETCH(QByteArray, knob);
    QFETCH(QString, expected);
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(rig.bKnob(knob));
    const QString answer = rig.reader->oSendFrameAndRead(NfcReaderChannel::kPollCommand, "OK\r\n");
    QVERIFY2(answer.indexOf(expected) >= 1, qPrintable(answer));
}

void TestSimNfc::writeStored()
{
    Rig rig;
    QVERIFY(rig.bStart());
    const QByteArray data = QByteArray::fromHex("FD020100");
    QVERIFY(rig.reader->bSendFrame(NfcReaderChannel::oWriteFrame(32, true, data)));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+w32,4\\r FD 02 01 00 @115200")));
    QCOMPARE(rig.reader->oSendAtCommand(NfcReaderChannel::oReadCommand(32)), data);
}

void TestSimNfc::silentReader()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--silent")}));
    QVERIFY(rig.reader->oSendAtCommand(NfcReaderChannel::oReadCommand(33)).isNull());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX AT+R33\\r @115200 SILENT")));
}

QTEST_GUILESS_MAIN(TestSimNfc)
#include "tst_sim_nfc.moc"
