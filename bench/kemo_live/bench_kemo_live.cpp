// The second build's window of a switching sensor (KS 30-D2, digital) with live data on, against
// its simulator on a pseudo-terminal (see bench/SerialLiveBench.h): what the window's status poll
// costs.
// Run alone: build/bench/bin/bench_kemo_live (bench/run runs every benchmark).
#include "SensorWindow.h"
#include "SimWindowRig.h"
#include "bench/BenchEnvironment.h"
#include "bench/SerialLiveBench.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    BenchEnvironment::vSetDefaults();
    QApplication app(argc, argv);
    SerialLiveBench::vPrepare("kemo_live");
    SimWindowRig<CorvelSensorPlugin::Core::SensorWindow> rig;
    rig.bOpen(QStringLiteral("kalvio-sim-slash"), QStringLiteral("kemo-digital.json"), QStringLiteral("KS 30-D2"));
    return SerialLiveBench::nRun("kemo_live", rig);
}
