
#pragma once

#include "PtyPeer.h"
#include "app/communication/AnswerMatcher.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/communication/CommunicationThread.h"
#include "app/communication/HardwarePortScanner.h"
#include "app/communication/SerialPortDevice.h"
#include "app/communication/TCPIPDevice.h"
#include "app/devicemanager/ProtocolScanner.h"
#include "morlix/PortSettings.h"
#include "utils/Observer.h"
#include "utils/platform/Pause.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

using AppCore::Communication::CommunicationThread;
using Frame = Morlix::CommunicationInterface::DataFrame;
using Sequence = Morlix::CommunicationInterface::DataSequence;

namespace TestAppCommunicationSupport {

inline std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += char(v);
    return s;
}

// A master frame with its count and checksum.
inline std::string ioLinkFrame(int command, std::initializer_list<int> data)
{
    int a = command ^ 0x12;
    for (int v : data)
        a ^= v;
    auto bit = [a](int n) { return (a >> n) & 1; };
    const int check = (bit(7) ^ bit(5) ^ bit(3) ^ bit(1)) << 5 | (bit(6) ^ bit(4) ^ bit(2) ^ bit(0)) << 4
        | (bit(7) ^ bit(6)) << 3 | (bit(5) ^ bit(4)) << 2 | (bit(3) ^ bit(2)) << 1 | (bit(1) ^ bit(0));
    std::string frame{char(2 + data.size()), char(0x40 | check), char(command)};
    for (int v : data)
        frame += char(v);
    return frame;
}

inline Sequence step(const std::string& request, const std::string& pattern, double timeout)
{
    Sequence s;
    s.oRequest = request;
    s.oExpectedAnswer = pattern;
    s.dTimeout = timeout;
    return s;
}

inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The simulated IO-Link master as a child process on its own pseudo-terminal.
class SimMaster
{
public:
    explicit SimMaster(const QStringList& knobs = {})
    {
        const QString device = qEnvironmentVariable("KALVIO_SOURCE_DIR") + "/tools/sim/devices/iolink-generic.json";
        m_oProcess.start(qEnvironmentVariable("KALVIO_SIM_IOLINK"), QStringList{"--device", device} + knobs);
        if (m_oProcess.waitForStarted(5000) && m_oProcess.waitForReadyRead(5000))
            m_oPath = QString::fromLocal8Bit(m_oProcess.readLine()).trimmed();
    }
    ~SimMaster()
    {
        m_oProcess.write("quit\n");
        if (!m_oProcess.waitForFinished(3000))
            m_oProcess.kill();
        m_oProcess.waitForFinished(3000);
    }
    QString path() const { return m_oPath; }
    void command(const QByteArray& line)
    {
        m_oProcess.write(line + "\n");
        m_oProcess.waitForBytesWritten(1000);
    }
    // Log lines so far (after the device path).
    QStringList log()
    {
        m_oLog += QString::fromLocal8Bit(m_oProcess.readAllStandardOutput());
        return m_oLog.split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_oProcess;
    QString m_oPath;
    QString m_oLog;
};

inline Morlix::PortSettings serialSettings(const QString& path, int type = 0)
{
    Morlix::PortSettings settings;
    settings.oPortName = path;
    settings.nBaudRate = 115200;
    settings.nConnectionType = type;
    return settings;
}

inline Morlix::PortSettings tcpSettings(quint16 port)
{
    Morlix::PortSettings settings;
    settings.nConnectionType = 1;
    settings.oIpAddress = "127.0.0.1";
    settings.nTcpPort = port;
    return settings;
}

class ListWatcher : public Utils::Observer
{
public:
    void update(void*) override
    {
        ++m_nCalls;
        m_bOnGuiThread = QThread::currentThread() == qApp->thread();
    }
    int m_nCalls = 0;
    bool m_bOnGuiThread = false;
};

// Scan functions of pretend plug-ins for the probe tests.
inline QSemaphore g_oProbeEntered;
inline QSemaphore g_oProbeRelease;
inline Morlix::SensorBasic* scanNothing(AppCore::Communication::AbstractDevice*) { return nullptr; }
inline Morlix::SensorBasic* scanGroup0(AppCore::Communication::AbstractDevice*)
{
    auto* sensor = new Morlix::SensorBasic;
    sensor->setName("zero");
    return sensor;
}
inline Morlix::SensorBasic* scanGroup5(AppCore::Communication::AbstractDevice* device)
{
    auto* sensor = new Morlix::SensorBasic;
    sensor->setName("five");
    sensor->setGroup(5);
    sensor->setComPort(device ? device->poPortSettings()->oPortName.toStdString() : std::string());
    return sensor;
}
inline Morlix::SensorBasic* scanBlocking(AppCore::Communication::AbstractDevice* device)
{
    g_oProbeEntered.release();
    g_oProbeRelease.acquire();
    return scanGroup5(device);
}

} // namespace

using namespace TestAppCommunicationSupport;

class TestAppCommunication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Channel against the simulated IO-Link master.
    void ioLinkConversation();
    void framesInOrderWithOwnIdentifiers();
    void answerInPieces();
    void timeoutsAndSilence_data();
    void timeoutsAndSilence();
    void hangUpFailsPendingSequences();
    void idleChannelUsesNoCpu();
    void deleteWithFramesQueued();
    // Channel rules with a device written in the test.
    void nullFrameAndNoDevice();
    void identifiersWrapAt32765();
    void asciiRegisterConnection();
    void gatheredCharacterDelay();
    void pauseBeforeTheRequestOnTheChannelsThread();
    // TCP/IP on loopback.
    void tcpSequences();
    void tcpContinuousPackets();
    void tcpDevicePacketRead();
    void tcpPacketsReassembled_data();
    void tcpPacketsReassembled();
    void tcpReconnectsAfterHangUp();
    void tcpReconnectBacksOffUntilPeerListens();
    // Answer matching and the bound of the receive buffer.
    void answerMatcher_data();
    void answerMatcher();
    void framedAnswer_data();
    void framedAnswer();
    void floodWithNeverMatchingPattern_data();
    void floodWithNeverMatchingPattern();
    // Serial device.
    void serialReconfigureKeepsOpenState();
    void serialReconfigureKeepsTheLock();
    void serialOpenFailures_data();
    void serialOpenFailures();
    void portInUseToldOnlyWhenAsked();
    // Port inventory and serial probe.
    void portInventory();
    void serialPortsListedAsTheModuleLists();
    void serialPortInventoryOfATerminalFolder_data();
    void serialPortInventoryOfATerminalFolder();
    void probeReportsFirstGroupFind();
    void probeStops();

private:
    std::unique_ptr<CommunicationThread> openChannel(const QString& path, int type = 0)
    {
        std::unique_ptr<CommunicationThread> channel(new CommunicationThread);
        channel->vSetPortSettings(serialSettings(path, type));
        if (!channel->bOpenConnection())
            return nullptr;
        return channel;
    }
};
