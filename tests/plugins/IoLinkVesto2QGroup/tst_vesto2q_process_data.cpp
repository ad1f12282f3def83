// The Vesto2Q process data: the last four bytes of the poll's answer as pressure (signed, 0.0001
// bar), temperature (12 bits, 0.1 Celsius, never negative) and the output and signal bits.
#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QProcessData.h"
#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QRules.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class tst_vesto2q_process_data : public QObject
{
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("bar");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<int>("bits");
        QTest::newRow("1 bar, 25 C, output 1") << QByteArray::fromHex("0752a20027100fa1") << true << 1.0 << 25.0 << 1;
        QTest::newRow("negative pressure") << QByteArray::fromHex("0752a200d8f00006") << true << -1.0 << 0.0 << 6;
        QTest::newRow("temperature never negative") << QByteArray::fromHex("0752a2007fffffff") << true << 3.2767 << 409.5 << 7;
        QTest::newRow("longer answer, last four bytes") << QByteArray::fromHex("0952a20011223a9800c8") << true << 1.5 << 1.2 << 0;
        QTest::newRow("seven bytes") << QByteArray::fromHex("0652a227100fa1") << false << 0.0 << 0.0 << 0;
    }
    void decode()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, valid);
        QFETCH(double, bar);
        QFETCH(double, celsius);
        QFETCH(int, bits);
        const Vesto2QProcessData::Reading reading = Vesto2QProcessData::oDecode(answer);
        QCOMPARE(reading.bValid, valid);
        QCOMPARE(reading.dPressureBar, bar);
        QCOMPARE(reading.dTemperatureCelsius, celsius);
        QCOMPARE(int(reading.nBits), bits);
    }

    // The unit modes 4-7 are stored as 32-35; a locked data storage as 2.
    void codes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("code");
        QTest::newRow("bar, C") << "TemperatureSettings" << 0 << 0;
        QTest::newRow("kPa, C") << "TemperatureSettings" << 3 << 3;
        QTest::newRow("bar, F") << "TemperatureSettings" << 4 << 32;
        QTest::newRow("psi, F") << "TemperatureSettings" << 5 << 33;
        QTest::newRow("kPa, F") << "TemperatureSettings" << 7 << 35;
        QTest::newRow("unlocked") << "DataStorageLock" << 0 << 0;
        QTest::newRow("locked") << "DataStorageLock" << 1 << 2;
        QTest::newRow("pin function as it is") << "PinFunctionA2" << 3 << 3;
    }
    void codes()
    {
        QFETCH(QString, id);
        QFETCH(int, item);
        QFETCH(int, code);
        QCOMPARE(Vesto2QRules::oCodes().nCode(id, item), code);
        QCOMPARE(Vesto2QRules::oCodes().nItem(id, code), item);
    }
};

QTEST_APPLESS_MAIN(tst_vesto2q_process_data)
#include "tst_vesto2q_process_data.moc"
