#pragma once

#include "utils/Observable.h"

#include <list>
#include <string>

// A list of port names that observers watch. Its owner writes m_oList and then calls
// notify(); observers read it with oList() from their update(void*).
namespace AppCore {
namespace Communication {

class StringList : public Utils::Observable
{
public:
    StringList() = default;
    virtual ~StringList() = default;

    std::list<std::string> oList() const { return m_oList; }

    std::list<std::string> m_oList;
};

} // namespace Communication
} // namespace AppCore
