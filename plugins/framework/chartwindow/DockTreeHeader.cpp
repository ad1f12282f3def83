#include "plugins/framework/chartwindow/DockTreeHeader.h"

#include <QAbstractItemView>
#include <QEvent>

namespace CorvelSensorPlugin {
namespace Core {

DockTreeHeader::DockTreeHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

void DockTreeHeader::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    vForgetSizes();
    if (!model)
        return;
    DockCellSizes::vForgetOnRowChanges(model, this, [this]() { vForgetSizes(); });
}

void DockTreeHeader::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (bCellSizeChanged(topLeft, bottomRight))
        QHeaderView::dataChanged(topLeft, bottomRight, roles);
}

void DockTreeHeader::changeEvent(QEvent* event)
{
    // Another font or style measures every cell anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        vForgetSizes();
    QHeaderView::changeEvent(event);
}

bool DockTreeHeader::bCellSizeChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    return m_oCellSizes.bChanged(qobject_cast<const QAbstractItemView*>(parentWidget()), topLeft, bottomRight,
                                 [this](int column) { return column < count() && sectionResizeMode(column) == ResizeToContents; });
}

void DockTreeHeader::vForgetSizes()
{
    m_oCellSizes.vForget();
}

} // namespace Core
} // namespace CorvelSensorPlugin
