#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtNumberEditor.h"
#include "propertybrowser/QtTypedEditorFactory.h"

#include <QDoubleSpinBox>

/**
 * Double-spin-box editors for QtDoublePropertyManager. The editor follows
 * the property's range, step, decimals and read-only flag; a typed value is
 * written to the manager once, when editing finishes, and a number beyond
 * the range is refused (valueRefused) instead (see QtNumberEditor).
 */
class PROPERTYBROWSER_EXPORT QtDoubleSpinBoxFactory
    : public QtTypedEditorFactory<QtDoublePropertyManager, QtNumberEditor<QDoubleSpinBox>>
{
    Q_OBJECT

public:
    explicit QtDoubleSpinBoxFactory(QObject* parent = nullptr);
    ~QtDoubleSpinBoxFactory() override;

    using QtTypedEditorFactory<QtDoublePropertyManager, QtNumberEditor<QDoubleSpinBox>>::createEditor;

Q_SIGNALS:
    // The user finished typing `typed`, a number outside minimum..maximum (as the editor shows
    // them): the manager was not touched and the editor shows the property's value again.
    void valueRefused(QtProperty* property, const QString& typed, const QString& minimum, const QString& maximum);

protected:
    void connectPropertyManager(QtDoublePropertyManager* manager) override;
    QWidget* createEditor(QtDoublePropertyManager* manager, QtProperty* property, QWidget* parent) override;
};
