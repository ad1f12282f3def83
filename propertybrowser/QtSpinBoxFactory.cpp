#include "propertybrowser/QtSpinBoxFactory.h"

namespace
{
void fill(QtNumberEditor<QSpinBox>* editor, const QtIntPropertyManager* manager, const QtProperty* property)
{
    editor->setReadOnly(manager->isReadOnly(property));
    // The range alone may change while the user types: the step and the value would write the
    // editor's text anew.
    if (editor->minimum() != manager->minimum(property) || editor->maximum() != manager->maximum(property))
        editor->setRange(manager->minimum(property), manager->maximum(property));
    if (!editor->isTyping()) {
        editor->setSingleStep(manager->singleStep(property));
        editor->setValue(manager->value(property));
    }
}
} // namespace

QtSpinBoxFactory::QtSpinBoxFactory(QObject* parent)
    : QtTypedEditorFactory(parent, fill)
{
}

QtSpinBoxFactory::~QtSpinBoxFactory() = default;

void QtSpinBoxFactory::connectPropertyManager(QtIntPropertyManager* manager)
{
    refreshOn(manager, &QtIntPropertyManager::valueChanged);
    refreshOn(manager, &QtIntPropertyManager::rangeChanged);
    refreshOn(manager, &QtIntPropertyManager::singleStepChanged);
    refreshOn(manager, &QtIntPropertyManager::readOnlyChanged);
    forgetOnDestroy(manager);
}

QWidget* QtSpinBoxFactory::createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    QtNumberEditor<QSpinBox>* editor = newEditor(manager, property, parent, qOverload<int>(&QSpinBox::valueChanged),
                                                 &QtIntPropertyManager::setValue);
    editor->setRefusal([this, editor](const QString& typed, const QString& minimum, const QString& maximum) {
        emit valueRefused(editedProperty(editor), typed, minimum, maximum);
    });
    editor->setDecimalsRefusal([this, editor](const QString& typed, int decimals) {
        emit decimalsRefused(editedProperty(editor), typed, decimals);
    });
    return editor;
}
