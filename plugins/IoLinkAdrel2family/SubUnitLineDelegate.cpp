#include "SubUnitLineDelegate.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int FirstSignalRow = 9;
constexpr int LastSignalRow = 21;
constexpr int LineWidth = 25;
constexpr int LineHeight = 2;
constexpr int LineOffset = 15;
} // namespace

QRect SubUnitLineDelegate::oPaintedRect(const QRect& cell, const QModelIndex& index)
{
    const int row = index.data(RowRole).toInt();
    if (index.column() != 1 || row < FirstSignalRow || row > LastSignalRow)
        return cell;
    return QRect(cell.left(), cell.top() + LineOffset, LineWidth, LineHeight);
}

void SubUnitLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    plain.rect = oPaintedRect(option.rect, index);
    QStyledItemDelegate::paint(painter, plain, index);
}

} // namespace Core
} // namespace CorvelSensorPlugin
