#include "utils/Observable.h"

#include "utils/Observer.h"

#include <algorithm>

namespace Utils {

Observable& Observable::operator=(const Observable& other)
{
    if (this != &other)
        m_oObservers = other.m_oObservers;
    return *this;
}

void Observable::attach(Observer* observer)
{
    if (!observer || findObserver(observer))
        return;
    m_oObservers.push_back(observer);
}

void Observable::detach(Observer* observer)
{
    m_oObservers.remove(observer);
}

void Observable::notify()
{
    if (m_oObservers.empty())
        return;
    // Walk a copy so an observer may attach or detach from inside its update.
    const std::list<Observer*> observers = m_oObservers;
    for (Observer* observer : observers) {
        if (findObserver(observer))
            observer->update(static_cast<void*>(this));
    }
}

bool Observable::findObserver(const Observer* observer) const
{
    return std::find(m_oObservers.begin(), m_oObservers.end(), observer) != m_oObservers.end();
}

} // namespace Utils
