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
    // than its texts: a stretching one behind a hidden header keeps its first size, up to the
    // header's default size (what it gained from filling the dock does not count).
    const QAbstractItemView* view = tree;
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += qMax(qMax(view->sizeHintForColumn(column), header->minimumSectionSize()),
                          qMin(header->sectionSize(column), header->defaultSectionSize()));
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
