#include "plugins/framework/ComboBoxItemDelegate.h"

#include "plugins/framework/DigitsValidator.h"
#include "propertybrowser/QtProperty.h"

#include <QComboBox>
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

void ComboBoxItemDelegate::vSetItems(const QString& id, const QStringList& items)
{
    m_oItems.insert(id, items);
}

QStringList ComboBoxItemDelegate::oItems(const QString& id)
{
    m_oList = m_oItems.value(id);
    return m_oList;
}

QWidget* ComboBoxItemDelegate::poComboEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    const QStringList items = oItems(property->propertyId());
    combo->insertItems(0, items);
    // Built before it is connected: opening the editor reports nothing.
    combo->setCurrentIndex(manager ? items.indexOf(manager->value(property)) : -1);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, combo](int index) {
        emit comboIndexChangedString(index < 0 ? QString() : combo->itemText(index));
        emit comboIndexChangedInt(index);
    });
    return combo;
}

QWidget* ComboBoxItemDelegate::createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    if (property && m_oItems.contains(property->propertyId()))
        return poComboEditor(manager, property, parent);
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
