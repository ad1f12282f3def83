#include "FolvarrSensorSim.h"

#include <QStringList>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct RateCode
{
    speed_t code;
    int rate;
};

const RateCode kRates[] = {{B1200, 1200},     {B2400, 2400},     {B4800, 4800},     {B9600, 9600},
                           {B19200, 19200},   {B38400, 38400},   {B57600, 57600},   {B115200, 115200},
                           {B230400, 230400}, {B460800, 460800}, {B921600, 921600}};

constexpr int kFrameSize = 32;
constexpr int kHeaderSize = 28;

// Puts value little-endian into count bytes of block from at.
void vPut(QByteArray& block, int at, quint32 value, int count)
{
    for (int i = 0; i < count; ++i)
        block[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The 16-bit little-endian number at hex position `at` of the all-parameters reply (0 outside).
quint32 nImageValue(const QByteArray& image, int at)
{
    const int byte = FolvarrDeviceModel::nImageByte(at);
    if (at < 0 || byte < 0 || byte + 2 > image.size())
        return 0;
    return quint32(quint8(image.at(byte))) | (quint32(quint8(image.at(byte + 1))) << 8);
}

void vPutImageValue(QByteArray& image, int at, quint32 value)
{
    const int byte = FolvarrDeviceModel::nImageByte(at);
    if (at >= 0 && byte >= 0 && byte + 2 <= image.size())
        vPut(image, byte, value, 2);
}

QString codes(int command, int sub)
{
    return QStringLiteral("%1/%2").arg(command, 2, 16, QLatin1Char('0')).arg(sub, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

FolvarrSensorSim::FolvarrSensorSim(const FolvarrDeviceModel& model, const Knobs& knobs)
    : m_oFile(model)
    , m_oModel(model)
    , m_oKnobs(knobs)
{
    m_oClock.start();
    if (m_oKnobs.bInnerEnd && !m_oModel.m_oImage.contains(".;")) {
        // Inside the block and clear of every parameter position.
        m_oModel.m_oImage.replace(m_oModel.m_oImage.size() - 8, 2, ".;");
        m_oFile.m_oImage = m_oModel.m_oImage;
    }
}

FolvarrSensorSim::~FolvarrSensorSim()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nSlave >= 0)
        ::close(m_nSlave);
}

bool FolvarrSensorSim::bOpen(QString* error)
{
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    char name[256] = {0};
    if (::openpty(&m_nMaster, &m_nSlave, name, &raw, nullptr) != 0) {
        *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
        return false;
    }
    // The slave stays open here as well: the terminal settings the program makes are read from
    // it, and the master sees no hang-up when the program closes its side.
    ::fcntl(m_nMaster, F_SETFL, ::fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_nMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_nSlave, F_SETFD, FD_CLOEXEC);
    m_oDevicePath = QString::fromLocal8Bit(name);
    return true;
}

int FolvarrSensorSim::nTerminalRate() const
{
    termios settings{};
    if (::tcgetattr(m_nSlave, &settings) != 0)
        return 0;
    const speed_t code = ::cfgetospeed(&settings);
    for (const RateCode& entry : kRates) {
        if (entry.code == code)
            return entry.rate;
    }
    return 0;
}

void FolvarrSensorSim::vLog(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    if (line.startsWith(QLatin1String("RX ")) && m_oHold.bTaken())
        std::fprintf(stdout, "HELD\n");
    std::fflush(stdout);
}

QByteArray FolvarrSensorSim::oReply(int command, int sub, const QByteArray& data) const
{
    QByteArray reply(kHeaderSize, '\0');
    reply[0] = 0x24;
    reply[2] = 0x01;
    vPut(reply, 4, quint32(kHeaderSize + data.size() + 2), 2);
    reply[12] = char(command);
    reply[13] = char(sub);
    vPut(reply, 24, quint32(data.size()), 4);
    if (!m_oKnobs.bCheckWord)
        return reply + data + ".;";
    vPut(reply, 4, quint32(kHeaderSize + data.size() + 4), 2);
    QByteArray checked = reply + data;
    quint8 check = 0;
    for (char byte : checked)
        check ^= quint8(byte);
    return checked + char(check) + '\0' + ".;";
}

QByteArray FolvarrSensorSim::oIdentification() const
{
    QByteArray data(m_oModel.m_nIdentificationSize - kHeaderSize - 2, '\0');
    const auto put = [&data](int at, int value) { vPut(data, at - kHeaderSize, quint32(value), 2); };
    put(40, m_oModel.m_nType);
    put(42, m_oModel.m_nGroup);
    put(46, m_oModel.m_nVersion);
    put(48, m_oModel.m_nRevision);
    return data;
}

void FolvarrSensorSim::vOnBytes(const QByteArray& bytes)
{
    m_oInput.append(bytes);
    for (;;) {
        const int start = m_oInput.indexOf('$');
        if (start < 0) {
            m_oInput.clear();
            return;
        }
        m_oInput.remove(0, start);
        if (m_oInput.size() < kFrameSize)
            return;
        const QByteArray frame = m_oInput.left(kFrameSize);
        if (frame.mid(30, 2) != ".;") {
            // Not a request from here: look for the next "$".
            m_oInput.remove(0, 1);
            continue;
        }
        m_oInput.remove(0, kFrameSize);
        vOnRequest(frame);
    }
}

void FolvarrSensorSim::vOnRequest(const QByteArray& frame)
{
    const auto* bytes = reinterpret_cast<const uchar*>(frame.constData());
    const int command = bytes[12];
    const int sub = bytes[13];
    const quint32 p1 = qFromLittleEndian<quint16>(bytes + 14);
    const quint32 p2 = qFromLittleEndian<quint16>(bytes + 16);
    const quint32 p3 = qFromLittleEndian<quint16>(bytes + 18);
    const quint32 value = qFromLittleEndian<quint32>(bytes + 20);
    const int rate = nTerminalRate();
    const QString fields = QStringLiteral("%1 p1=%2 p2=%3 p3=%4 value=%5").arg(codes(command, sub)).arg(p1).arg(p2).arg(p3).arg(value);
    QString seen = QStringLiteral("RX %1 @%2").arg(fields).arg(rate);
    if (m_oKnobs.bStamps)
        seen += QStringLiteral(" t=%1").arg(m_oClock.elapsed());
    quint8 check = 0;
    for (int i = 0; i < 28; ++i)
        check ^= bytes[i];
    if (check != bytes[28]) {
        vLog(seen + QStringLiteral(" BAD-CHECKSUM"));
        return;
    }
    if (rate != m_oModel.m_nRate) {
        vLog(seen + QStringLiteral(" IGNORED"));
        return;
    }
    if (m_oKnobs.bSilent || m_bGone) {
        vLog(seen + QStringLiteral(" SILENT"));
        return;
    }
    if (command == 0x0A && sub != 0x00 && m_nBusyLeft > 0) {
        --m_nBusyLeft;
        vLog(seen + QStringLiteral(" BUSY"));
        return;
    }
    vLog(seen);
    if (command == 0x00) {
        vSend(oReply(command, sub, oIdentification()), 0, false);
        return;
    }
    if (command == 0x0A && (sub == 0x00 || sub == 0x01 || sub == 0x05 || sub == 0x07)) {
        const QByteArray& data = sub == 0x00 ? m_oModel.m_oProcessData
                                 : sub == 0x01 ? m_oModel.m_oImage
                                 : sub == 0x05 ? m_oModel.m_oAnalog
                                               : m_oModel.m_oConfiguration;
        QByteArray reply = oReply(command, sub, data);
        if (sub == 0x01 && m_oKnobs.nCutAfter > 0 && m_oKnobs.nCutAfter < reply.size()) {
            vSend(reply.left(m_oKnobs.nCutAfter) + ".;", 0, true);
            return;
        }
        if (sub == 0x00 && m_oKnobs.nLateMs > 0) {
            vLog(QStringLiteral("TX %1 %2 bytes LATE %3").arg(codes(command, sub)).arg(reply.size()).arg(m_oKnobs.nLateMs));
            ::usleep(useconds_t(m_oKnobs.nLateMs) * 1000);
            m_oHold.vWriteOrKeep(m_nMaster, reply);
            return;
        }
        const int inner = sub == 0x01 && m_oKnobs.bInnerEnd ? reply.indexOf(".;", kHeaderSize) : -1;
        vSend(reply, inner >= 0 && inner + 2 < reply.size() ? inner + 2 : 0, false);
        return;
    }
    vLog(QStringLiteral("WRITE %1").arg(fields));
    if (command == 0x02 && sub == 0x01) {
        m_oModel.m_oImage = m_oFile.m_oImage;
        m_oModel.m_oAnalog = m_oFile.m_oAnalog;
        m_oModel.m_oConfiguration = m_oFile.m_oConfiguration;
        vLog(QStringLiteral("RESET"));
        vSend(oReply(command, sub, QByteArray()), 0, false);
        m_nBusyLeft = m_oKnobs.nBusyAfterReset;
        return;
    }
    vSend(oReply(command, sub, QByteArray()), 0, false);
    vApplyWrite(command, sub, p1, p2, p3, value);
}

void FolvarrSensorSim::vApplyWrite(int command, int sub, quint32 p1, quint32 p2, quint32 p3, quint32 value)
{
    constexpr int kSwitchingPoint = 3;
    constexpr quint32 kWindowMode = 2;
    for (const FolvarrDeviceModel::Window& window : m_oModel.m_oWindows) {
        if (command != kSwitchingPoint || sub != 1 || quint32(window.nP1) != p1)
            continue;
        vPutImageValue(m_oModel.m_oImage, window.nCentre, value);
        if (p3 != kWindowMode)
            continue;
        const quint32 width = nImageValue(m_oModel.m_oImage, window.nWidth);
        const quint32 lower = value > width / 2 ? value - width / 2 : 0;
        vPutImageValue(m_oModel.m_oImage, window.nLower, lower);
        vPutImageValue(m_oModel.m_oImage, window.nUpper, lower + width);
    }
    for (const FolvarrDeviceModel::Write& row : m_oModel.m_oWrites) {
        if (row.nCommand != command || row.nSub != sub || (row.nP1 >= 0 && quint32(row.nP1) != p1)
            || (row.nP2 >= 0 && quint32(row.nP2) != p2))
            continue;
        const quint32 field = row.nSet >= 0                      ? quint32(row.nSet)
                              : row.oFrom == QLatin1String("p1") ? p1
                              : row.oFrom == QLatin1String("p2") ? p2
                              : row.oFrom == QLatin1String("p3") ? p3
                                                                 : value;
        if (row.bBaud) {
            const int rate = int(field) < m_oModel.m_oBaudCodes.size() ? m_oModel.m_oBaudCodes.at(int(field)) : 0;
            vLog(QStringLiteral("BAUD %1").arg(rate));
            if (m_oKnobs.bSilentAfterBaud)
                m_bGone = true;
            else if (rate > 0)
                m_oModel.m_nRate = rate;
        }
        if (row.nAt < 0)
            continue;
        const int at = FolvarrDeviceModel::nImageByte(row.nAt);
        const int count = row.nChars / 2;
        if (at < 0 || at + count > m_oModel.m_oImage.size())
            continue;
        vPut(m_oModel.m_oImage, at, field, count);
    }
}

void FolvarrSensorSim::vSend(const QByteArray& reply, int splitAt, bool cut)
{
    QList<QByteArray> pieces;
    if (splitAt > 0) {
        pieces << reply.left(splitAt) << reply.mid(splitAt);
    } else if (m_oKnobs.nChunk > 0) {
        for (int at = 0; at < reply.size(); at += m_oKnobs.nChunk)
            pieces << reply.mid(at, m_oKnobs.nChunk);
    } else {
        pieces << reply;
    }
    QString line = QStringLiteral("TX %1 %2 bytes").arg(codes(quint8(reply.at(12)), quint8(reply.at(13)))).arg(reply.size());
    if (cut)
        line += QStringLiteral(" CUT");
    if (pieces.size() > 1)
        line += QStringLiteral(" IN %1").arg(pieces.size());
    vLog(line);
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // Each piece is read on its own.
            ::tcdrain(m_nMaster);
            ::usleep(splitAt > 0 ? 200000 : 5000);
        }
        m_oHold.vWriteOrKeep(m_nMaster, pieces.at(i));
    }
}

bool FolvarrSensorSim::bSetSample(qint32 value, const QString& leds)
{
    const QByteArray states = QByteArray::fromHex(leds.toLatin1());
    const int ledsAt = m_oModel.m_oProcessData.size() - 4;
    if (states.size() != 4 || ledsAt < 12)
        return false;
    for (int i = 0; i < 4; ++i)
        m_oModel.m_oProcessData[8 + i] = char(quint32(value) >> (8 * i));
    m_oModel.m_oProcessData.replace(ledsAt, 4, states);
    return true;
}

bool FolvarrSensorSim::bOnCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& verb = words.first();
    const int argument = words.size() > 1 ? words.at(1).toInt() : 0;
    if (verb == QLatin1String("quit"))
        return false;
    if (verb == QLatin1String("rate"))
        m_oModel.m_nRate = argument;
    else if (verb == QLatin1String("group"))
        m_oModel.m_nGroup = argument;
    else if (verb == QLatin1String("type"))
        m_oModel.m_nType = argument;
    else if (verb == QLatin1String("silent"))
        m_oKnobs.bSilent = argument != 0;
    else if (verb == QLatin1String("cut"))
        m_oKnobs.nCutAfter = argument;
    else if (verb == QLatin1String("chunk"))
        m_oKnobs.nChunk = argument;
    else if (verb == QLatin1String("late"))
        m_oKnobs.nLateMs = argument;
    else if (verb == QLatin1String("hold") && argument > 0)
        m_oHold.vArm(argument);
    else if (verb == QLatin1String("hold")) {
        vLog(QStringLiteral("TX HELD %1 bytes").arg(m_oHold.nRelease(m_nMaster)));
    }
    else if (verb == QLatin1String("busy"))
        m_oKnobs.nBusyAfterReset = argument;
    else if (verb == QLatin1String("checkword"))
        m_oKnobs.bCheckWord = argument != 0;
    else if (verb == QLatin1String("stamps"))
        m_oKnobs.bStamps = argument != 0;
    else if (verb == QLatin1String("sample") && words.size() == 3 && bSetSample(words.at(1).toInt(), words.at(2)))
        ;
    else {
        vLog(QStringLiteral("CMD %1 UNKNOWN").arg(line));
        return true;
    }
    vLog(QStringLiteral("CMD %1 OK").arg(line));
    return true;
}

int FolvarrSensorSim::nRun()
{
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    bool stdinOpen = true;
    for (;;) {
        pollfd fds[2] = {{m_nMaster, POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno != EINTR)
            return 1;
        if (fds[0].revents & POLLIN) {
            char buffer[4096];
            const ssize_t got = ::read(m_nMaster, buffer, sizeof buffer);
            if (got > 0)
                vOnBytes(QByteArray(buffer, int(got)));
        }
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[1024];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                stdinOpen = false;
                continue;
            }
            m_oStdin.append(buffer, int(got));
            int eol;
            while ((eol = m_oStdin.indexOf('\n')) >= 0) {
                const QString line = QString::fromLocal8Bit(m_oStdin.left(eol)).trimmed();
                m_oStdin.remove(0, eol + 1);
                if (!bOnCommand(line))
                    return 0;
            }
        }
    }
}
