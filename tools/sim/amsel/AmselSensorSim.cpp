#include "AmselSensorSim.h"

#include <QElapsedTimer>
#include <QStringList>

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

const RateCode kRates[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},   {B9600, 9600},
                           {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};

QByteArray hex2(int value)
{
    return QByteArray::number(value & 0xFF, 16).rightJustified(2, '0').toUpper();
}

const int kOutput = 0x24;
const int kGroup = 0x31;  // the group register, read by "/PA"
const int kTeach = 0x25;
const int kFilter = 0x26;
const int kLow = 0x21;
const int kHigh = 0x22;

} // namespace

AmselSensorSim::AmselSensorSim(const AmselDeviceModel& model, const Knobs& knobs)
    : m_oModel(model)
    , m_oKnobs(knobs)
{
    m_oClock.start();
}

AmselSensorSim::~AmselSensorSim()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nSlave >= 0)
        ::close(m_nSlave);
}

bool AmselSensorSim::bOpen(QString* error)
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
    // The slave stays open here as well: the program's terminal settings are read from it.
    ::fcntl(m_nMaster, F_SETFL, ::fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_nMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_nSlave, F_SETFD, FD_CLOEXEC);
    m_oDevicePath = QString::fromLocal8Bit(name);
    return true;
}

int AmselSensorSim::nTerminalRate() const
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

void AmselSensorSim::vLog(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    if (line.startsWith(QLatin1String("RX ")) && m_oHold.bTaken())
        std::fprintf(stdout, "HELD\n");
    std::fflush(stdout);
}

QByteArray AmselSensorSim::oShown(const QByteArray& bytes)
{
    QByteArray shown;
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        shown += code < 0x20 || code > 0x7E ? "<" + hex2(code).toLower() + ">" : QByteArray(1, byte);
    }
    return shown;
}

bool AmselSensorSim::bComplete(const QByteArray& request)
{
    if (request.size() < 2)
        return false;
    const char letter = request.at(1);
    if (letter != '\0' && std::strchr("PSRDF", letter))
        return request.size() >= 3;
    if (letter == '%')
        return (request.size() >= 3 && request.at(2) == '?') || request.size() >= 4;
    return true;
}

QByteArray AmselSensorSim::oPair(int address) const
{
    return hex2(address) + ":" + hex2(m_oModel.m_oRegisters.value(address));
}

QByteArray AmselSensorSim::oAnswer(const QByteArray& request)
{
    const char letter = request.at(1);
    const char argument = request.size() > 2 ? request.at(2) : '\0';
    auto& registers = m_oModel.m_oRegisters;
    const bool selected = registers.contains(m_nSelected);
    switch (letter) {
    case 'P': {
        const int address = static_cast<unsigned char>(argument) - 0x10;
        if (!registers.contains(address))
            return QByteArray();
        m_nSelected = address;
        if (address == kGroup && !m_oKnobs.oGroupReply.isEmpty())
            return m_oKnobs.oGroupReply;
        return "/P" + oPair(address) + ".";
    }
    case 'S':
    case 'R': {
        const int bit = argument - '0';
        if (!selected || bit < 0 || bit > 7)
            return QByteArray();
        int& value = registers[m_nSelected];
        value = letter == 'S' ? value | (1 << bit) : value & ~(1 << bit);
        return "/B" + oPair(m_nSelected) + ".";
    }
    case 'D':
        if (!selected)
            return QByteArray();
        registers[m_nSelected] = (static_cast<unsigned char>(argument) - 0x30) & 0xFF;
        return "/D" + oPair(m_nSelected) + ".";
    case 'W': {
        // Each register and its value, one after the other: "/W21:2022:C0...".
        QByteArray joined;
        for (auto it = registers.constBegin(); it != registers.constEnd(); ++it)
            joined += oPair(it.key());
        return "/W" + joined + ".";
    }
    case 'A':
    case 'a':
        registers[kOutput] = letter == 'A' ? registers.value(kOutput) | 1 : registers.value(kOutput) & ~1;
        return QByteArray("/") + letter + ".";
    case '1':
    case '2':
        registers[kFilter] = letter == '1' ? 0x80 : 0x00;
        return QByteArray("/") + letter + ".";
    case 'N':
    case 'I':
    case 'M':
    case 'Y':
    case 'X': {
        static const char kModes[] = "NIMYX";
        static const int kCodes[] = {0x00, 0x80, 0x81, 0x82, 0x20};
        registers[kTeach] = kCodes[std::strchr(kModes, letter) - kModes];
        return QByteArray("/") + letter + ".";
    }
    case 'T':
        if (m_oKnobs.bShortTeach)
            return "/Tq.";
        registers[kHigh] = m_oModel.m_nTaughtHigh;
        registers[kLow] = m_oModel.m_nTaughtLow;
        return "/Tq" + hex2(m_oModel.m_nTaughtHigh) + "a" + hex2(m_oModel.m_nTaughtLow) + ".";
    case '%':
        if (argument != '?')
            m_oModel.m_nPercent = request.mid(2, 2).toInt();
        return "/%:" + QByteArray::number(m_oModel.m_nPercent).rightJustified(2, '0') + ".";
    case 'F':
        if (argument == '?')
            return "/F:" + hex2(m_oModel.m_nWidth) + ".";
        if (argument < '0' || argument > '6')
            return QByteArray();
        m_oModel.m_nWidth = argument == '0' ? 0 : 0x04 << (argument - '1');
        return QByteArray("/F") + argument + ":" + hex2(m_oModel.m_nWidth) + ".";
    default:
        return QByteArray();
    }
}

void AmselSensorSim::vOnBytes(const QByteArray& bytes)
{
    bool counted = false;
    for (char byte : bytes) {
        if (m_oPending.isEmpty() && byte != '/')
            continue;
        m_oPending.append(byte);
        if (!counted) {
            ++m_nPendingReads;
            counted = true;
        }
        if (!bComplete(m_oPending))
            continue;
        const QByteArray request = m_oPending;
        const int reads = m_nPendingReads;
        m_oPending.clear();
        m_nPendingReads = 0;
        // The bytes after a complete request in the same read belong to the next one.
        counted = false;
        const int rate = nTerminalRate();
        QString seen = QStringLiteral("RX %1 @%2 IN %3").arg(QString::fromLatin1(oShown(request))).arg(rate).arg(reads);
        const QString stamp = m_oKnobs.bStamps ? QStringLiteral(" t=%1").arg(m_oClock.elapsed()) : QString();
        if (rate != m_oModel.m_nRate) {
            vLog(seen + QStringLiteral(" IGNORED") + stamp);
            continue;
        }
        if (m_oKnobs.nAnswersLeft == 0)
            m_oKnobs.bSilent = true;
        else if (m_oKnobs.nAnswersLeft > 0)
            --m_oKnobs.nAnswersLeft;
        if (m_oKnobs.bSilent) {
            vLog(seen + QStringLiteral(" SILENT") + stamp);
            continue;
        }
        if (m_oKnobs.nUnanswered > 0) {
            --m_oKnobs.nUnanswered;
            vLog(seen + QStringLiteral(" SILENT") + stamp);
            continue;
        }
        if (request.startsWith("/D") && m_oKnobs.nUnansweredStores > 0) {
            --m_oKnobs.nUnansweredStores;
            vLog(seen + QStringLiteral(" SILENT") + stamp);
            continue;
        }
        if (request == "/W" && m_oKnobs.nUnansweredReads > 0) {
            --m_oKnobs.nUnansweredReads;
            vLog(seen + QStringLiteral(" SILENT") + stamp);
            continue;
        }
        const QByteArray answer = oAnswer(request);
        if (answer.isEmpty()) {
            vLog(seen + QStringLiteral(" UNKNOWN") + stamp);
            continue;
        }
        vLog(seen + stamp);
        if (m_oKnobs.nLateMs > 0) {
            // Taken as it stands now; what changes meanwhile is the next request's.
            vLog(QStringLiteral("TX %1 LATE %2").arg(QString::fromLatin1(answer)).arg(m_oKnobs.nLateMs));
            ::usleep(useconds_t(m_oKnobs.nLateMs) * 1000);
            m_oKnobs.nLateMs = 0;
        } else {
            vLog(QStringLiteral("TX %1").arg(QString::fromLatin1(answer)));
            if (m_oKnobs.nDelayMs > 0)
                ::usleep(useconds_t(m_oKnobs.nDelayMs) * 1000);
        }
        m_oHold.vWriteOrKeep(m_nMaster, answer);
    }
}

bool AmselSensorSim::bOnCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& verb = words.first();
    const QString argument = words.size() > 1 ? words.at(1) : QString();
    if (verb == QLatin1String("quit"))
        return false;
    if (verb == QLatin1String("rate")) {
        m_oModel.m_nRate = argument.toInt();
    } else if (verb == QLatin1String("silent")) {
        m_oKnobs.bSilent = argument.toInt() != 0;
    } else if (verb == QLatin1String("stamps")) {
        m_oKnobs.bStamps = argument.toInt() != 0;
    } else if (verb == QLatin1String("stream")) {
        m_oKnobs.nStreamMs = argument.toInt();
    } else if (verb == QLatin1String("signal")) {
        m_oKnobs.nSignal = argument.toInt(nullptr, 16) & 0xFF;
    } else if (verb == QLatin1String("output")) {
        m_oKnobs.nOutput = argument.toInt() != 0 ? 1 : 0;
    } else if (verb == QLatin1String("silentafter")) {
        m_oKnobs.nAnswersLeft = argument.toInt();
    } else if (verb == QLatin1String("delay")) {
        m_oKnobs.nDelayMs = argument.toInt();
    } else if (verb == QLatin1String("hold") && argument.toInt() > 0) {
        m_oHold.vArm(argument.toInt());
    } else if (verb == QLatin1String("hold")) {
        vLog(QStringLiteral("TX HELD %1 bytes").arg(m_oHold.nRelease(m_nMaster)));
    } else if (verb == QLatin1String("late")) {
        m_oKnobs.nLateMs = argument.toInt();
    } else if (verb == QLatin1String("drop")) {
        m_oKnobs.nUnanswered = argument.toInt();
    } else if (verb == QLatin1String("dropstores")) {
        m_oKnobs.nUnansweredStores = argument.toInt();
    } else if (verb == QLatin1String("dropreads")) {
        m_oKnobs.nUnansweredReads = argument.toInt();
    } else if (verb == QLatin1String("shortteach")) {
        m_oKnobs.bShortTeach = argument.toInt() != 0;
    } else if (verb == QLatin1String("set") && words.size() > 2) {
        m_oModel.m_oRegisters.insert(argument.toInt(nullptr, 16), words.at(2).toInt(nullptr, 16));
    } else if (verb == QLatin1String("get")) {
        const int address = argument.toInt(nullptr, 16);
        vLog(QStringLiteral("REG %1").arg(QString::fromLatin1(oPair(address))));
        return true;
    } else {
        vLog(QStringLiteral("CMD %1 UNKNOWN").arg(line));
        return true;
    }
    vLog(QStringLiteral("CMD %1 OK").arg(line));
    return true;
}

QByteArray AmselSensorSim::oStreamFrame() const
{
    const int value = m_oModel.m_oRegisters.value(0x24);
    // Bits 1 and 2 of register 0x24 swapped: the output mode 0 to 3.
    const int mode = (((value >> 1) & 1) << 1) | ((value >> 2) & 1);
    switch (mode) {
    case 1:
        return "/S" + QByteArray::number(m_oKnobs.nOutput) + ".";
    case 2:
        return "\r" + hex2(m_oKnobs.nSignal) + "\n";
    case 3:
        return "\r" + hex2(m_oKnobs.nSignal) + hex2(m_oKnobs.nOutput) + "\n";
    default:
        return QByteArray();
    }
}

int AmselSensorSim::nRun()
{
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    bool stdinOpen = true;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    for (;;) {
        pollfd fds[2] = {{m_nMaster, POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        const int wait = m_oKnobs.nStreamMs > 0 ? qMax(0, m_oKnobs.nStreamMs - int(sinceFrame.elapsed())) : -1;
        const int n = ::poll(fds, 2, wait);
        if (n < 0 && errno != EINTR)
            return 1;
        if (m_oKnobs.nStreamMs > 0 && sinceFrame.elapsed() >= m_oKnobs.nStreamMs) {
            sinceFrame.restart();
            const QByteArray frame = oStreamFrame();
            if (!frame.isEmpty() && !m_oKnobs.bSilent) {
                m_oHold.vWriteOrKeep(m_nMaster, frame);
                if (m_oKnobs.bStamps)
                    vLog(QStringLiteral("STREAM %1 t=%2").arg(QString::fromLatin1(oShown(frame))).arg(m_oClock.elapsed()));
            }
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
