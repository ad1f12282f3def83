#include "propertybrowser/QtDoubleSpinBoxFactory.h"

namespace
{
void fill(QtNumberEditor<QDoubleSpinBox>* editor, const QtDoublePropertyManager* manager, const QtProperty* property)
{
    editor->setReadOnly(manager->isReadOnly(property));
    // The range alone may change while the user types: the decimals, the step and the value would
    // write the editor's text anew.
    if (!editor->isTyping()) {
        editor->setDecimals(manager->decimals(property));  // first: the spin box rounds its range and value to them
        editor->setSingleStep(manager->singleStep(property));
    }
    if (editor->minimum() != manager->minimum(property) || editor->maximum() != manager->maximum(property))
        editor->setRange(manager->minimum(property), manager->maximum(property));
    if (!editor->isTyping())
        editor->setValue(manager->value(property));
}
} // namespace

QtDoubleSpinBoxFactory::QtDoubleSpinBoxFactory(QObject* parent)
    : QtTypedEditorFactory(parent, fill)
{
}

QtDoubleSpinBoxFactory::~QtDoubleSpinBoxFactory() = default;

void QtDoubleSpinBoxFactory::setRoundsTypedDecimals(bool round)
{
    m_bRound = round;
}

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
    QtNumberEditor<QDoubleSpinBox>* editor =
        newEditor(manager, property, parent, qOverload<double>(&QDoubleSpinBox::valueChanged),
                  &QtDoublePropertyManager::setValue);
    editor->setRefusal([this, editor](const QString& typed, const QString& minimum, const QString& maximum) {
        emit valueRefused(editedProperty(editor), typed, minimum, maximum);
    });
    editor->setDecimalsRefusal([this, editor](const QString& typed, int decimals) {
        emit decimalsRefused(editedProperty(editor), typed, decimals);
    });
    editor->setRoundsToDecimals(m_bRound);
    return editor;
}
