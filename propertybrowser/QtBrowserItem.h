#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"

#include <QList>
#include <QMetaType>

class QtAbstractPropertyBrowser;
class QtProperty;

/**
 * One place where a browser shows a property. A property shown at the top
 * level and under two parents has three items in that browser. Items are
 * created and deleted by their browser as properties are added, inserted,
 * removed and destroyed; never keep one beyond the browser's signals.
 */
class PROPERTYBROWSER_EXPORT QtBrowserItem
{
public:
    QtProperty* property() const;
    // The item of the parent property in this place; null at the top level.
    QtBrowserItem* parent() const;
    // The items of the sub-properties, in the order of the sub-properties.
    QList<QtBrowserItem*> children() const;
    QtAbstractPropertyBrowser* browser() const;

private:
    friend class QtAbstractPropertyBrowser;

    QtBrowserItem(QtAbstractPropertyBrowser* browser, QtProperty* property, QtBrowserItem* parent);
    ~QtBrowserItem();

    QtAbstractPropertyBrowser* m_poBrowser;
    QtProperty* m_poProperty;
    QtBrowserItem* m_poParent;
    QList<QtBrowserItem*> m_oChildren;

    Q_DISABLE_COPY(QtBrowserItem)
};

Q_DECLARE_METATYPE(QtBrowserItem*)
