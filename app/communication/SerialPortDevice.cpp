#include "app/communication/SerialPortDevice.h"

#include "morlix/PortSettings.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QReadWriteLock>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// A port that cannot be taken is no news while a search offers every port to the plug-ins'
// probes: it is told only when asked (QT_LOGGING_RULES="kalvio.serial.debug=true"). A connect that
// fails on it tells the user (the device manager).
Q_LOGGING_CATEGORY(lcSerial, "kalvio.serial", QtInfoMsg)

namespace AppCore {
namespace Communication {

namespace {

constexpr int WriteStallMs = 1000;

bool bBaudConstant(int rate, speed_t* out)
{
    static const struct { int rate; speed_t code; } table[] = {
        {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200}, {300, B300},
        {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400}, {4800, B4800},
        {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
        {230400, B230400}, {460800, B460800}, {500000, B500000}, {576000, B576000},
        {921600, B921600}, {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
        {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000},
        {4000000, B4000000}};
    for (const auto& entry : table) {
        if (entry.rate == rate) {
            *out = entry.code;
            return true;
        }
    }
    return false;
}

// The contract's numbers for the line settings, mapped one by one onto terminal flags.
bool bApplyLineSettings(int fd, const Morlix::PortSettings& s)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;

    speed_t speed;
    if (!bBaudConstant(s.nBaudRate, &speed)) {
        qWarning() << "SerialPortDevice: unsupported baud rate" << s.nBaudRate;
        return false;
    }
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);

    tio.c_cflag &= ~CSIZE;
    switch (s.nDataBits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    case 8: tio.c_cflag |= CS8; break;
    default:
        qWarning() << "SerialPortDevice: unsupported data bits" << s.nDataBits;
        return false;
    }

    tio.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (s.nParity) {
    case 0: break;                                             // none
    case 1: tio.c_cflag |= PARENB | PARODD; break;             // odd
    case 2: tio.c_cflag |= PARENB; break;                      // even
    case 3: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;    // mark
    case 4: tio.c_cflag |= PARENB | CMSPAR; break;             // space
    default:
        qWarning() << "SerialPortDevice: unsupported parity" << s.nParity;
        return false;
    }

    switch (s.nStopBits) {
    case 0: tio.c_cflag &= ~CSTOPB; break;   // one
    case 1:                                   // one and a half: the UART makes 1.5 of CSTOPB
    case 2: tio.c_cflag |= CSTOPB; break;     // with five data bits, two otherwise
    default:
        qWarning() << "SerialPortDevice: unsupported stop bits" << s.nStopBits;
        return false;
    }

    tio.c_cflag &= ~CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    switch (s.nFlowControl) {
    case 0: break;                                   // off
    case 1: tio.c_cflag |= CRTSCTS; break;           // hardware
    case 2: tio.c_iflag |= IXON | IXOFF; break;      // XON/XOFF
    default:
        qWarning() << "SerialPortDevice: unsupported flow control" << s.nFlowControl;
        return false;
    }
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

QByteArray oDevicePath(const QString& name)
{
    const QString path = name.contains(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
    return path.toLocal8Bit();
}

} // namespace

class SerialPortDevicePrivate
{
public:
    // Write lock: opening, closing, reconfiguring. Read lock: reading, writing, waiting.
    mutable QReadWriteLock lock;
    int fd = -1;
    int wakeFd = -1;
    bool retired = false;  // vRetire: no open any more
    SerialPortDevice::OpenFailure failure = SerialPortDevice::OpenFailure::None;  // of the last open
    Morlix::PortSettings lineSettings;  // what the port is configured with
    Morlix::PortSettings settings;      // the copy handed out by poPortSettings

    bool bOpenLocked();
    void vCloseLocked();
    // A wake-up left over from an earlier close or reconfiguration must not end the next wait.
    void vDrainWakeLocked() const;
    // Reads everything available; sets *hungUp when the peer is gone.
    QByteArray oReadLocked(bool* hungUp) const;
};

bool SerialPortDevicePrivate::bOpenLocked()
{
    if (fd >= 0)
        return true;
    failure = SerialPortDevice::OpenFailure::CannotOpen;
    if (retired || lineSettings.oPortName.isEmpty())
        return false;
    const QByteArray path = oDevicePath(lineSettings.oPortName);
    const int handle = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        qCDebug(lcSerial) << "SerialPortDevice: cannot open" << path << ::strerror(errno);
        return false;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        qCDebug(lcSerial) << "SerialPortDevice: port in use" << path;
        failure = SerialPortDevice::OpenFailure::InUse;
        ::close(handle);
        return false;
    }
    if (!bApplyLineSettings(handle, lineSettings)) {
        qCDebug(lcSerial) << "SerialPortDevice: cannot configure" << path;
        ::close(handle);
        return false;
    }
    failure = SerialPortDevice::OpenFailure::None;
    // Raise DTR and RTS where the port has modem lines; ports without them are fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(handle, TIOCMBIS, &lines);
    fd = handle;
    vDrainWakeLocked();
    return true;
}

void SerialPortDevicePrivate::vDrainWakeLocked() const
{
    eventfd_t drained;
    while (::eventfd_read(wakeFd, &drained) == 0) {
    }
}

void SerialPortDevicePrivate::vCloseLocked()
{
    if (fd < 0)
        return;
    ::close(fd);  // also drops the lock taken with flock
    fd = -1;
}

QByteArray SerialPortDevicePrivate::oReadLocked(bool* hungUp) const
{
    QByteArray result;
    *hungUp = false;
    if (fd < 0)
        return result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.append(buffer, int(n));
            // A short read took all the terminal held: asking again would only hear "nothing"
            // (one more system call for every answer). What comes later is waited for anew.
            if (size_t(n) < sizeof buffer)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing there: a raw terminal without minimum count answers 0, not EAGAIN.
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        *hungUp = true;  // a read error (EIO): the other end is gone
        break;
    }
    if (result.isEmpty() && !*hungUp) {
        // A hung-up terminal (peer closed, adapter unplugged) reads as empty: ask poll.
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
            *hungUp = true;
    }
    return result;
}

SerialPortDevice::SerialPortDevice()
    : m_poPrivate(new SerialPortDevicePrivate)
{
    m_poPrivate->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

SerialPortDevice::~SerialPortDevice()
{
    vClose();
    if (m_poPrivate->wakeFd >= 0)
        ::close(m_poPrivate->wakeFd);
    delete m_poPrivate;
}

void SerialPortDevice::vSetPortSettings(const Morlix::PortSettings& settings)
{
    (void)::eventfd_write(m_poPrivate->wakeFd, 1);
    QWriteLocker locker(&m_poPrivate->lock);
    const bool wasOpen = m_poPrivate->fd >= 0;
    const QString portName = QString::fromLatin1(settings.oPortName.toLatin1());
    // The same port, open: the new line settings go onto the open port. Closing it would let go
    // of the lock that keeps other programs off it, and the open after it could find the port
    // taken meanwhile (or, on a pseudo-terminal whose other end has gone, another one under the
    // same name): the window would lose the port it holds just for changing its baud rate.
    const bool samePort = wasOpen && portName == m_poPrivate->lineSettings.oPortName;
    if (!samePort)
        m_poPrivate->vCloseLocked();
    m_poPrivate->lineSettings = settings;
    m_poPrivate->lineSettings.oPortName = portName;
    if (samePort) {
        if (bApplyLineSettings(m_poPrivate->fd, m_poPrivate->lineSettings)) {
            m_poPrivate->vDrainWakeLocked();
        } else {
            qWarning() << "SerialPortDevice: cannot configure" << oDevicePath(portName);
            m_poPrivate->vCloseLocked();
        }
    } else if (wasOpen) {
        m_poPrivate->bOpenLocked();
    }
    m_poPrivate->settings = settings;
}

Morlix::PortSettings* SerialPortDevice::poPortSettings()
{
    return &m_poPrivate->settings;
}

bool SerialPortDevice::bOpen()
{
    QWriteLocker locker(&m_poPrivate->lock);
    return m_poPrivate->bOpenLocked();
}

SerialPortDevice::OpenFailure SerialPortDevice::eOpenFailure() const
{
    QReadLocker locker(&m_poPrivate->lock);
    return m_poPrivate->failure;
}

void SerialPortDevice::vRetire()
{
    (void)::eventfd_write(m_poPrivate->wakeFd, 1);
    QWriteLocker locker(&m_poPrivate->lock);
    m_poPrivate->retired = true;
    m_poPrivate->vCloseLocked();
}

void SerialPortDevice::vClose()
{
    // Wake a thread waiting for input first, so the write lock is not held up by its wait.
    (void)::eventfd_write(m_poPrivate->wakeFd, 1);
    QWriteLocker locker(&m_poPrivate->lock);
    m_poPrivate->vCloseLocked();
}

int SerialPortDevice::nHardwareDevicesCount()
{
    // A serial port does not count the devices behind it.
    return -1;
}

qint64 SerialPortDevice::nWriteData(const std::string& data)
{
    return nWriteBytes(QByteArray(data.data(), int(data.size())));
}

qint64 SerialPortDevice::nWriteBytes(const QByteArray& data)
{
    bool hungUp = false;
    qint64 written = 0;
    {
        QReadLocker locker(&m_poPrivate->lock);
        const int fd = m_poPrivate->fd;
        if (fd < 0)
            return -1;
        while (written < data.size()) {
            const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
            if (n > 0) {
                written += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, WriteStallMs) > 0 && !(p.revents & (POLLHUP | POLLERR | POLLNVAL)))
                    continue;
            }
            hungUp = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
            written = written > 0 ? written : -1;
            break;
        }
    }
    if (hungUp)
        vClose();
    return written;
}

std::string SerialPortDevice::oReadData()
{
    const QByteArray bytes = oReadBytes();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QByteArray SerialPortDevice::oReadBytes()
{
    bool hungUp = false;
    QByteArray bytes;
    QString portName;
    {
        QReadLocker locker(&m_poPrivate->lock);
        bytes = m_poPrivate->oReadLocked(&hungUp);
        // Settings may change on another thread once the lock is given up.
        if (hungUp)
            portName = m_poPrivate->lineSettings.oPortName;
    }
    if (hungUp) {
        qInfo() << "SerialPortDevice: peer hung up, closing" << portName;
        vClose();
    }
    return bytes;
}

bool SerialPortDevice::bIsOpen() const
{
    QReadLocker locker(&m_poPrivate->lock);
    return m_poPrivate->fd >= 0;
}

bool SerialPortDevice::bWaitForReadyRead(int msecs)
{
    bool hungUp = false;
    bool ready = false;
    QString portName;
    {
        QReadLocker locker(&m_poPrivate->lock);
        if (m_poPrivate->fd < 0)
            return false;
        pollfd p[2] = {{m_poPrivate->fd, POLLIN, 0}, {m_poPrivate->wakeFd, POLLIN, 0}};
        int n;
        do {
            n = ::poll(p, 2, msecs < 0 ? 0 : msecs);
        } while (n < 0 && errno == EINTR);
        if (n > 0 && !(p[1].revents & POLLIN)) {
            hungUp = (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
            ready = !hungUp && (p[0].revents & POLLIN);
        }
        if (hungUp)
            portName = m_poPrivate->lineSettings.oPortName;
    }
    if (hungUp) {
        qInfo() << "SerialPortDevice: peer hung up, closing" << portName;
        vClose();
    }
    return ready;
}

bool SerialPortDevice::bWaitForInput(int msecs)
{
    return bWaitForReadyRead(msecs);
}

void SerialPortDevice::vDiscardInput()
{
    {
        // Most of the time nothing is waiting: one look, no read.
        QReadLocker locker(&m_poPrivate->lock);
        if (m_poPrivate->fd < 0)
            return;
        pollfd p{m_poPrivate->fd, POLLIN, 0};
        int n;
        do {
            n = ::poll(&p, 1, 0);
        } while (n < 0 && errno == EINTR);
        if (n == 0)
            return;
    }
    oReadBytes();
}

} // namespace Communication
} // namespace AppCore
