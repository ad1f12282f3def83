// The simulated Folvarr sensor with the type-6 sensor's device file over its real
// pseudo-terminal: the identification and read replies with their data lengths, writes applied to
// the parameter image and logged, the factory reset, only at the sensor's rate, and the knobs
// (replies cut short, ".;" inside the data, silence after a baud-rate write).
#include "RawTerminal.h"
#include "SimProcess.h"
#include "plugins/framework/folvarr/FolvarrReply.h"
#include "plugins/framework/folvarr/FolvarrRequest.h"

#include <QFileInfo>
#include <QtTest>

using CorvelSensorPlugin::Core::FolvarrReply;
using CorvelSensorPlugin::Core::FolvarrRequest;

namespace {

constexpr int kAllParametersSize = 28 + 1040 + 2;

QByteArray frame(const FolvarrRequest& request)
{
    const std::string bytes = request.frame();
    return QByteArray(bytes.data(), int(bytes.size()));
}

QByteArray read(quint8 command, quint8 sub)
{
    return frame(FolvarrRequest::oRead(command, sub, 1000));
}

QByteArray write(quint8 command, quint8 sub, quint16 p1, quint16 p2, quint16 p3, quint32 value)
{
    return frame(FolvarrRequest::oWrite(command, sub, p1, p2, p3, value, 1000));
}

FolvarrReply reply(const QByteArray& bytes)
{
    return FolvarrReply(bytes.toStdString(), !bytes.isEmpty());
}

struct Rig
{
    SimProcess sim;
    RawTerminal terminal;

    bool bStart(QStringList arguments = {})
    {
        arguments << QStringLiteral("--rate") << QStringLiteral("115200") << QStringLiteral("--device")
                  << SimProcess::oDeviceFile(QStringLiteral("folvar-type6.json"));
        return sim.bStart(QStringLiteral("kalvio-sim-folvarr"), arguments) && terminal.bOpen(sim.oFirstLine());
    }
    QByteArray oAllParameters() { return terminal.oExchange(read(0x0A, 0x01), kAllParametersSize, 1000); }
};

} // namespace

class TestSimFolvarr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void writeApplied();
    void factoryReset();
    void knobs_data();
    void knobs();
    void silentAfterBaudWrite();
};

void TestSimFolvarr::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-folvarr"))).isExecutable(), "simulator not built");
}

void TestSimFolvarr::reads_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");  // the 16-bit number at offset
    QTest::newRow("identification: type") << read(0x00, 0x00) << 101 << 40 << 6;
    QTest::newRow("identification: group") << read(0x00, 0x00) << 101 << 42 << 7;
    QTest::newRow("identification: version") << read(0x00, 0x00) << 101 << 46 << 4;
    QTest::newRow("process data: value") << read(0x0A, 0x00) << 62 << 28 + 8 << 750;
    QTest::newRow("all parameters: output 1 centre") << read(0x0A, 0x01) << kAllParametersSize << 140 << 500;
    QTest::newRow("analog outputs: 10 V value") << read(0x0A, 0x05) << 82 << 28 + 4 << 1000;
    QTest::newRow("configuration: rate") << read(0x0A, 0x07) << 126 << 28 + 48 << 3;
}

void TestSimFolvarr::reads()
{
    QFETCH(QByteArray, request);
    QFETCH(int, size);
    QFETCH(int, offset);
    QFETCH(int, value);
    Rig rig;
    QVERIFY(rig.bStart());
    const FolvarrReply answer = reply(rig.terminal.oExchange(request, size, 1000));
    QCOMPARE(int(answer.bytes().size()), size);
    QVERIFY(answer.bComplete());
    QCOMPARE(answer.command(), quint8(request.at(12)));
    QCOMPARE(answer.subCommand(), quint8(request.at(13)));
    QCOMPARE(int(answer.u16At(std::size_t(offset))), value);
}

void TestSimFolvarr::writeApplied()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QCOMPARE(FolvarrReply::nHexAt(reply(rig.oAllParameters()).hexText(), 1264, 4), 20u);
    const FolvarrReply confirmation = reply(rig.terminal.oExchange(write(10, 14, 1, 0, 0, 150)));
    QVERIFY(confirmation.bComplete());
    QCOMPARE(confirmation.dataLength(), 0u);
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150")));
    QCOMPARE(FolvarrReply::nHexAt(reply(rig.oAllParameters()).hexText(), 1264, 4), 150u);
    // A request whose check byte is wrong is not answered.
    QByteArray broken = write(10, 14, 0, 0, 0, 7);
    broken[28] = char(broken.at(28) ^ 0x01);
    QVERIFY(rig.terminal.oExchange(broken, 300).isEmpty());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX 0A/0E p1=0 p2=0 p3=0 value=7 @115200 BAD-CHECKSUM")));
}

void TestSimFolvarr::factoryReset()
{
    Rig rig;
    QVERIFY(rig.bStart());
    QVERIFY(reply(rig.terminal.oExchange(write(3, 3, 0, 0, 0, 42))).bComplete());
    QCOMPARE(FolvarrReply::nHexAt(reply(rig.oAllParameters()).hexText(), 1208 + 32, 4), 42u);
    const quint16 unused = FolvarrRequest::kUnused;
    QVERIFY(reply(rig.terminal.oExchange(write(2, 1, unused, unused, unused, FolvarrRequest::kNoValue))).bComplete());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RESET")));
    QCOMPARE(FolvarrReply::nHexAt(reply(rig.oAllParameters()).hexText(), 1208 + 32, 4), 5u);
}

void TestSimFolvarr::knobs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("firstRead");  // bytes of the first read; -1: whatever arrives
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("log");
    QTest::newRow("whole") << QStringList{} << kAllParametersSize << true << "TX 0A/01 1070 bytes";
    QTest::newRow("cut") << QStringList{"--cut", "100"} << 102 << false << "TX 0A/01 102 bytes CUT";
    QTest::newRow(".; inside the data") << QStringList{"--inner-end"} << -1 << false << "TX 0A/01 1070 bytes IN 2";
    QTest::newRow("chunks") << QStringList{"--chunk", "64"} << -1 << true << "TX 0A/01 1070 bytes IN 17";
}

void TestSimFolvarr::knobs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, firstRead);
    QFETCH(bool, complete);
    QFETCH(QString, log);
    Rig rig;
    QVERIFY(rig.bStart(arguments));
    // What a reader stopping at the first ".;" it sees gets.
    QByteArray answer;
    const QByteArray request = read(0x0A, 0x01);
    answer = rig.terminal.oExchange(request, 1000);
    for (int i = 0; i < 40 && !answer.endsWith(".;"); ++i)
        answer += rig.terminal.oExchange(QByteArray(), 1000);
    if (firstRead >= 0)
        QCOMPARE(answer.size(), firstRead);
    QCOMPARE(reply(answer).bComplete(), complete);
    QVERIFY2(rig.sim.bWaitForLine(log), qPrintable(rig.sim.oLines().join(QLatin1Char('\n'))));
}

void TestSimFolvarr::silentAfterBaudWrite()
{
    Rig rig;
    QVERIFY(rig.bStart({QStringLiteral("--silent-after-baud")}));
    QVERIFY(reply(rig.terminal.oExchange(write(9, 2, 0, 2, 0xFFFF, FolvarrRequest::kNoValue))).bComplete());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("BAUD 38400")));
    QVERIFY(rig.terminal.oExchange(read(0x00, 0x00), 300).isEmpty());
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX 00/00 p1=0 p2=0 p3=0 value=0 @115200 SILENT")));
}

QTEST_GUILESS_MAIN(TestSimFolvarr)
#include "tst_sim_folvarr.moc"
