#include "app/communication/TCPIPDevice.h"

#include "morlix/PortSettings.h"

#include <QDebug>
#include <QElapsedTimer>

namespace AppCore {
namespace Communication {

namespace {
constexpr int ConnectWaitMs = 3000;
constexpr int WriteWaitMs = 3000;
constexpr int ReadWaitMs = 1000;
constexpr int PacketWaitMs = 500;
} // namespace

TCPIPDevice::TCPIPDevice(QObject* parent)
    : QTcpSocket(parent)
    , m_poPortSettings(new Morlix::PortSettings)
{
}

TCPIPDevice::~TCPIPDevice()
{
    delete m_poPortSettings;
    m_poPortSettings = nullptr;
}

void TCPIPDevice::vSetPortSettings(const Morlix::PortSettings& settings)
{
    *m_poPortSettings = settings;
    // A connection in place stays: new settings take effect at the next connection.
}

Morlix::PortSettings* TCPIPDevice::poPortSettings()
{
    return m_poPortSettings;
}

bool TCPIPDevice::bOpen()
{
    if (state() == QAbstractSocket::ConnectedState)
        return true;
    if (state() != QAbstractSocket::UnconnectedState)
        abort();
    if (isOpen())
        readAll();  // what an earlier connection left unread is no part of the new stream
    connectToHost(QString::fromStdString(m_poPortSettings->oIpAddress),
                  quint16(m_poPortSettings->nTcpPort & 0xFFFF), QIODevice::ReadWrite,
                  QAbstractSocket::AnyIPProtocol);
    waitForConnected(ConnectWaitMs);
    return state() == QAbstractSocket::ConnectedState;
}

void TCPIPDevice::vClose()
{
    closeConnection();
}

void TCPIPDevice::close()
{
    closeConnection();
}

void TCPIPDevice::closeConnection()
{
    disconnectFromHost();
    if (state() != QAbstractSocket::UnconnectedState)
        waitForDisconnected(WriteWaitMs);
}

int TCPIPDevice::nHardwareDevicesCount()
{
    qDebug() << "not implementated";
    return -1;
}

qint64 TCPIPDevice::nWriteData(const std::string& data)
{
    return nWriteBytes(QByteArray(data.data(), int(data.size())));
}

qint64 TCPIPDevice::nWriteBytes(const QByteArray& data)
{
    if (state() != QAbstractSocket::ConnectedState)
        return 0;
    const qint64 handed = write(data);
    while (handed > 0 && bytesToWrite() > 0 && waitForBytesWritten(WriteWaitMs)) {
    }
    return handed;
}

std::string TCPIPDevice::oReadData()
{
    if (state() != QAbstractSocket::ConnectedState)
        return std::string();
    if (bytesAvailable() <= 0 && !waitForReadyRead(ReadWaitMs))
        return std::string();
    const QByteArray bytes = readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QByteArray TCPIPDevice::oReadBytes()
{
    return readAll();
}

void TCPIPDevice::vDiscardInput()
{
    if (state() == QAbstractSocket::ConnectedState)
        waitForReadyRead(0);
    if (isOpen())
        readAll();
}

QByteArray TCPIPDevice::oReadPacket(bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    if (state() != QAbstractSocket::ConnectedState)
        return QByteArray();
    // The stream is cut into packets wherever the network cut it: collect one whole packet.
    QElapsedTimer clock;
    clock.start();
    while (bytesAvailable() < PacketSize) {
        const int left = PacketWaitMs - int(clock.elapsed());
        if (left <= 0 || !waitForReadyRead(left)) {
            // The bytes of an incomplete packet stay buffered for the next read.
            if (timedOut)
                *timedOut = true;
            return QByteArray();
        }
    }
    return read(PacketSize);
}

} // namespace Communication
} // namespace AppCore
