#include "tst_app_communication.h"
#include <QLoggingCategory>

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

namespace {
QStringList& toldLines()
{
    static QStringList lines;
    return lines;
}
void vKeepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    toldLines() << QStringLiteral("%1 %2 %3").arg(int(type)).arg(QLatin1String(context.category ? context.category : "")).arg(text);
}
} // namespace

// A port held by another: every probe of a search meets it, so it is told only when asked (the
// debug category kalvio.serial), never on standard error by default. The refusal itself says
// why (the device manager names the holder to the user).
void TestAppCommunication::portInUseToldOnlyWhenAsked()
{
    PtyPeer peer;
    const Morlix::PortSettings settings = serialSettings(peer.path());
    AppCore::Communication::SerialPortDevice holder;
    holder.vSetPortSettings(settings);
    QVERIFY(holder.bOpen());
    QCOMPARE(holder.eOpenFailure(), AppCore::Communication::SerialPortDevice::OpenFailure::None);
    const auto tries = [&](const QString& rules) {
        QLoggingCategory::setFilterRules(rules);
        toldLines().clear();
        const QtMessageHandler before = qInstallMessageHandler(vKeepMessage);
        AppCore::Communication::SerialPortDevice device;
        device.vSetPortSettings(settings);
        const bool opened = device.bOpen();
        CommunicationThread channel;
        channel.vSetPortSettings(settings);
        const bool channelOpened = channel.bOpenConnection();
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules(QString());
        return !opened && !channelOpened && device.eOpenFailure() == AppCore::Communication::SerialPortDevice::OpenFailure::InUse
               && channel.bPortWasInUse();
    };
    QVERIFY(tries(QStringLiteral("default.debug=false")));
    QVERIFY2(toldLines().filter(QStringLiteral("in use")).isEmpty(), qPrintable(toldLines().join(QLatin1Char('\n'))));
    QVERIFY(tries(QStringLiteral("kalvio.serial.debug=true")));
    const QStringList told = toldLines().filter(QStringLiteral("in use"));
    QCOMPARE(told.size(), 2);
    for (const QString& line : told)
        QVERIFY2(line.startsWith(QStringLiteral("%1 kalvio.serial ").arg(int(QtDebugMsg))), qPrintable(line));
    // Another kind of failure is not taken for a port in use.
    AppCore::Communication::SerialPortDevice missing;
    Morlix::PortSettings none = settings;
    none.oPortName = QStringLiteral("/nonexistent/ttyX");
    missing.vSetPortSettings(none);
    QVERIFY(!missing.bOpen());
    QCOMPARE(missing.eOpenFailure(), AppCore::Communication::SerialPortDevice::OpenFailure::CannotOpen);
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
