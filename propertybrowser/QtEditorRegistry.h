#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QSignalBlocker>

class QtProperty;

/**
 * The bookkeeping of an editor factory (internal helper): the editors it
 * created, by property, and its connections to the managers it follows.
 * Editors are forgotten when they are destroyed; a destroyed property's
 * editors stay alive until the browser closes them but no longer reach the
 * manager.
 */
template <class Editor>
class QtEditorRegistry
{
public:
    // Records editor for property; context is the factory.
    void add(QtProperty* property, Editor* editor, QObject* context)
    {
        m_oEditors[property].append(editor);
        m_oProperties.insert(editor, property);
        QObject::connect(editor, &QObject::destroyed, context, [this](QObject* object) { remove(object); });
    }

    // The live editors of property (destroyed ones are already forgotten).
    QList<Editor*> editors(const QtProperty* property) const
    {
        QList<Editor*> list;
        const QList<QObject*> objects = m_oEditors.value(const_cast<QtProperty*>(property));
        for (QObject* object : objects)
            list.append(static_cast<Editor*>(object));
        return list;
    }

    // The property editor edits; null for an unknown editor.
    QtProperty* property(const QObject* editor) const
    {
        return m_oProperties.value(const_cast<QObject*>(editor));
    }

    // Calls update(editor) for each editor of property, its signals blocked,
    // so that following the manager never writes back into it.
    template <class Update>
    void update(const QtProperty* property, Update update) const
    {
        const QList<Editor*> list = editors(property);
        for (Editor* editor : list) {
            const QSignalBlocker blocker(editor);
            update(editor);
        }
    }

    void forgetProperty(const QtProperty* property)
    {
        const QList<QObject*> list = m_oEditors.take(const_cast<QtProperty*>(property));
        for (QObject* editor : list)
            m_oProperties.remove(editor);
    }

    // Calls refresh(property) whenever manager emits signal(property, ...).
    template <class Manager, class Signal, class Refresh>
    void follow(Manager* manager, Signal signal, QObject* context, Refresh refresh)
    {
        m_oConnections.insert(manager, QObject::connect(manager, signal, context, refresh));
    }

    // Undoes every follow() of manager.
    void unfollow(const QObject* manager)
    {
        const QList<QMetaObject::Connection> connections = m_oConnections.values(manager);
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        m_oConnections.remove(manager);
    }

    // For the factory's destructor: deletes every editor still alive.
    void deleteAll()
    {
        const QList<QObject*> editors = m_oProperties.keys();
        for (QObject* editor : editors)
            delete editor;
        m_oEditors.clear();
        m_oProperties.clear();
    }

private:
    // editor is being destroyed: only its address is used.
    void remove(QObject* editor)
    {
        QtProperty* property = m_oProperties.take(editor);
        auto it = m_oEditors.find(property);
        if (it == m_oEditors.end())
            return;
        it->removeOne(editor);
        if (it->isEmpty())
            m_oEditors.erase(it);
    }

    // Editors are kept as QObject*, taken while they were whole, so that a
    // destroyed one can be found without converting its pointer.
    QHash<QtProperty*, QList<QObject*>> m_oEditors;
    QHash<QObject*, QtProperty*> m_oProperties;
    QMultiHash<const QObject*, QMetaObject::Connection> m_oConnections;
};
