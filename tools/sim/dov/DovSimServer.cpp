#include "DovSimServer.h"

#include <QTcpSocket>

#include <cstdio>

namespace {

// Requests carry no terminator: a request is taken as complete when nothing follows within a
// short time if it is a whole reader request, else within a longer time (a client that sends
// byte by byte may pause between its first bytes and the rest, as TCP gathers small writes).
const int kIdleMs = 30;
const int kIncompleteIdleMs = 300;
const int kStreamMs = 100;

// The Tolk's network packet: '"', "DOVSENSOR", address, port and a closing byte.
constexpr char kAddressPacketStart = '"';
constexpr int kAddressPacketLength = 17;

bool isBinaryStart(char c)
{
    const auto byte = quint8(c);
    return byte < 0x20 || (byte >= 0x26 && byte <= 0x2D);
}

int binaryLength(char c)
{
    switch (quint8(c)) {
    case 0x14: return 2;
    case 0x1D: return 1;
    case 0x2B: return 2;
    case 0x26: case 0x27: case 0x28: case 0x29: case 0x2A: case 0x2C: case 0x2D: return 3;
    default: return 1;
    }
}

} // namespace

DovSimServer::DovSimServer(DovSimDevice& device, QObject* parent)
    : QObject(parent)
    , m_oDevice(device)
{
    m_oIdle.setSingleShot(true);
    m_oIdle.setInterval(kIdleMs);
    connect(&m_oIdle, &QTimer::timeout, this, [this]() { vWork(true); });
    m_oStream.setInterval(kStreamMs);
    connect(&m_oStream, &QTimer::timeout, this, &DovSimServer::vStream);
    m_oContinuous.setInterval(5);
    m_oContinuous.setTimerType(Qt::PreciseTimer);
    connect(&m_oContinuous, &QTimer::timeout, this, &DovSimServer::vContinuous);
    connect(&m_oServer, &QTcpServer::newConnection, this, &DovSimServer::vAccept);
}

bool DovSimServer::bListen(const QString& address, quint16 port, QString* error)
{
    if (address != QLatin1String("auto")) {
        if (m_oServer.listen(QHostAddress(address), port))
            return true;
        *error = m_oServer.errorString();
        return false;
    }
    for (int host = 2; host < 255; ++host) {
        if (m_oServer.listen(QHostAddress(QStringLiteral("127.0.0.%1").arg(host)), port))
            return true;
    }
    *error = QStringLiteral("no free loopback address for port %1").arg(port);
    return false;
}

QString DovSimServer::oBoundAddress() const
{
    return m_oServer.serverAddress().toString() + QLatin1Char(':') + QString::number(m_oServer.serverPort());
}

void DovSimServer::vAccept()
{
    while (QTcpSocket* socket = m_oServer.nextPendingConnection()) {
        if (m_poSocket) {
            // One client at a time, as the sensor serves one configuration program.
            vTakeRest();
            m_poSocket->disconnect(this);
            m_poSocket->close();
            m_poSocket->deleteLater();
        }
        m_poSocket = socket;
        m_oBuffer.clear();
        std::printf("CONNECTED\n");
        std::fflush(stdout);
        connect(socket, &QTcpSocket::readyRead, this, &DovSimServer::vRead);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            if (socket == m_poSocket) {
                m_oBuffer += socket->readAll();
                // Nothing more goes to the client that hung up.
                m_poSocket = nullptr;
                vTakeRest();
            }
            std::printf("DISCONNECTED\n");
            std::fflush(stdout);
            socket->deleteLater();
            m_oStream.stop();
            vStopContinuous();
        });
        if (m_oDevice.bStreams())
            m_oStream.start();
    }
}

void DovSimServer::vRead()
{
    if (!m_poSocket)
        return;
    m_oBuffer += m_poSocket->readAll();
    vWork(false);
    if (!m_oBuffer.isEmpty())
        m_oIdle.start(m_oDevice.bIsWholeReader(m_oBuffer) ? kIdleMs : kIncompleteIdleMs);
}

void DovSimServer::vTakeRest()
{
    // The request the client sent last reached the sensor before the client hung up (or gave way
    // to another): it is taken now, not dropped with the connection while it waits to be complete.
    if (m_poSocket)
        m_oBuffer += m_poSocket->readAll();
    m_oIdle.stop();
    vWork(true);
}

int DovSimServer::nNextCommand(const QByteArray& buffer)
{
    for (int i = 1; i < buffer.size(); ++i) {
        const QByteArray rest = QByteArray::fromRawData(buffer.constData() + i, buffer.size() - i);
        if (rest.startsWith("get /") || rest.startsWith("set_"))
            return i;
        if (rest.startsWith("get_") && buffer.at(i - 1) != '/')
            return i;
    }
    return -1;
}

void DovSimServer::vWork(bool flush)
{
    while (!m_oBuffer.isEmpty()) {
        if (m_oDevice.bIsTolk() && (isBinaryStart(m_oBuffer.at(0)) || m_oBuffer.at(0) == kAddressPacketStart)) {
            const int length = m_oBuffer.at(0) == kAddressPacketStart ? kAddressPacketLength
                                                                      : binaryLength(m_oBuffer.at(0));
            if (m_oBuffer.size() < length && !flush)
                return;
            const QByteArray request = m_oBuffer.left(length);
            m_oBuffer.remove(0, request.size());
            vAnswer(request);
            continue;
        }
        const int next = nNextCommand(m_oBuffer);
        if (next < 0 && !flush)
            return;
        const QByteArray request = next < 0 ? m_oBuffer : m_oBuffer.left(next);
        m_oBuffer.remove(0, request.size());
        vAnswer(request);
    }
}

QByteArray DovSimServer::oPrintable(const QByteArray& bytes)
{
    QByteArray text = "\"";
    for (char c : bytes) {
        const auto byte = quint8(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\')
            text += c;
        else
            text += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    return text + '"';
}

void DovSimServer::vAnswer(const QByteArray& request)
{
    // Blanks left over from a request already taken belong to it.
    if (!m_oDevice.bIsTolk() && request.trimmed().isEmpty())
        return;
    std::printf("REQ %s\n", oPrintable(request).constData());
    if (m_oHold.bTaken())
        std::printf("HELD\n");
    std::fflush(stdout);
    if (m_bSilent)
        return;
    if (m_oDevice.bIsTolk()) {
        if (quint8(request.at(0)) == 0x1D)
            vSend(m_oDevice.oTolkStatus());
        return;
    }
    if (request.trimmed() == "get /ext_measure_start") {
        if (m_nPacketsPerSecond > 0 && !m_oContinuous.isActive()) {
            m_nContinuousSent = 0;
            m_oContinuousClock.start();
            m_oContinuous.start();
            std::printf("STREAM START\n");
            std::fflush(stdout);
        }
        return;
    }
    if (request.trimmed() == "get /measure_stop") {
        vStopContinuous();
        return;
    }
    if (request.trimmed() == "get /peak") {
        vSend(m_oDevice.oPeakPacket());
        return;
    }
    bool refused = false;
    const QByteArray answer = m_oDevice.oAnswer(request, &refused);
    if (refused) {
        std::printf("REFUSED %s\n", oPrintable(request).constData());
        std::fflush(stdout);
    }
    vSend(answer, request);
}

void DovSimServer::vSend(const QByteArray& bytes, const QByteArray& request)
{
    if (!m_poSocket || bytes.isEmpty() || m_oHold.bKeep(bytes))
        return;
    // A sensor answers in order: what comes after a held answer waits behind it.
    if (m_bHolding) {
        m_oHeldBack += bytes;
        return;
    }
    const bool late = m_nLateMs > 0 && !request.isEmpty() && request.contains(m_oLateRequest);
    if (late || (m_nDelayMs > 0 && !request.isEmpty())) {
        if (late) {
            std::printf("LATE %d\n", m_nLateMs);
            std::fflush(stdout);
        }
        m_bHolding = true;
        m_oHeldBack = bytes;
        QPointer<QTcpSocket> socket = m_poSocket;
        QTimer::singleShot(late ? m_nLateMs : m_nDelayMs, this, [this, socket] {
            m_bHolding = false;
            if (socket)
                socket->write(m_oHeldBack);
            m_oHeldBack.clear();
        });
        if (late)
            m_nLateMs = 0;
        return;
    }
    m_poSocket->write(bytes);
}

int DovSimServer::nRelease()
{
    const QByteArray kept = m_oHold.oRelease();
    if (m_poSocket)
        m_poSocket->write(kept);
    return kept.size();
}

void DovSimServer::vSetStream(int packetsPerSecond, int segment, int count)
{
    m_nPacketsPerSecond = qMax(0, packetsPerSecond);
    m_nSegment = qMax(0, segment);
    m_nContinuousLimit = quint32(qMax(0, count));
}

void DovSimServer::vContinuous()
{
    if (!m_poSocket)
        return;
    // The packets whose time has come, written in pieces of the segment size.
    const qint64 due = m_oContinuousClock.elapsed() * m_nPacketsPerSecond / 1000 + 1;
    while (qint64(m_nContinuousSent) < due && (m_nContinuousLimit == 0 || m_nContinuousTotal < m_nContinuousLimit)) {
        m_oContinuousPending += m_bGarbage ? m_oDevice.oGarbage(m_nContinuousSent++)
                                           : m_oDevice.oContinuousPacket(m_nContinuousSent++);
        ++m_nContinuousTotal;
    }
    const int piece = m_nSegment > 0 ? m_nSegment : 996;
    // The last piece of a counted stream goes out as it is.
    const bool last = m_nContinuousLimit != 0 && m_nContinuousTotal >= m_nContinuousLimit;
    while (m_oContinuousPending.size() >= piece || (last && !m_oContinuousPending.isEmpty())) {
        m_poSocket->write(m_oContinuousPending.left(piece));
        m_poSocket->flush();
        m_oContinuousPending.remove(0, piece);
    }
}

void DovSimServer::vStopContinuous()
{
    if (!m_oContinuous.isActive())
        return;
    m_oContinuous.stop();
    // What was due goes out whole; then the count of packets sent.
    if (m_poSocket && !m_oContinuousPending.isEmpty())
        m_poSocket->write(m_oContinuousPending);
    m_oContinuousPending.clear();
    std::printf("STREAM STOP %u\n", m_nContinuousTotal);
    std::fflush(stdout);
}

void DovSimServer::vStream()
{
    vSend(m_oDevice.oPeakPacket());
}
