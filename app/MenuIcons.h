#pragma once

#include <QString>

class QAction;
class QMenu;

namespace AppCore {

// Icons of the actions the main window shows only in its menus. Reading an icon file (and
// parsing it, for a scalable drawing) while the window is built costs the start-up time although
// no menu is open at the first paint: such an action keeps the file's name, and gets its icon
// when a menu holding it is first about to show.
class MenuIcons
{
public:
    // `action` shows the picture of `file` from the first opening of a watched menu holding it.
    static void vSetOnFirstShow(QAction* action, const QString& file);
    // Each time `menu` is about to show, the icons still waiting of its actions are set.
    static void vWatch(QMenu* menu);

private:
    static void vSetWaitingIcons(const QMenu* menu);
};

} // namespace AppCore
