// kalvio-sim-kora: networked sensors answering the KORA discovery over UDP.
//
//   kalvio-sim-kora [--device FILE.json] [--duplicate N] [--malformed] [--foreign]
//                   [--allow CIDR]
//
// Listens on UDP port 32003 on every address and answers scan requests to the sender's port
// 32004. Serves only senders in the allowed subnet (default 10.200.0.0/16, the test
// namespaces' subnet). Run it only inside a network namespace of its own (see tests/fixtures/in-netns.sh).
// The first line on standard output is "READY 32003"; then every datagram is logged. Lines
// on standard input change the knobs: "duplicate N", "malformed 0|1", "foreign 0|1", "quit".
#include "KoraResponder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    KoraDeviceModel model;
    KoraResponder::Knobs knobs;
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
        } else if (arg == QLatin1String("--duplicate")) {
            knobs.nDuplicates = qMax(1, next.toInt());
            ++i;
        } else if (arg == QLatin1String("--allow")) {
            knobs.oAllowed = QHostAddress::parseSubnet(next);
            if (knobs.oAllowed.second < 0) {
                std::fprintf(stderr, "bad subnet %s\n", next.toLocal8Bit().constData());
                return 2;
            }
            ++i;
        } else if (arg == QLatin1String("--malformed")) {
            knobs.bMalformed = true;
        } else if (arg == QLatin1String("--foreign")) {
            knobs.bForeign = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.toLocal8Bit().constData());
            return 2;
        }
    }
    KoraResponder responder(model, knobs);
    QString error;
    if (!responder.bOpen(&error)) {
        std::fprintf(stderr, "cannot bind UDP port 32003: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "READY 32003\n");
    std::fflush(stdout);
    return app.exec();
}
