// What the source files of Novra's window share: the ids and texts of its teach-ins and memory
// banks, and the state column of the process-data view.
#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {
namespace {

const QString kOperatingMode = QStringLiteral("SensorOperatingMode");
const QString kTwoPointButton = QStringLiteral("TEACHBUTTON3");
const char* const kStepOne = "Teach Step: Do Step 1";

constexpr int ChartPauseAfterTeach = 20;

const QString kMemoryBanks = QStringLiteral("MemoryBanks");
constexpr int StateTextColumn = 2;

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
