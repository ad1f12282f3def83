#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// What a family decides about its device session, by concern. Progress lengths count steps of
// 10 ms; pauses go through the platform's sleep helper (scaled in tests).
struct SessionPolicy
{
    struct Connect
    {
        int nAttempts = 5;                  // connection checks before the device counts as silent
        int nIdentifyAttempts = 10;         // identifications left unanswered before giving up
        bool bOffersPcToSensor = true;      // the direction choice offers "PC -> Sensor"
        bool bRetriesOtherDevice = false;   // an identification naming another device is tried again
        // Progress steps of a connect "Sensor -> PC" and "PC -> Sensor"; 0: the session shows none
        // (the view's connect steps show their own).
        int nReadProgressLength = 1400;
        int nWriteProgressLength = 760;
    };
    struct Bulk
    {
        int nReadPauseMs = 5;               // before each read of a read-all
        int nWritePauseMs = 20;             // after each write of a write-all
        int nReadProgressLength = 1000;     // progress steps of a read-all
        int nWriteProgressLength = 760;     // progress steps of a write-all
        int nSettingsFileProgressLength = 280;  // progress steps of applying a settings file
        // The settings file's progress runs to its own end (a view whose progress is timed) instead
        // of closing once the file's write has ended.
        bool bSettingsFileProgressRunsOut = false;
        // A write-all whose steps the view decides (bWriteAllBy) runs them offline too, unchecked:
        // the values only go through the family's conversions there.
        bool bWriteAllOffline = false;
    };
    struct Write
    {
        int nSendDelayMs = 400;             // from the last edit to its write
        // A write not done while the device still answers the connection check is sent again
        // this many times before it is reported (each one after its own check).
        int nRetries = 0;
    };
    struct Timing
    {
        int nPollIntervalMs = 55;           // between two status polls
        int nPollMisses = 2;                // consecutive missed polls allowed before the device is gone
        // The miss after the allowance first checks the connection: a device that still answers
        // stays, with the allowance full again.
        bool bCheckWhenMissed = false;
        // Otherwise the miss after the allowance takes the device offline whatever follows, after
        // one connection check of its master (sent while the connection is still there; its
        // answer keeps nothing online).
        bool bCheckWhenGone = false;
        int nResetProgressLength = 1000;    // progress steps of a factory reset
        int nResetReadPauseMs = 100;        // after a factory reset, before its read-back
        // A factory reset the device did not confirm is only told: no pause, no read-back.
        bool bResetReadBackWhenDone = false;
        // The factory reset is sent this often until the device confirms it.
        int nResetAttempts = 1;
    };

    // The identity watchdog: while connected, the device is identified again every period.
    struct Watchdog
    {
        int nPeriodMs = 0;                  // 0: no watchdog
        int nIdentifications = 11;          // identifications of one check before the device counts as lost
    };

    Connect oConnect;
    Bulk oBulk;
    Write oWrite;
    Timing oTiming;
    Watchdog oWatchdog;
};

} // namespace Core
} // namespace CorvelSensorPlugin
