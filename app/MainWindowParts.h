// What the main window's source files share: the device manager, the plug-in manager and the
// recent files, each the program's one instance.
#pragma once

#include "app/RecentsManager.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/PluginManager.h"
#include "utils/TSingleton.h"

namespace AppCore {
namespace {

inline DeviceManagerSystem::DeviceManager* manager()
{
    return TSingleton<DeviceManagerSystem::DeviceManager>::instance();
}

inline Morlix::PluginManager* plugins()
{
    return TSingleton<Morlix::PluginManager>::instance();
}

inline RecentsManager* recents()
{
    return TSingleton<RecentsManager>::instance();
}

} // namespace
} // namespace AppCore
