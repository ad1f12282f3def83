#include "StartupProbePlugin.h"

#include "StartupProbe.h"

QObject* StartupProbePlugin::create(const QString& name, const QString&)
{
    if (name.compare(QLatin1String("kalviostartupprobe"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new StartupProbe;
}
