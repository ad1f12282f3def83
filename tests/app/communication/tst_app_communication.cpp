#include "tst_app_communication.h"

#include "app/communication/SerialPortInventory.h"

#include <QSerialPortInfo>
#include <QTemporaryDir>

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
    // (That one look may already have taken the answer, and the frame may have ended with it.)
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 30000);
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

// A request with a pause before it: the channel's own thread waits it out, appendDataFrame
// returns at once (the caller, a window's thread, never blocks for it), the request reaches the
// line no earlier than the pause after it was appended, and is answered as any other. An idle
// binary channel does not write such a request ahead on the caller's thread either.
void TestAppCommunication::pauseBeforeTheRequestOnTheChannelsThread()
{
    PtyPeer peer;
    QElapsedTimer clock;
    qint64 arrivedAt = -1;
    peer.m_oHandler = [&](const QByteArray&) {
        if (arrivedAt < 0)
            arrivedAt = clock.elapsed();
        if (peer.m_oReceived == "abc")
            peer.write("ok");
    };
    auto channel = openChannel(peer.path());
    QVERIFY(channel);
    // One frame first, so that the worker runs and is idle when the paused one comes.
    Frame warm{step("x", "", 0)};
    QSignalSpy finished(channel.get(), &CommunicationThread::emitFinished);
    channel->appendDataFrame(&warm);
    QVERIFY(finished.wait(3000));
    QTRY_COMPARE(peer.m_oReceived, QByteArray("x"));
    peer.m_oReceived.clear();
    arrivedAt = -1;

    constexpr int PauseMs = 400;
    Sequence s = step("abc", "ok", 2000);
    s.nPauseBeforeMs = PauseMs;
    Frame frame{s};
    clock.start();
    channel->appendDataFrame(&frame);
    const qint64 returnedAt = clock.elapsed();
    QVERIFY2(returnedAt < PauseMs / 4, qPrintable(QString("appendDataFrame took %1 ms").arg(returnedAt)));
    QVERIFY(finished.wait(3000));
    QCOMPARE(frame.front().nResult, 1);
    QCOMPARE(peer.m_oReceived, QByteArray("abc"));
    QVERIFY2(arrivedAt + 1 >= PauseMs, qPrintable(QString("the request arrived after %1 ms").arg(arrivedAt)));

    // A channel that goes during a long pause neither waits it out nor sends the request after it.
    peer.m_oReceived.clear();
    Sequence late = step("late", "ok", 2000);
    late.nPauseBeforeMs = 20000;
    Frame lateFrame{late};
    channel->appendDataFrame(&lateFrame);
    QElapsedTimer closing;
    closing.start();
    channel.reset();
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QString("closing took %1 ms").arg(closing.elapsed())));
    QCoreApplication::processEvents();
    QVERIFY(peer.m_oReceived.isEmpty());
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
    // (A frame that waits for no answer may end before a wait for its signal begins: counted.)
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 30000);
    QTRY_VERIFY(peer);

    QTRY_VERIFY(staleSent);
    QSignalSpy packets(&channel, &CommunicationThread::emitReceivedDataNoQuery);
    channel.setContinousMeasureState(true);  // drops "stale"
    Frame nop{step("NOP", "", 0)};  // worked after the switch has been served
    channel.appendDataFrame(&nop);
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 30000);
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
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 3, 30000);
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

QTEST_MAIN(TestAppCommunication)

// The inventory lists the very ports the serial port module lists on this machine, with the same
// vendor names (an FTDI master is told by it), or leaves the answer to the module.
void TestAppCommunication::serialPortsListedAsTheModuleLists()
{
    QVector<AppCore::Communication::SerialPortInventory::Port> ports;
    if (!AppCore::Communication::SerialPortInventory::bList(&ports))
        QSKIP("the module itself is asked on this machine");
    QStringList ours;
    for (const auto& port : qAsConst(ports))
        ours << port.oName + QLatin1Char('|') + port.oManufacturer;
    QStringList module;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        module << info.portName() + QLatin1Char('|') + info.manufacturer();
    ours.sort();
    module.sort();
    QCOMPARE(ours, module);
}

// A terminal folder of links as the kernel makes them: virtual terminals are left out by their
// link alone; a kind the module lists without a parent device, or an entry that is no link,
// leaves the answer to the module.
void TestAppCommunication::serialPortInventoryOfATerminalFolder_data()
{
    QTest::addColumn<QStringList>("links");  // "name>target", or "name" for a plain file
    QTest::addColumn<bool>("decided");
    QTest::newRow("consoles") << QStringList{"tty0>../../devices/virtual/tty/tty0",
                                             "console>../../devices/virtual/tty/console",
                                             "ptmx>../../devices/virtual/tty/ptmx"}
                              << true;
    QTest::newRow("bluetooth") << QStringList{"tty1>../../devices/virtual/tty/tty1",
                                              "rfcomm0>../../devices/virtual/tty/rfcomm0"}
                               << false;
    QTest::newRow("gadget") << QStringList{"ttyGS0>../../devices/virtual/tty/ttyGS0"} << false;
    QTest::newRow("null modem") << QStringList{"tnt0>../../devices/virtual/tty/tnt0"} << false;
    QTest::newRow("no link") << QStringList{"tty0>../../devices/virtual/tty/tty0", "ttyX"} << false;
    QTest::newRow("empty") << QStringList{} << false;
}

void TestAppCommunication::serialPortInventoryOfATerminalFolder()
{
    QFETCH(QStringList, links);
    QFETCH(bool, decided);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& link : links) {
        const QStringList parts = link.split(QLatin1Char('>'));
        if (parts.size() == 2) {
            QVERIFY(::symlink(QFile::encodeName(parts.at(1)).constData(),
                              QFile::encodeName(folder.filePath(parts.at(0))).constData()) == 0);
        } else {
            QFile file(folder.filePath(parts.at(0)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QVector<AppCore::Communication::SerialPortInventory::Port> ports{{QStringLiteral("before"), QString()}};
    QCOMPARE(AppCore::Communication::SerialPortInventory::bListIn(folder.path(), &ports), decided);
    // Decided: nothing virtual is listed; not decided: what the caller had stays.
    QCOMPARE(ports.size(), decided ? 0 : 1);
}
