#include "plugins/framework/widgets/ComboBoxItemDelegate.h"

#include "plugins/framework/widgets/DigitsValidator.h"
#include "propertybrowser/QtProperty.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <limits>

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
        // The index first, as the combo box itself reports a choice.
        emit comboIndexChangedInt(index);
        emit comboIndexChangedString(index < 0 ? QString() : combo->itemText(index));
    });
    return combo;
}

QWidget* ComboBoxItemDelegate::createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    m_oLastPropertyId = property ? property->propertyId() : QString();
    if (property && m_oItems.contains(m_oLastPropertyId))
        return poComboEditor(manager, property, parent);
    auto* editor = new QLineEdit(parent);
    // A secret is typed masked, as digits, whatever the property's id.
    const bool secret = m_bMasked || m_oLastPropertyId == QLatin1String("PasswordChange")
                        || (manager && property && manager->echoMode(property) == QLineEdit::Password);
    const Mode mode = m_eMode == Mode::Text && secret ? Mode::Numeric : m_eMode;
    if (mode == Mode::HexData) {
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
    } else if (mode == Mode::Numeric) {
        editor->setFrame(false);
        editor->setValidator(new DigitsValidator(m_nNumericTop, editor));
        if (m_nNumericTop > 0 && manager && property)
            editor->setText(manager->value(property));
    } else if (manager && property) {
        editor->setText(manager->value(property));
    }
    if (secret)
        editor->setEchoMode(QLineEdit::Password);
    connect(editor, &QLineEdit::textChanged, this, &ComboBoxItemDelegate::textEdited, Qt::DirectConnection);
    connect(editor, &QLineEdit::editingFinished, this, &ComboBoxItemDelegate::editingFinished, Qt::DirectConnection);
    return editor;
}

bool ComboBoxItemDelegate::bFitsNumber(const QString& text) const
{
    return DigitsValidator(m_nNumericTop > 0 ? m_nNumericTop : std::numeric_limits<quint64>::max()).bFits(text);
}

} // namespace Core
} // namespace CorvelSensorPlugin
