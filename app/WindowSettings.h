#pragma once

#include <QString>

class QMainWindow;

namespace AppCore {

// What the main window keeps between runs: window placement, tabbed view and language in
// settings.ini (through the Settings singleton), the presentation mode in Presentation.ini and in
// the per-user native store of "Varnholt"/"Kalvio2".
class WindowSettings
{
public:
    // "actionTabbed/IsChecked", true when absent.
    static bool bSavedTabbed();
    // Moves the window to the top-left corner of the saved screen, then restores its geometry and
    // its dock and tool-bar state when they were saved.
    static void vRestorePlacement(QMainWindow* window);
    // "Language/SavedLanguage", "en" when absent.
    static QString oSavedLanguage();
    // The native store's "SensorWindow/presentation": anything but "0", a missing value
    // included, means on.
    static bool bSavedPresentationMode();

    // Writes the window's geometry and state, the view modes, the language and the screen number
    // to settings.ini, then the presentation mode to Presentation.ini and the native store.
    static void vSave(QMainWindow* window, bool tabbed, const QString& language, bool presentation);
    static void vWritePresentationMode(bool on);
};

} // namespace AppCore
