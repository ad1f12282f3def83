#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractEditorFactory.h"
#include "propertybrowser/QtVariantPropertyManager.h"

class QtCheckBoxFactory;
class QtDoubleSpinBoxFactory;
class QtEnumEditorFactory;
class QtLineEditFactory;
class QtSpinBoxFactory;

/**
 * Editors for QtVariantPropertyManager: the editor of each property's kind
 * (check box, spin box, double spin box, line edit, combo box); groups get
 * none.
 */
class PROPERTYBROWSER_EXPORT QtVariantEditorFactory : public QtAbstractEditorFactory<QtVariantPropertyManager>
{
    Q_OBJECT

public:
    explicit QtVariantEditorFactory(QObject* parent = nullptr);
    ~QtVariantEditorFactory() override;

    using QtAbstractEditorFactory<QtVariantPropertyManager>::createEditor;

protected:
    void connectPropertyManager(QtVariantPropertyManager* manager) override;
    QWidget* createEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtVariantPropertyManager* manager) override;

private:
    QtCheckBoxFactory* m_poCheckBoxFactory;
    QtSpinBoxFactory* m_poSpinBoxFactory;
    QtDoubleSpinBoxFactory* m_poDoubleSpinBoxFactory;
    QtLineEditFactory* m_poLineEditFactory;
    QtEnumEditorFactory* m_poEnumEditorFactory;
};
