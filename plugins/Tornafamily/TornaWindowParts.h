// What the source files of Torna's window share: the name of its default help page, and the
// countdown of a reload.
#pragma once

namespace CorvelSensorPlugin {
namespace Core {
namespace {

const char kDefaultPage[] = "default";

constexpr int kReloadCountdown = 30;

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
