#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QTimer>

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
    // Blocks the calling thread for the scaled time (never on the GUI thread while it must react).
    static void sleep(int ms);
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
