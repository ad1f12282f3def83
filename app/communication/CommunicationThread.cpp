#include "app/communication/CommunicationThread.h"

#include "app/communication/AnswerMatcher.h"
#include "app/communication/SerialPortDevice.h"
#include "app/communication/TCPIPDevice.h"
#include "morlix/PortSettings.h"
#include "utils/platform/Pause.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

namespace AppCore {
namespace Communication {

namespace {
constexpr int TypeSerial = 0;
constexpr int TypeTcp = 1;
constexpr int TypeSerialAscii = 3;
constexpr int LastId = 32765;
constexpr int SendPauseMs = 50;
// The bytes kept while waiting for one answer; what arrives beyond them is dropped.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;
// TCP/IP: the pause before connecting again grows from the first to the last value.
constexpr int FirstReconnectDelayMs = 250;
constexpr int MaxReconnectDelayMs = 4000;
// A connection lost after this long is made again without a pause.
constexpr int SteadyConnectionMs = 2000;
} // namespace

class CommunicationThreadPrivate
{
public:
    std::deque<Morlix::CommunicationInterface::DataFrame*> m_oFrameQueue;
    std::map<Morlix::CommunicationInterface::DataFrame*, unsigned int> m_oFrameIds;
    // Set once (serial: by vSetPortSettings; TCP/IP: by the worker) and kept until destruction.
    std::atomic<AbstractDevice*> m_poDevice{nullptr};
    Morlix::PortSettings m_oPortSettings;
    std::atomic<bool> m_bRunning{false};
    int m_nNextId = 1;
    std::atomic<bool> m_bContinuousMeasure{false};
    // True while the worker waits with nothing queued (with the mutex held: it is in its wait).
    bool m_bWorkerIdle = false;
    // A frame whose first request the appending thread has written already, and since when.
    Morlix::CommunicationInterface::DataFrame* m_poSentAhead = nullptr;
    QElapsedTimer m_oSentAheadClock;

    // The typed views of m_poDevice (at most one is set).
    std::atomic<SerialPortDevice*> m_poSerial{nullptr};
    std::atomic<TCPIPDevice*> m_poTcp{nullptr};
    // The connection type the worker works with; written on the GUI thread.
    std::atomic<int> m_nConnectionType{TypeSerial};
    // Wakes the idle worker: a frame was appended, the channel stops, or a request below.
    QWaitCondition m_oWake;
    QThread* m_poWorker = nullptr;
    // Requests for the TCP/IP socket, which only its own (worker) thread may touch.
    std::atomic<bool> m_bTcpSettingsPending{false};
    std::atomic<bool> m_bTcpClosePending{false};
    std::atomic<bool> m_bTcpDiscardPending{false};
    // The window wants the TCP/IP connection: true until it closes it, again once it sets
    // settings or opens. While true the worker reconnects a lost connection.
    std::atomic<bool> m_bTcpWanted{true};
    // Worker only: the pause before the next connection attempt, counted from the last attempt;
    // whether a connection was up when last looked at, and since when.
    int m_nReconnectDelayMs = 0;
    QElapsedTimer m_oSinceAttempt;
    bool m_bTcpUp = false;
    // Worker only: the matcher of the last expected answer. A window that polls asks for the
    // same answer request after request; its pattern is looked at and compiled once.
    std::unique_ptr<AnswerMatcher> m_poMatcher;
    std::string m_oMatcherPattern;

    // Worker only: the matcher for `pattern` with the given framing.
    AnswerMatcher& oMatcher(const std::string& pattern, int lengthAt, int overhead, const std::string& endMark)
    {
        // An empty pattern and ".*" both take any answer: a read-all that alternates the two
        // (each request "anything", each fetch no pattern) keeps one matcher for both.
        const bool same = m_poMatcher
            && (m_oMatcherPattern == pattern || (m_poMatcher->bMatchesAnything() && AnswerMatcher::bAnything(pattern)));
        if (!same) {
            m_poMatcher = std::make_unique<AnswerMatcher>(pattern);
            m_oMatcherPattern = pattern;
        }
        m_poMatcher->vSetFraming(lengthAt, overhead, MaxAnswerBytes, endMark);
        return *m_poMatcher;
    }

    // Worker only. Connects the socket when it is down and wanted; true when it is connected.
    // Continuous mode reconnects on its own and keeps a pause between attempts that doubles
    // from 250 ms to at most 4 s while they fail (or while connections are lost within
    // moments); a frame (`now`) tries at once, as the window asks for it.
    bool bConnectTcp(TCPIPDevice* tcp, bool now)
    {
        if (tcp->state() == QAbstractSocket::ConnectedState)
            return true;
        if (m_bTcpUp) {
            // The connection was lost (hang-up): reconnect at once after a steady connection.
            m_bTcpUp = false;
            m_nReconnectDelayMs = m_oSinceAttempt.elapsed() >= SteadyConnectionMs ? 0 : nLongerDelay();
        }
        if (!m_bTcpWanted || (!now && nMsUntilReconnect() > 0))
            return false;
        const bool connected = tcp->bOpen();
        m_oSinceAttempt.start();
        m_bTcpUp = connected;
        if (!connected) {
            m_nReconnectDelayMs = nLongerDelay();
            qWarning().noquote() << QStringLiteral("TCP/IP connection to %1:%2 failed: %3 (next attempt in %4 ms)")
                                        .arg(QString::fromStdString(tcp->poPortSettings()->oIpAddress))
                                        .arg(tcp->poPortSettings()->nTcpPort & 0xFFFF)
                                        .arg(tcp->errorString())
                                        .arg(m_nReconnectDelayMs);
        }
        return connected;
    }

    int nLongerDelay() const
    {
        return std::min(std::max(2 * m_nReconnectDelayMs, FirstReconnectDelayMs), MaxReconnectDelayMs);
    }

    // Worker only: milliseconds until a connection may be attempted again (0: now).
    int nMsUntilReconnect() const
    {
        if (!m_oSinceAttempt.isValid())
            return 0;
        return int(std::max<qint64>(0, m_nReconnectDelayMs - m_oSinceAttempt.elapsed()));
    }

    // The identifier handed out for a frame, removed from the map; 0 when it has none.
    // Called with the channel's mutex held.
    unsigned int nTakeFrameId(Morlix::CommunicationInterface::DataFrame* frame)
    {
        auto it = m_oFrameIds.find(frame);
        if (it == m_oFrameIds.end())
            return 0;
        const unsigned int id = it->second;
        m_oFrameIds.erase(it);
        return id;
    }

    bool bTcpRequestsPending() const
    {
        return m_bTcpSettingsPending || m_bTcpClosePending || m_bTcpDiscardPending;
    }

    // Called with the channel's mutex held. A frame appended to an idle binary serial channel has
    // its first request written at once, as the worker would write it (stale input discarded,
    // then the request in one write): the device works on it while the worker wakes up. Requests
    // with a character delay or a pause before or after them are always the worker's.
    void vSendAhead(Morlix::CommunicationInterface::DataFrame* frame)
    {
        SerialPortDevice* serial = m_poSerial;
        if (!m_bWorkerIdle || !serial || m_nConnectionType != TypeSerial || m_oFrameQueue.size() != 1
            || frame->empty())
            return;
        const Morlix::CommunicationInterface::DataSequence& first = frame->front();
        if (first.nCharDelay != 0 || first.nPostSendPause > 0 || first.nPauseBeforeMs > 0)
            return;
        serial->vDiscardInput();
        serial->nWriteData(first.oRequest);
        m_oSentAheadClock.start();
        m_poSentAhead = frame;
        m_bWorkerIdle = false;
    }
};

CommunicationThread::CommunicationThread()
    : m_poPrivate(new CommunicationThreadPrivate)
{
}

CommunicationThread::~CommunicationThread()
{
    vStopThread();
    if (m_poPrivate->m_poWorker) {
        m_poPrivate->m_poWorker->wait();
        delete m_poPrivate->m_poWorker;
    }
    QMutexLocker locker(&m_oMutex);
    delete m_poPrivate->m_poDevice.load();  // a serial device; the worker frees its socket
    delete m_poPrivate;
    m_poPrivate = nullptr;
}

int CommunicationThread::appendDataFrame(Morlix::CommunicationInterface::DataFrame* frame)
{
    if (!frame)
        return 0;
    CommunicationThreadPrivate* d = m_poPrivate;
    int id;
    {
        QMutexLocker locker(&m_oMutex);
        d->m_oFrameQueue.push_back(frame);
        id = d->m_nNextId;
        d->m_nNextId = (d->m_nNextId >= LastId) ? 1 : d->m_nNextId + 1;
        d->m_oFrameIds[frame] = unsigned(id);
        if (!d->m_bRunning && !d->m_poWorker) {
            d->m_bRunning = true;
            d->m_poWorker = QThread::create([this] { run(); });
            d->m_poWorker->setObjectName(QStringLiteral("CommunicationThread"));
            d->m_poWorker->start(QThread::InheritPriority);
            return id;
        }
        d->vSendAhead(frame);
    }
    // Woken after the lock is given up, so the worker does not wake only to wait for it. A worker
    // about to wait has either seen the frame or is already counted among the waiters.
    d->m_oWake.wakeAll();
    return id;
}

bool CommunicationThread::getContinousMeasureState()
{
    return m_poPrivate->m_bContinuousMeasure;
}

void CommunicationThread::setContinousMeasureState(bool value)
{
    CommunicationThreadPrivate* d = m_poPrivate;
    d->m_bContinuousMeasure = value;
    if (SerialPortDevice* serial = d->m_poSerial) {
        serial->vDiscardInput();
    } else if (d->m_poTcp) {
        QMutexLocker locker(&m_oMutex);
        d->m_bTcpDiscardPending = true;
        d->m_oWake.wakeAll();
    }
    if (value) {
        QMutexLocker locker(&m_oMutex);
        d->m_oWake.wakeAll();
    }
}

int CommunicationThread::getHardwareDevicesCount()
{
    AbstractDevice* device = m_poPrivate->m_poDevice;
    return device ? device->nHardwareDevicesCount() : 0;
}

void CommunicationThread::vSetPortSettings(const Morlix::PortSettings& settings)
{
    CommunicationThreadPrivate* d = m_poPrivate;
    {
        QMutexLocker locker(&m_oMutex);
        d->m_oPortSettings = settings;
        d->m_nConnectionType = settings.nConnectionType;
        d->m_bTcpWanted = true;
    }
    if (!d->m_poDevice) {
        if (settings.nConnectionType != TypeSerial && settings.nConnectionType != TypeSerialAscii)
            return;
        auto* serial = new SerialPortDevice;
        d->m_poSerial = serial;
        d->m_poDevice = serial;
    }
    if (SerialPortDevice* serial = d->m_poSerial) {
        serial->vSetPortSettings(settings);
    } else if (d->m_poTcp) {
        // The socket belongs to the worker: it takes the new settings on its next pass.
        QMutexLocker locker(&m_oMutex);
        d->m_bTcpSettingsPending = true;
        d->m_oWake.wakeAll();
    }
}

Morlix::PortSettings* CommunicationThread::poPortSettings()
{
    return &m_poPrivate->m_oPortSettings;
}

bool CommunicationThread::bOpenConnection()
{
    // Only a serial device is opened here; a TCP/IP connection is made by the worker.
    CommunicationThreadPrivate* d = m_poPrivate;
    if (d->m_nConnectionType == TypeTcp) {
        QMutexLocker locker(&m_oMutex);
        d->m_bTcpWanted = true;
        d->m_oWake.wakeAll();
        return false;
    }
    SerialPortDevice* serial = d->m_poSerial;
    if (!serial || serial->poPortSettings()->oPortName.isEmpty())
        return false;
    return serial->bOpen();
}

bool CommunicationThread::bPortWasInUse() const
{
    const SerialPortDevice* serial = m_poPrivate->m_poSerial;
    return serial && serial->eOpenFailure() == SerialPortDevice::OpenFailure::InUse;
}

void CommunicationThread::vCloseConnection()
{
    CommunicationThreadPrivate* d = m_poPrivate;
    if (SerialPortDevice* serial = d->m_poSerial) {
        serial->vClose();
    } else if (d->m_poTcp) {
        QMutexLocker locker(&m_oMutex);
        d->m_bTcpWanted = false;
        d->m_bTcpClosePending = true;
        d->m_oWake.wakeAll();
    }
}

bool CommunicationThread::bIsRunning() const
{
    return m_poPrivate->m_poWorker && m_poPrivate->m_poWorker->isRunning();
}

void CommunicationThread::run()
{
    CommunicationThreadPrivate* d = m_poPrivate;
    if (d->m_nConnectionType == TypeTcp && !d->m_poDevice) {
        Morlix::PortSettings settings;
        {
            QMutexLocker locker(&m_oMutex);
            settings = d->m_oPortSettings;
        }
        auto* tcp = new TCPIPDevice;
        tcp->vSetPortSettings(settings);
        d->m_poTcp = tcp;
        d->m_poDevice = tcp;
        // On failure writes are dropped and reads stay empty (sequences go unanswered) until a
        // later attempt connects.
        d->bConnectTcp(tcp, true);
    }
    TCPIPDevice* tcp = d->m_poTcp;

    auto serviceTcpRequests = [this, d, tcp] {
        if (!tcp)
            return;
        if (d->m_bTcpSettingsPending.exchange(false)) {
            QMutexLocker locker(&m_oMutex);
            const Morlix::PortSettings settings = d->m_oPortSettings;
            locker.unlock();
            tcp->vSetPortSettings(settings);
            d->m_nReconnectDelayMs = 0;  // new settings: the next attempt need not wait
        }
        if (d->m_bTcpClosePending.exchange(false))
            tcp->vClose();
        if (d->m_bTcpDiscardPending.exchange(false))
            tcp->vDiscardInput();
    };

    QMutexLocker locker(&m_oMutex);
    while (d->m_bRunning) {
        if (d->bTcpRequestsPending()) {
            locker.unlock();
            serviceTcpRequests();
            locker.relock();
        }
        bool readPacket = false;
        // Queued requests go first: a packet read may wait for data that only a request starts.
        if (d->m_bContinuousMeasure && tcp && d->m_nConnectionType == TypeTcp && d->m_oFrameQueue.empty()) {
            // The packet read waits on the socket, not holding the queue lock. A lost
            // connection is made again, with a growing pause between attempts.
            locker.unlock();
            if (d->bConnectTcp(tcp, false)) {
                bool timedOut = false;
                const QByteArray packet = tcp->oReadPacket(&timedOut);
                if (packet.size() == TCPIPDevice::PacketSize)
                    emit emitReceivedDataNoQuery(packet, double(QDateTime::currentMSecsSinceEpoch()));
                readPacket = true;
            }
            locker.relock();
        }
        const bool framesQueued = !d->m_oFrameQueue.empty();
        while (!d->m_oFrameQueue.empty()) {
            DataFrame* frame = d->m_oFrameQueue.front();
            d->m_oFrameQueue.pop_front();
            const bool sentAhead = frame == d->m_poSentAhead;
            const QElapsedTimer sentClock = d->m_oSentAheadClock;
            d->m_poSentAhead = nullptr;
            locker.unlock();
            serviceTcpRequests();
            vWorkFrame(frame, sentAhead ? &sentClock : nullptr);
            locker.relock();
            const unsigned int id = d->nTakeFrameId(frame);
            locker.unlock();
            emit emitFinished(id);
            locker.relock();
        }
        if (!d->m_bRunning || readPacket || framesQueued || d->bTcpRequestsPending())
            continue;
        if (d->m_bContinuousMeasure && tcp && d->m_bTcpWanted)
            d->m_oWake.wait(&m_oMutex, ulong(std::max(1, d->nMsUntilReconnect())));  // then reconnect
        else {
            d->m_bWorkerIdle = true;
            d->m_oWake.wait(&m_oMutex);
            d->m_bWorkerIdle = false;
        }
    }
    locker.unlock();
    if (tcp) {
        tcp->vClose();
        // The socket belongs to this thread: free it here.
        d->m_poDevice = nullptr;
        d->m_poTcp = nullptr;
        delete tcp;
    }
}

void CommunicationThread::vWorkFrame(DataFrame* frame, const QElapsedTimer* sentAhead)
{
    CommunicationThreadPrivate* d = m_poPrivate;
    for (DataSequence& sequence : *frame) {
        // The first request of a frame sent ahead is on its way; its time-out runs from its write.
        const QElapsedTimer* sent = &sequence == &frame->front() ? sentAhead : nullptr;
        if (!d->m_bRunning)
            break;
        AbstractDevice* device = d->m_poDevice;
        if (!device) {
            sequence.nResult = 0;  // nothing to talk to
            continue;
        }
        const int type = d->m_nConnectionType;
        SerialPortDevice* serial = d->m_poSerial;
        TCPIPDevice* tcp = d->m_poTcp;

        // Discard stale input (on TCP/IP this also notices a hang-up), then make sure a wanted
        // TCP/IP connection is up.
        QElapsedTimer clock;
        if (sent) {
            clock = *sent;
        } else {
            if (sequence.nPauseBeforeMs > 0 && !bPauseBeforeSending(sequence.nPauseBeforeMs))
                break;  // the channel stops
            if (tcp) {
                tcp->vDiscardInput();
                d->bConnectTcp(tcp, true);
            } else if (serial) {
                serial->vDiscardInput();
            } else {
                device->oReadData();
            }
            vSendSequence(sequence);
            clock.start();
        }
        if (type == TypeTcp && sequence.oExpectedAnswer.empty()) {
            sequence.nResult = 1;
            continue;
        }
        bool matched = false;
        if (sequence.dTimeout != 0.0) {
            AnswerMatcher& matcher = d->oMatcher(sequence.oExpectedAnswer, sequence.nLengthAt, sequence.nFrameOverhead, sequence.oFrameEnd);
            std::string buffer;
            bool full = false;
            // Keeps the new bytes (up to the bound) and tells whether the answer is there now.
            auto take = [&](const std::string& received) {
                const std::string bytes = type != TypeTcp ? oFilterReceivedData(received) : received;
                if (bytes.empty())
                    return false;
                const std::size_t newFrom = buffer.size();
                const std::size_t room = MaxAnswerBytes - newFrom;
                if (bytes.size() > room) {
                    buffer.append(bytes, 0, room);
                    full = true;
                } else {
                    buffer += bytes;
                }
                return bCheckAnswer(sequence, matcher, buffer, newFrom);
            };
            // A serial request just written has no answer yet: wait for one before reading.
            bool read = serial == nullptr;
            for (;;) {
                if (read && take(tcp ? tcp->oReadBytes().toStdString() : device->oReadData())) {
                    matched = true;
                    break;
                }
                read = true;
                if (full) {
                    // Nothing beyond the bound can be part of the answer: stop reading now
                    // instead of buffering a flood for the whole time-out.
                    qWarning().noquote()
                        << QStringLiteral("Channel: %1 bytes arrived without the expected answer \"%2\"; "
                                          "the rest is dropped and the request counts as unanswered")
                               .arg(MaxAnswerBytes)
                               .arg(QString::fromStdString(sequence.oExpectedAnswer));
                    break;
                }
                const double elapsed = double(clock.elapsed());
                if (elapsed >= sequence.dTimeout)
                    break;
                const int remaining = int(std::ceil(sequence.dTimeout - elapsed));
                // Wait on the transport for the rest of the time-out.
                bool ready;
                bool alive;
                if (serial) {
                    ready = serial->bWaitForReadyRead(remaining);
                    alive = serial->bIsOpen();
                } else if (tcp) {
                    ready = tcp->bytesAvailable() > 0 || tcp->waitForReadyRead(remaining);
                    alive = tcp->state() == QAbstractSocket::ConnectedState || tcp->bytesAvailable() > 0;
                } else {
                    ready = false;
                    alive = false;
                }
                if (!ready && !alive) {
                    // Closed or hung up: nothing more can arrive for this sequence.
                    if (tcp)
                        matched = take(tcp->oReadBytes().toStdString());
                    break;
                }
            }
        }
        if (!matched && sequence.nResult != 1)
            sequence.nResult = 0;
    }
}

bool CommunicationThread::bPauseBeforeSending(int ms)
{
    // A wait on the channel's wake-up, so that a channel told to stop does not send afterwards.
    CommunicationThreadPrivate* d = m_poPrivate;
    const QDeadlineTimer until(ms, Qt::PreciseTimer);
    QMutexLocker locker(&m_oMutex);
    while (d->m_bRunning && !until.hasExpired())
        d->m_oWake.wait(&m_oMutex, until);
    return d->m_bRunning;
}

void CommunicationThread::vSendSequence(DataSequence& sequence)
{
    AbstractDevice* device = m_poPrivate->m_poDevice;
    if (!device)
        return;
    const int type = m_poPrivate->m_nConnectionType;
    const std::string& request = sequence.oRequest;
    if (sequence.nCharDelay != 0 && !request.empty()) {
        for (size_t i = 0; i < request.size(); ++i) {
            device->nWriteData(std::string(1, request[i]));
            if (i + 1 < request.size())
                Utils::Platform::Pause::sleep(sequence.nCharDelay);
        }
    } else if (!(type == TypeSerialAscii && request == " ")) {
        device->nWriteData(request);
    }
    if (type == TypeSerialAscii)
        Utils::Platform::Pause::sleep(SendPauseMs);
    if (sequence.nPostSendPause > 0)
        Utils::Platform::Pause::sleep(SendPauseMs);
}

std::string CommunicationThread::oFilterReceivedData(const std::string& data) const
{
    if (m_poPrivate->m_nConnectionType != TypeSerialAscii)
        return data;
    std::string result;
    result.reserve(data.size());
    for (char c : data) {
        if (c != '\0')
            result += c;
    }
    return result;
}

bool CommunicationThread::bCheckAnswer(DataSequence& sequence, AnswerMatcher& matcher, const std::string& buffer,
                                       std::size_t newFrom) const
{
    const bool matched = matcher.bMatches(buffer, newFrom);
    sequence.nResult = matched ? 1 : 0;
    sequence.oAnswer = buffer;
    return matched;
}

void CommunicationThread::vStopThread()
{
    CommunicationThreadPrivate* d = m_poPrivate;
    d->m_bRunning = false;
    QMutexLocker locker(&m_oMutex);
    d->m_poSentAhead = nullptr;
    d->m_oWake.wakeAll();
    while (!d->m_oFrameQueue.empty()) {
        DataFrame* frame = d->m_oFrameQueue.front();
        d->m_oFrameQueue.pop_front();
        const unsigned int id = d->nTakeFrameId(frame);
        locker.unlock();
        emit emitFinished(id);
        locker.relock();
    }
}

} // namespace Communication
} // namespace AppCore
