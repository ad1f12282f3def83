#include "plugins/framework/chartwindow/DockTreeFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace CorvelSensorPlugin {
namespace Core {

DockTreeFit::DockTreeFit(QTreeWidget* tree)
    : QObject(tree)
    , m_poTree(tree)
{
    QAbstractItemModel* model = tree->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &DockTreeFit::vCellsChanged);
    DockCellSizes::vForgetOnRowChanges(model, this, [this]() { vForget(); });
    tree->installEventFilter(this);
}

DockTreeFit* DockTreeFit::poOf(const QTreeWidget* tree)
{
    return tree ? tree->findChild<DockTreeFit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DockTreeFit* DockTreeFit::poWatch(QTreeWidget* tree)
{
    if (!tree)
        return nullptr;
    if (DockTreeFit* watcher = poOf(tree))
        return watcher;
    return new DockTreeFit(tree);
}

bool DockTreeFit::bChangedSinceFit(const QTreeWidget* tree)
{
    const DockTreeFit* watcher = poOf(tree);
    return !watcher || watcher->m_bChanged || watcher->oShape() != watcher->m_oFittedShape;
}

void DockTreeFit::vFitted(const QTreeWidget* tree)
{
    if (DockTreeFit* watcher = poOf(tree)) {
        watcher->m_bChanged = false;
        watcher->m_oFittedShape = watcher->oShape();
    }
}

bool DockTreeFit::eventFilter(QObject* watched, QEvent* event)
{
    // Another font or style measures every cell anew.
    if (watched == m_poTree && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        vForget();
    return QObject::eventFilter(watched, event);
}

void DockTreeFit::vCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_oCellSizes.bChanged(m_poTree, topLeft, bottomRight, [](int) { return true; }))
        m_bChanged = true;
    emit cellsChanged();
}

void DockTreeFit::vForget()
{
    m_oCellSizes.vForget();
    m_bChanged = true;
}

QVector<int> DockTreeFit::oShape() const
{
    QVector<int> shape;
    shape << m_poTree->indentation() << m_poTree->frameWidth();
    const QHeaderView* header = m_poTree->header();
    shape << header->count() << header->minimumSectionSize() << header->defaultSectionSize()
          << int(header->stretchLastSection());
    for (int column = 0; column < header->count(); ++column) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
        shape << int(header->isSectionHidden(column)) << int(mode);
        // The width of a section that stretches by its own mode is no part of the fit.
        if (mode != QHeaderView::Stretch || (column == header->count() - 1 && header->stretchLastSection()))
            shape << header->sectionSize(column);
    }
    for (QTreeWidgetItemIterator it(m_poTree); *it; ++it)
        shape << (int((*it)->isHidden()) | int((*it)->isExpanded()) << 1);
    return shape;
}

} // namespace Core
} // namespace CorvelSensorPlugin
