#include "propertybrowser/QtSpinBoxFactory.h"

#include <QSpinBox>

namespace
{
void fill(QSpinBox* editor, const QtIntPropertyManager* manager, const QtProperty* property)
{
    editor->setRange(manager->minimum(property), manager->maximum(property));
    editor->setSingleStep(manager->singleStep(property));
    editor->setReadOnly(manager->isReadOnly(property));
    editor->setValue(manager->value(property));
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
    return newEditor(manager, property, parent, qOverload<int>(&QSpinBox::valueChanged),
                     &QtIntPropertyManager::setValue);
}
