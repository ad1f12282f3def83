#include "utils/ButtonFactory.h"

#include "utils/ButtonEditor.h"

namespace Utils {

ButtonFactory::ButtonFactory(QObject* parent) : QtAbstractEditorFactory<ButtonManager>(parent) {}

ButtonFactory::~ButtonFactory()
{
    m_oEditors.deleteAll();
}

QWidget* ButtonFactory::createEditor(ButtonManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new ButtonEditor(parent);
    editor->setText(manager->value(property));
    m_oEditors.add(property, editor);
    connect(editor, &ButtonEditor::clicked, this, &ButtonFactory::slotClicked);
    connect(editor, &QObject::destroyed, this, &ButtonFactory::slotEditorDestroyed);
    return editor;
}

// Open editors do not follow text changes; the row shows the new text once editing ends.
void ButtonFactory::connectPropertyManager(ButtonManager*) {}

void ButtonFactory::disconnectPropertyManager(ButtonManager*) {}

void ButtonFactory::slotClicked()
{
    QtProperty* property = m_oEditors.propertyOf(sender());
    if (!property)
        return;
    auto* manager = qobject_cast<ButtonManager*>(property->propertyManager());
    if (!manager)
        return;
    manager->emitClicked(property);
}

void ButtonFactory::slotEditorDestroyed(QObject* object)
{
    m_oEditors.editorDestroyed(object);
}

} // namespace Utils
