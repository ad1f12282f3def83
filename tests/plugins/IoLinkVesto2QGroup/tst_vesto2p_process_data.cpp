// The Vesto2P process data and tables: the last four bytes of the poll's answer as pressure and
// state bits, and the choices whose device code is another number than the item.
#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"
#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PRules.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class tst_vesto2p_process_data : public QObject
{
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("bar");
        QTest::addColumn<int>("bits");
        QTest::newRow("0.01 bar, all off") << QByteArray::fromHex("0800A20000640000") << true << 0.01 << 0;
        QTest::newRow("lowest, output 1 on, signal low") << QByteArray::fromHex("0800A20080000005") << true << -3.2768 << 5;
        QTest::newRow("1 bar, both outputs, high nibble ignored") << QByteArray::fromHex("0800A200271000F3") << true << 1.0 << 3;
        QTest::newRow("seven bytes") << QByteArray::fromHex("0700A200271000") << false << 0.0 << 0;
    }
    void decode()
    {
        QFETCH(QByteArray, answer);
        const Vesto2PProcessData::Reading reading = Vesto2PProcessData::oDecode(answer);
        QTEST(reading.bValid, "valid");
        QTEST(reading.dPressureBar, "bar");
        QTEST(int(reading.nBits), "bits");
    }

    void codes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("code");
        QTest::newRow("switching output") << "PinFunctionA2" << 0 << 1;
        QTest::newRow("analogue output") << "PinFunctionA2" << 1 << 3;
        QTest::newRow("remote switching output") << "PinFunctionA2" << 2 << 4;
        QTest::newRow("remote analogue value") << "PinFunctionA2" << 3 << 5;
        QTest::newRow("data storage locked") << "DataStorageLock" << 1 << 2;
        QTest::newRow("data storage unlocked") << "DataStorageLock" << 0 << 0;
        QTest::newRow("pressure unit psi") << "TemperatureSettings" << 1 << 1;
    }
    void codes()
    {
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(int, code);
        QCOMPARE(Vesto2PRules::oCodes().nCode(id, item), code);
        QCOMPARE(Vesto2PRules::oCodes().nItem(id, code), item);
    }

    // Output 2's row only while it switches.
    void rowsFollowOutput2()
    {
        QCOMPARE(Vesto2PProcessData::oRows(true).size(), 3);
        QCOMPARE(Vesto2PProcessData::oRows(false).size(), 2);
        for (const auto& bit : Vesto2PProcessData::oRows(false))
            QVERIFY(bit.nRow != Vesto2PProcessData::Output2Row);
    }
};

QTEST_MAIN(tst_vesto2p_process_data)
#include "tst_vesto2p_process_data.moc"
