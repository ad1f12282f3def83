// kalvio-sim-iolink: a USB IO-Link master with a sensor behind it on a pseudo-terminal.
//
//   kalvio-sim-iolink [--device FILE.json [--model NAME]] [--set INDEX:SUB=HEX]...
//                     [--delay MS] [--split N] [--silent] [--bad-checksum] [--hangup-after N]
//
// --model picks a variant of the device file's "models"; --set replaces a stored value
// (given after the device file, e.g. a foreign product name: --set 18:0=58592D31323334).
//
// The first line on standard output is the device side of the pseudo-terminal; every frame
// and answer is logged after it ("RX <hex> OK|BAD-CHECKSUM|...", "TX <hex>"). Lines on
// standard input change the knobs while it runs: "delay MS", "split N", "silent 0|1",
// "badck 0|1", "raw HEX" (send bytes as they are), "hangup", "holdlog 0|1" (keep the log
// lines back until 0 writes them), "stamps 0|1" (received frames' lines end in " T<us>"), "clock" (logs "CLOCK <us>", the stamps' clock now),
// "quit", and the knobs of
// service-form devices (IoLinkMasterSim.h).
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
    QString devicePath;
    QString modelName;
    QStringList settings;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            devicePath = next;
            ++i;
        } else if (arg == QLatin1String("--model")) {
            modelName = next;
            ++i;
        } else if (arg == QLatin1String("--set")) {
            settings.append(next);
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
    if (devicePath.isEmpty() && !modelName.isEmpty()) {
        std::fprintf(stderr, "--model needs --device\n");
        return 2;
    }
    if (!devicePath.isEmpty()) {
        QString error;
        if (!model.bLoad(devicePath, modelName, &error)) {
            std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
            return 2;
        }
    }
    for (const QString& setting : settings) {
        // INDEX:SUB=HEX
        const int colon = setting.indexOf(QLatin1Char(':'));
        const int equals = setting.indexOf(QLatin1Char('='));
        bool indexOk = false;
        bool subOk = false;
        const int index = setting.left(colon).toInt(&indexOk);
        const int sub = setting.mid(colon + 1, equals - colon - 1).toInt(&subOk);
        if (colon < 0 || equals < colon || !indexOk || !subOk) {
            std::fprintf(stderr, "bad --set %s (INDEX:SUB=HEX)\n", setting.toLocal8Bit().constData());
            return 2;
        }
        model.m_oParameters[SimDeviceModel::Address(index, sub)].value =
            SimDeviceModel::oFromHex(setting.mid(equals + 1));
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
