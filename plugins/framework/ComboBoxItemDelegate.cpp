#include "plugins/framework/ComboBoxItemDelegate.h"

#include "plugins/framework/DigitsValidator.h"
#include "propertybrowser/QtProperty.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpressionValidator>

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
    m_oLastPropertyId = property ? property->propertyId() : QString();
    if (m_eMode == Mode::HexData) {
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-fA-F0-9]*")), editor));
        const auto length = m_oHexLengths.constFind(m_oLastPropertyId);
        if (length != m_oHexLengths.constEnd())
            editor->setMaxLength(length.value());
        editor->setFrame(true);
        if (manager && property) {
            QString start = manager->value(property);
            start.remove(QStringLiteral("0x")).remove(QLatin1Char(' '));
            editor->setText(start);
        }
    } else if (m_eMode == Mode::Numeric) {
        editor->setFrame(false);
        if (m_nNumericTop > 0) {
            editor->setValidator(new DigitsValidator(m_nNumericTop, editor));
            if (manager && property)
                editor->setText(manager->value(property));
        } else
            editor->setValidator(new QIntValidator(0, 9999, this));
        if (property && property->propertyId() == QLatin1String("PasswordChange"))
            editor->setEchoMode(QLineEdit::Password);
    } else {
        editor->setMaxLength(32);
        if (manager && property)
            editor->setText(manager->value(property));
    }
    if (m_bMasked)
        editor->setEchoMode(QLineEdit::Password);
    connect(editor, &QLineEdit::textChanged, this, &ComboBoxItemDelegate::textEdited, Qt::DirectConnection);
    connect(editor, &QLineEdit::editingFinished, this, &ComboBoxItemDelegate::editingFinished, Qt::DirectConnection);
    return editor;
}

} // namespace Core
} // namespace CorvelSensorPlugin
