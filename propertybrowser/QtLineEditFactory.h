#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTypedEditorFactory.h"

class QLineEdit;

/**
 * Line-edit editors for QtStringPropertyManager. The editor validates with
 * the property's regular expression, masks text as its echo mode says,
 * honours the read-only flag and writes each edit to the manager.
 */
class PROPERTYBROWSER_EXPORT QtLineEditFactory : public QtTypedEditorFactory<QtStringPropertyManager, QLineEdit>
{
    Q_OBJECT

public:
    explicit QtLineEditFactory(QObject* parent = nullptr);
    ~QtLineEditFactory() override;

    using QtTypedEditorFactory<QtStringPropertyManager, QLineEdit>::createEditor;

protected:
    void connectPropertyManager(QtStringPropertyManager* manager) override;
    QWidget* createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
