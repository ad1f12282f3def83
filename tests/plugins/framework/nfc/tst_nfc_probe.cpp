// The NFC reader's serial probe: the reader's identify answer, the tag identity of register 11,
// and the probe against the simulated reader on a pseudo-terminal.
#include "ProbeRecordFields.h"
#include "SimProcess.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/nfc/NfcReaderProbe.h"
#include "utils/platform/Pause.h"

#include <QtTest>
#include <memory>

using AppCore::Communication::SerialPortDevice;
using CorvelSensorPlugin::Core::NfcReaderProbe;

namespace {

// The probe waits a fixed time after each request: at half its length the reader still answers in time.
struct ScaleGuard
{
    explicit ScaleGuard(double scale) { Utils::Platform::Pause::setTimeScale(scale); }
    ~ScaleGuard() { Utils::Platform::Pause::setTimeScale(m_dOld); }
    const double m_dOld = Utils::Platform::Pause::timeScale();
};

// A record's fields the probe sets: custom description|group|types|firmware versions.
QString fields(const Morlix::SensorBasic* record) { return oProbeRecordFields(record); }

} // namespace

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
        QTest::newRow("cut after the group") << QByteArray("+RD0011:0A") << false << 0 << 0;
        QTest::newRow("one type digit") << QByteArray("+RD0011:0A0") << false << 0 << 0;
        QTest::newRow("colon last") << QByteArray("+RD0011:") << false << 0 << 0;
        QTest::newRow("not hexadecimal") << QByteArray("+RD0011:ZZ03") << true << 0 << 3;
        // Only hex digits count: a sign, a blank or a "0x" is no number.
        QTest::newRow("minus sign") << QByteArray("+DATA11:-5FF") << true << 0 << 255;
        QTest::newRow("plus sign") << QByteArray("+DATA11:+A03") << true << 0 << 3;
        QTest::newRow("leading blank") << QByteArray("+DATA11: A03") << true << 0 << 3;
        QTest::newRow("blank in the type") << QByteArray("+DATA11:0A 3") << true << 10 << 0;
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

    // The probe as the program's probe thread runs it: a closed serial device for the port.
    void onTheReader_data()
    {
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at 115200 Bd") << QStringList() << QStringLiteral("NFC|10|3|0");
        QTest::newRow("only at 38400 Bd") << QStringList{QStringLiteral("--rate"), QStringLiteral("38400")}
                                          << QStringLiteral("NFC|10|3|0");
        QTest::newRow("no tag") << QStringList{QStringLiteral("--no-tag")} << QStringLiteral("null");
        QTest::newRow("silent reader") << QStringList{QStringLiteral("--silent")} << QStringLiteral("null");
    }
    void onTheReader()
    {
        QFETCH(QStringList, knobs);
        QFETCH(QString, expected);
        const ScaleGuard scale(0.5);
        SimProcess sim;
        QVERIFY(sim.bStart(QStringLiteral("kalvio-sim-nfc"),
                           QStringList{QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("torna-roller.json"))}
                               + knobs));
        SerialPortDevice device;
        Morlix::PortSettings settings;
        settings.oPortName = sim.oFirstLine();
        device.vSetPortSettings(settings);
        const std::unique_ptr<Morlix::SensorBasic> found(NfcReaderProbe::poScanForSensor(&device));
        QCOMPARE(fields(found.get()), expected);
    }

    void noDevice()
    {
        QVERIFY(!NfcReaderProbe::poScanForSensor(nullptr));
    }
};

QTEST_MAIN(TestNfcProbe)
#include "tst_nfc_probe.moc"
