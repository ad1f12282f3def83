// The second build's window of a temperature sensor (TT 1-25) with live data on, against its
// simulator on a pseudo-terminal (see bench/SerialLiveBench.h): what the window's status poll
// costs.
// Run alone: build/bench/bin/bench_tamsa_live (bench/run runs every benchmark).
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "bench/BenchEnvironment.h"
#include "bench/SerialLiveBench.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    BenchEnvironment::vSetDefaults();
    QApplication app(argc, argv);
    SerialLiveBench::vPrepare("tamsa_live");
    SlashWindowRig<CorvelSensorPlugin::Core::SensorWindow> rig;
    rig.bStart(QStringLiteral("tamsa-temperature.json"), "TT 1-25");
    return SerialLiveBench::nRun("tamsa_live", rig);
}
