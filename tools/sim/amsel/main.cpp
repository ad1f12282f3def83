// kalvio-sim-amsel: a register sensor on a pseudo-terminal.
//
//   kalvio-sim-amsel --device FILE.json [--rate N] [--group HH] [--type HH] [--silent] [--short-teach]
//                    [--group-reply TEXT] [--stream MS]
//
// The first line on standard output is the device side of the pseudo-terminal; the log follows
// (AmselSensorSim.h). --group-reply: the group read "/PA" is answered with TEXT as it stands (a
// sensor that answers at length, or in a form of its own). Lines on standard input change the knobs while it runs: "rate N",
// "silent 0|1", "shortteach 0|1", "drop N" (the next N requests unanswered), "dropreads N" (the next N "/W" unanswered),
// "dropstores N" (the next N stores "/D" unanswered), "late MS" (the next answer MS ms after its request), "delay MS" (every answer MS ms after its request, 0: at once),
// "silentafter N" (silent after N more answers), "stream MS" (a frame of the output mode every
// MS ms, 0 off; at first --stream or the device file's "stream", else 0), "signal HH" (the streamed signal), "output 0|1" (the streamed switching state), "set RR VV" (hex), "get RR" (answers "REG RR:VV"), "stamps 0|1"
// (arrival times on the "RX" lines, and each streamed frame logged with its time), "quit".
#include "AmselSensorSim.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    AmselDeviceModel model;
    AmselSensorSim::Knobs knobs;
    QString devicePath;
    QStringList overrides;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            devicePath = next;
            ++i;
        } else if (arg == QLatin1String("--rate") || arg == QLatin1String("--group") || arg == QLatin1String("--type")) {
            overrides << arg.mid(2) << next;
            ++i;
        } else if (arg == QLatin1String("--group-reply")) {
            knobs.oGroupReply = next.toLatin1();
            ++i;
        } else if (arg == QLatin1String("--silent")) {
            knobs.bSilent = true;
        } else if (arg == QLatin1String("--stream")) {
            knobs.nStreamMs = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--short-teach")) {
            knobs.bShortTeach = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.toLocal8Bit().constData());
            return 2;
        }
    }
    QString error;
    if (devicePath.isEmpty() || !model.bLoad(devicePath, &error)) {
        std::fprintf(stderr, "%s\n", devicePath.isEmpty() ? "--device is required" : error.toLocal8Bit().constData());
        return 2;
    }
    for (int i = 0; i + 1 < overrides.size(); i += 2) {
        const QString& key = overrides.at(i);
        const QString& value = overrides.at(i + 1);
        if (key == QLatin1String("rate"))
            model.m_nRate = value.toInt();
        else
            model.m_oRegisters.insert(key == QLatin1String("group") ? 0x31 : 0x30, value.toInt(nullptr, 16));
    }
    if (knobs.nStreamMs < 0)
        knobs.nStreamMs = model.m_nStreamMs;
    AmselSensorSim sim(model, knobs);
    if (!sim.bOpen(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "%s\n", sim.oDevicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    return sim.nRun();
}
