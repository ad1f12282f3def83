#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"

#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QObject>
#include <QSet>
#include <QString>

class QtProperty;

/**
 * Base of every property manager. A manager creates properties
 * (addProperty), owns them and keeps their values; browsers ask it how to
 * show a value and listen to its four signals to keep their items in step.
 *
 * Writing a manager of your own:
 *  - derive from QtAbstractPropertyManager and add Q_OBJECT;
 *  - keep your per-property data in a map keyed by the property; enter a
 *    property in initializeProperty (called once, right after the property is
 *    created by addProperty) and remove it in uninitializeProperty (called
 *    once, when the property is deleted);
 *  - override valueText (and, as needed, valueIcon, displayText, echoMode,
 *    hasValue) so browsers can show the value;
 *  - in a setter, do nothing for a property you do not hold or for an
 *    unchanged value; otherwise store it, emit propertyChanged(property) so
 *    every browser refreshes the row, then emit your own valueChanged signal;
 *  - call clear() in your destructor, so that uninitializeProperty still
 *    reaches your override while your data exists.
 * Override createProperty only to hand out a subclass of QtProperty.
 */
class PROPERTYBROWSER_EXPORT QtAbstractPropertyManager : public QObject
{
    Q_OBJECT

public:
    explicit QtAbstractPropertyManager(QObject* parent = nullptr);
    ~QtAbstractPropertyManager() override;

    // Every property this manager created and that still exists.
    QSet<QtProperty*> properties() const;
    // Deletes every property of this manager.
    void clear() const;

    // Creates a property named name; null when createProperty gives none.
    QtProperty* addProperty(const QString& name = QString());

    // The first property (in creation order) of this manager whose
    // identifier is id; null when there is none or id is empty.
    QtProperty* qtProperty(const QString& id) const;

Q_SIGNALS:
    // property became a sub-property of parent, right after preceding
    // (null: first). Emitted by the parent's manager.
    void propertyInserted(QtProperty* property, QtProperty* parent, QtProperty* preceding);
    // Something shown of property changed (name, tips, enabled, value).
    void propertyChanged(QtProperty* property);
    // property was detached from parent. Emitted by the parent's manager.
    void propertyRemoved(QtProperty* property, QtProperty* parent);
    // property is about to be deleted (it is still intact).
    void propertyDestroyed(QtProperty* property);

protected:
    // false for rows that only group others; default true.
    virtual bool hasValue(const QtProperty* property) const;
    virtual QIcon valueIcon(const QtProperty* property) const;
    virtual QString valueText(const QtProperty* property) const;
    // What the browser shows while the row is not edited; default valueText.
    // A manager of secret texts returns a masked form here.
    virtual QString displayText(const QtProperty* property) const;
    virtual QLineEdit::EchoMode echoMode(const QtProperty* property) const;
    virtual void initializeProperty(QtProperty* property) = 0;
    virtual void uninitializeProperty(QtProperty* property);
    virtual QtProperty* createProperty();

private:
    friend class QtProperty;
    void propertyDeleted(QtProperty* property);

    QSet<QtProperty*> m_oProperties;
    quint64 m_nNextSerial = 0;
};
