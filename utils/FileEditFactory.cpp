#include "utils/FileEditFactory.h"

#include "utils/FilePathEditor.h"

namespace Utils {

FileEditFactory::FileEditFactory(QObject* parent) : QtAbstractEditorFactory<FilePathManager>(parent) {}

FileEditFactory::~FileEditFactory()
{
    m_oEditors.deleteAll();
}

QWidget* FileEditFactory::createEditor(FilePathManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new FilePathEditor(parent);
    editor->setFilePath(manager->value(property));
    editor->setFilter(manager->filter(property));
    m_oEditors.add(property, editor);
    connect(editor, &FilePathEditor::filePathChanged, this, &FileEditFactory::slotSetValue);
    connect(editor, &QObject::destroyed, this, &FileEditFactory::slotEditorDestroyed);
    return editor;
}

// An editor takes its path and filter when it opens; later changes made through the manager
// reach the row once editing ends.
void FileEditFactory::connectPropertyManager(FilePathManager* manager)
{
    connect(manager, &FilePathManager::filterChanged, this, &FileEditFactory::slotFilterChanged,
            Qt::UniqueConnection);
}

void FileEditFactory::disconnectPropertyManager(FilePathManager*) {}

void FileEditFactory::slotSetValue(const QString& value)
{
    QtProperty* property = m_oEditors.propertyOf(sender());
    if (!property)
        return;
    if (auto* manager = qobject_cast<FilePathManager*>(property->propertyManager()))
        manager->setValue(property, value);
}

void FileEditFactory::slotFilterChanged(QtProperty*, const QString& filter)
{
    QtProperty* property = m_oEditors.propertyOf(sender());
    if (!property)
        return;
    if (auto* manager = qobject_cast<FilePathManager*>(property->propertyManager()))
        manager->setFilter(property, filter);
}

void FileEditFactory::slotEditorDestroyed(QObject* object)
{
    m_oEditors.editorDestroyed(object);
}

} // namespace Utils
