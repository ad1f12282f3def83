#include "propertybrowser/QtBrowserItem.h"

QtBrowserItem::QtBrowserItem(QtAbstractPropertyBrowser* browser, QtProperty* property,
                             QtBrowserItem* parent)
    : m_poBrowser(browser)
    , m_poProperty(property)
    , m_poParent(parent)
{
}

QtBrowserItem::~QtBrowserItem() = default;

QtProperty* QtBrowserItem::property() const
{
    return m_poProperty;
}

QtBrowserItem* QtBrowserItem::parent() const
{
    return m_poParent;
}

QList<QtBrowserItem*> QtBrowserItem::children() const
{
    return m_oChildren;
}

QtAbstractPropertyBrowser* QtBrowserItem::browser() const
{
    return m_poBrowser;
}
