#pragma once

#include "plugins/framework/catalogue/PluginName.h"

#include <QtGlobal>
#include <list>

class QMdiSubWindow;

namespace Morlix {
class PluginInterface;
class SensorBasic;
}

// The entry points every family plug-in exports beside its name (catalogue/PluginName.h).
// PluginExports.cpp is compiled into each plug-in with its own name and description.
extern "C" {
Q_DECL_EXPORT const char* pcPluginVersion();
Q_DECL_EXPORT const char* pcCommunicationType();
Q_DECL_EXPORT const char* pcDescription();
Q_DECL_EXPORT Morlix::PluginInterface* poGetInterfaceInstance(Morlix::SensorBasic* sensor, QMdiSubWindow* window);
Q_DECL_EXPORT void vSensorMap(std::list<Morlix::SensorBasic>* out);
Q_DECL_EXPORT void vInitialisePlugin();
}
