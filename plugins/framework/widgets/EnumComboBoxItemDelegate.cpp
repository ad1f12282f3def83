#include "plugins/framework/widgets/EnumComboBoxItemDelegate.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QStandardItemModel>

#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QColor kHeadingBackground(140, 165, 205);

} // namespace

EnumComboBoxItemDelegate::EnumComboBoxItemDelegate(QObject* parent)
    : QtEnumEditorFactory(parent)
{
}

EnumComboBoxItemDelegate::~EnumComboBoxItemDelegate() = default;

void EnumComboBoxItemDelegate::setItems(const QString& key, const QStringList& items)
{
    m_oItems.insert(key, items);
}

QStringList EnumComboBoxItemDelegate::items(const QString& key)
{
    m_oCurrentItems = m_oItems.value(key);
    return m_oCurrentItems;
}

QList<int> EnumComboBoxItemDelegate::oHeadings(const QString& key)
{
    if (key == QLatin1String("Tornix"))
        return {1, 6};
    if (key == QLatin1String("PinFunctionExtra"))
        return {1, 3, 6};
    return {1, 7};
}

QList<int> EnumComboBoxItemDelegate::oColouredHeadings(const QString& key)
{
    QList<int> coloured = oHeadings(key);
    if (key == QLatin1String("PinFunctionExtra"))
        coloured.removeAll(3);
    return coloured;
}

QWidget* EnumComboBoxItemDelegate::createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    const int value = manager->value(property);
    m_oLastPropertyId = property->propertyId();
    auto* editor = new QComboBox(parent);
    editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    const bool keyed = hasItems(m_oCurrentKey);
    if (keyed) {
        const QStringList list = items(m_oCurrentKey);
        manager->setEnumNames(property, list);
        // New names put the manager's value back to the first entry: the property keeps its own.
        if (manager->value(property) != value)
            manager->setValue(property, value);
    }
    editor->insertItems(0, manager->enumNames(property));

    auto* model = qobject_cast<QStandardItemModel*>(editor->model());
    const QList<int> coloured = oColouredHeadings(m_oCurrentKey);
    for (const int row : keyed ? oHeadings(m_oCurrentKey) : QList<int>()) {
        QStandardItem* item = model ? model->item(row) : nullptr;
        if (!item)
            continue;
        item->setFlags(Qt::NoItemFlags);
        if (coloured.contains(row)) {
            item->setBackground(kHeadingBackground);
            item->setForeground(QBrush(Qt::white));
        }
    }
    editor->setCurrentIndex(value);
    connect(editor, qOverload<int>(&QComboBox::currentIndexChanged), this, &EnumComboBoxItemDelegate::comboIndexChanged);
    return editor;
}

} // namespace Core
} // namespace CorvelSensorPlugin
