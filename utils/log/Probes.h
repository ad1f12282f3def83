#pragma once

// Elapsed-time and memory probes of the support library. A stamp is the monotonic counter times
// 1000, so that a difference of stamps divided by the counter frequency gives milliseconds.
// The probes share their state without a lock: use them from one thread at a time.

#include "utils/UtilsGlobal.h"

#include <QtGlobal>

// Takes a stamp, keeps it as the start stamp and writes it through stamp when not null.
UTILS_EXPORT void vStartTimer(quint64* stamp);
// Takes a stamp and writes it through stamp when not null.
UTILS_EXPORT void vStopTimer(quint64* stamp);
// Milliseconds between two stamps.
UTILS_EXPORT quint32 GetTimeMs(quint64 start, quint64 stop);
// Microseconds between two stamps.
UTILS_EXPORT quint32 GetTimeUs(quint64 start, quint64 stop);
// Microseconds since the last vStartTimer (since stamp 0 before the first).
UTILS_EXPORT quint32 ulTimestampUs();

// The process's private bytes (0 when unknown); remembered for the gap functions.
UTILS_EXPORT double GetMemoryUsageBytes();
UTILS_EXPORT double GetMemoryUsageKBytes();
// The absolute difference of the current private bytes from the remembered usage.
UTILS_EXPORT double GetMemoryGapBytes();
UTILS_EXPORT double GetMemoryGapKBytes();
