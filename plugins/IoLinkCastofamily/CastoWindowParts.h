// What the source files of Casto's window share: the far limit that stands for none, and the
// pause before a teach's values are read back.
#pragma once

namespace CorvelSensorPlugin {
namespace Core {
namespace {

constexpr double NoFarLimit = 30000.0;
constexpr int TeachReadBackMs = 3100;

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
