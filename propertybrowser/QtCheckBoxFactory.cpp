#include "propertybrowser/QtCheckBoxFactory.h"

#include <QCheckBox>

namespace
{
void fill(QCheckBox* editor, const QtBoolPropertyManager* manager, const QtProperty* property)
{
    editor->setChecked(manager->value(property));
    editor->setText(property->valueText());
}

void (QtBoolPropertyManager::*const setBool)(QtProperty*, bool) = &QtBoolPropertyManager::setValue;
} // namespace

QtCheckBoxFactory::QtCheckBoxFactory(QObject* parent)
    : QtTypedEditorFactory(parent, fill)
{
}

QtCheckBoxFactory::~QtCheckBoxFactory() = default;

void QtCheckBoxFactory::connectPropertyManager(QtBoolPropertyManager* manager)
{
    // propertyChanged also carries new state texts.
    refreshOn(manager, &QtAbstractPropertyManager::propertyChanged);
    forgetOnDestroy(manager);
}

QWidget* QtCheckBoxFactory::createEditor(QtBoolPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    return newEditor(manager, property, parent, &QCheckBox::toggled, setBool);
}
