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

// An open button follows its row's text (a step of a teach, another language).
void ButtonFactory::connectPropertyManager(ButtonManager* manager)
{
    connect(manager, &ButtonManager::valueChanged, this, &ButtonFactory::slotTextChanged);
}

void ButtonFactory::disconnectPropertyManager(ButtonManager* manager)
{
    disconnect(manager, &ButtonManager::valueChanged, this, &ButtonFactory::slotTextChanged);
}

void ButtonFactory::slotTextChanged(QtProperty* property, const QString& text)
{
    for (ButtonEditor* editor : m_oEditors.editors(property))
        editor->setText(text);
}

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
