#pragma once

#include "propertybrowser/QtAbstractEditorFactory.h"
#include "propertybrowser/QtEditorRegistry.h"

/**
 * Common base of the library's editor factories (one Qt editor widget per
 * manager kind): it creates an Editor, fills it with fill(editor, manager,
 * property), refills every open editor of a property when the manager
 * reports a change, writes the editor's changes back to the manager, and
 * deletes the editors still open when the factory goes.
 */
template <class Manager, class Editor>
class QtTypedEditorFactory : public QtAbstractEditorFactory<Manager>
{
public:
    using Fill = void (*)(Editor* editor, const Manager* manager, const QtProperty* property);

protected:
    QtTypedEditorFactory(QObject* parent, Fill fill)
        : QtAbstractEditorFactory<Manager>(parent)
        , m_pFill(fill)
    {
    }

    ~QtTypedEditorFactory() override { m_oEditors.deleteAll(); }

    void disconnectPropertyManager(Manager* manager) override { m_oEditors.unfollow(manager); }

    // Refills the open editors of a property whenever manager emits signal.
    template <class Signal>
    void refreshOn(Manager* manager, Signal signal)
    {
        m_oEditors.follow(manager, signal, this, [this](QtProperty* property) { refresh(property); });
    }

    // Follows a destroyed property (call once from connectPropertyManager).
    void forgetOnDestroy(Manager* manager)
    {
        m_oEditors.follow(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
                          [this](QtProperty* property) { m_oEditors.forgetProperty(property); });
    }

    // A new, filled, recorded editor whose signal writes its value to the
    // property's manager with setter.
    template <class Signal, class Setter>
    Editor* newEditor(Manager* manager, QtProperty* property, QWidget* parent, Signal signal, Setter setter)
    {
        auto* editor = new Editor(parent);
        m_pFill(editor, manager, property);
        m_oEditors.add(property, editor, this);
        QObject::connect(editor, signal, this, [this, editor, setter](auto value) {
            QtProperty* edited = m_oEditors.property(editor);
            if (Manager* owner = this->propertyManager(edited))
                (owner->*setter)(edited, value);
        });
        return editor;
    }

    // The property an editor of this factory edits; null for an unknown editor.
    QtProperty* editedProperty(const QObject* editor) const { return m_oEditors.property(editor); }

private:
    void refresh(QtProperty* property)
    {
        if (const Manager* manager = this->propertyManager(property))
            m_oEditors.update(property, [this, manager, property](Editor* editor) {
                m_pFill(editor, manager, property);
            });
    }

    Fill m_pFill;
    QtEditorRegistry<Editor> m_oEditors;
};
