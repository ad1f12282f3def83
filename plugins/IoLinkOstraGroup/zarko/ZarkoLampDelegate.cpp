#include "plugins/IoLinkOstraGroup/zarko/ZarkoLampDelegate.h"

namespace CorvelSensorPlugin {
namespace Core {

void ZarkoLampDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem moved(option);
    if (index.row() >= 0)
        moved.rect.translate(Shift, 0);
    QStyledItemDelegate::paint(painter, moved, index);
}

} // namespace Core
} // namespace CorvelSensorPlugin
