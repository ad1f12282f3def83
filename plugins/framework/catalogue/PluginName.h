#pragma once

#include <QtGlobal>

// The plug-in's own name, exported by every family plug-in (see plugin/PluginExports.h). It
// names the plug-in's catalogue file and its window-state files, so the catalogue reads it from
// here without depending on the rest of the plug-in's entry points.
extern "C" {
Q_DECL_EXPORT const char* pcVarnholtKalvioPluginName();
}
