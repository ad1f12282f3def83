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
        const int left = copy.rect.left() + (copy.rect.right() - copy.rect.left() + 51) / 2 - 145;
        copy.rect.setLeft(left);
        copy.rect.setRight(left + 139);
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

bool StateOfDeviceMyDelegate::MeasureKey::operator==(const MeasureKey& other) const
{
    return oText == other.oText && nFeatures == other.nFeatures && oDecoration == other.oDecoration
        && nDecorationPosition == other.nDecorationPosition && nAlignment == other.nAlignment
        && nWrapWidth == other.nWrapWidth && nCheckState == other.nCheckState && pStyle == other.pStyle
        && oFont == other.oFont;
}

uint qHash(const StateOfDeviceMyDelegate::MeasureKey& key, uint seed)
{
    return qHash(key.oText, seed) ^ uint(key.nFeatures) ^ (uint(key.oDecoration.width()) << 8)
        ^ (uint(key.nWrapWidth) << 16) ^ uint(key.oFont.pixelSize() * 31 + key.oFont.weight());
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
    const bool wrap = contents.features & QStyleOptionViewItem::WrapText;
    const MeasureKey key{contents.text,
                         contents.font,
                         int(contents.features),
                         contents.decorationSize,
                         int(contents.decorationPosition),
                         int(contents.displayAlignment),
                         wrap ? contents.rect.width() : -1,
                         int(contents.checkState),
                         style};
    auto found = m_oMeasured.constFind(key);
    if (found == m_oMeasured.constEnd()) {
        if (m_oMeasured.size() >= 1024)
            m_oMeasured.clear();
        found = m_oMeasured.insert(key, style->sizeFromContents(QStyle::CT_ItemViewItem, &contents, QSize(), widget));
    }
    return given.isValid() ? given.toSize().expandedTo(*found) : *found;
}

} // namespace Core
} // namespace CorvelSensorPlugin
