#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtTypedEditorFactory.h"

class QComboBox;

/**
 * Combo-box editors for QtEnumPropertyManager: the property's names (with
 * their icons); choosing one sets the value.
 */
class PROPERTYBROWSER_EXPORT QtEnumEditorFactory : public QtTypedEditorFactory<QtEnumPropertyManager, QComboBox>
{
    Q_OBJECT

public:
    explicit QtEnumEditorFactory(QObject* parent = nullptr);
    ~QtEnumEditorFactory() override;

    using QtTypedEditorFactory<QtEnumPropertyManager, QComboBox>::createEditor;

protected:
    void connectPropertyManager(QtEnumPropertyManager* manager) override;
    QWidget* createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
