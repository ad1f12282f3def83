#include "propertybrowser/QtItemSizeCache.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace
{
// Beyond this many sizes the cache starts afresh (texts that never come back).
constexpr int kMostSizes = 4096;
} // namespace

bool QtItemSizeCache::Key::operator==(const Key& other) const
{
    return text == other.text && features == other.features && decoration == other.decoration
        && decorationPosition == other.decorationPosition && alignment == other.alignment
        && wrapWidth == other.wrapWidth && checkState == other.checkState && style == other.style
        && font == other.font;
}

uint qHash(const QtItemSizeCache::Key& key, uint seed)
{
    return qHash(key.text, seed) ^ uint(key.features) ^ (uint(key.decoration.width()) << 8)
        ^ (uint(key.wrapWidth) << 16) ^ uint(key.font.pixelSize() * 31 + key.font.pointSize() * 7 + key.font.weight());
}

QSize QtItemSizeCache::size(const QStyle* style, const QStyleOptionViewItem& option, const QWidget* widget)
{
    const bool wrap = option.features & QStyleOptionViewItem::WrapText;
    const Key key{option.text,
                  option.font,
                  int(option.features),
                  option.decorationSize,
                  int(option.decorationPosition),
                  int(option.displayAlignment),
                  wrap ? option.rect.width() : -1,
                  int(option.checkState),
                  style};
    auto found = m_oSizes.constFind(key);
    if (found != m_oSizes.constEnd())
        return *found;
    if (m_oSizes.size() >= kMostSizes)
        m_oSizes.clear();
    return *m_oSizes.insert(key, style->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), widget));
}
