#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QEventLoop;

namespace Utils {
namespace Platform {

// Fixed pauses between device requests and the fixed single-shot timers of the sensor windows.
// All honour one time scale, read once from KALVIO_TIME_SCALE (default 1; tests set e.g. 0.1).
// Time-outs for device answers are never scaled.
class UTILS_EXPORT Pause
{
public:
    static double timeScale();
    // A fixed wait of ms milliseconds, scaled.
    static int scaled(int ms);
    // Waits the scaled time: another thread is blocked; the GUI thread works its events
    // meanwhile, the user's input excepted (which waits for the pause's end).
    static void sleep(int ms);
    // Runs loop on the GUI thread until it is quit, counted as a pause (the user's input waits
    // for its end): a wait of the GUI thread's own that is no request, as a pause is one. False
    // when the loop did not run at all: once the application has been told to quit, every event
    // loop started returns at once, so a wait for an event that must come first would never end.
    static bool wait(QEventLoop& loop);
    // True while a pause of the GUI thread runs (its caller's code waits below it): what must not
    // go from under that code (a window) waits for vAfterPauses().
    static bool bPausing();
    // Runs run once no pause of the GUI thread runs any more (queued, in the order asked; at once
    // queued when none runs; not if context is gone). GUI thread only.
    static void vAfterPauses(QObject* context, std::function<void()> run);
    // A single-shot timer of the scaled interval.
    template <typename Functor>
    static void singleShot(int ms, const QObject* context, Functor functor)
    {
        QTimer::singleShot(scaled(ms), context, functor);
    }
    static void singleShot(int ms, const QObject* receiver, const char* member);
    // For tests: overrides the scale read from the environment.
    static void setTimeScale(double scale);
};

} // namespace Platform
} // namespace Utils
