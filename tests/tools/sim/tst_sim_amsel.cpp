// The simulated register sensor with the plain sensor's device file over its real
// pseudo-terminal: requests end by their letter's arity, registers are selected, read, stored
// (the argument byte minus 0x30, a NUL byte too) and changed bit by bit, the read-all, teach,
// percentage and width answers, and only at the sensor's rate.
#include "RawTerminal.h"
#include "SimProcess.h"

#include <QFileInfo>
#include <QtTest>

namespace {

struct Rig
{
    SimProcess sim;
    RawTerminal terminal;

    bool bStart(QStringList arguments = {QStringLiteral("--rate"), QStringLiteral("115200")})
    {
        arguments << QStringLiteral("--device") << SimProcess::oDeviceFile(QStringLiteral("amsel-plain.json"));
        return sim.bStart(QStringLiteral("kalvio-sim-amsel"), arguments) && terminal.bOpen(sim.oFirstLine());
    }
};

} // namespace

class TestSimAmsel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requests_data();
    void requests();
    void readAll();
    void characterByCharacter();
    void knobs_data();
    void knobs();
};

void TestSimAmsel::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-amsel"))).isExecutable(), "simulator not built");
}

void TestSimAmsel::requests_data()
{
    QTest::addColumn<QByteArrayList>("before");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("group") << QByteArrayList{} << QByteArray("/PA") << QByteArray("/P31:12.");
    QTest::newRow("type") << QByteArrayList{} << QByteArray("/P@") << QByteArray("/P30:03.");
    QTest::newRow("output register") << QByteArrayList{} << QByteArray("/P4") << QByteArray("/P24:02.");
    QTest::newRow("store a NUL byte") << QByteArrayList{"/P2"} << QByteArray("/D\0", 3) << QByteArray("/D22:D0.");
    QTest::newRow("store '?'") << QByteArrayList{"/P?"} << QByteArray("/D?") << QByteArray("/D2F:0F.");
    QTest::newRow("delay high 51") << QByteArrayList{"/P8"} << QByteArray("/D3") << QByteArray("/D28:03.");
    QTest::newRow("delay low 24") << QByteArrayList{"/P9"} << QByteArray("/D\x18") << QByteArray("/D29:E8.");
    QTest::newRow("set bit 2") << QByteArrayList{"/P4"} << QByteArray("/S2") << QByteArray("/B24:06.");
    QTest::newRow("clear bit 1") << QByteArrayList{"/P4"} << QByteArray("/R1") << QByteArray("/B24:00.");
    QTest::newRow("delay on") << QByteArrayList{"/A"} << QByteArray("/P4") << QByteArray("/P24:03.");
    QTest::newRow("percent") << QByteArrayList{} << QByteArray("/%?") << QByteArray("/%:30.");
    QTest::newRow("percent set") << QByteArrayList{} << QByteArray("/%07") << QByteArray("/%:07.");
    QTest::newRow("width") << QByteArrayList{} << QByteArray("/F?") << QByteArray("/F:04.");
    QTest::newRow("width set") << QByteArrayList{} << QByteArray("/F3") << QByteArray("/F3:10.");
    QTest::newRow("teach") << QByteArrayList{} << QByteArray("/T") << QByteArray("/TqB4a28.");
    QTest::newRow("teach mode") << QByteArrayList{"/I"} << QByteArray("/P5") << QByteArray("/P25:80.");
    QTest::newRow("filter stage") << QByteArrayList{"/2"} << QByteArray("/P6") << QByteArray("/P26:00.");
}

void TestSimAmsel::requests()
{
    QFETCH(QByteArrayList, before);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    Rig rig;
    QVERIFY(rig.bStart());
    for (const QByteArray& first : before)
        QVERIFY(!rig.terminal.oExchange(first).isEmpty());
    QCOMPARE(rig.terminal.oExchange(request), answer);
}

void TestSimAmsel::readAll()
{
    Rig rig;
    QVERIFY(rig.bStart());
    const QByteArray answer = rig.terminal.oExchange("/W");
    QVERIFY2(answer.startsWith("/W21:2022:C023:1C24:02") && answer.endsWith("31:123F:0F."), answer.constData());
    QCOMPARE(answer.count('.'), 1);
}

void TestSimAmsel::characterByCharacter()
{
    Rig rig;
    QVERIFY(rig.bStart());
    // A request ends by its arity: "/P" waits for its argument, "/W" needs none.
    QVERIFY(rig.terminal.oExchange("/", 100).isEmpty());
    QVERIFY(rig.terminal.oExchange("P", 100).isEmpty());
    QCOMPARE(rig.terminal.oExchange("A"), QByteArray("/P31:12."));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /PA @115200 IN 3")));
    QCOMPARE(rig.terminal.oExchange("/W/P@").left(3), QByteArray("/W2"));
    QVERIFY(rig.sim.bWaitForLine(QStringLiteral("RX /P@ @115200 IN 1")));
}

void TestSimAmsel::knobs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("log");
    QTest::newRow("another rate") << QStringList{} << QByteArray("/PA") << QByteArray() << "RX /PA @115200 IN 1 IGNORED";
    QTest::newRow("silent") << QStringList{"--rate", "115200", "--silent"} << QByteArray("/PA") << QByteArray()
                            << "RX /PA @115200 IN 1 SILENT";
    QTest::newRow("short teach") << QStringList{"--rate", "115200", "--short-teach"} << QByteArray("/T")
                                 << QByteArray("/Tq.") << "TX /Tq.";
    QTest::newRow("other group") << QStringList{"--rate", "115200", "--group", "13"} << QByteArray("/PA")
                                 << QByteArray("/P31:13.") << "TX /P31:13.";
}

void TestSimAmsel::knobs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QString, log);
    Rig rig;
    QVERIFY(rig.bStart(arguments));
    QCOMPARE(rig.terminal.oExchange(request, answer.isEmpty() ? 300 : 2000), answer);
    QVERIFY(rig.sim.bWaitForLine(log));
}

QTEST_GUILESS_MAIN(TestSimAmsel)
#include "tst_sim_amsel.moc"
