#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtNumberEditor.h"
#include "propertybrowser/QtTypedEditorFactory.h"

#include <QSpinBox>

/**
 * Spin-box editors for QtIntPropertyManager. The editor follows the
 * property's range, step and read-only flag; a typed value is written to the
 * manager once, when editing finishes. A number beyond the range is
 * refused (valueRefused) instead, and so is a number with decimals
 * (decimalsRefused; see QtNumberEditor).
 */
class PROPERTYBROWSER_EXPORT QtSpinBoxFactory
    : public QtTypedEditorFactory<QtIntPropertyManager, QtNumberEditor<QSpinBox>>
{
    Q_OBJECT

public:
    explicit QtSpinBoxFactory(QObject* parent = nullptr);
    ~QtSpinBoxFactory() override;

    using QtTypedEditorFactory<QtIntPropertyManager, QtNumberEditor<QSpinBox>>::createEditor;

Q_SIGNALS:
    // The user finished typing `typed`, a number outside minimum..maximum (as the editor shows
    // them): the manager was not touched and the editor shows the property's value again.
    void valueRefused(QtProperty* property, const QString& typed, const QString& minimum, const QString& maximum);
    // The user finished typing `typed`, a number with decimals (`decimals` is 0): the manager
    // was not touched and the editor shows the property's value again.
    void decimalsRefused(QtProperty* property, const QString& typed, int decimals);

protected:
    void connectPropertyManager(QtIntPropertyManager* manager) override;
    QWidget* createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
