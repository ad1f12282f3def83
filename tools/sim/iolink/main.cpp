// kalvio-sim-iolink: a USB IO-Link master with a sensor behind it on a pseudo-terminal.
//
//   kalvio-sim-iolink [--device FILE.json] [--delay MS] [--split N] [--silent]
//                     [--bad-checksum] [--hangup-after N]
//
// The first line on standard output is the device side of the pseudo-terminal; every frame
// and answer is logged after it ("RX <hex> OK|BAD-CHECKSUM|...", "TX <hex>"). Lines on
// standard input change the knobs while it runs: "delay MS", "split N", "silent 0|1",
// "badck 0|1", "raw HEX" (send bytes as they are), "hangup", "quit".
#include "IoLinkMasterSim.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    IoLinkMasterSim::Knobs knobs;
    SimDeviceModel model;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            QString error;
            if (!model.bLoad(next, &error)) {
                std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
                return 2;
            }
            ++i;
        } else if (arg == QLatin1String("--delay")) {
            knobs.nDelayMs = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--split")) {
            knobs.nSplit = qMax(1, next.toInt());
            ++i;
        } else if (arg == QLatin1String("--hangup-after")) {
            knobs.nHangupAfter = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--silent")) {
            knobs.bSilent = true;
        } else if (arg == QLatin1String("--bad-checksum")) {
            knobs.bBadChecksum = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.toLocal8Bit().constData());
            return 2;
        }
    }
    IoLinkMasterSim sim(model, knobs);
    QString error;
    if (!sim.bOpen(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "%s\n", sim.oDevicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    return sim.nRun();
}
