#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// The application's wait cursor for as long as the guard lives: set once when it is made,
// restored exactly once when it goes (or at release()), whichever way the work ends.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Restores the cursor now; later calls and the destructor do nothing more.
    void release();

private:
    bool m_bHeld = true;
};

} // namespace Core
} // namespace CorvelSensorPlugin
