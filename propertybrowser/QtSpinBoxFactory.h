#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtTypedEditorFactory.h"

class QSpinBox;

/**
 * Spin-box editors for QtIntPropertyManager. The editor follows the
 * property's range, step and read-only flag and writes every change of its
 * value to the manager.
 */
class PROPERTYBROWSER_EXPORT QtSpinBoxFactory : public QtTypedEditorFactory<QtIntPropertyManager, QSpinBox>
{
    Q_OBJECT

public:
    explicit QtSpinBoxFactory(QObject* parent = nullptr);
    ~QtSpinBoxFactory() override;

    using QtTypedEditorFactory<QtIntPropertyManager, QSpinBox>::createEditor;

protected:
    void connectPropertyManager(QtIntPropertyManager* manager) override;
    QWidget* createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
