#pragma once

#include "propertybrowser/QtAbstractEditorFactoryBase.h"
#include "propertybrowser/QtProperty.h"

#include <QHash>
#include <QSet>

/**
 * Base of every editor factory: it creates the editor widget of a property
 * of PropertyManager when a browser starts editing a row.
 *
 * Writing a factory of your own:
 *  - derive from QtAbstractEditorFactory<YourManager> and add Q_OBJECT;
 *  - createEditor(manager, property, parent): build the editor as a child of
 *    parent, fill it from manager, connect its changes back to the manager
 *    (e.g. manager->setValue) and return it. The browser deletes the editor
 *    when editing ends, so listen to its destroyed() signal when you keep
 *    track of it; delete editors still alive in your destructor;
 *  - connectPropertyManager(manager): connect the manager's change signals
 *    that open editors must follow; disconnectPropertyManager undoes it.
 * To change only the editor of an existing factory (QtLineEditFactory,
 * QtCheckBoxFactory, ...), derive from it and override createEditor for its
 * manager; the base class then does no bookkeeping for your editors.
 *
 * A browser registers its managers with addPropertyManager when it is told
 * to use the factory (QtAbstractPropertyBrowser::setFactoryForManager).
 */
template <class PropertyManager>
class QtAbstractEditorFactory : public QtAbstractEditorFactoryBase
{
public:
    explicit QtAbstractEditorFactory(QObject* parent = nullptr)
        : QtAbstractEditorFactoryBase(parent)
    {
    }

    QWidget* createEditor(QtProperty* property, QWidget* parent) override
    {
        PropertyManager* manager = propertyManager(property);
        return manager ? createEditor(manager, property, parent) : nullptr;
    }

    // Serves manager from now on; registering it twice does nothing.
    void addPropertyManager(PropertyManager* manager)
    {
        if (!manager || m_oManagers.contains(manager))
            return;
        m_oManagers.insert(manager, manager);
        m_oObjects.insert(manager, manager);
        connectPropertyManager(manager);
        QObject::connect(manager, &QObject::destroyed, this,
                         &QtAbstractEditorFactory::managerDestroyed);
    }

    void removePropertyManager(PropertyManager* manager)
    {
        if (!m_oManagers.remove(manager))
            return;
        m_oObjects.remove(manager);
        QObject::disconnect(manager, &QObject::destroyed, this,
                            &QtAbstractEditorFactory::managerDestroyed);
        disconnectPropertyManager(manager);
    }

    QSet<PropertyManager*> propertyManagers() const
    {
        QSet<PropertyManager*> managers;
        for (PropertyManager* manager : m_oManagers)
            managers.insert(manager);
        return managers;
    }

    // The registered manager that owns property; null when none does.
    PropertyManager* propertyManager(QtProperty* property) const
    {
        return property ? m_oManagers.value(property->propertyManager()) : nullptr;
    }

protected:
    virtual void connectPropertyManager(PropertyManager* manager) = 0;
    virtual QWidget* createEditor(PropertyManager* manager, QtProperty* property, QWidget* parent) = 0;
    virtual void disconnectPropertyManager(PropertyManager* manager) = 0;

    void managerDestroyed(QObject* object) override
    {
        // The manager is half destroyed: forget it by its addresses only.
        m_oManagers.remove(m_oObjects.take(object));
    }

private:
    void breakConnection(QtAbstractPropertyManager* manager) override
    {
        if (PropertyManager* registered = m_oManagers.value(manager))
            removePropertyManager(registered);
    }

    QHash<QtAbstractPropertyManager*, PropertyManager*> m_oManagers;
    // The same managers by their QObject address, taken while they were whole.
    QHash<QObject*, QtAbstractPropertyManager*> m_oObjects;
};
