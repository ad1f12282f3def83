// The second build's window of a fork sensor (FV 60-3) with live data on, against its simulator on
// a pseudo-terminal (see bench/SerialLiveBench.h): what the window's status poll costs.
// Run alone: build/bench/bin/bench_folvar_live (bench/run runs every benchmark).
#include "SensorWindow.h"
#include "FolvarRig.h"
#include "bench/BenchEnvironment.h"
#include "bench/SerialLiveBench.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    BenchEnvironment::vSetDefaults();
    QApplication app(argc, argv);
    SerialLiveBench::vPrepare("folvar_live");
    vPrepareFolvarTests();
    FolvarRig rig;
    rig.bStart(QStringLiteral("FV 60-3"), QStringLiteral("folvar-type6.json"));
    return SerialLiveBench::nRun("folvar_live", rig);
}
