#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtTypedEditorFactory.h"

class QDoubleSpinBox;

/**
 * Double-spin-box editors for QtDoublePropertyManager. The editor follows
 * the property's range, step, decimals and read-only flag and writes every
 * change of its value to the manager.
 */
class PROPERTYBROWSER_EXPORT QtDoubleSpinBoxFactory
    : public QtTypedEditorFactory<QtDoublePropertyManager, QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit QtDoubleSpinBoxFactory(QObject* parent = nullptr);
    ~QtDoubleSpinBoxFactory() override;

    using QtTypedEditorFactory<QtDoublePropertyManager, QDoubleSpinBox>::createEditor;

protected:
    void connectPropertyManager(QtDoublePropertyManager* manager) override;
    QWidget* createEditor(QtDoublePropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
