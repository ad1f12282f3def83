// A tag's parameter block behind its command register, through the reader's command channel,
// against the simulated reader and tag on a pseudo-terminal: the block read, the write
// transaction with its closing command and read-back, and a command's answer awaited.
#include "NfcReaderRig.h"

#include "plugins/framework/nfc/NfcRegisterBlock.h"

#include <QFileInfo>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(NfcRegisterBlock::Outcome)

namespace {

const QByteArray kBlock = QByteArray::fromHex("00000A141E28323C800218000219D5E0");
// The same block with byte 7 at 30 and its CRC.
const QByteArray kChanged = QByteArray::fromHex("00000A141E28321E800218000219AE0B");

} // namespace

class TestNfcRegisterBlock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-nfc"))).isExecutable(), "simulator not built");
    }

    void read()
    {
        NfcReaderRig rig;
        QVERIFY(rig.bStart());
        rig.vSetRate(115200);
        NfcRegisterBlock block(rig.reader.get(), NfcRegisterBlock::Layout());
        QCOMPARE(block.oRead().toHex(), kBlock.toHex());
        QCOMPARE(rig.oReceived(), (QStringList{"AT+R33\\r", "AT+R34\\r", "AT+R35\\r", "AT+R36\\r"}));
        // Without a tag the registers do not answer: nothing comes.
        QVERIFY(rig.bKnob("tag 0"));
        QVERIFY(block.oRead().isEmpty());
        // Closing: nothing is read.
        NfcRegisterBlock closing(rig.reader.get(), NfcRegisterBlock::Layout(), []() { return true; });
        QVERIFY(closing.oRead().isEmpty());
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("knob");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<NfcRegisterBlock::Outcome>("outcome");
        QTest::addColumn<QStringList>("sent");
        const QStringList all{"AT+w33,4\\r 00 00 0A 14", "AT+w34,4\\r 1E 28 32 1E", "AT+w35,4\\r 80 02 18 00",
                              "AT+w36,4\\r 02 19 AE 0B", "AT+w32,4\\r FD 02 01 00", "AT+R32\\r"};
        QTest::newRow("confirmed") << QByteArray() << kChanged << NfcRegisterBlock::Outcome::Done << all;
        QByteArray bad = kChanged;
        bad[15] = 0;
        QStringList badSent = all;
        badSent[3] = "AT+w36,4\\r 02 19 AE 00";
        QTest::newRow("bad CRC: unconfirmed") << QByteArray() << bad << NfcRegisterBlock::Outcome::Unconfirmed << badSent;
        QTest::newRow("second register refused") << QByteArray("failwrite 2") << kChanged
                                                 << NfcRegisterBlock::Outcome::Failed << QStringList(all.mid(0, 2));
        QTest::newRow("closing refused") << QByteArray("refuseclosing 1") << kChanged
                                         << NfcRegisterBlock::Outcome::Failed << QStringList(all.mid(0, 5));
    }
    void write()
    {
        QFETCH(QByteArray, knob);
        QFETCH(QByteArray, written);
        QFETCH(NfcRegisterBlock::Outcome, outcome);
        QFETCH(QStringList, sent);
        NfcReaderRig rig;
        QVERIFY(rig.bStart());
        rig.vSetRate(115200);
        if (!knob.isEmpty())
            QVERIFY(rig.bKnob(knob));
        NfcRegisterBlock block(rig.reader.get(), NfcRegisterBlock::Layout());
        QCOMPARE(block.eWrite(written, true, 1), outcome);
        QCOMPARE(rig.oReceived(), sent);
    }

    // A command's answer byte awaited: the factory reset reads 4 twice, then 0.
    void command()
    {
        NfcReaderRig rig;
        QVERIFY(rig.bStart());
        rig.vSetRate(115200);
        NfcRegisterBlock block(rig.reader.get(), NfcRegisterBlock::Layout());
        QVERIFY(!block.bCommand(4, true, 0, 2));
        QVERIFY(rig.bKnob("set 32 FD 02 00 00"));
        QVERIFY(block.bCommand(4, true, 0, 3));
        QCOMPARE(rig.oReceived().filter("AT+R32").size(), 5);
        QVERIFY(block.bCommand(3, false));
        QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BLINK")));
        QCOMPARE(rig.oReceived().last(), QStringLiteral("AT+W32,4\\r FD 02 03 00"));
    }
};

QTEST_MAIN(TestNfcRegisterBlock)
#include "tst_nfc_register_block.moc"
