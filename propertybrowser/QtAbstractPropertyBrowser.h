#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractEditorFactory.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QWidget>

class QtAbstractPropertyManager;
class QtBrowserItem;
class QtProperty;

/**
 * Base of the property browsers. It keeps the top-level properties, builds
 * one QtBrowserItem for every place a property is shown, follows the
 * managers' signals (sub-properties inserted or removed, properties changed
 * or destroyed) and knows which editor factory serves which manager. A
 * concrete browser shows the items through itemInserted, itemRemoved and
 * itemChanged and asks createEditor for editors.
 */
class PROPERTYBROWSER_EXPORT QtAbstractPropertyBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit QtAbstractPropertyBrowser(QWidget* parent = nullptr);
    ~QtAbstractPropertyBrowser() override;

    // The top-level properties, in order.
    QList<QtProperty*> properties() const;
    // Every item showing property in this browser.
    QList<QtBrowserItem*> items(QtProperty* property) const;
    // The top-level item of property; null when it is not a top-level one.
    QtBrowserItem* topLevelItem(QtProperty* property) const;
    QList<QtBrowserItem*> topLevelItems() const;
    // Removes every top-level property (the properties are not deleted).
    void clear();

    /**
     * Edits the properties of manager with factory in this browser. A second
     * factory set for the same manager replaces the first; the factory may
     * serve several managers and browsers.
     */
    template <class PropertyManager>
    void setFactoryForManager(PropertyManager* manager,
                              QtAbstractEditorFactory<PropertyManager>* factory)
    {
        if (addFactory(manager, factory))
            factory->addPropertyManager(manager);
    }
    void unsetFactoryForManager(QtAbstractPropertyManager* manager);

    QtBrowserItem* currentItem() const;
    void setCurrentItem(QtBrowserItem* item);

public Q_SLOTS:
    // Appends property at the top level; its item, or null when property is
    // null or already a top-level property.
    QtBrowserItem* addProperty(QtProperty* property);
    // Inserts property at the top level after afterProperty (null: first; not
    // a top-level property: last).
    QtBrowserItem* insertProperty(QtProperty* property, QtProperty* afterProperty);
    void removeProperty(QtProperty* property);

Q_SIGNALS:
    void currentItemChanged(QtBrowserItem* current);

protected:
    // item was created right after afterItem (null: first among its siblings).
    virtual void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) = 0;
    // item is about to be deleted; its children are already gone.
    virtual void itemRemoved(QtBrowserItem* item) = 0;
    // Something shown of item's property changed.
    virtual void itemChanged(QtBrowserItem* item) = 0;
    // item and every item below it have been inserted.
    virtual void subtreeInserted(QtBrowserItem* item);
    // count items are about to be inserted at once (a property and everything below it): room
    // for them can be made in one go.
    virtual void itemsComing(int count);
    // An editor for property from the factory of its manager, or null.
    virtual QWidget* createEditor(QtProperty* property, QWidget* parent);

private Q_SLOTS:
    void slotPropertyInserted(QtProperty* property, QtProperty* parent, QtProperty* preceding);
    void slotPropertyRemoved(QtProperty* property, QtProperty* parent);
    void slotPropertyDestroyed(QtProperty* property);
    void slotPropertyChanged(QtProperty* property);
    void slotFactoryOrManagerDestroyed(QObject* object);

private:
    bool addFactory(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory);
    void dropFactory(QtAbstractPropertyManager* manager);
    QtBrowserItem* createSubtree(QtProperty* property, QtBrowserItem* parent, QtBrowserItem* after);
    QtBrowserItem* createItem(QtProperty* property, QtBrowserItem* parent, QtBrowserItem* after);
    void deleteItem(QtBrowserItem* item);
    void attachManager(QtAbstractPropertyManager* manager);
    void detachManager(QtAbstractPropertyManager* manager);

    QList<QtProperty*> m_oTopLevelProperties;
    QList<QtBrowserItem*> m_oTopLevelItems;
    QHash<QtProperty*, QList<QtBrowserItem*>> m_oItems;
    QHash<QtAbstractPropertyManager*, int> m_oManagerUse;
    // The factory of each manager, with the QObject addresses of both taken
    // while they were whole (they are compared when either is destroyed).
    struct FactoryEntry
    {
        QtAbstractEditorFactoryBase* factory;
        QObject* factoryObject;
        QObject* managerObject;
    };
    QMap<QtAbstractPropertyManager*, FactoryEntry> m_oFactories;
    QtBrowserItem* m_poCurrentItem = nullptr;
};
