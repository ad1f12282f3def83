#pragma once

// Marks a class that enumerates the PC's serial ports.
namespace AppCore {
namespace Communication {

class ComPortEnumerator
{
public:
    virtual ~ComPortEnumerator() = default;
};

} // namespace Communication
} // namespace AppCore
