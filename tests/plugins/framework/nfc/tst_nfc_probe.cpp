// The NFC reader's serial probe: the reader's identify answer and the tag identity of register 11.
#include "plugins/framework/nfc/NfcReaderProbe.h"

#include <QtTest>

using CorvelSensorPlugin::Core::NfcReaderProbe;

class TestNfcProbe : public QObject
{
    Q_OBJECT

private slots:
    void readerAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("reader");
        QTest::newRow("the reader") << QByteArray("ubisys NFC USB reader 1.4.2") << true;
        QTest::newRow("exactly 12 bytes") << QByteArray("ubisys NFC 1") << false;
        QTest::newRow("13 bytes") << QByteArray("ubisys NFC 12") << true;
        QTest::newRow("another reader") << QByteArray("other NFC USB reader 1.0") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void readerAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, reader);
        QCOMPARE(NfcReaderProbe::bIsReaderAnswer(answer.toStdString()), reader);
    }

    void tagIdentity_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::newRow("0A03") << QByteArray("+RD0011:0A03\r\n") << true << 10 << 3;
        QTest::newRow("colon at 4") << QByteArray("+R11:0B07") << true << 11 << 7;
        QTest::newRow("colon at 3") << QByteArray("+R1:0A03") << false << 0 << 0;
        QTest::newRow("no colon") << QByteArray("ERROR\r\n") << false << 0 << 0;
        QTest::newRow("not hexadecimal") << QByteArray("+RD0011:ZZ03") << true << 0 << 3;
    }
    void tagIdentity()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, found);
        QFETCH(int, group);
        QFETCH(int, type);
        int readGroup = 0;
        int readType = 0;
        QCOMPARE(NfcReaderProbe::bParseTagIdentity(answer.toStdString(), &readGroup, &readType), found);
        if (found) {
            QCOMPARE(readGroup, group);
            QCOMPARE(readType, type);
        }
    }
};

QTEST_MAIN(TestNfcProbe)
#include "tst_nfc_probe.moc"
