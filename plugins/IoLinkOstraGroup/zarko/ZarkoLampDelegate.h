#pragma once

#include <QStyledItemDelegate>

namespace CorvelSensorPlugin {
namespace Core {

// Draws the cells of the Zarko channel tree 10 pixels to the right of their place, so that the
// lamps stand clear of the tree's left edge; otherwise as the base delegate does.
class ZarkoLampDelegate : public QStyledItemDelegate
{
public:
    enum { Shift = 10 };
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
