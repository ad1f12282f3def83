#include "propertybrowser/QtAbstractPropertyBrowser.h"

#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"

#include <QPair>

#include <functional>

namespace
{
// How many browsers use each factory for each manager, across the process,
// so a factory keeps a manager while any browser still edits it with it.
using FactoryUse = QPair<QtAbstractEditorFactoryBase*, QtAbstractPropertyManager*>;
QMap<FactoryUse, int>& factoryUse()
{
    static QMap<FactoryUse, int> use;
    return use;
}

// Where to insert after 'after' in list: 0 for null, the end when absent.
template <class T>
int positionAfter(const QList<T*>& list, const T* after)
{
    if (!after)
        return 0;
    // Items are mostly appended after the last one: no search then.
    if (!list.isEmpty() && list.last() == after)
        return list.size();
    const int index = list.indexOf(const_cast<T*>(after));
    return index < 0 ? list.size() : index + 1;
}

// The items showing property take: one for it and one for each property below it (a property
// below two parents is shown twice).
int itemCount(const QtProperty* property)
{
    int count = 1;
    const QList<QtProperty*> children = property->subProperties();
    for (const QtProperty* child : children)
        count += itemCount(child);
    return count;
}

QtBrowserItem* childItemOf(const QList<QtBrowserItem*>& children, const QtProperty* property)
{
    for (QtBrowserItem* child : children) {
        if (child->property() == property)
            return child;
    }
    return nullptr;
}
} // namespace

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget* parent)
    : QWidget(parent)
{
    // So the signals can be queued and recorded.
    qRegisterMetaType<QtBrowserItem*>("QtBrowserItem*");
}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
    // The concrete browser is gone already: free the items without callbacks.
    std::function<void(QtBrowserItem*)> freeItem = [&freeItem](QtBrowserItem* item) {
        for (QtBrowserItem* child : item->m_oChildren)
            freeItem(child);
        delete item;
    };
    for (QtBrowserItem* item : qAsConst(m_oTopLevelItems))
        freeItem(item);
    m_oTopLevelItems.clear();
    m_oItems.clear();

    const QList<QtAbstractPropertyManager*> managers = m_oFactories.keys();
    for (QtAbstractPropertyManager* manager : managers)
        dropFactory(manager);
}

QList<QtProperty*> QtAbstractPropertyBrowser::properties() const
{
    return m_oTopLevelProperties;
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::items(QtProperty* property) const
{
    return m_oItems.value(property);
}

QtBrowserItem* QtAbstractPropertyBrowser::topLevelItem(QtProperty* property) const
{
    const int index = m_oTopLevelProperties.indexOf(property);
    return index < 0 ? nullptr : m_oTopLevelItems.at(index);
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::topLevelItems() const
{
    return m_oTopLevelItems;
}

void QtAbstractPropertyBrowser::clear()
{
    while (!m_oTopLevelProperties.isEmpty())
        removeProperty(m_oTopLevelProperties.last());
}

QtBrowserItem* QtAbstractPropertyBrowser::addProperty(QtProperty* property)
{
    return insertProperty(property, m_oTopLevelProperties.isEmpty() ? nullptr
                                                                    : m_oTopLevelProperties.last());
}

QtBrowserItem* QtAbstractPropertyBrowser::insertProperty(QtProperty* property, QtProperty* afterProperty)
{
    if (!property || m_oTopLevelProperties.contains(property))
        return nullptr;
    const int position = positionAfter(m_oTopLevelProperties, afterProperty);
    QtBrowserItem* afterItem = position > 0 ? m_oTopLevelItems.at(position - 1) : nullptr;
    m_oTopLevelProperties.insert(position, property);
    return createSubtree(property, nullptr, afterItem);
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty* property)
{
    const int index = m_oTopLevelProperties.indexOf(property);
    if (index < 0)
        return;
    m_oTopLevelProperties.removeAt(index);
    deleteItem(m_oTopLevelItems.at(index));
}

QtBrowserItem* QtAbstractPropertyBrowser::currentItem() const
{
    return m_poCurrentItem;
}

void QtAbstractPropertyBrowser::setCurrentItem(QtBrowserItem* item)
{
    if (item == m_poCurrentItem || (item && item->browser() != this))
        return;
    m_poCurrentItem = item;
    emit currentItemChanged(item);
}

QWidget* QtAbstractPropertyBrowser::createEditor(QtProperty* property, QWidget* parent)
{
    if (!property)
        return nullptr;
    auto found = m_oFactories.constFind(property->propertyManager());
    return found == m_oFactories.cend() ? nullptr : found->factory->createEditor(property, parent);
}

bool QtAbstractPropertyBrowser::addFactory(QtAbstractPropertyManager* manager,
                                           QtAbstractEditorFactoryBase* factory)
{
    if (!manager || !factory)
        return false;
    auto found = m_oFactories.constFind(manager);
    if (found != m_oFactories.cend() && found->factory == factory)
        return false;
    dropFactory(manager);

    m_oFactories.insert(manager, FactoryEntry{factory, factory, manager});
    ++factoryUse()[FactoryUse(factory, manager)];
    connect(factory, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryOrManagerDestroyed,
            Qt::UniqueConnection);
    connect(manager, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryOrManagerDestroyed,
            Qt::UniqueConnection);
    return true;
}

void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager* manager)
{
    dropFactory(manager);
}

void QtAbstractPropertyBrowser::dropFactory(QtAbstractPropertyManager* manager)
{
    if (!m_oFactories.contains(manager))
        return;
    QtAbstractEditorFactoryBase* factory = m_oFactories.take(manager).factory;
    const FactoryUse key(factory, manager);
    if (--factoryUse()[key] <= 0) {
        factoryUse().remove(key);
        factory->breakConnection(manager);
    }
    bool factoryStillUsed = false;
    for (const FactoryEntry& entry : qAsConst(m_oFactories))
        factoryStillUsed = factoryStillUsed || entry.factory == factory;
    if (!factoryStillUsed)
        disconnect(factory, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryOrManagerDestroyed);
    disconnect(manager, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryOrManagerDestroyed);
}

void QtAbstractPropertyBrowser::slotFactoryOrManagerDestroyed(QObject* object)
{
    // Either a factory or a manager of the factory map is going away; it is
    // half destroyed, so only its address is compared.
    for (auto it = m_oFactories.begin(); it != m_oFactories.end();) {
        if (it->factoryObject == object || it->managerObject == object) {
            const FactoryUse key(it->factory, it.key());
            if (--factoryUse()[key] <= 0)
                factoryUse().remove(key);
            it = m_oFactories.erase(it);
        } else {
            ++it;
        }
    }
}

QtBrowserItem* QtAbstractPropertyBrowser::createSubtree(QtProperty* property, QtBrowserItem* parent,
                                                        QtBrowserItem* after)
{
    // A tree of thousands of properties would otherwise grow the item tables step by step,
    // moving every entry again at each step.
    const int count = itemCount(property);
    if (m_oItems.capacity() < m_oItems.size() + count)
        m_oItems.reserve(m_oItems.size() + count);
    itemsComing(count);
    return createItem(property, parent, after);
}

QtBrowserItem* QtAbstractPropertyBrowser::createItem(QtProperty* property, QtBrowserItem* parent,
                                                     QtBrowserItem* after)
{
    auto* item = new QtBrowserItem(this, property, parent);
    QList<QtBrowserItem*>& siblings = parent ? parent->m_oChildren : m_oTopLevelItems;
    const int position = positionAfter(siblings, after);
    if (position == siblings.size())
        siblings.append(item);
    else
        siblings.insert(position, item);
    m_oItems[property].append(item);
    attachManager(property->propertyManager());
    itemInserted(item, after);

    QtBrowserItem* previous = nullptr;
    const QList<QtProperty*> children = property->subProperties();
    // The item's own list of children gets its room once instead of growing child by child.
    if (!children.isEmpty())
        item->m_oChildren.reserve(children.size());
    for (QtProperty* child : children)
        previous = createItem(child, item, previous);
    subtreeInserted(item);
    return item;
}

void QtAbstractPropertyBrowser::subtreeInserted(QtBrowserItem*)
{
}

void QtAbstractPropertyBrowser::itemsComing(int)
{
}

void QtAbstractPropertyBrowser::deleteItem(QtBrowserItem* item)
{
    const QList<QtBrowserItem*> children = item->m_oChildren;
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        deleteItem(*it);

    itemRemoved(item);

    QList<QtBrowserItem*>& siblings = item->m_poParent ? item->m_poParent->m_oChildren : m_oTopLevelItems;
    siblings.removeOne(item);
    QtProperty* property = item->property();
    auto found = m_oItems.find(property);
    if (found != m_oItems.end()) {
        found->removeOne(item);
        if (found->isEmpty())
            m_oItems.erase(found);
    }
    if (m_poCurrentItem == item)
        setCurrentItem(nullptr);
    detachManager(property->propertyManager());
    delete item;
}

void QtAbstractPropertyBrowser::attachManager(QtAbstractPropertyManager* manager)
{
    if (!manager || m_oManagerUse[manager]++ > 0)
        return;
    connect(manager, &QtAbstractPropertyManager::propertyInserted, this,
            &QtAbstractPropertyBrowser::slotPropertyInserted);
    connect(manager, &QtAbstractPropertyManager::propertyRemoved, this,
            &QtAbstractPropertyBrowser::slotPropertyRemoved);
    connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtAbstractPropertyBrowser::slotPropertyDestroyed);
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this,
            &QtAbstractPropertyBrowser::slotPropertyChanged);
}

void QtAbstractPropertyBrowser::detachManager(QtAbstractPropertyManager* manager)
{
    auto found = m_oManagerUse.find(manager);
    if (found == m_oManagerUse.end() || --found.value() > 0)
        return;
    m_oManagerUse.erase(found);
    disconnect(manager, &QtAbstractPropertyManager::propertyInserted, this,
               &QtAbstractPropertyBrowser::slotPropertyInserted);
    disconnect(manager, &QtAbstractPropertyManager::propertyRemoved, this,
               &QtAbstractPropertyBrowser::slotPropertyRemoved);
    disconnect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
               &QtAbstractPropertyBrowser::slotPropertyDestroyed);
    disconnect(manager, &QtAbstractPropertyManager::propertyChanged, this,
               &QtAbstractPropertyBrowser::slotPropertyChanged);
}

void QtAbstractPropertyBrowser::slotPropertyInserted(QtProperty* property, QtProperty* parent,
                                                     QtProperty* preceding)
{
    const QList<QtBrowserItem*> parentItems = m_oItems.value(parent);
    for (QtBrowserItem* parentItem : parentItems) {
        QtBrowserItem* after = preceding ? childItemOf(parentItem->m_oChildren, preceding) : nullptr;
        createSubtree(property, parentItem, after);
    }
}

void QtAbstractPropertyBrowser::slotPropertyRemoved(QtProperty* property, QtProperty* parent)
{
    const QList<QtBrowserItem*> parentItems = m_oItems.value(parent);
    for (QtBrowserItem* parentItem : parentItems) {
        if (QtBrowserItem* child = childItemOf(parentItem->m_oChildren, property))
            deleteItem(child);
    }
}

void QtAbstractPropertyBrowser::slotPropertyDestroyed(QtProperty* property)
{
    removeProperty(property);
    while (m_oItems.contains(property))
        deleteItem(m_oItems.value(property).last());
}

void QtAbstractPropertyBrowser::slotPropertyChanged(QtProperty* property)
{
    const QList<QtBrowserItem*> items = m_oItems.value(property);
    for (QtBrowserItem* item : items)
        itemChanged(item);
}
