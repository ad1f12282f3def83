#include "app/MenuIcons.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QVariant>

namespace AppCore {

namespace {
// The icon file an action waits for, until its first menu shows.
const char* const kWaitingIconProperty = "kalvioWaitingIcon";
} // namespace

void MenuIcons::vSetOnFirstShow(QAction* action, const QString& file)
{
    action->setProperty(kWaitingIconProperty, file);
}

void MenuIcons::vWatch(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu]() { vSetWaitingIcons(menu); });
}

void MenuIcons::vSetWaitingIcons(const QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const QVariant file = action->property(kWaitingIconProperty);
        if (!file.isValid())
            continue;
        action->setProperty(kWaitingIconProperty, QVariant());
        action->setIcon(QIcon(file.toString()));
    }
}

} // namespace AppCore
