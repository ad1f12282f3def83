#pragma once

#include <QList>
#include <QMap>
#include <QObject>

class QtProperty;

namespace Utils {

// The bookkeeping of an editor factory: the editors created per property and the property of
// each editor. Editors leave it when they are destroyed; those still recorded when the factory
// goes are deleted by it (deleteAll).
template <class Editor>
class PropertyEditorMaps
{
public:
    void add(QtProperty* property, Editor* editor)
    {
        m_oEditors[property].append(editor);
        m_oProperties.insert(editor, property);
    }

    // The property recorded for an editor (e.g. a signal's sender); null for anything else.
    QtProperty* propertyOf(const QObject* object) const
    {
        for (auto it = m_oProperties.cbegin(); it != m_oProperties.cend(); ++it) {
            if (static_cast<const QObject*>(it.key()) == object)
                return it.value();
        }
        return nullptr;
    }

    // A recorded editor is being destroyed: it leaves its property's editor list (the list goes
    // with the last one), and its own entry goes. Other editors of that property stay recorded
    // and keep working.
    void editorDestroyed(const QObject* object)
    {
        for (auto it = m_oProperties.begin(); it != m_oProperties.end(); ++it) {
            if (static_cast<const QObject*>(it.key()) == object) {
                auto list = m_oEditors.find(it.value());
                if (list != m_oEditors.end()) {
                    list->removeAll(it.key());
                    if (list->isEmpty())
                        m_oEditors.erase(list);
                }
                m_oProperties.erase(it);
                return;
            }
        }
    }

    void deleteAll()
    {
        const QList<Editor*> editors = m_oProperties.keys();
        m_oProperties.clear();
        m_oEditors.clear();
        qDeleteAll(editors);
    }

    QList<Editor*> editors(QtProperty* property) const { return m_oEditors.value(property); }

private:
    QMap<QtProperty*, QList<Editor*>> m_oEditors;
    QMap<Editor*, QtProperty*> m_oProperties;
};

} // namespace Utils
