// What the source files of Adrel2's window share: the colour of a curve that is hidden, and the
// pause before the master's values are read back after a static teach.
#pragma once

#include <QColor>

namespace CorvelSensorPlugin {
namespace Core {
namespace {

const QColor HiddenCurve(0, 188, 0, 0);
constexpr int StaticMasterTeachReadBackMs = 2500;

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
