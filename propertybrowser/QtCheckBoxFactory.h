#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtTypedEditorFactory.h"

class QCheckBox;

/**
 * Check-box editors for QtBoolPropertyManager: toggling the box sets the
 * value; the box shows the value's text beside it.
 */
class PROPERTYBROWSER_EXPORT QtCheckBoxFactory : public QtTypedEditorFactory<QtBoolPropertyManager, QCheckBox>
{
    Q_OBJECT

public:
    explicit QtCheckBoxFactory(QObject* parent = nullptr);
    ~QtCheckBoxFactory() override;

    using QtTypedEditorFactory<QtBoolPropertyManager, QCheckBox>::createEditor;

protected:
    void connectPropertyManager(QtBoolPropertyManager* manager) override;
    QWidget* createEditor(QtBoolPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
