#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtNumberEditor.h"
#include "propertybrowser/QtTypedEditorFactory.h"

#include <QDoubleSpinBox>

/**
 * Double-spin-box editors for QtDoublePropertyManager. The editor follows
 * the property's range, step, decimals and read-only flag; a typed value is
 * written to the manager once, when editing finishes. A number beyond the
 * range is refused (valueRefused) instead, and so is a number with more
 * decimals than the property has (decimalsRefused), unless the factory
 * rounds such numbers to the property's decimals (see QtNumberEditor).
 */
class PROPERTYBROWSER_EXPORT QtDoubleSpinBoxFactory
    : public QtTypedEditorFactory<QtDoublePropertyManager, QtNumberEditor<QDoubleSpinBox>>
{
    Q_OBJECT

public:
    explicit QtDoubleSpinBoxFactory(QObject* parent = nullptr);
    ~QtDoubleSpinBoxFactory() override;

    using QtTypedEditorFactory<QtDoublePropertyManager, QtNumberEditor<QDoubleSpinBox>>::createEditor;

    // Editors opened from now on take a number typed with more decimals than the property has
    // rounded to its decimals (halves upwards) instead of refusing it. Off by default.
    void setRoundsTypedDecimals(bool round);

Q_SIGNALS:
    // The user finished typing `typed`, a number outside minimum..maximum (as the editor shows
    // them): the manager was not touched and the editor shows the property's value again.
    void valueRefused(QtProperty* property, const QString& typed, const QString& minimum, const QString& maximum);
    // The user finished typing `typed`, a number with more decimals than the property's
    // `decimals`: the manager was not touched and the editor shows the property's value again.
    void decimalsRefused(QtProperty* property, const QString& typed, int decimals);

protected:
    void connectPropertyManager(QtDoublePropertyManager* manager) override;
    QWidget* createEditor(QtDoublePropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    bool m_bRound = false;
};
