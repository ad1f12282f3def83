#include "plugins/framework/widgets/StateOfDeviceMyDelegate.h"

#include <QApplication>
#include <QStyle>

namespace CorvelSensorPlugin {
namespace Core {

StateOfDeviceMyDelegate::StateOfDeviceMyDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QStyleOptionViewItem StateOfDeviceMyDelegate::oAdjustedOption(const QStyleOptionViewItem& option,
                                                              const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    const bool custom = index.data(99).toString() == QLatin1String("CUSTOM");
    if (custom && index.row() == 0) {
        const QRect cell = copy.rect;
        const int left = cell.left() + (cell.right() - cell.left() + 51) / 2 - 145;
        copy.rect.setLeft(left);
        copy.rect.setRight(left + 139);
        // A text wider than the box widens it about its middle, as far as the cell reaches: the
        // state is read whole, never elided in a box narrower than the cell it stands in.
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
        const int needed = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * margin + 2;
        if (needed > copy.rect.width()) {
            const int wide = qMin(needed, cell.width());
            const int middle = copy.rect.center().x();
            const int from = qBound(cell.left(), middle - wide / 2, cell.right() + 1 - wide);
            copy.rect.setLeft(from);
            copy.rect.setRight(from + wide - 1);
        }
    } else if (custom && index.row() == 1) {
        copy.decorationPosition = QStyleOptionViewItem::Right;
        const int left = copy.rect.left() + (copy.rect.right() - copy.rect.left() + 51) / 2 - 110;
        copy.rect.setLeft(left);
        copy.rect.setRight(left + 69);
        copy.decorationSize = QSize(70, copy.rect.height());
    }
    return copy;
}

void StateOfDeviceMyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, oAdjustedOption(option, index), index);
}

QSize StateOfDeviceMyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base delegate returns a given size as it is; the contents are measured without it, and
    // the cell is never smaller than they need.
    const QVariant given = index.data(Qt::SizeHintRole);
    QStyleOptionViewItem contents(option);
    initStyleOption(&contents, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QSize measured = m_oMeasured.size(style, contents, widget);
    return given.isValid() ? given.toSize().expandedTo(measured) : measured;
}

} // namespace Core
} // namespace CorvelSensorPlugin
