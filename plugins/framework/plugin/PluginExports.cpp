// Entry points of a family plug-in. Compiled into every plug-in, which defines
// KALVIO_PLUGIN_NAME (its name export, by default its library file name), KALVIO_PLUGIN_DESCRIPTION
// and, for a family that talks over the network, KALVIO_PLUGIN_COMMUNICATION_TYPE ("TCPIP"; serial
// without it). A family whose catalogue has a form of its own defines KALVIO_PLUGIN_OWN_CATALOGUE
// and oReadFamilySensorList (plugin/FamilyCatalogue.h). A family whose instances name themselves
// otherwise than the framework's defines KALVIO_PLUGIN_INTERFACE_NAME and _GROUP.
#include "plugins/framework/plugin/PluginExports.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/FamilyCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"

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
    using CorvelSensorPlugin::Core::SensorInterface;
    // This plug-in's own window factory, handed to the framework's interface object.
    auto* instance = new SensorInterface(sensor ? *sensor : empty, window,
                                         SensorInterface::nConnectionTypeFor(QLatin1String(KALVIO_PLUGIN_COMMUNICATION_TYPE)),
                                         &CorvelSensorPlugin::Core::poCreateSensorWindow);
#ifdef KALVIO_PLUGIN_INTERFACE_NAME
    instance->vSetPluginNames(QStringLiteral(KALVIO_PLUGIN_INTERFACE_NAME), QStringLiteral(KALVIO_PLUGIN_INTERFACE_GROUP));
#endif
    return instance;
}

void vSensorMap(std::list<Morlix::SensorBasic>* out)
{
    if (!out)
        return;
#ifdef KALVIO_PLUGIN_OWN_CATALOGUE
    *out = CorvelSensorPlugin::Core::oReadFamilySensorList();
#else
    // This plug-in's own catalogue (the name is this plug-in's).
    *out = CorvelSensorPlugin::Core::oReadSensorList(QString::fromUtf8(KALVIO_PLUGIN_NAME));
#endif
}

void vInitialisePlugin()
{
}

} // extern "C"
