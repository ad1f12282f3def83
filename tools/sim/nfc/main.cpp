// kalvio-sim-nfc: a USB NFC reader with a sensor's tag on a pseudo-terminal.
//
//   kalvio-sim-nfc --device FILE.json [--rate N] [--no-tag] [--level N] [--silent] [--split]
//
// The first line on standard output is the device side of the pseudo-terminal; the log follows
// (NfcReaderSim.h). Lines on standard input change the knobs while it runs: "rate N",
// "tag 0|1", "level N", "silent 0|1", "split 0|1" (answers in two writes),
// "refuseclosing 0|1" (the closing command answers "ERROR"), "failwrite N" (the N-th register
// write from now answers "ERROR"), "liftafter N" (the tag is lifted after N more writes),
// "stamps 0|1" (the arrival time on each "RX" line), "late MS [COMMAND]" (the next answer, or
// the next one to COMMAND such as "AT+R34", MS ms after its request; the rest waits behind it), "mutepoll 0|1" (the status poll unanswered), "delay MS" (every answer MS ms after its request, 0: at once), "set REGISTER HEX" (4 bytes), "get REGISTER" (answers "REG REGISTER HEX"), "quit".
#include "NfcReaderSim.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    NfcReaderModel model;
    NfcReaderSim::Knobs knobs;
    QString devicePath;
    int rate = 0;
    int level = -1;
    bool noTag = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--device")) {
            devicePath = next;
            ++i;
        } else if (arg == QLatin1String("--rate")) {
            rate = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--level")) {
            level = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--no-tag")) {
            noTag = true;
        } else if (arg == QLatin1String("--silent")) {
            knobs.bSilent = true;
        } else if (arg == QLatin1String("--split")) {
            knobs.bSplit = true;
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
    if (rate > 0)
        model.m_nRate = rate;
    if (level >= 0)
        model.m_nLevel = level;
    if (noTag)
        model.m_bTag = false;
    NfcReaderSim sim(model, knobs);
    if (!sim.bOpen(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "%s\n", sim.oDevicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    return sim.nRun();
}
