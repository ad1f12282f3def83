#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The teach of a Selva sensor, without the window: the teach buttons of the tree, the teach
// input of the process data and the teach-end watch on the switching state of the process data.
// Each event gives the effects the window carries out (the value the button writes, entries
// locked or freed, the button's caption, timers). The teach-input counters are this window's.
//
// Two-point teach ("TEACHBUTTON3"): the first press writes 1 and locks the teach entries; the
// second writes 3, frees them and reads the taught values back after 3 s. Dynamic teach:
// "TEACHBUTTON1" writes 2 and starts the teach time ("DynamicTeachDuration" seconds; when it runs
// out the entries are freed and nothing is written), "TEACHBUTTON2" writes 3 and reads back after
// 3 s. "TEACHBUTTONJUMPPRINT" writes 1 and reads back after 2.7 s.
class SelvaTeach
{
public:
    enum { WatchDelay = 20, TwoPointReadBackMs = 3000, DynamicReadBackMs = 3000, JumpReadBackMs = 2700,
           InputReadBackMs = 2000 };
    enum class Lock { None, TwoPointLocked, TwoPointFreed, DynamicRunning, DynamicDone };

    struct Effects
    {
        int nValue = -1;             // written to the button's address; -1: nothing
        Lock eLock = Lock::None;
        QString oCaption;            // the two-point button's new caption; empty: unchanged
        int nReadBackMs = 0;         // the taught values are read back after this; 0: not
        int nDynamicTimerMs = 0;     // the dynamic teach's time starts; 0: unchanged, -1: stopped
        bool bPendingButton = false; // the two-point button becomes the entry of the read-back
    };

    static const char* const StepOneCaption;
    static const char* const StepTwoCaption;

    // A teach button pressed (its id), the dynamic teach's duration in seconds.
    Effects oButton(const QString& id, int dynamicSeconds);
    // The teach input switched on in a teach mode (0 two-point, 1 dynamic), with the switching
    // state of the last process data.
    Effects oTeachInput(int teachMode, bool switched, int dynamicSeconds);
    void vTeachInputOff() { m_bTeachInputOn = false; }
    // One process-data answer with its switching state: the armed watch lets WatchDelay answers
    // pass, then ends the two-point teach on the first answer that is not switched.
    Effects oProcessData(bool switched);
    // The dynamic teach's time ran out.
    Effects oDynamicTimeout();

    int nStep() const { return m_nStep; }
    bool bWatch() const { return m_bWatch; }
    int nWatchDelay() const { return m_nWatchDelay; }
    bool bDynamicRunning() const { return m_bDynamicRunning; }
    bool bRunning() const { return m_bWatch || m_bDynamicRunning; }

private:
    Effects oResetStep();

    int m_nStep = 0;
    bool m_bWatch = false;
    bool m_bWatchLevel = false;
    int m_nWatchMode = -1;
    int m_nWatchDelay = 2;
    bool m_bDynamicRunning = false;
    bool m_bTeachInputOn = false;
    int m_nTwoPointPresses = 0;
    int m_nDynamicPresses = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
