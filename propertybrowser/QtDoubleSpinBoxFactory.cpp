#include "propertybrowser/QtDoubleSpinBoxFactory.h"

#include <QDoubleSpinBox>

namespace
{
void fill(QDoubleSpinBox* editor, const QtDoublePropertyManager* manager, const QtProperty* property)
{
    // Decimals first: the spin box rounds its range and value to them.
    editor->setDecimals(manager->decimals(property));
    editor->setRange(manager->minimum(property), manager->maximum(property));
    editor->setSingleStep(manager->singleStep(property));
    editor->setReadOnly(manager->isReadOnly(property));
    editor->setValue(manager->value(property));
}
} // namespace

QtDoubleSpinBoxFactory::QtDoubleSpinBoxFactory(QObject* parent)
    : QtTypedEditorFactory(parent, fill)
{
}

QtDoubleSpinBoxFactory::~QtDoubleSpinBoxFactory() = default;

void QtDoubleSpinBoxFactory::connectPropertyManager(QtDoublePropertyManager* manager)
{
    refreshOn(manager, &QtDoublePropertyManager::valueChanged);
    refreshOn(manager, &QtDoublePropertyManager::rangeChanged);
    refreshOn(manager, &QtDoublePropertyManager::singleStepChanged);
    refreshOn(manager, &QtDoublePropertyManager::decimalsChanged);
    refreshOn(manager, &QtDoublePropertyManager::readOnlyChanged);
    forgetOnDestroy(manager);
}

QWidget* QtDoubleSpinBoxFactory::createEditor(QtDoublePropertyManager* manager, QtProperty* property,
                                              QWidget* parent)
{
    return newEditor(manager, property, parent, qOverload<double>(&QDoubleSpinBox::valueChanged),
                     &QtDoublePropertyManager::setValue);
}
