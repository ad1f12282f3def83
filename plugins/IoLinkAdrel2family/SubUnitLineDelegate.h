#pragma once

#include <QStyledItemDelegate>

namespace CorvelSensorPlugin {
namespace Core {

// The item delegate of the Adrel2 sub-unit tree: cells without a focus frame, and the colour
// cell of a sub unit's signal row drawn as a short line in the curve's colour rather than a
// filled cell.
class SubUnitLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The item-data role of column 1 that holds a signal row's position (9..21).
    static constexpr int RowRole = 97;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a cell is painted: the line under the top of a signal row's colour cell, or the
    // whole cell.
    static QRect oPaintedRect(const QRect& cell, const QModelIndex& index);
};

} // namespace Core
} // namespace CorvelSensorPlugin
