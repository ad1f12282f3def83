#include "plugins/IoLinkSelvafamily/protocol/SelvaTeach.h"

namespace CorvelSensorPlugin {
namespace Core {

// The two steps' captions of the 2-point teach button; the window shows them in its language
// (translation context "SelvaTeach").
const char* const SelvaTeach::StepOneCaption = QT_TRANSLATE_NOOP("SelvaTeach", "Teach Step: Do Step 1");
const char* const SelvaTeach::StepTwoCaption = QT_TRANSLATE_NOOP("SelvaTeach", "Teach Step: Do Step 2");

SelvaTeach::Effects SelvaTeach::oButton(const QString& id, int dynamicSeconds)
{
    Effects effects;
    if (id == QLatin1String("TEACHBUTTON1")) {
        effects.nValue = 2;
        effects.nDynamicTimerMs = qMax(1, dynamicSeconds) * 1000;
        effects.eLock = Lock::DynamicRunning;
        m_bDynamicRunning = true;
    } else if (id == QLatin1String("TEACHBUTTON2")) {
        effects.nValue = 3;
        effects.nDynamicTimerMs = -1;
        effects.nReadBackMs = DynamicReadBackMs;
        effects.eLock = Lock::DynamicDone;
        m_bDynamicRunning = false;
        m_nWatchDelay = WatchDelay;
    } else if (id == QLatin1String("TEACHBUTTON3")) {
        ++m_nStep;
        m_nWatchDelay = WatchDelay;
        effects.nValue = 1;
        if (m_nStep == 1) {
            effects.oCaption = QString::fromLatin1(StepTwoCaption);
            effects.eLock = Lock::TwoPointLocked;
            m_bWatch = true;
        } else if (m_nStep == 2) {
            effects.nValue = 3;
            effects.oCaption = QString::fromLatin1(StepOneCaption);
            effects.eLock = Lock::TwoPointFreed;
            effects.nReadBackMs = TwoPointReadBackMs;
            m_bWatch = false;
            m_nStep = 0;
        }
    } else if (id == QLatin1String("TEACHBUTTONJUMPPRINT")) {
        effects.nValue = 1;
        effects.nReadBackMs = JumpReadBackMs;
    }
    return effects;
}

SelvaTeach::Effects SelvaTeach::oTeachInput(int teachMode, bool switched, int dynamicSeconds)
{
    Effects effects;
    m_bTeachInputOn = true;
    if (teachMode == 0) {
        const int presses = m_nTwoPointPresses++;
        m_nWatchMode = presses + 1;
        if (presses == 0) {
            m_nWatchDelay = WatchDelay;
            if (++m_nStep == 1) {
                m_bWatchLevel = true;
                m_bWatch = true;
                effects.eLock = Lock::TwoPointLocked;
            }
        } else if (presses == 1 && switched) {
            effects.eLock = Lock::TwoPointFreed;
            effects.nReadBackMs = InputReadBackMs;
            m_nTwoPointPresses = 0;
            m_bWatch = false;
            m_bWatchLevel = false;
            m_nStep = 0;
        } else if (presses == 1) {
            m_nStep = 1;
            m_bWatch = true;
            m_bWatchLevel = true;
            effects.eLock = Lock::TwoPointLocked;
            m_nTwoPointPresses = 1;
        }
    } else if (teachMode == 1) {
        const int presses = m_nDynamicPresses++;
        if (presses == 0 || (presses == 1 && !switched)) {
            effects.nDynamicTimerMs = qMax(1, dynamicSeconds) * 1000;
            effects.eLock = Lock::DynamicRunning;
            m_bDynamicRunning = true;
            if (presses == 1)
                m_nDynamicPresses = 1;
        } else if (presses == 1) {
            m_bDynamicRunning = false;
            effects.nDynamicTimerMs = -1;
            m_nWatchDelay = WatchDelay;
            effects.nReadBackMs = InputReadBackMs;
            effects.eLock = Lock::DynamicDone;
            m_nDynamicPresses = 0;
        }
    }
    return effects;
}

SelvaTeach::Effects SelvaTeach::oProcessData(bool switched)
{
    Effects effects;
    if (m_nWatchDelay == 0 && m_bWatch && !switched) {
        if (!m_bWatchLevel || m_nWatchMode == 2) {
            m_bWatch = false;
            effects = oResetStep();
        } else if (m_nWatchMode == 1) {
            m_bWatch = false;
            effects.eLock = Lock::TwoPointFreed;
            m_nStep = 0;
        }
    }
    if (m_nWatchDelay > 0)
        --m_nWatchDelay;
    return effects;
}

SelvaTeach::Effects SelvaTeach::oDynamicTimeout()
{
    Effects effects;
    m_bDynamicRunning = false;
    effects.nDynamicTimerMs = -1;
    effects.eLock = Lock::DynamicDone;
    return effects;
}

SelvaTeach::Effects SelvaTeach::oResetStep()
{
    Effects effects;
    effects.oCaption = QString::fromLatin1(StepOneCaption);
    effects.eLock = Lock::TwoPointFreed;
    m_nStep = 0;
    if (m_bTeachInputOn) {
        effects.bPendingButton = true;
        effects.nReadBackMs = InputReadBackMs;
    }
    return effects;
}

} // namespace Core
} // namespace CorvelSensorPlugin
