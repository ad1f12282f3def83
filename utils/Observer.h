#pragma once

#include "utils/UtilsGlobal.h"

namespace Utils {

// The watcher's side of the synchronous observer pattern.
class UTILS_EXPORT Observer
{
public:
    Observer() = default;
    Observer(const Observer&) {}
    Observer& operator=(const Observer&) { return *this; }
    ~Observer() = default;

    // Called by Observable::notify with the address of the notifying Observable part.
    virtual void update(void* observable) = 0;
};

} // namespace Utils
