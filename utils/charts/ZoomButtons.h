#pragma once

#include "utils/UtilsGlobal.h"

#include <QSize>
#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace Utils {

// The zoom buttons of the charts' zoom bars (zoom in, reset, zoom out): framed, rounded, each
// showing its square icon whole at one size, the button as large as its icon and frame need.
class UTILS_EXPORT ZoomButtons
{
public:
    static QSize oIconSize();
    // A button named `name` with the icon (a resource path) and tool tip, added to `layout` (its
    // parent is the layout's widget).
    static QPushButton* poAdd(QBoxLayout* layout, const char* name, const char* icon, const QString& toolTip);
    // The tool tips of the buttons "zoomInButton", "zoomResetButton" and "zoomOutButton" of
    // `bar` ("Zoom In", "Reset Zoom", "Zoom Out") in the current language, under `context`.
    static void vRetranslate(QWidget* bar, const char* context);
};

} // namespace Utils
