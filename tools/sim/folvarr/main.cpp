// kalvio-sim-folvarr: a Folvarr byte-protocol sensor on a pseudo-terminal.
//
//   kalvio-sim-folvarr --device FILE.json [--rate N] [--group N] [--type N] [--version N]
//                      [--silent] [--chunk N] [--cut N] [--inner-end] [--silent-after-baud] [--late MS]
//                      [--check-word] [--stamps]
//
// The first line on standard output is the device side of the pseudo-terminal; the log follows
// (FolvarrSensorSim.h). Lines on standard input change the knobs while it runs: "rate N",
// "group N", "type N", "silent 0|1", "cut N" (all-parameters replies cut after N bytes, 0: whole),
// "chunk N", "late MS" (process-data replies held back MS milliseconds, 0: at once), "busy N"
// (after a reset N parameter reads go unanswered), "checkword 0|1" (replies with a check word
// before ".;"), "stamps 0|1" (arrival times on the "RX" lines), "quit".
#include "FolvarrSensorSim.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    FolvarrDeviceModel model;
    FolvarrSensorSim::Knobs knobs;
    QString devicePath;
    QList<QPair<QString, int>> overrides;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            devicePath = next;
            ++i;
        } else if (arg == QLatin1String("--rate") || arg == QLatin1String("--group") || arg == QLatin1String("--type")
                   || arg == QLatin1String("--version")) {
            overrides.append({arg.mid(2), next.toInt()});
            ++i;
        } else if (arg == QLatin1String("--chunk")) {
            knobs.nChunk = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--late")) {
            knobs.nLateMs = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--cut")) {
            knobs.nCutAfter = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--silent")) {
            knobs.bSilent = true;
        } else if (arg == QLatin1String("--inner-end")) {
            knobs.bInnerEnd = true;
        } else if (arg == QLatin1String("--check-word")) {
            knobs.bCheckWord = true;
        } else if (arg == QLatin1String("--stamps")) {
            knobs.bStamps = true;
        } else if (arg == QLatin1String("--silent-after-baud")) {
            knobs.bSilentAfterBaud = true;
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
    for (const auto& entry : overrides) {
        if (entry.first == QLatin1String("rate"))
            model.m_nRate = entry.second;
        else if (entry.first == QLatin1String("group"))
            model.m_nGroup = entry.second;
        else if (entry.first == QLatin1String("type"))
            model.m_nType = entry.second;
        else
            model.m_nVersion = entry.second;
    }
    FolvarrSensorSim sim(model, knobs);
    if (!sim.bOpen(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "%s\n", sim.oDevicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    return sim.nRun();
}
