#include "plugins/framework/chartwindow/DockTreeWidth.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTreeView>

namespace CorvelSensorPlugin {
namespace Core {

int DockTreeWidth::nNeeded(const QTreeView* tree)
{
    if (!tree || !tree->model())
        return 0;
    int width = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    const QHeaderView* header = tree->header();
    // The tree's own hint counts the indentation of the first column. A section may be wider
    // than its texts: one of a fixed or interactive size keeps it, and a last section the header
    // stretches never gets narrower than its first width, up to the header's default size. What
    // a section stretching by its own mode holds beyond its texts is room it took from the dock,
    // not room its rows need: on a narrow screen the dock gives it back to the chart beside it.
    const QAbstractItemView* view = tree;
    int last = header->count() - 1;
    while (last > 0 && header->isSectionHidden(last))
        --last;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        int needed = qMax(view->sizeHintForColumn(column), header->minimumSectionSize());
        const bool givesWay = header->sectionResizeMode(column) == QHeaderView::Stretch
                              && !(column == last && header->stretchLastSection());
        if (!givesWay)
            needed = qMax(needed, qMin(header->sectionSize(column), header->defaultSectionSize()));
        width += needed;
    }
    return width;
}

void DockTreeWidth::vFit(QDockWidget* dock, const QTreeView* tree, int minimum)
{
    if (!dock)
        return;
    // The margins of the dock's content around the tree, and the borders of dock and content.
    int around = 4;
    if (QWidget* content = dock->widget(); content && content->layout()) {
        const QMargins margins = content->layout()->contentsMargins();
        around += margins.left() + margins.right();
    }
    dock->setMinimumWidth(qMax(minimum, nNeeded(tree) + around));
}

} // namespace Core
} // namespace CorvelSensorPlugin
