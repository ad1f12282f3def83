#pragma once

// The timing and progress figures of the record window, shared by its source files.
namespace CorvelSensorPlugin {
namespace Core {
namespace {

constexpr int kConnectTries = 5;
constexpr int kIdentifyTries = 5;
// Between two polls of the process data (the session's poll timer).
constexpr int kQueryIntervalMs = 85;
// The identity watchdog's period, and the checks of index 0 in one round before the sensor counts
// as lost (a check that passes on its second run keeps the connection).
constexpr int kWatchdogPeriodMs = 19000;
constexpr int kWatchdogChecks = 2;
// Consecutive polls left unanswered before the sensor counts as gone (the session counts them).
constexpr int kQueryMisses = 2;
constexpr int kBaudRate115200 = 2;
constexpr int kFetchTimeoutMs = 2000;
constexpr int kRecordReadAgain = 5;
constexpr int kRecordReadAgainPauseMs = 100;
constexpr int kRecordWritePauseMs = 90;
constexpr int kSendDelayMs = 400;  // from the last edit to the record's write
// Steps of 10 ms of the "updating..." popup.
constexpr int kReadAllSteps = 90;
constexpr int kWriteAllSteps = 170;
constexpr int kPermanentSteps = 180;
constexpr int kClosingSteps = 55;
constexpr int kTeachSendDelaySteps = 110;
constexpr int kOpenSettingsSteps = 60;
constexpr int kPropsUpdateSteps = 30;
constexpr int kResetBitPauseMs = 150;  // after the reset bit's write, before the record is read back

} // namespace
} // namespace Core
} // namespace CorvelSensorPlugin
