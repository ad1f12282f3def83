#pragma once

class QDockWidget;

namespace CorvelSensorPlugin {

// What the family's window asks of its setup assistant's dock. The dock that shows the pages in
// Qt Quick lives in a library of its own, opened the first time a window needs it
// (AssistantLoader): loading the family, as the program does for every family at its start, then
// loads neither the QML engine nor Qt Quick. The window reaches the dock through this interface
// only, and deletes it through its QDockWidget.
class AssistantPanel
{
public:
    virtual ~AssistantPanel() = default;

    // The dock itself (tool-bar action, placement, visibility).
    virtual QDockWidget* poDock() = 0;
    // Shows the welcome page, or the assistant when the user asked not to see the welcome again.
    virtual void vOpen() = 0;
    // Has the assistant view read the manager's page list again.
    virtual void vRefreshPages() = 0;
    virtual void vSetMinimumContentHeight(int height) = 0;
};

} // namespace CorvelSensorPlugin
