#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"

#include <QObject>

class QWidget;
class QtAbstractPropertyManager;
class QtProperty;

/**
 * The untyped face of an editor factory, as a browser sees it. Derive from
 * the template QtAbstractEditorFactory<Manager> instead of this class.
 */
class PROPERTYBROWSER_EXPORT QtAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT

public:
    // A new editor for property, a child of parent; null when this factory
    // does not serve the property's manager.
    virtual QWidget* createEditor(QtProperty* property, QWidget* parent) = 0;

protected:
    explicit QtAbstractEditorFactoryBase(QObject* parent = nullptr);

    // The browser no longer uses this factory for manager.
    virtual void breakConnection(QtAbstractPropertyManager* manager) = 0;

protected Q_SLOTS:
    // A registered manager is being destroyed.
    virtual void managerDestroyed(QObject* manager) = 0;

private:
    friend class QtAbstractPropertyBrowser;
};
