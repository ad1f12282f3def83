// kalvio-sim-slash: a slash-framed ASCII sensor on a pseudo-terminal.
//
//   kalvio-sim-slash --device FILE.json [--rate N] [--firmware XX] [--group N] [--type N]
//                    [--silent] [--bad-checksum] [--leading TEXT] [--no-ascii] [--split] [--late MS]
//                    [--binary-rate N] [--binary-size N]
//
// The first line on standard output is the device side of the pseudo-terminal; the log follows
// (SlashSensorSim.h). --binary-rate and --binary-size override the device file's rate and answer
// size of the binary identity request. Lines on standard input change the knobs while it runs: "rate N",
// "firmware XX", "group N", "type N", "silent 0|1", "ascii 0|1" (the version request answered),
// "badck 0|1", "refuse 0|1" (writes kept back), "split 0|1" (answers in two writes), "late MS", "leading TEXT", "mute PAYLOAD N" (the next N
// requests of that payload go unanswered), "belated PAYLOAD N" (the next N requests of that payload
// answered only when the following request comes, just before its answer), "teach C" (the status
// character of the teach answers),
// "confirm KEY ANSWER" (the confirmation of the writes that begin with KEY, "*" for what they carry),
// "set REGISTER VALUE", "get REGISTER" (answers "REG REGISTER VALUE"), "quit".
#include "SlashSensorSim.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    SlashDeviceModel model;
    SlashSensorSim::Knobs knobs;
    QString devicePath;
    QStringList overrides;
    bool noAscii = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            devicePath = next;
            ++i;
        } else if (arg == QLatin1String("--rate") || arg == QLatin1String("--firmware")
                   || arg == QLatin1String("--group") || arg == QLatin1String("--type")
                   || arg == QLatin1String("--binary-rate") || arg == QLatin1String("--binary-size")) {
            overrides << arg.mid(2) << next;
            ++i;
        } else if (arg == QLatin1String("--leading")) {
            knobs.oLeading = next.toLatin1();
            ++i;
        } else if (arg == QLatin1String("--late")) {
            knobs.nLateMs = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--split")) {
            knobs.bSplit = true;
        } else if (arg == QLatin1String("--no-ascii")) {
            noAscii = true;
        } else if (arg == QLatin1String("--silent")) {
            knobs.bSilent = true;
        } else if (arg == QLatin1String("--bad-checksum")) {
            knobs.bBadChecksum = true;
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
        else if (key == QLatin1String("firmware"))
            model.m_oFirmware = value;
        else if (key == QLatin1String("group"))
            model.m_nGroup = value.toInt();
        else if (key == QLatin1String("binary-rate"))
            model.m_nBinaryRate = value.toInt();
        else if (key == QLatin1String("binary-size"))
            model.m_nBinaryAnswerSize = qMax(43, value.toInt());
        else
            model.m_nType = value.toInt();
    }
    if (noAscii)
        model.m_bAsciiIdentity = false;
    SlashSensorSim sim(model, knobs);
    if (!sim.bOpen(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "%s\n", sim.oDevicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    return sim.nRun();
}
