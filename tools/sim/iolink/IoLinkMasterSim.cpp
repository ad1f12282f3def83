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
// A master's frame time-out: an incomplete frame whose bytes have stopped coming for longer than
// this is dropped, and the next byte starts a new frame (as after the bytes another protocol's
// probe left at the master). A frame is written at once, so no pause ever falls inside one.
constexpr int MaxByteGapMs = 5;
constexpr int ErrorNoIndex = 0x11;
constexpr int ErrorReadOnly = 0x23;
constexpr int ErrorNothingRead = 0x30;
constexpr int ErrorNotAvailableNow = 0x20;
constexpr int ErrorTooLong = 0x33;
constexpr int ErrorTooShort = 0x34;
constexpr int ServiceErrorLead = 0x80;
constexpr int AnswerFlag = 0x80;  // bit 7 of an answer's command byte

QString oHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}
} // namespace

IoLinkMasterSim::IoLinkMasterSim(const SimDeviceModel& model, const Knobs& knobs)
    : m_oModel(model)
    , m_oKnobs(knobs)
    , m_oProcessData(model)
    , m_oDefaults(model.m_oParameters)
{
    m_oClock.start();
    m_oRfid.vLoad(model.m_oRfid);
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

QByteArray IoLinkMasterSim::oAnswerFrame(int masterCommand, const QByteArray& data) const
{
    const int answered = m_oModel.m_bAnswerFlag ? masterCommand | AnswerFlag : masterCommand;
    return oFrame(answered, data, m_oKnobs.bBadChecksum);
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

namespace {
// "holdlog 1": log lines are kept back (a benchmark times the program without reading the
// log) until "holdlog 0".
bool g_bHoldLog = false;
std::deque<QString> g_oHeldLog;
// "stamps 1": every received frame's line ends in " T<microseconds>" (a benchmark takes the
// time between frames as the device sees it).
bool g_bStamps = false;
} // namespace

void IoLinkMasterSim::vLog(const QString& line)
{
    if (g_bHoldLog) {
        g_oHeldLog.push_back(line);
        return;
    }
    for (const QString& held : g_oHeldLog)
        std::fprintf(stdout, "%s\n", held.toLocal8Bit().constData());
    g_oHeldLog.clear();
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
        vDropStaleInput();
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
        const int gap = int(qMax<qint64>(0, m_nLastByteAt + MaxByteGapMs + 1 - m_oClock.elapsed()));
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
    if (m_oRfid.bOnCommand(words)) {
        vLog(QStringLiteral("CMD %1 OK").arg(line));
        return true;
    }
    if (verb == QLatin1String("delay"))
        m_oKnobs.nDelayMs = value;
    else if (verb == QLatin1String("split"))
        m_oKnobs.nSplit = qMax(1, value);
    else if (verb == QLatin1String("silent"))
        m_oKnobs.bSilent = value != 0;
    else if (verb == QLatin1String("badck"))
        m_oKnobs.bBadChecksum = value != 0;
    else if (verb == QLatin1String("holdlog") && value != 0) {
        vLog(QStringLiteral("CMD %1 OK").arg(line));  // the last line before the hold
        g_bHoldLog = true;
        return true;
    } else if (verb == QLatin1String("holdlog"))
        g_bHoldLog = false;
    else if (verb == QLatin1String("stamps"))
        g_bStamps = value != 0;
    else if (verb == QLatin1String("clock") && words.size() == 1) {
        // The clock of the stamps, now: a test puts the stamps on its own clock with it.
        vLog(QStringLiteral("CLOCK %1").arg(m_oClock.nsecsElapsed() / 1000));
        return true;
    }
    else if (verb == QLatin1String("hangup"))
        vHangUp();
    else if (verb == QLatin1String("raw") && words.size() > 1)  // bytes to the program as they are
        vQueueAnswer(SimDeviceModel::oFromHex(words.mid(1).join(QString())));
    else if (verb == QLatin1String("distance") && words.size() == 2 && words.at(1) == QLatin1String("live"))
        m_oProcessData.vClearFixedDistance();
    else if (verb == QLatin1String("distance") && words.size() == 3 && words.at(1) == QLatin1String("mm"))
        m_oProcessData.vSetFixedMillimetres(qMax(0.0, words.at(2).toDouble()));
    else if (verb == QLatin1String("distance") && words.size() == 2
             && words.at(1).size() == 2 * m_oModel.m_oProcessData.nDistanceBytes
             && SimDeviceModel::oFromHex(words.at(1)).size() == m_oModel.m_oProcessData.nDistanceBytes)
        m_oProcessData.vSetFixedDistance(words.at(1).toUInt(nullptr, 16));
    else if (verb == QLatin1String("status") && words.size() == 2
             && SimDeviceModel::oFromHex(words.at(1)).size() == 1)
        m_oProcessData.vSetStatus(quint8(words.at(1).toUInt(nullptr, 16)));
    else if (verb == QLatin1String("readerror") && (words.size() == 4 || words.size() == 5)) {
        const SimDeviceModel::Address address(words.at(1).toInt(), words.at(2).toInt());
        const int code = words.at(3).toInt(nullptr, 16) & 0xFF;
        if (code == 0)
            m_oReadErrors.remove(address);
        else
            m_oReadErrors.insert(address, qMakePair(code, words.size() == 5 ? words.at(4).toInt() : 1));
    } else if (verb == QLatin1String("writeerror") && (words.size() == 4 || words.size() == 5)) {
        const SimDeviceModel::Address address(words.at(1).toInt(), words.at(2).toInt());
        const int code = words.at(3).toInt(nullptr, 16) & 0xFF;
        if (code == 0)
            m_oWriteErrors.remove(address);
        else
            m_oWriteErrors.insert(address, qMakePair(code, words.size() == 5 ? words.at(4).toInt() : 1));
    } else if (verb == QLatin1String("texterror") && (words.size() == 3 || words.size() == 4)) {
        const SimDeviceModel::Address address(words.at(1).toInt(), words.at(2).toInt());
        m_oTextErrors.insert(address, words.size() == 4 ? words.at(3).toInt() : 1);
    } else if (verb == QLatin1String("emptytext") && (words.size() == 3 || words.size() == 4)) {
        const SimDeviceModel::Address address(words.at(1).toInt(), words.at(2).toInt());
        m_oEmptyTexts.insert(address, words.size() == 4 ? words.at(3).toInt() : 1);
    } else if (verb == QLatin1String("refusal") && words.size() == 2
               && QStringList{"both", "result", "fetch"}.contains(words.at(1))) {
        m_bRefusalInResult = words.at(1) != QLatin1String("fetch");
        m_bRefusalInFetch = words.at(1) != QLatin1String("result");
    } else if (verb == QLatin1String("devicestate") && words.size() == 2
               && SimDeviceModel::oFromHex(words.at(1)).size() == 1) {
        vSetDeviceState(words.at(1).toInt(nullptr, 16));
    } else if (verb == QLatin1String("pollanswer") && words.size() >= 2) {
        m_oModel.m_oCommands[QByteArray(1, '\x22')] = SimDeviceModel::oFromHex(words.mid(1).join(QString()));
    } else if (verb == QLatin1String("replug")) {
        m_bLeft = false;
        m_bLeaveArmed = false;
    } else if (verb == QLatin1String("restartsilent") && words.size() == 2) {
        m_oModel.m_oService.nRestartSilentMs = qMax(0, value);
    } else if (verb == QLatin1String("pollframe") && words.size() >= 2) {
        m_oModel.m_oPollFrame = SimDeviceModel::oFromHex(words.mid(1).join(QString()));
    } else if (verb == QLatin1String("silentafter") && words.size() == 2) {
        m_nSilentAfter = value;
    } else if (verb == QLatin1String("silenton") && words.size() >= 2
               && !SimDeviceModel::oFromHex(words.mid(1).join(QString())).isEmpty()) {
        m_oSilentOn = SimDeviceModel::oFromHex(words.mid(1).join(QString()));
    } else if (verb == QLatin1String("skip") && words.size() == 2) {
        m_nSkip = qMax(0, value);
    } else if (verb == QLatin1String("skipframe") && words.size() >= 3
               && !SimDeviceModel::oFromHex(words.mid(2).join(QString())).isEmpty()) {
        m_nSkipFrame = qMax(0, value);
        m_oSkipFrame = SimDeviceModel::oFromHex(words.mid(2).join(QString()));
    } else if (verb == QLatin1String("garbage") && words.size() == 2) {
        m_nGarbage = value;
    } else if (verb == QLatin1String("processword") && words.size() == 2
               && SimDeviceModel::oFromHex(words.at(1)).size() == 2) {
        vSetProcessWord(SimDeviceModel::oFromHex(words.at(1)));
    } else if (verb == QLatin1String("teachfail") && words.size() == 2) {
        m_bTeachFails = value != 0;
    } else if (verb == QLatin1String("shortfetch") && (words.size() == 2 || words.size() == 3)) {
        m_nShortFetches = value;
        m_nShortFetchBytes = words.size() == 3 ? qMax(0, words.at(2).toInt()) : 4;
    } else if (verb == QLatin1String("command") && words.size() == 3 && !SimDeviceModel::oFromHex(words.at(1)).isEmpty()) {
        m_oModel.m_oCommands.insert(SimDeviceModel::oFromHex(words.at(1)), SimDeviceModel::oFromHex(words.at(2)));
    } else if (verb == QLatin1String("set") && words.size() >= 4 && m_oModel.m_oParameters.contains(
                   SimDeviceModel::Address(words.at(1).toInt(), words.at(2).toInt())))
        m_oModel.m_oParameters[SimDeviceModel::Address(words.at(1).toInt(), words.at(2).toInt())].value =
            SimDeviceModel::oFromHex(words.mid(3).join(QString()));
    else {
        vLog(QStringLiteral("CMD %1 UNKNOWN").arg(line));
        return true;
    }
    vLog(QStringLiteral("CMD %1 OK").arg(line));
    return true;
}

void IoLinkMasterSim::vSetDeviceState(int state)
{
    // The device state is the last byte of the status poll's answer.
    const QByteArray key(1, '\x22');
    auto it = m_oModel.m_oCommands.find(key);
    if (it != m_oModel.m_oCommands.end() && !it->isEmpty())
        (*it)[it->size() - 1] = char(state);
}

void IoLinkMasterSim::vSetProcessWord(const QByteArray& word)
{
    // The last two bytes of the status poll's answer (a "commands" entry for 22).
    auto it = m_oModel.m_oCommands.find(QByteArray(1, '\x22'));
    if (it != m_oModel.m_oCommands.end() && it->size() >= 2)
        it->replace(it->size() - 2, 2, word);
}

void IoLinkMasterSim::vHangUp()
{
    vLog(QStringLiteral("HANGUP"));
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    m_nMaster = -1;
    m_oPending.clear();
}

void IoLinkMasterSim::vDropStaleInput()
{
    if (!m_oInput.isEmpty() && m_oClock.elapsed() - m_nLastByteAt > MaxByteGapMs) {
        vLog(QStringLiteral("RX %1 INCOMPLETE").arg(oHex(m_oInput)));
        m_oInput.clear();
    }
}

void IoLinkMasterSim::vOnBytes(const QByteArray& bytes)
{
    // What was left incomplete before a gap is dropped before the new bytes are read, even when
    // the gap's end is only seen now that they have come (this process woke late).
    vDropStaleInput();
    m_nLastByteAt = m_oClock.elapsed();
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
    if (g_bStamps)
        vLog(QStringLiteral("RX %1 OK T%2").arg(oHex(frame)).arg(m_oClock.nsecsElapsed() / 1000));
    else
        vLog(QStringLiteral("RX %1 OK").arg(oHex(frame)));
    ++m_nFrames;
    if (!m_oSilentOn.isEmpty() && frame == m_oSilentOn) {
        m_oSilentOn.clear();
        m_nSilentAfter = 0;
    }
    if (m_nSilentAfter == 0) {
        vLog(QStringLiteral("SILENT"));
        m_oKnobs.bSilent = true;
    }
    if (m_nSilentAfter >= 0)
        --m_nSilentAfter;
    const bool skipFrame = m_nSkipFrame > 0 && frame == m_oSkipFrame;
    const bool skipped = m_nSkip > 0 || skipFrame;
    if (skipped) {
        if (skipFrame)
            --m_nSkipFrame;
        else
            --m_nSkip;
        vLog(QStringLiteral("SKIPPED"));
    }
    const bool restarting = m_nSilentUntil >= 0 && m_oClock.elapsed() < m_nSilentUntil;
    if (restarting)
        vLog(QStringLiteral("RESTARTING"));
    // A device that left still has its master answer polls and write results.
    const bool gone = m_bLeft && command != 0x22 && command != 0x25;
    if (gone)
        vLog(QStringLiteral("GONE"));
    if (!m_oKnobs.bSilent && !skipped && !restarting && !gone) {
        QByteArray answer = oAnswer(command, data);
        if (!answer.isEmpty() && m_nGarbage != 0) {
            // Noise of the answer's length (xorshift), never a valid answer by chance alone.
            for (int i = 0; i < answer.size(); ++i) {
                m_nNoise ^= m_nNoise << 13;
                m_nNoise ^= m_nNoise >> 17;
                m_nNoise ^= m_nNoise << 5;
                answer[i] = char(m_nNoise & 0xFF);
            }
            if (m_nGarbage > 0)
                --m_nGarbage;
        }
        if (command == 0x27 && m_nShortFetches > 0 && !answer.isEmpty()) {
            answer = answer.left(m_nShortFetchBytes);
            --m_nShortFetches;
        }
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
    const QByteArray key = QByteArray(1, char(command)) + data;
    if (m_oModel.m_oCommands.contains(key))
        return oAnswerFrame(command, m_oModel.m_oCommands.value(key));
    if (m_oRfid.bEnabled() && command == 0x22)
        ++m_nPollsSinceRead;
    if (m_oRfid.bEnabled() && command == 0x22)
        return oAnswerFrame(0x22, m_oRfid.oPollData());
    if (m_oRfid.bEnabled() && command == 0x23) {
        m_oRfid.vTakeInput(data);
        return oAnswerFrame(0x23, QByteArray());
    }
    if (command == 0x22)
        ++m_nPollsSinceRead;
    if (command == 0x22 && !m_oModel.m_oPollFrame.isEmpty())
        return oAnswerFrame(quint8(m_oModel.m_oPollFrame.at(0)) & ~AnswerFlag, m_oModel.m_oPollFrame.mid(1));
    if (command == 0x22 && m_oModel.m_oProcessData.bEnabled) {
        const int inchIndex = m_oModel.m_oProcessData.nInchIndex;
        const QByteArray unit = inchIndex >= 0 ? m_oModel.m_oParameters.value(SimDeviceModel::Address(inchIndex, 0)).value
                                               : QByteArray();
        m_oProcessData.vSetInches(!unit.isEmpty() && unit.count('\0') != unit.size());
        return oAnswerFrame(0x22, m_oProcessData.oPollData(m_oClock.elapsed()));
    }
    if (m_oModel.m_oService.bEnabled && (command == 0x24 || command == 0x26 || command == 0x27))
        return oServiceAnswer(command, data);
    auto address = [&data]() {
        return SimDeviceModel::Address(quint8(data.at(0)) | quint8(data.at(1)) << 8, quint8(data.at(2)));
    };
    switch (command) {
    case 0x12:
        if (!m_oModel.m_oConnectionCheckAnswer.isEmpty())
            return m_oModel.m_oConnectionCheckAnswer;
        return oAnswerFrame(0x12, QByteArray(1, '\0'));
    case 0x26:
        if (data.size() < 3)
            break;
        m_bReadPending = true;
        m_nPollsSinceRead = 0;
        m_nPollsAwaited = m_oModel.m_oParameters.value(address()).nPollsBeforeAnswer;
        if (m_oReadErrors.contains(address())) {
            QPair<int, int>& knob = m_oReadErrors[address()];
            m_nReadError = knob.first;
            if (--knob.second <= 0)
                m_oReadErrors.remove(address());
        } else if (!m_oModel.m_oParameters.contains(address())) {
            m_nReadError = ErrorNoIndex;
        } else {
            m_nReadError = 0;
            m_oReadValue = m_oModel.m_oParameters.value(address()).value;
            auto text = m_oTextErrors.find(address());
            if (text != m_oTextErrors.end()) {
                m_oReadValue = QByteArray("\x16\x01", 2);
                if (--text.value() <= 0)
                    m_oTextErrors.erase(text);
            }
            auto empty = m_oEmptyTexts.find(address());
            if (empty != m_oEmptyTexts.end()) {
                m_oReadValue.clear();
                if (--empty.value() <= 0)
                    m_oEmptyTexts.erase(empty);
            }
        }
        return oAnswerFrame(0x26, QByteArray());
    case 0x27: {
        if (m_bLeaveArmed && !m_bReadPending) {
            // The fetch after back-to-box: answered, then the device is gone.
            m_bLeaveArmed = false;
            m_bLeft = true;
            return oAnswerFrame(0x27, QByteArray());
        }
        if (m_bRecordWritten && !m_bReadPending) {
            m_bRecordWritten = false;
            return oAnswerFrame(0x27, QByteArray());
        }
        int error = m_bReadPending ? m_nReadError : ErrorNothingRead;
        if (error == 0 && m_nPollsSinceRead < m_nPollsAwaited)
            error = ErrorNotAvailableNow;  // the device has not got the value ready yet
        m_bReadPending = m_oModel.m_bFetchRepeats && error == 0;
        // A master of this form answers a fetch with nothing read (after a write) without data.
        if (error == ErrorNothingRead && m_oModel.m_bIsduErrors)
            return oAnswerFrame(0x27, QByteArray());
        // An error is told in the data only: 80 and its code.
        if (error != 0)
            return oAnswerFrame(0x27, QByteArray(1, char(ServiceErrorLead)) + char(error));
        return oAnswerFrame(0x27, m_oModel.m_oReadLead + m_oReadValue);
    }
    case 0x24: {
        if (data.size() < 4)
            break;
        if (m_oModel.m_bFetchRepeats)
            m_bReadPending = false;  // the read's answer is not repeated past a write
        auto it = m_oModel.m_oParameters.find(address());
        auto refused = m_oWriteErrors.find(address());
        if (refused != m_oWriteErrors.end()) {
            // The "writeerror" knob: the write's result carries the code, nothing is stored.
            m_nWriteResult = refused->first;
            if (--refused->second <= 0)
                m_oWriteErrors.erase(refused);
        } else if (address().first == m_oModel.m_oRecord.nIndex) {
            m_nWriteResult = nWriteRecord(data);
            m_bRecordWritten = m_nWriteResult == 0;
        } else if (address().first == 2 && m_oModel.m_oSystemWrites.contains(data.mid(3))) {
            // A teach command of "systemWrites": the parameters it names take their new values.
            const QMap<int, QByteArray> taught = m_oModel.m_oSystemWrites.value(data.mid(3));
            for (auto value = taught.begin(); value != taught.end(); ++value)
                m_oModel.m_oParameters[SimDeviceModel::Address(value.key(), 0)].value = value.value();
            vLog(QStringLiteral("SYSTEM %1").arg(QString::fromLatin1(data.mid(3).toHex(' ').toUpper())));
            m_nWriteResult = 0;
        } else if (address().first == m_oModel.m_oService.nLeaveIndex && address().second == 0
                   && data.mid(3) == m_oModel.m_oService.oLeaveValue) {
            m_bLeaveArmed = true;
            vLog(QStringLiteral("LEAVE"));
            m_nWriteResult = 0;
        } else if (address().first == m_oModel.m_oService.nResetIndex && data.mid(3) == m_oModel.m_oService.oResetValue) {
            // The factory reset ("factoryReset" of the device file).
            m_oModel.m_oParameters = m_oDefaults;
            vLog(QStringLiteral("RESET"));
            m_nWriteResult = 0;
        } else if (it == m_oModel.m_oParameters.end()) {
            m_nWriteResult = ErrorNoIndex;
        } else if (it->readOnly) {
            m_nWriteResult = ErrorReadOnly;
        } else if (m_oModel.m_oDownloadOnly.contains(address().first) && !m_bDownloading) {
            m_nWriteResult = ErrorNotAvailableNow;
        } else {
            it->value = data.mid(3);
            m_nWriteResult = 0;
            vAfterWrite(address(), it->value);
        }
        return oAnswerFrame(0x24, QByteArray());
    }
    case 0x25:
        return oAnswerFrame(0x25, QByteArray(1, char(m_nWriteResult)));
    default:
        return oAnswerFrame(command, QByteArray());
    }
    vLog(QStringLiteral("RX SHORT-DATA %1").arg(command, 2, 16, QLatin1Char('0')));
    return QByteArray();
}

int IoLinkMasterSim::nWriteRecord(const QByteArray& data)
{
    // Index (2 octets), then the record from its sub-index octet on: 17 octets.
    constexpr int RecordOctets = 17;
    const SimDeviceModel::Address address(m_oModel.m_oRecord.nIndex, 0);
    auto it = m_oModel.m_oParameters.find(address);
    if (it == m_oModel.m_oParameters.end() || it->value.size() != RecordOctets)
        return ErrorNoIndex;
    const QByteArray written = data.mid(2);
    if (written.size() != RecordOctets)
        return 0x23;  // not the record's length
    QByteArray& record = it->value;
    const quint8 teach = m_oModel.m_oRecord.nTeachMask;
    const quint8 failed = m_oModel.m_oRecord.nTeachFailedMask;
    // In the second teach mode a teach is the record written back unchanged, its teach bits
    // clear (the write mode octet and the reported result aside).
    const quint8 second = m_oModel.m_oRecord.nSecondModeMask;
    bool secondModeTeach = second && (quint8(record.at(1)) & second) == second && (quint8(written.at(1)) & teach) == 0;
    for (int octet : m_oModel.m_oRecord.oWritableOctets) {
        const quint8 ignored = octet == 1 ? failed : 0;
        if (octet != 16 && (quint8(record.at(octet)) & ~ignored) != (quint8(written.at(octet)) & ~ignored))
            secondModeTeach = false;
    }
    for (int octet : m_oModel.m_oRecord.oWritableOctets)
        record[octet] = written.at(octet);
    if (teach && ((quint8(record.at(1)) & teach) || secondModeTeach)) {
        quint8 config2 = quint8(record.at(1)) & ~teach;
        config2 = m_bTeachFails ? (config2 | failed) : (config2 & ~failed);
        record[1] = char(config2);
        vLog(QStringLiteral("TEACH %1").arg(m_bTeachFails ? QStringLiteral("FAILED") : QStringLiteral("OK")));
    }
    if (quint8(written.at(16)) == m_oModel.m_oRecord.nPermanentMarker)
        record[5] = char(quint8(record.at(5)) + 1);
    vLog(QStringLiteral("RECORD %1 %2")
             .arg(quint8(written.at(16)), 2, 16, QLatin1Char('0'))
             .arg(QString::fromLatin1(record.toHex(' ').toUpper())));
    return 0;
}

QByteArray IoLinkMasterSim::oServiceAnswer(int command, const QByteArray& data)
{
    const int header = command == 0x27 ? 0 : 3;
    if (data.size() < header + (command == 0x24 ? 1 : 0)) {
        vLog(QStringLiteral("RX SHORT-DATA %1").arg(command, 2, 16, QLatin1Char('0')));
        return QByteArray();
    }
    const SimDeviceModel::Address address =
        header ? SimDeviceModel::Address(quint8(data.at(0)) | quint8(data.at(1)) << 8, quint8(data.at(2)))
               : SimDeviceModel::Address();
    switch (command) {
    case 0x26:
        m_eService = Service::Read;
        m_oServiceAddress = address;
        return oAnswerFrame(0x26, QByteArray());
    case 0x24:
        m_eService = Service::Write;
        m_oServiceAddress = address;
        m_nServiceError = nWrite(address, data.mid(3));
        m_nWriteResult = m_bRefusalInResult ? m_nServiceError : 0;
        if (!m_bRefusalInFetch)
            m_nServiceError = 0;
        return oAnswerFrame(0x24, QByteArray());
    default: {  // 27: the answer of the last service, once
        const Service service = m_eService;
        m_eService = Service::None;
        int error = service == Service::Write ? m_nServiceError : 0;
        QByteArray value;
        if (service == Service::Read)
            value = oReadValue(m_oServiceAddress, &error);
        if (error != 0)
            return oFetchAnswer(QByteArray(1, char(ServiceErrorLead)) + char(error));
        if (service == Service::Write && m_bLeaveArmed) {
            m_bLeaveArmed = false;
            m_bLeft = true;
        }
        if (service == Service::Write && m_bRestartArmed) {
            m_bRestartArmed = false;
            m_nSilentUntil = m_oClock.elapsed() + m_oModel.m_oService.nRestartSilentMs;
        }
        if (service != Service::Read)
            return oAnswerFrame(0x27, QByteArray());
        QByteArray answer = oFetchAnswer(value);
        const int lead = m_oModel.m_oParameters.value(m_oServiceAddress).nFetchLead;
        if (lead >= 0)
            answer[0] = char(lead);
        return answer;
    }
    }
}

QByteArray IoLinkMasterSim::oFetchAnswer(const QByteArray& value) const
{
    const int lead = qMin(0xFF, m_oModel.m_oService.nLeadBase + value.size());
    QByteArray answer = oAnswerFrame(0x27, value);
    answer[0] = char(lead);
    return answer;
}

QByteArray IoLinkMasterSim::oReadValue(const SimDeviceModel::Address& address, int* error)
{
    auto failing = m_oReadErrors.find(address);
    if (failing != m_oReadErrors.end()) {
        *error = failing->first;
        if (--failing->second <= 0)
            m_oReadErrors.erase(failing);
        return QByteArray();
    }
    const SimDeviceModel::Profile& profile = m_oModel.m_oProfile;
    if (address.first == profile.nIndex && address.second >= 0 && address.second < profile.nChunks) {
        // The profile is taken at its first chunk; the others are cut from the same one.
        if (address.second == 0 || m_oProfileTaken.isEmpty()) {
            const QList<int>& v = profile.oCalibration;
            const auto table = SimProcessData::oCalibrationTable(
                quint64(nStoredNumber(v.at(0), false)), qint32(nStoredNumber(v.at(1), true)),
                nStoredNumber(v.at(2), true), qint32(nStoredNumber(v.at(3), true)), profile.nSamples);
            const double distance = m_oProcessData.nDistance(m_oClock.elapsed()) / 1000.0;
            m_oProfileTaken = m_oProcessData.oProfile(distance, table);
        }
        const int offset = address.second * profile.nChunkBytes;
        return QByteArray(1, char(address.second)) + m_oProfileTaken.mid(offset, profile.nChunkBytes);
    }
    if (!m_oModel.m_oParameters.contains(address)) {
        *error = ErrorNoIndex;
        return QByteArray();
    }
    *error = 0;
    return m_oModel.m_oParameters.value(address).value;
}

int IoLinkMasterSim::nWrite(const SimDeviceModel::Address& address, const QByteArray& value)
{
    const SimDeviceModel::Service& service = m_oModel.m_oService;
    // A refusal set for the address holds for the reset command too.
    auto refused = m_oWriteErrors.find(address);
    if (refused != m_oWriteErrors.end()) {
        const int code = refused->first;
        if (--refused->second <= 0)
            m_oWriteErrors.erase(refused);
        return code;
    }
    if (address.first == service.nResetIndex && value == service.oResetValue) {
        m_oModel.m_oParameters = m_oDefaults;
        vLog(QStringLiteral("RESET"));
        return 0;
    }
    if (address.first == service.nPasswordIndex && address.second == 0) {
        if (value != service.oPassword)
            return 0x40;
        vSetDeviceState(2);
        vLog(QStringLiteral("UNLOCKED"));
        return 0;
    }
    if (address.first == service.nLeaveIndex && address.second == 0 && value == service.oLeaveValue) {
        m_bLeaveArmed = true;
        vLog(QStringLiteral("LEAVE"));
        return 0;
    }
    if (address.first == service.nRestartIndex && address.second == 0 && service.oRestartValues.contains(value)) {
        m_bRestartArmed = true;
        vLog(QStringLiteral("RESTART"));
        return 0;
    }
    auto it = m_oModel.m_oParameters.find(address);
    if (it == m_oModel.m_oParameters.end())
        return ErrorNoIndex;
    if (it->readOnly)
        return ErrorReadOnly;
    if (service.bLengthCheck && !it->variableLength && value.size() != it->value.size())
        return value.size() > it->value.size() ? ErrorTooLong : ErrorTooShort;
    it->value = value;
    vAfterWrite(address, value);
    return 0;
}

void IoLinkMasterSim::vTeach(const QList<int>& indexes)
{
    if (indexes.isEmpty())
        return;
    const double perMm = m_oModel.m_oProcessData.dUnitsPerMm > 0 ? m_oModel.m_oProcessData.dUnitsPerMm : 1.0;
    const qint64 millimetres = qRound64(m_oProcessData.nDistance(m_oClock.elapsed()) / perMm);
    for (int index : indexes) {
        auto it = m_oModel.m_oParameters.find(SimDeviceModel::Address(index, 0));
        if (it == m_oModel.m_oParameters.end())
            continue;
        it->value = SimDeviceModel::oNumber(millimetres, qMax(1, it->value.size()));
        vLog(QStringLiteral("TEACH %1 %2").arg(index).arg(millimetres));
    }
}

void IoLinkMasterSim::vAfterWrite(const SimDeviceModel::Address& address, const QByteArray& value)
{
    // The download's system commands: start (03), end (04) and store (05).
    if (address == SimDeviceModel::Address(2, 0) && value.size() == 1 && value.at(0) >= '\x03' && value.at(0) <= '\x05') {
        m_bDownloading = value.at(0) == '\x03';
        static const char* const logs[] = {"DOWNLOAD START", "DOWNLOAD END", "DOWNLOAD STORE"};
        vLog(QLatin1String(logs[value.at(0) - '\x03']));
    }
    vTeach(m_oModel.m_oParameters.value(address).oTeaches);
    const QMap<QByteArray, QPair<int, QByteArray>> sets = m_oModel.m_oParameters.value(address).oSets;
    const auto set = sets.constFind(value);
    if (set != sets.constEnd()) {
        auto target = m_oModel.m_oParameters.find(SimDeviceModel::Address(set->first, 0));
        if (target != m_oModel.m_oParameters.end()) {
            target->value = set->second;
            vLog(QStringLiteral("SET %1").arg(set->first));
        }
    }
    const SimDeviceModel::Banks& banks = m_oModel.m_oBanks;
    if (banks.nSelector < 0 || address != SimDeviceModel::Address(banks.nSelector, 0) || value.isEmpty())
        return;
    int bank = 0;
    for (char byte : value)
        bank = bank << 8 | quint8(byte);
    if (bank >= banks.nCount || bank == m_nBank)
        return;
    for (int index : banks.oIndexes) {
        auto it = m_oModel.m_oParameters.find(SimDeviceModel::Address(index, 0));
        if (it == m_oModel.m_oParameters.end())
            continue;
        m_oBankStore[m_nBank][index] = it->value;
        if (m_oBankStore.value(bank).contains(index))
            it->value = m_oBankStore.value(bank).value(index);
        else if (banks.oValues.value(bank).contains(index))
            it->value = banks.oValues.value(bank).value(index);
        else
            it->value = m_oDefaults.value(SimDeviceModel::Address(index, 0)).value;
    }
    m_nBank = bank;
    vLog(QStringLiteral("BANK %1").arg(bank));
}

qint64 IoLinkMasterSim::nStoredNumber(int index, bool isSigned) const
{
    const QByteArray bytes = m_oModel.m_oParameters.value(SimDeviceModel::Address(index, 0)).value.right(8);
    if (bytes.isEmpty())
        return 0;
    quint64 value = isSigned && quint8(bytes.at(0)) & 0x80 ? ~quint64(0) : 0;
    for (char c : bytes)
        value = value << 8 | quint8(c);
    return qint64(value);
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
