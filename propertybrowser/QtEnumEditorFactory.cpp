#include "propertybrowser/QtEnumEditorFactory.h"

#include <QComboBox>

namespace
{
void fill(QComboBox* editor, const QtEnumPropertyManager* manager, const QtProperty* property)
{
    const QStringList names = manager->enumNames(property);
    const QMap<int, QIcon> icons = manager->enumIcons(property);
    bool same = editor->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i)
        same = editor->itemText(i) == names.at(i);
    if (!same) {
        editor->clear();
        editor->addItems(names);
    }
    for (int i = 0; i < names.size(); ++i)
        editor->setItemIcon(i, icons.value(i));
    editor->setCurrentIndex(manager->value(property));
}
} // namespace

QtEnumEditorFactory::QtEnumEditorFactory(QObject* parent)
    : QtTypedEditorFactory(parent, fill)
{
}

QtEnumEditorFactory::~QtEnumEditorFactory() = default;

void QtEnumEditorFactory::connectPropertyManager(QtEnumPropertyManager* manager)
{
    refreshOn(manager, &QtEnumPropertyManager::valueChanged);
    refreshOn(manager, &QtEnumPropertyManager::enumNamesChanged);
    refreshOn(manager, &QtEnumPropertyManager::enumIconsChanged);
    forgetOnDestroy(manager);
}

QWidget* QtEnumEditorFactory::createEditor(QtEnumPropertyManager* manager, QtProperty* property,
                                           QWidget* parent)
{
    QComboBox* editor = newEditor(manager, property, parent, qOverload<int>(&QComboBox::currentIndexChanged),
                                  &QtEnumPropertyManager::setValue);
    editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return editor;
}
