#include "plugins/framework/colour/ColourToolDock.h"

#include "utils/charts/colour/ColorRenderer.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

ColourToolDock::ColourToolDock(QMainWindow* window, QToolBar* toggleBar, bool withValues)
    : ColourToolDock(window, toggleBar, withValues, withValues, QStringLiteral(":/newPrefix/icons/module_threshold_3ch.svg"))
{
}

ColourToolDock::ColourToolDock(QMainWindow* window, QToolBar* toggleBar, bool showValues, bool withTools,
                               const QString& icon)
    : QDockWidget(window)
    , m_poRenderer(new Utils::ColorRenderer(this, showValues, withTools))
{
    setObjectName(QStringLiteral("colorTool"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setWidget(m_poRenderer);
    vRetranslate();
    if (toggleBar) {
        toggleViewAction()->setIcon(QIcon(icon));
        toggleBar->addAction(toggleViewAction());
    }
    m_poRenderer->setColor(oIdleColour());
    window->addDockWidget(Qt::TopDockWidgetArea, this);
}

void ColourToolDock::vShowColour(const QColor& colour)
{
    m_poRenderer->setColor(colour);
}

QColor ColourToolDock::oShownColour() const
{
    return m_poRenderer->displayedColor();
}

void ColourToolDock::vRetranslate()
{
    setWindowTitle(tr("Color tool"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
