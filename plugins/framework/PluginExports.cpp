// Entry points of a family plug-in. Compiled into every plug-in, which defines
// KALVIO_PLUGIN_NAME (its library file name) and KALVIO_PLUGIN_DESCRIPTION.
#include "plugins/framework/PluginExports.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorCatalogue.h"
#include "plugins/framework/SensorInterface.h"

#include <QMdiSubWindow>

#ifndef KALVIO_PLUGIN_NAME
#error "KALVIO_PLUGIN_NAME must name the plug-in"
#endif
#ifndef KALVIO_PLUGIN_DESCRIPTION
#define KALVIO_PLUGIN_DESCRIPTION ""
#endif
#ifndef KALVIO_PLUGIN_COMMUNICATION_TYPE
#define KALVIO_PLUGIN_COMMUNICATION_TYPE "SERIAL"
#endif

extern "C" {

const char* pcVarnholtKalvioPluginName()
{
    return KALVIO_PLUGIN_NAME;
}

const char* pcPluginVersion()
{
    return "1.0.0";
}

const char* pcCommunicationType()
{
    return KALVIO_PLUGIN_COMMUNICATION_TYPE;
}

const char* pcDescription()
{
    return KALVIO_PLUGIN_DESCRIPTION;
}

Morlix::PluginInterface* poGetInterfaceInstance(Morlix::SensorBasic* sensor, QMdiSubWindow* window)
{
    if (!window)
        return nullptr;
    const Morlix::SensorBasic empty;
    return new CorvelSensorPlugin::Core::SensorInterface(sensor ? *sensor : empty, window);
}

void vSensorMap(std::list<Morlix::SensorBasic>* out)
{
    if (!out)
        return;
    *out = CorvelSensorPlugin::Core::oReadSensorList();
}

void vInitialisePlugin()
{
}

} // extern "C"
