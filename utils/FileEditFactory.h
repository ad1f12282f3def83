#pragma once

#include "utils/FilePathManager.h"
#include "utils/PropertyEditorMaps.h"
#include "utils/UtilsGlobal.h"

#include "propertybrowser/QtAbstractEditorFactory.h"

namespace Utils {

class FilePathEditor;

// Creates the line edit with its "..." button of a file-path row while the row is edited; what is
// typed or chosen goes to the row's FilePathManager.
class UTILS_EXPORT FileEditFactory : public QtAbstractEditorFactory<FilePathManager>
{
    Q_OBJECT
public:
    explicit FileEditFactory(QObject* parent = nullptr);
    ~FileEditFactory() override;

    using QtAbstractEditorFactory<FilePathManager>::createEditor;

protected:
    QWidget* createEditor(FilePathManager* manager, QtProperty* property, QWidget* parent) override;
    void connectPropertyManager(FilePathManager* manager) override;
    void disconnectPropertyManager(FilePathManager* manager) override;

private slots:
    void slotFilterChanged(QtProperty* property, const QString& filter);
    void slotSetValue(const QString& value);
    void slotEditorDestroyed(QObject* object);

private:
    PropertyEditorMaps<FilePathEditor> m_oEditors;
};

} // namespace Utils
