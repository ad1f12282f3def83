// The simulated Eskar laser distance sensor behind the simulated IO-Link master, spoken to
// over its real pseudo-terminal with a plain termios client, frame by frame as the sensor
// window sends them.
#include "RawTerminal.h"
#include "SimProcess.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <cmath>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString spaced(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// The six-bit IO-Link checksum over a command octet and data.
int checksum(int command, const QByteArray& data)
{
    int a = (command & 0xFF) ^ 0x12;
    for (char c : data)
        a ^= quint8(c);
    auto bit = [a](int n) { return (a >> n) & 1; };
    return (bit(7) ^ bit(5) ^ bit(3) ^ bit(1)) << 5 | (bit(6) ^ bit(4) ^ bit(2) ^ bit(0)) << 4
        | (bit(7) ^ bit(6)) << 3 | (bit(5) ^ bit(4)) << 2 | (bit(3) ^ bit(2)) << 1 | (bit(1) ^ bit(0));
}

// A master frame [count][0x40 | checksum][command][data].
QByteArray masterFrame(int command, const QByteArray& data)
{
    QByteArray frame;
    frame.append(char(2 + data.size()));
    frame.append(char(0x40 | checksum(command, data)));
    frame.append(char(command));
    return frame + data;
}

// Index low, index high, sub-index.
QByteArray address(int index, int sub)
{
    QByteArray bytes;
    bytes.append(char(index & 0xFF));
    bytes.append(char(index >> 8));
    bytes.append(char(sub));
    return bytes;
}

QByteArray readFrame(int index, int sub)
{
    return masterFrame(0x26, address(index, sub));
}

QByteArray writeFrame(int index, int sub, const QByteArray& value)
{
    return masterFrame(0x24, address(index, sub) + value);
}

const QByteArray Poll = hex("02 70 22");
const QByteArray Fetch = hex("02 73 27");

// Big-endian number of the bytes, signed or not.
qint64 number(const QByteArray& bytes, bool isSigned)
{
    quint64 value = isSigned && !bytes.isEmpty() && (quint8(bytes.at(0)) & 0x80) ? ~quint64(0) : 0;
    for (char c : bytes)
        value = value << 8 | quint8(c);
    return qint64(value);
}

// The lead number of a fetch answer: its first byte's two hex digits read as decimal.
int leadNumber(const QByteArray& answer)
{
    bool ok = false;
    const int n = answer.left(1).toHex().toInt(&ok, 10);
    return ok ? n : 0;
}

// Two 12-bit values from every three bytes (low value first), as the calibration page reads them.
QVector<int> words12(const QByteArray& bytes)
{
    QVector<int> values;
    const int n = 2 * bytes.size() / 3;
    for (int i = 0; i < n; ++i) {
        const int group = i / 2 * 3;
        const int b0 = quint8(bytes.at(group));
        const int b1 = quint8(bytes.at(group + 1));
        int value = i % 2 == 0 ? (b1 & 0x0F) * 256 + b0 : quint8(bytes.at(group + 2)) * 16 + (b1 >> 4);
        values.append(value >= 2048 ? value - 4096 : value);
    }
    return values;
}

// The simulator on its pseudo-terminal, with a raw termios client on the device side.
class EskarSim
{
public:
    explicit EskarSim(const QStringList& extra = {}, const QString& deviceFile = SimProcess::oDeviceFile("eskar-laser.json"))
    {
        const QStringList arguments{"--device", deviceFile};
        if (m_oProcess.bStart(QStringLiteral("kalvio-sim-iolink"), arguments + extra))
            m_oTerminal.bOpen(m_oProcess.oFirstLine());
    }
    ~EskarSim()
    {
        m_oTerminal.vClose();
        m_oProcess.vWrite("quit");
    }
    bool bReady() const { return m_oTerminal.bIsOpen(); }

    // Sends one frame and returns the first read that follows (empty after timeoutMs).
    QByteArray oExchange(const QByteArray& frame, int timeoutMs = 2000)
    {
        return m_oTerminal.oExchange(frame, timeoutMs);
    }
    // A read request, the poll and the fetch, as the window reads one parameter.
    QByteArray oRead(int index, int sub)
    {
        oExchange(readFrame(index, sub));
        oExchange(Poll);
        return oExchange(Fetch);
    }
    // A knob on standard input; true once the simulator took it.
    bool bCommand(const QByteArray& line)
    {
        m_oProcess.vWrite(line);
        const QString done = QStringLiteral("CMD %1 ").arg(QString::fromLatin1(line));
        return m_oProcess.bWaitForLine(done) && m_oProcess.oLines(done).last().endsWith(QLatin1String(" OK"));
    }
    QStringList oLog() { return m_oProcess.oLines(); }

private:
    SimProcess m_oProcess;
    RawTerminal m_oTerminal;
};

// An acknowledgement the window's send operation takes as success without mistaking it
// for process data.
void checkAcknowledgement(const QByteArray& answer, const char* what)
{
    QVERIFY2(!answer.isEmpty(), what);
    QVERIFY2(answer.size() != 10, what);
    QVERIFY2(!answer.contains("ERROR"), what);
}

// The header of a fetch answer: three non-zero bytes, the command 27 third, with bit 7 set as
// the simulator answers by default.
void checkFetchHeader(const QByteArray& answer)
{
    QVERIFY2(answer.size() > 3, qPrintable(spaced(answer)));
    QVERIFY(answer.at(0) != 0 && answer.at(1) != 0);
    QCOMPARE(quint8(answer.at(2)), quint8(0xA7));
}

} // namespace

class TestSimEskar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frameChecksums();
    void identification_data();
    void identification();
    void pollAnswer_data();
    void pollAnswer();
    void distanceRunsOverTime();
    void parameterReads_data();
    void parameterReads();
    void calibrationAndProfile();
    void writeThenReadBack();
    void errorAnswers();
    void answerForms_data();
    void answerForms();
    void answerFormIsChecked();
    void bytesOfAnotherProtocolBeforeAFrame_data();
    void bytesOfAnotherProtocolBeforeAFrame();
    void tagAndCheckStateFrames();
};

void TestSimEskar::initTestCase()
{
    QVERIFY(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-iolink"))).isExecutable());
}

void TestSimEskar::frameChecksums()
{
    // The frame builder of this test gives the window's fixed frames.
    QCOMPARE(masterFrame(0x12, hex("01")), hex("03 51 12 01"));
    QCOMPARE(masterFrame(0x22, {}), Poll);
    QCOMPARE(masterFrame(0x27, {}), Fetch);
    QCOMPARE(readFrame(18, 0), hex("05 57 26 12 00 00"));
    QCOMPARE(readFrame(9823, 0), hex("05 79 26 5F 26 00"));
    QCOMPARE(readFrame(4628, 4), hex("05 43 26 14 12 04"));
    QCOMPARE(writeFrame(61, 0, hex("00 00 30 39")), hex("09 61 24 3D 00 00 00 00 30 39"));
    QCOMPARE(writeFrame(2, 0, hex("82")), hex("06 6B 24 02 00 00 82"));
}

void TestSimEskar::identification_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("productName");
    QTest::newRow("default model") << QStringList{} << "ESL 320-M12";
    QTest::newRow("analogue model") << QStringList{"--model", "ESL 310-M12"} << "ESL 310-M12";
    QTest::newRow("second line") << QStringList{"--model", "ESC 140-M08"} << "ESC 140-M08";
    QTest::newRow("foreign product") << QStringList{"--set", "18:0=" + QByteArray("XY 999-Z99").toHex()}
                                     << "XY 999-Z99";
}

void TestSimEskar::identification()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, productName);
    EskarSim sim(arguments);
    QVERIFY(sim.bReady());

    // The connection check: exactly four bytes.
    QCOMPARE(sim.oExchange(hex("03 51 12 01")).size(), 4);
    // The start-up frames and the product-name read, as the identity check sends them.
    checkAcknowledgement(sim.oExchange(hex("04 73 11 09 03")), "start-up 11");
    QCOMPARE(sim.oExchange(Poll).size(), 10);
    checkAcknowledgement(sim.oExchange(hex("03 70 21 03")), "start-up 21");
    checkAcknowledgement(sim.oExchange(hex("05 57 26 12 00 00")), "product-name read");
    QCOMPARE(sim.oExchange(Poll).size(), 10);
    QCOMPARE(sim.oExchange(Poll).size(), 10);
    const QByteArray answer = sim.oExchange(Fetch);
    checkFetchHeader(answer);
    // Without its zero bytes and three header bytes, the answer is the product name.
    QByteArray name = answer;
    name.replace('\0', QByteArray());
    QCOMPARE(QString::fromLatin1(name.mid(3)), productName);
    QVERIFY(productName.size() >= 7);

    // Every answer came in one write: the log holds each as one TX line.
    QTRY_VERIFY(sim.oLog().contains("TX " + spaced(answer)));
    QCOMPARE(sim.oLog().filter(QRegExp("^RX .* OK$")).size(), 8);
    QCOMPARE(sim.oLog().filter(QRegExp("^TX ")).size(), 8);
    // The fetch answers once: another fetch without a read is a short acknowledgement.
    checkAcknowledgement(sim.oExchange(Fetch), "second fetch");
}

void TestSimEskar::pollAnswer_data()
{
    QTest::addColumn<QByteArray>("distance");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<double>("millimetres");
    QTest::newRow("1.000 mm, outputs on") << QByteArray("000003e8") << QByteArray("03") << 1.0;
    QTest::newRow("-0.001 mm, warning") << QByteArray("ffffffff") << QByteArray("80") << -0.001;
    QTest::newRow("no data") << QByteArray("7ffffffc") << QByteArray("00") << 2147483.644;
    QTest::newRow("object too close") << QByteArray("80000008") << QByteArray("04") << -2147483.640;
    QTest::newRow("object too far") << QByteArray("7ffffff8") << QByteArray("fc") << 2147483.640;
}

void TestSimEskar::pollAnswer()
{
    QFETCH(QByteArray, distance);
    QFETCH(QByteArray, status);
    QFETCH(double, millimetres);
    EskarSim sim;
    QVERIFY(sim.bReady());
    QVERIFY(sim.bCommand("distance " + distance));
    QVERIFY(sim.bCommand("status " + status));
    const QByteArray answer = sim.oExchange(Poll);
    QCOMPARE(answer.size(), 10);
    // Bytes 4-7 as eight lower-case hex digits, as the window tests for its special codes.
    QCOMPARE(answer.mid(4, 4).toHex(), distance);
    QCOMPARE(number(answer.mid(4, 4), true) * 0.001, millimetres);
    QCOMPARE(answer.mid(9, 1).toHex(), status);
    QVERIFY(!answer.contains("ERROR"));
}

void TestSimEskar::distanceRunsOverTime()
{
    EskarSim sim;
    QVERIFY(sim.bReady());
    auto distance = [&sim]() {
        const QByteArray answer = sim.oExchange(Poll);
        return answer.size() == 10 ? number(answer.mid(4, 4), true) * 0.001 : -1.0;
    };
    const double first = distance();
    QVERIFY2(first >= 120.0 && first <= 480.0, qPrintable(QString::number(first)));
    // Polled as the window polls, the value moves within the model's range.
    QTRY_VERIFY_WITH_TIMEOUT(std::fabs(distance() - first) > 1.0, 5000);
    const double later = distance();
    QVERIFY2(later >= 120.0 && later <= 480.0, qPrintable(QString::number(later)));
    // A fixed code holds until the run is switched back on.
    QVERIFY(sim.bCommand("distance 7ffffffc"));
    QCOMPARE(distance(), 2147483.644);
    QVERIFY(sim.bCommand("distance live"));
    QVERIFY(distance() <= 480.0);
}

void TestSimEskar::parameterReads_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("lead");  // the lead number, -1 when it is not tested
    QTest::newRow("one byte") << 71 << hex("02") << 6;
    QTest::newRow("two bytes") << 70 << hex("75 30") << 7;
    QTest::newRow("four bytes") << 61 << hex("00 03 0D 40") << 9;
    QTest::newRow("product name") << 18 << QByteArray("ESL 320-M12") << -1;
    QTest::newRow("serial number") << 21 << QByteArray("26041700") << -1;
    QTest::newRow("V1") << 9820 << hex("02 FA F0 80 00 00 00 00") << -1;
    QTest::newRow("V2") << 9821 << hex("3E B5 CC 1E") << 9;
    QTest::newRow("V3") << 9822 << hex("00 00 00 02 00 00 00 00") << -1;
    QTest::newRow("V4") << 9823 << hex("FF FF FF FF") << 9;
}

void TestSimEskar::parameterReads()
{
    QFETCH(int, index);
    QFETCH(QByteArray, value);
    QFETCH(int, lead);
    EskarSim sim;
    QVERIFY(sim.bReady());
    checkAcknowledgement(sim.oExchange(readFrame(index, 0)), "read request");
    QCOMPARE(sim.oExchange(Poll).size(), 10);
    const QByteArray answer = sim.oExchange(Fetch);
    checkFetchHeader(answer);
    QCOMPARE(answer.mid(3), value);
    if (lead >= 0) {
        // The lead byte has no hex letters and picks the right tail.
        QCOMPARE(leadNumber(answer), lead);
        const QByteArray tail = lead <= 4 ? answer.right(1) : answer.size() < 5 ? answer.right(1) : answer.right(2);
        QCOMPARE(tail, value.right(value.size() == 1 ? 1 : 2));
    }
    QTRY_VERIFY(sim.oLog().contains("TX " + spaced(answer)));
}

void TestSimEskar::calibrationAndProfile()
{
    EskarSim sim;
    QVERIFY(sim.bReady());
    // The calibration table from the four values, as the window builds it on connecting.
    const quint64 v1 = quint64(number(sim.oRead(9820, 0).right(8), false));
    const qint32 v2 = qint32(number(sim.oRead(9821, 0).right(4), true));
    const qint64 v3 = number(sim.oRead(9822, 0).right(8), true);
    const qint32 v4 = qint32(number(sim.oRead(9823, 0).right(4), true));
    QVector<double> table(1024);
    for (int i = 0; i < 1024; ++i)
        table[i] = (v2 * double(i) + v1 / 4194304.0) / (v4 * double(i) + v3 / 4194304.0) * 0.000001;
    QVERIFY(std::fabs(table.first() - 25.0) < 0.01);
    QVERIFY(std::fabs(table.last() - 1100.0) < 0.01);
    for (int i = 1; i < 1024; ++i)
        QVERIFY(table[i] > table[i - 1]);

    // The exposure answer: exactly 8 bytes, bytes 4-7 / 6 the time.
    const QByteArray exposure = sim.oRead(9872, 0);
    QCOMPARE(exposure.size(), 8);
    QCOMPARE(number(exposure.mid(4, 4), true) / 6.0, 200.0);

    // The linearity record: over 220 bytes; after 4 bytes, 12-bit values up to the end mark.
    const QByteArray linearity = sim.oRead(9999, 0);
    QVERIFY(linearity.size() > 220);
    const QVector<int> record = words12(linearity.mid(4));
    QVERIFY(record.contains(2002));
    const QVector<int> values = record.mid(0, record.indexOf(2002));
    QCOMPARE(values.size(), 150);
    for (int v : values)
        QVERIFY2(std::abs(v) < 50, qPrintable(QString::number(v)));

    // The signal profile in five chunks (the window reads sub-indexes 0 to 4), with the
    // object held at 320 mm: the peak sits at the sample whose table entry is nearest.
    QVERIFY(sim.bCommand("distance 0004e200"));
    QByteArray profile;
    for (int sub = 0; sub < 5; ++sub) {
        const QByteArray chunk = sim.oRead(4628, sub);
        checkFetchHeader(chunk);
        QVERIFY2(chunk.size() > 230, qPrintable(QString::number(chunk.size())));
        profile += chunk.mid(4);
    }
    QVERIFY(profile.size() >= 12 + 1024);
    int peak = 0;
    for (int i = 1; i < 1024; ++i)
        if (qint8(profile.at(12 + i)) > qint8(profile.at(12 + peak)))
            peak = i;
    QVERIFY2(std::fabs(table[peak] - 320.0) < 2.0, qPrintable(QString::number(table[peak])));
    QVERIFY(qint8(profile.at(12 + peak)) >= 90);
}

void TestSimEskar::writeThenReadBack()
{
    EskarSim sim;
    QVERIFY(sim.bReady());
    // The write path: fetch, write frame, poll; then the value reads back.
    checkAcknowledgement(sim.oExchange(Fetch), "fetch before the write");
    const QByteArray ack = sim.oExchange(hex("06 73 24 3C 00 00 03"));
    checkAcknowledgement(ack, "write");
    QCOMPARE(sim.oExchange(Poll).size(), 10);
    QCOMPARE(sim.oRead(60, 0).mid(3), hex("03"));
    QTRY_VERIFY(sim.oLog().contains("TX " + spaced(ack)));
    QVERIFY(sim.oLog().contains("RX 06 73 24 3C 00 00 03 OK"));

    checkAcknowledgement(sim.oExchange(hex("09 61 24 3D 00 00 00 00 30 39")), "four-byte write");
    const QByteArray done = sim.oExchange(Fetch);  // the write's result: done
    checkAcknowledgement(done, "write result");
    QCOMPARE(done.size(), 3);
    QCOMPARE(sim.oRead(61, 0).right(4), hex("00 00 30 39"));

    // Refused writes keep the value; the fetch tells why, behind the header.
    struct Refused
    {
        QByteArray frame;
        QByteArray error;
        int index;
        QByteArray kept;
    };
    const QList<Refused> refused{
        {writeFrame(18, 0, "XY"), hex("80 23"), 18, "ESL 320-M12"},      // read-only
        {writeFrame(60, 0, hex("00 05")), hex("80 33"), 60, hex("03")},  // too long
        {writeFrame(61, 0, hex("05")), hex("80 34"), 61, hex("00 00 30 39")},  // too short
        {writeFrame(1234, 0, hex("01")), hex("80 11"), -1, {}}};             // no such index
    for (const Refused& r : refused) {
        checkAcknowledgement(sim.oExchange(r.frame), "refused write");
        const QByteArray answer = sim.oExchange(Fetch);
        checkAcknowledgement(answer, "refused write's result");
        QCOMPARE(answer.mid(3), r.error);
        if (r.index >= 0)
            QCOMPARE(sim.oRead(r.index, 0).mid(3), r.kept);
    }
    // Texts take another length.
    checkAcknowledgement(sim.oExchange(writeFrame(25, 0, "Line 4 gauge")), "tag write");
    QCOMPARE(sim.oRead(25, 0).mid(3), QByteArray("Line 4 gauge"));

    // The factory reset restores every value.
    checkAcknowledgement(sim.oExchange(hex("06 6B 24 02 00 00 82")), "factory reset");
    QCOMPARE(sim.oRead(60, 0).mid(3), hex("00"));
    QCOMPARE(sim.oRead(61, 0).mid(3), hex("00 03 0D 40"));
    QCOMPARE(sim.oRead(25, 0).mid(3), QByteArray("***"));
}

void TestSimEskar::errorAnswers()
{
    EskarSim sim;
    QVERIFY(sim.bReady());
    // An index the sensor does not have: 80 11 from offset 3.
    QCOMPARE(sim.oExchange(hex("05 75 26 D2 04 00")).size(), 3);
    sim.oExchange(Poll);
    const QByteArray missing = sim.oExchange(Fetch);
    checkFetchHeader(missing);
    QCOMPARE(missing.mid(3), hex("80 11"));
    // A read made to fail once: 80 20, then the value on the retry.
    QVERIFY(sim.bCommand("readerror 21 0 20 1"));
    const QByteArray busy = sim.oRead(21, 0);
    checkAcknowledgement(busy, "busy");
    QCOMPARE(busy.mid(3), hex("80 20"));
    QCOMPARE(sim.oRead(21, 0).mid(3), QByteArray("26041700"));
    // ...or until cleared.
    QVERIFY(sim.bCommand("readerror 22 0 11 1000"));
    QCOMPARE(sim.oRead(22, 0).mid(3), hex("80 11"));
    QCOMPARE(sim.oRead(22, 0).mid(3), hex("80 11"));
    QVERIFY(sim.bCommand("readerror 22 0 0"));
    QCOMPARE(sim.oRead(22, 0).mid(3), QByteArray("HW 1.2"));
    // A knob with a bad argument is refused, not half taken.
    QVERIFY(!sim.bCommand("distance 12"));
}

void TestSimEskar::tagAndCheckStateFrames()
{
    EskarSim sim;
    QVERIFY(sim.bReady());
    // The tag writer: 02 52 25, the 38-byte tag frame, two polls.
    checkAcknowledgement(sim.oExchange(hex("02 52 25")), "tag lead-in");
    const QByteArray tag = writeFrame(0x1A, 0, QByteArray("ABC").leftJustified(32, '\0'));
    QCOMPARE(tag.size(), 38);
    QCOMPARE(quint8(tag.at(0)), quint8(0x25));
    checkAcknowledgement(sim.oExchange(tag), "tag frame");
    QCOMPARE(sim.oExchange(Poll).size(), 10);
    QByteArray text = sim.oRead(0x1A, 0);
    checkFetchHeader(text);
    text.replace('\0', QByteArray());
    QCOMPARE(text.mid(3), QByteArray("ABC"));
    // The check-state frames: fetch, the output byte (MC 23), the master command write.
    checkAcknowledgement(sim.oExchange(Fetch), "check-state fetch");
    checkAcknowledgement(sim.oExchange(masterFrame(0x23, hex("1A"))), "output byte");
    checkAcknowledgement(sim.oExchange(hex("06 4C 24 00 00 01 98")), "master command");
    const QByteArray result = sim.oExchange(Fetch);
    checkAcknowledgement(result, "master command result");
    QCOMPARE(result.size(), 3);
}

void TestSimEskar::answerForms_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("form");  // the device file's "answerForm"; empty: not given
    QTest::addColumn<int>("flag");      // bit 7 of byte 2
    for (const char* device : {"eskar-laser.json", "iolink-generic.json"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 default").arg(device))) << device << QString() << 0x80;
        QTest::newRow(qPrintable(QStringLiteral("%1 flagged").arg(device))) << device << "flagged" << 0x80;
        QTest::newRow(qPrintable(QStringLiteral("%1 plain").arg(device))) << device << "plain" << 0x00;
    }
}

void TestSimEskar::answerForms()
{
    QFETCH(QString, device);
    QFETCH(QString, form);
    QFETCH(int, flag);
    QTemporaryDir folder;
    const QString file = form.isEmpty() ? SimProcess::oDeviceFile(device)
                                        : SimProcess::oDeviceFileWith(device, folder.path(), {{"answerForm", form}});
    EskarSim sim({}, file);
    QVERIFY(sim.bReady());
    // Byte 2 of each answer names the request's command in the file's form, and the check octet
    // is the checksum over byte 2 as sent and the data.
    const auto check = [flag](const QByteArray& answer, int command) {
        if (answer.size() < 3)
            return QStringLiteral("short answer ") + spaced(answer);
        if (quint8(answer.at(2)) != (command | flag))
            return QStringLiteral("byte 2 of ") + spaced(answer);
        if (quint8(answer.at(1)) != (0x40 | checksum(quint8(answer.at(2)), answer.mid(3))))
            return QStringLiteral("check octet of ") + spaced(answer);
        return QString();
    };
    QCOMPARE(check(sim.oExchange(hex("03 51 12 01")), 0x12), QString());
    QCOMPARE(check(sim.oExchange(Poll), 0x22), QString());
    QCOMPARE(check(sim.oExchange(readFrame(18, 0)), 0x26), QString());
    sim.oExchange(Poll);
    const QByteArray name = sim.oExchange(Fetch);
    QCOMPARE(check(name, 0x27), QString());
    QVERIFY2(!name.mid(3).startsWith(char(0x80)), qPrintable(spaced(name)));
    // A refused read: 80 20 in the data, the command in byte 2 as for a value; a master that
    // counts the following bytes sends 04 57 A7 80 20.
    QVERIFY(sim.bCommand("readerror 18 0 20 1"));
    const QByteArray refused = sim.oRead(18, 0);
    QCOMPARE(check(refused, 0x27), QString());
    QCOMPARE(refused.mid(3), hex("80 20"));
    if (flag && device == QLatin1String("iolink-generic.json"))
        QCOMPARE(spaced(refused), QStringLiteral("04 57 A7 80 20"));
    QCOMPARE(check(sim.oExchange(writeFrame(18, 0, "X")), 0x24), QString());
    const QByteArray result = sim.oExchange(masterFrame(0x25, {}));
    QCOMPARE(check(result, 0x25), QString());
    QCOMPARE(result.mid(3), hex("23"));  // read-only
}

void TestSimEskar::answerFormIsChecked()
{
    // A form the simulator does not know is refused when the file is read.
    QTemporaryDir folder;
    const QString file = SimProcess::oDeviceFileWith("iolink-generic.json", folder.path(), {{"answerForm", "A7"}});
    SimProcess process;
    QVERIFY(!process.bStart(QStringLiteral("kalvio-sim-iolink"), QStringList{"--device", file}));
}

void TestSimEskar::bytesOfAnotherProtocolBeforeAFrame_data()
{
    QTest::addColumn<QByteArray>("foreign");
    QTest::newRow("the NFC reader's identity query") << QByteArray("ATI\r");
    QTest::newRow("the switching sensors' version query") << QByteArray("./000V49.");
    QTest::newRow("one character of a register request") << QByteArray("/");
    QTest::newRow("a binary sensor's request") << hex("24 00 01 00 20") + QByteArray(27, '\0');
    QTest::newRow("a master frame cut short") << hex("05 46 26 13");
}

// Bytes that a search's earlier probe wrote for another kind of device make no frame: the master
// drops them once no more come, and the frame that a probe writes after its pause is answered,
// however much shorter that pause is than the simulator's other waits.
void TestSimEskar::bytesOfAnotherProtocolBeforeAFrame()
{
    QFETCH(QByteArray, foreign);
    EskarSim sim;
    QVERIFY(sim.bReady());
    QVERIFY(sim.oExchange(foreign, 30).isEmpty());
    QCOMPARE(spaced(sim.oExchange(hex("03 51 12 01"))), QStringLiteral("03 68 92 00"));
    QTRY_VERIFY2(sim.oLog().contains("RX 03 51 12 01 OK"), qPrintable(sim.oLog().join(" / ")));
    QVERIFY2(sim.oLog().contains("RX " + spaced(foreign) + " INCOMPLETE"), qPrintable(sim.oLog().join(" / ")));
}

QTEST_GUILESS_MAIN(TestSimEskar)
#include "tst_sim_eskar.moc"
