#include "plugins/framework/ComboBoxItemDelegate.h"

#include "propertybrowser/QtProperty.h"

#include <QIntValidator>
#include <QLineEdit>

namespace CorvelSensorPlugin {
namespace Core {

ComboBoxItemDelegate::ComboBoxItemDelegate(QObject* parent, Mode mode)
    : QtAbstractEditorFactory<QtStringPropertyManager>(parent)
    , m_oText(QStringLiteral(""))
    , m_eMode(mode)
{
}

ComboBoxItemDelegate::~ComboBoxItemDelegate() = default;

QWidget* ComboBoxItemDelegate::createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QLineEdit(parent);
    if (m_eMode == Mode::Numeric) {
        editor->setFrame(false);
        editor->setValidator(new QIntValidator(0, 9999, this));
        if (property && property->propertyId() == QLatin1String("PasswordChange"))
            editor->setEchoMode(QLineEdit::Password);
    } else {
        editor->setMaxLength(32);
        if (manager && property)
            editor->setText(manager->value(property));
    }
    connect(editor, &QLineEdit::textChanged, this, &ComboBoxItemDelegate::textEdited, Qt::DirectConnection);
    connect(editor, &QLineEdit::editingFinished, this, &ComboBoxItemDelegate::editingFinished, Qt::DirectConnection);
    return editor;
}

} // namespace Core
} // namespace CorvelSensorPlugin
