// kalvio-sim-dov: a networked laser sensor speaking the TCP command protocol.
//
//   kalvio-sim-dov --device FILE.json [--address ADDRESS|auto] [--port PORT]
//                  [--firmware TEXT] [--product TEXT] [--stream-rate N] [--segment BYTES]
//                  [--stream-count N] [--stream-garbage] [--switching-outputs]
//
// Listens on ADDRESS:PORT (default 127.0.0.2:3000; "auto" picks the first loopback address
// 127.0.0.2 .. 127.0.0.254 where the port is free). The first line on standard output is
// "READY <address>:<port>"; then every request is logged as REQ "<bytes>" (non-printable bytes
// as \xNN), and connections as CONNECTED / DISCONNECTED (what a client sent before it hung up is
// logged and taken before its DISCONNECTED). A request that the protocol's key table
// does not name is refused with an error answer and logged as REFUSED "<bytes>".
// "get /ext_measure_start " starts the continuous stream of N packets a second (default 200, the
// sensor's top rate of 30 kHz in packets of 150 records; 0 sends none) written in pieces of BYTES
// (default whole packets), N packets in all with --stream-count, logged as STREAM START; with
// --stream-garbage the stream carries bytes that never make a packet. "get /measure_stop " ends
// it, logged as STREAM STOP <packets sent since the start of the simulator>. The stream's
// packets carry outputs 1 and 3 set; with --switching-outputs the four output states change
// from packet to packet (they count up, bits 0..3 of the packet's index).
// Standard input: "value KEY" prints VALUE KEY=<the value the sensor holds>; "silent" makes the
// sensor stop answering (requests are still logged), printing SILENT, and "silent 0" makes it
// answer again, printing ANSWERING; "outputs switching" and
// "outputs steady" switch the stream's output states as the option does from the next packet
// on, printing OUTPUTS SWITCHING / OUTPUTS STEADY; "delay MS" holds every answer back MS ms (0: none); "late MS [TEXT]" holds the answer to the next request
// (holding TEXT) back MS ms, printing LATE MS as it does; "set KEY VALUE" changes a value the sensor holds; these three print
// "CMD <line> OK"; "hold N" keeps back the answer to the N-th request from then on and every answer
// after it (HELD follows that request's REQ line), printing CMD hold N OK, and "hold 0" writes
// them, printing TX HELD <bytes> bytes; "quit" ends it.
#include "DovSimServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    DovSimDevice device;
    QString address = QStringLiteral("127.0.0.2");
    quint16 port = 3000;
    bool loaded = false;
    QString firmware;
    QString product;
    int streamRate = 200;
    bool garbage = false;
    int segment = 0;
    int streamCount = 0;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            QString error;
            if (!device.bLoad(next, &error)) {
                std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
                return 2;
            }
            loaded = true;
            ++i;
        } else if (arg == QLatin1String("--firmware")) {
            firmware = next;
            ++i;
        } else if (arg == QLatin1String("--product")) {
            product = next;
            ++i;
        } else if (arg == QLatin1String("--address")) {
            address = next;
            ++i;
        } else if (arg == QLatin1String("--stream-rate")) {
            streamRate = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--stream-count")) {
            streamCount = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--stream-garbage")) {
            garbage = true;
        } else if (arg == QLatin1String("--switching-outputs")) {
            device.vSetSwitchingOutputs(true);
        } else if (arg == QLatin1String("--segment")) {
            segment = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--port")) {
            port = quint16(next.toUInt());
            ++i;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.toLocal8Bit().constData());
            return 2;
        }
    }
    if (!loaded) {
        std::fprintf(stderr, "a device file is needed (--device FILE.json)\n");
        return 2;
    }
    if (!firmware.isNull())
        device.vSetFirmware(firmware);
    if (!product.isNull())
        device.vSetProduct(product);
    DovSimServer server(device);
    server.vSetStream(streamRate, segment, streamCount);
    server.vSetGarbage(garbage);
    QString error;
    if (!server.bListen(address, port, &error)) {
        std::fprintf(stderr, "cannot listen: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("READY %s\n", server.oBoundAddress().toLatin1().constData());
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&]() {
        char chunk[256];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, int(count));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "quit") {
                app.quit();
            } else if (line == "silent" || line == "silent 1" || line == "silent 0") {
                server.vSetSilent(line != "silent 0");
                std::printf(line == "silent 0" ? "ANSWERING\n" : "SILENT\n");
                std::fflush(stdout);
            } else if (line == "outputs switching" || line == "outputs steady") {
                device.vSetSwitchingOutputs(line == "outputs switching");
                std::printf("%s\n", device.bSwitchingOutputs() ? "OUTPUTS SWITCHING" : "OUTPUTS STEADY");
                std::fflush(stdout);
            } else if (line.startsWith("late ")) {
                const QList<QByteArray> words = line.mid(5).trimmed().split(' ');
                server.vSetLate(words.at(0).toInt(), words.value(1));
                std::printf("CMD %s OK\n", line.constData());
                std::fflush(stdout);
            } else if (line.startsWith("hold ")) {
                const int nth = line.mid(5).trimmed().toInt();
                if (nth > 0)
                    server.vHold(nth);
                else
                    std::printf("TX HELD %d bytes\n", server.nRelease());
                std::printf("CMD %s OK\n", line.constData());
                std::fflush(stdout);
            } else if (line.startsWith("delay ")) {
                server.vSetDelay(line.mid(6).trimmed().toInt());
                std::printf("CMD %s OK\n", line.constData());
                std::fflush(stdout);
            } else if (line.startsWith("set ")) {
                const QList<QByteArray> words = line.mid(4).trimmed().split(' ');
                if (words.size() == 2)
                    device.vSetValue(QString::fromLatin1(words.at(0)), QString::fromLatin1(words.at(1)));
                std::printf("CMD %s OK\n", line.constData());
                std::fflush(stdout);
            } else if (line.startsWith("value ")) {
                const QString key = QString::fromLatin1(line.mid(6)).trimmed();
                std::printf("VALUE %s=%s\n", key.toLatin1().constData(), device.value(key).toLatin1().constData());
                std::fflush(stdout);
            }
        }
    });
    return app.exec();
}
