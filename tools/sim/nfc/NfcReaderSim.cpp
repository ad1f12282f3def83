#include "NfcReaderSim.h"

#include <QRegularExpression>
#include <QStringList>

#include <boost/crc.hpp>

#include <cerrno>
#include <cstddef>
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

const int kSplitPauseMs = 30;
const int kCommandRegister = 32;
const int kFirstBlockRegister = 33;

// "AT+W33,4" / "AT+w32,4": a write head whose 4 raw bytes follow the "\r".
const QRegularExpression kWriteHead(QStringLiteral("^AT\\+[Ww](\\d+),4$"));
const QRegularExpression kReadCommand(QStringLiteral("^AT\\+R(\\d+)$"));

} // namespace

NfcReaderSim::NfcReaderSim(const NfcReaderModel& model, const Knobs& knobs)
    : m_oModel(model)
    , m_oKnobs(knobs)
    , m_oFactory(model.m_oRegisters)
{
    m_oClock.start();
}

quint16 NfcReaderSim::nBlockCrc(const QByteArray& bytes)
{
    // Boost's augmented form takes the message with the check sum's two bytes as zeros.
    QByteArray message = bytes;
    message.append(2, '\0');
    return quint16(boost::augmented_crc<16, 0xC599>(message.constData(), std::size_t(message.size())));
}

NfcReaderSim::~NfcReaderSim()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nSlave >= 0)
        ::close(m_nSlave);
}

bool NfcReaderSim::bOpen(QString* error)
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

int NfcReaderSim::nTerminalRate() const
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

void NfcReaderSim::vLog(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    if (line.startsWith(QLatin1String("RX ")) && m_oHold.bTaken())
        std::fprintf(stdout, "HELD\n");
    std::fflush(stdout);
}

QString NfcReaderSim::oShown(const QByteArray& bytes)
{
    QString shown;
    for (char c : bytes) {
        if (c == '\r')
            shown += QStringLiteral("\\r");
        else if (c == '\n')
            shown += QStringLiteral("\\n");
        else if (quint8(c) < 0x20 || quint8(c) > 0x7E)
            shown += QStringLiteral("\\x%1").arg(quint8(c), 2, 16, QLatin1Char('0'));
        else
            shown += QLatin1Char(c);
    }
    return shown;
}

QByteArray NfcReaderSim::oAnswer(const QByteArray& command, const QByteArray& data, int rate)
{
    QString seen = QStringLiteral("RX %1\\r").arg(oShown(command));
    if (!data.isEmpty())
        seen += QLatin1Char(' ') + QString::fromLatin1(data.toHex(' ').toUpper());
    seen += QStringLiteral(" @%1").arg(rate);
    if (m_oKnobs.bStamps)
        seen += QStringLiteral(" t=%1").arg(m_oClock.elapsed());
    if (rate != m_oModel.m_nRate) {
        vLog(seen + QStringLiteral(" IGNORED"));
        return QByteArray();
    }
    if (m_oKnobs.bSilent || (m_oKnobs.bMutePoll && command == "AT+I")) {
        vLog(seen + QStringLiteral(" SILENT"));
        return QByteArray();
    }
    vLog(seen);
    const QByteArray error = "\r\nERROR\r\n";
    const QString text = QString::fromLatin1(command);
    if (command == "ATI")
        return "\r\n" + m_oModel.m_oIdentify + "\r\nOK\r\n";
    if (command == "AT+I")
        return "\r\n+RSSI=" + QByteArray::number(m_oModel.m_bTag ? m_oModel.m_nLevel : 0) + "\r\nOK\r\n";
    const QRegularExpressionMatch read = kReadCommand.match(text);
    if (read.hasMatch()) {
        const int number = read.captured(1).toInt();
        if (!m_oModel.m_bTag || !m_oModel.m_oRegisters.contains(number))
            return error;
        if (number == kCommandRegister && m_nResetReads > 0 && --m_nResetReads == 0)
            m_oModel.m_oRegisters[number][2] = 0;
        return "+DATA" + QByteArray::number(number).rightJustified(2, '0') + ":" + m_oModel.m_oRegisters.value(number)
               + "\r\nOK\r\n";
    }
    const QRegularExpressionMatch write = kWriteHead.match(text);
    if (write.hasMatch()) {
        const int number = write.captured(1).toInt();
        if (!m_oModel.m_bTag || !m_oModel.m_oRegisters.contains(number))
            return error;
        if (m_oKnobs.nFailWrite > 0 && --m_oKnobs.nFailWrite == 0) {
            vLog(QStringLiteral("WRITE REFUSED"));
            return error;
        }
        if (m_oKnobs.nLiftAfterWrites > 0 && --m_oKnobs.nLiftAfterWrites == 0) {
            m_oModel.m_bTag = false;
            vLog(QStringLiteral("TAG LIFTED"));
        }
        if (number == kCommandRegister)
            return bCommand(data) ? QByteArray("\r\nOK\r\n") : error;
        m_oModel.m_oRegisters.insert(number, data);
        return "\r\nOK\r\n";
    }
    return error;
}

bool NfcReaderSim::bCommand(const QByteArray& data)
{
    const int code = data.size() == 4 ? quint8(data.at(2)) : -1;
    if (code == 1 && m_oKnobs.bRefuseClosing) {
        vLog(QStringLiteral("CLOSING REFUSED"));
        return false;
    }
    QByteArray stored = data;
    if (code == 1) {
        QByteArray block;
        for (int number = kFirstBlockRegister; number < kFirstBlockRegister + 4; ++number)
            block += m_oModel.m_oRegisters.value(number);
        const quint16 crc = nBlockCrc(block.left(14));
        const bool good = block.size() == 16 && quint8(block.at(14)) == (crc >> 8) && quint8(block.at(15)) == (crc & 0xFF);
        stored[2] = char(good ? 1 : 0);
        vLog(good ? QStringLiteral("BLOCK ACCEPTED") : QStringLiteral("BLOCK CRC BAD"));
    } else if (code == 4) {
        for (auto it = m_oFactory.constBegin(); it != m_oFactory.constEnd(); ++it) {
            if (it.key() >= kFirstBlockRegister && it.key() < kFirstBlockRegister + 4)
                m_oModel.m_oRegisters.insert(it.key(), it.value());
        }
        m_nResetReads = m_oKnobs.nResetReads;
        vLog(QStringLiteral("FACTORY RESET"));
    } else if (code == 3) {
        vLog(QStringLiteral("BLINK"));
    } else if (code == 5) {
        vLog(QStringLiteral("UPDATE"));
    }
    m_oModel.m_oRegisters.insert(kCommandRegister, stored);
    return true;
}

void NfcReaderSim::vSend(const QByteArray& answer)
{
    vLog(QStringLiteral("TX %1").arg(oShown(answer)));
    QByteArray now = answer;
    if (m_oKnobs.bSplit && answer.size() > 1) {
        now = answer.left(answer.size() / 2);
        m_oPendingHalf += answer.mid(answer.size() / 2);
    }
    m_oHold.vWriteOrKeep(m_nMaster, now);
}

void NfcReaderSim::vOnBytes(const QByteArray& bytes)
{
    m_oInput.append(bytes);
    for (;;) {
        const int end = m_oInput.indexOf('\r');
        if (end < 0)
            return;
        const QByteArray command = m_oInput.left(end).trimmed();
        QByteArray data;
        if (kWriteHead.match(QString::fromLatin1(command)).hasMatch()) {
            if (m_oInput.size() < end + 1 + 4)
                return;
            data = m_oInput.mid(end + 1, 4);
            m_oInput.remove(0, end + 1 + 4);
        } else {
            m_oInput.remove(0, end + 1);
        }
        const QByteArray answer = oAnswer(command, data, nTerminalRate());
        if (answer.isEmpty())
            continue;
        if (m_oKnobs.nLateMs > 0 && (m_oKnobs.oLateCommand.isEmpty() || m_oKnobs.oLateCommand == command)) {
            // Held back: everything behind it waits as well.
            vLog(QStringLiteral("TX %1 LATE %2").arg(oShown(answer)).arg(m_oKnobs.nLateMs));
            ::usleep(useconds_t(m_oKnobs.nLateMs) * 1000);
            m_oKnobs.nLateMs = 0;
            m_oKnobs.oLateCommand.clear();
        } else if (m_oKnobs.nDelayMs > 0) {
            ::usleep(useconds_t(m_oKnobs.nDelayMs) * 1000);
        }
        vSend(answer);
    }
}

bool NfcReaderSim::bOnCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& verb = words.first();
    const QString argument = words.size() > 1 ? words.at(1) : QString();
    if (verb == QLatin1String("quit"))
        return false;
    if (verb == QLatin1String("rate"))
        m_oModel.m_nRate = argument.toInt();
    else if (verb == QLatin1String("tag"))
        m_oModel.m_bTag = argument.toInt() != 0;
    else if (verb == QLatin1String("level"))
        m_oModel.m_nLevel = argument.toInt();
    else if (verb == QLatin1String("silent"))
        m_oKnobs.bSilent = argument.toInt() != 0;
    else if (verb == QLatin1String("split"))
        m_oKnobs.bSplit = argument.toInt() != 0;
    else if (verb == QLatin1String("refuseclosing"))
        m_oKnobs.bRefuseClosing = argument.toInt() != 0;
    else if (verb == QLatin1String("failwrite"))
        m_oKnobs.nFailWrite = argument.toInt();
    else if (verb == QLatin1String("resetreads"))
        m_oKnobs.nResetReads = argument.toInt();
    else if (verb == QLatin1String("mutepoll"))
        m_oKnobs.bMutePoll = argument.toInt() != 0;
    else if (verb == QLatin1String("delay"))
        m_oKnobs.nDelayMs = argument.toInt();
    else if (verb == QLatin1String("late")) {
        m_oKnobs.nLateMs = argument.toInt();
        m_oKnobs.oLateCommand = words.size() > 2 ? words.at(2).toLatin1() : QByteArray();
    } else if (verb == QLatin1String("hold") && argument.toInt() > 0)
        m_oHold.vArm(argument.toInt());
    else if (verb == QLatin1String("hold")) {
        vLog(QStringLiteral("TX HELD %1 bytes").arg(m_oHold.nRelease(m_nMaster)));
    } else if (verb == QLatin1String("stamps"))
        m_oKnobs.bStamps = argument.toInt() != 0;
    else if (verb == QLatin1String("liftafter"))
        m_oKnobs.nLiftAfterWrites = argument.toInt();
    else if (verb == QLatin1String("set") && words.size() > 2 && QByteArray::fromHex(words.mid(2).join(QString()).toLatin1()).size() == 4)
        m_oModel.m_oRegisters.insert(argument.toInt(), QByteArray::fromHex(words.mid(2).join(QString()).toLatin1()));
    else if (verb == QLatin1String("get")) {
        vLog(QStringLiteral("REG %1 %2").arg(argument, QString::fromLatin1(
                                                            m_oModel.m_oRegisters.value(argument.toInt()).toHex(' ').toUpper())));
        return true;
    } else {
        vLog(QStringLiteral("CMD %1 UNKNOWN").arg(line));
        return true;
    }
    vLog(QStringLiteral("CMD %1 OK").arg(line));
    return true;
}

int NfcReaderSim::nRun()
{
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    bool stdinOpen = true;
    for (;;) {
        pollfd fds[2] = {{m_nMaster, POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        const int n = ::poll(fds, 2, m_oPendingHalf.isEmpty() ? -1 : kSplitPauseMs);
        if (n < 0 && errno != EINTR)
            return 1;
        if (n == 0 && !m_oPendingHalf.isEmpty()) {
            m_oHold.vWriteOrKeep(m_nMaster, m_oPendingHalf);
            m_oPendingHalf.clear();
            continue;
        }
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
