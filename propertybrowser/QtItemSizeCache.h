#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>

class QStyle;
class QStyleOptionViewItem;
class QWidget;

/**
 * The sizes a style gives item view cells, kept by what its measure depends on (text, font,
 * decoration, alignment, check state, the width where the text wraps). Views whose columns fit
 * their contents ask for the size of every row whenever a value changes, and measuring a text
 * is a text layout; most cells keep their texts.
 */
class PROPERTYBROWSER_EXPORT QtItemSizeCache
{
public:
    // The style's size for the cell (the option as the delegate filled it in).
    QSize size(const QStyle* style, const QStyleOptionViewItem& option, const QWidget* widget);

    struct Key
    {
        QString text;
        QFont font;
        int features;
        QSize decoration;
        int decorationPosition;
        int alignment;
        int wrapWidth;
        int checkState;
        const QStyle* style;
        bool operator==(const Key& other) const;
    };

private:
    QHash<Key, QSize> m_oSizes;
};

PROPERTYBROWSER_EXPORT uint qHash(const QtItemSizeCache::Key& key, uint seed = 0);
