#pragma once

#include <functional>

// Runs a walk through the program's windows as the program itself runs them: from within the
// application's event loop (QApplication::exec). Outside of it Qt behaves otherwise in one place
// that matters here: showing a window of the splash-screen type, as the connection-direction
// dialog is, first works the pending events. A window's own request that runs then, and an
// answer to the dialog that comes in it, close the dialog before its own event loop has begun,
// and that loop never ends: the walk would wait on a dialog nobody can answer any more.
class TourLoop
{
public:
    // Calls `walk` from the application's event loop and returns its result once it has ended.
    // The loop ends with the walk, not with the last window closed on the way.
    static int nRun(const std::function<int()>& walk);
};
