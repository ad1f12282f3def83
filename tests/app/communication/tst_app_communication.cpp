#include "PtyPeer.h"
#include "app/communication/AnswerMatcher.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/communication/CommunicationThread.h"
#include "app/communication/HardwarePortScanner.h"
#include "app/communication/SerialPortDevice.h"
#include "app/communication/TCPIPDevice.h"
#include "app/devicemanager/ProtocolScanner.h"
#include "morlix/PortSettings.h"
#include "utils/Observer.h"
#include "utils/platform/Pause.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

using AppCore::Communication::CommunicationThread;
using Frame = Morlix::CommunicationInterface::DataFrame;
using Sequence = Morlix::CommunicationInterface::DataSequence;

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += char(v);
    return s;
}

// A master frame with its count and checksum.
std::string ioLinkFrame(int command, std::initializer_list<int> data)
{
    int a = command ^ 0x12;
    for (int v : data)
        a ^= v;
    auto bit = [a](int n) { return (a >> n) & 1; };
    const int check = (bit(7) ^ bit(5) ^ bit(3) ^ bit(1)) << 5 | (bit(6) ^ bit(4) ^ bit(2) ^ bit(0)) << 4
        | (bit(7) ^ bit(6)) << 3 | (bit(5) ^ bit(4)) << 2 | (bit(3) ^ bit(2)) << 1 | (bit(1) ^ bit(0));
    std::string frame{char(2 + data.size()), char(0x40 | check), char(command)};
    for (int v : data)
        frame += char(v);
    return frame;
}

Sequence step(const std::string& request, const std::string& pattern, double timeout)
{
    Sequence s;
    s.oRequest = request;
    s.oExpectedAnswer = pattern;
    s.dTimeout = timeout;
    return s;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The simulated IO-Link master as a child process on its own pseudo-terminal.
class SimMaster
{
public:
    explicit SimMaster(const QStringList& knobs = {})
    {
        const QString device = qEnvironmentVariable("KALVIO_SOURCE_DIR") + "/tools/sim/devices/iolink-generic.json";
        m_oProcess.start(qEnvironmentVariable("KALVIO_SIM_IOLINK"), QStringList{"--device", device} + knobs);
        if (m_oProcess.waitForStarted(5000) && m_oProcess.waitForReadyRead(5000))
            m_oPath = QString::fromLocal8Bit(m_oProcess.readLine()).trimmed();
    }
    ~SimMaster()
    {
        m_oProcess.write("quit\n");
        if (!m_oProcess.waitForFinished(3000))
            m_oProcess.kill();
        m_oProcess.waitForFinished(3000);
    }
    QString path() const { return m_oPath; }
    void command(const QByteArray& line)
    {
        m_oProcess.write(line + "\n");
        m_oProcess.waitForBytesWritten(1000);
    }
    // Log lines so far (after the device path).
    QStringList log()
    {
        m_oLog += QString::fromLocal8Bit(m_oProcess.readAllStandardOutput());
        return m_oLog.split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_oProcess;
    QString m_oPath;
    QString m_oLog;
};

Morlix::PortSettings serialSettings(const QString& path, int type = 0)
{
    Morlix::PortSettings settings;
    settings.oPortName = path;
    settings.nBaudRate = 115200;
    settings.nConnectionType = type;
    return settings;
}

Morlix::PortSettings tcpSettings(quint16 port)
{
    Morlix::PortSettings settings;
    settings.nConnectionType = 1;
    settings.oIpAddress = "127.0.0.1";
    settings.nTcpPort = port;
    return settings;
}

class ListWatcher : public Utils::Observer
{
public:
    void update(void*) override
    {
        ++m_nCalls;
        m_bOnGuiThread = QThread::currentThread() == qApp->thread();
    }
    int m_nCalls = 0;
    bool m_bOnGuiThread = false;
};

// Scan functions of pretend plug-ins for the probe tests.
QSemaphore g_oProbeEntered;
QSemaphore g_oProbeRelease;
Morlix::SensorBasic* scanNothing(AppCore::Communication::AbstractDevice*) { return nullptr; }
Morlix::SensorBasic* scanGroup0(AppCore::Communication::AbstractDevice*)
{
    auto* sensor = new Morlix::SensorBasic;
    sensor->setName("zero");
    return sensor;
}
Morlix::SensorBasic* scanGroup5(AppCore::Communication::AbstractDevice* device)
{
    auto* sensor = new Morlix::SensorBasic;
    sensor->setName("five");
    sensor->setGroup(5);
    sensor->setComPort(device ? device->poPortSettings()->oPortName.toStdString() : std::string());
    return sensor;
}
Morlix::SensorBasic* scanBlocking(AppCore::Communication::AbstractDevice* device)
{
    g_oProbeEntered.release();
    g_oProbeRelease.acquire();
    return scanGroup5(device);
}

} // namespace

class TestAppCommunication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Channel against the simulated IO-Link master.
    void ioLinkConversation();
    void framesInOrderWithOwnIdentifiers();
    void answerInPieces();
    void timeoutsAndSilence_data();
    void timeoutsAndSilence();
    void hangUpFailsPendingSequences();
    void idleChannelUsesNoCpu();
    void deleteWithFramesQueued();
    // Channel rules with a device written in the test.
    void nullFrameAndNoDevice();
    void identifiersWrapAt32765();
    void asciiRegisterConnection();
    void gatheredCharacterDelay();
    // TCP/IP on loopback.
    void tcpSequences();
    void tcpContinuousPackets();
    void tcpDevicePacketRead();
    void tcpPacketsReassembled_data();
    void tcpPacketsReassembled();
    void tcpReconnectsAfterHangUp();
    void tcpReconnectBacksOffUntilPeerListens();
    // Answer matching and the bound of the receive buffer.
    void answerMatcher_data();
    void answerMatcher();
    void framedAnswer_data();
    void framedAnswer();
    void floodWithNeverMatchingPattern_data();
    void floodWithNeverMatchingPattern();
    // Serial device.
    void serialReconfigureKeepsOpenState();
    void serialReconfigureKeepsTheLock();
    void serialOpenFailures_data();
    void serialOpenFailures();
    // Port inventory and serial probe.
    void portInventory();
    void probeReportsFirstGroupFind();
    void probeStops();

private:
    std::unique_ptr<CommunicationThread> openChannel(const QString& path, int type = 0)
    {
        std::unique_ptr<CommunicationThread> channel(new CommunicationThread);
        channel->vSetPortSettings(serialSettings(path, type));
        if (!channel->bOpenConnection())
            return nullptr;
        return channel;
    }
};

void TestAppCommunication::initTestCase()
{
    QVERIFY(QFile::exists(qEnvironmentVariable("KALVIO_SIM_IOLINK")));
}

void TestAppCommunication::ioLinkConversation()
{
    SimMaster sim;
    QVERIFY(!sim.path().isEmpty());
    auto channel = openChannel(sim.path());
    QVERIFY(channel);
    QCOMPARE(channel->getHardwareDevicesCount(), -1);

    // Connection check, read of index 65/1 with fetch, write of a new value, its result,
    // read back: one frame, worked step by step. The master names each request answered with
    // bit 7 set (A6 for 26, A7 for 27, ...).
    Frame frame{step(bytes({0x03, 0x51, 0x12, 0x01}), "", 1000),
                step(bytes({0x05, 0x7A, 0x26, 0x41, 0x00, 0x01}), "\\x0002.\\x00a6", 1000),
                step(bytes({0x02, 0x73, 0x27}), "\\x00a7", 1000),
                step(bytes({0x07, 0x4C, 0x24, 0x41, 0x00, 0x01, 0x12, 0x34}), "\\x00a4", 1000),
                step(bytes({0x02, 0x52, 0x25}), "\\x00a5", 1000),
                step(bytes({0x05, 0x7A, 0x26, 0x41, 0x00, 0x01}), "\\x00a6", 1000),
                step(bytes({0x02, 0x73, 0x27}), "\\x00a7", 1000)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    const int id = channel->appendDataFrame(&frame);
    QCOMPARE(id, 1);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toUInt(), 1u);
    std::vector<std::string> answers;
    for (const Sequence& s : frame) {
        QCOMPARE(s.nResult, 1);
        answers.push_back(s.oAnswer);
    }
    QCOMPARE(answers[0].size(), size_t(4));
    QCOMPARE(answers[2], ioLinkFrame(0xA7, {0x01, 0xF4}));
    QCOMPARE(answers[4], ioLinkFrame(0xA5, {0x00}));
    QCOMPARE(answers[6], ioLinkFrame(0xA7, {0x12, 0x34}));
    QTRY_VERIFY(sim.log().filter(" OK").filter("RX ").size() == 7);
    QVERIFY(sim.log().filter("BAD").isEmpty());

    // A frame with a wrong checksum is logged and gets no answer.
    Frame broken{step(bytes({0x03, 0x50, 0x12, 0x01}), ".*", 200)};
    channel->appendDataFrame(&broken);
    QVERIFY(finished.wait(3000));
    QCOMPARE(broken.front().nResult, 0);
    QTRY_VERIFY(!sim.log().filter("RX 03 50 12 01 BAD-CHECKSUM").isEmpty());
}

void TestAppCommunication::framesInOrderWithOwnIdentifiers()
{
    SimMaster sim({"--delay", "5"});
    auto channel = openChannel(sim.path());
    QVERIFY(channel);
    std::vector<Frame> frames(5);
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    for (int i = 0; i < 5; ++i) {
        frames[i].push_back(step(bytes({0x05, 0x7A, 0x26, 0x41, 0x00, 0x01}), ".*", 1000));
        frames[i].push_back(step(bytes({0x02, 0x73, 0x27}), "\\x00a7", 1000));
        QCOMPARE(channel->appendDataFrame(&frames[i]), i + 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 5, 10000);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(finished.at(i).at(0).toUInt(), unsigned(i + 1));
        QCOMPARE(frames[i].back().nResult, 1);
    }
    // The frames reached the master in the order they were appended, no frame mixed up. (The
    // master's log line of the last frame may reach the test after its answer did.)
    const QRegularExpression received(QStringLiteral("^RX .* OK"));
    QTRY_COMPARE_WITH_TIMEOUT(sim.log().filter(received).size(), 10, 5000);
    const QStringList rx = sim.log().filter(QStringLiteral("RX "));
    for (int i = 0; i < 10; ++i)
        QVERIFY2(rx.at(i).contains(i % 2 ? "27 OK" : "26 41 00 01 OK"), qPrintable(rx.at(i)));
}

void TestAppCommunication::answerInPieces()
{
    SimMaster sim({"--split", "3", "--delay", "20"});
    auto channel = openChannel(sim.path());
    QVERIFY(channel);
    // The answer 08 .. A7 4B 61 6C 76 69 6F comes in three writes; the pattern needs the last.
    QCOMPARE(ioLinkFrame(0x24, {0x00, 0x00, 0x01, 0x98}), bytes({0x06, 0x4C, 0x24, 0x00, 0x00, 0x01, 0x98}));
    Frame frame{step(ioLinkFrame(0x26, {0x10, 0x00, 0x00}), "\\x00a6", 1000),
                step(ioLinkFrame(0x27, {}), "Kalvio", 2000)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    channel->appendDataFrame(&frame);
    QVERIFY(finished.wait(5000));
    QCOMPARE(frame.front().nResult, 1);
    QCOMPARE(frame.back().nResult, 1);
    QCOMPARE(QByteArray::fromStdString(frame.back().oAnswer).toHex(' '),
             QByteArray::fromStdString(ioLinkFrame(0xA7, {0x4B, 0x61, 0x6C, 0x76, 0x69, 0x6F})).toHex(' '));
    QVERIFY(sim.log().filter("TX ").size() >= 5);  // the pieces were separate writes
}

void TestAppCommunication::timeoutsAndSilence_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("timeout");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("any answer is taken") << ".*" << 1000.0 << false << 1 << 0 << 900;
    QTest::newRow("silent line times out") << ".*" << 300.0 << true << 0 << 290 << 1500;
    QTest::newRow("wrong answer times out") << "NEVER" << 300.0 << false << 0 << 290 << 1500;
    QTest::newRow("time-out 0 sends only") << ".*" << 0.0 << false << 0 << 0 << 250;
}

void TestAppCommunication::timeoutsAndSilence()
{
    QFETCH(QString, pattern);
    QFETCH(double, timeout);
    QFETCH(bool, silent);
    QFETCH(int, result);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    SimMaster sim(silent ? QStringList{"--silent"} : QStringList{});
    auto channel = openChannel(sim.path());
    QVERIFY(channel);
    Frame frame{step(bytes({0x03, 0x51, 0x12, 0x01}), pattern.toStdString(), timeout)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    QElapsedTimer clock;
    clock.start();
    channel->appendDataFrame(&frame);
    // The spy counts on the channel's thread: with a time-out of 0 the frame can be finished
    // before this thread gets to wait, so wait for the count, not for a further signal.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 5000);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(frame.front().nResult, result);
    QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
    QTRY_VERIFY(!sim.log().filter("RX 03 51 12 01 OK").isEmpty());  // sent in every case
    if (timeout == 0.0)
        QVERIFY(frame.front().oAnswer.empty());
}

void TestAppCommunication::hangUpFailsPendingSequences()
{
    SimMaster sim({"--hangup-after", "1"});
    auto channel = openChannel(sim.path());
    QVERIFY(channel);
    // The master hangs up after the first frame without answering the second one.
    Frame frame{step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 1000),
                step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 5000),
                step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 5000)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = processCpuMs();
    channel->appendDataFrame(&frame);
    QVERIFY(finished.wait(12000));
    // The dead line fails the waiting sequences at once, well within their time-outs.
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(std::next(frame.begin())->nResult, 0);
    QCOMPARE(frame.back().nResult, 0);
    // No spinning on the dead line.
    QVERIFY2(processCpuMs() - cpuBefore < 500, qPrintable(QString::number(processCpuMs() - cpuBefore)));
}

void TestAppCommunication::idleChannelUsesNoCpu()
{
    // The device answers every request from this thread's event loop.
    PtyPeer peer;
    QVERIFY(!peer.path().isEmpty());
    const QByteArray request = QByteArray::fromStdString(bytes({0x03, 0x51, 0x12, 0x01}));
    peer.m_oHandler = [&peer](const QByteArray&) { peer.write(QByteArray::fromStdString(bytes({0x03, 0x51, 0x12, 0x00}))); };
    auto channel = openChannel(peer.path());
    QVERIFY(channel);
    Frame frame{step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 1000)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    channel->appendDataFrame(&frame);
    QVERIFY(finished.wait(5000));
    QVERIFY(channel->bIsRunning());
    // One second of an open, idle channel whose worker runs.
    const double before = processCpuMs();
    QEventLoop idle;  // a plain event loop: no polling of its own
    QTimer::singleShot(1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double used = processCpuMs() - before;
    qInfo("idle open channel: %.2f ms CPU in one second", used);
    QVERIFY2(used < 20.0, qPrintable(QString("%1 ms CPU").arg(used)));
    // ...and a frame appended now is still taken at once: its request is on the line when the
    // append returns (whatever the machine's load does to the answer's way back).
    Frame second{step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 1000)};
    peer.m_oReceived.clear();
    channel->appendDataFrame(&second);
    QCoreApplication::processEvents();  // one look at the line, no waiting
    QCOMPARE(peer.m_oReceived, request);
    QVERIFY(finished.wait(5000));
    QCOMPARE(second.front().nResult, 1);
}

void TestAppCommunication::deleteWithFramesQueued()
{
    SimMaster sim({"--silent"});
    auto channel = openChannel(sim.path());
    QVERIFY(channel);
    std::vector<Frame> frames(4);
    for (Frame& f : frames) {
        f.push_back(step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 300));
        f.push_back(step(bytes({0x03, 0x51, 0x12, 0x01}), ".*", 300));
    }
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    for (Frame& f : frames)
        channel->appendDataFrame(&f);
    QTRY_VERIFY(!sim.log().filter("RX ").isEmpty());  // the first frame is being worked
    channel.reset();
    // Every frame reported exactly once before the destructor returned.
    QCOMPARE(finished.count(), 4);
    QSet<unsigned> ids;
    for (const QList<QVariant>& args : finished)
        ids.insert(args.at(0).toUInt());
    QCOMPARE(ids, (QSet<unsigned>{1, 2, 3, 4}));
    // The frame in progress ended after its current sequence.
    QVERIFY(sim.log().filter("RX ").size() <= 2);
}

void TestAppCommunication::nullFrameAndNoDevice()
{
    CommunicationThread channel;
    QSignalSpy finished(&channel, &CommunicationThread::emitFinished);
    QCOMPARE(channel.appendDataFrame(nullptr), 0);
    QVERIFY(!channel.bIsRunning());
    QCOMPARE(channel.getHardwareDevicesCount(), 0);
    QVERIFY(!channel.bOpenConnection());
    channel.vCloseConnection();
    channel.setContinousMeasureState(true);
    QVERIFY(channel.getContinousMeasureState());
    channel.setContinousMeasureState(false);

    // No settings, so no device: every frame still finishes, with result 0.
    Frame frame{step("x", ".*", 1000), step("y", ".*", 1000)};
    frame.front().nResult = 1;
    QCOMPARE(channel.appendDataFrame(&frame), 1);
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.at(0).at(0).toUInt(), 1u);
    QCOMPARE(frame.front().nResult, 0);
    QCOMPARE(frame.back().nResult, 0);

    // An unknown connection type gets no device either.
    Morlix::PortSettings settings = serialSettings("/nonexistent", 7);
    channel.vSetPortSettings(settings);
    QVERIFY(!channel.bOpenConnection());
    QCOMPARE(channel.poPortSettings()->nConnectionType, 7);
}

void TestAppCommunication::identifiersWrapAt32765()
{
    CommunicationThread channel;  // no device: frames finish at once
    std::vector<Frame> frames(32766);
    // Counted on this thread, as a window would receive them (queued).
    int finished = 0;
    unsigned int lastFinished = 0;
    QObject receiver;
    connect(&channel, &CommunicationThread::emitFinished, &receiver, [&](unsigned int id) {
        ++finished;
        lastFinished = id;
    });
    int last = 0;
    for (int i = 0; i < 32765; ++i)
        last = channel.appendDataFrame(&frames[size_t(i)]);
    QCOMPARE(last, 32765);
    QCOMPARE(channel.appendDataFrame(&frames.back()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished, 32766, 20000);
    QCOMPARE(lastFinished, 1u);
}

void TestAppCommunication::asciiRegisterConnection()
{
    PtyPeer peer;
    QVERIFY(!peer.path().isEmpty());
    peer.m_oHandler = [&peer](const QByteArray& got) {
        if (got.contains("R"))
            peer.write(QByteArray("A\0\0B", 4));
    };
    auto channel = openChannel(peer.path(), 3);
    QVERIFY(channel);
    Frame frame{step(" ", "", 0), step("R", "^AB$", 1000)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    QElapsedTimer clock;
    clock.start();
    channel->appendDataFrame(&frame);
    QVERIFY(finished.wait(3000));
    QCOMPARE(peer.m_oReceived, QByteArray("R"));  // the single blank was not sent
    QCOMPARE(frame.back().nResult, 1);
    QCOMPARE(frame.back().oAnswer, std::string("AB"));
    // Two sends, each followed by its (scaled) pause of 50 ms.
    QVERIFY(clock.elapsed() >= 2 * Utils::Platform::Pause::scaled(50));
}

void TestAppCommunication::gatheredCharacterDelay()
{
    PtyPeer peer;
    // Each read of the line: how many characters had arrived, and when.
    QElapsedTimer clock;
    QList<QPair<int, qint64>> reads;
    peer.m_oHandler = [&](const QByteArray&) {
        reads << qMakePair(peer.m_oReceived.size(), clock.elapsed());
        if (peer.m_oReceived == "abc")
            peer.write("ok");
    };
    auto channel = openChannel(peer.path());
    QVERIFY(channel);
    Sequence s = step("abc", "ok", 2000);
    s.nCharDelay = 100;
    Frame frame{s};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    clock.start();
    channel->appendDataFrame(&frame);
    QVERIFY(finished.wait(3000));
    QCOMPARE(frame.front().nResult, 1);
    QCOMPARE(peer.m_oReceived, QByteArray("abc"));
    // The characters go out one by one, the delay between them: the n-th (from 0) cannot have
    // arrived before n delays. A reader kept waiting may find several at once; that is its own
    // lateness, not the line's.
    const qint64 delay = Utils::Platform::Pause::scaled(100);
    QVERIFY(!reads.isEmpty());
    for (const auto& read : reads)
        QVERIFY2(read.second + 1 >= (read.first - 1) * delay,
                 qPrintable(QString("%1 characters after %2 ms").arg(read.first).arg(read.second)));
}

void TestAppCommunication::tcpSequences()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QList<QByteArray> requests;
    QPointer<QTcpSocket> peer;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer.data(), &QTcpSocket::readyRead, [&] {
            const QByteArray got = peer->readAll();
            requests << got;
            if (got.contains("ASK")) {
                peer->write("part1");
                peer->flush();
                peer->write("-part2-END");
            }
        });
    });
    CommunicationThread channel;
    channel.vSetPortSettings(tcpSettings(server.serverPort()));
    QVERIFY(!channel.bOpenConnection());  // the worker connects

    Sequence noWait = step("HELLO", "", 1000);
    noWait.oAnswer = "kept";
    Frame frame{noWait, step("ASK", "END", 3000), step("QUIET", "NEVER", 300)};
    QSignalSpy finished(&channel, &CommunicationThread::emitFinished);
    channel.appendDataFrame(&frame);
    QVERIFY(finished.wait(8000));
    auto it = frame.begin();
    QCOMPARE(it->nResult, 1);
    QCOMPARE(it->oAnswer, std::string("kept"));
    ++it;
    QCOMPARE(it->nResult, 1);
    QCOMPARE(it->oAnswer, std::string("part1-part2-END"));
    ++it;
    QCOMPARE(it->nResult, 0);
    QCOMPARE(requests.join(), QByteArray("HELLOASKQUIET"));

    // Closing from the GUI thread is done by the worker; the server sees the end.
    QVERIFY(peer);
    QSignalSpy gone(peer.data(), &QTcpSocket::disconnected);
    channel.vCloseConnection();
    QVERIFY(gone.wait(3000));
}

void TestAppCommunication::tcpContinuousPackets()
{
    bool staleSent = false;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QPointer<QTcpSocket> peer;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer.data(), &QTcpSocket::readyRead, [&] {
            if (peer->readAll().contains("HI")) {
                peer->write("stale");
                peer->flush();
                staleSent = true;
            }
        });
    });
    CommunicationThread channel;
    channel.vSetPortSettings(tcpSettings(server.serverPort()));
    Frame frame{step("HI", "", 1000)};
    QSignalSpy finished(&channel, &CommunicationThread::emitFinished);
    channel.appendDataFrame(&frame);
    QVERIFY(finished.wait(5000));
    QTRY_VERIFY(peer);

    QTRY_VERIFY(staleSent);
    QSignalSpy packets(&channel, &CommunicationThread::emitReceivedDataNoQuery);
    channel.setContinousMeasureState(true);  // drops "stale"
    Frame nop{step("NOP", "", 0)};  // worked after the switch has been served
    channel.appendDataFrame(&nop);
    QVERIFY(finished.wait(5000));
    QByteArray stream;
    for (int i = 0; i < 2 * 996; ++i)
        stream.append(char(i % 251));
    peer->write(stream);
    QTRY_COMPARE_WITH_TIMEOUT(packets.count(), 2, 5000);
    QCOMPARE(packets.at(0).at(0).toByteArray(), stream.left(996));
    QCOMPARE(packets.at(1).at(0).toByteArray(), stream.mid(996));
    const double stamp = packets.at(0).at(1).toDouble();
    QVERIFY(qAbs(stamp - double(QDateTime::currentMSecsSinceEpoch())) < 10000);

    // A frame still goes through while packets are read.
    Frame again{step("HI", "stale", 2000)};
    channel.appendDataFrame(&again);
    QVERIFY(finished.wait(5000));
    QCOMPARE(again.front().nResult, 1);
    channel.setContinousMeasureState(false);
}

void TestAppCommunication::tcpDevicePacketRead()
{
    AppCore::Communication::TCPIPDevice device;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device.nWriteData("nobody"), qint64(0));
    QVERIFY(device.oReadData().empty());
    bool timedOut = false;
    QVERIFY(device.oReadPacket(&timedOut).isEmpty());
    QVERIFY(clock.elapsed() < 100);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    Morlix::PortSettings settings;
    settings.oIpAddress = "127.0.0.1";
    settings.nTcpPort = server.serverPort() | 0x10000;  // only the low 16 bits count
    device.vSetPortSettings(settings);
    QVERIFY(device.bOpen());
    QVERIFY(server.waitForNewConnection(3000));
    QTcpSocket* peer = server.nextPendingConnection();
    peer->write(QByteArray(1200, 'p'));
    QVERIFY(peer->waitForBytesWritten(3000));
    QCOMPARE(device.oReadPacket(&timedOut), QByteArray(996, 'p'));
    QVERIFY(!timedOut);
    // The other 204 bytes are no packet: the read waits up to 500 ms for the rest, then gives
    // the flag and keeps them for the next read.
    QVERIFY(device.oReadPacket(&timedOut).isEmpty());
    QVERIFY(timedOut);
    QCOMPARE(device.bytesAvailable(), qint64(204));
    peer->write(QByteArray(792, 'q'));
    QVERIFY(peer->waitForBytesWritten(3000));
    QCOMPARE(device.oReadPacket(&timedOut), QByteArray(204, 'p') + QByteArray(792, 'q'));
    QVERIFY(!timedOut);
    device.oReadPacket(&timedOut);  // silent line: up to 500 ms, then the flag
    QVERIFY(timedOut);
    QCOMPARE(device.nHardwareDevicesCount(), -1);
    device.close();  // the socket's own close only disconnects
    QCOMPARE(device.state(), QAbstractSocket::UnconnectedState);
}

namespace {

// Packet `index` of a continuous stream: its number, then bytes that differ from packet to packet.
QByteArray measurementPacket(int index)
{
    QByteArray packet(AppCore::Communication::TCPIPDevice::PacketSize, '\0');
    packet[0] = char(index & 0xFF);
    packet[1] = char(index >> 8);
    for (int i = 2; i < packet.size(); ++i)
        packet[i] = char((index * 7 + i) % 251);
    return packet;
}

// A measurement peer on loopback: it accepts the channel's connections (the latest one is
// `peer`) and counts them.
struct PacketPeer
{
    PacketPeer()
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* next = server.nextPendingConnection()) {
                peer = next;
                ++connections;
            }
        });
    }
    bool listen(quint16 port = 0) { return server.listen(QHostAddress::LocalHost, port); }

    // Sends the bytes in the pieces given by their sizes, each flushed on its own with a short
    // pause, so the receiver sees the stream cut there.
    void sendInPieces(const QByteArray& stream, const QVector<int>& sizes, int pauseMs)
    {
        peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        int at = 0;
        for (int size : sizes) {
            peer->write(stream.mid(at, size));
            peer->waitForBytesWritten(1000);
            at += size;
            if (pauseMs > 0)
                QTest::qWait(pauseMs);
        }
        if (at < stream.size()) {
            peer->write(stream.mid(at));
            peer->waitForBytesWritten(1000);
        }
    }

    QTcpServer server;
    QPointer<QTcpSocket> peer;
    int connections = 0;
};

// A channel on the peer's port in continuous mode, connected.
std::unique_ptr<CommunicationThread> continuousChannel(PacketPeer& peer)
{
    std::unique_ptr<CommunicationThread> channel(new CommunicationThread);
    channel->vSetPortSettings(tcpSettings(peer.server.serverPort()));
    channel->setContinousMeasureState(true);
    // Starts the worker, which connects. Working a frame drops the input that waits, so packets
    // are sent only once it is done.
    static Frame nop{step("", "", 0)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    channel->appendDataFrame(&nop);
    if (!QTest::qWaitFor([&] { return peer.peer && finished.count() == 1; }, 5000))
        return nullptr;
    return channel;
}

} // namespace

void TestAppCommunication::tcpPacketsReassembled_data()
{
    QTest::addColumn<int>("packets");
    QTest::addColumn<QVector<int>>("pieces");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("one packet as 500 + 496") << 1 << QVector<int>{500, 496} << 50;
    QTest::newRow("a packet and a half, then the rest") << 2 << QVector<int>{1494, 498} << 50;
    QTest::newRow("one packet in 12 pieces") << 1 << QVector<int>{1, 2, 3, 90, 100, 200, 100, 100, 100, 100, 100, 99}
                                             << 5;
    QTest::newRow("three packets in one write") << 3 << QVector<int>{3 * 996} << 0;
    // 300 packets as one stream cut at random places (fixed seed: the same cuts every run).
    QVector<int> cuts;
    QRandomGenerator random(24);
    for (int left = 300 * 996; left > 0;) {
        const int size = qMin(left, int(random.bounded(1, 2500)));
        cuts << size;
        left -= size;
    }
    QTest::newRow("300 packets cut at random") << 300 << cuts << 1;
}

void TestAppCommunication::tcpPacketsReassembled()
{
    QFETCH(int, packets);
    QFETCH(QVector<int>, pieces);
    QFETCH(int, pauseMs);
    PacketPeer peer;
    QVERIFY(peer.listen());
    auto channel = continuousChannel(peer);
    QVERIFY(channel);
    QSignalSpy received(channel.get(), &CommunicationThread::emitReceivedDataNoQuery);
    QByteArray stream;
    for (int i = 0; i < packets; ++i)
        stream += measurementPacket(i);
    peer.sendInPieces(stream, pieces, pauseMs);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), packets, 10000);
    for (int i = 0; i < packets; ++i)
        QVERIFY2(received.at(i).at(0).toByteArray() == measurementPacket(i), qPrintable(QString::number(i)));
}

void TestAppCommunication::tcpReconnectsAfterHangUp()
{
    PacketPeer peer;
    QVERIFY(peer.listen());
    auto channel = continuousChannel(peer);
    QVERIFY(channel);
    QSignalSpy received(channel.get(), &CommunicationThread::emitReceivedDataNoQuery);

    // The peer hangs up in the middle of a packet: the half packet is never passed on.
    peer.sendInPieces(measurementPacket(0) + measurementPacket(1).left(300), {}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QPointer<QTcpSocket> first = peer.peer;
    first->disconnectFromHost();
    // Continuous mode connects again by itself, and packets flow on the new connection.
    QTRY_COMPARE_WITH_TIMEOUT(peer.connections, 2, 5000);
    QVERIFY(peer.peer != first);
    peer.sendInPieces(measurementPacket(2), {400, 596}, 20);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 5000);
    QCOMPARE(received.at(1).at(0).toByteArray(), measurementPacket(2));

    // Without continuous mode, a frame after a hang-up connects again and is answered.
    channel->setContinousMeasureState(false);
    QObject::connect(&peer.server, &QTcpServer::newConnection, [&] {
        QObject::connect(peer.peer.data(), &QTcpSocket::readyRead, [&] {
            if (peer.peer->readAll().contains("ASK"))
                peer.peer->write("ANSWER");
        });
    });
    peer.peer->disconnectFromHost();
    QTRY_VERIFY(!peer.peer || peer.peer->state() == QAbstractSocket::UnconnectedState);
    Frame frame{step("ASK", "ANSWER", 3000)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    channel->appendDataFrame(&frame);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
    QCOMPARE(peer.connections, 3);
    QCOMPARE(frame.front().nResult, 1);
    QCOMPARE(frame.front().oAnswer, std::string("ANSWER"));

    // A connection the window closed stays closed: a frame then goes unanswered.
    channel->vCloseConnection();
    QTRY_VERIFY(!peer.peer || peer.peer->state() == QAbstractSocket::UnconnectedState);
    Frame after{step("ASK", "ANSWER", 300)};
    channel->appendDataFrame(&after);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
    QCOMPARE(after.front().nResult, 0);
    QCOMPARE(peer.connections, 3);
}

void TestAppCommunication::tcpReconnectBacksOffUntilPeerListens()
{
    PacketPeer peer;
    QVERIFY(peer.listen());
    const quint16 port = peer.server.serverPort();
    auto channel = continuousChannel(peer);
    QVERIFY(channel);
    QSignalSpy received(channel.get(), &CommunicationThread::emitReceivedDataNoQuery);
    // The peer goes away entirely: every attempt is refused for a while.
    peer.server.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TCP/IP connection to 127\\.0\\.0\\.1:\\d+ failed"));
    peer.peer->disconnectFromHost();
    const double cpuBefore = processCpuMs();
    QTest::qWait(2000);  // the refused attempts happen meanwhile
    // Retrying takes no noticeable processor time (pauses, not a loop).
    QVERIFY2(processCpuMs() - cpuBefore < 200, qPrintable(QString::number(processCpuMs() - cpuBefore)));
    // Back on the same port: the channel is there within the longest pause (4 s).
    QVERIFY(peer.listen(port));
    QTRY_COMPARE_WITH_TIMEOUT(peer.connections, 2, 8000);
    peer.sendInPieces(measurementPacket(5), {}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toByteArray(), measurementPacket(5));
}

namespace {

// The piece after which the matcher finds the answer, fed piece by piece; -1: never.
int nMatchedAfter(AppCore::Communication::AnswerMatcher& matcher, const QByteArrayList& pieces)
{
    std::string buffer;
    for (int i = 0; i < pieces.size(); ++i) {
        const std::size_t newFrom = buffer.size();
        buffer += pieces.at(i).toStdString();
        if (matcher.bMatches(buffer, newFrom))
            return i;
    }
    return -1;
}

} // namespace

void TestAppCommunication::answerMatcher_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<bool>("plainText");
    QTest::addColumn<int>("matchedAfter");  // the piece after which it matches; -1: never
    QTest::newRow("empty pattern: anything") << "" << QByteArrayList{"x"} << false << 0;
    QTest::newRow(".*: anything") << ".*" << QByteArrayList{"x"} << false << 0;
    QTest::newRow("text split over three reads") << "END" << QByteArrayList{"xxE", "N", "D"} << true << 2;
    QTest::newRow("text inside the first read") << "END" << QByteArrayList{"aENDb", "c"} << true << 0;
    QTest::newRow("text after much else") << "OK" << QByteArrayList{QByteArray(5000, 'x'), "O", "Kz"} << true << 2;
    QTest::newRow("text never") << "NEVER" << QByteArrayList{"NEVE", "xR"} << true << -1;
    QTest::newRow("text wrong case") << "end" << QByteArrayList{"END", "End"} << true << -1;
    QTest::newRow("escaped punctuation is text") << "a\\.b" << QByteArrayList{"axb", "a.", "b"} << true << 2;
    QTest::newRow("Latin-1 character") << QString::fromUtf8("T\xc3\xa4") << QByteArrayList{"T", "\xe4"} << true << 1;
    QTest::newRow("expression across reads") << "A.C" << QByteArrayList{"xA", "B", "C"} << false << 2;
    QTest::newRow("expression with a hex escape") << "\\x0026" << QByteArrayList{"a", "&"} << false << 1;
    QTest::newRow("expression never") << "NE[V]ER" << QByteArrayList{"NEVE", "NEXER"} << false << -1;
}

void TestAppCommunication::answerMatcher()
{
    QFETCH(QString, pattern);
    QFETCH(QByteArrayList, pieces);
    QFETCH(bool, plainText);
    AppCore::Communication::AnswerMatcher matcher(pattern.toStdString());
    QCOMPARE(matcher.bIsPlainText(), plainText);
    QTEST(nMatchedAfter(matcher, pieces), "matchedAfter");
}

namespace {

// "$", the data length in four bytes (low byte first), the data and ".;".
QByteArray framed(const QByteArray& data, int length = -1)
{
    const int named = length < 0 ? data.size() : length;
    return QByteArray("$") + char(named) + QByteArray(3, '\0') + data + ".;";
}

} // namespace

void TestAppCommunication::framedAnswer_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<int>("matchedAfter");  // the piece after which it matches; -1: never
    const QByteArray inner = framed("ab.;cd");
    QTest::newRow("whole at once") << QByteArrayList{inner} << 0;
    QTest::newRow("the pattern's end inside the data") << QByteArrayList{inner.left(9), inner.mid(9)} << 1;
    QTest::newRow("byte by byte") << [&inner] {
        QByteArrayList bytes;
        for (char c : inner)
            bytes << QByteArray(1, c);
        return bytes;
    }() << int(inner.size()) - 1;
    QTest::newRow("two frames, the second in pieces") << QByteArrayList{framed("x") + inner.left(9), inner.mid(9)} << 1;
    QTest::newRow("the length not there yet") << QByteArrayList{"$"} << -1;
    QTest::newRow("shorter than its length") << QByteArrayList{framed("ab", 9)} << -1;
}

// A frame that names its length is whole only when all of it has arrived, whatever bytes its
// data holds.
void TestAppCommunication::framedAnswer()
{
    QFETCH(QByteArrayList, pieces);
    AppCore::Communication::AnswerMatcher matcher("^\\$.*\\.;$");
    matcher.vSetFraming(1, 7, 1024);
    QTEST(nMatchedAfter(matcher, pieces), "matchedAfter");
}

void TestAppCommunication::floodWithNeverMatchingPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("text") << "NEVER";
    QTest::newRow("expression") << "NE[V]ER";
}

void TestAppCommunication::floodWithNeverMatchingPattern()
{
    QFETCH(QString, pattern);
    // On a request the peer sends 4 MB of bytes that never hold the answer.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QPointer<QTcpSocket> peer;
    const QByteArray chunk(64 * 1024, 'x');
    int chunksLeft = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer.data(), &QTcpSocket::readyRead, [&] {
            if (peer->readAll().contains("ASK")) {
                chunksLeft = 64;
                peer->write(chunk);
            }
        });
        QObject::connect(peer.data(), &QTcpSocket::bytesWritten, [&] {
            if (peer->bytesToWrite() == 0 && --chunksLeft > 0)
                peer->write(chunk);
        });
    });
    CommunicationThread channel;
    channel.vSetPortSettings(tcpSettings(server.serverPort()));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("65536 bytes arrived without the expected answer \"%1\"")
                                                .arg(QRegularExpression::escape(pattern))));
    Frame frame{step("ASK", pattern.toStdString(), 20000)};
    QSignalSpy finished(&channel, &CommunicationThread::emitFinished);
    QElapsedTimer clock;
    clock.start();
    channel.appendDataFrame(&frame);
    QVERIFY(finished.wait(25000));
    // Unanswered, with no more than the bound kept, and given up once the bound was reached
    // rather than at the end of the time-out.
    QCOMPARE(frame.front().nResult, 0);
    QCOMPARE(frame.front().oAnswer.size(), std::size_t(64 * 1024));
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
}

void TestAppCommunication::serialReconfigureKeepsOpenState()
{
    PtyPeer peer;
    AppCore::Communication::SerialPortDevice device;
    Morlix::PortSettings settings = serialSettings(peer.path());
    settings.nBaudRate = 9600;
    device.vSetPortSettings(settings);
    QVERIFY(!device.bIsOpen());
    QVERIFY(device.bOpen());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(device.oReadData().empty());  // nothing received: empty, at once
    QVERIFY(clock.elapsed() < 50);

    settings.nBaudRate = 115200;
    device.vSetPortSettings(settings);
    QVERIFY(device.bIsOpen());
    termios tio{};
    QCOMPARE(tcgetattr(peer.slave(), &tio), 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B115200));
    QCOMPARE(device.poPortSettings()->nBaudRate, 115200);

    // Data flows both ways, NUL bytes included.
    QCOMPARE(device.nWriteData(std::string("a\0b", 3)), qint64(3));
    QTRY_COMPARE(peer.m_oReceived, QByteArray("a\0b", 3));
    peer.write(QByteArray("x\0y", 3));
    QVERIFY(device.bWaitForReadyRead(2000));
    QCOMPARE(device.oReadBytes(), QByteArray("x\0y", 3));

    device.vClose();
    settings.nBaudRate = 19200;
    device.vSetPortSettings(settings);
    QVERIFY(!device.bIsOpen());
    QCOMPARE(device.nWriteData("z"), qint64(-1));
    QVERIFY(device.oReadData().empty());
}

// A port reconfigured while open keeps its lock all along: here a child process holds a copy of
// the open port (as a process the program starts does until it runs its own program); closing
// and opening the port again would find it locked by that copy, and the port would stay closed.
void TestAppCommunication::serialReconfigureKeepsTheLock()
{
    PtyPeer peer;
    AppCore::Communication::SerialPortDevice device;
    Morlix::PortSettings settings = serialSettings(peer.path());
    settings.nBaudRate = 9600;
    device.vSetPortSettings(settings);
    QVERIFY(device.bOpen());
    int release[2];
    QCOMPARE(::pipe(release), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        char byte;
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    QVERIFY(child > 0);
    settings.nBaudRate = 115200;
    device.vSetPortSettings(settings);
    const bool open = device.bIsOpen();
    (void)!::write(release[1], "x", 1);
    ::waitpid(child, nullptr, 0);
    ::close(release[0]);
    ::close(release[1]);
    QVERIFY(open);
    termios tio{};
    QCOMPARE(tcgetattr(peer.slave(), &tio), 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B115200));
    // Still the holder: another opener is refused, and data flows.
    AppCore::Communication::SerialPortDevice other;
    other.vSetPortSettings(settings);
    QVERIFY(!other.bOpen());
    QCOMPARE(device.nWriteData("a"), qint64(1));
    QTRY_COMPARE(peer.m_oReceived, QByteArray("a"));
    // A baud rate the port cannot take closes it, as an open with it would fail.
    settings.nBaudRate = 12345;
    device.vSetPortSettings(settings);
    QVERIFY(!device.bIsOpen());
}

void TestAppCommunication::serialOpenFailures_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("no such port") << 0;
    QTest::newRow("empty name") << 1;
    QTest::newRow("unsupported baud rate") << 2;
    QTest::newRow("nine data bits") << 3;
    QTest::newRow("port already in use") << 4;
}

void TestAppCommunication::serialOpenFailures()
{
    QFETCH(int, what);
    PtyPeer peer;
    Morlix::PortSettings settings = serialSettings(peer.path());
    AppCore::Communication::SerialPortDevice other;
    switch (what) {
    case 0: settings.oPortName = "/nonexistent/ttyX"; break;
    case 1: settings.oPortName.clear(); break;
    case 2: settings.nBaudRate = 12345; break;
    case 3: settings.nDataBits = 9; break;
    case 4:
        other.vSetPortSettings(settings);
        QVERIFY(other.bOpen());
        break;
    }
    AppCore::Communication::SerialPortDevice device;
    device.vSetPortSettings(settings);
    QVERIFY(!device.bOpen());
    QVERIFY(!device.bWaitForReadyRead(1000));  // returns at once on a closed port
    CommunicationThread channel;
    channel.vSetPortSettings(settings);
    QVERIFY(!channel.bOpenConnection());
}

void TestAppCommunication::portInventory()
{
    const QByteArray saved = qgetenv("KALVIO_EXTRA_PORTS");
    qputenv("KALVIO_EXTRA_PORTS", "/tmp/kalvio-test/COM3,/tmp/kalvio-test/COM10=FTDI,"
                                  "/tmp/kalvio-test/COM2=FTDIX,/tmp/kalvio-test/COM1");
    ListWatcher watcher;
    {
        AppCore::Communication::ComPortResourceManager inventory;
        inventory.poAvailablePortList()->attach(&watcher);
        QTRY_VERIFY(watcher.m_nCalls > 0);
        QVERIFY(watcher.m_bOnGuiThread);
        std::list<std::string> names = inventory.oAvailablePorts();
        QVERIFY(std::is_sorted(names.begin(), names.end()));
        const std::vector<std::string> ours{"/tmp/kalvio-test/COM1", "/tmp/kalvio-test/COM10",
                                            "/tmp/kalvio-test/COM2", "/tmp/kalvio-test/COM3"};
        std::vector<std::string> seen;
        for (const std::string& n : names)
            if (n.rfind("/tmp/kalvio-test/", 0) == 0)
                seen.push_back(n);
        QCOMPARE(seen, ours);  // byte order: COM10 before COM2
        QCOMPARE(inventory.oFtdiPorts().keys().filter("kalvio-test"),
                 QStringList{"/tmp/kalvio-test/COM10"});  // exactly "FTDI" only

        // The same ports again: nobody is told.
        const int calls = watcher.m_nCalls;
        inventory.poScanner()->vScanPorts();
        QCOMPARE(watcher.m_nCalls, calls);

        // COM3 unplugged, search starts: still listed, and the whole set is published again.
        qputenv("KALVIO_EXTRA_PORTS", "/tmp/kalvio-test/COM1,/tmp/kalvio-test/COM5");
        inventory.vRescan();
        QCOMPARE(watcher.m_nCalls, calls + 1);
        names = inventory.oAvailablePorts();
        QVERIFY(std::find(names.begin(), names.end(), "/tmp/kalvio-test/COM3") != names.end());
        QVERIFY(std::find(names.begin(), names.end(), "/tmp/kalvio-test/COM5") != names.end());
        QVERIFY(!inventory.poScanner()->isRunning());
        inventory.poAvailablePortList()->detach(&watcher);
    }
    qputenv("KALVIO_EXTRA_PORTS", saved);
}

void TestAppCommunication::probeReportsFirstGroupFind()
{
    using AppCore::DeviceManagerSystem::ProtocolScanner;
    PtyPeer peer;
    QPointer<ProtocolScanner> probe =
        new ProtocolScanner(peer.path().toStdString(), {scanNothing, nullptr, scanGroup0, scanGroup5, scanGroup0});
    QCOMPARE(probe->objectName(), QString("ProtocolScanner"));
    QSignalSpy found(probe.data(), &ProtocolScanner::sensorDiscovered);
    QVERIFY(found.wait(3000));
    QCOMPARE(found.at(0).at(0).toString(), peer.path());
    const auto sensor = found.at(0).at(1).value<Morlix::SensorBasic>();
    QCOMPARE(sensor.name(), std::string("five"));
    QCOMPARE(sensor.group(), 5);
    QCOMPARE(QString::fromStdString(sensor.comPort()), peer.path());  // the probe's own device
    QTRY_VERIFY(probe->isFinished());
    probe->vRelease();
    QTRY_VERIFY(!probe);

    // An empty port name starts nothing; "TCPIP" hands no plug-in a missing device.
    ProtocolScanner none("", {scanGroup5});
    QVERIFY(!none.isRunning());
    QPointer<ProtocolScanner> tcp = new ProtocolScanner("TCPIP", {scanGroup5});
    QSignalSpy tcpFound(tcp.data(), &ProtocolScanner::sensorDiscovered);
    QTRY_VERIFY(tcp->isRunning());
    tcp->vRelease();
    QTRY_VERIFY(!tcp);
    QCOMPARE(tcpFound.count(), 0);
}

void TestAppCommunication::probeStops()
{
    using AppCore::DeviceManagerSystem::ProtocolScanner;
    // Nobody recognises the port: the probe waits in its event loop until stopped.
    QPointer<ProtocolScanner> idle = new ProtocolScanner("/nonexistent/ttyQ", {scanNothing, scanGroup0});
    QSignalSpy idleFound(idle.data(), &ProtocolScanner::sensorDiscovered);
    QTRY_VERIFY(idle->isRunning());
    idle->vStop();
    QTRY_VERIFY(idle->isFinished());
    QCOMPARE(idleFound.count(), 0);
    delete idle;

    // Stopped while a plug-in probe runs: the release does not block, the find of that
    // probe is still reported to receivers that remain, and the probe goes when it ends.
    QPointer<ProtocolScanner> busy = new ProtocolScanner("/nonexistent/ttyR", {scanBlocking, scanGroup5});
    QSignalSpy busyFound(busy.data(), &ProtocolScanner::sensorDiscovered);
    QTRY_VERIFY(busy->isRunning());
    QVERIFY(g_oProbeEntered.tryAcquire(1, 3000));
    busy->vStop();
    QElapsedTimer clock;
    clock.start();
    busy->vRelease();
    QVERIFY(clock.elapsed() < 100);
    QVERIFY(busy);  // still running: not destroyed
    g_oProbeRelease.release();
    QTRY_VERIFY(!busy);
    QCOMPARE(busyFound.count(), 0);  // vRelease disconnected every receiver
}

QTEST_MAIN(TestAppCommunication)
#include "tst_app_communication.moc"
