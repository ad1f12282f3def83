#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// What an IO-Link family says about the sensor it finds, and the connection's moments around it.
// A family overrides here:
//  - bIdentifySensor: whether the connected sensor is the window's (its product name, ...); asked
//    whenever the session identifies the sensor (the connect, after the master's connection
//    check), and again after a settings file opened while connected or a print (where the shell
//    variant says so); false ends the connect with the warning, offline;
//  - vSensorIdentified: the model's ranges, tables and the like, right after a successful
//    identification;
//  - bHasParameter: whether the connected sensor has a parameter (a variant may lack some), asked
//    before each read of it;
//  - vBeforeAutoConnect: before the program's automatic connect;
//  - vWentOffline: once the window has gone offline (the sensor let go, or lost).
// Every default lets the connect go on unchanged: any sensor is the window's and has every
// parameter; nothing else happens.
class IoLinkIdentificationHooks
{
public:
    virtual ~IoLinkIdentificationHooks();

    // The connected sensor is the one of this window (product name, ...); default: any is.
    virtual bool bIdentifySensor();
    // After a successful identification: the model's ranges, tables and the like.
    virtual void vSensorIdentified();
    // Whether the connected sensor has the parameter id (a family's variant may lack some):
    // one it lacks is not read.
    virtual bool bHasParameter(const QString& id) const;
    // Before the automatic connect, and when the window goes offline.
    virtual void vBeforeAutoConnect();
    virtual void vWentOffline();
};

} // namespace Core
} // namespace CorvelSensorPlugin
