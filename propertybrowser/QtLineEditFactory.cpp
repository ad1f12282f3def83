#include "propertybrowser/QtLineEditFactory.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace
{
void fill(QLineEdit* editor, const QtStringPropertyManager* manager, const QtProperty* property)
{
    const QRegularExpression regExp = manager->regExp(property);
    auto* validator = qobject_cast<QRegularExpressionValidator*>(const_cast<QValidator*>(editor->validator()));
    if (regExp.pattern().isEmpty() || !regExp.isValid()) {
        editor->setValidator(nullptr);
        delete validator;
    } else if (validator) {
        validator->setRegularExpression(regExp);
    } else {
        editor->setValidator(new QRegularExpressionValidator(regExp, editor));
    }
    editor->setEchoMode(manager->echoMode(property));
    editor->setReadOnly(manager->isReadOnly(property));
    // Setting the same text again would move the cursor of the user typing.
    const QString text = manager->value(property);
    if (editor->text() != text)
        editor->setText(text);
}
} // namespace

QtLineEditFactory::QtLineEditFactory(QObject* parent)
    : QtTypedEditorFactory(parent, fill)
{
}

QtLineEditFactory::~QtLineEditFactory() = default;

void QtLineEditFactory::connectPropertyManager(QtStringPropertyManager* manager)
{
    refreshOn(manager, &QtStringPropertyManager::valueChanged);
    refreshOn(manager, &QtStringPropertyManager::regExpChanged);
    refreshOn(manager, &QtStringPropertyManager::echoModeChanged);
    refreshOn(manager, &QtStringPropertyManager::readOnlyChanged);
    forgetOnDestroy(manager);
}

QWidget* QtLineEditFactory::createEditor(QtStringPropertyManager* manager, QtProperty* property,
                                         QWidget* parent)
{
    return newEditor(manager, property, parent, &QLineEdit::textEdited, &QtStringPropertyManager::setValue);
}
