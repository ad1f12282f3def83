// What the source files of Brena's window share: the pause helper, and its texts' context.
#pragma once

#include "utils/platform/Pause.h"

#include <QCoreApplication>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {
namespace {

using Utils::Platform::Pause;

// The window's texts are in the "SensorWindow" context, like its form's.
inline QString text(const char* source)
{
    return QCoreApplication::translate("SensorWindow", source);
}

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
