// 1000 one-step frames (a 6-byte parameter read and its answer) through the channel against
// the simulated IO-Link master on a pseudo-terminal. The same exchange done straight on the
// serial device gives the simulator's own answer time; the difference is the channel's.
#include "app/communication/CommunicationThread.h"
#include "app/communication/SerialPortDevice.h"
#include "morlix/PortSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {
constexpr int Frames = 1000;
const std::string ReadRequest("\x05\x7A\x26\x41\x00\x01", 6);
// The master's answer: its length, then the check octet, then the request's command 0x26 as it
// stands or with bit 7 set (both forms are normal answers; the simulator sends the second).
constexpr std::size_t AnswerBytes = 3;
const char* const AnswerPattern = "\\x0002[\\x0000-\\x00FF][\\x0026\\x00A6]";

bool bIsReadAnswer(const std::string& answer)
{
    return answer.size() == AnswerBytes && answer[0] == '\x02'
           && (answer[2] == '\x26' || answer[2] == char(0xA6));
}

QString startSim(QProcess& sim, const QString& log)
{
    sim.setStandardOutputFile(log);
    sim.setStandardInputFile(QProcess::nullDevice());
    const QString program = qEnvironmentVariable("KALVIO_SIM_IOLINK", QStringLiteral(KALVIO_SIM_IOLINK_PATH));
    sim.start(program, {"--device", QStringLiteral(KALVIO_SIM_DEVICES_DIR) + "/iolink-generic.json"});
    if (!sim.waitForStarted(5000))
        return QString();
    QFile file(log);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray line = file.readLine();
            file.close();
            if (line.endsWith('\n'))
                return QString::fromLocal8Bit(line).trimmed();
        }
        QThread::msleep(5);
    }
    return QString();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QProcess sim;
    const QString path = startSim(sim, dir.filePath("sim.log"));
    if (path.isEmpty()) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }
    Morlix::PortSettings settings;
    settings.oPortName = path;
    settings.nBaudRate = 115200;

    // The simulator's answer time: the same exchange straight on the device.
    double directMs = 0;
    {
        AppCore::Communication::SerialPortDevice device;
        device.vSetPortSettings(settings);
        if (!device.bOpen()) {
            std::fprintf(stderr, "the simulator's device %s did not open\n", qPrintable(path));
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < Frames; ++i) {
            device.nWriteData(ReadRequest);
            std::string answer;
            while (answer.size() < AnswerBytes && device.bWaitForReadyRead(1000))
                answer += device.oReadData();
            if (!bIsReadAnswer(answer)) {
                std::fprintf(stderr, "frame %d: the simulator answered %s\n", i,
                             QByteArray::fromStdString(answer).toHex(' ').constData());
                return 1;
            }
        }
        directMs = clock.nsecsElapsed() / 1e6;
    }

    // The same through the channel, each frame awaited on the event loop as a window does.
    double channelMs = 0;
    int answered = 0;
    {
        AppCore::Communication::CommunicationThread channel;
        channel.vSetPortSettings(settings);
        if (!channel.bOpenConnection()) {
            std::fprintf(stderr, "the channel did not open %s\n", qPrintable(path));
            return 1;
        }
        QEventLoop loop;
        unsigned int waitingFor = 0;
        QObject::connect(&channel, &AppCore::Communication::CommunicationThread::emitFinished, &loop,
                         [&](unsigned int id) {
                             if (id == waitingFor)
                                 loop.quit();
                         });
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < Frames; ++i) {
            Morlix::CommunicationInterface::DataFrame frame(1);
            frame.front().oRequest = ReadRequest;
            frame.front().oExpectedAnswer = AnswerPattern;
            frame.front().dTimeout = 1000;
            waitingFor = unsigned(channel.appendDataFrame(&frame));
            loop.exec();
            answered += frame.front().nResult;
        }
        channelMs = clock.nsecsElapsed() / 1e6;
    }
    sim.kill();
    sim.waitForFinished(3000);
    if (answered != Frames) {
        std::fprintf(stderr, "only %d of %d frames answered\n", answered, Frames);
        return 1;
    }
    const double overhead = (channelMs - directMs) / Frames;
    std::printf("BENCH channel_frames_per_second %.0f frames/s target > 1000\n", Frames / (channelMs / 1000.0));
    std::printf("BENCH channel_overhead_per_frame %.3f ms target < 0.5\n", overhead < 0 ? 0.0 : overhead);
    return 0;
}
