#include "SlashSensorSim.h"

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

const RateCode kRates[] = {{B1200, 1200},     {B2400, 2400},     {B4800, 4800},     {B9600, 9600},
                           {B19200, 19200},   {B38400, 38400},   {B57600, 57600},   {B115200, 115200},
                           {B230400, 230400}, {B460800, 460800}, {B921600, 921600}};

int nHexValue(const QByteArray& digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? value : -1;
}

// What a frame carries between its address and its checksum and end.
QByteArray payloadOf(const QByteArray& frame)
{
    return frame.mid(3, frame.size() - 6);
}

// Takes one of the requests a knob still has to go for this payload (mute, belated); false when
// it has none left.
bool bTakeOne(QMap<QByteArray, int>& counts, const QByteArray& payload)
{
    if (counts.value(payload) <= 0)
        return false;
    if (--counts[payload] == 0)
        counts.remove(payload);
    return true;
}

} // namespace

SlashSensorSim::SlashSensorSim(const SlashDeviceModel& model, const Knobs& knobs)
    : m_oModel(model)
    , m_oKnobs(knobs)
{
}

SlashSensorSim::~SlashSensorSim()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nSlave >= 0)
        ::close(m_nSlave);
}

bool SlashSensorSim::bOpen(QString* error)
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

int SlashSensorSim::nTerminalRate() const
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

void SlashSensorSim::vLog(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

QByteArray SlashSensorSim::oChecksum(const QByteArray& text)
{
    unsigned int sum = 0;
    for (char c : text)
        sum ^= static_cast<unsigned char>(c);
    return QByteArray::number(sum & 0xFF, 16).rightJustified(2, '0').toUpper();
}

QByteArray SlashSensorSim::oFramed(const QByteArray& payload) const
{
    QByteArray frame = "/" + QByteArray::number(payload.size() - 2, 16).rightJustified(2, '0').toUpper() + payload;
    QByteArray check = oChecksum(frame);
    if (m_oKnobs.bBadChecksum)
        check = QByteArray::number((nHexValue(check) ^ 0x01) & 0xFF, 16).rightJustified(2, '0').toUpper();
    return frame + check + ".";
}

QByteArray SlashSensorSim::oAnswer(const QByteArray& frame, int rate)
{
    const QString seen = QStringLiteral("RX %1 @%2").arg(QString::fromLatin1(frame)).arg(rate);
    if (rate != m_oModel.m_nRate) {
        vLog(seen + QStringLiteral(" IGNORED"));
        return QByteArray();
    }
    const QByteArray payload = payloadOf(frame);
    const QByteArray check = frame.mid(frame.size() - 3, 2);
    // The longest register that heads the payload.
    QString head;
    for (auto it = m_oModel.m_oRegisters.constBegin(); it != m_oModel.m_oRegisters.constEnd(); ++it) {
        if (payload.startsWith(it.key().toLatin1()) && it.key().size() > head.size())
            head = it.key();
    }
    const bool fixedWrite = check == "qq" && !head.isEmpty() && m_oModel.m_oFixedWrites.contains(head)
                            && payload.size() > head.size();
    const bool reset = check == "qq" && payload == "0R";
    if (!fixedWrite && !reset && check != oChecksum(frame.left(frame.size() - 3))) {
        vLog(seen + QStringLiteral(" BAD-CHECKSUM"));
        return QByteArray();
    }
    if (m_oKnobs.bSilent) {
        vLog(seen + QStringLiteral(" SILENT"));
        return QByteArray();
    }
    if (bTakeOne(m_oKnobs.oMuted, payload)) {
        vLog(seen + QStringLiteral(" MUTED"));
        return QByteArray();
    }
    QByteArray answer;
    if (payload == "0V" && !m_oModel.m_bAsciiIdentity) {
        vLog(seen + QStringLiteral(" SILENT"));
        return QByteArray();
    }
    if (payload == "0V") {
        answer = "0V" + m_oModel.m_oFirmware.toLatin1() + ":"
                 + QByteArray::number(m_oModel.m_nGroup, 16).rightJustified(2, '0').toUpper()
                 + QByteArray::number(m_oModel.m_nType, 16).rightJustified(2, '0').toUpper();
    } else if (!oConfirmed(payload).isEmpty()) {
        const QString key = oConfirmed(payload);
        if (m_oKnobs.bRefuseWrites) {
            answer = "0E";
        } else {
            m_oModel.m_oRegisters.insert(key, QString::fromLatin1(payload.mid(key.size())));
            vOverlay(key, payload.mid(key.size()));
            // A confirmation ending in "*" carries the written characters after it.
            answer = m_oModel.m_oConfirm.value(key).toLatin1();
            if (answer.endsWith('*'))
                answer = answer.left(answer.size() - 1) + payload.mid(key.size());
        }
    } else if (m_oModel.m_oStatus.contains(QString::fromLatin1(payload))) {
        answer = oStatusAnswer(QString::fromLatin1(payload));
    } else if (payload == "0R") {
        answer = m_oModel.m_oResetAnswer;
    } else if (payload.startsWith("0J0") && payload.size() == 4) {
        answer = "0M" + payload;
    } else if (payload.startsWith("0T") && payload.size() == 4) {
        // A teach or potentiometer step: "0MT" + the teach status ("0": done) + the step's last
        // digit, then the device file's padding.
        answer = "0MT" + m_oKnobs.oTeachStatus + payload.mid(3) + m_oModel.m_oTeachPadding;
    } else if (payload.startsWith("0A") && payload.size() == 6 && m_oModel.m_oRegisters.contains(QStringLiteral("0W"))) {
        // A switching function: selector "01" the ON one, "00" the OFF one, each kept as two decimal
        // digits of "0W" (OFF at characters 6-7, ON at 8-9); "0MA0" + the selector's digit.
        QString functions = m_oModel.m_oRegisters.value(QStringLiteral("0W")).leftJustified(10, QLatin1Char('0'));
        if (!m_oKnobs.bRefuseWrites)
            functions.replace(payload.mid(2, 2) == "01" ? 8 : 6, 2, QString::fromLatin1(payload.mid(4, 2)));
        m_oModel.m_oRegisters.insert(QStringLiteral("0W"), functions);
        answer = "0MA0" + payload.mid(3, 1);
    } else if (payload.startsWith("0O0") && payload.size() == 4 && m_oModel.m_oRegisters.contains(QStringLiteral("0g"))) {
        // The output operation: "0" + mode into the parameter set's last field; "0MO0" + mode.
        QString set = m_oModel.m_oRegisters.value(QStringLiteral("0g"));
        if (!m_oKnobs.bRefuseWrites && set.size() >= 16)
            set.replace(14, 2, QLatin1Char('0') + QString::fromLatin1(payload.mid(3, 1)));
        m_oModel.m_oRegisters.insert(QStringLiteral("0g"), set);
        answer = "0MO0" + payload.mid(3, 1);
    } else if (head.isEmpty()) {
        vLog(seen + QStringLiteral(" UNKNOWN"));
        return QByteArray();
    } else if (payload.size() == head.size()) {
        answer = m_oModel.m_oAnswerPrefix + payload + oReadValue(head);
    } else {
        // A write: an "x" keeps the stored character at its place. The answer carries the
        // register as it is now (the echo of the request when every character was given); a
        // refusing sensor keeps the old value and answers with it.
        const QByteArray written = payload.mid(head.size());
        QByteArray stored = m_oModel.m_oRegisters.value(head).toLatin1();
        if (!m_oKnobs.bRefuseWrites) {
            if (written.contains('x') && written.size() == stored.size()) {
                for (int i = 0; i < written.size(); ++i) {
                    if (written.at(i) != 'x')
                        stored[i] = written.at(i);
                }
            } else {
                stored = written;
            }
            m_oModel.m_oRegisters.insert(head, QString::fromLatin1(stored));
            if (m_oModel.m_oWriteAliases.contains(head))
                m_oModel.m_oRegisters.insert(m_oModel.m_oWriteAliases.value(head), QString::fromLatin1(stored));
            vOverlay(head, stored);
        }
        answer = m_oModel.m_oAnswerPrefix + head.toLatin1() + stored;
    }
    vLog(seen);
    // An answer of several frames (a command the sensor answers more than once): its parts
    // between "|", each framed.
    QByteArray frames;
    for (const QByteArray& part : answer.split('|'))
        frames += oFramed(part);
    return m_oKnobs.oLeading + frames;
}

QByteArray SlashSensorSim::oReadValue(const QString& head) const
{
    return m_oModel.m_oRegisters.value(m_oModel.m_oReadsFollow.value(head, head)).toLatin1();
}

QByteArray SlashSensorSim::oStatusAnswer(const QString& request) const
{
    QByteArray answer = m_oModel.m_oStatus.value(request).toLatin1();
    if (m_oModel.m_oStatusNumberFollows.contains(request)) {
        const SlashDeviceModel::NumberFollow follow = m_oModel.m_oStatusNumberFollows.value(request);
        if (!m_oModel.m_oRegisters.contains(follow.oFrom) || follow.nDigits <= 0 || follow.nDigits > answer.size())
            return answer;
        bool number = false;
        const long stored = m_oModel.m_oRegisters.value(follow.oFrom).toLong(&number);
        if (!number)
            return answer;
        const long shown = qMax(0L, stored / follow.nDivide - follow.nLess);
        answer.replace(answer.size() - follow.nDigits, follow.nDigits,
                       QByteArray::number(qlonglong(shown)).rightJustified(follow.nDigits, '0').right(follow.nDigits));
        return answer;
    }
    const QString source = m_oModel.m_oStatusFollows.value(request);
    if (source.isEmpty() || !m_oModel.m_oRegisters.contains(source))
        return answer;
    // The stored characters take the place of the answer's last ones.
    const QByteArray stored = m_oModel.m_oRegisters.value(source).toLatin1();
    const int count = qMin(stored.size(), answer.size() - request.size());
    if (count > 0)
        answer.replace(answer.size() - count, count, stored.right(count));
    return answer;
}

void SlashSensorSim::vOverlay(const QString& head, const QByteArray& written)
{
    if (!m_oModel.m_oWriteOverlays.contains(head))
        return;
    const QString target = m_oModel.m_oWriteOverlays.value(head);
    QString value = m_oModel.m_oRegisters.value(target);
    value.replace(0, qMin(value.size(), written.size()), QString::fromLatin1(written));
    m_oModel.m_oRegisters.insert(target, value);
}

QString SlashSensorSim::oConfirmed(const QByteArray& payload) const
{
    QString key;
    for (auto it = m_oModel.m_oConfirm.constBegin(); it != m_oModel.m_oConfirm.constEnd(); ++it) {
        if (payload.size() > it.key().size() && payload.startsWith(it.key().toLatin1()) && it.key().size() > key.size())
            key = it.key();
    }
    return key;
}

void SlashSensorSim::vAnswerBinary()
{
    const QByteArray& request = m_oModel.m_oBinaryRequest;
    const int at = m_oInput.indexOf(request);
    if (at < 0)
        return;
    m_oInput.remove(0, at + request.size());
    const int rate = nTerminalRate();
    const QString seen = QStringLiteral("RX BINARY @%1").arg(rate);
    if (rate != m_oModel.m_nBinaryRate) {
        vLog(seen + QStringLiteral(" IGNORED"));
        return;
    }
    if (m_oKnobs.bSilent) {
        vLog(seen + QStringLiteral(" SILENT"));
        return;
    }
    vLog(seen);
    QByteArray answer(m_oModel.m_nBinaryAnswerSize, '\0');
    answer[0] = 0x24;
    answer[40] = char(m_oModel.m_nBinaryType);
    answer[42] = char(m_oModel.m_nBinaryGroup);
    vLog(QStringLiteral("TX BINARY %1 bytes%2").arg(answer.size()).arg(m_oKnobs.bSplit ? QStringLiteral(" SPLIT") : QString()));
    vWriteAsKnobsSay(answer);
}

void SlashSensorSim::vOnBytes(const QByteArray& bytes)
{
    m_oInput.append(bytes);
    if (!m_oModel.m_oBinaryRequest.isEmpty())
        vAnswerBinary();
    for (;;) {
        const int start = m_oInput.indexOf('/');
        if (start < 0) {
            // A binary request may still be arriving: its first bytes are kept.
            const int keep = m_oModel.m_oBinaryRequest.size() - 1;
            m_oInput = keep > 0 ? m_oInput.right(keep) : QByteArray();
            return;
        }
        m_oInput.remove(0, start);
        // A frame runs to the first "." (no payload holds one).
        const int end = m_oInput.indexOf('.');
        if (end < 0)
            return;
        const QByteArray frame = m_oInput.left(end + 1);
        m_oInput.remove(0, end + 1);
        if (frame.size() < 8) {
            vLog(QStringLiteral("RX %1 SHORT").arg(QString::fromLatin1(frame)));
            continue;
        }
        if (!m_oBelated.isEmpty()) {
            vLog(QStringLiteral("TX %1 BELATED").arg(QString::fromLatin1(m_oBelated)));
            vWriteAsKnobsSay(m_oBelated);
            m_oBelated.clear();
        }
        const QByteArray answer = oAnswer(frame, nTerminalRate());
        if (!answer.isEmpty() && bTakeOne(m_oKnobs.oBelated, payloadOf(frame))) {
            vLog(QStringLiteral("TX %1 KEPT").arg(QString::fromLatin1(answer)));
            m_oBelated = answer;
        } else if (!answer.isEmpty()) {
            vSend(answer);
        }
    }
}

void SlashSensorSim::vSend(const QByteArray& answer)
{
    vLog(QStringLiteral("TX %1%2").arg(QString::fromLatin1(answer), m_oKnobs.bSplit ? QStringLiteral(" SPLIT") : QString()));
    vWriteAsKnobsSay(answer);
}

void SlashSensorSim::vWriteAsKnobsSay(const QByteArray& answer)
{
    if (m_oKnobs.nLateMs > 0)
        ::usleep(useconds_t(m_oKnobs.nLateMs) * 1000);
    const int first = m_oKnobs.bSplit ? answer.size() / 2 : answer.size();
    ssize_t written = ::write(m_nMaster, answer.constData(), size_t(first));
    if (first < answer.size()) {
        // The rest after the first half has been read on its own.
        ::tcdrain(m_nMaster);
        ::usleep(20000);
        written = ::write(m_nMaster, answer.constData() + first, size_t(answer.size() - first));
    }
    Q_UNUSED(written)
}

bool SlashSensorSim::bOnCommand(const QString& line)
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
    else if (verb == QLatin1String("firmware"))
        m_oModel.m_oFirmware = argument;
    else if (verb == QLatin1String("group"))
        m_oModel.m_nGroup = argument.toInt();
    else if (verb == QLatin1String("type"))
        m_oModel.m_nType = argument.toInt();
    else if (verb == QLatin1String("silent"))
        m_oKnobs.bSilent = argument.toInt() != 0;
    else if (verb == QLatin1String("badck"))
        m_oKnobs.bBadChecksum = argument.toInt() != 0;
    else if (verb == QLatin1String("refuse"))
        m_oKnobs.bRefuseWrites = argument.toInt() != 0;
    else if (verb == QLatin1String("ascii"))
        m_oModel.m_bAsciiIdentity = argument.toInt() != 0;
    else if (verb == QLatin1String("split"))
        m_oKnobs.bSplit = argument.toInt() != 0;
    else if (verb == QLatin1String("late"))
        m_oKnobs.nLateMs = argument.toInt();
    else if (verb == QLatin1String("leading"))
        m_oKnobs.oLeading = argument.toLatin1();
    else if (verb == QLatin1String("mute") && words.size() > 2)
        m_oKnobs.oMuted.insert(argument.toLatin1(), words.at(2).toInt());
    else if (verb == QLatin1String("belated") && words.size() > 2)
        m_oKnobs.oBelated.insert(argument.toLatin1(), words.at(2).toInt());
    else if (verb == QLatin1String("teach"))
        m_oKnobs.oTeachStatus = argument.toLatin1().left(1);
    else if (verb == QLatin1String("set") && words.size() > 2)
        m_oModel.m_oRegisters.insert(argument, words.at(2));
    else if (verb == QLatin1String("status") && words.size() > 2)
        m_oModel.m_oStatus.insert(argument, words.at(2));
    else if (verb == QLatin1String("confirm") && words.size() > 2)
        m_oModel.m_oConfirm.insert(argument, words.at(2));
    else if (verb == QLatin1String("get")) {
        vLog(QStringLiteral("REG %1 %2").arg(argument, m_oModel.m_oRegisters.value(argument)));
        return true;
    } else {
        vLog(QStringLiteral("CMD %1 UNKNOWN").arg(line));
        return true;
    }
    vLog(QStringLiteral("CMD %1 OK").arg(line));
    return true;
}

int SlashSensorSim::nRun()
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
