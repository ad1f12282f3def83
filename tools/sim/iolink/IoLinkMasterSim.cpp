#include "IoLinkMasterSim.h"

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
constexpr int MaxFrameGapMs = 200;  // an incomplete frame older than this is dropped
constexpr int ErrorNoIndex = 0x11;
constexpr int ErrorReadOnly = 0x23;
constexpr int ErrorNothingRead = 0x30;

QString oHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}
} // namespace

IoLinkMasterSim::IoLinkMasterSim(const SimDeviceModel& model, const Knobs& knobs)
    : m_oModel(model)
    , m_oKnobs(knobs)
{
    m_oClock.start();
}

IoLinkMasterSim::~IoLinkMasterSim()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nSlave >= 0)
        ::close(m_nSlave);
}

int IoLinkMasterSim::nChecksum(int masterCommand, const QByteArray& data)
{
    int a = (masterCommand & 0xFF) ^ 0x12;
    for (char c : data)
        a ^= quint8(c);
    auto bit = [a](int n) { return (a >> n) & 1; };
    return (bit(7) ^ bit(5) ^ bit(3) ^ bit(1)) << 5 | (bit(6) ^ bit(4) ^ bit(2) ^ bit(0)) << 4
        | (bit(7) ^ bit(6)) << 3 | (bit(5) ^ bit(4)) << 2 | (bit(3) ^ bit(2)) << 1 | (bit(1) ^ bit(0));
}

QByteArray IoLinkMasterSim::oFrame(int masterCommand, const QByteArray& data, bool badChecksum)
{
    int check = nChecksum(masterCommand, data);
    if (badChecksum)
        check ^= 0x01;
    QByteArray frame;
    frame.append(char(2 + data.size()));
    frame.append(char(0x40 | check));
    frame.append(char(masterCommand));
    frame.append(data);
    return frame;
}

bool IoLinkMasterSim::bOpen(QString* error)
{
    termios raw{};
    ::cfmakeraw(&raw);
    char name[256] = {0};
    if (::openpty(&m_nMaster, &m_nSlave, name, &raw, nullptr) != 0) {
        *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
        return false;
    }
    // The slave stays open here as well, so the master does not see a hang-up each time
    // the program closes its side.
    ::fcntl(m_nMaster, F_SETFL, ::fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_nMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_nSlave, F_SETFD, FD_CLOEXEC);
    m_oDevicePath = QString::fromLocal8Bit(name);
    return true;
}

void IoLinkMasterSim::vLog(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

int IoLinkMasterSim::nRun()
{
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    bool stdinOpen = true;
    while (m_nMaster >= 0) {
        pollfd fds[2] = {{m_nMaster, POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        const int n = ::poll(fds, 2, nNextTimeout());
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
            } else {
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
        // A frame that never completes is dropped, so the next one is read from its start.
        if (!m_oInput.isEmpty() && m_oClock.elapsed() - m_nInputSince > MaxFrameGapMs) {
            vLog(QStringLiteral("RX %1 INCOMPLETE").arg(oHex(m_oInput)));
            m_oInput.clear();
        }
        vFlushDue();
    }
    return 0;
}

int IoLinkMasterSim::nNextTimeout() const
{
    int timeout = -1;
    if (!m_oPending.empty())
        timeout = int(qMax<qint64>(0, m_oPending.front().due - m_oClock.elapsed()));
    if (!m_oInput.isEmpty()) {
        const int gap = int(qMax<qint64>(0, m_nInputSince + MaxFrameGapMs + 1 - m_oClock.elapsed()));
        timeout = timeout < 0 ? gap : qMin(timeout, gap);
    }
    return timeout;
}

bool IoLinkMasterSim::bOnCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& verb = words.first();
    const int value = words.size() > 1 ? words.at(1).toInt() : 1;
    if (verb == QLatin1String("quit"))
        return false;
    if (verb == QLatin1String("delay"))
        m_oKnobs.nDelayMs = value;
    else if (verb == QLatin1String("split"))
        m_oKnobs.nSplit = qMax(1, value);
    else if (verb == QLatin1String("silent"))
        m_oKnobs.bSilent = value != 0;
    else if (verb == QLatin1String("badck"))
        m_oKnobs.bBadChecksum = value != 0;
    else if (verb == QLatin1String("hangup"))
        vHangUp();
    else if (verb == QLatin1String("raw") && words.size() > 1)  // bytes to the program as they are
        vQueueAnswer(SimDeviceModel::oFromHex(words.mid(1).join(QString())));
    else {
        vLog(QStringLiteral("CMD %1 UNKNOWN").arg(line));
        return true;
    }
    vLog(QStringLiteral("CMD %1 OK").arg(line));
    return true;
}

void IoLinkMasterSim::vHangUp()
{
    vLog(QStringLiteral("HANGUP"));
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    m_nMaster = -1;
    m_oPending.clear();
}

void IoLinkMasterSim::vOnBytes(const QByteArray& bytes)
{
    if (m_oInput.isEmpty())
        m_nInputSince = m_oClock.elapsed();
    m_oInput.append(bytes);
    while (!m_oInput.isEmpty() && m_nMaster >= 0) {
        const int count = quint8(m_oInput.at(0));
        if (count < 2) {
            vLog(QStringLiteral("RX %1 BAD-COUNT").arg(oHex(m_oInput)));
            m_oInput.clear();
            return;
        }
        if (m_oInput.size() < count + 1)
            return;  // wait for the rest
        const QByteArray frame = m_oInput.left(count + 1);
        m_oInput.remove(0, count + 1);
        m_nInputSince = m_oClock.elapsed();
        vOnFrame(frame);
    }
}

void IoLinkMasterSim::vOnFrame(const QByteArray& frame)
{
    const int check = quint8(frame.at(1));
    const int command = quint8(frame.at(2));
    const QByteArray data = frame.mid(3);
    if ((check & 0xC0) != 0x40 || (check & 0x3F) != nChecksum(command, data)) {
        vLog(QStringLiteral("RX %1 BAD-CHECKSUM").arg(oHex(frame)));
        return;
    }
    vLog(QStringLiteral("RX %1 OK").arg(oHex(frame)));
    ++m_nFrames;
    if (!m_oKnobs.bSilent) {
        const QByteArray answer = oAnswer(command, data);
        if (!answer.isEmpty())
            vQueueAnswer(answer);
    }
    if (m_oKnobs.nHangupAfter >= 0 && m_nFrames >= m_oKnobs.nHangupAfter) {
        vFlushDue();
        vHangUp();
    }
}

QByteArray IoLinkMasterSim::oAnswer(int command, const QByteArray& data)
{
    const bool bad = m_oKnobs.bBadChecksum;
    const QByteArray key = QByteArray(1, char(command)) + data;
    if (m_oModel.m_oCommands.contains(key))
        return oFrame(command, m_oModel.m_oCommands.value(key), bad);
    auto address = [&data]() {
        return SimDeviceModel::Address(quint8(data.at(0)) | quint8(data.at(1)) << 8, quint8(data.at(2)));
    };
    switch (command) {
    case 0x12:
        if (!m_oModel.m_oConnectionCheckAnswer.isEmpty())
            return m_oModel.m_oConnectionCheckAnswer;
        return oFrame(0x12, QByteArray(1, '\0'), bad);
    case 0x26:
        if (data.size() < 3)
            break;
        m_bReadPending = true;
        if (!m_oModel.m_oParameters.contains(address())) {
            m_nReadError = ErrorNoIndex;
        } else {
            m_nReadError = 0;
            m_oReadValue = m_oModel.m_oParameters.value(address()).value;
        }
        return oFrame(0x26, QByteArray(), bad);
    case 0x27: {
        const int error = m_bReadPending ? m_nReadError : ErrorNothingRead;
        m_bReadPending = false;
        if (error != 0)
            return oFrame(0x27 | 0x80, QByteArray(1, char(error)), bad);
        return oFrame(0x27, m_oReadValue, bad);
    }
    case 0x24: {
        if (data.size() < 4)
            break;
        auto it = m_oModel.m_oParameters.find(address());
        if (it == m_oModel.m_oParameters.end()) {
            m_nWriteResult = ErrorNoIndex;
        } else if (it->readOnly) {
            m_nWriteResult = ErrorReadOnly;
        } else {
            it->value = data.mid(3);
            m_nWriteResult = 0;
        }
        return oFrame(0x24, QByteArray(), bad);
    }
    case 0x25:
        return oFrame(0x25, QByteArray(1, char(m_nWriteResult)), bad);
    default:
        return oFrame(command, QByteArray(), bad);
    }
    vLog(QStringLiteral("RX SHORT-DATA %1").arg(command, 2, 16, QLatin1Char('0')));
    return QByteArray();
}

void IoLinkMasterSim::vQueueAnswer(const QByteArray& answer)
{
    const int pieces = qMax(1, qMin(m_oKnobs.nSplit, answer.size()));
    const int size = (answer.size() + pieces - 1) / pieces;
    qint64 due = m_oClock.elapsed() + m_oKnobs.nDelayMs;
    if (!m_oPending.empty())
        due = qMax(due, m_oPending.back().due);
    for (int offset = 0; offset < answer.size(); offset += size) {
        m_oPending.push_back({due, answer.mid(offset, size)});
        due += m_oKnobs.nSplitGapMs;
    }
    vFlushDue();
}

void IoLinkMasterSim::vFlushDue()
{
    while (!m_oPending.empty() && m_nMaster >= 0 && m_oPending.front().due <= m_oClock.elapsed()) {
        const QByteArray bytes = m_oPending.front().bytes;
        m_oPending.pop_front();
        // One write per piece, so a piece arrives as one read on the other side.
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_nMaster, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd p{m_nMaster, POLLOUT, 0};
                ::poll(&p, 1, 100);
            } else {
                break;
            }
        }
        vLog(QStringLiteral("TX %1").arg(oHex(bytes)));
    }
}
