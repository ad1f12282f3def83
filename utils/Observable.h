#pragma once

#include "utils/UtilsGlobal.h"

#include <list>

namespace Utils {

class Observer;

// The watched object's list of observers, in attach order, without ownership or locking.
class UTILS_EXPORT Observable
{
public:
    Observable() = default;
    Observable(const Observable& other) = default;
    Observable& operator=(const Observable& other);
    ~Observable() = default;

    void attach(Observer* observer);
    void detach(Observer* observer);
    // Calls update(this) on every attached observer, synchronously and in attach order.
    void notify();

private:
    bool findObserver(const Observer* observer) const;

    std::list<Observer*> m_oObservers;
};

} // namespace Utils
