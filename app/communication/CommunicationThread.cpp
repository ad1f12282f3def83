#include "app/communication/CommunicationThread.h"

#include "app/communication/SerialPortDevice.h"
#include "app/communication/TCPIPDevice.h"
#include "morlix/PortSettings.h"
#include "utils/platform/Pause.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegExp>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cmath>
#include <deque>
#include <map>

namespace AppCore {
namespace Communication {

namespace {
constexpr int TypeSerial = 0;
constexpr int TypeTcp = 1;
constexpr int TypeSerialAscii = 3;
constexpr int LastId = 32765;
constexpr int SendPauseMs = 50;
constexpr int IdleRetryMs = 500;  // continuous mode without a connection: retry interval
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
    QMutexLocker locker(&m_oMutex);
    CommunicationThreadPrivate* d = m_poPrivate;
    d->m_oFrameQueue.push_back(frame);
    const int id = d->m_nNextId;
    d->m_nNextId = (d->m_nNextId >= LastId) ? 1 : d->m_nNextId + 1;
    d->m_oFrameIds[frame] = unsigned(id);
    if (!d->m_bRunning && !d->m_poWorker) {
        d->m_bRunning = true;
        d->m_poWorker = QThread::create([this] { run(); });
        d->m_poWorker->setObjectName(QStringLiteral("CommunicationThread"));
        d->m_poWorker->start(QThread::InheritPriority);
    } else {
        d->m_oWake.wakeAll();
    }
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
    SerialPortDevice* serial = m_poPrivate->m_poSerial;
    if (!serial || serial->poPortSettings()->oPortName.isEmpty())
        return false;
    return serial->bOpen();
}

void CommunicationThread::vCloseConnection()
{
    CommunicationThreadPrivate* d = m_poPrivate;
    if (SerialPortDevice* serial = d->m_poSerial) {
        serial->vClose();
    } else if (d->m_poTcp) {
        QMutexLocker locker(&m_oMutex);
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
        tcp->bOpen();  // on failure writes are dropped and reads stay empty: sequences time out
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
        if (d->m_bContinuousMeasure && tcp && d->m_nConnectionType == TypeTcp
            && tcp->state() == QAbstractSocket::ConnectedState) {
            // The packet read waits on the socket, not holding the queue lock.
            locker.unlock();
            bool timedOut = false;
            const QByteArray packet = tcp->oReadPacket(&timedOut);
            if (packet.size() == TCPIPDevice::PacketSize)
                emit emitReceivedDataNoQuery(packet, double(QDateTime::currentMSecsSinceEpoch()));
            locker.relock();
            readPacket = true;
        }
        while (!d->m_oFrameQueue.empty()) {
            DataFrame* frame = d->m_oFrameQueue.front();
            d->m_oFrameQueue.pop_front();
            locker.unlock();
            serviceTcpRequests();
            vWorkFrame(frame);
            locker.relock();
            const unsigned int id = d->nTakeFrameId(frame);
            locker.unlock();
            emit emitFinished(id);
            locker.relock();
        }
        if (!d->m_bRunning || readPacket || d->bTcpRequestsPending())
            continue;
        if (d->m_bContinuousMeasure && tcp)
            d->m_oWake.wait(&m_oMutex, IdleRetryMs);  // not connected: try again later
        else
            d->m_oWake.wait(&m_oMutex);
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

void CommunicationThread::vWorkFrame(DataFrame* frame)
{
    CommunicationThreadPrivate* d = m_poPrivate;
    for (DataSequence& sequence : *frame) {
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

        // Discard stale input.
        if (tcp)
            tcp->vDiscardInput();
        else
            device->oReadData();

        vSendSequence(sequence);

        QElapsedTimer clock;
        clock.start();
        if (type == TypeTcp && sequence.oExpectedAnswer.empty()) {
            sequence.nResult = 1;
            continue;
        }
        bool matched = false;
        if (sequence.dTimeout != 0.0) {
            std::string buffer;
            for (;;) {
                const std::string bytes = tcp ? tcp->oReadBytes().toStdString() : device->oReadData();
                if (!bytes.empty()) {
                    buffer += bytes;
                    if (type != TypeTcp)
                        buffer = oFilterReceivedData(buffer);
                    if (!buffer.empty() && bCheckAnswer(sequence, buffer)) {
                        matched = true;
                        break;
                    }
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
                    const std::string rest = tcp ? tcp->oReadBytes().toStdString() : std::string();
                    if (!rest.empty()) {
                        buffer += rest;
                        matched = bCheckAnswer(sequence, buffer);
                    }
                    break;
                }
            }
        }
        if (!matched && sequence.nResult != 1)
            sequence.nResult = 0;
    }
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

bool CommunicationThread::bCheckAnswer(DataSequence& sequence, const std::string& buffer) const
{
    // "Anything" (an empty pattern or ".*") needs no expression: most frames wait for that.
    if (sequence.oExpectedAnswer.empty() || sequence.oExpectedAnswer == ".*") {
        sequence.nResult = 1;
        sequence.oAnswer = buffer;
        return true;
    }
    const QString text = QString::fromLatin1(buffer.data(), int(buffer.size()));
    const QRegExp expression(QString::fromUtf8(sequence.oExpectedAnswer.c_str()), Qt::CaseSensitive,
                             QRegExp::RegExp);
    const bool matched = expression.indexIn(text, 0) != -1;
    sequence.nResult = matched ? 1 : 0;
    sequence.oAnswer = buffer;
    return matched;
}

void CommunicationThread::vStopThread()
{
    CommunicationThreadPrivate* d = m_poPrivate;
    d->m_bRunning = false;
    QMutexLocker locker(&m_oMutex);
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
