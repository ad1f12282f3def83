#pragma once

#include <QtGlobal>
#include <list>

class QMdiSubWindow;

namespace Morlix {
class PluginInterface;
class SensorBasic;
}

// The entry points every family plug-in exports (PluginExports.cpp is compiled into each
// plug-in with its own name and description). The framework code calls the name export to find
// the plug-in's catalogue.
extern "C" {
Q_DECL_EXPORT const char* pcVarnholtKalvioPluginName();
Q_DECL_EXPORT const char* pcPluginVersion();
Q_DECL_EXPORT const char* pcCommunicationType();
Q_DECL_EXPORT const char* pcDescription();
Q_DECL_EXPORT Morlix::PluginInterface* poGetInterfaceInstance(Morlix::SensorBasic* sensor, QMdiSubWindow* window);
Q_DECL_EXPORT void vSensorMap(std::list<Morlix::SensorBasic>* out);
Q_DECL_EXPORT void vInitialisePlugin();
}
