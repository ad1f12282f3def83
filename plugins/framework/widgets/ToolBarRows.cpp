#include "plugins/framework/widgets/ToolBarRows.h"

#include <QLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QVariant>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Set on a tool bar before which the rule began a row.
const char* const kBreakProperty = "kalvioRowBreak";
// Tool bars whose tops lie this close stand in one row.
constexpr int kSameRow = 4;

} // namespace

void ToolBarRows::vFit(QMainWindow* window)
{
    QList<QToolBar*> bars;
    for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isHidden() && !bar->isFloating() && window->toolBarArea(bar) == Qt::TopToolBarArea)
            bars << bar;
    }
    std::sort(bars.begin(), bars.end(), [](const QToolBar* a, const QToolBar* b) {
        return qAbs(a->y() - b->y()) > kSameRow ? a->y() < b->y() : a->x() < b->x();
    });
    const int spacing = qMax(0, window->layout() ? window->layout()->spacing() : 0);
    int used = 0;
    bool first = true;
    for (QToolBar* bar : bars) {
        const bool ours = bar->property(kBreakProperty).toBool();
        // A row the window began itself starts afresh.
        if (window->toolBarBreak(bar) && !ours) {
            used = 0;
            first = true;
        }
        const int width = bar->sizeHint().width() + spacing;
        const bool breaks = !first && used + width > window->width();
        if (breaks)
            used = 0;
        used += width;
        first = false;
        if (breaks && !ours) {
            window->insertToolBarBreak(bar);
            bar->setProperty(kBreakProperty, true);
        } else if (!breaks && ours) {
            window->removeToolBarBreak(bar);
            bar->setProperty(kBreakProperty, QVariant());
        }
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
